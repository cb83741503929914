// Every class's record: save, load, save gives the same bytes; a clone
// saves the same; a damaged record is refused with a reason.
#include <cstring>

#include "lenssim/objects/factory.h"
#include "lenssim/objects/light_sources.h"
#include "lenssim/objects/media.h"
#include "lenssim/objects/pictures.h"
#include "lenssim/tests/test_support.h"

namespace lenssim {
namespace {

using testing::Bench;

// EXPECT, not ASSERT, since gtest's ASSERT macros do not compile in a function that returns a
// value.
std::vector<char> save(DrawObjectUnit& o) {
  TMemoryStream s;
  EXPECT_TRUE(o.SaveToStream(s));
  return s.Bytes();
}

std::unique_ptr<DrawObjectUnit> load(Bench& b, const std::vector<char>& bytes, AnsiString& reason) {
  TMemoryStream s;
  // An empty vector may have a null data pointer, so a record cut to length 0 writes nothing. The
  // write leaves the position at the end, hence the rewind.
  if (!bytes.empty()) s.WriteBuffer(bytes.data(), int(bytes.size()));
  s.SetPosition(0);
  return ReadObjectRecord(s, b.image.Canvas, b.world, reason);
}

// An object of the class with non-default values in its stored fields.
std::unique_ptr<DrawObjectUnit> sample(Bench& b, const AnsiString& name) {
  auto o = CreateObjectByName(name, b.image.Canvas, b.world);
  EXPECT_NE(o, nullptr) << name.c_str();
  o->SetName("7");
  o->SpareText1 = "甲";
  o->LineColor = 0x123456;
  o->SpareFlag2 = 0xA5;  // kept even though it is not 0 or 1
  // Differing bytes (1, 14, 27 and so on), so that a reserved byte dropped or moved on loading
  // changes the second save.
  for (std::size_t i = 0; i < o->Reserved.size(); ++i) o->Reserved[i] = std::uint8_t(i * 13 + 1);
  // The calls follow a mouse drag in order: press, two moves, release where the last move ended.
  o->BeginCreate(100, 120);
  o->DragCreate(180, 200);
  o->DragCreate(220, 260);
  o->EndCreate(220, 260);
  return o;
}

// Whole saves are compared, not fields, so a name added to KnownTypeNames is covered without code
// of its own.
TEST(RecordRoundTrip, EveryClassReadsBackByteForByteAndClonesEqual) {
  for (const auto& name : KnownTypeNames()) {
    Bench b;
    auto o = sample(b, name);
    const auto first = save(*o);
    AnsiString reason;
    auto back = load(b, first, reason);
    ASSERT_NE(back, nullptr) << name.c_str() << ": " << reason.c_str();
    EXPECT_EQ(back->TypeName, name);
    EXPECT_EQ(save(*back), first) << name.c_str();
    auto copy = o->Clone();
    ASSERT_NE(copy, nullptr) << name.c_str();
    EXPECT_EQ(save(*copy), first) << name.c_str();
  }
}

// Fixes the stored layout, which a round trip cannot do: a field left out by both saving and
// loading would still compare equal. FlatMirror's 81 bytes follow a head of 4 + 10 + 43 = 57, so
// its record has 138.
TEST(RecordRoundTrip, RecordSizesAfterTheBaseAreTheDocumentsOnes) {
  struct Case {
    const char* name;
    int size;
  };
  const Case cases[] = {
      {"LampHouse", 129},      {"ComplexlH", 185},      {"FlatMirror", 81},  {"ReferenceFrame", 48},
      {"Protractor", 96},      {"Ruler", 138},          {"OPticsLine", 135}, {"ThreePrism", 69},
      {"FourPrism", 77},       {"FitfulObject", 4051},  {"RayFibre", 12054}, {"ConcaveMirror", 85},
      {"ConvexityMirror", 85}, {"Magnifier", 85},       {"Concave", 105},    {"IdealMagnifier", 77},
      {"IdealConcave", 77},    {"ImagingSystem", 188},  {"DrawImage", 75},   {"PointLampHouse", 221 + 1},
      {"RealObject", 221 + 1}, {"DrawString", 187 + 20}};
  for (const auto& c : cases) {
    Bench b;
    auto o = CreateObjectByName(c.name, b.image.Canvas, b.world);
    // Empty texts leave only their three 4-byte lengths in the head: 12 of the 43 bytes, the other
    // 31 being fixed.
    o->Name = o->SpareText1 = o->SpareText2 = "";
    if (auto* d = dynamic_cast<DrawString*>(o.get())) d->SetListText("0123456789abcdefgh");
    const int head = 4 + o->TypeName.Length() + 43;
    EXPECT_EQ(int(save(*o).size()) - head, c.size) << c.name;
  }
}

TEST(RecordRoundTrip, DamagedRecordsAreRefusedWithAReason) {
  for (const auto& name : KnownTypeNames()) {
    Bench b;
    auto o = sample(b, name);
    const auto whole = save(*o);
    // Records over 400 bytes are cut at every length below 200, then at 200, 297, 394 and so on,
    // which keeps the 12000-byte ones quick; shorter records are cut at every length. The whole
    // record is never among the cuts.
    const std::size_t stride = whole.size() > 400 ? 97 : 1;
    for (std::size_t n = 0; n < whole.size(); n += (n < 200 ? 1 : stride)) {
      AnsiString reason;
      std::vector<char> cut(whole.begin(), whole.begin() + n);
      EXPECT_EQ(load(b, cut, reason), nullptr) << name.c_str() << " cut at " << n;
      EXPECT_FALSE(reason.IsEmpty());
    }
  }
}

// Overwrites the int32 of a saved record at an offset from its class part.
std::vector<char> with_int(const DrawObjectUnit& o, std::vector<char> bytes, int class_offset, std::int32_t v) {
  // The type name's length and text, three more lengths with their texts, then 31 fixed bytes.
  // With empty texts, LampHouse's class offset 80 is byte 4 + 9 + 12 + 31 + 80 = 136. The object
  // must be unchanged since it was saved, or the lengths no longer fit the bytes.
  const int head = 4 + o.TypeName.Length() + 12 + o.Name.Length() + o.SpareText1.Length() + o.SpareText2.Length() + 31;
  std::memcpy(bytes.data() + head + class_offset, &v, 4);
  return bytes;
}

// Each record is complete but for one stored int, set too low (0 or negative) or too high (11, 501
// and up).
TEST(RecordRoundTrip, CountsOutsideTheirRangesAreRefused) {
  struct Case {
    const char* name;
    int offset;
    std::int32_t bad;
  };
  const Case cases[] = {
      {"LampHouse", 80, 11},       {"LampHouse", 80, 0},        {"ComplexlH", 80, -3},
      {"PointLampHouse", 80, 11},  {"RealObject", 80, 1000000}, {"FitfulObject", 4007, 501},
      {"FitfulObject", 4000, -1},  {"RayFibre", 12010, 501},    {"RayFibre", 12010, -2},
      {"PointLampHouse", 177, -1}, {"DrawString", 143, -5},     {"DrawString", 143, 1 << 30},
  };
  for (const auto& c : cases) {
    Bench b;
    auto o = CreateObjectByName(c.name, b.image.Canvas, b.world);
    const auto bytes = with_int(*o, save(*o), c.offset, c.bad);
    AnsiString reason;
    EXPECT_EQ(load(b, bytes, reason), nullptr) << c.name << " " << c.bad;
    EXPECT_FALSE(reason.IsEmpty()) << c.name;
  }
}

TEST(RecordRoundTrip, ImagingFocalLengthMustLetTheMarksAdvance) {
  for (float f : {0.5f, -3.0f, 1e9f}) {
    Bench b;
    auto o = CreateObjectByName("ImagingSystem", b.image.Canvas, b.world);
    std::int32_t bits;
    // with_int writes an int32, so the float's bit pattern is copied into one; a cast would turn
    // 0.5 into 0 and test another value.
    std::memcpy(&bits, &f, 4);
    const auto bytes = with_int(*o, save(*o), 122, bits);
    AnsiString reason;
    EXPECT_EQ(load(b, bytes, reason), nullptr) << f;
  }
}

TEST(RecordRoundTrip, ADrawStringFontNameWithoutItsEndIsRefused) {
  Bench b;
  auto o = CreateObjectByName("DrawString", b.image.Canvas, b.world);
  auto bytes = save(*o);
  const int head = 4 + 10 + 12 + o->Name.Length() + o->SpareText1.Length() + o->SpareText2.Length() + 31;
  // The 100 bytes from class offset 41 lose every zero that could end the name. They stop at 140,
  // short of the int at 143 that the range test damages, so that one cannot cause the refusal.
  std::memset(bytes.data() + head + 41, 'x', 100);
  AnsiString reason;
  EXPECT_EQ(load(b, bytes, reason), nullptr);
}

TEST(RecordRoundTrip, UnknownTypeNamesAreRefused) {
  Bench b;
  TMemoryStream s;
  const std::int32_t n = 5;
  s.WriteBuffer(&n, 4);
  s.WriteBuffer("Hello", 5);
  s.SetPosition(0);
  AnsiString reason;
  EXPECT_EQ(ReadObjectRecord(s, b.image.Canvas, b.world, reason), nullptr);
  // Pos gives 0 when the text is absent: the reason has to quote the unknown name.
  EXPECT_NE(reason.Pos("Hello"), 0);
}

TEST(RecordRoundTrip, AnEmbeddedPictureReadsBackExactly) {
  Bench b;
  auto& img = b.make<DrawImage>();
  TBitmap& pic = img.Picture.make();
  pic.SetSize(5, 3);
  pic.Canvas->Pixels[2][1] = 0x00FF00;
  img.HasPicture = 1;
  const auto first = save(img);
  AnsiString reason;
  auto back = load(b, first, reason);
  ASSERT_NE(back, nullptr) << reason.c_str();
  auto* d = dynamic_cast<DrawImage*>(back.get());
  ASSERT_NE(d->Picture.get(), nullptr);
  EXPECT_EQ(d->Picture.get()->Width(), 5);
  EXPECT_EQ(d->Picture.get()->Canvas->Pixels[2][1], 0x00FF00);
  EXPECT_EQ(save(*back), first);
  // A damaged picture is refused, not thrown.
  auto broken = first;
  // Type name of 9 letters, and 35 bytes into the class part, where the damage falls in the
  // picture.
  const int head = 4 + 9 + 12 + img.Name.Length() + img.SpareText1.Length() + img.SpareText2.Length() + 31 + 35;
  broken[head] = 'X';
  EXPECT_EQ(load(b, broken, reason), nullptr);
}

}  // namespace
}  // namespace lenssim
