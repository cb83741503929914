#include "molecule/render/renderer.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "molecule/render/tessellation.h"
#include "platform/gl/gl_fonts.h"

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

// The shapes are drawn from vertex arrays (positions and normals as GLU
// makes them: slice i at angle 2 pi i / n from +y towards +x, stacks from +z
// down, faces wound counter-clockwise seen from outside), so a frame makes
// no GL call per vertex.
struct Mesh {
  int slices = 0, stacks = 0;
  std::vector<GLfloat> xyz;  // a unit sphere's positions, which are its normals too
  std::vector<GLuint> triangles;
};

void ring(int slices, std::vector<double>& sines, std::vector<double>& cosines) {
  sines.resize(std::size_t(slices) + 1);
  cosines.resize(std::size_t(slices) + 1);
  for (int i = 0; i <= slices; ++i) {
    const double a = i == slices ? 0.0 : 2 * 3.14159265358979323846 * i / slices;
    sines[std::size_t(i)] = std::sin(a);
    cosines[std::size_t(i)] = std::cos(a);
  }
}

Mesh unit_sphere(int slices, int stacks) {
  Mesh m;
  m.slices = slices, m.stacks = stacks;
  std::vector<double> sn, cs;
  ring(slices, sn, cs);
  for (int j = 0; j <= stacks; ++j) {
    const double phi = 3.14159265358979323846 * j / stacks;
    const double r = j == 0 || j == stacks ? 0.0 : std::sin(phi),
                 z = j == 0 ? 1.0 : (j == stacks ? -1.0 : std::cos(phi));
    for (int i = 0; i <= slices; ++i) {
      m.xyz.push_back(GLfloat(r * sn[std::size_t(i)]));
      m.xyz.push_back(GLfloat(r * cs[std::size_t(i)]));
      m.xyz.push_back(GLfloat(z));
    }
  }
  auto at = [&](int j, int i) { return GLuint(j * (slices + 1) + i); };
  for (int j = 0; j < stacks; ++j)
    for (int i = 0; i < slices; ++i) {
      // The triangles that would be points at the poles are left out.
      if (j != 0) m.triangles.insert(m.triangles.end(), {at(j, i), at(j, i + 1), at(j + 1, i + 1)});
      if (j + 1 != stacks) m.triangles.insert(m.triangles.end(), {at(j, i), at(j + 1, i + 1), at(j + 1, i)});
    }
  return m;
}

// What a frame keeps between objects: the face culling and lighting last
// set, the unit spheres of the cuts in use (a frame has a few: one per size
// of atom) and the side of the cylinder being drawn.
struct DrawState {
  int cull = -1;  // -1 off, else the face culled
  bool lighting = true;
  bool directional = true;
  float pixels_per_unit = 1;
  std::vector<double> sines, cosines;
  std::vector<GLfloat> side;  // position, normal per vertex, a strip per stack
  std::vector<GLuint> strip;
  std::vector<Mesh> spheres;

  const Mesh& sphere(int slices, int stacks) {
    for (const Mesh& m : spheres)
      if (m.slices == slices && m.stacks == stacks) return m;
    spheres.push_back(unit_sphere(slices, stacks));
    return spheres.back();
  }

  void culling(int face) {
    if (face == cull) return;
    if (face < 0) glDisable(GL_CULL_FACE);
    else {
      if (cull < 0) glEnable(GL_CULL_FACE);
      glCullFace(GLenum(face));
    }
    cull = face;
  }
  void lit(bool on) {
    if (on == lighting) return;
    if (on) glEnable(GL_LIGHTING);
    else glDisable(GL_LIGHTING);
    lighting = on;
  }
};

void draw_sphere(DrawState& d, const TOGLObject& o) {
  const float r = std::fabs(o.radius);
  const float px = r * d.pixels_per_unit;
  const Mesh& m = d.sphere(RoundSlices(px, o.slices), RoundSlices(px, o.stacks));
  // A sphere is closed: its back faces lie behind its front faces
  // everywhere, so only the front faces are drawn.
  d.culling(GL_BACK);
  glScalef(r, r, r);
  glVertexPointer(3, GL_FLOAT, 0, m.xyz.data());
  glNormalPointer(GL_FLOAT, 0, m.xyz.data());
  glDrawElements(GL_TRIANGLES, GLsizei(m.triangles.size()), GL_UNSIGNED_INT, m.triangles.data());
}

// The side of a cylinder or cone from z = 0 (base) to its height (top).
// Under a directional light its shading does not change along a slice, so
// one stack draws what many do; a light at a point keeps the stacks.
void draw_side(DrawState& d, const TOGLObject& o) {
  const float px = std::max(std::fabs(o.baseRadius), std::fabs(o.topRadius)) * d.pixels_per_unit;
  const int slices = RoundSlices(px, o.slices);
  const int stacks = d.directional ? 1 : (o.stacks > 1 ? int(std::min(o.stacks, float(MAX_ROUND_SLICES))) : 2);
  ring(slices, d.sines, d.cosines);
  const double dr = double(o.baseRadius) - o.topRadius, h = o.height;
  const double len = std::sqrt(dr * dr + h * h);
  const double nxy = len > 0 ? h / len : 1, nz = len > 0 ? dr / len : 0;
  d.side.clear();
  for (int k = 0; k <= stacks; ++k) {
    const double z = h * k / stacks, rad = o.baseRadius - dr * k / stacks;
    for (int i = 0; i <= slices; ++i) {
      const double sn = d.sines[std::size_t(i)], cs = d.cosines[std::size_t(i)];
      d.side.insert(d.side.end(), {GLfloat(rad * sn), GLfloat(rad * cs), GLfloat(z), GLfloat(sn * nxy),
                                   GLfloat(cs * nxy), GLfloat(nz)});
    }
  }
  glVertexPointer(3, GL_FLOAT, 6 * sizeof(GLfloat), d.side.data());
  glNormalPointer(GL_FLOAT, 6 * sizeof(GLfloat), d.side.data() + 3);
  // Each stack as one strip: (k, i), (k + 1, i), (k, i + 1), ... winds
  // counter-clockwise seen from outside. An open shape shows its inside
  // through its ends: the back faces first, then the front faces.
  std::vector<GLuint>& strip = d.strip;
  auto draw = [&] {
    for (int k = 0; k < stacks; ++k) {
      strip.clear();
      for (int i = 0; i <= slices; ++i)
        strip.insert(strip.end(), {GLuint(k * (slices + 1) + i), GLuint((k + 1) * (slices + 1) + i)});
      glDrawElements(GL_TRIANGLE_STRIP, GLsizei(strip.size()), GL_UNSIGNED_INT, strip.data());
    }
  };
  d.culling(GL_FRONT);
  draw();
  d.culling(GL_BACK);
  draw();
}

void draw_placed(DrawState& d, const TOGLObject& o) {
  if (!o.visible) return;
  const float* c = o.selected ? o.highlightColor : o.color;
  glColor3f(c[0], c[1], c[2]);
  glPushMatrix();
  switch (o.kind) {
    case OBJ_POINT:
      d.lit(true);
      glPointSize(o.lineWidth > 0 ? o.lineWidth : 1);
      glTranslatef(o.offsetX, o.offsetY, o.offsetZ);
      glBegin(GL_POINTS);
      glVertex3fv(o.points[0]);
      glEnd();
      break;
    case OBJ_LINE:
      // Lines carry no normals: they show their own colour, unlit.
      d.lit(false);
      d.culling(-1);
      glLineWidth(o.lineWidth > 0 ? o.lineWidth : 1);
      glTranslatef(o.offsetX, o.offsetY, o.offsetZ);
      glRotatef(o.ownRotX, 1, 0, 0), glRotatef(o.ownRotY, 0, 1, 0), glRotatef(o.ownRotZ, 0, 0, 1);
      glBegin(GL_LINES);
      glVertex3fv(o.points[0]);
      glVertex3fv(o.points[1]);
      glEnd();
      break;
    case OBJ_SPHERE:
      d.lit(true);
      glTranslatef(o.points[0][0], o.points[0][1], o.points[0][2]);
      glRotatef(o.ownRotX, 1, 0, 0), glRotatef(o.ownRotY, 0, 1, 0), glRotatef(o.ownRotZ, 0, 0, 1);
      draw_sphere(d, o);
      break;
    case OBJ_CYLINDER:
    case OBJ_CONE:
      d.lit(true);
      glTranslatef(o.points[0][0], o.points[0][1], o.points[0][2]);
      glRotatef(o.ownRotX, 1, 0, 0), glRotatef(o.ownRotY, 0, 1, 0), glRotatef(o.ownRotZ, 0, 0, 1);
      if (o.axisX != 0 || o.axisY != 0 || o.axisZ != 0) glRotatef(-o.angleZ, o.axisX, o.axisY, o.axisZ);
      draw_side(d, o);
      break;
    case OBJ_DISK: {
      d.lit(true);
      d.culling(-1);
      glTranslatef(o.points[0][0], o.points[0][1], o.points[0][2]);
      glRotatef(o.ownRotX, 1, 0, 0), glRotatef(o.ownRotY, 0, 1, 0), glRotatef(o.ownRotZ, 0, 0, 1);
      if (o.axisX != 0 || o.axisY != 0 || o.axisZ != 0) glRotatef(o.angleZ, o.axisX, o.axisY, o.axisZ);
      const int slices = o.slices > 3 ? int(std::min(o.slices, float(MAX_ROUND_SLICES))) : 3;
      const int loops = o.loops > 1 ? int(std::min(o.loops, float(MAX_ROUND_SLICES))) : 1;
      gluDisk(quadric(), o.innerRadius, o.outerRadius, slices, loops);
      break;
    }
    default: break;
  }
  glPopMatrix();
}

// The labels, under the view's turn and scale and the depth test like every
// object: 3-D letters as the font's glyphs extruded (lit, in the standard
// material, their own colour through the colour material), planar letters
// as the font's bitmaps at their anchor's raster position.
void draw_labels(DrawState& d, const TSence& s, const TFont& font) {
  if (!s.outlineTexts.empty()) {
    const GLfloat amb[4] = {0.5f, 0.5f, 0.5f, 1}, dif[4] = {1, 1, 1, 1}, spe[4] = {1, 1, 1, 1}, emi[4] = {0, 0, 0, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, amb);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, dif);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, spe);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 50);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emi);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    d.lit(true);
    for (const TOTexts& t : s.outlineTexts) {
      glColor3f(t.color[0], t.color[1], t.color[2]);
      glPushMatrix();
      glTranslatef(t.offsetX, t.offsetY, t.offsetZ);
      glScalef(t.glyphScale, t.glyphScale, t.glyphScale);
      for (unsigned code : GlyphCodes(t.text.c_str()))
        if (const unsigned list = OutlineGlyphList(font, code, t.extrusion)) glCallList(list);
      glPopMatrix();
    }
  }
  if (!s.bitmapTexts.empty()) {
    const unsigned base = BitmapGlyphLists(font);
    if (base == 0) return;
    d.lit(false);
    glListBase(base);
    std::string codes;
    for (const TBTexts& t : s.bitmapTexts) {
      // The raster colour is taken when the position is set.
      glColor3f(t.color[0], t.color[1], t.color[2]);
      glRasterPos3f(t.offsetX, t.offsetY, t.offsetZ);
      codes.clear();
      for (char c : t.text)
        if (static_cast<unsigned char>(c) < 127) codes.push_back(c);
      glCallLists(GLsizei(codes.size()), GL_UNSIGNED_BYTE, codes.data());
    }
    glListBase(0);
  }
}

}  // namespace

void RenderScene(const TSence& s, const TFont& labelFont) {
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
  // The view's turn and scale, once for all objects.
  glScalef(s.scaleX, s.scaleY, s.scaleZ);
  glRotatef(s.rotX, 1, 0, 0);
  glRotatef(s.rotY, 0, 1, 0);
  glRotatef(s.rotZ, 0, 0, 1);
  DrawState d;
  d.directional = l.position[3] == 0;
  d.pixels_per_unit = PixelsPerUnit(s);
  glDisable(GL_CULL_FACE);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  for (const TOGLObject& o : s.objects) draw_placed(d, o);
  glDisableClientState(GL_NORMAL_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  d.culling(-1);
  draw_labels(d, s, labelFont);
  d.lit(true);
  glFinish();
}

TFont default_label_font() {
  TFont f;
  f.Name = "Arial Narrow";
  f.SetSize(9);
  f.Color = clAqua;
  return f;
}

}  // namespace molecule
