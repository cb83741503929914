// The experiment text: its writer and reader, the document in memory and in
// files, and the database writers.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/vcl/fileutils.h"
#include "reactsim/db/db_text.h"
#include "reactsim/documents/text_document.h"
#include "reactsim/tests/bench_fixture.h"
#include "reactsim/tests/own_temp_path.h"

namespace reactsim::test {
namespace {

// Splits with the database text's own splitter, so index i here is line i + 1 in the reader's
// messages. The strings are copies that a test can edit and hand to join.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  for (auto l : split_db_lines(text)) out.emplace_back(l);
  return out;
}

// Puts CR LF after the last line as well, so the result of lines_of on a written text goes back to
// the reader in the same form.
std::string join(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// Tests work on the bench w of BenchTest and on doc. Text is either read into a second world
// through read_fresh, to compare it with w, or saved and opened through doc, to see what happens
// to w itself.
class Documents : public BenchTest {
protected:
  // doc is declared at the end of the class but is already constructed when this body runs. It is
  // destroyed before the base class, so nothing may go through this pointer during the base's
  // teardown.
  Documents() { w.ports.documents = &doc; }

  // A bench with one of every kind of record.
  void fill_bench() {
    const int a = add(103, 250, 250, 300, 150);
    put(a, "H2O(液体)", 5);
    put(a, "NaCl(固体)", 0.1);
    w.rq[a].mass[0] = 90;
    // The binding sits at slot 1, the NaCl put in above, and names the variable n1 that is defined
    // further down.
    w.rq[a].mol_bl[1] = "n1";
    w.rq[a].temperature = 35.5;
    // The two extreme reals take the exponent form in the text, 1E-5 and 1.5E20, so the round trip
    // covers that form too.
    w.rq[a].valve = 1e-5;
    w.rq[a].pressure = 1.5e20;
    w.rq[a].picture_file = "pic.bmp";
    w.rq[a].state[2] = 12;
    w.rq[a].caption.lines = {"烧杯", "二"};
    w.rq[a].caption.x = -7;
    // The record is a copy of a database equation with only its type changed. The type is not
    // written, so the reader must give it back empty while the reactants still match the database.
    FANGCHENGSHI& e = w.rq[a].fcs[w.rq[a].fcs_count++];
    e = w.fcs[0];
    e.fcs_type = "离子";
    add(102, 100, 100, -3, 201);
    DAOGUAN& d = w.dg[w.dg_count++];
    d.name = "导管1";
    d.x1 = 10, d.y1 = 20, d.x2 = 30, d.y2 = 40;
    // The tube refers to its apparatus by name and type, not by index; 103 must agree with the
    // type given to add above.
    d.end1_name = w.rq[a].name;
    d.end1_type = 103;
    w.dg_next_number = 2;
    ZHU_SHI_S& n = w.zhu_shi_s_tab[0];
    n.in_use = 1;
    n.x = 60, n.y = 90;
    n.style = 0b1001;
    n.font_name = "宋体";
    // The empty middle line must come back as a line of its own; a reader that skipped blanks
    // would shift what follows.
    n.lines = {"第一行", "", "三"};
    BUTTON& b = w.button_tab[0];
    b.in_use = 1;
    b.x = 120, b.y = 30;
    b.caption = "开始";
    FUN_GRAPH& g = w.fun_graph_tab[0];
    g.in_use = 1;
    g.x = 240, g.y = 60;
    g.y_bl[1] = "n1";
    g.cur_x[2] = 0.0001;
    // Entry 0 is the time variable that an empty bench also has, so a count of 2 adds just n1 at
    // index 1. The program table below is filled the same way, after the clock program.
    w.bl_tab.count = 2;
    w.bl_tab.items[1].name = "n1";
    w.bl_tab.items[1].kind = 1;
    w.bl_tab.items[1].value = "0.1";
    w.cx_tab.count = 2;
    w.cx_tab.items[1].event_kind = 2;
    w.cx_tab.items[1].line_count = 2;
    w.cx_tab.items[1].lines[0] = "n1=n1+1";
    w.cx_tab.items[1].lines[1] = "pause";
  }

  // Reads text into a fresh world with the same databases.
  std::unique_ptr<World> read_fresh(const std::string& text, DocumentRead* out = nullptr) {
    auto fresh = std::make_unique<World>();
    // A version 1 text stores no zoom, so the zoom set here is the one its positions are scaled
    // by. The databases are copied because reagent names are looked up in them and the resulting
    // indices are compared with those of w.
    fresh->zoom = w.zoom;
    fresh->yp = w.yp;
    fresh->yp_count = w.yp_count;
    fresh->fcs = w.fcs;
    fresh->fcs_count = w.fcs_count;
    // Reading fills these tables and install_bench moves them into the world only after success.
    // On a refusal the test is marked failed, but the caller still gets a world it can
    // dereference, with no bench installed.
    auto t = std::make_unique<BenchTables>();
    const DocumentRead r = read_experiment(text, *fresh, 0, *t);
    if (out) *out = r;
    EXPECT_TRUE(r.ok) << r.error.str() << " line " << r.line;
    if (r.ok) install_bench(*fresh, std::move(*t), bench_pictures(*fresh));
    return fresh;
  }

  // Removes what an earlier run of the same test left and makes the folder anew. The caller
  // deletes it at its end, so a test stopped by an ASSERT leaves its files until the next run.
  std::filesystem::path temp_dir() {
    auto p = own_temp_path("reactdoc_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
  }

  // With mode 0, save_file and open_file use the text in doc_list and the path is left empty; with
  // mode 1 they use the file at the path.
  TextDocument doc;
};

TEST_F(Documents, RealsTakeTheDocumentsFifteenDigitForm) {
  // Fifteen significant digits hide binary noise: 0.1 + 0.2 is 0.30000000000000004 and gives 0.3.
  // They also set the upper bound for plain notation, since 999999999999999 has fifteen digits and
  // 1e15 has sixteen. On the small side 0.0001 stays plain and 1e-5 does not. The exponent has no
  // plus sign or padding, and minus zero loses its sign.
  const std::pair<double, const char*> cases[] = {
      {20.0, "20"},
      {0.5, "0.5"},
      {0.0001, "0.0001"},
      {1e-5, "1E-5"},
      {1.5e20, "1.5E20"},
      {-2.25, "-2.25"},
      {0.1 + 0.2, "0.3"},
      {1e15, "1E15"},
      {999999999999999.0, "999999999999999"},
      {-0.0, "0"},
      {1.0 / 3, "0.333333333333333"},
  };
  for (const auto& [v, text] : cases) EXPECT_EQ(document_real(v), text) << v;
}

TEST_F(Documents, ABenchWrittenAndReadBackGivesTheSameTextAndRecords) {
  fill_bench();
  const std::string text = write_experiment(w);
  const auto lines = lines_of(text);
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], "Melkaron Quenvar V3.0");
  EXPECT_EQ(lines[1], "2");
  EXPECT_EQ(lines[3], "1");
  auto back = read_fresh(text);
  // Equal text shows that what was written survives, but a field missing from both writer and
  // reader would pass unseen. The record checks below cover that for chosen fields.
  EXPECT_EQ(write_experiment(*back), text);
  const RONGQI& r = back->rq[0];
  EXPECT_EQ(r.yp_count, 2);
  // The index found in w is valid for the other world because read_fresh copied the same reagent
  // table.
  EXPECT_EQ(r.yp[1], find_yp_index(w, "NaCl(固体)"));
  EXPECT_EQ(r.mass[0], 90);
  EXPECT_EQ(r.mol_bl[1], AnsiString("n1"));
  EXPECT_EQ(r.temperature, 35.5);
  EXPECT_EQ(r.picture_file, AnsiString("pic.bmp"));
  EXPECT_EQ(r.caption.lines, (std::vector<AnsiString>{"烧杯", "二"}));
  EXPECT_EQ(r.caption.x, -7);
  ASSERT_EQ(r.fcs_count, 1);
  EXPECT_EQ(r.fcs[0].reactants[0], w.fcs[0].reactants[0]);
  EXPECT_TRUE(r.fcs[0].fcs_type.IsEmpty());  // the type is not stored
  EXPECT_TRUE(r.fcs[0].resolved);
  EXPECT_EQ(back->dg[0].end1_name, w.rq[0].name);
  EXPECT_EQ(back->zhu_shi_s_tab[0].lines, w.zhu_shi_s_tab[0].lines);
  EXPECT_EQ(back->zhu_shi_s_tab[0].style, 0b1001);
  EXPECT_EQ(back->button_tab[0].caption, AnsiString("开始"));
  EXPECT_EQ(back->fun_graph_tab[0].y_bl[1], AnsiString("n1"));
  EXPECT_EQ(back->bl_tab.count, 2);
  EXPECT_EQ(back->bl_tab.items[1].kind, 1);
  EXPECT_EQ(back->cx_tab.count, 2);
  EXPECT_EQ(back->cx_tab.items[1].lines[1], AnsiString("pause"));
}

TEST_F(Documents, AnEmptyBenchIsTheHeaderAndEmptySections) {
  // The next numbers are stored beside the counts, so they survive even when no apparatus or tube
  // is left.
  w.rq_next_number = 4;
  w.dg_next_number = 7;
  const auto lines = lines_of(write_experiment(w));
  // header, variables (count 1 and the time variable), curves 0, notes 0,
  // programs (count 1, the clock program's head), zoom, buttons 0.
  const std::vector<std::string> head = {"Melkaron Quenvar V3.0", "0", "4", "0", "7", "1"};
  ASSERT_GE(lines.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6), head);
  // In order: the six lines above, seven for the time variable, the curve count, the note count,
  // the program count, four for the clock program's head, the zoom and the button count, 22 in
  // all.
  EXPECT_EQ(lines.size(), 6u + 7 + 1 + 1 + 1 + 4 + 1 + 1);
  EXPECT_EQ(lines.back(), "0");
  EXPECT_EQ(lines[lines.size() - 2], "1");
}

TEST_F(Documents, PositionsAreStoredAtZoomOne) {
  add(102, 100, 100, 300, 150);
  w.zoom = 1.5;
  w.zhu_shi_s_tab[0].in_use = 1;
  w.zhu_shi_s_tab[0].x = 30;
  w.button_tab[0].in_use = 1;
  w.button_tab[0].x = 90;
  auto lines = lines_of(write_experiment(w));
  // The writer divides by the zoom: 300 / 1.5 is 200 and, on the next line, 150 / 1.5 is 100.
  // Reading multiplies again, which is why the bench positions below come back unchanged.
  EXPECT_EQ(lines[5 + 4], "200");  // line 5 of the apparatus group
  EXPECT_EQ(lines[5 + 5], "100");
  auto back = read_fresh(join(lines));
  EXPECT_EQ(back->zoom, 1.5);
  EXPECT_EQ(back->rq[0].x, 300);
  EXPECT_EQ(back->zhu_shi_s_tab[0].x, 30);
  EXPECT_EQ(back->button_tab[0].x, 90);
  // Stored positions that do not come from this zoom: trunc(s x 1.5 + 0.5).
  const std::pair<const char*, int> stored[] = {{"201", 302}, {"-3", -4}, {"0", 0}, {"1", 2}};
  // 201 gives 301.5 + 0.5 = 302, and 1 gives 1.5 + 0.5 = 2. For -3 the sum is -4.5 + 0.5 = -4, and
  // for 0 it is 0.5, cut to 0.
  for (const auto& [s, x] : stored) {
    lines[5 + 4] = s;
    EXPECT_EQ(read_fresh(join(lines))->rq[0].x, x) << s;
  }
}

TEST_F(Documents, TheFourHeadersAndTheOlderVersions) {
  fill_bench();
  w.zoom = 2;
  const std::string text = write_experiment(w);
  auto lines = lines_of(text);
  for (const char* h : {"Melkaron Quenvar Dorlek V3.0", "Melkaron Quenvar V3.0"}) {
    lines[0] = h;
    // Both version 3 headers are read alike, but the writer knows one form, so the text written
    // again carries the header of text whichever was read.
    EXPECT_EQ(write_experiment(*read_fresh(join(lines))), text) << h;
  }
  // Version 2 and 1: the three reserved texts and the 20 extra integers are
  // not stored; a version 2 program stores 500 lines; version 1 has no zoom,
  // buttons or labels.
  auto older = [&](int version) {
    std::vector<std::string> out;
    out.push_back(version == 1 ? "Melkaron Quenvar Dorlek V1.0" : "Melkaron Quenvar Dorlek V2.0");
    // One apparatus with next number 5, then no tubes with next number 0; with the header these
    // make the five lines before the first apparatus group.
    out.insert(out.end(), {"1", "5", "0", "0"});
    // The current writer produces the apparatus group, and the ranges copied below leave out what
    // older versions lack. The temporary world lives to the end of this statement, long enough for
    // its text to be split.
    const auto one = lines_of(write_experiment(*[&] {
      auto v = std::make_unique<World>();
      v->yp = w.yp;
      v->yp_count = w.yp_count;
      v->rq_count = 1;
      v->rq[0].in_use = 1;
      v->rq[0].name = "容器1";
      v->rq[0].type = 102;
      v->rq[0].x = 40;
      return v;
    }()));
    // Lines 1-31 of the apparatus, then 35-41 (no reagents), 0 equations.
    out.insert(out.end(), one.begin() + 5, one.begin() + 5 + 31);
    out.insert(out.end(), one.begin() + 5 + 34, one.begin() + 5 + 41);
    out.push_back("0");
    out.insert(out.end(), {"1", "0", "0", "0", "t", "", "0", "0"});  // one variable
    out.insert(out.end(), {"0", "0"});                               // curves, notes
    if (version == 1) return join(out);
    // One program and its four head lines. The 500 lines that follow are stored whatever the
    // program's length; here three hold text and 497 are empty.
    out.insert(out.end(), {"1", "3", "3", "0", "0"});
    for (int l = 0; l < 500; ++l) out.push_back(l < 3 ? "x=" + std::to_string(l) : "");
    out.push_back("1.5");
    return join(out);
  };
  w.zoom = 1.25;
  auto v2 = read_fresh(older(2));
  // The stored x of 40 is scaled by the file's own zoom, 40 x 1.5 = 60. The version 1 text below
  // has none, so the world's 1.25 applies and gives 50.
  EXPECT_EQ(v2->rq[0].x, 60);
  EXPECT_EQ(v2->zoom, 1.5);
  EXPECT_EQ(v2->cx_tab.items[0].line_count, 3);
  EXPECT_EQ(v2->cx_tab.items[0].lines[2], AnsiString("x=2"));
  EXPECT_EQ(v2->rq[0].state[2], 10);
  EXPECT_EQ(v2->rq[0].state[1], 0);
  auto v1 = read_fresh(older(1));
  EXPECT_EQ(v1->zoom, 1.25);  // the zoom in force stays
  EXPECT_EQ(v1->rq[0].x, 50);
  EXPECT_EQ(v1->cx_tab.count, 1);  // the program table as it was
  // A version 2 program that stores 3 lines instead of 500 is cut short.
  std::string short2 = older(2);
  DocumentRead r;
  auto t = std::make_unique<BenchTables>();
  auto cut = lines_of(short2);
  // The last line is the zoom and the 500 before it are the program. This removes 497 of them and
  // keeps the first three and the zoom, so the reader, still expecting 500, runs out of text.
  cut.erase(cut.begin() + static_cast<long>(cut.size()) - 498, cut.end() - 1);
  r = read_experiment(join(cut), w, 0, *t);
  EXPECT_FALSE(r.ok);
}

TEST_F(Documents, StyleFlagsCountOnlyAnExactOne) {
  w.zhu_shi_s_tab[0].in_use = 1;
  auto lines = lines_of(write_experiment(w));
  // header 5, the variable section 8 (the time variable), the curve and the
  // annotation counts: the note's group starts at line 16.
  const std::size_t note = 5 + 8 + 1 + 1;
  ASSERT_EQ(lines[note - 1], "1");
  // Padded digits, a word and a 2 are read as off without refusing the document, unlike a bad
  // value in a number field, which stops the reading.
  const std::pair<std::array<const char*, 4>, int> cases[] = {
      {{"1", "0", "0", "1"}, 0b1001}, {{" 1", "yes", "1 ", "2"}, 0}, {{"1", "1", "1", "1"}, 0b1111}};
  for (const auto& [flags, style] : cases) {
    for (std::size_t k = 0; k < 4; ++k) lines[note + 10 + k] = flags[k];
    EXPECT_EQ(read_fresh(join(lines))->zhu_shi_s_tab[0].style, style) << flags[0];
  }
}

TEST_F(Documents, ARefusedTextChangesNothing) {
  fill_bench();
  const std::string good = write_experiment(w);
  auto lines = lines_of(good);
  // Puts the good text in memory. The extra apparatus added next makes the bench differ from it,
  // so even a partial install of an edited text would change what write_experiment gives.
  ASSERT_TRUE(doc.save_file(w, "", 0));
  add(102, 100, 100);  // the bench now differs from the text in memory
  const std::string before = write_experiment(w);
  struct Case {
    const char* what;
    std::function<void(std::vector<std::string>&)> edit;
    int line;
    int message;
  };
  const Case cases[] = {
      {"unknown header", [](auto& l) { l[0] = "Melkaron Dorlek V2.0"; }, 1, 37},
      {"word for a number", [](auto& l) { l[5 + 2] = "three"; }, 8, 0},
      {"real for an integer", [](auto& l) { l[5 + 3] = "2.5"; }, 9, 0},
      {"too many apparatus", [](auto& l) { l[1] = "101"; }, 2, 0},
      {"too many reagents", [](auto& l) { l[5 + 40] = "101"; }, 46, 0},
      {"cut short", [](auto& l) { l.resize(l.size() / 2); }, 0, 0},
  };
  for (const Case& c : cases) {
    auto edited = lines;
    c.edit(edited);
    doc.doc_list = join(edited);
    dialogs.messages.clear();
    EXPECT_FALSE(doc.open_file(w, "", 0)) << c.what;
    EXPECT_EQ(write_experiment(w), before) << c.what;
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.what;
    if (c.message == 37) {
      EXPECT_EQ(dialogs.messages[0], "不能打开这个版本的文件。");
    } else if (c.line > 0) {
      EXPECT_NE(dialogs.messages[0].find("(" + std::to_string(c.line) + ")"), std::string::npos)
          << c.what << ": " << dialogs.messages[0];
    }
  }
}

TEST_F(Documents, AnUnknownReagentIsLeftOutAndNamedOnce) {
  const int a = add(102, 100, 100), b = add(102, 100, 100);
  put(a, "H2O(液体)", 1);
  put(a, "NaCl(固体)", 0.2);
  put(a, "HCl(溶解)", 0.3);
  put(b, "NaCl(固体)", 0.4);
  w.rq[a].mol_bl[2] = "n3";
  auto lines = lines_of(write_experiment(w));
  // The name is replaced in both apparatus, yet it must be reported once. In the first, slot 1
  // drops out and HCl moves from slot 2 to slot 1, taking its amount 0.3 and its binding n3 along;
  // the second is left with no reagents.
  for (auto& l : lines)
    if (l == "NaCl(固体)") l = "Unobtainium(固体)";
  DocumentRead r;
  auto back = read_fresh(join(lines), &r);
  EXPECT_EQ(r.unknown_keys, std::vector<AnsiString>{"Unobtainium(固体)"});
  ASSERT_EQ(back->rq[0].yp_count, 2);
  EXPECT_EQ(back->rq[0].mol[1], 0.3);
  EXPECT_EQ(back->rq[0].mol_bl[1], AnsiString("n3"));  // the binding followed its slot
  EXPECT_EQ(back->rq[1].yp_count, 0);
}

TEST_F(Documents, StopReadsThePreRunTextBack) {
  const int a = add(102, 100, 100);
  put(a, "H2O(液体)", 2);
  ASSERT_TRUE(doc.save_file(w, "", 0));
  // Stands for what a run does to the bench. Opening the text in memory must undo both changes,
  // back to amount 2 and temperature 20.
  w.rq[a].mol[0] = 1;
  w.rq[a].temperature = 80;
  ASSERT_TRUE(doc.open_file(w, "", 0));
  EXPECT_EQ(w.rq[a].mol[0], 2);
  EXPECT_EQ(w.rq[a].temperature, 20);
  EXPECT_NE(w.bitmap[static_cast<std::size_t>(BMP_RQ_WORK + a)], nullptr);  // its picture stays
}

TEST_F(Documents, FilesAreReplacedWholeOrNotAtAll) {
  const auto dir = temp_dir();
  const AnsiString path = (dir / "one.cem").string();
  fill_bench();
  ASSERT_TRUE(doc.save_file(w, path, 1));
  const std::string saved = ReadFileBytes(path);
  EXPECT_EQ(saved, write_experiment(w));
  // An unwritable target: a message naming it, the file left as it was.
  std::filesystem::create_directories(dir / "folder.cem");
  dialogs.messages.clear();
  // A folder already holds the target's name, so the write fails whatever rights the account has.
  EXPECT_FALSE(doc.save_file(w, (dir / "folder.cem").string(), 1));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("folder.cem"), std::string::npos);
  // Open of a missing file and of a damaged one: the bench stays.
  add(102, 100, 100);
  const std::string before = write_experiment(w);
  EXPECT_FALSE(doc.open_file(w, (dir / "missing.cem").string(), 1));
  // The header is valid and the failure comes at the second line, where the apparatus count
  // belongs, so this passes the version check before it is refused.
  std::ofstream(dir / "bad.cem", std::ios::binary) << "Melkaron Quenvar V3.0\r\nx\r\n";
  EXPECT_FALSE(doc.open_file(w, (dir / "bad.cem").string(), 1));
  EXPECT_EQ(write_experiment(w), before);
  EXPECT_TRUE(doc.open_file(w, path, 1));
  EXPECT_EQ(write_experiment(w), saved);
  // Neither the successful save nor the failed one may leave a temporary file in the folder.
  for (const auto& e : std::filesystem::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
  std::filesystem::remove_all(dir);
}

TEST_F(Documents, TheDatabasesSavedLoadedAndSavedAgainAreTheSameBytes) {
  const auto dir = temp_dir();
  AnsiString error;
  // The second round starts from records that were loaded from a file, so it shows that loading
  // and saving settle instead of drifting.
  for (int round = 0; round < 2; ++round) {
    const AnsiString yp = (dir / "allyp.txt").string(), fcs = (dir / "allfcs.txt").string();
    ASSERT_TRUE(save_yp_db(w, yp, error)) << error.str();
    ASSERT_TRUE(save_fcs_db(w, fcs, error)) << error.str();
    const std::string yp1 = ReadFileBytes(yp), fcs1 = ReadFileBytes(fcs);
    ASSERT_TRUE(load_yp_db(w, yp).loaded);
    ASSERT_TRUE(load_fcs_db(w, fcs).loaded);
    ASSERT_TRUE(save_yp_db(w, yp, error));
    ASSERT_TRUE(save_fcs_db(w, fcs, error));
    EXPECT_EQ(ReadFileBytes(yp), yp1);
    EXPECT_EQ(ReadFileBytes(fcs), fcs1);
    // The end mark must be the last thing in the file: seven characters and CR LF make the nine.
    EXPECT_EQ(yp1.rfind("</over>\r\n"), yp1.size() - 9);
  }
  EXPECT_FALSE(save_yp_db(w, (dir / "no" / "such" / "folder" / "allyp.txt").string(), error));
  EXPECT_NE(error.str().find("allyp.txt"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST_F(Documents, TheReagentWriterNormalisesEachRecord) {
  struct Case {
    const char* key;
    int32_t state;
    double density;
    const char* written_key;
    int32_t written_state;
    double written_density;
  };
  // The suffix of the key decides the state, so a solid given as 3 becomes 1. A zero density
  // becomes 1.0 for a solid and 0.0013 for a gas, while a dissolved reagent loses its 2. Trailing
  // blanks are cut from the key. A key with no suffix keeps its values and is reported in bad.
  const Case cases[] = {
      {"NaCl(固体)", 3, 0, "NaCl(固体)", 1, 1.0}, {"O2(气体)", 3, 0, "O2(气体)", 3, 0.0013},
      {"NaCl(溶解)", 4, 2, "NaCl(溶解)", 4, 0},   {"石蕊(指示剂)", 6, 0.5, "石蕊(指示剂)", 6, 0.5},
      {"H2O(液体)   ", 2, 1, "H2O(液体)", 2, 1},  {"H2O", 2, 0.5, "H2O", 2, 0.5},
  };
  w.yp_count = 0;
  for (const Case& c : cases) {
    YAOPIN& y = w.yp[static_cast<std::size_t>(w.yp_count++)];
    y = YAOPIN{};
    y.yp_name = c.key;
    y.state = c.state;
    y.density = c.density;
    y.yp_real1 = 7;
  }
  std::vector<AnsiString> bad;
  // Called for its effect on w: the writer corrects the records in place while it builds the text,
  // which is not looked at here.
  yp_db_text(w, &bad);
  EXPECT_EQ(bad, std::vector<AnsiString>{"H2O"});
  for (int i = 0; i < w.yp_count; ++i) {
    const Case& c = cases[i];
    const YAOPIN& y = w.yp[static_cast<std::size_t>(i)];
    EXPECT_EQ(y.yp_name, AnsiString(c.written_key)) << c.key;
    EXPECT_EQ(y.state, c.written_state) << c.key;
    EXPECT_EQ(y.density, c.written_density) << c.key;
    EXPECT_EQ(y.yp_real1, 100);
    EXPECT_EQ(y.yp_real2, 1000);
  }
}

TEST_F(Documents, TheEquationWriterNumbersAndTypesEachRecord) {
  w.fcs_count = 2;
  w.fcs[0].mode = "双向";
  w.fcs[0].fcs_type = "扩展";
  w.fcs[0].reactant_count = 1;
  w.fcs[0].reactants[0] = "H(离子)";
  w.fcs[1].fcs_type = "";
  w.fcs[1].reactant_count = 0;
  w.fcs[1].product_count = 0;
  // This writer also changes the records in w. The ion among the reactants overrides the given
  // type 扩展, an equation without reactants or products becomes 普通, and the numbered text counts
  // from 0, so index 1 gives 方程式1.
  fcs_db_text(w);
  EXPECT_EQ(w.fcs[0].mode, AnsiString("单向"));
  EXPECT_EQ(w.fcs[0].fcs_type, AnsiString("离子"));
  EXPECT_EQ(w.fcs[1].fcs_type, AnsiString("普通"));
  EXPECT_EQ(w.fcs[1].fcs_text, AnsiString("方程式1"));
}

// The harness's seeds: each is refused with a line or read, written, read
// again and written to the same text.
TEST_F(Documents, EverySeedIsReadOrRefusedWithItsLine) {
  int seen = 0, read = 0;
  for (const auto& e : std::filesystem::directory_iterator(std::string(LAB_FUZZ_CORPUS) + "/reactsim_document")) {
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    auto t = std::make_unique<BenchTables>();
    const DocumentRead r = read_experiment(s.str(), w, 0, *t);
    ++seen;
    if (!r.ok) {
      EXPECT_GE(r.line, 1) << e.path();
      continue;
    }
    ++read;
    // Works on a copy of w, so one seed's bench cannot reach the next, while the databases needed
    // to resolve names are kept.
    auto once = std::make_unique<World>(w);
    install_bench(*once, std::move(*t), bench_pictures(*once));
    const std::string text = write_experiment(*once);
    // Compares with the first written text, not with the seed, because an older or loosely written
    // seed need not match the writer's form.
    EXPECT_EQ(write_experiment(*read_fresh(text)), text) << e.path();
  }
  EXPECT_GE(seen, 5);
  EXPECT_GE(read, 6);
}

}  // namespace
}  // namespace reactsim::test
