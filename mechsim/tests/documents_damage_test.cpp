// Damaged and hostile documents: every one is refused and the open
// experiment stays exactly as it was.
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "mechsim/documents/document_layout.h"
#include "mechsim/model/object_pictures.h"
#include "mechsim/testing/demo_scene.h"
#include "mechsim/testing/document_scenes.h"
#include "mechsim/tests/documents_fixture.h"
#include "platform/gif/gif_image.h"
#include "platform/vcl/graphics.h"

namespace mechsim {
namespace {

// Every test damages a copy of doc, a valid document whose section offsets are in marks, and reads
// it into open, a world with other contents. Comparing open's serialized bytes with before then
// covers everything a document stores, without listing tables.
class DamagedDocument : public ::testing::Test {
protected:
  void SetUp() override {
    auto source = new_document_world();
    fill_every_table(*source, TableFill::some, 7);
    doc = document_bytes(*source, &marks);
    // The open experiment is another one, so that a half-done read shows.
    open = new_document_world(&prompts);
    fill_every_table(*open, TableFill::some, 3);
    open->file_name = "open.exp";
    before = document_bytes(*open);
  }

  // The offset of the nth section with this name, counting from 0. nth goes down only when the
  // name matches, because && stops earlier otherwise. A missing name fails the test but returns 0,
  // so the test runs on.
  std::size_t offset_of(const char* what, int nth = 0) const {
    for (const auto& m : marks.marks)
      if (std::string(m.what) == what && nth-- == 0) return m.offset;
    ADD_FAILURE() << "no mark " << what;
    return 0;
  }

  // Reads `bad` into the open experiment and checks it was refused whole.
  void expect_refused(const std::string& bad, const std::string& why) {
    // The path differs from open.exp, so a reader that took over the file name before refusing
    // would be caught below.
    const OpenResult r = read_bytes(*open, bad, "bad.exp");
    EXPECT_EQ(r.outcome, OpenOutcome::refused) << why;
    // Compared inside EXPECT_TRUE so that a failure prints the reason and not two whole binary
    // documents.
    EXPECT_TRUE(document_bytes(*open) == before) << why;
    EXPECT_EQ(open->file_name, "open.exp") << why;
  }

  // Declared before open, which holds a pointer to it: members are destroyed in reverse order, so
  // the world goes first.
  RecordingPrompts prompts;
  DocumentMarks marks;
  std::string doc, before;
  std::unique_ptr<World> open;
};

// Animations of 1000 x 1000 pixels in two frames each, one per ball: the
// pictures of two fit in a document together, three are refused as
// too large (whoever wrote them) where the pictures begin, before any is
// decoded, and the open experiment stays as it was.
TEST_F(DamagedDocument, PicturesTooLargeTogetherAreRefused) {
  unsigned size = 0;
  const char* tiny = tiny_gif_bytes(size);
  std::string large(tiny, size);
  // A GIF stores its screen width in bytes 6 and 7 and its height in bytes 8 and 9, low byte
  // first. 1000 is 0x03E8, so each pair becomes E8 03.
  large[6] = char(1000 & 0xFF), large[7] = char(1000 >> 8);  // the screen every frame covers
  large[8] = char(1000 & 0xFF), large[9] = char(1000 >> 8);
  for (const int balls : {2, 3}) {
    auto many = new_document_world();
    for (int i = 0; i < balls; ++i) {
      const int b = demo::add_body(*many, i, 0, 0, 0, 1, 0.1);
      S_OBJ& o = many->s_obj_tab[b];
      o.pic_mode = 1;
      o.pic_name = "ball.gif";
      many->obj_gifs[b]->LoadFromBytes(reinterpret_cast<const std::uint8_t*>(large.data()), large.size());
      // 1000 x 1000 pixels in 2 frames. Two balls make 4,000,000 pixels and are accepted, three
      // make 6,000,000 and are refused, so the limit lies between.
      ASSERT_EQ(object_picture_pixels(*many, b), 2'000'000u);
    }
    DocumentMarks at;
    const std::string bytes = document_bytes(*many, &at);
    if (balls == 2) {
      auto back = new_document_world();
      EXPECT_EQ(read_bytes(*back, bytes).outcome, OpenOutcome::opened);
      EXPECT_EQ(back->obj_gifs[1]->FrameCount(), 2);
    } else {
      expect_refused(bytes, "three large animations");
      std::size_t pictures = 0;
      // Searched here because offset_of looks in the fixture's marks, not in those of this
      // document. The message has to name this very offset.
      for (const auto& m : at.marks)
        if (std::string(m.what) == "pictures") pictures = m.offset;
      auto back = new_document_world();
      EXPECT_EQ(read_bytes(*back, bytes).why, "the moving objects' pictures are too large together (at byte " +
                                                  std::to_string(pictures) + " of " + std::to_string(bytes.size()) +
                                                  ")");
      // MECHSIM_WRITE_SEEDS=1 keeps it in the document harness's corpus.
      if (std::getenv("MECHSIM_WRITE_SEEDS"))
        std::ofstream(std::string(LAB_FUZZ_CORPUS) + "/mechsim_document/fault_pictures_total.exp", std::ios::binary)
            << bytes;
    }
  }
}

TEST_F(DamagedDocument, TruncatedAtEverySectionBoundaryIsRefused) {
  for (const auto& m : marks.marks) {
    if (m.offset >= doc.size()) continue;  // the end itself
    // Cuts one byte into the section, right at its start and one byte before it: for offset 120
    // the lengths 121, 120 and 119. At offset 0 the guard keeps the unsigned subtraction from
    // wrapping to a huge number.
    for (std::size_t cut : {m.offset, m.offset + 1, m.offset > 0 ? m.offset - 1 : 0})
      expect_refused(doc.substr(0, cut), std::string("cut at ") + std::to_string(cut) + " (" + m.what + ")");
  }
  expect_refused(doc.substr(0, doc.size() - 1), "last byte missing");
}

TEST_F(DamagedDocument, CountsBeyondTheirTablesAreRefused) {
  // The largest count each table takes, keyed by mark name. Marks without an entry are skipped, so
  // a new counted section is tested only once it is added here.
  const std::map<std::string, std::uint32_t> capacity = {
      {"small-kind block", KIND_CAP}, {"measurements", DU_LIANG_CAP}, {"multi-line notes", ZHU_SHI_S_CAP},
      {"moving objects", S_OBJ_CAP},  {"auxiliary points", 100},      {"single-line notes", ZHU_SHI_CAP},
      {"variable heads", 10001},      {"program heads", 101},         {"curve objects", FUN_GRAPH_CAP},
      {"nails", DING_ZI_CAP},         {"pulleys", HUA_LUN_CAP},       {"display list", SUB_STRUCT_CAP}};
  for (const auto& m : marks.marks) {
    const auto c = capacity.find(m.what);
    if (c == capacity.end()) continue;
    // The first count that no longer fits, such as 101 auxiliary points, and the largest 32-bit
    // value, which would pass a plain upper check if it were read as a signed -1.
    for (std::uint32_t n : {c->second + 1, 0xFFFFFFFFu}) {
      std::string bad = doc;
      patch_u32(bad, m.offset, n);
      expect_refused(bad, std::string(m.what) + " count " + std::to_string(n));
    }
  }
}

TEST_F(DamagedDocument, LengthsBeyondTheEndAreRefused) {
  for (const char* where : {"texts of the moving objects", "texts of the variables", "program lines", "pictures"}) {
    std::string bad = doc;
    // So close to the 32-bit limit that adding an offset in 32 bits would wrap: 0xFFFFFFF0 + 0x20
    // gives 0x10, which looks like a position inside the document.
    patch_u32(bad, offset_of(where), 0xFFFFFFF0u);
    expect_refused(bad, where);
    bad = doc;
    patch_u32(bad, offset_of(where), std::uint32_t(doc.size() - offset_of(where)));
    expect_refused(bad, std::string(where) + ", one byte too long");
  }
}

TEST_F(DamagedDocument, ValuesNoTableCanHoldAreRefused) {
  std::string bad = doc;
  // The 4 steps over the section's own count to the first program head.
  patch_u32(bad, offset_of("program heads") + 4, 501);  // the clock program's line count
  expect_refused(bad, "501 lines");
  bad = doc;
  // Zero is within the table's capacity, yet it is refused, since the variable table must hold at
  // least the time variable.
  patch_u32(bad, offset_of("variable heads"), 0);
  expect_refused(bad, "no time variable");
  bad = doc;
  patch_u32(bad, offset_of("curve bitmaps"), 100000);
  expect_refused(bad, "curve bitmap of 100000 pixels");
}

TEST_F(DamagedDocument, UnknownSignatureIsRefusedWithItsMessage) {
  std::string bad = doc;
  // Changes one character of the signature and leaves the rest valid, so the layout is rejected by
  // the signature alone.
  bad[9] = '1';
  const OpenResult r = read_bytes(*open, bad);
  EXPECT_EQ(r.layout, DocumentLayout::unknown);
  EXPECT_TRUE(document_bytes(*open) == before);
  expect_refused("", "empty file");
}

TEST_F(DamagedDocument, MessagesNameTheKindOfFailure) {
  TempFolder dir;
  const AnsiString damaged = dir.file("damaged.exp");
  // Half a document still has its whole signature, so it is recognised and fails only later in the
  // reading. That is why its message differs from the one for the unknown file.
  WriteFileAtomically(damaged, doc.substr(0, doc.size() / 2));
  const AnsiString unknown = dir.file("unknown.exp");
  WriteFileAtomically(unknown, "not a document at all");
  struct Case {
    AnsiString path;
    OpenOutcome outcome;
    const char* message;
  };
  const Case cases[] = {
      {damaged, OpenOutcome::refused, "这是一个无效的实验文件，或版本不同。"},
      {unknown, OpenOutcome::refused, "当前的版本不能打开这个高版本的文件;或这是一个无效的实验文件."},
      {dir.file("missing.exp"), OpenOutcome::cannot_open, "不能打开这个文件,请检查这个文件是否存在."}};
  for (const Case& c : cases) {
    // The recorder is shared by the cases; without this the check for exactly one box would count
    // the earlier ones.
    prompts.shown.clear();
    EXPECT_EQ(read_by_signature(*open, c.path).outcome, c.outcome) << c.message;
    ASSERT_EQ(prompts.shown.size(), 1u) << c.message;
    EXPECT_EQ(prompts.shown[0].text, c.message);
    EXPECT_EQ(prompts.shown[0].caption, "提示");
    EXPECT_TRUE(document_bytes(*open) == before) << c.message;
  }
}

TEST_F(DamagedDocument, AnUndecodablePictureOpensTheExperimentWithANote) {
  // The first picture block of the document: a BMP header made invalid.
  std::string bad = doc;
  const std::size_t at = offset_of("pictures");
  // The 4 skips the block's length, so the first byte of the picture itself is spoiled. The length
  // stays right and the reader can still find everything after the picture.
  bad[at + 4] = 'X';
  TempFolder dir;
  WriteFileAtomically(dir.file("pictures.exp"), bad);
  EXPECT_EQ(read_by_signature(*open, dir.file("pictures.exp")).outcome, OpenOutcome::opened);
  ASSERT_EQ(prompts.shown.size(), 1u);
  EXPECT_EQ(prompts.shown[0].text, "实验中有图片已经损坏,不能显示。");
  EXPECT_EQ(open->obj_bitmaps[1]->Width(), 0);
}

}  // namespace
}  // namespace mechsim
