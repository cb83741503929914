// Per-slot pictures move with their records when a table is compacted.
#include <gtest/gtest.h>

#include "mechsim/editing/object_deletion.h"
#include "mechsim/model/compaction.h"
#include "mechsim/model/object_pictures.h"
#include "platform/vcl/graphics.h"
#include "mechsim/tests/model_world_fixture.h"

class ObjectPictures : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    create_object_pictures();
    del_confirmed = 1;
  }
  void TearDown() override {
    free_object_pictures();
    WorldTest::TearDown();
  }
};

TEST_F(ObjectPictures, PicturesFollowTheirObjectsAndCurveObjects) {
  for (int i = 0; i < 3; ++i) {
    add_body(i, i, 0);
    obj_bitmaps[i]->SetSize(10 + i, 5);
    fun_graph_tab[i].in_use = 1;
    fun_graph_bitmaps[i]->SetSize(100 + i, 7);
  }
  TBitmap* const slot1 = obj_bitmaps[1];
  ASSERT_TRUE(del_obj(0));
  EXPECT_EQ(obj_bitmaps[0]->Width(), 11);
  EXPECT_EQ(obj_bitmaps[1]->Width(), 12);
  EXPECT_EQ(obj_bitmaps[1], slot1) << "the picture objects stay in their slots";

  fun_graph_tab[1].in_use = 0;
  pack_fun_graph();
  EXPECT_EQ(fun_graph_bitmaps[0]->Width(), 100);
  EXPECT_EQ(fun_graph_bitmaps[1]->Width(), 102);

  free_object_pictures();
  EXPECT_EQ(obj_bitmaps[0], nullptr);
  EXPECT_EQ(clip_gif, nullptr);
}
