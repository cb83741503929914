/*
 * Gives scene objects their shared storage, pen setup and drag arithmetic. Saving writes the type
 * name, the base record and then the class's own fields, while loading starts at the base record,
 * so a caller must have consumed the type name first. Both directions walk the same field tables,
 * paired by position with lists of member addresses.
 */
#include "lenssim/model/draw_object_unit.h"

namespace lenssim {

DrawObjectUnit::DrawObjectUnit(TCanvas* canvas, World& w) : Canvas(canvas), LineWidth(w.ToolLineWidth), world_(&w) {}

// The object itself is shifted, cloned and shifted back, so the copy carries the offset; the
// result is null where Clone gives null.
std::unique_ptr<DrawObjectUnit> DrawObjectUnit::CloneOffset(int dx, int dy) {
  Move(3, dx, dy);
  auto copy = Clone();
  Move(3, -dx, -dy);
  return copy;
}

void DrawObjectUnit::WriteTypeName(TStream& s) {
  RecordWriter w(s);
  static constexpr std::array<RecordField, 1> t{TEXT(MAX_NAME_BYTES)};
  void* a[] = {&TypeName};
  write_fields(w, t, a);
}

namespace {
// The order must match BASE_FIELDS entry for entry, because a void pointer carries no type to
// catch a mismatch.
std::array<void*, 13> base_addrs(DrawObjectUnit& o) {
  return {&o.Name,       &o.SpareText1,     &o.SpareText2, &o.SpareFlag1, &o.RubberBandColor,
          &o.LineColor,  &o.HighlightColor, &o.LineWidth,  &o.Filled,     &o.FillColor,
          &o.HandleSize, &o.HandleColor,    &o.SpareFlag2};
}
}  // namespace

void DrawObjectUnit::WriteBase(TStream& s) {
  RecordWriter w(s);
  write_fields(w, BASE_FIELDS, base_addrs(*this));
}

bool DrawObjectUnit::ReadBase(TStream& s) {
  try {
    RecordReader r(s);
    read_fields(r, BASE_FIELDS, base_addrs(*this));
  } catch (const DocumentDamaged& e) {
    LoadError = AnsiString("base record: ") + e.what();
    return false;
  }
  // The fields are already stored when this range test runs, so a refusal leaves the bad values in
  // the object.
  if (LineWidth < 0 || LineWidth > MAX_LINE_WIDTH || HandleSize < 0 || HandleSize > MAX_HANDLE_SIZE) {
    LoadError = "base record: line width or handle size out of range";
    return false;
  }
  return true;
}

bool DrawObjectUnit::SaveToStream(TStream& s) {
  WriteTypeName(s);
  WriteBase(s);
  auto table = ClassFields();
  if (!table.empty()) {
    RecordWriter w(s);
    auto addrs = ClassFieldAddrs();
    write_fields(w, table, addrs);
  }
  return true;
}

bool DrawObjectUnit::LoadFromStream(TStream& s) {
  LoadError = AnsiString();
  if (!ReadBase(s)) return false;
  auto table = ClassFields();
  if (!table.empty()) {
    try {
      RecordReader r(s);
      r.set_float_limit(MAX_STORED_FLOAT);
      auto addrs = ClassFieldAddrs();
      read_fields(r, table, addrs);
    } catch (const DocumentDamaged& e) {
      LoadError = TypeName + ": " + e.what();
      return false;
    }
  }
  const AnsiString bad = CheckLoaded();
  if (!bad.IsEmpty()) {
    LoadError = TypeName + ": " + bad;
    return false;
  }
  return true;
}

void DrawObjectUnit::SetDrawPen(int mode) {
  Canvas->Pen->Width = LineWidth;
  Canvas->Pen->Style = psSolid;
  if (mode == 1) {
    Canvas->Pen->Color = RubberBandColor;
    // XOR lets a second identical drawing erase the first.
    Canvas->Pen->Mode = pmXor;
  } else {
    Canvas->Pen->Mode = pmCopy;
    Canvas->Pen->Color = LineColor;
  }
}

void DrawObjectUnit::SetHandlePen() {
  Canvas->Pen->Mode = pmCopy;
  Canvas->Pen->Color = HandleColor;
  Canvas->Pen->Width = 1;
  Canvas->Pen->Style = psSolid;
  Canvas->Brush->Style = bsSolid;
  Canvas->Brush->Color = clWhite;
}

void DrawObjectUnit::DrawHandleSquare(FloatPoint p) {
  // Halving drops the remainder: size 16 reaches 8 each way, size 15 only 7.
  const int h = HandleSize / 2;
  Canvas->Rectangle(int(p.X - h), int(p.Y - h), int(p.X + h), int(p.Y + h));
}

bool DrawObjectUnit::DragDelta(int x, int y, int& dx, int& dy) {
  // Truncation is toward zero: from 10.5 to 12 gives 1, while 10.5 to 11 gives 0 and keeps
  // LastPoint, so small movements add up.
  dx = int(x - LastPoint.X);
  dy = int(y - LastPoint.Y);
  if (dx == 0 && dy == 0) return false;
  LastPoint = {float(x), float(y)};
  return true;
}

void SetLineWidthOfScene(World& w, int width) {
  for (auto* n = w.SceneList.Head(); n; n = n->Next)
    if (n->Object) n->Object->LineWidth = width;
}

}  // namespace lenssim
