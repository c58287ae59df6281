/*
 * Reads and writes files through C streams that close themselves. writeFile and appendToFile
 * differ only in the mode they give to write, while replaceFile writes a draft and then moves it
 * over the target.
 */
#include "core/files.h"

#include "core/handle.h"

namespace quorvane {
namespace {

bool write(const char* path, const char* mode, std::string_view text) {
  const File file(std::fopen(path, mode));
  // A full disk may show only at the flush, and File drops the result of closing.
  return file && std::fwrite(text.data(), 1, text.size(), file.get()) == text.size() &&
         std::fflush(file.get()) == 0;
}

}  // namespace

bool fileExists(const char* path) { return File(std::fopen(path, "r")) != nullptr; }

std::optional<std::string> readFile(const char* path, size_t maxLength) {
  const File file(std::fopen(path, "r"));
  if (!file) return std::nullopt;
  std::string text(maxLength, '\0');
  // Text mode shrinks line ends, so fewer characters may arrive than the file has bytes; the
  // unused zeros are cut off.
  text.resize(std::fread(text.data(), 1, text.size(), file.get()));
  return text;
}

bool writeFile(const char* path, std::string_view text) { return write(path, "w", text); }

bool appendToFile(const char* path, std::string_view text) { return write(path, "a", text); }

void replaceFile(const std::string& path, std::string_view text) {
  const std::string draft = path + ".new";
  const bool replaced = write(draft.c_str(), "wc", text) &&  // "c": a flush reaches the disk.
                        MoveFileExA(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
  if (!replaced) DeleteFileA(draft.c_str());
}

}  // namespace quorvane
