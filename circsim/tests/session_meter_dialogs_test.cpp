// The meters', the bell's and the lamps' property dialogs as the user opens
// them on a placed part with 属性: what they show, what typing and the buttons do and
// what OK leaves in the experiment.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "circsim/dialogs/dial_dialogs.h"
#include "circsim/dialogs/lamp_dialogs.h"
#include "circsim/dialogs/meter_dialogs.h"
#include "circsim/dialogs/part_dialog_frame.h"
#include "circsim/dialogs/simple_part_dialogs.h"
#include "circsim/tests/session_fixture.h"
#include "circsim/variables/part_variables.h"
#include "platform/win/keys.h"

namespace circsim::testing {
namespace {

// A pointer voltmeter placed from the menu opens on its 0-15 V range; the
// 0-3 V button shows that range's resistance, and a resistance typed there
// is its range's on OK, the other range four times as large above it.
TEST_F(Session, ThePointerVoltmetersRangesAreSetOneAtATime) {
  {
    seam::ModalDriver picker([](TForm& form) { form.ModalResult = mrCancel; });  // the arrangement as it stands
    place("仪表", "普通伏特表", 300, 300);
  }
  click(300, 300);
  ASSERT_EQ(w().editor.sel_type, T_DUAL_VOLTMETER);
  const FACT_3_15VBIAO& v = w().fact_3_15vbiao_tab[static_cast<std::size_t>(w().editor.sel_index)];
  struct Seen {
    bool second_checked = false, second_box_shown = false;
    std::string second_box, first_box;
  } seen;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm24&>(form);
    seen.second_checked = d.RadioButton2->Checked;
    seen.second_box_shown = d.Edit2->Visible && !d.Edit1->Visible;
    seen.second_box = d.Edit2->GetText().str();
    seam::MouseClick(d.RadioButton1, 4, 4);
    seen.first_box = d.Edit1->Visible ? d.Edit1->GetText().str() : "(hidden)";
    d.Edit1->Text = "";
    seam::TypeText(d.Edit1, "1000");
    d.BitBtn1->Click();
    if (d.ModalResult == mrNone) d.BitBtn3->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_TRUE(seen.second_checked);
  EXPECT_TRUE(seen.second_box_shown);
  EXPECT_EQ(seen.second_box, "4990");
  EXPECT_EQ(seen.first_box, "990");
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  EXPECT_DOUBLE_EQ(v.r1, 1000);
  EXPECT_DOUBLE_EQ(v.r2, 4000);
  EXPECT_EQ(v.range, 3);
}

// A digital voltmeter's dialog lists its variable under the name as it is
// typed; Cancel keeps the old name, OK takes the new one with its variable.
TEST_F(Session, TheDigitalVoltmetersVariableFollowsTheNameTyped) {
  {
    seam::ModalDriver picker([](TForm& form) { form.ModalResult = mrCancel; });
    place("仪表", "数字伏特表", 300, 300);
  }
  click(300, 300);
  ASSERT_EQ(w().editor.sel_type, T_VOLTMETER);
  const FACT_TWO_OBJ& m = w().fact_two_obj_tab[static_cast<std::size_t>(w().editor.sel_index)];
  const std::string old_name = m.name.str();
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    std::string listed, after_typing;
    bool closed = false;
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TForm37&>(form);
      listed = d.StringGrid1->Cells(1, 1).get().str();
      seam::PressKey(d.Edit1, VK_END);
      seam::TypeText(d.Edit1, "2");
      after_typing = d.StringGrid1->Cells(1, 1).get().str();
      (ok ? d.BitBtn1 : d.BitBtn3)->Click();
      closed = d.ModalResult != mrNone;
      if (!closed) d.ModalResult = mrCancel;
    });
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
    EXPECT_TRUE(closed);
    EXPECT_EQ(listed, old_name + ".u");
    EXPECT_EQ(after_typing, old_name + "2.u");
    EXPECT_EQ(m.name.str(), ok ? old_name + "2" : old_name);
  }
  EXPECT_GE(find_variable(w(), (old_name + "2.u").c_str()), 0);
  EXPECT_LT(find_variable(w(), (old_name + ".u").c_str()), 0);
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
}

// The digital ammeter's and ohmmeter's dialogs list the variables each
// carries under the name as it stands; a name in use is refused before the
// resistance is looked at, a resistance of 0 after it, and OK renames the
// variables.
TEST_F(Session, TheDigitalAmmetersAndOhmmetersDialogsCheckTheNameFirst) {
  const struct {
    const char* part;
    int type;
    const char* listed;  // the grid's rows after the header, with "#" for the name
    const char* new_name;
  } meters[] = {
      {"数字安培表", T_AMMETER, "电流=#.i ", "表甲"},
      {"数字欧姆表", T_OHMMETER, "电压=#.u 电流=#.i 输出功率=#.p ", "表乙"},
  };
  place("电阻", "普通电阻", 150, 150);
  const std::string taken = w().fact_two_obj_tab[0].name.str();
  int x = 300;
  for (const auto& m : meters) {
    SCOPED_TRACE(m.part);
    {
      seam::ModalDriver picker([](TForm& form) { form.ModalResult = mrCancel; });
      place("仪表", m.part, x, 300);
    }
    click(x, 300);
    ASSERT_EQ(w().editor.sel_type, m.type);
    const FACT_TWO_OBJ& meter = w().fact_two_obj_tab[static_cast<std::size_t>(w().editor.sel_index)];
    const std::string old_name = meter.name.str();
    const double r = meter.r;
    std::string listed, refusals;
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TDigitalMeterForm&>(form);
      for (int row = 1; row < d.StringGrid1->RowCount(); ++row)
        listed += d.StringGrid1->Cells(0, row).get().str() + "=" + d.StringGrid1->Cells(1, row).get().str() + " ";
      d.Edit1->Text = taken.c_str();
      if (d.Edit2) d.Edit2->Text = "0";
      d.BitBtn1->Click();
      d.Edit1->Text = m.new_name;
      d.BitBtn1->Click();
      refusals = shown_texts();
      if (d.Edit2) d.Edit2->Text = "2";
      d.BitBtn1->Click();
      if (d.ModalResult == mrNone) d.BitBtn3->Click();
    });
    boxes.Clear();
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
    std::string expected = m.listed;
    for (std::size_t at = expected.find('#'); at != std::string::npos; at = expected.find('#'))
      expected.replace(at, 1, old_name);
    EXPECT_EQ(listed, expected);
    const bool with_r = m.type == T_AMMETER;
    EXPECT_EQ(refusals, with_r ? "对象名称已存在！\n请输入一个大于零的实数。\n" : "对象名称已存在！\n");
    EXPECT_EQ(meter.name.str(), m.new_name);
    EXPECT_EQ(meter.r, with_r ? 2 : r);
    EXPECT_GE(find_variable(w(), (std::string(m.new_name) + ".i").c_str()), 0);
    EXPECT_LT(find_variable(w(), (old_name + ".i").c_str()), 0);
    x += 250;
  }
}

// The bell's dialog refuses a start current of 0 with its message and keeps
// the bell as it was.
TEST_F(Session, TheBellsDialogRefusesAStartCurrentOfNought) {
  place("输出", "电铃", 300, 300);
  click(300, 300);
  ASSERT_EQ(w().editor.sel_type, T_BELL);
  const FACT_TWO_OBJ& bell = w().fact_two_obj_tab[static_cast<std::size_t>(w().editor.sel_index)];
  bool still_open = false;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm15&>(form);
    d.Edit2->Text = "0";
    d.BitBtn1->Click();
    still_open = d.ModalResult == mrNone;
    d.BitBtn3->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_TRUE(still_open);
  EXPECT_EQ(shown_texts(), "电铃的起震电流必须是正实数。\n");
  EXPECT_DOUBLE_EQ(bell.p2, 0.5);
}

// The galvanometer's and the bell's dialogs refuse each bad resistance or
// start current with its own message, keep the box's focus and the dialog
// open, and leave the part as it was.
TEST_F(Session, TheGalvanometersAndBellsBadValuesAreRefusedOneByOne) {
  {
    seam::ModalDriver picker([](TForm& form) { form.ModalResult = mrCancel; });
    place("仪表", "灵敏电流计", 300, 300);
  }
  place("输出", "电铃", 600, 300);
  const FACT_TWO_OBJ& galvanometer = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& bell = w().fact_two_obj_tab[1];
  ASSERT_EQ(galvanometer.type, T_GALVANOMETER);
  ASSERT_EQ(bell.type, T_BELL);
  const struct {
    int x;
    const char *resistance, *start_current;  // nullptr: the bell's only
    const char* message;
    int refused;  // 1: the resistance's box, 2: the start current's
  } cases[] = {
      {300, "0", nullptr, "内部电阻的阻值必须大于0。", 1},   {300, "abc", nullptr, "内部电阻的阻值必须是一个实数。", 1},
      {600, "-1", "0.5", "电铃的电阻必须是正实数。", 1},     {600, "x", "0.5", "电铃的电阻必须是正实数。", 1},
      {600, "20", "abc", "电铃的起震电流必须是正实数。", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.resistance) + " " + (c.start_current ? c.start_current : ""));
    click(c.x, 300);
    boxes.Clear();
    bool still_open = false;
    int refused = 0;
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TPartForm&>(form);
      TEdit* boxes_in_order[2] = {nullptr, nullptr};
      if (auto* g = dynamic_cast<TForm13*>(&form)) boxes_in_order[0] = g->Edit1;
      if (auto* b = dynamic_cast<TForm15*>(&form)) {
        boxes_in_order[0] = b->Edit1;
        boxes_in_order[1] = b->Edit2;
        b->Edit2->Text = c.start_current;
      }
      ASSERT_NE(boxes_in_order[0], nullptr);
      boxes_in_order[0]->Text = c.resistance;
      d.BitBtn1->Click();
      still_open = d.ModalResult == mrNone;
      for (int k = 0; k < 2; ++k)
        if (boxes_in_order[k] && d.refused_field == boxes_in_order[k]) refused = k + 1;
      d.BitBtn3->Click();
    });
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
    EXPECT_TRUE(still_open);
    EXPECT_EQ(shown_texts(), std::string(c.message) + "\n");
    EXPECT_EQ(refused, c.refused);
  }
  EXPECT_DOUBLE_EQ(galvanometer.r, 95);
  EXPECT_DOUBLE_EQ(bell.r, 20);
  EXPECT_DOUBLE_EQ(bell.p2, 0.5);
}

// A signal lamp opens red and unlit; the colour clicked lights the header,
// OK keeps it, and the dialog opens on it the next time.
TEST_F(Session, TheSignalLampsColourIsClickedAndKept) {
  place("输出", "信号灯", 300, 300);
  click(300, 300);
  ASSERT_EQ(w().editor.sel_type, T_SIGNAL_LAMP);
  const FACT_TWO_OBJ& lamp = w().fact_two_obj_tab[static_cast<std::size_t>(w().editor.sel_index)];
  int opened_on = 0, header_before = -1, header_after = -1;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm21&>(form);
    for (int c = 0; c < 7; ++c)
      if (d.Colour[c]->Checked) opened_on = c + 1;
    header_before = d.shown_colour;
    seam::MouseClick(d.Colour[5], 4, 4);  // 蓝色
    header_after = d.shown_colour;
    d.BitBtn1->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_EQ(opened_on, 1);
  EXPECT_EQ(header_before, 0);  // unlit
  EXPECT_EQ(header_after, 6);
  EXPECT_EQ(lamp.p3, 6);
  seam::ModalDriver again([&](TForm& form) {
    auto& d = dynamic_cast<TForm21&>(form);
    opened_on = 0;
    for (int c = 0; c < 7; ++c)
      if (d.Colour[c]->Checked) opened_on = c + 1;
    header_before = d.shown_colour;
    d.BitBtn3->Click();
  });
  f->SpeedButton_props->Click();
  EXPECT_EQ(opened_on, 6);
  EXPECT_EQ(header_before, 6);
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
}

// Whether two pictures are the same size and show the same pixels.
bool same_picture(TBitmap& a, TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height() || a.Width() == 0) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Canvas->Pixel(x, y) != b.Canvas->Pixel(x, y)) return false;
  return true;
}

// Each common bulb offered when a lamp is placed from the menu is named by
// its button, and 属性 then opens on its rated voltage (two figures),
// power and maximum current, with its brightness on the picture button;
// leaving the picker by its close box keeps the lamp's 10 V, 10 W.
TEST_F(Session, TheCommonBulbChosenAtPlacingIsWhatTheLampsDialogShows) {
  static const struct {
    int preset;  // -1: the picker closed
    const char *caption, *volts, *watts, *amps;
    int level;
  } bulbs[] = {
      {0, "2.5V   0.3A   0.75W", "2.5", "0.75", "0.6", 3},
      {1, "3.8V   0.3A   1.14W", "3.8", "1.14", "0.6", 7},
      {2, "6.3V  0.15A  0.95W", "6.3", "0.95", "0.3", 4},
      {3, "220V   40W", "2.2E2", "40", "0.36", 3},
      {4, "220V   60W", "2.2E2", "60", "0.54", 6},
      {5, "220V  100W", "2.2E2", "100", "0.9", 8},
      {-1, "", "10", "10", "1.5", 8},
  };
  int x = 100;
  for (const auto& b : bulbs) {
    SCOPED_TRACE(::testing::Message() << b.preset);
    std::string caption;
    {
      seam::ModalDriver picker([&](TForm& form) {
        auto& p = dynamic_cast<TForm32&>(form);
        if (b.preset < 0) {
          form.Close();
          return;
        }
        caption = p.Preset[b.preset]->GetCaption().str();
        seam::MouseClick(p.Preset[b.preset], 20, 20);
      });
      place("输出", "小灯泡", x, 300);
      ASSERT_EQ(picker.Count(), 1);
    }
    if (b.preset >= 0) { EXPECT_EQ(caption, b.caption); }
    click(x, 300);
    ASSERT_EQ(w().editor.sel_type, T_LAMP);
    std::string volts, watts, amps;
    bool glyph = false;
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TForm10&>(form);
      volts = d.Edit1->GetText().str();
      watts = d.Edit2->GetText().str();
      amps = d.Edit3->GetText().str();
      glyph = same_picture(*d.SpeedButton1->Glyph, *w().bulb_bmp[static_cast<std::size_t>(b.level - 1)].get());
      d.BitBtn3->Click();
    });
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
    EXPECT_EQ(volts, b.volts);
    EXPECT_EQ(watts, b.watts);
    EXPECT_EQ(amps, b.amps);
    EXPECT_TRUE(glyph);
    x += 150;
  }
}

// The lamp's 变量列表 page names the lamp's three variables after the name
// typed on the first page; OK renames them and keeps 显示名称与参数 ticked.
TEST_F(Session, TheLampsVariablesFollowTheNameTypedInItsDialog) {
  {
    seam::ModalDriver picker([](TForm& form) { dynamic_cast<TForm32&>(form).Preset[3]->Click(); });  // 220 V 40 W
    place("输出", "小灯泡", 400, 300);
  }
  click(400, 300);
  ASSERT_EQ(w().editor.sel_type, T_LAMP);
  const FACT_TWO_OBJ& lamp = w().fact_two_obj_tab[static_cast<std::size_t>(w().editor.sel_index)];
  const std::string old_name = lamp.name.str();
  std::string grid;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm10&>(form);
    d.Edit4->Text = "";
    seam::TypeText(d.Edit4, "台灯");
    seam::MouseClick(d.PageControl1->Tab(1), 5, 5);
    for (int row = 0; row <= 3; ++row)
      grid +=
          AnsiString(d.StringGrid1->Cells(0, row)).str() + "=" + AnsiString(d.StringGrid1->Cells(1, row)).str() + " ";
    seam::MouseClick(d.PageControl1->Tab(0), 5, 5);
    d.CheckBox1->Checked = true;
    d.BitBtn1->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_EQ(grid, "变量说明=变量名 电压=台灯.u 电流=台灯.i 消耗功率=台灯.p ");
  EXPECT_EQ(lamp.name.str(), "台灯");
  for (const char* v : {"台灯.u", "台灯.i", "台灯.p"}) EXPECT_GE(find_variable(w(), v), 0) << v;
  EXPECT_LT(find_variable(w(), (old_name + ".u").c_str()), 0);
  EXPECT_EQ(lamp.show_label, 1);
}

// The pointer meters' dialogs refuse a resistance that is no number, not
// above 0 or not below the range's bound with their messages, and a name in
// use after it; each refusal keeps the dialog open and the meter as it was.
TEST_F(Session, ThePointerMetersRefuseBadResistancesAndATakenName) {
  place("电阻", "普通电阻", 150, 150);
  const std::string taken = w().fact_two_obj_tab[0].name.str();
  {
    seam::ModalDriver pickers([](TForm& form) { form.ModalResult = mrCancel; });
    place("仪表", "普通伏特表", 400, 400);
    place("仪表", "普通安培表", 700, 400);
  }
  const FACT_3_15VBIAO& v = w().fact_3_15vbiao_tab[0];
  const FACT_06_3ABIAO& a = w().fact_06_3abiao_tab[0];
  ASSERT_EQ(v.x, 400);
  ASSERT_EQ(a.x, 700);
  const double v_r1 = v.r1, v_r2 = v.r2, a_r1 = a.r1, a_r2 = a.r2;
  const std::string v_name = v.name.str(), a_name = a.name.str();
  const struct {
    bool volts;
    const char* typed;
    const char* name;  // nullptr: as it stands
    const char* message;
  } cases[] = {
      {true, "abc", nullptr, "内阻的阻值必须是一个实数."},
      {true, "0", nullptr, "内阻的阻值必须大于零且小于1e12欧姆."},
      {true, "1e12", nullptr, "内阻的阻值必须大于零且小于1e12欧姆."},
      {true, "500", taken.c_str(), "对象名称已存在！"},
      {false, "x", nullptr, "内阻的阻值必须是一个实数."},
      {false, "-0.5", nullptr, "内阻的阻值必须大于零且小于100欧姆."},
      {false, "100", nullptr, "内阻的阻值必须大于零且小于100欧姆."},
      {false, "0.5", taken.c_str(), "对象名称已存在！"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed));
    click(c.volts ? v.x : a.x, c.volts ? v.y : a.y);
    ASSERT_EQ(w().editor.sel_type, c.volts ? T_DUAL_VOLTMETER : T_DUAL_AMMETER);
    boxes.Clear();
    bool still_open = false;
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TDualRangeForm&>(form);
      TEdit* box = d.RadioButton1->Checked ? d.Edit1 : d.Edit2;
      box->Text = c.typed;
      if (c.name) d.Edit3->Text = c.name;
      d.BitBtn1->Click();
      still_open = d.ModalResult == mrNone;
      d.BitBtn3->Click();
    });
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
    EXPECT_TRUE(still_open);
    EXPECT_EQ(shown_texts(), std::string(c.message) + "\n");
  }
  EXPECT_EQ(v.r1, v_r1);
  EXPECT_EQ(v.r2, v_r2);
  EXPECT_EQ(a.r1, a_r1);
  EXPECT_EQ(a.r2, a_r2);
  EXPECT_EQ(v.name.str(), v_name);
  EXPECT_EQ(a.name.str(), a_name);
}

// The galvanometer's sensitivity is chosen from its list with the keys; OK
// keeps it and the dialog opens on it the next time.
TEST_F(Session, TheGalvanometersSensitivityIsChosenFromItsList) {
  {
    seam::ModalDriver picker([](TForm& form) { form.ModalResult = mrCancel; });
    place("仪表", "灵敏电流计", 300, 300);
  }
  click(300, 300);
  ASSERT_EQ(w().editor.sel_type, T_GALVANOMETER);
  const FACT_TWO_OBJ& g = w().fact_two_obj_tab[static_cast<std::size_t>(w().editor.sel_index)];
  std::string opened_on;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm13&>(form);
    opened_on = d.ComboBox1->GetText().str();
    seam::PressKey(d.ComboBox1, VK_DOWN);
    d.BitBtn1->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_EQ(opened_on, "*1");
  EXPECT_DOUBLE_EQ(g.p2, 10);
  seam::ModalDriver again([&](TForm& form) {
    auto& d = dynamic_cast<TForm13&>(form);
    opened_on = d.ComboBox1->GetText().str();
    d.BitBtn3->Click();
  });
  f->SpeedButton_props->Click();
  EXPECT_EQ(opened_on, "*10");
}

// A pointer ammeter placed from the menu opens on its 0-3 A range with that
// range's resistance; 使用默认值 and OK on the 0-0.6 A range keep the
// resistances as they were and the range chosen.
TEST_F(Session, ThePointerAmmeterOpensOnItsThreeAmpRange) {
  {
    seam::ModalDriver picker([](TForm& form) { form.ModalResult = mrCancel; });
    place("仪表", "普通安培表", 300, 300);
  }
  click(300, 300);
  ASSERT_EQ(w().editor.sel_type, T_DUAL_AMMETER);
  const FACT_06_3ABIAO& a = w().fact_06_3abiao_tab[static_cast<std::size_t>(w().editor.sel_index)];
  bool three_amps = false;
  std::string shown, low_range;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm25&>(form);
    three_amps = d.RadioButton2->Checked && d.Edit2->Visible;
    shown = d.Edit2->GetText().str();
    seam::MouseClick(d.RadioButton1, 4, 4);
    low_range = d.Edit1->GetText().str();
    d.Edit1->Text = "7";
    d.BitBtn2->Click();  // 使用默认值
    d.BitBtn1->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_TRUE(three_amps);
  EXPECT_EQ(shown, "0.025");
  EXPECT_EQ(low_range, "0.125");
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  EXPECT_NEAR(a.r1, 0.025, 1e-15);
  EXPECT_NEAR(a.r2, 0.1, 1e-15);
  EXPECT_EQ(a.range, 3);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// 查看指针表盘 on a pointer ammeter's pop-up menu shows its enlarged dial,
// the amperes scales round its arc, with the needle where the current into
// its 0.6 A post stands on the inner scale; the needle follows the current
// when the resistor in the loop is changed in its dialog.
TEST_F(Session, TheDialViewerShowsTheAmmetersCurrentOnItsEnlargedDial) {
  place("电源", "1.5 V 干电池", 150, 200);
  place("电阻", "普通电阻", 450, 200);
  {
    seam::ModalDriver picker([](TForm& form) { dynamic_cast<TForm39&>(form).SpeedButton2->Click(); });
    place("仪表", "普通安培表", 300, 450);
  }
  const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& r = w().fact_two_obj_tab[1];
  const FACT_06_3ABIAO& am = w().fact_06_3abiao_tab[0];
  wire(cell.term_b, am.t_r2.id);  // the cell's + into the 0.6 A post
  wire(am.t_com.id, r.term_a);
  wire(r.term_b, cell.term_a);
  auto set_ohms = [&](const char* ohms) {
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TForm2&>(form);
      d.ComboBox1->Text = ohms;
      d.BitBtn1->Click();
    });
    click(450, 209);  // below the wire across it
    ASSERT_EQ(w().editor.sel_type, T_RESISTOR);
    f->SpeedButton_props->Click();
  };
  set_ohms("5");
  tick();

  click(300, 450, mbRight);
  ASSERT_EQ(w().editor.sel_type, T_DUAL_AMMETER);
  seam::ChooseMenuItem(item_of(f->PopupMenu1->Items, {"查看指针表盘"}));
  TForm42& viewer = *f->Form42;
  ASSERT_TRUE(viewer.Visible);
  std::string labels;
  for (int k = 1; k <= 10; ++k) labels += viewer.Label[k]->GetCaption().str() + "|";
  EXPECT_EQ(labels, "0|A|0|1|2|3|0.2|0.4|0.6||");

  // Red along the needle from the pivot (218, 273), 200 pixels out.
  auto needle_at = [&](double degrees) {
    const double a = degrees * 3.14159265358979 / 180;
    const TBitmap& dial = *viewer.Image1->Picture->Bitmap;
    int red = 0;
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy) {
        const TColor c = dial.Canvas->Pixel(218 + static_cast<int>(200 * std::cos(a)) + dx,
                                            273 - static_cast<int>(200 * std::sin(a)) + dy);
        red += c == clRed ? 1 : 0;
      }
    return red > 0;
  };
  // 1.5 V over 5 ohm and the 0.125 ohm to the 0.6 A post: 0.29 A, near the
  // middle of the inner scale's 0.6.
  const double at_5 = 150 - (1.5 / 5.125 / 0.6) * 120;
  EXPECT_TRUE(needle_at(at_5));
  EXPECT_FALSE(needle_at(150));
  set_ohms("10");
  tick();
  const double at_10 = 150 - (1.5 / 10.125 / 0.6) * 120;
  EXPECT_TRUE(needle_at(at_10));
  EXPECT_FALSE(needle_at(at_5));
  viewer.close_viewer();
}

}  // namespace
}  // namespace circsim::testing
