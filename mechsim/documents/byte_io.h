#pragma once
// Little-endian reading and writing of the experiment documents' encodings:
// int32, uint32, 8-byte doubles, single bytes and texts (uint32 n, the n GBK
// bytes and one zero byte). The reader checks every length against the bytes
// left and every count against the capacity it is read for; a failed check
// throws DocumentDamaged, so a damaged file is never read past its end or
// into a table beyond its capacity.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/vcl/ansistring.h"

namespace mechsim {

// A document that cannot be what its layout says: it ends early, or a count
// or length does not fit. `what` names the place, for tests and the fuzzer.
class DocumentDamaged : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

class ByteReader {
public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t position() const { return pos_; }
  std::size_t left() const { return size_ - pos_; }
  bool at_end() const { return pos_ == size_; }

  std::uint8_t u8();
  std::int32_t i32();
  std::uint32_t u32();
  double f64();
  // n bytes copied out, or a view of them (valid while the data lives).
  void bytes(void* dst, std::size_t n);
  const std::uint8_t* take(std::size_t n);
  void skip(std::size_t n) { take(n); }
  // A text: its bytes up to the first zero byte.
  AnsiString text();
  // A uint32 count that must not exceed `capacity`.
  std::uint32_t count(std::uint32_t capacity, const char* what);
  // A uint32 count of items of at least `min_item_bytes` each that must fit
  // in what is left of the file.
  std::uint32_t count_fitting(std::size_t min_item_bytes, const char* what);
  // A uint32 length followed by that many bytes.
  const std::uint8_t* block(std::uint32_t& n, const char* what);

  [[noreturn]] void fail(const std::string& what) const;

private:
  void need(std::size_t n);

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

class ByteWriter {
public:
  void u8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
  void u32(std::uint32_t v);
  void f64(double v);
  void bytes(const void* src, std::size_t n) { out_.append(static_cast<const char*>(src), n); }
  // The text up to its first zero byte (as the reader gives it back).
  void text(const AnsiString& s);
  // A uint32 length and the bytes.
  void block(const void* src, std::size_t n);

  std::size_t size() const { return out_.size(); }
  std::string& str() { return out_; }

private:
  std::string out_;
};

}  // namespace mechsim
