// The seven inputs that once found faults in the readers of outside input,
// each read (or refused) as the program meets it. Goal: each under 50 ms and
// 64 MB in a release build. `peak_mb` is the memory one read adds at its
// peak: the growth of the resident set of a child process that reads the
// input once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "common/interp/executor.h"
#include "mechsim/scripting/script_profile.h"
#include "platform/gif/gif_image.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/jpeg.h"
#include "platform/vcl/picture.h"
#include "platform/vcl/sysutils.h"

using namespace common;

namespace {

bool read_exactly(int fd, void* buf, std::size_t n) { return ::read(fd, buf, n) == ssize_t(n); }

using Bytes = std::vector<std::uint8_t>;

// A field of /proc/self/status in kB ("VmRSS:", "VmHWM:").
long status_kb(const char* field) {
  long kb = 0;
  if (FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    const std::size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
      if (std::strncmp(line, field, n) == 0) kb = std::atol(line + n);
    std::fclose(f);
  }
  return kb;
}

// The growth of the resident set at its peak over one read, in MB, measured
// in a child process whose peak starts at its resident set.
double peak_mb(const std::function<void()>& read) {
  int fd[2];
  if (pipe(fd) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
      std::fputs("5", f);  // the peak starts again at the resident set
      std::fclose(f);
    }
    const long before = status_kb("VmRSS:");
    read();
    const long grown = status_kb("VmHWM:") - before;
    if (write(fd[1], &grown, sizeof grown) != sizeof grown) _exit(1);
    _exit(0);
  }
  long grown = -1024;
  if (read_exactly(fd[0], &grown, sizeof grown) == false) grown = -1024;
  close(fd[0]);
  close(fd[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  return double(grown) / 1024.0;
}

void measure(benchmark::State& state, const std::function<void()>& read) {
  read();  // the toolkit's first use (plugins) is not the input's cost
  for (auto _ : state) read();
  state.counters["peak_mb"] = peak_mb(read);
}

Bytes huge_jpeg_stopping_at_marker() {
  TBitmap src(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) src.Row(y)[x] = std::uint32_t(x * 30) << 8;
  TJPEGImage jpg;
  jpg.Assign(&src);
  Bytes data = jpg.SaveToBytes();
  for (std::size_t i = 2; i + 9 < data.size(); ++i)
    if (data[i] == 0xFF && data[i + 1] == 0xC0) {
      data[i + 5] = 10220 >> 8;
      data[i + 6] = 10220 & 0xFF;
      data[i + 7] = 15107 >> 8;
      data[i + 8] = 15107 & 0xFF;
      break;
    }
  return data;
}

Bytes truncated_wide_bmp() {
  Bytes b{'B', 'M'};
  auto le32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
  };
  for (std::uint32_t v : {54u + 64u, 0u, 54u, 40u, 329730u, 78u}) le32(v);
  b.insert(b.end(), {1, 0, 24, 0});
  for (int i = 0; i < 6; ++i) le32(0);
  b.resize(b.size() + 64, 0x7F);
  return b;
}

Bytes large_screen_many_frames() {
  Bytes b{'G', 'I', 'F', '8', '9', 'a', 0xA0, 0x0F, 0xA0, 0x0F, 0xF1, 0, 0};  // 4000 x 4000
  for (int i = 0; i < 4; ++i) b.insert(b.end(), {std::uint8_t(i * 60), 0, 0});
  for (int i = 0; i < 40; ++i) {
    b.insert(b.end(), {0x21, 0xF9, 4, 0x04, 1, 0, 0, 0});
    b.insert(b.end(), {0x2C, std::uint8_t(i), 0, 0, 0, 1, 0, 1, 0, 0});
    b.insert(b.end(), {2, 2, 0x44, 0x01, 0});
  }
  b.push_back(0x3B);
  return b;
}

void BM_IntegerOutOfRange(benchmark::State& state) {
  measure(state, [] { benchmark::DoNotOptimize(StrToIntDef("-9223372036854775808", 0)); });
}

void BM_LargestRealReadsBack(benchmark::State& state) {
  measure(state, [] {
    double v = 0;
    if (!TryStrToFloat(FloatToStr(std::numeric_limits<double>::max()), v)) std::abort();
    benchmark::DoNotOptimize(v);
  });
}

void BM_JpegStoppingAtMarker(benchmark::State& state) {
  const Bytes data = huge_jpeg_stopping_at_marker();
  measure(state, [&] {
    TJPEGImage img;
    try {
      img.LoadFromBytes(data.data(), data.size());
      std::abort();
    } catch (const EInvalidGraphic&) {}
  });
}

void BM_TruncatedBmpUnknownName(benchmark::State& state) {
  const Bytes data = truncated_wide_bmp();
  measure(state, [&] {
    TBitmap pic;
    try {
      LoadPictureBytes(data.data(), data.size(), ".dat", &pic);
      std::abort();
    } catch (const EInvalidGraphic&) {}
  });
}

void BM_GifLargeScreenManyFrames(benchmark::State& state) {
  const Bytes data = large_screen_many_frames();
  measure(state, [&] {
    TGIFImage gif;
    try {
      gif.LoadFromBytes(data.data(), data.size());
      std::abort();
    } catch (const EInvalidGraphic&) {}
  });
}

struct Tables {
  Tables() : bl(64), cx(2), it(mechsim::script_profile(), bl, cx, err, zx) {
    reset_bl_tab(bl);
    reset_cx_tab(cx);
  }
  allbl bl;
  allcx cx;
  cx_error_record err;
  zx_record zx;
  Interpreter it;
};

void BM_ConditionNested4000(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 4000; ++i) text += "(1>0&&";
  text += "1>0" + std::string(4000, ')');
  Tables t;
  measure(state, [&] {
    if (t.it.eval_cx_condition(text) != -1) std::abort();
  });
}

void BM_ExpressionNested80KB(benchmark::State& state) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "1+(";
  text += "1" + std::string(20000, ')');
  Tables t;
  measure(state, [&] {
    double v = 0;
    if (t.it.eval_bl_expression(text, v)) std::abort();
  });
}

}  // namespace

BENCHMARK(BM_IntegerOutOfRange);
BENCHMARK(BM_LargestRealReadsBack);
BENCHMARK(BM_JpegStoppingAtMarker)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TruncatedBmpUnknownName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GifLargeScreenManyFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConditionNested4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpressionNested80KB)->Unit(benchmark::kMillisecond);
