// Text files. All are opened in text mode, so "\n" is a Windows line end on disk.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// Whether the file opens for reading.
bool fileExists(const char* path);

// The beginning of the file, or nothing if it does not open.
std::optional<std::string> readFile(const char* path, size_t maxLength);

// Both return whether the whole text was written.
bool writeFile(const char* path, std::string_view text);
bool appendToFile(const char* path, std::string_view text);

// Writes a new file beside the old one and swaps it in, so a failure leaves the old one whole.
void replaceFile(const std::string& path, std::string_view text);

}  // namespace quorvane
