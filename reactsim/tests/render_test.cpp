// The renderer's picture names and loader, the static pass, curves,
// particle sets, kept pictures and whole bench repaints (saved as pictures
// beside the tests for a look).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/testing/clock.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/picture.h"
#include "platform/vcl/sysutils.h"
#include "reactsim/editing/creation.h"
#include "reactsim/engine/amounts.h"
#include "reactsim/engine/colours.h"
#include "reactsim/render/bench_renderer.h"
#include "reactsim/render/blit.h"
#include "reactsim/render/contents.h"
#include "reactsim/render/flame.h"
#include "reactsim/render/heating.h"
#include "reactsim/render/particles.h"
#include "reactsim/render/picture_names.h"
#include "reactsim/render/text.h"
#include "reactsim/tests/bench_fixture.h"
#include "reactsim/tests/render_fixture.h"

namespace reactsim::test {
namespace {

TEST_F(RenderBench, PictureNamesFollowKindPoseStopperAndPaper) {
  struct Case {
    int kind, variant, pose, stopper, filter;
    const char* picture;
    const char* mask;
  };
  const Case cases[] = {
      {102, 200, 1, 0, 0, "dzsb200", "_dzsb200"},
      {201, 1000, 2, 0, 0, "dgkp_z", "_dgkp"},
      {201, 1000, 0, 0, 0, "gkp_z", "_gkp"},
      {209, 50, 0, 0, 1, "ld_lz", "_ld"},
      {203, 10, 2, 0, 0, "lng", "lng"},
      {214, 100, 0, 1, 0, "grlp_100", "_rlp_100"},
      {103, 100, 2, 0, 0, "dzxp100", "_dzxp100"},
      {101, 45, 1, 0, 0, "", ""},
      {102, 150, 0, 0, 0, "", ""},
      {102, 100, 7, 0, 0, "", ""},
  };
  for (const Case& c : cases) {
    const RqPictureNames n = rq_picture_names(c.kind, c.variant, c.pose, c.stopper, c.filter);
    EXPECT_EQ(n.picture.str(), c.picture) << c.kind << "/" << c.variant << "/" << c.pose;
    EXPECT_EQ(n.mask.str(), c.mask) << c.kind << "/" << c.variant << "/" << c.pose;
  }
  // Every name of the table is drawn, in both sets.
  int count = 0;
  const RqKindVariant* kinds = rq_picture_kinds(count);
  for (int i = 0; i < count; ++i)
    for (int pose = 0; pose < 3; ++pose)
      for (int stopper = 0; stopper < 2; ++stopper)
        for (int filter = 0; filter < 2; ++filter) {
          const RqPictureNames n = rq_picture_names(kinds[i].kind, kinds[i].variant, pose, stopper, filter);
          if (n.picture.IsEmpty()) continue;
          const std::vector<AnsiString> folders =
              n.tool_folder ? std::vector<AnsiString>{"/res/"} : std::vector<AnsiString>{"/res/", "/res/white/"};
          for (const AnsiString& f : folders)
            for (const AnsiString& stem : {n.picture, n.mask})
              EXPECT_TRUE(FileExists(w.program_folder + f + stem + ".bmp")) << (f + stem).str();
        }
}

TEST_F(RenderBench, LoaderReadsEveryObjectAndNamesWhatIsMissing) {
  const int beaker = create(102, 200, 100, 100);
  const int tube = create(101, 45, 200, 100);
  const int lamp = create(302, 0, 300, 300);
  const int pH = create(291, 1, 400, 100);
  const int bottle = create(201, 100, 500, 100);
  ASSERT_GE(bottle, 0);
  w.rq[beaker].pose = 1;
  w.rq[tube].pose = 1;
  std::vector<std::string> shown;
  renderer.on_missing = [&](const AnsiString& t) { shown.push_back(t.str()); };
  renderer.set_rq_bitmap(w);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(w.bitmap[BMP_RQ + beaker]->Width(), 60);  // dzsb200: the beaker upside down
  EXPECT_TRUE(w.bitmap[BMP_RQ + tube]->Empty());
  EXPECT_TRUE(w.bitmap[BMP_RQ_WORK + tube]->Empty());
  EXPECT_FALSE(w.bitmap[BMP_RQ_WORK + lamp]->Empty());

  // Bubble and precipitate sets for reaction vessels and the pH card only.
  for (int n = 0; n < w.rq_count; ++n) renderer.set_rq_buble_and_deposit(w, n);
  EXPECT_TRUE(w.buble_tab[beaker] && w.deposit_tab[beaker]);
  EXPECT_TRUE(w.buble_tab[pH]);
  EXPECT_FALSE(w.buble_tab[bottle] || w.deposit_tab[bottle]);

  // A folder without pictures: every object still gets (empty) pictures, and
  // one message names the files.
  w.picture_folder = w.program_folder + "/no-such-folder";
  renderer.set_rq_bitmap(w);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("dzsb200"), std::string::npos);
  EXPECT_NE(shown[0].find("gkp"), std::string::npos);
  EXPECT_TRUE(w.bitmap[BMP_RQ_WORK + beaker] && w.bitmap[BMP_RQ_WORK + beaker]->Empty());
  EXPECT_FALSE(w.bitmap[BMP_RQ_WORK + pH]->Empty());  // the pH card is read from res/
  target->SetSize(200, 200);
  EXPECT_NO_THROW(renderer.redraw(w));
}

TEST_F(RenderBench, EmptyBenchIsOneRectangleOfTheBenchColour) {
  state.bench_colour = 0x336699;
  target->SetSize(50, 40);
  renderer.redraw(w);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 50; ++x) ASSERT_EQ(target->Canvas->Pixel(x, y), static_cast<TColor>(0x336699)) << x << "," << y;
  // A band with both sides shows as a red dotted frame; a flat one not at all.
  state.rubber_band = {5, 5, 30, 5};
  renderer.redraw(w);
  EXPECT_EQ(target->Canvas->Pixel(10, 5), static_cast<TColor>(0x336699));
  state.rubber_band = {5, 5, 30, 20};
  renderer.redraw(w);
  EXPECT_EQ(target->Canvas->Pixel(5, 5), static_cast<TColor>(200));
}

TEST_F(RenderBench, StaticPassLeavesOutWhatIsDragged) {
  const int dragged = create(102, 100, 100, 100);
  const int still = create(102, 100, 300, 100);
  auto drawn_at = [&](int k) {
    const RONGQI& r = w.rq[k];
    int marked = 0;
    for (int y = r.y - 30; y < r.y + 30; ++y)
      for (int x = r.x - 24; x < r.x + 24; ++x) marked += target->Canvas->Pixel(x, y) != static_cast<TColor>(0xffffff);
    return marked > 0;
  };
  renderer.redraw(w);
  EXPECT_TRUE(drawn_at(dragged));
  EXPECT_TRUE(drawn_at(still));
  w.mouse_down = 1;
  state.drag_flags[dragged] = 1;
  state.drag_static_pass = 1;
  renderer.redraw(w);
  EXPECT_FALSE(drawn_at(dragged));
  EXPECT_TRUE(drawn_at(still));
  state.drag_static_pass = 0;  // a move repaints only what moves
  renderer.redraw(w);
  EXPECT_TRUE(drawn_at(dragged));
  EXPECT_FALSE(drawn_at(still));
}

TEST_F(RenderBench, CurvesPackWithoutGapsAndSampleNonNumbersAsZero) {
  for (int k : {0, 2, 5}) {
    w.fun_graph_tab[k].in_use = 1;
    w.fun_graph_tab[k].x = 10 * k;
  }
  renderer.pack_fun_graph(w);
  EXPECT_EQ(w.fun_graph_tab[0].x, 0);
  EXPECT_EQ(w.fun_graph_tab[1].x, 20);
  EXPECT_EQ(w.fun_graph_tab[2].x, 50);
  EXPECT_FALSE(w.fun_graph_tab[3].in_use);

  reset_variables(w.bl_tab);
  w.bl_tab.items[1].name = "v";
  w.bl_tab.items[1].value = "not a number";
  w.bl_tab.count = 2;
  w.fun_graph_tab[0].x_bl[0] = "t";
  w.fun_graph_tab[0].y_bl[0] = "v";
  renderer.reset_fun_graph(w);
  EXPECT_NO_THROW(renderer.sample_fun_graph(w));
  EXPECT_EQ(w.fun_graph_tab[0].cur_y[0], 0.0);
}

TEST_F(RenderBench, ParticleSetsKeepTheirCaps) {
  TBuble b(TRect(0, 0, 60, 80), 0, 0, 0, 0xffffff);
  // Emission stops only once more than 500 are alive: 500 and a call of
  // 10 give 510.
  for (int i = 0; i < 200; ++i) b.add_burst(10, 30, 3, 40);
  EXPECT_EQ(b.alive(), 510);
  int plays = 0;
  TBuble fresh(TRect(0, 0, 60, 80), 0, 0, 0, 0xffffff);
  TBuble& b2 = fresh;
  b2.play = [&] { ++plays; };
  b2.set_level(0);  // the surface at the top: the bubbles rise for a while
  b2.add_bubbles(10, 60, 1, 0, 0, 3, 1, 5, 5);
  b2.add_bubbles(10, 60, 1, 0, 0, 3, 1, 5, 5);
  b2.add_bubbles(10, 60, 1, 0, 0, 3, 1, 5, 5);  // every third call adds
  EXPECT_EQ(b2.alive(), 5);
  b2.update(0);
  b2.update(500);  // within 800 ms of the last sound: silent
  b2.update(900);
  EXPECT_EQ(plays, 2);
  TDeposit d(TRect(0, 40, 60, 80));
  const Colour c = 0x00ff00;
  const double weight = 5000;
  d.add_grains(&c, &weight, 5, 30, 1);
  EXPECT_EQ(d.falling(), TDeposit::ROOM);  // one call is bounded by the room of 4000
  d.add_grains(&c, &weight, 5, 30, 1);
  EXPECT_EQ(d.falling(), TDeposit::ROOM);  // none added at 2000 or more
  for (int i = 0; i < 200; ++i) d.update();
  d.update();
  EXPECT_EQ(d.falling(), 0);
  // The amounts are summed truncating as they come: 1.6 and 1.6 give 2.
  const Colour two[2] = {0x00ff00, 0x0000ff};
  const double amounts[2] = {1.6, 1.6};
  d.add_grains(two, amounts, 5, 30, 2);
  EXPECT_EQ(d.falling(), 2);
}

// tests. REACTSIM_WRITE_REFERENCES=1 writes the references instead.
// A renderer keeps scaled pictures and solid heaps between repaints: what
// it shows after the contents or the zoom change must be what a renderer
// with nothing kept shows.
TEST_F(RenderBench, KeptPicturesFollowContentsAndZoom) {
  seam::ManualClock clock(1000);
  const int h2o = find_yp_index(w, "H2O(液体)");
  const int solid = find_yp_index(w, "CuSO4(固体)");
  ASSERT_GE(h2o, 0);
  ASSERT_GE(solid, 0);
  w.zoom = 1.5;
  const int k = create(102, 200, 200, 200);
  create(103, 100, 400, 200);
  ASSERT_GE(k, 0);
  RONGQI& r = w.rq[k];
  const int water = add_yp_slot(w, k, h2o), cu = add_yp_slot(w, k, solid);
  r.volume[water] = r.mass[water] = r.liquid_volume = r.capacity * 0.3;
  r.volume[cu] = r.solid_volume = r.capacity * 0.05;
  renderer.load_bench_pictures(w);
  renderer.set_rq_bitmap(w);
  auto picture = [&](BenchRenderer& with) {
    seam::SeedRandom(3);
    with.redraw(w);
    std::vector<std::uint32_t> p;
    for (int y = 0; y < target->Height(); ++y) p.insert(p.end(), target->Row(y), target->Row(y) + target->Width());
    return p;
  };
  auto fresh = [&] {
    BenchRenderer other{state};
    other.load_bench_pictures(w);
    return picture(other);
  };
  auto differing = [](const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    long n = a.size() == b.size() ? 0 : -1;
    for (std::size_t i = 0; n >= 0 && i < a.size(); ++i) n += ((a[i] ^ b[i]) & 0x00ffffff) != 0;
    return n;
  };
  const auto before = picture(renderer);
  EXPECT_EQ(differing(picture(renderer), before), 0);  // kept pictures give the same repaint
  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"more liquid", [&] { r.volume[water] = r.mass[water] = r.liquid_volume = r.capacity * 0.7; }},
      {"more solid", [&] { r.volume[cu] = r.solid_volume = r.capacity * 0.2; }},
      // Off the bench its picture is not scaled; back in view it is the new one.
      {"moved off the bench", [&] { r.x = -400; }},
      {"back with less liquid",
       [&] {
         r.x = 200;
         r.volume[water] = r.mass[water] = r.liquid_volume = r.capacity * 0.5;
       }},
      {"zoom 2",
       [&] {
         w.zoom = 2;
         renderer.set_rq_bitmap(w);
       }},
      {"zoom 1",
       [&] {
         w.zoom = 1;
         renderer.set_rq_bitmap(w);
       }},
  };
  auto last = before;
  for (const Change& c : changes) {
    c.apply();
    const auto now = picture(renderer);
    EXPECT_NE(differing(now, last), 0) << c.what << " does not show";
    EXPECT_EQ(differing(now, fresh()), 0) << c.what << ": pixels of kept pictures went stale";
    last = now;
  }
}

// The solid heap kept for a vessel is drawn again when the texture's pixels
// change, though the texture is the same picture.
TEST_F(RenderBench, KeptSolidHeapFollowsTheTexture) {
  const int solid = find_yp_index(w, "CuSO4(固体)");
  ASSERT_GE(solid, 0);
  const int k = add(102, 100, 100, 100, 100, 40, 60);
  RONGQI& r = w.rq[k];
  const int cu = add_yp_slot(w, k, solid);
  r.volume[cu] = r.solid_volume = r.capacity * 0.3;
  TBitmap texture(40, 60);
  auto heap = [&] {
    TBitmap b(40, 60);
    draw_rq_solids(w, b, k, &texture);
    std::vector<std::uint32_t> p;
    for (int y = 0; y < 60; ++y) p.insert(p.end(), b.Row(y), b.Row(y) + 40);
    return p;
  };
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 40; ++x) texture.Row(y)[x] = 0x00101010;
  const auto dark = heap();
  EXPECT_TRUE(heap() == dark);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 40; ++x) texture.Row(y)[x] = 0x00a0a0a0;
  const auto light = heap();
  EXPECT_TRUE(light != dark) << "the heap kept the old texture";
  // The bottom row lies in the heap: it is lighter with the lighter texture.
  EXPECT_GT(light[59 * 40 + 20] & 0xff, dark[59 * 40 + 20] & 0xff);
  // A heap eaten away repaint by repaint: more amounts than are kept, each
  // drawn as itself, and the first one again as it was.
  std::vector<std::vector<std::uint32_t>> heaps;
  for (int n = 0; n < 12; ++n) {
    r.volume[cu] = r.solid_volume = r.capacity * (0.5 - 0.03 * n);
    heaps.push_back(heap());
    if (n > 0) { EXPECT_TRUE(heaps[static_cast<std::size_t>(n)] != heaps[static_cast<std::size_t>(n - 1)]) << n; }
  }
  r.volume[cu] = r.solid_volume = r.capacity * 0.5;
  EXPECT_TRUE(heap() == heaps[0]);
  r.volume[cu] = r.solid_volume = r.capacity * (0.5 - 0.03 * 11);
  EXPECT_TRUE(heap() == heaps[11]);
}

// Whole benches with every kind of apparatus, drawn at zoom 1 and 1.5, on a
// white and on a coloured bench (the black-and-white pictures), stopped and
// running, compared with the reference pictures of tests/data/render/ within
// a tolerance (text may be drawn a little differently elsewhere). A
// difference picture (red where the two differ) is written beside the
TEST_F(RenderBench, WholeBenchesMatchTheirReferencePictures) {
  seam::ManualClock clock(1000);
  const int h2o = find_yp_index(w, "H2O(液体)");
  const int cu = find_yp_index(w, "CuSO4(溶解)");
  const int cuo = find_yp_index(w, "CuSO4(固体)");
  ASSERT_GE(h2o, 0);
  struct Item {
    int type, variant, x, y, pose;
  };
  const Item items[] = {
      {302, 0, 60, 400, 0},     {102, 200, 60, 300, 0},   {101, 0, 130, 300, 0},    {101, 45, 180, 300, 0},
      {101, 97, 250, 330, 0},   {103, 100, 330, 300, 0},  {104, 100, 410, 300, 0},  {105, 100, 490, 300, 0},
      {106, 100, 580, 330, 0},  {107, 100, 660, 300, 0},  {108, 100, 740, 300, 0},  {121, 50, 820, 330, 0},
      {201, 100, 890, 300, 0},  {202, 1000, 950, 300, 0}, {203, 100, 1020, 300, 0}, {204, 4, 1070, 300, 0},
      {207, 50, 1110, 250, 0},  {209, 50, 60, 120, 0},    {210, 50, 120, 120, 0},   {211, 50, 180, 120, 0},
      {212, 1000, 320, 120, 0}, {213, 100, 460, 120, 0},  {214, 100, 520, 120, 0},  {287, 0, 640, 130, 0},
      {102, 100, 760, 120, 2},  {102, 500, 860, 120, 1},  {301, 0, 960, 130, 0},    {303, 0, 1060, 120, 0},
      {315, 0, 820, 420, 0},    {286, 0, 1120, 420, 0},   {291, 1, 140, 440, 0},    {311, 1, 250, 440, 0},
      {312, 0, 330, 440, 0},    {314, 0, 400, 440, 0},    {316, 0, 460, 450, 0},    {317, 0, 520, 450, 0},
      {319, 0, 580, 440, 0},    {305, 0, 700, 520, 0},
  };
  for (const Item& it : items) {
    const int k = create(it.type, it.variant, it.x, it.y);
    ASSERT_GE(k, 0) << it.type << "/" << it.variant;
    w.rq[k].pose = it.pose;
  }
  for (int k = 0; k < w.rq_count; ++k) {
    RONGQI& r = w.rq[k];
    if (r.type == 302 || r.type == 315) r.stopper = 0;
    if (r.type < 101 || r.type > 279 || r.type == 212) continue;
    const int s1 = add_yp_slot(w, k, h2o);
    r.volume[s1] = r.capacity * 0.4;
    r.mass[s1] = r.volume[s1];
    r.liquid_volume = r.volume[s1];
    if (cu >= 0 && k % 2) r.mol[add_yp_slot(w, k, cu)] = 0.02;
    if (cuo >= 0 && k % 3 == 0) {
      const int s3 = add_yp_slot(w, k, cuo);
      r.volume[s3] = r.capacity * 0.05;
      r.solid_volume = r.volume[s3];
    }
  }
  place_above(0, 1, 20);
  w.zhu_shi_s_tab[0].in_use = 1;
  w.zhu_shi_s_tab[0].x = 20;
  w.zhu_shi_s_tab[0].y = 10;
  w.zhu_shi_s_tab[0].font_name = "Arial";
  w.zhu_shi_s_tab[0].lines = {"Fe + CuSO4 \xA8\x54 FeSO4 + Cu", "SO4 2- Cu2+ H2O  t = {t} s"};
  w.button_tab[0].in_use = 1;
  w.button_tab[0].x = 1000, w.button_tab[0].y = 470, w.button_tab[0].button_width = 80,
  w.button_tab[0].button_height = 26;
  w.button_tab[0].caption = "加热", w.button_tab[0].font_name = "Arial";
  w.dg_count = 2;
  w.dg[0] = DAOGUAN{};
  w.dg[0].x1 = 660, w.dg[0].y1 = 260, w.dg[0].x2 = 740, w.dg[0].y2 = 230, w.dg[0].shape = 1;
  w.dg[1] = DAOGUAN{};
  w.dg[1].x1 = 900, w.dg[1].y1 = 200, w.dg[1].x2 = 1000, w.dg[1].y2 = 250, w.dg[1].shape = 5;
  w.fun_graph_tab[0].in_use = 1;
  w.fun_graph_tab[0].x = 1160, w.fun_graph_tab[0].y = 20;
  reset_variables(w.bl_tab);
  renderer.load_bench_pictures(w);
  renderer.set_rq_bitmap(w);
  for (int n = 0; n < w.rq_count; ++n) renderer.set_rq_buble_and_deposit(w, n);
  const World base = w;  // positions at zoom 1
  const bool write = std::getenv("REACTSIM_WRITE_REFERENCES") != nullptr;
  struct View {
    double zoom;
    Colour bench;
    int run;
    const char* name;
  };
  const View views[] = {{1.0, 0xffffff, RUN_STOPPED, "bench_white_z1"},
                        {1.5, 0xffffff, RUN_STOPPED, "bench_white_z15"},
                        {1.0, 0xd8e8d0, RUN_RUNNING, "bench_coloured_running"}};
  for (const View& v : views) {
    seam::SeedRandom(7);
    clock.Set(1000);
    for (int k = 0; k < w.rq_count; ++k) {
      w.rq[k].x = static_cast<int>(base.rq[k].x * v.zoom);
      w.rq[k].y = static_cast<int>(base.rq[k].y * v.zoom);
    }
    w.zoom = v.zoom;
    w.run_state = v.run;
    state.bench_colour = v.bench;
    w.picture_folder = w.program_folder + (v.bench == 0xffffff ? "/res" : "/res/white");
    renderer.set_rq_bitmap(w);
    target->SetSize(static_cast<int>(1400 * v.zoom), static_cast<int>(600 * v.zoom));
    renderer.redraw(w);
    renderer.redraw(w);  // a second repaint, as a tick gives it
    const AnsiString ref = AnsiString(LAB_TEST_DATA) + "/render/" + v.name + ".png";
    if (write) {
      TPicture p;
      p.Assign(target.get());
      p.SaveToFile(ref);
      continue;
    }
    TBitmap expected;
    ASSERT_NO_THROW(LoadPictureFile(ref, &expected)) << ref.str();
    ASSERT_EQ(expected.Width(), target->Width()) << v.name;
    ASSERT_EQ(expected.Height(), target->Height()) << v.name;
    TBitmap diff(target->Width(), target->Height());
    long differing = 0;
    for (int y = 0; y < target->Height(); ++y)
      for (int x = 0; x < target->Width(); ++x) {
        const std::uint32_t a = target->Row(y)[x], b = expected.Row(y)[x];
        int worst = 0;
        for (int ch = 0; ch < 3; ++ch)
          worst = std::max(worst, std::abs(int((a >> (8 * ch)) & 0xff) - int((b >> (8 * ch)) & 0xff)));
        if (worst > 48) {
          ++differing;
          diff.Row(y)[x] = 0xff0000;
        } else {
          diff.Row(y)[x] = 0xffffff - ((0xffffff - (a & 0xffffff)) / 4 & 0x3f3f3f);
        }
      }
    TPicture d;
    d.Assign(&diff);
    d.SaveToFile(AnsiString(REACTSIM_PROGRAM_DIR) + "/" + v.name + "_difference.png");
    TPicture got;
    got.Assign(target.get());
    got.SaveToFile(AnsiString(REACTSIM_PROGRAM_DIR) + "/" + v.name + ".png");
    const long pixels = static_cast<long>(target->Width()) * target->Height();
    EXPECT_LT(differing, pixels / 200) << v.name << ": " << differing << " pixels differ";
    if (v.zoom == 1.0) { EXPECT_EQ(w.rq[1].heat_level, 1); }
  }
}

}  // namespace
}  // namespace reactsim::test
