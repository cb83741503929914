// The main window headless: start-up, tools and mouse editing, selection,
// clipboard and undo, run mode, and the document commands' refusals.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/dialogs/drawing_board.h"
#include "lenssim/dialogs/properties_window.h"
#include "lenssim/dialogs/string_edit.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/mainwindow/main_form.h"
#include "lenssim/objects/pictures.h"
#include "lenssim/objects/tools.h"
#include "lenssim/tests/test_support.h"
#include "lenssim/tests/window_fixture.h"
#include "platform/lang/translate.h"
#include "platform/testing/grid_input.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/testing/responders.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/win/keys.h"
#include "platform/win/shell.h"

namespace lenssim {
namespace {

// The objects drawn next take their labels' font from the canvas: the start
// leaves it as the hidden frame's drawing does, as after a new page.
TEST_F(LensWindowTest, TheSceneCanvasKeepsThePensAndFontTheFrameDrawsWith) {
  testing::Bench b;
  b.make<ReferenceFrame>().Draw(2);
  const TCanvas& drawn = *b.image.Canvas;
  auto expect_as_drawn = [&](const TCanvas& c) {
    EXPECT_EQ(c.Font->Name, drawn.Font->Name);
    EXPECT_EQ(c.Font->Height, drawn.Font->Height);
    EXPECT_EQ(c.Font->Color, drawn.Font->Color);
    EXPECT_EQ(c.Font->Style, drawn.Font->Style);
    EXPECT_EQ(c.Pen->Color, drawn.Pen->Color);
    EXPECT_EQ(c.Pen->Width, drawn.Pen->Width);
    EXPECT_EQ(c.Pen->Style, drawn.Pen->Style);
  };
  expect_as_drawn(*f->SceneCanvas());
  f->SceneCanvas()->Font->Name = "Times New Roman";
  f->SceneCanvas()->Pen->Color = clYellow;
  new_page();
  expect_as_drawn(*f->SceneCanvas());
}

TEST_F(LensWindowTest, StartsWithTheHiddenFrameOnly) {
  ASSERT_EQ(scene_count(), 1);
  EXPECT_EQ(f->world->SceneList.Head()->Object->TypeName, AnsiString("ReferenceFrame"));
  EXPECT_FALSE(f->world->SceneList.Head()->Object->Visible);
  EXPECT_TRUE(f->world->Page.FileName.IsEmpty());
  EXPECT_FALSE(f->UndoBtn->Enabled);
  EXPECT_FALSE(f->RedoBtn->Enabled);
  EXPECT_TRUE(f->runbtn->Enabled);
  EXPECT_FALSE(f->stopbtn->Enabled);
  seam::MouseClick(image(), 20, 300);  // on the hidden frame's origin
  EXPECT_TRUE(f->editor->selection.empty());
  seam::MouseMove(image(), 137, 42);
  const AnsiString x = f->LensdeskStatusBar->Panels->Items[0]->Text;
  const AnsiString y = f->LensdeskStatusBar->Panels->Items[1]->Text;
  EXPECT_EQ(x, AnsiString("X:137"));
  EXPECT_EQ(y, AnsiString("Y:42"));
}

// Pixels darker than mid-grey where the control lies in the window's picture.
int DarkPixels(TForm* form, TControl* c) {
  int left = 0, top = 0;
  for (TControl* p = c; p && p != form; p = p->Parent) {
    left += p->Left;
    top += p->Top;
  }
  std::unique_ptr<TBitmap> img(form->GetFormImage());
  int n = 0;
  for (int y = top; y < top + c->Height; ++y)
    for (int x = left; x < left + c->Width; ++x) {
      const TColor p = img->Canvas->Pixel(x, y);
      if ((p & 0xFF) < 0x50 && ((p >> 8) & 0xFF) < 0x50 && ((p >> 16) & 0xFF) < 0x50) ++n;
    }
  return n;
}

// The first mirror drawn after start-up can be undone from the tool bar, and
// redone, as after 新建; the bare page stays unchanged for the close question.
// 撤销 is drawn greyed while it is disabled.
TEST_F(LensWindowTest, TheFirstThingDrawnAfterStartUpCanBeUndone) {
  EXPECT_FALSE(f->Unsaved());
  seam::ProcessEvents();
  EXPECT_FALSE(f->UndoBtn->Enabled);
  EXPECT_EQ(DarkPixels(f, f->UndoBtn), 0);
  EXPECT_GT(DarkPixels(f, f->runbtn), 0);  // an enabled neighbour in black
  place_mirror(100, 100, 300, 140);
  ASSERT_EQ(scene_count(), 2);
  EXPECT_TRUE(f->UndoBtn->Enabled);
  seam::ProcessEvents();
  EXPECT_GT(DarkPixels(f, f->UndoBtn), 0);
  EXPECT_TRUE(f->EditUndo->Enabled);
  seam::MouseClick(f->UndoBtn, 5, 5);
  EXPECT_EQ(scene_count(), 1);
  EXPECT_FALSE(f->UndoBtn->Enabled);
  EXPECT_TRUE(f->RedoBtn->Enabled);
  seam::MouseClick(f->RedoBtn, 5, 5);
  EXPECT_EQ(scene_count(), 2);
}

TEST_F(LensWindowTest, EachDragToolCreatesOneSelectedObject) {
  const struct {
    const char* hint;
    const char* type;
  } rows[] = {{"普通线", "OPticsLine"},       {"直尺", "Ruler"},           {"平行光源", "LampHouse"},
              {"点光源", "PointLampHouse"},   {"复合光源", "ComplexlH"},   {"物体", "RealObject"},
              {"平面镜", "FlatMirror"},       {"凹面镜", "ConcaveMirror"}, {"凸面镜", "ConvexityMirror"},
              {"真实凸透镜", "Magnifier"},    {"真实凹透镜", "Concave"},   {"理想凸透镜", "IdealMagnifier"},
              {"理想凹透镜", "IdealConcave"}, {"三角介质", "ThreePrism"},  {"方形介质", "FourPrism"},
              {"不规则物体", "FitfulObject"}, {"光导纤维", "RayFibre"},    {"插入图片", "DrawImage"},
              {"注释", "DrawString"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.hint);
    new_page();
    const int entries = f->editor->UndoCount();
    tool(r.hint)->Click();
    drag(100, 100, 200, 160);
    ASSERT_EQ(scene_count(), 2);
    EXPECT_EQ(f->world->SceneList.Tail()->Object->TypeName, AnsiString(r.type));
    ASSERT_EQ(f->editor->selection.size(), 1u);
    EXPECT_EQ(f->editor->selection[0], f->world->SceneList.Tail()->Object);
    EXPECT_EQ(f->editor->UndoCount(), entries + 1);
    EXPECT_TRUE(f->ArrowBtn->Down);
    EXPECT_FALSE(f->editor->ToolArmed());
  }
  // The protractor and the imaging system are placed at once.
  for (const char* hint : {"量角器", "成像系统"}) {
    const int before = scene_count();
    tool(hint)->Click();
    EXPECT_EQ(scene_count(), before + 1) << hint;
    EXPECT_EQ(f->editor->selection.size(), 1u);
  }
}

TEST_F(LensWindowTest, ClickWithoutDragMakesNothing) {
  tool("平面镜")->Click();
  seam::MouseClick(image(), 100, 100);
  EXPECT_EQ(scene_count(), 1);
  EXPECT_FALSE(f->editor->ToolArmed());
}

TEST_F(LensWindowTest, UndoListHoldsThirtyAndDropsTheRedoTail) {
  for (int i = 0; i < 31; ++i) place_mirror(10 + i, 100, 60 + i, 140);
  EXPECT_EQ(f->editor->UndoCount(), Editor::UndoLimit);
  for (int i = 0; i < 3; ++i) f->UndoBtn->Click();
  EXPECT_EQ(scene_count(), 1 + 28);
  EXPECT_TRUE(f->RedoBtn->Enabled);
  place_mirror(300, 300, 400, 360);
  EXPECT_FALSE(f->RedoBtn->Enabled);
  EXPECT_EQ(scene_count(), 1 + 29);
  // Undo then Redo brings back an equal scene.
  const std::string before = DocumentContent(*f->world);
  f->UndoBtn->Click();
  EXPECT_NE(DocumentContent(*f->world), before);
  f->RedoBtn->Click();
  EXPECT_EQ(DocumentContent(*f->world), before);
  // 29 undos on a full list, then a change.
  for (int i = 0; i < 29; ++i) f->editor->Undo();
  EXPECT_FALSE(f->editor->CanUndo());
  place_mirror(300, 300, 400, 360);
  EXPECT_EQ(f->editor->UndoCount(), 2);
}

TEST_F(LensWindowTest, PasteIsOffsetByThePressSinceCopy) {
  place_mirror(100, 100, 200, 100 + 1);
  auto* m = dynamic_cast<FlatMirror*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(m, nullptr);
  const FloatPoint p0 = m->Points[0];
  seam::MouseClick(image(), 150, 100);  // selects the mirror
  ASSERT_EQ(f->editor->selection.size(), 1u);
  f->CopyBtn->Click();
  f->PasteBtn->Click();
  auto* a = dynamic_cast<FlatMirror*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(a, m);
  EXPECT_EQ(a->Points[0], p0);
  seam::MouseClick(image(), 180, 400);  // empty canvas, 30 px right of the copy
  f->PasteBtn->Click();
  auto* b = dynamic_cast<FlatMirror*>(f->world->SceneList.Tail()->Object);
  EXPECT_EQ(b->Points[0], FloatPoint(p0.X + 30, p0.Y + 300));
}

TEST_F(LensWindowTest, BandSelectsTheMirrorsInsideAndLeavesNoTrace) {
  place_mirror(100, 100, 200, 120);
  place_mirror(500, 500, 600, 520);
  f->RefreshScene();
  TBitmap* bm = image()->Picture->Bitmap;
  const TColor background = bm->Canvas->Pixels[300][200];
  drag(50, 50, 400, 300);
  ASSERT_EQ(f->editor->selection.size(), 1u);
  EXPECT_EQ(f->editor->selection[0], f->world->SceneList.Head()->Next->Object);
  EXPECT_EQ(bm->Canvas->Pixels[400][200], background);
  EXPECT_EQ(bm->Canvas->Pixels[225][300], background);
}

TEST_F(LensWindowTest, MoveModePansWithoutAnUndoEntry) {
  place_mirror(100, 100, 200, 120);
  auto* m = dynamic_cast<FlatMirror*>(f->world->SceneList.Tail()->Object);
  const FloatPoint p0 = m->Points[0];
  const int entries = f->editor->UndoCount();
  f->SpeedButton7->Click();
  drag(400, 400, 450, 430);
  EXPECT_EQ(m->Points[0], FloatPoint(p0.X + 50, p0.Y + 30));
  EXPECT_EQ(f->editor->UndoCount(), entries);
}

TEST_F(LensWindowTest, RunTracesAndStopClears) {
  tool("平行光源")->Click();
  drag(100, 300, 100, 360);
  f->runbtn->Click();
  EXPECT_TRUE(f->editor->RunMode);
  EXPECT_FALSE(f->runbtn->Enabled);
  EXPECT_TRUE(f->stopbtn->Enabled);
  f->stopbtn->Click();
  EXPECT_FALSE(f->editor->RunMode);
  f->runbtn->Click();
  new_page();
  EXPECT_FALSE(f->editor->RunMode);
  EXPECT_TRUE(f->runbtn->Enabled);
}

TEST_F(LensWindowTest, UnsavedChangesAreAskedAbout) {
  seam::ChooseMenuItem(f->FileNew);
  EXPECT_EQ(questions(), 0);
  place_mirror(100, 100, 200, 120);
  boxes.Answer(IDCANCEL);
  seam::ChooseMenuItem(f->FileNew);
  EXPECT_EQ(questions(), 1);
  EXPECT_EQ(scene_count(), 2);
  boxes.Answer(IDNO);
  seam::ChooseMenuItem(f->FileNew);
  EXPECT_EQ(questions(), 2);
  EXPECT_EQ(scene_count(), 1);
  f->Close();
  EXPECT_FALSE(seam::IsOnScreen(f));
  EXPECT_EQ(questions(), 2);
  EXPECT_EQ(boxes.Count(), 2);
}

TEST_F(LensWindowTest, SaveThenOpenAndARefusedOpenKeepsTheScene) {
  place_mirror(100, 100, 200, 120);
  const std::string path = std::string(TempFolder().c_str()) + "lens_window_doc.exo";
  ASSERT_TRUE(f->SaveTo(path.c_str()));
  EXPECT_EQ(f->world->Page.FileName, AnsiString(path.c_str()));
  EXPECT_EQ(questions(), 0);
  f->NewPageClick(nullptr);
  ASSERT_TRUE(f->OpenFile(path.c_str()));
  EXPECT_EQ(scene_count(), 2);
  EXPECT_EQ(f->editor->UndoCount(), 1);
  // A cut-short copy is refused; the scene, file name and undo list stay.
  const std::string bad = std::string(TempFolder().c_str()) + "lens_window_bad.exo";
  {
    TMemoryStream s;
    s.LoadFromFile(path.c_str());
    s.SetSize(s.Size() - 3);
    s.SaveToFile(bad.c_str());
  }
  place_mirror(300, 300, 400, 320);
  const int entries = f->editor->UndoCount();
  f->world->HighQualityDrawing = true;  // a refusal changes nothing of the open page
  EXPECT_FALSE(f->OpenFile(bad.c_str()));
  EXPECT_EQ(messages(), std::vector<AnsiString>{"文件格已经损,不能打开."});
  EXPECT_EQ(scene_count(), 3);
  EXPECT_EQ(f->world->Page.FileName, AnsiString(path.c_str()));
  EXPECT_EQ(f->editor->UndoCount(), entries);
  EXPECT_TRUE(f->world->HighQualityDrawing);
  new_page();
  EXPECT_FALSE(f->world->HighQualityDrawing);
  std::remove(path.c_str());
  std::remove(bad.c_str());
}

TEST_F(LensWindowTest, PropertiesOfTheSelectionOrOfThePage) {
  AnsiString caption;
  int shown = 0;
  seam::ModalDriver driver([&](TForm& form) {
    ++shown;
    caption = form.Caption;
    f->properties().CancelButton()->Click();
  });
  EXPECT_FALSE(f->CutBtn->Enabled);         // nothing selected: the tool bar's 属性 is off
  seam::ChooseMenuItem(f->EditProperties);  // and the menu's opens the page's
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(caption, AnsiString("页面设置属性"));
  place_mirror(100, 100, 200, 120);
  place_mirror(300, 100, 400, 120);
  seam::ChooseMenuItem(f->EditProperties);  // the last mirror, selected as placed
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(caption, Translate(94, "平面镜属性"));
  drag(50, 50, 450, 150);  // the band takes both
  ASSERT_EQ(f->editor->selection.size(), 2u);
  seam::ChooseMenuItem(f->EditProperties);  // two selected: nothing
  seam::MouseDoubleClick(image(), 150, 110);
  EXPECT_EQ(shown, 2);
}

// A double click on empty canvas opens the page's properties, even with an
// object selected before it (its first press empties the selection); one on
// an object opens that object's.
TEST_F(LensWindowTest, ADoubleClickOpensThePropertiesOfWhatLiesUnderIt) {
  place_mirror(100, 100, 200, 120);
  ASSERT_EQ(f->editor->selection.size(), 1u);
  std::vector<AnsiString> captions;
  seam::ModalDriver driver([&](TForm& form) {
    captions.push_back(form.Caption);
    f->properties().CancelButton()->Click();
  });
  seam::MouseDoubleClick(image(), 600, 500);
  EXPECT_TRUE(f->editor->selection.empty());
  seam::MouseDoubleClick(image(), 150, 110);
  EXPECT_EQ(captions, (std::vector<AnsiString>{"页面设置属性", Translate(94, "平面镜属性")}));
}

// The pop-up shows Ctrl+P beside 属性: the key opens the properties of the
// selected object, or of the page when nothing is selected, wherever the
// window's focus is.
TEST_F(LensWindowTest, CtrlPOpensThePropertiesAsThePopUpSays) {
  ASSERT_EQ(f->PopupProperties->ShortCut, TextToShortCut("Ctrl+P"));
  std::vector<AnsiString> captions;
  seam::ModalDriver driver([&](TForm& form) {
    captions.push_back(form.Caption);
    f->properties().CancelButton()->Click();
  });
  seam::PressKeyWhereFocused(f, 'P', ssCtrl);
  place_mirror(100, 100, 200, 120);
  seam::PressKeyWhereFocused(f, 'P', ssCtrl);
  EXPECT_EQ(captions, (std::vector<AnsiString>{"页面设置属性", Translate(94, "平面镜属性")}));
}

TEST_F(LensWindowTest, CancelAfterARefusedOkRestoresTheObject) {
  place_mirror(100, 100, 200, 120);
  auto* m = dynamic_cast<FlatMirror*>(f->world->SceneList.Tail()->Object);
  const std::string before = DocumentContent(*f->world);
  const int entries = f->editor->UndoCount();
  bool stayed_open = false;
  seam::ModalDriver driver([&](TForm& form) {
    TValueListEditor* g = f->properties().Grid();
    ASSERT_TRUE(g->TypeValue(g->FindRow("X2"), "500"));
    ASSERT_TRUE(g->TypeValue(g->FindRow("Y1"), "abc"));
    f->properties().OkButton()->Click();
    stayed_open = form.ModalResult == mrNone;
    f->properties().CancelButton()->Click();
  });
  f->ShowPropertiesMenuClick(nullptr);
  EXPECT_TRUE(stayed_open);
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_EQ(DocumentContent(*f->world), before);
  EXPECT_EQ(f->world->SceneList.Tail()->Object, m);
  EXPECT_EQ(f->editor->UndoCount(), entries);  // a Cancel changed nothing: no entry
}

// The imaging system's frame switch is not in its record: a Cancel after an
// OK refused for its focal length still shows the frame it had.
TEST_F(LensWindowTest, CancelAfterARefusedOkKeepsTheImagingFrame) {
  tool("成像系统")->Click();
  auto* system = dynamic_cast<ImagingSystem*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(system, nullptr);
  // The frame's top side, looked at with nothing selected (the handles draw
  // the frame whatever the switch).
  auto frame_shown = [&] {
    seam::MouseClick(image(), 1000, 700);
    return f->SceneCanvas()->Pixel(400, 20) != f->SceneCanvas()->Pixel(400, 600);
  };
  ASSERT_TRUE(frame_shown());
  seam::MouseClick(image(), 150, 220);  // on the object arrow: the system again
  ASSERT_EQ(f->editor->selection, std::vector<DrawObjectUnit*>{system});
  bool stayed_open = false;
  seam::ModalDriver driver([&](TForm& form) {
    TValueListEditor* g = f->properties().Grid();
    ASSERT_TRUE(g->TypeValue(g->FindRow("是否显示边框"), "否"));
    ASSERT_TRUE(g->TypeValue(g->FindRow("凸透镜焦距"), "abc"));
    f->properties().OkButton()->Click();
    stayed_open = form.ModalResult == mrNone;
    f->properties().CancelButton()->Click();
  });
  seam::ChooseMenuItem(f->EditProperties);
  EXPECT_TRUE(stayed_open);
  EXPECT_EQ(messages().size(), 1u);
  EXPECT_TRUE(frame_shown());
}

// The axes' origin typed with one bad row is refused; after 取消 the other
// objects' rows still count from the origin the axes show.
TEST_F(LensWindowTest, CancelAfterARefusedOkKeepsTheAxesOrigin) {
  place_mirror(100, 100, 200, 120);
  {
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(seam::ChooseCellItem(g, 1, g->FindRow("是否显示坐标轴"), "是"));
      f->properties().OkButton()->Click();
    });
    seam::MouseClick(image(), 600, 600);  // nothing selected: the page's properties
    seam::ChooseMenuItem(f->EditProperties);
  }
  seam::MouseClick(image(), 20, 300);  // on the axes' origin
  ASSERT_EQ(f->editor->selection.size(), 1u);
  bool stayed_open = false;
  {
    seam::ModalDriver driver([&](TForm& form) {
      TValueListEditor* g = f->properties().Grid();
      ASSERT_TRUE(g->TypeValue(g->FindRow("坐标轴原点Y"), "abc"));
      ASSERT_TRUE(g->TypeValue(g->FindRow("坐标轴原点X"), "50"));
      f->properties().OkButton()->Click();
      stayed_open = form.ModalResult == mrNone;
      f->properties().CancelButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
  }
  EXPECT_TRUE(stayed_open);
  seam::MouseClick(image(), 150, 110);  // on the mirror
  AnsiString x1, y1;
  {
    seam::ModalDriver driver([&](TForm&) {
      x1 = f->properties().Grid()->Values("X1");
      y1 = f->properties().Grid()->Values("Y1");
      f->properties().CancelButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
  }
  EXPECT_EQ(x1, AnsiString("80"));   // 100 - 20
  EXPECT_EQ(y1, AnsiString("200"));  // 300 - 100
}

TEST_F(LensWindowTest, BoardStrokesLieOverTheSceneUntilNew) {
  tool("平面镜")->Click();  // armed, then the board takes the mouse
  f->EditBoard->Click();
  ASSERT_TRUE(f->DrawingBoard->Visible);
  drag(300, 200, 400, 200);
  EXPECT_EQ(scene_count(), 1);  // the board's stroke made no object
  TCanvas* c = image()->Picture->Bitmap->Canvas;
  f->RefreshScene();
  EXPECT_EQ(c->Pixels[350][200], clRed);
  f->DrawingBoard->Close();
  f->RefreshScene();
  EXPECT_EQ(c->Pixels[350][200], clRed);
  new_page();
  EXPECT_NE(c->Pixels[350][200], clRed);
}

// The caption's text row goes through the text editor: 确定 writes the
// trimmed text, 取消 and Esc leave the row as it was.
TEST_F(LensWindowTest, CaptionTextIsEditedInTheTextEditor) {
  tool("注释")->Click();
  drag(100, 100, 300, 200);
  auto* caption = dynamic_cast<DrawString*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(caption, nullptr);
  const AnsiString key = "编辑字符串";
  enum class Leave { Ok, Cancel, Escape };
  for (Leave how : {Leave::Ok, Leave::Cancel, Leave::Escape}) {
    const bool confirm = how == Leave::Ok;
    SCOPED_TRACE(static_cast<int>(how));
    AnsiString row_after;
    bool editor_left = false;
    seam::ModalDriver driver([&](TForm& form) {
      if (&form == f->string_edit().Form()) {
        f->string_edit().Memo()->Text = "  光路 \r\n";
        switch (how) {
          case Leave::Ok: f->string_edit().OkButton()->Click(); break;
          case Leave::Cancel: f->string_edit().CancelButton()->Click(); break;
          case Leave::Escape:
            f->string_edit().Memo()->SetFocus();
            seam::PressKeyWhereFocused(&form, VK_ESCAPE);
            break;
        }
        editor_left = form.ModalResult != mrNone;
        return;
      }
      TValueListEditor* g = f->properties().Grid();
      g->SetValues(key, "before");
      seam::PressCellEllipsis(g, 1, g->FindRow(key));
      row_after = g->Values(key);
      f->properties().OkButton()->Click();
    });
    f->ShowPropertiesMenuClick(nullptr);
    EXPECT_TRUE(editor_left);
    EXPECT_EQ(row_after, confirm ? AnsiString("光路") : AnsiString("before"));
  }
  EXPECT_EQ(caption->TextLines, std::vector<AnsiString>{"before"});
}

// A number typed out of its row's range is refused with a message about that
// row, not one saying it is no number; a text that is no number keeps its
// message. The form stays open with the typed text and nothing changes. (A
// curved mirror's or lens's radius of 0 or below would put its ends and its
// arc apart, or shrink it to a point; a concave lens thinner than nothing
// would have its back across its arc.)
TEST_F(LensWindowTest, OutOfRangeNumbersAreRefusedWithAMessageAboutTheirRow) {
  const char* const focal_range = "凸透镜焦距应在1到100000之间,请重新输入.";
  const char* const factor_range = "折射率倍应大于0,请重新输入.";
  const char* const radius_range = "半径应大于0,请重新输入.";
  const char* const thickness_range = "厚度不能小于0,请重新输入.";
  const struct {
    const char* tool;
    const char* key;
    const char* typed;
    const char* message;
  } cases[] = {{"成像系统", "凸透镜焦距", "abc", "x1,不是有用的整数,请输入一个整数."},
               {"成像系统", "凸透镜焦距", "0", focal_range},
               {"成像系统", "凸透镜焦距", "-20", focal_range},
               {"成像系统", "凸透镜焦距", "200000", focal_range},
               {"点光源", "折射率倍", "abc", "折射率倍,不是有用的数值型,请输入一个数值型"},
               {"点光源", "折射率倍", "0", factor_range},
               {"点光源", "折射率倍", "-2", factor_range},
               {"凹面镜", "半径", "0", radius_range},
               {"凸面镜", "半径", "-50", radius_range},
               {"真实凸透镜", "半径", "-120", radius_range},
               {"真实凹透镜", "半径", "0", radius_range},
               {"真实凹透镜", "厚度", "-40", thickness_range}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " " + c.typed);
    new_page();
    tool(c.tool)->Click();
    if (f->world->SceneList.Count() == 1) drag(400, 300, 420, 300);
    const std::string before = DocumentContent(*f->world);
    boxes.Clear();
    bool stayed_open = false;
    AnsiString row_after;
    seam::ModalDriver driver([&](TForm& form) {
      TValueListEditor* g = f->properties().Grid();
      g->SetValues(c.key, c.typed);
      f->properties().OkButton()->Click();
      stayed_open = form.ModalResult == mrNone;
      row_after = g->Values(c.key);
      f->properties().CancelButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    EXPECT_TRUE(stayed_open);
    EXPECT_EQ(row_after, AnsiString(c.typed));
    EXPECT_EQ(messages(), std::vector<AnsiString>{c.message});
    EXPECT_EQ(DocumentContent(*f->world), before);
  }
}

// With a language file in use, the range messages are its texts, as every
// other message of the property rows is.
TEST_F(LensWindowTest, RangeMessagesComeFromTheLanguageFile) {
  struct English {
    English() {
      lang::SetActive(
          lang::Dictionary::FromBytes("[Texts]\n191=Focal length from 1 to 100000.\n"
                                      "192=Index factor above 0.\n"));
    }
    ~English() { lang::ResetActive(); }
  } english;
  const struct {
    const char* tool;
    const char* key;
    const char* typed;
    const char* message;
  } cases[] = {{"成像系统", "凸透镜焦距", "0", "Focal length from 1 to 100000."},
               {"点光源", "折射率倍", "-2", "Index factor above 0."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tool);
    new_page();
    tool(c.tool)->Click();
    if (f->world->SceneList.Count() == 1) drag(400, 300, 420, 300);
    boxes.Clear();
    seam::ModalDriver driver([&](TForm&) {
      f->properties().Grid()->SetValues(c.key, c.typed);
      f->properties().OkButton()->Click();
      f->properties().CancelButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    EXPECT_EQ(messages(), std::vector<AnsiString>{c.message});
  }
}

// A language file that names the page's 周围环境颜色 row takes it whole: the
// row is read back under the name it was shown with, so the page is taken
// and its colour changes.
TEST_F(LensWindowTest, ThePagesColourRowTakesItsNameFromTheLanguageFile) {
  struct English {
    English() { lang::SetActive(lang::Dictionary::FromBytes("[Texts]\n108=Surroundings colour\n")); }
    ~English() { lang::ResetActive(); }
  } english;
  boxes.Clear();
  bool closed = false;
  seam::ModalDriver driver([&](TForm&) {
    TValueListEditor* g = f->properties().Grid();
    ASSERT_GE(g->FindRow("Surroundings colour"), 0);
    g->SetValues("Surroundings colour", IntToStr(RGB(0, 0, 80)));
    f->properties().OkButton()->Click();
    closed = f->properties().Form()->ModalResult == mrOk;
    if (!closed) f->properties().CancelButton()->Click();
  });
  seam::ChooseMenuItem(f->EditProperties);
  EXPECT_TRUE(closed);
  EXPECT_EQ(messages(), std::vector<AnsiString>{});
  EXPECT_EQ(f->world->Page.EnvironmentColor, RGB(0, 0, 80));
}

// A picture chosen for an inserted picture that cannot be read is refused in
// Chinese, naming the file; the form stays open and the picture stays as it
// was. A sound picture is taken.
TEST_F(LensWindowTest, APictureThatCannotBeReadIsRefusedInChinese) {
  const std::string folder = TempFolder().c_str();
  const struct {
    const char* name;
    const char* bytes;  // null: the about box's own picture, named as it is
    bool taken;
  } cases[] = {{"lens_not_a_picture.bmp", "not a picture", false},
               {"lens_not_a_picture.jpg", "nope", false},
               {"lens_about.bmp", nullptr, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = c.bytes ? folder + c.name : std::string(LAB_RES_DIR "/about.bmp");
    if (c.bytes) {
      std::FILE* out = std::fopen(path.c_str(), "wb");
      ASSERT_NE(out, nullptr);
      std::fputs(c.bytes, out);
      std::fclose(out);
    }
    new_page();
    tool("插入图片")->Click();
    drag(100, 100, 300, 250);
    auto* picture = dynamic_cast<DrawImage*>(f->world->SceneList.Tail()->Object);
    ASSERT_NE(picture, nullptr);
    boxes.Clear();
    seam::DialogResponder dialogs;
    dialogs.FileName(path.c_str());
    bool stayed_open = false;
    seam::ModalDriver driver([&](TForm& form) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow("图片路径")));
      f->properties().OkButton()->Click();
      stayed_open = form.ModalResult == mrNone;
      if (stayed_open) f->properties().CancelButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
    if (c.bytes) std::remove(path.c_str());
    EXPECT_EQ(picture->HasPicture != 0, c.taken);
    EXPECT_EQ(stayed_open, !c.taken);
    const std::vector<AnsiString> refused{"不能读取图片文件,它不是有用的BMP或JPG图片:" + AnsiString(path.c_str())};
    EXPECT_EQ(messages(), c.taken ? std::vector<AnsiString>{} : refused);
  }
}

TEST_F(LensWindowTest, OnScreenKeyboardComesWithEachShowingOfThePropertiesWhileOn) {
  auto count_osk = [] {
    int n = 0;
    for (const AnsiString& s : seam::ShellOpened()) n += s == "osk.exe";
    return n;
  };
  TRect form_frame;
  seam::ModalDriver driver([&](TForm& form) {
    form_frame = form.BoundsRect;
    f->properties().CancelButton()->Click();
  });
  const int before = count_osk();
  seam::ChooseMenuItem(f->EditProperties);  // page properties, keyboard off
  EXPECT_EQ(count_osk(), before);
  seam::ChooseMenuItem(f->EditKeyboard);
  EXPECT_TRUE(f->UseOnScreenKeyboard);
  EXPECT_TRUE(f->EditKeyboard->Checked);
  seam::ChooseMenuItem(f->EditProperties);
  seam::ChooseMenuItem(f->EditProperties);
  EXPECT_EQ(count_osk(), before + 2);
  // The keyboard stands beside the property form, not over it or at the
  // screen's corner over the menu bar.
  const TRect k = seam::OnScreenKeyboardFrame();
  ASSERT_GT(form_frame.Width(), 0);
  const bool overlaps =
      k.Left < form_frame.Right && k.Right > form_frame.Left && k.Top < form_frame.Bottom && k.Bottom > form_frame.Top;
  EXPECT_FALSE(overlaps) << "keyboard " << k.Left << "," << k.Top << "-" << k.Right << "," << k.Bottom << " form "
                         << form_frame.Left << "," << form_frame.Top << "-" << form_frame.Right << ","
                         << form_frame.Bottom;
  EXPECT_FALSE(k.Left == 0 && k.Top == 0);
}

// A colour row's ellipsis opens the colour dialog on the row's colour; the
// chosen colour is the row's value at once and the mirror's after OK, with
// one undo entry.
TEST_F(LensWindowTest, ColourRowsAreChosenInTheColourDialog) {
  tool("平面镜")->Click();
  drag(100, 100, 300, 100);
  auto* mirror = dynamic_cast<FlatMirror*>(f->world->SceneList.Tail()->Object);
  ASSERT_NE(mirror, nullptr);
  mirror->LineColor = TColor(0x102030);
  const int entries = f->editor->UndoCount();
  seam::DialogResponder dialogs;
  dialogs.Color(TColor(0x00FF00));
  AnsiString row_after;
  seam::ModalDriver driver([&](TForm&) {
    TValueListEditor* g = f->properties().Grid();
    const AnsiString key = Translate(58, "颜色");
    EXPECT_EQ(ClassifyPropertyKey(key), PropertyKey::Colour);
    EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow(key)));
    row_after = g->Values(key);
    f->properties().OkButton()->Click();
  });
  f->ShowPropertiesMenuClick(nullptr);
  ASSERT_EQ(dialogs.Requests().size(), 1u);
  EXPECT_EQ(row_after, IntToStr(0x00FF00));
  EXPECT_EQ(mirror->LineColor, TColor(0x00FF00));
  EXPECT_EQ(f->editor->UndoCount(), entries + 1);
}

// A form with fewer rows than the one shown before it still answers a click
// on each of its rows: the point light's colour row after the square's.
TEST_F(LensWindowTest, AShorterFormAfterALongerOneTakesClicksOnItsRows) {
  const TColor chosen = TColor(0x3366CC);
  seam::DialogResponder dialogs;
  dialogs.Color(TColor(0x00FF00)).Color(chosen);
  for (const char* hint : {"方形介质", "点光源"}) {
    tool(hint)->Click();
    drag(100, 100, 200, 200);  // the new part is selected
    seam::ModalDriver driver([&](TForm&) {
      TValueListEditor* g = f->properties().Grid();
      EXPECT_TRUE(seam::PressCellEllipsis(g, 1, g->FindRow("颜色"))) << hint;
      f->properties().OkButton()->Click();
    });
    seam::ChooseMenuItem(f->EditProperties);
  }
  EXPECT_EQ(dialogs.Requests().size(), 2u);
  EXPECT_EQ(f->world->SceneList.Tail()->Object->LineColor, chosen);
}

}  // namespace
}  // namespace lenssim
