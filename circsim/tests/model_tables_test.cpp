// The tables at start-up and after emptying, compaction and terminal geometry.
#include <gtest/gtest.h>

#include "circsim/model/placement.h"
#include "circsim/tests/circuit_fixture.h"

namespace circsim::testing {
namespace {

// A new World is counted without calling clear_all_obj first. Counting stops at a free slot, so
// slot 0 of each table has to start out free, or a scan would run into records nobody placed.
TEST(WorldStart, EveryTableScanStopsAtSlotZero) {
  auto w = std::make_unique<World>();
  EXPECT_EQ(two_obj_count(*w), 0);
  EXPECT_EQ(wire_count(*w), 0);
  EXPECT_EQ(ddszkg_count(*w), 0);
  EXPECT_EQ(dcjdq_count(*w), 0);
  EXPECT_EQ(hdbzq_count(*w), 0);
  EXPECT_EQ(vbiao_count(*w), 0);
  EXPECT_EQ(abiao_count(*w), 0);
  EXPECT_EQ(fun_graph_count(*w), 0);
  EXPECT_EQ(zhu_shi_s_count(*w), 0);
  // These two tables are checked by reading slot 0 directly.
  EXPECT_EQ(w->pic_tab[0].in_use, 0);
  EXPECT_EQ(w->heihezi_tab[0].in_use, 0);
  ASSERT_TRUE(w->obj_bmp[BMP_MAGNIFIER]);
  EXPECT_EQ(w->obj_bmp[BMP_MAGNIFIER]->Width(), 140);
  EXPECT_EQ(w->obj_bmp[BMP_MAGNIFIER]->Height(), 140);
}

using TablesTest = CircuitTest;

// Dirties a few fields, clears, then samples slots from several tables. Some samples sit far from
// slot 0, such as voltmeter 199 and curve 9, to show that defaults reach unused slots as well.
TEST_F(TablesTest, ClearAllObjGivesTheEmptyExperimentsDefaults) {
  w.id_counter = 77;
  w.tool = 3000;
  w.ele_file_name = "a.ele";
  w.zhu_shi_s_tab[4].lines->Add("old");
  w.fun_graph_tab[0].in_use = 1;
  w.fun_graph_bmp[0].make();
  clear_all_obj(w);

  EXPECT_EQ(w.id_counter, 0);
  EXPECT_EQ(w.tool, 0);
  EXPECT_TRUE(w.ele_file_name.IsEmpty());
  EXPECT_EQ(w.zhu_shi_s_tab[4].lines->Count(), 0);
  // The picture itself is released, not just blanked.
  EXPECT_FALSE(w.fun_graph_bmp[0]);
  const FACT_3_15VBIAO& v = w.fact_3_15vbiao_tab[199];
  EXPECT_EQ(v.r1, 990);
  EXPECT_EQ(v.r2, 4000);
  EXPECT_EQ((TermDesc{0, -37, 50}), v.t_com);
  EXPECT_EQ((TermDesc{0, 6, 50}), v.t_r1);
  EXPECT_EQ((TermDesc{0, 33, 50}), v.t_r2);
  const FACT_06_3ABIAO& a = w.fact_06_3abiao_tab[0];
  EXPECT_EQ(a.r1, 0.025);
  EXPECT_EQ(a.r2, 0.1);
  // The two meters mirror each other: r1's terminal is at x 33 on the ammeter and at x 6 on the
  // voltmeter, and r2's the other way round.
  EXPECT_EQ((TermDesc{0, 33, 50}), a.t_r1);
  EXPECT_EQ((TermDesc{0, 6, 50}), a.t_r2);
  EXPECT_EQ(w.dianxian_tab[10].color, WIRE_COLOR);
  EXPECT_EQ((TermDesc{0, -48, 9}), w.ddszkg_tab[3].t1);
  EXPECT_EQ((TermDesc{0, 39, 12}), w.dcjdq_tab[3].k2);
  EXPECT_EQ((RheostatEnd{0, -30, 15, 0}), w.hdbzq_tab[0].ends[2]);
  const FUN_GRAPH& g = w.fun_graph_tab[9];
  EXPECT_EQ(g.state, 2);
  EXPECT_EQ(g.origin_dx, -60.0f);
  EXPECT_EQ(g.major_style, "网格");
  EXPECT_EQ(g.minor_style, "标尺");
  EXPECT_EQ(g.x_name[4], "NULL");
  EXPECT_EQ(g.pair_aux1[2], 1);
  // An empty experiment is not empty here: the variable table keeps the time variable t as its
  // first entry, and cx_tab also keeps one entry.
  EXPECT_EQ(w.bl_tab.count, 1);
  EXPECT_EQ(w.bl_tab.items[0].name, "t");
  EXPECT_EQ(w.bl_tab.items[0].explain, "Time");
  EXPECT_EQ(w.cx_tab.count, 1);
  EXPECT_EQ(w.cx_tab.items[0].event_kind, 3);
}

TEST_F(TablesTest, RheostatOffsetsFollowTheDisplayMode) {
  // The mode has to be set before clearing, because clear_all_obj picks the rheostat offsets from
  // it. End 2 is then at (-63, 6), against (-30, 15) in the test above.
  w.display_mode = 1;
  clear_all_obj(w);
  EXPECT_EQ((RheostatEnd{0, -63, 6, 0}), w.hdbzq_tab[7].ends[2]);
  EXPECT_EQ((RheostatEnd{0, 62, 6, 0}), w.hdbzq_tab[7].ends[3]);
}

// Wire k has end1 = 1000 + k, so positions can be read from the values. Removing slot 3 moves 1004
// into it and 1499 from slot 499 to 498. Slot 499 has no successor to copy, so it must be marked
// free or the last wire would appear twice.
TEST_F(TablesTest, DeletingOneWireOfAFullTableLeavesTheLastSlotFree) {
  for (int k = 0; k < DIANXIAN_CAP; ++k) add_wire(1000 + k, 2000 + k);
  w.dianxian_tab[3].kind = 0;
  compact_dianxian(w);
  EXPECT_EQ(wire_count(w), 499);
  EXPECT_EQ(w.dianxian_tab[499].kind, 0);
  EXPECT_EQ(w.dianxian_tab[2].end1, 1002);
  EXPECT_EQ(w.dianxian_tab[3].end1, 1004);
  EXPECT_EQ(w.dianxian_tab[498].end1, 1499);

  // The last slot itself: nothing to move.
  w.dianxian_tab[498].kind = 0;
  const int end1_before = w.dianxian_tab[497].end1;
  compact_dianxian(w);
  EXPECT_EQ(wire_count(w), 498);
  EXPECT_EQ(w.dianxian_tab[497].end1, end1_before);
}

TEST_F(TablesTest, DeletingTheLastRecordMovesNothing) {
  for (int k = 0; k < 3; ++k) add_part(T_RESISTOR, 10 + k);
  w.two_obj_bmp[2].make()->SetSize(5, 5);
  // The raw pointers are kept to prove identity: compaction must leave these same bitmaps in
  // place, not equal copies.
  TBitmap* pic2 = w.two_obj_bmp[2].get();
  TBitmap* pic1 = w.two_obj_bmp[1].get();
  part(2).state = 0;
  compact_fact_two_obj(w);
  EXPECT_EQ(two_obj_count(w), 2);
  EXPECT_EQ(part(1).r, 11);
  EXPECT_EQ(part(2).r, 12);  // the freed slot keeps its stale fields
  EXPECT_EQ(w.two_obj_bmp[2].get(), pic2);
  EXPECT_EQ(w.two_obj_bmp[1].get(), pic1);
}

TEST_F(TablesTest, APartsPictureMovesWithIt) {
  for (int k = 0; k < 4; ++k) {
    add_part(T_RESISTOR, 10 + k);
    w.two_obj_bmp[k].make()->SetSize(10 + k, 1);
  }
  part(2).p3 = 7.5;
  // Copied by value, since compaction changes slot 3 before the comparison.
  const FACT_TWO_OBJ moved = part(3);
  TBitmap* pic3 = w.two_obj_bmp[3].get();
  part(1).state = 0;
  compact_fact_two_obj(w);
  EXPECT_EQ(two_obj_count(w), 3);
  EXPECT_EQ(part(1).p3, 7.5);
  EXPECT_EQ(part(2).name, moved.name);
  EXPECT_EQ(part(2).id, moved.id);
  EXPECT_EQ(part(2).r, moved.r);
  EXPECT_EQ(w.two_obj_bmp[2].get(), pic3);
  // Widths are 10 + k, so 12 identifies the picture that came from slot 2.
  EXPECT_EQ(w.two_obj_bmp[1]->Width(), 12);
  EXPECT_EQ(part(3).state, 0);
  // Every slot still owns one picture.
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(w.two_obj_bmp[k]) << k;
}

TEST_F(TablesTest, AnnotationTextAndPicturesMoveWithTheirRecords) {
  for (int k = 0; k < 3; ++k) {
    w.zhu_shi_s_tab[k].in_use = 1;
    w.zhu_shi_s_tab[k].lines->Add(AnsiString("line ") + AnsiString(k));
    w.zhu_shi_s_tab[k].font_name = AnsiString("f") + AnsiString(k);
    // Gives 1, 2, 1. After slot 1 is removed its flag must read 1, the value of old slot 2, which
    // shows that the flag moved with its record.
    w.pic_tab[k].in_use = 1 + k % 2;
    w.pic_tab[k].bmp.make()->SetSize(k + 1, 1);
    w.pic_tab[k].x = k;
  }
  w.zhu_shi_s_tab[0].in_use = 0;
  compact_zhu_shi_s(w);
  EXPECT_EQ(w.zhu_shi_s_tab[0].lines->Strings(0), "line 1");
  EXPECT_EQ(w.zhu_shi_s_tab[1].font_name, "f2");
  EXPECT_EQ(w.zhu_shi_s_tab[2].in_use, 0);
  EXPECT_EQ(w.zhu_shi_s_tab[2].lines->Count(), 0);

  w.pic_tab[1].in_use = 0;
  compact_pic(w);
  EXPECT_EQ(w.pic_tab[1].x, 2);
  EXPECT_EQ(w.pic_tab[1].bmp->Width(), 3);
  EXPECT_EQ(w.pic_tab[1].in_use, 1);
  EXPECT_EQ(w.pic_tab[2].in_use, 0);
  // Unlike a part's slot, a freed picture slot is left without a bitmap.
  EXPECT_FALSE(w.pic_tab[2].bmp);
}

TEST_F(TablesTest, ARheostatTakesExactlyItsThreeInternalWires) {
  const int user_before = add_wire(9001, 9002);
  const int first = add_rheostat(20, 0.5);
  const int second = add_rheostat(30, 0.1);
  ASSERT_EQ(first, 0);
  ASSERT_EQ(second, 1);
  // User wires on the outer terminals of the first rheostat.
  add_wire(w.hdbzq_tab[0].ends[0].a, 9003);
  // Together with the wire above, this gives the first rheostat user wires at both outer ends. A
  // deletion that matched on terminals alone would take them too.
  add_wire(9004, w.hdbzq_tab[0].ends[3].b);
  // Read before compaction, because the second rheostat moves to slot 0.
  const std::int32_t second_d = w.hdbzq_tab[1].ends[3].a;
  // Three user wires and three internal ones for each of the two rheostats. Removing one rheostat
  // must leave 9 - 3 = 6.
  ASSERT_EQ(wire_count(w), 9);

  w.hdbzq_tab[0].state = 0;
  compact_hdbzq(w);
  EXPECT_EQ(hdbzq_count(w), 1);
  EXPECT_EQ(w.hdbzq_tab[0].r_total, 30);
  ASSERT_EQ(wire_count(w), 6);
  EXPECT_EQ(w.dianxian_tab[user_before].end1, 9001);
  int internal_to_second = 0;
  for (int k = 0; k < 6; ++k)
    if (w.dianxian_tab[k].kind == WIRE_INTERNAL && w.dianxian_tab[k].end2 == second_d) ++internal_to_second;
  // All three internal wires of a rheostat end at the same terminal, so finding three proves that
  // the second rheostat kept its full set.
  EXPECT_EQ(internal_to_second, 3);
}

TEST_F(TablesTest, DeviceCompactionDeletesOnlyItsOwnInternalWire) {
  const int sw = add_switch(1);
  // A user wire that starts on the common pole comes first in the table.
  w.dianxian_tab[0].kind = WIRE_USER;
  w.dianxian_tab[0].end2 = 5555;
  add_wire(w.ddszkg_tab[sw].t2.id, w.ddszkg_tab[sw].link_term, WIRE_INTERNAL);
  const int m = add_meter(w.fact_3_15vbiao_tab);
  ASSERT_EQ(wire_count(w), 3);

  w.ddszkg_tab[sw].state = 0;
  compact_ddszkg(w);
  ASSERT_EQ(wire_count(w), 2);
  EXPECT_EQ(w.dianxian_tab[0].end2, 5555);
  EXPECT_EQ(w.dianxian_tab[1].end1, w.fact_3_15vbiao_tab[m].link_term);

  // A meter whose internal wire is missing deletes none.
  w.dianxian_tab[1].kind = 0;
  compact_dianxian(w);
  w.fact_3_15vbiao_tab[m].state = 0;
  compact_3_15vbiao(w);
  EXPECT_EQ(wire_count(w), 1);
}

TEST_F(TablesTest, CurveCompactionFreesTheRemovedBitmapAndMovesTheOthers) {
  for (int k = 0; k < 3; ++k) {
    w.fun_graph_tab[k].in_use = 1;
    w.fun_graph_tab[k].x = 100 + k;
    w.fun_graph_bmp[k].make()->SetSize(240, 240 + k);
  }
  // Slot 2's bitmap has to arrive in slot 1 as the same object, leaving slot 2 without one, so
  // that no two slots own it.
  TBitmap* third = w.fun_graph_bmp[2].get();
  w.fun_graph_tab[0].in_use = 0;
  compact_fun_graph(w);
  EXPECT_EQ(fun_graph_count(w), 2);
  EXPECT_EQ(w.fun_graph_tab[1].x, 102);
  EXPECT_EQ(w.fun_graph_bmp[1].get(), third);
  EXPECT_FALSE(w.fun_graph_bmp[2]);
}

// One orientation of one part: `state` is stored in the part, `mode` is handed to pin_pair(), and
// the three pairs are the expected terminal offsets and size.
struct PinCase {
  int type;
  int state;
  int mode;
  Pair a, b, extent;
};

class TerminalsTest : public CircuitTest, public ::testing::WithParamInterface<PinCase> {};

TEST_P(TerminalsTest, OffsetsOfTheOrientationInForce) {
  const PinCase& c = GetParam();
  const int k = add_part(c.type, 1);
  part(k).state = c.state;
  // Fills the offset arrays, from which pin_pair() then selects the index for this state and mode.
  // The state is set beforehand, as it is part of that choice.
  set_two_obj_terminals(w);
  const int pair = pin_pair(part(k), c.mode);
  EXPECT_EQ(part(k).pin_a[pair], c.a);
  EXPECT_EQ(part(k).pin_b[pair], c.b);
  EXPECT_EQ(part(k).extent[pair], c.extent);
}

// The lamp rows show the turning: in state 1 its terminals lie side by side, x -15 and 19 at y 9,
// with extent 34 by 30. In state 3 they lie one above the other and the extent becomes 30 by 34.
INSTANTIATE_TEST_SUITE_P(Parts, TerminalsTest,
                         ::testing::Values(PinCase{T_LAMP, 1, 0, {-15, 9}, {19, 9}, {34, 30}},
                                           PinCase{T_LAMP, 3, 1, {0, 25}, {0, -25}, {30, 34}},
                                           PinCase{T_LAMP, 5, 1, {25, 0}, {-25, 0}, {34, 30}},
                                           PinCase{T_LAMP, 7, 0, {-9, -15}, {-9, 19}, {30, 34}},
                                           PinCase{T_STORAGE, 3, 0, {24, -37}, {-32, -32}, {40, 38}},
                                           // the second arrangement keeps the meter's body
                                           PinCase{T_AMMETER, 2, 1, {18, 30}, {-16, 30}, {36, 35}},
                                           PinCase{T_GALVANOMETER, 1, 1, {-36, 50}, {34, 50}, {60, 54}},
                                           PinCase{T_COIL_MAGNET, 1, 1, {40, -31}, {40, 22}, {45, 44}},
                                           PinCase{T_AC_GENERATOR, 1, 0, {6, 67}, {-13, 94}, {83, 57}}));

TEST_F(TablesTest, PlacingAMachineGivesItsDefaultsAndRefusesWhenFull) {
  const int k = place_machine(w, T_DC_GENERATOR, 300, 200);
  ASSERT_EQ(k, 0);
  const FACT_TWO_OBJ& p = part(k);
  EXPECT_EQ(p.name, "直流发电机");
  EXPECT_EQ(p.state, 1);
  EXPECT_EQ(p.r, 1.0);
  EXPECT_EQ(p.p3, 5.0);
  EXPECT_EQ(p.p4, 5.0);
  EXPECT_EQ((Pair{3, 72}), p.pin_a[1]);
  EXPECT_EQ((Pair{-13, 94}), p.pin_b[0]);
  EXPECT_EQ((Pair{83, 57}), p.extent[7]);
  EXPECT_EQ(p.term_a, 1);
  EXPECT_EQ(p.term_b, 2);
  // Terminals and parts draw numbers from one counter that starts at 0: the terminals take 1 and
  // 2, then the part takes 3.
  EXPECT_EQ(p.id, 3);
  EXPECT_EQ(part(place_machine(w, T_DC_MOTOR, 0, 0)).p4, 0.0);
  EXPECT_EQ(part(place_machine(w, T_AC_GENERATOR, 0, 0)).pin_a[0], (Pair{6, 67}));

  while (two_obj_count(w) < 198) add_part(T_RESISTOR, 1);
  EXPECT_EQ(place_machine(w, T_AC_GENERATOR, 0, 0), -1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "实验室中的器件已经用完了。");
  EXPECT_EQ(two_obj_count(w), 198);
}

}  // namespace
}  // namespace circsim::testing
