// Copy, paste and delete on the bench, and the annotation clipboard text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "reactsim/editing/clipboard.h"

namespace reactsim::test {
namespace {

// Puts notes, vessels, tubes and buttons straight into the tables of a World, then copies, pastes
// and deletes them. The fields sel_type and sel_index tell copy_selection and delete_selected what
// to act on, so the tests set them first. A note travels as text: copy_selection fills a vector of
// lines, this helper joins them with a CR LF after each, and paste_clip reads the string back. A
// vessel travels inside the World instead, so its paste gets empty text. Deleting closes the gap,
// so later objects move to lower slots.
std::string join(const std::vector<AnsiString>& lines) {
  std::string t;
  for (const AnsiString& l : lines) t += l.str() + "\r\n";
  return t;
}

TEST(NoteClipboard, CopyPasteCopyGivesIdenticalLines) {
  auto w = std::make_unique<World>();
  ZHU_SHI_S& n = w->zhu_shi_s_tab[0];
  n.in_use = 1;
  n.x = 40, n.y = 50, n.width = 120, n.height = 33;
  n.colour = 0x800000;
  n.font_height = -14;
  n.pitch = -2;
  n.style = 0b0101;
  n.font_name = "宋体";
  // The empty middle line must survive the trip; a reader that skipped blank lines would bring
  // back two lines instead of three.
  n.lines = {"氢气的制取", "", "Zn+H2SO4"};
  w->sel_type = 1000;
  w->sel_index = 0;
  std::vector<AnsiString> first;
  ASSERT_TRUE(copy_selection(*w, &first));
  EXPECT_EQ(first.size(), 22u);
  EXPECT_EQ(first[0], AnsiString("Melkaron 2003-4-8"));
  // Pasting at the note's own position (40, 50) lets the second copy match the first even in a
  // position the text records. The paste lands in slot 1, the first free one after slot 0.
  ASSERT_EQ(paste_clip(*w, 40, 50, join(first), 0), PasteResult::pasted);
  EXPECT_EQ(w->zhu_shi_s_tab[1].lines, n.lines);
  w->sel_index = 1;
  std::vector<AnsiString> second;
  ASSERT_TRUE(copy_selection(*w, &second));
  EXPECT_EQ(second, first);
  // Pasted at the pointer, not where it was copied.
  ASSERT_EQ(paste_clip(*w, 7, 8, join(first), 0), PasteResult::pasted);
  EXPECT_EQ(w->zhu_shi_s_tab[2].x, 7);
  EXPECT_EQ(w->zhu_shi_s_tab[2].y, 8);
}

TEST(NoteClipboard, DamagedOrForeignTextPastesNothing) {
  auto w = std::make_unique<World>();
  // No copy comes before these pastes, so the kind of the clip is set by hand; paste_clip has no
  // argument for it.
  w->clip_type = 1000;
  for (const char* seed : {"foreign.txt", "short_count.txt", "bad_number.txt", "not_in_use.txt"}) {
    const std::filesystem::path path = std::filesystem::path(LAB_FUZZ_CORPUS) / "reactsim_note_clipboard" / seed;
    std::ifstream in(path, std::ios::binary);
    // A seed that can't be opened must stop the test here, or its empty text could be refused and
    // pass for a good result.
    ASSERT_TRUE(in) << seed;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(paste_clip(*w, 0, 0, text, 0), PasteResult::refused) << seed;
  }
  // The four refusals must not leave a half-filled note behind in the first slot.
  EXPECT_EQ(w->zhu_shi_s_tab[0].in_use, 0);
  // The sound seed pastes; with all 100 slots used (not 98) the table is full.
  std::ifstream in(std::filesystem::path(LAB_FUZZ_CORPUS) / "reactsim_note_clipboard" / "two_lines.txt",
                   std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Fills slots 0 to 98, so one paste still fits in slot 99 and the next finds no room.
  for (int k = 0; k < 99; ++k) w->zhu_shi_s_tab[k].in_use = 1;
  EXPECT_EQ(paste_clip(*w, 0, 0, good, 0), PasteResult::pasted);
  EXPECT_EQ(w->zhu_shi_s_tab[99].lines.size(), 2u);
  EXPECT_EQ(w->zhu_shi_s_tab[99].style, 1);
  EXPECT_EQ(paste_clip(*w, 0, 0, good, 0), PasteResult::table_full);
}

TEST(BenchClipboard, AVesselPastedTwiceTakesTheNextNumbersWithoutBindings) {
  auto w = std::make_unique<World>();
  // Slots 0 to 2 are taken and the next number is 3, so the two pastes land in slots 3 and 4 and
  // their names carry the same numbers.
  w->rq_count = 3;
  w->rq_next_number = 3;
  RONGQI& r = w->rq[1];
  r.in_use = 1;
  r.name = "容器1";
  r.type = 102;
  r.variant = 200;
  r.capacity = 200;
  r.yp_count = 1;
  r.mass[0] = 12.5;
  // The paste has to drop links to other things, such as this variable and the holder below, yet
  // keep plain contents like the mass of 12.5.
  r.mass_bl[0] = "m1";
  r.holder_name = "容器0";
  r.holder_type = 3012;
  speed(r) = 3;
  r.fcs_count = 1;
  r.fcs[0].fcs_text = "Zn+2HCl=ZnCl2+H2";
  w->bitmap[BMP_RQ_WORK + 1] = std::make_shared<TBitmap>(60, 80);
  w->sel_type = 102;
  w->sel_index = 1;
  ASSERT_TRUE(copy_selection(*w, nullptr));
  EXPECT_EQ(w->clip_type, 102);
  // The empty text shows that the vessel's data comes from the World, where the copy left it, and
  // not from the text argument.
  for (int k = 0; k < 2; ++k) ASSERT_EQ(paste_clip(*w, 300 + k, 200, "", 0), PasteResult::pasted);
  ASSERT_EQ(w->rq_count, 5);
  for (int n : {3, 4}) {
    const RONGQI& p = w->rq[n];
    EXPECT_EQ(p.name, AnsiString("容器") + AnsiString(std::to_string(n).c_str()));
    EXPECT_DOUBLE_EQ(p.mass[0], 12.5);
    EXPECT_TRUE(p.mass_bl[0].IsEmpty());
    EXPECT_TRUE(p.holder_name.IsEmpty());
    EXPECT_EQ(p.holder_type, 0);
    // The speed goes back to 10 in the copies; the 3 set on the original is not carried over.
    EXPECT_EQ(speed(w->rq[n]), 10);
    EXPECT_EQ(work_width(*w, n), 60);
    EXPECT_EQ(p.fcs_count, 1);
    EXPECT_EQ(p.fcs[0].fcs_text, "Zn+2HCl=ZnCl2+H2");
  }
  // Each paste holds its own equations: one changed leaves the others.
  w->rq[3].fcs[0].fcs_text = "changed";
  EXPECT_EQ(std::as_const(w->rq[1]).fcs[0].fcs_text, "Zn+2HCl=ZnCl2+H2");
  EXPECT_EQ(std::as_const(w->rq[4]).fcs[0].fcs_text, "Zn+2HCl=ZnCl2+H2");
  // An object that never held one reads as the default equations.
  EXPECT_FALSE(std::as_const(w->rq[2]).fcs.taken());
  // Reads the last valid index of a slot whose equations were never taken, so the default has to
  // cover the whole range and not just the first entry.
  EXPECT_TRUE(std::as_const(w->rq[2]).fcs[MAX_RQ_FCS - 1].fcs_text.IsEmpty());
  // Not sharing pictures with the original.
  EXPECT_NE(w->bitmap[BMP_RQ_WORK + 3].get(), w->bitmap[BMP_RQ_WORK + 1].get());
  // A balance or weight box is not copied; a full table refuses.
  w->rq[0].type = 305;
  w->sel_index = 0;
  w->sel_type = 305;
  EXPECT_FALSE(copy_selection(*w, nullptr));
  // Only the count is raised and no slot is filled, so it is rq_count that makes the table full.
  w->rq_count = MAX_RQ;
  EXPECT_EQ(paste_clip(*w, 0, 0, "", 0), PasteResult::table_full);
}

TEST(BenchDelete, BalanceBoxBindingsAndButtonPrograms) {
  auto w = std::make_unique<World>();
  // Slots: 0 vessel, 1 weight box, 2 balance, 3 vessel with a bound mass.
  const int types[4] = {102, 306, 305, 102};
  w->rq_count = 4;
  for (int i = 0; i < 4; ++i) {
    w->rq[i].type = types[i];
    w->rq[i].name = AnsiString("容器") + AnsiString(std::to_string(i).c_str());
  }
  w->rq[3].yp_count = 1;
  w->rq[3].mass_bl[0] = "m3";
  w->bl_tab.items[1].name = "m3";
  w->bl_tab.items[2].name = "later";
  w->bl_tab.count = 3;
  // Deleting the balance in slot 2 also takes the weight box in slot 1. Four objects become two,
  // and the vessel from slot 3 moves to slot 1.
  w->sel_type = 305;
  w->sel_index = 2;
  delete_selected(*w);
  ASSERT_EQ(w->rq_count, 2);
  EXPECT_EQ(w->rq[1].name, AnsiString("容器3"));
  w->sel_type = 102;
  w->sel_index = 1;
  // The vessel's mass was bound to m3, so that variable leaves the table with it: the count falls
  // from 3 to 2 and "later" moves from item 2 to item 1.
  delete_selected(*w);
  EXPECT_EQ(w->rq_count, 1);
  EXPECT_EQ(w->bl_tab.count, 2);
  EXPECT_EQ(w->bl_tab.items[1].name, AnsiString("later"));
  // A balance whose slot before is no weight box takes nothing else.
  w->rq_count = 2;
  w->rq[1].type = 305;
  w->sel_type = 305;
  w->sel_index = 1;
  delete_selected(*w);
  EXPECT_EQ(w->rq_count, 1);
  EXPECT_EQ(w->rq[0].type, 102);
  // Button k takes program k + 1; later buttons keep theirs.
  for (int k = 0; k < 3; ++k) {
    w->button_tab[k].in_use = 1;
    w->button_tab[k].caption = AnsiString(std::to_string(k).c_str());
    w->cx_tab.items[k + 1].lines[0] = AnsiString(("p" + std::to_string(k)).c_str());
  }
  // Item 0 belongs to no button, so three buttons make a count of 4. Deleting button 1 removes
  // item 2 (p1); p2 then moves from item 3 to item 2, which matches button 2's move to slot 1.
  w->cx_tab.count = 4;
  w->sel_type = 2000;
  w->sel_index = 1;
  delete_selected(*w);
  EXPECT_EQ(w->cx_tab.count, 3);
  EXPECT_EQ(w->button_tab[1].caption, AnsiString("2"));
  EXPECT_EQ(w->cx_tab.items[2].lines[0], AnsiString("p2"));
  EXPECT_EQ(w->cx_tab.items[1].lines[0], AnsiString("p0"));
}

TEST(BenchDelete, TheGroupGoesWithItsBalancesBoxes) {
  auto w = std::make_unique<World>();
  const int types[5] = {102, 306, 305, 103, 104};
  w->rq_count = 5;
  for (int i = 0; i < 5; ++i) w->rq[i].type = types[i];
  // The box in slot 1 is not marked but must go with its balance. Slots 1, 2 and 4 disappear,
  // which leaves types 102 and 103 in slots 0 and 1.
  w->rq[2].multi_selected = 1;
  w->rq[4].multi_selected = 1;
  w->dg_count = 2;
  w->dg[0].multi_selected = 1;
  w->dg[1].name = "导管1";
  w->zhu_shi_s_tab[0].in_use = w->zhu_shi_s_tab[0].multi_selected = 1;
  w->zhu_shi_s_tab[1].in_use = 1;
  w->zhu_shi_s_tab[1].lines = {"kept"};
  EXPECT_TRUE(has_multi_selection(*w));
  delete_multi_selection(*w);
  ASSERT_EQ(w->rq_count, 2);
  EXPECT_EQ(w->rq[0].type, 102);
  EXPECT_EQ(w->rq[1].type, 103);
  ASSERT_EQ(w->dg_count, 1);
  EXPECT_EQ(w->dg[0].name, AnsiString("导管1"));
  // The kept note started in slot 1, so the note table closes its gaps as well.
  EXPECT_EQ(w->zhu_shi_s_tab[0].lines, std::vector<AnsiString>{"kept"});
  EXPECT_FALSE(has_multi_selection(*w));
}

}  // namespace
}  // namespace reactsim::test
