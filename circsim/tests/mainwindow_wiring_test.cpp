// The main window's pickers while placing, the dial viewer's life, and the
// curve tool with the curve's dialog.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "circsim/dialogs/curve_dialog.h"
#include "circsim/dialogs/dial_dialogs.h"
#include "circsim/dialogs/lamp_dialogs.h"
#include "circsim/documents/ele_document.h"
#include "circsim/mainwindow/main_form.h"
#include "circsim/tests/circuit_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"

namespace circsim::testing {
namespace {

class MainWindowWiring : public ::testing::Test {
protected:
  TForm1 f{nullptr};
  PromptsRecorder prompts;
  std::vector<std::string> messages;
  World& w = *f.world;
  void SetUp() override {
    prompts.on_message = [this](const AnsiString& t) { messages.push_back(t.str()); };
    w.ports.prompts = &prompts;
  }
  void TearDown() override { w.ports = default_ports(); }
  void click(int tool, int x, int y) {
    f.select_tool(tool);
    f.Image1MouseDown(nullptr, mbLeft, TShiftState(), x, y);
    f.Image1MouseUp(nullptr, mbLeft, TShiftState(), x, y);
  }
  // Places a meter of `type`, the arrangement picker answered with `button`
  // (1 left, 2 right, 0 its close box); returns how many pickers showed.
  int place_meter(int type, int button, int x = 300, int y = 200) {
    seam::ModalDriver driver([&](TForm& form) {
      auto& p = dynamic_cast<TForm39&>(form);
      EXPECT_EQ(p.meter_type, type);
      if (button == 1) p.SpeedButton1->Click();
      if (button == 2) p.SpeedButton2->Click();
    });
    click(type, x, y);
    return driver.Count();
  }
};

TEST_F(MainWindowWiring, PlacingAMeterAsksForItsTerminalArrangement) {
  struct Case {
    int type;
    int button;
    int state;
  } cases[] = {{T_DUAL_VOLTMETER, 1, 2}, {T_DUAL_VOLTMETER, 0, 1}, {T_DUAL_AMMETER, 2, 1},
               {T_DUAL_AMMETER, 1, 2},   {T_VOLTMETER, 1, 2},      {T_GALVANOMETER, 0, 1}};
  for (const Case& c : cases) {
    f.SpeedButton8Click(nullptr);
    EXPECT_EQ(place_meter(c.type, c.button), 1) << c.type;
    int state = 0;
    if (c.type == T_DUAL_VOLTMETER) state = w.fact_3_15vbiao_tab[0].state;
    else if (c.type == T_DUAL_AMMETER) state = w.fact_06_3abiao_tab[0].state;
    else state = w.fact_two_obj_tab[0].state;
    EXPECT_EQ(state, c.state) << c.type << " button " << c.button;
    EXPECT_EQ(w.tool, 0);
  }
  // A part without a dial asks nothing.
  f.SpeedButton8Click(nullptr);
  EXPECT_EQ(place_meter(T_RESISTOR, 1), 0);
  EXPECT_EQ(two_obj_count(w), 1);
}

TEST_F(MainWindowWiring, PlacingALampOffersTheCommonBulbsForThatLamp) {
  // A first lamp keeps the placement's ratings (close box) so the second
  // one's preset must land in slot 1 only.
  int shown = 0;
  double rated_first = 0;
  for (int preset : {-1, 3}) {
    seam::ModalDriver driver([&](TForm& form) {
      ++shown;
      if (preset >= 0) dynamic_cast<TForm32&>(form).choose(preset);
    });
    click(T_LAMP, 200 + 100 * shown, 200);
    if (preset < 0) rated_first = w.fact_two_obj_tab[0].p4;
  }
  EXPECT_EQ(shown, 2);
  ASSERT_EQ(two_obj_count(w), 2);
  EXPECT_EQ(w.fact_two_obj_tab[0].p4, rated_first);
  EXPECT_NE(w.fact_two_obj_tab[1].p4, rated_first);
  // Preset 3 is the 220 V, 40 W bulb: 1210 ohm at its rating.
  EXPECT_DOUBLE_EQ(w.fact_two_obj_tab[1].p4, 1210);
  EXPECT_DOUBLE_EQ(w.fact_two_obj_tab[1].p2, 40);
}

TEST_F(MainWindowWiring, TheLampDialogPicksItsRatedBrightnessFromThePictures) {
  {
    seam::ModalDriver close_picker([](TForm&) {});
    click(T_LAMP, 300, 200);
  }
  ASSERT_EQ(two_obj_count(w), 1);
  w.editor.sel_type = T_LAMP;
  w.editor.sel_index = 0;
  struct Case {
    int clicked;  // picture clicked in the brightness form, 0 for its close box
    int level;    // the level the lamp keeps after OK
  } cases[] = {{6, 6}, {0, 6}, {10, 10}, {3, 3}};
  for (const Case& c : cases) {
    int pickers = 0;
    seam::ModalDriver driver([&](TForm& form) {
      if (auto* picker = dynamic_cast<TBrightnessForm*>(&form)) {
        ++pickers;
        // Only pictures 3 to 10 can be picked.
        EXPECT_EQ(picker->Image[1], nullptr);
        EXPECT_NE(picker->Image[9], nullptr);
        if (c.clicked) picker->Image[c.clicked - 1]->OnMouseUp(nullptr, mbLeft, TShiftState(), 5, 5);
        return;
      }
      auto& d = dynamic_cast<TForm10&>(form);
      d.SpeedButton1->Click();
      d.BitBtn1Click(nullptr);
    });
    f.PropertiesClick(nullptr);
    EXPECT_EQ(pickers, 1);
    EXPECT_EQ(static_cast<int>(w.fact_two_obj_tab[0].p3), c.level) << c.clicked;
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowWiring, TheDialViewerShowsForPointerMetersAndClosesWithItsMeter) {
  place_meter(T_DUAL_VOLTMETER, 0);
  place_meter(T_RESISTOR, 0, 500, 300);
  // Made when it is first shown; until then the world's viewer is never open.
  EXPECT_EQ(f.Form42, nullptr);
  EXPECT_FALSE(w.ports.dial_viewer->dial_viewer_open());

  // The menu item shows only for the pointer meters.
  w.editor.sel_type = T_RESISTOR;
  w.editor.sel_index = 0;
  f.PopupMenu1Popup(nullptr);
  EXPECT_FALSE(f.N73->Visible);
  EXPECT_FALSE(f.N72->Visible);
  w.editor.sel_type = T_DUAL_VOLTMETER;
  f.PopupMenu1Popup(nullptr);
  EXPECT_TRUE(f.N73->Visible);

  f.N73Click(nullptr);
  ASSERT_NE(f.Form42, nullptr);
  EXPECT_EQ(w.ports.dial_viewer, f.Form42);
  EXPECT_TRUE(f.Form42->dial_viewer_open());
  EXPECT_EQ(f.Form42->viewer_type, T_DUAL_VOLTMETER);
  EXPECT_EQ(AnsiString(f.Form42->Label[2]->Caption).str(), "V");
  // The needle at zero (150 degrees) is a plain red line: one pixel in each
  // column it crosses.
  TCanvas& dial = *f.Form42->Image1->Picture->Bitmap->Canvas;
  for (int x = 40; x <= 200; x += 20) {
    int red = 0;
    for (int y = 140; y < 274; ++y) red += dial.Pixels[x][y] == clRed;
    EXPECT_EQ(red, 1) << "column " << x;
  }
  // Shown again for the same meter it stays open.
  f.N73Click(nullptr);
  EXPECT_TRUE(f.Form42->dial_viewer_open());

  f.DeleteClick(nullptr);
  EXPECT_EQ(w.fact_3_15vbiao_tab[0].state, 0);
  EXPECT_FALSE(f.Form42->dial_viewer_open());
  EXPECT_TRUE(messages.empty());
}

TEST_F(MainWindowWiring, NewAndOpenCloseTheDialViewerBeforeTheTablesEmpty) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("circsim-wiring-" + std::to_string(getpid()));
  fs::create_directories(dir);
  place_meter(T_DUAL_AMMETER, 0);
  TStringList lines;
  write_ele(w, lines);
  const AnsiString path((dir / "meter.ele").string());
  lines.SaveToFile(path);

  for (int reader = 0; reader < 2; ++reader) {
    if (reader == 1) { ASSERT_TRUE(f.open_file(path)); }
    w.editor.sel_type = T_DUAL_AMMETER;
    w.editor.sel_index = 0;
    f.N73Click(nullptr);
    ASSERT_TRUE(f.Form42->dial_viewer_open());
    // The document read again holds a meter of the same id: the viewer
    // must not carry over to it.
    if (reader == 0) ASSERT_TRUE(f.open_file(path));
    else f.SpeedButton8Click(nullptr);
    EXPECT_FALSE(f.Form42->dial_viewer_open()) << (reader == 0 ? "open" : "new");
  }
  fs::remove_all(dir);
}

TEST_F(MainWindowWiring, TheCurveToolPlacesEightCurvesEachWithItsFrame) {
  click(TOOL_CURVE, 300, 200);
  const FUN_GRAPH& g = w.fun_graph_tab[0];
  EXPECT_EQ(g.in_use, 1);
  EXPECT_EQ(g.x, 300);
  EXPECT_EQ(g.y, 200);
  EXPECT_EQ(g.origin_dx, -60.0f);
  EXPECT_EQ(g.origin_dy, 60.0f);
  EXPECT_EQ(w.tool, 0);
  EXPECT_EQ(w.editor.sel_index, 0);
  TBitmap* b = w.fun_graph_bmp[0].get();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Width(), 240);
  EXPECT_EQ(b->Height(), 240);
  EXPECT_EQ(b->Canvas->Pixel(2, 2), g.back_color);
  // The canvas shows the curve's picture about its centre.
  EXPECT_EQ(f.Image1->Picture->Bitmap->Canvas->Pixel(300 - 118, 200 - 118), g.back_color);

  for (int k = 1; k < 8; ++k) click(TOOL_CURVE, 100 + 20 * k, 100);
  EXPECT_EQ(w.fun_graph_tab[7].in_use, 1);
  EXPECT_TRUE(messages.empty());
  click(TOOL_CURVE, 600, 300);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "您已经用完了实验室中的函数对象。");
  EXPECT_EQ(w.fun_graph_tab[8].in_use, 0);
  EXPECT_EQ(w.tool, TOOL_CURVE);  // refused: the tool stays
}

TEST_F(MainWindowWiring, TheCurveDialogOpensFromPropertiesAndTheFrameIsRedrawn) {
  click(TOOL_CURVE, 300, 200);
  click(0, 300, 250);  // a click on the curve selects it
  ASSERT_EQ(w.editor.sel_type, TOOL_CURVE);
  ASSERT_EQ(w.editor.sel_index, 0);
  TBitmap* b = w.fun_graph_bmp[0].get();
  ASSERT_NE(b, nullptr);
  struct Case {
    bool ok;
    TColor back;
  } cases[] = {{true, clYellow}, {false, clBlue}};
  for (const Case& c : cases) {
    // A recorded stroke on the picture, which a fresh frame wipes.
    b->Canvas->Pixels[5][125] = clRed;
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm_fungraph&>(form);
      d.Shape1->SetColour(c.back);
      if (c.ok) d.BitBtn2Click(nullptr);
    });
    f.SpeedButton_props->Click();
    EXPECT_EQ(driver.Count(), 1);
    const TColor kept = c.ok ? c.back : clYellow;  // Cancel keeps the colour before
    EXPECT_EQ(w.fun_graph_tab[0].back_color, kept) << c.ok;
    EXPECT_EQ(b->Canvas->Pixel(5, 125), kept) << c.ok;
  }
  // Properties on a free curve slot shows nothing.
  w.editor.sel_index = 5;
  seam::ModalDriver none([](TForm&) {});
  f.PropertiesClick(nullptr);
  EXPECT_EQ(none.Count(), 0);
}

}  // namespace
}  // namespace circsim::testing
