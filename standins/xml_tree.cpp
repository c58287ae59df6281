#include "standins/xml_tree.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace quorvane::standin {
namespace {

constexpr std::pair<std::string_view, char> kEntities[] = {
    {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&amp;", '&'},
};

}  // namespace

XmlTree::XmlTree(const char* path) {
  std::ifstream file(path);
  unread_ =
      texts_.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  if (readSiblings(&root_) || !unread_.empty()) root_ = nullptr;
}

bool XmlTree::skipPast(std::string_view marker) {
  const size_t position = unread_.find(marker);
  if (position == std::string_view::npos) return false;
  unread_.remove_prefix(position + marker.size());
  return true;
}

// Returns true after an end tag. Otherwise `unread_` is empty unless there was an error.
bool XmlTree::readSiblings(const xmlNode** link) {
  while (skipPast("<")) {
    if (unread_.starts_with('/')) return skipPast(">");
    if (unread_.starts_with("!--") || unread_.starts_with('?')) {
      if (!skipPast(unread_.starts_with('?') ? "?>" : "-->")) return false;
      continue;
    }
    xmlNode& node = nodes_.emplace_back();
    *link = &node;
    link = &node.nextSibling;
    if (!readElement(node)) {
      unread_ = "<";
      return false;
    }
  }
  unread_ = {};
  return false;
}

bool XmlTree::readElement(xmlNode& node) {
  for (const xmlAttribute** link = &node.firstAttribute;;) {
    const size_t stop = unread_.find_first_of("=>");
    if (stop == std::string_view::npos) return false;
    const std::string_view before = unread_.substr(0, stop);
    if (unread_[stop] == '>') {
      unread_.remove_prefix(stop + 1);
      return before.ends_with('/') || readSiblings(&node.firstChild);
    }

    if (!skipPast("=\"")) return false;
    xmlAttribute& attribute = attributes_.emplace_back();
    attribute.name = store(before.substr(before.find_last_of(" \t\n") + 1));
    attribute.value = store(unread_.substr(0, unread_.find('"')));
    if (!skipPast("\"")) return false;
    *link = &attribute;
    link = &attribute.next;
  }
}

const char* XmlTree::store(std::string_view text) {
  std::string& decoded = texts_.emplace_back(text);
  for (const auto& [entity, character] : kEntities) {
    for (size_t at = 0; (at = decoded.find(entity, at)) != std::string::npos; ++at) {
      decoded.replace(at, entity.size(), 1, character);
    }
  }
  return decoded.c_str();
}

}  // namespace quorvane::standin
