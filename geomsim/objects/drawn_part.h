#pragma once
// Whether a point of a carrier lies on the part that is drawn: the segment
// or ray of a line, the directions an arc covers.
#include "geomsim/numeric/vec.h"

namespace geomsim {

// type code 2 segment (P1, P2 its ends), 4 ray from P1 along line[0],
// anything else a full line.
bool on_line_object(const Values& x, int type_code, const Values& p1, const Values& p2, const Values& line);
// Arc about C from begin increasing to end (through 0 when begin > end).
bool angle_in_arc(const Values& x, const Values& c, double begin, double end);

}  // namespace geomsim
