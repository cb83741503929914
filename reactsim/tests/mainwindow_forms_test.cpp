// The main window's commands that open the laboratory's forms: the about
// box, the condenser's temperature, the valve and button properties, the
// laboratory settings, and the button and alkali-metal dialogs met while
// placing those pieces. Each form is answered as the user would.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "common/editor/gc_form.h"
#include "platform/testing/clock.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "reactsim/dialogs/annotation_dialog.h"
#include "reactsim/dialogs/apparatus_settings.h"
#include "reactsim/dialogs/button_dialog.h"
#include "reactsim/dialogs/curve_dialog.h"
#include "reactsim/dialogs/lab_settings.h"
#include "reactsim/dialogs/title_box.h"
#include "reactsim/dialogs/vessel_dialog.h"
#include "reactsim/editing/palette.h"
#include "reactsim/run/tick.h"
#include "reactsim/tests/mainwindow_fixture.h"
#include "reactsim/tests/own_temp_path.h"

namespace reactsim::test {
namespace {

class MainWindowForms : public MainWindowTest {
protected:
  void make(int type, int variant, int x, int y) {
    pick_part(type, variant);
    click(x, y);
  }
  // A click on the object's centre selects it; a right click also pops up
  // the context menu.
  void select(int slot, TMouseButton b = mbLeft) {
    const int shown = f->PopupMenu1->PopupCount();
    click(w->rq[slot].x, w->rq[slot].y, b);
    EXPECT_EQ(w->sel_index, slot);
    EXPECT_EQ(w->sel_type, w->rq[slot].type);
    if (b == mbRight) { EXPECT_EQ(f->PopupMenu1->PopupCount(), shown + 1); }
  }
  // Answers a button's dialog (its caption set where given) and the program
  // editor it opens with the one statement "停止", written in Chinese.
  static std::function<void(TForm&)> button_that_stops(const char* caption) {
    return [caption](TForm& form) {
      if (auto* b = dynamic_cast<TForm_button*>(&form)) {
        if (caption) b->Edit1->Text = caption;
        b->BitBtn4Click(nullptr);  // 编辑按钮程序
        b->BitBtn2Click(nullptr);
      } else if (auto* e = dynamic_cast<common::TGcForm*>(&form)) {
        e->Memo1->Lines->Add("停止");
        e->OkButtonClick(nullptr);
      }
    };
  }
  seam::MessageBoxResponder boxes;
};

TEST_F(MainWindowForms, AboutShowsTheTitleBoxAndNoMessage) {
  std::string caption;
  seam::ModalDriver user([&](TForm& form) {
    auto& b = dynamic_cast<TForm9&>(form);
    caption = b.Caption().str();
    b.Image1MouseUp(nullptr);
  });
  f->menu_named("Menu_about")->Click();
  EXPECT_EQ(user.Count(), 1);
  EXPECT_EQ(caption, "关于Melkaron");
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(MainWindowForms, SetTemperatureOpensOnACondenserOnly) {
  make(203, 10, 300, 300);
  make(102, 200, 500, 300);
  ASSERT_EQ(w->rq_count, 2);
  ASSERT_EQ(w->rq[0].type, 203);
  save_as_from_menu();
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm13&>(form);
    d.Edit1->Text = "15";
    d.BitBtn1Click(nullptr);
  });
  select(1, mbRight);  // the beaker: the item is hidden and does nothing
  EXPECT_FALSE(f->menu_named("N46")->Visible);
  seam::ChooseMenuItem(f->menu_named("N46"));
  f->N46Click(nullptr);
  EXPECT_EQ(user.Count(), 0);
  select(0, mbRight);
  ASSERT_TRUE(f->menu_named("N46")->Visible);
  seam::ChooseMenuItem(f->menu_named("N46"));
  EXPECT_EQ(user.Count(), 1);
  EXPECT_DOUBLE_EQ(w->rq[0].temperature, 15.0);
  EXPECT_EQ(w->document_modified, 1);
}

// The vessel dialog's OK on a change is one undo step of the window's own
// list; Cancel takes none.
TEST_F(MainWindowForms, VesselPropertiesOkIsOneUndoStep) {
  make(102, 200, 500, 300);
  ASSERT_EQ(w->rq_count, 1);
  select(0);
  for (const bool ok : {false, true}) {
    const int steps = f->undo_list.count();
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      d.CheckBox3->Checked = !d.CheckBox3->Checked;  // a change
      if (ok) d.BitBtn1Click(nullptr);
      else d.BitBtn2Click(nullptr);
    });
    seam::ChooseMenuItem(f->menu_named("Menu_property"));
    EXPECT_EQ(user.Count(), 1) << ok;
    EXPECT_EQ(f->undo_list.count(), steps + (ok ? 1 : 0)) << ok;
  }
}

// A property dialog's OK is an undo step of its own: undoing a later edit
// keeps what the dialog set, and one more undo takes that back.
TEST_F(MainWindowForms, APropertyDialogsOkIsOneUndoStep) {
  struct Case {
    const char* what;
    int type, variant;
    const char* command;                       // the menu item that opens the dialog
    std::function<void(TForm&, bool)> answer;  // as placed (false) or as edited (true)
    std::function<std::string(World&)> value;
    std::string placed, edited;
  };
  const Case cases[] = {
      {"curve", 3000, 1, "Menu_property",
       [](TForm& form, bool edit) {
         auto& d = dynamic_cast<TF_fun_graph&>(form);
         d.Edit3->Text = "10";
         d.BitBtn1Click(nullptr);
         ASSERT_TRUE(edit);
       },
       [](World& w) { return std::to_string(w.fun_graph_tab[0].x_scale); }, std::to_string(1.0), std::to_string(10.0)},
      {"annotation", 1000, 1, "Menu_property",
       [](TForm& form, bool edit) {
         auto& d = dynamic_cast<TForm7&>(form);
         d.RichEdit1->Lines->Clear();
         d.RichEdit1->Lines->Add(edit ? "乙" : "甲");
         d.BitBtn2Click(nullptr);
       },
       [](World& w) { return w.zhu_shi_s_tab[0].lines.empty() ? std::string() : w.zhu_shi_s_tab[0].lines[0].str(); },
       "甲", "乙"},
      {"button", 2000, 0, "Menu_property",
       [](TForm& form, bool edit) {
         auto& d = dynamic_cast<TForm_button&>(form);
         d.Edit1->Text = edit ? "再来" : "开始";
         d.BitBtn2Click(nullptr);
       },
       [](World& w) { return w.button_tab[0].caption.str(); }, "开始", "再来"},
      {"condenser", 203, 10, "N46",
       [](TForm& form, bool edit) {
         auto& d = dynamic_cast<TForm13&>(form);
         d.Edit1->Text = "15";
         d.BitBtn1Click(nullptr);
         ASSERT_TRUE(edit);
       },
       [](World& w) { return std::to_string(w.rq[0].temperature); }, std::to_string(20.0), std::to_string(15.0)},
  };
  for (const Case& c : cases) {
    if (w->document_modified) boxes.Answer(IDNO);
    f->SpeedButton_newClick(nullptr);
    {
      seam::ModalDriver user([&](TForm& form) { c.answer(form, false); });
      make(c.type, c.variant, 300, 300);
    }
    ASSERT_EQ(c.value(*w), c.placed) << c.what;
    {
      seam::ModalDriver user([&](TForm& form) { c.answer(form, true); });
      // A right click on the piece selects it and pops up the context menu.
      if (c.type < 1000) click(w->rq[0].x, w->rq[0].y, mbRight);
      else click(305, 305, mbRight);
      seam::ChooseMenuItem(f->menu_named(c.command));
      ASSERT_EQ(user.Count(), 1) << c.what;
    }
    ASSERT_EQ(c.value(*w), c.edited) << c.what;
    const int pieces = w->rq_count;
    make(303, 100, 700, 400);  // a thermometer placed after
    ASSERT_EQ(w->rq_count, pieces + 1) << c.what;
    seam::ChooseMenuItem(f->menu_named("Menu_undo"));
    EXPECT_EQ(w->rq_count, pieces) << c.what << ": the thermometer goes";
    EXPECT_EQ(c.value(*w), c.edited) << c.what << ": the dialog's change stays";
    seam::ChooseMenuItem(f->menu_named("Menu_undo"));
    EXPECT_EQ(c.value(*w), c.placed) << c.what << ": the next undo takes it back";
  }
}

TEST_F(MainWindowForms, EveryPropertyCommandOpensTheValveOfAKippThirdPart) {
  make(289, 2, 300, 300);
  make(302, 0, 500, 300);
  ASSERT_EQ(w->rq_count, 2);
  ASSERT_EQ(w->rq[0].type, 289);
  struct Case {
    const char* command;
    int position;  // the bar's position chosen: 2 % per step
    double valve;
  };
  const Case cases[] = {{"Menu_property", 10, 0.2}, {"PopupMenu_property", 25, 0.5}, {"SpeedButton55", 50, 1.0}};
  for (const Case& c : cases) {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm14&>(form);
      d.TrackBar1->Position = c.position;
      d.BitBtn1Click(nullptr);
    });
    // The context menu's item is chosen from the menu the right click
    // pops up; the main menu's and the tool button as they stand.
    const bool popup = std::string(c.command) == "PopupMenu_property";
    select(1, popup ? mbRight : mbLeft);  // a lamp has no properties
    if (TMenuItem* m = f->menu_named(c.command)) seam::ChooseMenuItem(m);
    else seam::MouseClick(f->control_named(c.command), 5, 5);
    EXPECT_EQ(user.Count(), 0) << c.command;
    select(0, popup ? mbRight : mbLeft);
    if (TMenuItem* m = f->menu_named(c.command)) seam::ChooseMenuItem(m);
    else seam::MouseClick(f->control_named(c.command), 5, 5);
    EXPECT_EQ(user.Count(), 1) << c.command;
    EXPECT_DOUBLE_EQ(w->rq[0].valve, c.valve) << c.command;
  }
}

// The valve follows its bar while the dialog is open; Cancel gives back the
// opening it had.
TEST_F(MainWindowForms, TheValveFollowsItsBarAndCancelGivesTheOldOpeningBack) {
  make(289, 2, 300, 300);
  ASSERT_EQ(w->rq_count, 1);
  {  // opened half way first
    seam::ModalDriver half([](TForm& form) {
      auto& d = dynamic_cast<TForm14&>(form);
      d.TrackBar1->Position = 25;
      seam::MouseClick(d.BitBtn1, 5, 5);
    });
    select(0, mbRight);
    seam::ChooseMenuItem(f->menu_named("PopupMenu_property"));
    ASSERT_EQ(half.Count(), 1);
    ASSERT_DOUBLE_EQ(w->rq[0].valve, 0.5);
  }
  std::string shown, followed;
  double live = -1;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm14&>(form);
    shown = AnsiString(d.Edit1->Text).str() + "@" + std::to_string(d.TrackBar1->Position);
    d.TrackBar1->Position = 37;
    followed = AnsiString(d.Edit1->Text).str();
    live = w->rq[0].valve;
    seam::MouseClick(d.BitBtn2, 5, 5);
  });
  select(0, mbRight);
  seam::ChooseMenuItem(f->menu_named("PopupMenu_property"));
  ASSERT_EQ(user.Count(), 1);
  EXPECT_EQ(shown, "50@25");
  EXPECT_EQ(followed, "74");
  EXPECT_DOUBLE_EQ(live, 0.74);
  EXPECT_DOUBLE_EQ(w->rq[0].valve, 0.5);
}

TEST_F(MainWindowForms, AButtonIsPlacedThroughItsDialogAndEditedThroughProperty) {
  // Cancelled: no button.
  {
    seam::ModalDriver user([&](TForm& form) { dynamic_cast<TForm_button&>(form).BitBtn3Click(nullptr); });
    make(2000, 0, 200, 200);
    EXPECT_EQ(user.Count(), 1);
    EXPECT_EQ(w->button_tab[0].in_use, 0);
  }
  {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm_button&>(form);
      d.Edit1->Text = "开始";
      d.BitBtn2Click(nullptr);
    });
    make(2000, 0, 200, 200);
    EXPECT_EQ(user.Count(), 1);
    ASSERT_EQ(w->button_tab[0].in_use, 1);
    EXPECT_EQ(w->button_tab[0].caption, AnsiString("开始"));
    EXPECT_EQ(w->button_tab[0].x, 200);
  }
  std::string shown;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm_button&>(form);
    shown = d.Edit1->Text().str();
    d.Edit1->Text = "再来";
    d.BitBtn2Click(nullptr);
  });
  // A right click on the button selects it and pops up the menu.
  click(200, 200, mbRight);
  ASSERT_EQ(w->sel_type, 2000);
  ASSERT_EQ(w->sel_index, 0);
  seam::ChooseMenuItem(f->menu_named("PopupMenu_property"));
  EXPECT_EQ(user.Count(), 1);
  EXPECT_EQ(shown, "开始");
  EXPECT_EQ(w->button_tab[0].caption, AnsiString("再来"));
}

// A click program written in the editor with the language's Chinese words
// runs as written from the first run on: "停止" on the button ends the run.
TEST_F(MainWindowForms, AButtonsProgramWrittenInChineseRunsOnTheFirstRun) {
  seam::ModalDriver user(button_that_stops(nullptr));
  make(2000, 0, 200, 200);
  ASSERT_EQ(user.Count(), 2);
  ASSERT_EQ(w->button_tab[0].in_use, 1);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  click(205, 205);
  EXPECT_EQ(w->run_state, RUN_STOPPED);
  EXPECT_EQ(user.Count(), 2) << "the editor came up with a failing line";
}

// A new button's dialog refuses an empty caption and stays open; the face
// colour picked from its colour dialog fills a rectangular button on the
// bench, and a frameless one shows its caption on the bench alone.
TEST_F(MainWindowForms, TheButtonDialogsColourAndStyleShowOnTheBench) {
  seam::DialogResponder colours;
  colours.Color(static_cast<TColor>(0x00ff00));
  const struct {
    int style, x;
    std::uint32_t beside_caption;
  } cases[] = {{1, 200, 0x00ff00}, {0, 500, 0xffffff}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    const int slot = c.style == 1 ? 0 : 1;
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm_button&>(form);
      d.Edit1->Text = "";
      seam::MouseClick(d.BitBtn2, 5, 5);  // 确定
      ASSERT_EQ(boxes.Count(), 1);
      EXPECT_EQ(boxes.Last().text, AnsiString("请输入按钮文字。"));
      EXPECT_NE(d.ModalResult, mrOk);
      boxes.Clear();
      seam::TypeText(d.Edit1, "开始");
      seam::MouseClick(d.Shape1, 3, 3);  // 按钮颜色
      d.ComboBox1->ItemIndex = c.style;
      seam::MouseClick(d.BitBtn2, 5, 5);
    });
    seam::MouseClick(part_button("按钮对象"), 5, 5);
    click(c.x, 200);
    ASSERT_EQ(user.Count(), 1);
    const BUTTON& b = w->button_tab[static_cast<std::size_t>(slot)];
    ASSERT_EQ(b.in_use, 1);
    EXPECT_EQ(b.caption, AnsiString("开始"));
    EXPECT_EQ(b.button_style, c.style);
    click(700, 700);  // nothing selected: no frame over the face
    const TColor seen = f->Image1->Picture->Bitmap->Canvas->Pixel(b.x - b.button_width / 2 + 2, b.y);
    EXPECT_EQ(static_cast<std::uint32_t>(seen) & 0xffffff, c.beside_caption);
  }
}

// 删除 on the first of two buttons takes its click program with it: the
// button left runs its own program during a run.
TEST_F(MainWindowForms, TheButtonLeftAfterADeletionRunsItsOwnProgram) {
  // A button placed from the parts box, its dialog and program editor
  // answered with its caption and its one statement.
  auto place = [&](const char* caption, const char* statement, int x, int y) {
    seam::ModalDriver user([&](TForm& form) {
      if (auto* b = dynamic_cast<TForm_button*>(&form)) {
        b->Edit1->Text = caption;
        b->BitBtn4Click(nullptr);  // 编辑按钮程序
        b->BitBtn2Click(nullptr);
      } else if (auto* e = dynamic_cast<common::TGcForm*>(&form)) {
        e->Memo1->Lines->Add(statement);
        e->OkButtonClick(nullptr);
      }
    });
    seam::MouseClick(part_button("按钮对象"), 5, 5);
    click(x, y);
    EXPECT_EQ(user.Count(), 2);
  };
  place("停下", "stop", 200, 200);
  place("歇会", "pause", 400, 200);
  click(205, 205, mbRight);
  ASSERT_EQ(w->sel_type, 2000);
  ASSERT_EQ(w->sel_index, 0);
  boxes.Answer(IDOK);
  seam::ChooseMenuItem(f->menu_named("PopupMenu_delete"));
  ASSERT_EQ(w->button_tab[0].caption, AnsiString("歇会"));
  EXPECT_EQ(w->button_tab[1].in_use, 0);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  click(405, 205);
  EXPECT_EQ(w->run_state, RUN_PAUSED);
}

// The button is drawn twice its caption's size; the corners drawn on it
// resize it, and a click anywhere on its face runs its program.
TEST_F(MainWindowForms, AButtonIsResizedByItsDrawnCornerAndClickedAllOverItsFace) {
  seam::ModalDriver user(button_that_stops("开始"));
  make(2000, 0, 200, 200);
  ASSERT_EQ(user.Count(), 2);
  ASSERT_EQ(w->button_tab[0].in_use, 1);
  // The drawn face's last pixel from (200, 200) towards a side.
  auto edge = [&](int dx, int dy) {
    TCanvas* c = f->Image1->Picture->Bitmap->Canvas;
    int x = 200 + 150 * dx, y = 200 + 150 * dy;
    while ((x != 200 || y != 200) && (static_cast<std::uint32_t>(c->Pixel(x, y)) & 0xffffff) == 0xffffff)
      x -= dx, y -= dy;
    return dx != 0 ? x : y;
  };
  const int left = edge(-1, 0), right = edge(1, 0), bottom = edge(0, 1);
  ASSERT_GT(right - left, 20);
  ASSERT_GT(bottom - 200, 8);
  // Its bottom-right corner dragged 30 right and 20 down.
  press(right - 1, bottom - 1);
  move(right + 14, bottom + 9);
  move(right + 29, bottom + 19);
  release(right + 29, bottom + 19);
  EXPECT_EQ(w->sel_type, 2000);
  EXPECT_NEAR(edge(1, 0), right + 30, 2) << "the face follows the corner";
  EXPECT_NEAR(edge(-1, 0), left, 2) << "the opposite corner stays";
  const int grown = edge(1, 0);
  // Run: a click near the face's right edge runs 停止.
  seam::MouseClick(f->SpeedButton19, 5, 5);
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  click(grown - 3, edge(0, -1) + 3);
  EXPECT_EQ(w->run_state, RUN_STOPPED);
}

// During a run the button under the pointer shows its hover face, and its
// plain face again once the pointer has left it.
TEST_F(MainWindowForms, AButtonUnderThePointerShowsItsHoverFaceDuringARun) {
  seam::ModalDriver user([&](TForm& form) { dynamic_cast<TForm_button&>(form).BitBtn2Click(nullptr); });
  make(2000, 0, 200, 200);
  ASSERT_EQ(w->button_tab[0].in_use, 1);
  const BUTTON& b = w->button_tab[0];
  const int fx = b.x - b.button_width / 2 + 5, fy = b.y;  // on the face, left of the caption
  auto face = [&] { return static_cast<std::uint32_t>(f->Image1->Picture->Bitmap->Canvas->Pixel(fx, fy)) & 0xffffff; };
  seam::ManualClock clock(1000);
  seam::MouseClick(f->SpeedButton19, 5, 5);
  ASSERT_EQ(w->run_state, RUN_RUNNING);
  struct Step {
    int x, y;
    std::uint32_t colour;
  } steps[] = {{b.x, b.y, static_cast<std::uint32_t>(b.hover_colour)},
               {b.x + 200, b.y + 200, static_cast<std::uint32_t>(b.face_colour)},
               {b.x - 3, b.y + 2, static_cast<std::uint32_t>(b.hover_colour)}};
  for (const Step& s : steps) {
    move(s.x, s.y);
    clock.Advance(16);
    timer_tick(*w);
    EXPECT_EQ(face(), s.colour) << s.x << "," << s.y;
  }
  seam::MouseClick(f->SpeedButton20, 5, 5);
}

// A piece placed through its dialog is placed by the press alone: the dialog
// takes the release. The placing is an undo step at once, and the gesture
// is over: the piece does not follow the pointer.
TEST_F(MainWindowForms, APiecePlacedThroughItsDialogIsAnUndoStepWithoutARelease) {
  const AnsiString picture = own_temp_path("reactsim_placed_picture", ".bmp").string();
  TBitmap(8, 8).SaveToFile(picture);
  struct Case {
    const char* what;
    int type, variant;
    std::function<void(TForm&)> answer;  // null: the file dialog is answered
  };
  const Case cases[] = {
      {"button", 2000, 0, [](TForm& form) { dynamic_cast<TForm_button&>(form).BitBtn2Click(nullptr); }},
      {"annotation", 1000, 1,
       [](TForm& form) {
         auto& d = dynamic_cast<TForm7&>(form);
         d.RichEdit1->Lines->Add("甲");
         d.BitBtn2Click(nullptr);
       }},
      {"alkali metal", 320, 0,
       [](TForm& form) {
         auto& d = dynamic_cast<TForm15&>(form);
         d.Edit1->Text = "2.3";
         d.Button1Click(nullptr);
       }},
      {"picture object", 318, 0, nullptr},
  };
  for (const Case& c : cases) {
    if (w->document_modified) boxes.Answer(IDNO);
    f->SpeedButton_newClick(nullptr);
    ASSERT_FALSE(f->SpeedButton34->Enabled) << c.what;
    seam::ModalDriver user([&](TForm& form) { c.answer(form); });
    seam::DialogResponder files;
    files.FileName(picture);
    pick_part(c.type, c.variant);
    press(300, 300);
    ASSERT_EQ(user.Count() + static_cast<int>(files.Requests().size()), 1) << c.what;
    EXPECT_EQ(w->mouse_down, 0) << c.what;
    EXPECT_EQ(f->undo_list.count(), 2) << c.what;
    EXPECT_TRUE(f->SpeedButton34->Enabled) << c.what << ": 撤销 takes the placing back";
    const int x = w->rq_count > 0 ? w->rq[0].x : 0;
    move(400, 350);  // the pointer goes on without a button held
    if (w->rq_count > 0) { EXPECT_EQ(w->rq[0].x, x) << c.what << " follows the pointer"; }
    f->SpeedButton34Click(nullptr);
    EXPECT_EQ(w->rq_count, 0) << c.what;
    EXPECT_EQ(w->button_tab[0].in_use, 0) << c.what;
    EXPECT_EQ(w->zhu_shi_s_tab[0].in_use, 0) << c.what;
  }
  std::filesystem::remove(picture.c_str());
}

TEST_F(MainWindowForms, KeysTypedInTheAnnotationDialogGoIntoItsText) {
  // The dialog opened by placing an annotation and again by 属性: the keys go
  // into the text, not into the variable list beside it, where a typed "t"
  // would choose the variable t and put its placeholder in.
  struct Step {
    const char* what;
    bool edit;
    const char* typed;
    const char* text;
  };
  const Step steps[] = {{"placed", false, "t", "t"}, {"edited", true, "t", "tt"}};
  for (const Step& s : steps) {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm7&>(form);
      for (const char* k = s.typed; *k; ++k) seam::PressKeyWhereFocused(&d, static_cast<unsigned short>(*k - 32));
      d.BitBtn2Click(nullptr);
    });
    if (s.edit) {
      click(302, 306, mbRight);  // within the one letter's frame
      seam::ChooseMenuItem(f->menu_named("Menu_property"));
    } else {
      make(1000, 1, 300, 300);
    }
    ASSERT_EQ(user.Count(), 1) << s.what;
    EXPECT_EQ(w->zhu_shi_s_tab[0].lines, std::vector<AnsiString>{s.text}) << s.what;
  }
}

TEST_F(MainWindowForms, AnAlkaliMetalIsPlacedOnlyWhenItsDialogIsConfirmed) {
  {
    seam::ModalDriver user([&](TForm& form) { dynamic_cast<TForm15&>(form).Button2Click(nullptr); });
    make(320, 0, 300, 300);
    EXPECT_EQ(user.Count(), 1);
    EXPECT_EQ(w->rq_count, 0);
  }
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm15&>(form);
    d.ComboBox1->ItemIndex = 1;
    d.Edit1->Text = "2.3";
    d.Button1Click(nullptr);
  });
  make(320, 0, 300, 300);
  EXPECT_EQ(user.Count(), 1);
  EXPECT_EQ(boxes.Count(), 0);
  ASSERT_EQ(w->rq_count, 1);
  EXPECT_EQ(w->rq[0].type, 320);
  EXPECT_EQ(w->rq[0].in_use, 1);
  EXPECT_DOUBLE_EQ(w->rq[0].mass[0], 2.3);
  EXPECT_EQ(w->yp[static_cast<std::size_t>(w->rq[0].yp[0])].yp_name, AnsiString("Na(固体)"));
}

TEST_F(MainWindowForms, LabSettingsSwitchThePictureStyleAndKeepTheBench) {
  make(102, 200, 300, 300);
  make(302, 0, 500, 300);
  ASSERT_EQ(w->rq_count, 2);
  const AnsiString program = w->program_folder;
  ASSERT_EQ(w->background_mode, 1);
  bool offered = false;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm11&>(form);
    offered = d.RadioButton2->Enabled;
    d.Image1Click(nullptr);  // the black-and-white pictures
    d.BitBtn1Click(nullptr);
  });
  f->menu_named("Menu_lab_set")->Click();
  EXPECT_EQ(user.Count(), 1);
  EXPECT_TRUE(offered) << "the shaded style is offered on the white bench";
  EXPECT_EQ(w->background_mode, 0);
  EXPECT_EQ(w->picture_folder, program + "/res/white");
  ASSERT_EQ(w->rq_count, 2);
  EXPECT_EQ(w->rq[0].type, 102);
  EXPECT_EQ(w->rq[1].type, 302);
  EXPECT_EQ(boxes.Count(), 0);
}

// On a bench coloured through 设置底色 the settings offer the black-and-white
// pictures only; Cancel still reads the bench's pictures again, from the same
// folder, and keeps everything on the bench.
TEST_F(MainWindowForms, OnAColouredBenchTheLabSettingsOfferOnlyTheBlackAndWhitePictures) {
  make(102, 200, 300, 300);
  seam::DialogResponder dialogs;
  dialogs.Color(static_cast<TColor>(0x00c0c0));
  seam::ChooseMenuItem(f->menu_named("Menu_set_ground_color"));
  ASSERT_EQ(w->background_mode, 0);
  const AnsiString folder = w->picture_folder;
  bool offered = true, plain_ticked = false;
  seam::ModalDriver user([&](TForm& form) {
    auto& d = dynamic_cast<TForm11&>(form);
    offered = d.RadioButton2->Enabled;
    plain_ticked = d.RadioButton1->Checked;
    seam::MouseClick(d.BitBtn2, 5, 5);  // 取消
  });
  seam::ChooseMenuItem(f->menu_named("Menu_lab_set"));
  ASSERT_EQ(user.Count(), 1);
  EXPECT_FALSE(offered);
  EXPECT_TRUE(plain_ticked);
  EXPECT_EQ(w->background_mode, 0);
  EXPECT_EQ(w->picture_folder, folder);
  ASSERT_EQ(w->rq_count, 1);
  EXPECT_EQ(w->rq[0].x, 300);
  EXPECT_EQ(boxes.Count(), 0);
}

// The alkali metal's mass and the condenser's temperature as typed: a value
// out of range or not a number is named and the dialog stays open with the
// object as it was; the ends of the ranges are taken.
TEST_F(MainWindowForms, TheMassOfAnAlkaliMetalAndACondensersTemperatureAreCheckedAsTyped) {
  struct Typed {
    const char* text;
    const char* message;  // nullptr: taken
  };
  auto answer = [&](TEdit* field, TButton* ok, TForm& d, std::initializer_list<Typed> typed) {
    for (const Typed& t : typed) {
      boxes.Clear();
      field->Text = t.text;
      seam::MouseClick(ok, 5, 5);
      if (t.message) {
        EXPECT_NE(d.ModalResult, mrOk) << t.text;
        ASSERT_EQ(boxes.Count(), 1) << t.text;
        EXPECT_EQ(boxes.Last().text, AnsiString(t.message)) << t.text;
      } else {
        EXPECT_EQ(boxes.Count(), 0) << t.text;
      }
    }
  };
  const char* mass = "质量的范围是0~5克！";
  const char* range = "温度范围(-30.0~20.0)，请重新输入。";
  {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm15&>(form);
      EXPECT_EQ(AnsiString(d.Edit1->Text), AnsiString("0"));
      answer(d.Edit1, d.Button1, d, {{"0", mass}, {"5.01", mass}, {"二", "质量大小应该是个实数！"}, {"5", nullptr}});
    });
    make(320, 0, 300, 300);
    ASSERT_EQ(user.Count(), 1);
  }
  ASSERT_EQ(w->rq_count, 1);
  EXPECT_DOUBLE_EQ(w->rq[0].mass[0], 5.0);
  make(203, 10, 600, 300);
  ASSERT_EQ(w->rq_count, 2);
  for (const char* end : {"-30", "20"}) {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm13&>(form);
      answer(d.Edit1, d.BitBtn1, d,
             {{"-30.5", range}, {"20.1", range}, {"abc", "温度应该是实数，请重新输入。"}, {end, nullptr}});
    });
    select(1, mbRight);
    seam::ChooseMenuItem(f->menu_named("N46"));
    ASSERT_EQ(user.Count(), 1);
    EXPECT_DOUBLE_EQ(w->rq[1].temperature, std::stod(end));
  }
}

}  // namespace
}  // namespace reactsim::test
