#pragma once
// The 3-D scene of the main window as plain records: the drawable objects
// (spheres, cylinders, lines, disks), the light, the two kinds of labels and
// the view. The scene builders fill them from the molecule tables, the pick
// and the drags read and change them, and molecule/render draws them with GL.
// No GL header here: GL enumerants the records keep are plain numbers.
#include <cstdint>
#include <string>
#include <vector>

namespace molecule {

inline constexpr int OBJ_POINT = 0;
inline constexpr int OBJ_LINE = 1;
inline constexpr int OBJ_POLYGON = 2;
inline constexpr int OBJ_SPHERE = 3;
inline constexpr int OBJ_CYLINDER = 4;
inline constexpr int OBJ_CONE = 5;
inline constexpr int OBJ_DISK = 6;

inline constexpr int OBJECT_NAME_BYTES = 28;
inline constexpr int OUTLINE_POINTS = 60;
inline constexpr float SCENE_PI = 3.1415927f;

// One drawable primitive. Points are (x, y, z, w); point 0 places spheres,
// cylinders, cones and disks, point 1 is a cylinder's or line's end.
struct TOGLObject {
  uint8_t inBranch = 0;
  float outlineX[OUTLINE_POINTS] = {}, outlineY[OUTLINE_POINTS] = {}, outlineZ[OUTLINE_POINTS] = {};
  float height = 0, baseRadius = 0, topRadius = 0;
  float slices = 0, stacks = 0;
  float innerRadius = 0, outerRadius = 0, loops = 0;
  float radius = 0, sweep = 0;
  char name[OBJECT_NAME_BYTES] = {};
  float sceneRotX = 0, sceneRotY = 0, sceneRotZ = 0;
  float sceneScaleX = 1, sceneScaleY = 1, sceneScaleZ = 1;
  uint8_t visible = 1;
  uint8_t selected = 0;
  float highlightColor[4] = {0.9f, 0.9f, 0.9f, 1};
  float color[4] = {1, 0, 0, 1};
  // 1 when the builder applied the standard material, 0 for its own.
  uint8_t standardMaterial = 1;
  int listIndex = -1;
  float points[2][4] = {{0, 0, 0, 1}, {0, 0, 0, 1}};
  int pointCount = 0;
  uint8_t kind = 0;
  float angleX = 90, angleY = 90, angleZ = 0;
  float axisX = 1, axisY = 0, axisZ = 0;
  float ownRotX = 0, ownRotY = 0, ownRotZ = 0;
  float lineWidth = 0;
  int stipplePattern = 0xFFFF, stippleFactor = 1;
  float offsetX = 0, offsetY = 0, offsetZ = 0;

  std::string Name() const;
  void SetName(const char* text, int bytes);
};

// Constructs an object of a kind from up to two (x, y, z) points.
TOGLObject MakeObject(int kind, int point_count, const float* xyz);
// The same on an object as its constructor leaves it.
void SetUpObject(TOGLObject& o, int kind, int point_count, const float* xyz);
void SetGeometry(TOGLObject& o, int kind, float slices, float sweep, float radiusA, float radiusB, float length);
void SetDirectionAngles(TOGLObject& o, float ax, float ay, float az);
// The direction (unit) in which a cylinder or cone is drawn from point 0,
// before the view transform: +z turned by -angleZ about the axis.
void DrawnDirection(const TOGLObject& o, float out[3]);

struct TLight {
  int lightNumber = 0;
  float ambient[4] = {0.5f, 0.5f, 0.5f, 1};
  float diffuse[4] = {1, 1, 1, 1};
  float specular[4] = {1, 1, 1, 1};
  float position[4] = {1, 1, 1, 0};
  float constantAttenuation = 1, linearAttenuation = 0, quadraticAttenuation = 0;
  uint8_t off = 0;
};

// A planar label drawn with a bitmap font at its anchor point.
struct TBTexts {
  float color[3] = {1, 1, 1};
  std::string text = "0";
  float offsetX = 0, offsetY = 0, offsetZ = 0;
  int pointSize = 12;
};

// A 3-D label of extruded glyphs at its anchor point.
struct TOTexts {
  float color[3] = {1, 1, 1};
  std::string text = "0";
  float offsetX = 0, offsetY = 0, offsetZ = 0;
  float glyphScale = 2.4f;  // point size x 0.2
  float extrusion = 0.1f;
};

// The view and the drawing lists. The lists grow as the builders need.
struct TSence {
  float viewWidth = 1, viewHeight = 1;
  float nearPlane = -80, farPlane = 80;
  float pivotX = 0, pivotY = 0, pivotZ = 0;
  float rotAxisX = 0, rotAxisY = 0, rotAxisZ = 0;
  float rotX = 0, rotY = 0, rotZ = 0;
  float zoom = 20;
  float rotStep = 2;
  int projection = 2;
  float background[4] = {0, 0, 0, 1};
  float ambient[4] = {0.3f, 0.3f, 0.3f, 1};
  float scaleX = 1, scaleY = 1, scaleZ = 1;
  // 1 when the last material the builders applied was the standard one.
  uint8_t lastMaterialStandard = 1;
  // The label font's colour and point size, given to every label built.
  float labelColor[3] = {0, 1, 1};
  float labelPointSize = 9;

  std::vector<TOGLObject> objects;
  // Counts the changes of the object list through AddObject and ClearLists
  // (an index of the objects' names is good while it stays).
  uint64_t listVersion = 0;
  std::vector<TOTexts> outlineTexts;
  std::vector<TBTexts> bitmapTexts;
  TLight light;

  void ResetView(float width, float height);
  void Resize(float width, float height);
  // Appends and stores the list position in the object.
  int AddObject(const TOGLObject& o);
  // Appends an object made in place with the standard material or its own
  // (a scene object is large; the full table's scene holds thousands, built
  // again after every edit), as AddObject(MakeObject(...)) would.
  TOGLObject& NewObject(int kind, int point_count, const float* xyz, uint8_t standard_material);
  void ClearLists();
  bool SpecialRotationOff() const;
};

// The view transform of a point as DrawAll applies it (scale, then the
// rotations about x, y and z), in eye coordinates.
void ViewTransform(const TSence& s, const float p[3], float out[3]);
// Pixel of an eye point in the view (y from the top).
void EyeToPixel(const TSence& s, const float eye[3], float& px, float& py);
// The step in table coordinates that shows as a pointer's travel of (dx, dy)
// pixels (y down) across the view, at the view's depth: the view transform
// taken back. Zero where the view's scale or zoom leaves no such step.
void PixelStepToTable(const TSence& s, float dx, float dy, float out[3]);

}  // namespace molecule
