// Replays the fuzz seeds of the record and media-block readers, checking
// what each seed is there to show.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>
#include "geomsim/model/media_pack.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/object_factory.h"
#include "geomsim/tests/objects_fixture.h"
#include "platform/testing/responders.h"

namespace geomsim {
namespace {

TStringList* seed(TStringList& l, const std::string& reader, const std::string& name) {
  std::ifstream in(std::string(LAB_FUZZ_CORPUS) + "/" + reader + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  l.SetText(AnsiString(text));
  return &l;
}

TEST(ObjectsFuzzSeeds, RecordPages) {
  struct Case {
    const char* file;
    bool reads;
    int objects;
  };
  const Case cases[] = {
      {"page.txt", true, 10},
      {"later_parent.txt", true, 4},
      {"truncated.txt", false, 0},
      {"picture.txt", true, 1},
      {"fault_photograph_size.txt", false, 0},  // a picture size no decoder gives
      {"fault_photograph_side.txt", false, 0},  // a side past what a page shows
      {"fault_font_height.txt", true, 1},       // the font held to the dialog's range
  };
  for (const Case& c : cases) {
    World w;
    TStringList l;
    EXPECT_EQ(read_object_records(w, seed(l, "geomsim_records", c.file)), c.reads) << c.file;
    EXPECT_EQ(int(w.object_list.size()), c.objects) << c.file;
    // Every object read writes back to the same record.
    for (Base_Transfer* o : w.object_list) {
      TStringList out;
      o->write_record(&out);
      TStringList again;
      auto fresh = make_object(w, o->type_code);
      w.batch_list = w.object_list;
      ASSERT_TRUE(fresh->read_record(&out, false)) << c.file << " " << o->name.str();
      fresh->write_record(&again);
      TStringList first;
      o->write_record(&first);
      EXPECT_EQ(testing::lines_of(again), testing::lines_of(first)) << c.file << " " << o->name.str();
    }
  }
  // A font taller than the font dialog gives opens at the dialog's largest.
  {
    World w;
    TStringList l;
    ASSERT_TRUE(read_object_records(w, seed(l, "geomsim_records", "fault_font_height.txt")));
    EXPECT_EQ(w.object_list[0]->font->Height, -683);
  }
  // A parent saved after its dependant is linked once the page is read.
  World w;
  TStringList l;
  ASSERT_TRUE(read_object_records(w, seed(l, "geomsim_records", "later_parent.txt")));
  EXPECT_EQ(w.object_list[0]->parents, (BASE_Transfer_LIST{w.object_list[3]}));
  EXPECT_EQ(w.object_list[0]->pending_parent_count, 0);
}

TEST(ObjectsFuzzSeeds, MediaBlocks) {
  seam::MessageBoxResponder boxes;
  struct Case {
    const char* file;
    std::size_t bytes;
    int messages;
  };
  for (const Case& c : {Case{"block.txt", 1027, 0}, Case{"empty.txt", 0, 0}, Case{"lower.txt", 2, 1}}) {
    boxes.Clear();
    TStringList l;
    Bytes out;
    ASSERT_TRUE(unpack_media_bytes(seed(l, "geomsim_media", c.file), out)) << c.file;
    EXPECT_EQ(out.size(), c.bytes) << c.file;
    EXPECT_EQ(l.Count(), 0) << c.file;
    EXPECT_EQ(boxes.Count(), c.messages) << c.file;
  }
}

// Damaged pages of every shape, read and then used in every way the page
// uses objects. Run under the sanitizers this finds reads past the end.
TEST(ObjectsFuzzSeeds, MutatedPagesAreRefusedOrUsable) {
  const char* pool[] = {"",     "0",    "1",  "2",  "3",    "4",   "5",          "6",        "7",     "8",     "9",
                        "10",   "11",   "12", "13", "14",   "100", "-1",         "x",        "1e308", "-9999", "A;",
                        "s;c;", "B;A;", "d;", "3;", "1;2;", "nan", "2147483648", "res file", "FF"};
  std::mt19937 rng(20261215);
  int usable = 0;
  for (int round = 0; round < 600; ++round) {
    TStringList base;
    seed(base, "geomsim_records", round % 2 ? "page.txt" : "later_parent.txt");
    std::vector<std::string> lines = testing::lines_of(base);
    const int edits = 1 + int(rng() % 4);
    for (int e = 0; e < edits && !lines.empty(); ++e) {
      const std::size_t at = rng() % lines.size();
      switch (rng() % 3) {
        case 0: lines[at] = pool[rng() % (sizeof pool / sizeof *pool)]; break;
        case 1: lines.erase(lines.begin() + long(at)); break;
        default: lines[at] = lines[rng() % lines.size()]; break;
      }
    }
    World w;
    w.run_mode = int(rng() % 2);
    TStringList l;
    if (!read_object_records(w, testing::to_list(l, lines))) continue;
    ++usable;
    for (Base_Transfer* o : w.object_list) o->moving = true;
    update_pass(w);
    TBitmap canvas(64, 48);
    for (Base_Transfer* o : w.object_list) {
      o->draw(canvas.Canvas);
      o->hit_test(canvas.Canvas, {0.1, 0.1});
      o->hit_label(canvas.Canvas, {1, 1});
      o->select_in_region(canvas.Canvas, TRect{0, 0, 30, 30});
      o->move_label_by({3, 3});
      o->drag_by({0.5, -0.5}, false);
      o->run_step(64, 48);
      TStringList out;
      o->write_record(&out);
    }
    update_pass(w);
    delete_with_dependants(w, {w.object_list.front()});
  }
  EXPECT_GT(usable, 50);
}

TEST(ObjectsFuzzSeeds, UnknownTypeCodeFailsThePage) {
  World w;
  TStringList l;
  seed(l, "geomsim_records", "page.txt");
  l.SetStrings(0, "77");
  EXPECT_FALSE(read_object_records(w, &l));
  EXPECT_TRUE(w.object_list.empty());
  EXPECT_TRUE(w.batch_list.empty());
}

}  // namespace
}  // namespace geomsim
