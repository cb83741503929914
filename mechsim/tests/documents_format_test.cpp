// The current document layout: round trips of every record kind, the exact
// size of an emptied world's document, and what the reader makes of the
// values the layout gives special meaning.
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "mechsim/documents/document_layout.h"
#include "mechsim/tests/documents_fixture.h"
#include "platform/gif/gif_image.h"
#include "platform/vcl/graphics.h"

namespace mechsim {
namespace {

TEST(DocumentFormat, EveryRecordKindComesBackByteForByte) {
  auto w = new_document_world();
  fill_every_table(*w, TableFill::some);
  const std::string first = document_bytes(*w);

  auto back = new_document_world();
  ASSERT_EQ(read_bytes(*back, first).outcome, OpenOutcome::opened);
  EXPECT_TRUE(document_bytes(*back) == first);

  // A few of the values by name, so that a writer and reader that agree on
  // a wrong layout still fail here.
  EXPECT_EQ(back->frame_steps, 77);
  EXPECT_EQ(back->origin_y, 123);
  EXPECT_EQ(back->reserved_force_colours[1], 0x0D0E0F);
  EXPECT_EQ(back->z_names[2], w->z_names[2]);
  EXPECT_EQ(back->e_gan_count, w->e_gan_count);
  EXPECT_EQ(std::memcmp(&back->sh_path_tab[1], &w->sh_path_tab[1], sizeof(SH_PATH)), 0);
  EXPECT_EQ(std::memcmp(&back->s_obj_tab[3].block(), &w->s_obj_tab[3].block(), sizeof(S_OBJ_BLOCK)), 0);
  EXPECT_EQ(back->s_obj_tab[1].pic_name, w->s_obj_tab[1].pic_name);
  EXPECT_EQ(back->zhu_shi_s_tab[2].lines, w->zhu_shi_s_tab[2].lines);
  EXPECT_EQ(back->bl_tab.count, 6);
  EXPECT_EQ(back->bl_tab.items[5].reserve_text[1], w->bl_tab.items[5].reserve_text[1]);
  EXPECT_EQ(back->cx_tab.items[2].lines[499], "a line past the program's end");
  ASSERT_EQ(back->sub_struct_count, 5);
  EXPECT_EQ(back->sub_struct_list[4]->lines, w->sub_struct_list[4]->lines);
  EXPECT_EQ(back->sub_struct_list[4]->words[13], w->sub_struct_list[4]->words[13]);
  EXPECT_EQ(back->hua_lun_tab[1].kept_text, w->hua_lun_tab[1].kept_text);
  EXPECT_EQ(back->als_data_tab1[2].texts[3], w->als_data_tab1[2].texts[3]);
  EXPECT_EQ(back->fun_graph_bitmaps[1]->Width(), 241);
  EXPECT_EQ(back->obj_bitmaps[3]->Width(), w->obj_bitmaps[3]->Width());
  EXPECT_EQ(picture_key(back->obj_bitmaps[3]), picture_key(w->obj_bitmaps[3]));
  EXPECT_EQ(back->obj_gifs[1]->FrameCount(), 2);
  EXPECT_EQ(back->back_pic_bitmap->Width(), 24);
}

TEST(DocumentFormat, EveryTableAtCapacityComesBackByteForByte) {
  auto w = new_document_world();
  fill_every_table(*w, TableFill::capacity);
  const std::string first = document_bytes(*w);
  auto back = new_document_world();
  ASSERT_EQ(read_bytes(*back, first).outcome, OpenOutcome::opened);
  EXPECT_TRUE(document_bytes(*back) == first);
  EXPECT_EQ(back->s_obj_tab[49].sub_kind, w->s_obj_tab[49].sub_kind);
  EXPECT_EQ(back->sub_struct_count, SUB_STRUCT_CAP);
  EXPECT_EQ(back->bl_tab.count, 10001);
  EXPECT_EQ(back->cx_tab.count, 101);
}

// Values no dialog sets, as a damaged or hand-made document carries them:
// line widths and font heights open held to the dialogs' ranges, curve
// bitmaps larger together than a few canvases are refused.
TEST(DocumentFormat, ValuesBeyondTheDialogsOpenHeldOrAreRefused) {
  struct Case {
    int line_width, font_height, font_size;
    int held_width, held_height, held_size;
  };
  const Case cases[] = {
      {2, -13, 10, 2, -13, 10},
      {1, 683, -512, 1, 683, -512},
      {0, 684, 513, 1, 683, 512},
      {1 << 30, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 2, -683, 512},
      {-5, std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 1, 683, -512},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line_width);
    auto w = new_document_world();
    fill_every_table(*w, TableFill::some);
    w->line_width = c.line_width;
    w->zhu_shi_s_tab[1].font_height = c.font_height;
    w->zhu_shi_tab[0].font_size = c.font_size;
    w->gu_ding_dian_tab[0].font_height = c.font_height;
    w->sub_struct_list[2]->font_height = c.font_height;
    auto back = new_document_world();
    ASSERT_EQ(read_bytes(*back, document_bytes(*w)).outcome, OpenOutcome::opened);
    EXPECT_EQ(back->line_width, c.held_width);
    EXPECT_EQ(back->zhu_shi_s_tab[1].font_height, c.held_height);
    EXPECT_EQ(back->zhu_shi_tab[0].font_size, c.held_size);
    EXPECT_EQ(back->gu_ding_dian_tab[0].font_height, c.held_height);
    EXPECT_EQ(back->sub_struct_list[2]->font_height, c.held_height);
  }

  // The curve bitmaps' sizes are written last but for the digits and the
  // logger: 240 x 200 and 241 x 201 in this scene.
  auto w = new_document_world();
  fill_every_table(*w, TableFill::some);
  const std::string doc = document_bytes(*w);
  const std::uint32_t stored[4] = {240, 200, 241, 201};
  const std::size_t at = doc.rfind(std::string(reinterpret_cast<const char*>(stored), sizeof stored));
  ASSERT_NE(at, std::string::npos);
  struct Sizes {
    std::uint32_t w0, h0, w1, h1;
    bool opens;
  };
  const Sizes sizes[] = {
      {4096, 2048, 4096, 2048, true},   // together the largest
      {4096, 2048, 4096, 2049, false},  // one row more
      {8192, 8192, 8192, 8192, false},  // each within a side
      {8193, 1, 1, 1, false},
  };
  for (const Sizes& z : sizes) {
    SCOPED_TRACE(z.h1);
    std::string d = doc;
    const std::uint32_t put[4] = {z.w0, z.h0, z.w1, z.h1};
    std::memcpy(d.data() + at, put, sizeof put);
    auto back = new_document_world();
    const OpenResult r = read_bytes(*back, d);
    EXPECT_EQ(r.outcome == OpenOutcome::opened, z.opens) << r.why;
    if (z.opens) EXPECT_EQ(back->fun_graph_bitmaps[1]->Height(), int(z.h1));
    else EXPECT_EQ(back->fun_graph_bitmaps[1]->Width(), 0);  // the open world is left as it was
  }
}

TEST(DocumentFormat, EmptiedWorldHasTheSizeOfTheLayout) {
  auto w = new_document_world();
  const std::string doc = document_bytes(*w);
  const std::size_t empty_text = 4 + 1;
  const std::size_t expected = 10 + 168                                        // signature, settings
                               + 13 * (4 + 4)                                  // small kinds: n and counter
                               + 4 + (4 + 4) + (4 + 4) + (4 + 4) + (4 + 4)     // record tables and counters
                               + 50                                            // held bytes
                               + 4 + 40 + 4 + 16                               // the time variable, the clock program
                               + 50                                            // data-curve settings
                               + 4                                             // curve objects
                               + (4 + 2) + (4 + 5) + (4 + 2) + 3 * empty_text  // "t", "Time", "0", three empty
                               + 500 * empty_text                              // the clock program's lines
                               + 14 * 4                                        // name lists and notes
                               + (4 + 4) + (4 + 4) + 4                         // nails, pulleys, display list
                               + 1 + 4;                                        // background mode, precision
  EXPECT_EQ(doc.size(), expected);
  EXPECT_EQ(doc.substr(7, 3), "5.0");

  auto back = new_document_world();
  ASSERT_EQ(read_bytes(*back, doc).outcome, OpenOutcome::opened);
  EXPECT_EQ(back->bl_tab.count, 1);
  EXPECT_EQ(back->bl_tab.items[0].name, "t");
  EXPECT_EQ(back->cx_tab.count, 1);
  EXPECT_TRUE(document_bytes(*back) == doc);
}

// The tables hold 10,001 variables and 101 programs: an emptied world holds
// record 0's block of each, and saving and opening its document make no more.
TEST(DocumentFormat, SavingAndOpeningAnEmptiedWorldMakeNoTableRecords) {
  using Made = std::pair<std::size_t, std::size_t>;
  auto made = [](const World& w) { return std::pair(w.bl_tab.items.made_blocks(), w.cx_tab.items.made_blocks()); };
  auto w = new_document_world();
  EXPECT_EQ(made(*w), (Made(1, 1)));
  const std::string doc = document_bytes(*w);
  EXPECT_EQ(made(*w), (Made(1, 1)));

  auto back = new_document_world();
  ASSERT_EQ(read_bytes(*back, doc).outcome, OpenOutcome::opened);
  EXPECT_EQ(made(*back), (Made(1, 1)));
  EXPECT_TRUE(document_bytes(*back) == doc);
}

TEST(DocumentFormat, ReaderGivesTheStoredValuesTheirMeaning) {
  auto w = new_document_world();
  w->data_digits = 0;
  w->bl_tab.items[1].name = "v";
  w->bl_tab.items[1].init_value = "2.5";
  w->bl_tab.items[1].value = "7";  // not stored: the value starts as the initial value
  w->bl_tab.count = 2;
  w->cx_tab.items[0].line_count = 3;
  w->cx_tab.items[0].lines[0] = "a=1";
  w->du_liang_tab[0].kind = -1;  // a hidden measurement counts as used
  w->du_liang_tab[0].var_name = "v";
  std::string doc = document_bytes(*w);

  auto back = new_document_world();
  ASSERT_EQ(read_bytes(*back, doc).outcome, OpenOutcome::opened);
  EXPECT_EQ(back->data_digits, 3);  // a stored 0 means 3
  EXPECT_EQ(back->bl_tab.items[1].value, "2.5");
  EXPECT_EQ(back->du_liang_tab[0].var_name, "v");
  EXPECT_EQ(back->als_in_document, 0);

  // Bytes 0-6 of the signature are not examined.
  doc.replace(0, 7, "garbage");
  auto again = new_document_world();
  EXPECT_EQ(read_bytes(*again, doc).outcome, OpenOutcome::opened);
}

TEST(DocumentFormat, PictureBlocksFollowAppearanceAndName) {
  struct Case {
    int pic_mode;
    const char* pic_name;
    int blocks;
  };
  const Case cases[] = {{1, "ball.gif", 2}, {1, "BALL.GiF", 2}, {1, "ball.jpg", 1},
                        {1, "ball.bmp", 1}, {0, "ball.gif", 0}, {1, "if", 1}};
  for (const Case& c : cases) {
    auto w = new_document_world();
    w->s_obj_tab[0].sub_kind = 1;
    w->s_obj_tab[0].pic_mode = c.pic_mode;
    w->s_obj_tab[0].pic_name = c.pic_name;
    w->obj_bitmaps[0]->SetSize(2, 2);
    const std::size_t base = document_bytes(*new_document_world()).size();
    const std::size_t texts = 2 * 5 + std::strlen(c.pic_name) + 480;  // name, picture name, prefix
    const std::size_t bmp = 4 + w->obj_bitmaps[0]->SaveToBytes().size();
    const std::size_t size = document_bytes(*w).size() - base - texts;
    const std::size_t expected = c.blocks == 0 ? 0 : c.blocks == 1 ? bmp : bmp + 4;  // an empty GIF block
    EXPECT_EQ(size, expected) << c.pic_name << " appearance " << c.pic_mode;
  }
}

TEST(DocumentFormat, DataLoggerSectionKeepsAtMost999Samples) {
  auto w = new_document_world();
  w->als_in_document = 1;
  w->als_samples = 999;
  for (int i = 0; i < 999; ++i) w->als_data_tab1[i].texts[0] = AnsiString(i);
  w->als_word1 = 5;
  w->als_value = 2.5;
  std::string doc = document_bytes(*w);
  EXPECT_EQ(doc[8], 's');
  // One more sample after the 999th: the count says 1000.
  DocumentMarks marks;
  document_bytes(*w, &marks);
  std::size_t logger = 0;
  for (const auto& m : marks.marks)
    if (std::string(m.what) == "data logger") logger = m.offset;
  const std::size_t samples_at = logger + 10 * 8 * (4 + 5 * 5) + 8;
  ASSERT_EQ(get_u32(doc, samples_at), 999u);
  patch_u32(doc, samples_at, 1000);
  std::string extra;
  for (int t = 0; t < 4; ++t) put_text(extra, "x");
  doc.insert(doc.size() - 16, extra);

  auto back = new_document_world();
  ASSERT_EQ(read_bytes(*back, doc).outcome, OpenOutcome::opened);
  EXPECT_EQ(back->als_samples, 999);
  EXPECT_EQ(back->als_data_tab1[998].texts[0], "998");
  EXPECT_EQ(back->als_word1, 5);
  EXPECT_EQ(back->als_value, 2.5);
}

TEST(DocumentFormat, BackgroundBytesAreKeptUntilThePictureChanges) {
  auto w = new_document_world();
  w->back_pic_mode = 1;
  w->back_pic_bitmap->SetSize(8, 8);
  const std::string first = document_bytes(*w);
  auto back = new_document_world();
  ASSERT_EQ(read_bytes(*back, first).outcome, OpenOutcome::opened);
  EXPECT_TRUE(document_bytes(*back) == first);
  // A new picture is encoded anew.
  back->back_pic_bitmap->SetSize(16, 4);
  const std::string changed = document_bytes(*back);
  auto again = new_document_world();
  ASSERT_EQ(read_bytes(*again, changed).outcome, OpenOutcome::opened);
  EXPECT_EQ(again->back_pic_bitmap->Width(), 16);
}

TEST(DocumentFormat, SaveReplacesTheFileWhole) {
  TempFolder dir;
  const AnsiString path = dir.file("lesson.exp");
  WriteFileAtomically(path, "an older document");
  auto w = new_document_world();
  fill_every_table(*w, TableFill::some);
  AnsiString error;
  ASSERT_TRUE(Save_Write(*w, path, &error)) << error.str();
  EXPECT_EQ(ReadFileBytes(path), document_bytes(*w));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary file left

  EXPECT_FALSE(Save_Write(*w, dir.file("no such folder/lesson.exp"), &error));
  EXPECT_FALSE(error.IsEmpty());
}

}  // namespace
}  // namespace mechsim

#include "common/interp/host.h"
#include "common/interp/keywords.h"
#include "mechsim/scripting/script_profile.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {
namespace {

TEST(DocumentFormat, TheKeywordPassRunsOverEveryReadProgram) {
  const std::vector<std::string> lines = {"播放声音(bell.wav)", "x=1,5", "A.x=A.x+0.1", "判断 (x>1)", "y = 2"};
  auto w = new_document_world();
  cx_record& c = w->cx_tab.items[0];
  c.line_count = int(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) c.lines[i] = lines[i];
  const std::string doc = document_bytes(*w);
  const char saved = DecimalSeparator();
  for (char separator : {'.', ','}) {
    SetDecimalSeparator(separator);
    auto back = new_document_world();
    ASSERT_EQ(read_bytes(*back, doc).outcome, OpenOutcome::opened);
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(back->cx_tab.items[0].lines[i].str(),
                common::translate_cx_line(lines[i], script_profile(), common::decimal_separator_kind_of(separator)))
          << lines[i] << " with " << separator;
  }
  SetDecimalSeparator(saved);
}

}  // namespace
}  // namespace mechsim
