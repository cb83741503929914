// A value made on another thread is taken once, waited for while it is being
// made; where none was made, it was taken, or it failed, the taker is told so.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/vcl/made_ahead.h"

namespace {

TEST(MadeAhead, IsTakenOnceWaitedForAndNothingWhereNoneWasMadeOrItFailed) {
  MadeAhead<std::unique_ptr<int>> never;
  EXPECT_FALSE(never.Take().has_value());

  MadeAhead<std::unique_ptr<int>> ahead;
  auto promise = ahead.Expect();
  std::thread maker([promise] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    promise->set_value(std::make_unique<int>(7));
  });
  std::optional<std::unique_ptr<int>> made = ahead.Take();  // before it is there
  maker.join();
  ASSERT_TRUE(made.has_value());
  ASSERT_NE(*made, nullptr);
  EXPECT_EQ(**made, 7);
  EXPECT_FALSE(ahead.Take().has_value());  // once

  MadeAhead<std::unique_ptr<int>> failed;
  failed.Expect()->set_exception(std::make_exception_ptr(std::runtime_error("no memory")));
  EXPECT_FALSE(failed.Take().has_value());
}

}  // namespace
