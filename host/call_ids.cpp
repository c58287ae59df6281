#include "host/call_ids.h"

#include <algorithm>
#include <set>
#include <string>

#include "core/text.h"

namespace quorvane {
namespace {

std::set<std::string, std::less<>> presentIds;
std::multiset<std::string, std::less<>> retiredIds;

}  // namespace

const char* keepCallId(std::string_view callId) {
  return presentIds.emplace(callId).first->c_str();
}

// Merging hands over the nodes, so no text changes its address.
void retireCallIds() { retiredIds.merge(presentIds); }

bool isRetiredCallId(const void* userData) {
  const auto [first, last] = retiredIds.equal_range(textOf(userData));
  return std::any_of(first, last, [&](const std::string& id) { return id.c_str() == userData; });
}

}  // namespace quorvane
