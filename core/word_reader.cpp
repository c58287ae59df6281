/*
 * Splits a text at white space by shrinking one view from the front, without copying.
 */
#include "core/word_reader.h"

#include <algorithm>

#include "core/text.h"

namespace quorvane {
namespace {

constexpr bool isWhiteSpace(char c) {
  return std::find(kWhiteSpace.begin(), kWhiteSpace.end(), c) != kWhiteSpace.end();
}

}  // namespace

std::string_view WordReader::word(size_t maxLength) {
  unread_ = remainingWords();
  // The white space after the word stays unread, which is what lets rest() drop exactly one
  // character: after "key" in "key  x" it returns " x".
  const std::string_view whole(unread_.begin(), std::ranges::find_if(unread_, isWhiteSpace));
  unread_.remove_prefix(whole.size());
  return cut(whole, maxLength);
}

std::string_view WordReader::listItem(size_t maxLength) {
  std::string_view item = word(maxLength);
  if (item.ends_with(',')) item.remove_suffix(1);
  return item;
}

std::string_view WordReader::rest() const { return unread_.substr(unread_.empty() ? 0 : 1); }

std::string_view WordReader::remainingWords() const {
  return {std::ranges::find_if_not(unread_, isWhiteSpace), unread_.end()};
}

}  // namespace quorvane
