/*
 * Copies the bytes into a stream, loads the page record, then reads object records to the end. A
 * failed object record discards the objects read before it and puts back the ShowAngles value
 * saved beforehand.
 */
#include "lenssim/objects/scene_reader.h"

#include "lenssim/objects/factory.h"

namespace lenssim {

SceneRecords ReadSceneRecords(World& w, TCanvas* canvas, const std::uint8_t* data, std::size_t size, TNewPage& page) {
  SceneRecords out;
  TMemoryStream s;
  if (size > 0) s.WriteBuffer(data, int(size));
  s.SetPosition(0);
  const bool angles = w.ShowAngles;
  if (!page.LoadFromStream(w, s, &out.error)) return out;
  while (s.Position() < s.Size()) {
    AnsiString reason;
    auto obj = ReadObjectRecord(s, canvas, w, reason);
    if (!obj) {
      out.error = reason;
      out.objects.clear();
      w.ShowAngles = angles;
      return out;
    }
    out.objects.push_back(std::move(obj));
  }
  return out;
}

}  // namespace lenssim
