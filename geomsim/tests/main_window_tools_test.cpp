// The tool box's tools that are not constructions: the text-label and
// picture tools place their object where the canvas was pressed, the move
// button pans the view, the drawing board writes over the canvas without
// touching the document; and where the picture and print commands stand.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "geomsim/dialogs/buttons/button_dialogs.h"
#include "geomsim/dialogs/labels/text_dialogs.h"
#include "geomsim/dialogs/settings/picture_dialog.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/photograph.h"
#include "geomsim/objects/var.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/graphics.h"

namespace geomsim {
namespace {

// Drives the main window with simulated presses, drags, keys and menu choices, then checks the
// document, the view and the buttons. Where a press opens a modal dialog, a ModalDriver has to
// exist before the press: its callback works the form while the press is still being handled, and
// the outcome is read once the press returns. Message boxes and file dialogs are answered the same
// way, by responders set up beforehand. A new object is looked for at the end of object_list, and
// an enabled SpeedButton4 means there is a step to undo.
class MainWindowToolsTest : public MainWindowFixture {
protected:
  void click(int x, int y) {
    seam::MousePress(f->Image1, x, y, mbLeft);
    seam::MouseRelease(f->Image1, x, y, mbLeft);
  }
  // Passes through the midpoint with the left button held, so the canvas sees a movement under way
  // and not a single jump: from (100, 100) to (130, 90) it goes by way of (115, 95). The release
  // falls where the last move ended.
  void drag(int x0, int y0, int x1, int y1) {
    seam::MousePress(f->Image1, x0, y0, mbLeft);
    seam::MouseMove(f->Image1, (x0 + x1) / 2, (y0 + y1) / 2, ssLeft);
    seam::MouseMove(f->Image1, x1, y1, ssLeft);
    seam::MouseRelease(f->Image1, x1, y1, mbLeft);
  }
  // Reads the bitmap behind the canvas, not the screen, so no paint has to be processed before a
  // pixel is checked.
  TColor canvas_pixel(int x, int y) { return f->Image1->Picture->Bitmap->Canvas->Pixels[x][y]; }
};

TEST_F(MainWindowToolsTest, TheTextToolPlacesALabelOnOkAndNothingOnCancel) {
  ASSERT_NE(f->ToolButtons[kTextTool], nullptr);
  f->ToolButtons[kTextTool]->Click();
  ASSERT_EQ(f->editing.current_tool, kTextTool);
  World& w = *f->world;
  // Cancel has to come first: once a label is placed there is a step to undo, and the check that
  // SpeedButton4 is still disabled after Cancel would fail.
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    const std::size_t before = w.object_list.size();
    {
      seam::ModalDriver driver([&](TForm& form) {
        auto& t = dynamic_cast<TTextForm&>(form);
        EXPECT_TRUE(t.Memo1->Text().IsEmpty());
        t.Memo1->Text = "三角形的内角和";
        (ok ? t.Button1 : t.Button2)->Click();
      });
      click(140, 90);
      EXPECT_EQ(driver.Count(), 1);
    }
    ASSERT_EQ(w.object_list.size(), before + (ok ? 1 : 0));
    EXPECT_EQ(f->SpeedButton4->Enabled, ok);
    if (!ok) continue;
    auto* label = dynamic_cast<Labels*>(w.object_list.back());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->type, LABEL_TEXT);
    EXPECT_EQ(label->text, "三角形的内角和");
    // The number is 1 although the dialog had already been opened once: the cancelled pass used up
    // no name.
    EXPECT_EQ(label->name, "标签1");
    // Stops the test before the two reads below could run past the end. The first two values are
    // the pressed position in canvas pixels.
    ASSERT_GE(label->values.size(), 2u);
    EXPECT_EQ(label->values[0], 140);
    EXPECT_EQ(label->values[1], 90);
    // A placed label is not left selected, unlike a placed picture or custom button.
    EXPECT_TRUE(w.selected_list.empty());
  }
}

// Each label typed from the keyboard alone: the text dialog takes the keys
// in its text field every time it opens, also after 确定 had been clicked.
TEST_F(MainWindowToolsTest, TheTextDialogTakesTheTypedTextEveryTimeItOpens) {
  // Chosen once for both rounds, so the second press also relies on the tool staying current after
  // a label has been placed.
  f->ToolButtons[kTextTool]->Click();
  World& w = *f->world;
  for (const char* typed : {"AB", "CD"}) {
    SCOPED_TRACE(typed);
    {
      seam::ModalDriver driver([&](TForm& form) {
        auto& t = dynamic_cast<TTextForm&>(form);
        // The keys go to whichever control has the focus, and nothing here gives it to the text
        // field; the dialog must do that itself. Capital letters serve as their own virtual key
        // codes, so the characters can be sent as keys directly.
        for (const char* k = typed; *k; ++k) seam::PressKeyWhereFocused(&t, static_cast<unsigned short>(*k));
        // A mouse click and not Button1->Click(), because a real click can leave the focus on the
        // button, which is the state the second opening has to cope with.
        seam::MouseClick(t.Button1, 5, 5);
      });
      click(140, 90);
      ASSERT_EQ(driver.Count(), 1);
    }
    auto* label = dynamic_cast<Labels*>(w.object_list.back());
    ASSERT_NE(label, nullptr);
    // No Shift is held, so the keys A and B arrive as "ab". Had the second round placed nothing,
    // the last object would still be the first label and "ab" would not match "cd".
    EXPECT_EQ(label->text, AnsiString(typed).LowerCase());
  }
}

// The same for the caption of a custom button placed with the 按钮 tool.
TEST_F(MainWindowToolsTest, TheButtonDialogTakesTheTypedCaptionEveryTimeItOpens) {
  f->ToolButtons[kButtonTool]->Click();
  World& w = *f->world;
  for (const char* typed : {"AB", "CD"}) {
    SCOPED_TRACE(typed);
    {
      seam::ModalDriver driver([&](TForm& form) {
        auto& d = dynamic_cast<TForm16&>(form);
        // As with the text dialog, no focus is set here: if the caption field did not take it on
        // opening, the letters would miss the caption.
        for (const char* k = typed; *k; ++k) seam::PressKeyWhereFocused(&d, static_cast<unsigned short>(*k));
        seam::MouseClick(d.BitBtn2, 5, 5);
      });
      click(80, 60);
      ASSERT_EQ(driver.Count(), 1);
    }
    auto* button = dynamic_cast<Active_Button*>(w.object_list.back());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text, AnsiString(typed).LowerCase());
  }
}

TEST_F(MainWindowToolsTest, ThePictureToolPlacesTheChosenPictureSelectedAndRefusesANonPicture) {
  // Despite its name this is a prefix for file names, and no directory is created. The process id
  // keeps test runs going on at the same time from sharing files.
  const std::string dir = "/tmp/geomsim_tools_" + std::to_string(getpid());
  const std::string bmp = dir + ".bmp", junk = dir + "_junk.bmp";
  {
    TBitmap b;
    // Unequal sides, so that a mix-up of width and height shows in the checks below.
    b.SetSize(30, 20);
    b.Canvas->Brush->Color = clBlue;
    b.Canvas->FillRect(TRect{0, 0, 30, 20});
    b.SaveToFile(bmp);
    // The file carries the .bmp ending, so its content has to be what gets it refused.
    std::FILE* out = std::fopen(junk.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("no picture", out);
    std::fclose(out);
  }
  f->ToolButtons[kPictureTool]->Click();
  World& w = *f->world;
  const std::size_t before = w.object_list.size();
  {
    // A file that is no picture: the dialog says so and stays open; then
    // the user gives up.
    seam::MessageBoxResponder boxes;
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm26&>(form);
      d.Edit5->Text = junk.c_str();
      d.BitBtn1Click(nullptr);
      // Still 0 after the confirming handler ran: the form has not taken the file. The cancel
      // handler must follow, since the refusal leaves the dialog open and the press below waits
      // for it to close.
      EXPECT_EQ(d.accepted, 0);
      d.BitBtn2Click(nullptr);
    });
    click(60, 70);
  }
  EXPECT_EQ(w.object_list.size(), before);
  EXPECT_FALSE(f->SpeedButton4->Enabled);
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm26&>(form);
      d.Edit5->Text = bmp.c_str();
      d.RadioButton2->Checked = true;  // opaque
      d.BitBtn1Click(nullptr);
    });
    click(60, 70);
  }
  ASSERT_EQ(w.object_list.size(), before + 1);
  auto* p = dynamic_cast<Photograph*>(w.object_list.back());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->name, "图片1");
  EXPECT_EQ(p->type, 0);   // a bitmap
  EXPECT_EQ(p->style, 1);  // opaque
  EXPECT_EQ(p->width, 30);
  EXPECT_EQ(p->height, 20);
  EXPECT_TRUE(p->draggable);
  // The picture is the whole selection, so a command that works on the selection can follow
  // without another click.
  ASSERT_EQ(w.selected_list.size(), 1u);
  EXPECT_EQ(w.selected_list[0], p);
  EXPECT_TRUE(f->SpeedButton4->Enabled);
  std::remove(bmp.c_str());
  std::remove(junk.c_str());
}

TEST_F(MainWindowToolsTest, ThePropertiesOfAPicturePreviewItInItsOwnSize) {
  const std::string bmp = "/tmp/geomsim_tools_preview_" + std::to_string(getpid()) + ".bmp";
  {
    TBitmap b;
    b.SetSize(64, 48);
    b.Canvas->Brush->Color = clRed;
    b.Canvas->FillRect(TRect{0, 0, 64, 48});
    b.Canvas->Brush->Color = clBlue;
    // A blue patch in one corner of a red picture: (2, 2) lies inside its 10 by 10 pixels and (40,
    // 30) outside, so the two samples tell the real picture from a plain fill or a shifted one.
    b.Canvas->FillRect(TRect{0, 0, 10, 10});
    b.SaveToFile(bmp);
  }
  f->ToolButtons[kPictureTool]->Click();
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm26&>(form);
      d.Edit5->Text = bmp.c_str();
      d.BitBtn1Click(nullptr);
    });
    click(60, 70);
  }
  // The properties command chosen below works on the selection, which the picture tool has left on
  // the new picture.
  ASSERT_EQ(f->world->selected_list.size(), 1u);
  int width = 0, height = 0, shown_width = 0, shown_height = 0;
  // White is neither colour of the picture. If the preview has no bitmap, the guarded reads in the
  // callback are skipped and the colour checks fail without a null pointer being followed.
  TColor corner = clWhite, middle = clWhite;
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm26&>(form);
      // Copied out while the dialog is open; the checks wait until it has closed and do not touch
      // the form.
      width = d.Image1->Width;
      height = d.Image1->Height;
      shown_width = d.Image1->Picture->Width();
      shown_height = d.Image1->Picture->Height();
      if (d.Image1->Picture->Bitmap && !d.Image1->Picture->Bitmap->Empty()) {
        corner = d.Image1->Picture->Bitmap->Canvas->Pixels[2][2];
        middle = d.Image1->Picture->Bitmap->Canvas->Pixels[40][30];
      }
      d.BitBtn2Click(nullptr);
    });
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N54"));
    ASSERT_EQ(driver.Count(), 1);
  }
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 48);
  EXPECT_EQ(shown_width, 64);
  EXPECT_EQ(shown_height, 48);
  EXPECT_EQ(corner, clBlue);
  EXPECT_EQ(middle, clRed);
  std::remove(bmp.c_str());
}

TEST_F(MainWindowToolsTest, APhotographAsLargeAsAllowedIsBandSelectedAndALargerOneRefused) {
  const std::string stem = "/tmp/geomsim_tools_large_" + std::to_string(getpid());
  const std::string bmp = stem + ".bmp", page = stem + ".jvq";
  {
    TBitmap b;
    // A tiny picture is enough: the huge sizes are written into the saved page as text, so no
    // bitmap of 32768 pixels a side is ever made.
    b.SetSize(8, 6);
    b.SaveToFile(bmp);
  }
  f->ToolButtons[kPictureTool]->Click();
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm26&>(form);
      d.Edit5->Text = bmp.c_str();
      d.BitBtn1Click(nullptr);
    });
    click(60, 70);
  }
  {
    seam::DialogResponder dialogs;
    dialogs.FileName(page.c_str());
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "A1"));  // 另存为
  }
  // The page must count as saved here, or opening the next one would bring up a question and break
  // the check that none is asked.
  ASSERT_FALSE(f->world->document_modified);
  // The saved size made as large as a page allows, or one pixel more.
  auto saved_with_side = [&](const char* side) {
    TStringList l;
    l.LoadFromFile(page.c_str());
    int at = -1;
    // The picture's path is the landmark, with its two sizes on the lines just before it. Starting
    // at 2 keeps both of those indexes valid, and without a break the last match counts.
    for (int i = 2; i < l.Count(); ++i)
      if (l.Strings(i) == AnsiString(bmp.c_str())) at = i;
    EXPECT_GE(at, 2);
    if (at < 2) return;
    l.SetStrings(at - 2, side);
    l.SetStrings(at - 1, side);
    // Written under a name of its own, so the page saved by the program stays as it was and the
    // second call starts from it again.
    l.SaveToFile((stem + "_" + side + ".jvq").c_str());
  };
  saved_with_side("32768");
  saved_with_side("32769");
  {
    // Opened with 打开: the saved page is left without a question.
    seam::MessageBoxResponder quiet;
    seam::DialogResponder dialogs;
    dialogs.FileName((stem + "_32768.jvq").c_str());
    seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "O1"));
    EXPECT_EQ(quiet.Count(), 0);
  }
  auto* p = dynamic_cast<Photograph*>(f->world->object_list.back());
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->width, 32768);
  f->ToolButtons[TOOL_SELECT]->Click();
  // A band above and left of the picture misses it; one across its corner
  // or wholly inside it meets it.
  const struct {
    // The picture was placed by a press at (60, 70). The second band reaches x 70 but stops at y
    // 50, and the third reaches y 80 but stops at x 50, so overlap in one direction alone must not
    // select. The last lies at y 200 to 250 and meets the picture only because of its enlarged
    // height; at 6 pixels high it would miss.
    int x0, y0, x1, y1;
    bool meets;
  } bands[] = {{5, 5, 40, 50, false},
               {5, 5, 70, 50, false},
               {5, 5, 50, 80, false},
               {40, 50, 80, 90, true},
               {5, 200, 100, 250, true}};
  for (const auto& b : bands) {
    drag(b.x0, b.y0, b.x1, b.y1);
    EXPECT_EQ(p->selected, b.meets) << b.x0 << "," << b.y0 << " " << b.x1 << "," << b.y1;
    // A click on empty canvas drops the selection, so the last band has to select the picture
    // itself and cannot pass on what the band before it left.
    click(5, 5);
  }
  // One pixel more is a damaged document: said, and the open page stays.
  World* before = f->world.get();
  seam::MessageBoxResponder boxes;
  open_file(stem + "_32769.jvq");
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.str().find("32769.jvq"), std::string::npos);
  // The same World object, not an equal one. The read through p below depends on this, as p points
  // into that document.
  EXPECT_EQ(f->world.get(), before);
  EXPECT_EQ(p->width, 32768);
  for (const std::string& file : {bmp, page, stem + "_32768.jvq", stem + "_32769.jvq"}) std::remove(file.c_str());
}

TEST_F(MainWindowToolsTest, TheMoveButtonPansTheViewWithoutAnUndoStep) {
  World& w = *f->world;
  const int ox = w.origin_x, oy = w.origin_y;
  const std::size_t objects = w.object_list.size();
  f->SpeedButton34->Click();
  EXPECT_EQ(f->editing.pan_mode, 1);
  drag(100, 100, 130, 90);
  // The origin follows the pointer pixel for pixel: from (100, 100) to (130, 90) is 30 to the
  // right and 10 up, and y grows downwards.
  EXPECT_EQ(w.origin_x, ox + 30);
  EXPECT_EQ(w.origin_y, oy - 10);
  EXPECT_EQ(f->editing.pan_mode, 1);  // still armed for the next drag
  EXPECT_EQ(w.object_list.size(), objects);
  EXPECT_FALSE(f->SpeedButton4->Enabled);
  // Choosing a tool ends it: the same drag now moves nothing.
  f->ToolButtons[TOOL_SELECT]->Click();
  EXPECT_EQ(f->editing.pan_mode, 0);
  drag(100, 100, 130, 90);
  EXPECT_EQ(w.origin_x, ox + 30);
}

TEST_F(MainWindowToolsTest, TheBoardWritesOverTheCanvasAndLeavesTheDocumentAlone) {
  // The board is not modal: the click returns with its window still open, so the test can go on
  // drawing on the canvas without a ModalDriver.
  f->SpeedButton33->Click();
  ASSERT_NE(f->Form29, nullptr);
  EXPECT_TRUE(f->Form29->Visible);
  ASSERT_TRUE(f->board_armed());
  const std::size_t objects = f->world->object_list.size();
  // The pixel is the middle of the stroke drawn next. Checking it beforehand proves that the
  // stroke, and not something already there, gives it the pen's colour.
  EXPECT_NE(canvas_pixel(200, 150), f->Form29->pen_colour);
  drag(150, 150, 250, 150);
  EXPECT_EQ(canvas_pixel(200, 150), f->Form29->pen_colour);
  // The stroke survives a full repaint and is no part of the document.
  f->redraw_all();
  EXPECT_EQ(canvas_pixel(200, 150), f->Form29->pen_colour);
  EXPECT_EQ(f->world->object_list.size(), objects);
  EXPECT_FALSE(f->SpeedButton4->Enabled);
  EXPECT_FALSE(f->world->document_modified);
  // With the board closed the canvas builds again.
  f->Form29->Close();
  EXPECT_FALSE(f->board_armed());
  f->ToolButtons[TOOL_POINT]->Click();
  click(300, 300);
  EXPECT_EQ(f->world->object_list.size(), objects + 1);
}

TEST_F(MainWindowToolsTest, PictureAndPrintCommandsAreInTheFileMenuAndNameLabelsInShow) {
  TMenuItem* file = menu_item(f->MainMenu1->Items, "F2");
  TMenuItem* show = menu_item(f->MainMenu1->Items, "N102");
  ASSERT_NE(file, nullptr);
  ASSERT_NE(show, nullptr);
  // The search starts at the submenu, so a hit proves that the command stands under it and not
  // merely somewhere in the main menu.
  for (const char* name : {"N5", "N10", "N12"}) EXPECT_NE(menu_item(file, name), nullptr) << name;
  for (const char* name : {"N159", "N161", "N160", "N162"}) EXPECT_NE(menu_item(show, name), nullptr) << name;
  EXPECT_EQ(menu_item(f->MainMenu1->Items, "N158"), nullptr);
}

}  // namespace
}  // namespace geomsim

namespace geomsim {
namespace {

TEST_F(MainWindowToolsTest, TheButtonToolPlacesACustomButtonWhereItPresses) {
  ASSERT_NE(f->ToolButtons[kButtonTool], nullptr);
  f->ToolButtons[kButtonTool]->Click();
  World& w = *f->world;
  const std::size_t before = w.object_list.size();
  {
    // Setting ModalResult ends a modal form without pressing any of its buttons.
    seam::ModalDriver driver([&](TForm& form) { form.ModalResult = mrCancel; });
    click(80, 60);
  }
  EXPECT_EQ(w.object_list.size(), before);
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm16&>(form);
      d.Edit1->Text = "开始";
      d.BitBtn2->Click();
    });
    click(80, 60);
  }
  ASSERT_EQ(w.object_list.size(), before + 1);
  auto* b = dynamic_cast<Active_Button*>(w.object_list.back());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->type, BUTTON_CUSTOM);
  EXPECT_EQ(b->text, "开始");
  EXPECT_EQ(b->name, "按钮1");
  EXPECT_EQ(b->values[0], 80);
  EXPECT_EQ(b->values[1], 60);
  EXPECT_EQ(w.selected_list, BASE_Transfer_LIST{b});
  EXPECT_TRUE(f->SpeedButton4->Enabled);
}

}  // namespace
}  // namespace geomsim

namespace geomsim {
namespace {

TEST_F(MainWindowToolsTest, ReopenListsTheFiveLastDocumentsNewestFirst) {
  const std::string dir = "/tmp/geomsim_recent_" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  // Pointed at a new directory before the first save, so the list starts empty and the user's own
  // list is left alone.
  f->recent_file = (dir + "/savehfile.txt").c_str();
  std::vector<std::string> paths;
  // Six documents for five entries, so the oldest has to drop out.
  for (int i = 1; i <= 6; ++i) {
    paths.push_back(dir + "/doc" + std::to_string(i) + ".jvq");
    save_as(paths.back());
    ASSERT_TRUE(std::filesystem::exists(paths.back()));
  }
  // Saving the second again, its replacement answered 是, moves it to the
  // top without a second entry.
  {
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDYES);
    save_as(paths[1]);
    EXPECT_EQ(boxes.Count(), 1);
  }
  open_and_choose(menu_item(f->MainMenu1->Items, "R1"));
  // After six saves the list runs doc6, doc5, doc4, doc3, doc2. Saving doc2 again lifts it to the
  // top and leaves the others in order. The loop below indexes this array up to kRecentFiles, so
  // the two must change together.
  const char* expected[] = {"doc2", "doc6", "doc5", "doc4", "doc3"};
  for (int k = 0; k < kRecentFiles; ++k) {
    EXPECT_TRUE(f->RecentItems[k]->Visible);
    EXPECT_EQ(f->RecentItems[k]->Caption, (dir + "/" + expected[k] + ".jvq").c_str()) << k;
  }
  // 文件2 opens the second newest.
  seam::ChooseMenuItem(f->RecentItems[1]);
  // The second entry is doc6, which is paths[5] because paths counts from 0.
  EXPECT_EQ(f->world->page_list.current_file_name, paths[5].c_str());
  // A list that cannot be read is an empty one.
  f->recent_file = (dir + "/missing/none.txt").c_str();
  open_and_choose(menu_item(f->MainMenu1->Items, "R1"));
  for (int k = 0; k < kRecentFiles; ++k) EXPECT_FALSE(f->RecentItems[k]->Visible);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace geomsim

namespace geomsim {
namespace {

TEST_F(MainWindowToolsTest, TheProgramMenuAddsVariablesAndOpensTheSelectedObjectsPrograms) {
  f->ToolButtons[TOOL_POINT]->Click();
  click(300, 200);
  World& w = *f->world;
  Base_Transfer* a = w.object_list.back();
  // Leaves the point tool before the presses that follow, which are meant to select the point and
  // not to build more.
  f->ToolButtons[TOOL_SELECT]->Click();
  clear_selection(w);
  open_and_choose(menu_item(f->MainMenu1->Items, "N88"));
  EXPECT_FALSE(f->x3->Enabled);
  EXPECT_FALSE(f->N131->Enabled);
  select_by_presses(f, {a});
  // Opened again after the selection changed, because the items' enabled state is brought up to
  // date when the menu opens.
  open_and_choose(menu_item(f->MainMenu1->Items, "N88"));
  EXPECT_TRUE(f->x3->Enabled && f->x4->Enabled && f->N131->Enabled && f->N169->Enabled);
  EXPECT_FALSE(f->N171->Enabled);  // click programs belong to labels and buttons
  f->add_script_variable(VAR_X);
  auto* v = dynamic_cast<Var*>(w.object_list.back());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->type, VAR_X);
  EXPECT_EQ(v->parents, BASE_Transfer_LIST{a});
  ASSERT_EQ(v->values.size(), 1u);
  EXPECT_DOUBLE_EQ(v->values[0], a->values[0]);
  // The point's move program: made once, kept even when the editor is left
  // with Cancel, found again the next time.
  const int programs = w.cx_tab.count;
  // The first round makes the program and the second must find it, so two openings add one entry
  // in all.
  for (int round = 0; round < 2; ++round) {
    seam::ModalDriver driver([](TForm& form) { form.ModalResult = mrCancel; });
    f->edit_object_program(1);
    EXPECT_EQ(driver.Count(), 1);
  }
  ASSERT_EQ(w.cx_tab.count, programs + 1);
  // The old count is the index of the first entry added, as items count from 0. The assertion
  // above makes sure that it exists.
  const auto& p = w.cx_tab.items[std::size_t(programs)];
  EXPECT_EQ(p.event_kind, 1);
  EXPECT_EQ(p.obj_name, a->name);
}

}  // namespace
}  // namespace geomsim

namespace geomsim {
namespace {

// 浏览打开: every document the user steps through in the dialog is opened,
// after one question about the unsaved work; the last one stays open.
TEST_F(MainWindowToolsTest, BrowseOpenOpensEachDocumentSteppedThroughAndKeepsTheLast) {
  const std::string dir = "/tmp/geomsim_browse_" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  f->recent_file = (dir + "/savehfile.txt").c_str();
  const std::string one = dir + "/one.jvq", two = dir + "/two.jvq", text = dir + "/notes.txt";
  f->ToolButtons[TOOL_POINT]->Click();
  click(100, 100);
  save_as(one);
  ASSERT_TRUE(std::filesystem::exists(one));
  click(200, 100);
  save_as(two);
  ASSERT_TRUE(std::filesystem::exists(two));
  {
    std::FILE* t = std::fopen(text.c_str(), "w");
    ASSERT_NE(t, nullptr);
    std::fputs("x\n", t);
    std::fclose(t);
  }
  click(300, 100);  // unsaved work
  ASSERT_TRUE(f->world->document_modified);
  // One less than now, because the point just placed is not in two.jvq. The start page has 5
  // objects, so one.jvq holds 6, two.jvq 7 and the open page 8.
  const std::size_t objects_of_two = f->world->object_list.size() - 1;

  {  // Cancel on the question shows no dialog and keeps the work.
    seam::MessageBoxResponder boxes;
    boxes.Answer(IDCANCEL);
    seam::DialogResponder dialogs;
    open_and_choose(menu_item(f->MainMenu1->Items, "N3"));
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_TRUE(dialogs.Requests().empty());
    EXPECT_TRUE(f->world->document_modified);
  }
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDNO);
  seam::DialogResponder dialogs;
  // Between the two documents come a text file and a path that does not exist. Neither may raise a
  // message, which the count of one box below confirms, nor stop the stepping. The closing Cancel
  // must not bring back the page that was open before.
  dialogs.Highlight(one.c_str())
      .Highlight(text.c_str())
      .Highlight((dir + "/gone.jvq").c_str())
      .Highlight(two.c_str())
      .Cancel();
  open_and_choose(menu_item(f->MainMenu1->Items, "N3"));
  EXPECT_EQ(boxes.Count(), 1);  // asked once, before the dialog
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_FALSE(f->browse_preview);
  EXPECT_EQ(f->world->page_list.current_file_name, two.c_str());
  EXPECT_EQ(f->world->object_list.size(), objects_of_two);
  EXPECT_FALSE(f->world->document_modified);
  // Each document stands once, in the order of saving, and neither the text file nor the missing
  // one got in.
  EXPECT_EQ(read_recent_files(f->recent_file), (std::vector<AnsiString>{one.c_str(), two.c_str()}));
  // Outside the browse dialog a selection change opens nothing.
  TOpenDialog stray(f);
  stray.FileName = one.c_str();
  // The handler is called directly while browse_preview is off, so naming another existing
  // document must leave two.jvq open.
  f->OpenDialog1SelectionChange(stray);
  EXPECT_EQ(f->world->page_list.current_file_name, two.c_str());
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace geomsim
