/*
 * Expands a pattern from left to right, copying plain text and giving each conversion the next
 * unused argument. The append helper checks the argument's type against the conversion letter, and
 * the loop moves on to the next argument only when it succeeds.
 */
#include "core/format.h"

namespace quorvane {
namespace {

// Appends the argument if it is what the conversion asks for.
bool append(std::string& output, char conversion, const FormatArgument& argument) {
  if (const auto* text = std::get_if<std::string_view>(&argument); text && conversion == 's') {
    output += *text;
  } else if (const auto* number = std::get_if<int>(&argument); number && conversion == 'd') {
    output += std::to_string(*number);
  } else if (const auto* character = std::get_if<char>(&argument); character && conversion == 'c') {
    output += *character;
  } else if (const auto* real = std::get_if<double>(&argument); real && conversion == 'f') {
    // Six decimals are written, so 1.5 becomes "1.500000".
    output += std::to_string(*real);
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::string formatArguments(std::string_view pattern, FormatArguments arguments) {
  constexpr size_t kUsualLength = 80;
  std::string output;
  output.reserve(kUsualLength);

  const FormatArgument* next = arguments.begin();
  for (;;) {
    const size_t percent = pattern.find('%');
    output += pattern.substr(0, percent);
    // A lone percent sign at the end is dropped: "100%" gives "100".
    if (percent == std::string_view::npos || percent + 1 == pattern.size()) return output;

    const char conversion = pattern[percent + 1];
    pattern.remove_prefix(percent + 2);
    if (conversion == '%') {
      output += '%';
    } else if (next != arguments.end() && append(output, conversion, *next)) {
      // After a mismatch the argument waits: "%d %s" with the one text "a" gives " a".
      ++next;
    }
  }
}

}  // namespace quorvane
