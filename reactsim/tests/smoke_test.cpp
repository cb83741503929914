/*
 * Checks that a newly initialised vessel slot has temperature 20.
 */
#include <gtest/gtest.h>
#include <memory>
#include "reactsim/model/world.h"
TEST(World, InitRq) {
  auto w = std::make_unique<reactsim::World>();
  reactsim::init_rq(*w, 0);
  EXPECT_EQ(w->rq[0].temperature, 20.0);
}
