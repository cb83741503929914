/*
 * Decodes numbers, texts and blocks from a byte array the caller keeps alive, and encodes them
 * into a growing string. The reading side moves one cursor forward, and each read checks the bytes
 * left before it touches the data or moves the cursor. Larger reads are built from u32 and take,
 * so the low byte comes first whatever the machine's own byte order.
 */
#include "mechsim/documents/byte_io.h"

#include <cstring>

namespace mechsim {

void ByteReader::fail(const std::string& what) const {
  // For the checks here, the position is the start of the item that did not fit, or just past the
  // four bytes of a refused length or count.
  throw DocumentDamaged(what + " (at byte " + std::to_string(pos_) + " of " + std::to_string(size_) + ")");
}

void ByteReader::need(std::size_t n) {
  // The cursor never passes size_, so this subtraction cannot wrap, whereas pos_ + n could for a
  // huge n.
  if (n > size_ - pos_) fail("the document ends early");
}

std::uint8_t ByteReader::u8() {
  need(1);
  return data_[pos_++];
}

std::uint32_t ByteReader::u32() {
  need(4);
  const std::uint8_t* p = data_ + pos_;
  pos_ += 4;
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

std::int32_t ByteReader::i32() { return static_cast<std::int32_t>(u32()); }

double ByteReader::f64() {
  need(8);
  std::uint64_t bits = 0;
  for (int i = 7; i >= 0; --i) bits = (bits << 8) | data_[pos_ + std::size_t(i)];
  pos_ += 8;
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

void ByteReader::bytes(void* dst, std::size_t n) {
  need(n);
  // An empty read may come with a null destination, which memcpy must not be given.
  if (n) std::memcpy(dst, data_ + pos_, n);
  pos_ += n;
}

const std::uint8_t* ByteReader::take(std::size_t n) {
  need(n);
  const std::uint8_t* p = data_ + pos_;
  pos_ += n;
  return p;
}

AnsiString ByteReader::text() {
  const std::uint32_t n = u32();
  // n text bytes and the zero byte, counted without overflow.
  if (std::uint64_t(n) + 1 > left()) fail("a text is longer than the rest of the document");
  const char* p = reinterpret_cast<const char*>(data_ + pos_);
  // The cursor passes all n bytes and the terminator even when an earlier zero cuts the text: n =
  // 5 holding "ab", a zero and "cd" returns "ab" and moves 6 bytes.
  pos_ += std::size_t(n) + 1;
  const void* zero = std::memchr(p, 0, n);
  return AnsiString(p, zero ? std::size_t(static_cast<const char*>(zero) - p) : std::size_t(n));
}

std::uint32_t ByteReader::count(std::uint32_t capacity, const char* what) {
  const std::uint32_t n = u32();
  // A count equal to the capacity is accepted, as it just fills the table.
  if (n > capacity)
    fail(std::string(what) + ": " + std::to_string(n) + " records for a table of " + std::to_string(capacity));
  return n;
}

std::uint32_t ByteReader::count_fitting(std::size_t min_item_bytes, const char* what) {
  const std::uint32_t n = u32();
  // The product is taken in 64 bits: 0x20000000 items of 8 bytes would come to 0 in 32. A minimum
  // size of 0 turns the check off.
  if (min_item_bytes && std::uint64_t(n) * min_item_bytes > left())
    fail(std::string(what) + ": " + std::to_string(n) + " items do not fit in the rest of the document");
  return n;
}

const std::uint8_t* ByteReader::block(std::uint32_t& n, const char* what) {
  n = u32();
  // take would catch this too, but its message could not name the block.
  if (n > left()) fail(std::string(what) + ": a block is longer than the rest of the document");
  return take(n);
}

void ByteWriter::u32(std::uint32_t v) {
  const char b[4] = {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char((v >> 24) & 0xFF)};
  out_.append(b, 4);
}

void ByteWriter::f64(double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  for (int i = 0; i < 8; ++i) out_.push_back(char((bits >> (8 * i)) & 0xFF));
}

void ByteWriter::text(const AnsiString& s) {
  const std::string& t = s.str();
  const std::size_t zero = t.find('\0');
  const std::size_t n = zero == std::string::npos ? t.size() : zero;
  u32(static_cast<std::uint32_t>(n));
  out_.append(t.data(), n);
  out_.push_back('\0');
}

void ByteWriter::block(const void* src, std::size_t n) {
  u32(static_cast<std::uint32_t>(n));
  bytes(src, n);
}

}  // namespace mechsim
