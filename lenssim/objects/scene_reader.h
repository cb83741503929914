#pragma once
// Reading a run of object records, as the document reader does after the
// page record: every record is checked, and a damaged one stops the reading
// with its reason, leaving the caller's scene untouched.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "lenssim/model/draw_object_unit.h"

namespace lenssim {

struct SceneRecords {
  std::vector<std::unique_ptr<DrawObjectUnit>> objects;
  AnsiString error;  // empty when every record was sound
};

// The page record followed by object records up to the end of the bytes.
// The page and the objects are read into a scratch world's copies; the
// caller adopts them only when `error` is empty.
SceneRecords ReadSceneRecords(World& w, TCanvas* canvas, const std::uint8_t* data, std::size_t size, TNewPage& page);

}  // namespace lenssim
