// The parts' property dialogs as the user opens them on a placed part: each
// at its own size, its picture where it belongs, every control inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "circsim/dialogs/adjustable_part_dialogs.h"
#include "circsim/dialogs/apparatus_dialogs.h"
#include "circsim/dialogs/dial_dialogs.h"
#include "circsim/dialogs/lamp_dialogs.h"
#include "circsim/dialogs/part_dialog_frame.h"
#include "circsim/dialogs/simple_part_dialogs.h"
#include "circsim/tests/session_fixture.h"
#include "platform/win/keys.h"

namespace circsim::testing {
namespace {

// The first visible control of `parent` (searched depth first, the
// control's corner in the form's client area in `x`, `y`) that stands
// outside the rectangle `w` x `h` of its parent; its name, or "" for none.
std::string control_outside(TWinControl* parent, int w, int h) {
  for (int i = 0; i < parent->ControlCount; ++i) {
    TControl* c = parent->Controls(i);
    if (!c->Visible) continue;
    const TRect r = c->BoundsRect;
    if (r.Left < 0 || r.Top < 0 || r.Right > w || r.Bottom > h) {
      const AnsiString name = c->Name(), where = parent->Name();
      return (name.IsEmpty() ? std::string("(a control)") : name.str()) + " in " + where.str();
    }
    if (auto* inner = dynamic_cast<TWinControl*>(c)) {
      const std::string s = control_outside(inner, r.Right - r.Left, r.Bottom - r.Top);
      if (!s.empty()) return s;
    }
  }
  return "";
}

// The captions of the visible labels under `parent`, each followed by "|".
std::string label_texts(TWinControl* parent) {
  std::string s;
  for (int i = 0; i < parent->ControlCount; ++i) {
    TControl* c = parent->Controls(i);
    if (!c->Visible) continue;
    if (auto* l = dynamic_cast<TLabel*>(c)) s += l->Caption().str() + "|";
    if (auto* inner = dynamic_cast<TWinControl*>(c)) s += label_texts(inner);
  }
  return s;
}

struct DialogLook {
  std::string caption;
  int width = 0, height = 0, picture_x = -1, picture_y = -1;
  std::string outside;
  int tabs = -1;  // the page tabs offered
  std::string labels;
};

DialogLook look_at(TForm& form, TControl* picture) {
  DialogLook l;
  l.caption = form.Caption().str();
  l.width = form.ClientWidth;
  l.height = form.ClientHeight;
  if (picture) {
    l.picture_x = picture->Left;
    l.picture_y = picture->Top;
  }
  l.outside = control_outside(&form, l.width, l.height);
  l.labels = label_texts(&form);
  if (auto* d = dynamic_cast<TPartForm*>(&form)) {
    l.tabs = 0;
    for (int i = 0; i < d->PageControl1->PageCount(); ++i) l.tabs += d->PageControl1->Tab(i)->Visible() ? 1 : 0;
  }
  return l;
}

// The pixels `text` takes on white in the microammeter's scale font, plain or bold.
int scale_text_pixels(const char* text, bool bold) {
  TBitmap scratch;
  scratch.SetSize(40, 20);
  TCanvas& c = *scratch.Canvas;
  c.Brush->Color = clWhite;
  c.FillRect(TRect{0, 0, 40, 20});
  c.Font->Name = "Arial";
  c.Font->SetSize(6);
  c.Font->Style = bold ? TFontStyles() << fsBold : TFontStyles();
  c.TextOut(2, 2, text);
  int n = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) n += c.Pixels[x][y] != clWhite;
  return n;
}

// The microammeter's dial shows its scale numbers in the bold face of the
// dialog's dial font.
TEST_F(Session, TheMicroammetersScaleNumbersAreBold) {
  ASSERT_NE(scale_text_pixels("300", true), scale_text_pixels("300", false));
  int changed = -1;
  seam::ModalDriver driver([&](TForm& form) {
    auto* d = dynamic_cast<TForm40*>(&form);
    if (!d) return;
    ASSERT_EQ(d->dial_mode, 1);
    TCanvas& c = *d->Image1->Picture->Bitmap->Canvas;
    const int left = 187 - 83 - 2, top = 33 - 5 - 2;  // "300" of the microampere dial
    std::vector<TColor> with_text;
    for (int y = top; y < top + 20; ++y)
      for (int x = left; x < left + 40; ++x) with_text.push_back(c.Pixels[x][y]);
    d->dial_mode = 0;  // the picture alone
    d->redraw();
    changed = 0;
    std::size_t i = 0;
    for (int y = top; y < top + 20; ++y)
      for (int x = left; x < left + 40; ++x) changed += c.Pixels[x][y] != with_text[i++];
    d->BitBtn3->Click();  // 取消
  });
  place_from_box("微安表", 300, 200);
  click(300, 200);
  f->SpeedButton_props->Click();
  EXPECT_EQ(changed, scale_text_pixels("300", true));
}

// Every scale number of the three dials stands on the dial's white window,
// clear of the dark frame around it: a pixel's width around its strokes is
// white, or the black of the ticks, or the needle's red.
TEST_F(Session, TheMicroammetersScaleNumbersStandClearOfTheDialsFrame) {
  struct Figure {
    const char* text;
    int x, y;  // on the dialog
  };
  const struct {
    int dial;
    Figure figures[4];
  } dials[] = {
      {1, {{"0", 91, 33}, {"100", 119, 12}, {"200", 156, 12}, {"300", 187, 33}}},
      {2, {{"0", 91, 33}, {"10", 120, 12}, {"20", 157, 12}, {"30", 188, 33}}},
      {3, {{"500", 88, 33}, {"40", 120, 12}, {"10", 158, 12}, {"0", 187, 33}}},
  };
  // The strokes' extent of a figure in the dial font, from its corner.
  auto strokes = [](const char* text) {
    TBitmap scratch;
    scratch.SetSize(40, 20);
    TCanvas& c = *scratch.Canvas;
    c.Brush->Color = clWhite;
    c.FillRect(TRect{0, 0, 40, 20});
    c.Font->Name = "Arial";
    c.Font->SetSize(6);
    c.Font->Style = TFontStyles() << fsBold;
    c.TextOut(0, 0, text);
    TRect r{40, 20, -1, -1};
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 40; ++x)
        if (c.Pixels[x][y] != clWhite)
          r = TRect{std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1), std::max(r.Bottom, y + 1)};
    return r;
  };
  std::vector<std::string> on_the_frame;
  seam::ModalDriver driver([&](TForm& form) {
    auto* d = dynamic_cast<TForm40*>(&form);
    if (!d) return;
    TRadioButton* buttons[] = {d->RadioButton1, d->RadioButton2, d->RadioButton3};
    for (const auto& dial : dials) {
      seam::MouseClick(buttons[dial.dial - 1], 5, 5);
      ASSERT_EQ(d->dial_mode, dial.dial);
      TCanvas& c = *d->Image1->Picture->Bitmap->Canvas;
      for (const Figure& fig : dial.figures) {
        const TRect r = strokes(fig.text);
        ASSERT_LT(r.Left, r.Right) << fig.text;
        // The picture's corner stands at (83, 5) on the dialog.
        const int x0 = fig.x - 83, y0 = fig.y - 5;
        int others = 0;
        for (int y = y0 + r.Top - 1; y <= y0 + r.Bottom; ++y)
          for (int x = x0 + r.Left - 1; x <= x0 + r.Right; ++x) {
            const TColor p = c.Pixels[x][y];
            others += p != clWhite && p != clBlack && p != clRed;
          }
        if (others) on_the_frame.push_back(std::to_string(dial.dial) + ":" + fig.text);
      }
    }
    d->BitBtn3->Click();  // 取消
  });
  place_from_box("微安表", 300, 200);
  click(300, 200);
  f->SpeedButton_props->Click();
  ASSERT_EQ(driver.Count(), 1);
  EXPECT_EQ(on_the_frame, std::vector<std::string>{});
}

// Opened by 属性 on a part placed from the component menu or the parts box,
// each dialog has its client size and its picture at its place.
TEST_F(Session, APartsPropertiesOpenAtTheirSizeWithThePictureInPlace) {
  static const struct {
    const char* group;  // null: from the parts box
    const char* part;
    const char* caption;
    int width, height;  // 0: the dialog's own choice
    int picture_x, picture_y;
    int tabs;
    const char* label;  // one of its labels
  } cases[] = {
      {"其他", "电磁继电器", "电磁继电器", 199, 213, 60, 16, 0, "线圈电阻："},
      {"电阻", "滑动变阻器", "滑动变阻器", 222, 329, -1, -1, 2, "滑片位置:"},
      {"电阻", "变阻箱", "变阻箱", 369, 375, -1, -1, 2, "电阻值："},
      {nullptr, "微安表", "微安表", 297, 318, 83, 5, 2, "内阻:"},
      {"电阻", "普通电阻", "电阻元件", 0, 0, 70, 16, 2, "电阻值："},
      {"其他", "保险丝", "保险丝", 0, 0, 64, 14, 0, "最大电流："},
      {"电阻", "电阻丝", "电阻丝", 0, 0, 80, 10, 2, "(米"},
      {"仪表", "灵敏电流计", "灵敏电流计", 0, 0, 40, 4, 2, "内部电阻："},
      {"输出", "电铃", "电铃", 0, 0, 60, 6, 2, "起震电流："},
      {"仪表", "普通伏特表", "0 3 15V 伏电压表", 0, 0, 90, 5, 2, "内阻:"},
      {"仪表", "普通安培表", "0 0.6 3A 安培表", 0, 0, 90, 5, 2, "内阻:"},
      {"仪表", "数字安培表", "数字电流表", 0, 0, 50, 10, 0, "内阻："},
      {"仪表", "数字伏特表", "数字电压表", 0, 0, 50, 10, 0, "内阻："},
      {"仪表", "数字欧姆表", "数字欧姆表", 0, 0, 50, 10, 0, "名称："},
      {"输出", "信号灯", "信号灯", 0, 0, 75, 3, 2, "起亮电流："},
      {"输出", "小灯泡", "电灯参数设置", 0, 0, 74, 8, 2, "视觉亮度:"},
  };
  int n = 0;
  for (const auto& c : cases) {
    // Each part a place of its own, five to a row.
    const int x = 120 + n % 5 * 170, y = 150 + n / 5 * 160;
    ++n;
    SCOPED_TRACE(c.part);
    DialogLook picker, dialog;
    seam::ModalDriver driver([&](TForm& form) {
      if (auto* p = dynamic_cast<TForm39*>(&form)) {  // a meter's arrangement
        picker = look_at(form, nullptr);
        // Each button's picture leaves a line for its caption beneath.
        for (TSpeedButton* b : {p->SpeedButton1, p->SpeedButton2}) {
          EXPECT_GT(b->Glyph->Height(), 0);
          EXPECT_LE(b->Glyph->Height() + 24, b->Height);
        }
        p->SpeedButton2->Click();
      } else if (auto* b = dynamic_cast<TForm32*>(&form)) {  // a lamp's bulb
        b->Preset[0]->Click();
      } else if (auto* d = dynamic_cast<TPartForm*>(&form)) {
        // The relay's and the rheostat's picture are their Image1 as well.
        const bool has_picture = c.picture_x >= 0;
        dialog = look_at(form, has_picture ? d->Image1 : nullptr);
        if (auto* r = dynamic_cast<TForm7*>(d)) {
          // The rheostat's eight rows of variables in view, two columns of 95.
          seam::MouseClick(r->PageControl1->Tab(1), 5, 5);
          EXPECT_EQ(r->StringGrid1->RowCount, 8);
          EXPECT_GE(r->StringGrid1->Height, 8 * 24 + 2);
          EXPECT_EQ(r->StringGrid1->ColWidths(0), 95);
          EXPECT_EQ(r->StringGrid1->ColWidths(1), 95);
        }
        d->BitBtn3->Click();
      }
    });
    if (c.group) place(c.group, c.part, x, y);
    else place_from_box(c.part, x, y);
    click(x, y);
    f->SpeedButton_props->Click();
    EXPECT_EQ(dialog.caption, c.caption);
    if (c.width) {
      EXPECT_EQ(dialog.width, c.width);
      EXPECT_EQ(dialog.height, c.height);
    }
    EXPECT_EQ(dialog.picture_x, c.picture_x);
    EXPECT_EQ(dialog.picture_y, c.picture_y);
    EXPECT_EQ(dialog.outside, "");
    EXPECT_EQ(dialog.tabs, c.tabs);
    EXPECT_NE(dialog.labels.find(std::string(c.label) + "|"), std::string::npos) << dialog.labels;
    if (!picker.caption.empty()) {
      EXPECT_EQ(picker.caption, "选择表盘类型");
      EXPECT_EQ(picker.width, 264);
      EXPECT_EQ(picker.height, 154);
      EXPECT_EQ(picker.outside, "");
    }
  }
}

// The resistance wire's cross-section reads "(米²)" beside its box: the
// square raised between the unit and its closing bracket, touching neither.
TEST_F(Session, TheResistanceWiresCrossSectionUnitShowsItsSquareBetweenTheBrackets) {
  TRect unit{}, square{}, close{};
  int found = 0;
  seam::ModalDriver driver([&](TForm& form) {
    auto* d = dynamic_cast<TForm11*>(&form);
    if (!d) return;
    const TRect box = d->Edit3->BoundsRect;
    for (int i = 0; i < d->TabSheet1->ControlCount; ++i) {
      auto* l = dynamic_cast<TLabel*>(d->TabSheet1->Controls(i));
      if (!l || !l->Visible) continue;
      const TRect r = l->BoundsRect;
      if (r.Bottom <= box.Top || r.Top >= box.Bottom || r.Left < box.Right) continue;  // not the box's unit
      const std::string text = l->Caption().str();
      if (text == "(米") unit = r, ++found;
      if (text == "2") square = r, ++found;
      if (text == ")") close = r, ++found;
    }
    d->BitBtn3->Click();
  });
  place("电阻", "电阻丝", 300, 200);
  click(300, 200);
  f->SpeedButton_props->Click();
  ASSERT_EQ(found, 3);
  EXPECT_LE(unit.Right, square.Left);
  EXPECT_LE(square.Right, close.Left);
  EXPECT_LT(square.Top, unit.Top);
}

// The arrangement picker shows each meter's two pictures made smaller but
// whole: every pixel of a picture's ink still marks the glyph where it
// lands, so no tick of the scale and no stroke of the terminals' figures
// ("0.6", "3") is dropped.
TEST_F(Session, TheArrangementPickerShowsTheMetersPicturesWholeWhenSmaller) {
  static const struct {
    const char* part;
    const char* first;   // on SpeedButton2
    const char* second;  // on SpeedButton1
  } cases[] = {
      {"普通安培表", "06_3adlb.obj", "06_3adlb2.obj"},
      {"普通伏特表", "3_15vdyb.obj", "3_15vdyb2.obj"},
      {"灵敏电流计", "Galvanometer1.obj", "Galvanometer2.obj"},
  };
  // How far a pixel is from white, its most changed channel.
  auto ink = [](std::uint32_t v) {
    int most = 0;
    for (int shift = 0; shift < 24; shift += 8) most = std::max(most, 255 - int((v >> shift) & 0xFF));
    return most;
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    std::string lost;
    seam::ModalDriver driver([&](TForm& form) {
      auto* p = dynamic_cast<TForm39*>(&form);
      if (!p) return;
      const std::pair<TSpeedButton*, const char*> shown[] = {{p->SpeedButton2, c.first}, {p->SpeedButton1, c.second}};
      for (const auto& [button, file] : shown) {
        TBitmap picture;
        picture.LoadFromFile(w().editor.exe_dir + "\\obj\\" + file);
        const TBitmap& glyph = *button->Glyph;
        EXPECT_LT(glyph.Height(), picture.Height());
        for (int y = 0; y < picture.Height() && lost.empty(); ++y)
          for (int x = 0; x < picture.Width() && lost.empty(); ++x) {
            if (ink(picture.Row(y)[x]) < 96) continue;
            const int gx = x * glyph.Width() / picture.Width(), gy = y * glyph.Height() / picture.Height();
            if (ink(glyph.Row(gy)[gx]) == 0)
              lost = std::string(file) + " " + std::to_string(x) + "," + std::to_string(y);
          }
      }
      p->SpeedButton2->Click();
    });
    place("仪表", c.part, 150 + 250 * n++, 300);
    EXPECT_EQ(driver.Count(), 1);
    EXPECT_EQ(lost, "");
  }
}

// The lamp dialog's brightness button shows the strip of the eight glowing
// bulbs, borderless in its maroon edge; the one clicked becomes the button's
// picture and, on OK, the lamp's brightness at its rated power.
TEST_F(Session, TheLampsBrightnessIsPickedFromTheStripOfBulbs) {
  DialogLook strip;
  bool borderless = false;
  TColor edge = clBlack;
  int first_x = -1, last_x = -1, bulbs_y = -1;
  seam::ModalDriver driver([&](TForm& form) {
    if (auto* b = dynamic_cast<TForm32*>(&form)) {
      b->Preset[0]->Click();  // 2.5 V: brightness 3
    } else if (auto* s = dynamic_cast<TBrightnessForm*>(&form)) {
      strip = look_at(form, nullptr);
      borderless = form.BorderStyle == bsNone;
      edge = form.Color;
      first_x = s->Image[2]->Left;
      last_x = s->Image[9]->Left;
      bulbs_y = s->Image[2]->Top;
      seam::MouseClick(s->Image[4], 20, 20);  // picture 5
    } else if (auto* d = dynamic_cast<TForm10*>(&form)) {
      d->SpeedButton1->Click();
      d->BitBtn1->Click();
    }
  });
  place("输出", "小灯泡", 300, 300);
  click(300, 300);
  f->SpeedButton_props->Click();
  EXPECT_EQ(strip.width, 347);
  EXPECT_EQ(strip.height, 63);
  EXPECT_TRUE(borderless);
  EXPECT_EQ(edge, clMaroon);
  EXPECT_EQ(first_x, 4);
  EXPECT_EQ(last_x, 298);
  EXPECT_EQ(bulbs_y, 4);
  EXPECT_EQ(strip.outside, "");
  const FACT_TWO_OBJ& lamp = w().fact_two_obj_tab[static_cast<std::size_t>(w().editor.sel_index)];
  EXPECT_EQ(lamp.type, T_LAMP);
  EXPECT_EQ(lamp.p3, 5);
}

// OK in the lamp dialog reads the three boxes as numbers first and looks at
// their signs after: a power that is no number is named before a rated
// voltage below zero.
TEST_F(Session, TheLampsBoxesAreReadAsNumbersBeforeTheirSignsAreLookedAt) {
  static const struct {
    const char *volts, *watts, *amps;
    const char* message;  // "": accepted
    int refused;          // the box that gets the focus: 1..3
  } cases[] = {
      {"-1", "abc", "0.5", "额定功率必须是正实数.", 2},
      {"-1", "40", "x", "最大限流必须是正实数.", 3},
      {"-1", "40", "0", "额定电压必须是正实数.", 1},
      {"220", "0", "-1", "额定功率必须是正实数.", 2},
      {"220", "40", "0.5", "", 0},
  };
  {
    seam::ModalDriver picker([](TForm& form) { form.ModalResult = mrCancel; });  // the defaults
    place("输出", "小灯泡", 300, 300);
  }
  click(300, 300);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.volts) + " " + c.watts + " " + c.amps);
    boxes.Clear();
    int refused = 0;
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TForm10&>(form);
      d.Edit1->Text = c.volts;
      d.Edit2->Text = c.watts;
      d.Edit3->Text = c.amps;
      d.BitBtn1->Click();
      TWinControl* boxes_in_order[3] = {d.Edit1, d.Edit2, d.Edit3};
      for (int k = 0; k < 3; ++k)
        if (d.refused_field == boxes_in_order[k]) refused = k + 1;
      if (d.ModalResult == mrNone) d.BitBtn3->Click();
    });
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
    EXPECT_EQ(shown_texts(), *c.message ? std::string(c.message) + "\n" : "");
    EXPECT_EQ(refused, c.refused);
  }
  const FACT_TWO_OBJ& lamp = w().fact_two_obj_tab[static_cast<std::size_t>(w().editor.sel_index)];
  EXPECT_DOUBLE_EQ(lamp.p4, 220.0 * 220 / 40);
}

// The lamp dialog shows the rated voltage to two digits: a lamp of 2.45 V
// opens as "2.5". Closing it with OK, the voltage box untouched, keeps the
// lamp's 2.45 V, also when another box was changed; a voltage typed in is
// taken as typed.
TEST_F(Session, AnUntouchedRatedVoltageKeepsTheLampsOwnVoltage) {
  static const struct {
    const char *volts, *watts;  // nullptr: the box left as filled
    const char* shown;          // what the voltage box opened with
    double rated_volts, rated_watts;
  } steps[] = {
      {"2.45", "3", "10", 2.45, 3},
      {nullptr, nullptr, "2.5", 2.45, 3},
      {nullptr, "6", "2.5", 2.45, 6},
      {"3", nullptr, "2.5", 3, 6},
  };
  {
    seam::ModalDriver picker([](TForm& form) { form.ModalResult = mrCancel; });  // the defaults: 10 V, 10 W
    place("输出", "小灯泡", 300, 300);
  }
  click(300, 300);
  const FACT_TWO_OBJ& lamp = w().fact_two_obj_tab[static_cast<std::size_t>(w().editor.sel_index)];
  ASSERT_EQ(lamp.type, T_LAMP);
  for (const auto& s : steps) {
    SCOPED_TRACE(s.shown);
    std::string shown;
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TForm10&>(form);
      shown = d.Edit1->GetText().str();
      if (s.volts) d.Edit1->Text = s.volts;
      if (s.watts) d.Edit2->Text = s.watts;
      d.BitBtn1->Click();
    });
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
    EXPECT_EQ(shown, s.shown);
    EXPECT_DOUBLE_EQ(lamp.p2, s.rated_watts);
    EXPECT_NEAR(lamp.p4, s.rated_volts * s.rated_volts / s.rated_watts, 1e-12);
  }
}

// The galvanometer's dialog opens with the focus on OK: a key press there
// takes the values as they are.
TEST_F(Session, TheGalvanometersPropertiesOpenReadyForOK) {
  seam::ModalDriver driver([&](TForm& form) {
    if (auto* p = dynamic_cast<TForm39*>(&form)) p->SpeedButton2->Click();
  });
  place("仪表", "灵敏电流计", 300, 300);
  click(300, 300);
  TModalResult result = mrNone;
  seam::ModalDriver dialog([&](TForm& form) {
    seam::PressKeyWhereFocused(&form, VK_SPACE);
    result = form.ModalResult;
    if (result == mrNone) dynamic_cast<TPartForm&>(form).BitBtn3->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_EQ(result, mrOk);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// Tab runs through a dialog's boxes in their order on the page, then the
// check box "显示参数", OK and Cancel.
TEST_F(Session, TabRunsThroughAPartsBoxesBeforeItsButtons) {
  place("电阻", "普通电阻", 200, 150);
  click(200, 150);
  std::vector<std::string> order;
  seam::ModalDriver dialog([&](TForm& form) {
    auto& d = dynamic_cast<TForm2&>(form);
    seam::ActivateWindow(&form);
    d.Edit2->SetFocus();
    TWinControl* controls[] = {d.Edit2, d.ComboBox1, d.CheckBox1, d.BitBtn1, d.BitBtn3};
    const char* names[] = {"name", "resistance", "check box", "OK", "Cancel"};
    for (int step = 0; step < 5; ++step) {
      std::string now = "?";
      for (int k = 0; k < 5; ++k)
        if (controls[k]->Focused()) now = names[k];
      order.push_back(now);
      seam::PressKeyWhereFocused(&form, VK_TAB);
    }
    d.BitBtn3->Click();
  });
  f->SpeedButton_props->Click();
  ASSERT_EQ(dialog.Count(), 1);
  EXPECT_EQ(order, (std::vector<std::string>{"name", "resistance", "check box", "OK", "Cancel"}));
}

// A generator's sliders each stand between their end labels: the low end's
// on the slider's left, the high end's on its right, on the slider's row.
TEST_F(Session, AGeneratorsSlidersStandBetweenTheirEndLabels) {
  static const struct {
    const char* part;
    const char* ends[3][2];  // induction, rate, angle
  } cases[] = {
      {"交流发电机", {{"小", "大"}, {"反", "正"}, {"0", "360"}}},
      {"直流发电机", {{"小", "大"}, {"慢", "快"}, {"0", "360"}}},
  };
  int x = 250;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    std::vector<std::string> seen;  // per slider: "left|right"
    seam::ModalDriver dialog([&](TForm& form) {
      auto& d = dynamic_cast<TGeneratorForm&>(form);
      for (TTrackBar* bar : {d.TrackBar1, d.TrackBar2, d.TrackBar3}) seen.push_back(labels_beside(form, *bar));
      d.BitBtn3->Click();
    });
    place_from_box(c.part, x, 300);
    click(x, 300);
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
    std::vector<std::string> want;
    for (const auto& e : c.ends) want.push_back(std::string(e[0]) + "|" + e[1]);
    EXPECT_EQ(seen, want);
    x += 400;
  }
}

// Esc closes each apparatus dialog as its 取消 button does: the box typed
// into or the slider moved is dropped, the part keeps its values.
TEST_F(Session, EscClosesEachApparatusDialogAsCancelDoes) {
  static const struct {
    const char* part;
    int type;
  } cases[] = {{"线圈与磁铁", 91}, {"切割磁力线", 92}, {"交流发电机", 93}, {"直流发电机", 95}};
  int x = 200;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    boxes.Answer(IDNO);  // New drops the last round's part
    choose({"文件(&F)", "新建 (&N)"});
    place_from_box(c.part, x, 300);
    click(x, 300);
    ASSERT_EQ(w().editor.sel_type, c.type);
    const FACT_TWO_OBJ before = w().fact_two_obj_tab[0];
    bool by_esc = false;
    seam::ModalDriver dialog([&](TForm& form) {
      TButton* cancel = nullptr;
      if (auto* d = dynamic_cast<TForm26*>(&form)) {
        d->Edit1->SetFocus();
        seam::TypeText(d->Edit1, "7");
        cancel = d->BitBtn2;
      } else if (auto* d = dynamic_cast<TForm27*>(&form)) {
        d->Edit3->SetFocus();
        seam::TypeText(d->Edit3, "7");
        cancel = d->BitBtn2;
      } else if (auto* d = dynamic_cast<TGeneratorForm*>(&form)) {
        d->TrackBar2->SetFocus();
        seam::PressKey(d->TrackBar2, VK_LEFT);  // the rate one step down
        cancel = d->BitBtn3;
      }
      ASSERT_NE(cancel, nullptr);
      seam::PressKeyWhereFocused(&form, VK_ESCAPE);
      by_esc = form.ModalResult != mrNone;
      if (!by_esc) cancel->Click();
    });
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
    EXPECT_TRUE(by_esc);
    const FACT_TWO_OBJ& now = w().fact_two_obj_tab[0];
    EXPECT_EQ(now.r, before.r);
    EXPECT_EQ(now.p3, before.p3);
    EXPECT_EQ(now.p4, before.p4);
    x += 250;
  }
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// Enter in a property dialog's box does what 确定 does: a good value typed
// is taken and the dialog closes; a bad one gets its message and the dialog
// stays open with the part as it was.
TEST_F(Session, EnterConfirmsAPartsPropertiesAsOKDoes) {
  static const struct {
    const char* group;  // null: from the parts box
    const char* part;
    const char* typed;
    double stored;  // 0: refused
  } cases[] = {
      {"电阻", "普通电阻", "47", 47},  {"电阻", "普通电阻", "-5", 0},    {"电源", "干电池组", "3", 3},
      {"其他", "保险丝", "2.5", 2.5},  {"其他", "电磁继电器", "50", 50}, {"电阻", "滑动变阻器", "20", 20},
      {nullptr, "线圈与磁铁", "8", 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.part) + " " + c.typed);
    boxes.Answer(IDNO);  // New drops the last round's part
    choose({"文件(&F)", "新建 (&N)"});
    if (c.group) place(c.group, c.part, 300, 300);
    else place_from_box(c.part, 300, 300);
    click(300, 300);
    // The box typed into and, after the dialog, the value the part holds.
    auto box_of = [](TForm& form) -> TWinControl* {
      if (auto* d = dynamic_cast<TForm2*>(&form)) return d->ComboBox1;
      if (auto* d = dynamic_cast<TForm18*>(&form)) return d->Edit2;
      if (auto* d = dynamic_cast<TForm17*>(&form)) return d->Edit1;
      if (auto* d = dynamic_cast<TForm22*>(&form)) return d->Edit1;
      if (auto* d = dynamic_cast<TForm7*>(&form)) return d->Edit1;
      if (auto* d = dynamic_cast<TForm26*>(&form)) return d->Edit1;
      return nullptr;
    };
    auto held = [&]() -> double {
      const std::string part = c.part;
      if (part == "电磁继电器") return w().dcjdq_tab[0].coil_r;
      if (part == "滑动变阻器") return w().hdbzq_tab[0].r_total;
      const FACT_TWO_OBJ& p = w().fact_two_obj_tab[0];
      if (part == "干电池组") return p.p2;
      if (part == "保险丝") return p.p1;
      return p.r;
    };
    const double before = held();
    const int shown = boxes.Count();
    bool closed = false;
    seam::ModalDriver dialog([&](TForm& form) {
      TWinControl* box = box_of(form);
      ASSERT_NE(box, nullptr) << form.Caption().str();
      box->SetFocus();
      if (auto* e = dynamic_cast<TEdit*>(box)) e->Text = "";
      if (auto* e = dynamic_cast<TComboBox*>(box)) e->Text = "";
      seam::TypeText(box, c.typed);
      seam::PressKeyWhereFocused(&form, VK_RETURN);
      closed = form.ModalResult != mrNone;
      if (!closed) form.ModalResult = mrCancel;
    });
    f->SpeedButton_props->Click();
    ASSERT_EQ(dialog.Count(), 1);
    EXPECT_EQ(closed, c.stored != 0);
    EXPECT_EQ(held(), c.stored != 0 ? c.stored : before);
    EXPECT_EQ(boxes.Count() > shown, c.stored == 0) << shown_texts();
  }
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// The brightness strip, which has no close box, is left with Esc: no bulb
// is picked and the lamp keeps its brightness.
TEST_F(Session, EscLeavesTheLampsBrightnessStripWithoutAPick) {
  bool left = false;
  seam::ModalDriver driver([&](TForm& form) {
    if (auto* b = dynamic_cast<TForm32*>(&form)) {
      b->Preset[0]->Click();  // 2.5 V: brightness 3
    } else if (dynamic_cast<TBrightnessForm*>(&form)) {
      seam::PressKeyWhereFocused(&form, VK_ESCAPE);
      left = form.ModalResult != mrNone;
      if (!left) form.ModalResult = mrCancel;
    } else if (auto* d = dynamic_cast<TForm10*>(&form)) {
      d->SpeedButton1->Click();
      d->BitBtn1->Click();
    }
  });
  place("输出", "小灯泡", 300, 300);
  click(300, 300);
  f->SpeedButton_props->Click();
  EXPECT_TRUE(left);
  EXPECT_EQ(w().fact_two_obj_tab[static_cast<std::size_t>(w().editor.sel_index)].p3, 3);
}

}  // namespace
}  // namespace circsim::testing

namespace circsim::testing {
namespace {

// Esc leaves the pickers shown while a part is placed as their close box
// does: a meter is placed with its terminals forward, a lamp with the
// placement's 10 W.
TEST_F(Session, EscLeavesThePickersOfAPartBeingPlaced) {
  static const struct {
    const char* group;
    const char* part;
    int type;
  } cases[] = {{"仪表", "灵敏电流计", T_GALVANOMETER}, {"输出", "小灯泡", T_LAMP}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    boxes.Answer(IDNO);  // New drops the last round's part
    choose({"文件(&F)", "新建 (&N)"});
    bool left = false;
    seam::ModalDriver driver([&](TForm& form) {
      EXPECT_TRUE(dynamic_cast<TForm39*>(&form) || dynamic_cast<TForm32*>(&form)) << form.Caption().str();
      seam::PressKeyWhereFocused(&form, VK_ESCAPE);
      left = form.ModalResult != mrNone;
      if (!left) form.ModalResult = mrCancel;
    });
    place(c.group, c.part, 300, 300);
    ASSERT_EQ(driver.Count(), 1);
    EXPECT_TRUE(left);
    const FACT_TWO_OBJ& p = w().fact_two_obj_tab[0];
    EXPECT_EQ(p.type, c.type);
    if (c.type == T_LAMP) EXPECT_EQ(p.p2, 10);
    else EXPECT_EQ(p.state, 1);
  }
}

}  // namespace
}  // namespace circsim::testing
