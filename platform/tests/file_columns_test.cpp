// The file dialogs' size, type and date columns read in Chinese.
#include <gtest/gtest.h>

#include "platform/vcl/file_columns.h"

namespace {

TEST(FileColumns, SizesTypesAndDatesAsAChineseDesktopWritesThem) {
  const struct {
    long long bytes;
    const char* text;
  } sizes[] = {{0, "0 字节"},      {649, "649 字节"},   {1023, "1023 字节"},     {1024, "1.0 KB"},
               {12800, "12.5 KB"}, {3355443, "3.2 MB"}, {1181116006LL, "1.1 GB"}};
  for (const auto& c : sizes) EXPECT_EQ(FileSizeText(c.bytes), AnsiString(c.text)) << c.bytes;
  const struct {
    const char* name;
    bool folder;
    const char* text;
  } types[] = {
      {"plane_mirror.exo", false, "EXO 文件"}, {"Optics example", true, "文件夹"}, {"README", false, "文件"},
      {"archive.tar.gz", false, "GZ 文件"},    {"a.b/README", false, "文件"},      {"trailing.", false, "文件"}};
  for (const auto& c : types) EXPECT_EQ(FileTypeText(c.name, c.folder), AnsiString(c.text)) << c.name;
  EXPECT_EQ(FileDateText(2026, 12, 17, 1, 35), AnsiString("2026/12/17 01:35"));
}

// The toolkit reads a filter's patterns from the parentheses at the end of
// its entry: the description shows once, the patterns at the end.
TEST(FileColumns, AFilterShowsItsDescriptionOnceWithItsPatternsAtTheEnd) {
  const struct {
    const char* description;
    const char* patterns;
    const char* entry;
  } cases[] = {
      {"(实验文件 *.exp)", "*.exp", "实验文件 (*.exp)"},
      {"光学文件(*.exo)", "*.exo", "光学文件(*.exo)"},
      {"文本文件", "*.txt", "文本文件 (*.txt)"},
      {"(编译程序 *.exe)", "*.exe", "编译程序 (*.exe)"},
      {"图片 *.bmp *.jpg", "*.bmp *.jpg", "图片 (*.bmp *.jpg)"},
      {"*.gsp", "*.gsp", "(*.gsp)"},
      // The patterns' own separators go with them: a ";;" left in the
      // entry would split it in two where the toolkit splits the list.
      {"All (*.jpg;*.jpeg;*.bmp)", "*.jpg *.jpeg *.bmp", "All (*.jpg *.jpeg *.bmp)"},
      {"图片 (*.bmp, *.jpg)", "*.bmp *.jpg", "图片 (*.bmp *.jpg)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FilterEntryText(c.description, c.patterns), AnsiString(c.entry)) << c.description;
}

}  // namespace
