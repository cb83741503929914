// The main window's helpers and its document commands.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <string>

#include "circsim/documents/ele_document.h"
#include "circsim/editing/boxes.h"
#include "circsim/mainwindow/magnifier_form.h"
#include "circsim/mainwindow/main_form.h"
#include "circsim/mainwindow/parts_box.h"
#include "circsim/mainwindow/start_ahead.h"
#include "circsim/tests/circuit_fixture.h"
#include "circsim/tests/document_samples.h"
#include "common/dialogs/drawing_board.h"
#include "platform/vcl/application.h"

namespace circsim::testing {
namespace {

TEST(MainWindowHelpers, CaptionAngleExtensionAndCommandLine) {
  EXPECT_EQ(main_caption("Kestavon 电学", "").str(), "Kestavon 电学   ");
  // Only the part after the last backslash or slash is shown, so paths of either style give the
  // same caption.
  EXPECT_EQ(main_caption("T", "C:\\docs\\ohm.ele").str(), "T   ohm.ele");
  EXPECT_EQ(main_caption("T", "ohm.ele").str(), "T   ohm.ele");
  EXPECT_EQ(main_caption("T", "/home/a/ohm.ele").str(), "T   ohm.ele");

  const double pi = 3.14159265358979323846;
  // Angles run from 0 up to a full turn and are not negative: (1, -1) gives 7 pi / 4 where atan2
  // would give -pi / 4. The origin, which has no direction, gives 0.
  struct Angle {
    double x, y, a;
  } angles[] = {{0, 0, 0}, {-1, 0, pi}, {0, -1, 3 * pi / 2}, {0, 1, pi / 2}, {1, -1, 7 * pi / 4}, {-1, 1, 3 * pi / 4}};
  for (const Angle& a : angles) EXPECT_NEAR(get_angle(a.x, a.y), a.a, 1e-12) << a.x << "," << a.y;

  // Without a dot the whole name comes back in lower case; with several, only what follows the
  // last one counts.
  EXPECT_EQ(get_file_ext("README").str(), "readme");
  EXPECT_EQ(get_file_ext("a.b.JPG").str(), "jpg");

  // 1023 characters are the longest path taken, which with the closing zero makes 1024. One more
  // is refused and leaves the buffer empty, not cut short.
  const std::string fits(1023, 'a'), too_long(1024, 'a');
  EXPECT_TRUE(set_command_line(fits.c_str()));
  EXPECT_EQ(std::string(cmd_line_path), fits);
  EXPECT_FALSE(set_command_line(too_long.c_str()));
  EXPECT_EQ(cmd_line_path[0], '\0');
  // The buffer is shared by the whole program, so it is emptied for the tests that follow.
  set_command_line("");
}

TEST(MainWindow, TakesTheWorldMadeBesideTheToolkitsStartOnce) {
  // The world is made ahead of the window, and the first window to open takes it over; after that
  // nothing is waiting.
  start_making_ahead();
  EXPECT_TRUE(world_ahead_waiting());
  {
    TForm1 first(nullptr);
    EXPECT_FALSE(world_ahead_waiting());
    // A world as new, its start-up pictures made (the magnifier's square).
    ASSERT_NE(first.world, nullptr);
    EXPECT_EQ(wire_count(*first.world), 0);
    EXPECT_EQ(first.world->obj_bmp[BMP_MAGNIFIER]->Width(), 140);
  }
  // The first window is gone by now, and its world with it as far as the waiting place is
  // concerned, so this one has to start from a fresh world.
  TForm1 second(nullptr);  // makes its own
  ASSERT_NE(second.world, nullptr);
  EXPECT_EQ(second.world->obj_bmp[BMP_MAGNIFIER]->Width(), 140);
}

TEST(MainWindow, TheToolButtonsCarryTheirGlyphsFromBesideTheProgram) {
  TForm1 f(nullptr);
  for (TSpeedButton* b : {f.SpeedButton8,       f.SpeedButton9,        f.SpeedButton_save,     f.SpeedButton_print,
                          f.SpeedButton_copy,   f.SpeedButton_paste,   f.SpeedButton_delete,   f.SpeedButton_props,
                          f.SpeedButton_rotate, f.SpeedButton_repair,  f.SpeedButton_symbols,  f.SpeedButton3,
                          f.SpeedButton_style,  f.SpeedButton_note,    f.SpeedButton_curve,    f.SpeedButton_picture,
                          f.SpeedButton_box,    f.SpeedButton_zoom_in, f.SpeedButton_zoom_out, f.SpeedButton_help}) {
    // A glyph that could not be loaded would not have this size, so the check covers both the
    // loading and the picture.
    EXPECT_EQ(b->Glyph->Width(), 20) << b->Name().str();
    EXPECT_EQ(b->Glyph->Height(), 20) << b->Name().str();
    EXPECT_LE(b->Height, f.ToolBar1->Height) << b->Name().str();
    // 38 x 41, but for the one caption of four characters.
    EXPECT_EQ(b->Width, b == f.SpeedButton_style ? 58 : 38) << b->Name().str();
    EXPECT_EQ(b->Height, 41) << b->Name().str();
  }
  // Each its own picture: New's sheet is white where Delete's cross is red.
  EXPECT_EQ(f.SpeedButton8->Glyph->Canvas->Pixel(10, 10), clWhite);
  // The same pixel is read from two buttons, so one picture loaded for all of them would fail
  // here.
  EXPECT_EQ(f.SpeedButton_delete->Glyph->Canvas->Pixel(10, 10), clRed);
}

TEST(MainWindow, NewOpenAndSaveAsTheMenusRunThem) {
  namespace fs = std::filesystem;
  // The process id keeps test runs that happen at the same time out of each other's files.
  const fs::path dir = fs::temp_directory_path() / ("circsim-win-" + std::to_string(getpid()));
  fs::create_directories(dir);
  auto doc = std::make_unique<World>();
  fill_every_kind(*doc);
  TStringList lines;
  write_ele(*doc, lines);
  const AnsiString path((dir / "every.ele").string());
  lines.SaveToFile(path);

  TForm1 f(nullptr);
  PromptsRecorder prompts;
  std::vector<std::string> messages;
  prompts.on_message = [&](const AnsiString& t) { messages.push_back(t.str()); };
  // The recorder replaces the message boxes, so a refused document adds to the list and does not
  // wait for a user.
  f.world->ports.prompts = &prompts;
  f.SpeedButton8Click(nullptr);
  EXPECT_EQ(AnsiString(f.Caption).str(), "Kestavon 电学   ");
  EXPECT_TRUE(f.N_save->Enabled);

  ASSERT_TRUE(f.open_file(path));
  EXPECT_EQ(AnsiString(f.Caption).str(), "Kestavon 电学   every.ele");
  EXPECT_EQ(two_obj_count(*f.world), 2);
  // Opening a document fills in a new experiment, but the ports must carry over, or later messages
  // would go past the recorder.
  EXPECT_EQ(f.world->ports.prompts, &prompts);

  // The open experiment survives a damaged document.
  lines.SetStrings(0, "Kestavon 电路部分 v9");
  const AnsiString bad((dir / "bad.ele").string());
  lines.SaveToFile(bad);
  EXPECT_FALSE(f.open_file(bad));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(two_obj_count(*f.world), 2);
  // A failed open leaves the file name alone too, so a later save cannot land on the damaged file.
  EXPECT_EQ(f.world->ele_file_name, path);

  const AnsiString copy((dir / "copy.ele").string());
  f.world->ele_file_name = copy;
  ASSERT_TRUE(f.save_data(0));
  TStringList written;
  written.LoadFromFile(copy);
  // The saved file is compared with a second writing of the same world, line for line.
  TStringList expected;
  write_ele(*f.world, expected);
  EXPECT_EQ(written.Text().str(), expected.Text().str());

  // New empties the experiment but keeps the view.
  f.world->editor.view_zoom = 1.44;
  f.SpeedButton8Click(nullptr);
  EXPECT_EQ(two_obj_count(*f.world), 0);
  EXPECT_EQ(f.world->id_counter, 0);
  EXPECT_DOUBLE_EQ(f.world->editor.view_zoom, 1.44);
  EXPECT_EQ(AnsiString(f.Caption).str(), "Kestavon 电学   ");
  // prompts is declared after the window and so is destroyed before it. The default ports go back
  // first, or the window would be left holding a pointer to a dead recorder.
  f.world->ports = default_ports();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// Finds the position of a tool in the parts box table, which is also its index in part_buttons, or
// -1 if the box has no such button. The click handler takes this position and not the tool number.
int button_of(int tool) {
  const auto& table = parts_box_buttons();
  for (std::size_t k = 0; k < table.size(); ++k)
    if (table[k].tool == tool) return static_cast<int>(k);
  return -1;
}

TEST(MainWindow, ThePartsBoxChoosesOnePartAndTheCanvasPlacesItOnce) {
  TForm1 f(nullptr);
  PromptsRecorder prompts;
  std::vector<std::string> messages;
  prompts.on_message = [&](const AnsiString& t) { messages.push_back(t.str()); };
  f.world->ports.prompts = &prompts;
  TForm8& box = *f.Form8;
  // Two parts are chosen one after the other, to show that the second releases the first.
  box.PartButtonClick(button_of(T_DRY_CELL));
  box.PartButtonClick(button_of(T_RESISTOR));
  EXPECT_EQ(f.world->tool, T_RESISTOR);
  int down = 0;
  for (TSpeedButton* b : box.part_buttons) down += b->Down ? 1 : 0;
  EXPECT_EQ(down, 1);
  EXPECT_TRUE(box.part_buttons[static_cast<std::size_t>(button_of(T_RESISTOR))]->Down);

  // The press places the part, and the tool then falls back to 0. That makes the next press select
  // and drag instead of placing a second resistor.
  f.Image1MouseDown(nullptr, mbLeft, TShiftState(), 300, 200);
  f.Image1MouseUp(nullptr, mbLeft, TShiftState(), 300, 200);
  ASSERT_EQ(two_obj_count(*f.world), 1);
  EXPECT_EQ(f.world->fact_two_obj_tab[0].name.str(), "电阻1");
  EXPECT_EQ(f.world->tool, 0);  // the box is released
  EXPECT_TRUE(box.all_up_key->Down);
  for (TSpeedButton* b : box.part_buttons) EXPECT_FALSE(b->Down);

  // A second press with the select tool grabs it; the drag moves it.
  f.Image1MouseDown(nullptr, mbLeft, TShiftState(), 305, 202);
  EXPECT_EQ(f.world->editor.sel_type, T_RESISTOR);
  f.Image1MouseMove(nullptr, ssLeft, 345, 232);  // the button held
  f.Image1MouseUp(nullptr, mbLeft, TShiftState(), 345, 232);
  EXPECT_EQ(f.world->fact_two_obj_tab[0].x, 340);
  EXPECT_EQ(f.world->fact_two_obj_tab[0].y, 230);
  // Moving without a press moves nothing.
  f.Image1MouseMove(nullptr, TShiftState(), 400, 300);
  EXPECT_EQ(f.world->fact_two_obj_tab[0].x, 340);

  // The dragged part is still selected after the release, so the command has something to delete.
  f.DeleteClick(nullptr);
  EXPECT_EQ(two_obj_count(*f.world), 0);
  EXPECT_TRUE(messages.empty());
  f.world->ports = default_ports();
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

TEST(MainWindow, CopyAndPasteGoThroughTheSystemClipboardToThePointer) {
  TForm1 f(nullptr);
  PromptsRecorder prompts;
  f.world->ports.prompts = &prompts;
  f.select_tool(T_RESISTOR);
  f.Image1MouseDown(nullptr, mbLeft, TShiftState(), 300, 200);
  f.Image1MouseUp(nullptr, mbLeft, TShiftState(), 300, 200);
  ASSERT_EQ(two_obj_count(*f.world), 1);
  // A click on the resistor selects it.
  f.Image1MouseDown(nullptr, mbLeft, TShiftState(), 300, 200);
  f.Image1MouseUp(nullptr, mbLeft, TShiftState(), 300, 200);
  ASSERT_EQ(f.world->editor.sel_type, T_RESISTOR);
  f.N15Click(nullptr);
  // The menu sets its items when it opens, so Paste is looked at only after this call.
  f.PopupMenu1Popup(nullptr);
  EXPECT_TRUE(f.N_paste->Enabled);
  // The paste has no position of its own; it goes to where the pointer last moved, here x 120.
  f.Image1MouseMove(nullptr, TShiftState(), 120, 90);
  f.N17Click(nullptr);
  ASSERT_EQ(two_obj_count(*f.world), 2);
  EXPECT_EQ(f.world->fact_two_obj_tab[1].name.str(), "电阻1_1");
  EXPECT_EQ(f.world->fact_two_obj_tab[1].x, 120);
  // Cut: the copy goes, its text stays to paste again.
  f.Image1MouseDown(nullptr, mbLeft, TShiftState(), 120, 90);
  f.Image1MouseUp(nullptr, mbLeft, TShiftState(), 120, 90);
  ASSERT_EQ(f.world->editor.sel_index, 1);
  // Cutting removes the copy and so frees its name, which is why the next paste can bear the same
  // name again.
  f.N16Click(nullptr);
  EXPECT_EQ(two_obj_count(*f.world), 1);
  f.N17Click(nullptr);
  EXPECT_EQ(f.world->fact_two_obj_tab[1].name.str(), "电阻1_1");
  f.world->ports = default_ports();
}

TEST(MainWindow, AZeroWidthBlackBoxCreatesNothingAndKeepsTheTool) {
  TForm1 f(nullptr);
  f.select_tool(TOOL_BLACK_BOX);
  // The drag runs from (100, 100) to (100, 180), so the box would be 80 high but 0 wide. Keeping
  // the tool lets the user draw again at once.
  f.Image1MouseDown(nullptr, mbLeft, TShiftState(), 100, 100);
  f.Image1MouseMove(nullptr, TShiftState(), 100, 180);
  f.Image1MouseUp(nullptr, mbLeft, TShiftState(), 100, 180);
  EXPECT_EQ(f.world->heihezi_tab[0].in_use, 0);
  EXPECT_EQ(f.world->tool, TOOL_BLACK_BOX);
  // A press inside a closed box touches nothing under it.
  create_black_box(*f.world, 50, 50, 150, 150);
  f.select_tool(T_RESISTOR);
  // The point lies within the box from 50 to 150, so the press is taken by the box and the
  // resistor is not placed, although its tool is chosen.
  f.Image1MouseDown(nullptr, mbLeft, TShiftState(), 100, 100);
  EXPECT_EQ(two_obj_count(*f.world), 0);
  f.world->ports = default_ports();
}

TEST(MainWindow, TheDrawingBoardDrawsOverTheCanvasWhileTheTickWaits) {
  TForm1 f(nullptr);
  f.Timer1->Enabled = true;
  // The canvas gets a size and a first repaint before the board opens over it.
  f.Image1->SetBounds(0, 0, 400, 300);
  f.redraw();
  f.open_board(50);
  EXPECT_TRUE(f.Form43->Visible);
  EXPECT_EQ(f.Form43->Top, f.Top + f.ToolBar1->Height + 50);
  EXPECT_EQ(f.Form43->pen_state, 1);
  // The tick is held while the board is open and starts again when it closes.
  EXPECT_FALSE(f.Timer1->Enabled);
  f.Image1MouseDown(nullptr, mbLeft, TShiftState(), 100, 100);
  f.Image1MouseMove(nullptr, TShiftState(), 200, 100);
  f.Image1MouseUp(nullptr, mbLeft, TShiftState(), 200, 100);
  EXPECT_EQ(two_obj_count(*f.world), 0);
  // The stroke is on the overlay and every repaint draws it.
  f.redraw();
  // The stroke runs from x 100 to 200 at y 100, so this pixel is its middle. The index is x first,
  // then y.
  EXPECT_EQ(f.Image1->Picture->Bitmap->Canvas->Pixels[150][100], f.Form43->pen_colour);
  f.Form43->Close();
  EXPECT_TRUE(f.Timer1->Enabled);
  f.world->ports = default_ports();
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

TEST(MainWindow, TheMagnifierShowsTheSquareAboutTheClickedPointAfterEverySolve) {
  TForm1 f(nullptr);
  f.Image1->SetBounds(0, 0, 400, 300);
  f.redraw();
  TCanvas& c = *f.Image1->Picture->Bitmap->Canvas;
  c.Brush->Color = clWhite;
  c.FillRect(TRect{0, 0, 400, 300});
  // One red point on a white ground marks the place to be clicked, so a capture that is off by a
  // single pixel shows.
  c.Pixels[200][150] = clRed;
  f.SpeedButton6Click(nullptr);
  EXPECT_EQ(f.world->tool, -2);
  // The capture reads from the editor's canvas, so it is pointed at the bitmap painted above.
  f.world->editor.canvas = &c;
  f.Image1MouseDown(nullptr, mbLeft, TShiftState(), 200, 150);
  // The magnifier is good for one click, then the select tool is back.
  EXPECT_EQ(f.world->tool, 0);
  EXPECT_TRUE(f.Form_big->Visible);
  EXPECT_EQ(f.world->editor.magnifier_x, 200);
  const TBitmap& capture = *f.world->obj_bmp[BMP_MAGNIFIER].get();
  // The capture is 140 wide and centred on the click, so its left edge is at 200 - 70 = 130 and
  // its top at 150 - 70 = 80. The red point therefore lands on (70, 70), and its left neighbour is
  // white.
  EXPECT_EQ(capture.Canvas->Pixels[70][70], clRed);
  EXPECT_EQ(capture.Canvas->Pixels[69][70], clWhite);
  f.Form_big->Hide();
  f.world->ports = default_ports();
}

}  // namespace
}  // namespace circsim::testing
