/*
 * Loads the translation table from an XML file that the host parses, and looks texts up in it. The
 * constructor settles on a path, loadFile borrows the host's tree, and addTranslations walks it
 * and keeps copies of the texts.
 */
#include "core/localization.h"

#include <optional>

#include "core/debug_log.h"
#include "core/files.h"
#include "core/host.h"
#include "core/records/services.h"

namespace quorvane {
namespace {

QuorvaneLocalization localization;

// languages\pt-BR\quorvane.xml becomes languages\en\quorvane.xml.
bool moveToEnglishFolder(std::string& path) {
  // In languages\pt-BR\quorvane.xml the separators are at 9 and 15, so the five characters from 10
  // on are replaced.
  const size_t folderEnd = path.find_last_of("\\/");
  // With no folder in front there is nothing to swap, and at 0 the subtraction below would wrap
  // around.
  if (folderEnd == std::string::npos || folderEnd == 0) return false;
  const size_t before = path.find_last_of("\\/:", folderEnd - 1);
  const size_t folder = before == std::string::npos ? 0 : before + 1;
  if (folder == folderEnd) return false;
  path.replace(folder, folderEnd - folder, "en");
  return true;
}

}  // namespace

QuorvaneLocalization::QuorvaneLocalization(std::string path) {
  debugLog("QuorvaneLocalization\n");
  // The path is changed in place, so the next check looks at the English file.
  if (!fileExists(path.c_str()) && moveToEnglishFolder(path)) debugLog("\tTry in the en folder");
  if (!fileExists(path.c_str())) {
    debugLog("Localization file didn't be found");
    return;
  }
  debugLog("START QuorvaneLocalization");
  loadFile(path);
}

const char* QuorvaneLocalization::getTranslation(std::string_view key) const {
  const auto found = translations.find(key);
  return found != translations.end() ? found->second : "Unknown Translation!";
}

void QuorvaneLocalization::loadFile(const std::string& path) {
  xtt tree{.path = keepText(path)};
  sendToHost("xmlGenerateTree", tree);
  addTranslations(tree.root);
  // The tree belongs to the host, so nothing may point into it after this.
  sendToHost("xmlFreeTree", tree);
}

// A "from" names the key for every "to" that follows it among the same siblings.
void QuorvaneLocalization::addTranslations(const xmlNode* first) {
  // Each level starts without a key, so children do not inherit one from their parent.
  std::optional<std::string> key;
  for (const xmlNode* node = first; node; node = node->nextSibling) {
    for (const auto* attribute = node->firstAttribute; attribute; attribute = attribute->next) {
      const std::string_view name = textOf(attribute->name);
      const std::string_view value = textOf(attribute->value);
      if (name == "from") {
        key = value;
      } else if (name == "to" && key) {
        // A later "to" for the same key replaces the earlier text.
        translations[*key] = keepText(value);
        debugLog("ADD %s, %s", *key, value);
      }
    }
    addTranslations(node->firstChild);
  }
}

void loadLocalization(const char* languageDirectory) {
  const std::string path(cut(format("%squorvane.xml", languageDirectory), MAX_PATH - 1));
  debugLog("localizationPath: %s", path);
  // If no file was found the table is empty, and each lookup gives the "Unknown Translation!"
  // text.
  localization = QuorvaneLocalization(path);
}

const char* getTranslation(std::string_view key) { return localization.getTranslation(key); }

}  // namespace quorvane
