// Each part as the user places it with its tool and then edits it in the
// property editor opened from the Edit menu.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lenssim/dialogs/properties_window.h"
#include "lenssim/dialogs/string_edit.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/objects/lenses.h"
#include "lenssim/objects/media.h"
#include "lenssim/objects/pictures.h"
#include "lenssim/tests/test_support.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/testing/control_picture.h"
#include "platform/testing/grid_input.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"

namespace lenssim {
namespace {

class ElementProperties : public LensWindowTest {};

// OK without an edit leaves the part as it was drawn, whichever way the
// creating drag went.
TEST_F(ElementProperties, OkWithoutEditsKeepsAPartDrawnInAnyDirection) {
  const char* const tools[] = {"平行光源",   "复合光源",   "方形介质", "三角介质", "真实凸透镜", "真实凹透镜",
                               "理想凸透镜", "理想凹透镜", "凹面镜",   "凸面镜",   "平面镜",     "不规则物体",
                               "光导纤维",   "点光源",     "物体",     "直尺",     "普通线",     "注释"};
  const struct { int x0, y0, x1, y1; } drags[] = {{300, 250, 500, 400}, {500, 400, 300, 250}, {500, 250, 300, 400}};
  for (const char* t : tools)
    for (const auto& d : drags) {
      SCOPED_TRACE(std::string(t) + " from " + std::to_string(d.x0) + "," + std::to_string(d.y0));
      new_page();
      tool(t)->Click();
      drag(d.x0, d.y0, d.x1, d.y1);
      ASSERT_EQ(scene_count(), 2);
      const std::string before = DocumentContent(*f->world);
      seam::ModalDriver driver([&](TForm&) { f->properties().OkButton()->Click(); });
      seam::ChooseMenuItem(f->EditProperties);
      EXPECT_EQ(driver.Count(), 1);
      EXPECT_EQ(DocumentContent(*f->world), before);
      EXPECT_EQ(messages(), std::vector<AnsiString>{});
    }
}

// Values typed into the rows take effect on OK.
TEST_F(ElementProperties, TypedValuesShapeThePart) {
  const auto edit = [&](const char* t, std::vector<std::pair<AnsiString, AnsiString>> rows) {
    new_page();
    tool(t)->Click();
    drag(400, 300, 500, 300 + 1);
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      for (const auto& [key, value] : rows) EXPECT_TRUE(g->TypeValue(g->FindRow(key), value)) << key.c_str();
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    EXPECT_EQ(messages(), std::vector<AnsiString>{});
    return f->world->SceneList.Tail()->Object;
  };
  {
    SCOPED_TRACE("concave mirror");
    auto* m = dynamic_cast<ConcaveMirror*>(edit("凹面镜", {{"半径", "150"}, {"角度1", "30"}, {"角度2", "100"}}));
    ASSERT_NE(m, nullptr);
    EXPECT_FLOAT_EQ(m->Radius, 150);
    EXPECT_FLOAT_EQ(m->Sweep, 70);
    EXPECT_NEAR(testing::angle_between(LineAngle(m->Centre, m->EndPoints[1]), 100), 0, 0.01);
    EXPECT_NEAR(PointDistance(m->Centre, m->EndPoints[0]), 150, 0.01);
  }
  {
    SCOPED_TRACE("ideal lens");
    auto* l = dynamic_cast<IdealMagnifier*>(edit("理想凸透镜", {{"焦距", "50"}}));
    ASSERT_NE(l, nullptr);
    const FloatPoint c = MidPoint(l->LensPoints[0], l->LensPoints[1]);
    EXPECT_NEAR(PointDistance(c, l->LensPoints[2]), 50, 0.01);
    EXPECT_NEAR(PointDistance(c, l->LensPoints[3]), 50, 0.01);
  }
  {
    SCOPED_TRACE("fibre");
    auto* fb = dynamic_cast<RayFibre*>(edit("光导纤维", {{"光导纤维直径", "20"}, {"折射率", "1.5"}}));
    ASSERT_NE(fb, nullptr);
    EXPECT_NEAR(PointDistance(fb->LeftWall[0], fb->RightWall[0]), 20, 0.01);
    EXPECT_FLOAT_EQ(fb->Index, 1.5f);
  }
  const auto at = [&](int x, int y) {
    return FloatPoint(float(AxisToScreen(*f->world, x, 1)), float(AxisToScreen(*f->world, y, 2)));
  };
  {
    SCOPED_TRACE("convex lens: the centre in axis units, the ends on the new radius");
    auto* l = dynamic_cast<Magnifier*>(edit(
        "真实凸透镜",
        {{"圆心X", "100"}, {"圆心Y", "50"}, {"半径", "80"}, {"角度1", "90"}, {"角度2", "200"}, {"折射率", "1.5"}}));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Centre, at(100, 50));
    EXPECT_FLOAT_EQ(l->Radius, 80);
    EXPECT_FLOAT_EQ(l->Sweep, 110);
    EXPECT_FLOAT_EQ(l->Index, 1.5f);
    for (const FloatPoint& e : l->EndPoints) EXPECT_NEAR(PointDistance(l->Centre, e), 80, 0.01);
    EXPECT_NEAR(testing::angle_between(LineAngle(l->Centre, l->EndPoints[0]), 90), 0, 0.01);
  }
  {
    SCOPED_TRACE("rectangular medium: a corner, then the width to the right and the height downwards");
    auto* p = dynamic_cast<FourPrism*>(
        edit("方形介质", {{"X1", "100"}, {"Y1", "50"}, {"宽度", "60"}, {"高度", "40"}, {"折射率", "1.5"}}));
    ASSERT_NE(p, nullptr);
    const FloatPoint c = at(100, 50);
    const std::array<FloatPoint, 4> corners{c, {c.X + 60, c.Y}, {c.X + 60, c.Y + 40}, {c.X, c.Y + 40}};
    EXPECT_EQ(p->Vertices, corners);
    EXPECT_FLOAT_EQ(p->Index, 1.5f);
  }
  {
    SCOPED_TRACE("triangular medium");
    auto* p = dynamic_cast<ThreePrism*>(
        edit("三角介质", {{"X1", "0"}, {"Y1", "0"}, {"X2", "100"}, {"Y2", "0"}, {"X3", "50"}, {"Y3", "80"}}));
    ASSERT_NE(p, nullptr);
    const std::array<FloatPoint, 3> vertices{at(0, 0), at(100, 0), at(50, 80)};
    EXPECT_EQ(p->Vertices, vertices);
    EXPECT_LT(p->Vertices[2].Y, p->Vertices[0].Y);  // the axis counts upwards
  }
  {
    SCOPED_TRACE("concave lens");
    auto* l = dynamic_cast<Concave*>(edit("真实凹透镜", {{"厚度", "30"}, {"折射率", "1.6"}}));
    ASSERT_NE(l, nullptr);
    EXPECT_FLOAT_EQ(l->Thickness, 30);
    EXPECT_FLOAT_EQ(l->Index, 1.6f);
  }
}

// The imaging system's object, lens and screen slide along its bench under
// the mouse, and its frame is resized by a corner but never below 600 x 400.
TEST_F(ElementProperties, TheImagingBenchIsArrangedWithTheMouse) {
  tool("成像系统")->Click();
  auto* s = dynamic_cast<ImagingSystem*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(s, nullptr);
  const int entries = f->editor->UndoCount();
  drag(400, 220, 350, 220);  // the lens
  EXPECT_FLOAT_EQ(s->BenchPoints[6].X, 350);
  EXPECT_FLOAT_EQ(s->BenchPoints[7].X, 350);
  drag(600, 200, 650, 230);  // the screen, only along the bench
  EXPECT_FLOAT_EQ(s->BenchPoints[8].X, 650);
  EXPECT_FLOAT_EQ(s->BenchPoints[8].Y, 50);
  drag(150, 200, 180, 210);  // the object
  EXPECT_EQ(s->BenchPoints[4], FloatPoint(180, 160));
  seam::MousePress(image(), 180, 200);  // not up to the lens
  seam::MouseMove(image(), 345, 200, ssLeft);
  seam::MouseRelease(image(), 345, 200);
  EXPECT_FLOAT_EQ(s->BenchPoints[4].X, 180);
  EXPECT_EQ(f->editor->UndoCount(), entries + 3);
  drag(700, 420, 650, 430);  // 550 wide: refused
  EXPECT_EQ(s->BenchPoints[2], FloatPoint(700, 420));
  drag(700, 420, 760, 450);
  EXPECT_EQ(s->BenchPoints[2], FloatPoint(760, 450));
  EXPECT_EQ(s->BenchPoints[1], FloatPoint(760, 20));
  EXPECT_EQ(s->BenchPoints[3], FloatPoint(100, 450));
  // The lens and the screen stay on the axis of the taller frame.
  EXPECT_FLOAT_EQ(MidPoint(s->BenchPoints[6], s->BenchPoints[7]).Y, 235);
  // The object panel goes alone; the frame takes the bench but leaves both
  // panels where they are.
  const FloatPoint object_panel = s->ObjectPanelPos, screen_panel = s->ScreenPanelPos;
  drag(40, 250, 70, 270);
  EXPECT_EQ(s->ObjectPanelPos, FloatPoint(object_panel.X + 30, object_panel.Y + 20));
  const FloatPoint corner = s->BenchPoints[0];
  drag(250, 100, 270, 110);
  EXPECT_EQ(s->BenchPoints[0], FloatPoint(corner.X + 20, corner.Y + 10));
  EXPECT_EQ(s->ObjectPanelPos, FloatPoint(object_panel.X + 30, object_panel.Y + 20));
  EXPECT_EQ(s->ScreenPanelPos, screen_panel);
}

// The object dragged to twice the focal length shows its sharp picture on the
// screen's panel; dragged inside the focal length it gives a virtual image
// and the panel goes white.
TEST_F(ElementProperties, TheScreensPanelFollowsTheObjectDraggedAlongTheBench) {
  tool("成像系统")->Click();
  auto* s = dynamic_cast<ImagingSystem*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(s, nullptr);
  TCanvas* c = image()->Picture->Bitmap->Canvas;
  drag(150, 200, 200, 200);  // to 2f: the image stands on the screen
  ASSERT_FLOAT_EQ(s->BenchPoints[4].X, 200);
  EXPECT_EQ(s->BlurLevel(), 0);
  EXPECT_EQ(s->ScreenPictureRect(), Rect(647, 120, 693, 332));
  const TColor body = c->Pixels[670][240];  // the candle's red body, full size
  EXPECT_GT(GetRValue(body), 150);
  EXPECT_LT(GetGValue(body), 100);
  drag(200, 200, 350, 200);  // inside f
  ASSERT_FLOAT_EQ(s->BenchPoints[4].X, 350);
  EXPECT_LT(s->ImageA.X, 350);
  EXPECT_EQ(c->Pixels[670][240], clWhite);
}

// 是否关联物体 set to 否 takes both panels away: they are no longer drawn
// and a press where the object panel stood meets nothing; 是 brings them back.
TEST_F(ElementProperties, TheImagingSystemsPanelsComeAndGoWithTheirRow) {
  tool("成像系统")->Click();
  TCanvas* c = image()->Picture->Bitmap->Canvas;
  const auto panels = [&](const char* choice) {
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow("是否关联物体"), choice));
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    EXPECT_EQ(driver.Count(), 1);
  };
  const auto picked_at_object_panel = [&] {
    seam::MousePress(image(), 40, 250);
    seam::MouseRelease(image(), 40, 250);
    return f->editor->selection.size();
  };
  EXPECT_EQ(c->Pixels[625][30], clWhite);  // inside the screen panel
  EXPECT_EQ(picked_at_object_panel(), 1u);
  panels("否");
  EXPECT_NE(c->Pixels[625][30], clWhite);
  EXPECT_EQ(picked_at_object_panel(), 0u);
  auto* s = dynamic_cast<ImagingSystem*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->ShowPanels, 0);
  seam::MousePress(image(), 250, 100);  // inside the frame: the system again
  seam::MouseRelease(image(), 250, 100);
  panels("是");
  EXPECT_EQ(c->Pixels[625][30], clWhite);
  EXPECT_EQ(picked_at_object_panel(), 1u);
}

// The annotation's font comes from the font dialog of its 设置字体 row and
// its background and frame from their pick lists; the saved lesson opens
// with the same font name, size and colour.
TEST_F(ElementProperties, TheAnnotationsFontBackgroundAndFrame) {
  tool("注释")->Click();
  drag(100, 100, 300, 200);
  TFont chosen;
  chosen.Name = "Serif";
  chosen.SetSize(20);
  chosen.Color = clRed;
  AnsiString font_row;
  {
    seam::DialogResponder dialogs;
    dialogs.Font(chosen).Color(clBlue);
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow("设置字体")));
      EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow("背景颜色")));
      EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow("是否有背景"), "是"));
      EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow("是否有边框"), "否"));
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
  }
  auto* a = dynamic_cast<DrawString*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->TextFont.Name, AnsiString("Serif"));
  EXPECT_EQ(a->TextFont.Size(), 20);
  EXPECT_EQ(a->TextFont.Color, clRed);
  EXPECT_EQ(a->FillColor, std::int32_t(clBlue));
  EXPECT_TRUE(a->Filled);
  EXPECT_FALSE(a->Framed);
  const AnsiString path = (std::string(::testing::TempDir()) + "lenssim_annotation.exo").c_str();
  save_as_and_open_again(path);
  a = dynamic_cast<DrawString*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->TextFont.Name, AnsiString("Serif"));
  EXPECT_EQ(a->TextFont.Size(), 20);
  EXPECT_EQ(a->TextFont.Color, clRed);
  seam::MouseClick(image(), 200, 150);
  seam::ModalDriver driver([&](TForm&) {
    font_row = f->properties().Grid()->Values("设置字体");
    f->properties().CancelButton()->Click();
  });
  seam::ChooseMenuItem(f->EditProperties);
  EXPECT_EQ(font_row, AnsiString("大小:20;颜色:255;.........."));
  std::remove(path.c_str());
}

// A font size typed into the font dialog beyond what a document keeps is
// refused with a message, so the lesson saved afterwards still opens; the
// largest size kept is taken, saved and opened again.
TEST_F(ElementProperties, AnAnnotationFontTooLargeToSaveIsRefused) {
  tool("注释")->Click();
  drag(100, 100, 300, 200);
  auto* a = dynamic_cast<DrawString*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(a, nullptr);
  const std::string before = DocumentContent(*f->world);
  const auto choose_size = [&](int size, bool then_ok) {
    TFont chosen;
    chosen.SetSize(size);
    seam::DialogResponder dialogs;
    dialogs.Font(chosen);
    bool stayed_open = false;
    seam::ModalDriver driver([&](TForm& form) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow("设置字体")));
      f->properties().OkButton()->Click();
      stayed_open = form.ModalResult == mrNone;
      if (stayed_open && !then_ok) f->properties().CancelButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    return stayed_open;
  };
  EXPECT_TRUE(choose_size(999, false));
  EXPECT_EQ(messages(), std::vector<AnsiString>{"字体大小应在1到512之间,请重新选择字体."});
  EXPECT_EQ(a->TextFont.Size(), 8);
  EXPECT_EQ(DocumentContent(*f->world), before);

  boxes.Clear();
  EXPECT_FALSE(choose_size(512, true));
  EXPECT_EQ(messages(), std::vector<AnsiString>{});
  const AnsiString path = (std::string(::testing::TempDir()) + "lenssim_large_font.exo").c_str();
  save_as_and_open_again(path);
  EXPECT_EQ(messages(), std::vector<AnsiString>{});
  a = dynamic_cast<DrawString*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->TextFont.Size(), 512);
  std::remove(path.c_str());
}

// Three lines written in the text editor become the annotation's three
// lines; a row emptied by hand brings back the placeholder.
TEST_F(ElementProperties, AnAnnotationTakesItsLinesFromTheTextEditorAndAnEmptyRowIsThePlaceholder) {
  tool("注释")->Click();
  drag(100, 100, 400, 250);
  auto* a = dynamic_cast<DrawString*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(a, nullptr);
  const AnsiString key = "编辑字符串";
  {
    seam::ModalDriver driver([&](TForm& form) {
      if (&form == f->string_edit().Form()) {
        f->string_edit().Memo()->Text = "first line\r\nsecond\r\nthird\r\n";
        f->string_edit().OkButton()->Click();
        return;
      }
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow(key)));
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
  }
  EXPECT_EQ(a->TextLines, (std::vector<AnsiString>{"first line", "second", "third"}));
  {
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(g->TypeValue(g->FindRow(key), ""));
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
  }
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(a->TextLines, std::vector<AnsiString>{"在此输入文字"});
}

// The text editor shows an annotation's text in its own font; a colour
// chosen to stand out on the black scene still reads there, and a dark one
// keeps the memo's white.
TEST_F(ElementProperties, TheTextEditorShowsAnAnnotationsTextReadablyInAnyColour) {
  tool("注释")->Click();
  drag(100, 100, 400, 250);
  const auto brightness = [](TColor c) {
    return (299 * GetRValue(c) + 587 * GetGValue(c) + 114 * GetBValue(c)) / 1000;
  };
  for (TColor colour : {clWhite, clYellow, clNavy}) {
    SCOPED_TRACE(int(colour));
    TFont chosen;
    chosen.SetSize(20);
    chosen.Color = colour;
    seam::DialogResponder dialogs;
    dialogs.Font(chosen);
    TBitmap shown;
    seam::ModalDriver driver([&](TForm& form) {
      if (&form == f->string_edit().Form()) {
        f->string_edit().Memo()->Text = "光路光路";
        seam::ProcessEvents();
        seam::ControlPicture(f->string_edit().Memo(), shown);
        f->string_edit().CancelButton()->Click();
        return;
      }
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow("设置字体")));
      EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow("编辑字符串")));
      f->properties().CancelButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    ASSERT_GT(shown.Width(), 60);
    // Over the first line: pixels of the text and a ground apart from it.
    int text = 0, ground = 0;
    for (int y = 4; y < 28; ++y)
      for (int x = 4; x < 60; ++x) {
        const int gap = std::abs(brightness(shown.Canvas->Pixels[x][y]) - brightness(colour));
        text += gap < 30;
        ground += gap >= 96;
      }
    EXPECT_GT(text, 20);
    EXPECT_GT(ground, 200);
    if (colour == clNavy) EXPECT_GT(brightness(shown.Canvas->Pixels[50][26]), 200);
  }
}

// A selected annotation or picture shows its box in the highlight red, with
// the blue-framed white handles at its corners.
TEST_F(ElementProperties, ASelectedBoxShowsARedOutline) {
  for (const char* t : {"注释", "插入图片"}) {
    SCOPED_TRACE(t);
    new_page();
    tool(t)->Click();
    drag(100, 100, 300, 200);
    ASSERT_EQ(f->editor->selection.size(), 1u);
    TCanvas* c = image()->Picture->Bitmap->Canvas;
    EXPECT_EQ(c->Pixels[200][100], clRed);
    EXPECT_EQ(c->Pixels[300][150], clRed);
    EXPECT_EQ(c->Pixels[100][100], clWhite);  // inside the corner's handle
  }
}

// Drawing on after an irregular object or a fibre is full keeps the drawn
// part: the drag ends as drawn, the object is placed with its 500 points,
// and the message comes once, after the release.
TEST_F(ElementProperties, AFullOutlineIsPlacedAndSaidOnceAfterTheDrag) {
  const struct {
    const char* t;
    const char* said;
  } cases[] = {{"不规则物体", "不规则物体已达最大!"}, {"光导纤维", "光导纤维已达最大长度!"}};
  for (const auto& [t, said] : cases) {
    SCOPED_TRACE(t);
    new_page();
    std::vector<int> objects_when_shown;
    seam::MessageBoxResponder full;
    full.WhileShown([&](const seam::ShownMessage&) { objects_when_shown.push_back(scene_count()); });
    tool(t)->Click();
    seam::MousePress(image(), 100, 300);
    for (int k = 1; k <= 520; ++k) seam::MouseMove(image(), 100 + k, 300 + (k % 20), ssLeft);
    EXPECT_EQ(objects_when_shown, std::vector<int>{});
    seam::MouseRelease(image(), 620, 300);
    EXPECT_EQ(objects_when_shown, std::vector<int>{2});
    if (full.Count() > 0) EXPECT_EQ(full.Last().text, AnsiString(said));
    ASSERT_EQ(scene_count(), 2);
    DrawObjectUnit* o = f->world->SceneList.Tail()->Object;
    ASSERT_EQ(f->editor->selection, std::vector<DrawObjectUnit*>{o});
    if (auto* fitful = dynamic_cast<FitfulObject*>(o)) EXPECT_EQ(fitful->PointCount, MAX_OUTLINE_POINTS);
    if (auto* fibre = dynamic_cast<RayFibre*>(o)) EXPECT_EQ(fibre->PointCount, MAX_OUTLINE_POINTS);
  }
}

// A concave lens given angles half a circle apart refuses them and keeps its
// shape; opened again it shows its own angles, which OK takes as they are.
TEST_F(ElementProperties, AConcaveLensKeepsItsShapeAfterRefusedAngles) {
  tool("真实凹透镜")->Click();
  drag(400, 300, 500, 300 + 1);
  const std::string before = DocumentContent(*f->world);
  bool stayed_open = false;
  {
    seam::ModalDriver driver([&](TForm& form) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(g->TypeValue(g->FindRow("角度1"), "10"));
      EXPECT_TRUE(g->TypeValue(g->FindRow("角度2"), "190"));
      f->properties().OkButton()->Click();
      stayed_open = form.ModalResult == mrNone;
      f->properties().CancelButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
  }
  EXPECT_TRUE(stayed_open);
  EXPECT_EQ(messages(), std::vector<AnsiString>{"两角度的差不能大于180,请入正确的角度1和角度2"});
  EXPECT_EQ(DocumentContent(*f->world), before);
  boxes.Clear();
  seam::ModalDriver driver([&](TForm&) { f->properties().OkButton()->Click(); });
  seam::ChooseMenuItem(f->EditProperties);
  EXPECT_EQ(driver.Count(), 1);
  EXPECT_EQ(messages(), std::vector<AnsiString>{});
  EXPECT_EQ(DocumentContent(*f->world), before);
}

// An angle of a concave lens outside 0 to 360 is refused by its own row's
// message, whatever the two angles would sweep.
TEST_F(ElementProperties, AConcaveLensAngleOutOfTheCircleIsSaidSo) {
  const struct {
    const char *a1, *a2, *message;
  } cases[] = {{"10", "1000", "角度2, 请输入0~360之间的值."},
               {"10", "-5", "角度2, 请输入0~360之间的值."},
               {"1000", "100", "角度1错误, 请输入0~360之间的值."}};
  tool("真实凹透镜")->Click();
  drag(400, 300, 500, 300 + 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a1) + " " + c.a2);
    boxes.Clear();
    bool stayed_open = false;
    seam::ModalDriver driver([&](TForm& form) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(g->TypeValue(g->FindRow("角度1"), c.a1));
      EXPECT_TRUE(g->TypeValue(g->FindRow("角度2"), c.a2));
      f->properties().OkButton()->Click();
      stayed_open = form.ModalResult == mrNone;
      f->properties().CancelButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    EXPECT_TRUE(stayed_open);
    EXPECT_EQ(messages(), std::vector<AnsiString>{c.message});
  }
}

// A handle dragged with the mouse reshapes the part as its kind does: boxes
// stay axis-parallel, an ideal lens places its focal points again, curved
// parts turn about their centre and keep their sweep.
TEST_F(ElementProperties, HandlesDraggedWithTheMouseReshapeThePart) {
  const auto placed = [&](const char* t, int x1, int y1) {
    new_page();
    tool(t)->Click();
    drag(400, 300, x1, y1);
    return f->world->SceneList.Tail()->Object;
  };
  {
    SCOPED_TRACE("prism");
    auto* p = dynamic_cast<ThreePrism*>(placed("三角介质", 460, 380));
    ASSERT_NE(p, nullptr);
    const auto v = p->Vertices;
    drag(400, 300, 380, 260);
    EXPECT_EQ(p->Vertices[0], FloatPoint(380, 260));
    EXPECT_EQ(p->Vertices[1], v[1]);
    EXPECT_EQ(p->Vertices[2], v[2]);
  }
  for (const char* t : {"方形介质", "注释", "插入图片"}) {
    SCOPED_TRACE(t);
    DrawObjectUnit* o = placed(t, 500, 380);
    drag(400, 300, 370, 280);
    std::array<FloatPoint, 4> c;
    if (auto* b = dynamic_cast<FourPrism*>(o)) std::copy(b->Vertices.begin(), b->Vertices.end(), c.begin());
    if (auto* b = dynamic_cast<BoxObject*>(o)) c = b->Corners;
    EXPECT_EQ(c[0], FloatPoint(370, 280));
    EXPECT_EQ(c[1], FloatPoint(500, 280));
    EXPECT_EQ(c[2], FloatPoint(500, 380));
    EXPECT_EQ(c[3], FloatPoint(370, 380));
  }
  {
    SCOPED_TRACE("ideal lens");
    auto* l = dynamic_cast<IdealMagnifier*>(placed("理想凸透镜", 400, 450));
    ASSERT_NE(l, nullptr);
    drag(400, 300, 350, 300 + 1);
    EXPECT_EQ(l->LensPoints[0], FloatPoint(350, 301));
    const FloatPoint m = MidPoint(l->LensPoints[0], l->LensPoints[1]);
    EXPECT_NEAR(PointDistance(m, l->LensPoints[2]), 100, 0.01);
    EXPECT_NEAR(PointDistance(m, l->LensPoints[3]), 100, 0.01);
  }
  for (const char* t : {"凹面镜", "真实凸透镜"}) {
    SCOPED_TRACE(t);
    auto* a = dynamic_cast<ArcElement*>(placed(t, 500, 300 + 1));
    ASSERT_NE(a, nullptr);
    const int x0 = int(a->EndPoints[0].X), y0 = int(a->EndPoints[0].Y);
    seam::MousePress(image(), x0, y0);
    seam::MouseMove(image(), 600, 301, ssLeft);
    seam::MouseRelease(image(), 600, 301);
    EXPECT_NEAR(a->Radius, 200, 0.1);
    EXPECT_NEAR(a->Sweep, 120, 0.01);
    EXPECT_NEAR(PointDistance(a->Centre, a->EndPoints[1]), 200, 0.1);
  }
  {
    SCOPED_TRACE("concave lens");
    auto* l = dynamic_cast<Concave*>(placed("真实凹透镜", 500, 300 + 1));
    ASSERT_NE(l, nullptr);
    const int x0 = int(l->Corners[0].X), y0 = int(l->Corners[0].Y);
    const float thickness = l->Thickness;
    seam::MousePress(image(), x0, y0);
    seam::MouseMove(image(), 600, 301, ssLeft);
    seam::MouseRelease(image(), 600, 301);
    EXPECT_NEAR(l->Radius, 200, 0.1);
    EXPECT_NEAR(PointDistance(l->Centre, l->Corners[3]), 200, 0.1);
    EXPECT_FLOAT_EQ(l->Thickness, thickness);
  }
}

// 是否填充 and 填充颜色 fill the inside of a medium, a thick lens and an
// irregular object with the colour chosen in the colour dialog; 否 leaves
// the inside showing the page behind it.
TEST_F(ElementProperties, TheFillRowsFillThePartsInside) {
  const struct {
    const char* tool;
    std::vector<TPoint> path;
    TPoint inside;
  } cases[] = {{"方形介质", {{400, 300}, {500, 380}}, {450, 340}},
               {"三角介质", {{400, 300}, {500, 380}}, {400, 350}},
               {"真实凸透镜", {{400, 300}, {500, 300}}, {437, 235}},
               {"不规则物体", {{300, 300}, {400, 300}, {400, 400}, {300, 400}, {305, 310}}, {350, 350}}};
  const TColor green = TColor(0x00FF00);
  TCanvas* c = image()->Picture->Bitmap->Canvas;
  const auto fill = [&](const char* choice, bool choose_colour) {
    seam::DialogResponder dialogs;
    dialogs.Color(green);
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow("是否填充"), choice));
      if (choose_colour) EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow("填充颜色")));
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    EXPECT_EQ(driver.Count(), 1);
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.tool);
    new_page();
    const TColor page = c->Pixels[700][600];
    tool(k.tool)->Click();
    seam::MousePress(image(), k.path[0].x, k.path[0].y);
    for (std::size_t i = 1; i < k.path.size(); ++i) seam::MouseMove(image(), k.path[i].x, k.path[i].y, ssLeft);
    seam::MouseRelease(image(), k.path.back().x, k.path.back().y);
    ASSERT_EQ(scene_count(), 2);
    fill("是", true);
    EXPECT_EQ(c->Pixels[k.inside.x][k.inside.y], green);
    fill("否", false);
    EXPECT_EQ(c->Pixels[k.inside.x][k.inside.y], page);
    EXPECT_EQ(messages(), std::vector<AnsiString>{});
  }
}

// A band drawn round a part selects it; one beside it does not.
TEST_F(ElementProperties, ABandRoundAPartSelectsIt) {
  const char* const tools[] = {"方形介质", "三角介质", "真实凸透镜", "真实凹透镜", "理想凸透镜", "理想凹透镜",
                               "凹面镜",   "凸面镜",   "不规则物体", "光导纤维",   "注释",       "插入图片"};
  for (const char* t : tools) {
    SCOPED_TRACE(t);
    new_page();
    tool(t)->Click();
    drag(400, 300, 460, 380);
    ASSERT_EQ(scene_count(), 2);
    drag(800, 700, 900, 750);  // empty canvas far away
    EXPECT_TRUE(f->editor->selection.empty());
    drag(100, 100, 700, 600);
    EXPECT_EQ(f->editor->selection.size(), 1u);
  }
}

// An irregular object drawn along a straight line has no inside; a click on
// its line still picks it, so it can be moved and deleted like any other.
TEST_F(ElementProperties, AnIrregularObjectDrawnStraightCanBePickedAndDeleted) {
  tool("不规则物体")->Click();
  seam::MousePress(image(), 300, 400);
  for (int x = 310; x <= 450; x += 10) seam::MouseMove(image(), x, 400, ssLeft);
  seam::MouseRelease(image(), 460, 400);
  ASSERT_EQ(scene_count(), 2);
  seam::MouseClick(image(), 700, 700);
  ASSERT_TRUE(f->editor->selection.empty());
  seam::MouseClick(image(), 375, 400);
  ASSERT_EQ(f->editor->selection.size(), 1u);
  seam::ChooseMenuItem(f->EditDelete);
  EXPECT_EQ(scene_count(), 1);
}

// An inserted picture chosen in its path row's file dialog covers its box;
// made transparent in white through its colour row, it lets the bench show
// through its white pixels.
TEST_F(ElementProperties, AnInsertedPictureIsStretchedAndItsWhiteMadeTransparent) {
  const AnsiString path = (std::string(::testing::TempDir()) + "lenssim_red_on_white.bmp").c_str();
  {
    TBitmap picture(20, 20);
    picture.Canvas->Brush->Color = clWhite;
    picture.Canvas->FillRect(Rect(0, 0, 20, 20));
    picture.Canvas->Brush->Color = clRed;
    picture.Canvas->FillRect(Rect(10, 0, 20, 20));  // the right half red
    picture.SaveToFile(path);
  }
  tool("插入图片")->Click();
  drag(100, 100, 300, 300);
  const auto apply = [&](bool transparent) {
    seam::MouseClick(image(), 200, 120);  // the picture
    seam::DialogResponder dialogs;
    dialogs.FileName(path).Color(clWhite);
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      if (!transparent) {  // first the picture and the colour
        EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow("图片路径")));
        EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow("透明颜色")));
      }
      EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow("是否透明"), transparent ? "是" : "否"));
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    seam::MouseClick(image(), 700, 700);  // the handles away
  };
  TCanvas* c = image()->Picture->Bitmap->Canvas;
  const TColor bench = c->Pixels[700][600];
  apply(false);
  EXPECT_EQ(c->Pixels[150][200], clWhite);
  EXPECT_EQ(c->Pixels[250][200], clRed);
  apply(true);
  EXPECT_EQ(c->Pixels[150][200], bench);
  EXPECT_EQ(c->Pixels[250][200], clRed);
  std::remove(path.c_str());
}

// A colour chosen in the colour dialog of a part's 颜色 row shows on the
// bench; Undo takes it back and Redo brings it again.
TEST_F(ElementProperties, AColourChosenForAPartIsUndoneAndRedone) {
  const TColor chosen = TColor(0x3366CC);
  const char* const tools[] = {"方形介质",   "三角介质", "真实凸透镜", "真实凹透镜", "理想凸透镜",
                               "理想凹透镜", "凹面镜",   "凸面镜",     "不规则物体", "光导纤维"};
  auto shown = [this, chosen] {
    int n = 0;
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x) n += f->SceneCanvas()->Pixel(x, y) == chosen;
    return n;
  };
  for (const char* hint : tools) {
    SCOPED_TRACE(hint);
    new_page();
    tool(hint)->Click();
    drag(400, 250, 460, 330);
    const std::string before = DocumentContent(*f->world);
    ASSERT_EQ(shown(), 0);
    seam::DialogResponder dialogs;
    dialogs.Color(chosen);
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow("颜色")));
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    const std::string after = DocumentContent(*f->world);
    EXPECT_NE(after, before);
    EXPECT_GT(shown(), 20);
    seam::PressKeyWhereFocused(f, 'Z', ssCtrl);
    EXPECT_EQ(DocumentContent(*f->world), before);
    EXPECT_EQ(shown(), 0);
    seam::PressKeyWhereFocused(f, 'Z', ssCtrl | ssAlt);
    EXPECT_EQ(DocumentContent(*f->world), after);
    EXPECT_GT(shown(), 20);
  }
}

}  // namespace
}  // namespace lenssim
