// Molecule documents, undo snapshots and the VRML export.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "molecule/documents/mzd_document.h"
#include "molecule/documents/reals.h"
#include "molecule/documents/snapshots.h"
#include "molecule/documents/vrml.h"
#include "molecule/scene/builders.h"
#include "molecule/tests/molecule_fixture.h"

namespace molecule::test {
namespace {

// Each line, the last one included, is expected to end in CR LF, so the number of entries is the
// number of line ends.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t p = 0;
  while (p < text.size()) {
    const std::size_t e = text.find("\r\n", p);
    out.push_back(text.substr(p, e - p));
    p = e + 2;
  }
  return out;
}

// The text has up to 15 significant digits of the float widened to double, with trailing zeros
// dropped, which is why 10.7 shows as 10.6999998092651. Infinity and both zeros are written as 0.
TEST(Reals, TextOfFloats) {
  const struct {
    float v;
    const char* text;
  } cases[] = {{1.0f, "1"},
               {0.25f, "0.25"},
               {10.7f, "10.6999998092651"},
               {0.55f, "0.550000011920929"},
               {std::ldexp(1.0f, -23), "1.19209289550781E-7"},
               {0.0001f, "0.0000999999974737875"},
               {0.00001f, "9.99999974737875E-6"},
               {-0.0f, "0"},
               {-3.5f, "-3.5"},
               {1e20f, "1.00000002004088E20"},
               {123456.0f, "123456"},
               {INFINITY, "0"}};
  for (const auto& c : cases) {
    EXPECT_EQ(real_text(c.v), c.text) << c.v;
    float back = 0;
    ASSERT_TRUE(parse_real(real_text(c.v), back));
    if (std::isfinite(c.v)) { EXPECT_EQ(back, c.v == 0 ? 0.0f : c.v); }
  }
  float f;
  EXPECT_FALSE(parse_real("1,5", f));
  EXPECT_FALSE(parse_real("", f));
  EXPECT_FALSE(parse_real("nan", f));
  EXPECT_FALSE(parse_real("1e39", f));
}

// The layout rules over the standard conversion's 15 digits: the reference
// the writer's own digit generation must agree with.
std::string reference_real_text(float f) {
  const double v = f;
  if (!std::isfinite(v) || v == 0) return "0";
  char buf[40];
  *std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, 14).ptr = '\0';
  // For 10.7f the buffer holds 1.06999998092651e+01; this leaves the digits 106999998092651 and
  // the exponent 1.
  const char* p = buf + (buf[0] == '-' ? 1 : 0);
  std::string digits;
  for (; *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  const int exponent = std::atoi(p + 1);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out = v < 0 ? "-" : "";
  // Exponent form is used below 0.00001 and from 1e15 on. The value itself is compared, so the
  // float nearest 0.00001, slightly less than it, becomes 9.99999974737875E-6.
  if (std::fabs(v) < 0.00001 || exponent >= 15) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    return out + "E" + std::to_string(exponent);
  }
  if (exponent < 0) return out + "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
  const std::size_t whole = std::size_t(exponent) + 1;
  // Zeros dropped above are put back where they belong to the whole part: 100 has the digit 1 and
  // exponent 2, and is filled up to three places.
  digits.resize(std::max(digits.size(), whole), '0');
  out += digits.substr(0, whole);
  if (digits.size() > whole) out += "." + digits.substr(whole);
  return out;
}

TEST(Reals, TextsAgreeWithTheStandardConversion) {
  // Exact halfway cases at the 16th digit round to even: 2048 + 2^-12 is
  // 2048.000244140625, 2048 + 3 * 2^-12 is 2048.000732421875.
  EXPECT_EQ(real_text(2048.000244140625f), "2048.00024414062");
  EXPECT_EQ(real_text(2048.000732421875f), "2048.00073242188");
  // Near the layout's limits, the largest float, the smallest normal and a
  // subnormal.
  for (float f : {2048.000244140625f, 2048.000732421875f, 0.1f, 9.99999999999999e14f, 3.4028234e38f, 1.17549435e-38f,
                  1e-40f, 999999.9f, 1e15f, 0.00001f, -12.345678f})
    EXPECT_EQ(real_text(f), reference_real_text(f)) << f;
  // A spread of bit patterns over every exponent, both signs.
  int differ = 0;
  // The counter has 64 bits because 2^32 itself must be reachable for the loop to end. With a step
  // of 2039 about 2.1 million patterns are tried, some 4100 for each exponent, which covers 2^23
  // patterns.
  for (uint64_t b = 7; b < (uint64_t(1) << 32); b += 2039) {
    const auto bits = uint32_t(b);
    float f = 0;
    std::memcpy(&f, &bits, sizeof f);
    if (real_text(f) != reference_real_text(f) && ++differ <= 5)
      ADD_FAILURE() << std::hex << bits << ": " << real_text(f) << " against " << reference_real_text(f);
  }
  EXPECT_EQ(differ, 0);
}

// One whole document. parts() hands out pointers into this object, so a read through it replaces
// the fields here and the Doc has to stay alive for the call.
struct Doc {
  std::unique_ptr<World> w = fresh_world();
  ViewSettings v;
  TSence s;
  StructureTable t;
  DocumentParts parts() { return {w.get(), &v, &s, &t}; }
  std::string text() const { return document_text(*w, v, s, t); }
};

TEST(Documents, LayoutAndRoundTrip) {
  Doc d;
  ASSERT_TRUE(PlaceMethane(*d.w, 0, 0));
  ASSERT_TRUE(PlaceBenzene(*d.w, 40, 0));
  d.w->Molecules[0].RowCount = 1;
  d.w->Molecules[0].Rows[0].X = -0.0f;
  d.s.rotX = 33.3f;
  d.v.CarbonColor = {0.1f, 0.2f, 0.3f};
  d.s.light.position[0] = std::ldexp(1.0f, -23);
  const std::string text = d.text();
  const auto lines = lines_of(text);
  // 60 lines and the molecule count make 61, each of the two molecules adds a row count, the seven
  // rows take 46 lines each and the structure count ends it: 61 + 2 + 322 + 1 = 386.
  ASSERT_EQ(lines.size(), 386u);
  EXPECT_EQ(lines[0], "2107");
  EXPECT_EQ(lines[1], "1");
  EXPECT_EQ(lines[60], "2");
  EXPECT_EQ(lines[61], "1");
  // Row block lines 7-16 hold slot 0, then slots 2, 3, 1.
  const Atom& a = d.w->Molecules[0].Rows[0];
  // Index of the first row's block, after the molecule count at 60 and the row count at 61. The
  // block has 6 lines for the atom and 10 for each slot, so slot 2, second in order, has its
  // neighbour name at 62 + 6 + 10 + 1 = 79.
  const int row = 62;
  for (int g = 0; g < 4; ++g) {
    const int k = (int[]){0, 2, 3, 1}[g];
    EXPECT_EQ(lines[std::size_t(row + 6 + 10 * g + 1)], str(a.Slots[k].NeighbourName)) << g;
    EXPECT_EQ(lines[std::size_t(row + 6 + 10 * g + 6)], str(a.Slots[k].BondName)) << g;
  }
  // Marks are left alone: set some, read into a cleared world.
  Doc e;
  e.w->Molecules[0].Rows[0].Drawn = 1;
  const ReadOutcome r = read_document(text, e.parts());
  ASSERT_TRUE(r.taken) << r.problem;
  EXPECT_FALSE(r.wrong_version);
  EXPECT_EQ(e.w->Molecules[0].Rows[0].Drawn, 1);
  e.w->Molecules[0].Rows[0].Drawn = 0;
  EXPECT_EQ(e.w->MoleculeCount, 2);
  for (int m = 0; m < 2; ++m)
    for (int i = 0; i < d.w->Molecules[m].RowCount; ++i)
      EXPECT_TRUE(e.w->Molecules[m].Rows[i] == d.w->Molecules[m].Rows[i]) << m << " " << i;
  EXPECT_EQ(e.w->Molecules[0].Rows[0].X, 0.0f);
  // -0 equals 0 in a comparison, so the sign is tested separately; the text 0 has lost it.
  EXPECT_FALSE(std::signbit(e.w->Molecules[0].Rows[0].X));
  EXPECT_EQ(e.s.rotX, 33.3f);
  EXPECT_TRUE(e.v.CarbonColor == d.v.CarbonColor);
  EXPECT_EQ(e.s.light.position[0], d.s.light.position[0]);
  // Read and written again: byte-identical.
  EXPECT_EQ(e.text(), text);
}

TEST(Documents, EmptyDocumentAndStructures) {
  Doc d;
  EXPECT_EQ(lines_of(d.text()).size(), 62u);
  ExistingStructure st;
  st.name = "benzene";
  st.spheres.push_back({"C(1)", 14.1f, 3.5f, 1, 2, 3, 0.5f, 0.5f, 0.5f});
  st.bonds.push_back({"b", 0, 0, 0, 1, 1, 1, 0.2f, 0.3f, 0.4f, 0.5f});
  d.t.structures.push_back(st);
  const std::string text = d.text();
  // name, counts, sphere (1 + 8 + 100), bond (1 + 10).
  EXPECT_EQ(lines_of(text).size(), 62u + 3 + 109 + 11);
  Doc e;
  ASSERT_TRUE(read_document(text, e.parts()).taken);
  EXPECT_TRUE(e.t == d.t);
}

TEST(Documents, BadInputLeavesTheOpenDocument) {
  Doc good;
  ASSERT_TRUE(PlaceMethane(*good.w, 0, 0));
  const std::string text = good.text();
  // Swaps one line of a good document, so that a case built with it is wrong in one place. Index
  // 60 is the molecule count, 61 the first row count, 64 and 65 a name and a number in the first
  // row.
  auto replace_line = [&](int index, const std::string& with) {
    auto l = lines_of(text);
    l[std::size_t(index)] = with;
    std::string out;
    for (auto& s : l) out += s + "\r\n";
    return out;
  };
  const struct {
    const char* what;
    std::string bytes;
  } bad[] = {
      {"signature", replace_line(0, "2106")},
      {"eleven molecules", replace_line(60, "11")},
      {"a bad number", replace_line(65, "1.2.3")},
      {"row count", replace_line(61, "101")},
      {"long name", replace_line(64, "ABCDEFGHIJKL")},
      {"short file", text.substr(0, text.size() / 2)},
      {"empty", ""},
  };
  // The open document is a benzene with its own view angle. A fault can come late in the text, as
  // in the one cut in half, so nothing may be stored until all of it has been read.
  for (const auto& c : bad) {
    Doc open;
    ASSERT_TRUE(PlaceBenzene(*open.w, 0, 0));
    open.s.rotY = 12;
    const auto before = std::make_unique<World>(*open.w);
    const ReadOutcome r = read_document(c.bytes, open.parts());
    EXPECT_FALSE(r.taken) << c.what;
    EXPECT_FALSE(r.problem.empty()) << c.what;
    EXPECT_TRUE(before->Molecules[0] == open.w->Molecules[0]) << c.what;
    EXPECT_EQ(open.w->MoleculeCount, 1) << c.what;
    EXPECT_EQ(open.s.rotY, 12) << c.what;
  }
  // Another version: message 17, still read in full; LF-only line ends too.
  std::string other = replace_line(1, "1.5");
  std::string lf;
  for (char ch : other)
    if (ch != '\r') lf += ch;
  Doc e;
  const ReadOutcome r = read_document(lf, e.parts());
  EXPECT_TRUE(r.taken);
  EXPECT_TRUE(r.wrong_version);
  EXPECT_EQ(e.w->MoleculeCount, 1);
}

TEST(Snapshots, RingOfTenAndUndoRedo) {
  const auto dir = std::filesystem::temp_directory_path() / ("mol-snap-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // A snapshot left by an earlier run must be gone once the folder is opened, while a file with
  // another kind of name stays.
  std::ofstream(dir / "temp7.tmp") << "old";
  std::ofstream(dir / "notes.txt") << "kept";
  {
    SnapshotFolder f(dir.string());
    EXPECT_TRUE(f.Listing().empty());
    EXPECT_TRUE(std::filesystem::exists(dir / "notes.txt"));
    std::string problem;
    ASSERT_TRUE(f.Save("1", problem));
    EXPECT_EQ(f.Listing(), std::vector<int>{1});
    EXPECT_FALSE(f.CanUndo());
    // Ten are kept, so after twelve saves 1 and 2 are gone and 3 to 12 remain.
    for (int i = 2; i <= 12; ++i) ASSERT_TRUE(f.Save(std::to_string(i), problem));
    const std::vector<int> l = f.Listing();
    ASSERT_EQ(l.size(), 10u);
    EXPECT_EQ(l.front(), 3);
    EXPECT_EQ(l.back(), 12);
    EXPECT_EQ(f.Undo(), f.PathOf(11));
    EXPECT_EQ(f.Undo(), f.PathOf(10));
    // Saved from position 10, yet numbered after the highest, 12. Snapshots 11 and 12 stay, so the
    // next undo goes to 12 and not to 10.
    ASSERT_TRUE(f.Save("13", problem));
    EXPECT_EQ(f.SnapshotNumber, 13);
    EXPECT_EQ(f.Listing().front(), 4);
    EXPECT_EQ(f.Undo(), f.PathOf(12));
    EXPECT_TRUE(f.CanRedo());
    EXPECT_EQ(f.Redo(), f.PathOf(13));
    EXPECT_FALSE(f.CanRedo());
    EXPECT_EQ(f.Redo(), "");
  }
  // The folder object removes its snapshots when it goes out of scope.
  EXPECT_FALSE(std::filesystem::exists(dir / "temp13.tmp"));
  std::filesystem::remove_all(dir);
}

// A held snapshot's text is made once, when the folder is read, undo or redo
// steps or the next snapshot is taken; one that is cleared is never made.
TEST(Snapshots, AHeldSnapshotIsWrittenWhenItIsNeeded) {
  const auto dir = std::filesystem::temp_directory_path() / ("mol-held-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  int made = 0;
  // Returns a callable that counts its own runs through made; it keeps its own copy of the text,
  // since it is called later.
  auto text = [&made](std::string t) {
    return [&made, t] {
      ++made;
      return t;
    };
  };
  {
    SnapshotFolder f(dir.string());
    f.SaveLater(text("1"));
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(f.CanUndo());
    f.SaveLater(text("2"));  // the first is written on the way
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(f.CanUndo());
    // CanUndo already counts the held snapshot but does not write it.
    EXPECT_FALSE(std::filesystem::exists(dir / "temp2.tmp"));
    EXPECT_EQ(f.Undo(), f.PathOf(1));  // undo writes the held one first
    EXPECT_EQ(made, 2);
    std::ifstream in(dir / "temp2.tmp");
    std::string two;
    in >> two;
    EXPECT_EQ(two, "2");
    EXPECT_EQ(f.Redo(), f.PathOf(2));
    f.SaveLater(text("3"));
    EXPECT_EQ(f.Listing(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(made, 3);
    std::string problem;
    EXPECT_TRUE(f.Flush(problem));  // nothing held: nothing made
    EXPECT_EQ(made, 3);
    f.SaveLater(text("4"));
    f.Clear();
    EXPECT_TRUE(f.Listing().empty());
    EXPECT_EQ(made, 3);
  }
  // Written where a folder cannot be: told by the next Flush, the numbers
  // as before it.
  {
    SnapshotFolder f(dir.string());
    std::string problem;
    ASSERT_TRUE(f.Save("1", problem));
    std::filesystem::remove_all(dir);
    // A plain file now bears the folder's name, so no snapshot can be written there.
    std::ofstream(dir) << "a file";
    f.SaveLater(text("2"));
    // The number is taken at once, before the write is tried. When the write fails inside Undo it
    // goes back to 1, and with nothing older than 1 the result is empty.
    EXPECT_EQ(f.SnapshotNumber, 2);
    EXPECT_FALSE(f.CanRedo());
    EXPECT_EQ(f.Undo(), "");  // written on the way, and failed: 1 was the last
    EXPECT_EQ(f.SnapshotNumber, 1);
    EXPECT_EQ(f.LastSnapshotNumber, 1);
    EXPECT_FALSE(f.Flush(problem));
    EXPECT_FALSE(problem.empty());
    EXPECT_TRUE(f.Flush(problem));  // told once
  }
  std::filesystem::remove_all(dir);
}

TEST(Vrml, LinesOfTheExport) {
  TSence s;
  ViewSettings v;
  EXPECT_EQ(lines_of(vrml_text(s, v, "", 12)).size(), 35u);
  const float p[3] = {8, -16, 4};
  TOGLObject sp = MakeObject(OBJ_SPHERE, 1, p);
  sp.radius = 4;
  s.AddObject(sp);
  const float q[6] = {0, 0, 0, 16, 0, 0};
  TOGLObject cy = MakeObject(OBJ_CYLINDER, 2, q);
  cy.height = 16;
  s.AddObject(cy);
  const float z[6] = {1, 1, 1, 1, 1, 1};
  s.AddObject(MakeObject(OBJ_CYLINDER, 2, z));  // zero length: left out
  TBTexts t;
  t.text = "a\"b\\";
  s.bitmapTexts.push_back(t);
  const auto l = lines_of(vrml_text(s, v, "", 12));
  // An empty scene gives 35 lines, the sphere adds 17, the cylinder 20 and the text 22; the
  // zero-length cylinder adds none.
  EXPECT_EQ(l.size(), 35u + 17 + 20 + 22);
  // Scene lengths are divided by 8: 8, -16, 4 becomes 1, -2, 0.5 and radius 4 becomes 0.5. The
  // cylinder is placed by its middle, x 8 and so 1.
  EXPECT_EQ(l[14], "translation 1,-2,0.5");
  EXPECT_EQ(l[25], "radius 0.5");
  EXPECT_EQ(l[31], "translation 1,0,0");
  // A VRML cylinder stands along y; a quarter turn about -z lays it along x, the direction from
  // the first end to the second.
  EXPECT_EQ(l[32], "rotation 0 0 -1 1.57079637050629");
  EXPECT_EQ(l[13 + 17 + 20 + 14], "\"a\\\"b\\\\\"");
}

}  // namespace
}  // namespace molecule::test

#include "molecule/documents/packing.h"

namespace molecule::test {
namespace {

TEST(Packing, LayoutAndPayload) {
  const std::string stub(1000, 'S'), doc(300, 'D');
  const std::string packed = pack_viewer(stub, doc);
  // Program, document length, document, program length: 1000 + 4 + 300 + 4. Both lengths are
  // little-endian, so 300, or 0x12C, is stored as 2C 01 00 00.
  ASSERT_EQ(packed.size(), 1308u);
  EXPECT_EQ(packed.substr(1000, 4), std::string("\x2C\x01\x00\x00", 4));
  EXPECT_EQ(packed.substr(1304, 4), std::string("\xE8\x03\x00\x00", 4));
  std::string back;
  ASSERT_TRUE(read_packed_payload(packed, back));
  EXPECT_EQ(back, doc);
  // The plain program, a cut file and lengths that do not add up carry none.
  EXPECT_FALSE(read_packed_payload(stub, back));
  EXPECT_FALSE(read_packed_payload(packed.substr(0, 1200), back));
  std::string wrong = packed;
  // The length now says 301 while 300 bytes lie between the two numbers.
  wrong[1000] = 0x2D;
  EXPECT_FALSE(read_packed_payload(wrong, back));
}

}  // namespace
}  // namespace molecule::test

#include "molecule/documents/library.h"

namespace molecule::test {
namespace {

TEST(Library, ReadScaleArrangeAndRefuse) {
  std::ifstream in(std::string(LAB_RES_DIR) + "/3d model/water.txt", std::ios::binary);
  const std::string water((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ExistingStructure s;
  std::string problem;
  ASSERT_TRUE(read_library_file(water, s, problem)) << problem;
  ASSERT_EQ(s.spheres.size(), 3u);
  ASSERT_EQ(s.bonds.size(), 2u);
  EXPECT_FLOAT_EQ(s.spheres[0].x, 9.6f);  // 2.4 in the file, times 4
  EXPECT_FLOAT_EQ(s.spheres[1].fillRadius, 13.8f);
  EXPECT_FLOAT_EQ(s.bonds[0].radius, 0.22f);
  EXPECT_FLOAT_EQ(s.bonds[1].g, 0.73f);
  // Two structures spanning x -3 .. 3 move by -6.5 and +6.5.
  StructureTable t;
  for (int i = 0; i < 2; ++i) {
    ExistingStructure e;
    e.spheres = {{"a", 1, 1, -3, 0, 0, 0, 0, 0}, {"b", 1, 1, 3, 0, 0, 0, 0, 0}};
    t.structures.push_back(e);
  }
  ArrangeStructures(t);
  // The first now spans -9.5 to -3.5 and the second 3.5 to 9.5, side by side and centred on 0.
  EXPECT_FLOAT_EQ(t.structures[0].spheres[0].x, -9.5f);
  EXPECT_FLOAT_EQ(t.structures[1].spheres[0].x, 3.5f);
  // A bad file among good ones: nothing is loaded.
  StructureTable open;
  // One structure and the odd count of 7 are there so that a failed load that touches either is
  // noticed.
  open.structures.resize(1);
  int items = 7;
  EXPECT_FALSE(load_structures({water, "2106\r\n"}, open, items, problem));
  EXPECT_EQ(open.structures.size(), 1u);
  EXPECT_EQ(items, 7);
  EXPECT_FALSE(load_structures({"2107\r\nbig\r\n2001\r\n0\r\n"}, open, items, problem));
  ASSERT_TRUE(load_structures({water, water, water, water, water}, open, items, problem));
  // Five files are counted as five items, but the table takes four structures.
  EXPECT_EQ(open.structures.size(), 4u);
  EXPECT_EQ(items, 5);
}

}  // namespace
}  // namespace molecule::test
