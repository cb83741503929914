/*
 * Writes the molecule tables, view, light and library structures as plain lines and reads them
 * back. document_text and read_document mirror each other: only a line's position tells what it
 * means, so a change of order or number in one needs the same change in the other. On the way in
 * LineReader throws Damaged at the first bad line, and read_document turns that into the outcome's
 * problem text. DocumentCopy keeps copies of the same parts so that the text can be made later.
 */
#include "molecule/documents/mzd_document.h"

#include <charconv>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "molecule/documents/reals.h"

namespace molecule {
namespace {

// The file's order of the four slots.
constexpr int kSlotOrder[4] = {0, 2, 3, 1};

// Collects the output; each call adds exactly one line, which is what keeps the reader in step.
class Lines {
public:
  std::string out;
  void real(float v) {
    append_real(out, v);
    out += "\r\n";
  }
  void integer(int32_t v) {
    // The longest value, -2147483648, has 11 characters, so the buffer suffices. to_chars writes
    // no closing zero; the length comes from the pointer it returns.
    char text[16];
    out.append(text, std::size_t(std::to_chars(text, text + sizeof text, v).ptr - text));
    out += "\r\n";
  }
  void text(std::string_view t) {
    out.append(t);
    out += "\r\n";
  }
  // The scan stops at NAME_BYTES - 1, so a field without a closing zero is not overrun, and the
  // result stays within the length LineReader::name accepts.
  void name(const char* field) { text(std::string_view(field, strnlen(field, NAME_BYTES - 1))); }
};

// Carries the message from any depth of the reading to the one catch in read_document.
struct Damaged : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class LineReader {
public:
  explicit LineReader(std::string_view b) : bytes_(b) {}
  // Line ends may be CR LF, CR or LF. line_ counts the lines already taken, so an early end is
  // reported as line_ + 1, the line that was wanted.
  std::string_view next() {
    if (pos_ >= bytes_.size()) throw Damaged("the file ends early (line " + std::to_string(line_ + 1) + ")");
    std::size_t e = pos_;
    while (e < bytes_.size() && bytes_[e] != '\r' && bytes_[e] != '\n') ++e;
    std::string_view l = bytes_.substr(pos_, e - pos_);
    if (e < bytes_.size() && bytes_[e] == '\r') {
      ++e;
      if (e < bytes_.size() && bytes_[e] == '\n') ++e;
    } else if (e < bytes_.size()) {
      ++e;
    }
    pos_ = e;
    ++line_;
    return l;
  }
  float real() {
    float v = 0;
    // next() has already advanced line_, so the message names the line that failed.
    if (!parse_real(next(), v)) throw Damaged("line " + std::to_string(line_) + " is not a number");
    return v;
  }
  int32_t integer() {
    int32_t v = 0;
    if (!parse_int(next(), v)) throw Damaged("line " + std::to_string(line_) + " is not a whole number");
    return v;
  }
  // The limit itself is allowed. Counts pass here before they bound a loop over fixed tables or
  // size a vector.
  int32_t count(int32_t limit) {
    const int32_t v = integer();
    if (v < 0 || v > limit) throw Damaged("line " + std::to_string(line_) + ": count out of range");
    return v;
  }
  void name(char field[NAME_BYTES]) {
    const std::string_view l = next();
    if (l.size() > std::size_t(NAME_BYTES - 1)) throw Damaged("line " + std::to_string(line_) + ": name too long");
    // Clears the rest of the field, since it may hold a longer name from the open document; with
    // at most NAME_BYTES - 1 characters copied, a closing zero remains.
    std::memset(field, 0, NAME_BYTES);
    std::memcpy(field, l.data(), l.size());
  }
  std::string text() { return std::string(next()); }
  int line() const { return line_; }

private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
  int line_ = 0;
};

void rgb_lines(Lines& l, const Rgb& c) { l.real(c.r), l.real(c.g), l.real(c.b); }
// The commas fix the order r, g, b; as arguments of one call the three reads could run in any
// order.
void read_rgb(LineReader& r, Rgb& c) { c.r = r.real(), c.g = r.real(), c.b = r.real(); }

}  // namespace

std::string document_text(const World& w, const ViewSettings& v, const TSence& s, const StructureTable& t) {
  Lines l;
  // About 640 bytes a row.
  l.out.reserve(64 * 1024 + std::size_t(molecules_in_use(w)) * MAX_ROWS * 700);
  l.integer(DOCUMENT_SIGNATURE);
  // The format version, which read_document compares with 1.
  l.real(1);
  l.text(DOCUMENT_TITLE_LINE);
  l.integer(v.StructureItemCount);
  l.real(s.rotX), l.real(s.rotY), l.real(s.rotZ);
  l.real(s.scaleX), l.real(s.scaleY), l.real(s.scaleZ);
  for (float f : v.SpinStartRot) l.real(f);
  for (float f : v.SpareTriple) l.real(f);
  for (const Rgb* c : {&v.NitrogenColor, &v.OxygenColor, &v.CarbonColor, &v.HydrogenColor, &v.SingleBondColor,
                       &v.DoubleBondColor, &v.TripleBondColor, &v.RingBondColor, &v.BackgroundColor})
    rgb_lines(l, *c);
  for (float f : s.ambient) l.real(f);
  for (float f : s.light.diffuse) l.real(f);
  for (float f : s.light.position) l.real(f);
  for (float f : s.light.specular) l.real(f);
  l.real(v.LineWidth);
  // The clamped count is both written and looped over, so the reader finds as many molecules as
  // announced; the rows below work the same way.
  const int mc = molecules_in_use(w);
  l.integer(mc);
  for (int m = 0; m < mc; ++m) {
    const Molecule& mol = w.Molecules[m];
    const int rc = rows_in_use(mol.RowCount);
    l.integer(rc);
    for (int r = 0; r < rc; ++r) {
      const Atom& a = mol.Rows[r];
      // A row is 6 lines of its own and 10 for each of the four slots, 46 in all.
      l.integer(a.Id);
      l.integer(a.SlotCount);
      l.name(a.Name);
      l.real(a.X), l.real(a.Y), l.real(a.Z);
      for (int k : kSlotOrder) {
        const BondSlot& sl = a.Slots[k];
        l.integer(sl.Kind);
        l.name(sl.NeighbourName);
        l.real(sl.NeighbourX), l.real(sl.NeighbourY), l.real(sl.NeighbourZ);
        l.integer(sl.Order);
        l.name(sl.BondName);
        l.real(sl.DirX), l.real(sl.DirY), l.real(sl.DirZ);
      }
    }
  }
  // Capped because the reader refuses a document that announces more.
  const std::size_t sc = t.structures.size() < MAX_STRUCTURES ? t.structures.size() : MAX_STRUCTURES;
  l.integer(int32_t(sc));
  for (std::size_t j = 0; j < sc; ++j) {
    const ExistingStructure& st = t.structures[j];
    l.text(st.name);
    l.integer(int32_t(st.spheres.size()));
    l.integer(int32_t(st.bonds.size()));
    for (const StructureSphere& sp : st.spheres) {
      l.text(sp.name);
      for (float f : {sp.fillRadius, sp.ballRadius, sp.x, sp.y, sp.z, sp.r, sp.g, sp.b}) l.real(f);
      // Filler that belongs to the format: the reader takes 100 whole numbers after each sphere
      // and drops them. A sphere is thus 1 + 8 + 100 = 109 lines, a bond 11.
      for (int i = 0; i < 100; ++i) l.text("0");
    }
    for (const StructureBond& b : st.bonds) {
      l.text(b.name);
      for (float f : {b.x1, b.y1, b.z1, b.x2, b.y2, b.z2, b.r, b.g, b.b, b.radius}) l.real(f);
    }
  }
  // A member of a local is not moved by a plain return; without the move the whole text would be
  // copied.
  return std::move(l.out);
}

// Of the scene only the members that document_text reads are copied. A further scene value in the
// document must be added here as well, or later texts would carry its default.
DocumentCopy::DocumentCopy(const World& w, const ViewSettings& v, const TSence& s, const StructureTable& t)
    : world_(std::make_unique<World>(w)), view_(v), structures_(t) {
  scene_.rotX = s.rotX, scene_.rotY = s.rotY, scene_.rotZ = s.rotZ;
  scene_.scaleX = s.scaleX, scene_.scaleY = s.scaleY, scene_.scaleZ = s.scaleZ;
  for (int i = 0; i < 4; ++i) scene_.ambient[i] = s.ambient[i];
  scene_.light = s.light;
}

ReadOutcome read_document(std::string_view bytes, const DocumentParts& into) {
  ReadOutcome out;
  LineReader r(bytes);
  // Copies the document is read into; the open parts change only at the end.
  auto w = std::make_unique<World>(*into.world);
  // Starting from the open view and world keeps whatever the document does not carry, such as the
  // mark bytes.
  ViewSettings v = *into.view;
  StructureTable t;
  float rot[3], scale[3], ambient[4];
  TLight light = into.scene->light;
  try {
    int32_t sig = 0;
    // A wrong first line returns from here, while empty input already throws in next() and ends in
    // the catch below.
    if (!parse_int(r.next(), sig) || sig != DOCUMENT_SIGNATURE) {
      out.problem = "not a molecule document";
      return out;
    }
    float version = 0;
    if (!parse_real(r.next(), version)) throw Damaged("line 2 is not a number");
    // Another version is only noted and reading goes on; a line that is no number refuses the
    // document.
    out.wrong_version = version != 1.0f;
    // The title line must be there, but its text is not compared.
    r.next();
    v.StructureItemCount = r.integer();
    for (float& f : rot) f = r.real();
    for (float& f : scale) f = r.real();
    for (float& f : v.SpinStartRot) f = r.real();
    for (float& f : v.SpareTriple) f = r.real();
    for (Rgb* c : {&v.NitrogenColor, &v.OxygenColor, &v.CarbonColor, &v.HydrogenColor, &v.SingleBondColor,
                   &v.DoubleBondColor, &v.TripleBondColor, &v.RingBondColor, &v.BackgroundColor})
      read_rgb(r, *c);
    for (float& f : ambient) f = r.real();
    for (float& f : light.diffuse) f = r.real();
    for (float& f : light.position) f = r.real();
    for (float& f : light.specular) f = r.real();
    v.LineWidth = r.real();
    w->MoleculeCount = r.count(MAX_MOLECULES);
    for (int m = 0; m < w->MoleculeCount; ++m) {
      Molecule& mol = w->Molecules[m];
      // Only rows below the new count are filled; those past it keep their old contents, so
      // RowCount must bound any use of them.
      mol.RowCount = r.count(MAX_ROWS);
      for (int i = 0; i < mol.RowCount; ++i) {
        Atom& a = mol.Rows[i];
        a.Id = r.integer();
        a.SlotCount = r.integer();
        r.name(a.Name);
        a.X = r.real(), a.Y = r.real(), a.Z = r.real();
        for (int k : kSlotOrder) {
          BondSlot& sl = a.Slots[k];
          sl.Kind = r.integer();
          r.name(sl.NeighbourName);
          sl.NeighbourX = r.real(), sl.NeighbourY = r.real(), sl.NeighbourZ = r.real();
          sl.Order = r.integer();
          r.name(sl.BondName);
          sl.DirX = r.real(), sl.DirY = r.real(), sl.DirZ = r.real();
        }
      }
    }
    const int32_t sc = r.count(MAX_STRUCTURES);
    t.structures.resize(std::size_t(sc));
    for (ExistingStructure& st : t.structures) {
      st.name = r.text();
      st.spheres.resize(std::size_t(r.count(MAX_STRUCTURE_ITEMS)));
      st.bonds.resize(std::size_t(r.count(MAX_STRUCTURE_ITEMS)));
      for (StructureSphere& sp : st.spheres) {
        sp.name = r.text();
        for (float* f : {&sp.fillRadius, &sp.ballRadius, &sp.x, &sp.y, &sp.z, &sp.r, &sp.g, &sp.b}) *f = r.real();
        for (int i = 0; i < 100; ++i) r.integer();
      }
      for (StructureBond& b : st.bonds) {
        b.name = r.text();
        for (float* f : {&b.x1, &b.y1, &b.z1, &b.x2, &b.y2, &b.z2, &b.r, &b.g, &b.b, &b.radius}) *f = r.real();
      }
    }
  } catch (const Damaged& e) {
    // Nothing in `into` has been written yet. wrong_version may already be set, so a refused
    // document can carry both.
    out.problem = e.what();
    return out;
  }
  // Whole: take it over.
  const Ports ports = into.world->ports;
  *into.world = *w;
  // The assignment above replaced the whole world, ports included; the ports are no part of a
  // document and go back as they were.
  into.world->ports = ports;
  *into.view = v;
  *into.structures = std::move(t);
  TSence& s = *into.scene;
  // Set one by one, because the rest of the scene is not in the document and must stay.
  s.rotX = rot[0], s.rotY = rot[1], s.rotZ = rot[2];
  s.scaleX = scale[0], s.scaleY = scale[1], s.scaleZ = scale[2];
  for (int i = 0; i < 4; ++i) s.ambient[i] = ambient[i];
  s.light = light;
  out.taken = true;
  return out;
}

}  // namespace molecule
