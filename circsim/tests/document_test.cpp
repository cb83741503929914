// The circuit document: the writer's layout, the round trip, the older
// versions, the refusals (which leave the open experiment as it was), the
// picture blocks, Save, and the fuzz seeds replayed through the reader.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "circsim/documents/ele_document.h"
#include "circsim/documents/opening.h"
#include "circsim/documents/picture_block.h"
#include "circsim/tests/circuit_fixture.h"
#include "circsim/tests/document_samples.h"
#include "fuzz/circsim_document_input.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"

namespace circsim::testing {
namespace {

namespace fs = std::filesystem;

// Takes experiments through the document's writer and reader and compares what comes back. A test
// fills the fixture's world, writes it to a list of lines, perhaps damages the lines or cuts them
// down to an older version, and then reads them into a fresh world or saves them to a file and
// opens that. The files live in a folder made before each test and removed with its contents after
// it.
class DocumentTest : public CircuitTest {
protected:
  // The process id keeps test processes running at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("circsim-doc-" + std::to_string(getpid()));
  void SetUp() override {
    CircuitTest::SetUp();
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    CircuitTest::TearDown();
  }
  static void lines_of(const World& from, TStrings& out) { write_ele(from, out); }
  // Reads `lines` into a fresh world; the refusal is passed on.
  std::unique_ptr<World> read(const TStrings& lines, bool rename = true) {
    // The world read into is separate from w, so both can be compared afterwards. If read_ele
    // throws, the half-filled world is freed on the way out.
    auto fresh = std::make_unique<World>();
    clear_all_obj(*fresh);
    read_ele(lines, *fresh, rename);
    return fresh;
  }
  AnsiString file(const char* name, const TStrings& lines) {
    const AnsiString path((dir / name).string());
    lines.SaveToFile(path);
    return path;
  }
};

TEST_F(DocumentTest, TheEmptyExperimentIsThirtyEightLines) {
  TStringList lines;
  write_ele(w, lines);
  // Even an empty experiment holds the time variable and the clock program. The header and nine
  // empty sections take 19 lines, the variables 2 + 7, the graph and picture sections 2 each, and
  // the programs 2 + 4, which makes 38.
  ASSERT_EQ(lines.Count(), 38);
  const char* expected[] = {"Kestavon 电路部分 v5.0 Quenvar",
                            "fact_two_obj",
                            "0",
                            "hdbzq",
                            "0",
                            "dianxian",
                            "0",
                            "3_15vbiao",
                            "0",
                            "06_3abiao",
                            "0",
                            "ddszkg",
                            "0",
                            "dcjdq",
                            "0",
                            "zhu_shi_s",
                            "0",
                            "heihezi",
                            "0",
                            "bl",
                            "1"};
  for (int k = 0; k < 21; ++k) EXPECT_EQ(lines.Strings(k).str(), expected[k]) << k;
  EXPECT_EQ(lines.Strings(23).str(), "t");
  EXPECT_EQ(lines.Strings(28).str(), "fun_graph");
  EXPECT_EQ(lines.Strings(30).str(), "图片");
  EXPECT_EQ(lines.Strings(31).str(), "0");
  EXPECT_EQ(lines.Strings(32).str(), "程序");
  EXPECT_EQ(lines.Strings(33).str(), "1");
}

TEST_F(DocumentTest, EveryKindReadsBackAndWritesTheSameLines) {
  fill_every_kind(w);
  TStringList first, second;
  write_ele(w, first);
  auto back = read(first);
  write_ele(*back, second);
  // Equal text shows that the reader and the writer agree with each other, but a field that both
  // of them drop or both confuse would pass. The checks below therefore compare single fields with
  // the values that were filled in.
  EXPECT_EQ(first.Text().str(), second.Text().str());

  const World& b = *back;
  EXPECT_EQ(two_obj_count(b), 2);
  EXPECT_EQ(b.fact_two_obj_tab[0].name.str(), "小灯泡1");
  EXPECT_EQ(b.fact_two_obj_tab[0].state, 3);
  EXPECT_EQ(b.fact_two_obj_tab[0].broken, 1);
  EXPECT_DOUBLE_EQ(b.fact_two_obj_tab[0].p3, 1e-6);
  EXPECT_DOUBLE_EQ(b.fact_two_obj_tab[0].p4, 8.25);
  EXPECT_EQ(b.dianxian_tab[0].count, 3);
  EXPECT_EQ(b.dianxian_tab[0].pts[2], (Pair{50, -60}));
  EXPECT_EQ(b.dianxian_tab[0].kind, WIRE_CURVED);
  EXPECT_EQ(b.ddszkg_tab[0].link_term, w.ddszkg_tab[0].link_term);
  EXPECT_EQ(b.ddszkg_tab[0].branch1_id, w.ddszkg_tab[0].branch1_id);
  EXPECT_EQ(b.dcjdq_tab[0].coil_id, w.dcjdq_tab[0].coil_id);
  EXPECT_EQ(b.dcjdq_tab[0].k2.id, w.dcjdq_tab[0].k2.id);
  EXPECT_EQ(b.hdbzq_tab[0].ends[2].b, w.hdbzq_tab[0].ends[2].b);
  EXPECT_EQ(b.fact_06_3abiao_tab[0].range, 4);
  EXPECT_TRUE(b.zhu_shi_s_tab[0].font_style == (TFontStyles() << fsBold << fsUnderline));
  EXPECT_EQ(b.zhu_shi_s_tab[0].lines->Count(), 2);
  EXPECT_EQ(b.heihezi_tab[0].password.str(), "abc");
  EXPECT_EQ(b.bl_tab.count, 2);
  EXPECT_EQ(b.bl_tab.items[1].obj_name.str(), "小灯泡1 电压");
  EXPECT_FLOAT_EQ(b.fun_graph_tab[0].x_step, 0.1f);
  EXPECT_EQ(b.fun_graph_bmp[0]->Width(), 240);
  ASSERT_TRUE(b.pic_tab[0].bmp);
  // The one coloured pixel shows that the picture's contents came back, not just its size.
  EXPECT_EQ(b.pic_tab[0].bmp->Canvas->Pixels[1][1], TColor(0x00FF00));
  EXPECT_EQ(b.cx_tab.count, 2);
  EXPECT_EQ(b.cx_tab.items[1].lines[1].str(), "结束");
  EXPECT_EQ(b.cx_tab.items[1].reserve[1], 7);
  // The relay's contact id was the last handed out: the largest own id.
  EXPECT_EQ(b.id_counter, w.dcjdq_tab[0].contact_id);
}

TEST_F(DocumentTest, TheIdCounterIsTheLargestOwnIdNotTheLastRead) {
  fill_every_kind(w);
  // The wires come before the meters and the relays in the document, so a counter taken from the
  // last record read would be far below 9000, and one that took in terminal ids would be 9500.
  w.dianxian_tab[0].id = 9000;
  w.fact_two_obj_tab[0].term_a = 9500;  // a terminal id is no own id
  TStringList lines;
  write_ele(w, lines);
  EXPECT_EQ(read(lines)->id_counter, 9000);
}

TEST_F(DocumentTest, OlderVersionsReadWhatTheyHold) {
  fill_every_kind(w);
  struct Case {
    int version;
    bool black_box;
    // A version 2 document has no range resistances, so the reader supplies 1e8 and 4e8 for the
    // voltmeter and 1e-8 and 4e-8 for the ammeter. The other two versions give back what was
    // written, and only -3 still holds the black box.
    double v_r1, v_r2, a_r1, a_r2;
  } cases[] = {{2, false, 1e8, 4e8, 1e-8, 4e-8}, {3, false, 990, 4000, 0.025, 0.1}, {-3, true, 990, 4000, 0.025, 0.1}};
  // These values differ from the ones the reader supplies, so each case shows whether a resistance
  // was read or filled in.
  w.fact_3_15vbiao_tab[0].r1 = 990;
  w.fact_3_15vbiao_tab[0].r2 = 4000;
  w.fact_06_3abiao_tab[0].r1 = 0.025;
  w.fact_06_3abiao_tab[0].r2 = 0.1;
  for (const Case& c : cases) {
    TStringList lines;
    write_old_version(w, c.version, lines);
    auto b = read(lines);
    EXPECT_DOUBLE_EQ(b->fact_3_15vbiao_tab[0].r1, c.v_r1) << c.version;
    EXPECT_DOUBLE_EQ(b->fact_3_15vbiao_tab[0].r2, c.v_r2) << c.version;
    EXPECT_DOUBLE_EQ(b->fact_06_3abiao_tab[0].r1, c.a_r1) << c.version;
    EXPECT_DOUBLE_EQ(b->fact_06_3abiao_tab[0].r2, c.a_r2) << c.version;
    // The branch id lies behind the place of the two resistances, and the relay's contact id in a
    // later section. Both come out right only if the reader keeps its place when those lines are
    // absent.
    EXPECT_EQ(b->fact_06_3abiao_tab[0].branch2_id, w.fact_06_3abiao_tab[0].branch2_id) << c.version;
    EXPECT_EQ(b->heihezi_tab[0].in_use != 0, c.black_box) << c.version;
    EXPECT_EQ(b->bl_tab.count, 1) << c.version;  // only the time
    EXPECT_EQ(b->dcjdq_tab[0].contact_id, w.dcjdq_tab[0].contact_id) << c.version;
  }
}

TEST_F(DocumentTest, LampsVariablesAndTheTimeAreMendedAsTheyAreRead) {
  fill_every_kind(w);
  // A lamp whose p4 is 0 gets its own resistance there, 10.5 in this sample.
  w.fact_two_obj_tab[0].p4 = 0;  // the lamp
  w.fact_two_obj_tab[1].p4 = 0;  // the cell keeps its 0
  // The time goes back to 0 on reading, whatever value was saved.
  w.bl_tab.items[0].value = "12.5";
  // With renaming on, each .v in the name becomes .u, here twice, while the same letters in the
  // explanation stay as they are.
  w.bl_tab.items[1].name = "小灯泡1.v.v";
  w.zhu_shi_s_tab[0].font_height = 1000000;  // no font dialog sets this
  TStringList lines;
  write_ele(w, lines);
  auto opened = read(lines, true);
  EXPECT_EQ(opened->zhu_shi_s_tab[0].font_height, kLargestDialogFontHeight);
  EXPECT_DOUBLE_EQ(opened->fact_two_obj_tab[0].p4, 10.5);
  EXPECT_DOUBLE_EQ(opened->fact_two_obj_tab[1].p4, 0);
  EXPECT_EQ(opened->bl_tab.items[1].name.str(), "小灯泡1.u.u");
  EXPECT_EQ(opened->bl_tab.items[1].explain.str(), "灯泡两端的电压.v");
  EXPECT_EQ(opened->bl_tab.items[0].value.str(), "0");
  // With the last argument false the names are taken as written.
  auto from_command_line = read(lines, false);
  EXPECT_EQ(from_command_line->bl_tab.items[1].name.str(), "小灯泡1.v.v");
}

TEST_F(DocumentTest, DamagedDocumentsAreRefusedWithTheLineAtFault) {
  fill_every_kind(w);
  TStringList good;
  write_ele(w, good);
  const int parts_count = 2, first_real = 3 + 10;  // the lamp's resistance line
  struct Case {
    const char* what;
    std::function<void(TStrings&)> damage;
    int message_id, line;
  } cases[] = {
      {"trailing blank", [](TStrings& l) { l.SetStrings(0, l.Strings(0) + " "); }, 56, 0},
      {"other case", [](TStrings& l) { l.SetStrings(0, "kestavon 电路部分 v5.0 Quenvar"); }, 56, 0},
      {"201 parts", [&](TStrings& l) { l.SetStrings(parts_count, "201"); }, 56, parts_count},
      {"negative count", [&](TStrings& l) { l.SetStrings(parts_count, "-1"); }, 56, parts_count},
      {"a real that is no number", [&](TStrings& l) { l.SetStrings(first_real, "1,5"); }, 0, first_real},
      {"breaks off",
       [](TStrings& l) {
         while (l.Count() > 200) l.Delete(l.Count() - 1);
       },
       0, 200},
      {"empty", [](TStrings& l) { l.Clear(); }, 56, 0},
  };
  for (const Case& c : cases) {
    TStringList lines;
    // Each case damages its own copy, so the faults do not add up.
    lines.Assign(good);
    c.damage(lines);
    try {
      read(lines);
      // Reading to the end without an exception is itself the failure here.
      ADD_FAILURE() << c.what << ": read";
    } catch (const DocumentRefused& e) {
      EXPECT_EQ(e.message_id, c.message_id) << c.what;
      EXPECT_EQ(e.line, c.line) << c.what;
    }
  }
}

TEST_F(DocumentTest, OpenReplacesTheExperimentOnlyWhenTheDocumentIsWhole) {
  auto other = std::make_unique<World>();
  fill_every_kind(*other);
  TStringList good, damaged;
  write_ele(*other, good);
  damaged.Assign(good);
  damaged.SetStrings(2, "201");
  const AnsiString good_path = file("good.ele", good), damaged_path = file("damaged.ele", damaged);

  // The open experiment, two parts and a file name, has to outlive both failed attempts below.
  cell_and_resistor(3, 1, 2);
  w.ele_file_name = "kept.ele";
  EXPECT_FALSE(open_document(w, damaged_path));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("这不是一个有效的实验文件"), std::string::npos);
  EXPECT_EQ(two_obj_count(w), 2);
  EXPECT_EQ(w.fact_two_obj_tab[0].name.str(), "cell");
  EXPECT_EQ(w.ele_file_name.str(), "kept.ele");

  // A file that is not there gives a message of its own and likewise leaves the experiment alone.
  EXPECT_FALSE(open_document(w, AnsiString((dir / "missing.ele").string())));
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(w.fact_two_obj_tab[0].name.str(), "cell");

  w.editor.view_zoom = 1.5;
  w.obj_bmp[BMP_ROD]->SetSize(6, 84);
  // The pointer is kept, not just the size, because a copy of the image would have the same width.
  const TBitmap* rod = w.obj_bmp[BMP_ROD].get();
  EXPECT_TRUE(open_document(w, good_path));
  EXPECT_EQ(w.obj_bmp[BMP_ROD].get(), rod);  // the part images stay
  EXPECT_EQ(w.obj_bmp[BMP_ROD]->Width(), 6);
  EXPECT_EQ(w.fact_two_obj_tab[0].name.str(), "小灯泡1");
  EXPECT_EQ(w.ele_file_name, good_path);
  EXPECT_EQ(w.ports.prompts, &prompts);       // the services stay
  EXPECT_DOUBLE_EQ(w.editor.view_zoom, 1.5);  // and the view
  // Before the solve (which may hand out ids of its own) the counter is the
  // document's largest own id.
  EXPECT_EQ(read_document(w, good_path)->id_counter, other->id_counter);
}

TEST_F(DocumentTest, TheCommandLineRefusesAHeaderWithMessage80AndKeepsVariableNames) {
  std::vector<int> ids;
  // Notes the id of each message looked up and returns its default text, so the test can tell
  // which message was chosen without depending on the wording.
  prompts.on_translate = [&](int id, const AnsiString& def) {
    ids.push_back(id);
    return def;
  };
  fill_every_kind(w);
  w.bl_tab.items[1].name = "小灯泡1.v";
  TStringList lines;
  write_ele(w, lines);
  const AnsiString good = file("good.ele", lines);
  // The header lacks its last word, and a header has to match as a whole.
  lines.SetStrings(0, "Kestavon 电路部分 v5.0");
  const AnsiString bad = file("bad.ele", lines);
  // The third argument marks the command line. It changes the message for a refused header from 56
  // to 80, and it leaves the variables' names alone, as the last two reads show.
  EXPECT_EQ(read_document(w, bad, true), nullptr);
  EXPECT_EQ(ids, std::vector<int>{80});
  ids.clear();
  EXPECT_EQ(read_document(w, bad, false), nullptr);
  EXPECT_EQ(ids, std::vector<int>{56});
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_EQ(read_document(w, good, true)->bl_tab.items[1].name.str(), "小灯泡1.v");
  EXPECT_EQ(read_document(w, good, false)->bl_tab.items[1].name.str(), "小灯泡1.u");
}

TEST_F(DocumentTest, SaveWritesTheWholeDocumentOrNothing) {
  fill_every_kind(w);
  const AnsiString path((dir / "saved.ele").string());
  ASSERT_TRUE(save_document(w, path));
  TStringList on_disk, expected;
  on_disk.LoadFromFile(path);
  write_ele(w, expected);
  EXPECT_EQ(on_disk.Text().str(), expected.Text().str());
  EXPECT_TRUE(messages.empty());

  // The parent folder does not exist, so the save has to fail with one message that names the
  // file, and it must not create the folder on the way.
  const AnsiString unwritable((dir / "no-such-folder" / "x.ele").string());
  EXPECT_FALSE(save_document(w, unwritable));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("x.ele"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "no-such-folder"));
}

// The digest Save gives is the one the experiment as it stands has; the
// variables' values, which the run changes, do not enter it; any other
// written line does.
TEST_F(DocumentTest, TheSavedDigestIsTheExperimentsLessTheVariablesValues) {
  fill_every_kind(w);
  ASSERT_GT(w.bl_tab.count, 1);
  const AnsiString path((dir / "digest.ele").string());
  std::uint64_t saved = 0;
  ASSERT_TRUE(save_document(w, path, &saved));
  // The digest handed out by the save must equal one computed afresh, otherwise an experiment just
  // saved would already count as changed.
  EXPECT_EQ(saved, edit_digest(w));
  // The file holds the lines the line list is written with, and their digest.
  {
    TStringList lines;
    std::vector<int> value_lines;
    write_ele(w, lines, &value_lines);
    // The file is compared byte for byte with the list's text, so line ends count as well.
    EXPECT_EQ(ReadFileBytes(path), lines.Text().str());
  }
  // A picture enters by its pixels and its size.
  ASSERT_EQ(w.pic_tab[0].in_use, 1);
  TBitmap& picture = *w.pic_tab[0].bmp.get();
  // Guards the access to the third pixel of row 1 just below.
  ASSERT_GT(picture.Width(), 2);
  // Both pixels are noted: the first is changed on purpose, the second has to be put back after
  // the size has been changed and restored.
  const std::uint32_t pixel = picture.Row(1)[2], pixel_at_1_1 = picture.Row(1)[1];
  // Changing a single bit of one pixel is enough to change the digest.
  picture.Row(1)[2] = pixel ^ 0x00010000u;
  EXPECT_NE(edit_digest(w), saved);
  picture.Row(1)[2] = pixel;
  EXPECT_EQ(edit_digest(w), saved);
  const TPixelFormat depth = picture.PixelFormat();
  // The depth enters the digest too, though the picture keeps its size.
  picture.SetPixelFormat(depth == pf32bit ? pf24bit : pf32bit);
  EXPECT_NE(edit_digest(w), saved);
  picture.SetPixelFormat(depth);
  // 2 by 3 has as many pixels as 3 by 2, so a count of pixels would not tell the two apart.
  picture.SetSize(2, 3);
  EXPECT_NE(edit_digest(w), saved);
  picture.SetSize(3, 2);
  // Setting the size back does not by itself bring back the coloured pixel, so it is written again
  // before the digest is compared.
  picture.Row(1)[1] = pixel_at_1_1;
  EXPECT_EQ(edit_digest(w), saved);

  bl_record& v = w.bl_tab.items[1];
  const AnsiString value = v.value, name = v.name, initial = v.init_value;
  v.value = "12.5";
  EXPECT_EQ(edit_digest(w), saved);
  // An empty value is left out of the digest just as a number is.
  v.value = "";
  EXPECT_EQ(edit_digest(w), saved);
  v.value = value;
  // So do the samples of a recording curve and a relay pulled in.
  FUN_GRAPH& g = w.fun_graph_tab[0];
  const double sample = g.cur_y[0];
  g.cur_y[0] = sample + 1;
  EXPECT_EQ(edit_digest(w), saved);
  g.cur_y[0] = sample;
  FACT_dcjdq& relay = w.dcjdq_tab[0];
  // The sample's relay is pulled in. Releasing it must not matter, because the solve sets this
  // state.
  relay.closed = relay.closed ? 0 : 1;
  EXPECT_EQ(edit_digest(w), saved);
  relay.closed = relay.closed ? 0 : 1;
  // And a rheostat's winding as the solve divides it.
  FACT_HDBZQ& rheostat = w.hdbzq_tab[0];
  const double left = rheostat.r_left;
  rheostat.r_left = left + 1;
  EXPECT_EQ(edit_digest(w), saved);
  rheostat.r_left = left;
  // Every edit has its own undo, and the digest has to return to the saved one each time. That
  // shows it depends on the contents alone, and it keeps one edit from hiding the next.
  const struct {
    const char* what;
    std::function<void()> edit, undo;
  } edits[] = {
      {"a variable's name", [&] { v.name = name + "x"; }, [&] { v.name = name; }},
      {"its initial value", [&] { v.init_value = "7"; }, [&] { v.init_value = initial; }},
      {"a part moved", [&] { w.fact_two_obj_tab[0].x += 1; }, [&] { w.fact_two_obj_tab[0].x -= 1; }},
      {"a note moved", [&] { w.zhu_shi_s_tab[0].x += 1; }, [&] { w.zhu_shi_s_tab[0].x -= 1; }},
  };
  for (const auto& e : edits) {
    SCOPED_TRACE(e.what);
    e.edit();
    EXPECT_NE(edit_digest(w), saved);
    e.undo();
    EXPECT_EQ(edit_digest(w), saved);
  }

  // A value moved into the next line is not the same document.
  TStringList lines;
  // Receives the indices of the lines that the digest leaves out, in the order in which they are
  // written.
  std::vector<int> value_lines;
  write_ele(w, lines, &value_lines);
  // The rheostats' four parts of the winding, the relays' states, the
  // notes' widths, the variables' values, then the curve's four samples of
  // each pair.
  const int windings = 4 * hdbzq_count(w), relays = dcjdq_count(w), notes = zhu_shi_s_count(w);
  ASSERT_GT(windings, 0);
  ASSERT_GT(relays, 0);
  ASSERT_GT(notes, 0);
  // The sample has one rheostat, one relay, one note and two variables, so the list holds 4 + 1 +
  // 1 + 2 entries and then the curve's. The value of variable k is therefore at entry 6 + k.
  ASSERT_EQ(value_lines.size(), static_cast<std::size_t>(windings + relays + notes + w.bl_tab.count + 4 * CURVE_PAIRS));
  for (int k = 0; k < w.bl_tab.count; ++k)
    EXPECT_EQ(lines.Strings(value_lines[static_cast<std::size_t>(windings + relays + notes + k)]).str(),
              w.bl_tab.items[static_cast<std::size_t>(k)].value.str());
  // The lines are the same in both calls and only the last index left out moves on by one, so the
  // digest must also depend on which line is left out.
  std::vector<int> shifted = value_lines;
  ++shifted.back();
  EXPECT_NE(edit_digest(lines, shifted), edit_digest(lines, value_lines));
}

TEST(PictureBlock, BytesBecomeLinesOfDigitsAndComeBack) {
  // The sizes cover an empty picture, one shorter than a full line, exactly one and two full
  // lines, and 2500 = 2 * 1024 + 452, which has both full lines and a remainder.
  for (std::size_t size : {std::size_t(0), std::size_t(5), std::size_t(1024), std::size_t(2048), std::size_t(2500)}) {
    std::vector<std::uint8_t> bytes(size);
    // 37 is odd, so 256 bytes in a row take every value once and each pair of digits gets tested.
    for (std::size_t k = 0; k < size; ++k) bytes[k] = static_cast<std::uint8_t>(k * 37 + 11);
    if (size >= 2) bytes[0] = 0x42, bytes[1] = 0x4D;
    TStringList lines;
    lines.Add("before");
    write_picture_block(bytes, lines);
    lines.Add("after");
    const int n = static_cast<int>(size / 1024);
    // The five are the two marker lines, the count, the remainder and the last line of digits,
    // which is written even when it is empty. For 2500 bytes that makes 7 lines, the last data
    // line with 904 digits.
    ASSERT_EQ(lines.Count(), n + 5) << size;
    EXPECT_EQ(lines.Strings(1).str(), std::to_string(n));
    EXPECT_EQ(lines.Strings(2).str(), std::to_string(size % 1024));
    for (int k = 0; k < n; ++k) EXPECT_EQ(lines.Strings(3 + k).Length(), 2048);
    EXPECT_EQ(lines.Strings(3 + n).Length(), static_cast<int>(2 * (size % 1024)));
    if (size >= 2) { EXPECT_EQ(lines.Strings(3).SubString(1, 4).str(), "424D"); }
    // The position starts on the block's count line and must end on the line just behind the
    // block, where the caller reads on.
    int pos = 1;
    EXPECT_EQ(read_picture_block(lines, pos), bytes) << size;
    EXPECT_EQ(lines.Strings(pos).str(), "after");
  }
}

TEST(PictureBlock, BrokenBlocksAreRefusedAndNothingIsTaken) {
  const std::string full(2048, 'A');
  struct Case {
    const char* what;
    // The lines are the count of full lines, the remainder and the digits. A remainder of 1024 is
    // refused because it would be another full line, and G because it is no hexadecimal digit.
    std::vector<const char*> lines;
  } cases[] = {
      {"negative count", {"-1", "0", ""}},    {"remainder 1024", {"0", "1024", ""}},
      {"short line", {"1", "0", "ABCD", ""}}, {"odd digit", {"0", "2", "ABCG"}},
      {"missing lines", {"3", "0", ""}},      {"count not a number", {"x", "0", ""}},
  };
  for (const Case& c : cases) {
    TStringList lines;
    for (const char* l : c.lines) lines.Add(l);
    int pos = 0;
    EXPECT_THROW(read_picture_block(lines, pos), BrokenPictureBlock) << c.what;
    // The position moves only when the whole block has been read, so a caller still knows where
    // the broken block began.
    EXPECT_EQ(pos, 0) << c.what;
  }
}

TEST_F(DocumentTest, AnUndecodablePictureIsLeftOutWithOneMessage) {
  fill_every_kind(w);
  w.pic_tab[1] = w.pic_tab[0];
  // The second picture is a copy of the first, and its x tells the two apart once they have been
  // read.
  w.pic_tab[1].x = 77;
  TStringList lines;
  write_ele(w, lines);
  // The first picture's BMP bytes become noise of the same length.
  const int block = lines.IndexOf("图片") + 7;  // count, x, y, in use, N, R
  // Zeros of the same length are valid digits, so the block itself still reads and only the
  // decoding of the picture fails. A wrong length would have the whole document refused.
  std::string noise(lines.Strings(block).Length(), '0');
  lines.SetStrings(block, AnsiString(noise));
  const AnsiString path = file("noise.ele", lines);
  EXPECT_TRUE(open_document(w, path));
  EXPECT_EQ(messages.size(), 1u);
  // The picture that could be read moves up into the first slot and leaves no gap behind.
  EXPECT_EQ(w.pic_tab[0].x, 77);
  EXPECT_EQ(w.pic_tab[1].in_use, 0);
}

// Without the macro the path is relative, so the test then has to run from the folder that holds
// fuzz.
fs::path corpus_dir() {
#ifdef CIRCSIM_FUZZ_CORPUS
  return fs::path(CIRCSIM_FUZZ_CORPUS) / "circsim_document";
#else
  return fs::path("fuzz/corpus/circsim_document");
#endif
}

TEST(DocumentSeeds, ReplayThroughTheReader) {
  int seeds = 0, read_whole = 0;
  for (const auto& entry : fs::directory_iterator(corpus_dir())) {
    std::ifstream f(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Each seed goes through the fuzzer's own entry point first and is then read once more, to
    // count those that make a whole document.
    fuzz_document_one_input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    TStringList lines;
    lines.SetText(AnsiString(bytes));
    auto fresh = std::make_unique<World>();
    read_whole += fuzz_read(lines, *fresh, true) ? 1 : 0;
    ++seeds;
  }
  // The lower bounds keep the test from passing on an empty folder or on seeds that are all
  // refused.
  EXPECT_GE(seeds, 6);
  EXPECT_GE(read_whole, 4);  // the every-kind and older-version seeds
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// The examples shipped beside the program open and solve as a class would
// see them.
TEST_F(CircuitTest, TheExamplesOpenAndSolve) {
  namespace fs = std::filesystem;
#ifdef CIRCSIM_FUZZ_CORPUS
  // The examples are found from the corpus folder, two levels up and then down into circsim/res.
  const fs::path examples =
      fs::path(CIRCSIM_FUZZ_CORPUS).parent_path().parent_path() / "circsim" / "res" / "Electricity example";
#else
  const fs::path examples = fs::path("circsim/res/Electricity example");
#endif
  ASSERT_TRUE(open_document(w, AnsiString((examples / "Ohm's law.ele").string())));
  const FACT_TWO_OBJ* ammeter = nullptr;
  const FACT_TWO_OBJ* voltmeter = nullptr;
  // The meters are looked up by type, so the order of the parts in the example does not matter; if
  // there were several of a type, the last would be used.
  for (int k = 0; k < two_obj_count(w); ++k) {
    if (w.fact_two_obj_tab[k].type == T_AMMETER) ammeter = &w.fact_two_obj_tab[k];
    if (w.fact_two_obj_tab[k].type == T_VOLTMETER) voltmeter = &w.fact_two_obj_tab[k];
  }
  ASSERT_TRUE(ammeter && voltmeter);
  // 6 V over 10 ohm, both meters wired "+" towards the pack's "+": they read
  // positive (a voltmeter shows vb - va, an ammeter -i).
  EXPECT_NEAR(-ammeter->i, 0.6, 1e-6);
  EXPECT_NEAR(voltmeter->vb - voltmeter->va, 6.0, 1e-6);

  // Opening another document replaces the contents of w, so the two pointers must not be used for
  // the first example's meters from here on.
  ASSERT_TRUE(open_document(w, AnsiString((examples / "cell switch and lamp.ele").string())));
  // This example relies on the lamp being its third part, which the type check confirms before the
  // current is read.
  const FACT_TWO_OBJ& lamp = w.fact_two_obj_tab[2];
  ASSERT_EQ(lamp.type, T_LAMP);
  EXPECT_GT(std::fabs(lamp.i), 0.1);  // the switch is closed: the lamp is lit
  EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace circsim::testing
