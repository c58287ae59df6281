#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "core/records/services.h"

namespace quorvane::standin {

// The host's tree of an XML file. Knows elements, attributes in double quotes, comments and the
// five named entities; a file that is not well formed has no root.
class XmlTree {
 public:
  explicit XmlTree(const char* path);

  const xmlNode* root() const { return root_; }

 private:
  bool skipPast(std::string_view marker);
  bool readSiblings(const xmlNode** link);
  bool readElement(xmlNode& node);
  const char* store(std::string_view text);

  std::string_view unread_;
  std::deque<xmlNode> nodes_;
  std::deque<xmlAttribute> attributes_;
  std::deque<std::string> texts_;
  const xmlNode* root_ = nullptr;
};

}  // namespace quorvane::standin
