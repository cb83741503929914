#include "lenssim/editing/scene_drawing.h"

namespace lenssim {

void DrawScene(World& w, const Editor& e, TCanvas* c, int width, int height, bool rays, SceneScratch& scratch) {
  c->Pen->Mode = pmCopy;
  c->Brush->Style = bsSolid;
  c->Brush->Color = TColor(w.Page.EnvironmentColor);
  c->FillRect(Rect(0, 0, width, height));
  for (TLinkObjectUnit* n = w.SceneList.Head(); n; n = n->Next)
    if (n->Object && n->Object->Visible) n->Object->Draw(2);
  if (DrawObjectUnit* p = e.Prototype(); p && e.MousePressed) p->Draw(2);
  if (rays) {
    CollectSurfaces(w, scratch.surfaces);
    CollectRays(w, scratch.rays);
    CanvasSink sink(c);
    TraceRays(w, scratch.rays, scratch.surfaces, TRACE_DEPTH, sink, scratch.trace);
  }
  for (DrawObjectUnit* o : e.selection) o->DrawHandles();
}

}  // namespace lenssim
