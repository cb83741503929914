/*
 * Carries requests from the ports in a World over to the form: install hangs this one object on
 * four ports, and calls made through them then read or change the form's flags, scene, settings
 * and structures. Hardly any state is kept here; the exception is a set of object names that
 * HasObjectNamed fills from the scene and reuses while the object list is unchanged. Objects are
 * addressed by their index in the scene's list, so an index holds only until that list is rebuilt.
 * Indices outside the list are answered with neutral values or ignored.
 */
#include "molecule/mainwindow/main_services.h"

#include <cstring>

#include "molecule/commands/commands.h"
#include "molecule/mainwindow/main_form.h"
#include "molecule/scene/builders.h"
#include "platform/vcl/dialogs.h"

namespace molecule {

// The world keeps bare pointers to this object, and a copied world carries the same ones, so this
// object must outlive them all.
void MainServices::install(World& w) {
  w.ports.snapshot = this;
  w.ports.scene = this;
  w.ports.structures = this;
  w.ports.window = this;
}

void MainServices::SaveSnapshot() { f_.SaveSnapshot(); }

std::vector<std::string> MainServices::ObjectNames() const {
  const TSence* from = &f_.scene;
  TSence spheres;
  if (f_.settings.ModelStyle == STYLE_CHARACTERS || f_.settings.ModelStyle == STYLE_FRAME) {
    // Letters and frame lines carry no atom names: the atoms are the objects
    // the ball-and-stick model makes of the same tables. It is built from a
    // copy, so the Drawn marks of the scene on show stay as they are.
    WorldBlock copy = new_world();
    *copy = *f_.world;
    // The copied tables bring along the marks of the scene on show; they are cleared so that the
    // build starts afresh.
    ClearMarks(*copy);
    ViewSettings v = f_.settings;
    v.ModelStyle = STYLE_BALL_STICK;
    molecule::BuildScene(*copy, v, spheres);
    from = &spheres;
  }
  std::vector<std::string> out;
  out.reserve(from->objects.size());
  for (const TOGLObject& o : from->objects) out.push_back(o.Name());
  return out;
}

void MainServices::ClearSelection() {
  for (TOGLObject& o : f_.scene.objects) o.selected = 0;
}

void MainServices::FreeObjects() { f_.scene.ClearLists(); }
void MainServices::BuildScene() {
  // The qualifier is needed: inside the class, plain BuildScene finds the member without
  // arguments.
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
// Keeps the angle the spin has reached and counts it as a change, whereas N65Click turns the view
// back.
void MainServices::StopRotationTimer() { f_.stop_spin_where_it_stands(); }
void MainServices::SetRedrawPending() { f_.RedrawPending = true; }
void MainServices::SetStatusPanel1(const AnsiString& t) { f_.StatusBar1->Panels->Items[0]->Text = t; }
void MainServices::ShowMessageBox(const AnsiString& t) { ShowMessage(t); }

bool MainServices::HasObjectNamed(const char* name) const {
  const TSence& s = f_.scene;
  // A change is noticed only by listVersion or the object count; a name altered in place with both
  // unchanged would leave the set stale.
  if (names_version_ != s.listVersion || names_count_ != s.objects.size()) {
    names_.clear();
    names_.reserve(s.objects.size());
    // The length stops at 12, so a name that fills its field without a NUL is not read past its
    // end.
    for (const TOGLObject& o : s.objects) names_.emplace(o.name, strnlen(o.name, 12));
    names_version_ = s.listVersion;
    names_count_ = s.objects.size();
  }
  return names_.count(std::string(name, strnlen(name, 12))) != 0;
}

int MainServices::ObjectCount() const { return int(f_.scene.objects.size()); }

namespace {
// Point p (0 or 1) of object i, or none outside the list.
const float* point_of(const TSence& scene, int i, int p) {
  if (i < 0 || i >= int(scene.objects.size()) || p < 0 || p > 1) return nullptr;
  return scene.objects[std::size_t(i)].points[p];
}
}  // namespace

const char* MainServices::ObjectName(int i) const {
  // The pointer leads into the scene's own object, so it must not be kept across a rebuild.
  return i >= 0 && i < ObjectCount() ? f_.scene.objects[std::size_t(i)].name : "";
}
int MainServices::ObjectKind(int i) const {
  return i >= 0 && i < ObjectCount() ? f_.scene.objects[std::size_t(i)].kind : 0;
}
bool MainServices::ObjectSelected(int i) const {
  return i >= 0 && i < ObjectCount() && f_.scene.objects[std::size_t(i)].selected != 0;
}
void MainServices::SetObjectSelected(int i, bool v) {
  if (i >= 0 && i < ObjectCount()) f_.scene.objects[std::size_t(i)].selected = v ? 1 : 0;
}
// An index outside the list gives the origin, which a caller cannot tell from a real point there.
ScenePoint MainServices::ObjectPoint(int i, int p) const {
  const float* q = point_of(f_.scene, i, p);
  return q ? ScenePoint{q[0], q[1], q[2]} : ScenePoint{0, 0, 0};
}
void MainServices::SetObjectPoint(int i, int p, ScenePoint v) {
  if (!point_of(f_.scene, i, p)) return;
  float* q = f_.scene.objects[std::size_t(i)].points[p];
  q[0] = v.x;
  q[1] = v.y;
  q[2] = v.z;
}
void MainServices::StoreScenePositions() { f_.StoreScenePositions(); }
void MainServices::RebuildScene() { f_.RebuildScene(); }
// The rebuild goes first, so the storing step finds the new objects.
void MainServices::RebuildAndStoreScenePositions() {
  f_.RebuildScene();
  f_.StoreBuiltScenePositions();
}

}  // namespace molecule
