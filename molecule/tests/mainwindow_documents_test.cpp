// The main window's documents as the user reaches them: Chinese file and
// folder names, the question before a file is replaced, undo that keeps the
// question on closing, the document's light and the packed viewer.
#include <cmath>

#include "molecule/dialogs/small_dialogs.h"
#include "molecule/tests/window_fixture.h"

namespace molecule::test {
namespace {

TEST(MainWindowFiles, ChineseNamesInAChineseFolderOpenFromTheMenuAndTheCommandLine) {
  ProgramCopy folder("names");
  seam::MessageBoxResponder boxes;
  auto w = main_window();
  EXPECT_EQ(w->ProgramFolder.str(), (folder.gbk + "/").str());

  // The edits write their undo steps beside the program: no message, and
  // 撤消 takes the second methane back.
  place_methane(*w);
  seam::MouseClick(w->SpeedButton2, 5, 5);
  seam::MouseClick(w->View, 100, 100);
  ASSERT_EQ(molecules(*w), 2);
  idle(*w);
  EXPECT_EQ(boxes.Count(), 0) << boxes.Last().text.c_str();
  EXPECT_TRUE(fs::exists(fs::path(NativePath(w->snapshots->PathOf(2)))));
  ASSERT_TRUE(w->N109->Enabled);
  seam::ChooseMenuItem(w->N109);
  ASSERT_EQ(molecules(*w), 1);

  // Saved under a Chinese name...
  const AnsiString doc = folder.at("乙醇.mzd");
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(doc);
    seam::ChooseMenuItem(menu(*w, "N5"));
    ASSERT_EQ(dialogs.Requests().size(), 1u);
  }
  ASSERT_TRUE(fs::exists(folder.on_disk("乙醇.mzd")));
  EXPECT_EQ(w->DocumentPath.str(), doc.str());
  EXPECT_NE(std::string(AnsiString(w->Caption).c_str()).find("乙醇.mzd"), std::string::npos);

  // ...opens again from the menu after 新建,
  seam::ChooseMenuItem(menu(*w, "N2"));
  ASSERT_EQ(molecules(*w), 0);
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(doc);
    seam::ChooseMenuItem(menu(*w, "N3"));
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    // The examples beside the program are where the dialog starts.
    EXPECT_EQ(dialogs.Requests()[0].initial_dir.str(), folder.at("res/3d example").str());
    EXPECT_TRUE(fs::is_directory(NativePath(dialogs.Requests()[0].initial_dir)));
  }
  EXPECT_EQ(molecules(*w), 1);
  EXPECT_EQ(w->DocumentPath.str(), doc.str());

  // ...and from the command line of a new start.
  w.reset();
  ASSERT_TRUE(set_command_line(doc.c_str()));
  auto again = main_window();
  again->Show();
  EXPECT_EQ(molecules(*again), 1);
  EXPECT_EQ(again->DocumentPath.str(), doc.str());

  // An example beside the program opens too.
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(folder.at("res/3d example/benzene.mzd"));
    seam::ChooseMenuItem(menu(*again, "N3"));
  }
  EXPECT_EQ(molecules(*again), 1);
  EXPECT_EQ(again->world->Molecules[0].RowCount, 6);
  EXPECT_EQ(boxes.Count(), 0) << boxes.Last().text.c_str();
}

// A teacher opens a lesson's example and puts a chlorine on one of its
// hydrogens: the chlorine stands where the hydrogen stood, 17.6 from a
// carbon and 16.3 from an oxygen, whatever the example. Ring carbons, which tilt their halogen, and
// rows whose hydrogen the click cannot reach are left out.
TEST(MainWindowFiles, AChlorineOnAnExamplesHydrogenTakesTheHydrogensPlace) {
  ProgramCopy folder("examples");
  seam::MessageBoxResponder boxes;
  int checked = 0;
  for (const char* file : {"methane.mzd", "ethane.mzd", "乙醇.mzd", "乙烯.mzd", "乙醛.mzd", "溴乙烷.mzd", "丙酮.mzd"}) {
    for (int row = 0; row < 4; ++row) {
      auto w = main_window();
      {
        seam::DialogResponder dialogs;
        dialogs.FileName(folder.at((std::string("res/3d example/") + file).c_str()));
        seam::ChooseMenuItem(menu(*w, "N3"));  // 打开
      }
      const Molecule& m = w->world->Molecules[0];
      if (row >= m.RowCount || m.Rows[row].Name[5] == '*' || !pick_hydrogen(*w, 0, row)) continue;
      const Atom* parent = nullptr;
      const BondSlot* picked = nullptr;
      for (int r = 0; r < m.RowCount; ++r)
        for (const BondSlot& sl : m.Rows[r].Slots)
          if (sl.Picked == 1) parent = &m.Rows[r], picked = &sl;
      ASSERT_NE(picked, nullptr) << file;
      const float P[3] = {parent->X, parent->Y, parent->Z};
      const float H[3] = {picked->NeighbourX, picked->NeighbourY, picked->NeighbourZ};
      const float h = std::hypot(H[0] - P[0], H[1] - P[1], H[2] - P[2]);
      const float bond = parent->Name[0] == 'O' ? 16.3f : 17.6f;
      seam::MouseClick(w->SpeedButton24, 5, 5);  // X
      ASSERT_NE(w->Form6, nullptr);
      seam::MouseClick(w->Form6->Buttons[1], 5, 5);  // Cl
      ASSERT_EQ(picked->Kind, KIND_CL) << file << " row " << row;
      // The molecule may have been moved as a whole: compare from the carbon.
      for (int k = 0; k < 3; ++k) {
        const float cl[3] = {picked->NeighbourX - parent->X, picked->NeighbourY - parent->Y,
                             picked->NeighbourZ - parent->Z};
        EXPECT_NEAR(cl[k], (H[k] - P[k]) / h * bond, 0.01f) << file << " row " << row << " axis " << k;
      }
      ++checked;
    }
  }
  EXPECT_GE(checked, 10);
  EXPECT_EQ(boxes.Count(), 0) << boxes.Last().text.c_str();
}

TEST(MainWindowFiles, EveryExportAsksBeforeReplacingAFile) {
  ProgramCopy folder("replace");
  const struct {
    const char* item;
    const char* file;
  } cases[] = {{"N5", "旧文档.mzd"}, {"N6", "旧图片.bmp"}, {"VRML1", "旧网页.wrl"}, {"C1", "旧程序.exe"}};
  for (const auto& c : cases) {
    auto w = main_window();
    place_methane(*w);
    const std::string before = "the user's own file";
    put(folder.on_disk(c.file), before);
    const int changes = w->ChangeCount;
    const std::string rows = document_text(*w->world, w->settings, w->scene, w->structures);
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDNO);
    seam::DialogResponder dialogs;
    dialogs.FileName(folder.at(c.file));
    seam::ChooseMenuItem(menu(*w, c.item));
    ASSERT_EQ(boxes.Count(), 1) << c.item;
    EXPECT_NE(std::string(boxes.Last().text.c_str()).find("已存在"), std::string::npos) << c.item;
    EXPECT_EQ(boxes.Last().flags & MB_YESNO, MB_YESNO) << c.item;
    EXPECT_EQ(bytes_of(folder.on_disk(c.file)), before) << c.item;
    EXPECT_TRUE(w->DocumentPath.IsEmpty()) << c.item;
    EXPECT_EQ(w->ChangeCount, changes) << c.item;
    EXPECT_EQ(document_text(*w->world, w->settings, w->scene, w->structures), rows) << c.item;
  }
  // Yes replaces the document.
  auto w = main_window();
  place_methane(*w);
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDYES);
  seam::DialogResponder dialogs;
  dialogs.FileName(folder.at("旧文档.mzd"));
  seam::ChooseMenuItem(menu(*w, "N5"));
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(bytes_of(folder.on_disk("旧文档.mzd")), document_text(*w->world, w->settings, w->scene, w->structures));
  EXPECT_EQ(w->ChangeCount, 0);
}

TEST(MainWindowFiles, SaveAsStartsInTheProgramsOwnFolderAndANewFileAsksNothing) {
  ProgramCopy folder("saveas");
  auto w = main_window();
  place_methane(*w);
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  dialogs.FileName(folder.at("3dmode/甲烷.mzd"));
  seam::ChooseMenuItem(menu(*w, "N5"));
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(dialogs.Requests()[0].initial_dir.str(), folder.at("3dmode").str());
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_TRUE(fs::exists(folder.on_disk("3dmode/甲烷.mzd")));
}

// 线宽 ticks the width the opened document draws its lines with, whatever
// the window showed before; a width the menu does not offer ticks none.
TEST(MainWindowFiles, TheLineWidthMenuFollowsTheOpenedDocument) {
  ProgramCopy folder("widths");
  static const char* const items[7] = {"N110", "N210", "N310", "N410", "N510", "N81", "N101"};
  const struct {
    const char* saved_with;  // the item chosen before 另存为
    const char* width_line;  // or the width written into the document
    const char* shown_before;
    const char* ticked;  // nullptr: none
  } cases[] = {
      {"N81", nullptr, "N110", "N81"},
      {"N110", nullptr, "N101", "N110"},
      {"N110", "6", "N210", nullptr},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saved_with);
    seam::MessageBoxResponder boxes;
    const std::string name = "线宽" + std::to_string(++n) + ".mzd";
    {
      auto maker = main_window();
      place_methane(*maker);
      seam::ChooseMenuItem(menu(*maker, c.saved_with));
      seam::DialogResponder dialogs;
      dialogs.FileName(folder.at(name.c_str()));
      seam::ChooseMenuItem(menu(*maker, "N5"));
    }
    if (c.width_line) {
      std::string text = bytes_of(folder.on_disk(name.c_str()));
      std::size_t at = 0;
      for (int line = 1; line < 60; ++line) at = text.find('\n', at) + 1;
      text.replace(at, text.find('\r', at) - at, c.width_line);
      put(folder.on_disk(name.c_str()), text);
    }
    auto w = main_window();
    seam::ChooseMenuItem(menu(*w, c.shown_before));
    boxes.Answer(IDNO);  // 打开 asks about another width chosen before: dropped
    seam::DialogResponder dialogs;
    dialogs.FileName(folder.at(name.c_str()));
    seam::ChooseMenuItem(menu(*w, "N3"));
    ASSERT_EQ(molecules(*w), 1);
    for (const char* item : items)
      EXPECT_EQ(menu(*w, item)->Checked, c.ticked && std::string(item) == c.ticked) << item;
  }
}

// A line width chosen from 线宽 is kept in the document, so it is a change:
// 新建 after it asks, and 是 saves the document with that width. The width
// already shown is no change.
TEST(MainWindowFiles, ALineWidthChosenIsAChangeThatNewAsksToSave) {
  ProgramCopy folder("width-change");
  seam::MessageBoxResponder boxes;
  auto w = main_window();
  place_methane(*w);
  save_as(*w, folder.at("宽线.mzd"));
  ASSERT_EQ(w->ChangeCount, 0);
  seam::ChooseMenuItem(menu(*w, "N110"));  // 线宽 → 1, as shown
  EXPECT_EQ(w->ChangeCount, 0);
  seam::ChooseMenuItem(menu(*w, "N310"));  // 线宽 → 3
  boxes.Answer(IDYES);
  seam::PressKey(w.get(), 'N', ssCtrl);  // 新建
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.str().find("是否保存"), std::string::npos);
  EXPECT_EQ(molecules(*w), 0);
  // The file holds the width the lines were drawn with.
  auto again = main_window();
  seam::DialogResponder dialogs;
  dialogs.FileName(folder.at("宽线.mzd"));
  seam::ChooseMenuItem(menu(*again, "N3"));  // 打开
  EXPECT_EQ(again->settings.LineWidth, 3.0f);
  EXPECT_TRUE(menu(*again, "N310")->Checked);
}

// A damaged document (cut short, or not a molecule document at all) chosen
// in 打开: the message names it, and the document on show stays whole under
// its own name.
TEST(MainWindowFiles, ADamagedDocumentIsRefusedAndTheOneOnShowStays) {
  ProgramCopy folder("damaged");
  auto w = main_window();
  build_ethane(*w);
  save_as(*w, folder.at("乙烷.mzd"));
  const std::string ethane = bytes_of(folder.on_disk("乙烷.mzd"));
  put(folder.on_disk("坏的.mzd"), ethane.substr(0, ethane.size() / 2));
  put(folder.on_disk("文本.mzd"), "这不是分子文件\r\n");
  const AnsiString caption = w->Caption;
  for (const char* name : {"坏的.mzd", "文本.mzd"}) {
    SCOPED_TRACE(name);
    seam::MessageBoxResponder boxes;
    seam::DialogResponder dialogs;
    dialogs.FileName(folder.at(name));
    seam::ChooseMenuItem(menu(*w, "N3"));  // 打开
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Last().text.str().find("不能打开文件"), std::string::npos);
    EXPECT_NE(boxes.Last().text.str().find(name), std::string::npos);
    EXPECT_EQ(document_text(*w->world, w->settings, w->scene, w->structures), ethane);
    EXPECT_EQ(w->DocumentPath.str(), folder.at("乙烷.mzd").str());
    EXPECT_STREQ(AnsiString(w->Caption).c_str(), caption.c_str());
    EXPECT_EQ(w->world->Molecules[0].RowCount, 2);
  }
}

// A damaged document named on the command line: the message names it, and
// the work begun instead is unnamed, so 保存 asks for a name and the file
// that could not be read is never written over.
TEST(MainWindowFiles, ADamagedDocumentOnTheCommandLineIsNotTheOneSaved) {
  ProgramCopy folder("damaged-start");
  put(folder.on_disk("坏的.mzd"), "这不是分子文件\r\n");
  ASSERT_TRUE(set_command_line(folder.at("坏的.mzd").c_str()));
  seam::MessageBoxResponder boxes;
  auto w = main_window();
  w->Show();
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.str().find("坏的.mzd"), std::string::npos);
  EXPECT_TRUE(w->DocumentPath.IsEmpty());
  EXPECT_EQ(std::string(AnsiString(w->Caption).c_str()).find("坏的.mzd"), std::string::npos);

  place_methane(*w);
  seam::DialogResponder dialogs;
  dialogs.FileName(folder.at("甲烷.mzd"));
  seam::PressKey(w.get(), 'S', ssCtrl);  // 保存
  EXPECT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(bytes_of(folder.on_disk("坏的.mzd")), "这不是分子文件\r\n");
  EXPECT_TRUE(fs::exists(folder.on_disk("甲烷.mzd")));
}

// A document of another format version, chosen in 打开: the message asks
// for a newer version, and the molecule is read all the same.
TEST(MainWindowFiles, ADocumentOfAnotherVersionIsToldAndReadInFull) {
  ProgramCopy folder("version");
  auto w = main_window();
  build_ethane(*w);
  save_as(*w, folder.at("乙烷.mzd"));
  const std::string ethane = bytes_of(folder.on_disk("乙烷.mzd"));
  ASSERT_EQ(ethane.compare(0, 9, "2107\r\n1\r\n"), 0);
  put(folder.on_disk("新版.mzd"), "2107\r\n1.5" + ethane.substr(7));
  seam::ChooseMenuItem(menu(*w, "N2"));  // 新建
  ASSERT_EQ(molecules(*w), 0);
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  dialogs.FileName(folder.at("新版.mzd"));
  seam::ChooseMenuItem(menu(*w, "N3"));  // 打开
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_STREQ(boxes.Last().text.c_str(), "版本不对，请用高版本打开");
  ASSERT_EQ(molecules(*w), 1);
  EXPECT_EQ(w->world->Molecules[0].RowCount, 2);
  EXPECT_EQ(w->DocumentPath.str(), folder.at("新版.mzd").str());
}

// A document that cannot be written where the user named it (the folder is
// a file): the message says so, nothing is left there, and the document
// stays unsaved and unnamed, so closing still asks.
TEST(MainWindowFiles, ASaveThatCannotBeWrittenIsToldAndTheDocumentStaysUnsaved) {
  ProgramCopy folder("unwritable");
  put(folder.on_disk("不是文件夹"), "a file");
  auto w = main_window();
  place_methane(*w);
  const int changes = w->ChangeCount;
  seam::MessageBoxResponder boxes;
  seam::DialogResponder dialogs;
  dialogs.FileName(folder.at("不是文件夹/甲烷.mzd"));
  seam::PressKey(w.get(), 'S', ssCtrl);  // 保存: unnamed, so it asks for a name
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.str().find("不能保存文件"), std::string::npos);
  EXPECT_EQ(bytes_of(folder.on_disk("不是文件夹")), "a file");
  EXPECT_TRUE(w->DocumentPath.IsEmpty());
  EXPECT_EQ(w->ChangeCount, changes);
}

// 撤消 goes back within the document on show: after 打开 or 新建 it stops at
// the document as it was opened or begun, and never brings back the one
// before under this one's name (where 保存 would write it over the file).
TEST(MainWindowFiles, UndoStopsAtTheDocumentOpenedOrBegun) {
  ProgramCopy folder("history");
  for (const char* begun : {"N3", "N2"}) {
    SCOPED_TRACE(begun);
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDNO);  // the methanes are not kept
    auto w = main_window();
    place_methane(*w);
    place_methane(*w);
    ASSERT_EQ(molecules(*w), 2);
    idle(*w);
    if (std::string(begun) == "N3") {
      seam::DialogResponder dialogs;
      dialogs.FileName(folder.at("res/3d example/ethane.mzd"));
      seam::ChooseMenuItem(menu(*w, begun));  // 打开
    } else {
      seam::ChooseMenuItem(menu(*w, begun));  // 新建
    }
    const std::string opened = document_text(*w->world, w->settings, w->scene, w->structures);
    const int rows = molecules(*w) ? w->world->Molecules[0].RowCount : 0;
    ASSERT_EQ(molecules(*w), std::string(begun) == "N3" ? 1 : 0);
    idle(*w);
    EXPECT_FALSE(w->N109->Enabled) << "nothing to undo in the document just begun";
    place_methane(*w);  // a change of this document
    idle(*w);
    ASSERT_TRUE(w->N109->Enabled);
    seam::PressKey(w.get(), VK_F3);  // 撤消: the document as it was begun
    EXPECT_EQ(document_text(*w->world, w->settings, w->scene, w->structures), opened);
    EXPECT_EQ(molecules(*w) ? w->world->Molecules[0].RowCount : 0, rows);
    idle(*w);
    EXPECT_FALSE(w->N109->Enabled);
    seam::PressKey(w.get(), VK_F3);  // no further: not the two methanes
    EXPECT_EQ(document_text(*w->world, w->settings, w->scene, w->structures), opened);
  }
}

}  // namespace
}  // namespace molecule::test

namespace molecule::test {
namespace {

// The program's first document is an undo step too: the first methane
// placed after the start can be taken back.
TEST(MainWindowFiles, TheFirstChangeAfterTheStartCanBeUndone) {
  auto w = main_window();
  w->Show();  // as the program starts: its first show, frames drawn once it has painted
  for (int turn = 0; turn < 200 && w->frame_waits_for_paint; ++turn) seam::ProcessEvents();
  ASSERT_FALSE(w->frame_waits_for_paint);
  idle(*w);
  EXPECT_FALSE(w->N109->Enabled);
  place_methane(*w);
  ASSERT_EQ(molecules(*w), 1);
  idle(*w);
  ASSERT_TRUE(w->N109->Enabled);
  seam::PressKey(w.get(), VK_F3);  // 撤消
  EXPECT_EQ(molecules(*w), 0);
  idle(*w);
  EXPECT_FALSE(w->N109->Enabled);
  EXPECT_TRUE(w->N63->Enabled);  // 重做 brings the methane back
  seam::PressKey(w.get(), VK_F4);
  EXPECT_EQ(molecules(*w), 1);
}

// Twelve changes made with the bars: 撤消 steps back over the last nine, to
// the molecules as the third change left them, and is then greyed; 重做
// steps forward over the same nine to the last change.
TEST(MainWindowFiles, TheLastTenChangesAreKeptForUndoAndRedo) {
  auto w = main_window();
  auto text = [&] { return document_text(*w->world, w->settings, w->scene, w->structures); };
  std::vector<std::string> states;
  for (int i = 0; i < 10; ++i) {
    seam::MouseClick(w->SpeedButton2, 5, 5);  // CH4
    seam::MouseClick(w->View, 40 + 32 * i, 50 + 20 * i);
    idle(*w);
    states.push_back(text());
  }
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(pick_hydrogen(*w, 0, 0));
    seam::MouseClick(w->SpeedButton3, 5, 5);  // -CH3
    idle(*w);
    states.push_back(text());
  }
  ASSERT_EQ(molecules(*w), 10);
  ASSERT_EQ(w->world->Molecules[0].RowCount, 3);
  int undone = 0;
  for (; undone < 20 && w->N109->Enabled; ++undone) {
    seam::PressKey(w.get(), VK_F3);  // 撤消
    idle(*w);
  }
  EXPECT_EQ(undone, 9);
  EXPECT_EQ(text(), states[2]);
  int redone = 0;
  for (; redone < 20 && w->N63->Enabled; ++redone) {
    seam::PressKey(w.get(), VK_F4);  // 重做
    idle(*w);
  }
  EXPECT_EQ(redone, 9);
  EXPECT_EQ(text(), states[11]);
}

}  // namespace
}  // namespace molecule::test
