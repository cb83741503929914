/*
 * Applies the edit commands to the molecule tables and keeps the window, scene and undo list in
 * step through the world's ports. A group click stores the mode and, when an end is picked in
 * select mode, frees the scene, clears the marks, attaches the group and rebuilds the scene;
 * deletion takes a similar path. Both work on the pick in SelectedAtom and SelectedMolecule, which
 * is reset only after the tables have been changed. The formula command builds its text from the
 * names of scene objects or structures.
 */
#include "molecule/commands/commands.h"

#include "molecule/engine/builders.h"
#include "molecule/engine/deletion.h"
#include "molecule/engine/table_utils.h"
#include "platform/lang/translate.h"

namespace molecule {

namespace {

// The order goes into slot 0 of the row just past the molecule's count, and added is the number of
// rows the group brings. Mode 8 adds six rows, mode 10 none; the -1 in entry 0 marks it as no
// mode.
struct Mode {
  int32_t order;
  int added;
};
// Indexed by ConnectMode 1..14.
constexpr Mode MODES[15] = {{0, -1}, {1, 1}, {2, 1}, {3, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1},
                            {1, 6},  {1, 2}, {1, 0}, {1, 1}, {1, 1}, {1, 1}, {1, 1}};

bool run_builder(uint8_t mode, Rows& rows, int n, int selected, uint8_t number) {
  switch (mode) {
    case 1:
    case 2:
    case 3: return AttachAlkyl(rows, n, selected, number, n);
    case 4: return AttachHydroxyl(rows, n, selected, number, n);
    case 5: return AttachAldehyde(rows, n, selected, number, n);
    case 6: return AttachAmino(rows, n, selected, number, n);
    case 7: return AttachNitro(rows, n, selected, number, n);
    case 8: return AttachPhenyl(rows, n, selected, number, n);
    case 9: return AttachSulfo(rows, n, selected, number, n);
    case 10:
    case 11:
    case 12:
    // The halogen modes 10 to 13 become the numbers 1 to 4.
    case 13: return AttachHalogen(rows, n, selected, number, n, mode - 9);
    case 14: return AttachCyano(rows, n, selected, number, n);
    default: return false;
  }
}

// The attachment itself (step 3); false when it was refused.
bool attach(World& w, uint8_t mode) {
  // An unknown mode gives -1 and is refused before MODES is indexed below.
  const int added = rows_added(mode);
  const int m = w.SelectedMolecule;
  if (added < 0 || m < 0 || m >= molecules_in_use(w)) return false;
  Molecule& mol = w.Molecules[m];
  const int n = mol.RowCount;
  // The rows must fit; the order goes into row n, which fluorine alone may lack.
  if (n < 0 || n > MAX_ROWS - added || (n >= MAX_ROWS && mode != 10)) return false;
  // The new rows start empty: a row beyond the count may still hold an atom
  // of a document undone, whose slot ends would move the centring.
  for (int r = n; r < n + added; ++r) mol.Rows[r] = Atom{};
  // Written after the clearing loop, which would wipe it, and before the builder runs.
  if (n < MAX_ROWS) mol.Rows[n].Slots[0].Order = MODES[mode].order;
  if (!run_builder(mode, mol.Rows, n, w.SelectedAtom, static_cast<uint8_t>(m + 1))) return false;
  // The count grows only once the builder has succeeded, so rows touched by a refused attempt stay
  // outside the molecule.
  mol.RowCount += added;
  return true;
}

}  // namespace

int rows_added(uint8_t connect_mode) {
  return connect_mode >= 1 && connect_mode <= 14 ? MODES[connect_mode].added : -1;
}

void ClearMarks(World& w) {
  for (int i = 0; i < molecules_in_use(w); ++i) {
    Molecule& m = w.Molecules[i];
    for (int r = 0; r < rows_in_use(m.RowCount); ++r) {
      Atom& a = m.Rows[r];
      a.Drawn = a.Moved = 0;
      for (auto& s : a.Slots) s.Drawn = s.Moved = 0;
    }
  }
}

void AttachGroup(World& w) {
  const Ports& p = w.ports;
  MainWindowPort& win = *p.window;
  // Without a mode or a pick there is nothing to attach: the buttons and the arming are released,
  // and neither a change nor a snapshot is recorded.
  if (w.ConnectMode == 0 || w.SelectedAtom == -1 || w.SelectedMolecule == -1) {
    win.ReleaseGroupButtons();
    win.SetAttachArmed(false);
    return;
  }
  win.AddChangeCount(1);
  // One arming serves one attempt, successful or not. The steps after this block run in either
  // case, so a refusal also ends with centring and a snapshot.
  if (win.AttachArmed()) {
    if (!attach(w, w.ConnectMode)) win.ShowMessageBox(Translate(MSG_INVALID_CONNECTION, "这是一个无效的连接"));
    win.SetAttachArmed(false);
  }
  win.ReleaseGroupButtons();
  // The centring walk also clears every slot's pick.
  CentreMoleculesClearingPicks(w, p.scene->ProjectionStyle());
  win.ReleaseGroupButtons();
  win.SetAttachArmed(false);
  p.scene->ClearSelection();
  p.snapshot->SaveSnapshot();
}

void GroupToolClick(World& w, uint8_t mode, const std::string& selected_name) {
  const Ports& p = w.ports;
  MainWindowPort& win = *p.window;
  // Refused before ConnectMode is written, so the mode chosen earlier stays in force.
  if ((mode == 2 || mode == 3) && !selected_name.empty() && selected_name[0] == 'X') {
    win.ShowMessageBox(Translate(MSG_INVALID_CONNECTION, "这是一个无效的连接"));
    return;
  }
  w.RedrawPending = 1;
  win.SetRedrawPending();
  win.StopRotationTimer();
  w.ConnectMode = mode;
  win.SetPlaceMethaneArmed(false);
  win.SetPlaceBenzeneArmed(false);
  // Without a pick in select mode the click only leaves its mode in ConnectMode.
  if (w.SelectedAtom != -1 && w.SelectedMolecule != -1 && win.SelectMode()) {
    p.scene->FreeObjects();
    // The formula shown named the molecule before the group: it goes with
    // the scene it was counted from.
    win.SetStatusPanel1(AnsiString());
    ClearMarks(w);
    AttachGroup(w);
    p.scene->BuildScene();
    p.scene->BuildStructureScene();
    w.SelectedAtom = -1;
    w.SelectedMolecule = -1;
  }
}

void SpeedButton20Click(World& w) {
  const Ports& p = w.ports;
  MainWindowPort& win = *p.window;
  w.RedrawPending = 1;
  win.SetRedrawPending();
  win.SetStatusPanel1(AnsiString());
  win.AddChangeCount(1);
  win.SetPlaceMethaneArmed(false);
  win.SetPlaceBenzeneArmed(false);
  win.StopRotationTimer();
  if (!win.AtomRowPicked()) {
    win.ShowMessageBox(Translate(MSG_CANNOT_DELETE, "不能删除该原子"));
    return;
  }
  if (w.SelectedAtom == -1 || w.SelectedMolecule == -1 || !win.SelectMode()) return;
  p.scene->FreeObjects();
  ClearMarks(w);
  const int m = w.SelectedMolecule;
  bool ok = false;
  if (m >= 0 && m < molecules_in_use(w)) {
    Molecule& mol = w.Molecules[m];
    // A molecule index out of range skips this call and leaves ok false, so it ends in the same
    // message as a refused deletion.
    ok = DeleteAtom(mol.Rows, w.SelectedAtom, mol.RowCount);
  }
  if (ok) win.AddChangeCount(1);
  p.scene->BuildScene();
  p.scene->BuildStructureScene();
  w.SelectedAtom = -1;
  w.SelectedMolecule = -1;
  p.snapshot->SaveSnapshot();
  // Told over the rebuilt scene, so the molecule stays in view meanwhile.
  if (!ok) win.ShowMessageBox(Translate(MSG_CANNOT_DELETE, "不能删除该原子"));
}

void N111Click(World& w) {
  const Ports& p = w.ports;
  MainWindowPort& win = *p.window;
  win.SetStatusPanel1(AnsiString());
  const std::string formula = molecular_formula(p.scene->ObjectNames(), w);
  AnsiString text = Translate(MSG_FORMULA_TITLE, "当前分子的分子式：");
  // When the scene's object names yield no formula, one is made for each structure instead, each
  // followed by two spaces to keep them apart.
  if (!formula.empty()) {
    text += AnsiString(formula);
  } else {
    for (int i = 0; i < p.structures->StructureCount(); ++i) {
      text += AnsiString(structure_formula(p.structures->SphereNames(i)));
      text += "  ";
    }
  }
  win.SetStatusPanel1(text);
}

}  // namespace molecule
