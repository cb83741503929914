// The reader of converted documents of earlier program versions and the Open
// command's handling of them.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "lenssim/documents/legacy_document.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/objects/light_sources.h"
#include "lenssim/objects/pictures.h"
#include "lenssim/objects/tools.h"
#include "lenssim/tests/test_support.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"

namespace lenssim {
namespace {

using testing::Bench;

std::string read_bytes(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

std::string corpus(const char* harness, const char* name) {
  return read_bytes(std::filesystem::path(LAB_FUZZ_CORPUS) / harness / name);
}

// A converted document: the counts of kinds A..R (by letter), the records'
// lines in kind order, the environment colour, then the picture blocks.
std::string converted(const std::map<char, int>& counts, const std::vector<std::string>& records,
                      const std::string& env = "0", const std::string& blocks = "", const std::string& format = "5") {
  std::vector<std::string> lines = {"光学", format, ""};
  for (char k = 'A'; k <= 'R'; ++k) lines.push_back(std::to_string(counts.count(k) ? counts.at(k) : 0));
  for (const char* l : {"", "", "", "", "40", "320", "", "0", "0", "", "1", "", "", "", ""}) lines.push_back(l);
  lines.push_back(env);
  for (int i = 37; i <= 44; ++i) lines.push_back(i == 41 ? "0" : "");
  lines.insert(lines.end(), records.begin(), records.end());
  std::string text;
  for (const auto& l : lines) text += AnsiString(l).str() + "\r\n";
  std::string out = text + blocks;
  // The length covers only the text part in bytes, line ends included, and not the picture blocks.
  // It is written after the blocks, just before the trailer, so a reader works back from the end
  // of the file to learn where the blocks start.
  const std::int32_t n = std::int32_t(text.size());
  out.append(reinterpret_cast<const char*>(&n), 4);
  return out + CONVERTED_TRAILER;
}

LegacyOutcome load(World& w, TCanvas* c, const std::string& bytes) {
  return LoadLegacyDocument(w, c, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(LegacyDocument, LineBreakTagsBecomeCarriageReturnsWithoutOverlap) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"A<HC>B<HC><HC>C", "A\rB\r\rC"}, {"<HC", "<HC"}, {"<<HC>>", "<\r>"}, {"<HC>HC>", "\rHC>"}, {"", ""}};
  // Text that a replacement leaves behind is not joined to form a new tag: after a whole tag, the
  // letters HC and a bracket stay as they are, and an unclosed tag at the end is kept.
  for (const auto& c : cases) EXPECT_EQ(ReplaceLineBreakTags(c.in), AnsiString(c.out)) << c.in;
}

TEST(LegacyDocument, MirrorBeamAndPictureReadAsTheirClasses) {
  const std::string bmp = corpus("platform_bmp", "seed_24bit.bmp");
  const std::string block = std::string(4, '\0') + bmp;
  const std::vector<std::string> records = {// J: name, X1, Y1, X2, Y2, colour
                                            "平面镜", "100", "100", "300", "100", "10", "20", "30",
                                            // P: name, X1, Y1, X2, Y2, spacing, factor, colour, n, 9·n lines
                                            "平行光", "100", "200", "300", "200", "12.5", "1", "255", "0", "0", "2", "",
                                            "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                            // R: name, corner 1, corner 3, transparent, colour, format (BMP)
                                            "图片", "500", "50", "600", "130", "1", "16777215", "0"};
  // The first colour is 0xC9C9C9 and is expected as 0xC8C8C8, so this grey is altered on reading;
  // the second is already 0xC8FFFF and must come through unchanged.
  for (const auto& [env, want] :
       std::vector<std::pair<std::string, int>>{{"13224393", 0xC8C8C8}, {"13172735", 0xC8FFFF}}) {
    Bench b;
    const LegacyOutcome r =
        load(b.world, b.image.Canvas, converted({{'J', 1}, {'P', 1}, {'R', 1}}, records, env, block));
    ASSERT_EQ(r.result, LegacyOutcome::Read) << r.reason.c_str();
    EXPECT_EQ(b.world.Page.EnvironmentColor, want);
    EXPECT_EQ(b.world.Page.DrawNormals, 0);
    EXPECT_EQ(b.world.Page.DrawReverseLines, 1);
    // Three is asserted, not just expected, because the casts below follow Next twice. Scene order
    // follows the kind letters: J, P, then R.
    ASSERT_EQ(b.world.SceneList.Count(), 3);
    auto* n = b.world.SceneList.Head();
    auto* mirror = dynamic_cast<FlatMirror*>(n->Object);
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->Points[0], (FloatPoint{100, 100}));
    EXPECT_EQ(mirror->Points[1], (FloatPoint{300, 100}));
    // Red sits in the lowest byte: 10, 20, 30 are 0x0A, 0x14, 0x1E, which read from the top give
    // 0x1E140A.
    EXPECT_EQ(mirror->LineColor, 0x1E140A);
    auto* lamp = dynamic_cast<LampHouse*>(n->Next->Object);
    ASSERT_NE(lamp, nullptr);
    // The record gives n as 2, so 2 times 9 lines follow it, all blank. A reader that skipped a
    // different number would take the picture's record from the wrong line.
    EXPECT_EQ(lamp->RayCount, 2);
    EXPECT_FLOAT_EQ(lamp->RaySpacing, 12.5f);
    RayList rays;
    lamp->EmitRays(rays);
    EXPECT_EQ(rays.size(), 2u);
    auto* image = dynamic_cast<DrawImage*>(n->Next->Next->Object);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->HasPicture, 1);
    // The record stores only corners 1 and 3. The one between takes its x from corner 3 and its y
    // from corner 1, which gives (600, 50).
    EXPECT_EQ(image->Corners[1], (FloatPoint{600, 50}));
    TBitmap expected;
    TMemoryStream s;
    s.WriteBuffer(bmp.data(), int(bmp.size()));
    s.SetPosition(0);
    expected.LoadFromStream(s);
    const TBitmap* got = image->Picture.get();
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(got->Width(), expected.Width());
    ASSERT_EQ(got->Height(), expected.Height());
    for (int y = 0; y < got->Height(); ++y)
      for (int x = 0; x < got->Width(); ++x) EXPECT_EQ(got->Row(y)[x], expected.Row(y)[x]) << x << "," << y;
    // Everything read draws at once and saves as a current document.
    for (auto* p = b.world.SceneList.Head(); p; p = p->Next) p->Object->Draw(2);
    TMemoryStream out;
    SaveDocument(b.world, out);
    EXPECT_GT(out.Size(), EMPTY_DOCUMENT_SIZE);
  }
}

TEST(LegacyDocument, SeedsReadAndDamagedOnesLeaveTheOpenDocument) {
  const struct {
    const char* name;
    int objects;  // -1: refused
    const char* notice;
  } cases[] = {
      {"seed_every_kind", 16, "点光源,物体,白屏,等工具已过时,在此版本中不能用."},
      {"seed_jpeg_then_bmp", 3, ""},
      {"seed_empty", 0, ""},
      {"seed_obsolete_only", 0, "点光源,物体,白屏,等工具已过时,在此版本中不能用."},
      {"seed_mirror_beam_picture", 4, ""},
      {"seed_format_4", -1, ""},
      {"seed_count_past_end", -1, ""},
      {"seed_picture_cut", -1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bytes = corpus("lenssim_legacy", c.name);
    Bench b;
    // A mirror and an odd ray width mark the document that is open beforehand. A refusal must
    // leave both; a successful read must replace the scene, so seed_every_kind ends with 16
    // objects, not 17.
    b.make<FlatMirror>();
    b.world.Page.RayWidth = 7;
    const LegacyOutcome r = load(b.world, b.image.Canvas, bytes);
    if (c.objects < 0) {
      EXPECT_EQ(r.result, LegacyOutcome::Damaged);
      EXPECT_EQ(b.world.SceneList.Count(), 1);
      EXPECT_EQ(b.world.Page.RayWidth, 7);
      continue;
    }
    ASSERT_EQ(r.result, LegacyOutcome::Read) << r.reason.c_str();
    EXPECT_EQ(b.world.SceneList.Count(), c.objects);
    EXPECT_EQ(r.notice, AnsiString(c.notice));
    for (auto* p = b.world.SceneList.Head(); p; p = p->Next) p->Object->Draw(2);
    // Every shortening of the text part is read whole or refused whole.
    const std::int32_t length = [&] {
      std::int32_t n;
      // The last 14 bytes are the four of the length and the ten of the trailer. memcpy is used
      // because the number may lie at any address.
      std::memcpy(&n, bytes.data() + bytes.size() - 14, 4);
      return n;
    }();
    for (std::int32_t n = 0; n < length; n += 5) {
      // Keeps the first n bytes of the text and joins the untouched blocks, length and trailer to
      // them. The length is then overwritten with n, so that the file still agrees with itself and
      // the reader gets as far as the shortened text rather than stopping at a wrong length.
      std::string cut = bytes.substr(0, std::size_t(n)) + bytes.substr(std::size_t(length));
      std::memcpy(cut.data() + cut.size() - 14, &n, 4);
      Bench d;
      d.make<FlatMirror>();
      const LegacyOutcome rc = load(d.world, d.image.Canvas, cut);
      // A cut that still reads may hold a different number of objects, so only a refusal is
      // checked, by the single mirror left in place.
      if (rc.result != LegacyOutcome::Read) { EXPECT_EQ(d.world.SceneList.Count(), 1) << n; }
    }
  }
}

// Stands in for the conversion library: it ignores the input, hands out whatever result holds and
// counts the calls. An empty result counts as a failed conversion. One instance serves all cases,
// so the count is set back to 0 before each.
class RecordingConverter : public LegacyConverter {
public:
  std::string result;
  int calls = 0;
  bool Available() const override { return true; }
  bool Convert(const AnsiString&, std::vector<std::uint8_t>& out) override {
    ++calls;
    out.assign(result.begin(), result.end());
    return !result.empty();
  }
};

TEST(LegacyDocument, OpenAsksBeforeReadingAndNeverWritesTheFile) {
  const std::string path = std::string(TempFolder().c_str()) + "lenssim_legacy_open.exo";
  const std::string mirror = converted({{'J', 1}}, {"平面镜", "100", "100", "300", "100", "10", "20", "30"});
  RecordingConverter conv;
  conv.result = mirror;
  const struct {
    const char* name;
    std::string file;
    bool answer;
    bool with_converter;
    bool opened;
    std::vector<AnsiString> messages;
    int converter_calls;
  } cases[] = {
      {"converted, yes", mirror, true, false, true, {}, 0},
      {"converted, no", mirror, false, false, false, {}, 0},
      {"older, no library", std::string(300, 'x'), true, false, false, {"格式不对,不能打开."}, 0},
      {"older, converted in memory", std::string(300, 'x'), true, true, true, {}, 1},
      {"converted, damaged", converted({{'J', 2}}, {"平面镜"}), true, false, false, {"打开文件时出错."}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The inner block closes the stream, so the bytes are written out before the file is opened
      // and compared.
      std::ofstream f(path, std::ios::binary);
      f << c.file;
    }
    conv.calls = 0;
    Bench b;
    if (c.with_converter) b.world.ports.Converter = &conv;
    // The old scene and the one read both hold a single mirror, so the count cannot tell them
    // apart. The colour can: 0x123456 stays after a refusal, 0x1E140A comes from the record's 10,
    // 20, 30.
    b.make<FlatMirror>().LineColor = 0x123456;
    b.world.Page.FileName = "kept.exo";
    int asked = 0;
    const OpenOutcome r = OpenDocumentFile(b.world, b.image.Canvas, path.c_str(), [&] {
      ++asked;
      return c.answer;
    });
    EXPECT_EQ(r.opened, c.opened);
    EXPECT_EQ(r.messages, c.messages);
    EXPECT_EQ(conv.calls, c.converter_calls);
    EXPECT_EQ(read_bytes(path), c.file);  // the file itself is never changed
    if (c.opened) {
      EXPECT_EQ(asked, 1);
      EXPECT_EQ(b.world.Page.FileName, AnsiString(path.c_str()));
      ASSERT_EQ(b.world.SceneList.Count(), 1);
      EXPECT_EQ(b.world.SceneList.Head()->Object->LineColor, 0x1E140A);
    } else {
      EXPECT_EQ(b.world.Page.FileName, AnsiString("kept.exo"));
      ASSERT_EQ(b.world.SceneList.Count(), 1);
      EXPECT_EQ(b.world.SceneList.Head()->Object->LineColor, 0x123456);
    }
  }
  std::remove(path.c_str());
}

using LegacyWindow = LensWindowTest;

// An older document opened from 打开: the question about unsaved changes
// first, then whether the older version opens, the notice of the kinds this
// version drops after; a damaged one is refused with its message and the
// scene stays as it was.
TEST_F(LegacyWindow, AnOlderDocumentOpensFromTheMenuAfterTheQuestion) {
  const std::string path = std::string(TempFolder().c_str()) + "lenssim_legacy_window.exo";
  auto open = [&](const char* seed, int answer, bool unsaved) {
    {
      std::ofstream out(path, std::ios::binary);
      out << corpus("lenssim_legacy", seed);
    }
    seam::DialogResponder dialogs;
    boxes.Clear();
    // Answers are queued in the order the boxes appear: No to the unsaved changes first, if that
    // question is due, and then the answer about the older version.
    if (unsaved) boxes.Answer(IDNO);
    boxes.Answer(answer);
    dialogs.FileName(path.c_str());
    seam::ChooseMenuItem(f->FileOpen);
    EXPECT_EQ(questions(), unsaved ? 1 : 0);
    const std::size_t older = unsaved ? 1 : 0;  // the older version's question
    // Guards the index used below. A failed ASSERT inside the lambda leaves only the lambda, and
    // the test goes on with its next step.
    ASSERT_GT(boxes.Shown().size(), older);
    EXPECT_EQ(boxes.Shown()[older].text, AnsiString("发现一个较低版本的文件是否仍然打开?"));
    EXPECT_EQ(boxes.Shown()[older].caption, AnsiString("提示"));
    EXPECT_EQ(boxes.Shown()[older].flags & 0xF, MB_YESNO);
  };
  place_mirror(100, 100, 300, 120);
  open("seed_every_kind", IDNO, true);
  EXPECT_EQ(scene_count(), 2);
  EXPECT_TRUE(messages().empty());

  open("seed_every_kind", IDYES, true);
  // Three boxes: unsaved changes, older version, and the notice of dropped kinds.
  EXPECT_EQ(boxes.Count(), 3);
  EXPECT_EQ(messages(), std::vector<AnsiString>{"点光源,物体,白屏,等工具已过时,在此版本中不能用."});
  ASSERT_EQ(scene_count(), 16);
  EXPECT_EQ(f->world->Page.FileName, AnsiString(path.c_str()));
  // An opened document counts as unchanged, which is why the next open() passes false and expects
  // no question about saving.
  EXPECT_FALSE(f->Unsaved());
  const std::string shown = DocumentContent(*f->world);

  open("seed_picture_cut", IDYES, false);
  EXPECT_EQ(messages(), std::vector<AnsiString>{"打开文件时出错."});
  EXPECT_EQ(DocumentContent(*f->world), shown);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace lenssim
