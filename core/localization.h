// The texts that the user sees, looked up by key.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quorvane {

struct xmlNode;

class QuorvaneLocalization {
 public:
  QuorvaneLocalization() = default;

  // Reads the file, or else its namesake in the sibling folder "en".
  explicit QuorvaneLocalization(std::string path);

  // Never null, and valid as long as the library: the host may keep it.
  const char* getTranslation(std::string_view key) const;

 private:
  void loadFile(const std::string& path);
  void addTranslations(const xmlNode* first);

  std::map<std::string, const char*, std::less<>> translations;
};

// Reads the plug-in's one table from a directory that ends with its separator.
void loadLocalization(const char* languageDirectory);

const char* getTranslation(std::string_view key);

}  // namespace quorvane
