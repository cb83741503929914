/*
 * Checks how the reagent and equation databases are read, refused, written and swapped under a
 * filled bench. Tests that go through files use the load functions, which act on the world's
 * tables; tests of record rules call the parsers on text with a table and count of their own,
 * leaving the world alone. In both, the outcome is a report that separates a refused file (not
 * loaded, with an error) from single records left out of a file that did load.
 */
#include "reactsim/db/databases.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/lang/translate.h"
#include "platform/vcl/fileutils.h"
#include "reactsim/tests/bench_fixture.h"
#include "reactsim/tests/own_temp_path.h"

namespace reactsim::test {
namespace {

using Databases = BenchTest;

// Binary mode keeps the \r\n line ends as they are in the file, so the parsers see the same bytes
// on each platform.
std::string read_all(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The fixture has already loaded both files; they are loaded again here to get at the reports,
// which also shows that a second load over filled tables works.
TEST_F(Databases, TheShippedFilesLoadClean) {
  const DbReport yp = load_yp_db(w, res_path("allyp.txt"));
  const DbReport fcs = load_fcs_db(w, res_path("allfcs.txt"));
  EXPECT_TRUE(yp.loaded && yp.left_out.empty()) << db_report_text(yp).str();
  EXPECT_TRUE(fcs.loaded && fcs.left_out.empty()) << db_report_text(fcs).str();
  EXPECT_GE(w.yp_count, 60);
  EXPECT_GE(w.fcs_count, 30);
  for (const char* key :
       {"H2O(液体)", "惰性气体(气体)", "O2(气体)", "H+(离子)", "I2(溶解)", "蓝色淀粉(溶解)", "HClO(溶解)", "SO2(气体)",
        "Li(固体)", "Na(固体)", "K(固体)", "酚酞(指示剂)", "石蕊(指示剂)", "甲基橙(指示剂)"})
    EXPECT_GE(find_yp_index(w, key), 0) << key;
  EXPECT_EQ(find_yp_index(w, "NH3(固体)"), -1);
  // inert_yp is an index the load has to set; the weight of 29 shows that it points at the
  // expected record.
  EXPECT_EQ(w.yp[w.inert_yp].mol_weight, 29);
  EXPECT_EQ(w.fcs[w.fcs_count - 1].fcs_text4.str(), "水的电离");
  // Every equation names reagents the table holds.
  for (int i = 0; i < w.fcs_count; ++i) {
    // NO_YP would mark a term whose reagent was not found, so each used term of each equation is
    // checked, on both sides.
    for (int j = 0; j < w.fcs[i].reactant_count; ++j) EXPECT_NE(w.fcs[i].reactant_yp[j], NO_YP) << i;
    for (int j = 0; j < w.fcs[i].product_count; ++j) EXPECT_NE(w.fcs[i].product_yp[j], NO_YP) << i;
  }
}

// A file that cannot be opened leaves its table with a count of 0, unlike a damaged file, whose
// load keeps the earlier table (see the next test).
TEST_F(Databases, AMissingFileEmptiesTheTableWithAMessage) {
  const DbReport yp = load_yp_db(w, "/nonexistent/allyp.txt");
  EXPECT_FALSE(yp.loaded);
  EXPECT_NE(yp.error.str().find("allyp.txt"), std::string::npos);
  EXPECT_EQ(w.yp_count, 0);
  const DbReport fcs = load_fcs_db(w, "/nonexistent/allfcs.txt");
  EXPECT_FALSE(fcs.loaded);
  EXPECT_EQ(w.fcs_count, 0);
}

TEST_F(Databases, ADamagedFileIsRefusedWithItsLineAndTheOldTableStays) {
  const struct {
    const char* seed;
    bool reagents;
    const char* line;  // "" when only the file is named
  } cases[] = {{"reactsim_yp_db/no_number.txt", true, "第5行"},
               {"reactsim_yp_db/cut.txt", true, ""},
               {"reactsim_fcs_db/cut.txt", false, ""},
               {"reactsim_fcs_db/too_many_terms.txt", false, "第4行"}};
  // Taken once before the loop: no case may change either count, so the same two numbers hold
  // after each refused load.
  const int yp_before = w.yp_count, fcs_before = w.fcs_count;
  for (const auto& c : cases) {
    const AnsiString path = AnsiString(LAB_FUZZ_CORPUS) + "/" + c.seed;
    const DbReport r = c.reagents ? load_yp_db(w, path) : load_fcs_db(w, path);
    EXPECT_FALSE(r.loaded) << c.seed;
    // The pointer is moved past the slash, so only the file name is looked for: in
    // reactsim_yp_db/cut.txt the slash is at 14, and the search text starts at 15 with cut.txt.
    EXPECT_NE(r.error.str().find(c.seed + std::string(c.seed).find('/') + 1), std::string::npos) << r.error.str();
    EXPECT_NE(r.error.str().find(c.line), std::string::npos) << r.error.str();
    EXPECT_EQ(w.yp_count, yp_before);
    EXPECT_EQ(w.fcs_count, fcs_before);
  }
}

TEST_F(Databases, TooManyRecordsAreRefused) {
  std::string text = "//\r\n";
  // The bound is inclusive, which makes MAX_YP + 1 records, one more than the table takes. The
  // whole file must then be refused instead of being cut off at the limit.
  for (int i = 0; i <= MAX_YP; ++i)
    text +=
        "</next>\r\nt\r\nX" + std::to_string(i) + "(固体)\r\n1\r\n0\r\n固体\r\n1\r\n0\r\n1\r\n100\r\n1000\r\n\r\n0\r\n";
  text += "</over>\r\n";
  auto table = std::make_unique<YpTable>();
  int count = 0;
  const DbReport r = parse_yp_db(text, "allyp.txt", *table, count);
  EXPECT_FALSE(r.loaded);
  EXPECT_NE(r.error.str().find("1001"), std::string::npos);
}

TEST_F(Databases, UnusableRecordsAreLeftOutAndNamed) {
  const std::string text = read_all(std::filesystem::path(LAB_FUZZ_CORPUS) / "reactsim_yp_db/bad_records.txt");
  auto table = std::make_unique<YpTable>();
  int count = 0;
  const DbReport r = parse_yp_db(text, "allyp.txt", *table, count);
  EXPECT_TRUE(r.loaded);
  // X has no molecular weight; Y's state code is taken as written.
  EXPECT_EQ(count, 2);
  // A left-out record does not fail the load: the report names it while the usable records around
  // it are counted.
  ASSERT_EQ(r.left_out.size(), 1u);
  EXPECT_NE(r.left_out[0].str().find("X(固体)"), std::string::npos);

  const std::string eq = read_all(std::filesystem::path(LAB_FUZZ_CORPUS) / "reactsim_fcs_db/bad_coef.txt");
  auto fcs = std::make_unique<FcsTable>();
  const DbReport e = parse_fcs_db(eq, "allfcs.txt", *fcs, count);
  EXPECT_TRUE(e.loaded);
  // count still holds 2 from the reagent parse, so 0 here shows that the equation parser sets it
  // anew. A file whose only record is unusable still counts as loaded.
  EXPECT_EQ(count, 0);
  EXPECT_EQ(e.left_out.size(), 1u);
}

// With a language file, a record's line and the reason it was left out,
// and a damaged file's reason, read in that language.
TEST_F(Databases, TheReasonsReadInTheActiveLanguage) {
  lang::SetActive(lang::Dictionary::FromBytes("[Texts]\n923=\"line \"\n924=\"\"\n925=not a number\n"
                                              "932=the molecular weight must be above 0\n"),
                  ".eng");
  const std::string text = read_all(std::filesystem::path(LAB_FUZZ_CORPUS) / "reactsim_yp_db/bad_records.txt");
  auto table = std::make_unique<YpTable>();
  int count = 0;
  const DbReport r = parse_yp_db(text, "allyp.txt", *table, count);
  const std::string damaged = read_all(std::filesystem::path(LAB_FUZZ_CORPUS) / "reactsim_yp_db/no_number.txt");
  const DbReport d = parse_yp_db(damaged, "allyp.txt", *table, count);
  // The active language is shared by the whole process. It is reset before the first ASSERT, since
  // a failing ASSERT leaves the test at once and later tests would then read the wrong texts.
  lang::ResetActive();
  ASSERT_EQ(r.left_out.size(), 1u);
  EXPECT_NE(r.left_out[0].str().find("allyp.txt line "), std::string::npos) << r.left_out[0].str();
  EXPECT_NE(r.left_out[0].str().find(": the molecular weight must be above 0"), std::string::npos)
      << r.left_out[0].str();
  EXPECT_EQ(r.left_out[0].str().find("行"), std::string::npos) << r.left_out[0].str();
  // Compared as a whole, unlike the left-out record above, so the order of file name, line and
  // reason is fixed too.
  EXPECT_EQ(d.error.str(), "allyp.txt line 5: not a number");
}

TEST_F(Databases, WhatTheWriterKeepsTheReaderReadsBackInOrder) {
  // Keys the writer keeps with message 145 (no closing suffix) among sound ones.
  const char* keys[] = {"NaCl(固体)", "食盐", "H2O(液体) 蒸馏", "O2(气体)"};
  // Setting the count to 0 is enough to start over; the loop below then overwrites the entries
  // from index 0.
  w.yp_count = 0;
  for (const char* key : keys) {
    YAOPIN& y = w.yp[static_cast<std::size_t>(w.yp_count++)];
    y.yp_text = y.yp_name = key;
    y.mol_weight = 58.5;
    y.state = ST_SOLID;
    y.state_word = "固体";
    y.density = 2.2;
  }
  const std::filesystem::path dir = own_temp_path("reactsim_yp_round_trip");
  std::filesystem::create_directories(dir);
  const AnsiString path = (dir / "allyp.txt").string();
  AnsiString error;
  std::vector<AnsiString> bad;
  ASSERT_TRUE(save_yp_db(w, path, error, &bad)) << error.str();
  // 食盐 has no suffix and H2O(液体) 蒸馏 goes on after its bracket, so two of the four keys are
  // reported. All four are written all the same and must come back in the same places.
  ASSERT_EQ(bad.size(), 2u);
  const DbReport r = load_yp_db(w, path);
  std::filesystem::remove_all(dir);
  EXPECT_TRUE(r.loaded && r.left_out.empty()) << db_report_text(r).str();
  ASSERT_EQ(w.yp_count, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w.yp[static_cast<std::size_t>(i)].yp_name, AnsiString(keys[i])) << i;
}

// Vessels refer to reagents by table index, so a new table would silently turn one substance into
// another. Installing it must look each one up again by key and keep those the new table lacks.
TEST_F(Databases, AReloadKeepsEveryVesselsReagentsByKey) {
  const int v = add(102, 100, 100);
  put(v, "NaCl(溶解)", 0.1);
  // A table without NaCl(溶解) and in another order.
  const std::string text =
      "//\r\n</next>\r\nt\r\nO2(气体)\r\n32\r\n0\r\n气体\r\n3\r\n0\r\n0.00143\r\n100\r\n1000\r\n\r\n0\r\n"
      "</next>\r\nt\r\nH2O(液体)\r\n18\r\n0\r\n液体\r\n2\r\n0\r\n1\r\n100\r\n1000\r\n\r\n0\r\n</over>\r\n";
  auto table = std::make_unique<YpTable>();
  int count = 0;
  ASSERT_TRUE(parse_yp_db(text, "allyp.txt", *table, count).loaded);
  install_yp_table(w, *table, count);
  // Two records come from the text and NaCl(溶解) is carried over because the vessel still uses it,
  // which makes 3. H2O(液体) is the second record, so water_yp becomes 1.
  EXPECT_EQ(w.yp_count, 3);
  EXPECT_EQ(w.yp[w.rq[v].yp[0]].yp_name.str(), "NaCl(溶解)");
  EXPECT_EQ(w.water_yp, 1);
}

// Runs without the fixture, as the parsers need no world. It sets only general rules that hold for
// good and damaged seeds alike: the count stays within the table and the report does not
// contradict itself.
TEST(FuzzSeeds, EverySeedReplaysThroughItsReader) {
  int seeds = 0;
  for (const char* reader : {"reactsim_yp_db", "reactsim_fcs_db"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(LAB_FUZZ_CORPUS) / reader)) {
      const std::string bytes = read_all(entry.path());
      // Starts at an impossible value, so the check for 0 or more also proves that the parser set
      // it, even when it refuses the text.
      int count = -1;
      DbReport r;
      if (std::string(reader) == "reactsim_yp_db") {
        auto t = std::make_unique<YpTable>();
        r = parse_yp_db(bytes, "seed", *t, count);
        EXPECT_LE(count, MAX_YP);
      } else {
        auto t = std::make_unique<FcsTable>();
        r = parse_fcs_db(bytes, "seed", *t, count);
        EXPECT_LE(count, MAX_FCS);
      }
      EXPECT_GE(count, 0);
      // Exactly one of the two must hold: loaded without an error text, or not loaded with one.
      EXPECT_NE(r.loaded, !r.error.IsEmpty()) << entry.path();
      ++seeds;
    }
  }
  // Keeps the test from passing with nothing checked when the seed folders are nearly empty.
  EXPECT_GE(seeds, 10);
}

}  // namespace
}  // namespace reactsim::test
