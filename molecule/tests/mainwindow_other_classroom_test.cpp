// Files a teacher brings from another classroom, written here byte by byte
// as the other machine wrote them: a viewer program with its molecule at its
// end, named by a Windows path in another letter case.
#include <cstdint>

#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

// One value a line, CR LF, GBK: a methane (one carbon row, four hydrogens)
// and a structure named in Chinese, the file's version given.
std::string methane_document(const char* version) {
  std::string out;
  auto line = [&out](const std::string& l) { out += l + "\r\n"; };
  line("2107");
  line(version);
  line("Quenvar Software CompanyMelkaron-三维结构");
  line("0");
  for (const char* v : {"20", "30", "0", "1", "1", "1", "0", "0", "0", "0", "0", "0"}) line(v);
  for (int c = 0; c < 9; ++c)
    for (const char* v : {"0.5", "0.25", "1"}) line(v);
  for (const char* v :
       {"0.3", "0.3", "0.3", "1", "0.9", "0.9", "0.9", "1", "1", "1", "1", "0", "0.9", "0.9", "0.9", "1", "1"})
    line(v);
  line("1");  // molecules
  line("1");  // rows
  for (const char* v : {"0", "4", "C1", "0", "0", "0"}) line(v);
  const char* ends[4][3] = {
      {"0", "17.6", "0"}, {"16.6", "-5.9", "0"}, {"-8.3", "-5.9", "14.4"}, {"-8.3", "-5.9", "-14.4"}};
  for (int k : {0, 2, 3, 1}) {
    line("1");
    line("H" + std::to_string(k + 1));
    for (const char* v : ends[k]) line(v);
    line("1");
    line("b");
    for (const char* v : ends[k]) line(v);
  }
  line("1");  // structures
  line("水");
  line("1");
  line("0");
  for (const char* v : {"O", "4", "2", "0", "0", "0", "1", "0.2", "0.2"}) line(v);
  for (int i = 0; i < 100; ++i) line("0");
  return out;
}

std::string le32(std::uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF);
  return s;
}

// Stub, the document's length, the document, the stub's length.
std::string viewer_program(const std::string& document) {
  const std::string stub = std::string("MZ") + std::string(510, '\x90');
  return stub + le32(std::uint32_t(document.size())) + document + le32(std::uint32_t(stub.size()));
}

TEST(MainWindowOtherClassroom, AViewerProgramNamedOnTheCommandLineShowsItsMoleculeAndSavingAsksForAName) {
  ProgramCopy folder("viewer-command");
  const std::string program = viewer_program(methane_document("1.5"));
  put(folder.on_disk("课件/Lesson.EXE"), program);
  seam::MessageBoxResponder boxes;
  // The shortcut of the other machine names it with backslashes and another case.
  ASSERT_TRUE(set_command_line(folder.at("课件\\lesson.exe").c_str()));
  auto w = main_window();
  w->Show();
  // The older version is told, and the document is read all the same.
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_STREQ(boxes.Last().text.c_str(), "版本不对，请用高版本打开");
  ASSERT_EQ(molecules(*w), 1);
  EXPECT_EQ(w->world->Molecules[0].RowCount, 1);
  EXPECT_STREQ(w->world->Molecules[0].Rows[0].Name, "C1");
  EXPECT_EQ(w->world->Molecules[0].Rows[0].Slots[1].NeighbourName, std::string("H2"));
  ASSERT_EQ(w->structures.structures.size(), 1u);
  EXPECT_EQ(w->structures.structures[0].name, "水");
  EXPECT_FLOAT_EQ(w->scene.rotX, 20);
  EXPECT_FLOAT_EQ(w->scene.rotY, 30);
  // The program is not the document's file: 保存 asks for one.
  EXPECT_TRUE(w->DocumentPath.IsEmpty());
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(folder.at("甲烷.mzd"));
    seam::ChooseMenuItem(menu(*w, "N4"));
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].kind, TDialogKind::Save);
  }
  EXPECT_EQ(bytes_of(folder.on_disk("课件/Lesson.EXE")), program);
  // What was saved is a document of this version, and opens as one.
  const std::string saved = bytes_of(folder.on_disk("甲烷.mzd"));
  EXPECT_EQ(saved.substr(0, 9), "2107\r\n1\r\n");
  seam::ChooseMenuItem(menu(*w, "N2"));
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(folder.at("甲烷.mzd"));
    seam::ChooseMenuItem(menu(*w, "N3"));
  }
  EXPECT_EQ(molecules(*w), 1);
  EXPECT_EQ(w->structures.structures.size(), 1u);
  EXPECT_EQ(boxes.Count(), 1) << boxes.Last().text.c_str();
}

TEST(MainWindowOtherClassroom, TheOpenDialogTakesAViewerProgramAndRefusesADamagedOne) {
  ProgramCopy folder("viewer-open");
  const std::string program = viewer_program(methane_document("1"));
  put(folder.on_disk("lesson.exe"), program);
  std::string damaged = program;
  damaged.resize(damaged.size() - 40);  // cut short on the way: the lengths name nothing whole
  damaged += le32(512);
  put(folder.on_disk("damaged.exe"), damaged);
  put(folder.on_disk("other.exe"), std::string("MZ") + std::string(300, '\0'));
  seam::MessageBoxResponder boxes;
  auto w = main_window();
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(folder.at("lesson.exe"));
    seam::ChooseMenuItem(menu(*w, "N3"));
  }
  EXPECT_EQ(boxes.Count(), 0) << boxes.Last().text.c_str();
  ASSERT_EQ(molecules(*w), 1);
  EXPECT_TRUE(w->DocumentPath.IsEmpty());
  // The builders work on it as on any document.
  EXPECT_TRUE(w->SpeedButton2->Enabled);
  const std::string before = document_text(*w->world, w->settings, w->scene, w->structures);
  for (const char* name : {"damaged.exe", "other.exe"}) {
    seam::DialogResponder dialogs;
    dialogs.FileName(folder.at(name));
    seam::ChooseMenuItem(menu(*w, "N3"));
    ASSERT_GE(boxes.Count(), 1) << name;
    EXPECT_EQ(std::string(boxes.Last().text.c_str()).rfind("不能打开文件", 0), 0u) << name;
    EXPECT_EQ(document_text(*w->world, w->settings, w->scene, w->structures), before) << name;
  }
  EXPECT_EQ(boxes.Count(), 2);
}

}  // namespace
}  // namespace molecule::test
