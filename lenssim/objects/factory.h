#pragma once
// The document factory: a scene object made from its stored type name.
#include <memory>
#include <vector>

#include "lenssim/model/draw_object_unit.h"

namespace lenssim {

// A new object of that class on the canvas, or null for an unknown name.
std::unique_ptr<DrawObjectUnit> CreateObjectByName(const AnsiString& type_name, TCanvas* canvas, World& w);
// Every type name the factory knows, in a fixed order.
const std::vector<AnsiString>& KnownTypeNames();

// Reads one object record (type name, then the object's own record). A
// damaged record or an unknown type gives null with the reason.
std::unique_ptr<DrawObjectUnit> ReadObjectRecord(TStream& s, TCanvas* canvas, World& w, AnsiString& reason);

}  // namespace lenssim
