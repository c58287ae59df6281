/*
 * Examines the DLL from outside: its export and import tables in memory, the description it hands
 * to the host, and the version resource in its file. Image turns the offsets in those tables into
 * pointers, so the library must stay loaded while they are read.
 */
#include "tests/fixture.h"
#include "tests/image.h"

namespace quorvane::standin {
namespace {

// The DLL as a file: what it offers, what it needs, and what it says of itself.
using Library = Plugin;

TEST_F(Library, ExportsTwoFunctionsAndImportsOnlyWindows) {
  host.load();
  const Image image{host.library()};
  const auto* exports = image.directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
  Lines names;
  for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
    // AddressOfNames leads to an array of offsets, each of which leads to a name, hence the two
    // nested calls of at.
    names.emplace_back(image.at<char>(image.at<DWORD>(exports->AddressOfNames)[i]));
  }
  EXPECT_THAT(names, ElementsAre("plugin_main", "plugin_version"));

  const auto* import = image.directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT);
  // The table has no count; it ends with a descriptor whose Name is zero. The check is one-sided:
  // a library in the list that the DLL does not import passes as well.
  for (; import->Name; ++import) {
    EXPECT_THAT((Lines{"ADVAPI32.dll", "GDI32.dll", "KERNEL32.dll", "msvcrt.dll", "RPCRT4.dll",
                       "SHELL32.dll", "USER32.dll"}),
                Contains(image.at<char>(import->Name)));
  }
  EXPECT_EQ(GetProcAddress(host.library(), "plugin_version")(), 1);
}

TEST_F(Library, DescribesItselfAlikeToTheHostAndToWindows) {
  host.load();
  const pluginInformation& information = host.information;
  EXPECT_STREQ(information.name, "Quorvane");
  EXPECT_THAT(information.version, StartsWith("1.0.0.0 "));

  // In a PNG the width is a big-endian number in bytes 16 to 19, after the signature and the head
  // of the first chunk. Byte 19 alone is enough for widths below 256.
  const auto widthOf = [](const void* png) { return static_cast<const unsigned char*>(png)[19]; };
  EXPECT_EQ(widthOf(information.largeImage), 48);
  EXPECT_EQ(widthOf(information.smallImage), 32);
  for (const auto& [id, status] : host.statuses) EXPECT_EQ(widthOf(status.img), 32);

  char block[4096];
  const std::string path = (programDirectory() / "Quorvane.dll").string();
  ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, sizeof(block), block));
  void* version = nullptr;
  UINT length = 0;
  // The path must match the language block of the DLL's version resource, or the query fails. The
  // returned pointer leads into block, which has to outlive it.
  ASSERT_TRUE(VerQueryValueA(block, R"(\StringFileInfo\040904E4\FileVersion)", &version, &length));
  EXPECT_EQ(textOf(version), information.version);
}

}  // namespace
}  // namespace quorvane::standin
