// The input journal: what a user does in a window is recorded with the
// window named so that a later window of the same make takes it back.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/testing/input.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_journal.h"
#include "platform/vcl/menus.h"

namespace {

// A small window: an edit, a button, a panel that notes its presses, and a
// menu item with a shortcut whose menu sets it up as it opens.
struct Lesson {
  // Owns the form; the pointers below are to parts made with that form as owner, so they are good
  // only while it lives.
  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  TEdit* edit;
  TButton* button;
  TPanel* panel;
  TMainMenu* menu;
  TMenuItem* item;
  int clicks = 0, chosen = 0, openings = 0;
  std::vector<TShiftState> presses;

  Lesson() {
    form->Name = "LessonForm";
    form->SetBounds(0, 0, 400, 300);
    edit = new TEdit(form.get());
    edit->Name = "Edit1";
    edit->Parent = form.get();
    edit->SetBounds(10, 10, 120, 24);
    button = new TButton(form.get());
    button->Name = "Button1";
    button->Parent = form.get();
    button->SetBounds(10, 50, 80, 24);
    // The handlers hold this fixture's address, so a Lesson has to stay where it was built; a
    // moved one would leave them counting in the old object.
    button->OnClick = [this](TObject*) { ++clicks; };
    panel = new TPanel(form.get());
    panel->Name = "Panel1";
    panel->Parent = form.get();
    panel->SetBounds(10, 90, 200, 100);
    panel->OnMouseDown = [this](TObject*, TMouseButton, TShiftState s, int, int) { presses.push_back(s); };
    menu = new TMainMenu(form.get());
    TMenuItem* top = NewItem(menu->Items, "作图");
    // An entry with items under it gets OnClick as its menu opens, so this counts openings, not
    // choices.
    top->OnClick = [this](TObject*) { ++openings; };
    item = NewItem(
        top, "中点", [this](TObject*) { ++chosen; }, ShortCut('M', ssCtrl), "N44");
    form->Show();
    seam::ProcessEvents();
  }
};

TEST(InputJournal, ALaterWindowOfTheSameMakeTakesBackWhatTheUserDid) {
  std::vector<JournalEvent> events;
  {
    // This window is gone before the second is built, so playback has to find its target from what
    // the events say.
    Lesson a;
    InputJournal journal;
    journal.Start([&](const JournalEvent& e) { events.push_back(e); });
    seam::MouseClick(a.edit, 5, 5);
    seam::TypeText(a.edit, "ab中点");
    seam::MouseClick(a.button, 5, 5);
    seam::MouseClick(a.panel, 20, 20, mbLeft, ssShift);
    seam::MouseClick(a.panel, 30, 20);
    seam::ChooseMenuItem(a.item);
    // Ctrl+M is the item's shortcut, so with the choice above the item runs twice.
    seam::PressKey(a.panel, 'M', ssCtrl);
    journal.Stop();
    seam::MouseClick(a.button, 5, 5);  // after the journal stopped: not taken
    // One click while recording and one after Stop: 2 here, but 1 in the replay below.
    EXPECT_EQ(a.clicks, 2);
    EXPECT_EQ(a.chosen, 2);
    EXPECT_EQ(AnsiString(a.edit->Text), AnsiString("ab中点"));
  }
  ASSERT_FALSE(events.empty());
  for (const JournalEvent& e : events) EXPECT_GE(e.window, kJournalFirstWindow);

  Lesson b;
  JournalPlayer player;
  for (const JournalEvent& e : events) EXPECT_TRUE(player.Play(e)) << std::hex << e.message;
  EXPECT_EQ(AnsiString(b.edit->Text), AnsiString("ab中点"));
  EXPECT_EQ(b.clicks, 1);
  EXPECT_EQ(b.chosen, 2) << "the menu choice and its shortcut";
  EXPECT_GE(b.openings, 1) << "the menu opened before its item";
  // The two panel clicks in the order made, the first with Shift. The assert keeps the indexing
  // below in range.
  ASSERT_EQ(b.presses.size(), 2u);
  EXPECT_TRUE(b.presses[0] & ssShift);
  EXPECT_FALSE(b.presses[1] & ssShift);
}

TEST(InputJournal, MouseLeftToTheProgramIsNotTakenAndAWindowNotThereTakesNothing) {
  std::vector<JournalEvent> events;
  Lesson a;
  InputJournal journal;
  // The second callback picks the controls whose mouse input stays with the program; true for the
  // panel keeps its clicks out of the journal.
  journal.Start([&](const JournalEvent& e) { events.push_back(e); }, [&](TControl* c) { return c == a.panel; });
  seam::MouseClick(a.panel, 20, 20);
  EXPECT_TRUE(events.empty());
  seam::PressKey(a.panel, 'Q');
  EXPECT_EQ(events.size(), 2u) << "its keys are taken";
  journal.Stop();

  JournalPlayer player;
  // A lesson window is still open, yet 12345 names none the player can find, so Play returns
  // false.
  EXPECT_FALSE(player.Play(JournalEvent{kJournalLeftDown, 1, 1, 12345}));
  EXPECT_FALSE(player.Play(JournalEvent{kJournalCommand, 1, 0, 12345}));
}

}  // namespace
