#include "circsim/documents/picture_block.h"

#include <algorithm>

#include "platform/vcl/sysutils.h"

namespace circsim {
namespace {

constexpr int kPiece = 1024;
constexpr char kDigits[] = "0123456789ABCDEF";

AnsiString hex_line(const std::uint8_t* p, std::size_t n) {
  std::string s(n * 2, '0');
  for (std::size_t k = 0; k < n; ++k) {
    s[2 * k] = kDigits[p[k] >> 4];
    s[2 * k + 1] = kDigits[p[k] & 15];
  }
  return AnsiString(std::move(s));
}

int nibble(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;  // the lower-case letters too: the writer never writes them
}

// A count line: decimal digits with an optional sign, nothing else.
bool whole_number(const AnsiString& s, long long& out) {
  const std::string& t = s.str();
  if (t.empty() || t.size() > 12) return false;
  std::size_t k = (t[0] == '-' || t[0] == '+') ? 1 : 0;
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
  for (std::size_t k = 0; k < bytes; ++k) {
    int hi = nibble(t[2 * k]), lo = nibble(t[2 * k + 1]);
    if (hi < 0 || lo < 0) {
      if (!bad_characters) throw BrokenPictureBlock(index, "picture block line with a non-digit");
      *bad_characters += (hi < 0 ? 1 : 0) + (lo < 0 ? 1 : 0);
      hi = std::max(hi, 0);
      lo = std::max(lo, 0);
    }
    out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
  }
}

}  // namespace

void write_picture_block(const std::vector<std::uint8_t>& bytes, TStrings& out) {
  const std::size_t n = bytes.size() / kPiece, r = bytes.size() % kPiece;
  out.Add(IntToStr(static_cast<long long>(n)));
  out.Add(IntToStr(static_cast<int>(r)));
  for (std::size_t k = 0; k < n; ++k) out.Add(hex_line(bytes.data() + k * kPiece, kPiece));
  out.Add(hex_line(bytes.data() + n * kPiece, r));
}

void save_bmp(const TBitmap& picture, TStrings& out) { write_picture_block(picture.SaveToBytes(), out); }

std::vector<std::uint8_t> read_picture_block(const TStrings& lines, int& pos, int* bad_characters) {
  int at = pos;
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
  int bad = 0;
  for (long long k = 0; k < n; ++k, ++at) append_hex(line(at), kPiece, at, bytes, bad_characters ? &bad : nullptr);
  append_hex(line(at), static_cast<std::size_t>(r), at, bytes, bad_characters ? &bad : nullptr);
  if (bad_characters) *bad_characters += bad;
  pos = at + 1;
  return bytes;
}

}  // namespace circsim
