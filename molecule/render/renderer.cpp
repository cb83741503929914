#include "molecule/render/renderer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <functional>

namespace molecule {
namespace {

// One quadric for every object: GLU keeps no per-object state we use.
GLUquadric* quadric() {
  static GLUquadric* q = [] {
    GLUquadric* n = gluNewQuadric();
    gluQuadricDrawStyle(n, GLU_FILL);
    gluQuadricNormals(n, GLU_SMOOTH);
    return n;
  }();
  return q;
}

void apply_material(bool standard) {
  const GLfloat s_amb[4] = {0.5f, 0.5f, 0.5f, 1}, s_dif[4] = {1, 1, 1, 1}, s_spe[4] = {1, 1, 1, 1},
                s_emi[4] = {0, 0, 0, 1};
  const GLfloat o_amb[4] = {0.1f, 0.1f, 0.1f, 1}, o_emi[4] = {0.5f, 0.5f, 0.5f, 1};
  if (standard) {
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, s_amb);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, s_dif);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, s_spe);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 50);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, s_emi);
  } else {
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, o_amb);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, o_amb);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, o_amb);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 8);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, o_emi);
  }
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glEnable(GL_COLOR_MATERIAL);
  glShadeModel(GL_SMOOTH);
}

// Open shapes (cylinders, cones) show their inside through their ends: the
// back faces first, then the front faces.
template <class F>
void twice_culled(F draw) {
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  draw();
  glCullFace(GL_BACK);
  draw();
  glDisable(GL_CULL_FACE);
}

void draw_placed(const TOGLObject& o) {
  if (!o.visible) return;
  const float* c = o.selected ? o.highlightColor : o.color;
  glColor3f(c[0], c[1], c[2]);
  glPushMatrix();
  const int slices = int(o.slices) > 2 ? int(o.slices) : 3, stacks = int(o.stacks) > 1 ? int(o.stacks) : 2;
  switch (o.kind) {
    case OBJ_POINT:
      glPointSize(o.lineWidth > 0 ? o.lineWidth : 1);
      glTranslatef(o.offsetX, o.offsetY, o.offsetZ);
      glBegin(GL_POINTS);
      glVertex3fv(o.points[0]);
      glEnd();
      break;
    case OBJ_LINE:
      // Lines carry no normals: they show their own colour, unlit.
      glDisable(GL_LIGHTING);
      glDisable(GL_CULL_FACE);
      glLineWidth(o.lineWidth > 0 ? o.lineWidth : 1);
      glTranslatef(o.offsetX, o.offsetY, o.offsetZ);
      glRotatef(o.ownRotX, 1, 0, 0), glRotatef(o.ownRotY, 0, 1, 0), glRotatef(o.ownRotZ, 0, 0, 1);
      glBegin(GL_LINES);
      glVertex3fv(o.points[0]);
      glVertex3fv(o.points[1]);
      glEnd();
      glEnable(GL_LIGHTING);
      break;
    case OBJ_SPHERE:
      glTranslatef(o.points[0][0], o.points[0][1], o.points[0][2]);
      glRotatef(o.ownRotX, 1, 0, 0), glRotatef(o.ownRotY, 0, 1, 0), glRotatef(o.ownRotZ, 0, 0, 1);
      // A sphere is closed: its back faces lie behind its front faces
      // everywhere, so only the front faces are drawn (the back-face pass
      // rasterised every sphere a second time for no visible pixel).
      glEnable(GL_CULL_FACE);
      glCullFace(GL_BACK);
      gluSphere(quadric(), o.radius, slices, stacks);
      glDisable(GL_CULL_FACE);
      break;
    case OBJ_CYLINDER:
    case OBJ_CONE:
      glTranslatef(o.points[0][0], o.points[0][1], o.points[0][2]);
      glRotatef(o.ownRotX, 1, 0, 0), glRotatef(o.ownRotY, 0, 1, 0), glRotatef(o.ownRotZ, 0, 0, 1);
      if (o.axisX != 0 || o.axisY != 0 || o.axisZ != 0) glRotatef(-o.angleZ, o.axisX, o.axisY, o.axisZ);
      twice_culled([&] { gluCylinder(quadric(), o.baseRadius, o.topRadius, o.height, slices, stacks); });
      break;
    case OBJ_DISK:
      glDisable(GL_CULL_FACE);
      glTranslatef(o.points[0][0], o.points[0][1], o.points[0][2]);
      glRotatef(o.ownRotX, 1, 0, 0), glRotatef(o.ownRotY, 0, 1, 0), glRotatef(o.ownRotZ, 0, 0, 1);
      if (o.axisX != 0 || o.axisY != 0 || o.axisZ != 0) glRotatef(o.angleZ, o.axisX, o.axisY, o.axisZ);
      gluDisk(quadric(), o.innerRadius, o.outerRadius, slices, int(o.loops) > 0 ? int(o.loops) : 1);
      break;
    default: break;
  }
  glPopMatrix();
}

}  // namespace

void RenderScene(const TSence& s) {
  const int w = int(s.viewWidth), h = int(s.viewHeight) > 0 ? int(s.viewHeight) : 1;
  glViewport(0, 0, w, h);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-s.viewWidth / s.zoom, s.viewWidth / s.zoom, -s.viewHeight / s.zoom, s.viewHeight / s.zoom, s.nearPlane,
          s.farPlane);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(s.background[0], s.background[1], s.background[2], s.background[3]);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_NORMALIZE);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, s.ambient);
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 0);
  const TLight& l = s.light;
  const GLenum id = GLenum(GL_LIGHT0 + (l.lightNumber < 0 ? 0 : (l.lightNumber > 7 ? 7 : l.lightNumber)));
  glLightfv(id, GL_AMBIENT, l.ambient);
  glLightfv(id, GL_DIFFUSE, l.diffuse);
  glLightfv(id, GL_SPECULAR, l.specular);
  glLightfv(id, GL_POSITION, l.position);
  glLightf(id, GL_CONSTANT_ATTENUATION, l.constantAttenuation);
  glLightf(id, GL_LINEAR_ATTENUATION, l.linearAttenuation);
  glLightf(id, GL_QUADRATIC_ATTENUATION, l.quadraticAttenuation);
  glEnable(GL_LIGHTING);
  if (l.off) glDisable(id);
  else glEnable(id);
  // The material last applied at build time holds for every object.
  apply_material(s.lastMaterialStandard != 0);
  for (const TOGLObject& o : s.objects) {
    glPushMatrix();
    glScalef(s.scaleX, s.scaleY, s.scaleZ);
    glRotatef(s.rotX, 1, 0, 0);
    glRotatef(s.rotY, 0, 1, 0);
    glRotatef(s.rotZ, 0, 0, 1);
    draw_placed(o);
    glPopMatrix();
  }
  glFinish();
}

TFont default_label_font() {
  TFont f;
  f.Name = "Arial Narrow";
  f.SetSize(9);
  return f;
}

void DrawLabels(const TSence& s, TCanvas* c, const TFont& font) {
  if (s.bitmapTexts.empty() && s.outlineTexts.empty()) return;
  c->Brush->Style = bsClear;
  auto put = [&](const std::string& text, const float* col, float x, float y, float z, int size, bool bold) {
    const float p[3] = {x, y, z};
    float e[3], px, py;
    ViewTransform(s, p, e);
    EyeToPixel(s, e, px, py);
    c->Font->SetSize(size);
    c->Font->Style = bold ? TFontStyles(font.Style) << fsBold : font.Style;
    c->Font->Color = TColor(int(col[0] * 255) | (int(col[1] * 255) << 8) | (int(col[2] * 255) << 16));
    c->TextOut(int(px) - c->TextWidth(text.c_str()) / 2, int(py) - c->TextHeight(text.c_str()) / 2, text.c_str());
  };
  c->Font->Name = font.Name;
  const int planar_size = font.Size() > 0 ? font.Size() : 9;
  for (const TBTexts& t : s.bitmapTexts) put(t.text, t.color, t.offsetX, t.offsetY, t.offsetZ, planar_size, false);
  for (const TOTexts& t : s.outlineTexts)
    put(t.text, t.color, t.offsetX, t.offsetY, t.offsetZ, int(t.glyphScale * 5 * s.scaleX) + 8, true);
}

}  // namespace molecule
