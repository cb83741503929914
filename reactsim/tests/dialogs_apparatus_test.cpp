// The apparatus setting dialogs and the title box, driven as the user would
// through their controls, and reached through the forms port.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "reactsim/dialogs/apparatus_settings.h"
#include "reactsim/dialogs/forms_service.h"
#include "reactsim/dialogs/lab_settings.h"
#include "reactsim/dialogs/title_box.h"
#include "reactsim/tests/bench_fixture.h"

namespace reactsim {
namespace {

// Counts the prepar calls, so a test can tell that the bench was made ready again after a dialog
// closed.
struct PreparingBench : ClearingBench {
  int prepared = 0;
  void prepar(World&) override { ++prepared; }
};

// One object of type 250 serves for all the dialogs. They take no index and work on the selection,
// so the constructor selects it through sel_type and sel_index.
class ApparatusDialogs : public test::BenchTest {
protected:
  ApparatusDialogs() {
    w.ports.bench = &bench;
    w.ports.forms = &forms;
    slot = add(250, 0, 100);
    w.sel_type = 250;
    w.sel_index = slot;
  }
  seam::MessageBoxResponder boxes;
  PreparingBench bench;
  DialogForms forms;
  int slot = 0;
};

// Both ends of the range are accepted, -30 and 20, as are spaces around the number. A refused text
// must leave the object untouched and the dialog open.
TEST_F(ApparatusDialogs, CondenserTemperatureKeepsOnlyAValueInRange) {
  struct Case {
    const char* text;
    double stored;  // what the object holds afterwards
    const char* message;
  };
  const Case cases[] = {
      {"-30", -30, nullptr},
      {"0", 0, nullptr},
      {"20", 20, nullptr},
      {" 12.5 ", 12.5, nullptr},
      {"-30.5", 7, "温度范围(-30.0~20.0)，请重新输入。"},
      {"20.1", 7, "温度范围(-30.0~20.0)，请重新输入。"},
      {"abc", 7, "温度应该是实数，请重新输入。"},
      {"", 7, "温度应该是实数，请重新输入。"},
  };
  for (const Case& c : cases) {
    // 7 lies within the range and matches none of the accepted texts, so finding it afterwards
    // means that nothing was stored.
    w.rq[slot].temperature = 7;
    boxes.Clear();
    bench.prepared = 0;
    int results = 0;
    // The dialogs are modal and block the call that opens them, so the driver has to be in place
    // first; its function acts as the user while the dialog is up.
    seam::ModalDriver user([&](TForm& f) {
      auto& d = dynamic_cast<TForm13&>(f);
      EXPECT_EQ(d.Edit1->Text, "7");
      d.Edit1->Text = c.text;
      d.BitBtn1Click(nullptr);
      // Noted before the cancel below, which would replace the mrNone that shows a refusal.
      results = d.ModalResult;
      // A refused entry leaves the dialog open, so it has to be cancelled or the modal call would
      // not return.
      if (d.ModalResult == mrNone) d.BitBtn2Click(nullptr);
    });
    w.ports.forms->condenser_temperature(w);
    EXPECT_DOUBLE_EQ(w.rq[slot].temperature, c.stored) << c.text;
    if (c.message) {
      ASSERT_EQ(boxes.Count(), 1) << c.text;
      EXPECT_EQ(boxes.Last().text, c.message);
      EXPECT_EQ(results, mrNone) << "the dialog stays open on " << c.text;
    } else {
      EXPECT_EQ(boxes.Count(), 0) << c.text;
      EXPECT_EQ(results, mrOk);
    }
    EXPECT_EQ(bench.prepared, 1) << "a stopped bench is prepared after the dialog";
  }
}

// The bar has 50 steps for a valve of 0 to 1, while the text shows percent: 0.5 stands at 25 and
// reads 50, and position 37 gives 74 and 0.74. As moves reach the object at once, cancelling has
// to restore the value held when the dialog opened.
TEST_F(ApparatusDialogs, ValveFollowsTheBarAtOnceAndCancelPutsItBack) {
  w.rq[slot].valve = 0.5;
  seam::ModalDriver cancelled([&](TForm& f) {
    auto& d = dynamic_cast<TForm14&>(f);
    EXPECT_EQ(d.TrackBar1->Position, 25);
    EXPECT_EQ(d.Edit1->Text, "50");
    EXPECT_FALSE(d.Edit1->Enabled);
    d.TrackBar1->Position = 37;
    EXPECT_EQ(d.Edit1->Text, "74");
    EXPECT_DOUBLE_EQ(w.rq[slot].valve, 0.74);  // the live object, while the dialog is open
    d.BitBtn2Click(nullptr);
  });
  w.ports.forms->valve(w);
  EXPECT_DOUBLE_EQ(w.rq[slot].valve, 0.5);
  seam::ModalDriver kept([&](TForm& f) {
    auto& d = dynamic_cast<TForm14&>(f);
    d.TrackBar1->Position = 50;
    d.BitBtn1Click(nullptr);
  });
  w.ports.forms->valve(w);
  EXPECT_DOUBLE_EQ(w.rq[slot].valve, 1.0);
  // One for each of the two dialogs, so the cancelled one prepares the bench as well.
  EXPECT_EQ(bench.prepared, 2);
}

// 0.51 would need position 25.5, and the bar stands at 25. If placing the bar on opening counted
// as a move, the valve would drop to 0.50 just by being looked at and confirmed.
TEST_F(ApparatusDialogs, ShowingTheValveDialogChangesNothingUntilTheBarMoves) {
  w.rq[slot].valve = 0.51;  // between two steps of the bar
  seam::ModalDriver look([&](TForm& f) {
    auto& d = dynamic_cast<TForm14&>(f);
    EXPECT_EQ(d.TrackBar1->Position, 25);
    EXPECT_EQ(d.Edit1->Text, "51");
    d.BitBtn1Click(nullptr);
  });
  w.ports.forms->valve(w);
  EXPECT_DOUBLE_EQ(w.rq[slot].valve, 0.51);
}

// The lower end is open and the upper one closed: 0 is refused and 5 accepted. Text that is not a
// number gets a message of its own.
TEST_F(ApparatusDialogs, AlkaliMetalTakesAMassAboveNoughtUpToFiveGrams) {
  struct Case {
    int item;
    const char* mass;
    bool in_use;
    const char* message;
  };
  const Case cases[] = {
      {1, "2.3", true, nullptr},
      {0, "5", true, nullptr},
      {2, "0", false, "质量的范围是0~5克！"},
      {2, "5.01", false, "质量的范围是0~5克！"},
      {0, "-1", false, "质量的范围是0~5克！"},
      {1, "two", false, "质量大小应该是个实数！"},
  };
  const char* const names[] = {"Li(固体)", "Na(固体)", "K(固体)"};
  for (const Case& c : cases) {
    // Set to 1 before each case, so the 0 seen inside the dialog proves that opening it cleared
    // the flag. The mass and amount are zeroed so that nothing from the previous case can pass for
    // a new result.
    w.rq[slot].in_use = 1;
    w.rq[slot].mass[0] = w.rq[slot].mol[0] = 0;
    boxes.Clear();
    seam::ModalDriver user([&](TForm& f) {
      auto& d = dynamic_cast<TForm15&>(f);
      EXPECT_EQ(d.ComboBox1->ItemIndex, 0);
      EXPECT_EQ(d.Edit1->Text, "0");
      EXPECT_EQ(w.rq[slot].in_use, 0);  // not in use while it is being chosen
      d.ComboBox1->ItemIndex = c.item;
      d.Edit1->Text = c.mass;
      d.Button1Click(nullptr);
      if (d.ModalResult == mrNone) d.Button2Click(nullptr);
    });
    // The return value tells the caller whether the object is to be used: true only for an
    // accepted mass, false when the dialog was cancelled after a refusal.
    EXPECT_EQ(w.ports.forms->alkali_metal(w), c.in_use) << c.mass;
    if (c.in_use) {
      const YAOPIN& y = slot_yp(w, slot, 0);
      EXPECT_EQ(y.yp_name, names[c.item]);
      EXPECT_DOUBLE_EQ(w.rq[slot].mass[0], std::stod(c.mass));
      // The amount follows from the mass and the database's molecular weight, so the expected
      // value is worked out from the same record.
      EXPECT_NEAR(w.rq[slot].mol[0], std::stod(c.mass) / y.mol_weight, 1e-12);
      EXPECT_EQ(boxes.Count(), 0);
    } else {
      ASSERT_EQ(boxes.Count(), 1) << c.mass;
      EXPECT_EQ(boxes.Last().text, c.message);
      EXPECT_DOUBLE_EQ(w.rq[slot].mass[0], 0);
    }
  }
  // Sodium of 2.3 g is a tenth of a mole when the database gives it 23.
  const int na = find_yp_index(w, "Na(固体)");
  ASSERT_GE(na, 0);
  // Fixes the weight so that the result does not depend on the shipped file: 2.3 / 23 = 0.1 mol.
  w.yp[na].mol_weight = 23;
  seam::ModalDriver sodium([&](TForm& f) {
    auto& d = dynamic_cast<TForm15&>(f);
    d.ComboBox1->ItemIndex = 1;
    d.Edit1->Text = "2.3";
    d.Button1Click(nullptr);
  });
  ASSERT_TRUE(w.ports.forms->alkali_metal(w));
  EXPECT_NEAR(w.rq[slot].mol[0], 0.1, 1e-12);
}

TEST_F(ApparatusDialogs, AlkaliMetalMissingFromTheDatabaseOrCancelledIsNotInUse) {
  const int k = find_yp_index(w, "K(固体)");
  ASSERT_GE(k, 0);
  // Renaming the record makes the lookup by key fail, though item 2 can still be chosen in the
  // box.
  w.yp[k].yp_name = "K(gone)";
  seam::ModalDriver missing([&](TForm& f) {
    auto& d = dynamic_cast<TForm15&>(f);
    d.ComboBox1->ItemIndex = 2;
    d.Edit1->Text = "1";
    d.Button1Click(nullptr);
    EXPECT_EQ(d.ModalResult, mrOk);  // closes at once
  });
  // The dialog ended with mrOk, yet the answer is false: callers must go by the return value and
  // not by how the dialog closed.
  EXPECT_FALSE(w.ports.forms->alkali_metal(w));
  seam::ModalDriver cancelled([&](TForm& f) {
    auto& d = dynamic_cast<TForm15&>(f);
    // The mass is a valid one, so only the cancel can be the cause of the false result.
    d.Edit1->Text = "1";
    d.Button2Click(nullptr);
  });
  EXPECT_FALSE(w.ports.forms->alkali_metal(w));
  EXPECT_EQ(boxes.Count(), 0);
}

// Records the round trip of the bench through its text.
struct RecordingDocument : DocumentPort {
  std::string steps;
  AnsiString folder_at_open;
  bool save_file(World&, const AnsiString& name, int mode) override {
    steps += "save(" + name.str() + "," + std::to_string(mode) + ") ";
    return true;
  }
  bool open_file(World& w, const AnsiString& name, int mode) override {
    steps += "open(" + name.str() + "," + std::to_string(mode) + ") ";
    // Noted at the moment of opening, as pictures are read from this folder: a switch made only
    // after the reload would show up here as the old folder.
    folder_at_open = w.picture_folder;
    return true;
  }
};

// Writes into the document recorder's string, so calls through two different ports end up in one
// sequence and their order can be compared.
struct RecordingBench : ClearingBench {
  std::string* steps;
  explicit RecordingBench(std::string* s) : steps(s) {}
  void clear_lab(World& w) override {
    *steps += "clear ";
    // Clears for real besides noting the step, so the world is in the state the following open
    // would meet.
    clear_bench(w);
  }
  void prepar(World&) override { *steps += "prepar "; }
};

// Mode 0 goes with the white folder and mode 1 with its parent. The shaded style is offered only
// on a white bench (0xffffff), so in the fourth case the click on its picture has no effect and
// mode 0 stays even after OK. The last case shows that a mode 1 already set survives a cancel on a
// coloured bench.
TEST(LabSettings, TheChosenStyleReloadsTheBenchFromItsFolderAndCancelReloadsToo) {
  struct Case {
    int bench_colour, mode_before;
    bool pick_shaded, confirm;
    bool shaded_offered;
    int mode_after;
    const char* folder;
  };
  const Case cases[] = {
      {0xffffff, 1, false, true, true, 0, "/prog/res/white"},
      {0xffffff, 0, true, true, true, 1, "/prog/res"},
      {0xffffff, 0, true, false, true, 0, "/prog/res/white"},
      {0x00ff00, 0, true, true, false, 0, "/prog/res/white"},  // the shaded choice cannot be picked
      {0x00ff00, 1, false, false, false, 1, "/prog/res"},
  };
  for (const Case& c : cases) {
    auto w = std::make_unique<World>();
    RecordingDocument doc;
    RecordingBench bench(&doc.steps);
    w->ports.documents = &doc;
    w->ports.bench = &bench;
    w->program_folder = "/prog";
    w->background_mode = c.mode_before;
    DialogForms forms;
    seam::ModalDriver user([&](TForm& f) {
      auto& d = dynamic_cast<TForm11&>(f);
      EXPECT_EQ(d.RadioButton2->Enabled, c.shaded_offered);
      EXPECT_EQ(d.RadioButton2->Checked, c.mode_before == 1);
      if (c.pick_shaded) d.Image2Click(nullptr);
      else d.Image1Click(nullptr);
      if (c.confirm) d.BitBtn1Click(nullptr);
      else d.BitBtn2Click(nullptr);
    });
    forms.lab_settings(*w, c.bench_colour);
    EXPECT_EQ(w->background_mode, c.mode_after) << c.bench_colour << c.pick_shaded;
    EXPECT_EQ(doc.folder_at_open, c.folder);
    // The order matters: the bench is saved before it is cleared and opened again only after that,
    // or its contents would be lost. Cancelling goes through the same four steps.
    EXPECT_EQ(doc.steps, "save(,0) clear open(,0) prepar ");
  }
}

TEST(TitleBox, AboutClosesOnAClickTheSplashOnlyOnItsTimer) {
  auto w = std::make_unique<World>();
  DialogForms forms;
  // Counts the driver functions that ran. Without it, a box that did not open would skip the
  // checks inside them and the test would still pass.
  int shown = 0;
  seam::ModalDriver about([&](TForm& f) {
    auto& b = dynamic_cast<TForm9&>(f);
    ++shown;
    EXPECT_EQ(b.Caption(), "关于Melkaron");
    EXPECT_EQ(b.Image1->Width, 480);
    EXPECT_EQ(b.ClientHeight, 360);
    EXPECT_FALSE(b.Timer1->Enabled);
    EXPECT_FALSE(b.Label4->Visible);
    b.Image1MouseUp(nullptr);
    EXPECT_EQ(b.ModalResult, mrOk);
  });
  forms.title_box(*w, false, "");
  seam::ModalDriver splash([&](TForm& f) {
    auto& b = dynamic_cast<TForm9&>(f);
    ++shown;
    EXPECT_EQ(b.Caption(), "Melkaron播放器");
    EXPECT_EQ(b.BorderStyle, bsNone);
    EXPECT_TRUE(b.Timer1->Enabled);
    EXPECT_EQ(b.Timer1->Interval, 2000u);
    b.Image1MouseUp(nullptr);
    EXPECT_EQ(b.ModalResult, mrNone);  // a click does not close the splash
    // The handler is called directly, so the test does not wait out the 2000 ms interval.
    b.Timer1Timer(nullptr);
    EXPECT_EQ(b.ModalResult, mrOk);
  });
  forms.title_box(*w, true, "Melkaron播放器");
  EXPECT_EQ(shown, 2);
}

// The form is built directly, without a world or a modal call, so the picture must be complete
// once the constructor is done.
TEST(TitleBox, ThePictureIsDrawn) {
  TForm9 box(nullptr);
  TCanvas* c = box.Image1->Picture->Bitmap->Canvas;
  EXPECT_EQ(box.Image1->Picture->Bitmap->Width(), 480);
  // The solution in the flask is blue, the background near white.
  EXPECT_EQ(c->Pixel(340, 180), static_cast<TColor>(RGB(120, 170, 235)));
  // A second point of another colour rules out a picture filled with the solution's blue
  // throughout.
  EXPECT_NE(c->Pixel(10, 10), static_cast<TColor>(RGB(120, 170, 235)));
}

}  // namespace
}  // namespace reactsim
