// Copy, Cut and Paste of one object.
#include <gtest/gtest.h>

#include <set>

#include "circsim/editing/clipboard.h"
#include "circsim/editing/object_commands.h"
#include "circsim/tests/circuit_fixture.h"
#include "circsim/tests/document_samples.h"

namespace circsim::testing {
namespace {

// Copies one object out of the workspace as lines of text, pastes those lines back and compares
// the result with the original. copy() selects a slot and fills the shared list text, and paste()
// reads that same list, so a test has to copy, or fill text itself, before it pastes. Around a
// paste the tests record the id counter, wire count or table counts, which shows what a paste adds
// and that a refused one adds nothing. The last test feeds stored byte inputs to the fuzz harness
// instead.
class ClipboardTest : public CircuitTest {
protected:
  ObjectClipboard clip;
  TStringList text;

  void select(int type, int slot) {
    w.editor.sel_type = type;
    w.editor.sel_index = slot;
  }
  bool copy(int type, int slot) {
    select(type, slot);
    return clip.copy(w, text);
  }
  ObjectClipboard::Pasted paste(int X = 150, int Y = 100) { return clip.paste(w, text, X, Y); }
  std::vector<std::string> lines(const TStrings& t) {
    std::vector<std::string> out;
    for (const AnsiString& l : t) out.push_back(l.str());
    return out;
  }
};

TEST_F(ClipboardTest, EveryKindPastesAsACopyWithItsOwnNameAndPlace) {
  fill_every_kind(w);
  const struct {
    int type;
    // Indexes count from 0, with the header at 0 and the kind's tag at 1. A line outside the set
    // must come out identical in both texts.
    std::set<int> differing;  // lines that name or place the copy
    const char* tag;
  } kinds[] = {
      {T_LAMP, {3, 7, 8}, "fact_two_obj"},        {T_RHEOSTAT, {3, 4, 5}, "hdbzq"},
      {T_DUAL_VOLTMETER, {3, 4, 5}, "3_15vbiao"}, {T_DUAL_AMMETER, {3, 4, 5}, "06_3abiao"},
      {T_DOUBLE_SWITCH, {4, 5}, "ddszkg"},        {T_RELAY, {4, 5}, "dcjdq"},
      {TOOL_ANNOTATION, {4, 5}, "zhu_shi_s"},     {TOOL_PICTURE, {3, 4}, "pic"},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.tag);
    ASSERT_TRUE(copy(k.type, 0));
    EXPECT_EQ(text.Strings(0).str(), CLIPBOARD_HEADER);
    EXPECT_EQ(text.Strings(1).str(), k.tag);
    const ObjectClipboard::Pasted p = paste(400, 300);
    ASSERT_FALSE(p.refused);
    // Slot 0 still holds the original, so a copy can only be in 1 or later.
    ASSERT_GE(p.slot, 1);
    TStringList original, copied;
    select(k.type, 0);
    // Both objects are written out after the paste into lists of their own, so text stays as it
    // was pasted.
    ASSERT_TRUE(clip.copy(w, original));
    select(k.type, p.slot);
    ASSERT_TRUE(clip.copy(w, copied));
    const auto a = lines(original), b = lines(copied);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!k.differing.count(static_cast<int>(i))) { EXPECT_EQ(a[i], b[i]) << "line " << i; }
    // A std::set is ordered, so begin() is the lowest index, 3 for the lamp and 4 for the relay.
    // Only this line has to differ; the other listed ones may coincide.
    EXPECT_NE(a[*k.differing.begin()], b[*k.differing.begin()]);
  }
  EXPECT_EQ(w.ddszkg_tab[1].name.str(), w.ddszkg_tab[0].name.str());  // switches keep the name
  EXPECT_EQ(w.zhu_shi_s_tab[1].x, 400);                               // screen pixels as they are
  EXPECT_EQ(w.pic_tab[1].bmp->Canvas->Pixels[1][1], w.pic_tab[0].bmp->Canvas->Pixels[1][1]);
}

TEST_F(ClipboardTest, PastedResistorsAreNumberedAfterTheCopiedNameAndTakeThreeIds) {
  add_part(T_RESISTOR, 5, 0, "电阻1");
  ASSERT_TRUE(copy(T_RESISTOR, 0));
  // Each resistor takes three ids, its own id last. With a counter of 10 the first copy gets
  // term_a 11 and id 13, and the second gets id 16.
  const int ids = w.id_counter;
  EXPECT_EQ(paste().slot, 1);
  EXPECT_EQ(paste().slot, 2);
  EXPECT_EQ(part(1).name.str(), "电阻1_1");
  EXPECT_EQ(part(2).name.str(), "电阻1_2");
  EXPECT_EQ(part(1).term_a, ids + 1);
  EXPECT_EQ(part(1).id, ids + 3);
  EXPECT_EQ(part(2).id, ids + 6);
  EXPECT_DOUBLE_EQ(part(2).r, 5.0);
  EXPECT_EQ(wire_count(w), 0);
  // The first copy deleted, its number is free again.
  select(T_RESISTOR, 1);
  // Deletion works on the editor's selection, so slot 1 is selected first. The next check goes
  // through the slot that paste() answers, not a fixed one.
  ASSERT_TRUE(delete_selected(w));
  EXPECT_EQ(part(paste().slot).name.str(), "电阻1_1");
  // A user variable bearing a candidate's name skips it.
  w.bl_tab.items[static_cast<std::size_t>(w.bl_tab.count++)].name = "电阻1_3.u";
  // Suffixes 1 and 2 are borne by parts and 3 by the variable, so the first free one is 4.
  EXPECT_EQ(part(paste().slot).name.str(), "电阻1_4");
}

TEST_F(ClipboardTest, DevicesBringTheirInternalWires) {
  fill_every_kind(w);
  const struct {
    int type;
    int wires;
  } cases[] = {{T_RHEOSTAT, 3}, {T_DUAL_VOLTMETER, 1}, {T_DUAL_AMMETER, 1}, {T_DOUBLE_SWITCH, 1}, {T_RELAY, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_TRUE(copy(c.type, 0));
    const int before = wire_count(w), id = w.id_counter;
    ASSERT_FALSE(paste().refused);
    ASSERT_EQ(wire_count(w), before + c.wires);
    // Six ids for the device, six more for the rheostat alone, and one for each wire: 6 + 6 + 3 =
    // 15 for a rheostat, 7 for a dual voltmeter, 6 for a relay.
    EXPECT_EQ(w.id_counter, id + 6 + (c.type == T_RHEOSTAT ? 6 : 0) + c.wires);
    for (int k = before; k < before + c.wires; ++k) {
      EXPECT_EQ(w.dianxian_tab[k].kind, WIRE_INTERNAL);
      // Ids above the earlier counter were handed out by this paste, so both ends join the copy
      // and not a terminal of the original.
      EXPECT_GT(w.dianxian_tab[k].end1, id);
      EXPECT_GT(w.dianxian_tab[k].end2, id);
    }
  }
}

TEST_F(ClipboardTest, APartLandsUnderThePointerThroughTheView) {
  add_part(T_RESISTOR, 1, 0, "R");
  ASSERT_TRUE(copy(T_RESISTOR, 0));
  w.editor.view_zoom = 1.2;
  w.editor.view_dx = 30;
  w.editor.view_dy = 12;
  const int k = paste(150, 100).slot;
  // The view's shift is taken off before the zoom is divided out: (150 - 30) / 1.2 = 100, and (100
  // - 12) / 1.2 = 73.3, which is kept as 73.
  EXPECT_EQ(part(k).x, 100);
  EXPECT_EQ(part(k).y, 73);
}

TEST_F(ClipboardTest, AFullTableRefusesWithItsMessageAndAddsNothing) {
  for (int k = 0; k < 198; ++k) add_part(T_RESISTOR, 1);
  ASSERT_TRUE(copy(T_RESISTOR, 0));
  // Both counters are read before the attempt, because a refused paste may use up neither ids nor
  // variable entries.
  const int ids = w.id_counter, vars = w.bl_tab.count;
  EXPECT_TRUE(paste().refused);
  EXPECT_EQ(two_obj_count(w), 198);
  EXPECT_EQ(w.id_counter, ids);
  EXPECT_EQ(w.bl_tab.count, vars);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "实验室中的元件已经用完了。");
}

TEST_F(ClipboardTest, TextThatIsNoObjectAddsNothing) {
  add_part(T_RESISTOR, 1, 0, "R");
  ASSERT_TRUE(copy(T_RESISTOR, 0));
  TStringList good;
  // Every case damages text in place, so an intact copy is kept to start the next case from.
  good.Assign(text);
  const struct {
    const char* what;
    std::function<void(TStringList&)> damage;
    bool refused;
  } cases[] = {
      {"two lines", [](TStringList& t) { t.Delete(2), t.Delete(2); }, true},
      {"a kind code that is no number", [](TStringList& t) { t.SetStrings(2, "x"); }, true},
      {"a real that is no number", [](TStringList& t) { t.SetStrings(10, "1,5e"); }, true},
      {"the last line missing", [](TStringList& t) { t.Delete(t.Count() - 1); }, true},
      {"a kind code of no object", [](TStringList& t) { t.SetStrings(2, "77"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    text.Assign(good);
    c.damage(text);
    // Messages pile up over the loop, so they are cleared to count those of one case.
    messages.clear();
    const int ids = w.id_counter;
    const ObjectClipboard::Pasted p = paste();
    EXPECT_EQ(p.refused, c.refused);
    EXPECT_EQ(p.slot, -1);
    EXPECT_EQ(messages.size(), c.refused ? 1u : 0u);
    EXPECT_EQ(two_obj_count(w), 1);
    EXPECT_EQ(w.id_counter, ids);
  }
}

TEST_F(ClipboardTest, APicturesTextCarriesItsPictureToAnotherProgram) {
  fill_every_kind(w);
  select(0, -1);
  TStringList before;
  // A line already in the list shows that a copy which returns false leaves its target untouched.
  before.Add("kept");
  EXPECT_FALSE(clip.copy(w, before));  // nothing selected
  select(TOOL_BLACK_BOX, 0);
  EXPECT_FALSE(clip.copy(w, before));
  EXPECT_EQ(lines(before), std::vector<std::string>{"kept"});
  ASSERT_TRUE(copy(TOOL_PICTURE, 0));
  // This clipboard has never copied anything, so the picture it pastes can only come out of the
  // text.
  ObjectClipboard other;  // another running program
  const int pictures = 1;
  ASSERT_FALSE(other.paste(w, text, 1, 1).refused);
  ASSERT_EQ(w.pic_tab[pictures].in_use, w.pic_tab[0].in_use);
  ASSERT_TRUE(w.pic_tab[pictures].bmp);
  EXPECT_EQ(w.pic_tab[pictures].bmp->Width(), w.pic_tab[0].bmp->Width());
  EXPECT_EQ(w.pic_tab[pictures].bmp->Height(), w.pic_tab[0].bmp->Height());
  // A later Copy of a part changes nothing of the picture's text.
  TStringList part_text;
  select(T_LAMP, 0);
  // The same clipboard now copies a lamp between the picture's copy and its next paste. Both texts
  // must still paste, whichever was copied last.
  ASSERT_TRUE(clip.copy(w, part_text));
  EXPECT_FALSE(clip.paste(w, text, 1, 1).refused);
  EXPECT_FALSE(clip.paste(w, part_text, 1, 1).refused);
  // Without its picture the text is no object's.
  TStringList bare;
  for (int i = 0; i < 6; ++i) bare.Add(text.Strings(i));
  // Counts occupied picture slots, so a slot claimed before the refusal and not given back would
  // show.
  const auto in_use = [&] {
    int n = 0;
    for (const PIC_OBJ& p : w.pic_tab) n += p.in_use != 0 ? 1 : 0;
    return n;
  };
  const int before_bare = in_use();
  EXPECT_TRUE(other.paste(w, bare, 1, 1).refused);
  EXPECT_EQ(in_use(), before_bare);
}

TEST_F(ClipboardTest, APastedCurveDrawsOnANewSquarePictureAndStartsAfresh) {
  fill_every_kind(w);
  // A clock other than 0 on the original makes the restart of the copy visible, and shows that the
  // original keeps running from 2.5.
  w.fun_graph_tab[0].time = 2.5;
  ASSERT_TRUE(copy(TOOL_CURVE, 0));
  const int k = paste(60, 70).slot;
  ASSERT_EQ(k, 1);
  EXPECT_EQ(w.fun_graph_bmp[1]->Width(), 240);
  EXPECT_EQ(w.fun_graph_bmp[1]->Height(), 240);
  EXPECT_DOUBLE_EQ(w.fun_graph_tab[1].time, 0.0);  // restarted
  EXPECT_DOUBLE_EQ(w.fun_graph_tab[0].time, 2.5);
  EXPECT_EQ(w.fun_graph_tab[1].x, 60);
  // The clock starts again, but the binding to the plotted variable is carried over.
  EXPECT_EQ(w.fun_graph_tab[1].x_name[0].str(), w.fun_graph_tab[0].x_name[0].str());
}

}  // namespace
}  // namespace circsim::testing

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/circsim_clipboard_input.h"

namespace circsim::testing {
namespace {

// Every stored input of the clipboard's fuzz harness: a refusal changes
// nothing, a paste that answers a slot added an object that reads back.
TEST(ClipboardSeeds, ReplayThroughPaste) {
  namespace fs = std::filesystem;
#ifdef CIRCSIM_FUZZ_CORPUS
  const fs::path corpus = fs::path(CIRCSIM_FUZZ_CORPUS) / "circsim_clipboard";
#else
  // Without the macro the path is relative, so the test has to run from the directory that holds
  // fuzz/.
  const fs::path corpus = fs::path("fuzz/corpus/circsim_clipboard");
#endif
  int seeds = 0;
  for (const auto& entry : fs::directory_iterator(corpus)) {
    std::ifstream f(entry.path(), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    fuzz_clipboard_one_input(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    ++seeds;
  }
  // An empty folder would run no input and still pass, hence the lower bound. A folder that does
  // not exist makes directory_iterator throw.
  EXPECT_GE(seeds, 13);
}

}  // namespace
}  // namespace circsim::testing
