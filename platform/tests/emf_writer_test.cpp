// The enhanced-metafile file of a recorded picture: its records walked from
// the header to the end record, what each drawing call became, the file a
// ".emf" save writes, and a conversion by an outside reader.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/vcl/emf_writer.h"
#include "platform/vcl/metafile.h"

namespace {

// Draws one small scene into a picture, turns it into enhanced-metafile bytes and reads those
// bytes back as records, each led by its type and size. The first test holds the header's totals
// and the life of the object slots against the walked records, the second ties drawing calls to
// fields of their records, and the third saves to disk and, where the outside converter is
// installed, runs it. All three start from draw_scene, so changing its coordinates, colours or
// order of calls shifts the expected numbers. Fields are put together low byte first through at(),
// so an offset past the end throws instead of reading stray memory.
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return std::uint32_t(b.at(at)) | std::uint32_t(b.at(at + 1)) << 8 | std::uint32_t(b.at(at + 2)) << 16 |
         std::uint32_t(b.at(at + 3)) << 24;
}
// The cast gives the stored bits their sign back: 0xFFFFFFF2 reads as -14, the font height checked
// below.
std::int32_t i32(const std::vector<std::uint8_t>& b, std::size_t at) { return std::int32_t(u32(b, at)); }

// A field is read at `at`, the record's offset in the file, plus its own offset in the record;
// size counts the whole record with its type and size words.
struct Rec {
  std::uint32_t type;
  std::size_t at, size;
};

// Walks the records; every size must be a multiple of four inside the file.
std::vector<Rec> walk(const std::vector<std::uint8_t>& b) {
  std::vector<Rec> out;
  std::size_t at = 0;
  while (at < b.size()) {
    const std::uint32_t type = u32(b, at), size = u32(b, at + 4);
    EXPECT_GE(size, 8u) << "record at " << at;
    EXPECT_EQ(size % 4, 0u) << "record at " << at;
    EXPECT_LE(at + size, b.size()) << "record at " << at;
    // An EXPECT lets the walk go on after a failure, so the loop must end itself: a size of 0
    // would never move `at`, and one past the end would list a record that is not all there.
    if (size < 8 || at + size > b.size()) break;
    out.push_back({type, at, size});
    at += size;
  }
  return out;
}

// The order counts: the tests look for the fill's rectangle after the ellipse, to pass over the
// one of the first Rectangle call, and for the text's settings between the fill and the text.
void draw_scene(TMetafile& mf) {
  mf.SetWidth(60);
  mf.SetHeight(40);
  TMetafileCanvas c(&mf, nullptr);
  c.Brush->Color = TColor(0xFAFAFA);
  c.Pen->Color = clWhite;
  c.Rectangle(0, 0, 60, 40);
  c.Pen->Color = clRed;
  c.Pen->Width = 2;
  c.MoveTo(2, 3);
  c.LineTo(50, 3);
  c.Brush->Color = clBlue;
  c.Polygon(std::vector<TPoint>{{5, 30}, {15, 10}, {25, 30}});
  c.Ellipse(30, 10, 50, 30);
  c.Brush->Color = clLime;
  c.FillRect(TRect{1, 35, 9, 39});
  c.Brush->Style = bsClear;
  c.Font->Name = "Times New Roman";
  c.Font->Height = -14;
  c.Font->Color = clGreen;
  c.TextOut(12, 4, "x≤∞");
}

// The process id keeps test programs running side by side out of each other's files; the closing
// slash lets callers append a bare name.
std::string temp_folder() {
  const std::filesystem::path p =
      std::filesystem::temp_directory_path() / ("lab-emf-" + std::to_string(static_cast<long>(getpid())));
  std::filesystem::create_directories(p);
  return p.string() + "/";
}

// A file that cannot be opened reads as empty, so a save that wrote nothing shows up as a mismatch
// in the caller's comparison.
std::vector<std::uint8_t> read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(EmfWriter, HeaderRecordsAndEndAgreeWithTheFile) {
  TMetafile mf;
  draw_scene(mf);
  const std::vector<std::uint8_t> b = EnhancedMetafileBytes(mf);
  const std::vector<Rec> recs = walk(b);
  ASSERT_GE(recs.size(), 3u);
  EXPECT_EQ(recs.front().type, emf::HEADER);
  EXPECT_EQ(recs.front().size, emf::HEADER_SIZE);
  EXPECT_EQ(u32(b, 40), emf::SIGNATURE);
  EXPECT_EQ(u32(b, 48), b.size()) << "the byte count is the file's size";
  EXPECT_EQ(u32(b, 52), recs.size());
  EXPECT_EQ(i32(b, 8), 0);
  EXPECT_EQ(i32(b, 16), 59);  // inclusive bounds of 60 x 40
  EXPECT_EQ(i32(b, 20), 39);
  // 60 * 2540 / 96 = 1587.5, rounded up.
  EXPECT_EQ(i32(b, 32), 1588);  // 60 px at 96 per inch in 0.01 mm
  EXPECT_EQ(recs.back().type, emf::EOF_RECORD);
  EXPECT_EQ(recs.back().size, emf::EOF_SIZE);
  // The end record repeats its size in its last field, which lets a reader find the record's start
  // from the end of the file.
  EXPECT_EQ(u32(b, recs.back().at + 16), emf::EOF_SIZE);
  // Every object selected by its slot was made before and not yet deleted.
  std::map<std::uint32_t, bool> live;
  for (const Rec& r : recs) {
    if (r.type == emf::CREATEPEN || r.type == emf::CREATEBRUSHINDIRECT || r.type == emf::EXTCREATEFONTINDIRECTW) {
      // Looking up an unseen slot enters it as false, so a first creation passes here, while
      // selecting a slot that was never made fails below.
      EXPECT_FALSE(live[u32(b, r.at + 8)]) << "slot made twice without a delete";
      live[u32(b, r.at + 8)] = true;
      EXPECT_LT(u32(b, r.at + 8), u32(b, 56) & 0xFFFF) << "slot within the header's handle count";
    }
    if (r.type == emf::DELETEOBJECT) live[u32(b, r.at + 8)] = false;
    // The high bit marks a stock object, which has no slot and is never created, so only the other
    // handles are looked up.
    if (r.type == emf::SELECTOBJECT && !(u32(b, r.at + 8) & 0x80000000u)) { EXPECT_TRUE(live[u32(b, r.at + 8)]); }
  }
}

TEST(EmfWriter, EachCallBecomesItsRecordWithItsObjects) {
  TMetafile mf;
  draw_scene(mf);
  const std::vector<std::uint8_t> b = EnhancedMetafileBytes(mf);
  const std::vector<Rec> recs = walk(b);
  // Gives recs.size() when nothing matches; each result has to pass an ASSERT_LT before it is used
  // as an index.
  auto find = [&](std::uint32_t type, std::size_t from = 0) {
    for (std::size_t i = from; i < recs.size(); ++i)
      if (recs[i].type == type) return i;
    return recs.size();
  };
  // The line: a red pen two wide, then from (2, 3) to (50, 3).
  const std::size_t move = find(emf::MOVETOEX);
  ASSERT_LT(move + 1, recs.size());
  EXPECT_EQ(recs[move + 1].type, emf::LINETO);
  EXPECT_EQ(i32(b, recs[move].at + 8), 2);
  EXPECT_EQ(i32(b, recs[move + 1].at + 8), 50);
  std::size_t pen = recs.size();
  // Keeps the last pen made before the move, since the rectangle's white pen may have been created
  // earlier.
  for (std::size_t i = 0; i < move; ++i)
    if (recs[i].type == emf::CREATEPEN) pen = i;
  ASSERT_LT(pen, move);
  EXPECT_EQ(u32(b, recs[pen].at + 24), 0x0000FFu) << "red as a colour reference";
  EXPECT_EQ(i32(b, recs[pen].at + 16), 2);
  // The triangle's three points, the ellipse's box.
  const std::size_t poly = find(emf::POLYGON);
  ASSERT_LT(poly, recs.size());
  // The point count is at 24 and the points follow from 28, eight bytes each, so 28 + 8 and 28 +
  // 12 are the second point, (15, 10).
  EXPECT_EQ(u32(b, recs[poly].at + 24), 3u);
  EXPECT_EQ(i32(b, recs[poly].at + 28 + 8), 15);
  EXPECT_EQ(i32(b, recs[poly].at + 28 + 12), 10);
  const std::size_t ell = find(emf::ELLIPSE);
  ASSERT_LT(ell, recs.size());
  EXPECT_EQ(i32(b, recs[ell].at + 8), 30);
  EXPECT_EQ(i32(b, recs[ell].at + 20), 30);
  // The fill: no pen, and the box one larger on the right and at the bottom.
  const std::size_t fill = find(emf::RECTANGLE, ell);
  ASSERT_LT(fill, recs.size());
  // Drawn without a pen, a rectangle comes out one pixel smaller each way, so the fill's right
  // edge 9 is stored as 10 and its bottom 39 as 40.
  EXPECT_EQ(i32(b, recs[fill].at + 16), 10);
  EXPECT_EQ(i32(b, recs[fill].at + 20), 40);
  bool null_pen = false;
  for (std::size_t i = ell; i < fill; ++i)
    if (recs[i].type == emf::SELECTOBJECT && u32(b, recs[i].at + 8) == 0x80000008u) null_pen = true;
  EXPECT_TRUE(null_pen);
  // The text: three UTF-16 characters at (12, 4), green, transparent, in
  // its font, with an advance for each.
  const std::size_t text = find(emf::EXTTEXTOUTW);
  ASSERT_LT(text, recs.size());
  const std::size_t t = recs[text].at;
  EXPECT_EQ(i32(b, t + 36), 12);
  EXPECT_EQ(i32(b, t + 40), 4);
  ASSERT_EQ(u32(b, t + 44), 3u);
  // The offsets of the characters and of the advances count from the start of the text record, not
  // of the file.
  const std::size_t s = t + u32(b, t + 48);
  EXPECT_EQ(b.at(s) | b.at(s + 1) << 8, 'x');
  EXPECT_EQ(b.at(s + 2) | b.at(s + 3) << 8, 0x2264);
  EXPECT_EQ(b.at(s + 4) | b.at(s + 5) << 8, 0x221E);
  const std::size_t dx = t + u32(b, t + 72);
  ASSERT_LE(dx + 12, t + recs[text].size);
  for (int i = 0; i < 3; ++i) EXPECT_GT(i32(b, dx + 4 * i), 0) << i;
  bool green = false, transparent = false, font = false;
  for (std::size_t i = fill; i < text; ++i) {
    if (recs[i].type == emf::SETTEXTCOLOR && u32(b, recs[i].at + 8) == 0x008000u) green = true;
    if (recs[i].type == emf::SETBKMODE && u32(b, recs[i].at + 8) == 1) transparent = true;
    if (recs[i].type == emf::EXTCREATEFONTINDIRECTW) {
      // Assigned, not or-ed: the last font created before the text decides. The face name is
      // UTF-16, so its second letter lies two bytes after the first.
      font = i32(b, recs[i].at + 12) == -14 && b.at(recs[i].at + 40) == 'T' && b.at(recs[i].at + 42) == 'i';
    }
  }
  EXPECT_TRUE(green);
  EXPECT_TRUE(transparent);
  EXPECT_TRUE(font);
}

TEST(EmfWriter, AnEmfNameIsSavedAsTheFileAndConverts) {
  TMetafile mf;
  draw_scene(mf);
  const std::string folder = temp_folder();
  const std::string emf_path = folder + "formula.EMF", svg_path = folder + "formula.svg";
  mf.SaveToFile(AnsiString(emf_path));
  EXPECT_EQ(read_all(emf_path), EnhancedMetafileBytes(mf));
  mf.SaveToFile(AnsiString(folder + "formula.svg.txt"));
  const std::vector<std::uint8_t> other = read_all(folder + "formula.svg.txt");
  EXPECT_EQ(std::string(other.begin(), other.end()).rfind("<?xml", 0), 0u) << "other names keep the SVG";
  EXPECT_TRUE(HasEmfExtension("a.emf") && HasEmfExtension("b.Emf") && !HasEmfExtension("c.emf.bmp") &&
              !HasEmfExtension("d.emf/e") && !HasEmfExtension("emf"));

  if (std::system("command -v emf2svg-conv >/dev/null 2>&1") != 0) {
    // The skip leaves the test at once, so the folder has to be removed before it.
    std::filesystem::remove_all(folder);
    GTEST_SKIP() << "emf2svg-conv is not installed (Debian package emf2svg): the conversion is not checked";
  }
  const std::string cmd = "emf2svg-conv -i '" + emf_path + "' -o '" + svg_path + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  const std::vector<std::uint8_t> svg_bytes = read_all(svg_path);
  const std::string svg(svg_bytes.begin(), svg_bytes.end());
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("#FF0000"), std::string::npos) << "the red line: " << svg.substr(0, 400);
  EXPECT_NE(svg.find("<ellipse"), std::string::npos);
  EXPECT_NE(svg.find("x\xE2\x89\xA4\xE2\x88\x9E"), std::string::npos) << "the text, in UTF-8";
  std::filesystem::remove_all(folder);
}
