// The main window with the real property dialogs registered: placing a kind
// opens its dialog, OK keeps the object with the variables of its grid,
// Cancel leaves nothing of it behind.
#include <cstdlib>
#include <memory>

#include "common/dialogs/bl_form.h"
#include "mechsim/dialogs/data/aux_point_dialog.h"
#include "mechsim/dialogs/data/experiment_settings.h"
#include "mechsim/dialogs/data/fun_graph_dialog.h"
#include "mechsim/dialogs/data/note_dialogs.h"
#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/dialogs/objects/point_record_dialogs.h"
#include "mechsim/model/display_list.h"
#include "mechsim/ports/object_dialogs.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/run/preparation.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/frame_buttons.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"

namespace mechsim {
namespace {

class MainWindowDialogsTest : public MainWindowTest {
protected:
  MainWindowDialogsTest() { with_dialogs = true; }
};

// Answers every property dialog with OK (accept) or Cancel.
seam::ModalDriver::Hook answer(bool ok) {
  return [ok](TForm& form) {
    auto* d = dynamic_cast<ObjectDialog*>(&form);
    ASSERT_NE(d, nullptr);
    if (ok) d->ok_click();
    else form.ModalResult = mrCancel;
  };
}

struct Case {
  int tool;
  int variables;  // rows of the kind's grid
};

TEST_F(MainWindowDialogsTest, PlacingWithOkKeepsTheObjectAndCancelLeavesNothing) {
  const Case cases[] = {{2, 5}, {6, 5}, {20, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    const int vars_before = w->bl_tab.count;
    const int entries_before = w->sub_struct_count;
    {
      seam::ModalDriver driver(answer(true));
      tool(c.tool);
      click(300 + 40 * c.tool, 200);
      EXPECT_EQ(driver.Count(), 1);
    }
    EXPECT_EQ(w->bl_tab.count, vars_before + c.variables);
    EXPECT_EQ(w->sub_struct_count, entries_before + 1);
    const bl_record& first = w->bl_tab.items[static_cast<std::size_t>(vars_before)];
    EXPECT_EQ(first.obj_kind, c.tool);
    EXPECT_EQ(find_sub_struct(*w, first.obj_name), entries_before);

    {
      seam::ModalDriver driver(answer(false));
      tool(c.tool);
      click(300 + 40 * c.tool, 300);
      EXPECT_EQ(driver.Count(), 1);
    }
    EXPECT_EQ(w->bl_tab.count, vars_before + c.variables);
    EXPECT_EQ(w->sub_struct_count, entries_before + 1);
  }
}

TEST_F(MainWindowDialogsTest, ABallPlacedWithOkHasItsVariables) {
  const int before = w->bl_tab.count;
  seam::ModalDriver driver(answer(true));
  const int slot = place_ball(400, 200);
  EXPECT_EQ(driver.Count(), 1);
  ASSERT_EQ(slot, 0);
  EXPECT_FALSE(w->s_obj_tab[0].name.IsEmpty());
  EXPECT_EQ(w->bl_tab.count, before + 13);
}

// 变量编辑器 shows an object's property variables at the values the object
// holds: a 1E-6 C charge's q is 1E-6, not the 0 it was registered with.
TEST_F(MainWindowDialogsTest, TheVariableEditorShowsWhatTheObjectsHold) {
  {
    seam::ModalDriver driver(answer(true));
    tool(2);
    click(300, 200);
  }
  w->e_tab[0].charge = 1e-6;
  AnsiString q, x;
  seam::ModalDriver editor([&](TForm& form) {
    auto& bl = dynamic_cast<common::TBlForm&>(form);
    for (int row = 1; row < bl.StringGrid1->RowCount; ++row) {
      if (bl.StringGrid1->GetCell(1, row) == w->e_names[0] + ".q") q = bl.StringGrid1->GetCell(3, row);
      if (bl.StringGrid1->GetCell(1, row) == w->e_names[0] + ".x") x = bl.StringGrid1->GetCell(3, row);
    }
    form.ModalResult = mrCancel;
  });
  seam::ChooseMenuItem(f->N76);
  seam::ChooseMenuItem(f->N77);
  ASSERT_EQ(editor.Count(), 1);
  EXPECT_EQ(StrToFloat(q), 1e-6) << q.str();
  EXPECT_EQ(StrToFloat(x), w->e_tab[0].cx) << x.str();
}

// 变量编辑器 from the 程序 menu as a teacher uses it: a value that is not a
// number is refused, a variable added is listed, a click on its row puts it
// into the lower line, where it is renamed and given a new value; the time
// cannot be deleted, the added variable can.
TEST_F(MainWindowDialogsTest, TheVariableEditorAddsChangesAndDeletesAVariable) {
  auto retype = [](TEdit* e, const char* text) {
    e->SetFocus();
    e->Text = "";
    seam::TypeText(e, text);
  };
  auto click_row = [](common::TBlForm& bl, const AnsiString& name) {
    for (int row = 1; row < bl.StringGrid1->RowCount; ++row)
      if (bl.StringGrid1->GetCell(1, row) == name) {
        const TRect cell = bl.StringGrid1->CellRect(1, row);
        seam::MouseClick(bl.StringGrid1, cell.Left + 3, cell.Top + 3);
        return true;
      }
    return false;
  };
  bool bad_value_refused = false, listed = false, in_lower_line = false, time_kept = false;
  seam::ModalDriver editor([&](TForm& form) {
    auto& bl = dynamic_cast<common::TBlForm&>(form);
    retype(bl.Edit1, "g0");
    retype(bl.Edit2, "abc");
    boxes.Clear();
    seam::MouseClick(bl.SpeedButton1, 5, 5);
    bad_value_refused = boxes.Count() == 1 && boxes.Last().text == "输入的值有误,请检查";
    retype(bl.Edit2, "9.8");
    seam::MouseClick(bl.SpeedButton1, 5, 5);
    listed = click_row(bl, "g0");
    in_lower_line = bl.Edit3->Text == "g0" && bl.Edit4->Text == "9.8";
    retype(bl.Edit3, "g");
    retype(bl.Edit4, "10");
    retype(bl.Edit5, "重力加速度");
    seam::MouseClick(bl.SpeedButton4, 5, 5);
    const int g = find_bl_index(w->bl_tab, "g");
    ASSERT_NE(g, -1);
    EXPECT_EQ(w->bl_tab.items[g].init_value, "10");
    EXPECT_EQ(w->bl_tab.items[g].explain, "重力加速度");
    click_row(bl, "t");
    seam::MouseClick(bl.SpeedButton2, 5, 5);
    time_kept = find_bl_index(w->bl_tab, "t") == 0;
    click_row(bl, "g");
    seam::MouseClick(bl.SpeedButton2, 5, 5);
    seam::MouseClick(bl.SpeedButton3, 5, 5);
  });
  seam::ChooseMenuItem(f->N76);
  seam::ChooseMenuItem(f->N77);
  ASSERT_EQ(editor.Count(), 1);
  EXPECT_TRUE(bad_value_refused);
  EXPECT_TRUE(listed);
  EXPECT_TRUE(in_lower_line);
  EXPECT_TRUE(time_kept);
  EXPECT_EQ(find_bl_index(w->bl_tab, "g0"), -1);
  EXPECT_EQ(find_bl_index(w->bl_tab, "g"), -1);
}

// Between runs a new value given to an object's variable in 变量编辑器 moves
// the object there; one that is no number is told and leaves it in place.
TEST_F(MainWindowDialogsTest, AnObjectsVariableChangedInTheVariableEditorReachesTheObject) {
  {
    seam::ModalDriver driver(answer(true));
    place_ball(300, 300);
  }
  const AnsiString x = w->s_obj_tab[0].name + ".x";
  const double placed = w->s_obj_tab[0].x;
  auto change_x = [&](const char* value) {
    seam::ModalDriver editor([&](TForm& form) {
      auto& bl = dynamic_cast<common::TBlForm&>(form);
      for (int row = 1; row < bl.StringGrid1->RowCount; ++row)
        if (bl.StringGrid1->GetCell(1, row) == x) {
          const TRect cell = bl.StringGrid1->CellRect(1, row);
          seam::MouseClick(bl.StringGrid1, cell.Left + 3, cell.Top + 3);
        }
      ASSERT_EQ(bl.Edit3->Text, x);
      bl.Edit4->SetFocus();
      bl.Edit4->Text = "";
      seam::TypeText(bl.Edit4, value);
      seam::MouseClick(bl.SpeedButton4, 5, 5);
      seam::MouseClick(bl.SpeedButton3, 5, 5);
    });
    boxes.Clear();
    seam::ChooseMenuItem(f->N77);
    ASSERT_EQ(editor.Count(), 1);
  };
  change_x("abc");
  EXPECT_EQ(w->s_obj_tab[0].x, placed);
  EXPECT_EQ(boxes.Count(), 1);
  change_x("2.5");
  EXPECT_EQ(w->s_obj_tab[0].x, 2.5);
  EXPECT_EQ(w->s_obj_tab[0].x0, 2.5) << "the run starts there";
  EXPECT_EQ(boxes.Count(), 0);
}

// Without a mouse: Esc, wherever the focus is in 变量编辑器, closes it as
// 关闭 does, and what was typed but not added stays out of the table.
TEST_F(MainWindowDialogsTest, EscClosesTheVariableEditorFromTheKeyboard) {
  int closed = mrNone;
  seam::ModalDriver editor([&](TForm& form) {
    auto& bl = dynamic_cast<common::TBlForm&>(form);
    bl.Edit1->SetFocus();
    seam::TypeText(bl.Edit1, "k");
    seam::PressKey(bl.Edit1, VK_TAB);
    seam::TypeText(bl.Edit2, "5");
    seam::PressKeyWhereFocused(&form, VK_ESCAPE);
    closed = form.ModalResult;
  });
  seam::ChooseMenuItem(f->N77);
  ASSERT_EQ(editor.Count(), 1);
  EXPECT_NE(closed, mrNone);
  EXPECT_EQ(find_bl_index(w->bl_tab, "k"), -1);
}

TEST_F(MainWindowDialogsTest, PointsAndNotesExistFromTheirFirstOk) {
  {
    seam::ModalDriver cancel(answer(false));
    tool(51);
    click(200, 200);
    tool(62);
    click(200, 300);
    EXPECT_EQ(cancel.Count(), 2);
  }
  EXPECT_EQ(w->gu_ding_dian_tab[0].in_use, 0);
  EXPECT_EQ(w->zhu_shi_tab[0].frame, 0);
  {
    // The note's text is typed in: an empty one is refused.
    seam::ModalDriver ok([](TForm& form) {
      if (auto* note = dynamic_cast<TForm27*>(&form)) note->Edit1->Text = "小球";
      answer(true)(form);
    });
    tool(51);
    click(200, 200);
    tool(62);
    click(200, 300);
    EXPECT_EQ(ok.Count(), 2);
  }
  EXPECT_EQ(w->gu_ding_dian_tab[0].in_use, 1);
  EXPECT_NE(w->zhu_shi_tab[0].frame, 0);
  EXPECT_EQ(w->zhu_shi_tab[0].text, "小球");
}

// A note placed without a font chosen takes the canvas's default font, so it
// has a hit box and can be picked and edited again.
TEST_F(MainWindowDialogsTest, ANewNoteTakesTheCanvasFontAndCanBePickedAgain) {
  const TFont canvas_font;
  int shown_height = 0;
  {
    seam::ModalDriver ok([&](TForm& form) {
      auto* note = dynamic_cast<TForm27*>(&form);
      ASSERT_NE(note, nullptr);
      shown_height = note->Label2->Font->Height;
      note->Edit1->Text = "路程";
      answer(true)(form);
    });
    tool(62);
    click(200, 300);
    EXPECT_EQ(ok.Count(), 1);
  }
  EXPECT_EQ(shown_height, canvas_font.Height);
  const ZHU_SHI& z = w->zhu_shi_tab[0];
  EXPECT_EQ(z.font_height, canvas_font.Height);
  EXPECT_EQ(z.font_name, canvas_font.Name);
  tool(0);
  click(700, 450);  // the empty canvas: nothing selected
  ASSERT_EQ(w->sel_kind, -1);
  click(z.left + 3, z.top + 3);
  EXPECT_EQ(w->sel_kind, 62);
  EXPECT_EQ(w->cur_index, 0);
}

// So does a multi-line note: its lines stand one under the other instead of
// on top of each other, and its box can be picked again.
TEST_F(MainWindowDialogsTest, ANewMultiLineNoteTakesTheCanvasFontAndCanBePickedAgain) {
  const TFont canvas_font;
  {
    seam::ModalDriver ok([&](TForm& form) {
      auto* note = dynamic_cast<TF_zhu_shi_s*>(&form);
      ASSERT_NE(note, nullptr);
      note->Memo1->Lines->Add("路程");
      note->Memo1->Lines->Add("时间");
      note->BitBtn2->Click();  // 确定
    });
    tool(1000);
    click(200, 300);
    EXPECT_EQ(ok.Count(), 1);
  }
  const ZHU_SHI_S& z = w->zhu_shi_s_tab[0];
  ASSERT_EQ(z.in_use, 1);
  ASSERT_EQ(z.lines.size(), 2u);
  EXPECT_EQ(z.font_height, canvas_font.Height);
  EXPECT_EQ(z.font_name, canvas_font.Name);
  EXPECT_GT(z.box_h, std::abs(canvas_font.Height));  // room for both lines
  tool(0);
  click(700, 450);  // the empty canvas: nothing selected
  ASSERT_EQ(w->sel_kind, -1);
  click(z.left + 3, z.top + 3);
  EXPECT_EQ(w->sel_kind, 1000);
  EXPECT_EQ(w->cur_index, 0);
}

// A note of 20 points draws in its own font; the canvas font stays what it
// was, so the axis numbers and the next new note keep it.
TEST_F(MainWindowDialogsTest, ANotesOwnFontLeavesTheCanvasFontAlone) {
  const TFont canvas_font;
  TFont big;
  big.Height = -27;  // 20 points
  {
    seam::DialogResponder fonts;
    fonts.Font(big);
    seam::ModalDriver ok([&](TForm& form) {
      auto& note = dynamic_cast<TForm27&>(form);
      note.Edit1->Text = "路程";
      seam::MouseClick(note.BitBtn2, 5, 5);  // 字体
      answer(true)(form);
    });
    tool(62);
    click(200, 300);
  }
  ASSERT_EQ(w->zhu_shi_tab[0].font_height, -27);
  prepar_obj(*w);
  EXPECT_EQ(f->Image1->Picture->Bitmap->Canvas->Font->Height, canvas_font.Height);
  {
    seam::ModalDriver ok([&](TForm& form) {
      dynamic_cast<TForm27&>(form).Edit1->Text = "时间";
      answer(true)(form);
    });
    tool(62);
    click(200, 400);
  }
  EXPECT_EQ(w->zhu_shi_tab[1].font_height, canvas_font.Height);
}

// A nail or pulley given its own name in the dialog it is placed with has
// variables that say that name, in their explanation as in their names, so
// that a later rename through 属性 carries both along.
TEST_F(MainWindowDialogsTest, ANailOrPulleyNamedAsItIsPlacedHasVariablesOfThatName) {
  struct NamedCase {
    int tool;
    const char* name;
    const char* renamed;
  };
  const NamedCase cases[] = {{20, "支点", "支点A"}, {21, "定滑轮", "定滑轮A"}};
  auto starts = [](const AnsiString& text, const AnsiString& head) { return text.str().rfind(head.str(), 0) == 0; };
  for (const NamedCase& c : cases) {
    SCOPED_TRACE(c.tool);
    const int first = w->bl_tab.count;
    auto name_it = [](const char* name) {
      return [name](TForm& form) {
        auto* d = dynamic_cast<ObjectDialog*>(&form);
        ASSERT_NE(d, nullptr);
        if (auto* nail = dynamic_cast<TForm_ding_zi*>(&form)) nail->Edit1->Text = name;
        if (auto* pulley = dynamic_cast<TForm_hua_lun*>(&form)) pulley->Edit1->Text = name;
        d->ok_click();
      };
    };
    const int x = 200 + 60 * (c.tool - 20), y = 200;
    {
      seam::ModalDriver driver(name_it(c.name));
      tool(c.tool);
      click(x, y);
      ASSERT_EQ(driver.Count(), 1);
    }
    ASSERT_EQ(w->bl_tab.count, first + 4);
    for (int i = first; i < w->bl_tab.count; ++i) {
      const bl_record& b = w->bl_tab.items[static_cast<std::size_t>(i)];
      EXPECT_EQ(b.obj_name, c.name);
      EXPECT_TRUE(starts(b.name, AnsiString(c.name) + "."));
      EXPECT_TRUE(starts(b.explain, AnsiString(c.name) + " "));
    }
    click(x, y);  // selects it again
    {
      seam::ModalDriver driver(name_it(c.renamed));
      seam::ChooseMenuItem(f->N69);
      ASSERT_EQ(driver.Count(), 1);
    }
    for (int i = first; i < w->bl_tab.count; ++i) {
      const bl_record& b = w->bl_tab.items[static_cast<std::size_t>(i)];
      EXPECT_TRUE(starts(b.name, AnsiString(c.renamed) + "."));
      EXPECT_TRUE(starts(b.explain, AnsiString(c.renamed) + " "));
    }
  }
}

}  // namespace
}  // namespace mechsim

namespace mechsim {
namespace {

// The fixed dialogs ask the window manager for no minimise or maximise box;
// 实验设置 stands centred on the screen as it is made to, its 矢量显示设置
// centred on it wherever the user moved it; 变量曲线设置 has no close box either.
TEST_F(MainWindowDialogsTest, FixedDialogsHaveTheFramesAndPlacesTheyAreMadeWith) {
  seam::FrameButtons settings_frame, vector_frame, curve_frame;
  int settings_centre_x = 0, settings_centre_y = 0, vector_centre_x = -1, vector_centre_y = -1;
  int moved_centre_x = 0, moved_centre_y = 0;
  {
    seam::ModalDriver user([&](TForm& form) {
      if (auto* vector = dynamic_cast<TForm6_sl_set*>(&form)) {
        vector_frame = seam::FrameButtonsOf(form);
        vector_centre_x = vector->Left + vector->Width / 2;
        vector_centre_y = vector->Top + vector->Height / 2;
        seam::MouseClick(vector->BitBtn2, 5, 5);
        return;
      }
      auto& settings = dynamic_cast<TForm6&>(form);
      settings_frame = seam::FrameButtonsOf(form);
      settings_centre_x = settings.Left + settings.Width / 2;
      settings_centre_y = settings.Top + settings.Height / 2;
      settings.SetBounds(20, 30, settings.Width, settings.Height);  // the user moves it aside
      moved_centre_x = settings.Left + settings.Width / 2;
      moved_centre_y = settings.Top + settings.Height / 2;
      seam::MouseClick(settings.BitBtn3, 5, 5);  // 矢量显示设置
      seam::MouseClick(settings.BitBtn2, 5, 5);  // 取消
    });
    seam::ChooseMenuItem(f->N8);
    ASSERT_EQ(user.Count(), 2);
  }
  for (const seam::FrameButtons& b : {settings_frame, vector_frame}) {
    EXPECT_TRUE(b.close);
    EXPECT_FALSE(b.minimise);
    EXPECT_FALSE(b.maximise);
    EXPECT_FALSE(b.resizable);
  }
  EXPECT_NEAR(settings_centre_x, Screen->Width / 2, 16);
  EXPECT_NEAR(settings_centre_y, Screen->Height / 2, 40);
  EXPECT_NEAR(vector_centre_x, moved_centre_x, 16) << "centred on 实验设置, which opened it";
  EXPECT_NEAR(vector_centre_y, moved_centre_y, 16);

  AnsiString caption;
  {
    seam::ModalDriver user([&](TForm& form) {
      caption = form.Caption;
      curve_frame = seam::FrameButtonsOf(form);
      auto& curve = dynamic_cast<TF_fun_graph&>(form);
      seam::MouseClick(curve.BitBtn2, 5, 5);  // 取消
    });
    tool(300);
    click(400, 200);
    ASSERT_EQ(user.Count(), 1);
  }
  EXPECT_EQ(caption, "变量曲线设置");
  EXPECT_FALSE(curve_frame.close);
  EXPECT_FALSE(curve_frame.minimise);
  EXPECT_FALSE(curve_frame.maximise);
  EXPECT_EQ(w->fun_graph_tab[0].in_use, 0) << "取消 leaves no curve object";
}

}  // namespace
}  // namespace mechsim

namespace mechsim {
namespace {

// While a run draws, a framed note shows the trail that passes under it and
// its white frame, also where a second note's box covers that frame.
TEST_F(MainWindowDialogsTest, FramedNotesShowTheTrailUnderThemDuringARun) {
  {
    seam::ModalDriver ok(answer(true));
    ASSERT_EQ(place_ball(400, 150), 0);
  }
  S_OBJ& ball = w->s_obj_tab[0];
  ball.trail = 1;
  const int bx = ball.sx, by = ball.sy;
  auto framed_note = [&](int x, int y, const char* text) {
    seam::ModalDriver ok([&](TForm& form) {
      auto& note = dynamic_cast<TForm27&>(form);
      note.Edit1->Text = text;
      note.CheckBox1->Checked = true;  // 显示边框
      answer(true)(form);
    });
    tool(62);
    click(x, y);
  };
  framed_note(bx + 1, by + 20, "AB");  // the trail runs down its box, left of the text
  ASSERT_EQ(w->zhu_shi_tab[0].frame, 2);
  prepar_obj(*w);
  const ZHU_SHI& first = w->zhu_shi_tab[0];
  const int right_frame = first.left + first.text_width + 1;
  framed_note(right_frame + 1, first.top, "CD");  // its box covers the first one's right frame
  ASSERT_EQ(w->zhu_shi_tab[1].frame, 2);

  w->use_gravity = 1;  // 考虑重力作用
  f->SpeedButton1->Click();
  for (int k = 0; k < 30 && w->run_state == 1; ++k) Timing(*w);
  ASSERT_EQ(w->run_state, 1);
  ASSERT_GT(ball.sy, first.top + 40) << "the ball has fallen past the note";
  const TCanvas& c = *f->Image1->Picture->Bitmap->Canvas;
  const TColor white = clWhite & 0xFFFFFF;
  EXPECT_EQ(c.Pixel(bx, first.top + 4) & 0xFFFFFF, ball.color & 0xFFFFFF) << "the trail under the note";
  EXPECT_EQ(c.Pixel(first.left - 2, first.top + 4) & 0xFFFFFF, white) << "the note's left frame";
  EXPECT_EQ(c.Pixel(right_frame, first.top + 4) & 0xFFFFFF, white) << "its right frame under the second note's box";
  f->SpeedButton2->Click();
}

// A dialog opening on its name field has the name selected, as the desktop's
// text boxes are when they take the focus so: the name typed replaces the
// one offered instead of being put before it.
TEST_F(MainWindowDialogsTest, ANameTypedInANewObjectsDialogReplacesTheOneOffered) {
  seam::ModalDriver user([](TForm& form) {
    auto& d = dynamic_cast<TF_gdd&>(form);
    seam::ActivateWindow(&d);  // as the window manager gives it the keys
    seam::PressKeyWhereFocused(&d, 'A');
    d.BitBtn1Click(nullptr);
  });
  tool(51);
  click(300, 300);
  ASSERT_EQ(user.Count(), 1);
  EXPECT_EQ(w->gu_ding_dian_tab[0].name, "a");
}

// A ball placed with its tool takes the mass and speed typed into its
// dialog; a double-click opens the dialog on it again, where a mass that is
// no number is refused with the dialog left open, and a good one is kept;
// the run then moves the ball at the speed typed.
TEST_F(MainWindowDialogsTest, ABallsDialogTakesWhatIsTypedWhenPlacedAndWhenEditedAgain) {
  auto retype = [](TEdit* e, const char* text) {
    e->SetFocus();
    e->Text = "";
    seam::TypeText(e, text);
  };
  {
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      retype(d.Edit1, "2.5");
      retype(d.Edit6, "3");
      seam::MouseClick(d.OkButton, 5, 5);
    });
    tool(1, 1);
    click(300, 200);
    ASSERT_EQ(user.Count(), 1);
  }
  ASSERT_EQ(used_s_obj_count(*w), 1);
  const S_OBJ& o = w->s_obj_tab[0];
  EXPECT_EQ(o.m0, 2.5);
  EXPECT_EQ(o.vx0, 3);
  const int m = find_bl_index(w->bl_tab, o.name + ".m");
  ASSERT_NE(m, -1);

  boxes.Clear();
  {
    bool refused_and_open = false;
    seam::ModalDriver user([&](TForm& form) {
      auto& d = dynamic_cast<TForm4&>(form);
      EXPECT_EQ(d.Edit1->Text(), "2.5");
      retype(d.Edit1, "abc");
      seam::MouseClick(d.OkButton, 5, 5);
      refused_and_open = boxes.Count() == 1 && form.ModalResult == mrNone;
      retype(d.Edit1, "4");
      seam::MouseClick(d.OkButton, 5, 5);
    });
    seam::MouseDoubleClick(f->Image1, 300, 200);
    ASSERT_EQ(user.Count(), 1);
    EXPECT_TRUE(refused_and_open);
  }
  ASSERT_GE(boxes.Count(), 1);
  EXPECT_EQ(boxes.Shown()[0].text, "abc  不是一个有效的实数!");
  EXPECT_EQ(o.m0, 4);
  EXPECT_EQ(o.vx0, 3);

  const double x0 = o.x;
  f->SpeedButton1->Click();
  for (int i = 0; i < 10; ++i) f->Timer1->OnTimer(f->Timer1);
  EXPECT_NEAR(o.x - x0, 3 * w->sim_time, 1e-9);
  EXPECT_GT(w->sim_time, 0);
  f->SpeedButton2->Click();
  EXPECT_EQ(o.x, x0);
}

// A name typed on the ball's 自定义变量 page as it is placed becomes a
// variable that follows the ball's x through the run.
TEST_F(MainWindowDialogsTest, ACustomVariableTypedInTheBallsDialogFollowsItsRun) {
  seam::ModalDriver user([](TForm& form) {
    auto& d = dynamic_cast<TForm4&>(form);
    d.Edit6->SetFocus();
    d.Edit6->Text = "";
    seam::TypeText(d.Edit6, "2");
    d.custom_edit[0]->SetFocus();
    seam::TypeText(d.custom_edit[0], "位置");
    seam::MouseClick(d.OkButton, 5, 5);
  });
  tool(1, 1);
  click(300, 200);
  ASSERT_EQ(user.Count(), 1);
  const int v = find_bl_index(w->bl_tab, "位置");
  ASSERT_NE(v, -1);
  f->SpeedButton1->Click();
  for (int i = 0; i < 10; ++i) f->Timer1->OnTimer(f->Timer1);
  const S_OBJ& o = w->s_obj_tab[0];
  EXPECT_NE(o.x, o.x0);
  EXPECT_NEAR(StrToFloat(w->bl_tab.items[static_cast<std::size_t>(v)].value), o.x, 1e-3);
  f->SpeedButton2->Click();
}

}  // namespace
}  // namespace mechsim
