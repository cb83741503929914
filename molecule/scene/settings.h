#pragma once
// The main window's view settings that the scene builders read and the
// documents carry: model style, colours, line width, precision, light.
#include <cstdint>

namespace molecule {

inline constexpr int STYLE_BALL_STICK = 0;
inline constexpr int STYLE_SPACE_FILL = 1;
inline constexpr int STYLE_CHARACTERS = 2;
inline constexpr int STYLE_FRAME = 3;

struct Rgb {
  float r, g, b;
  bool operator==(const Rgb&) const = default;
};

struct ViewSettings {
  uint8_t ModelStyle = STYLE_BALL_STICK;
  uint8_t BallStickType = 1;  // 1 type I, 0 type II
  uint8_t Labels3D = 0;       // character model: 1 outline labels, else planar
  float Precision = 25;
  float StructurePrecision = 15;
  float LineWidth = 1;
  Rgb CarbonColor{0.25f, 0.21f, 0.15f};
  Rgb HydrogenColor{0.27f, 0.87f, 0.68f};
  Rgb NitrogenColor{0.2f, 0.2f, 1.0f};
  Rgb OxygenColor{1.0f, 0.2f, 0.2f};
  Rgb SingleBondColor{0.55f, 0.73f, 0.15f};
  Rgb DoubleBondColor{0.08f, 0.57f, 0.82f};
  Rgb TripleBondColor{0.89f, 0.35f, 0.09f};
  Rgb RingBondColor{0.749f, 0.384f, 0.051f};
  Rgb BackgroundColor{0, 0, 0};
  float SpinStartRot[3] = {0, 0, 0};
  float SpareTriple[3] = {0, 0, 0};
  int32_t StructureItemCount = 0;

  // The colours New restores.
  void RestoreColours();
};

}  // namespace molecule
