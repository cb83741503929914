// Placing new parts, selecting and dragging them, and the object commands.
#include <gtest/gtest.h>

#include <cmath>

#include "circsim/editing/canvas_editing.h"
#include "circsim/editing/object_commands.h"
#include "circsim/editing/part_placement.h"
#include "circsim/editing/wire_tool.h"
#include "circsim/tests/circuit_fixture.h"
#include "circsim/tests/document_samples.h"

namespace circsim::testing {
namespace {

// Stands in for the user at the dial picker: it answers with variant and counts the questions in
// asked, so a test can check both which face was taken and which tools asked at all.
struct Choices : PlacementChoices {
  int variant = 1;
  int asked = 0;
  int dial_variant(World&, int) override {
    ++asked;
    return variant;
  }
};

class EditingTest : public CircuitTest {
protected:
  Choices choices;
  // Goes through the real placement path with the counting picker; the result is the new slot, or
  // -1 when the part was refused.
  int place(int tool, int X = 300, int Y = 200) { return place_part(w, tool, X, Y, choices); }
  // Parts in slots 0..n-1, as if placed before.
  void fill_parts(int n) {
    // Adds the parts through the fixture instead of place_part, so the table fills without going
    // through the placement under test.
    for (int k = 0; k < n; ++k) add_part(T_RESISTOR, 1);
  }
};

TEST_F(EditingTest, NameInUseScansEveryNamedTableUpToItsFirstFreeSlot) {
  // The samples put two parts in the two-terminal table, so slots 0 and 1 are taken and slot 2 is
  // the first free one.
  fill_every_kind(w);
  for (const char* name : {"小灯泡1", "滑动变阻器1", "电压表1", "电流表1", "单刀双掷开关1", "电磁继电器1"})
    EXPECT_TRUE(name_in_use(w, name)) << name;
  EXPECT_FALSE(name_in_use(w, "电阻1"));
  // Slot 3 gets a copy of a real part, but slot 2 before it stays empty. The scan stops at slot 2,
  // so the name given here is not seen.
  w.fact_two_obj_tab[3] = w.fact_two_obj_tab[0];
  w.fact_two_obj_tab[3].name = "电阻9";
  EXPECT_FALSE(name_in_use(w, "电阻9"));  // behind a free slot
}

TEST_F(EditingTest, ANewPartTakesThreeIdsTheNextNumberAndItsValues) {
  // The first part takes ids 1 and 2 for its terminals and 3 for itself, in that order.
  EXPECT_EQ(place(T_RESISTOR), 0);
  const FACT_TWO_OBJ& r = part(0);
  EXPECT_EQ(r.name.str(), "电阻1");
  EXPECT_EQ(r.term_a, 1);
  EXPECT_EQ(r.term_b, 2);
  EXPECT_EQ(r.id, 3);
  EXPECT_EQ(r.state, 1);
  EXPECT_DOUBLE_EQ(r.r, 1.0);
  EXPECT_EQ(w.editor.sel_index, 0);
  EXPECT_EQ(place(T_RESISTOR), 1);
  EXPECT_EQ(part(1).name.str(), "电阻2");
  // Renaming the first part releases number 1 while 2 stays taken. The next resistor therefore
  // gets 1, the lowest free number, not 3.
  part(0).name = "R";
  EXPECT_EQ(place(T_RESISTOR), 2);
  EXPECT_EQ(part(2).name.str(), "电阻1");  // the number is free again
  // A number that names a user variable's object is skipped.
  w.bl_tab.items[1].name = "电阻3.u";
  // Item 0 is the time variable, so the count must be 2 for item 1 to be seen. Parts hold numbers
  // 1 and 2 and the variable's prefix blocks 3, which leaves 4 for the next resistor.
  w.bl_tab.count = 2;
  EXPECT_EQ(place(T_RESISTOR), 3);
  EXPECT_EQ(part(3).name.str(), "电阻4");
  EXPECT_TRUE(messages.empty());
}

TEST_F(EditingTest, ValuesAndWordsByType) {
  // Each row holds the expected state of a freshly placed part; open is compared with the broken
  // field. Names that end in 1 are numbered, the others are fixed words that get no number.
  struct Case {
    int type;
    const char* name;
    int open;
    double r, emf, p1, p2, p3, p4;
  } cases[] = {
      {T_LAMP, "灯泡1", 0, 10, 0, 1.5, 10, 8, 10},
      {T_SWITCH, "单刀单掷开关", 1, 1e-80, 0, 0, 0, 0, 0},
      {T_FUSE, "保险丝", 0, 1e-80, 0, 1, 0, 0, 0},
      {T_RES_WIRE, "电阻丝1", 0, 1, 0, 0, 1e-6, 1, 1e-6},
      {T_DRY_PACK, "干电池组1", 0, 0, 6, 0, 4, 0, 0},
      {T_MULTIMETER, "万用表", 1, 0, 0, 0, 6, 0, 0},
      {T_THERMOMETER, "温度计1", 1, 1e-80, 0, 0, -31, 50, 0},
      {T_COIL_MAGNET, "线圈与磁铁", 0, 1, 0, 0, 195, 6, 6},
  };
  for (const Case& c : cases) {
    const int k = place(c.type);
    // A refused part gives -1, which is no slot, so the test must stop here before part(k) is
    // read.
    ASSERT_GE(k, 0) << c.type;
    const FACT_TWO_OBJ& p = part(k);
    EXPECT_EQ(p.name.str(), c.name) << c.type;
    EXPECT_EQ(p.broken, c.open) << c.type;
    EXPECT_DOUBLE_EQ(p.r, c.r) << c.type;
    EXPECT_DOUBLE_EQ(p.emf, c.emf) << c.type;
    EXPECT_DOUBLE_EQ(p.p1, c.p1) << c.type;
    EXPECT_DOUBLE_EQ(p.p2, c.p2) << c.type;
    EXPECT_DOUBLE_EQ(p.p3, c.p3) << c.type;
    EXPECT_DOUBLE_EQ(p.p4, c.p4) << c.type;
  }
  // Words are shared: a second switch bears the same name.
  EXPECT_EQ(part(place(T_SWITCH)).name.str(), "单刀单掷开关");
}

TEST_F(EditingTest, ThePointerIsTakenBackThroughTheView) {
  // The shift comes off first and the zoom is divided out after: (150 - 30) / 1.2 = 100 and (100 -
  // 12) / 1.2 = 73.33, stored as the whole number 73. In the other order x would come to 95.
  w.editor.view_zoom = 1.2;
  w.editor.view_dx = 30;
  w.editor.view_dy = 12;
  const int k = place(T_RESISTOR, 150, 100);
  EXPECT_EQ(part(k).x, 100);
  EXPECT_EQ(part(k).y, 73);
}

TEST_F(EditingTest, FullTablesRefuseWithTheirMessageAndKeepTheSlotFree) {
  // Slots 0 to 197 are taken, which is already full for a resistor although a gauge can still have
  // slot 198.
  fill_parts(198);
  EXPECT_EQ(place(T_RESISTOR), -1);
  // The size is asserted first because messages[0] may not be read from an empty list.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "实验室中的电阻已经用完了。");
  // The refused resistor must not leave a half-made part behind, so the count is the same as
  // before the attempt.
  EXPECT_EQ(two_obj_count(w), 198);
  EXPECT_EQ(place(T_LEVEL_GAUGE), 198);  // gauges may take slot 198
  EXPECT_EQ(place(T_THERMOMETER), -1);
  EXPECT_EQ(messages.back(), "实验室中的温度计已经用完了。");
  // The motor is refused with the general wording, while the resistor and the thermometer are
  // named in theirs.
  EXPECT_EQ(place(T_DC_MOTOR), -1);
  EXPECT_EQ(messages.back(), "实验室中的器件已经用完了。");
}

TEST_F(EditingTest, DevicesWithInternalWires) {
  // For each tool, the internal wires it brings and the ids it draws in total. The relay brings no
  // wire but still draws 6 ids.
  struct Case {
    int tool, internal_wires, ids;
  } cases[] = {{T_RHEOSTAT, 3, 15}, {T_DOUBLE_SWITCH, 1, 7}, {T_DUAL_VOLTMETER, 1, 7}, {T_RELAY, 0, 6}};
  for (const Case& c : cases) {
    // The devices pile up in one experiment, so wires and ids are compared as differences from the
    // values before each placement.
    const int wires = wire_count(w), ids = w.id_counter;
    ASSERT_GE(place(c.tool), 0) << c.tool;
    EXPECT_EQ(wire_count(w) - wires, c.internal_wires) << c.tool;
    // New wires are appended after the existing ones, so the slots from the old count up to the
    // new one belong to this device.
    for (int k = wires; k < wire_count(w); ++k) EXPECT_EQ(w.dianxian_tab[k].kind, WIRE_INTERNAL);
    EXPECT_EQ(w.id_counter - ids, c.ids) << c.tool;
  }
  // The rheostat was the first device placed, so it has slot 0 of its own table and its wires
  // start at wire slot 0.
  const FACT_HDBZQ& h = w.hdbzq_tab[0];
  EXPECT_EQ(h.name.str(), "可变电阻1");
  EXPECT_DOUBLE_EQ(h.r_total, 50);
  EXPECT_DOUBLE_EQ(h.slider, 0.5);
  EXPECT_EQ(w.dianxian_tab[0].end2, h.ends[3].a);  // the slider contact
  EXPECT_EQ(w.fact_3_15vbiao_tab[0].range, 4);
  EXPECT_DOUBLE_EQ(w.dcjdq_tab[0].pull_in, 0.1);
}

TEST_F(EditingTest, ARheostatNeedsThreeWireSlots) {
  // With 496 wires present the three internal wires of a rheostat no longer fit, so the whole
  // device is refused and not placed with only some of them.
  for (int k = 0; k < 496; ++k) add_wire(1, 2);
  const int ids = w.id_counter;
  EXPECT_EQ(place(T_RHEOSTAT), -1);
  EXPECT_EQ(messages.back(), "器件已经用完了。");
  EXPECT_EQ(hdbzq_count(w), 0);
  EXPECT_EQ(wire_count(w), 496);
  // A refusal does not turn the counter back. 12 ids are gone here against 15 for a rheostat that
  // succeeds; the difference of 3 equals its number of internal wires.
  EXPECT_EQ(w.id_counter, ids + 12);  // its ids are used up
}

TEST_F(EditingTest, TheDialPickerChoosesVariantAndTerminals) {
  // Variant 2 differs from the default answer 1, so a state of 2 below can only come from the
  // picker.
  choices.variant = 2;
  const int k = place(T_DUAL_AMMETER);
  const FACT_06_3ABIAO& m = w.fact_06_3abiao_tab[k];
  EXPECT_EQ(m.state, 2);
  EXPECT_EQ(m.t_com.dx, 33);
  EXPECT_EQ(m.t_r1.dx, -37);
  EXPECT_EQ(m.t_r2.dx, -8);
  EXPECT_EQ(part(place(T_VOLTMETER)).state, 2);
  // The resistor keeps state 1 although the picker would answer 2, because it has no dial and is
  // not asked.
  EXPECT_EQ(part(place(T_RESISTOR)).state, 1);
  // The dual ammeter and the voltmeter asked once each, the resistor did not.
  EXPECT_EQ(choices.asked, 2);
}

TEST_F(EditingTest, DeleteTakesTheWiresAndVariablesOfThePart) {
  const int r = place(T_RESISTOR), c = place(T_DRY_CELL);
  place(T_RHEOSTAT);
  // The two calls join resistor and cell both ways round. With the rheostat's three internal wires
  // that makes five wires, and the two that touch the resistor must go with it.
  chain(r, c);
  chain(c, r);
  bind("电阻1 电流");
  bind("干电池1 电压");
  w.editor.sel_type = T_RESISTOR;
  w.editor.sel_index = r;
  ASSERT_TRUE(delete_selected(w));
  // The rheostat lives in a table of its own and is not counted here, so only the cell is left.
  EXPECT_EQ(two_obj_count(w), 1);
  // The table closes up after a delete: the cell moves from slot 1 to slot 0. Slot numbers kept
  // from before, such as c, no longer hold.
  EXPECT_EQ(part(0).name.str(), "干电池1");
  EXPECT_EQ(wire_count(w), 3);  // the rheostat's own wires stay
  for (int k = 0; k < 3; ++k) EXPECT_EQ(w.dianxian_tab[k].kind, WIRE_INTERNAL);
  EXPECT_EQ(w.bl_tab.count, 2);  // the time and the cell's variable
  EXPECT_EQ(w.bl_tab.items[1].obj_name.str(), "干电池1 电压");
  // The selection is cleared with the part, and so the second call finds nothing to delete and
  // returns false.
  EXPECT_EQ(w.editor.sel_type, 0);
  EXPECT_FALSE(delete_selected(w));
}

TEST_F(EditingTest, RotateTurnsOnlyTheTurningParts) {
  const int r = place(T_RESISTOR), s = place(T_STORAGE), m = place(T_MULTIMETER);
  w.editor.sel_type = T_RESISTOR;
  w.editor.sel_index = r;
  // A resistor has four positions and steps by 2 from its starting state 1, through 3, 5 and 7 and
  // back to 1.
  for (int expected : {3, 5, 7, 1}) {
    EXPECT_TRUE(rotate_selected(w));
    EXPECT_EQ(part(r).state, expected);
  }
  w.editor.sel_type = T_STORAGE;
  w.editor.sel_index = s;
  // The storage cell has two positions only, so it goes from 3 straight back to 1.
  for (int expected : {3, 1}) {
    EXPECT_TRUE(rotate_selected(w));
    EXPECT_EQ(part(s).state, expected);
  }
  w.editor.sel_type = T_MULTIMETER;
  w.editor.sel_index = m;
  // A part that does not turn gives false and keeps its state, so a caller can tell that nothing
  // changed.
  EXPECT_FALSE(rotate_selected(w));
  EXPECT_EQ(part(m).state, 1);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

TEST_F(CircuitTest, ADoubleClickFlipsTheSelectedSwitchAndZeroesTheTime) {
  const int k = add_part(T_SWITCH, 1e-80);
  part(k).broken = 1;
  // Item 0 is the time; a value other than 0 is needed here to show that the flip sets it back.
  w.bl_tab.items[0].value = "3.5";
  w.editor.sel_type = T_SWITCH;
  w.editor.sel_index = k;
  w.editor.mouse_down = true;
  EXPECT_TRUE(toggle_selected_switch(w));
  EXPECT_EQ(part(k).broken, 0);
  EXPECT_EQ(w.need_solve, 1);
  EXPECT_FALSE(w.editor.mouse_down);
  EXPECT_EQ(w.bl_tab.items[0].value.str(), "0");
  // The flip tests for exactly 1 and does not negate: 1 becomes 0 and any other value becomes 1,
  // so 5 ends as open.
  part(k).broken = 5;  // anything but 1 opens it
  EXPECT_TRUE(toggle_selected_switch(w));
  EXPECT_EQ(part(k).broken, 1);
  // The index still points at the switch, but the selected type decides. The call must then leave
  // need_solve alone, or a useless solve would follow.
  w.editor.sel_type = T_RESISTOR;
  w.need_solve = 0;
  EXPECT_FALSE(toggle_selected_switch(w));
  EXPECT_EQ(w.need_solve, 0);
}

TEST_F(CircuitTest, RepairMendsOnlyLampsAndFuses) {
  const int lamp = add_part(T_LAMP, 10), r = add_part(T_RESISTOR, 1);
  // Both parts are broken in the same way, so the different results come from the selected type
  // alone.
  part(lamp).broken = part(r).broken = 1;
  w.editor.sel_index = lamp;
  w.editor.sel_type = T_LAMP;
  EXPECT_TRUE(repair_selected(w));
  EXPECT_EQ(part(lamp).broken, 0);
  w.editor.sel_index = r;
  w.editor.sel_type = T_RESISTOR;
  EXPECT_FALSE(repair_selected(w));
  EXPECT_EQ(part(r).broken, 1);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

class DragTest : public CircuitTest {
protected:
  PlacementChoices choices;
};

TEST_F(DragTest, TheSliderFollowsThePointerAlongItsTrackInHundredths) {
  const int k = place_part(w, T_RHEOSTAT, 200, 100, choices);
  ASSERT_EQ(k, 0);
  // The rheostat stands at y 100 and its knob is met at y 80, that is 20 above; at 40 above the
  // pointer misses it.
  EXPECT_FALSE(grab_rheostat_slider(w, 200, 60));  // above the knob
  ASSERT_TRUE(grab_rheostat_slider(w, 200, 80));
  EXPECT_TRUE(w.editor.slider_drag);
  EXPECT_EQ(w.editor.slider_index, k);
  // The ratio follows from the pointer's X alone. 100 lies left of the track and gives 0, 250 lies
  // right of it and gives 1, and going back to 200 gives 0.49 whatever the step before was.
  struct Step {
    int X;
    double ratio;
  } steps[] = {{170, 0.17}, {100, 0.0}, {250, 1.0}, {200, 0.49}};
  for (const Step& s : steps) {
    slider_drag_to(w, s.X);
    EXPECT_NEAR(w.hdbzq_tab[k].slider, s.ratio, 1e-12) << s.X;
  }
}

TEST_F(DragTest, ThePanMovesTheViewAndPlacementFollowsIt) {
  w.editor.view_zoom = 1.2;
  // The shift is kept in screen pixels: from (10, 10) to (40, 22) makes 30 and 12, not divided by
  // the zoom of 1.2. The two moves add 15 and 6 each, so no step may be counted twice.
  start_pan(w, 10, 10);
  pan_to(w, 25, 16);
  pan_to(w, 40, 22);
  EXPECT_DOUBLE_EQ(w.editor.view_dx, 30);
  EXPECT_DOUBLE_EQ(w.editor.view_dy, 12);
  const int k = place_part(w, T_RESISTOR, 150, 100, choices);
  EXPECT_EQ(part(k).x, 100);
  EXPECT_EQ(part(k).y, 73);
}

TEST_F(DragTest, ThePanCarriesTheObjectsKeptInScreenPixels) {
  // Notes, graphs and pictures store screen positions, so a pan has to move each of them by the
  // same 30 and 12 pixels: 5 becomes 35, 6 becomes 18, 50 becomes 80 and 70 becomes 82.
  w.zhu_shi_s_tab[0].in_use = 1;
  w.zhu_shi_s_tab[0].x = 5;
  w.zhu_shi_s_tab[0].y = 6;
  w.fun_graph_tab[0].in_use = 1;
  w.fun_graph_tab[0].x = 50;
  w.pic_tab[0].in_use = 1;
  w.pic_tab[0].y = 70;
  w.pic_tab[2].in_use = 1;  // behind a free slot: not in the experiment
  // A zoom of 2 shows that the shift is not scaled; dividing by it would move the note by 15
  // instead of 30.
  w.editor.view_zoom = 2.0;
  start_pan(w, 10, 10);
  pan_to(w, 25, 16);
  pan_to(w, 40, 22);
  EXPECT_EQ(w.zhu_shi_s_tab[0].x, 35);
  EXPECT_EQ(w.zhu_shi_s_tab[0].y, 18);
  EXPECT_EQ(w.fun_graph_tab[0].x, 80);
  EXPECT_EQ(w.pic_tab[0].y, 82);
  EXPECT_EQ(w.pic_tab[2].x, 0);
  EXPECT_EQ(w.zhu_shi_s_tab[1].x, 0);
}

TEST_F(DragTest, TheMagnetIsGrabbedAndDraggedWithinItsTravel) {
  const int k = place_part(w, T_COIL_MAGNET, 300, 300, choices);
  ASSERT_GE(k, 0);
  EXPECT_FALSE(grab_magnet(w, 320, 200));
  ASSERT_TRUE(grab_magnet(w, 290, 200));
  // The magnet was taken at y 200, so 230 is 30 pixels down and p2 falls from its starting 195 to
  // 165.
  magnet_drag_to(w, 230);
  EXPECT_DOUBLE_EQ(part(k).p2, 165);
  // 200 pixels below the grab would give 195 - 200 = -5, so the lower limit of 120 applies.
  magnet_drag_to(w, 400);  // far down: stops at 120
  EXPECT_DOUBLE_EQ(part(k).p2, 120);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// Gives each wire test a resistor and a cell to join, with the two terminal points that face each
// other already looked up.
class WireTest : public CircuitTest {
protected:
  PlacementChoices choices;
  int a = 0, b = 0;
  Pair ta, tb;  // terminal b of the resistor, terminal a of the cell
  void SetUp() override {
    CircuitTest::SetUp();
    a = place_part(w, T_RESISTOR, 100, 100, choices);
    b = place_part(w, T_DRY_CELL, 300, 100, choices);
    // Placement comes first and the terminals are set after it; the lookups below rely on both. If
    // one of them fails, the fatal assertion in SetUp keeps the test body from running with unset
    // points.
    set_two_obj_terminals(w);
    ASSERT_TRUE(terminal_point(w, part(a).term_b, ta));
    ASSERT_TRUE(terminal_point(w, part(b).term_a, tb));
  }
};

TEST_F(WireTest, TheTerminalSquareIsSixUnitsThroughTheView) {
  // The offsets are screen pixels and the limit is in drawing units, with 6 itself outside. At
  // zoom 2, 11 pixels are 5.5 units and hit, while 12 pixels are 6 units and miss.
  struct Case {
    double zoom;
    int off;
    bool hit;
  } cases[] = {{1, 5, true}, {1, 6, false}, {2, 11, true}, {2, 12, false}};
  for (const Case& c : cases) {
    w.editor.view_zoom = c.zoom;
    const int X = static_cast<int>(ta.x * c.zoom) + c.off, Y = static_cast<int>(ta.y * c.zoom);
    EXPECT_EQ(terminal_at(w, X, Y) == part(a).term_b, c.hit) << c.zoom << " " << c.off;
  }
}

TEST_F(WireTest, AWireStartsBendsAndEndsOnTerminals) {
  const TColor color = 0x00AA00;
  // The results mean 0 for no wire in progress, 1 for a wire being drawn and 2 for a finished one.
  EXPECT_EQ(do_creat_dianxian(w, 200, 300, color), 0);  // no terminal: nothing
  EXPECT_FALSE(w.editor.wire_drawing);
  EXPECT_EQ(do_creat_dianxian(w, ta.x + 5, ta.y, color), 1);
  EXPECT_TRUE(w.editor.wire_drawing);
  // A click on the starting terminal neither ends the wire nor adds a bend; only the one bend at
  // (200, 160) is counted at the end.
  EXPECT_EQ(do_creat_dianxian(w, ta.x, ta.y + 2, color), 1);  // the first terminal again
  EXPECT_EQ(do_creat_dianxian(w, 200, 160, color), 1);        // a bend point
  // The finished wire must still start at the resistor's terminal, so the drawing may not lean on
  // the selection index.
  w.editor.sel_index = 7;                                     // a press elsewhere changes the selection
  const int before = w.id_counter;
  EXPECT_EQ(do_creat_dianxian(w, tb.x, tb.y, color), 2);
  const DIANXIAN& d = w.dianxian_tab[0];
  EXPECT_EQ(d.kind, WIRE_USER);
  // Finishing takes the next id from the counter, so the value is read just before the last click.
  EXPECT_EQ(d.id, before + 1);
  EXPECT_EQ(d.end1, part(a).term_b);
  EXPECT_EQ(d.end2, part(b).term_a);
  EXPECT_EQ(d.count, 1);
  EXPECT_EQ(d.pts[0], (Pair{200, 160}));
  EXPECT_EQ(d.color, color);
  EXPECT_FALSE(w.editor.wire_drawing);
  EXPECT_EQ(wire_count(w), 1);
}

TEST_F(WireTest, TheHundredthFreeClickCancelsTheWire) {
  ASSERT_EQ(do_creat_dianxian(w, ta.x, ta.y, 0), 1);
  // The points lie far below both parts and differ from each other, so each click counts as a bend
  // and none as a terminal.
  for (int k = 0; k < 99; ++k) ASSERT_EQ(do_creat_dianxian(w, 200, 400 + k, 0), 1) << k;
  EXPECT_EQ(w.dianxian_tab[0].count, 99);
  // 99 bends are kept; the next free click drops the whole wire and resets its point count, so the
  // slot does not pass old bends on to the next wire.
  EXPECT_EQ(do_creat_dianxian(w, 200, 600, 0), 0);
  EXPECT_FALSE(w.editor.wire_drawing);
  EXPECT_EQ(w.dianxian_tab[0].count, 0);
  EXPECT_EQ(wire_count(w), 0);
}

TEST_F(WireTest, WithEveryWireSlotTakenNoWireStarts) {
  // The check comes at the first click on a terminal, so the user learns of the full table before
  // drawing anything.
  for (int k = 0; k < DIANXIAN_CAP; ++k) add_wire(1, 2);
  EXPECT_EQ(do_creat_dianxian(w, ta.x, ta.y, 0), 0);
  EXPECT_FALSE(w.editor.wire_drawing);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "实验室中的导线已经用完了。");
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

TEST(WireHit, ASixtyFourPixelSegmentIsHitFivePixelsBesideItsMiddleNotSix) {
  // The segment runs from x 100 to 164 with its middle at 132. The reach is the same above and
  // below the line, and a point on the line's extension, 2 pixels past the end, is already a miss.
  const TPoint a{100, 50}, b{164, 50};
  EXPECT_TRUE(segment_hit(a, b, TPoint{132, 55}));
  EXPECT_FALSE(segment_hit(a, b, TPoint{132, 56}));
  EXPECT_TRUE(segment_hit(a, b, TPoint{132, 45}));
  EXPECT_FALSE(segment_hit(a, b, TPoint{166, 50}));  // beyond the end
}

TEST_F(CircuitTest, AWireIsHitOnItsSegmentsAndDeleted) {
  PlacementChoices choices;
  const int a = place_part(w, T_RESISTOR, 100, 100, choices), b = place_part(w, T_DRY_CELL, 300, 300, choices);
  set_two_obj_terminals(w);
  const int k = add_wire(part(a).term_b, part(b).term_a);
  w.dianxian_tab[k].count = 1;
  // One bend splits the wire into two legs, from the resistor to (200, 300) and from there along
  // to the cell.
  w.dianxian_tab[k].pts[0] = {200, 300};
  Pair t1;
  ASSERT_TRUE(terminal_point(w, part(a).term_b, t1));
  EXPECT_EQ(wire_at(w, (t1.x + 200) / 2, (t1.y + 300) / 2), k);  // on the first leg
  EXPECT_EQ(wire_at(w, 230, 300), k);                            // on the second
  EXPECT_EQ(wire_at(w, 230, 330), -1);
  w.editor.wire_selected = true;
  w.editor.sel_wire = k;
  // A selected wire is marked by the flag, its index and the type -1 together. Deleting it puts
  // the type back to 0, and the second delete then returns false.
  w.editor.sel_type = -1;
  EXPECT_TRUE(delete_selected_wire(w));
  EXPECT_EQ(wire_count(w), 0);
  EXPECT_EQ(w.editor.sel_type, 0);
  EXPECT_FALSE(delete_selected_wire(w));
}

}  // namespace
}  // namespace circsim::testing
