/*
 * Implements a string whose positions count bytes from 1, over the zero-based std::string in s_,
 * so a position is shifted by one on its way in and out. Indexing throws outside 1 to Length(),
 * while SubString, Delete and Insert clip or ignore such positions. Searching and case mapping
 * walk from the front and step over two-byte characters, since only a walk from the start can tell
 * a trail byte from an ASCII one. Number conversions go through the sysutils functions.
 */
#include "platform/vcl/ansistring.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/vcl/sysutils.h"

AnsiString::AnsiString(int v) : s_(std::to_string(v)) {}
AnsiString::AnsiString(double v) : s_(FloatToStr(v).str()) {}

char AnsiString::operator[](int i) const {
  if (i < 1 || i > Length()) throw ERangeError("String index out of range");
  return s_[static_cast<std::size_t>(i - 1)];
}

char& AnsiString::operator[](int i) {
  if (i < 1 || i > Length()) throw ERangeError("String index out of range");
  return s_[static_cast<std::size_t>(i - 1)];
}

AnsiString AnsiString::SubString(int start, int count) const {
  // Positions before the first byte use up part of count: SubString(-1, 4) becomes start 1, count
  // 2.
  if (start < 1) {
    count += start - 1;
    start = 1;
  }
  if (count <= 0 || start > Length()) return AnsiString();
  return AnsiString(s_.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count)));
}

// Matches start on character boundaries only, so that an ASCII byte never
// matches the trail byte of a GBK character.
int AnsiString::Pos(const AnsiString& sub) const {
  if (sub.IsEmpty() || sub.s_.size() > s_.size()) return 0;
  // Cannot wrap below zero, because a longer sub has already returned.
  const std::size_t last = s_.size() - sub.s_.size();
  for (std::size_t i = 0; i <= last; ++i) {
    if (s_.compare(i, sub.s_.size(), sub.s_) == 0) return static_cast<int>(i) + 1;
    unsigned char c = static_cast<unsigned char>(s_[i]);
    // For the bytes B0 41 41, Pos("A") skips the 41 at position 2 and gives 3.
    if (c >= 0x81 && c <= 0xFE && i + 1 < s_.size()) ++i;
  }
  return 0;
}

int AnsiString::LastDelimiter(const AnsiString& delims) const {
  int last = 0;
  for (std::size_t i = 0; i < s_.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s_[i]);
    if (c >= 0x81 && c <= 0xFE && i + 1 < s_.size()) {  // lead byte: skip the pair
      ++i;
      continue;
    }
    if (delims.s_.find(s_[i]) != std::string::npos) last = static_cast<int>(i) + 1;
  }
  return last;
}

AnsiString& AnsiString::Delete(int start, int count) {
  // erase would throw for a start past the end; a count that is too long it cuts itself.
  if (start < 1 || start > Length() || count <= 0) return *this;
  s_.erase(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
  return *this;
}

AnsiString& AnsiString::Insert(const AnsiString& sub, int index) {
  if (index < 1) index = 1;
  // Length() + 1 is the place after the last byte, so larger indexes append.
  if (index > Length() + 1) index = Length() + 1;
  s_.insert(static_cast<std::size_t>(index - 1), sub.s_);
  return *this;
}

// Added bytes are zeros and count in Length().
void AnsiString::SetLength(int n) { s_.resize(static_cast<std::size_t>(std::max(0, n))); }

// Without the unsigned cast, GBK bytes would be negative where char is signed and be trimmed as
// blanks.
static bool is_blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

AnsiString AnsiString::Trim() const { return TrimLeft().TrimRight(); }

AnsiString AnsiString::TrimLeft() const {
  std::size_t i = 0;
  while (i < s_.size() && is_blank(s_[i])) ++i;
  return AnsiString(s_.substr(i));
}

AnsiString AnsiString::TrimRight() const {
  std::size_t n = s_.size();
  while (n > 0 && is_blank(s_[n - 1])) --n;
  return AnsiString(s_.substr(0, n));
}

// Walks GBK text so that trail bytes (which may fall in the ASCII letter
// range) are never mistaken for letters.
template <typename F>
static AnsiString map_ascii(const std::string& s, F f) {
  std::string r = s;
  for (std::size_t i = 0; i < r.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(r[i]);
    if (c >= 0x81 && c <= 0xFE && i + 1 < r.size()) {
      ++i;
      continue;
    }
    r[i] = static_cast<char>(f(c));
  }
  return AnsiString(r);
}

AnsiString AnsiString::UpperCase() const {
  return map_ascii(s_, [](unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; });
}

AnsiString AnsiString::LowerCase() const {
  return map_ascii(s_, [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; });
}

int AnsiString::ToInt() const { return StrToInt(*this); }
int AnsiString::ToIntDef(int def) const { return StrToIntDef(*this, def); }
double AnsiString::ToDouble() const { return StrToFloat(*this); }
