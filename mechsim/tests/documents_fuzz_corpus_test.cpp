// The fuzz corpora of the document readers, replayed: every seed opens, and
// every input the fuzzer kept is read without harm (the harness itself
// checks that what opens saves and opens again to the same bytes).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/mechsim_document_input.h"
#include "mechsim/documents/packing.h"
#include "mechsim/tests/documents_old_builders.h"

namespace mechsim {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte as stored, which the exact comparison with the seeds relies on. A
// file that can't be opened gives an empty string, not an error.
std::string read_file(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}
// Truncation matters when a new seed is shorter than the one it replaces: no tail of the old bytes
// stays behind.
void write_file(const fs::path& p, const std::string& b) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(b.data(), std::streamsize(b.size()));
}

bool opens(const std::string& b) {
  return fuzz_document_one_input(reinterpret_cast<const std::uint8_t*>(b.data()), b.size());
}

// The seeds, as the documents of this program and of the older layouts.
std::vector<std::pair<std::string, std::string>> document_seeds() {
  std::vector<std::pair<std::string, std::string>> seeds;
  auto empty = new_document_world();
  seeds.emplace_back("seed_empty.exp", document_bytes(*empty));
  auto some = new_document_world();
  fill_every_table(*some, TableFill::some, 11);
  seeds.emplace_back("seed_every_table.exp", document_bytes(*some));
  // The same world is changed only after its full document was taken above, so this seed differs
  // by having the logger and background switched off.
  some->als_in_document = 0;
  some->back_pic_mode = 0;
  seeds.emplace_back("seed_no_logger.exp", document_bytes(*some));
  // The signature picks the reader while the second argument picks what the builder writes, so the
  // two must agree: "qkbd..3.00" goes with v250.
  seeds.emplace_back("seed_v35.exp", doc_25_to_35("tavel.y3.5", DocumentLayout::v350));
  seeds.emplace_back("seed_v32.exp", doc_25_to_35("tavel.y3.2", DocumentLayout::v320));
  seeds.emplace_back("seed_v30.exp", doc_25_to_35("qkbd..3.00", DocumentLayout::v250));
  seeds.emplace_back("seed_v20.exp", doc_200(2));
  return seeds;
}

std::vector<std::pair<std::string, std::string>> packed_seeds() {
  std::vector<std::pair<std::string, std::string>> seeds;
  TempFolder dir;
  auto w = new_document_world();
  w->file_name = dir.file("lesson.exp");
  // The sound that the program line names and the stub must exist before packing; the result is
  // read back while the folder is still in scope.
  WriteFileAtomically(dir.file("bell.wav"), "RIFF");
  WriteFileAtomically(dir.file("stub"), "STUB");
  w->cx_tab.items[0].line_count = 1;
  w->cx_tab.items[0].lines[0] = "playsnd(bell.wav)";
  pack_experiment(*w, CompileSettings(), 0, dir.file("stub"), dir.file("packed"), nullptr, nullptr);
  seeds.emplace_back("seed_packed.bin", ReadFileBytes(dir.file("packed")));
  return seeds;
}

// MECHSIM_WRITE_SEEDS=1 writes the seeds into the corpora (after a change of
// the layouts); otherwise nothing happens here.
TEST(FuzzCorpus, WriteSeedsOnRequest) {
  // Only the variable's presence is tested, so any value, even 0, writes the seeds.
  if (!std::getenv("MECHSIM_WRITE_SEEDS")) GTEST_SKIP() << "set MECHSIM_WRITE_SEEDS=1 to write the seeds";
  const fs::path corpus(LAB_FUZZ_CORPUS);
  fs::create_directories(corpus / "mechsim_document");
  fs::create_directories(corpus / "mechsim_packed");
  for (const auto& [name, bytes] : document_seeds()) write_file(corpus / "mechsim_document" / name, bytes);
  for (const auto& [name, bytes] : packed_seeds()) write_file(corpus / "mechsim_packed" / name, bytes);
}

// The seeds are built anew and compared with the stored files, so a change in what the writer or
// the old builders produce fails here until the seeds are rewritten.
TEST(FuzzCorpus, TheSeedsAreTheDocumentsTheyStandFor) {
  const fs::path corpus(LAB_FUZZ_CORPUS);
  for (const auto& [name, bytes] : document_seeds()) {
    EXPECT_TRUE(opens(bytes)) << name;
    EXPECT_TRUE(read_file(corpus / "mechsim_document" / name) == bytes) << name << " differs from its seed";
  }
}

TEST(FuzzCorpus, EveryKeptInputIsReadSafely) {
  const fs::path corpus(LAB_FUZZ_CORPUS);
  int documents = 0, packed = 0;
  for (const auto& e : fs::directory_iterator(corpus / "mechsim_document")) {
    const std::string bytes = read_file(e.path());
    const bool opened = opens(bytes);
    // Searching from position 0 only makes this a prefix test. Other inputs may be refused;
    // replaying them is enough.
    if (e.path().filename().string().rfind("seed_", 0) == 0) { EXPECT_TRUE(opened) << e.path(); }
    ++documents;
  }
  for (const auto& e : fs::directory_iterator(corpus / "mechsim_packed")) {
    const std::string bytes = read_file(e.path());
    PackedExperiment p;
    const bool whole = read_packed_payload(bytes, p);
    if (e.path().filename().string().rfind("seed_", 0) == 0) {
      // The document is opened only if the payload was read whole, since && stops at the first
      // false.
      EXPECT_TRUE(whole && opens(p.document)) << e.path();
    } else if (whole) {
      opens(p.document);
    }
    ++packed;
  }
  // The floors are the seed counts, seven documents and one packed file, so an empty corpus folder
  // can't pass unnoticed.
  EXPECT_GE(documents, 7);
  EXPECT_GE(packed, 1);
}

}  // namespace
}  // namespace mechsim
