// Writes the laboratory's example documents and the about picture (a lens
// and the rays it bends) into a folder (lenssim/res/ in the tree):
//   lenssim_make_examples <folder>
// The documents go into "<folder>/Optics example/", the picture is
// "<folder>/about.bmp".
#include <cstdio>
#include <filesystem>
#include <functional>

#include "lenssim/documents/optics_document.h"
#include "lenssim/editing/editor.h"
#include "lenssim/editing/scene_drawing.h"
#include "lenssim/objects/lenses.h"
#include "lenssim/objects/light_sources.h"
#include "lenssim/objects/media.h"
#include "lenssim/objects/tools.h"
#include "platform/vcl/graphics.h"

namespace {

using namespace lenssim;

template <class T>
T& add(World& w, TCanvas* c) {
  auto* o = new T(c, w);
  w.SceneList.Append(o);
  return *o;
}

LampHouse& beam(World& w, TCanvas* c, FloatPoint from, FloatPoint to, int rays, float spacing) {
  auto& l = add<LampHouse>(w, c);
  l.P0() = from;
  l.P1() = to;
  l.RayCount = rays;
  l.RaySpacing = spacing;
  l.SkipNextDraw = 0;
  return l;
}

void convex_lens(World& w, TCanvas* c, float x, float top, float bottom, float focal) {
  auto& lens = add<IdealMagnifier>(w, c);
  lens.LensPoints[0] = {x, top};
  lens.LensPoints[1] = {x, bottom};
  lens.FocalLength = focal;
  lens.PlaceFocalPoints();
  lens.SkipFirstDraw = 0;
}

void lens_scene(World& w, TCanvas* c, float scale) {
  beam(w, c, {40 * scale, 246 * scale}, {90 * scale, 246 * scale}, 7, 22 * scale);
  convex_lens(w, c, 240 * scale, 80 * scale, 280 * scale, 130 * scale);
}

void mirror_scene(World& w, TCanvas* c) {
  beam(w, c, {120, 120}, {220, 220}, 3, 20);
  auto& m = add<FlatMirror>(w, c);
  // Drawn right to left: the reflecting face is the upper one, towards the beam.
  m.Points = {FloatPoint{600, 400}, FloatPoint{200, 400}};
  m.SkipNextDraw = 0;
}

void prism_scene(World& w, TCanvas* c) {
  beam(w, c, {80, 330}, {200, 300}, 1, 10);
  auto& p = add<ThreePrism>(w, c);
  p.Vertices = {FloatPoint{300, 380}, FloatPoint{500, 380}, FloatPoint{400, 200}};
  p.Index = 1.5f;
  p.SkipFirstDraw = 0;
}

bool write_example(const AnsiString& path, const std::function<void(World&, TCanvas*)>& build) {
  World w;
  TBitmap image(1024, 768);
  build(w, image.Canvas);
  StampHeader(w.Header);
  AnsiString error;
  if (!SaveDocumentFile(w, path, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
  const std::filesystem::path examples = folder / "Optics example";
  std::filesystem::create_directories(examples);
  auto doc = [&](const char* name) { return AnsiString((examples / name).string()); };
  bool ok = write_example(doc("convex_lens.exo"), [](World& w, TCanvas* c) { lens_scene(w, c, 1.5f); });
  ok = write_example(doc("plane_mirror.exo"), mirror_scene) && ok;
  ok = write_example(doc("prism.exo"), prism_scene) && ok;

  // The about picture: the lens scene traced, with the program's name.
  World w;
  TBitmap picture(480, 360);
  lens_scene(w, picture.Canvas, 1.0f);
  Editor editor(w, picture.Canvas);
  editor.RunMode = true;
  SceneScratch scratch;
  DrawScene(w, editor, picture.Canvas, 480, 360, true, scratch);
  picture.Canvas->Brush->Style = bsClear;
  picture.Canvas->Font->Color = clWhite;
  picture.Canvas->Font->SetSize(20);
  picture.Canvas->TextOut(300, 300, "Kestavon 光学");
  picture.SaveToFile(AnsiString((folder / "about.bmp").string()));
  return ok ? 0 : 1;
}
