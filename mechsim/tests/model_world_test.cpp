// Emptying the world, the display list's capacity and the nail compaction.
#include <gtest/gtest.h>

#include <cstdint>

#include "mechsim/model/compaction.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/world.h"
#include "mechsim/tests/model_world_fixture.h"

namespace mechsim {

// Adds nothing to WorldTest and only groups these tests under their own suite name.
class WorldTables : public WorldTest {};

// Emptying the world turns every presence flag off; it used to leave those
// of strings, ropes and rods set from the last experiment.
TEST_F(WorldTables, ClearAllObjTurnsEveryPresenceFlagOff) {
  // The loop below counts to 13, the length of this array, so a flag added here needs that bound
  // raised too.
  std::uint8_t* flags[] = {&w.has_z,  &w.has_m,  &w.has_e,  &w.has_ea,   &w.has_ba,  &w.has_th,   &w.has_e_th,
                           &w.has_tb, &w.has_ct, &w.has_sh, &w.has_e_sh, &w.has_gan, &w.has_e_gan};
  for (std::uint8_t* f : flags) *f = 1;
  clear_all_obj(w);
  for (int k = 0; k < 13; ++k) EXPECT_EQ(*flags[k], 0) << "flag " << k;
}

// Dirties one record in many tables along with counters and settings, then checks them after a
// single clear_all_obj. Several defaults are not zero, so zeroing the memory alone would not pass.
TEST_F(WorldTables, ClearAllObjEmptiesEveryTableAndResetsSettings) {
  add_body(w, 0, 1, 2);
  // The counters are set by hand and don't match the records, so each has to be reset in its own
  // right.
  w.s_obj_count = 7;
  w.e_names[0] = "q1";
  w.e_count = 3;
  w.th_names[0] = "s1";
  w.th_tab[0].stiffness = 5;
  w.sh_path_tab[0].count = 2;
  w.e_sh_path_tab[0].count = 1;
  w.ding_zi_tab[0].used = 1;
  w.hua_lun_tab[0].used = 1;
  w.gu_ding_dian_tab[0].in_use = 1;
  w.du_liang_tab[0].kind = 1;
  w.zhu_shi_tab[0].frame = 1;
  w.zhu_shi_s_tab[0].in_use = 1;
  w.zhu_shi_s_tab[0].lines = {"a", "b"};
  w.fun_graph_tab[0].in_use = 1;
  add_entry(w, DK_POINT_CHARGE, "q1");
  w.time_step = 0.01;
  w.frame_steps = 7;
  w.followed_obj = 0;
  w.use_gravity = 1;
  w.has_e = 1;
  w.origin_x = 5;
  w.metres_per_pixel = 2;
  w.operate.kind = 2;

  clear_all_obj(w);

  EXPECT_EQ(w.s_obj_tab[0].sub_kind, 0);
  EXPECT_TRUE(w.s_obj_tab[0].name.IsEmpty());
  EXPECT_EQ(w.s_obj_tab[0].anim_speed, 10.0);
  EXPECT_EQ(w.s_obj_tab[0].flash_period, 1.0);
  EXPECT_EQ(w.s_obj_count, 0);
  EXPECT_TRUE(w.e_names[0].IsEmpty());
  EXPECT_EQ(w.e_count, 0);
  EXPECT_TRUE(w.th_names[0].IsEmpty());
  EXPECT_EQ(w.th_tab[0].stiffness, 0);
  EXPECT_EQ(w.sh_path_tab[0].count, 0);
  EXPECT_EQ(w.e_sh_path_tab[0].count, 0);
  EXPECT_EQ(w.ding_zi_tab[0].used, 0);
  EXPECT_EQ(w.hua_lun_tab[0].used, 0);
  EXPECT_EQ(w.gu_ding_dian_tab[0].in_use, 0);
  // An unused reference is the text "0", not an empty string.
  EXPECT_EQ(w.gu_ding_dian_tab[0].vec_var1, "0");
  EXPECT_EQ(w.du_liang_tab[0].kind, 0);
  EXPECT_EQ(w.zhu_shi_tab[0].frame, 0);
  EXPECT_EQ(w.zhu_shi_s_tab[0].in_use, 0);
  EXPECT_TRUE(w.zhu_shi_s_tab[0].lines.empty());
  EXPECT_EQ(w.fun_graph_tab[0].in_use, 0);
  EXPECT_EQ(w.fun_graph_tab[0].curve_colour[4], 0x800000);
  EXPECT_EQ(w.sub_struct_count, 0);
  EXPECT_EQ(w.sub_struct_list[0], nullptr);
  EXPECT_EQ(w.time_step, 0.0005);
  EXPECT_EQ(w.frame_steps, 100);
  // Slot 0 is a valid object, so nobody followed has to be -1.
  EXPECT_EQ(w.followed_obj, -1);
  EXPECT_EQ(w.use_gravity, 0);
  EXPECT_EQ(w.has_e, 0);
  EXPECT_EQ(w.origin_x, 200);
  EXPECT_EQ(w.metres_per_pixel, 0.1);
  EXPECT_EQ(w.operate.kind, 0);
  EXPECT_EQ(w.graph_set.title, "未命名曲线");
  EXPECT_EQ(w.graph_set.t_end, 10.0);
  EXPECT_EQ(w.graph_set.v_quantity, 1);
  // The variable table is never left empty: "t" stays as item 0 with the value "0".
  ASSERT_EQ(w.bl_tab.count, 1);
  EXPECT_EQ(w.bl_tab.items[0].name, "t");
  EXPECT_EQ(w.bl_tab.items[0].value, "0");
}

TEST_F(WorldTables, DisplayListRefusesBeyondItsCapacity) {
  // add_entry asserts that each append succeeds, so this also proves that CAP - 1 entries fit
  // without a message.
  for (int i = 0; i < SUB_STRUCT_CAP - 1; ++i) add_entry(w, DK_POINT_CHARGE, numbered("q", i).c_str());
  ASSERT_EQ(w.sub_struct_count, SUB_STRUCT_CAP - 1);
  EXPECT_TRUE(messages.empty());

  SUB_STRUCT extra;
  extra.kind = 2;
  extra.name = "overflow";
  // A refused append returns -1, shows one message and changes neither the count nor the last
  // pointer.
  EXPECT_EQ(append_sub_struct(w, extra), -1);
  EXPECT_EQ(w.sub_struct_count, SUB_STRUCT_CAP - 1);
  EXPECT_EQ(w.sub_struct_list[SUB_STRUCT_CAP - 1], nullptr);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, std::string("您已经创建了太多的对象。"));
  EXPECT_EQ(messages[0].caption, std::string("提示"));

  // A document may fill the last place; emptying frees every entry once.
  w.sub_struct_list[SUB_STRUCT_CAP - 1] = new SUB_STRUCT(extra);
  w.sub_struct_count = SUB_STRUCT_CAP;
  EXPECT_EQ(find_sub_struct(w, "overflow"), SUB_STRUCT_CAP - 1);
  clear_all_obj(w);
  EXPECT_EQ(w.sub_struct_count, 0);
  EXPECT_EQ(find_sub_struct(w, "q0"), -1);
  EXPECT_EQ(w.sub_struct_list[SUB_STRUCT_CAP - 1], nullptr);
}

// Frees at most one nail, packs, and checks that the others keep their order with no hole between
// them.
TEST_F(WorldTables, PackDingZiClosesTheFirstGap) {
  struct Case {
    int used_until;  // slots 0 .. used_until-1 used
    int freed;       // slot emptied, -1 none
  };
  // A gap in the middle, no gap, a gap at the front, and the only nail removed, which leaves the
  // table empty.
  const Case cases[] = {{8, 3}, {19, -1}, {19, 0}, {1, 0}};
  for (const Case& c : cases) {
    clear_all_obj(w);
    for (int i = 0; i < c.used_until; ++i)
      w.ding_zi_tab[i] = DING_ZI{1, double(i), double(-i), numbered("n", i).c_str()};
    if (c.freed >= 0) w.ding_zi_tab[c.freed].used = 0;
    pack_ding_zi(w);
    // Counts the survivors while i runs over the original slots. In the first case nail 4 is
    // expected in slot 3, and the count ends at 7, the first free slot.
    int expect_slot = 0;
    for (int i = 0; i < c.used_until; ++i) {
      if (i == c.freed) continue;
      EXPECT_EQ(w.ding_zi_tab[expect_slot].used, 1) << "case freed " << c.freed;
      EXPECT_EQ(w.ding_zi_tab[expect_slot].x, double(i));
      EXPECT_EQ(w.ding_zi_tab[expect_slot].name, numbered("n", i).c_str());
      ++expect_slot;
    }
    EXPECT_EQ(w.ding_zi_tab[expect_slot].used, 0) << "the table stays a prefix";
  }
}

TEST_F(WorldTables, DisplayListLookupRenameAndPurge) {
  add_entry(w, DK_POINT_CHARGE, "a");
  add_entry(w, DK_UNIFORM_E, "b");
  add_entry(w, DK_UNIFORM_B, "b");
  add_entry(w, DK_GRAVITATION, "c");
  add_entry(w, DK_DAMPING, "d");
  // Two entries are called "b" and the lookup returns the first. An empty name finds nothing, and
  // letter case matters.
  EXPECT_EQ(find_sub_struct(w, "b"), 1);
  EXPECT_EQ(find_sub_struct(w, "missing"), -1);
  EXPECT_EQ(find_sub_struct(w, ""), -1);
  EXPECT_EQ(find_sub_struct(w, "B"), -1);

  // The rename reaches every entry with that name, not just the one the lookup would return.
  rename_sub_struct(w, "b", "e");
  EXPECT_EQ(find_sub_struct(w, "b"), -1);
  EXPECT_EQ(w.sub_struct_list[1]->name, "e");
  EXPECT_EQ(w.sub_struct_list[2]->name, "e");

  // Two neighbours with kind 0 and one with an empty name go in one call.
  w.sub_struct_list[1]->kind = 0;
  w.sub_struct_list[2]->kind = 0;
  w.sub_struct_list[4]->name = "";
  del_empty_sub_struct(w);
  // Five entries less three leave a and c in places 0 and 1, and the vacated pointers are null.
  ASSERT_EQ(w.sub_struct_count, 2);
  EXPECT_EQ(w.sub_struct_list[0]->name, "a");
  EXPECT_EQ(w.sub_struct_list[1]->name, "c");
  EXPECT_EQ(w.sub_struct_list[2], nullptr);
  // A name without an entry counts as disabled.
  EXPECT_FALSE(sub_struct_enabled(w, "e"));
  EXPECT_TRUE(sub_struct_enabled(w, "c"));
}

// Asks repeatedly with the same string objects while the list changes beneath them. The answer
// must come from the list as it stands now, not from the place where a name was last found.
TEST_F(WorldTables, EnableLookupFollowsEveryChangeOfTheList) {
  AnsiString names[3] = {"a", "b", "c"};
  for (int i = 0; i < 3; ++i) add_entry(w, DK_POINT_CHARGE, names[i].c_str());
  EXPECT_TRUE(sub_struct_enabled(w, names[1]));
  w.sub_struct_list[1]->enable = 0;  // written in place, as a dialog does
  EXPECT_FALSE(sub_struct_enabled(w, names[1]));
  w.sub_struct_list[1]->enable = 1;

  // The entries move: the flag is still read from the right entry.
  w.sub_struct_list[0]->kind = 0;
  // Once a is gone, b sits at 0 and c at 1. With c disabled, reading b's old place 1 would give
  // the wrong answer.
  w.sub_struct_list[2]->enable = 0;
  del_empty_sub_struct(w);
  EXPECT_TRUE(sub_struct_enabled(w, names[1]));
  EXPECT_FALSE(sub_struct_enabled(w, names[2]));
  EXPECT_FALSE(sub_struct_enabled(w, names[0]));

  // The entry is renamed in place; the old name has no entry any more.
  w.sub_struct_list[0]->name = "z";
  EXPECT_FALSE(sub_struct_enabled(w, names[1]));
  // Now the string asked for changes its text while staying the same object.
  names[1] = "z";
  EXPECT_TRUE(sub_struct_enabled(w, names[1]));

  // A document replaces the list wholesale.
  free_sub_structs(w);
  EXPECT_FALSE(sub_struct_enabled(w, names[1]));
  add_entry(w, DK_POINT_CHARGE, "c");
  // z returns at place 1 and disabled, though it was enabled at place 0 before.
  add_entry(w, DK_POINT_CHARGE, "z", 0);
  EXPECT_FALSE(sub_struct_enabled(w, names[1]));
  EXPECT_TRUE(sub_struct_enabled(w, names[2]));
}

// A full table has no empty slot to end the scan, so counting has to stop at S_OBJ_CAP.
TEST_F(WorldTables, FullMovingObjectTableEndsAtItsCapacity) {
  for (int i = 0; i < S_OBJ_CAP; ++i) add_body(w, i, i, 0);
  EXPECT_EQ(used_s_obj_count(w), S_OBJ_CAP);
  pack_obj(w);  // no free slot among the first 49: nothing moves
  EXPECT_EQ(w.s_obj_tab[0].name, "ball1");
  EXPECT_EQ(w.s_obj_tab[S_OBJ_CAP - 1].name, numbered("ball", S_OBJ_CAP));
}

}  // namespace mechsim
