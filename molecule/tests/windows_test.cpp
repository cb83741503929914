// The main window's dialogs (colours and light, the model library and its
// progress window), its bars and model styles.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "molecule/dialogs/library_form.h"
#include "molecule/dialogs/settings_form.h"
#include "molecule/dialogs/small_dialogs.h"
#include "molecule/documents/library.h"
#include "molecule/mainwindow/main_form.h"
#include "molecule/render/renderer.h"
#include "molecule/tests/scratch_folder.h"
#include "molecule/tests/window_fixture.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/list_box_follow.h"
#include "platform/vcl/printer.h"
#include "platform/win/shell.h"

namespace molecule::test {
namespace {

namespace fs = std::filesystem;
using Folder = ScratchFolder;

// ---- TForm2 ---------------------------------------------------------------------

struct SettingsDialog {
  // The form is handed view, light and changes and writes back into them, so the tests read
  // results straight from these fields. It is declared last, so it is destroyed before the values
  // it works on.
  ViewSettings view;
  LightSetting light;
  int changes = 0;
  // This member exists before the constructor body runs, so it can answer the message box that the
  // form raises while it loads or shows.
  seam::MessageBoxResponder boxes;
  std::unique_ptr<TForm2> form;
  SettingsDialog() {
    // The values set here differ from one another, so a control wired to the wrong field would
    // show a wrong position.
    view.BackgroundColor = {0.2f, 0.4f, 0.6f};
    light.AmbientSetting[0] = 0.5f;
    light.LightPosition[2] = -3;
    light.LightDiffuse[1] = 0.25f;
    // No picture can be loaded from this path, which sends the dialog down its plain-colour branch
    // in these tests.
    form = std::make_unique<TForm2>(nullptr, view, light, changes, "/nonexistent/chem.bmp");
    form->Load();
    // This call takes the place of a real showing. The state of the values at this moment is what
    // 取消 later restores.
    form->FormShow(nullptr);
  }
};

TEST(SettingsDialog, LoadsTheControlsFromTheWindowsValues) {
  SettingsDialog d;
  // Background bars run from 0 to 255. The same float product and truncation is repeated here, so
  // rounding cannot make the two sides differ: 0.2 gives 51.
  EXPECT_EQ(d.form->ScrollBar[0]->Position, int(0.2f * 255));
  EXPECT_EQ(d.form->ScrollBar[2]->Position, int(0.6f * 255));
  // Ambient and light bars count in hundredths: ambient red 0.5 stands at 50, and the diffuse
  // green 0.25 below stands at 25.
  EXPECT_EQ(d.form->ScrollBar[3]->Position, 50);
  EXPECT_EQ(d.form->ScrollBar[4]->Position, 30);
  EXPECT_EQ(d.form->ScrollBar[7]->Position, 25);
  // A track bar stands five above its light coordinate: z is -3, so -3 + 5 = 2. The 6 expected for
  // x likewise means a starting x of 1.
  EXPECT_EQ(d.form->TrackBar[2]->Position, 2);
  EXPECT_EQ(d.form->TrackBar[0]->Position, 6);
  EXPECT_EQ(d.form->Swatch[0]->Colour(),
            RGB(int(d.view.CarbonColor.r * 255), int(d.view.CarbonColor.g * 255), int(d.view.CarbonColor.b * 255)));
  // The preview picture is missing: told once, the preview is the plain colour.
  ASSERT_EQ(d.boxes.Count(), 1);
  // The message is searched for a phrase instead of being compared whole, so the rest of its
  // wording is free to change.
  EXPECT_NE(std::string(d.boxes.Last().text.c_str()).find("无法打开图片"), std::string::npos);
  EXPECT_FALSE(d.form->PictureLoaded);
}

TEST(SettingsDialog, EachControlWritesItsValue) {
  SettingsDialog d;
  // Setting Position alone is enough to run the bar's change handler; the test sends no mouse or
  // key event.
  d.form->ScrollBar[0]->Position = 255;
  EXPECT_FLOAT_EQ(d.view.BackgroundColor.r, 1.0f);
  d.form->ScrollBar[5]->Position = 80;  // ambient blue; the background blue is read again with it
  EXPECT_FLOAT_EQ(d.light.AmbientSetting[2], 0.8f);
  // The expected blue is worked out from the bar's whole-number position, since that is the value
  // the handler reads back, not the 0.6 set at the start.
  EXPECT_FLOAT_EQ(d.view.BackgroundColor.b, float(d.form->ScrollBar[2]->Position) / 255.0f);
  d.form->ScrollBar[6]->Position = 0;  // light red: diffuse and specular
  EXPECT_EQ(d.light.LightDiffuse[0], 0.0f);
  EXPECT_EQ(d.light.LightSpecular[0], 0.0f);
  // The same offset of five in the other direction: position 10 becomes the coordinate 10 - 5 = 5.
  d.form->TrackBar[1]->Position = 10;
  EXPECT_EQ(d.light.LightPosition[1], 5.0f);
  d.form->SetSwatch(7, RGB(255, 0, 51));
  // Each channel is divided by 255, so 51 becomes 0.2. The comparison is exact, with no tolerance.
  EXPECT_EQ(d.view.OxygenColor, (Rgb{1.0f, 0.0f, 0.2f}));
  EXPECT_EQ(d.form->Swatch[7]->Colour(), RGB(255, 0, 51));
}

TEST(SettingsDialog, CancelPutsEverythingBackAndOkCountsAChange) {
  SettingsDialog d;
  // These are copies by value, taken before any control moves. References would follow the edits
  // and make the comparisons below meaningless.
  const ViewSettings view_at_show = d.view;
  const LightSetting light_at_show = d.light;
  Rgb colours_at_show[8];
  for (int i = 0; i < 8; ++i) colours_at_show[i] = d.form->swatch_colour(i);
  d.form->ScrollBar[1]->Position = 10;
  d.form->ScrollBar[3]->Position = 100;
  d.form->ScrollBar[8]->Position = 3;
  d.form->TrackBar[0]->Position = 0;
  for (int i = 0; i < 8; ++i) d.form->SetSwatch(i, RGB(9, 9, 9));
  // This guards the test itself: if the edits had not reached the settings, the checks after 取消
  // would pass without anything having been restored.
  ASSERT_NE(d.view.CarbonColor, view_at_show.CarbonColor);
  seam::MouseClick(d.form->SpeedButton2, 5, 5);  // 取消
  EXPECT_EQ(d.light, light_at_show);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(d.form->swatch_colour(i), colours_at_show[i]) << i;
  EXPECT_EQ(d.view.CarbonColor, view_at_show.CarbonColor);
  EXPECT_EQ(d.view.BackgroundColor, view_at_show.BackgroundColor);
  // The controls go back too, not just the values behind them: ambient red 0.5 is position 50
  // again.
  EXPECT_EQ(d.form->ScrollBar[3]->Position, 50);
  // Moving controls writes the values at once but does not count as a change; the counter waits
  // for 确定.
  EXPECT_EQ(d.changes, 0);
  // Showing the form again begins a new round of editing. Nothing is moved in it, yet 确定 still
  // counts one change.
  d.form->FormShow(nullptr);
  seam::MouseClick(d.form->SpeedButton1, 5, 5);  // 确定
  EXPECT_EQ(d.changes, 1);
}

// ---- TForm8 and TForm7 --------------------------------------------------------------

TEST(LibraryDialog, SignatureIsTheFirstLine) {
  Folder f("sig");
  // Blanks and a carriage return around the number are accepted, but the first line must hold
  // nothing else. A blank line ahead of the number fails, so the check does not skip on to the
  // first line with text.
  const struct {
    const char* text;
    bool ok;
  } cases[] = {{"2107\nx\n", true}, {"2107\r\n", true}, {" 2107 \n", true}, {"2106\n", false},
               {"", false},         {"2107x\n", false}, {"\n2107\n", false}};
  int i = 0;
  for (const auto& c : cases) {
    // Numbered names give each case its own file, so no case reads what an earlier one wrote.
    const std::string name = "f" + std::to_string(i++);
    f.write(name, c.text);
    EXPECT_EQ(library_signature_ok((f.path / name).string()), c.ok) << '"' << c.text << '"';
  }
  // A file that cannot be opened counts as a bad signature; the function returns false.
  EXPECT_FALSE(library_signature_ok((f.path / "missing").string()));
}

TEST(LibraryDialog, TakesTheFirstFourSelectedInListOrder) {
  Folder f("four");
  // The files are written out of alphabetical order, so finding a.txt first in the list shows that
  // the list is sorted.
  for (const char* n : {"e.txt", "a.txt", "c.txt", "b.txt", "d.txt"}) f.write(n, "2107\n");
  int cleared = 0;
  TForm8 d(nullptr, f.path.string(), [&] { ++cleared; });
  ASSERT_EQ(d.FileListBox1->Items->Count(), 5);
  EXPECT_EQ(std::string(d.FileListBox1->Items->Strings(0).c_str()), "a.txt");
  // Five rows are selected, one more than the dialog takes. The first four, a to d, are kept, and
  // e.txt is dropped without the dialog refusing the choice.
  for (int i = 0; i < 5; ++i) d.FileListBox1->SetSelected(i, true);
  seam::MouseClick(d.Button1, 5, 5);  // 确定
  EXPECT_TRUE(d.Confirmed);
  // The callback given to the constructor runs once for the whole choice, not once per file.
  EXPECT_EQ(cleared, 1);
  ASSERT_EQ(d.LibraryFileCount, 4);
  const std::vector<std::string> chosen = d.Chosen();
  ASSERT_EQ(chosen.size(), 4u);
  // Chosen returns full paths, the folder joined to the name in the list, ready to be opened.
  EXPECT_EQ(chosen[0], (f.path / "a.txt").string());
  EXPECT_EQ(chosen[3], (f.path / "d.txt").string());
  // Shown again: not confirmed until the next choice.
  d.FormShow(nullptr);
  EXPECT_FALSE(d.Confirmed);
}

TEST(LibraryDialog, ABadFileKeepsTheDialogOpenAndNothingChosen) {
  Folder f("bad");
  f.write("a.txt", "2107\n");
  f.write("b.txt", "17\n");
  TForm8 d(nullptr, f.path.string(), {});
  // The responder has to exist before the click, because the message box opens inside the click's
  // handler and needs an answer there.
  seam::MessageBoxResponder boxes;
  d.FileListBox1->SetSelected(0, true);
  d.FileListBox1->SetSelected(1, true);
  // One bad signature among the selected files rejects the whole choice, even though a.txt is
  // good.
  seam::MouseClick(d.Button1, 5, 5);  // 确定
  EXPECT_FALSE(d.Confirmed);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(std::string(boxes.Last().text.c_str()), LIBRARY_BAD_FILE);
  // No file selected: confirmed with none.
  d.FileListBox1->SetSelected(0, false);
  d.FileListBox1->SetSelected(1, false);
  // An empty selection is a valid answer: Confirmed becomes true with a count of zero. A caller
  // therefore has to look at the count as well as at Confirmed.
  seam::MouseClick(d.Button1, 5, 5);  // 确定
  EXPECT_TRUE(d.Confirmed);
  EXPECT_EQ(d.LibraryFileCount, 0);
  // Confirmed is still true from the click before, so this shows that 取消 clears it instead of
  // merely leaving it alone.
  seam::MouseClick(d.Button2, 5, 5);  // 取消
  EXPECT_FALSE(d.Confirmed);
}

TEST(ProgressWindow, AdvancesAndClosesBackToZero) {
  TForm7 p(nullptr);
  EXPECT_EQ(p.ProgressBar1->Max, 10);
  p.Show();
  p.Advance(7);
  EXPECT_EQ(p.ProgressBar1->Position, 7);
  p.Advance(30);  // held to the bar's range
  EXPECT_EQ(p.ProgressBar1->Position, 10);
  // Closing resets the bar, so the window can be kept and shown again for the next load without
  // starting full.
  p.Close();
  EXPECT_EQ(p.ProgressBar1->Position, 0);
}

// ---- the main window -------------------------------------------------------------------

TEST(MainWindowBars, ModelStylesAndLineWidthsTickOneItem) {
  std::unique_ptr<TForm1> f(new TForm1(nullptr));
  // The index is the row of the style list, not the style: rows 3 and 4 share one style and differ
  // in Labels3D, and rows 0 and 1 differ in BallStickType.
  const struct {
    int index;
    int style, type, labels3d;
  } cases[] = {{1, STYLE_BALL_STICK, 0, 0},
               {3, STYLE_CHARACTERS, 0, 1},
               {4, STYLE_CHARACTERS, 0, 0},
               {5, STYLE_FRAME, 0, 0},
               {0, STYLE_BALL_STICK, 1, 0}};
  for (const auto& c : cases) {
    f->set_model_style(c.index);
    EXPECT_EQ(f->settings.ModelStyle, c.style) << c.index;
    // BallStickType is compared for ball-and-stick rows alone; the other rows make no claim about
    // it. Labels3D is treated the same way below.
    if (c.style == STYLE_BALL_STICK) { EXPECT_EQ(f->settings.BallStickType, c.type) << c.index; }
    if (c.style == STYLE_CHARACTERS) { EXPECT_EQ(f->settings.Labels3D, c.labels3d) << c.index; }
    EXPECT_EQ(f->ComboBox1->ItemIndex, c.index);
    // The menu ticks behave as a radio group: after any choice exactly the item of that index is
    // ticked, so the tick of the previous case must have gone.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(f->StyleItems[k]->Checked, k == c.index) << c.index << ' ' << k;
  }
  f->set_line_width(5);
  // The argument is a position in the width menu, not a width: index 5 stands for a line width of
  // 8.
  EXPECT_EQ(f->settings.LineWidth, 8.0f);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(f->WidthItems[k]->Checked, k == 5);
}

// Searches depth first by component name, testing an item before its children, and returns the
// first match. The result is null when the whole tree lacks the name.
TMenuItem* find_item(TMenuItem* root, const char* name) {
  for (int i = 0; i < root->Count; ++i) {
    TMenuItem* it = root->Items(i);
    if (it->Name == name) return it;
    if (TMenuItem* deeper = find_item(it, name)) return deeper;
  }
  return nullptr;
}

TEST(MainWindowBars, MenuAndPopupItemsRunTheirCommands) {
  std::unique_ptr<TForm1> f(new TForm1(nullptr));
  ASSERT_EQ(f->View->PopupMenu, f->PopupMenu1);
  // Neighbouring cases ask for different styles, so a command that did nothing would leave the
  // previous style and fail.
  const struct {
    bool popup;
    const char* name;
    int style;
  } cases[] = {{true, "N76", STYLE_FRAME},
               {false, "N37", STYLE_SPACE_FILL},
               {true, "N107", STYLE_BALL_STICK},
               {true, "N58", STYLE_CHARACTERS},
               {false, "N75", STYLE_FRAME}};
  for (const auto& c : cases) {
    TMenuItem* it = find_item(c.popup ? f->PopupMenu1->Items : f->MainMenu1->Items, c.name);
    ASSERT_NE(it, nullptr) << c.name;
    seam::ChooseMenuItem(it);
    EXPECT_EQ(f->settings.ModelStyle, c.style) << c.name;
  }
  // The spin items start the spin timer; the popup's 停止 stops it.
  seam::ChooseMenuItem(find_item(f->PopupMenu1->Items, "Z2"));
  EXPECT_TRUE(f->Timer1->Enabled);
  seam::ChooseMenuItem(find_item(f->PopupMenu1->Items, "N65"));
  EXPECT_FALSE(f->Timer1->Enabled);
  // 选取 toggles picking mode, and the tool-bar button shows it pressed.
  f->Show();
  // Pending events are processed first so that the window has painted; otherwise the pixels kept
  // as the reference could predate the drawing.
  seam::ProcessEvents();
  const std::vector<std::uint32_t> up = shown_pixels(*f, f->SpeedButton1);
  seam::ChooseMenuItem(find_item(f->PopupMenu1->Items, "N54"));
  EXPECT_TRUE(f->SelectMode);
  EXPECT_TRUE(f->SpeedButton1->Down);
  seam::ProcessEvents();
  const std::vector<std::uint32_t> down = shown_pixels(*f, f->SpeedButton1);
  // An empty capture would make the later comparison for zero difference pass without having
  // compared a button.
  ASSERT_FALSE(up.empty());
  EXPECT_GT(differing(up, down), 20) << "选取 is drawn pressed";
  // The same item is chosen a second time, so it has to act as a toggle. The button must then
  // match the first capture exactly, with no differing pixel.
  seam::ChooseMenuItem(find_item(f->PopupMenu1->Items, "N54"));
  EXPECT_FALSE(f->SelectMode);
  EXPECT_FALSE(f->SpeedButton1->Down);
  seam::ProcessEvents();
  EXPECT_EQ(differing(up, shown_pixels(*f, f->SpeedButton1)), 0);
  // The recording items are there but hidden, with no short cut: the menu
  // offers no way to them.
  for (const char* name : {"N113", "N114"}) {
    TMenuItem* it = find_item(f->MainMenu1->Items, name);
    EXPECT_FALSE(it->Visible) << name;
    EXPECT_EQ(it->ShortCut, 0) << name;
  }
  // Even when chosen directly, the hidden item must not run its command, which would show as
  // Timer2 being enabled.
  seam::ChooseMenuItem(find_item(f->MainMenu1->Items, "N113"));
  EXPECT_FALSE(f->Timer2->Enabled) << "录制 cannot be chosen";
}

TEST(MainWindowBars, AnArmedTemplateIsDrawnPressedUntilItIsPlaced) {
  // The window as it stands, its view beside the template bar.
  std::unique_ptr<TForm1> f(new TForm1(nullptr));
  f->context_reported = true;
  f->Show();
  seam::ProcessEvents();
  // The raised look is captured before arming; both later comparisons, pressed and raised again,
  // are made against this one picture.
  const std::vector<std::uint32_t> up = shown_pixels(*f, f->SpeedButton2);
  ASSERT_FALSE(up.empty());
  seam::MouseClick(f->SpeedButton2, 5, 5);  // CH4
  seam::ProcessEvents();
  EXPECT_TRUE(f->SpeedButton2->Down);
  EXPECT_TRUE(f->PlaceMethaneArmed);
  EXPECT_GT(differing(up, shown_pixels(*f, f->SpeedButton2)), 20) << "CH4 is drawn pressed while armed";
  seam::MouseMove(f->View, 200, 150);
  seam::MouseClick(f->View, 200, 150);  // placed
  // One click both places the molecule and ends the arming, so the button is expected to look
  // raised from here on.
  ASSERT_EQ(f->world->MoleculeCount, 1);
  seam::MouseMove(f->View, 300, 250);  // the pointer away from the bar
  seam::ProcessEvents();
  EXPECT_EQ(differing(up, shown_pixels(*f, f->SpeedButton2)), 0);
}

// Counts the pixels that are not black. The mask drops the top byte, so a pixel with zero colour
// and a filled top byte still counts as black.
int lit_pixels(const TBitmap& b) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += (b.Row(y)[x] & 0xFFFFFF) != 0;
  return n;
}

TEST(MainWindowBars, TheLabelFontIsTheOneChosen) {
  TFont big = default_label_font();
  big.SetSize(36);
  auto form = std::make_unique<TForm>(nullptr);
  form->SetBounds(0, 0, 220, 120);
  auto* view = new TGLView(form.get());
  view->Parent = form.get();
  view->SetBounds(0, 0, 200, 100);
  // The pixel comparison needs a working drawing context. Without one it is skipped, and the menu
  // part of the test below still runs.
  if (view->ContextProblem() == 0) {
    // The labels are drawn in the frame in the font given.
    TSence s;
    s.Resize(200, 100);
    TBTexts t;
    t.text = "CH";
    t.offsetX = -4;
    s.bitmapTexts.push_back(t);
    // Draws the same one-label scene with the given font and measures the frame, so the font is
    // the one thing that differs between two calls.
    auto drawn = [&](const TFont& font) {
      view->Render([&] { RenderScene(s, font); });
      return lit_pixels(view->Frame());
    };
    const int small_label = drawn(default_label_font()), big_label = drawn(big);
    EXPECT_GT(small_label, 0);
    // The area of a label grows roughly with the square of its size, so a font more than twice as
    // large should light more than four times the pixels.
    EXPECT_GT(big_label, 4 * small_label);
  }

  std::unique_ptr<TForm1> f(new TForm1(nullptr));
  {
    // Each responder lives in its own block, so the answer prepared for one font dialog cannot
    // reach the next.
    seam::DialogResponder dialogs;
    dialogs.Font(big);
    seam::ChooseMenuItem(find_item(f->MainMenu1->Items, "N25"));  // 字体
  }
  EXPECT_EQ(f->LabelFont.Size(), 36);
  {
    seam::DialogResponder dialogs;
    dialogs.Cancel();
    seam::ChooseMenuItem(find_item(f->MainMenu1->Items, "N25"));
  }
  // After the cancelled dialog the size is still the 36 of the earlier choice; it does not fall
  // back to the default.
  EXPECT_EQ(f->LabelFont.Size(), 36);
}

TEST(MainWindowBars, ThePaletteIsOneWindowShownBesideTheBar) {
  std::unique_ptr<TForm1> f(new TForm1(nullptr));
  seam::MouseClick(f->SpeedButton24, 5, 5);  // X
  // The pointer is kept so that the second opening can be shown to reuse this same form instead of
  // creating another.
  TForm6* first = f->Form6;
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->Visible);
  EXPECT_EQ(int(first->Left), int(f->Left) + int(f->CoolBar2->Width) + 3);
  seam::MouseClick(first->Buttons[1], 5, 5);  // chlorine: the palette closes
  EXPECT_FALSE(first->Visible);
  // Choosing a halogen leaves its group number in ConnectMode, and 11 is the one for chlorine.
  EXPECT_EQ(f->world->ConnectMode, 11);
  seam::MouseClick(f->SpeedButton24, 5, 5);
  EXPECT_EQ(f->Form6, first);
  EXPECT_TRUE(first->Visible);
  // It opens level with the X button, the tool bar shown or hidden.
  f->Show();
  seam::ProcessEvents();
  for (bool bar : {true, false}) {
    SCOPED_TRACE(bar ? "tool bar shown" : "tool bar hidden");
    // The menu item toggles, so it is chosen just when the bar is not already in the wanted state.
    if (f->ToolBar5->Visible != bar) seam::ChooseMenuItem(f->N27);  // 显示工具栏
    seam::ProcessEvents();
    seam::MouseClick(f->SpeedButton24, 5, 5);  // X
    // The expected top is asked from the button in screen coordinates on each pass, because hiding
    // the tool bar can move the button.
    EXPECT_EQ(int(first->Top), int(f->SpeedButton24->ClientToScreen(TPoint(0, 0)).y));
    // Picking an element closes the palette, so the next pass opens it anew and its position is
    // worked out again.
    seam::MouseClick(first->Buttons[0], 5, 5);  // fluorine
  }
}

TEST(MainWindowBars, TemplateBarHidesAndComesBackWithItsButtons) {
  std::unique_ptr<TForm1> f(new TForm1(nullptr));
  f->Show();
  ASSERT_TRUE(f->N28->Checked);
  // The builders are switched off first, so the enabled buttons at the end must come from showing
  // the template bar again.
  f->enable_builders(false);
  seam::ChooseMenuItem(f->N28);  // 显示模板
  EXPECT_FALSE(f->N28->Checked);
  EXPECT_FALSE(f->CoolBar2->Visible);
  seam::ChooseMenuItem(f->N28);  // 显示模板
  EXPECT_TRUE(f->N28->Checked);
  EXPECT_TRUE(f->CoolBar2->Visible);
  EXPECT_TRUE(f->SpeedButton3->Enabled);
  EXPECT_TRUE(f->SpeedButton26->Enabled);
  seam::ChooseMenuItem(f->N27);  // 显示工具栏
  EXPECT_FALSE(f->ToolBar5->Visible);
  seam::ChooseMenuItem(f->N27);  // 显示工具栏
  EXPECT_TRUE(f->ToolBar5->Visible);
}

TEST(MainWindowLibrary, ConfirmedChoiceShowsOnlyTheStructures) {
  Folder f("lib");
  fs::create_directories(f.path / "res" / "3d model");
  // One line per value: signature, name, one sphere, no bonds, the bond colour, then the sphere's
  // name, two radii, colour and position. The x of 1.5 is the third value from the end.
  const std::string water = "2107\nwater\n1\n0\n1\n1\n1\nO(1)\n1\n0.5\n1\n0\n0\n1.5\n0\n0\n";
  std::ofstream(f.path / "res" / "3d model" / "water.txt", std::ios::binary) << water;
  std::unique_ptr<TForm1> w(new TForm1(nullptr));
  // The library is looked up under this folder, in res/3d model, so the dialog lists the single
  // file written above.
  w->ProgramFolder = f.path.string();
  const std::string saved = (f.path / "old.mzd").string();
  save_as(*w, saved.c_str());  // the document on show has a name
  ASSERT_EQ(w->DocumentPath.str(), saved);
  // The dialog runs modally inside the button click, so its driver has to be in place before that
  // click. Forms of other types are passed over.
  seam::ModalDriver driver([](TForm& form) {
    auto* d = dynamic_cast<TForm8*>(&form);
    if (!d) return;
    // A double click on the first file chooses it.
    seam::MouseDoubleClick(d->FileListBox1, 10, 6);
  });
  seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton25")), 5, 5);  // 模型库
  ASSERT_EQ(driver.Count(), 1);
  ASSERT_EQ(w->structures.structures.size(), 1u);
  // The reader multiplies library lengths by four: 1.5 * 4 = 6.
  EXPECT_EQ(w->structures.structures[0].spheres[0].x, 6.0f);  // 1.5 library units
  // The saved name is dropped with the old document, so the structures on show are not tied to
  // old.mzd.
  EXPECT_TRUE(w->DocumentPath.IsEmpty());
  EXPECT_FALSE(w->SpeedButton2->Enabled);
  EXPECT_FALSE(w->N28->Checked);
  EXPECT_EQ(w->progress_form().ProgressBar1->Position, 0);
  // The keys reach the window at once: F9 writes the structure's formula.
  seam::PressKey(w.get(), VK_F9);
  // A count of one is left out of the formula, and two spaces follow each formula in the status
  // bar.
  EXPECT_STREQ(AnsiString(w->StatusBar1->Panels->Items[0]->Text).c_str(), "当前分子的分子式：O  ");
  // New brings the builders back.
  seam::ChooseMenuItem(find_item(w->MainMenu1->Items, "N2"));
  EXPECT_TRUE(w->SpeedButton2->Enabled);
  EXPECT_TRUE(w->structures.structures.empty());
}

// Every file of the library chosen with Ctrl held, then 确定: the first four
// in the list's order are shown, one in each quarter of the view, left and
// right below, then left and right above.
TEST(MainWindowLibrary, FourOfTheChosenFilesStandInTheFourQuarters) {
  auto w = main_window();
  int listed = 0;
  seam::ModalDriver driver([&](TForm& form) {
    auto* d = dynamic_cast<TForm8*>(&form);
    if (!d) return;
    listed = d->FileListBox1->Items->Count();
    for (int i = 0; i < listed; ++i) {
      const TRect r = ListBoxItemRect(*d->FileListBox1, i);
      // The first click is plain and selects one row; the later ones hold Ctrl and add to it.
      // Aiming at the middle of the row's own rectangle keeps the test independent of the row
      // height.
      seam::MouseClick(d->FileListBox1, r.Left + 10, (r.Top + r.Bottom) / 2, mbLeft, i ? ssCtrl : TShiftState(0));
    }
    seam::MouseClick(d->Button1, 5, 5);  // 确定
  });
  seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton25")), 5, 5);  // 模型库
  // With four files or fewer the limit would not be put to the test, so more than four are
  // required.
  ASSERT_GT(listed, 4);
  ASSERT_EQ(w->structures.structures.size(), 4u);
  // The signs of x and y for each quarter, in the order the files are placed. A sum times its
  // expected sign is positive just when the structure lies on that side: a sum of -12 against -1
  // gives 12.
  const float side[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (int i = 0; i < 4; ++i) {
    float x = 0, y = 0;
    const auto& spheres = w->structures.structures[i].spheres;
    // The sum has the same sign as the mean, so no division by the number of spheres is needed.
    for (const StructureSphere& o : spheres) x += o.x, y += o.y;
    EXPECT_GT(x * side[i][0], 0) << i;
    EXPECT_GT(y * side[i][1], 0) << i;
  }
}

TEST(MainWindowLibrary, EscLeavesTheChoiceAsCancelDoes) {
  Folder f("lib-esc");
  fs::create_directories(f.path / "res" / "3d model");
  std::ofstream(f.path / "res" / "3d model" / "water.txt", std::ios::binary)
      << "2107\nwater\n1\n0\n1\n1\n1\nO(1)\n1\n0.5\n1\n0\n0\n1.5\n0\n0\n";
  std::unique_ptr<TForm1> w(new TForm1(nullptr));
  w->ProgramFolder = f.path.string();
  TModalResult left = mrNone;
  seam::ModalDriver driver([&](TForm& form) {
    auto* d = dynamic_cast<TForm8*>(&form);
    if (!d) return;
    // A file is selected first, so Esc has a choice to discard and an empty result cannot come
    // from an empty selection.
    seam::MouseClick(d->FileListBox1, 10, 6);  // water chosen, then Esc
    seam::PressKeyWhereFocused(d, VK_ESCAPE);
    // The result is copied out while the dialog is still being driven, since the form may be gone
    // after the button click returns.
    left = d->ModalResult;
  });
  seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton25")), 5, 5);  // 模型库
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_EQ(left, mrCancel);
  EXPECT_TRUE(w->structures.structures.empty());
  EXPECT_TRUE(w->SpeedButton2->Enabled);
}

// The library chosen from the keyboard: the first file clicked, Down to the
// next, Enter: the file the arrow reached is shown, as 确定 shows it.
TEST(MainWindowLibrary, EnterTakesTheFileTheArrowReached) {
  Folder f("lib-enter");
  fs::create_directories(f.path / "res" / "3d model");
  std::ofstream(f.path / "res" / "3d model" / "a water.txt", std::ios::binary)
      << "2107\nwater\n1\n0\n1\n1\n1\nO(1)\n1\n0.5\n1\n0\n0\n1.5\n0\n0\n";
  std::ofstream(f.path / "res" / "3d model" / "b neon.txt", std::ios::binary)
      << "2107\nneon\n1\n0\n1\n1\n1\nNe(1)\n1\n0.5\n1\n0\n0\n2.5\n0\n0\n";
  std::unique_ptr<TForm1> w(new TForm1(nullptr));
  w->ProgramFolder = f.path.string();
  bool confirmed = false;
  seam::ModalDriver driver([&](TForm& form) {
    auto* d = dynamic_cast<TForm8*>(&form);
    if (!d) return;
    ASSERT_EQ(d->FileListBox1->Items->Count(), 2);
    // The keys below go to whatever holds the focus, so the dialog is made the active window
    // first.
    seam::ActivateWindow(d);
    seam::MouseClick(d->FileListBox1, 10, 6);  // the first file
    seam::PressKeyWhereFocused(d, VK_DOWN);
    seam::PressKeyWhereFocused(d, VK_RETURN);
    confirmed = d->Confirmed;
    if (!confirmed) seam::MouseClick(d->Button2, 5, 5);  // the dialog ends either way
  });
  seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton25")), 5, 5);  // 模型库
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_TRUE(confirmed) << "Enter takes the choice";
  // A single structure shows that Down moved the selection instead of extending it; water would
  // otherwise be loaded too.
  ASSERT_EQ(w->structures.structures.size(), 1u);
  // The position tells the two files apart: 2.5 * 4 = 10 for neon, where water would give 6.
  EXPECT_EQ(w->structures.structures[0].spheres[0].x, 10.0f);  // neon's 2.5 library units
}

// The library's structures replace the document as Open does: picking mode
// ends with it, so 选取 is up and a click on a structure turns the view
// instead of marking the structure's spheres.
TEST(MainWindowLibrary, PickingModeEndsWhenTheStructuresReplaceTheMolecules) {
  ProgramCopy folder("lib-pick");
  fs::copy(fs::path(LAB_RES_DIR) / "3d model", folder.native / "res" / "3d model", fs::copy_options::recursive);
  auto w = main_window();
  place_methane(*w);
  // Picking a hydrogen puts the window in picking mode, the state that opening the library has to
  // end.
  ASSERT_TRUE(pick_hydrogen(*w, 0, 0));
  ASSERT_TRUE(w->SpeedButton1->Down);
  {
    seam::MessageBoxResponder boxes;
    // The placed methane is an unsaved change, so the click first raises a question and then the
    // library dialog. Both helpers must be in place before it.
    boxes.Answer(IDNO);  // the methane is not kept
    seam::ModalDriver driver([](TForm& form) {
      if (auto* d = dynamic_cast<TForm8*>(&form)) seam::MouseDoubleClick(d->FileListBox1, 10, 6);
    });
    seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton25")), 5, 5);  // 模型库
  }
  ASSERT_EQ(w->structures.structures.size(), 1u);
  EXPECT_FALSE(w->SpeedButton1->Down);
  EXPECT_FALSE(w->SelectMode);
  const StructureSphere& o = w->structures.structures[0].spheres[0];
  // The click lands on a real sphere of the structure, the spot where a leftover picking mode
  // would mark an object.
  click_on(*w, o.x, o.y, o.z);
  for (const TOGLObject& object : w->scene.objects) EXPECT_EQ(object.selected, 0) << object.Name();
}

// The windows the program closes by itself (the progress window after a
// library structure, the palette after its button) hand the keyboard back
// to the main window: the arrows turn the structure, F9 writes its formula.
TEST(MainWindowLibrary, TheMainWindowIsActiveAgainAfterTheProgressAndThePalette) {
  ProgramCopy folder("active");
  fs::copy(fs::path(LAB_RES_DIR) / "3d model", folder.native / "res" / "3d model", fs::copy_options::recursive);
  auto w = main_window();
  w->splash_shown = true;  // no splash over it
  w->Show();
  seam::ActivateWindow(w.get());
  ASSERT_EQ(Screen->ActiveForm, w.get());
  // Activation can arrive some time after a window closes, so events are processed in thirty steps
  // of 5 ms, about 150 ms in all, instead of once.
  const auto settle = [] {
    for (int i = 0; i < 30; ++i) {
      usleep(5000);
      seam::ProcessEvents();
    }
  };
  {
    seam::ModalDriver driver([](TForm& form) {
      if (auto* d = dynamic_cast<TForm8*>(&form)) seam::MouseDoubleClick(d->FileListBox1, 10, 6);
    });
    seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton25")), 5, 5);  // 模型库
  }
  ASSERT_EQ(w->structures.structures.size(), 1u);
  settle();
  EXPECT_FALSE(w->progress_form().Visible);
  EXPECT_EQ(Screen->ActiveForm, w.get());

  // Opening a structure disabled the builders; a new document brings them back, so that the X
  // button can be used.
  seam::ChooseMenuItem(menu(*w, "N2"));      // 新建
  seam::MouseClick(w->SpeedButton24, 5, 5);  // X: the palette takes the keyboard
  settle();
  seam::MouseClick(w->Form6->Buttons[1], 5, 5);  // chlorine: the palette closes
  settle();
  EXPECT_FALSE(w->Form6->Visible);
  EXPECT_EQ(Screen->ActiveForm, w.get());
}

TEST(MainWindowLibrary, TheLessonsStructuresOpenFromTheLibrary) {
  ProgramCopy folder("library");
  fs::copy(fs::path(LAB_RES_DIR) / "3d model", folder.native / "res" / "3d model", fs::copy_options::recursive);
  // The counts follow from the geometry. The salt cube has 27 ions and 3 * 18 = 54 edges; the
  // diamond cell has 8 corner, 6 face and 4 inner atoms, each inner one with four bonds, so 18 and
  // 16.
  const struct {
    const char* file;
    std::size_t spheres, bonds;
    const char* formula;  // F9, as the textbook writes it
  } cases[] = {{"water.txt", 3, 2, "H2O"},    {"二氧化碳.txt", 3, 2, "CO2"},
               {"氨.txt", 4, 3, "NH3"},       {"氯化钠晶体.txt", 27, 54, "Cl14Na13"},
               {"金刚石.txt", 18, 16, "C18"}, {"石墨.txt", 40, 47, "C40"}};
  auto w = main_window();
  for (const auto& c : cases) {
    seam::ModalDriver driver([&](TForm& form) {
      auto* d = dynamic_cast<TForm8*>(&form);
      if (!d) return;
      // Setting every row, true or false, also clears any selection the list already had, so
      // exactly the named file is chosen.
      for (int i = 0; i < d->FileListBox1->Items->Count(); ++i)
        d->FileListBox1->SetSelected(i, d->FileListBox1->Items->Strings(i) == AnsiString(c.file));
      seam::MouseClick(d->Button1, 5, 5);  // 确定
    });
    seam::MouseClick(dynamic_cast<TControl*>(w->FindComponent("SpeedButton25")), 5, 5);
    // The window is reused for all cases, so a size of one also shows that each structure replaces
    // the one before.
    ASSERT_EQ(w->structures.structures.size(), 1u) << c.file;
    const ExistingStructure& st = w->structures.structures[0];
    EXPECT_EQ(st.spheres.size(), c.spheres) << c.file;
    EXPECT_EQ(st.bonds.size(), c.bonds) << c.file;
    // Every bond joins two of the structure's spheres (no bond ends in space).
    for (const StructureBond& b : st.bonds) {
      // Each bond end should match one sphere within 0.01 on every axis, which allows for the
      // rounding of the numbers in the file. Two ends make 2; a loose end gives less, and two
      // spheres at one spot give more.
      int ends = 0;
      for (const StructureSphere& sp : st.spheres)
        for (const float* e : {&b.x1, &b.x2})
          ends += std::fabs(sp.x - e[0]) < 0.01f && std::fabs(sp.y - e[1]) < 0.01f && std::fabs(sp.z - e[2]) < 0.01f;
      EXPECT_EQ(ends, 2) << c.file << " " << b.name;
    }
    EXPECT_FALSE(w->scene.objects.empty()) << c.file;
    seam::PressKey(w.get(), VK_F9);
    // The elements stand in the order in which the file first names them, which is why the salt
    // reads Cl14Na13.
    EXPECT_STREQ(AnsiString(w->StatusBar1->Panels->Items[0]->Text).c_str(),
                 (std::string("当前分子的分子式：") + c.formula + "  ").c_str())
        << c.file;
  }
}

}  // namespace
}  // namespace molecule::test
