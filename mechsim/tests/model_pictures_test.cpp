// Per-slot pictures move with their records when a table is compacted.
#include <gtest/gtest.h>

#include "mechsim/editing/object_deletion.h"
#include "mechsim/model/compaction.h"
#include "mechsim/model/object_pictures.h"
#include "mechsim/tests/model_world_fixture.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

// Builds on WorldTest: the bitmaps are created once the base has emptied the world and freed
// before the base empties it again. With del_confirmed at 1, del_obj goes ahead without a
// question.
class ObjectPictures : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    create_object_pictures(w);
    w.del_confirmed = 1;
  }
  void TearDown() override {
    free_object_pictures(w);
    WorldTest::TearDown();
  }
};

TEST_F(ObjectPictures, PicturesFollowTheirObjectsAndCurveObjects) {
  for (int i = 0; i < 3; ++i) {
    add_body(w, i, i, 0);
    w.obj_bitmaps[i]->SetSize(10 + i, 5);
    w.fun_graph_tab[i].in_use = 1;
    w.fun_graph_bitmaps[i]->SetSize(100 + i, 7);
  }
  // Kept to tell moved contents from moved pointers: slot 1 must show width 12 through the same
  // TBitmap.
  TBitmap* const slot1 = w.obj_bitmaps[1];
  ASSERT_TRUE(del_obj(w, 0));
  EXPECT_EQ(w.obj_bitmaps[0]->Width(), 11);
  EXPECT_EQ(w.obj_bitmaps[1]->Width(), 12);
  EXPECT_EQ(w.obj_bitmaps[1], slot1) << "the picture objects stay in their slots";

  w.fun_graph_tab[1].in_use = 0;
  pack_fun_graph(w);
  EXPECT_EQ(w.fun_graph_bitmaps[0]->Width(), 100);
  EXPECT_EQ(w.fun_graph_bitmaps[1]->Width(), 102);

  // TearDown frees once more, so freeing has to work on slots that are already null.
  free_object_pictures(w);
  EXPECT_EQ(w.obj_bitmaps[0], nullptr);
  EXPECT_EQ(w.clip_gif, nullptr);
}

}  // namespace mechsim
