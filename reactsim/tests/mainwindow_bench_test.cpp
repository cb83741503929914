// A set-up built with the mouse in the main window: a stand with a flask in
// its clamp and a lamp on its base, a tube in the flask's mouth; the
// relations, the clamp and ring slid along the rod, the context menu's
// actions, zooming and the document round trip.
#include <array>
#include <filesystem>
#include <string>

#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/printer_setup.h"
#include "reactsim/editing/palette.h"
#include "reactsim/tests/mainwindow_fixture.h"
#include "reactsim/tests/own_temp_path.h"

namespace reactsim::test {
namespace {

class MainWindowBench : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    dir =
        own_temp_path("reactsim_bench_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    MainWindowTest::TearDown();
  }
  void make(int type, int variant, int x, int y) {
    pick_part(type, variant);
    click(x, y);
  }
  // Stand (100 x 200) at (300, 300), round-bottom flask (64 x 100) let go
  // beside its clamp, a lamp (40 x 50) above its base, a tube from the
  // flask's mouth up and across.
  void set_up() {
    make(301, 0, 300, 300);
    make(104, 100, 304, 290);
    make(302, 0, 310, 372);
    pick_part(1001, 1);
    click(306, 260);
    click(450, 200);
    ASSERT_EQ(w->rq_count, 3);
    ASSERT_EQ(w->dg_count, 1);
  }
  std::filesystem::path dir;
};

TEST_F(MainWindowBench, ApparatusLetGoNearAStandIsTakenIntoItAndMovesWithIt) {
  set_up();
  const RONGQI &stand = w->rq[0], &flask = w->rq[1], &lamp = w->rq[2];
  EXPECT_EQ(flask.holder_type, 3011);
  EXPECT_EQ(flask.holder_name, stand.name);
  EXPECT_EQ(flask.x, 307);  // centred on the clamp
  EXPECT_EQ(lamp.holder_type, 301);
  EXPECT_EQ(lamp.y, 368);  // standing on the base plate
  EXPECT_EQ(w->dg[0].end1_type, 104);
  EXPECT_EQ(w->dg[0].end1_name, flask.name);
  // The stand dragged by its foot carries flask, lamp and tube.
  drag(300, 395, 340, 385);
  EXPECT_EQ(stand.x, 340);
  EXPECT_EQ(flask.x, 347);
  EXPECT_EQ(lamp.x, 350);
  EXPECT_EQ(w->dg[0].x1, 346);
  EXPECT_EQ(w->dg[0].y2, 190);  // its other end was loose: the tube moved whole
  EXPECT_EQ(flask.holder_type, 3011);
  // The flask pulled out of the clamp stays where it is dropped, unheld.
  drag(347, 300, 500, 300);
  EXPECT_EQ(flask.x, 500);
  EXPECT_EQ(flask.holder_type, 0);
  EXPECT_EQ(flask.holder_name, AnsiString());
}

// The stand's clamp dragged up stops 200 px above the foot and down 30 px
// above it, the flask in it moving by what the clamp moved, its tube end
// along; let go, the flask stays in the clamp, and 撤销 takes the drag back
// whole. The ring slides the same way and leaves the clamp where it is.
TEST_F(MainWindowBench, TheClampAndTheRingSlideAlongTheRodBetweenTheirStopsCarryingTheirLoad) {
  set_up();
  const RONGQI &stand = w->rq[0], &flask = w->rq[1];
  ASSERT_EQ(flask.holder_type, 3011);
  const int clamp = stand.aux2, y0 = flask.y, tube_y = w->dg[0].y1;
  const int foot = stand.y + work_height(*w, 0) / 2;
  const int grip = foot - clamp + 5;  // on the clamp's arm, left of the rod
  press(280, grip);
  ASSERT_EQ(w->sel_type, 301);
  ASSERT_EQ(w->sel_part, 1);
  move(280, grip - 40);
  move(280, 0);
  EXPECT_EQ(stand.aux2, 200);
  EXPECT_EQ(flask.y, y0 - (200 - clamp));
  EXPECT_EQ(w->dg[0].y1, tube_y - (200 - clamp)) << "the tube end in the flask's mouth";
  move(280, 900);
  EXPECT_EQ(stand.aux2, 30);
  EXPECT_EQ(flask.y, y0 + (clamp - 30));
  release(280, 900);
  EXPECT_EQ(stand.aux2, 30);
  EXPECT_EQ(flask.holder_type, 3011);
  EXPECT_EQ(flask.holder_name, stand.name);
  EXPECT_EQ(stand.x, 300) << "the stand itself stays";
  EXPECT_EQ(stand.y, 300);
  seam::ChooseMenuItem(f->menu_named("Menu_undo"));
  EXPECT_EQ(w->rq[0].aux2, clamp);
  EXPECT_EQ(w->rq[1].y, y0);

  ASSERT_NE(w->rq[0].ring_mode, 0) << "a new stand has its ring";
  const int ring = w->rq[0].aux4;
  const int ring_grip = foot - ring + 8;
  press(260, ring_grip);
  ASSERT_EQ(w->sel_part, 2);
  move(260, 0);
  EXPECT_EQ(w->rq[0].aux4, 200);
  move(260, 900);
  release(260, 900);
  EXPECT_EQ(w->rq[0].aux4, 30);
  EXPECT_EQ(w->rq[0].aux2, clamp) << "the clamp stays where it was";
}

// At double zoom the clamp follows the pointer in unzoomed steps: 50 px up
// on the screen raise it by 25 and the flask in it by the 50 px shown.
TEST_F(MainWindowBench, AtDoubleZoomTheClampFollowsThePointerAndCarriesTheFlask) {
  set_up();
  for (int k = 0; k < 10; ++k) seam::MouseClick(f->SpeedButton28, 5, 5);  // 放大
  ASSERT_NEAR(w->zoom, 2.0, 1e-9);
  const RONGQI &stand = w->rq[0], &flask = w->rq[1];
  ASSERT_EQ(flask.holder_type, 3011);
  const int clamp = stand.aux2, y0 = flask.y;
  const int level = stand.y + (work_height(*w, 0) / 2 - clamp) * 2;
  press(stand.x - 40, level + 10);
  ASSERT_EQ(w->sel_type, 301);
  ASSERT_EQ(w->sel_part, 1);
  move(stand.x - 40, level - 15);
  move(stand.x - 40, level - 40);
  release(stand.x - 40, level - 40);
  // Ten additions of a tenth fall short of 2 by a rounding: a pixel either way.
  EXPECT_NEAR(stand.aux2, clamp + 25, 1);
  EXPECT_NEAR(flask.y, y0 - 2 * (stand.aux2 - clamp), 2);
  EXPECT_EQ(flask.holder_type, 3011);
}

TEST_F(MainWindowBench, TheContextMenuOffersWhatTheKindTakesAndItsActionsWork) {
  set_up();
  auto item = [&](const char* name) { return f->menu_named(name); };
  // A right click on an object selects it and pops up the context menu.
  auto menu_on = [&](int x, int y, int slot) {
    const int shown = f->PopupMenu1->PopupCount();
    click(x, y, mbRight);
    EXPECT_EQ(f->PopupMenu1->PopupCount(), shown + 1) << x << "," << y;
    EXPECT_EQ(w->sel_index, slot) << x << "," << y;
    EXPECT_EQ(w->sel_type, w->rq[slot].type) << x << "," << y;
  };
  // Each lamp: light it, and the item then puts it out.
  seam::MouseClick(part_button("酒精喷灯"), 5, 5);
  click(600, 300);
  ASSERT_EQ(w->rq_count, 4);
  const struct {
    int x, y, slot;
    const char *light, *put_out;
  } lamps[] = {{310, 368, 2, "点燃酒精灯", "熄灭酒精灯"}, {600, 300, 3, "点燃酒精喷灯", "熄灭酒精喷灯"}};
  for (const auto& l : lamps) {
    SCOPED_TRACE(l.light);
    menu_on(l.x, l.y, l.slot);
    EXPECT_TRUE(item("N9")->Visible);
    EXPECT_EQ(item("N9")->Caption, AnsiString(l.light));
    EXPECT_FALSE(item("N11")->Visible);
    EXPECT_FALSE(item("PopupMenu_property")->Enabled);
    seam::ChooseMenuItem(item("N9"));
    EXPECT_EQ(w->rq[l.slot].stopper, 0);
    menu_on(l.x, l.y, l.slot);
    EXPECT_EQ(item("N9")->Caption, AnsiString(l.put_out));
    seam::ChooseMenuItem(item("N9"));
    EXPECT_EQ(w->rq[l.slot].stopper, 1);
  }
  // The stand, by its foot: the clamp taken off lets the flask go at once.
  menu_on(300, 395, 0);
  EXPECT_TRUE(item("N11")->Checked);
  seam::ChooseMenuItem(item("N11"));
  EXPECT_EQ(w->rq[0].outlet_closed, 0);
  EXPECT_EQ(w->rq[1].holder_type, 0);
  // Ring, then gauze, then gauze again.
  const int ring = w->rq[0].ring_mode;
  menu_on(300, 395, 0);
  seam::ChooseMenuItem(item("N12"));
  EXPECT_EQ(w->rq[0].ring_mode, ring == 0 ? 1 : 0);
  menu_on(300, 395, 0);
  seam::ChooseMenuItem(item("N14"));
  EXPECT_EQ(w->rq[0].ring_mode, 2);
  menu_on(300, 395, 0);
  seam::ChooseMenuItem(item("N14"));
  EXPECT_EQ(w->rq[0].ring_mode, 1);
  // The flask: a rubber stopper, and then neither pour nor a second stopper.
  const int fx = w->rq[1].x, fy = w->rq[1].y;
  menu_on(fx, fy, 1);
  seam::ChooseMenuItem(item("N2"));
  EXPECT_EQ(w->rq[1].stopper, 1);
  EXPECT_EQ(w->rq[1].stopper_colour, 0x6e6e6e);
  menu_on(fx, fy, 1);
  EXPECT_TRUE(item("N2")->Visible && item("N2")->Checked);
  EXPECT_FALSE(item("N44")->Visible);
  EXPECT_FALSE(item("N18")->Visible);
  EXPECT_TRUE(item("N45")->Visible);
  // Inverted: the mouth turns over with its picture; back again.
  seam::ChooseMenuItem(item("N45"));
  EXPECT_EQ(w->rq[1].pose, 1);
  EXPECT_EQ(w->rq[1].mouth_x1, 6);
  EXPECT_EQ(w->rq[1].mouth_y1, 45);
  EXPECT_EQ(w->rq[1].mouth_x2, -7);
  EXPECT_EQ(w->rq[1].mouth_y2, 35);
  menu_on(fx, fy, 1);
  seam::ChooseMenuItem(item("N45"));
  EXPECT_EQ(w->rq[1].pose, 0);
  EXPECT_EQ(w->rq[1].mouth_x1, -6);
  EXPECT_EQ(w->rq[1].mouth_y1, -45);
}

// Each context-menu action is an undo step of its own: undoing a later edit
// keeps it, one more undo takes it back.
TEST_F(MainWindowBench, AContextMenuActionIsOneUndoStep) {
  set_up();
  struct Case {
    const char* item;
    int x, y, slot;
    int32_t RONGQI::*field;
  };
  const Case cases[] = {
      {"N9", 310, 368, 2, &RONGQI::stopper},         // the lamp lit
      {"N11", 300, 395, 0, &RONGQI::outlet_closed},  // the stand's clamp off
      {"N12", 300, 395, 0, &RONGQI::ring_mode},      // its ring on
  };
  for (const Case& c : cases) {
    const int before = w->rq[c.slot].*c.field;
    click(c.x, c.y, mbRight);
    ASSERT_EQ(w->sel_index, c.slot) << c.item;
    seam::ChooseMenuItem(f->menu_named(c.item));
    const int after = w->rq[c.slot].*c.field;
    ASSERT_NE(after, before) << c.item;
    const int pieces = w->rq_count;
    make(303, 100, 600, 400);  // a thermometer placed after
    ASSERT_EQ(w->rq_count, pieces + 1) << c.item;
    seam::ChooseMenuItem(f->menu_named("Menu_undo"));
    EXPECT_EQ(w->rq_count, pieces) << c.item;
    EXPECT_EQ(w->rq[c.slot].*c.field, after) << c.item << ": the action stays";
    seam::ChooseMenuItem(f->menu_named("Menu_undo"));
    EXPECT_EQ(w->rq[c.slot].*c.field, before) << c.item << ": the next undo takes it back";
    seam::ChooseMenuItem(f->menu_named("Menu_redo"));
    ASSERT_EQ(w->rq[c.slot].*c.field, after) << c.item;
  }
}

TEST_F(MainWindowBench, PouringWithoutItsPictureLeavesTheVesselAsItWas) {
  seam::MessageBoxResponder boxes;
  make(102, 200, 200, 200);
  ASSERT_EQ(w->rq_count, 1);
  const auto picture = w->bitmap[BMP_RQ + 0];
  w->picture_folder = (dir / "nowhere").string();
  auto pour = [&] {
    click(w->rq[0].x, w->rq[0].y, mbRight);
    ASSERT_EQ(w->sel_type, 102);
    seam::ChooseMenuItem(f->menu_named("N18"));
  };
  pour();
  EXPECT_EQ(w->rq[0].pose, 0);
  EXPECT_EQ(w->bitmap[BMP_RQ + 0], picture);
  // With its pictures it tilts, and back.
  w->picture_folder = w->program_folder + "/res";
  pour();
  EXPECT_EQ(w->rq[0].pose, 2);
  EXPECT_NE(w->bitmap[BMP_RQ + 0], picture);
  pour();
  EXPECT_EQ(w->rq[0].pose, 0);
}

TEST_F(MainWindowBench, ZoomScalesPositionsInTenthsAndTheButtonsFollow) {
  make(102, 200, 100, 200);
  EXPECT_TRUE(f->SpeedButton28->Enabled);
  f->SpeedButton28->Click();
  EXPECT_EQ(w->rq[0].x, 110);
  EXPECT_TRUE(f->SpeedButton29->Enabled);
  EXPECT_EQ(f->Image1->Width, static_cast<int>(f->ScrollBox1->GetWidth() * w->zoom));
  f->SpeedButton29->Click();
  EXPECT_EQ(w->rq[0].x, 100);
  EXPECT_FALSE(f->SpeedButton29->Enabled);
  for (int k = 0; k < 12; ++k) f->SpeedButton28->Click();
  EXPECT_NEAR(w->zoom, 2.0, 1e-9);
  EXPECT_FALSE(f->SpeedButton28->Enabled);
  EXPECT_EQ(w->rq[0].x, 200);
}

TEST_F(MainWindowBench, ASavedSetUpOpensWithItsRelationsWorkedOutAgain) {
  set_up();
  const AnsiString file = (dir / "stand.cem").string();
  ASSERT_TRUE(f->save_experiment_as(file));
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDNO);
  f->SpeedButton_newClick(nullptr);
  ASSERT_EQ(w->rq_count, 0);
  ASSERT_TRUE(f->open_experiment(file));
  ASSERT_EQ(w->rq_count, 3);
  EXPECT_EQ(w->rq[1].holder_type, 3011);
  EXPECT_EQ(w->rq[2].holder_type, 301);
  EXPECT_EQ(w->dg[0].end1_type, 104);
}

// 打印 from the file menu and from its tool button: the print dialog
// confirmed prints the bench on one page, cancelled prints nothing.
TEST_F(MainWindowBench, PrintFromTheMenuOrTheToolButtonPrintsTheBench) {
  set_up();
  seam::DialogResponder dialogs;
  const auto pdf = dir / "bench.pdf";
  Printer()->SetOutputFile(pdf.string());
  dialogs.Cancel();
  seam::ChooseMenuItem(f->menu_named("Menu_print"));
  EXPECT_FALSE(std::filesystem::exists(pdf));
  dialogs.Confirm();
  seam::ChooseMenuItem(f->menu_named("Menu_print"));
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 0u);
  std::filesystem::remove(pdf);
  dialogs.Confirm();
  seam::MouseClick(f->SpeedButton_print, 5, 5);
  Printer()->SetOutputFile("");
  EXPECT_TRUE(std::filesystem::exists(pdf));
  ASSERT_EQ(dialogs.Requests().size(), 3u);
  for (const seam::DialogRequest& r : dialogs.Requests()) EXPECT_EQ(r.kind, TDialogKind::Print);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(MainWindowBench, ANonWhiteBenchReadsTheBlackAndWhitePicturesAndKeepsTheHistory) {
  set_up();
  click(w->rq[1].x, w->rq[1].y);  // the flask, copied
  seam::ChooseMenuItem(f->menu_named("Menu_copy"));
  ASSERT_EQ(w->clip_type, 104);
  const int undo = f->undo_list.count();
  const auto shaded = w->bitmap[BMP_RQ + 1];
  f->set_bench_colour(static_cast<TColor>(0x00c0c0));
  EXPECT_EQ(w->background_mode, 0);
  EXPECT_EQ(w->picture_folder, w->program_folder + "/res/white");
  ASSERT_EQ(w->rq_count, 3);
  EXPECT_NE(w->bitmap[BMP_RQ + 1], shaded);
  EXPECT_EQ(w->rq[1].holder_type, 3011);
  EXPECT_EQ(w->clip_type, 0);
  EXPECT_EQ(f->undo_list.count(), undo);
  // Another colour only repaints; white goes back to the shaded set.
  const auto white_set = w->bitmap[BMP_RQ + 1];
  f->set_bench_colour(static_cast<TColor>(0x0000c0));
  EXPECT_EQ(w->bitmap[BMP_RQ + 1], white_set);
  f->set_bench_colour(static_cast<TColor>(0xffffff));
  EXPECT_EQ(w->background_mode, 1);
  EXPECT_EQ(w->picture_folder, w->program_folder + "/res");
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(MainWindowBench, TheBandsPictureIsItsInsideAndTheEditMenuFollowsTheSelection) {
  set_up();
  drag(340, 420, 290, 230);  // a band drawn from the lower right
  auto pic = f->band_picture();
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->Width(), 48);
  EXPECT_EQ(pic->Height(), 188);
  EXPECT_EQ(f->editing.rubber_band, (std::array<int32_t, 4>{290, 230, 340, 420}));
  // The flask's outline lies inside: the picture is not all white.
  bool drawn = false;
  for (int y = 0; y < pic->Height() && !drawn; ++y)
    for (int x = 0; x < pic->Width() && !drawn; ++x) drawn = pic->Canvas->Pixels[x][y] != static_cast<TColor>(0xffffff);
  EXPECT_TRUE(drawn);
  drag(100, 100, 101, 300);  // a band one pixel wide
  EXPECT_FALSE(f->band_picture());
  // The edit menu as the user opens it. Nothing selected: delete asks
  // nothing, copy copies nothing, property opens nothing.
  seam::MessageBoxResponder boxes;
  seam::ModalDriver user([](TForm& d) { d.ModalResult = mrCancel; });
  auto choose = [&](const char* name) { seam::ChooseMenuItem(f->menu_named(name)); };
  click(700, 550);
  choose("Menu_delete");
  choose("Menu_copy");
  choose("Menu_property");
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(w->clip_type, 0);
  EXPECT_EQ(user.Count(), 0);
  for (const char* name : {"Menu_copy", "Menu_cut", "Menu_delete", "Menu_property"})
    EXPECT_FALSE(f->menu_named(name)->Enabled) << name;
  // The flask clicked: copy takes it, delete asks, property opens its dialog.
  click(w->rq[1].x, w->rq[1].y);
  ASSERT_EQ(w->sel_index, 1);
  choose("Menu_copy");
  EXPECT_EQ(w->clip_type, 104);
  boxes.Answer(IDCANCEL);
  choose("Menu_delete");
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(w->rq_count, 3);
  choose("Menu_property");
  EXPECT_EQ(user.Count(), 1);
  // A stand, by its foot, has no property dialog but can be deleted.
  click(300, 395);
  ASSERT_EQ(w->sel_type, 301);
  choose("Menu_property");
  EXPECT_EQ(user.Count(), 1);
  EXPECT_FALSE(f->menu_named("Menu_property")->Enabled);
  boxes.Answer(IDCANCEL);
  choose("Menu_delete");
  EXPECT_EQ(boxes.Count(), 2);
  EXPECT_EQ(w->rq_count, 3);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

TEST_F(MainWindowBench, TheColourDialogAndPrintingReachTheirCommands) {
  set_up();
  seam::DialogResponder dialogs;
  dialogs.Color(static_cast<TColor>(0x00c0c0));
  f->Menu_set_ground_colorClick(nullptr);
  EXPECT_EQ(w->background_mode, 0);
  dialogs.Cancel();
  f->Menu_set_ground_colorClick(nullptr);
  EXPECT_EQ(w->background_mode, 0);
  // Printed into a file: one page is written; a cancelled dialog prints nothing.
  const auto pdf = dir / "bench.pdf";
  Printer()->SetOutputFile(pdf.string());
  dialogs.Cancel();
  f->Menu_printClick(nullptr);
  EXPECT_FALSE(std::filesystem::exists(pdf));
  dialogs.Confirm();
  f->Menu_printClick(nullptr);
  Printer()->SetOutputFile("");
  EXPECT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 0u);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

// A document saved zoomed, opened while the window is small, then the window
// grows: the bench is the scroll box times the zoom again and scrolls.
TEST_F(MainWindowBench, AZoomedDocumentOpenedInASmallWindowTakesTheGrownWindowTimesTheZoom) {
  f->Width = 700;
  f->Height = 500;
  seam::ProcessEvents();
  make(102, 200, 300, 250);
  f->SpeedButton28->Click();
  ASSERT_NEAR(w->zoom, 1.1, 1e-9);
  const AnsiString file = (dir / "zoomed.cem").string();
  ASSERT_TRUE(f->save_experiment_as(file));
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDNO);
  f->SpeedButton_newClick(nullptr);
  ASSERT_TRUE(f->open_experiment(file));
  ASSERT_NEAR(w->zoom, 1.1, 1e-9);
  f->Width = 1300;
  f->Height = 950;
  seam::ProcessEvents();
  const int bw = static_cast<int>(f->ScrollBox1->GetWidth() * 1.1),
            bh = static_cast<int>(f->ScrollBox1->GetHeight() * 1.1);
  EXPECT_EQ(f->Image1->GetWidth(), bw);
  EXPECT_EQ(f->Image1->GetHeight(), bh);
  EXPECT_EQ(f->Image1->Picture->Bitmap->Width(), bw);
  // The bench reaches past the box: it scrolls to its right edge.
  f->ScrollBox1->HorzPosition = bw;
  EXPECT_EQ(f->ScrollBox1->HorzPosition, bw - f->ScrollBox1->GetClientWidth());
  f->ScrollBox1->VertPosition = bh;
  EXPECT_EQ(f->ScrollBox1->VertPosition, bh - f->ScrollBox1->GetClientHeight());
  // The beaker is drawn where it stands (330, 275), its wall dark on white.
  const int x0 = w->rq[0].x - 33, y0 = w->rq[0].y - 44;
  int dark = 0;
  for (int y = y0; y < y0 + 88; ++y)
    for (int x = x0; x < x0 + 66; ++x) dark += (f->Image1->Picture->Bitmap->Canvas->Pixel(x, y) & 0xffffff) != 0xffffff;
  EXPECT_GT(dark, 100);
}

}  // namespace
}  // namespace reactsim::test

namespace reactsim::test {
namespace {

// 打印设置 on its side into a PDF file, then 打印: the whole bench is on the
// page, as tall as the page in the bench's proportions, the rest blank. A
// file in a folder that does not exist is told, and the bench is kept.
TEST_F(MainWindowBench, APageOnItsSideHoldsTheWholeBenchAndAFileThatCannotBeWrittenIsTold) {
  struct RestorePrinter {
    ~RestorePrinter() {
      Printer()->SetOrientation(poPortrait);
      Printer()->SetOutputFile("");
    }
  } restore;
  seam::DialogResponder dialogs;
  dialogs.Color(static_cast<TColor>(0x00c0c0));
  seam::ChooseMenuItem(f->menu_named("Menu_set_ground_color"));
  auto set_up_printer = [&](const std::filesystem::path& file) {
    seam::ModalDriver setup([&](TForm& form) {
      auto& s = dynamic_cast<TPrinterSetupForm&>(form);
      seam::MouseClick(s.LandscapeButton, 3, 3);
      s.PrinterBox->ItemIndex = s.PdfItem();
      s.FileEdit->Text = file.string();
      seam::MouseClick(s.OkButton, 5, 5);
    });
    seam::ChooseMenuItem(f->menu_named("Menu_print_set"));
  };
  const auto pdf = dir / "bench.pdf";
  set_up_printer(pdf);
  ASSERT_EQ(Printer()->Orientation(), poLandscape);
  dialogs.Confirm();
  seam::ChooseMenuItem(f->menu_named("Menu_print"));
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const TBitmap& bench = *f->Image1->Picture->Bitmap;
  const int pw = Printer()->PageWidth(), ph = Printer()->PageHeight();
  // At the page's width the bench would run past the page's foot.
  ASSERT_GT(static_cast<long long>(pw) * bench.Height(), static_cast<long long>(ph) * bench.Width());
  TCanvas* page = Printer()->Canvas();
  const int width = static_cast<int>(static_cast<long long>(ph) * bench.Width() / bench.Height());
  EXPECT_EQ(page->Pixel(width - 4, ph - 4) & 0xffffff, 0x00c0c0);
  EXPECT_EQ(page->Pixel(width + 4, ph / 2) & 0xffffff, 0xffffff);

  seam::MessageBoxResponder boxes;
  set_up_printer(dir / "no such folder" / "bench.pdf");
  dialogs.Confirm();
  seam::ChooseMenuItem(f->menu_named("Menu_print"));
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "打印机或打印文件无法写入。");
  EXPECT_FALSE(Printer()->Printing());
  EXPECT_EQ(bench.Canvas->Pixel(4, 4) & 0xffffff, 0x00c0c0);
}

// A tube put into an upright test tube's mouth from above: 倒置 turns the
// mouth to the bottom, and the tube no longer enters it from then on, on
// the bench and in the undo steps; 撤销 seats it again, 重做 takes it out.
TEST_F(MainWindowBench, ATubeInATestTubesMouthIsNoLongerInItOnceTheTestTubeIsTurnedOver) {
  make(101, 0, 300, 400);
  ASSERT_EQ(w->rq_count, 1);
  const int top = 400 - work_height(*w, 0) / 2;
  pick_part(1001, 1);
  click(300, top + 10);
  click(450, top - 60);
  seam::MouseClick(f->SpeedButton0, 5, 5);  // the arrow again
  ASSERT_EQ(w->dg_count, 1);
  ASSERT_EQ(w->dg[0].end1_type, 101);
  click(300, 400, mbRight);
  seam::ChooseMenuItem(f->menu_named("N45"));  // 倒置
  ASSERT_EQ(w->rq[0].pose, 1);
  EXPECT_EQ(w->dg[0].end1_type, 0) << "the closed end is up now";
  EXPECT_EQ(w->dg[0].end1_name, AnsiString());
  seam::ChooseMenuItem(f->menu_named("Menu_undo"));
  EXPECT_EQ(w->rq[0].pose, 0);
  EXPECT_EQ(w->dg[0].end1_type, 101);
  seam::ChooseMenuItem(f->menu_named("Menu_redo"));
  EXPECT_EQ(w->rq[0].pose, 1);
  EXPECT_EQ(w->dg[0].end1_type, 0);
}

}  // namespace
}  // namespace reactsim::test
