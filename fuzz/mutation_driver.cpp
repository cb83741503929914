// A small coverage-guided fuzzer for the harnesses built with GCC (which has
// no libFuzzer): it mutates the inputs of its corpus for a bounded time and
// keeps those that reach code no earlier input reached. The code under test
// is compiled with -fsanitize-coverage=trace-pc (and the address and
// undefined-behaviour sanitizers, which end the process on a finding); this
// file is not, it only counts.
//
//   <harness> FILE|DIR ...                       each input run once (replay)
//   <harness> -seconds N [-keep DIR] [-seed S] [-max_len BYTES] [-crash FILE] DIR ...
//
// Inputs that add coverage go to the -keep folder, named by their hash. The
// input being run is written to the -crash file first, so that a finding can
// be replayed.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

constexpr std::size_t MAP_SIZE = 1 << 16;
std::uint8_t g_current[MAP_SIZE];
std::uint8_t g_seen[MAP_SIZE];

}  // namespace

// Called at every basic block of the instrumented code.
extern "C" void __sanitizer_cov_trace_pc() {
  const auto pc = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  g_current[(pc ^ (pc >> 16)) & (MAP_SIZE - 1)] = 1;
}

namespace {

using Bytes = std::string;

Bytes read_file(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void write_file(const std::filesystem::path& p, const Bytes& b) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(b.data(), std::streamsize(b.size()));
}

std::uint64_t hash_of(const Bytes& b) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : b) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Runs one input; the number of coverage places it reached first.
int run(const Bytes& input) {
  std::memset(g_current, 0, sizeof g_current);
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
  int fresh = 0;
  for (std::size_t i = 0; i < MAP_SIZE; ++i)
    if (g_current[i] && !g_seen[i]) {
      g_seen[i] = 1;
      ++fresh;
    }
  return fresh;
}

struct Mutator {
  std::mt19937_64 rng;
  explicit Mutator(std::uint64_t seed) : rng(seed) {}

  std::size_t below(std::size_t n) { return n == 0 ? 0 : std::size_t(rng() % n); }

  void mutate(Bytes& b, const std::vector<Bytes>& pool, std::size_t max_len) {
    static const std::uint32_t interesting[] = {0,    1,    2,     3,     9,     10,    11,    19,     20,
                                                21,   49,   50,    51,    99,    100,   101,   499,    500,
                                                501,  999,  1000,  1001,  8192,  10001, 10002, 0x7FFF, 0xFFFF,
                                                0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};
    const int steps = 1 + int(below(6));
    for (int s = 0; s < steps; ++s) {
      const std::size_t n = b.size();
      switch (below(9)) {
        case 0:  // flip a bit
          if (n) b[below(n)] ^= char(1u << below(8));
          break;
        case 1:  // a random byte
          if (n) b[below(n)] = char(rng());
          break;
        case 2:
        case 3: {  // an interesting count or length, often at a 4-byte boundary
          if (n < 4) break;
          std::size_t at = below(n - 3);
          if (below(2)) at &= ~std::size_t(3);
          std::uint32_t v = interesting[below(std::size(interesting))];
          if (below(4) == 0) v = std::uint32_t(n - at);  // the rest of the file, or around it
          if (below(8) == 0) v += std::uint32_t(below(3)) - 1;
          for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = char((v >> (8 * i)) & 0xFF);
          break;
        }
        case 4:  // cut the end
          if (n) b.resize(below(n));
          break;
        case 5:  // remove a range
          if (n > 1) {
            const std::size_t at = below(n), len = 1 + below(std::min<std::size_t>(n - at, 64));
            b.erase(at, len);
          }
          break;
        case 6:  // insert random bytes
          if (n < max_len) b.insert(below(n + 1), Bytes(1 + below(16), char(rng())));
          break;
        case 7:  // repeat a range
          if (n > 1 && n < max_len) {
            const std::size_t at = below(n), len = 1 + below(std::min<std::size_t>(n - at, 256));
            b.insert(below(n), b.substr(at, len));
          }
          break;
        case 8:  // splice with another input
          if (!pool.empty()) {
            const Bytes& other = pool[below(pool.size())];
            if (!other.empty() && n) {
              const std::size_t cut = below(n), from = below(other.size());
              b = b.substr(0, cut) + other.substr(from);
            }
          }
          break;
      }
    }
    if (b.size() > max_len) b.resize(max_len);
  }
};

}  // namespace

int main(int argc, char** argv) {
  double seconds = -1;
  std::uint64_t seed = std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count());
  std::size_t max_len = 1 << 20;
  std::filesystem::path keep, crash;
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "-seconds" && i + 1 < argc) seconds = std::atof(argv[++i]);
    else if (a == "-seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
    else if (a == "-max_len" && i + 1 < argc) max_len = std::size_t(std::strtoull(argv[++i], nullptr, 10));
    else if (a == "-keep" && i + 1 < argc) keep = argv[++i];
    else if (a == "-crash" && i + 1 < argc) crash = argv[++i];
    else inputs.emplace_back(a);
  }

  std::vector<Bytes> pool;
  for (const auto& p : inputs) {
    if (std::filesystem::is_directory(p)) {
      std::vector<std::filesystem::path> files;
      for (const auto& e : std::filesystem::directory_iterator(p))
        if (e.is_regular_file()) files.push_back(e.path());
      std::sort(files.begin(), files.end());
      for (const auto& f : files) pool.push_back(read_file(f));
    } else {
      pool.push_back(read_file(p));
    }
  }
  for (const Bytes& b : pool) {
    if (!crash.empty()) write_file(crash, b);
    run(b);
  }
  if (seconds < 0) {
    std::printf("%zu inputs\n", pool.size());
    return 0;
  }
  if (pool.empty()) pool.push_back(Bytes());
  if (!keep.empty()) std::filesystem::create_directories(keep);

  Mutator m(seed);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::size_t execs = 0, kept = 0;
  while (std::chrono::steady_clock::now() < end) {
    Bytes b = pool[m.below(pool.size())];
    m.mutate(b, pool, max_len);
    if (!crash.empty()) write_file(crash, b);
    ++execs;
    if (run(b) > 0) {
      pool.push_back(b);
      ++kept;
      if (!keep.empty()) {
        char name[32];
        std::snprintf(name, sizeof name, "found_%016llx", static_cast<unsigned long long>(hash_of(b)));
        write_file(keep / name, b);
      }
    }
  }
  std::size_t covered = 0;
  for (std::uint8_t s : g_seen) covered += s;
  std::printf("%zu runs, %zu new inputs kept, %zu coverage places, seed %llu\n", execs, kept, covered,
              static_cast<unsigned long long>(seed));
  return 0;
}
