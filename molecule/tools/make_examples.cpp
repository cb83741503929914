// Writes the example documents of molecule/res/3d example and the seed
// corpus of the document reader's fuzz harness, built with our own builders.
// Usage: molecule_make_examples <res folder> <fuzz corpus folder>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "molecule/commands/commands.h"
#include "molecule/documents/mzd_document.h"
#include "molecule/engine/builders.h"
#include "molecule/engine/templates.h"

namespace fs = std::filesystem;
using namespace molecule;

namespace {

void write(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << bytes;
}

std::string text_of(const World& w, const StructureTable& t = {}) {
  ViewSettings v;
  TSence s;
  return document_text(w, v, s, t);
}

// The window state of a click on a hydrogen end in picking mode.
class PickedEnd : public MainWindowPort {
public:
  bool AttachArmed() const override { return true; }
  bool AtomRowPicked() const override { return false; }
  bool SelectMode() const override { return true; }
};

// Attaches ConnectMode `mode` at the first hydrogen of row 0 of molecule m.
void attach_first_h(World& w, int m, uint8_t mode) {
  Atom& a = w.Molecules[m].Rows[0];
  for (BondSlot& s : a.Slots)
    if (s.Kind == KIND_H) {
      s.Picked = 1;
      break;
    }
  w.SelectedMolecule = m;
  w.SelectedAtom = 0;
  w.ConnectMode = mode;
  static PickedEnd window;
  MainWindowPort* const was = w.ports.window;
  w.ports.window = &window;
  AttachGroup(w);
  w.ports.window = was;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <res folder> <corpus folder>\n", argv[0]);
    return 2;
  }
  const fs::path res = argv[1], corpus = argv[2];
  auto w = std::make_unique<World>();
  PlaceMethane(*w, 0, 0);
  write(res / "3d example" / "methane.mzd", text_of(*w));
  write(corpus / "methane.mzd", text_of(*w));
  w = std::make_unique<World>();
  PlaceBenzene(*w, 0, 0);
  write(res / "3d example" / "benzene.mzd", text_of(*w));
  w = std::make_unique<World>();
  PlaceMethane(*w, -30, 0);
  PlaceBenzene(*w, 30, 0);
  write(corpus / "methane_benzene.mzd", text_of(*w));
  w = std::make_unique<World>();
  PlaceMethane(*w, 0, 0);
  attach_first_h(*w, 0, 1);
  write(res / "3d example" / "ethane.mzd", text_of(*w));
  StructureTable t;
  ExistingStructure st;
  st.name = "water";
  st.spheres = {{"O(1)", 13.8f, 3.1f, 0, 0, 0, 1, 0.2f, 0.2f}, {"H(2)", 8, 2, 9.6f, 0, 0, 0.27f, 0.87f, 0.68f}};
  st.bonds = {{"b1", 0, 0, 0, 9.6f, 0, 0, 0.55f, 0.73f, 0.15f, 0.5f}};
  t.structures.push_back(st);
  write(corpus / "structure.mzd", text_of(World{}, t));
  write(corpus / "empty.mzd", text_of(World{}));
  write(corpus / "bad_signature.mzd", "2106\r\n1\r\n");
  std::string lf = text_of(World{});
  std::string only_lf;
  for (char c : lf)
    if (c != '\r') only_lf += c;
  write(corpus / "lf_only.mzd", only_lf);
  return 0;
}
