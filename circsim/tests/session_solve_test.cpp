// The solve as the user meets it: parts placed and wired on the canvas, the
// values their variables and pictures show, and the circuit the solver
// cannot hold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "circsim/dialogs/adjustable_part_dialogs.h"
#include "circsim/dialogs/lamp_dialogs.h"
#include "circsim/dialogs/meter_dialogs.h"
#include "circsim/dialogs/simple_part_dialogs.h"
#include "circsim/dialogs/warning_form.h"
#include "circsim/model/maintenance.h"
#include "circsim/tests/session_fixture.h"
#include "circsim/variables/part_variables.h"
#include "platform/testing/clock.h"
#include "platform/testing/modal.h"
#include "platform/testing/sound.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/sound.h"

namespace circsim::testing {
namespace {

TEST_F(Session, ACircuitOfTooManyUnknownsIsRefusedOnceUntilItIsSmallerAgain) {
  // 125 resistors from the component menu, four of them on their own row;
  // a wire joins the first two. 375 branch unknowns, the wire and a ground
  // wire for each of the 123 lone resistors: 499, still solved.
  for (int k = 0; k < 4; ++k) place("电阻", "普通电阻", 200 + 150 * k, 150);
  for (int k = 4; k < 125; ++k) place("电阻", "普通电阻", 40 + (k % 18) * 40, 420 + (k / 18) * 25);
  ASSERT_EQ(two_obj_count(w()), 125);
  auto part = [&](int k) { return w().fact_two_obj_tab[static_cast<std::size_t>(k)]; };
  wire(part(0).term_b, part(1).term_a);
  tick(3);
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  EXPECT_EQ(wire_count(w()), 1);  // the ground wires leave with the solve
  // A 126th resistor and a second wire: 378 + 2 + 123 = 503, refused with
  // its message once, whatever the ticks that follow.
  place("电阻", "普通电阻", 900, 300);
  wire(part(2).term_b, part(3).term_a);
  tick(5);
  EXPECT_EQ(shown_texts(), "对不起！您的电路太复杂了，您的电脑没有足够的资源来处理这样的电路.\n");
  EXPECT_EQ(wire_count(w()), 2);
  // Deleting the last resistor brings it back to 499: solved, no message.
  boxes.Clear();
  click(900, 300);
  ASSERT_EQ(w().editor.sel_type, T_RESISTOR);
  f->SpeedButton_delete->Click();
  tick(3);
  EXPECT_EQ(two_obj_count(w()), 125);
  EXPECT_EQ(boxes.Count(), 0) << shown_texts();
  EXPECT_EQ(wire_count(w()), 2);
}

// A DC motor wired to a cell turns by its current, a step of 0.05 rad per
// ampere a tenth of a second; wired the other way round it turns back. It
// has no dialog.
TEST_F(Session, ADcMotorTurnsByTheCurrentTheCellDrivesThroughIt) {
  seam::ManualClock clock(100000);
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "reversed" : "forward");
    restart();
    place("电源", "1.5 V 干电池", 200, 600);
    place_from_box("直流电动机", 450, 300);
    const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
    const FACT_TWO_OBJ& motor = w().fact_two_obj_tab[1];
    ASSERT_EQ(motor.type, T_DC_MOTOR);
    wire(reversed ? cell.term_a : cell.term_b, motor.term_a);
    wire(motor.term_b, reversed ? cell.term_b : cell.term_a);
    clock.Advance(150);
    tick(1);
    const double current = 1.5 / (cell.r + 1.0);
    ASSERT_NEAR(std::abs(motor.i), current, 1e-9);
    EXPECT_EQ(motor.i > 0, !reversed);
    EXPECT_EQ(motor.p4, motor.i);  // its speed
    const double before = motor.p2;
    clock.Advance(150);
    tick(1);
    EXPECT_NEAR(motor.p2 - before, 0.05 * motor.i, 1e-12);
    // Within the tenth of a second it stands.
    clock.Advance(40);
    tick(1);
    EXPECT_NEAR(motor.p2 - before, 0.05 * motor.i, 1e-12);
  }
  // Properties on the motor opens nothing.
  seam::ModalDriver none([](TForm&) {});
  click(450, 300);
  ASSERT_EQ(w().editor.sel_type, T_DC_MOTOR);
  f->SpeedButton_props->Click();
  EXPECT_EQ(none.Count(), 0);
}

// A dual-range voltmeter across a cell reads through its first range
// resistor when wired to "-" and "3", through both when wired to "-" and
// "15": its variables show the voltage across it and the current through it.
TEST_F(Session, ADualRangeVoltmeterReadsThroughTheRangeItsWiresChose) {
  for (const bool high_range : {false, true}) {
    SCOPED_TRACE(high_range ? "15" : "3");
    restart();
    place("电源", "1.5 V 干电池", 200, 600);
    {
      seam::ModalDriver picker([](TForm& form) { form.ModalResult = mrCancel; });  // the arrangement as it stands
      place("仪表", "普通伏特表", 500, 300);
    }
    const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
    const FACT_3_15VBIAO& m = w().fact_3_15vbiao_tab[0];
    ASSERT_EQ(m.state, 1);
    wire(cell.term_b, high_range ? m.t_r2.id : m.t_r1.id);
    wire(m.t_com.id, cell.term_a);
    tick(2);
    const double r = high_range ? m.r1 + m.r2 : m.r1;
    const double u = 1.5 * r / (r + cell.r);
    auto value = [&](const char* suffix) {
      const int k = find_variable(w(), m.name + suffix);
      return k < 0 ? -1.0 : std::stod(w().bl_tab.items[static_cast<std::size_t>(k)].value.str());
    };
    EXPECT_NEAR(value(".u"), u, 1e-9 * u);
    EXPECT_NEAR(value(".i"), u / r, 1e-9 * u / r);
  }
}

// A rheostat whose slider its dialog put at the left end: the left part
// has no resistance and its current reads "0"; the whole coil carries the
// cell's current from the bar to the right end.
TEST_F(Session, ARheostatWithItsSliderAtTheLeftEndShowsNoLeftCurrent) {
  place("电源", "1.5 V 干电池", 200, 500);
  place("电阻", "滑动变阻器", 500, 300);
  const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
  const FACT_HDBZQ& h = w().hdbzq_tab[0];
  wire(cell.term_b, h.ends[0].a);  // the bar
  wire(h.ends[3].b, cell.term_a);  // the coil's right end
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm7&>(form);
    d.TrackBar1->Position = 0;
    d.BitBtn1->Click();
  });
  click(h.x, h.y + 10);
  ASSERT_EQ(w().editor.sel_type, T_RHEOSTAT);
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  tick(2);
  auto text = [&](const char* suffix) {
    const int k = find_variable(w(), h.name + suffix);
    return k < 0 ? std::string("(none)") : w().bl_tab.items[static_cast<std::size_t>(k)].value.str();
  };
  const double total = h.r_total, u = 1.5 * total / (total + cell.r);
  EXPECT_EQ(text(".li"), "0");
  EXPECT_EQ(text(".lr"), "0");
  EXPECT_NEAR(std::stod(text(".rr")), total, 1e-9 * total);
  EXPECT_NEAR(std::fabs(std::stod(text(".ru"))), u, 1e-9);
  EXPECT_NEAR(std::fabs(std::stod(text(".ri"))), u / total, 1e-9);
  EXPECT_NEAR(std::stod(text(".p")), u * u / total, 1e-9);
}

// A bell wired to a cell rings once its current reaches the start current
// its dialog set, and rings on while it stays there; below it, it is silent.
// The window does not wait for the sound: the sound is started again only
// once it has played to its end.
TEST_F(Session, ABellRingsOnceItsCurrentReachesTheStartCurrentOfItsDialog) {
  seam::SoundRecorder sounds;
  seam::FakeSoundOutput output;
  seam::ManualClock clock(1000);
  place("电源", "1.5 V 干电池", 200, 500);
  place("输出", "电铃", 500, 300);
  const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& bell = w().fact_two_obj_tab[1];
  wire(cell.term_b, bell.term_a);
  wire(bell.term_b, cell.term_a);
  auto rings = [&] {
    int n = 0;
    for (const auto& r : sounds.Requests())
      n += r.file == w().editor.exe_dir + "\\obj\\Bells.wav" && (r.flags & SND_NOSTOP) != 0;
    return n;
  };
  tick(3);
  ASSERT_GT(std::fabs(bell.i), 0.05);
  ASSERT_LT(std::fabs(bell.i), bell.p2);  // 1.5 V through 20 ohm: under the 0.5 A it starts at
  EXPECT_EQ(rings(), 0);
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm15&>(form);
    d.Edit2->Text = "";
    seam::TypeText(d.Edit2, "0.05");
    d.BitBtn1->Click();
  });
  click(500, 300);
  ASSERT_EQ(w().editor.sel_type, T_BELL);
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  tick(1);
  EXPECT_EQ(rings(), 1);
  ASSERT_EQ(output.Played().size(), std::size_t(1));
  EXPECT_EQ(output.Polls(), 0);  // the tick went on while the bell rang
  tick(2);
  EXPECT_EQ(rings(), 1);  // still ringing: not cut short and started over
  clock.Advance(61000);
  tick(1);
  EXPECT_EQ(rings(), 2);
  EXPECT_EQ(output.Polls(), 0);
}

// While a curve records, every tick solves and no short circuit is warned
// of; once its 停止 button is pressed, the next quiet tick warns once.
TEST_F(Session, AShortIsWarnedOfOnlyOnceTheRecordingCurveStops) {
  int warnings = 0;
  seam::ModalDriver driver([&](TForm& form) { warnings += dynamic_cast<TForm4*>(&form) != nullptr; });
  f->SpeedButton_curve->Click();
  click(300, 250);
  click(330, 140);  // 记录
  ASSERT_EQ(w().fun_graph_tab[0].state, 1);
  place("电源", "1.5 V 干电池", 300, 500);
  const long repaints = w().editor.repaints;
  short_with_a_wire(w().fact_two_obj_tab[0]);
  tick(3);
  EXPECT_GT(std::fabs(w().fact_two_obj_tab[0].i), 1e10);
  EXPECT_GE(w().editor.repaints - repaints, 6);  // a solve, with its repaint, every tick
  EXPECT_EQ(warnings, 0);
  click(362, 140);  // 停止
  ASSERT_EQ(w().fun_graph_tab[0].state, 2);
  tick(3);
  EXPECT_EQ(warnings, 1);
}

// A lamp on a supply set in its dialog to the lamp's rated voltage settles,
// tick after tick, on its rated resistance and current; with its switch
// open (no current) it takes its rated resistance at once.
TEST_F(Session, ALampAtItsRatedVoltageSettlesOnItsRatedResistance) {
  place("电源", "超级电源", 200, 500);
  {
    seam::ModalDriver picker([](TForm& form) {
      if (auto* p = dynamic_cast<TForm32*>(&form)) p->Preset[0]->Click();  // 2.5 V 0.3 A
    });
    place("输出", "小灯泡", 800, 600);
  }
  place("开关", "单刀单掷开关", 500, 600);
  const FACT_TWO_OBJ& supply = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& lamp = w().fact_two_obj_tab[1];
  const FACT_TWO_OBJ& sw = w().fact_two_obj_tab[2];
  ASSERT_EQ(lamp.type, T_LAMP);
  const double rated_i = std::sqrt(lamp.p2 / lamp.p4), rated_v = lamp.p2 / rated_i;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm3&>(form);
    d.Edit1->Text = "";
    seam::TypeText(d.Edit1, FloatToStr(rated_v));
    d.BitBtn1->Click();
  });
  click(200, 500);
  ASSERT_EQ(w().editor.sel_type, T_SUPPLY);
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  ASSERT_EQ(supply.r, 0);
  wire(supply.term_b, sw.term_a);
  wire(sw.term_b, lamp.term_a);
  wire(lamp.term_b, supply.term_a);
  // The switch as placed is open: next to no current, the rated resistance.
  ASSERT_NE(sw.broken, 0);
  tick(3);
  EXPECT_LT(std::fabs(lamp.i), 1e-10);
  EXPECT_EQ(lamp.r, lamp.p4);
  seam::MouseDoubleClick(f->Image1, 500, 600);  // closes it
  tick(40);
  EXPECT_NEAR(lamp.r, lamp.p4, 1e-4 * lamp.p4);
  EXPECT_NEAR(std::fabs(lamp.i), rated_i, 1e-4 * rated_i);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// A resistance wire on a cell, its dialog opened by 属性: 计算阻值 shows the
// resistance of the values typed, a length of 0 is refused with its message
// and the dialog stays, and OK sets the resistance the cell's current
// follows.
TEST_F(Session, AResistanceWiresDialogComputesAndSetsItsResistance) {
  place("电源", "1.5 V 干电池", 200, 300);
  place_from_box("电阻丝", 500, 300);
  const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& rw = w().fact_two_obj_tab[1];
  ASSERT_EQ(rw.type, T_RES_WIRE);
  wire(cell.term_a, rw.term_a);
  wire(cell.term_b, rw.term_b);
  tick();
  EXPECT_NEAR(std::fabs(rw.i), 1.5, 1e-9);  // 1e-6 ohm metres x 1 m / 1e-6 square metres

  std::string shown, refused, computed;
  int shown_at_refusal = 0;
  seam::ModalDriver driver([&](TForm& form) {
    auto& d = dynamic_cast<TForm11&>(form);
    shown = d.Label14->GetCaption().str();
    d.Edit1->Text = "1.5E-6";  // ohm metres
    d.Edit2->Text = "0";
    d.Edit3->Text = "5E-7";  // square metres
    d.Button1->Click();      // 计算阻值
    refused = boxes.Count() ? boxes.Last().text.str() : "";
    shown_at_refusal = boxes.Count();
    EXPECT_TRUE(form.Visible);
    d.Edit2->Text = "2";  // metres
    d.Button1->Click();
    computed = d.Label14->GetCaption().str();
    EXPECT_EQ(rw.r, 1);  // 计算阻值 stores nothing
    d.BitBtn1->Click();
  });
  click(500, 309);  // below the wire over it
  ASSERT_EQ(w().editor.sel_type, T_RES_WIRE);
  f->SpeedButton_props->Click();
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_EQ(shown, "1欧姆");
  EXPECT_EQ(refused, "电阻丝的长度必须是一个正实数");
  EXPECT_EQ(boxes.Count(), shown_at_refusal);  // the second compute passes
  EXPECT_EQ(computed, "6欧姆");
  EXPECT_DOUBLE_EQ(rw.r, 1.5e-6 * 2 / 5e-7);
  EXPECT_EQ(rw.p3, 2);
  tick();
  EXPECT_NEAR(std::fabs(rw.i), 0.25, 1e-9);
}

}  // namespace
}  // namespace circsim::testing

#include "circsim/render/renderer.h"

namespace circsim::testing {
namespace {

// A lamp glows on the canvas as brightly as the level picked in its dialog
// makes its present power: a 2.5 V lamp on a 1.5 V cell shows the unlit
// bulb at the level it came with, and a glowing one at the brightest level.
TEST_F(Session, TheBrightnessPickedInTheLampsDialogIsTheGlowOnTheCanvas) {
  place("电源", "1.5 V 干电池", 200, 400);
  {
    seam::ModalDriver picker([](TForm& form) {
      if (auto* p = dynamic_cast<TForm32*>(&form)) p->Preset[0]->Click();  // 2.5 V 0.3 A, level 3
    });
    place("输出", "小灯泡", 600, 400);
  }
  const FACT_TWO_OBJ& cell = w().fact_two_obj_tab[0];
  const FACT_TWO_OBJ& lamp = w().fact_two_obj_tab[1];
  ASSERT_EQ(lamp.type, T_LAMP);
  // The lamp's picture as the canvas shows it.
  const auto bulb = [&] {
    std::vector<TColor> shown;
    for (int x = lamp.x - 25; x <= lamp.x + 25; ++x)
      for (int y = lamp.y - 30; y <= lamp.y + 10; ++y) shown.push_back(pixel(x, y));
    return shown;
  };
  wire(cell.term_b, lamp.term_a);
  wire(lamp.term_b, cell.term_a);
  click(900, 150);  // nothing there: the lamp is drawn unselected
  tick(3);
  ASSERT_GT(std::fabs(lamp.i), 0.05);
  EXPECT_EQ(lamp_picture_number(lamp), 1);
  const std::vector<TColor> unlit = bulb();

  const auto pick = [&](int level) {
    seam::ModalDriver dialog([&](TForm& form) {
      if (auto* s = dynamic_cast<TBrightnessForm*>(&form)) seam::MouseClick(s->Image[level - 1], 20, 20);
      else if (auto* d = dynamic_cast<TForm10*>(&form)) {
        d->SpeedButton1->Click();
        d->BitBtn1->Click();
      }
    });
    click(lamp.x, lamp.y);
    f->SpeedButton_props->Click();
    click(900, 150);  // nothing there: the lamp is drawn unselected
    tick(3);
  };
  pick(10);
  EXPECT_EQ(lamp.p3, 10);
  EXPECT_EQ(lamp_picture_number(lamp), static_cast<int>(10 * std::fabs((lamp.vb - lamp.va) * lamp.i) / lamp.p2));
  EXPECT_GE(lamp_picture_number(lamp), 3);
  const std::vector<TColor> glowing = bulb();
  EXPECT_NE(glowing, unlit);
  pick(3);
  EXPECT_EQ(bulb(), unlit);
  EXPECT_EQ(shown_texts(), "");
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// A cell drives a resistor through a digital ammeter, a digital voltmeter
// across the resistor: after a tick the parts' variables hold what the
// circuit does, the cell's voltage and power positive, the voltmeter's
// voltage the resistor's and the ammeter's current the resistor's.
TEST_F(Session, EachPartsVariablesHoldItsSolvedVoltageCurrentAndPower) {
  // The meters' arrangement as it stands.
  seam::ModalDriver picker([](TForm& form) { form.ModalResult = mrCancel; });
  place("电源", "1.5 V 干电池", 200, 600);
  place("电阻", "普通电阻", 600, 600);
  place("仪表", "数字安培表", 400, 300);
  place("仪表", "数字伏特表", 800, 300);
  const FACT_TWO_OBJ &cell = w().fact_two_obj_tab[0], &r = w().fact_two_obj_tab[1];
  const FACT_TWO_OBJ &am = w().fact_two_obj_tab[2], &vm = w().fact_two_obj_tab[3];
  ASSERT_EQ(am.type, T_AMMETER);
  ASSERT_EQ(vm.type, T_VOLTMETER);
  wire(cell.term_b, am.term_a);
  wire(am.term_b, r.term_a);
  wire(r.term_b, cell.term_a);
  wire(r.term_a, vm.term_b);
  wire(vm.term_a, r.term_b);
  tick(3);
  EXPECT_EQ(shown_texts(), "");
  auto value = [&](const FACT_TWO_OBJ& part, const char* suffix) {
    const int k = find_variable(w(), part.name + suffix);
    EXPECT_GE(k, 0) << part.name.str() << suffix;
    return k < 0 ? 0.0 : std::stod(w().bl_tab.items[static_cast<std::size_t>(k)].value.str());
  };
  const double u = value(r, ".u"), i = value(r, ".i");
  ASSERT_GT(std::fabs(i), 1e-3);
  EXPECT_NEAR(u / i, r.r, 1e-6 * r.r);
  EXPECT_NEAR(value(r, ".p"), std::fabs(u * i), 1e-9);
  EXPECT_GT(value(cell, ".u"), 0);
  EXPECT_GT(value(cell, ".p"), 0);
  EXPECT_NEAR(value(cell, ".p"), value(cell, ".u") * value(cell, ".i"), 1e-9);
  // The meters read the resistor's voltage and current whichever way they
  // were wired.
  EXPECT_NEAR(std::fabs(value(vm, ".u")), std::fabs(u), 1e-6);
  EXPECT_NEAR(std::fabs(value(am, ".i")), std::fabs(i), 1e-6);
}

}  // namespace
}  // namespace circsim::testing

#include "common/dialogs/bl_form.h"

namespace circsim::testing {
namespace {

// A part variable deleted in the variable editor moves the later rows up
// one; the part's other variables go on holding its values, and the
// deleted one is not made again.
TEST_F(Session, AfterAPartVariableIsDeletedTheOthersStillFollowTheirParts) {
  place("电源", "1.5 V 干电池", 200, 500);
  place("电阻", "普通电阻", 500, 500);
  const FACT_TWO_OBJ &cell = w().fact_two_obj_tab[0], &r = w().fact_two_obj_tab[1];
  wire(cell.term_b, r.term_a);
  wire(r.term_b, cell.term_a);
  const int voltage = find_variable(w(), "电阻1.u");
  const int count = w().bl_tab.count;
  ASSERT_GT(voltage, 0);
  std::string moved_up;
  seam::ModalDriver editor([&](TForm& form) {
    auto& e = dynamic_cast<common::TBlForm&>(form);
    const int h = e.StringGrid1->DefaultRowHeight;
    seam::MouseClick(e.StringGrid1, 20, (voltage + 1) * h + h / 2);
    e.SpeedButton2->Click();  // 删除
    moved_up = e.StringGrid1->Cells(1, voltage + 1).get().str();
    e.SpeedButton3->Click();
  });
  choose({"程序(&Y)", "变量编辑器"});
  ASSERT_EQ(editor.Count(), 1);
  EXPECT_EQ(moved_up, "电阻1.i");
  EXPECT_EQ(w().bl_tab.count, count - 1);
  EXPECT_EQ(find_variable(w(), "电阻1.u"), -1);
  tick(3);
  EXPECT_EQ(find_variable(w(), "电阻1.u"), -1);
  const auto value = [&](const char* name) {
    const int k = find_variable(w(), name);
    EXPECT_GE(k, 0) << name;
    return k < 0 ? 0.0 : std::stod(w().bl_tab.items[static_cast<std::size_t>(k)].value.str());
  };
  EXPECT_NEAR(std::fabs(value("电阻1.i")), std::fabs(r.i), 1e-9);
  EXPECT_GT(std::fabs(r.i), 1e-3);
  EXPECT_NEAR(value("电阻1.p"), std::fabs((r.va - r.vb) * r.i), 1e-9);
  EXPECT_NEAR(value("干电池1.u"), cell.vb - cell.va, 1e-9);
}

}  // namespace
}  // namespace circsim::testing
