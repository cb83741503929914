// Object variables: registering, renaming, publishing the objects' values
// and writing the programs' values back.
#include "mechsim/engine/contact_queries.h"
#include "mechsim/tests/variables_fixture.h"

namespace mechsim {
namespace {

constexpr double PI = std::numbers::pi;

// The registered rows take indices 1 to 13 in property order, so m is at 1 and x at 4; the three
// variables added by hand follow at 14 to 16.
TEST_F(VariablesTest, RenamingCarriesNamesAndExplanationsOver) {
  body(0, "A", 0, 0);
  register_object(OK_MOVING, "A");
  variable("AA.x");
  variable("A");
  variable("A.speed");
  rename_obj_bl(w, "A", "B");
  EXPECT_EQ(w.bl_tab.items[1].name, "B.m");
  EXPECT_EQ(w.bl_tab.items[4].name, "B.x");
  EXPECT_EQ(w.bl_tab.items[4].explain, "B 位移x");
  EXPECT_EQ(w.bl_tab.items[14].name, "AA.x");
  EXPECT_EQ(w.bl_tab.items[15].name, "A");
  EXPECT_EQ(w.bl_tab.items[16].name, "B.speed");  // user variables named so follow too
  EXPECT_EQ(w.bl_tab.items[0].name, "t");
}

TEST_F(VariablesTest, RegisteringStopsAtTheTableLimit) {
  // Nine rows fit and bring the count from 9990 to 9999. The tenth is refused, which ends the
  // loop, so the message comes once.
  w.bl_tab.count = 9990;
  register_object(OK_MOVING, "A");  // 13 rows
  EXPECT_EQ(w.bl_tab.count, 9999);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].text, "变量数量溢出。");
  register_object(OK_POINT_CHARGE, "E1");
  EXPECT_EQ(w.bl_tab.count, 9999);
  EXPECT_EQ(prompts.shown.size(), 2u);
}

TEST_F(VariablesTest, PublishingGivesEachKindItsFields) {
  w.sim_time = 0.25;
  w.ea_tab[0] = EA_OBJ{0, 1, 2, 3, PI / 2, 5};
  w.ea_names[0] = "E1";
  entry(OK_UNIFORM_E, "E1");
  register_object(OK_UNIFORM_E, "E1");
  w.ct_tab[0] = CT_OBJ{0, 0, 1.5, 3, 2, 0, 0};
  w.ct_names[0] = "T1";
  entry(OK_ARC_TRACK, "T1");
  register_object(OK_ARC_TRACK, "T1");
  // The edges are left -1, bottom 0, right 3 and top 4, and the code -10 makes it a circle. The
  // centre is (-1 + 3) / 2 = 1 and (0 + 4) / 2 = 2, the radius half the width of 4.
  w.ba_tab[0] = BA_OBJ{-1, 0, 3, 4, -10, 0.5};
  w.ba_names[0] = "B1";
  entry(OK_UNIFORM_B, "B1");
  register_object(OK_UNIFORM_B, "B1", true);
  w.ba_tab[1] = BA_OBJ{-1, 0, 3, 4, 1, 0.5};
  w.ba_names[1] = "B2";
  entry(OK_UNIFORM_B, "B2");
  register_object(OK_UNIFORM_B, "B2");
  body(0, "A", 1, 2).loss = 0.25;
  register_object(OK_MOVING, "A");

  jisuan_du_liang(w);
  EXPECT_EQ(value("t"), "0.25");
  EXPECT_EQ(value("E1.deg"), "90");
  EXPECT_EQ(value("E1.top"), "1");  // crossed: .top carries the bottom field
  EXPECT_EQ(value("E1.enable"), "1");
  EXPECT_EQ(value("T1.s_deg"), "1.5");  // radians as stored
  EXPECT_EQ(value("B1.x"), "1");
  EXPECT_EQ(value("B1.y"), "2");
  EXPECT_EQ(value("B1.r"), "2");
  EXPECT_EQ(value("B1.deg"), "-10");
  EXPECT_EQ(value("B2.top"), "0");
  // The variable is 1 minus the loss: 1 - 0.25 = 0.75.
  EXPECT_EQ(value("A.k"), "0.75");  // the elasticity the dialog shows
  EXPECT_EQ(value("A.x"), "1");
}

TEST_F(VariablesTest, MeasurementsGiveDistancesAnglesAndQuantities) {
  body(0, "A", 0, 0);
  point(0, "P", 3, 4);
  body(1, "C", -1, 0).vy = -2;
  point(1, "X", 1, 0);
  point(2, "O", 0, 0);
  point(3, "Y", 0, 1);
  point(4, "Z", -1, 0);
  point(5, "X2", 2, 0);
  struct Case {
    int kind, quantity, k1, k2, k3;
    const char *a, *b, *c;
    double expected;
  };
  // Kind 2 is the distance between two objects, here 3-4-5. Kind 3 is the angle at the second one,
  // so X, O, Y give 90. Quantities 103 and 107 are the directions of C's position (-1, 0) and of
  // its velocity, where straight down is 270 and not -90.
  const Case cases[] = {
      {2, 0, 1, 2, 0, "A", "P", "", 5},   {3, 0, 2, 2, 2, "X", "O", "Y", 90},  {3, 0, 2, 2, 2, "X", "O", "Z", 180},
      {3, 0, 2, 2, 2, "X", "O", "X2", 0}, {1, 103, 1, 0, 0, "C", "", "", 180}, {1, 107, 1, 0, 0, "C", "", "", 270},
      {1, 101, 2, 0, 0, "P", "", "", 4},
  };
  int slot = 0;
  for (const Case& c : cases) {
    DU_LIANG& d = w.du_liang_tab[slot++];
    d.kind = c.kind;
    d.quantity = c.quantity;
    d.obj_kind1 = c.k1;
    d.obj_kind2 = c.k2;
    d.obj_kind3 = c.k3;
    d.obj_name1 = c.a;
    d.obj_name2 = c.b;
    d.obj_name3 = c.c;
  }
  w.du_liang_tab[0].var_name = "dist";
  variable("dist", "0", VC_MEASURED);
  jisuan_du_liang(w);
  for (int i = 0; i < slot; ++i) EXPECT_NEAR(w.du_liang_tab[i].value, cases[i].expected, 1e-9) << i;
  EXPECT_EQ(w.du_liang_tab[0].value_text, "5");
  EXPECT_EQ(value("dist"), "5");
  // variable() sets no sub_kind, so the 3 comes from the measuring pass, which marks the variable
  // of a shown measurement.
  EXPECT_EQ(w.bl_tab.items[1].kind, 2);
  EXPECT_EQ(w.bl_tab.items[1].sub_kind, 3);
  EXPECT_EQ(w.du_liang_tab2[3].value, w.du_liang_tab[3].value);  // the mirror
}

TEST_F(VariablesTest, AHiddenMeasurementFeedsItsVariableOnly) {
  body(0, "A", 2.5, 0);
  DU_LIANG& d = w.du_liang_tab[0];
  d.kind = -1;
  d.obj_kind1 = 1;
  d.quantity = 100;
  d.obj_name1 = "A";
  d.var_name = "ax";
  // The 7 and the 9 set below are marks the pass must leave alone; for a shown measurement it
  // writes sub_kind 3.
  const int k = variable("ax", "0", 7);
  w.bl_tab.items[std::size_t(k)].sub_kind = 9;
  jisuan_du_liang(w);
  EXPECT_EQ(value("ax"), "2.5");
  EXPECT_EQ(w.bl_tab.items[std::size_t(k)].kind, 7);
  EXPECT_EQ(w.bl_tab.items[std::size_t(k)].sub_kind, 9);
}

TEST_F(VariablesTest, WriteBackStoresProgramValuesInTheirFields) {
  body(0, "A", 0, 0);
  register_object(OK_MOVING, "A");
  w.ea_tab[0] = EA_OBJ{0, 0, 1, 1, 0, 1};
  w.ea_names[0] = "E1";
  entry(OK_UNIFORM_E, "E1");
  register_object(OK_UNIFORM_E, "E1");
  w.ct_tab[0] = CT_OBJ{0, 0, 0, 1, 1, 0, 0};
  w.ct_names[0] = "T1";
  entry(OK_ARC_TRACK, "T1");
  register_object(OK_ARC_TRACK, "T1");
  w.z_tab[0] = Z_OBJ{0, 0, 1, 1, 1, 1, 0};
  w.z_names[0] = "Z1";
  entry(OK_DAMPING, "Z1");
  register_object(OK_DAMPING, "Z1");
  w.ba_tab[0] = BA_OBJ{-1, -1, 1, 1, 10, 1};
  w.ba_names[0] = "B1";
  entry(OK_UNIFORM_B, "B1");
  register_object(OK_UNIFORM_B, "B1", true);
  // Publishing replaces the "0" of the registered rows with the objects' present values. Without
  // it the write-back would find zeros for the properties that are not set below.
  jisuan_du_liang(w);

  set("A.x", "2");
  set("A.k", "0.8");
  set("E1.deg", "90");
  set("T1.s_deg", "90");
  set("Z1.top", "3");
  set("Z1.type", "2");
  set("B1.x", "0");
  set("B1.y", "1");
  set("B1.r", "2");
  set("E1.enable", "0");
  write_bl_back(w);
  EXPECT_EQ(w.s_obj_tab[0].x, 2);
  EXPECT_EQ(w.s_obj_tab[0].x0, 2);  // stopped: the initial value follows
  // The loss is 1 - 0.8, which is 0.2 only up to rounding, hence the tolerance.
  EXPECT_NEAR(w.s_obj_tab[0].loss, 0.2, 1e-12);
  EXPECT_DOUBLE_EQ(w.ea_tab[0].angle, PI / 2);
  // Unlike E1.deg, which is turned into radians, this number goes into the field as it is.
  EXPECT_EQ(w.ct_tab[0].start_angle, 90);
  EXPECT_EQ(w.z_tab[0].bottom, 3);
  EXPECT_EQ(w.z_tab[0].method, 2);
  // Centre (0, 1) and radius 2 give 0 - 2, 1 - 2, 0 + 2 and 1 + 2 for left, bottom, right and top.
  EXPECT_EQ(w.ba_tab[0].left, -2);
  EXPECT_EQ(w.ba_tab[0].bottom, -1);
  EXPECT_EQ(w.ba_tab[0].right, 2);
  EXPECT_EQ(w.ba_tab[0].top, 3);
  EXPECT_EQ(sub_struct_of(w, "E1")->enable, 0);

  // During a run only the current position changes.
  w.run_state = 1;
  set("A.x", "5");
  write_bl_back(w);
  EXPECT_EQ(w.s_obj_tab[0].x, 5);
  EXPECT_EQ(w.s_obj_tab[0].x0, 2);
}

TEST_F(VariablesTest, AStraightTrackRecomputesItsLineOnlyForItsEnds) {
  w.tb_tab[0].x1 = 0;
  w.tb_tab[0].x2 = 1;
  w.tb_tab[0].y2 = 1;
  w.tb_names[0] = "T2";
  // The angle is derived from the end points, so it has to be worked out before it is kept for
  // comparison.
  set_TB_line(w, 0);
  entry(OK_STRAIGHT_TRACK, "T2");
  register_object(OK_STRAIGHT_TRACK, "T2");
  jisuan_du_liang(w);
  const double angle = w.tb_tab[0].angle;
  set("T2.u", "0.3");
  write_bl_back(w);
  EXPECT_EQ(w.tb_tab[0].angle, angle);
  EXPECT_EQ(w.tb_tab[0].mu, 0.3);
  set("T2.y2", "0");
  write_bl_back(w);
  EXPECT_NE(w.tb_tab[0].angle, angle);
}

TEST_F(VariablesTest, MassesAreKeptPositive) {
  body(0, "A", 0, 0).m0 = 3;
  register_object(OK_MOVING, "A");
  struct Case {
    const char* value;
    double expected;
  };
  // Zero and negative values, even one as small as -1e-60, leave the old mass of 3, while the
  // positive 1e-60 is raised to 1e-50.
  const Case cases[] = {{"0", 3}, {"-2", 3}, {"-1e-60", 3}, {"1e-60", 1e-50}, {"4", 4}};
  for (const Case& c : cases) {
    w.s_obj_tab[0].m0 = 3;
    set("A.m", c.value);
    write_bl_back(w);
    EXPECT_EQ(w.s_obj_tab[0].m0, c.expected) << c.value;
  }
  ASSERT_EQ(prompts.shown.size(), 1u);  // once per run, not for every refusal
  EXPECT_NE(prompts.shown[0].text.find("A.m"), std::string::npos);
}

TEST_F(VariablesTest, ValuesThatDoNotConvertAreSkippedAndReportedOncePerRun) {
  body(0, "A", 0, 0);
  register_object(OK_MOVING, "A");
  jisuan_du_liang(w);
  set("A.enable", "0.5");
  set("A.q", "abc");
  set("A.y", "7");  // after the bad ones: still written
  // Three passes over the same two bad values must still give only two messages, one for each
  // variable.
  for (int frame = 0; frame < 3; ++frame) write_bl_back(w);
  EXPECT_EQ(w.s_obj_tab[0].y, 7);
  EXPECT_EQ(w.s_obj_tab[0].enable, 0);
  ASSERT_EQ(prompts.shown.size(), 2u);
  // The reports come in table order, A.q at index 2 before A.enable at 12, not in the order of the
  // set calls.
  EXPECT_EQ(prompts.shown[0].text, "变量 A.q 的值 \"abc\" 不是有效的数值,没有写回对象。");
  EXPECT_EQ(prompts.shown[1].text, "变量 A.enable 的值 \"0.5\" 不是整数,没有写回对象。");
  // A new run reports again.
  w.snapshot_taken = 1;
  // The snapshot flag is all that changed since the last pass, and it brings both reports back: 2
  // + 2 = 4.
  write_bl_back(w);
  EXPECT_EQ(prompts.shown.size(), 4u);
  EXPECT_EQ(w.s_obj_tab[0].q, 0);
}

TEST_F(VariablesTest, AMeasuredValueMovesItsObjectWhenTheShownDigitsChange) {
  body(0, "A", 1.2341, 0);
  DU_LIANG& d = w.du_liang_tab[0];
  d.kind = -1;
  d.obj_kind1 = 1;
  d.quantity = 100;
  d.obj_name1 = "A";
  d.var_name = "ax";
  DU_LIANG& acc = w.du_liang_tab[1];
  // This copies the whole record, so it must follow the settings of d; only the quantity and the
  // variable name then differ.
  acc = d;
  acc.quantity = 110;
  acc.var_name = "aa";
  variable("ax", "0", VC_MEASURED);
  variable("aa", "0", VC_MEASURED);
  w.data_digits = 3;
  jisuan_du_liang(w);
  set("ax", "1.2342");
  set("aa", "9");
  write_bl_back(w);
  EXPECT_EQ(w.s_obj_tab[0].x, 1.2341);  // 1.23 either way
  // Publishing again puts the object's own value back into the table, over the 1.2342 that was not
  // taken.
  jisuan_du_liang(w);
  set("ax", "1.25");
  write_bl_back(w);
  // In three digits the value now reads 1.25 against 1.23, so it is taken.
  EXPECT_EQ(w.s_obj_tab[0].x, 1.25);
  EXPECT_EQ(w.s_obj_tab[0].x0, 1.25);  // stopped: the initial value follows
  EXPECT_EQ(w.s_obj_tab[0].ax, 0);     // |a| moves nothing
}

}  // namespace
}  // namespace mechsim
