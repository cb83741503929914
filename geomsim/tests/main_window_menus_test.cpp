// The main window's menus: the calculators and lists reached through the
// world's dialogs port, the selection commands (which leave the document
// unmodified), the fills (undoable changes) and the help command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/fill_area.h"
#include "platform/testing/input.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/win/shell.h"

namespace geomsim {
namespace {

struct DialogsRecorder : DialogsPort {
  std::vector<std::string> opened;
  void open_matrix_calculator() override { opened.push_back("matrix"); }
  void open_linear_system() override { opened.push_back("system"); }
  void open_counting() override { opened.push_back("counting"); }
  void open_sequences() override { opened.push_back("sequences"); }
  void open_reference_list(bool theorems) override { opened.push_back(theorems ? "theorems" : "constants"); }
};

TMenuItem* menu_item(TMenuItem* parent, const char* name) {
  for (int i = 0; i < parent->GetCount(); ++i) {
    TMenuItem* it = parent->Items(i);
    if (it->Name == AnsiString(name)) return it;
    if (TMenuItem* deeper = menu_item(it, name)) return deeper;
  }
  return nullptr;
}

class MainWindowMenusTest : public ::testing::Test {
protected:
  void SetUp() override {
    set_command_line("");
    Application->Initialize();
    Application->CreateForm(Form1);
    f = Form1;
    f->Show();
    seam::ProcessEvents();
  }
  void TearDown() override {
    f->Hide();
    Application->DestroyForms();
    Form1 = nullptr;
  }
  TMenuItem* item(const char* name) {
    TMenuItem* it = menu_item(f->MainMenu1->Items, name);
    EXPECT_NE(it, nullptr) << name;
    return it;
  }
  void click(int x, int y) {
    seam::MousePress(f->Image1, x, y, mbLeft);
    seam::MouseRelease(f->Image1, x, y, mbLeft);
  }
  // Three points made with the point tool, then the select tool again.
  void three_points() {
    f->ToolButtons[TOOL_POINT]->Click();
    click(100, 100);
    click(200, 100);
    click(150, 200);
    f->ToolButtons[TOOL_SELECT]->Click();
  }
  TForm1* f = nullptr;
};

TEST_F(MainWindowMenusTest, TheDialogsPortIsInstalledIntoEveryWorldShown) {
  ASSERT_NE(f->dialog_forms, nullptr);
  EXPECT_EQ(f->world->ports.dialogs, f->dialog_forms.get());
  f->SpeedButton9Click(nullptr);  // New
  EXPECT_EQ(f->world->ports.dialogs, f->dialog_forms.get());
  three_points();
  f->SpeedButton4Click(nullptr);  // undo hands in a fresh world
  EXPECT_EQ(f->world->ports.dialogs, f->dialog_forms.get());
}

TEST_F(MainWindowMenusTest, MathToolsOpenTheirDialogs) {
  DialogsRecorder recorder;
  f->world->ports.dialogs = &recorder;
  const struct {
    const char* item;
    const char* dialog;
  } cases[] = {{"N283", "constants"}, {"N284", "theorems"}, {"N280", "counting"},
               {"N281", "sequences"}, {"N282", "matrix"},   {"N279", "system"}};
  for (const auto& c : cases) {
    TMenuItem* it = item(c.item);
    ASSERT_NE(it, nullptr);
    it->Click();
    ASSERT_FALSE(recorder.opened.empty()) << c.item;
    EXPECT_EQ(recorder.opened.back(), c.dialog) << c.item;
  }
  EXPECT_EQ(recorder.opened.size(), std::size(cases));
  EXPECT_TRUE(item("N278")->Visible);
  EXPECT_FALSE(f->world->document_modified);
}

TEST_F(MainWindowMenusTest, SelectionCommandsChangeNoDocument) {
  three_points();
  f->restart_undo();  // the three points are the saved state
  item("E1")->Click();
  EXPECT_FALSE(f->N123->Enabled);  // nothing selected to start from
  item("N126")->Click();
  EXPECT_EQ(f->world->selected_list.size(), 3u);
  item("E1")->Click();
  EXPECT_TRUE(f->N123->Enabled && f->N124->Enabled && f->N125->Enabled);
  item("N123")->Click();  // free points have no parents
  EXPECT_TRUE(f->world->selected_list.empty());
  EXPECT_FALSE(f->world->document_modified);
  EXPECT_FALSE(f->SpeedButton4->Enabled);
}

TEST_F(MainWindowMenusTest, AFillIsOneUndoableChange) {
  three_points();
  f->restart_undo();
  const std::size_t before = f->world->object_list.size();
  item("N16")->Click();
  EXPECT_FALSE(f->N83->Enabled);
  item("N126")->Click();
  item("N16")->Click();
  ASSERT_TRUE(f->N83->Enabled);
  EXPECT_FALSE(f->N85->Enabled || f->N87->Enabled || f->N179->Enabled);
  f->N83->Click();
  ASSERT_EQ(f->world->object_list.size(), before + 1);
  EXPECT_EQ(f->world->object_list.back()->type_code, TYPE_FILL_AREA);
  EXPECT_TRUE(f->world->document_modified);
  ASSERT_TRUE(f->SpeedButton4->Enabled);
  f->SpeedButton4Click(nullptr);
  EXPECT_EQ(f->world->object_list.size(), before);
}

TEST_F(MainWindowMenusTest, LineStyleMenuStylesTheSelectionAndNewLines) {
  f->ToolButtons[TOOL_SEGMENT]->Click();
  click(100, 100);
  click(200, 100);
  f->ToolButtons[TOOL_SELECT]->Click();
  ASSERT_EQ(f->world->object_list.back()->type_code, TYPE_SEGMENT);
  f->restart_undo();
  item("N126")->Click();
  item("N115")->Click();  // 虚线(划)
  EXPECT_EQ(f->world->current_line_style, 6);
  EXPECT_EQ(f->SpeedButton26->Caption, AnsiString("虚线(划)"));
  EXPECT_TRUE(f->world->document_modified);
  ASSERT_TRUE(f->SpeedButton4->Enabled);
  f->SpeedButton4Click(nullptr);  // the old style comes back with the page
  EXPECT_EQ(f->world->current_line_style, 0);
  EXPECT_EQ(f->SpeedButton26->Caption, AnsiString("细线"));
  item("N102")->Click();
  EXPECT_TRUE(f->LineStyleItems[0]->Checked);
  EXPECT_FALSE(f->N96->Enabled);  // no grid without axes
}

TEST_F(MainWindowMenusTest, AxesAndCoordinateKinds) {
  item("N95")->Click();
  EXPECT_EQ(f->world->axes_shown, 1);
  EXPECT_TRUE(f->SpeedButton4->Enabled);
  item("N102")->Click();
  EXPECT_TRUE(f->N96->Enabled && f->N97->Enabled && f->N98->Checked);
  f->world->scale_y = 80;
  item("N100")->Click();  // polar: one scale again
  EXPECT_EQ(f->world->coord_kind, 2);
  EXPECT_EQ(f->world->scale_y, f->world->scale_x);
  item("N102")->Click();
  EXPECT_TRUE(f->N100->Checked && !f->N98->Checked);
  f->SpeedButton4Click(nullptr);
  EXPECT_EQ(f->world->coord_kind, 0);
  EXPECT_EQ(f->world->axes_shown, 1);
}

TEST_F(MainWindowMenusTest, HelpOpensThePageBesideTheProgramOrSaysItIsMissing) {
  const AnsiString page = ExtractFileDir(Application->ExeName) + "/help/index.htm";
  seam::ShellOpened().clear();
  seam::MessageBoxResponder boxes;
  item("H2")->Click();
  if (FileExists(page)) {
    ASSERT_EQ(seam::ShellOpened().size(), 1u);
    EXPECT_NE(seam::ShellOpened()[0].str().find("help/index.htm"), std::string::npos);
    EXPECT_EQ(boxes.Count(), 0);
  } else {
    EXPECT_TRUE(seam::ShellOpened().empty());
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_NE(boxes.Last().text.str().find(page.str()), std::string::npos);
  }
}

}  // namespace
}  // namespace geomsim
