// The creation protocol, for every kind through the registry: placing with
// OK registers the grid's variables, placing with Cancel leaves nothing
// behind, a properties run with Cancel changes nothing, and the unshown run
// of Paste gives the record of the shown one, whatever placing came before.
#include <cstring>
#include <map>
#include <string>

#include "mechsim/dialogs/objects/dialog_variables.h"
#include "mechsim/dialogs/objects/registration.h"
#include "mechsim/tests/dialogs_objects_fixture.h"
#include "mechsim/tests/dialogs_objects_scenes.h"

namespace mechsim {
namespace {

// The stored bytes of slot 0 of the kind's table.
std::string record_bytes(World& w, int kind) {
  // Copies the whole object representation, padding included, so equal results mean more than
  // equal fields: not one stored byte of the slot differs.
  auto raw = [](const auto& r) { return std::string(reinterpret_cast<const char*>(&r), sizeof r); };
  switch (kind) {
    case 1: return raw(w.s_obj_tab[0].block());
    case 2: return raw(w.e_tab[0]);
    case 3: return raw(w.ea_tab[0]);
    case 5: return raw(w.ba_tab[0]);
    case 6: return raw(w.m_tab[0]);
    case 7: return raw(w.z_tab[0]);
    case 12: return raw(w.th_tab[0]);
    case 13: return raw(w.e_th_tab[0]);
    case 14: return raw(w.tb_tab[0]);
    case 15: return raw(w.ct_tab[0]);
    // Kinds 16 and 18 add the moving object of slot 0, so a dialog run that altered the linked
    // object as well as the connector shows up in the comparison.
    case 16: return raw(w.sh_tab[0]) + raw(w.s_obj_tab[0].block());
    case 17: return raw(w.e_sh_tab[0]);
    case 18: return raw(w.gan_tab[0]) + raw(w.s_obj_tab[0].block());
    case 19: return raw(w.e_gan_tab[0]);
    // Nails and pulleys keep their name inside the record, so their plain fields are joined one by
    // one and the name is checked through slot_name instead.
    case 20: return raw(w.ding_zi_tab[0].x) + raw(w.ding_zi_tab[0].y) + raw(w.ding_zi_tab[0].used);
    case 21: return raw(w.hua_lun_tab[0].x) + raw(w.hua_lun_tab[0].y) + raw(w.hua_lun_tab[0].used);
    // An unlisted kind gives an empty string, and two empty strings compare equal. A new kind
    // needs its own case here, or the byte comparisons pass without testing anything.
    default: return {};
  }
}

// The name of slot 0, from wherever the kind keeps it: inside the record for kinds 1, 20 and 21,
// in an array beside the table for the others.
AnsiString slot_name(World& w, int kind) {
  switch (kind) {
    case 1: return w.s_obj_tab[0].name;
    case 2: return w.e_names[0];
    case 3: return w.ea_names[0];
    case 5: return w.ba_names[0];
    case 6: return w.m_names[0];
    case 7: return w.z_names[0];
    case 12: return w.th_names[0];
    case 13: return w.e_th_names[0];
    case 14: return w.tb_names[0];
    case 15: return w.ct_names[0];
    case 16: return w.sh_names[0];
    case 17: return w.e_sh_names[0];
    case 18: return w.gan_names[0];
    case 19: return w.e_gan_names[0];
    case 20: return w.ding_zi_tab[0].name;
    case 21: return w.hua_lun_tab[0].name;
    default: return {};
  }
}

// Used in two ways: the value is the count register_obj_bl must return for the kind, and the key
// set is the list of kinds that have a dialog. Kinds 4 and 8 to 11 are absent on purpose of the
// second use, so a newly registered dialog has to be entered here too.
const std::map<int, int> VARIABLES_OF_KIND = {{1, 13}, {2, 5},  {3, 8},  {5, 8},  {6, 5},  {7, 9},  {12, 7}, {13, 5},
                                              {14, 8}, {15, 7}, {16, 5}, {17, 2}, {18, 5}, {19, 2}, {20, 4}, {21, 4}};

class Protocol : public ObjectDialogTest, public ::testing::WithParamInterface<int> {
protected:
  // The world's port points at this member, so it has to live as long as any test body that
  // creates dialogs through the port.
  ObjectDialogRegistry registry;
  void SetUp() override {
    ObjectDialogTest::SetUp();
    register_object_dialogs(registry);
    w.ports.object_dialogs = &registry;
    w.exe_dir = "/nonexistent";
  }
};

TEST(ProtocolPort, KindsWithoutADialogGiveNone) {
  auto world = std::make_unique<World>();
  // A fresh World already has a registry behind its port, an empty one that answers null, so
  // callers may ask it without checking the pointer first.
  EXPECT_EQ(world->ports.object_dialogs->create(3, *world, DialogOpening{}), nullptr);
  ObjectDialogRegistry registry;
  register_object_dialogs(registry);
  // Runs one past both ends of the range, 0 and 22, to show that the neighbours of the valid kinds
  // are refused as well.
  for (int kind = 0; kind <= 22; ++kind) EXPECT_EQ(registry.has(kind), VARIABLES_OF_KIND.count(kind) == 1) << kind;
  EXPECT_EQ(run_unshown(registry, 4, *world), nullptr);
}

TEST_P(Protocol, PlacingWithOkKeepsTheObjectAndItsVariables) {
  const int kind = GetParam();
  prepare_demo_slot(w, kind);
  const AnsiString name = slot_name(w, kind);
  // The opening with a kind and true is a placing; the default DialogOpening{} used further down
  // is a properties run on an existing object.
  std::unique_ptr<ObjectDialog> d = w.ports.object_dialogs->create(kind, w, DialogOpening{kind, true});
  ASSERT_NE(d, nullptr);
  run_shown(*d, [&](TForm& f) { dynamic_cast<PropertyDialog&>(f).OkButton->Click(); });
  // On failure the text of the last message box is printed, which tells why the dialog turned the
  // OK down.
  EXPECT_TRUE(d->accepted()) << (boxes.Count() ? boxes.Last().text.str() : "");
  EXPECT_TRUE(d->object_kept());
  EXPECT_EQ(slot_name(w, kind), name);
  // Registration appends to the variable table, so the new variables are the entries from the old
  // count up to the new one.
  const int before = w.bl_tab.count;
  EXPECT_EQ(register_obj_bl(w, *d, kind, name), VARIABLES_OF_KIND.at(kind));
  for (int i = before; i < w.bl_tab.count; ++i) {
    const bl_record& v = w.bl_tab.items[i];
    EXPECT_EQ(v.kind, 3);
    EXPECT_EQ(v.obj_kind, kind);
    // SubString counts from 1, so this takes the name and the character after it, which must be
    // the dot before the variable's own part.
    EXPECT_EQ(v.name.SubString(1, name.Length() + 1), name + ".");
    // Column 0 of the grid holds the row titles. The first new variable, at i == before, belongs
    // to row 1; row 0 gives no variable.
    EXPECT_EQ(v.explain, name + " " + d->grid_cell(0, i - before + 1));
  }
}

TEST_P(Protocol, PlacingWithCancelLeavesNothingBehind) {
  const int kind = GetParam();
  prepare_demo_slot(w, kind);
  const AnsiString name = slot_name(w, kind);
  // Counted after the slot was prepared, so it includes the display-list entry the placing has to
  // take back.
  const int entries = w.sub_struct_count;
  std::unique_ptr<ObjectDialog> d = w.ports.object_dialogs->create(kind, w, DialogOpening{kind, true});
  run_shown(*d, [&](TForm& f) { dynamic_cast<PropertyDialog&>(f).CancelButton->Click(); });
  EXPECT_FALSE(d->accepted());
  // An assertion that stops the test, because discard_placing is the step for an object that was
  // not kept. Closing with Cancel only reports the refusal; the dialog's owner then makes this
  // call.
  ASSERT_FALSE(d->object_kept());
  d->discard_placing();
  EXPECT_EQ(find_sub_struct(w, name), -1);
  // prepare_demo_slot gives a moving object no display-list entry, so for kind 1 there is none to
  // remove and the count stays.
  EXPECT_EQ(w.sub_struct_count, kind == 1 ? entries : entries - 1);
  EXPECT_TRUE(slot_name(w, kind).IsEmpty());
}

TEST_P(Protocol, PropertiesRunWithCancelChangesNothing) {
  const int kind = GetParam();
  prepare_demo_slot(w, kind);
  // Set for both tables whatever the kind, and before the snapshot, since prepare_demo_slot leaves
  // this flag alone.
  w.ding_zi_tab[0].used = w.hua_lun_tab[0].used = 1;  // placed before
  const AnsiString name = slot_name(w, kind);
  const std::string before = record_bytes(w, kind);
  std::unique_ptr<ObjectDialog> d = w.ports.object_dialogs->create(kind, w, DialogOpening{});
  run_shown(*d, [&](TForm& f) {
    auto& p = dynamic_cast<PropertyDialog&>(f);
    // The edit is made before Cancel so that a dialog which wrote the name through while typing
    // would be caught, in the slot or in the display list.
    p.NameEdit->Text = "另一个名字";
    p.CancelButton->Click();
  });
  EXPECT_TRUE(d->object_kept());
  EXPECT_EQ(slot_name(w, kind), name);
  EXPECT_EQ(find_sub_struct(w, "另一个名字"), -1);
  if (kind != 1) { EXPECT_NE(find_sub_struct(w, name), -1); }
  EXPECT_EQ(record_bytes(w, kind), before);
}

TEST_P(Protocol, UnshownRunGivesTheRecordOfTheShownRun) {
  const int kind = GetParam();
  prepare_demo_slot(w, kind);
  std::unique_ptr<ObjectDialog> shown = w.ports.object_dialogs->create(kind, w, DialogOpening{});
  run_shown(*shown, [&](TForm& f) { dynamic_cast<PropertyDialog&>(f).OkButton->Click(); });
  ASSERT_TRUE(shown->accepted());
  const std::string after_shown = record_bytes(w, kind);
  // Both runs must start from the same state. Without clearing and preparing again, the unshown
  // run would start from what the shown run had stored.
  clear_all_obj(w);
  prepare_demo_slot(w, kind);
  std::unique_ptr<ObjectDialog> hidden = run_unshown(*w.ports.object_dialogs, kind, w);
  ASSERT_NE(hidden, nullptr);
  EXPECT_TRUE(hidden->accepted());
  EXPECT_EQ(record_bytes(w, kind), after_shown);
  ASSERT_EQ(hidden->grid_row_count(), shown->grid_row_count());
  // Column 1 holds the values. The shown dialog is still alive here, so its grid can be read after
  // its world was cleared and refilled.
  for (int r = 0; r < hidden->grid_row_count(); ++r) EXPECT_EQ(hidden->grid_cell(1, r), shown->grid_cell(1, r));
  EXPECT_EQ(boxes.Count(), 0);
}

// One run of each Protocol test per kind. A kind listed by object_dialog_kinds but not in
// VARIABLES_OF_KIND makes at() throw in the placing test.
INSTANTIATE_TEST_SUITE_P(EveryKind, Protocol, ::testing::ValuesIn(object_dialog_kinds()));

// Paste runs with no placing in progress, whatever the editor's tool and
// placing flag are: a pasted arc keeps its angles, a pasted magnetic field
// its circle, a pasted ball its colour.
TEST_F(ObjectDialogTest, PasteAfterAPlacingKeepsTheCopiedValues) {
  ObjectDialogRegistry registry;
  register_object_dialogs(registry);
  w.cur_tool = 15;  // a placing tool still chosen
  prepare_demo_slot(w, 15);
  // Radians, about 0.524 and 1.571. They differ from the full circle that prepare_demo_slot
  // stores, so falling back to the placing defaults would be noticed.
  const double start = 30 * 3.141592653589793 / 180, end = 90 * 3.141592653589793 / 180;
  w.ct_tab[0].start_angle = start;
  w.ct_tab[0].end_angle = end;
  EXPECT_TRUE(run_unshown(registry, 15, w)->accepted());
  EXPECT_DOUBLE_EQ(w.ct_tab[0].start_angle, start);
  EXPECT_DOUBLE_EQ(w.ct_tab[0].end_angle, end);

  clear_all_obj(w);
  prepare_demo_slot(w, 5);
  w.ba_tab[0].shape = -10;
  EXPECT_TRUE(run_unshown(registry, 5, w)->accepted());
  EXPECT_EQ(w.ba_tab[0].shape, -10);

  clear_all_obj(w);
  prepare_demo_slot(w, 1);
  // The prepared object has red 100, so a 3 that survives can only be the copied value.
  w.s_obj_tab[0].red = 3;
  w.s_obj_tab[0].trail = 0;
  EXPECT_TRUE(run_unshown(registry, 1, w)->accepted());
  EXPECT_EQ(w.s_obj_tab[0].red, 3);
  EXPECT_EQ(w.s_obj_tab[0].trail, 0);
}

TEST_F(ObjectDialogTest, RegistrationStopsAtAFullTable) {
  ObjectDialogRegistry registry;
  register_object_dialogs(registry);
  prepare_demo_slot(w, 2);
  auto d = run_unshown(registry, 2, w);
  // Kind 2 has five variables, but from 9997 only two fit before the count reaches 9999. The call
  // reports those two, and one box stands for the three left out.
  w.bl_tab.count = 9997;
  struct Recorder : UserPrompts {
    std::vector<std::string> texts;
    int message_box(const AnsiString& text, const AnsiString&, MsgButtons) override {
      texts.push_back(text.str());
      return MSG_OK;
    }
  } prompts;
  w.ports.prompts = &prompts;
  EXPECT_EQ(register_obj_bl(w, *d, 2, "点电荷1"), 2);
  EXPECT_EQ(w.bl_tab.count, 9999);
  ASSERT_EQ(prompts.texts.size(), 1u);
  EXPECT_EQ(prompts.texts[0], "变量数量溢出。");
}

}  // namespace
}  // namespace mechsim
