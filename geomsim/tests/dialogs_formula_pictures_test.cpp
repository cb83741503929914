// The formula editor's pictures: the export as an enhanced metafile, and the
// example area with the templates' pictures the laboratory ships.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/formula/operator_palette.h"
#include "platform/testing/responders.h"
#include "platform/vcl/emf_writer.h"
#include "platform/vcl/graphics.h"

namespace geomsim {
namespace {

// Reads four bytes as a little-endian number: the bytes 01 02 00 00 give 0x0201, or 513. at()
// throws when the offset lies beyond the data, so a short file fails the test instead of being
// read past its end.
std::uint32_t u32(const std::vector<std::uint8_t>& b, std::size_t at) {
  // Each byte is widened before the shift. Without the cast it would be promoted to a signed int,
  // and a high byte of 0x80 or more shifted by 24 would not fit.
  return std::uint32_t(b.at(at)) | std::uint32_t(b.at(at + 1)) << 8 | std::uint32_t(b.at(at + 2)) << 16 |
         std::uint32_t(b.at(at + 3)) << 24;
}

// The stream buffer iterators copy every byte, white space included. A file that cannot be opened
// gives an empty vector.
std::vector<std::uint8_t> read_all(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The list is kept by hand: a picture newly used by a template is checked for presence only once
// it is added here.
const char* const PICTURES[] = {
    "kaifang.bmp", "cifangyunsuan.bmp", "kaipingfanggen.bmp", "ln.bmp",           "log.bmp",       "lg.bmp",
    "lim.bmp",     "xiangliang.bmp",    "qiuhe.bmp",          "qiuji.bmp",        "daoshu2.bmp",   "daoshu1.bmp",
    "danhang.bmp", "juzhen.bmp",        "hanglieshi.bmp",     "shangxiabiao.bmp", "shangbiao.bmp", "xiabiao.bmp",
    "jifen.bmp",   "youtiaojian.bmp",   "bingji.bmp",         "jiaoji.bmp",
};

}  // namespace

TEST(FormulaPicturesTest, TheMetafileExportWritesTheTypesetFormula) {
  struct Name {
    const char* chosen;
    const char* written;
  };
  // An existing ".emf" counts in any letter case and is kept as typed. Another extension is not
  // replaced; ".emf" is added behind it.
  for (const Name& n : {Name{"f", "f.emf"}, Name{"f.EMF", "f.EMF"}, Name{"f.bmp", "f.bmp.emf"}})
    EXPECT_EQ(Tformularymain::metafile_name(n.chosen), AnsiString(n.written)) << n.chosen;

  // The process number in the name keeps test processes that run at the same time out of each
  // other's files.
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("geomsim_formula_emf_" + std::to_string(long(getpid())));
  std::filesystem::create_directories(dir);
  Tformularymain e(nullptr);
  e.set_input("sin(");
  EXPECT_FALSE(e.export_metafile((dir / "bad").string().c_str()));
  // A refused export must not leave an empty or partial file behind either.
  EXPECT_FALSE(std::filesystem::exists(dir / "bad.emf"));
  e.set_input("1/(x+1)");
  ASSERT_TRUE(e.export_metafile((dir / "good").string().c_str()));
  const std::vector<std::uint8_t> b = read_all(dir / "good.emf");
  ASSERT_GE(b.size(), emf::HEADER_SIZE + emf::EOF_SIZE);
  // Fixed offsets in the metafile's header record: type at 0, right and bottom bounds at 16 and
  // 20, signature at 40, and the length of the whole file at 48.
  EXPECT_EQ(u32(b, 0), emf::HEADER);
  EXPECT_EQ(u32(b, 40), emf::SIGNATURE);
  EXPECT_EQ(u32(b, 48), b.size());
  // The picture is the preview's size: the formula and a margin of 5.
  EXPECT_EQ(int(u32(b, 16)) + 1, int(e.Image1->Width));
  EXPECT_EQ(int(u32(b, 20)) + 1, int(e.Image1->Height));
  int texts = 0, first_brush_colour = -1;
  std::size_t at = 0;
  // Walks the records one by one. Each starts with its type and its size in bytes, so at least
  // eight bytes must remain to read both.
  while (at + 8 <= b.size()) {
    const std::uint32_t type = u32(b, at), size = u32(b, at + 4);
    // The size includes these eight bytes. A smaller value, above all 0, would keep the walk from
    // advancing, so it ends the test.
    ASSERT_GE(size, 8u);
    if (type == emf::EXTTEXTOUTW) ++texts;
    // The colour follows the type, size, handle index and style, four bytes each, hence offset 16.
    // The start value -1 marks that no brush has been seen, so later brushes do not overwrite the
    // first.
    if (type == emf::CREATEBRUSHINDIRECT && first_brush_colour < 0) first_brush_colour = int(u32(b, at + 16));
    at += size;
  }
  // Ending exactly at the file's length shows that the record sizes add up, with no bytes left
  // over.
  EXPECT_EQ(at, b.size());
  EXPECT_GE(texts, 3) << "1, x, + and 1 are drawn as text";
  EXPECT_EQ(first_brush_colour, 0xFAFAFA);

  // 导出 under the bitmap filter: a name's own ".emf" or ".bmp" decides,
  // the filter only what a name without them becomes.
  const struct {
    const char* chosen;
    const char* written;
    bool metafile;
  } exports[] = {{"a.emf", "a.emf", true}, {"b.EMF", "b.EMF", true}, {"c.bmp", "c.bmp", false}, {"d", "d.bmp", false}};
  for (const auto& x : exports) {
    // A new responder for each name answers the save dialog that the button opens. The formula is
    // still the valid one exported above.
    seam::DialogResponder dialogs;
    dialogs.FileName((dir / x.chosen).string().c_str());
    e.SavePictureDialog1->FilterIndex = 1;
    e.BitBtn3->Click();
    ASSERT_TRUE(std::filesystem::exists(dir / x.written)) << x.chosen;
    // The first four bytes decide what was really written, whatever the extension says.
    EXPECT_EQ(u32(read_all(dir / x.written), 0) == emf::HEADER, x.metafile) << x.chosen;
    EXPECT_FALSE(std::filesystem::exists(dir / (std::string(x.written) + ".bmp"))) << x.chosen;
  }
  std::filesystem::remove_all(dir);
}

TEST(FormulaPicturesTest, EveryExamplePictureIsShipped) {
  for (const char* name : PICTURES) {
    TBitmap b;
    // ASSERT, because the sizes below mean nothing unless the picture was loaded.
    ASSERT_NO_THROW(b.LoadFromFile((std::string(LAB_RES_DIR) + "/tubiaolizi/" + name).c_str())) << name;
    EXPECT_GT(b.Width(), 20) << name;
    EXPECT_GT(b.Height(), 15) << name;
  }
}

TEST(FormulaPicturesTest, TheExampleAreaShowsAKeysPictureOnlyWhileOpen) {
  Tformularymain e(nullptr);
  e.program_folder = std::string(LAB_RES_DIR "/").c_str();
  ASSERT_FALSE(e.example_open());
  e.key("n次方根")->Click();
  EXPECT_EQ(e.Label1->Caption(), AnsiString("ext(x;n)"));
  EXPECT_FALSE(e.Image2->Visible);

  // The closed height is the reference for both directions: opening adds the height of GroupBox3,
  // and closing at the end must return to this value.
  const int closed = e.ClientHeight;
  e.BitBtn10Click(nullptr);
  EXPECT_TRUE(e.example_open());
  EXPECT_EQ(int(e.ClientHeight), closed + int(e.GroupBox3->Height));
  e.set_input("");
  e.key("n次方根")->Click();
  EXPECT_TRUE(e.Image2->Visible);
  TBitmap shipped;
  shipped.LoadFromFile((std::string(LAB_RES_DIR) + "/tubiaolizi/kaifang.bmp").c_str());
  EXPECT_EQ(e.Image2->Picture->Bitmap->Width(), shipped.Width());
  // A key without an example clears the area.
  e.key("sin")->Click();
  EXPECT_FALSE(e.Image2->Visible);
  EXPECT_EQ(e.Label1->Caption(), AnsiString(""));
  // The superscript button of the palette loads its own.
  e.open_palette_panel("biaohao", e.key("sin"));
  e.palette->button("biaohao", "x^i")->Click();
  EXPECT_EQ(e.Label1->Caption(), AnsiString("tab(i;;x)"));
  EXPECT_TRUE(e.Image2->Visible);
  e.palette->Close();
  e.BitBtn10Click(nullptr);
  EXPECT_FALSE(e.example_open());
  EXPECT_EQ(int(e.ClientHeight), closed);
}

}  // namespace geomsim
