// The four registries, which own every object of the model under its Skype identifier.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/call.h"
#include "model/chat.h"
#include "model/contact.h"
#include "model/message.h"

namespace quorvane {

// Neither an entry nor an object is ever destroyed. That is what makes re-entrancy safe: a pointer
// to an object, and the position of a walk, outlast whatever Skype reports in the middle of a send.
template <typename Object>
class Registry {
 public:
  // The object, or null. Asking for an unknown identifier leaves an empty entry, which walks skip.
  Object* operator[](std::string_view id) { return entry(id).get(); }

  // Creates the object of an identifier that has none. Constructors send nothing, so an object is
  // always in its registry by the time Skype answers its first query.
  template <typename... Arguments>
  Object& add(std::string_view id, const Arguments&... arguments) {
    return *(entry(id) = std::make_unique<Object>(arguments...));
  }

  // Empties every entry. The objects live on, but no identifier leads to them any more.
  void retireAll() {
    for (auto& [id, object] : entries_) {
      if (object) retired_.push_back(std::move(object));
    }
  }

  // False once the object is retired, which can happen inside any send.
  bool holds(std::string_view id, const Object& object) { return (*this)[id] == &object; }

  // Walks go in the byte order of the identifiers: call 100 comes before call 99.
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }

 private:
  using Entries = std::map<std::string, std::unique_ptr<Object>, std::less<>>;

  std::unique_ptr<Object>& entry(std::string_view id) {
    const auto isAtId = [&] { return latest_ != entries_.end() && latest_->first == id; };
    if (!isAtId()) latest_ = entries_.lower_bound(id);
    if (!isAtId()) latest_ = entries_.emplace_hint(latest_, id, nullptr);
    return latest_->second;
  }

  Entries entries_;
  std::vector<std::unique_ptr<Object>> retired_;
  typename Entries::iterator latest_ = entries_.end();  // One event asks for one id many times.
};

extern Registry<QuorvaneCall> callMap;
extern Registry<QuorvaneChat> chatMap;
extern Registry<QuorvaneContact> contactMap;
extern Registry<QuorvaneMessage> messageMap;

}  // namespace quorvane
