// The reader behind every parser.
#pragma once

#include <string_view>

namespace quorvane {

// Reads a text word by word. Whatever it returns is a view into that text.
class WordReader {
 public:
  explicit WordReader(std::string_view text) : unread_(text) {}

  // The next word, or an empty text at the end. A longer word is cut, but passed as a whole.
  std::string_view word(size_t maxLength = std::string_view::npos);

  // The next word, without the comma that follows it in a list.
  std::string_view listItem(size_t maxLength);

  // All that follows the last word read and the one character after it.
  std::string_view rest() const;

  // All from the next word on.
  std::string_view remainingWords() const;

  bool atEnd() const { return remainingWords().empty(); }

 private:
  std::string_view unread_;
};

}  // namespace quorvane
