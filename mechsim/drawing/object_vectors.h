#pragma once
// The arrows of one moving object: velocity, acceleration and the forces of
// its force record, shared by the live vectors and the snapshots.
#include "platform/vcl/graphics.h"

namespace mechsim {

struct World;
struct S_OBJ;
struct OBJ_FORCE;

// Length in pixels of a vector of magnitude m drawn 50 pixels per scale,
// at most cap.
double arrow_length(double m, double scale, double cap);

// One force kind: how many vectors it has and the i-th of them.
struct ForceList {
  int count = 0;
  double fx[200]{}, fy[200]{};
  void add(double x, double y) {
    if (count < 200) {
      fx[count] = x;
      fy[count] = y;
      ++count;
    }
  }
};

// The force kinds in drawing order: gravity, applied, electric, Lorentz,
// springs, normal forces, friction, strings and rods, resultant.
enum ForceKind {
  FK_GRAVITY,
  FK_APPLIED,
  FK_ELECTRIC,
  FK_LORENTZ,
  FK_SPRING,
  FK_NORMAL,
  FK_FRICTION,
  FK_LINK,
  FK_TOTAL,
  FK_COUNT
};

// The vectors of one kind for slot i; `running` picks the resultant as
// mass times acceleration.
void force_vectors(const World& w, int i, ForceKind kind, bool running, ForceList& out);
// Whether a vector of the kind with magnitude m and arrow length len is drawn.
bool force_drawn(ForceKind kind, double m, double len);
TColor force_colour(const World& w, ForceKind kind);

}  // namespace mechsim
