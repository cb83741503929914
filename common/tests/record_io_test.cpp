// The checked record reader and writer: one table read and written gives the
// bytes back, and whatever does not fit is refused with DocumentDamaged.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "common/io/record_io.h"

using namespace common;

namespace {

// The nested record. In the file it takes 4 bytes for id and 2 * 4 for the floats, the 12 given to
// INNER below.
struct Inner {
  std::int32_t id = 0;
  float at[2] = {};
};

inline constexpr std::array<RecordField, 2> INNER_FIELDS{I32(), F32(2)};

void write_inner(RecordWriter& w, const void* p) {
  // The address array holds plain void pointers for reading and writing alike, so the const has to
  // be cast away to fill it.
  auto* in = static_cast<Inner*>(const_cast<void*>(p));
  write_fields(w, INNER_FIELDS, std::array<void*, 2>{&in->id, in->at});
}
void read_inner(RecordReader& r, void* p) {
  auto* in = static_cast<Inner*>(p);
  read_fields(r, INNER_FIELDS, std::array<void*, 2>{&in->id, in->at});
}
inline constexpr NestedRecord INNER{12, write_inner, read_inner};
// Ties the field list to the size written by hand in INNER; a change to the fields means changing
// both numbers.
static_assert(fixed_size(INNER_FIELDS) == 12);

struct Sample {
  std::uint8_t flag = 0;
  std::int32_t number = 0;
  float point[2] = {};
  double scale = 0;
  std::uint8_t reserved[3] = {};
  AnsiString name;
  Inner inner;
};

// flag 0, number 1, point 5, scale 13, reserved 21, name 24, inner 28.
inline constexpr std::array<RecordField, 7> SAMPLE_FIELDS{U8(),     I32(),    F32(2),       F64(),
                                                          BYTES(3), TEXT(16), RECORD(INNER)};
static_assert(fixed_size(SAMPLE_FIELDS) == 40);
// A text counts for its 4-byte length alone in these offsets. Its characters follow that length in
// the stream, so a name of four bytes moves the nested record from 28 to 32.
static_assert(offset_of(SAMPLE_FIELDS, 2) == 5 && offset_of(SAMPLE_FIELDS, 5) == 24 &&
              offset_of(SAMPLE_FIELDS, 6) == 28);

// The order must be that of SAMPLE_FIELDS. The pointers carry no type, so two swapped entries
// would still compile and mix up the fields.
std::array<void*, 7> addrs(Sample& s) { return {&s.flag, &s.number, s.point, &s.scale, s.reserved, &s.name, &s.inner}; }

std::vector<char> bytes_of(Sample s) {
  TMemoryStream out;
  RecordWriter w(out);
  write_fields(w, SAMPLE_FIELDS, addrs(s));
  return out.Bytes();
}

// Loads the bytes into a stream, rewinds it and reads one record. A float limit of 0 means no
// limit, and it is set before the fields are read so that it covers them.
Sample read_back(const std::vector<char>& bytes, double float_limit = 0) {
  TMemoryStream in;
  // The first cut tested below has no bytes at all, and data() of an empty vector may be null.
  if (!bytes.empty()) in.WriteBuffer(bytes.data(), int(bytes.size()));
  in.SetPosition(0);
  RecordReader r(in);
  r.set_float_limit(float_limit);
  Sample s;
  read_fields(r, SAMPLE_FIELDS, addrs(s));
  return s;
}

Sample sample() {
  Sample s;
  s.flag = 7;
  s.number = -123456;
  s.point[0] = 1.5f;
  s.point[1] = -2.25f;
  s.scale = 1e-300;
  s.reserved[0] = 0xAB;
  s.reserved[2] = 0xCD;
  s.name = "lens";
  // Four different bytes, so a wrong byte order would show.
  s.inner.id = 0x01020304;
  s.inner.at[1] = 3.0f;
  return s;
}

TEST(RecordIo, WritesLittleEndianAtTheTableOffsetsAndReadsBackByteForByte) {
  const auto bytes = bytes_of(sample());
  ASSERT_EQ(bytes.size(), 40u + 4u);  // the fixed fields and the four name bytes
  EXPECT_EQ(bytes[0], 7);
  std::int32_t number;
  // The number starts at offset 1, which is not aligned for a 32-bit read, so it is copied out.
  std::memcpy(&number, &bytes[1], 4);
  EXPECT_EQ(number, -123456);
  // As a signed char this byte would be negative and never equal 0xAB.
  EXPECT_EQ(std::uint8_t(bytes[21]), 0xAB);
  EXPECT_EQ(std::string(&bytes[28], 4), "lens");
  // The nested record follows the name: its id byte by byte, lowest first.
  EXPECT_EQ(bytes[32], 4);
  EXPECT_EQ(bytes[35], 1);

  const Sample back = read_back(bytes);
  EXPECT_EQ(back.number, -123456);
  EXPECT_EQ(back.scale, 1e-300);
  EXPECT_EQ(back.name, AnsiString("lens"));
  EXPECT_EQ(back.inner.at[1], 3.0f);
  EXPECT_EQ(bytes_of(back), bytes);

  // Arbitrary bytes in every fixed field (a NaN among the floats) survive.
  std::vector<char> odd(bytes.size());
  for (std::size_t i = 0; i < odd.size(); ++i) odd[i] = char(i * 37 + 11);
  const std::int32_t len = 4;
  // The pattern also overwrote the name's length. It is set back to 4 so that the record still
  // fills exactly 44 bytes.
  std::memcpy(&odd[24], &len, 4);
  const std::uint32_t nan_bits = 0x7FC00001;
  std::memcpy(&odd[5], &nan_bits, 4);
  // Comparing bytes rather than numbers matters here, since a NaN is not equal even to itself.
  EXPECT_EQ(bytes_of(read_back(odd)), odd);
}

// Cuts the 44-byte record at each length from 0 to 43, so the end falls inside every field at some
// point, including the name's characters and the nested record.
TEST(RecordIo, EveryCutOfARecordIsRefusedNamingWhere) {
  const auto bytes = bytes_of(sample());
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    const std::vector<char> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
    try {
      read_back(cut);
      ADD_FAILURE() << "a record cut at " << n << " bytes was read";
    } catch (const DocumentDamaged& e) {
      // The message has to state the size of the shortened stream, which is n.
      EXPECT_NE(std::string(e.what()).find("of " + std::to_string(n) + ")"), std::string::npos) << e.what();
    }
  }
}

TEST(RecordIo, LengthsCountsAndNumbersOutsideTheirBoundsAreRefused) {
  const auto good = bytes_of(sample());
  // Offset 24 holds the name's length, with the rest of the record left as it was. A length of 17
  // is one over the limit of TEXT(16). A length of 16 is allowed by the table, but just 16 bytes
  // follow it, so the name would use them all and leave none for the 12 of the nested record.
  auto with_name_length = [&](std::int32_t n) {
    auto b = good;
    std::memcpy(&b[24], &n, 4);
    return b;
  };
  auto with_float = [&](float f) {
    auto b = good;
    std::memcpy(&b[5], &f, 4);
    return b;
  };
  struct Case {
    const char* what;
    std::vector<char> bytes;
    double float_limit;
  };
  const Case cases[] = {
      {"negative text length", with_name_length(-1), 0},
      {"text over its limit", with_name_length(17), 0},
      {"text past the end", with_name_length(16), 0},
      {"NaN under a limit", with_float(std::numeric_limits<float>::quiet_NaN()), 1e7},
      {"infinity under a limit", with_float(std::numeric_limits<float>::infinity()), 1e7},
      {"number over the limit", with_float(2e7f), 1e7},
  };
  for (const auto& c : cases) EXPECT_THROW(read_back(c.bytes, c.float_limit), DocumentDamaged) << c.what;
  // At the bounds the same fields read.
  EXPECT_NO_THROW(read_back(with_float(1e7f), 1e7));
  // Without a limit even infinity reads, as the odd bytes in the round trip above require.
  EXPECT_NO_THROW(read_back(with_float(std::numeric_limits<float>::infinity()), 0));

  // Fills the caller's stream with 32-bit words and rewinds it, so that a reader made afterwards
  // starts at the first word.
  auto reader_over = [](std::vector<std::uint32_t> words, TMemoryStream& s) {
    for (auto w : words) s.WriteBuffer(&w, 4);
    s.SetPosition(0);
  };
  {
    TMemoryStream s;
    reader_over({10, 11}, s);
    RecordReader r(s);
    EXPECT_EQ(r.count(10, "bodies"), 10u);
    // The second word is 11, one over the limit; the 10 before it shows that the limit itself is
    // allowed.
    EXPECT_THROW(r.count(10, "bodies"), DocumentDamaged);
  }
  {
    // Two items of 4 bytes fit in the 8 bytes left, three do not.
    TMemoryStream s;
    reader_over({3, 0, 0}, s);
    RecordReader r(s);
    EXPECT_THROW(r.count_fitting(4, "links"), DocumentDamaged);
    TMemoryStream s2;
    reader_over({2, 0, 0}, s2);
    RecordReader r2(s2);
    EXPECT_EQ(r2.count_fitting(4, "links"), 2u);
  }
  {
    // A huge count of items never overflows the check.
    TMemoryStream s;
    reader_over({0xFFFFFFFFu}, s);
    RecordReader r(s);
    // The full size would be nearly 2 to the power 72, more than 64 bits can hold, so the check
    // must not depend on that product.
    EXPECT_THROW(r.count_fitting(std::size_t(1) << 40, "links"), DocumentDamaged);
  }
}

TEST(RecordIo, ZeroEndedTextsEndAtTheirFirstZeroAndAreBoundedByTheRest) {
  TMemoryStream s;
  RecordWriter w(s);
  // The explicit length 5 keeps the zero and "cd" in the string; the writer must then stop at that
  // zero.
  w.zero_ended_text(AnsiString(std::string("ab\0cd", 5)));
  w.zero_ended_text("");
  // A 4-byte length, the text and its zero byte: 7 bytes for "ab" and 5 for the empty text.
  ASSERT_EQ(s.Size(), 4 + 2 + 1 + 4 + 1);
  s.SetPosition(0);
  RecordReader r(s);
  EXPECT_EQ(r.zero_ended_text(), AnsiString("ab"));
  EXPECT_EQ(r.zero_ended_text(), AnsiString(""));
  // Nothing may be left over, which proves that the zero bytes were consumed along with the texts.
  EXPECT_EQ(r.remaining(), 0);

  TMemoryStream t;
  const std::uint32_t n = 3;
  t.WriteBuffer(&n, 4);
  t.WriteBuffer("abc", 3);  // no room for the zero byte
  t.SetPosition(0);
  RecordReader rt(t);
  EXPECT_THROW(rt.zero_ended_text(), DocumentDamaged);
}

}  // namespace
