#pragma once
// AnsiString: an 8-bit string holding GBK bytes, with the 1-based operations
// the programs were written against. A thin value type over std::string.
#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/vcl/exceptions.h"

class AnsiString {
public:
  AnsiString() = default;
  AnsiString(const char* s) : s_(s ? s : "") {}
  AnsiString(const char* s, std::size_t n) : s_(s, n) {}
  AnsiString(std::string s) : s_(std::move(s)) {}
  AnsiString(std::string_view s) : s_(s) {}
  AnsiString(char c) : s_(1, c) {}
  explicit AnsiString(int v);
  explicit AnsiString(double v);  // general format, as FloatToStr

  const char* c_str() const { return s_.c_str(); }
  const std::string& str() const { return s_; }
  std::string& str() { return s_; }
  int Length() const { return static_cast<int>(s_.size()); }
  bool IsEmpty() const { return s_.empty(); }

  // 1-based character access; out of range throws ERangeError.
  char operator[](int i) const;
  char& operator[](int i);

  // Up to count bytes from 1-based start; out-of-range parts are clipped.
  AnsiString SubString(int start, int count) const;
  // 1-based position of the first occurrence of sub that starts on a
  // character (not inside a GBK pair), 0 if absent.
  int Pos(const AnsiString& sub) const;
  // 1-based position of the last byte that is one of delims, 0 if none; the
  // trail byte of a GBK character never counts.
  int LastDelimiter(const AnsiString& delims) const;
  AnsiString& Delete(int start, int count);
  AnsiString& Insert(const AnsiString& sub, int index);
  void SetLength(int n);

  AnsiString Trim() const;
  AnsiString TrimLeft() const;
  AnsiString TrimRight() const;
  // ASCII letters only: GBK lead and trail bytes are never touched.
  AnsiString UpperCase() const;
  AnsiString LowerCase() const;

  // Conversions raising EConvertError with the platform's message on bad text.
  int ToInt() const;
  int ToIntDef(int def) const;
  double ToDouble() const;

  AnsiString& operator+=(const AnsiString& o) {
    s_ += o.s_;
    return *this;
  }
  AnsiString& operator+=(const char* o) {
    s_ += o;
    return *this;
  }
  AnsiString& operator+=(char c) {
    s_ += c;
    return *this;
  }
  friend AnsiString operator+(const AnsiString& a, const AnsiString& b) { return AnsiString(a.s_ + b.s_); }
  friend AnsiString operator+(const AnsiString& a, const char* b) { return AnsiString(a.s_ + b); }
  friend AnsiString operator+(const char* a, const AnsiString& b) { return AnsiString(a + b.s_); }
  friend bool operator==(const AnsiString& a, const AnsiString& b) { return a.s_ == b.s_; }
  friend bool operator==(const AnsiString& a, const char* b) { return a.s_ == b; }
  friend std::strong_ordering operator<=>(const AnsiString& a, const AnsiString& b) { return a.s_ <=> b.s_; }

private:
  std::string s_;
};

using String = AnsiString;
