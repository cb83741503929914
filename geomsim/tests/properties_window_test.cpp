// 属性 from the main window: on points what OK changes is an undo step and a
// change of the document, and a transformed copy's sentence names the
// factor the teacher typed; the label font command; and the transform marks,
// which are the window's and outlive 撤消; a function graph's font goes to
// its editor and back; the sentences of arcs, the bisector and transformed
// copies; two points picked together or a filled area open nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "geomsim/dialogs/formula/formula_editor.h"
#include "geomsim/dialogs/objects/object_properties.h"
#include "geomsim/dialogs/transforms/transform_dialogs.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/world.h"
#include "geomsim/tests/main_window_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/win/keys.h"

namespace geomsim {
namespace {

class PropertiesWindowTest : public MainWindowFixture {
protected:
  TMenuItem* item(const char* name) {
    TMenuItem* it = menu_item(f->MainMenu1->Items, name);
    EXPECT_NE(it, nullptr) << name;
    return it;
  }
  void click(int x, int y) {
    seam::MousePress(f->Image1, x, y, mbLeft);
    seam::MouseRelease(f->Image1, x, y, mbLeft);
  }
  Base_Transfer* point_at(int x, int y) {
    f->ToolButtons[TOOL_POINT]->Click();
    click(x, y);
    f->ToolButtons[TOOL_SELECT]->Click();
    click(5, 5);  // nothing selected
    return f->world->object_list.back();
  }
  Base_Transfer* named(const AnsiString& name) {
    for (Base_Transfer* o : f->world->object_list)
      if (o->name == name) return o;
    return nullptr;
  }
  // 属性 on what is selected; `user` answers the dialog.
  void properties(const std::function<void(TForm15&)>& user) {
    seam::ModalDriver driver([&](TForm& form) { user(dynamic_cast<TForm15&>(form)); });
    seam::ChooseMenuItem(item("N54"));
    EXPECT_EQ(driver.Count(), 1);
  }
};

TEST_F(PropertiesWindowTest, OkOnAPointsPropertiesIsOneUndoStepWhenItChangedSomething) {
  const Base_Transfer* made = point_at(100, 100);
  const AnsiString name = made->name, before = made->text;
  save_and_reopen();
  click(100, 100);
  // OK with nothing changed: no step.
  properties([](TForm15& d) { d.BitBtn1->Click(); });
  EXPECT_FALSE(f->SpeedButton4->Enabled);
  EXPECT_FALSE(f->world->document_modified);
  // The label, its font and its flag: each alone is a change.
  const struct {
    const char* what;
    std::function<void(TForm15&)> change;
  } changes[] = {{"text", [](TForm15& d) { d.Edit1->Text = "Cz"; }},
                 {"font", [](TForm15& d) { d.FontDialog1->Font->Height = -16; }},
                 {"flag", [](TForm15& d) { d.CheckBox1->Checked = !d.CheckBox1->Checked; }}};
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    save_and_reopen();
    click(100, 100);
    properties([&](TForm15& d) {
      c.change(d);
      d.BitBtn1->Click();
    });
    EXPECT_TRUE(f->SpeedButton4->Enabled);
    EXPECT_TRUE(f->world->document_modified);
  }
  ASSERT_NE(named(name), nullptr);
  EXPECT_EQ(named(name)->text, "Cz");
  EXPECT_NE(before, "Cz");
  // One 撤消 takes one OK back.
  save_and_reopen();
  click(5, 5);
  click(100, 100);
  properties([](TForm15& d) {
    d.Edit1->Text = "Dz";
    d.BitBtn1->Click();
  });
  EXPECT_EQ(named(name)->text, "Dz");
  f->SpeedButton4->Click();
  ASSERT_NE(named(name), nullptr);
  EXPECT_EQ(named(name)->text, "Cz");
  EXPECT_FALSE(f->SpeedButton4->Enabled);
  // 新建 on the page changed since it was saved asks first.
  save_unchanged();
  click(5, 5);
  click(100, 100);
  properties([](TForm15& d) {
    d.Edit1->Text = "Ez";
    d.BitBtn1->Click();
  });
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDCANCEL);
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N1"));
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(named(name)->text, "Ez");
}

TEST_F(PropertiesWindowTest, TheLabelFontCommandSetsThePagesFontAndTheSelectedPointsAndAsksOnNew) {
  Base_Transfer* a = point_at(100, 100);
  Base_Transfer* b = point_at(200, 100);
  save_unchanged();
  click(100, 100);
  TFont chosen;
  chosen.Name = "宋体";
  chosen.Height = -20;
  {
    // Cancelled: nothing changes.
    seam::DialogResponder dialogs;
    dialogs.Cancel();
    seam::ChooseMenuItem(item("N163"));
  }
  EXPECT_NE(a->font->Height, -20);
  EXPECT_FALSE(f->world->document_modified);
  {
    seam::DialogResponder dialogs;
    dialogs.Font(chosen);
    seam::ChooseMenuItem(item("N163"));
    ASSERT_EQ(dialogs.Requests().size(), 1u);
  }
  EXPECT_EQ(f->world->label_font.Height, -20);
  EXPECT_EQ(a->font->Height, -20);
  EXPECT_NE(b->font->Height, -20);  // not selected
  EXPECT_TRUE(f->world->document_modified);
  // The next segment drawn takes it for its name label.
  f->ToolButtons[TOOL_SEGMENT]->Click();
  click(100, 200);
  click(200, 200);
  const Base_Transfer* segment = f->world->object_list.back();
  ASSERT_EQ(segment->type_code, TYPE_SEGMENT);
  EXPECT_EQ(segment->font->Height, -20);
  f->ToolButtons[TOOL_SELECT]->Click();
  seam::MessageBoxResponder boxes;
  boxes.Answer(IDCANCEL);
  seam::ChooseMenuItem(menu_item(f->MainMenu1->Items, "N1"));
  EXPECT_EQ(boxes.Count(), 1);
}

TEST_F(PropertiesWindowTest, AScaledCopysSentenceNamesTheFactorTyped) {
  const struct {
    const char* factor;
    int copy_x;
    const char* words;
  } cases[] = {
      {"2", 200, "缩放比例为2缩放点。"}, {"3", 250, "缩放比例为3缩放点。"}, {"0.5", 125, "缩放比例为0.5缩放点。"}};
  point_at(100, 100);
  point_at(150, 100);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factor);
    // The centre first, then the point scaled about it.
    click(5, 5);
    click(100, 100);
    click(150, 100);
    {
      seam::ModalDriver driver([&](TForm& form) {
        auto& d = dynamic_cast<TForm3&>(form);
        d.Edit1->Text = c.factor;
        d.BitBtn1Click(nullptr);
      });
      seam::ChooseMenuItem(item("N149"));
    }
    Base_Transfer* copy = f->world->object_list.back();
    ASSERT_EQ(copy->type_code, TYPE_DOT);
    const Values pixel = world_to_screen(*f->world, copy->values);
    EXPECT_NEAR(pixel[0], c.copy_x, 0.5);
    click(5, 5);
    click(c.copy_x, 100);
    ASSERT_EQ(f->world->selected_list, BASE_Transfer_LIST{copy});
    std::string sentence;
    properties([&](TForm15& d) {
      sentence = d.Memo1->Lines->Text().str();
      d.BitBtn2->Click();
    });
    EXPECT_NE(sentence.find(c.words), std::string::npos) << sentence;
    EXPECT_EQ(sentence.find("点点"), std::string::npos) << sentence;
  }
}

TEST_F(PropertiesWindowTest, AMarkedCentreOutlivesUndoingTheRotationAboutIt) {
  const AnsiString centre = point_at(100, 100)->name;
  point_at(150, 100);
  click(100, 100);
  seam::ChooseMenuItem(item("N146"));  // 标记中心
  ASSERT_EQ(f->world->transform_marks.centre_mark, centre);
  click(5, 5);
  click(150, 100);
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& d = dynamic_cast<TForm2&>(form);
      d.Edit1->Text = "90";
      d.BitBtn1Click(nullptr);
    });
    seam::ChooseMenuItem(item("N150"));
    EXPECT_EQ(driver.Count(), 1);
  }
  ASSERT_TRUE(f->SpeedButton4->Enabled);
  const std::size_t objects = f->world->object_list.size();
  f->SpeedButton4->Click();  // 撤消
  EXPECT_EQ(f->world->object_list.size(), objects - 1);
  EXPECT_EQ(f->world->transform_marks.centre_mark, centre);
  item("N145")->Click();               // the 变换 menu opened
  EXPECT_TRUE(item("N147")->Enabled);  // 取消中心
}

TEST_F(PropertiesWindowTest, AFunctionGraphsFontGoesToItsEditorAndBack) {
  // 标准曲线: y = x*2 typed into the formula editor.
  {
    seam::ModalDriver driver([&](TForm& form) {
      auto& e = dynamic_cast<Tformularymain&>(form);
      e.set_input("x*2");
      e.BitBtn8->Click();
    });
    f->SpeedButton18->Click();
    ASSERT_EQ(driver.Count(), 1);
  }
  Base_Transfer* curve = nullptr;
  for (Base_Transfer* o : f->world->object_list)
    if (o->type_code == TYPE_STANDARD_CURVE) curve = o;
  ASSERT_NE(curve, nullptr);
  const World& w = *f->world;
  const int x = int(std::lround(w.origin_x + 1 * w.scale_x)), y = int(std::lround(w.origin_y - 2 * w.scale_y));
  // 属性 on it, 设置字体 answered with `height`, then OK; what the editor's
  // sample had before the font dialog.
  auto font_through_properties = [&](int height) {
    int shown = 0;
    click(5, 5);
    click(x, y);
    EXPECT_EQ(f->world->selected_list, BASE_Transfer_LIST{curve});
    seam::DialogResponder dialogs;
    TFont chosen;
    chosen.Name = "Times New Roman";
    chosen.Height = height;
    dialogs.Font(chosen);
    seam::ModalDriver driver([&](TForm& form) {
      auto& e = dynamic_cast<Tformularymain&>(form);
      shown = e.Font_Label->Font->Height;
      e.BitBtn6->Click();  // 设置字体
      e.BitBtn8->Click();  // 确定
    });
    seam::ChooseMenuItem(item("N54"));
    EXPECT_EQ(driver.Count(), 1);
    return shown;
  };
  font_through_properties(-33);
  EXPECT_EQ(curve->font->Height, -33);
  EXPECT_EQ(font_through_properties(-44), -33) << "the sample shows the curve's font";
  EXPECT_EQ(curve->font->Height, -44) << "and OK gives the new one back";
}

// A label typed over the one offered and Enter: the keys were in the label
// as the dialog came up, and Enter confirms it as 确定 does.
TEST_F(PropertiesWindowTest, ALabelTypedAndEnterAreTakenAsOk) {
  Base_Transfer* made = point_at(100, 100);
  click(100, 100);
  bool label_has_keys = false;
  properties([&](TForm15& d) {
    seam::ActivateWindow(&d);
    label_has_keys = d.Edit1->Focused();
    seam::PressKeyWhereFocused(&d, 'Q', ssShift);  // over the offered label, selected as the box took the keys
    seam::PressKeyWhereFocused(&d, VK_RETURN);
  });
  EXPECT_TRUE(label_has_keys);
  EXPECT_EQ(made->text, "Q");
}

// 属性 on what the tools and the 作图 menu made tells how each was made, by
// the label texts: a free point, the segment through two points, its
// midpoint and the circle about one point through the other; the caption is
// the label text and 属性.
TEST_F(PropertiesWindowTest, TheSentenceTellsHowTheToolsAndCommandsMadeEachObject) {
  Base_Transfer* a = point_at(100, 100);
  Base_Transfer* b = point_at(300, 100);
  select_by_presses(f, {a, b});
  seam::ChooseMenuItem(item("N50"));  // 线段
  Base_Transfer* s = f->world->object_list.back();
  ASSERT_EQ(s->type_code, TYPE_SEGMENT);
  select_by_presses(f, {s});
  seam::ChooseMenuItem(item("N44"));  // 中点
  Base_Transfer* m = f->world->object_list.back();
  ASSERT_EQ(m->type_code, TYPE_DOT);
  select_by_presses(f, {a, b});
  seam::ChooseMenuItem(item("N79"));  // 圆
  Base_Transfer* c = f->world->object_list.back();
  ASSERT_EQ(c->type_code, TYPE_CIRCLE);

  std::map<Base_Transfer*, std::pair<std::string, std::string>> shown;  // caption, sentence
  for (Base_Transfer* o : {a, s, m, c}) {
    select_by_presses(f, {o});
    properties([&](TForm15& d) {
      shown[o] = {d.Caption().str(), d.Memo1->Lines->Text().str()};
      d.BitBtn2->Click();  // 取消
    });
  }
  // Shown once, each object's label text is its name when it had none.
  auto l = [](const Base_Transfer* o) { return o->text.str(); };
  for (Base_Transfer* o : {a, s, m, c}) EXPECT_FALSE(o->text.IsEmpty()) << o->name.str();
  EXPECT_EQ(shown[a].first, l(a) + "属性");
  EXPECT_EQ(shown[a].second, l(a) + "是一个自由点。\r\n");
  EXPECT_EQ(shown[s].second, l(s) + "是由" + l(a) + "和" + l(b) + "确定的线。\r\n");
  EXPECT_EQ(shown[m].second, l(m) + "是" + l(s) + "上中点\r\n");
  EXPECT_EQ(shown[c].second, l(c) + "是以" + l(a) + "为圆心，以" + l(a) + "到" + l(b) + "长度为半径的圆。\r\n");
  EXPECT_EQ(shown[c].first, l(c) + "属性");
}

// The sentences of the arcs, the bisector and the rotated, mirrored,
// scaled and translated copies of a segment, circle and arc made with the
// commands, as 属性 shows them.
TEST_F(PropertiesWindowTest, TheSentencesOfArcsBisectorsAndTransformedCopies) {
  Base_Transfer* a = point_at(200, 300);
  Base_Transfer* b = point_at(300, 300);
  Base_Transfer* c = point_at(300, 200);
  Base_Transfer* d = point_at(420, 140);
  auto build = [&](const char* command, const BASE_Transfer_LIST& picks, int type_code) {
    select_by_presses(f, picks);
    seam::ChooseMenuItem(item(command));
    Base_Transfer* made = f->world->object_list.back();
    EXPECT_EQ(made->type_code, type_code) << command;
    return made;
  };
  auto transform = [&](const char* command, Base_Transfer* source, const std::function<void(TForm&)>& answer) {
    select_by_presses(f, {source});
    seam::ModalDriver driver([&](TForm& form) { answer(form); });
    seam::ChooseMenuItem(item(command));
    EXPECT_EQ(driver.Count(), 1) << command;
    Base_Transfer* copy = f->world->object_list.back();
    EXPECT_EQ(copy->type_code, source->type_code) << command;
    return copy;
  };
  // 属性 on the object, picked alone unless it is the selection already.
  std::map<Base_Transfer*, std::string> shown;
  auto read = [&](Base_Transfer* o) {
    if (f->world->selected_list != BASE_Transfer_LIST{o}) select_by_presses(f, {o});
    properties([&](TForm15& dialog) {
      shown[o] = dialog.Memo1->Lines->Text().str();
      dialog.BitBtn2->Click();  // 取消
    });
  };
  Base_Transfer* bisector = build("N46", {a, b, c}, TYPE_RAY);
  Base_Transfer* arc = build("N80", {a, c, b}, TYPE_ARC);
  Base_Transfer* circle = build("N79", {b, a}, TYPE_CIRCLE);
  Base_Transfer* arc_on = build("N17", {a, circle, c}, TYPE_ARC);
  read(arc_on);  // it lies on the circle: picked as made
  Base_Transfer* mirror = build("N50", {c, d}, TYPE_SEGMENT);
  Base_Transfer* line = build("N51", {a, b}, TYPE_LINE);
  select_by_presses(f, {a});
  seam::ChooseMenuItem(item("N146"));  // 标记中心
  select_by_presses(f, {mirror});
  seam::ChooseMenuItem(item("N154"));  // 标记镜面
  Base_Transfer* turned = transform("N150", line, [](TForm& form) {
    auto& t = dynamic_cast<TForm2&>(form);
    t.Edit1->Text = "90";
    t.BitBtn1->Click();
  });
  Base_Transfer* scaled = transform("N149", arc, [](TForm& form) {
    auto& t = dynamic_cast<TForm3&>(form);
    t.Edit1->Text = "2";
    t.BitBtn1->Click();
  });
  Base_Transfer* moved = transform("N148", circle, [](TForm& form) {
    auto& t = dynamic_cast<TPYForm&>(form);
    t.RadioButton1->Checked = true;
    t.Edit1->Text = "1";
    t.Edit2->Text = "-2";
    t.BitBtn1->Click();
  });
  select_by_presses(f, {circle});
  seam::ChooseMenuItem(item("N156"));  // 镜像
  Base_Transfer* mirrored = f->world->object_list.back();
  ASSERT_EQ(mirrored->type_code, TYPE_CIRCLE);
  for (Base_Transfer* o : {bisector, arc, turned, scaled, moved, mirrored}) read(o);

  // Shown, every label text is the object's name; the centre 点A is written
  // A after 关于中心点.
  auto l = [](const Base_Transfer* o) { return o->text.str(); };
  const std::string centre = l(a).substr(AnsiString("点").str().size());
  const struct {
    Base_Transfer* object;
    AnsiString text;
  } cases[] = {
      {bisector, l(bisector) + "是以" + l(b) + "、" + l(a) + "和" + l(c) + "三个点确定的角的角平分线。"},
      {arc, l(arc) + "是由" + l(a) + "、" + l(c) + "和" + l(b) + "三个点确定的圆弧。"},
      {arc_on, l(arc_on) + "是由" + l(circle) + "上从" + l(a) + "到" + l(c) + "的圆上弧。"},
      {turned, l(turned) + "是" + l(line) + "关于中心点" + centre + "旋转90°后的线。"},
      {scaled, l(scaled) + "是" + l(arc) + "关于中心点" + centre + "缩放比例为2缩放圆弧。"},
      {moved, l(moved) + "是" + l(circle) + "移动(1,-2)后的圆"},
      {mirrored, l(mirrored) + "是" + l(circle) + "关于镜面" + l(mirror) + "的镜像线圆。"},
  };
  for (const auto& k : cases) EXPECT_EQ(AnsiString(shown[k.object]), k.text + "\r\n") << k.object->name.str();
}

// 属性 opens nothing on two points picked together, nor on a filled area
// made with 填充区域; neither is a change of the page.
TEST_F(PropertiesWindowTest, TwoPickedPointsOrAFilledAreaOpenNoDialog) {
  point_at(px(-1), py(0));
  point_at(px(1), py(0));
  point_at(px(0), py(2));
  pick({{-1, 0}, {1, 0}, {0, 2}});
  seam::ChooseMenuItem(item("N83"));  // 填充区域
  Base_Transfer* fill = f->world->object_list.back();
  ASSERT_EQ(fill->type_code, TYPE_FILL_AREA);
  reopen(fill);
  const struct {
    std::vector<std::pair<double, double>> places;
    BASE_Transfer_LIST picked;
  } cases[] = {
      {{{-1, 0}, {1, 0}}, {fill->parents[0], fill->parents[1]}}, {{{0, 0.7}}, {fill}},  // inside the area
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picked.size());
    click(5, 5);
    for (std::size_t i = 0; i < c.places.size(); ++i)
      seam::MouseClick(f->Image1, px(c.places[i].first), py(c.places[i].second), mbLeft,
                       i ? TShiftState(ssShift) : TShiftState(0));
    ASSERT_EQ(f->world->selected_list, c.picked);
    seam::ModalDriver driver([](TForm& form) { form.Close(); });
    seam::ChooseMenuItem(item("N54"));
    EXPECT_EQ(driver.Count(), 0);
    EXPECT_EQ(f->world->selected_list, c.picked);
    EXPECT_FALSE(f->SpeedButton4->Enabled);
  }
}

}  // namespace
}  // namespace geomsim
