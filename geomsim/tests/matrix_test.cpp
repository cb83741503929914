#include <gtest/gtest.h>

#include "geomsim/numeric/matrix.h"

namespace geomsim {
namespace {

TEST(MatrixTest, DeterminantBySizeAndExpansion) {
  struct Case {
    Values a;
    double det;
  };
  const Case cases[] = {
      {{}, 0.0},
      {{5}, 5},
      {{1, 2, 3, 4}, -2},
      {{1, 0, 0, 0, 1, 0, 0, 0, 1}, 1},
      {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 1},
      {{0, 1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 1, 1, 1}, 0},  // zero first column
      // Row exchange in a 4 x 4: the expansion's signs must alternate.
      {{0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, -1},
      {{2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 5, 99}, 120},  // extra entry ignored
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(mat_determinant(c.a), c.det) << c.a.size();
  // Entries far below 1e-7 still count: det(1e-8 I) = 1e-32.
  Values tiny(16, 0.0);
  for (int i = 0; i < 4; ++i) tiny[std::size_t(i * 5)] = 1e-8;
  EXPECT_NEAR(mat_determinant(tiny) / 1e-32, 1.0, 1e-12);
  // The largest side the calculator allows: I + J of side 30 has det 31.
  Values big(900, 1.0);
  for (int i = 0; i < 30; ++i) big[std::size_t(i * 31)] = 2.0;
  EXPECT_NEAR(mat_determinant(big), 31.0, 1e-9);
}

TEST(MatrixTest, InverseAndSingular) {
  const Values inv = mat_inverse(2, 2, {1, 2, 3, 4});
  ASSERT_EQ(inv.size(), 4u);
  const Values want{-2, 1, 1.5, -0.5};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(inv[i], want[i], 1e-12);
  EXPECT_EQ(mat_inverse(1, 1, {4}), Values{0.25});
  EXPECT_TRUE(mat_inverse(2, 2, {1, 2, 2, 4}).empty());
  EXPECT_TRUE(mat_inverse(2, 2, {1, 2, 3}).empty());  // wrong size
  // 3 x 3 times its inverse is the identity.
  const Values a{2, 1, 0, 1, 3, 1, 0, 1, 4};
  const Values p = mat_mul(3, 3, a, 3, 3, mat_inverse(3, 3, a));
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(p[i], i % 4 == 0 ? 1.0 : 0.0, 1e-12);
}

TEST(MatrixTest, SolveUsesPivotingAndRejectsSingular) {
  EXPECT_EQ(mat_solve({2, 0, 0, 4}, {2, 8}), (Values{1, 2}));
  // A zero on the diagonal of a regular system is solved by a row exchange.
  const Values x = mat_solve({0, 1, 1, 0}, {1, 1});
  ASSERT_EQ(x.size(), 2u);
  EXPECT_DOUBLE_EQ(x[0], 1);
  EXPECT_DOUBLE_EQ(x[1], 1);
  const Values y = mat_solve({0, 2, 1, 1, 0, 3, 2, 1, 0}, {5, 7, 4});  // x = (1, 2, 1)... checked below
  ASSERT_EQ(y.size(), 3u);
  EXPECT_NEAR(0 * y[0] + 2 * y[1] + 1 * y[2], 5, 1e-12);
  EXPECT_NEAR(1 * y[0] + 0 * y[1] + 3 * y[2], 7, 1e-12);
  EXPECT_NEAR(2 * y[0] + 1 * y[1] + 0 * y[2], 4, 1e-12);
  EXPECT_TRUE(mat_solve({1, 2, 2, 4}, {1, 2}).empty());  // singular
  EXPECT_TRUE(mat_solve({1, 0, 0, 1}, {1, 2, 3}).empty());
  EXPECT_TRUE(mat_solve({}, {}).empty());
}

TEST(MatrixTest, ShapesOfSumProductAndTranspose) {
  EXPECT_TRUE(mat_add(2, 3, {1, 2, 3, 4, 5, 6}, 3, 2, {1, 2, 3, 4, 5, 6}).empty());
  EXPECT_EQ(mat_add(1, 2, {1, 2}, 1, 2, {3, 4}), (Values{4, 6}));
  EXPECT_EQ(mat_sub(1, 2, {1, 2}, 1, 2, {3, 5}), (Values{-2, -3}));
  EXPECT_TRUE(mat_sub(1, 2, {1, 2}, 1, 2, {3}).empty());
  EXPECT_EQ(mat_mul(2, 3, {1, 2, 3, 4, 5, 6}, 3, 2, {7, 8, 9, 10, 11, 12}), (Values{58, 64, 139, 154}));
  EXPECT_TRUE(mat_mul(2, 3, {1, 2, 3, 4, 5, 6}, 2, 3, {1, 2, 3, 4, 5, 6}).empty());
  EXPECT_EQ(mat_transpose(2, 3, {1, 2, 3, 4, 5, 6}), (Values{1, 4, 2, 5, 3, 6}));
  EXPECT_TRUE(mat_transpose(2, 2, {1, 2, 3}).empty());
}

}  // namespace
}  // namespace geomsim
