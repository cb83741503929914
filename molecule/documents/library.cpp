/*
 * Parses library structures from line-based text and sets several of them side by side.
 * load_structures takes the files through read_library_file one by one, collects them in a fresh
 * table and has ArrangeStructures shift them. Fields have no tags, so they must be read in exactly
 * the order they stand in the file. Results are built in locals and moved out at the end, so a
 * failed read leaves the caller's structures as they were.
 */
#include "molecule/documents/library.h"

#include <algorithm>
#include <utility>

#include "molecule/documents/reals.h"

namespace molecule {
namespace {

class Lines {
public:
  explicit Lines(std::string_view b) : b_(b) {}
  // Takes CR LF, a lone CR or a lone LF as one line end, so "a\r\n\r\nb" gives "a", "" and "b". A
  // line end at the very end of the bytes adds no further empty line. The view points into the
  // caller's bytes.
  bool next(std::string_view& l) {
    if (p_ >= b_.size()) return false;
    std::size_t e = p_;
    while (e < b_.size() && b_[e] != '\r' && b_[e] != '\n') ++e;
    l = b_.substr(p_, e - p_);
    if (e < b_.size() && b_[e] == '\r') {
      ++e;
      if (e < b_.size() && b_[e] == '\n') ++e;
    } else if (e < b_.size()) {
      ++e;
    }
    p_ = e;
    ++line_;
    return true;
  }
  int line() const { return line_; }

private:
  std::string_view b_;
  std::size_t p_ = 0;
  int line_ = 0;
};

}  // namespace

bool has_library_signature(std::string_view bytes) {
  Lines lines(bytes);
  std::string_view l;
  int32_t sig = 0;
  return lines.next(l) && parse_int(l, sig) && sig == 2107;
}

bool read_library_file(std::string_view bytes, ExistingStructure& out, std::string& problem) {
  Lines lines(bytes);
  std::string_view l;
  auto fail = [&](const char* what) {
    problem = std::string(what) + " (line " + std::to_string(lines.line()) + ")";
    return false;
  };
  auto real = [&](float& v) { return lines.next(l) && parse_real(l, v); };
  // The range is checked before the resizes below; a negative count would turn into a huge size
  // there.
  auto count = [&](int32_t& v) { return lines.next(l) && parse_int(l, v) && v >= 0 && v <= MAX_STRUCTURE_ITEMS; };
  int32_t sig = 0;
  if (!lines.next(l) || !parse_int(l, sig) || sig != 2107) return fail("not a library file");
  ExistingStructure s;
  if (!lines.next(l)) return fail("the file ends early");
  s.name.assign(l);
  int32_t spheres = 0, bonds = 0;
  if (!count(spheres) || !count(bonds)) return fail("a count out of range");
  float br, bg, bb;
  if (!real(br) || !real(bg) || !real(bb)) return fail("not a number");
  s.spheres.resize(std::size_t(spheres));
  for (StructureSphere& sp : s.spheres) {
    if (!lines.next(l)) return fail("the file ends early");
    sp.name.assign(l);
    if (!real(sp.fillRadius) || !real(sp.ballRadius) || !real(sp.r) || !real(sp.g) || !real(sp.b) || !real(sp.x) ||
        !real(sp.y) || !real(sp.z))
      return fail("not a number");
    // Lengths and positions go to scene units, so x = 0.5 becomes 2; the colour is left as read.
    for (float* f : {&sp.fillRadius, &sp.ballRadius, &sp.x, &sp.y, &sp.z}) *f *= 4;
  }
  s.bonds.resize(std::size_t(bonds));
  for (StructureBond& b : s.bonds) {
    if (!lines.next(l)) return fail("the file ends early");
    b.name.assign(l);
    if (!real(b.x1) || !real(b.y1) || !real(b.z1) || !real(b.x2) || !real(b.y2) || !real(b.z2))
      return fail("not a number");
    for (float* f : {&b.x1, &b.y1, &b.z1, &b.x2, &b.y2, &b.z2}) *f *= 4;
    // The colour was read once, ahead of the spheres, and is copied into each bond.
    b.r = br, b.g = bg, b.b = bb;
    b.radius = 0.22f;
  }
  out = std::move(s);
  return true;
}

// An empty list succeeds too: the table becomes empty and the count 0.
bool load_structures(const std::vector<std::string>& files, StructureTable& table, int& item_count,
                     std::string& problem) {
  StructureTable fresh;
  int items = 0;
  for (std::size_t i = 0; i < files.size() && i < std::size_t(MAX_STRUCTURES); ++i) {
    ExistingStructure s;
    if (!read_library_file(files[i], s, problem)) return false;
    items = int(s.spheres.size() + s.bonds.size());
    fresh.structures.push_back(std::move(s));
  }
  if (fresh.structures.size() > 1) ArrangeStructures(fresh);
  table = std::move(fresh);
  item_count = items;
  return true;
}

void ArrangeStructures(StructureTable& table) {
  const int n = int(std::min<std::size_t>(table.structures.size(), MAX_STRUCTURES));
  if (n < 2) return;
  // The extents start at 0, so they take in the origin: spheres from x = 2 to 5 count as 0 to 5.
  float minX[4] = {}, maxX[4] = {}, minY[4] = {}, maxY[4] = {};
  for (int i = 0; i < n; ++i)
    for (const StructureSphere& s : table.structures[std::size_t(i)].spheres) {
      minX[i] = std::min(minX[i], s.x), maxX[i] = std::max(maxX[i], s.x);
      minY[i] = std::min(minY[i], s.y), maxY[i] = std::max(maxY[i], s.y);
    }
  float dx[4] = {}, dy[4] = {};
  if (n == 2) {
    maxX[0] += 0.5f, maxX[1] += 0.5f;
    // Swapping the ends turns the sign of the shift. If both span -2 to 3, the padded width is
    // 5.5: the first moves by -5.5 to -7.5 .. -2.5, the second by +5.5 to 3.5 .. 8.5. y stays.
    std::swap(minX[1], maxX[1]);
    for (int i = 0; i < 2; ++i) dx[i] = -(maxX[i] - minX[i]);
  } else {
    for (int i = 0; i < n; ++i) maxX[i] += 0.5f, maxY[i] += 0.5f;
    // The same trick in two directions: 0 goes to -x -y, 1 to +x -y, 2 to -x +y and 3 to +x +y.
    // With three structures the swaps at index 3 only touch zeros.
    std::swap(minX[1], maxX[1]);
    std::swap(minX[3], maxX[3]);
    std::swap(minY[2], maxY[2]);
    std::swap(minY[3], maxY[3]);
    for (int i = 0; i < n; ++i) dx[i] = -(maxX[i] - minX[i]), dy[i] = -(maxY[i] - minY[i]);
  }
  for (int i = 0; i < n; ++i) {
    ExistingStructure& s = table.structures[std::size_t(i)];
    for (StructureSphere& sp : s.spheres) sp.x += dx[i], sp.y += dy[i];
    // Both bond ends take the spheres' shift, or the bonds would come loose from them.
    for (StructureBond& b : s.bonds) b.x1 += dx[i], b.x2 += dx[i], b.y1 += dy[i], b.y2 += dy[i];
  }
}

}  // namespace molecule
