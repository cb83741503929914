#pragma once
// The molecule benchmarks' main window, as the program makes it, and what
// the user does to it: clicks in the view and on the bars, menu commands.
#include <cstring>
#include <memory>
#include <string>

#include "molecule/documents/mzd_document.h"
#include "molecule/mainwindow/main_form.h"
#include "platform/testing/input.h"
#include "platform/vcl/forms.h"

namespace bench_molecule {

using namespace molecule;

// The main window with its view at the given size, so that clicks land.
inline std::unique_ptr<TForm1> main_window(int width = 1000, int height = 700) {
  std::unique_ptr<TForm1> w(new TForm1(nullptr));
  w->View->Align = alNone;
  w->View->SetBounds(0, 0, width, height);
  w->fit_view();
  w->context_reported = true;  // no GL context offscreen: nothing to tell
  return w;
}

inline TMenuItem* menu_item(TForm1& w, const char* name) { return dynamic_cast<TMenuItem*>(w.FindComponent(name)); }

inline std::string text_of(const World& world) {
  ViewSettings v;
  TSence s;
  return document_text(world, v, s, StructureTable{});
}

// The window's idle turn: the frame, then the last change's undo step.
inline void idle(TForm1& w) {
  bool done = true;
  w.AppIdle(nullptr, done);
}

// A click where a point of the tables shows in the view.
inline void click_on(TForm1& w, float x, float y, float z) {
  const float p[3] = {x, y, z};
  float eye[3], px = 0, py = 0;
  ViewTransform(w.scene, p, eye);
  EyeToPixel(w.scene, eye, px, py);
  seam::MouseClick(w.View, int(px), int(py));
}

// 选取 on, as its button does.
inline void picking_on(TForm1& w) {
  if (!w.SelectMode) seam::MouseClick(w.SpeedButton1, 5, 5);
}

inline std::string bond_between(const World& world, int mol, int a, int b) {
  const Molecule& m = world.Molecules[mol];
  for (const auto& s : m.Rows[a].Slots)
    if (std::strncmp(s.NeighbourName, m.Rows[b].Name, NAME_COPY) == 0) return std::string(s.BondName);
  return {};
}

// Every molecule moved so that a point lies at the origin, the middle of the
// view, where the user can click it.
inline void centre_on(World& world, const float c[3]) {
  for (int i = 0; i < world.MoleculeCount; ++i)
    for (int r = 0; r < world.Molecules[i].RowCount; ++r) {
      Atom& at = world.Molecules[i].Rows[r];
      at.X -= c[0], at.Y -= c[1], at.Z -= c[2];
      for (BondSlot& s : at.Slots) s.NeighbourX -= c[0], s.NeighbourY -= c[1], s.NeighbourZ -= c[2];
    }
}

// The middle of the bond between two rows at the middle of the view.
inline void centre_on_bond(World& world, int mol, int a, int b) {
  const Molecule& m = world.Molecules[mol];
  const float c[3] = {(m.Rows[a].X + m.Rows[b].X) / 2, (m.Rows[a].Y + m.Rows[b].Y) / 2,
                      (m.Rows[a].Z + m.Rows[b].Z) / 2};
  centre_on(world, c);
}

// An atom row at the middle of the view.
inline void centre_on_atom(World& world, int mol, int row) {
  const Atom& a = world.Molecules[mol].Rows[row];
  const float c[3] = {a.X, a.Y, a.Z};
  centre_on(world, c);
}

// 选取, then a click on an atom row's sphere; true when it picked that row.
inline bool click_atom(TForm1& w, int mol, int row) {
  picking_on(w);
  const Atom& a = w.world->Molecules[mol].Rows[row];
  click_on(w, a.X, a.Y, a.Z);
  return w.world->SelectedMolecule == mol && w.world->SelectedAtom == row;
}

// The first selected cylinder's name, the bond a reaction takes.
inline std::string picked_bond(const TForm1& w) {
  for (const TOGLObject& o : w.scene.objects)
    if (o.selected && o.kind == OBJ_CYLINDER) return o.Name();
  return {};
}

// 选取, then a click on the middle of the bond between two rows; true when
// the click picked that bond.
inline bool click_bond(TForm1& w, int mol, int a, int b) {
  picking_on(w);
  const Molecule& m = w.world->Molecules[mol];
  const Atom &p = m.Rows[a], &q = m.Rows[b];
  click_on(w, (p.X + q.X) / 2, (p.Y + q.Y) / 2, (p.Z + q.Z) / 2);
  return picked_bond(w) == bond_between(*w.world, mol, a, b);
}

// 选取, then a click on the first hydrogen end of a row that the click
// picks; true when a hydrogen end of that molecule is picked.
inline bool click_hydrogen(TForm1& w, int mol, int row) {
  picking_on(w);
  const Atom& a = w.world->Molecules[mol].Rows[row];
  for (const BondSlot& s : a.Slots) {
    if (s.Kind != KIND_H) continue;
    click_on(w, s.NeighbourX, s.NeighbourY, s.NeighbourZ);
    if (w.AttachArmed && w.world->SelectedMolecule == mol) return true;
  }
  return false;
}

}  // namespace bench_molecule
