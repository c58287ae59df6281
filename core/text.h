// Small tools for texts. A text is a run of bytes; nothing here knows an encoding.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string_view>

namespace quorvane {

inline constexpr std::string_view kWhiteSpace = " \t\r\n";

// A text from the host, which may be null; null reads as empty.
inline std::string_view textOf(const void* text) {
  return text ? static_cast<const char*>(text) : "";
}

constexpr std::string_view cut(std::string_view text, size_t maxLength) {
  return text.substr(0, maxLength);
}

std::string_view trim(std::string_view text);

// Whether the text can stand as one word of a command: not empty, and without white space.
bool isOneWord(std::string_view text);

constexpr bool isOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The value of the digits that the text begins with; 0 if there are none or they overflow an int.
int leadingNumber(std::string_view text);

// Fills a fixed field, cutting the text so that its terminator fits.
template <size_t Size>
void copyText(char (&field)[Size], std::string_view text) {
  field[text.copy(field, Size - 1)] = '\0';
}

// A text of at most `Size - 1` characters at an address that never changes.
template <size_t Size>
class TextBuffer {
 public:
  TextBuffer& operator=(std::string_view text) {
    copyText(characters_, text);
    return *this;
  }

  operator std::string_view() const { return characters_; }
  bool operator==(std::string_view text) const { return text == characters_; }
  const char* c_str() const { return characters_; }

 private:
  char characters_[Size] = {};
};

// Lets an unordered container of strings be searched with a view.
struct TextHash : std::hash<std::string_view> {
  using is_transparent = void;
};

// Returns a copy that lives as long as the library, for a text the host may keep.
// Equal texts share one copy.
const char* keepText(std::string_view text);

}  // namespace quorvane
