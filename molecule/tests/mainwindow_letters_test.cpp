// The character models as the user sees them in the window: 3-D letters
// drawn in the frame that turn with the molecule, planar letters that stay
// facing the viewer, and the buttons and cursors of the bars.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "molecule/dialogs/small_dialogs.h"
#include "molecule/render/tessellation.h"
#include "molecule/tests/window_fixture.h"
#include "platform/vcl/forms.h"

namespace molecule::test {
namespace {

// Pixels of the label colour (aqua, lit or not): blue and green, little red.
bool aqua(const TBitmap& b, int x, int y) {
  if (x < 0 || y < 0 || x >= b.Width() || y >= b.Height()) return false;
  const std::uint8_t* p = b.ScanLine(y) + 4 * x;  // B, G, R
  return p[0] > 70 && p[1] > 70 && p[2] * 2 < p[0];
}

int aqua_count(const TBitmap& b) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += aqua(b, x, y);
  return n;
}

struct Anchor {
  int x, y;
};

std::vector<Anchor> anchors(const TForm1& w) {
  std::vector<Anchor> out;
  for (const TOTexts& t : w.scene.outlineTexts) {
    const float p[3] = {t.offsetX, t.offsetY, t.offsetZ};
    float e[3], px, py;
    ViewTransform(w.scene, p, e);
    EyeToPixel(w.scene, e, px, py);
    out.push_back({int(px), int(py)});
  }
  return out;
}

// The ink of the letter written from an anchor: its width in the box the
// letter's em takes to the anchor's upper right; -1 when another anchor's
// letter may reach into the box.
int letter_width(const TBitmap& b, const std::vector<Anchor>& all, std::size_t i, int em) {
  const Anchor a = all[i];
  for (std::size_t k = 0; k < all.size(); ++k)
    if (k != i && std::abs(all[k].x - a.x) < em + 5 && std::abs(all[k].y - a.y) < em + 5) return -1;
  int left = 1 << 20, right = -1;
  for (int y = a.y - em - 4; y <= a.y + 4; ++y)
    for (int x = a.x - 4; x <= a.x + em + 4; ++x)
      if (aqua(b, x, y)) left = std::min(left, x), right = std::max(right, x);
  return right < left ? 0 : right - left + 1;
}

// A halogen on the benzene ring is labelled with its own symbol in both
// character models, as on a chain carbon: chlorobenzene shows Cl, not C*.
TEST(MainWindowLetters, AHalogenOnTheRingIsLabelledWithItsSymbol) {
  const struct {
    int button;  // of the halogen palette: F, Cl, Br, I
    const char* symbol;
  } cases[] = {{0, "F"}, {1, "Cl"}, {2, "Br"}, {3, "I"}};
  for (const auto& c : cases) {
    auto w = main_window();
    seam::MouseClick(w->SpeedButton6, 5, 5);  // 苯环
    seam::MouseClick(w->View, 200, 150);
    ASSERT_TRUE(pick_hydrogen(*w, 0, 0)) << c.symbol;
    seam::MouseClick(w->SpeedButton24, 5, 5);  // X
    ASSERT_NE(w->Form6, nullptr);
    seam::MouseClick(w->Form6->Buttons[c.button], 5, 5);
    for (const char* style : {"N34", "N39"}) {  // 三维字符, 平面字符
      seam::ChooseMenuItem(menu(*w, style));
      std::vector<std::string> texts;
      for (const TOTexts& t : w->scene.outlineTexts) texts.push_back(t.text);
      for (const TBTexts& t : w->scene.bitmapTexts) texts.push_back(t.text);
      // A ring carbon is written again at each ring neighbour's end, in
      // the same place; every other atom once.
      int carbons = 0, hydrogens = 0, halogens = 0;
      for (const std::string& t : texts) carbons += t == "C", hydrogens += t == "H", halogens += t == c.symbol;
      EXPECT_EQ(carbons + hydrogens + halogens, int(texts.size())) << c.symbol << " " << style;
      EXPECT_GE(carbons, 6) << c.symbol << " " << style;
      EXPECT_EQ(hydrogens, 5) << c.symbol << " " << style;
      EXPECT_EQ(halogens, 1) << c.symbol << " " << style;
    }
  }
}

TEST(MainWindowLetters, ThreeDLettersAreDrawnInTheFrameAndTurnWithTheMolecule) {
  auto w = main_window();
  if (w->View->ContextProblem() != 0) GTEST_SKIP() << "no GL context here";
  place_methane(*w);
  seam::ChooseMenuItem(menu(*w, "N34"));  // 模型 → 符号模型 → 三维字符
  ASSERT_EQ(w->settings.ModelStyle, STYLE_CHARACTERS);
  // Five outline letters, C and four H, four lines, no sphere.
  ASSERT_EQ(w->scene.outlineTexts.size(), 5u);
  EXPECT_TRUE(w->scene.bitmapTexts.empty());
  int lines = 0, spheres = 0;
  for (const TOGLObject& o : w->scene.objects) lines += o.kind == OBJ_LINE, spheres += o.kind == OBJ_SPHERE;
  EXPECT_EQ(lines, 4);
  EXPECT_EQ(spheres, 0);
  int carbons = 0;
  for (const TOTexts& t : w->scene.outlineTexts) carbons += t.text == "C";
  EXPECT_EQ(carbons, 1);

  idle(*w);
  TBitmap face;
  w->View->Grab(face);
  const int face_ink = aqua_count(face);
  // The fourth hydrogen lies right behind the carbon and is hidden by it.
  ASSERT_GT(face_ink, 4 * 25) << "the letters are in the frame itself";
  const std::vector<Anchor> face_at = anchors(*w);
  const int em = int(w->scene.outlineTexts[0].glyphScale * PixelsPerUnit(w->scene)) + 2;
  std::vector<int> face_width;
  for (std::size_t i = 0; i < face_at.size(); ++i) face_width.push_back(letter_width(face, face_at, i, em));

  // 45 presses of → turn the view by 90 degrees about y.
  for (int i = 0; i < 45; ++i) seam::PressKey(w.get(), VK_RIGHT);
  ASSERT_NEAR(w->scene.rotY, 90, 0.01);
  idle(*w);
  TBitmap edge;
  w->View->Grab(edge);
  if (const char* dump = std::getenv("MOLECULE_LETTERS_PICTURE")) edge.SaveToFile(dump);
  const std::vector<Anchor> edge_at = anchors(*w);
  int measured = 0;
  for (std::size_t i = 0; i < edge_at.size(); ++i) {
    const int before = face_width[i], after = letter_width(edge, edge_at, i, em);
    if (before <= 0 || after < 0) continue;
    ++measured;
    EXPECT_GT(before, 6) << i;
    EXPECT_LT(after * 3, before) << "letter " << i << " is drawn edge-on";
  }
  EXPECT_GE(measured, 2);
  EXPECT_GT(aqua_count(edge), 0) << "edge-on letters still show their depth";
}

TEST(MainWindowLetters, PlanarLettersKeepFacingTheViewer) {
  auto w = main_window();
  if (w->View->ContextProblem() != 0) GTEST_SKIP() << "no GL context here";
  place_methane(*w);
  seam::ChooseMenuItem(menu(*w, "N39"));  // 平面字符
  ASSERT_EQ(w->scene.bitmapTexts.size(), 5u);
  EXPECT_TRUE(w->scene.outlineTexts.empty());
  idle(*w);
  TBitmap before;
  w->View->Grab(before);
  for (int i = 0; i < 45; ++i) seam::PressKey(w.get(), VK_RIGHT);
  idle(*w);
  TBitmap after;
  w->View->Grab(after);
  const int a = aqua_count(before), b = aqua_count(after);
  EXPECT_GT(a, 5 * 15);
  // The same letters wherever their anchors went: the hydrogen the carbon
  // hid before shows now.
  EXPECT_GT(b * 5, a * 3);
  EXPECT_LT(b * 5, a * 7);
}

TEST(MainWindowLetters, TheChosenFontGivesTheLettersTheirSizeAndColour) {
  auto w = main_window();
  if (w->View->ContextProblem() != 0) GTEST_SKIP() << "no GL context here";
  place_methane(*w);
  seam::ChooseMenuItem(menu(*w, "N34"));
  idle(*w);
  TBitmap small;
  w->View->Grab(small);
  TFont big = w->LabelFont;
  big.SetSize(18);
  {
    seam::DialogResponder dialogs;
    dialogs.Font(big);
    seam::ChooseMenuItem(menu(*w, "N25"));  // 字体
  }
  ASSERT_EQ(w->scene.outlineTexts.size(), 5u);
  EXPECT_FLOAT_EQ(w->scene.outlineTexts[0].glyphScale, 18 * 0.2f);
  EXPECT_FLOAT_EQ(w->scene.outlineTexts[0].color[0], 0);
  EXPECT_FLOAT_EQ(w->scene.outlineTexts[0].color[2], 1);
  idle(*w);
  TBitmap large;
  w->View->Grab(large);
  EXPECT_GT(aqua_count(large), 3 * aqua_count(small));
}

TEST(MainWindowButtons, TemplateAndAttachButtonsLatchAsOneGroupAndShowTheirPictures) {
  auto w = main_window();
  for (TSpeedButton* b : {w->SpeedButton1, w->SpeedButton2, w->SpeedButton3, w->SpeedButton6, w->SpeedButton24,
                          w->SpeedButton10, w->SpeedButton20})
    EXPECT_FALSE(b->Glyph->Empty()) << AnsiString(b->Name).c_str();
  // CH4 armed shows pressed; a click of -CH3 with nothing picked takes the
  // press and gives it up again once the command is done.
  seam::MouseClick(w->SpeedButton2, 5, 5);
  EXPECT_TRUE(w->SpeedButton2->Down);
  seam::MouseClick(w->View, 200, 150);
  EXPECT_FALSE(w->SpeedButton2->Down) << "placed";
  EXPECT_EQ(molecules(*w), 1);
  seam::MouseClick(w->SpeedButton6, 5, 5);
  EXPECT_TRUE(w->SpeedButton6->Down);
  EXPECT_FALSE(w->SpeedButton2->Down);
  seam::MouseClick(w->SpeedButton3, 5, 5);
  EXPECT_FALSE(w->SpeedButton3->Down);
  EXPECT_FALSE(w->SpeedButton6->Down) << "the group holds one button down";
  EXPECT_EQ(w->world->Molecules[0].RowCount, 1);
  // X shows the halogen palette and is up again.
  seam::MouseClick(w->SpeedButton24, 5, 5);
  EXPECT_FALSE(w->SpeedButton24->Down);
  ASSERT_NE(w->Form6, nullptr);
  EXPECT_TRUE(w->Form6->Visible);
  // -OH with nothing picked only takes its group and is drawn up again; the
  // pick that follows attaches nothing by itself, and -OH then attaches.
  w->Show();
  seam::ProcessEvents();
  const std::vector<std::uint32_t> up = shown_pixels(*w, w->SpeedButton7);
  ASSERT_FALSE(up.empty());
  seam::MouseClick(w->SpeedButton7, 5, 5);
  seam::ProcessEvents();
  EXPECT_FALSE(w->SpeedButton7->Down);
  EXPECT_EQ(differing(up, shown_pixels(*w, w->SpeedButton7)), 0) << "-OH is drawn up";
  EXPECT_EQ(w->world->ConnectMode, 4);
  EXPECT_EQ(w->world->Molecules[0].RowCount, 1);
  ASSERT_TRUE(pick_hydrogen(*w, 0, 0));
  EXPECT_EQ(w->world->Molecules[0].RowCount, 1) << "a pick attaches nothing by itself";
  seam::MouseClick(w->SpeedButton7, 5, 5);
  seam::ProcessEvents();
  EXPECT_EQ(w->world->Molecules[0].RowCount, 2) << "the hydroxyl's oxygen";
  EXPECT_FALSE(w->SpeedButton7->Down);
  EXPECT_EQ(differing(up, shown_pixels(*w, w->SpeedButton7)), 0);
}

TEST(MainWindowButtons, TheViewShowsAnOpenHandAndAClosedOneWhileTurning) {
  auto w = main_window();
  ASSERT_NE(Screen->Cursors.Get(CURSOR_FLAT), nullptr) << "res/myres/flat.png";
  ASSERT_NE(Screen->Cursors.Get(CURSOR_HOLD), nullptr) << "res/myres/hold.png";
  place_methane(*w);
  EXPECT_EQ(w->View->Cursor, CURSOR_FLAT);
  seam::MousePress(w->View, 100, 100);
  EXPECT_EQ(w->View->Cursor, CURSOR_HOLD);
  seam::MouseMove(w->View, 120, 100, ssLeft);
  seam::MouseRelease(w->View, 120, 100);
  EXPECT_EQ(w->View->Cursor, CURSOR_FLAT);
  seam::MouseClick(w->SpeedButton1, 5, 5);  // 选取: the plain pointer
  EXPECT_EQ(w->View->Cursor, crDefault);
  seam::MousePress(w->View, 100, 100);
  EXPECT_EQ(w->View->Cursor, crDefault);
  seam::MouseRelease(w->View, 100, 100);
  EXPECT_EQ(w->View->Cursor, crDefault);
}

}  // namespace
}  // namespace molecule::test
