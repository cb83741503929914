#pragma once
// What the rendering tests share: a world drawn by the canvas renderer into
// a bitmap, display entries dressed as the property dialogs leave them, and
// the tolerant comparison with the reference pictures in tests/data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "mechsim/drawing/canvas_renderer.h"
#include "mechsim/editing/object_creation.h"
#include "mechsim/model/display_list.h"
#include "mechsim/model/object_pictures.h"
#include "mechsim/model/world.h"
#include "platform/testing/image_compare.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/picture.h"

namespace mechsim {

// Whole scenes compared with the pictures kept in tests/data, tolerantly so
// that font rendering may move a few pixels; a mismatch writes the expected,
// actual and difference pictures. With MECHSIM_WRITE_REFERENCES set the
// pictures are written anew instead.
inline void check_against_reference(const TBitmap& actual, const std::string& name) {
  const std::string path = std::string(LAB_TEST_DATA) + "/" + name + ".png";
  if (std::getenv("MECHSIM_WRITE_REFERENCES")) {
    SaveBitmapPng(actual, path);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  TBitmap expected;
  LoadPictureFile(AnsiString(path.c_str()), &expected);
  ImageCompareOptions o;
  o.channelTolerance = 48;
  o.allowedDiffering = actual.Width() * actual.Height() / 200;
  o.dumpName = "mechsim_" + name;
  const ImageCompareResult r = CompareBitmaps(expected, actual, o);
  EXPECT_TRUE(r.match) << name << ": " << r.message;
}

// Appearance of a new object of each kind, as its dialog sets it.
inline void dress_entry(SUB_STRUCT& e) {
  struct Style {
    int kind, s1, s2, s3, size;
    TColor c1, c2, c3;
  };
  static const Style styles[] = {
      {DK_POINT_CHARGE, 1, 1, 0, 15, 10485760, 15723992, 10485760},
      {DK_GRAVITATION, 1, 1, 1, 15, 4210816, 13825011, 4210816},
      {DK_UNIFORM_E, 1, 1, 1, 10, 16425120, 16430260, 7928440},
      {DK_UNIFORM_B, 1, 1, 1, 10, 10549920, 13158600, 0},
      {DK_DAMPING, 1, 0, 1, 10, 53473, 8421504, 12632256},
      {DK_HANGING_SPRING, 4, 1, 10, 5, 16425120, 16430260, 0},
      {DK_CONNECTING_SPRING, 0, 1, 10, 5, 0, 16430260, 0},
      {DK_STRAIGHT_TRACK, 2, 0, 0, 0, 9894650, 0, 0},
      {DK_ARC_TRACK, 2, 0, 0, 0, 9894650, 0, 0},
      {DK_HANGING_STRING, 4, 1, 0, 0, 13816530, 13816530, 0},
      {DK_CONNECTING_ROPE, 0, 1, 0, 0, 0, 13816530, 0},
      {DK_HANGING_ROD, 4, 2, 0, 0, 13824240, 13824240, 0},
      {DK_CONNECTING_ROD, 0, 2, 0, 0, 0, 13824240, 0},
      {DK_NAIL, 1, 1, 1, 10, 10485760, 15723992, 8404992},
      {DK_PULLEY, 1, 1, 0, 6, 11858677, 15723992, 0},
  };
  for (const Style& s : styles) {
    if (s.kind != e.kind) continue;
    e.style1 = s.s1;
    e.style2 = s.s2;
    e.style3 = s.s3;
    e.size = s.size;
    e.colour1 = s.c1;
    e.colour2 = s.c2;
    e.colour3 = s.c3;
  }
}

inline void dress_entries(World& w) {
  for (int i = 0; i < w.sub_struct_count; ++i)
    if (w.sub_struct_list[i]) dress_entry(*w.sub_struct_list[i]);
}

// A world whose renderer draws into a canvas of the given size.
struct RenderWorld {
  explicit RenderWorld(int width = 400, int height = 300) : canvas(width, height) {
    create_object_pictures(*w);
    w->ports.renderer = &r;
    w->ports.snapshot_memo = &memo;
  }
  ~RenderWorld() { w->ports = default_ports(); }
  // Slot pictures of every moving object, as the dialogs make them.
  void make_pictures() {
    for (int i = 0; i < S_OBJ_CAP && w->s_obj_tab[i].sub_kind != SK_EMPTY; ++i) make_default_obj_picture(*w, i);
  }
  TColor px(int x, int y) const { return canvas.Canvas->Pixel(x, y) & 0xFFFFFF; }
  // Pixels of colour c in the rectangle [x0, x1) x [y0, y1).
  int count(TColor c, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += px(x, y) == (c & 0xFFFFFF);
    return n;
  }
  int count(TColor c) const { return count(c, 0, 0, canvas.Width(), canvas.Height()); }

  struct Memo : SnapshotMemo {
    std::vector<std::string> lines;
    void clear() override { lines.clear(); }
    void add_line(const AnsiString& l) override { lines.emplace_back(l.c_str()); }
  } memo;
  std::unique_ptr<World> w = std::make_unique<World>();
  TBitmap canvas;
  CanvasRenderer r{*w, CanvasTargets{&canvas}};
};

}  // namespace mechsim
