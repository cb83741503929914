// Replays the fuzz harness's seeds through the scene reader.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "lenssim/objects/scene_reader.h"
#include "lenssim/tests/test_support.h"

namespace lenssim {
namespace {

// A file that cannot be opened gives an empty vector and no error, because the iterators of a
// failed stream are equal at once; callers that need the file must check for that.
std::vector<std::uint8_t> read_file(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// Inputs that found faults (fault_*) or that a fuzzing run kept (found_*)
// lie beside the seeds; only the seeds are whole scenes.
bool is_seed(const std::filesystem::path& p) {
  const std::string name = p.filename().string();
  // Searching backwards from position 0 can match only at the start, so each test is a plain
  // prefix check; a name with fault_ further in still counts as a seed.
  return name.rfind("fault_", 0) != 0 && name.rfind("found_", 0) != 0;
}

TEST(FuzzSeeds, EverySeedReadsAsOnePageAndOneObject) {
  int seeds = 0;
  for (const auto& e : std::filesystem::directory_iterator(LAB_FUZZ_CORPUS "/lenssim_scene")) {
    if (!is_seed(e.path())) continue;
    const auto bytes = read_file(e.path());
    testing::Bench b;
    TNewPage page;
    auto r = ReadSceneRecords(b.world, b.image.Canvas, bytes.data(), bytes.size(), page);
    EXPECT_TRUE(r.error.IsEmpty()) << e.path() << ": " << r.error.c_str();
    EXPECT_EQ(r.objects.size(), 1u) << e.path();
    for (auto& o : r.objects) {
      o->Draw(2);
      o->HitTest(10, 10);
    }
    // Every cut of a seed is refused cleanly.
    for (std::size_t n = 1; n < bytes.size(); n += 7) {
      TNewPage p2;
      // Lengths 1, 8, 15 and so on are tried, each into a fresh page. A cut may fall inside the
      // page record or inside the object, and in both cases the caller must get an error and no
      // half-read object.
      auto cut = ReadSceneRecords(b.world, b.image.Canvas, bytes.data(), n, p2);
      EXPECT_FALSE(cut.error.IsEmpty()) << e.path() << " at " << n;
      EXPECT_TRUE(cut.objects.empty());
    }
    ++seeds;
  }
  // Without a lower bound, a folder with no seeds in it would let the loop count nothing and the
  // test pass.
  EXPECT_GE(seeds, 22);
}

TEST(FuzzSeeds, AbsurdSizesAreRefusedWhenReadAndTheLargestAllowedSceneDraws) {
  struct Case {
    const char* file;
    const char* refusal;  // null: the scene opens
  };
  const Case cases[] = {
      {"fault_text_font_height.bin", "font size"},
      {"fault_imaging_system_size.bin", "too large"},
      {"fault_imaging_system_largest.bin", nullptr},
  };
  for (const Case& c : cases) {
    const auto bytes = read_file(std::filesystem::path(LAB_FUZZ_CORPUS "/lenssim_scene") / c.file);
    // read_file returns nothing for a missing file, and the comparison below steps
    // PAGE_RECORD_SIZE bytes into the data, so an empty one has to stop the test here.
    ASSERT_FALSE(bytes.empty()) << c.file;
    testing::Bench b;
    TNewPage page;
    auto r = ReadSceneRecords(b.world, b.image.Canvas, bytes.data(), bytes.size(), page);
    if (c.refusal) {
      EXPECT_NE(r.error.str().find(c.refusal), std::string::npos) << c.file << ": " << r.error.c_str();
      EXPECT_TRUE(r.objects.empty()) << c.file;
      continue;
    }
    EXPECT_TRUE(r.error.IsEmpty()) << c.file << ": " << r.error.c_str();
    ASSERT_EQ(r.objects.size(), 1u) << c.file;
    // What was read is written back as it was (after the page record).
    TMemoryStream again;
    r.objects[0]->SaveToStream(again);
    EXPECT_EQ(std::vector<char>(again.Bytes()), std::vector<char>(bytes.begin() + PAGE_RECORD_SIZE, bytes.end()))
        << c.file;
    r.objects[0]->Draw(2);
    r.objects[0]->HitTest(10, 10);
  }
}

// Every stored input, fault or found, either opens and draws or is refused
// whole.
TEST(FuzzSeeds, EveryOtherStoredInputOpensOrIsRefusedWhole) {
  for (const auto& e : std::filesystem::directory_iterator(LAB_FUZZ_CORPUS "/lenssim_scene")) {
    if (is_seed(e.path())) continue;
    const auto bytes = read_file(e.path());
    testing::Bench b;
    TNewPage page;
    auto r = ReadSceneRecords(b.world, b.image.Canvas, bytes.data(), bytes.size(), page);
    if (!r.error.IsEmpty()) { EXPECT_TRUE(r.objects.empty()) << e.path(); }
    for (auto& o : r.objects) {
      o->Draw(2);
      o->HitTest(10, 10);
    }
  }
}

TEST(FuzzSeeds, APageRecordKeepsItsFieldsAndTheAngleByte) {
  testing::Bench b;
  TMemoryStream s;
  b.world.Page.SaveToStream(b.world, s);
  ASSERT_EQ(s.Size(), PAGE_RECORD_SIZE);
  const auto* p = static_cast<const std::uint8_t*>(s.Memory());
  float reserved;
  std::memcpy(&reserved, p, 4);
  EXPECT_EQ(reserved, 1.0f);
  EXPECT_EQ(p[4], 0);
  EXPECT_EQ(p[5], 2);
  EXPECT_EQ(p[13], 1);
  EXPECT_EQ(p[14], 1);
  EXPECT_EQ(p[15], 0);
  std::int32_t normal;
  std::memcpy(&normal, p + 20, 4);
  EXPECT_EQ(normal, 0xCACACA);
  for (int i = 32; i < PAGE_RECORD_SIZE; ++i) EXPECT_EQ(p[i], 0);
  // Only the lowest byte of the angle field counts.
  std::vector<std::uint8_t> bytes(p, p + PAGE_RECORD_SIZE);
  // Byte 29 makes the field as a whole differ from zero while its lowest byte is zero, so a reader
  // that tested the whole field would turn the angles on. ShowAngles is set to true before the
  // load, so the false expected can only come from the load.
  bytes[28] = 0;
  bytes[29] = 1;
  TMemoryStream in;
  in.WriteBuffer(bytes.data(), int(bytes.size()));
  in.SetPosition(0);
  b.world.ShowAngles = true;
  TNewPage page;
  ASSERT_TRUE(page.LoadFromStream(b.world, in));
  EXPECT_FALSE(b.world.ShowAngles);
  TMemoryStream again;
  page.SaveToStream(b.world, again);
  // The stray 1 in byte 29 has to come back too: the whole field is kept although only its lowest
  // byte sets the flag.
  EXPECT_EQ(std::vector<char>(again.Bytes()), std::vector<char>(bytes.begin(), bytes.end()));
}

}  // namespace
}  // namespace lenssim
