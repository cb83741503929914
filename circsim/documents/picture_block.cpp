/*
 * Turns picture bytes into lines of hexadecimal digits and back. Writing cuts the bytes into
 * pieces of kPiece and passes each line to a callback through one reused buffer. Reading checks
 * the two count lines and the number of lines left, then append_hex decodes line after line
 * through a table of digit pairs. A fault in the block leaves as BrokenPictureBlock with the index
 * of the line, and the caller's position moves on once the whole block is decoded.
 */
#include "circsim/documents/picture_block.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/vcl/sysutils.h"

namespace circsim {
namespace {

constexpr int kPiece = 1024;
constexpr char kDigits[] = "0123456789ABCDEF";

// Each byte's two digits.
struct HexPairs {
  char v[256][2];
  constexpr HexPairs() : v() {
    for (int b = 0; b < 256; ++b) {
      v[b][0] = kDigits[b >> 4];
      v[b][1] = kDigits[b & 15];
    }
  }
};
constexpr HexPairs kHexPairs;

void hex_line(const std::uint8_t* p, std::size_t n, std::string& s) {
  // The callback may have taken the buffer's contents, so the length is set anew for each line;
  // the loop then overwrites every character.
  s.resize(n * 2);
  char* out = s.data();
  for (std::size_t k = 0; k < n; ++k) std::memcpy(out + 2 * k, kHexPairs.v[p[k]], 2);
}

// Each character's value as a digit, -1 for any other (the lower-case
// letters too: the writer never writes them).
struct NibbleTable {
  signed char v[256];
  constexpr NibbleTable() : v() {
    for (int c = 0; c < 256; ++c) v[c] = -1;
    for (int c = '0'; c <= '9'; ++c) v[c] = static_cast<signed char>(c - '0');
    for (int c = 'A'; c <= 'F'; ++c) v[c] = static_cast<signed char>(c - 'A' + 10);
  }
};
constexpr NibbleTable kNibbles;

// The cast keeps a character above 127 from becoming a negative index where char is signed.
int nibble(char c) { return kNibbles.v[static_cast<unsigned char>(c)]; }

// The byte two digits make, indexed by the first character times 256 plus
// the second; -1 where either is no digit.
const std::int16_t* digit_pairs() {
  // Built on the first call and shared from then on. "A5" stands at 65 * 256 + 53 = 16693 and
  // holds 10 * 16 + 5 = 165.
  static const std::vector<std::int16_t> table = [] {
    std::vector<std::int16_t> t(65536, -1);
    for (int hi = 0; hi < 256; ++hi)
      for (int lo = 0; lo < 256; ++lo) {
        const int a = kNibbles.v[hi], b = kNibbles.v[lo];
        if (a >= 0 && b >= 0) t[static_cast<std::size_t>(hi << 8 | lo)] = static_cast<std::int16_t>(a * 16 + b);
      }
    return t;
  }();
  return table.data();
}

// A count line: decimal digits with an optional sign, nothing else.
bool whole_number(const AnsiString& s, long long& out) {
  const std::string& t = s.str();
  // At most 12 characters keep the value below 10^12, so the sum in the loop cannot overflow a
  // long long.
  if (t.empty() || t.size() > 12) return false;
  std::size_t k = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  // A sign with no digit after it is no number.
  if (k == t.size()) return false;
  long long v = 0;
  for (; k < t.size(); ++k) {
    if (t[k] < '0' || t[k] > '9') return false;
    v = v * 10 + (t[k] - '0');
  }
  out = t[0] == '-' ? -v : v;
  return true;
}

// Decodes the first 2 x `bytes` characters of the line.
void append_hex(const AnsiString& line, std::size_t bytes, int index, std::vector<std::uint8_t>& out,
                int* bad_characters) {
  const std::string& t = line.str();
  if (t.size() < bytes * 2) throw BrokenPictureBlock(index, "picture block line too short");
  const std::size_t at = out.size();
  out.resize(at + bytes);
  std::uint8_t* o = out.data() + at;
  const std::int16_t* pairs = digit_pairs();
  const auto* d = reinterpret_cast<const unsigned char*>(t.data());
  int bad = 0;
  for (std::size_t k = 0; k < bytes; ++k) {
    const int v = pairs[d[2 * k] << 8 | d[2 * k + 1]];
    if (v >= 0) {
      o[k] = static_cast<std::uint8_t>(v);
      continue;
    }
    // Reached when the pair holds a non-digit. Each such character is counted and read as 0, so
    // "G5" counts one and gives the byte 5.
    int hi = nibble(t[2 * k]), lo = nibble(t[2 * k + 1]);
    bad += (hi < 0 ? 1 : 0) + (lo < 0 ? 1 : 0);
    hi = std::max(hi, 0);
    lo = std::max(lo, 0);
    o[k] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  if (bad > 0) {
    // Without a counter the line breaks the block, and the output shrinks back to its size before
    // this line.
    if (!bad_characters) {
      out.resize(at);
      throw BrokenPictureBlock(index, "picture block line with a non-digit");
    }
    *bad_characters += bad;
  }
}

}  // namespace

void write_picture_block(const std::vector<std::uint8_t>& bytes, const std::function<void(std::string&)>& line) {
  // 2500 bytes give n = 2 and r = 452: the lines "2" and "452", two lines of 2048 digits and one
  // of 904.
  const std::size_t n = bytes.size() / kPiece, r = bytes.size() % kPiece;
  std::string s = std::to_string(n);
  line(s);
  s = std::to_string(r);
  line(s);
  for (std::size_t k = 0; k < n; ++k) {
    hex_line(bytes.data() + k * kPiece, kPiece, s);
    line(s);
  }
  // Written for r = 0 as well, since the reader asks for this line in every block.
  hex_line(bytes.data() + n * kPiece, r, s);
  line(s);
}

void write_picture_block(const std::vector<std::uint8_t>& bytes, TStrings& out) {
  write_picture_block(bytes, [&](std::string& s) { out.Add(AnsiString(std::move(s))); });
}

void save_bmp(const TBitmap& picture, TStrings& out) { write_picture_block(picture.SaveToBytes(), out); }

std::vector<std::uint8_t> read_picture_block(const TStrings& lines, int& pos, int* bad_characters) {
  int at = pos;
  // Each line is fetched through this check, so a list that ends early raises the block's own
  // error with the index of the first line that is not there.
  auto line = [&](int k) -> const AnsiString& {
    if (k >= lines.Count()) throw BrokenPictureBlock(k, "picture block breaks off");
    return lines.Strings(k);
  };
  long long n = 0, r = 0;
  if (!whole_number(line(at), n) || n < 0) throw BrokenPictureBlock(at, "picture block count is not valid");
  ++at;
  if (!whole_number(line(at), r) || r < 0 || r >= kPiece)
    throw BrokenPictureBlock(at, "picture block remainder is not valid");
  ++at;
  // The lines must be there before any memory is set aside for them.
  if (n > lines.Count() - at) throw BrokenPictureBlock(lines.Count(), "picture block breaks off");
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(n * kPiece + r));
  // Counted apart and added at the end, so a block that breaks off leaves the caller's count as it
  // was.
  int bad = 0;
  for (long long k = 0; k < n; ++k, ++at) append_hex(line(at), kPiece, at, bytes, bad_characters ? &bad : nullptr);
  append_hex(line(at), static_cast<std::size_t>(r), at, bytes, bad_characters ? &bad : nullptr);
  if (bad_characters) *bad_characters += bad;
  pos = at + 1;
  return bytes;
}

}  // namespace circsim
