// The uniform field dialogs: activation, the checks of OK in their order, the
// write-back, the region forms of the magnetic field, and the frame's name
// rules and placing protocol, told on them.
#include <cmath>

#include "mechsim/dialogs/objects/field_dialogs.h"
#include "mechsim/tests/dialogs_objects_fixture.h"

namespace mechsim {
namespace {

// Runs the electric field dialog TForm11 and the magnetic field dialog TForm13 against a world
// that the fixture clears before each test. A place_field helper points cur_index at a slot, fills
// the record and its name, and adds the display-list entry of the same name, because a dialog
// works on all three. The tests then type into the edits and press OK, either inside run_shown or
// by calling FormActivate and ok_click directly. Afterwards they compare the record, the entry,
// the variable grid and the message boxes. A refusal must leave record and entry as they were.
class ElectricFieldDialog : public ObjectDialogTest {
protected:
  // A field just drawn with the mouse, as the editor leaves it.
  void place_field(int slot, const char* name) {
    w.cur_index = slot;
    // The members run left, bottom, right, top, angle, strength, so this is a field from (-1, -2)
    // to (3, 4) with angle 0 and strength 10.
    w.ea_tab[slot] = EA_OBJ{-1, -2, 3, 4, 0, 10};
    w.ea_names[slot] = name;
    add_entry(3, name);
  }
  // Kind 3 is the kind place_field gives its entry. Tests that edit a field already in place pass
  // an empty DialogOpening instead.
  const DialogOpening placing{3, true};
};

TEST_F(ElectricFieldDialog, PlacingShowsTheRecordAndEmptiesTheSlotNameUntilOk) {
  place_field(0, "匀强电场1");
  TForm11 d(w, placing);
  run_shown(d, [&](TForm&) {
    EXPECT_EQ(d.Edit1->Text(), "匀强电场1");
    EXPECT_EQ(d.Edit2->Text(), "4");
    EXPECT_EQ(d.Edit3->Text(), "-2");
    EXPECT_EQ(d.Edit4->Text(), "-1");
    EXPECT_EQ(d.Edit5->Text(), "3");
    EXPECT_EQ(d.Edit6->Text(), "10");
    EXPECT_EQ(d.Edit7->Text(), "0");
    EXPECT_TRUE(w.ea_names[0].IsEmpty());  // the cancel marker while the dialog runs
    EXPECT_EQ(d.TrackBar1->Position, 10);  // 20 - style4
    EXPECT_EQ(d.Pages->ActivePage(), d.PhysPage);
  });
  // Closed without OK: the placing is cancelled and the editor discards it.
  EXPECT_FALSE(d.accepted());
  EXPECT_FALSE(d.object_kept());
  // Closing does not remove the display-list entry by itself. This call does, which brings
  // sub_struct_count from 1 back to 0.
  d.discard_placing();
  EXPECT_EQ(w.sub_struct_count, 0);
  EXPECT_TRUE(w.ea_names[0].IsEmpty());
}

TEST_F(ElectricFieldDialog, OkWritesRecordNameAppearanceAndGrid) {
  place_field(0, "匀强电场1");
  TForm11 d(w, placing);
  const int result = run_shown(d, [&](TForm&) {
    type(d.Edit2, "1");  // top below bottom: swapped
    type(d.Edit3, "5");
    type(d.Edit4, "7");  // left right of right: swapped
    type(d.Edit5, "2");
    // Just inside the open range of the direction, where 360 is already refused. It is stored in
    // radians, about 6.2814.
    type(d.Edit7, "359.9");
    type(d.Edit1, "E场");
    d.TrackBar1->Position = 20;  // the dense end
    d.ComboBox3->ItemIndex = 2;
    d.OkButton->Click();
  });
  EXPECT_EQ(result, mrOk);
  EXPECT_TRUE(d.accepted());
  const EA_OBJ& f = w.ea_tab[0];
  EXPECT_EQ(f.left, 2);
  EXPECT_EQ(f.right, 7);
  EXPECT_EQ(f.bottom, 1);
  EXPECT_EQ(f.top, 5);
  EXPECT_DOUBLE_EQ(f.angle, 359.9 * 3.141592653589793 / 180);
  EXPECT_EQ(w.ea_names[0], "E场");
  const SUB_STRUCT* e = sub_struct_of(w, "E场");
  ASSERT_NE(e, nullptr);
  // The slider runs against the stored size, which is 20 minus the position: 20 is stored as 0
  // here, and the entry's initial 10 shows as 10.
  EXPECT_EQ(e->size, 0);
  EXPECT_EQ(e->style3, 2);
  // The entry was renamed, not joined by a second one, so the old name must find nothing.
  EXPECT_EQ(find_sub_struct(w, "匀强电场1"), -1);
  // One heading row and eight variables. The first argument of grid_cell is the column, the second
  // the row.
  ASSERT_EQ(d.grid_row_count(), 9);
  EXPECT_EQ(d.grid_cell(0, 0), "变量说明");
  EXPECT_EQ(d.grid_cell(1, 0), "变量名");
  EXPECT_EQ(d.grid_cell(0, 6), "电场方向(度)");
  EXPECT_EQ(d.grid_cell(1, 6), "E场.deg");
  EXPECT_EQ(d.grid_cell(1, 8), "E场.visible");

  // The next activation shows the stored values again.
  w.cur_index = 0;
  TForm11 again(w, DialogOpening{});
  again.FormActivate();
  EXPECT_EQ(again.Edit7->Text(), "359.9");
  EXPECT_EQ(again.TrackBar1->Position, 20);
}

// One bad input and the text expected for it. The edit is a pointer to member because the loop
// builds a new dialog for each case, so no edit exists yet when the table is written.
struct Refusal {
  TEdit* TForm11::*edit;
  const char* text;
  const char* message;
};

TEST_F(ElectricFieldDialog, EachBadFieldIsNamedAndKeepsTheDialogOpen) {
  // The number message puts the typed text in front of two blanks, so an empty edit gives a
  // message that begins with the blanks. Both 360 and -360 are refused, since the range leaves out
  // its ends.
  const Refusal cases[] = {
      {&TForm11::Edit1, "", "请输入对象的名称。"},
      {&TForm11::Edit2, "12a", "12a  不是一个有效的实数!"},
      {&TForm11::Edit5, "", "  不是一个有效的实数!"},
      {&TForm11::Edit6, "x", "x  不是一个有效的实数!"},
      {&TForm11::Edit7, "360", "电场方向的范围是(-360,+360)。"},
      {&TForm11::Edit7, "-360", "电场方向的范围是(-360,+360)。"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.text);
    // A refused placing leaves its entry behind and its slot nameless, so each case starts from a
    // cleared world.
    clear_all_obj(w);
    place_field(0, "匀强电场1");
    const EA_OBJ before = w.ea_tab[0];
    boxes.Clear();
    TForm11 d(w, placing);
    const int result = run_shown(d, [&](TForm&) {
      (d.*c.edit)->Text = c.text;
      d.OkButton->Click();
      EXPECT_EQ(d.ModalResult, mrNone);  // still open
    });
    EXPECT_NE(result, mrOk);
    // Exactly one box: the check that fails ends the OK without going on to another message.
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, c.message);
    EXPECT_EQ(w.ea_tab[0].top, before.top);
    EXPECT_EQ(w.ea_tab[0].strength, before.strength);
    EXPECT_TRUE(w.ea_names[0].IsEmpty());
    // The entry still has its proposed name and the size 10 from add_entry, so the refused OK did
    // not reach the appearance either.
    EXPECT_EQ(sub_struct_of(w, "匀强电场1")->size, 10);
  }
}

TEST_F(ElectricFieldDialog, ZeroStrengthIsAskedOnlyWhilePlacing) {
  place_field(0, "匀强电场1");
  {
    TForm11 d(w, placing);
    // The answer is set before the dialog runs, because the question comes up inside the click on
    // OK.
    boxes.Answer(IDNO);
    run_shown(d, [&](TForm&) {
      type(d.Edit6, "0");
      d.OkButton->Click();
    });
    EXPECT_FALSE(d.accepted());
    EXPECT_EQ(last_text(), "您确定这个匀强电场的电场强度为 0 吗?");
    EXPECT_EQ(boxes.Last().flags, MB_YESNO | MB_ICONWARNING);
  }
  w.ea_names[0] = "匀强电场1";  // the refused placing left the slot nameless
  {
    TForm11 d(w, placing);
    boxes.Answer(IDYES);
    run_shown(d, [&](TForm&) {
      type(d.Edit6, "0");
      d.OkButton->Click();
    });
    EXPECT_TRUE(d.accepted());
    EXPECT_EQ(w.ea_tab[0].strength, 0);
  }
  // Empties the record of boxes so that the count below covers the editing run alone. The strength
  // is still the 0 confirmed above, yet no question may appear.
  boxes.Clear();
  w.cur_index = 0;
  TForm11 edit(w, DialogOpening{});
  edit.FormActivate();
  edit.ok_click();
  EXPECT_TRUE(edit.accepted());
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(ElectricFieldDialog, NamesFollowTheRuleOfTheMode) {
  w.ea_tab[0] = EA_OBJ{0, 0, 1, 1, 0, 5};
  w.ea_names[0] = "甲";
  add_entry(3, "甲");
  w.ea_tab[1] = EA_OBJ{0, 0, 1, 1, 0, 5};
  w.ea_names[1] = "乙";
  add_entry(3, "乙");
  // Slot 0 plays the object being edited and slot 1 the one being placed. An edited object may
  // keep its name or take an unused one; a placed object may keep the name already on its own
  // entry, but neither may take the other's.
  struct Case {
    int slot;
    bool placing;
    const char* name;
    bool refused;
  } cases[] = {
      {0, false, "甲", false},   // keeps its own name
      {0, false, "乙", true},    // takes another object's
      {0, false, "甲 ", false},  // a new name (blanks count)
      {1, true, "乙", false},    // a new object keeps its proposed name
      {1, true, "甲", true},     // ... but not another object's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.placing) {
      // The entry of the object being placed is the last one.
      w.ea_names[1] = "乙";
    }
    w.cur_index = c.slot;
    boxes.Clear();
    // The kind in the first member is what marks the object as new for the name rule; the second
    // member stays false in both modes here.
    TForm11 d(w, DialogOpening{c.placing ? 3 : 0, false});
    d.FormActivate();
    d.Edit1->Text = c.name;
    d.ok_click();
    EXPECT_EQ(d.accepted(), !c.refused);
    if (c.refused) { EXPECT_EQ(last_text(), "您输入的对象名称与以有的对象名称重复，请重新输入。"); }
    // Back to the two names for the next case.
    if (d.accepted()) {
      // An accepted OK may have changed both the entry's name and the slot's name, as "甲 " does,
      // so both are put back together. Restoring one alone would leave the next case with a record
      // that has no matching entry.
      rename_sub_struct(w, c.name, c.slot == 0 ? "甲" : "乙");
      w.ea_names[c.slot] = c.slot == 0 ? "甲" : "乙";
    }
  }
}

TEST_F(ElectricFieldDialog, UnshownRunGivesTheRecordOfTheShownOne) {
  place_field(0, "匀强电场1");
  // One third of a radian is about 19.0986 degrees and has no short decimal form, so digits lost
  // between record and edit would show in the comparison.
  w.ea_tab[0].angle = 1.0 / 3.0;
  w.ea_tab[0].strength = 2.0 / 3.0;
  // Shown with the arrow tool, OK without an edit.
  TForm11 shown(w, DialogOpening{});
  run_shown(shown, [&](TForm&) { shown.OkButton->Click(); });
  // A copy, not a reference, because the record is reset just below for the second run.
  const EA_OBJ after_shown = w.ea_tab[0];
  // The same start, driven as Paste drives it.
  w.ea_tab[0].angle = 1.0 / 3.0;
  w.ea_tab[0].strength = 2.0 / 3.0;
  TForm11 hidden(w, DialogOpening{});
  hidden.run_unshown();
  EXPECT_TRUE(hidden.accepted());
  // Exact equality is asked between the two runs, since both must convert alike. Against the
  // starting value a tolerance is allowed for the way to degrees and back.
  EXPECT_EQ(w.ea_tab[0].angle, after_shown.angle);
  EXPECT_EQ(w.ea_tab[0].strength, after_shown.strength);
  EXPECT_NEAR(w.ea_tab[0].angle, 1.0 / 3.0, 1e-14);
  EXPECT_EQ(w.ea_names[0], "匀强电场1");
  EXPECT_EQ(hidden.grid_cell(1, 1), "匀强电场1.top");
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(ElectricFieldDialog, ColourPickingChangesTheEntryOnlyOnOk) {
  place_field(0, "匀强电场1");
  TForm11 d(w, placing);
  common_dialogs.Color(0x123456);
  run_shown(d, [&](TForm&) {
    // The handler is called directly with the right button. The shape takes the picked colour at
    // once, while the entry keeps 0x00B4B4FA from add_entry until OK.
    d.Shape2->OnMouseUp(d.Shape2, mbRight, 0, 1, 1);
    EXPECT_EQ(d.Shape2->Colour(), 0x123456);
    EXPECT_EQ(sub_struct_of(w, "匀强电场1")->colour2, 0x00B4B4FA);
    d.OkButton->Click();
  });
  EXPECT_EQ(sub_struct_of(w, "匀强电场1")->colour2, 0x123456);
}

class MagneticFieldDialog : public ObjectDialogTest {
protected:
  // A field from (0, 0) to (4, 2) of strength 3. Shape 1 stands for the rectangle with
  // RadioButton1, and -10 for the circle with RadioButton2.
  void place_field(double shape) {
    w.cur_index = 0;
    w.ba_tab[0] = BA_OBJ{0, 0, 4, 2, shape, 3};
    w.ba_names[0] = "匀强磁场1";
    add_entry(5, "匀强磁场1");
  }
};

TEST_F(MagneticFieldDialog, NewFieldOpensOnTheRectangleOutOfThePlane) {
  place_field(-10);  // whatever the record says
  TForm13 d(w, DialogOpening{5, true});
  run_shown(d, [&](TForm&) {
    EXPECT_EQ(d.PageControl1->ActivePage(), d.TabSheet1);
    EXPECT_TRUE(d.RadioButton1->Checked);
    // The radius is proposed from the record's width even on the rectangle page: (4 - 0) / 2 = 2.
    EXPECT_EQ(d.Edit9->Text(), "2");  // half the width
    d.OkButton->Click();
  });
  EXPECT_EQ(w.ba_tab[0].shape, 1);
  EXPECT_EQ(d.grid_row_count(), 9);
}

TEST_F(MagneticFieldDialog, CircleIsStoredAsItsSquareAndOpensAsACircle) {
  place_field(1);
  TForm13 d(w, DialogOpening{});
  run_shown(d, [&](TForm&) {
    d.PageControl1->SetActivePage(d.TabSheet2);
    type(d.Edit7, "1");
    type(d.Edit8, "2");
    type(d.Edit9, "0.5");
    d.RadioButton2->Checked = true;
    d.OkButton->Click();
  });
  const BA_OBJ& b = w.ba_tab[0];
  // The circle has no record members of its own. Centre (1, 2) and radius 0.5 give the square from
  // 1 - 0.5 to 1 + 0.5 across and from 2 - 0.5 to 2 + 0.5 upwards.
  EXPECT_EQ(b.left, 0.5);
  EXPECT_EQ(b.right, 1.5);
  EXPECT_EQ(b.bottom, 1.5);
  EXPECT_EQ(b.top, 2.5);
  EXPECT_EQ(b.shape, -10);
  EXPECT_EQ(d.grid_row_count(), 8);  // seven variables for a circle
  EXPECT_EQ(d.grid_cell(1, 3), "匀强磁场1.r");

  TForm13 again(w, DialogOpening{});
  again.FormActivate();
  EXPECT_EQ(again.PageControl1->ActivePage(), again.TabSheet2);
  EXPECT_TRUE(again.RadioButton2->Checked);
  // Centre and radius are worked back from the square: (0.5 + 1.5) / 2 = 1, (1.5 + 2.5) / 2 = 2
  // and (1.5 - 0.5) / 2 = 0.5.
  EXPECT_EQ(again.Edit7->Text(), "1");
  EXPECT_EQ(again.Edit8->Text(), "2");
  EXPECT_EQ(again.Edit9->Text(), "0.5");
}

TEST_F(MagneticFieldDialog, RefusalsInTheirOrder) {
  place_field(1);
  struct Case {
    TEdit* TForm13::*edit;
    const char* text;
    const char* message;
  } cases[] = {
      {&TForm13::Edit3, "b", "b  不是一个有效的实数!"},
      {&TForm13::Edit6, "", "  不是一个有效的实数!"},
      {&TForm13::Edit1, "", "请输入对象名称。"},
  };
  // The world is not cleared between cases: a refusal writes nothing, so the record and name
  // checked after the loop must still be those of place_field.
  for (const auto& c : cases) {
    boxes.Clear();
    TForm13 d(w, DialogOpening{});
    d.FormActivate();
    (d.*c.edit)->Text = c.text;
    d.ok_click();
    EXPECT_FALSE(d.accepted());
    EXPECT_EQ(last_text(), c.message);
    EXPECT_EQ(boxes.Last().caption, "提示");
  }
  EXPECT_EQ(w.ba_tab[0].shape, 1);
  EXPECT_EQ(w.ba_names[0], "匀强磁场1");
}

}  // namespace
}  // namespace mechsim
