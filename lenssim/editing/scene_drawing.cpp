#include "lenssim/editing/scene_drawing.h"

#include "lenssim/objects/tools.h"

namespace lenssim {

void DrawScene(World& w, const Editor& e, TCanvas* c, int width, int height, bool rays, SceneScratch& scratch) {
  c->Pen->Mode = pmCopy;
  c->Brush->Style = bsSolid;
  c->Brush->Color = TColor(w.Page.EnvironmentColor);
  c->FillRect(Rect(0, 0, width, height));
  for (TLinkObjectUnit* n = w.SceneList.Head(); n; n = n->Next) {
    if (!n->Object) continue;
    if (n->Object->Visible) {
      n->Object->Draw(2);
    } else if (auto* frame = dynamic_cast<ReferenceFrame*>(n->Object)) {
      // The hidden frame leaves the pens and font as its drawing does, as a
      // shown one does at every drawing: the labels drawn next (the imaging
      // system's) take the same font whatever the drawing before this one
      // ended with, so a scene looks the same however it was reached.
      frame->LeaveCanvasAsDrawn();
    }
  }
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
