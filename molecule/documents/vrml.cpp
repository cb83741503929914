/*
 * Builds the whole world text in memory, one CRLF-ended line at a time: header, background, a
 * Group holding a light, then a node for each scene object, the labels and a last fixed label.
 * Braces and brackets are opened and closed by separate lines, often in different helpers, so a
 * line added or dropped in one place must be balanced in another. Numbers go through real_text,
 * except the label size, and scene coordinates and sizes are divided by 8 as they are written.
 */
#include "molecule/documents/vrml.h"

#include <charconv>
#include <cmath>

#include "molecule/documents/reals.h"
#include "platform/vcl/gbk.h"

namespace molecule {
namespace {

struct Out {
  std::string s;
  void line(const std::string& l) {
    s += l;
    s += "\r\n";
  }
};

std::string R(float v) { return real_text(v); }
std::string rgb(const float* c) { return R(c[0]) + " " + R(c[1]) + " " + R(c[2]); }

// The text is converted before it is escaped: the second byte of a GBK character can equal a
// backslash, while in UTF-8 the bytes of a multi-byte character are all 0x80 or above, so only
// real quotes and backslashes get the extra backslash.
std::string quoted(const std::string& gbk) {
  std::string t = GbkToUtf8(AnsiString(gbk.c_str()));
  std::string out = "\"";
  for (char c : t) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Ends what line_set_head began: the last two braces close the IndexedLineSet and the Shape. With
// colorPerVertex FALSE a colour belongs to a whole polyline, so the single index 0 serves callers
// that write just one polyline.
void colour_part(Out& o, const float* c) {
  o.line("color Color {");
  o.line("color [");
  o.line(rgb(c));
  o.line("]");
  o.line("}");
  o.line("colorIndex [");
  o.line("0");
  o.line("]");
  o.line("colorPerVertex  FALSE");
  o.line("}");
  o.line("}");
}

// Leaves four things open: the Shape, the geometry, the Coordinate and its point list. The caller
// writes the points, closes the list and the Coordinate, adds coordIndex and then calls
// colour_part for the rest.
void line_set_head(Out& o) {
  for (const char* l : {"Shape {", "appearance Appearance {", "material Material {", "specularColor 1.0 1.0 1.0",
                        "diffuseColor 1.0 1.0 1.0", "emissiveColor 1.0 1.0 1.0", "}", "}", "geometry IndexedLineSet {",
                        "coord Coordinate {", "point ["})
    o.line(l);
}

// As "%.15g" gives it in the C locale: a viewer reads a point, whatever the
// region of the machine that wrote the file.
std::string size_text(int point_size) {
  // 15 digits hide the rounding of 1.0 / 30: a point size of 12 comes out as 0.4.
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, point_size * (1.0 / 30), std::chars_format::general, 15);
  return std::string(buf, res.ptr);
}

}  // namespace

std::string vrml_text(const TSence& s, const ViewSettings& v, const std::string& maker_address, int label_point_size) {
  Out o;
  o.line("#VRML V2.0 utf8");
  o.line(GbkToUtf8("#Melkaron-三维分子模型-虚拟现实网页语言"));
  o.line("#" + GbkToUtf8(AnsiString(maker_address.c_str())));
  const float bg[3] = {v.BackgroundColor.r, v.BackgroundColor.g, v.BackgroundColor.b};
  o.line("Background {");
  o.line("skyColor  [" + rgb(bg) + "]");
  o.line("groundColor  [" + rgb(bg) + "]");
  o.line("}");
  o.line("Group{");
  o.line("children[");
  o.line("DirectionalLight{");
  o.line("color " + rgb(s.light.diffuse));
  // A VRML direction is the way the light travels, so the position is negated to shine from there
  // towards the origin.
  o.line("direction " + R(-s.light.position[0]) + " " + R(-s.light.position[1]) + " " + R(-s.light.position[2]));
  o.line("},");
  for (const TOGLObject& ob : s.objects) {
    const float* p0 = ob.points[0];
    if (ob.kind == OBJ_SPHERE) {
      o.line("Transform {");
      // The commas are harmless, since VRML reads a comma as white space.
      o.line("translation " + R(p0[0] / 8) + "," + R(p0[1] / 8) + "," + R(p0[2] / 8));
      for (const char* l : {"children [", "Shape {", "appearance Appearance {", "material Material {"}) o.line(l);
      o.line("diffuseColor " + rgb(ob.color));
      for (const char* l : {"shininess 0.20", "specularColor 0.8 0.8 0.9", "}", "}", "geometry Sphere {"}) o.line(l);
      o.line("radius " + R(ob.radius / 8));
      for (const char* l : {"}", "}", "]", "}"}) o.line(l);
    } else if (ob.kind == OBJ_CYLINDER) {
      const float* p1 = ob.points[1];
      const float dx = p1[0] - p0[0], dy = p1[1] - p0[1], dz = p1[2] - p0[2];
      const float len = std::sqrt(dx * dx + dy * dy + dz * dz);
      // Written as a negation so that a NaN length is skipped as well as zero, before the
      // divisions by len.
      if (!(len > 0)) continue;
      const float ux = dx / len, uy = dy / len, uz = dz / len;
      // A VRML cylinder stands on the y axis, so it is turned from y to the bond direction u:
      // about their cross product (uz, 0, -ux), by acos(uy). For u = (1, 0, 0) that is the axis
      // (0, 0, -1) and about 1.5708. The clamp is needed because rounding can push uy just past 1,
      // where acos gives NaN.
      const float a = std::acos(std::fmax(-1.0f, std::fmin(1.0f, uy)));
      o.line("Transform {");
      // The cylinder is centred on its own origin, so it is moved half its height along the bond
      // from the first point. The height field is used, not the distance between the points: from
      // the origin straight up with height 16, the centre is at y = 1 and the written height is 2.
      o.line("translation " + R((ux * 0.5f * ob.height + p0[0]) / 8) + "," + R((uy * 0.5f * ob.height + p0[1]) / 8) +
             "," + R((uz * 0.5f * ob.height + p0[2]) / 8));
      // A bond straight up or down the y axis has no axis (uz, 0, -ux) to
      // turn about; a viewer normalising the zero axis loses the bond, so
      // it is turned about x instead (by 0 or half a turn).
      if (uz == 0 && ux == 0) o.line("rotation 1 0 0 " + R(a));
      else o.line("rotation " + R(uz) + " 0 " + R(-ux) + " " + R(a));
      for (const char* l :
           {"children [", "Shape {", "appearance Appearance {", "material Material {", "specularColor 0.8 0.8 0.9"})
        o.line(l);
      o.line("diffuseColor " + rgb(ob.color));
      for (const char* l : {"shininess 0.20", "ambientIntensity 0.40", "}", "}", "geometry Cylinder {"}) o.line(l);
      o.line("radius " + R(ob.baseRadius / 8));
      o.line("height " + R(ob.height / 8));
      for (const char* l : {"}", "}", "]", "}"}) o.line(l);
    } else if (ob.kind == OBJ_DISK) {
      line_set_head(o);
      for (int k = 0; k < OUTLINE_POINTS; ++k)
        o.line(R(ob.outlineX[k] / 8) + " " + R(ob.outlineY[k] / 8) + " " + R(ob.outlineZ[k] / 8) + ",");
      o.line("]");
      o.line("}");
      o.line("coordIndex [");
      // The pairs run on without a -1 between them, so the ring is one polyline; the last pair
      // goes back to point 0 and closes it.
      for (int k = 0; k < OUTLINE_POINTS; ++k)
        o.line(std::to_string(k) + "," + std::to_string(k + 1 < OUTLINE_POINTS ? k + 1 : 0) + ", ");
      o.line("-1");
      o.line("]");
      colour_part(o, ob.color);
    } else if (ob.kind == OBJ_LINE) {
      const float* p1 = ob.points[1];
      line_set_head(o);
      o.line(R(p0[0] / 8) + " " + R(p0[1] / 8) + " " + R(p0[2] / 8) + ",");
      o.line(R(p1[0] / 8) + " " + R(p1[1] / 8) + " " + R(p1[2] / 8));
      o.line("]");
      o.line("}");
      o.line("coordIndex [");
      o.line("0, 1, -1");
      o.line("]");
      colour_part(o, ob.color);
    }
  }
  // The flag only chooses the material lines; position, text and font size are written alike for
  // both kinds of label.
  auto label = [&](const std::string& text, const float* c, float x, float y, float z, bool bitmap) {
    o.line("Transform {");
    o.line("translation " + R(x / 8) + " " + R(y / 8) + " " + R(z / 8));
    for (const char* l : {"children [", "Shape  {", "appearance Appearance {", "material Material {"}) o.line(l);
    if (bitmap) {
      o.line("specularColor 0.8 0.8 0.9");
      o.line("diffuseColor " + rgb(c));
      o.line("shininess 0.20");
      o.line("ambientIntensity 0.40");
    } else {
      o.line("specularColor 1.0 1.0 1.0");
      o.line("diffuseColor " + rgb(c));
    }
    for (const char* l : {"}", "}", "geometry Text {", "string"}) o.line(l);
    o.line(quoted(text));
    o.line("fontStyle FontStyle {");
    o.line("size " + size_text(label_point_size));
    for (const char* l : {"}", "}", "}", "]", "}"}) o.line(l);
  };
  for (const TBTexts& t : s.bitmapTexts) label(t.text, t.color, t.offsetX, t.offsetY, t.offsetZ, true);
  for (const TOTexts& t : s.outlineTexts) label(t.text, t.color, t.offsetX, t.offsetY, t.offsetZ, false);
  // This position is already in the units of the written world and is not divided by 8.
  for (const char* l :
       {"Transform {", "translation 3,3,0", "children [", "Shape  {", "appearance Appearance {", "material Material {",
        "specularColor 1.0 1.0 1.0", "diffuseColor 1.0 1.0 0.0", "}", "}", "geometry Text {", "string"})
    o.line(l);
  o.line(quoted(maker_address));
  for (const char* l : {"fontStyle FontStyle {", "size 0.5", "}", "}", "}", "]", "}"}) o.line(l);
  // Closes the children list and the Group opened before the light.
  o.line("]");
  o.line("}");
  // A member of a local object is not moved on return by itself, so without the move the whole
  // text would be copied.
  return std::move(o.s);
}

}  // namespace molecule
