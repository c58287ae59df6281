#include "host/markup.h"

#include "core/debug_log.h"

namespace quorvane {
namespace {

constexpr bool opensTag(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/' || c == '!' || c == '?';
}

// The length of the complete tag that the text begins with, or 0.
size_t tagLength(std::string_view text) {
  if (text.size() < 2 || text[0] != '<' || !opensTag(text[1])) return 0;
  const size_t end = text.find_first_of("<>", 1);
  return end != std::string_view::npos && text[end] == '>' ? end + 1 : 0;
}

}  // namespace

std::string HTML2Text(std::string_view text) {
  debugLog("HTML2Text -> %s", text);
  if (!text.starts_with('<')) return std::string(text);

  std::string plain;
  while (!text.empty()) {
    const size_t tag = tagLength(text);
    if (tag == 0) plain += text.front();
    text.remove_prefix(std::max<size_t>(tag, 1));
  }
  debugLog("\t%s <- HTML2Text", plain);
  return plain;
}

}  // namespace quorvane
