/*
 * Fills the scene's object records and does the view arithmetic in both directions. A record gets
 * its points, sizes and direction angles from separate setters, and appending it to TSence writes
 * its list position into it. ViewTransform and EyeToPixel take a table point to a view pixel, and
 * PixelStepToTable goes back from a pointer's step. They share the rotations, scales and zoom of
 * TSence, so a new turn order or pixel factor in one must be matched in the others.
 */
#include "molecule/scene/scene.h"

#include <cmath>
#include <cstring>

namespace molecule {

std::string TOGLObject::Name() const { return std::string(name, strnlen(name, OBJECT_NAME_BYTES)); }

// At most 27 of the 28 bytes are filled, so a final zero stays; the text is also cut at `bytes` or
// at its own first NUL. A null text leaves the name empty.
void TOGLObject::SetName(const char* text, int bytes) {
  std::memset(name, 0, sizeof name);
  if (!text) return;
  const int n = int(strnlen(text, std::size_t(bytes < OBJECT_NAME_BYTES - 1 ? bytes : OBJECT_NAME_BYTES - 1)));
  std::memcpy(name, text, std::size_t(n));
}

TOGLObject MakeObject(int kind, int point_count, const float* xyz) {
  TOGLObject o;
  SetUpObject(o, kind, point_count, xyz);
  return o;
}

void SetUpObject(TOGLObject& o, int kind, int point_count, const float* xyz) {
  o.kind = uint8_t(kind);
  const int read = (kind == OBJ_LINE || kind == OBJ_CYLINDER) ? 2 : 1;
  // Stops at point_count, so a cylinder given one point reads three floats and keeps its old point
  // 1.
  for (int i = 0; i < read && i < point_count; ++i) {
    o.points[i][0] = xyz[3 * i];
    o.points[i][1] = xyz[3 * i + 1];
    o.points[i][2] = xyz[3 * i + 2];
    o.points[i][3] = 1;
  }
  o.pointCount = kind == OBJ_CYLINDER ? point_count : read;
  if (kind <= OBJ_POLYGON) o.lineWidth = 1;
  o.standardMaterial = 0;
}

void SetGeometry(TOGLObject& o, int kind, float slices, float sweep, float radiusA, float radiusB, float length) {
  o.slices = o.stacks = slices;
  o.loops = 20;
  switch (kind) {
    case OBJ_CYLINDER:
      o.topRadius = radiusA;
      o.baseRadius = radiusB;
      o.height = length;
      break;
    case OBJ_CONE:
      o.baseRadius = radiusB;
      o.topRadius = 0;
      o.height = length;
      break;
    case OBJ_SPHERE: o.radius = radiusB; break;
    case OBJ_DISK:
      o.innerRadius = radiusA;
      o.outerRadius = radiusB;
      o.sweep = sweep;
      break;
    default: break;
  }
  // The cosine of 90 degrees comes out near -4e-8 in float, long enough for DrawnDirection to turn
  // about. Zeroing the axis here makes such an object point along +z; a later SetDirectionAngles
  // would write the residue again.
  if (o.angleX == 90 && o.angleY == 90) o.axisX = o.axisY = o.axisZ = 0;
}

// The axis is the direction crossed with +z, left unnormalised. For +x the angles are 0, 90, 90:
// the axis is about (0, -1, 0), and DrawnDirection's turn by -90 degrees takes +z to (1, 0, 0).
void SetDirectionAngles(TOGLObject& o, float ax, float ay, float az) {
  o.angleX = ax;
  o.angleY = ay;
  o.angleZ = az;
  o.axisX = std::cos(ay * SCENE_PI / 180.0f);
  o.axisY = -std::cos(ax * SCENE_PI / 180.0f);
  o.axisZ = 0;
}

void DrawnDirection(const TOGLObject& o, float out[3]) {
  // +z turned by -angleZ about the axis (Rodrigues); a zero axis leaves +z.
  const double len = std::sqrt(double(o.axisX) * o.axisX + double(o.axisY) * o.axisY + double(o.axisZ) * o.axisZ);
  if (!(len > 1e-12)) {
    out[0] = 0, out[1] = 0, out[2] = 1;
    return;
  }
  const double kx = o.axisX / len, ky = o.axisY / len, kz = o.axisZ / len;
  const double a = -double(o.angleZ) * 3.14159265358979323846 / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  // v = (0, 0, 1): v c + (k x v) s + k (k.v)(1 - c)
  out[0] = float(ky * s + kx * kz * (1 - c));
  out[1] = float(-kx * s + ky * kz * (1 - c));
  out[2] = float(c + kz * kz * (1 - c));
}

void TSence::ResetView(float width, float height) {
  projection = 2;
  background[0] = background[1] = background[2] = 0;
  background[3] = 1;
  zoom = 20;
  rotStep = 2;
  nearPlane = -80;
  farPlane = 80;
  scaleX = scaleY = scaleZ = 1;
  rotX = rotY = rotZ = 0;
  ambient[0] = ambient[1] = ambient[2] = 0.3f;
  ambient[3] = 1;
  Resize(width, height);
}

void TSence::Resize(float width, float height) {
  viewWidth = width;
  viewHeight = height == 0 ? 1 : height;
}

int TSence::AddObject(const TOGLObject& o) {
  const int index = int(objects.size());
  lastMaterialStandard = o.standardMaterial;
  objects.push_back(o);
  objects.back().listIndex = index;
  ++listVersion;
  return index;
}

// The reference holds until the next append or clear, since the vector may move its elements.
TOGLObject& TSence::NewObject(int kind, int point_count, const float* xyz, uint8_t standard_material) {
  const int index = int(objects.size());
  TOGLObject& o = objects.emplace_back();
  SetUpObject(o, kind, point_count, xyz);
  o.standardMaterial = standard_material;
  o.listIndex = index;
  lastMaterialStandard = standard_material;
  ++listVersion;
  return o;
}

void TSence::ClearLists() {
  objects.clear();
  ++listVersion;
  outlineTexts.clear();
  bitmapTexts.clear();
}

bool TSence::SpecialRotationOff() const {
  return std::fabs(rotAxisX) < 0.0001f && std::fabs(rotAxisY) < 0.0001f && std::fabs(rotAxisZ) < 0.0001f;
}

namespace {

// (a, b) turned by `degrees` in their plane, from a towards b.
void Turn(double& a, double& b, float degrees) {
  const double r = double(degrees) * 3.14159265358979323846 / 180.0;
  const double c = std::cos(r), sn = std::sin(r);
  // Both results are worked out before either input is overwritten. A turn of (1, 0) by 90 degrees
  // gives (0, 1).
  const double na = c * a - sn * b, nb = sn * a + c * b;
  a = na, b = nb;
}

}  // namespace

void ViewTransform(const TSence& s, const float p[3], float out[3]) {
  // GL applies the matrices last-specified first: rotate z, then y, then x,
  // then scale.
  double x = p[0], y = p[1], z = p[2];
  Turn(x, y, s.rotZ);
  Turn(z, x, s.rotY);
  Turn(y, z, s.rotX);
  out[0] = float(x * s.scaleX);
  out[1] = float(y * s.scaleY);
  out[2] = float(z * s.scaleZ);
}

void EyeToPixel(const TSence& s, const float eye[3], float& px, float& py) {
  // glOrtho(-w/zoom, w/zoom, -h/zoom, h/zoom): one scene unit is zoom/2 pixels.
  px = s.viewWidth / 2 + eye[0] * s.zoom / 2;
  // In a view 300 high at zoom 20, eye y 3 lands at 150 - 30 = 120, as pixels count down from the
  // top.
  py = s.viewHeight / 2 - eye[1] * s.zoom / 2;
}

void PixelStepToTable(const TSence& s, float dx, float dy, float out[3]) {
  out[0] = out[1] = out[2] = 0;
  const double zoom = s.zoom;
  if (!(std::fabs(zoom) > 0) || !(s.scaleX != 0 && s.scaleY != 0 && s.scaleZ != 0)) return;
  // Eye units, then unscaled; then the turns of ViewTransform undone in the
  // opposite order: x, then y, then z.
  double x = double(dx) * 2.0 / zoom / s.scaleX, y = -double(dy) * 2.0 / zoom / s.scaleY, z = 0;
  Turn(y, z, -s.rotX);
  Turn(z, x, -s.rotY);
  Turn(x, y, -s.rotZ);
  // An infinite step, or a NaN angle or scale, passes the test above and is stopped here, with out
  // still zero.
  if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z)) return;
  out[0] = float(x), out[1] = float(y), out[2] = float(z);
}

}  // namespace molecule
