// Older lessons whose text part was written with other line ends (LF only,
// CR only, as other machines' editors leave them) open from 打开 as the same
// bench as with CR LF, and saved they open again as this version's document.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "lenssim/documents/optics_document.h"
#include "lenssim/objects/pictures.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/responders.h"
#include "platform/vcl/fileutils.h"

namespace lenssim {
namespace {

using LegacyLineEnds = LensWindowTest;

// What the bench shows of a lesson: each object's class in scene order and
// the lines of every annotation. (Each line made takes the next number of the
// session's surface counter, so whole records differ from one opening to the
// next.)
std::string bench_summary(World& w) {
  std::string out;
  for (TLinkObjectUnit* n = w.SceneList.Head(); n; n = n->Next) {
    out += n->Object->TypeName.str() + ";";
    if (auto* t = dynamic_cast<DrawString*>(n->Object))
      for (const AnsiString& line : t->TextLines) out += "[" + line.str() + "]";
  }
  return out;
}

std::string corpus(const std::string& name) {
  std::ifstream f(std::filesystem::path(LAB_FUZZ_CORPUS) / "lenssim_legacy" / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

TEST_F(LegacyLineEnds, AnyLineEndOpensTheSameBenchAndSavesAsThisVersion) {
  const AnsiString folder = TempFolder() + "lenssim_line_ends\\";
  ForceDirectories(folder);
  // An older document is opened (是) when asked.
  auto open = [&](const AnsiString& path, bool older) {
    seam::DialogResponder dialogs;
    if (older) boxes.Answer(IDYES);
    dialogs.FileName(path);
    seam::ChooseMenuItem(f->FileOpen);
  };
  for (const char* seed : {"seed_every_kind", "seed_mirror_beam_picture"}) {
    SCOPED_TRACE(seed);
    const AnsiString crlf = folder + "旧课件.exo";
    WriteFileAtomically(crlf, corpus(seed));
    open(crlf, true);
    const int objects = scene_count();
    ASSERT_GT(objects, 2);
    const std::string want = bench_summary(*f->world);
    // The annotation "A<HC>B<HC><HC>C" of the lesson with every kind.
    if (std::string(seed) == "seed_every_kind") ASSERT_NE(want.find("[A][B][][C]"), std::string::npos) << want;
    for (const char* tag : {"_lf", "_cr"}) {
      SCOPED_TRACE(tag);
      new_page();
      boxes.Clear();
      const AnsiString path = folder + "旧课件" + tag + ".exo";
      WriteFileAtomically(path, corpus(std::string(seed) + tag));
      open(path, true);
      EXPECT_EQ(scene_count(), objects);
      EXPECT_EQ(bench_summary(*f->world), want);
      // Saved, it is this version's document and opens as it was.
      const AnsiString saved = folder + "新课件.exo";
      ASSERT_TRUE(f->SaveTo(saved));
      const std::string bytes = ReadFileBytes(saved);
      ASSERT_GE(bytes.size(), std::size_t(EMPTY_DOCUMENT_SIZE));
      EXPECT_EQ(bytes.substr(bytes.size() - 10), std::string("VQMEXE\0\0\0\0", 10));
      new_page();
      boxes.Clear();
      open(saved, false);
      EXPECT_EQ(messages(), std::vector<AnsiString>{});
      EXPECT_EQ(bench_summary(*f->world), want);
      DeleteFile(path);
      DeleteFile(saved);
    }
    DeleteFile(crlf);
  }
}

}  // namespace
}  // namespace lenssim
