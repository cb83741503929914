#include "molecule/mainwindow/main_services.h"

#include "molecule/mainwindow/main_form.h"
#include "molecule/scene/builders.h"
#include "platform/vcl/dialogs.h"

namespace molecule {

void MainServices::install(World& w) {
  w.ports.snapshot = this;
  w.ports.scene = this;
  w.ports.structures = this;
  w.ports.window = this;
  w.ports.scene_objects = this;
  w.ports.edit_count = this;
}

void MainServices::SaveSnapshot() { f_.SaveSnapshot(); }

std::vector<std::string> MainServices::ObjectNames() const {
  std::vector<std::string> out;
  out.reserve(f_.scene.objects.size());
  for (const TOGLObject& o : f_.scene.objects) out.push_back(o.Name());
  return out;
}

void MainServices::ClearSelection() {
  for (TOGLObject& o : f_.scene.objects) o.selected = 0;
}

void MainServices::FreeObjects() { f_.scene.ClearLists(); }
void MainServices::BuildScene() {
  molecule::BuildScene(*f_.world, f_.settings, f_.scene);
  f_.RedrawPending = true;
}
void MainServices::BuildStructureScene() { molecule::BuildStructureScene(f_.structures, f_.settings, f_.scene); }

int MainServices::StructureCount() const { return int(f_.structures.structures.size()); }
std::vector<std::string> MainServices::SphereNames(int i) const {
  std::vector<std::string> out;
  if (i < 0 || i >= StructureCount()) return out;
  for (const StructureSphere& s : f_.structures.structures[std::size_t(i)].spheres) out.push_back(s.name);
  return out;
}

bool MainServices::AttachArmed() const { return f_.AttachArmed; }
void MainServices::SetAttachArmed(bool v) { f_.AttachArmed = v; }
bool MainServices::AtomRowPicked() const { return f_.AtomRowPicked; }
bool MainServices::SelectMode() const { return f_.SelectMode; }
void MainServices::SetPlaceMethaneArmed(bool v) { f_.PlaceMethaneArmed = v; }
void MainServices::SetPlaceBenzeneArmed(bool v) { f_.PlaceBenzeneArmed = v; }
void MainServices::AddChangeCount(int n) { f_.ChangeCount += n; }
void MainServices::StopRotationTimer() { f_.Timer1->Enabled = false; }
void MainServices::SetRedrawPending() { f_.RedrawPending = true; }
void MainServices::SetStatusPanel1(const AnsiString& t) { f_.StatusBar1->Panels->Items[0]->Text = t; }
void MainServices::ShowMessageBox(const AnsiString& t) { ShowMessage(t); }

int MainServices::ObjectCount() const { return int(f_.scene.objects.size()); }
SceneObjectView MainServices::Object(int i) const {
  SceneObjectView v;
  if (i < 0 || i >= ObjectCount()) return v;
  const TOGLObject& o = f_.scene.objects[std::size_t(i)];
  v.name = o.Name();
  v.kind = o.kind;
  v.selected = o.selected != 0;
  for (int p = 0; p < 2; ++p)
    for (int c = 0; c < 3; ++c) v.points[p][c] = o.points[p][c];
  return v;
}
void MainServices::StoreScenePositions() { f_.StoreScenePositions(); }
void MainServices::RebuildScene() { f_.RebuildScene(); }

int MainServices::ChangeCount() const { return f_.ChangeCount; }

}  // namespace molecule
