// The one formatter: commands, log lines and translations all go through it.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/text.h"

namespace quorvane {

using FormatArgument = std::variant<std::string_view, int, char, double>;
using FormatArguments = std::initializer_list<FormatArgument>;

template <typename T>
FormatArgument toFormatArgument(const T& argument) {
  if constexpr (std::is_pointer_v<T>) {
    return textOf(argument);
  } else {
    return argument;
  }
}

std::string formatArguments(std::string_view pattern, FormatArguments arguments);

// "%s" takes a text (null reads as empty), "%d" an int, "%c" a char and "%f" a double; "%%" is a
// percent sign. Any other pair, and a conversion that does not fit the next argument, writes
// nothing and takes nothing. So no pattern can do harm, not even one from a translation file.
template <typename... Arguments>
std::string format(std::string_view pattern, const Arguments&... arguments) {
  return formatArguments(pattern, {toFormatArgument(arguments)...});
}

}  // namespace quorvane
