// The example documents of res/Examples (written by tools/make_examples):
// each opens, holds the construction its name promises with the values a
// teacher would check, and is saved again to the same text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "geomsim/documents/document_files.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/objects/var.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {
namespace {

// Opens the example documents from disk and checks them in two ways. One test turns each loaded
// world back into text and compares it with the file; the other counts objects by type code and
// compares measured values within tolerances. Both go through open, which may hand back a null
// world after recording a failure, so callers test the pointer before using it. The helpers
// count_of and values_of walk the world's object_list.
const std::string kFolder = std::string(LAB_RES_DIR) + "/Examples/";

// The default var_kind of -1 counts objects of any kind. A kind of zero or more may be given only
// with TYPE_VAR, because the cast result is used without a null check.
int count_of(const World& w, int type_code, int var_kind = -1) {
  int n = 0;
  for (const Base_Transfer* o : w.object_list) {
    if (o->type_code != type_code) continue;
    if (var_kind >= 0 && dynamic_cast<const Var*>(o)->type != var_kind) continue;
    ++n;
  }
  return n;
}

// Variables that hold no value yet are left out, so the size checks in the tests also fail when a
// measurement was never computed.
std::vector<double> values_of(const World& w, int var_kind) {
  std::vector<double> out;
  for (const Base_Transfer* o : w.object_list)
    if (o->type_code == TYPE_VAR && dynamic_cast<const Var*>(o)->type == var_kind && !o->values.empty())
      out.push_back(o->values[0]);
  return out;
}

std::unique_ptr<World> open(const char* file) {
  World like;
  OpenResult r = open_document_file(like, (kFolder + file).c_str());
  // EXPECT is needed because a gtest ASSERT cannot return from a function that yields a value.
  EXPECT_TRUE(r.world) << file << ": " << r.message.str();
  return std::move(r.world);
}

TEST(Examples, EachOpensAndSavesToTheSameText) {
  const char* const files[] = {"三角形内角和.jvq", "函数图像.jvq", "圆的切线.jvq", "勾股定理.jvq"};
  int on_disk = 0;
  // Counting the folder's files makes the test fail when an example is added there but not to the
  // list.
  for (const auto& entry : std::filesystem::directory_iterator(kFolder)) on_disk += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(on_disk, int(std::size(files)));
  for (const char* file : files) {
    auto w = open(file);
    if (!w) continue;
    EXPECT_EQ(w->axes_shown, 1) << file;
    TStringList lines, again;
    lines.LoadFromFile((kFolder + file).c_str());
    assemble_document(*w, &again);
    EXPECT_EQ(again.Text(), lines.Text()) << file;
  }
}

TEST(Examples, TheConstructionsTheirNamesPromise) {
  if (auto w = open("三角形内角和.jvq")) {
    EXPECT_EQ(count_of(*w, TYPE_DOT), 3);
    EXPECT_EQ(count_of(*w, TYPE_SEGMENT), 3);
    const std::vector<double> angles = values_of(*w, VAR_ANGLE_DEG);
    ASSERT_EQ(angles.size(), 3u);
    const std::vector<double> sums = values_of(*w, VAR_CALCULATED);
    ASSERT_EQ(sums.size(), 1u);
    EXPECT_NEAR(sums[0], angles[0] + angles[1] + angles[2], 1e-9);
    // The sum must match the three stored angles to 1e-9 but 180 only within 0.2, so 60.1 + 60 +
    // 60 = 180.1 would pass.
    EXPECT_NEAR(sums[0], 180, 0.2);
    EXPECT_EQ(count_of(*w, TYPE_LABELS), 4);
  }
  if (auto w = open("函数图像.jvq")) {
    EXPECT_EQ(count_of(*w, TYPE_STANDARD_CURVE), 2);
    EXPECT_TRUE(w->grid_shown);
  }
  if (auto w = open("圆的切线.jvq")) {
    EXPECT_EQ(count_of(*w, TYPE_CIRCLE), 1);
    const std::vector<double> radius = values_of(*w, VAR_SEGMENT_LENGTH);
    ASSERT_EQ(radius.size(), 1u);
    EXPECT_NEAR(radius[0], 3, 1e-9);
    EXPECT_EQ(count_of(*w, TYPE_LINE), 1);  // the tangent
  }
  if (auto w = open("勾股定理.jvq")) {
    std::vector<double> sides = values_of(*w, VAR_SEGMENT_LENGTH);
    ASSERT_EQ(sides.size(), 3u);
    // Sorting makes the checks independent of the order in which the sides were measured.
    std::sort(sides.begin(), sides.end());
    EXPECT_NEAR(sides[0], 3, 1e-9);
    EXPECT_NEAR(sides[1], 4, 1e-9);
    EXPECT_NEAR(sides[2], 5, 1e-9);
    const std::vector<double> right = values_of(*w, VAR_ANGLE_DEG);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_NEAR(right[0], 90, 0.1);
  }
}

}  // namespace
}  // namespace geomsim
