/*
 * Time is read from a monotonic clock counted from its first reading, or from a held value; random
 * numbers come from one shared generator with a fixed starting seed, so their sequence repeats
 * until it is seeded.
 */
#include "platform/win/clock.h"

#include <chrono>
#include <cstdint>
#include <random>

#include "platform/win/clock_p.h"

namespace {

std::mt19937& generator() {
  static std::mt19937 gen(5489u);
  return gen;
}

}  // namespace

namespace clock_detail {

bool manual = false;
std::int64_t manual_ms = 0;

std::int64_t steady_ms() {
  using namespace std::chrono;
  static const steady_clock::time_point start = steady_clock::now();
  return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

void seed(unsigned s) { generator().seed(s); }

}  // namespace clock_detail

int clock_ms() {
  const std::int64_t ms = clock_detail::manual ? clock_detail::manual_ms : clock_detail::steady_ms();
  // Narrowed through 32 unsigned bits, so the count wraps: 2147483648 ms reads as -2147483648.
  return static_cast<int>(static_cast<std::uint32_t>(ms));
}

int random(int n) {
  if (n <= 0) return 0;
  std::uniform_int_distribution<int> dist(0, n - 1);
  return dist(generator());
}

void randomize() { clock_detail::seed(static_cast<unsigned>(clock_detail::steady_ms() ^ 0x9e3779b9u)); }
