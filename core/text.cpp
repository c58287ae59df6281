/*
 * Trims and tests texts, reads leading numbers, and keeps one lasting copy of each text passed to
 * keepText.
 */
#include "core/text.h"

#include <charconv>
#include <string>
#include <unordered_set>

namespace quorvane {
namespace {

std::unordered_set<std::string, TextHash, std::equal_to<>> keptTexts;

}  // namespace

std::string_view trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool isOneWord(std::string_view text) {
  return !text.empty() && text.find_first_of(kWhiteSpace) == std::string_view::npos;
}

int leadingNumber(std::string_view text) {
  int number = 0;
  // from_chars would accept a minus sign, so "-5" is kept out and gives 0. On overflow it leaves
  // number at 0.
  if (!text.starts_with('-')) std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

const char* keepText(std::string_view text) {
  auto kept = keptTexts.find(text);
  // Nothing is erased from the set, and its elements stay in place when it grows, so earlier
  // pointers hold.
  if (kept == keptTexts.end()) kept = keptTexts.emplace(text).first;
  return kept->c_str();
}

}  // namespace quorvane
