// Stored layouts: a block read from a document and written back keeps every
// byte, padding and unused words included, through the copies the program
// makes of its records (assignment, the run snapshot, compaction).
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "mechsim/editing/object_deletion.h"
#include "mechsim/model/compaction.h"
#include "mechsim/model/world.h"
#include "mechsim/tests/model_world_fixture.h"

namespace mechsim {

namespace {

std::vector<unsigned char> random_bytes(std::size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::vector<unsigned char> b(n);
  for (auto& c : b) c = static_cast<unsigned char>(gen());
  return b;
}

template <class Block>
void expect_round_trip(unsigned seed) {
  const auto in = random_bytes(sizeof(Block), seed);
  Block a;
  std::memcpy(&a, in.data(), sizeof a);
  Block b{};
  b = a;
  Block c(b);
  std::vector<unsigned char> out(sizeof c);
  std::memcpy(out.data(), &c, sizeof c);
  EXPECT_EQ(in, out);
}

}  // namespace

TEST(StoredLayout, BlocksSurviveCopiesByteForByte) {
  expect_round_trip<S_OBJ_BLOCK>(1);
  expect_round_trip<SH_PATH>(2);
  expect_round_trip<E_SH_PATH>(3);
  expect_round_trip<FUN_GRAPH_BLOCK>(4);
  expect_round_trip<DU_LIANG_BLOCK>(5);
  expect_round_trip<ZHU_SHI_BLOCK>(6);
  expect_round_trip<ZHU_SHI_S_BLOCK>(7);
  expect_round_trip<GU_DING_DIAN_BLOCK>(8);
}

TEST(StoredLayout, FieldsSitAtTheirDocumentOffsets) {
  // A block as a document holds it: known values at known offsets.
  auto raw = random_bytes(480, 9);
  const std::int32_t kind = 2;
  const double loss = 0.25, x = 1.5, m0 = 3.0, flash_period = 0.7;
  std::memcpy(&raw[0], &kind, 4);
  std::memcpy(&raw[128], &loss, 8);
  std::memcpy(&raw[152], &x, 8);
  std::memcpy(&raw[264], &m0, 8);
  std::memcpy(&raw[416], &flash_period, 8);
  S_OBJ o;
  std::memcpy(&o.block(), raw.data(), 480);
  EXPECT_EQ(o.sub_kind, SK_SLIDER);
  EXPECT_EQ(o.loss, loss);
  EXPECT_EQ(o.x, x);
  EXPECT_EQ(o.m0, m0);
  EXPECT_EQ(o.flash_period, flash_period);
  EXPECT_EQ(o.flash_show[0], raw[432]);
  EXPECT_EQ(o.vector_show[16], raw[476]);
}

class StoredLayoutWorld : public WorldTest {};

TEST_F(StoredLayoutWorld, MovingObjectBlockSurvivesCompaction) {
  // Slot 2 holds a block from a document; removing slot 1 moves it to slot 1
  // with every byte, including its unused words.
  add_body(w, 0, 0, 0);
  add_body(w, 1, 1, 0);
  auto raw = random_bytes(480, 11);
  const std::int32_t body = SK_BODY;
  std::memcpy(&raw[0], &body, 4);
  std::memcpy(&w.s_obj_tab[2].block(), raw.data(), 480);
  w.s_obj_tab[2].name = "ball3";
  w.del_confirmed = 1;
  ASSERT_TRUE(del_obj(w, 1));
  std::vector<unsigned char> out(480);
  std::memcpy(out.data(), &w.s_obj_tab[1].block(), 480);
  EXPECT_EQ(raw, out);
  EXPECT_EQ(w.s_obj_tab[1].name, "ball3");
}

}  // namespace mechsim
