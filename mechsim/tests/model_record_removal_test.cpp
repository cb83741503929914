// Removing records: every reference behind the gap follows its record, what
// can no longer stand goes, and the refusals leave the world untouched.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "mechsim/editing/object_deletion.h"
#include "mechsim/model/compaction.h"
#include "mechsim/tests/model_world_fixture.h"

namespace mechsim {

namespace {

// One connector kind: how to link it to objects and read its slots back.
struct ConnectorKind {
  const char* name;
  int kind_code;
  // Both indices are always passed; hanging kinds use only the first.
  std::function<void(World& w, int hung_or_a, int b)> place;  // record 0 links the objects
  std::function<double(World& w)> slot_a;
  std::function<double(World& w)> slot_b;  // nullptr for hanging kinds
};

// Each place function fills record 0 and names it, because a record counts as present by its name.
// Without the name del_obj would find no link to refuse.
const ConnectorKind kConnectors[] = {
    {"hanging spring", DK_HANGING_SPRING,
     [](World& w, int a, int) {
       // Object indices are stored as doubles in the records, hence the cast. The last field is
       // the link that slot_a reads back.
       w.th_tab[0] = TH_OBJ{0, 5, 1, 10, 0, double(a)};
       w.th_names[0] = "k";
     },
     [](World& w) { return w.th_tab[0].obj_index; }, nullptr},
    {"connecting spring", DK_CONNECTING_SPRING,
     [](World& w, int a, int b) {
       w.e_th_tab[0] = E_TH_OBJ{double(a), double(b), 1, 10, 0};
       w.e_th_names[0] = "k";
     },
     [](World& w) { return w.e_th_tab[0].obj_a; }, [](World& w) { return w.e_th_tab[0].obj_b; }},
    {"hanging string", DK_HANGING_STRING,
     [](World& w, int a, int) {
       w.sh_tab[0] = SH_OBJ{0, 5, 1, 1, 1, double(a)};
       w.sh_names[0] = "k";
       // The string's path sits in a parallel table, so its count is reset along with the record.
       w.sh_path_tab[0].count = 0;
     },
     [](World& w) { return w.sh_tab[0].obj_index; }, nullptr},
    {"connecting rope", DK_CONNECTING_ROPE,
     [](World& w, int a, int b) {
       w.e_sh_tab[0] = E_SH_OBJ{double(a), double(b), 1, 1, 1};
       w.e_sh_names[0] = "k";
     },
     [](World& w) { return w.e_sh_tab[0].obj_a; }, [](World& w) { return w.e_sh_tab[0].obj_b; }},
    {"hanging rod", DK_HANGING_ROD,
     [](World& w, int a, int) {
       w.gan_tab[0] = GAN_OBJ{0, 5, 1, 1, 0, double(a)};
       w.gan_names[0] = "k";
     },
     [](World& w) { return w.gan_tab[0].obj_index; }, nullptr},
    {"connecting rod", DK_CONNECTING_ROD,
     [](World& w, int a, int b) {
       w.e_gan_tab[0] = E_GAN_OBJ{double(a), double(b), 1, 1, 0};
       w.e_gan_names[0] = "k";
     },
     [](World& w) { return w.e_gan_tab[0].obj_a; }, [](World& w) { return w.e_gan_tab[0].obj_b; }},
};

}  // namespace

// Runs deletions with the confirmation switched off, so a recorded message is a refusal unless a
// test sets del_confirmed back to 0.
class Compaction : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    w.del_confirmed = 1;
  }
  // Fills slots 0 to n-1. Slot i is named ball(i+1), so slot 2 holds "ball3".
  void bodies(int n) {
    for (int i = 0; i < n; ++i) add_body(w, i, i, 0);
  }
};

TEST_F(Compaction, ConnectorsFollowTheirObjectsForEveryKind) {
  // Objects 0..5; the connector links 2 and 4; removing 0, 3 and 5 in turn.
  struct Removal {
    int removed;
    double expect_a, expect_b;
  };
  // An index drops by one when a lower slot is removed. For the link 2-4, removing 0 gives 1-3,
  // removing 3 gives 2-3 and removing 5 changes nothing.
  const Removal removals[] = {{0, 1, 3}, {3, 2, 3}, {5, 2, 4}};
  for (const ConnectorKind& kind : kConnectors) {
    for (const Removal& r : removals) {
      // Start each round empty: a connector left from the previous kind could still link the
      // object and make del_obj refuse.
      clear_all_obj(w);
      bodies(6);
      kind.place(w, 2, 4);
      ASSERT_TRUE(del_obj(w, r.removed)) << kind.name;
      EXPECT_EQ(kind.slot_a(w), r.expect_a) << kind.name << " removing " << r.removed;
      // An empty std::function tests false, which skips the second end for hanging kinds.
      if (kind.slot_b) { EXPECT_EQ(kind.slot_b(w), r.expect_b) << kind.name << " removing " << r.removed; }
      EXPECT_EQ(w.s_obj_tab[5].sub_kind, 0) << "the table stays a prefix";
    }
  }
}

// Tries the linked object at either end of each connector. A refusal gives exactly one message and
// leaves the slots as they were.
TEST_F(Compaction, LinkedObjectIsNotRemovedForAnyKind) {
  const std::string text = "请先删除与这个对象相连的弹簧(细绳或刚杆)。";
  for (const ConnectorKind& kind : kConnectors) {
    for (const int end : {0, 1}) {
      if (end == 1 && !kind.slot_b) continue;
      clear_all_obj(w);
      messages.clear();
      bodies(4);
      // End 0 puts object 2 in the first slot, end 1 in the second; object 1 takes the other one.
      kind.place(w, end == 0 ? 2 : 1, end == 0 ? 1 : 2);
      EXPECT_FALSE(del_obj(w, 2)) << kind.name;
      ASSERT_EQ(messages.size(), 1u) << kind.name;
      EXPECT_EQ(messages[0].text, text);
      EXPECT_EQ(messages[0].caption, "提示");
      EXPECT_EQ(w.s_obj_tab[2].sub_kind, SK_BODY) << kind.name;
      // Slot 3 still holding ball4 shows that nothing was shifted before the refusal.
      EXPECT_EQ(w.s_obj_tab[3].name, "ball4");
    }
  }
}

TEST_F(Compaction, RefusalLooksAtEveryNamedRecord) {
  // A spring with zero stiffness in front of the linked one must not hide it.
  bodies(3);
  // The fourth field is the stiffness, 0 here. A scan that took it for the end of the table would
  // miss k2, which hangs on object 2.
  w.th_tab[0] = TH_OBJ{0, 5, 1, 0, 0, 0.0};
  w.th_names[0] = "k1";
  w.th_tab[1] = TH_OBJ{0, 5, 1, 10, 0, 2.0};
  w.th_names[1] = "k2";
  EXPECT_FALSE(del_obj(w, 2));
  EXPECT_EQ(w.s_obj_tab[2].sub_kind, SK_BODY);
}

// Deletes one body below several kinds of index and checks that all of them move together: spring
// ends, a slider's support, the followed object and the picture frame state.
TEST_F(Compaction, RemovingABodyRenumbersSpringSliderAndFollowedObject) {
  bodies(4);
  add_box(4, SK_SLIDER, 4, 1, 0.5, 0.2);
  add_box(5, SK_PLATE, 4, 0, 3, 0.5);
  // The slider in slot 4 rests on the plate in slot 5. Both lie behind the removed slot 2, so the
  // slider moves to 3 and its support has to become 4.
  w.s_obj_tab[4].support = 5;
  w.e_th_tab[0] = E_TH_OBJ{1, 3, 1, 10, 0};
  w.e_th_names[0] = "k";
  w.followed_obj = 3;
  // Distinct values per slot make a shift visible.
  for (int i = 0; i < 6; ++i) {
    w.gif_frame_index[i] = 100 + i;
    w.gif_frame_clock[i] = 200 + i;
  }

  // Object 2 has no link of its own, so the deletion passes. The spring 1-3 becomes 1-2 and the
  // followed object 3 becomes 2.
  ASSERT_TRUE(del_obj(w, 2));
  EXPECT_EQ(w.e_th_tab[0].obj_a, 1);
  EXPECT_EQ(w.e_th_tab[0].obj_b, 2);
  EXPECT_EQ(w.s_obj_tab[3].sub_kind, SK_SLIDER);
  EXPECT_EQ(w.s_obj_tab[3].support, 4);
  EXPECT_EQ(w.s_obj_tab[4].sub_kind, SK_PLATE);
  EXPECT_EQ(w.followed_obj, 2);
  // Each slot from the gap on takes its successor's values: slot 2 now holds 103 and 203.
  for (int j = 2; j < 5; ++j) {
    EXPECT_EQ(w.gif_frame_index[j], 100 + j + 1);
    EXPECT_EQ(w.gif_frame_clock[j], 200 + j + 1);
  }

  // The followed object itself goes (once its spring is gone): nobody is
  // followed any more.
  EXPECT_FALSE(del_obj(w, 2));
  // After the renumbering the spring ends on object 2 and blocks it. Clearing the name marks the
  // record as gone, and pack_E_TH then closes the table.
  w.e_th_names[0] = "";
  pack_E_TH(w);
  ASSERT_TRUE(del_obj(w, 2));
  EXPECT_EQ(w.followed_obj, -1);
}

// Covers the refusals that don't come from connectors: an object carrying a slider, and a user who
// cancels.
TEST_F(Compaction, SupportsAndConfirmationRefuse) {
  bodies(2);
  add_box(2, SK_SLIDER, 4, 1, 0.5, 0.2);
  add_box(3, SK_PLATE, 4, 0, 3, 0.5);
  w.s_obj_tab[2].support = 3;
  EXPECT_FALSE(del_obj(w, 3));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "请先删除放在这个对象上的滑块。");

  // A slider resting on a body blocks it without a word.
  messages.clear();
  w.s_obj_tab[2].support = 1;
  EXPECT_FALSE(del_obj(w, 1));
  EXPECT_TRUE(messages.empty());

  // Cancel in the confirmation keeps the object.
  w.del_confirmed = 0;
  message_answer = MSG_CANCEL;
  EXPECT_FALSE(del_obj(w, 0));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, std::string("您确定删除这个运动对象吗?"));
  EXPECT_EQ(messages[0].buttons, MsgButtons::ok_cancel);
  EXPECT_EQ(w.s_obj_tab[0].name, "ball1");
  // The same call with OK goes through, and ball2 moves down into slot 0.
  message_answer = MSG_OK;
  EXPECT_TRUE(del_obj(w, 0));
  EXPECT_EQ(w.s_obj_tab[0].name, "ball2");
}

// A variable belongs to an object when the text before its dot equals the object's name.
// "ball10.x" only shares a prefix and "ball1" has no dot, so both stay, while "ball1.x" and
// "ball1.vy" go.
TEST_F(Compaction, ObjectVariablesGoByTheirOwnerName) {
  bodies(2);
  w.s_obj_tab[0].name = "ball1";
  const char* names[] = {"ball1.x", "ball10.x", "ball1", "ball1.vy", "other.x"};
  for (const char* n : names) {
    // Appends behind "t", which an emptied world keeps as item 0.
    w.bl_tab.items[w.bl_tab.count].name = n;
    ++w.bl_tab.count;
  }
  // Index -1 names no variable, so the count stays at six: "t" and the five added names.
  delete_bl(w.bl_tab, -1);
  ASSERT_EQ(w.bl_tab.count, 6);
  ASSERT_TRUE(del_obj(w, 0));
  ASSERT_EQ(w.bl_tab.count, 4);
  EXPECT_EQ(w.bl_tab.items[0].name, "t");
  EXPECT_EQ(w.bl_tab.items[1].name, "ball10.x");
  EXPECT_EQ(w.bl_tab.items[2].name, "ball1");
  EXPECT_EQ(w.bl_tab.items[3].name, "other.x");
}

// Deleting an object takes along each measurement that names it, the variable that measurement
// fills, and references to that variable elsewhere.
TEST_F(Compaction, MeasurementsOfRemovedObjectsGoWithTheirVariables) {
  bodies(2);
  w.gu_ding_dian_tab[0].in_use = 1;
  w.gu_ding_dian_tab[0].name = "p1";
  w.gu_ding_dian_tab[0].vec_var1 = "dist";
  w.gu_ding_dian_tab[0].vec_var2 = "keep";
  // Fills one measurement and appends a variable of the same name, so the test can check that both
  // disappear. Object kind 1 goes with the moving objects, 2 with gu_ding_dian_tab.
  auto measure = [this](int slot, const char* var, const char* obj1, int kind1, const char* obj2, int kind2) {
    DU_LIANG& d = w.du_liang_tab[slot];
    d.kind = 2;
    d.var_name = var;
    d.obj_name1 = obj1;
    d.obj_kind1 = kind1;
    d.obj_name2 = obj2;
    d.obj_kind2 = kind2;
    w.bl_tab.items[w.bl_tab.count].name = var;
    ++w.bl_tab.count;
  };
  measure(0, "dist", "ball2", 1, "p1", 2);
  measure(1, "keep", "ball1", 1, "p1", 2);
  measure(2, "dist2", "p1", 2, "ball2", 1);

  // Slot 1 is ball2. Measurement 0 names it first and measurement 2 names it second, so only
  // "keep" survives and moves to slot 0.
  ASSERT_TRUE(del_obj(w, 1));
  EXPECT_EQ(w.du_liang_tab[0].var_name, "keep");
  EXPECT_EQ(w.du_liang_tab[1].kind, 0);
  EXPECT_EQ(find_bl_index(w.bl_tab, "dist"), -1);
  EXPECT_EQ(find_bl_index(w.bl_tab, "dist2"), -1);
  EXPECT_GE(find_bl_index(w.bl_tab, "keep"), 0);
  // A reference to a removed variable falls back to the text "0", the same value an emptied world
  // has.
  EXPECT_EQ(w.gu_ding_dian_tab[0].vec_var1, "0");
  EXPECT_EQ(w.gu_ding_dian_tab[0].vec_var2, "keep");

  // Measurements of a deleted variable go too, neighbours included.
  measure(1, "v", "ball1", 1, "", 0);
  measure(2, "v", "ball1", 1, "", 0);
  del_du_liang_by_bl(w, "v");
  EXPECT_EQ(w.du_liang_tab[0].var_name, "keep");
  EXPECT_EQ(w.du_liang_tab[1].kind, 0);
}

// An empty name marks the gap. The data, the name and, for strings, the path must all shift by the
// same slot.
TEST_F(Compaction, SmallKindsCloseOneGapAndKeepPaths) {
  for (int k = 0; k < 4; ++k) {
    w.e_tab[k] = E_OBJ{double(k), 0, 1e-6};
    w.e_names[k] = numbered("q", k).c_str();
    w.sh_tab[k] = SH_OBJ{double(k), 0, 1, 1, 1, 0};
    w.sh_names[k] = numbered("s", k).c_str();
    w.sh_path_tab[k].count = k;
    w.sh_path_tab[k].wrap_diff[0] = k;
  }
  w.e_names[1] = "";
  pack_E(w);
  EXPECT_EQ(w.e_names[1], "q2");
  EXPECT_EQ(w.e_tab[1].cx, 2);
  EXPECT_EQ(w.e_names[2], "q3");
  EXPECT_TRUE(w.e_names[3].IsEmpty());

  w.sh_names[0] = "";
  // The strings hang on object 0, so that object is placed before packing and their index refers
  // to a real record.
  add_body(w, 0, 0, 0);
  pack_SH(w);
  EXPECT_EQ(w.sh_names[0], "s1");
  EXPECT_EQ(w.sh_path_tab[0].count, 1);
  // s3 has moved to slot 2 and brought its own path along.
  EXPECT_EQ(w.sh_path_tab[2].wrap_diff[0], 3);
  EXPECT_EQ(w.sh_tab[0].obj_index, 0) << "nothing is renumbered when no object went";
}

// With all 20 slots filled there is no empty record behind the last one to copy down, so packing
// has to clear slot 19 itself.
TEST_F(Compaction, LastSlotFilledByADocumentIsNotDuplicated) {
  for (int k = 0; k < KIND_CAP; ++k) {
    w.m_tab[k] = M_OBJ{double(k), 0, 1};
    w.m_names[k] = numbered("g", k).c_str();
  }
  // Slots 6 to 19 each move down one: g19 ends in slot 18 and must not remain in 19 as well.
  w.m_names[5] = "";
  pack_M(w);
  EXPECT_EQ(w.m_names[18], "g19");
  EXPECT_TRUE(w.m_names[19].IsEmpty());
}

// Ropes store pulley indices in path order. Removing pulley 1 turns 0,1,3 into 0,2, with the entry
// dropped and the count reduced, and turns 3,2 into 2,1 with its order and count kept.
TEST_F(Compaction, PulleyRemovalRepairsRopePaths) {
  for (int p = 0; p < 4; ++p) w.hua_lun_tab[p] = HUA_LUN{1, double(p), 1, 0, numbered("p", p).c_str(), ""};
  w.e_sh_names[0] = "r1";
  w.e_sh_path_tab[0].count = 3;
  w.e_sh_path_tab[0].pulley[0] = 0;
  w.e_sh_path_tab[0].pulley[1] = 1;
  w.e_sh_path_tab[0].pulley[2] = 3;
  w.e_sh_names[1] = "r2";
  w.e_sh_path_tab[1].count = 2;
  w.e_sh_path_tab[1].pulley[0] = 3;
  w.e_sh_path_tab[1].pulley[1] = 2;

  w.hua_lun_tab[1].used = 0;
  pack_hua_lun(w);
  EXPECT_EQ(w.e_sh_path_tab[0].count, 2);
  EXPECT_EQ(w.e_sh_path_tab[0].pulley[0], 0);
  EXPECT_EQ(w.e_sh_path_tab[0].pulley[1], 2);
  EXPECT_EQ(w.e_sh_path_tab[1].count, 2);
  EXPECT_EQ(w.e_sh_path_tab[1].pulley[0], 2);
  EXPECT_EQ(w.e_sh_path_tab[1].pulley[1], 1);
  EXPECT_EQ(w.hua_lun_tab[1].name, "p2");
  EXPECT_EQ(w.hua_lun_tab[2].name, "p3");
  EXPECT_EQ(w.hua_lun_tab[3].used, 0);
}

// These tables mark a free slot with in_use, except zhu_shi_tab, which uses frame. Gaps are put at
// the front and in the middle to cover both positions.
TEST_F(Compaction, NotesAuxiliaryPointsAndCurveObjectsMoveWithTheirParts) {
  for (int i = 0; i < 3; ++i) {
    w.zhu_shi_s_tab[i].in_use = 1;
    w.zhu_shi_s_tab[i].lines = {numbered("line", i).c_str()};
    w.zhu_shi_tab[i].frame = 1;
    w.zhu_shi_tab[i].text = numbered("note", i).c_str();
    w.gu_ding_dian_tab[i].in_use = 1;
    w.gu_ding_dian_tab[i].name = numbered("p", i).c_str();
    w.fun_graph_tab[i].in_use = 1;
    w.fun_graph_tab[i].x_var[0] = numbered("x", i).c_str();
    // geta_set_tab runs parallel to fun_graph_tab and has no flag of its own, so pack_fun_graph
    // must move both.
    w.geta_set_tab[i].values[0] = i;
  }
  w.zhu_shi_s_tab[0].in_use = 0;
  w.zhu_shi_tab[1].frame = 0;
  w.gu_ding_dian_tab[0].in_use = 0;
  w.fun_graph_tab[1].in_use = 0;
  pack_zhu_shi_s(w);
  pack_zhu_shi(w);
  pack_gu_ding_dian(w);
  pack_fun_graph(w);

  ASSERT_EQ(w.zhu_shi_s_tab[0].lines.size(), 1u);
  EXPECT_EQ(w.zhu_shi_s_tab[0].lines[0], "line1");
  EXPECT_EQ(w.zhu_shi_s_tab[1].lines[0], "line2");
  EXPECT_EQ(w.zhu_shi_s_tab[2].in_use, 0);
  // The end of the table must not keep a copy of a record's lines.
  EXPECT_TRUE(w.zhu_shi_s_tab[ZHU_SHI_S_CAP - 1].lines.empty());
  EXPECT_EQ(w.zhu_shi_tab[1].text, "note2");
  EXPECT_EQ(w.zhu_shi_tab[2].frame, 0);
  EXPECT_EQ(w.gu_ding_dian_tab[0].name, "p1");
  EXPECT_EQ(w.fun_graph_tab[1].x_var[0], "x2");
  EXPECT_EQ(w.geta_set_tab[1].values[0], 2);
  EXPECT_EQ(w.fun_graph_tab[2].in_use, 0);
}

// The kind picks the table that is searched. "ball2" exists in two of them, at index 1 among the
// moving objects and at index 0 in gu_ding_dian_tab.
TEST_F(Compaction, LookupsAndRenames) {
  bodies(2);
  w.gu_ding_dian_tab[0].in_use = 1;
  w.gu_ding_dian_tab[0].name = "ball2";
  w.gu_ding_dian_tab[0].vec_var1 = "a";
  w.gu_ding_dian_tab[0].vec_var2 = "a";
  w.du_liang_tab[0].kind = 1;
  w.du_liang_tab[0].var_name = "a";
  w.du_liang_tab[0].obj_name1 = "ball1";
  w.du_liang_tab[0].obj_name3 = "ball1";
  // The label has the same text as the variable, to show that a rename changes the reference but
  // leaves the label alone.
  w.du_liang_tab[0].label_text = "a";

  EXPECT_EQ(find_obj_by_name(w, 1, "ball2"), 1);
  EXPECT_EQ(find_obj_by_name(w, 2, "ball2"), 0);
  EXPECT_EQ(find_obj_by_name(w, 3, "ball2"), -1);
  EXPECT_EQ(find_obj_by_name(w, 1, "nobody"), -1);

  rename_bl_in_du_liang(w, "a", "b");
  rename_bl_in_gu_ding_dian(w, "a", "b");
  rename_obj_in_du_liang(w, "ball1", "ball9");
  EXPECT_EQ(w.du_liang_tab[0].var_name, "b");
  EXPECT_EQ(w.du_liang_tab[0].label_text, "a");
  EXPECT_EQ(w.gu_ding_dian_tab[0].vec_var1, "b");
  EXPECT_EQ(w.gu_ding_dian_tab[0].vec_var2, "b");
  EXPECT_EQ(w.du_liang_tab[0].obj_name1, "ball9");
  EXPECT_EQ(w.du_liang_tab[0].obj_name3, "ball9");
}

}  // namespace mechsim
