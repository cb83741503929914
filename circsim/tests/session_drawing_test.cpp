// The parts as the canvas shows them after the user placed, set and wired
// them: value texts, pictures drawn transparent in their white, columns
// behind glass, meters' readings and wires on a rheostat in either mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "circsim/dialogs/adjustable_part_dialogs.h"
#include "circsim/dialogs/lamp_dialogs.h"
#include "circsim/dialogs/part_dialog_frame.h"
#include "circsim/dialogs/simple_part_dialogs.h"
#include "circsim/editing/wire_tool.h"
#include "circsim/mainwindow/box_forms.h"
#include "circsim/tests/session_fixture.h"
#include "platform/testing/modal.h"
#include "platform/vcl/sysutils.h"

namespace circsim::testing {
namespace {

// 属性 on the part under (x, y) with 显示参数 ticked, then 确定.
void show_values(TForm1& f, int x, int y) {
  seam::MouseClick(f.Image1, x, y);
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TPartForm&>(form);
    d.CheckBox1->Checked = true;
    d.BitBtn1->Click();
  });
  f.SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
}

// Every part's value texts are written in the value font: blue, whatever
// the display mode.
TEST_F(Session, ValueTextsAreWrittenInBlue) {
  place("电阻", "普通电阻", 200, 150);    // box (29, 10): the text above y 140
  place("其他", "电磁继电器", 500, 200);  // texts at (-40, -60) and (-40, -45)
  show_values(*f, 200, 150);
  show_values(*f, 500, 200);
  ASSERT_EQ(w().fact_two_obj_tab[0].show_label, 1);
  ASSERT_EQ(w().dcjdq_tab[0].show_label, 1);
  const struct { int left, top, right, bottom; } texts[] = {{171, 125, 320, 140}, {460, 140, 660, 170}};
  for (int mode = 0; mode < 2; ++mode) {
    SCOPED_TRACE(mode);
    for (const auto& t : texts) {
      int blue = 0, other = 0;
      for (int y = t.top; y < t.bottom; ++y)
        for (int x = t.left; x < t.right; ++x) {
          const TColor c = pixel(x, y);
          if (c == clBlue) ++blue;
          else if (c != clWhite) ++other;
        }
      EXPECT_GT(blue, 40) << t.left;
      EXPECT_EQ(other, 0) << t.left;
    }
    f->SpeedButton_symbols->Click();  // 符号
  }
}

// The pictures are drawn transparent in the colour of their bottom-left
// pixel: the scale over the water gauge lets the water show through at its
// level, and the relay keeps the dark edge of its base.
TEST_F(Session, TheWaterShowsThroughTheGaugesScaleAndTheRelayKeepsItsEdges) {
  place_from_box("水位计", 400, 300);
  place("其他", "电磁继电器", 700, 300);
  const TColor water = TColor(0x00F7B6A8);
  ASSERT_EQ(w().fact_two_obj_tab[0].p3, 18);  // the surface at y + 19
  EXPECT_EQ(pixel(400, 300 + 40), water);
  EXPECT_EQ(pixel(400, 300 + 10), clWhite);
  drag(400, 318, 400, 270);  // the surface dragged up to y - 30
  ASSERT_EQ(w().fact_two_obj_tab[0].p3, -30);
  EXPECT_EQ(pixel(400, 300 - 20), water);
  EXPECT_EQ(pixel(400, 300 - 40), clWhite);
  // The relay's base: its top edge at y + 16, dark grey over the brown.
  EXPECT_EQ(pixel(700, 300 + 16), TColor(0x00404040));
  EXPECT_EQ(pixel(700 - 43, 300 + 22), TColor(0x00404040));
}

// The gauges show their contact: the water-level gauge two probes hanging
// from its posts, the thermometer a probe down its tube from the upper post
// and a wire from the lower post to the bulb, each probe's tip at the mark
// the water or the column closes the circuit at; no wire runs straight from
// post to post.
TEST_F(Session, AGaugesContactProbesEndWhereItsLevelClosesTheCircuit) {
  place_from_box("水位计", 400, 300);
  place_from_box("温度计", 700, 300);
  const TColor contact = RGB(150, 150, 150);
  const struct {
    const char* gauge;
    int x, dx, above, below;  // the probe's column, a row above and below its tip
  } probes[] = {{"水位计", 400, -23, 3, 10}, {"水位计", 400, 22, 3, 10}, {"温度计", 700, -19, -35, -25}};
  for (const auto& p : probes) {
    EXPECT_EQ(pixel(p.x + p.dx, 300 + p.above), contact) << p.gauge << " " << p.dx;
    EXPECT_NE(pixel(p.x + p.dx, 300 + p.below), contact) << p.gauge << " " << p.dx;
  }
  EXPECT_EQ(pixel(700 + 30, 300 + 109), contact);  // the bulb's wire
  EXPECT_NE(pixel(700 + 52, 300), contact);
}

// The thermometer's black column runs from the level its handle was dragged
// to down to the bulb, seen through the glass in either display mode.
TEST_F(Session, TheThermometersColumnRisesAndFallsWithItsHandle) {
  place_from_box("温度计", 700, 300);
  const FACT_TWO_OBJ& t = w().fact_two_obj_tab[0];
  ASSERT_EQ(t.type, T_THERMOMETER);
  drag(690, 300 + static_cast<int>(t.p3), 690, 0);  // to the top
  ASSERT_EQ(t.p3, -90);
  for (int mode = 0; mode < 2; ++mode) {
    SCOPED_TRACE(mode);
    for (const int y : {-88, 0, 90}) EXPECT_EQ(pixel(700 - 14, 300 + y), clBlack) << y;
    f->SpeedButton_symbols->Click();  // 符号
  }
  drag(690, 300 - 90, 690, 300 + 40);
  ASSERT_EQ(t.p3, 40);
  for (const int y : {-88, 0, 38}) EXPECT_NE(pixel(700 - 14, 300 + y), clBlack) << y;
  for (const int y : {42, 90}) EXPECT_EQ(pixel(700 - 14, 300 + y), clBlack) << y;
}

// A picture placed with the picture tool is drawn at its own size centred
// on the click, under the parts placed over it, with a red frame once it is
// clicked.
TEST_F(Session, APictureStandsAtItsSizeUnderThePartsAndInsideItsFrame) {
  TBitmap picture(60, 40);
  picture.Canvas->Brush->Color = clLime;
  picture.Canvas->FillRect(TRect(0, 0, 60, 40));
  const AnsiString path = dir + "绿块.bmp";
  picture.SaveToFile(path);
  dialogs.FileName(path);
  f->SpeedButton_picture->Click();
  click(400, 300);
  ASSERT_EQ(w().pic_tab[0].in_use, 1);
  EXPECT_EQ(pixel(400 - 30, 300 - 20), clLime);
  EXPECT_EQ(pixel(400 + 29, 300 + 19), clLime);
  EXPECT_EQ(pixel(400 - 31, 300), clWhite);
  EXPECT_EQ(pixel(400 + 30, 300), clWhite);
  EXPECT_EQ(pixel(400, 300 - 21), clWhite);
  place("电阻", "普通电阻", 400, 300);
  const int ink = [&] {
    int n = 0;
    for (int y = 300 - 8; y <= 300 + 8; ++y)
      for (int x = 400 - 20; x <= 400 + 20; ++x) n += pixel(x, y) != clLime;
    return n;
  }();
  EXPECT_GT(ink, 100);                           // the resistor over the picture
  EXPECT_EQ(pixel(400 - 28, 300 - 18), clLime);  // beside it
  click(400 + 25, 300 - 15);
  ASSERT_EQ(w().editor.sel_type, TOOL_PICTURE);
  EXPECT_EQ(pixel(400 - 30, 300 - 20), clRed);
  EXPECT_EQ(pixel(400 + 29, 300 - 15), clRed);
  EXPECT_EQ(pixel(400, 300 + 19), clRed);
}

// The pixels of the canvas that differ from `text` drawn alone in the value
// font on white with its corner at (x, y), in its top `rows` rows.
int differs_from_text(TForm1& f, int x, int y, const AnsiString& text, int rows = 15) {
  TBitmap alone;
  TCanvas& c = *alone.Canvas;
  c.Font->Assign(f.world->editor.label2_font);
  const int w = c.TextWidth(text) + 4, h = 15;
  alone.SetSize(w, h);
  c.Brush->Color = clWhite;
  c.FillRect(TRect{0, 0, w, h});
  c.Font->Assign(f.world->editor.label2_font);
  c.Brush->Style = bsClear;
  c.TextOut(0, 0, text);
  TCanvas& canvas = *f.Image1->Picture->Bitmap->Canvas;
  int n = 0;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < w; ++i) n += canvas.Pixel(x + i, y + j) != c.Pixel(i, j);
  return n;
}

// A battery pack set with its dialog to show its values writes the voltage
// and resistance of one cell and the number of cells, one line above the
// other over its picture; a storage pack's cell gives 2 volts.
TEST_F(Session, ABatteryPackShowsItsCellsValuesAndCount) {
  const struct {
    const char* part;
    const char* volts;
  } packs[] = {{"干电池组", "1.5"}, {"蓄电池组", "2"}};
  int x = 300;
  for (const auto& p : packs) {
    SCOPED_TRACE(p.part);
    place("电源", p.part, x, 300);
    click(x, 300);
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TPackForm&>(form);
      d.Edit1->Text = "0.5";
      d.Edit2->Text = "4";
      d.CheckBox1->Checked = true;
      d.BitBtn1->Click();
    });
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
    const FACT_TWO_OBJ& pack = w().fact_two_obj_tab[static_cast<std::size_t>(w().editor.sel_index)];
    const Pair half = pack.extent[pack.state - 1];
    const std::string lines[] = {std::string("单节电压: ") + p.volts + " 伏特", "单节内阻: 0.5 欧姆", "串联节数: 4 节"};
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(differs_from_text(*f, pack.x - half.x, pack.y - half.y - 45 + 15 * k, lines[k].c_str()), 0) << lines[k];
    x += 400;
  }
}

// A battery pack's picture tells no number of cells or voltage of its own,
// whatever its dialog sets: the dry-cell pack shows a cell at each end with
// dots between (two cells in a row through their bodies), the storage pack's
// case no lettering (the white ground never shows through it).
// A resistor of any resistance is drawn from one picture: its body shows
// no colour bands, which a pupil would read as a value (brown, black, red,
// gold: 1000 ohm) whatever its dialog set. Across the body, between its
// ends, the canvas holds one colour only, for 1 ohm as for 10.
TEST_F(Session, AResistorsPictureClaimsNoValueOfItsOwn) {
  int x = 200;
  for (const char* ohms : {"1", "10"}) {
    SCOPED_TRACE(ohms);
    place("电阻", "普通电阻", x, 300);
    click(x, 300);
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TForm2&>(form);
      d.ComboBox1->Text = ohms;
      d.BitBtn1->Click();
    });
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
    ASSERT_EQ(w().fact_two_obj_tab[static_cast<std::size_t>(w().editor.sel_index)].r, std::atof(ohms));
    click(x, 500);  // nothing selected: no frame over the picture
    const TColor body = pixel(x, 301);
    EXPECT_NE(body, clWhite);
    for (int j = -4; j <= 5; ++j)
      for (int i = -14; i <= 14; ++i) EXPECT_EQ(pixel(x + i, 300 + j), body) << i << ", " << j;
    x += 200;
  }
}

TEST_F(Session, ABatteryPacksPictureClaimsNoCountOrVoltage) {
  int x = 200;
  for (const char* part : {"干电池组", "蓄电池组"})
    for (const char* cells : {"2", "6"}) {
      SCOPED_TRACE(std::string(part) + " " + cells);
      place("电源", part, x, 300);
      click(x, 300);
      seam::ModalDriver dialog([&](TForm& form) {
        auto& d = dynamic_cast<TPackForm&>(form);
        d.Edit2->Text = cells;
        d.BitBtn1->Click();
      });
      f->SpeedButton_props->Click();
      ASSERT_EQ(dialog.Count(), 1);
      const FACT_TWO_OBJ& pack = w().fact_two_obj_tab[static_cast<std::size_t>(w().editor.sel_index)];
      ASSERT_EQ(pack.p2, std::atof(cells));
      click(x, 500);  // nothing selected: no frame over the picture
      if (std::string(part) == "干电池组") {
        int runs = 0;
        for (int i = -47; i <= 47; ++i)
          runs += pixel(x + i, 308) == RGB(40, 90, 170) && pixel(x + i - 1, 308) != RGB(40, 90, 170);
        EXPECT_EQ(runs, 2);
      } else {
        int ground = 0;
        for (int j = -40; j <= 44; ++j)
          for (int i = -45; i <= 45; ++i) ground += pixel(x + i, 300 + j) == clWhite;
        EXPECT_EQ(ground, 0);
      }
      x += 220;
    }
}

// The rheostat's winding runs just where its slider's contact goes, from
// the middle of the slider at the left stop (46 units left of the centre)
// to the middle at the right stop (47 right): it reaches neither beyond.
TEST_F(Session, ARheostatsWindingEndsWhereItsSliderStops) {
  place("电阻", "滑动变阻器", 500, 300);
  click(500, 500);
  const TColor winding = RGB(170, 110, 40);
  int left = 100, right = -100;
  for (int j = -6; j <= 10; ++j)
    for (int i = -96; i <= 96; ++i)
      if (pixel(500 + i, 300 + j) == winding) left = std::min(left, i), right = std::max(right, i);
  EXPECT_GE(left, -47);
  EXPECT_LE(left, -44);
  EXPECT_GE(right, 45);
  EXPECT_LE(right, 48);
}

// A cell, a battery or the supply set with its dialog to show its values
// writes its voltage over its internal resistance above its picture (the
// lines' lowest rows are left out: the terminal marks stand there); the 9 V
// battery's unit stands two spaces after the number.
TEST_F(Session, ACellShowsItsVoltageAndInternalResistance) {
  const struct {
    const char* part;
    const char* volts;  // typed into the supply's dialog, fixed for a cell
    const char* lines[2];
  } sources[] = {
      {"超级电源", "12", {"电压值: 12 伏特", "内阻值: 0.25 欧姆"}},
      {"1.5 V 干电池", nullptr, {"电压值: 1.5 伏特", "内阻值: 0.25 欧姆"}},
      {"蓄电池", nullptr, {"电压值: 2 伏特", "内阻值: 0.25 欧姆"}},
      {"9 V 电池", nullptr, {"电压值: 9 伏特", "内阻值: 0.25  欧姆"}},
  };
  int x = 100;
  for (const auto& s : sources) {
    SCOPED_TRACE(s.part);
    place("电源", s.part, x, 300);
    click(x, 300);
    seam::ModalDriver dialog([&](TForm& form) {
      if (auto* supply = dynamic_cast<TForm3*>(&form)) {
        supply->Edit1->Text = s.volts;
        supply->Edit2->Text = "0.25";
      } else {
        dynamic_cast<TCellForm&>(form).Edit1->Text = "0.25";
      }
      auto& d = dynamic_cast<TPartForm&>(form);
      d.CheckBox1->Checked = true;
      d.BitBtn1->Click();
    });
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
    const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[static_cast<std::size_t>(w().editor.sel_index)];
    ASSERT_EQ(cell.show_label, 1);
    const Pair half = cell.extent[cell.state - 1];
    for (int k = 0; k < 2; ++k)
      EXPECT_EQ(differs_from_text(*f, cell.x - half.x, cell.y - half.y - 30 + 15 * k, s.lines[k], 12), 0) << s.lines[k];
    x += 180;
  }
}

// A rheostat set in its dialog to show its values writes its whole
// resistance and its slider's place over its picture and over its symbol;
// the slider dragged along the rod on the canvas changes the place shown.
TEST_F(Session, ARheostatShowsItsResistanceAndWhereItsSliderStands) {
  place("电阻", "滑动变阻器", 500, 300);
  const FACT_HDBZQ& h = w().hdbzq_tab[0];
  click(h.x, h.y + 10);
  ASSERT_EQ(w().editor.sel_type, T_RHEOSTAT);
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm7&>(form);
    d.Edit1->Text = "20";
    d.TrackBar1->Position = 29;
    d.CheckBox1->Checked = true;
    d.BitBtn1->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  ASSERT_EQ(h.show_label, 1);
  for (int mode = 0; mode < 2; ++mode) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(differs_from_text(*f, h.x - 50, h.y - 65, "总阻值: 20 欧姆"), 0);
    EXPECT_EQ(differs_from_text(*f, h.x - 50, h.y - 50, "滑片位置: 29 %"), 0);
    f->SpeedButton_symbols->Click();  // 符号
  }
  // The knob's middle in picture mode, dragged 31 units to the right.
  const int kx = h.x + static_cast<int>(93 * h.slider) - 46, ky = h.y - 20;
  drag(kx, ky, kx + 31, ky);
  ASSERT_NEAR(h.slider, 0.29 + 31.0 / 93, 0.02);
  const std::string shown = "滑片位置: " + std::string(FloatToStr(100 * h.slider).c_str()) + " %";
  EXPECT_EQ(differs_from_text(*f, h.x - 50, h.y - 50, shown.c_str()), 0) << shown;
  EXPECT_NE(differs_from_text(*f, h.x - 50, h.y - 50, "滑片位置: 29 %"), 0);
}

// In the symbol display the rheostat's slider arrow is grabbed where it is
// drawn and follows the pointer along the rod: dragged 21 units right from
// the middle, the ratio becomes 0.7 and the arrow stands 11 units right of
// the centre.
TEST_F(Session, ARheostatsSymbolArrowIsDraggedAlongTheRod) {
  place("电阻", "滑动变阻器", 500, 300);
  const FACT_HDBZQ& h = w().hdbzq_tab[0];
  ASSERT_DOUBLE_EQ(h.slider, 0.5);
  f->SpeedButton_symbols->Click();              // 符号
  EXPECT_EQ(pixel(500 - 1, 300 - 8), clBlack);  // the stem at trunc(60 x 0.5) - 31
  drag(500 - 1, 300 - 10, 500 + 20, 300 - 10);
  EXPECT_DOUBLE_EQ(h.slider, 0.7);
  EXPECT_EQ(pixel(500 + 11, 300 - 8), clBlack);
  EXPECT_NE(pixel(500 - 1, 300 - 8), clBlack);
}

// A 220 V 100 W lamp on the supply glows more as the supply's voltage is
// raised in its dialog, stays dark on a few volts, and once burnt out by
// too much current shows no glow at all.
TEST_F(Session, ALampsGlowGrowsWithItsPowerUntilItBurnsOut) {
  place("电源", "超级电源", 200, 500);
  {
    seam::ModalDriver picker([](TForm& form) { dynamic_cast<TForm32&>(form).Preset[5]->Click(); });  // 220 V 100 W
    place("输出", "小灯泡", 600, 300);
  }
  const FACT_TWO_OBJ& supply = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& lamp = w().fact_two_obj_tab[1];
  wire(supply.term_b, lamp.term_a);
  wire(lamp.term_b, supply.term_a);
  const auto glow = [&] {
    int n = 0;
    for (int y = 300 - 40; y < 300 + 40; ++y)
      for (int x = 600 - 40; x < 600 + 40; ++x) {
        const TColor c = pixel(x, y);
        const int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
        n += r > 200 && g > 170 && b < r - 30;  // yellow, pale or deep
      }
    return n;
  };
  std::vector<int> glows;
  for (const char* volts : {"1.5", "120", "300", "600"}) {
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TForm3&>(form);
      d.Edit1->Text = volts;
      d.BitBtn1->Click();
    });
    click(200, 500);
    ASSERT_EQ(w().editor.sel_type, T_SUPPLY);
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
    tick(8);
    glows.push_back(glow());
  }
  // The yellow terminal marks are all the unlit lamp shows.
  EXPECT_GT(glows[1], glows[0] + 100);
  EXPECT_GT(glows[2], glows[1] + 100);
  EXPECT_EQ(lamp.broken, 1);
  EXPECT_EQ(glows[3], glows[0]);
}

// A digital ohmmeter wired across a resistor set with its dialog shows the
// resistance in its window, yellow on black, in three figures at most.
TEST_F(Session, TheOhmmeterShowsTheResistanceAcrossItsTerminals) {
  const struct {
    const char* ohms;
    const char* shown;
  } cases[] = {{"90", "90"}, {"1000", "1E3"}};
  int y = 200;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ohms);
    place("仪表", "数字欧姆表", 300, y);
    const FACT_TWO_OBJ& meter = w().fact_two_obj_tab[static_cast<std::size_t>(two_obj_count(w()) - 1)];
    place("电阻", "普通电阻", 600, y);
    const FACT_TWO_OBJ& r = w().fact_two_obj_tab[static_cast<std::size_t>(two_obj_count(w()) - 1)];
    click(600, y);
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TForm2&>(form);
      d.ComboBox1->Text = c.ohms;
      d.BitBtn1->Click();
    });
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
    wire(meter.term_a, r.term_a);
    wire(meter.term_b, r.term_b);
    tick(3);
    TBitmap alone;
    TCanvas& a = *alone.Canvas;
    alone.SetSize(54, 15);
    a.Brush->Color = clBlack;
    a.FillRect(TRect{0, 0, 54, 15});
    a.Font->Assign(w().editor.label1_font);
    a.Brush->Style = bsClear;
    a.TextOut(0, 0, c.shown);
    int differing = 0;
    for (int j = 0; j < 15; ++j)
      for (int i = 0; i < 54; ++i) differing += pixel(meter.x - 27 + i, meter.y - 4 + j) != a.Pixel(i, j);
    EXPECT_EQ(differing, 0) << c.shown;
    y += 250;
  }
}

// The multimeter turned to its x10 resistance range by clicks on its knob:
// its needle rests on the left while its terminals are open and swings to
// full deflection on the right once a wire joins them.
TEST_F(Session, TheMultimetersNeedleSwingsRightWhenItsTerminalsAreJoined) {
  place_from_box("万用表", 400, 300);
  const FACT_TWO_OBJ& m = w().fact_two_obj_tab[0];
  for (int k = 0; k < 6; ++k) click(390, 385);
  ASSERT_EQ(m.p2, 0);
  // Whether the needle passes near the middle of its visible length at
  // 135 degrees (resting) or at 45 degrees (full deflection).
  const auto red_near = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (pixel(x + dx, y + dy) == clRed) return true;
    return false;
  };
  tick(2);
  EXPECT_TRUE(red_near(400 - 106, 300 - 62));
  EXPECT_FALSE(red_near(400 + 81, 300 - 62));
  Pair a, b;
  ASSERT_TRUE(terminal_point(w(), m.term_a, a));
  ASSERT_TRUE(terminal_point(w(), m.term_b, b));
  click(a.x, a.y);
  click(a.x + 80, a.y + 15);
  click(b.x, b.y);
  tick(2);
  EXPECT_TRUE(red_near(400 + 81, 300 - 62));
  EXPECT_FALSE(red_near(400 - 106, 300 - 62));
}

// The multimeter's dial is read as a scale: ten divisions of the volt and
// milliampere ranges along its arc, and the needle, resting on the left
// while the terminals are open and on the right once a wire joins them, lies
// inside the dial window up to its tip, never out on the dark case.
TEST_F(Session, TheMultimetersNeedleSweepsAScaleInsideItsDialWindow) {
  place_from_box("万用表", 400, 300);
  const FACT_TWO_OBJ& m = w().fact_two_obj_tab[0];
  for (int k = 0; k < 6; ++k) click(390, 385);
  ASSERT_EQ(m.p2, 0);
  const int px = 400 - 12, py = 300 + 32;  // the needle's hidden pivot
  const auto along = [&](double deg, double r) {
    const double a = deg * std::numbers::pi / 180;
    return Pair{px + static_cast<int>(std::lround(r * std::cos(a))),
                py - static_cast<int>(std::lround(r * std::sin(a)))};
  };
  const auto near = [&](Pair p, TColor c) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (pixel(p.x + dx, p.y + dy) == c) return true;
    return false;
  };
  const TColor the_case = RGB(40, 40, 45);
  tick(2);
  for (int k = 0; k <= 10; ++k) EXPECT_TRUE(near(along(135 - 9 * k, 155), clBlack)) << "division " << k;
  EXPECT_TRUE(near(along(135, 150), clRed));
  EXPECT_FALSE(near(along(135, 182), the_case)) << "beyond the resting needle's tip";
  Pair a, b;
  ASSERT_TRUE(terminal_point(w(), m.term_a, a));
  ASSERT_TRUE(terminal_point(w(), m.term_b, b));
  click(a.x, a.y);
  click(a.x + 80, a.y + 15);
  click(b.x, b.y);
  tick(2);
  EXPECT_TRUE(near(along(45, 150), clRed));
  EXPECT_FALSE(near(along(45, 182), the_case)) << "beyond the needle's tip at full scale";
}

// The pointer voltmeter, ammeter and microammeter read against their dial's
// divisions: the figures stand on the divisions where the needle points for
// a third, two thirds and the whole of full scale (the voltmeter's 5, 10 and
// 15 V, the microammeter's 100, 200 and 300 uA), not between two of them.
TEST_F(Session, APointerMetersDivisionsStandWhereItsNeedlePointsForItsFigures) {
  {
    seam::ModalDriver pickers([](TForm& form) { form.ModalResult = mrCancel; });
    place("仪表", "普通伏特表", 200, 300);
    place("仪表", "普通安培表", 450, 300);
  }
  place_from_box("微安表", 700, 300);
  const struct {
    const char* meter;
    int x;
    double zero;
  } cases[] = {{"伏特表", 200, 143.664}, {"安培表", 450, 143.664}, {"微安表", 700, 144.744}};
  tick(2);
  for (const auto& c : cases)
    for (int third = 1; third <= 3; ++third) {
      const double a = (c.zero - 107.328 * third / 3) * std::numbers::pi / 180;
      const int tx = c.x - 1 + static_cast<int>(std::lround(53 * std::cos(a)));
      const int ty = 300 + 16 - static_cast<int>(std::lround(53 * std::sin(a)));
      bool division = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) division = division || pixel(tx + dx, ty + dy) == clBlack;
      EXPECT_TRUE(division) << c.meter << " at " << third << " thirds of full scale";
    }
}

// Switched to symbols with 符号, a rheostat moves its outer terminals to the
// symbol's, and a wire on two of them is drawn to where they now stand.
TEST_F(Session, ARheostatsWireFollowsItsTerminalsIntoTheSymbol) {
  place("电阻", "滑动变阻器", 500, 300);
  const FACT_HDBZQ& h = w().hdbzq_tab[0];
  Pair a, b;
  ASSERT_TRUE(terminal_point(w(), h.ends[0].a, a));  // the rod's left end
  ASSERT_TRUE(terminal_point(w(), h.ends[2].a, b));  // the coil's left end
  EXPECT_EQ(a, (Pair{500 - 94, 300 - 23}));
  EXPECT_EQ(b, (Pair{500 - 46, 300 + 19}));
  click(a.x, a.y);
  click(350, 450);
  click(b.x, b.y);
  ASSERT_EQ(wire_count(w()), 4);  // the rheostat's three inner wires and ours
  const TColor ink = w().dianxian_tab[3].color;
  ASSERT_EQ(w().dianxian_tab[3].kind, WIRE_USER);
  f->SpeedButton_symbols->Click();
  ASSERT_TRUE(terminal_point(w(), h.ends[0].a, a));
  ASSERT_TRUE(terminal_point(w(), h.ends[2].a, b));
  EXPECT_EQ(a, (Pair{500 - 63, 300 - 15}));
  EXPECT_EQ(b, (Pair{500 - 63, 300 + 6}));
  // A few pixels from each terminal along its leg toward the bend.
  const auto ink_near = [&](int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (pixel(x + dx, y + dy) == ink) return true;
    return false;
  };
  for (const Pair& t : {a, b}) {
    const double lx = 350 - t.x, ly = 450 - t.y, len = std::sqrt(lx * lx + ly * ly);
    EXPECT_TRUE(ink_near(static_cast<int>(t.x + 8 * lx / len), static_cast<int>(t.y + 8 * ly / len))) << t.y;
  }
  EXPECT_FALSE(ink_near(500 - 94, 300 - 23));
}

// 电流 draws an arrow head on each leg of a wire that carries current,
// pointing the way the current flows (out of the cell's + end); 编辑 >
// 显示电流方向 takes the arrows off again and leaves the canvas as it was.
TEST_F(Session, TheCurrentButtonAndItsMenuItemShowAndHideTheCurrentsArrows) {
  place("电源", "1.5 V 干电池", 300, 300);
  place("电阻", "普通电阻", 600, 500);
  const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& r = w().fact_two_obj_tab[1];
  Pair plus, minus, r_a, r_b;
  ASSERT_TRUE(terminal_point(w(), cell.term_b, plus));
  ASSERT_TRUE(terminal_point(w(), cell.term_a, minus));
  ASSERT_TRUE(terminal_point(w(), r.term_a, r_a));
  ASSERT_TRUE(terminal_point(w(), r.term_b, r_b));
  ASSERT_GT(plus.x, minus.x);  // the + end on the right
  // Out of the + end to the right, down to the resistor, back to the - end.
  click(plus.x, plus.y);
  click(800, plus.y);
  click(r_b.x, r_b.y);
  click(minus.x, minus.y);
  click(minus.x, r_a.y);
  click(r_a.x, r_a.y);
  tick(2);
  ASSERT_GT(std::fabs(cell.i), 0.1);
  const TColor ink = w().dianxian_tab[0].color;
  // Ink a little above the first leg, `dx` from its middle.
  const int mid = (plus.x + 800) / 2;
  const auto barb = [&](int dx) {
    for (int y = plus.y - 4; y <= plus.y - 2; ++y)
      if (pixel(mid + dx, y) == ink) return true;
    return false;
  };
  const auto canvas = [&] {
    std::vector<TColor> v;
    for (int y = 0; y < 700; y += 2)
      for (int x = 0; x < 900; x += 2) v.push_back(pixel(x, y));
    return v;
  };
  const std::vector<TColor> plain = canvas();
  EXPECT_FALSE(barb(-10));
  f->SpeedButton3->Click();  // 电流
  EXPECT_TRUE(barb(-10));    // the head points right, its barbs trail behind it
  EXPECT_FALSE(barb(10));
  choose({"编辑(&E)", "显示电流方向"});
  EXPECT_FALSE(barb(-10));
  EXPECT_EQ(canvas(), plain);
}

// The first and the last row of dark ink in the canvas's rectangle.
struct InkRows {
  int top = -1, bottom = -1;
};
InkRows dark_rows(TForm1& f, int x0, int y0, int x1, int y1) {
  InkRows r;
  TCanvas& canvas = *f.Image1->Picture->Bitmap->Canvas;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const TColor c = canvas.Pixel(x, y);
      if ((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF) < 300) {
        if (r.top < 0) r.top = y;
        r.bottom = y;
        break;
      }
    }
  return r;
}

// A note typed with the note tool sets its text as a chemist writes it: a
// digit after a letter sinks below the line (H2O), a digit or sign before a
// sign or the line's end rises above it (Fe3+), a digit after a space stays
// on the line, and the word after a double bar stands in small type above
// the bar.
TEST_F(Session, ANotesDigitsAndSignsSinkAndRiseAsInAFormula) {
  TFont font;
  font.Name = "宋体";
  font.Height = -24;
  font.Color = clNavy;
  const char* lines[] = {"HO", "H2O", "H 2O", "Fe3+", "C══点燃 CO"};
  int y = 60;
  for (const char* line : lines) {
    dialogs.Font(font);
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TForm6&>(form);
      d.BitBtn1->Click();  // 选择字体
      d.Memo1->Lines->Add(line);
      d.BitBtn2->Click();
    });
    f->SpeedButton_note->Click();
    click(100, y);
    ASSERT_EQ(dialog.Count(), 1) << line;
    y += 80;
  }
  tick(2);
  InkRows rows[5];
  for (int k = 0; k < 5; ++k) {
    const ZHU_SHI_S& z = w().zhu_shi_s_tab[k];
    ASSERT_EQ(z.in_use, 1);
    ASSERT_GT(z.w, 20) << lines[k];
    rows[k] = dark_rows(*f, z.x, z.y - 30, z.x + z.w, z.y + 50);
    ASSERT_GE(rows[k].top, 0) << lines[k];
    rows[k].top -= z.y;
    rows[k].bottom -= z.y;
  }
  const InkRows plain = rows[0];
  EXPECT_GT(rows[1].bottom, plain.bottom + 2);  // H2O: the 2 below the line
  EXPECT_LE(rows[1].top, plain.top);
  EXPECT_LE(rows[2].bottom, plain.bottom + 1);  // H 2O: on the line
  EXPECT_LT(rows[3].top, plain.top - 2);        // Fe3+: above it
  EXPECT_LE(rows[3].bottom, plain.bottom + 1);
  EXPECT_LT(rows[4].top, plain.top - 2);  // 点燃 over the bar
}

// A note of three lines in a 12-pixel font sets them 13 pixels apart (1.1
// times the height, cut down), and a click on it frames it in red exactly
// as wide as its widest line and as tall as its lines.
TEST_F(Session, ANotesLinesStandAFontHeightAndATenthApartAndAClickFramesThem) {
  TFont font;
  font.Name = "宋体";
  font.Height = -12;
  font.Color = clNavy;
  dialogs.Font(font);
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm6&>(form);
    d.BitBtn1->Click();  // 选择字体
    for (const char* line : {"HHH", "HHHHHH", "HH"}) d.Memo1->Lines->Add(line);
    d.BitBtn2->Click();
  });
  f->SpeedButton_note->Click();
  click(200, 200);
  ASSERT_EQ(dialog.Count(), 1);
  const ZHU_SHI_S& z = w().zhu_shi_s_tab[0];
  ASSERT_EQ(z.in_use, 1);
  EXPECT_EQ(z.h, 39);  // 3 x 12 x 1.1 = 39.6
  // Each line's ink starts as far below its own top as the first line's.
  const InkRows first = dark_rows(*f, z.x, z.y, z.x + z.w, z.y + 13);
  ASSERT_GE(first.top, z.y);
  for (int k = 1; k < 3; ++k) {
    const InkRows r = dark_rows(*f, z.x, z.y + 13 * k, z.x + z.w, z.y + 13 * k + 13);
    EXPECT_EQ(r.top - 13 * k, first.top) << k;
  }
  const InkRows widest = dark_rows(*f, z.x + z.w / 2 + 2, z.y, z.x + z.w, z.y + 39);
  // Only the second line reaches the right half.
  EXPECT_GE(widest.top, z.y + 13);
  EXPECT_LT(widest.bottom, z.y + 26);
  click(z.x + 5, z.y + 5);
  ASSERT_EQ(w().editor.sel_type, TOOL_ANNOTATION);
  EXPECT_EQ(pixel(z.x, z.y + 20), clRed);
  EXPECT_EQ(pixel(z.x + z.w - 1, z.y + 20), clRed);
  EXPECT_NE(pixel(z.x + z.w + 1, z.y + 20), clRed);
  EXPECT_EQ(pixel(z.x + z.w / 2, z.y + z.h - 1), clRed);
  EXPECT_NE(pixel(z.x + z.w / 2, z.y + z.h + 1), clRed);
}

}  // namespace
}  // namespace circsim::testing
