// Lessons and databases that another editor saved as UTF-8 (with or without
// the byte-order mark in front): they open with their Chinese texts as they
// were, and what is saved again is GBK.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/vcl/fileutils.h"
#include "platform/vcl/gbk.h"
#include "reactsim/tests/mainwindow_fixture.h"
#include "reactsim/tests/own_temp_path.h"

namespace reactsim::test {
namespace {

namespace fs = std::filesystem;

// A u8 literal is UTF-8 whatever charset the compiler gives plain literals, but in C++20 it is
// made of char8_t and does not convert to std::string. The cast only changes the pointer type; the
// bytes stay as they are.
std::string utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// A version 3 lesson written line by line: one beaker holding water and salt,
// with its label, and an annotation. Texts in UTF-8.
std::string utf8_lesson() {
  // The lines carry no field names, so a value is known by its place alone: one line too many or
  // too few shifts everything after it.
  std::vector<std::string> l = {"Melkaron Quenvar V3.0", "1", "2", "0", "1"};
  const std::vector<std::string> beaker = {"1", utf8(u8"烧杯1"), "102", "100", "300", "200", "0", "0", "100", "0"};
  l.insert(l.end(), beaker.begin(), beaker.end());
  for (int i = 0; i < 18; ++i) l.push_back(i == 5 || i == 11 ? "6579300" : "0");
  for (const char* s : {"", "0", "20", "", "", "", "0", "0", "1", "0", "0", "0"}) l.push_back(s);
  // Two reagents follow, each as name, mass and amount: 50 g of water is 50 / 18 = 2.7778 mol, and
  // 5.85 g of salt is 5.85 / 58.5 = 0.1 mol. The plain numbers are wrapped in std::string because
  // a braced list in a range for needs one element type.
  for (const std::string& s : {std::string("2"), utf8(u8"H2O(液体)"), std::string("50"), std::string("2.7778"),
                               utf8(u8"NaCl(固体)"), std::string("5.85"), std::string("0.1"), std::string("0")})
    l.push_back(s);
  for (int i = 0; i < 20; ++i) l.push_back(i == 1 ? "1" : i == 2 ? "10" : "0");
  // Empty strings still count, for each becomes a blank line of its own in the file.
  for (const char* s : {"", "", "", ""}) l.push_back(s);  // bindings of the two slots
  l.push_back("0");                                       // variables
  l.push_back("0");                                       // curve objects
  for (const std::string& s : {"1", "1", "40", "30", "200", "60", "134", "255", "-16", "0", "12", "0", "0", "0", "0"})
    l.push_back(s);
  // Font name, number of text lines, then the text; the beaker's label below ends in the same way.
  for (const std::string& s : {utf8(u8"宋体"), std::string("1"), utf8(u8"氯化钠溶于水")}) l.push_back(s);
  for (const char* s : {"0", "1", "0"}) l.push_back(s);  // programs, zoom, buttons
  for (const std::string& s : {"0", "10", "-20", "80", "20", "134", "0", "-12", "0", "9", "0", "0", "0", "0"})
    l.push_back(s);
  for (const std::string& s : {utf8(u8"宋体"), std::string("1"), utf8(u8"烧杯标签")}) l.push_back(s);
  std::string text;
  for (const std::string& s : l) text += s + "\r\n";
  return text;
}

class MainWindowUtf8Files : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    root =
        own_temp_path("reactsim_utf8_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what an interrupted earlier run may have left; a folder that does not exist is no
    // error here.
    fs::remove_all(root);
    fs::create_directories(root);
    folder = AnsiString(root.string());
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    // The database test points the program folder into root, so the setting is cleared before that
    // folder is deleted.
    SetProgramFolder("");
    fs::remove_all(root);
  }
  // The vessel's slot holds an index into the reagent table, and the name is read from there.
  // Nothing is checked here, so rq_count and yp_count must be asserted first.
  AnsiString key_of(int slot) const { return w->yp[static_cast<std::size_t>(w->rq[0].yp[slot])].yp_name; }
  fs::path root;
  AnsiString folder;
};

TEST_F(MainWindowUtf8Files, AUtf8LessonOpensWithItsTextsAndIsSavedAsGbk) {
  struct Case {
    const char* name;
    std::string bytes;
    bool from_command_line;
  } cases[] = {
      {"plain.cem", utf8_lesson(), false},
      {"marked.cem", "\xEF\xBB\xBF" + utf8_lesson(), false},
      {"marked_start.cem", "\xEF\xBB\xBF" + utf8_lesson(), true},
  };
  for (const Case& c : cases) {
    const AnsiString path = folder + "/" + c.name;
    WriteFileAtomically(path, c.bytes);
    // Set up before the lesson is opened, so that a message raised while opening is counted.
    seam::MessageBoxResponder boxes;
    if (c.from_command_line) {
      restart(path);
    } else {
      seam::DialogResponder dialogs;
      dialogs.FileName(path);
      seam::ChooseMenuItem(f->menu_named("Menu_open"));
    }
    EXPECT_EQ(boxes.Count(), 0) << c.name << ": " << (boxes.Count() ? boxes.Last().text.c_str() : "");
    ASSERT_EQ(w->rq_count, 1) << c.name;
    EXPECT_EQ(w->rq[0].name, AnsiString("烧杯1")) << c.name;
    ASSERT_EQ(w->rq[0].yp_count, 2) << c.name;
    EXPECT_EQ(key_of(0), AnsiString("H2O(液体)")) << c.name;
    EXPECT_EQ(key_of(1), AnsiString("NaCl(固体)")) << c.name;
    ASSERT_EQ(w->rq[0].caption.lines.size(), 1u) << c.name;
    EXPECT_EQ(w->rq[0].caption.lines[0], AnsiString("烧杯标签")) << c.name;
    EXPECT_EQ(w->rq[0].caption.font_name, AnsiString("宋体")) << c.name;
    // Asserted, not just expected, as the checks below read this entry's first line.
    ASSERT_TRUE(w->zhu_shi_s_tab[0].in_use) << c.name;
    ASSERT_EQ(w->zhu_shi_s_tab[0].lines.size(), 1u) << c.name;
    EXPECT_EQ(w->zhu_shi_s_tab[0].lines[0], AnsiString("氯化钠溶于水")) << c.name;

    // Saved again: GBK, no mark, and the same lesson when opened.
    const AnsiString saved = folder + "/saved_" + c.name;
    {
      seam::DialogResponder dialogs;
      dialogs.FileName(saved);
      seam::ChooseMenuItem(f->menu_named("Menu_save_as"));
    }
    const std::string bytes = ReadFileBytes(saved);
    // rfind from position 0 can match only at the very start, so a byte-order mark left in front
    // would fail this.
    EXPECT_EQ(bytes.rfind("Melkaron Quenvar V3.0\r\n", 0), 0u) << c.name;
    for (const char* gbk : {"烧杯标签", "氯化钠溶于水", "H2O(液体)"})
      EXPECT_NE(bytes.find(AnsiString(gbk).str()), std::string::npos) << c.name;
    // The name and the label both begin with 烧杯, six bytes in UTF-8 and four in GBK; finding the
    // six would mean a text was written unconverted.
    EXPECT_EQ(bytes.find(utf8(u8"烧杯")), std::string::npos) << c.name;
  }
}

TEST_F(MainWindowUtf8Files, DatabasesSavedAsUtf8AreReadAsTheShippedOnes) {
  const fs::path from = REACTSIM_PROGRAM_DIR;
  // A copy is converted, so the shipped databases stay untouched for other tests.
  const fs::path to = NativePath(folder + "/program");
  fs::create_directories(to);
  for (const char* sub : {"res", "help", "sound"}) fs::copy(from / sub, to / sub, fs::copy_options::recursive);
  // Taken before the restart below, while the window still holds the shipped databases.
  const int shipped_yp = w->yp_count, shipped_fcs = w->fcs_count;
  for (const char* db : {"allyp.txt", "allfcs.txt"}) {
    const fs::path p = to / "res" / db;
    const std::string gbk = ReadFileBytes(AnsiString(p.string()));
    WriteFileAtomically(AnsiString(p.string()), "\xEF\xBB\xBF" + GbkToUtf8(AnsiString(gbk)));
  }
  // Must come before restart, which then loads the converted copies.
  SetProgramFolder(AnsiString((root / "program").string()));
  seam::MessageBoxResponder boxes;
  restart("");
  EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() ? boxes.Last().text.c_str() : "");
  EXPECT_EQ(w->yp_count, shipped_yp);
  EXPECT_EQ(w->fcs_count, shipped_fcs);
  // Equal counts alone would not show that the Chinese texts were decoded, so one name is compared
  // too.
  EXPECT_EQ(w->yp[0].yp_name, AnsiString("H2O(液体)"));
}

}  // namespace
}  // namespace reactsim::test
