// Menu commands of the main window not tied to one object.
#include <cmath>
#include <numbers>

#include "mechsim/dialogs/objects/field_drawing_settings.h"
#include "mechsim/run/preparation.h"
#include "mechsim/tests/documents_fixture.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/image_compare.h"
#include "platform/testing/modal.h"
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/printer.h"
#include "platform/win/keys.h"

namespace mechsim {
namespace {

class CommandsTest : public MainWindowTest {
protected:
  CommandsTest()
      : cancel_([this](TForm& form) {
          shown_.push_back(form.Caption);
          form.ModalResult = mrCancel;
        }) {}
  seam::ModalDriver cancel_;
  std::vector<AnsiString> shown_;
};

TEST_F(CommandsTest, FieldLinesLeaveTheSecondWidthAndEscStopsThem) {
  w->field_line_settings.field_line_width = 2;
  seam::ChooseMenuItem(f->N7);
  seam::ChooseMenuItem(f->N99);
  EXPECT_EQ(cancel_.Count(), 1);
  EXPECT_EQ(w->field_line_settings.field_line_width, 1);
  EXPECT_EQ(w->field_line_drawing, 0);

  w->field_line_drawing = 1;
  seam::PressKey(f->Image1, VK_ESCAPE);
  EXPECT_EQ(w->field_line_drawing, 0);
}

// 电力线 from the 编辑 menu, its dialog confirmed with the density given: the
// lines stay on the canvas once the dialog has closed.
class FieldLinesTest : public MainWindowTest {
protected:
  // The lines are drawn over a window that has painted: at its first paint
  // the window settles its layout, redraws the canvas and docks its box.
  void SetUp() override {
    MainWindowTest::SetUp();
    for (int k = 0; k < 10; ++k) seam::ProcessEvents();
  }
  void draw_field_lines(int density) {
    seam::ModalDriver ok([density](TForm& form) {
      auto& d = dynamic_cast<TForm42&>(form);
      d.TrackBar1->Position = density;
      d.BitBtn2->Click();
    });
    seam::ChooseMenuItem(f->N7);
    seam::ChooseMenuItem(f->N99);
    ASSERT_EQ(ok.Count(), 1);
    seam::ProcessEvents();
  }
  int charge(int x, int y, double q) {
    tool(2);
    click(x, y);
    int i = 0;
    while (i + 1 < KIND_CAP && !w->e_names[i + 1].IsEmpty()) ++i;
    w->e_tab[i].charge = q;
    return i;
  }
  // Pixels of the line colour in the square of side 2 d + 1 around (x, y).
  int line_pixels(int x, int y, int d) {
    const TColor line = w->field_line_settings.field_line_color;
    int n = 0;
    for (int py = y - d; py <= y + d; ++py)
      for (int px = x - d; px <= x + d; ++px) n += f->Image1->Canvas->Pixels[px][py] == line;
    return n;
  }
};

TEST_F(FieldLinesTest, OneChargeGivesItsLinesAtTheDensitysAngles) {
  charge(300, 250, 1e-6);
  draw_field_lines(8);
  for (int j = 1; j <= 8; ++j) {
    const double th = 2 * std::numbers::pi / 8 * j;
    for (double r : {40.0, 100.0}) {
      const int x = int(300 + r * std::cos(th)), y = int(250 - r * std::sin(th));
      EXPECT_GT(line_pixels(x, y, r < 50 ? 2 : 6), 0) << j * 45 << " degrees at " << r;
    }
  }
  EXPECT_EQ(line_pixels(300 + 60, 250 - 25, 4), 0) << "nothing between 0 and 45 degrees";
}

// A + and a - charge: the field is mirror-symmetric about the line halfway
// between them, the line leaving + straight away from - included.
TEST_F(FieldLinesTest, ADipoleIsMirrorSymmetric) {
  for (int density : {8, 10}) {
    for (const bool plus_left : {true, false}) {
      SCOPED_TRACE(testing::Message() << density << (plus_left ? " + left" : " + right"));
      clear_all_obj(*w);
      prepar_obj(*w);
      charge(250, 250, plus_left ? 1e-6 : -1e-6);
      charge(450, 250, plus_left ? -1e-6 : 1e-6);
      draw_field_lines(density);
      // Straight out along the axis on both sides, and between the two.
      EXPECT_GT(line_pixels(150, 250, 1), 0);
      EXPECT_GT(line_pixels(550, 250, 1), 0);
      EXPECT_GT(line_pixels(350, 250, 1), 0);
      // Either side of the middle holds as much line.
      int left = 0, right = 0;
      for (int d = 10; d < 300; d += 20)
        for (int y = 20; y < f->Image1->Height - 20; y += 20) {
          left += line_pixels(350 - d, y, 9) > 0;
          right += line_pixels(350 + d, y, 9) > 0;
        }
      EXPECT_GT(left, 20);
      EXPECT_NEAR(left, right, 2 + left / 20);
    }
  }
}

// 设置底色 paints the canvas in the colour chosen (a cancelled choice keeps
// it); 等势面, its dialog confirmed, paints the bands of the charge over it.
TEST_F(FieldLinesTest, TheCanvasColourAndTheEquipotentialBandsComeFromTheEditMenu) {
  charge(300, 250, 1e-6);
  auto canvas_pixels = [&](int x, int y, int d) {
    int n = 0;
    for (int py = y - d; py <= y + d; py += 3)
      for (int px = x - d; px <= x + d; px += 3) n += f->Image1->Canvas->Pixels[px][py] == clNavy;
    return n;
  };
  {
    seam::DialogResponder colours;
    colours.Color(clNavy);
    seam::ChooseMenuItem(f->N7);
    seam::ChooseMenuItem(f->N80);
  }
  EXPECT_EQ(w->canvas_colour, clNavy);
  const int before = canvas_pixels(300, 250, 90);
  EXPECT_GT(before, 61 * 61 / 2);  // the canvas around the charge, its grid lines aside
  {
    seam::DialogResponder colours;
    colours.Cancel();
    seam::ChooseMenuItem(f->N7);
    seam::ChooseMenuItem(f->N80);
  }
  EXPECT_EQ(w->canvas_colour, clNavy);

  seam::ModalDriver ok([](TForm& form) { dynamic_cast<TForm40&>(form).BitBtn2->Click(); });
  seam::ChooseMenuItem(f->N7);
  seam::ChooseMenuItem(f->N98);
  ASSERT_EQ(ok.Count(), 1);
  EXPECT_LT(canvas_pixels(300, 250, 90), before / 4);
}

// Both drawings set to 变化时更新: dragging the charge with the arrow, or
// picking it with the right button, draws them again around it; 只绘制一次
// leaves the canvas plain.
TEST_F(FieldLinesTest, DraggingAChargeRedrawsTheDrawingsSetToUpdateOnChange) {
  {
    seam::DialogResponder colours;
    colours.Color(clNavy);
    seam::ChooseMenuItem(f->N7);
    seam::ChooseMenuItem(f->N80);
  }
  charge(300, 250, 1e-6);
  auto coloured = [&](int x, int y, int d) {
    int n = 0;
    for (int py = y - d; py <= y + d; py += 3)
      for (int px = x - d; px <= x + d; px += 3) n += f->Image1->Canvas->Pixels[px][py] != clNavy;
    return n;
  };
  const int plain = coloured(500, 250, 90);
  for (const int update : {1, 0}) {
    SCOPED_TRACE(update ? "变化时更新" : "只绘制一次");
    {
      seam::ModalDriver bands([update](TForm& form) {
        auto& d = dynamic_cast<TForm40&>(form);
        d.ComboBox2->ItemIndex = update;
        d.BitBtn2->Click();
      });
      seam::ChooseMenuItem(f->N7);
      seam::ChooseMenuItem(f->N98);
      ASSERT_EQ(bands.Count(), 1);
    }
    {
      seam::ModalDriver lines([update](TForm& form) {
        auto& d = dynamic_cast<TForm42&>(form);
        d.TrackBar1->Position = 8;
        d.ComboBox2->ItemIndex = update;
        d.BitBtn2->Click();
      });
      seam::ChooseMenuItem(f->N7);
      seam::ChooseMenuItem(f->N99);
      ASSERT_EQ(lines.Count(), 1);
    }
    tool(0);
    drag(300, 250, 500, 250);
    drag(500, 250, 300, 250);
    ASSERT_EQ(w->sel_kind, 2);
    EXPECT_NEAR(w->e_tab[0].cx, (300 - w->origin_x) * w->metres_per_pixel, 1e-9);
    if (update) {
      EXPECT_GT(coloured(300, 250, 90), 61 * 61 / 2) << "the bands around the charge";
      EXPECT_GT(line_pixels(300 + 100, 250, 2), 0) << "the line at 0 degrees";
      EXPECT_GT(line_pixels(300, 250 - 100, 2), 0) << "the line at 90 degrees";
      click(600, 420);  // the empty canvas: the scene alone again
      ASSERT_EQ(line_pixels(300 + 100, 250, 2), 0);
      click(300, 250, mbRight);  // the charge picked for its menu
      EXPECT_EQ(w->sel_kind, 2);
      EXPECT_GT(coloured(300, 250, 90), 61 * 61 / 2) << "the bands after the right click";
      EXPECT_GT(line_pixels(300 + 100, 250, 2), 0) << "the lines after the right click";
    } else {
      EXPECT_LE(coloured(300, 250, 90), plain + 61 * 61 / 20);
      EXPECT_EQ(line_pixels(300 + 100, 250, 2), 0);
    }
    EXPECT_EQ(w->field_line_drawing, 0);
  }
}

// 设置为底图 ticked: the lines and the bands are drawn into the background
// picture too, so they are still there after the scene is drawn again.
TEST_F(FieldLinesTest, DrawingsSetAsTheBackgroundOutlastARepaint) {
  charge(300, 250, 1e-6);
  {
    seam::ModalDriver lines([](TForm& form) {
      auto& d = dynamic_cast<TForm42&>(form);
      d.TrackBar1->Position = 8;
      d.CheckBox1->Checked = true;
      d.BitBtn2->Click();
    });
    seam::ChooseMenuItem(f->N7);
    seam::ChooseMenuItem(f->N99);
    ASSERT_EQ(lines.Count(), 1);
  }
  tool(0);
  click(600, 420);  // the empty canvas: the scene is drawn again
  EXPECT_GT(line_pixels(300 + 100, 250, 2), 0) << "the line at 0 degrees";
  EXPECT_GT(line_pixels(300, 250 - 100, 2), 0) << "the line at 90 degrees";

  const TColor band = clYellow;
  auto band_pixels = [&](int x, int y, int d) {
    int n = 0;
    for (int py = y - d; py <= y + d; py += 3)
      for (int px = x - d; px <= x + d; px += 3) {
        const TColor c = f->Image1->Canvas->Pixels[px][py];
        n += (c & 0xFF) > 0 && ((c >> 8) & 0xFF) > 0 && ((c >> 16) & 0xFF) == 0;
      }
    return n;
  };
  {
    seam::DialogResponder colours;  // the colour swatch's dialog
    colours.Color(band);
    seam::ModalDriver bands([](TForm& form) {
      auto& d = dynamic_cast<TForm40&>(form);
      seam::MouseClick(d.Shape1, 5, 5);
      d.TrackBar2->Position = 20;
      d.CheckBox1->Checked = true;
      d.BitBtn2->Click();
    });
    seam::ChooseMenuItem(f->N7);
    seam::ChooseMenuItem(f->N98);
    ASSERT_EQ(bands.Count(), 1);
  }
  const int drawn = band_pixels(300, 250, 150);
  EXPECT_GT(drawn, 100);
  click(600, 420);
  EXPECT_GT(band_pixels(300, 250, 150), drawn * 9 / 10);
}

// 保存为图片 and 打印 while a charge is selected and its equipotential bands
// and field lines are drawn: the picture is the canvas as shown, and the
// canvas keeps its drawings.
TEST_F(FieldLinesTest, APictureTakenWithASelectionKeepsTheDrawnBandsAndLines) {
  TempFolder folder;
  charge(300, 250, 1e-6);
  tool(0);
  click(300, 250);
  ASSERT_EQ(w->sel_kind, 2);
  {
    seam::ModalDriver ok([](TForm& form) { dynamic_cast<TForm40&>(form).BitBtn2->Click(); });
    seam::ChooseMenuItem(f->N7);
    seam::ChooseMenuItem(f->N98);
  }
  draw_field_lines(8);
  TBitmap shown;
  shown.Assign(f->Image1->Picture->Bitmap);
  save_picture(folder.file("场.bmp"));
  TBitmap saved;
  saved.LoadFromFile(folder.file("场.bmp"));
  EXPECT_TRUE(CompareBitmaps(shown, saved).match) << "the picture shows the bands and lines";
  {
    seam::DialogResponder print;
    print.Confirm();
    Printer()->SetOutputFile(folder.file("场.pdf"));
    seam::MouseClick(f->SpeedButton9, 5, 5);
    Printer()->SetOutputFile(AnsiString());
  }
  EXPECT_TRUE(CompareBitmaps(shown, *f->Image1->Picture->Bitmap).match) << "the canvas keeps them";
  EXPECT_EQ(w->sel_kind, 2);
}

TEST_F(CommandsTest, AdjustingParametersPromptsAndClearsTheStatusBar) {
  seam::ModalDriver check([this](TForm& form) {
    EXPECT_EQ(f->StatusBar1->Panels->Items[1]->Text, "请在框中选择需要调整的项目.");
    form.ModalResult = mrCancel;
  });
  seam::ChooseMenuItem(f->N7);
  seam::ChooseMenuItem(f->N29);
  EXPECT_EQ(check.Count(), 1);
  EXPECT_EQ(f->StatusBar1->Panels->Items[1]->Text, "");
}

TEST_F(CommandsTest, TheObjectBoxIsPlacedBesideTheWindowOnlyOnce) {
  f->N94Click(nullptr);  // hide
  EXPECT_FALSE(f->ComponentBox->Visible);
  f->N94Click(nullptr);  // show, placed along the right edge
  EXPECT_TRUE(f->ComponentBox->Visible);
  EXPECT_EQ(f->ComponentBox->Left, f->Left + f->Width - f->ComponentBox->Width);
  f->ComponentBox->Left = 5;
  f->N94Click(nullptr);
  f->N94Click(nullptr);
  EXPECT_EQ(f->ComponentBox->Left, 5);
}

// A larger main window (a maximised one) gives the box the canvas's height.
TEST_F(CommandsTest, TheObjectBoxTakesTheCanvasHeightWhenTheWindowGrows) {
  for (int height : {600, 900}) {
    f->SetBounds(0, 0, 1200, height);
    seam::ProcessEvents();
    f->FormResize(f);
    EXPECT_GT(f->Image1->Height, 480);
    EXPECT_EQ(f->ComponentBox->Height, f->Image1->Height) << height;
  }
}

}  // namespace
}  // namespace mechsim
