// Drawing plug-in files: written and read back byte for byte, the
// description as the chooser shows it, and the refusal of plug-ins whose
// records would not line up with their templates. The fuzz seeds and the
// shipped example are replayed here (and written again on request). What
// the user does with plug-ins in the window is in
// main_window_plugin_builds_test.cpp.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "geomsim/commands/construction_commands.h"
#include "geomsim/commands/plugins.h"
#include "geomsim/documents/plugin_file.h"
#include "geomsim/editing/construction_tools.h"
#include "geomsim/tests/objects_fixture.h"

namespace geomsim {
namespace {

using testing::Page;

void select(World& w, std::initializer_list<Base_Transfer*> objects) {
  clear_selection(w);
  for (Base_Transfer* o : objects) {
    o->selected = true;
    w.selected_list.push_back(o);
  }
}

// A and B free; the midpoint M of AB; the circle about A through M. C and D
// are free points elsewhere.
struct Figure {
  Page p;
  Dot *a, *b, *c, *d, *m;
  Line* ab;
  Cir* k;
  Figure() {
    a = p.point("点A", 0, 0);
    b = p.point("点B", 4, 0);
    ab = p.line("线A", TYPE_SEGMENT, a, b);
    m = p.constructed("点M", DOT_MIDPOINT, {ab});
    k = p.circle("圆A", a, m);
    c = p.point("点C", 10, 10);
    d = p.point("点D", 10, 16);
    w().name_counters.point_counter = 4;
    w().name_counters.line_counter = 1;
    w().name_counters.circle_counter = 1;
  }
  World& w() { return *p.w; }
  // The plug-in of A and B as its file would hold it.
  std::unique_ptr<TStringList> plugin(const AnsiString& description = "中点和圆") {
    AnsiString names;
    select(w(), {a, b});
    EXPECT_EQ(define_plugin_starts(w(), names), 0);
    EXPECT_EQ(names, AnsiString("点A;点B;"));
    EXPECT_TRUE(collect_plugin_objects(w(), names));
    auto lines = std::make_unique<TStringList>();
    write_plugin_lines(description, 2, w().iteration_sources, lines.get());
    return lines;
  }
};

TEST(Plugins, FileReadsBackByteForByte) {
  Figure f;
  const auto held = f.plugin("两行<HC>说明");
  const TStringList& lines = *held;
  PluginTemplates t;
  ASSERT_TRUE(read_plugin(f.w(), lines, t));
  EXPECT_EQ(t.start_count, 2);
  ASSERT_EQ(t.objects().size(), 5u);
  TStringList again;
  write_plugin_lines("两行<HC>说明", 2, t.objects(), &again);
  EXPECT_EQ(again.Text(), lines.Text());
  // A typed line break is kept as the marker.
  TStringList broken;
  write_plugin_lines("一\r\n二\n三", 0, {}, &broken);
  EXPECT_EQ(broken.Strings(2), AnsiString("一<HC>二<HC>三"));
}

TEST(Plugins, RefusesWholeWhatWouldNotLineUp) {
  Figure f;
  const auto held = f.plugin();
  const TStringList& good = *held;
  const std::vector<std::string> g = testing::lines_of(good);
  // Where each record starts: the type-code line.
  std::vector<std::size_t> starts;
  {
    PluginTemplates t;
    ASSERT_TRUE(read_plugin(f.w(), good, t));
    std::size_t at = 5;
    for (Base_Transfer* o : t.objects()) {
      starts.push_back(at);
      at += testing::record_of(*o).size();
    }
    starts.push_back(at);
  }
  auto with = [&](auto change) {
    std::vector<std::string> l = g;
    change(l);
    return l;
  };
  // The midpoint's record (index 3) put before the segment's (index 2).
  auto swapped = [&](std::vector<std::string>& l) {
    std::vector<std::string> seg(l.begin() + long(starts[2]), l.begin() + long(starts[3]));
    std::vector<std::string> mid(l.begin() + long(starts[3]), l.begin() + long(starts[4]));
    std::vector<std::string> out(l.begin(), l.begin() + long(starts[2]));
    out.insert(out.end(), mid.begin(), mid.end());
    out.insert(out.end(), seg.begin(), seg.end());
    out.insert(out.end(), l.begin() + long(starts[4]), l.end());
    l = out;
  };
  const struct {
    const char* what;
    std::vector<std::string> lines;
  } cases[] = {
      {"a kind that is not built again", with([&](auto& l) { l[starts[2]] = "10"; })},
      {"more records than counted", with([&](auto& l) { l[4] = "4"; })},
      {"fewer records than counted", with([&](auto& l) { l[4] = "6"; })},
      {"more starts than records", with([&](auto& l) { l[3] = "9"; })},
      {"a start count that is no number", with([&](auto& l) { l[3] = "two"; })},
      {"a start that is not a point", with([&](auto& l) { l[3] = "3"; })},
      {"a parent standing after its child", with(swapped)},
      {"a cut record", with([&](auto& l) { l.resize(l.size() - 3); })},
      {"only the head", with([&](auto& l) { l.resize(4); })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TStringList lines;
    for (const std::string& line : c.lines) lines.Add(AnsiString(line));
    PluginTemplates t;
    EXPECT_FALSE(read_plugin(f.w(), lines, t));
    EXPECT_FALSE(t.holder);
    select(f.w(), {f.c, f.d});
    const std::size_t before = f.w().object_list.size();
    const NameCounters counters = f.w().name_counters;
    EXPECT_EQ(apply_plugin(f.w(), lines), PluginApply::unreadable);
    EXPECT_EQ(f.w().object_list.size(), before);
    EXPECT_EQ(f.w().name_counters.point_counter, counters.point_counter);
    EXPECT_EQ(f.w().selected_list, (BASE_Transfer_LIST{f.c, f.d}));
  }
}

TEST(Plugins, DescriptionAsTheChooserShowsIt) {
  EXPECT_EQ(plugin_description_text("三角形<HC>内心"), AnsiString("三角形\r\n内心"));
  EXPECT_EQ(plugin_description_text("<HC><HC>"), AnsiString("\r\n\r\n"));
  // 1000 bytes at most, never half a character: 999 ASCII bytes and then a
  // two-byte character stop before it.
  const std::string ascii(999, 'x');
  EXPECT_EQ(plugin_description_text(AnsiString(ascii + "点点")).str(), ascii);
  const std::string pairs = [] {
    std::string s;
    for (int i = 0; i < 600; ++i) s += AnsiString("点").str();
    return s;
  }();
  EXPECT_EQ(plugin_description_text(AnsiString(pairs)).str(), pairs.substr(0, 1000));
  EXPECT_EQ(plugin_description_text(AnsiString(std::string(1200, 'y'))).str().size(), 1000u);
}

// The seeds of fuzz/geomsim_plugin and the example beside the program,
// rewritten with GEOMSIM_WRITE_REFERENCES=1 (look at them before committing).
TEST(Plugins, FuzzSeedsAndExampleReplay) {
  const std::string seeds = std::string(LAB_FUZZ_CORPUS) + "/geomsim_plugin/";
  const std::string example = std::string(LAB_RES_DIR) + "/Image Plug-in/线段的中垂线.slg";
  if (std::getenv("GEOMSIM_WRITE_REFERENCES")) {
    std::filesystem::create_directories(seeds);
    Figure f;
    auto lines = f.plugin("中点和圆<HC>选两个点");
    lines->SaveToFile((seeds + "midpoint_circle.slg").c_str());
    // The segment's type code, after the two points' records.
    lines->SetStrings(int(5 + 2 * testing::record_of(*f.a).size()), "10");
    lines->SaveToFile((seeds + "skipped_kind.slg").c_str());
    lines = f.plugin();
    lines->SetStrings(4, "9");
    lines->SaveToFile((seeds + "count_off.slg").c_str());
    lines = f.plugin();
    while (lines->Count() > 40) lines->Delete(lines->Count() - 1);
    lines->SaveToFile((seeds + "cut.slg").c_str());

    // The example: the perpendicular bisector of the segment of two points.
    Page p;
    Dot* a = p.point("点A", -2, 0);
    Dot* b = p.point("点B", 2, 1);
    p.w->name_counters.point_counter = 2;
    select(*p.w, {a, b});
    ASSERT_EQ(construct_through_two_points(*p.w, TYPE_SEGMENT), 1);
    select(*p.w, {p.w->object_list.back()});
    ASSERT_EQ(construct_midpoint(*p.w), 1);
    Base_Transfer* seg = p.w->object_list[2];
    select(*p.w, {p.w->object_list.back(), seg});
    ASSERT_EQ(construct_perpendicular(*p.w), 1);
    ASSERT_TRUE(collect_plugin_objects(*p.w, "点A;点B;"));
    TStringList ex;
    write_plugin_lines("线段的中垂线<HC>选两个点，作出它们的线段、中点和中垂线。", 2, p.w->iteration_sources, &ex);
    std::filesystem::create_directories(std::filesystem::path(example).parent_path());
    ex.SaveToFile(example.c_str());
  }
  const struct {
    std::string file;
    bool reads;
    std::size_t built;
  } cases[] = {{seeds + "midpoint_circle.slg", true, 3},
               {seeds + "skipped_kind.slg", false, 0},
               {seeds + "count_off.slg", false, 0},
               {seeds + "cut.slg", false, 0},
               {example, true, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    TStringList lines;
    ASSERT_NO_THROW(lines.LoadFromFile(c.file.c_str()));
    Figure f;
    PluginTemplates t;
    EXPECT_EQ(read_plugin(f.w(), lines, t), c.reads);
    select(f.w(), {f.c, f.d});
    const std::size_t before = f.w().object_list.size();
    EXPECT_EQ(apply_plugin(f.w(), lines), c.reads ? PluginApply::applied : PluginApply::unreadable);
    EXPECT_EQ(f.w().object_list.size(), before + c.built);
    if (!c.reads) continue;
    update_pass(f.w());
    for (std::size_t i = before; i < f.w().object_list.size(); ++i) EXPECT_TRUE(f.w().object_list[i]->defined);
  }
}

}  // namespace
}  // namespace geomsim
