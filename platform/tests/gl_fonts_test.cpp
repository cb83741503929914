// Font glyphs as GL lists, drawn in a GL view under Xvfb (skipped where no
// GL context can be made, as on the offscreen platform).
#include "platform/gl/gl_fonts.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/gl/gl_view.h"
#include "platform/vcl/forms.h"

namespace {

struct Box {
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1, count = 0;
  int Width() const { return right < left ? 0 : right - left + 1; }
};

// The pixels of the frame that are not black (or only those mostly of
// `channel`: 0 blue, 1 green, 2 red).
Box Ink(const TBitmap& b, int channel = -1) {
  Box box;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) {
      const std::uint8_t* p = b.ScanLine(y) + 4 * x;
      const bool on = channel < 0 ? p[0] + p[1] + p[2] > 40 : p[channel] > 60 && p[channel] > 2 * p[(channel + 1) % 3];
      if (!on) continue;
      ++box.count;
      box.left = std::min(box.left, x), box.right = std::max(box.right, x);
      box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
    }
  return box;
}

class GLFonts : public ::testing::Test {
protected:
  void SetUp() override {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 220, 220);
    view = new TGLView(form.get());
    view->Parent = form.get();
    view->SetBounds(0, 0, 200, 200);
    if (view->ContextProblem() != 0) GTEST_SKIP() << "no GL context here";
    font.Name = "DejaVu Sans";
    font.SetSize(12);
  }
  // A view of +-10 units each way, lit from the viewer, depth-tested.
  void Frame(const std::function<void()>& draw) {
    view->Render([&] {
      glViewport(0, 0, 200, 200);
      glMatrixMode(GL_PROJECTION);
      glLoadIdentity();
      glOrtho(-10, 10, -10, 10, -50, 50);
      glMatrixMode(GL_MODELVIEW);
      glLoadIdentity();
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LESS);
      glEnable(GL_NORMALIZE);
      const GLfloat pos[4] = {0, 0, 1, 0}, white[4] = {1, 1, 1, 1};
      glLightfv(GL_LIGHT0, GL_POSITION, pos);
      glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
      glEnable(GL_LIGHT0);
      glEnable(GL_LIGHTING);
      glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
      glEnable(GL_COLOR_MATERIAL);
      draw();
      glFinish();
    });
  }
  std::unique_ptr<TForm> form;
  TGLView* view = nullptr;
  TFont font;
};

TEST_F(GLFonts, AnOutlineLetterTurnsWithTheSceneAndShowsItsDepthEdgeOn) {
  const unsigned h = OutlineGlyphList(font, 'H', 0.1f);
  ASSERT_NE(h, 0u);
  EXPECT_EQ(OutlineGlyphList(font, 'H', 0.1f), h) << "made once per context";
  auto letter = [&](float turn) {
    Frame([&] {
      glColor3f(1, 1, 1);
      glRotatef(turn, 0, 1, 0);
      glScalef(12, 12, 12);
      glTranslatef(-0.35f, -0.35f, 0);
      glCallList(h);
    });
    return Ink(view->Frame());
  };
  const Box face = letter(0), edge = letter(90), turned = letter(60);
  // About an em of 12 units in a view of 20 over 200 pixels.
  EXPECT_GT(face.Width(), 50);
  EXPECT_GT(face.count, 1000);
  // Edge-on the letter is as thick as its extrusion (1.2 units, 12 pixels)
  // and as tall as before.
  EXPECT_GT(edge.Width(), 4);
  EXPECT_LT(edge.Width() * 3, face.Width());
  EXPECT_NEAR(edge.bottom - edge.top, face.bottom - face.top, 3);
  // Turned part way it is foreshortened, about by the cosine.
  EXPECT_LT(turned.Width(), face.Width() * 3 / 4);
  EXPECT_GT(turned.Width(), face.Width() / 3);
}

TEST_F(GLFonts, ALetterBehindAnotherIsHiddenWhereTheyOverlap) {
  const unsigned o = OutlineGlyphList(font, 'O', 0.1f);
  ASSERT_NE(o, 0u);
  auto pair = [&](float red_z, float green_z) {
    Frame([&] {
      glPushMatrix();
      glColor3f(1, 0, 0);
      glTranslatef(-5, -4, red_z);
      glScalef(10, 10, 10);
      glCallList(o);
      glPopMatrix();
      glColor3f(0, 1, 0);
      glTranslatef(-3, -4, green_z);
      glScalef(10, 10, 10);
      glCallList(o);
    });
    return std::make_pair(Ink(view->Frame(), 2).count, Ink(view->Frame(), 1).count);
  };
  // Drawn red first, then green: whichever is nearer shows in the overlap.
  const auto red_front = pair(10, 0), green_front = pair(0, 10);
  EXPECT_GT(red_front.first, green_front.first + 50);
  EXPECT_GT(green_front.second, red_front.second + 50);
}

TEST_F(GLFonts, BitmapLettersStandAtTheRasterPositionAndAreDepthTested) {
  const unsigned base = BitmapGlyphLists(font);
  ASSERT_NE(base, 0u);
  EXPECT_EQ(BitmapGlyphLists(font), base);
  auto text = [&](float z, float x, bool wall) {
    Frame([&] {
      if (wall) {
        // A green wall at depth 0 over the whole view.
        glDisable(GL_LIGHTING);
        glColor3f(0, 1, 0);
        glBegin(GL_QUADS);
        glVertex3f(-10, -10, 0), glVertex3f(10, -10, 0), glVertex3f(10, 10, 0), glVertex3f(-10, 10, 0);
        glEnd();
      }
      glDisable(GL_LIGHTING);
      glColor3f(1, 0, 0);
      glRasterPos3f(x, 0, z);
      glListBase(base);
      glCallLists(2, GL_UNSIGNED_BYTE, "HW");
      glListBase(0);
    });
    return Ink(view->Frame(), 2);
  };
  const Box at_middle = text(0, 0, false), at_left = text(0, -5, false);
  ASSERT_GT(at_middle.count, 20);
  // The text starts at the raster position (pixel 100) and keeps its size.
  EXPECT_NEAR(at_middle.left, 100, 3);
  EXPECT_NEAR(at_middle.left - at_left.left, 50, 1);
  EXPECT_EQ(at_middle.count, at_left.count);
  // In front of the wall it shows, behind it not at all.
  EXPECT_EQ(text(5, 0, true).count, at_middle.count);
  EXPECT_EQ(text(-5, 0, true).count, 0);
}

TEST_F(GLFonts, ADoubleByteCharacterIsOneGlyph) {
  const std::vector<unsigned> codes = GlyphCodes("C\xd6\xd0H");  // C, 中 in GBK, H
  ASSERT_EQ(codes.size(), 3u);
  EXPECT_EQ(codes[0], unsigned('C'));
  EXPECT_EQ(codes[1], 0xD6D0u);
  EXPECT_EQ(codes[2], unsigned('H'));
  std::vector<GlyphMetricsFloat> m;
  const unsigned list = glGenLists(1);
  ASSERT_TRUE(UseFontOutlines(font, 0xD6D0, 1, list, 0.1f, &m));
  ASSERT_EQ(m.size(), 1u);
  // A Chinese character is about an em wide; a Latin letter less.
  EXPECT_GT(m[0].advanceX, 0.8f);
  EXPECT_GT(m[0].blackBoxX, 0.5f);
  std::vector<GlyphMetricsFloat> i;
  ASSERT_TRUE(UseFontOutlines(font, 'i', 1, list, 0.1f, &i));
  EXPECT_LT(i[0].advanceX, 0.5f);
  glDeleteLists(list, 1);
}

TEST_F(GLFonts, ANewContextGetsItsOwnLists) {
  ASSERT_NE(OutlineGlyphList(font, 'E', 0.1f), 0u);
  // The view and its context go; a new one (perhaps at the same address)
  // must draw from lists of its own.
  form.reset();
  SetUp();
  const unsigned e = OutlineGlyphList(font, 'E', 0.1f);
  ASSERT_NE(e, 0u);
  Frame([&] {
    glColor3f(1, 1, 1);
    glScalef(12, 12, 12);
    glTranslatef(-0.35f, -0.35f, 0);
    glCallList(e);
  });
  EXPECT_GT(Ink(view->Frame()).count, 500);
}

}  // namespace
