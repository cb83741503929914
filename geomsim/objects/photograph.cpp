/*
 * Keeps a picture both as a decoded image and as the encoded bytes it came from, and draws it at
 * the screen position held in values. Whether the bytes come from the picture file, from a record
 * or from another photograph, they go through set_picture_bytes, which picks the decoder by type,
 * so type has to be set first. recompute reads the file again when need_cal is 1 and otherwise
 * follows the first parent if that is a dot. width and height are kept apart from the images and
 * serve hit testing, region selection and the selection frame.
 */
#include "geomsim/objects/photograph.h"

#include "geomsim/model/record_lines.h"
#include "geomsim/objects/drawing.h"
#include "geomsim/objects/region_fill.h"
#include "platform/lang/translate.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/fileutils.h"

namespace geomsim {

namespace {

AnsiString picture_kind() { return Translate(429, "图片"); }

}  // namespace

Photograph::Photograph(World& w)
    : Base_Transfer(w), bitmap(std::make_unique<TBitmap>()), jpeg_image(std::make_unique<TJPEGImage>()) {
  type_code = TYPE_PHOTOGRAPH;
}

// Records the file name, kind and style only; both images stay empty until load_picture or
// set_picture_bytes fills one.
Photograph::Photograph(World& w, const AnsiString& file_name, int jpeg, int draw_style) : Photograph(w) {
  connect_file_name = file_name;
  type = jpeg;
  style = draw_style;
}

Photograph::Photograph(World& w, const Base_Transfer& src) : Photograph(w) {
  copy_base_from(src, false);
  // The type must be copied before the bytes are handed over below, since it chooses the decoder.
  // With need_cal at 0 the copy does not go back to the file.
  copy_properties_from(src, {"type", "style", "width", "height", "connect_file_name"});
  need_cal = 0;
  // The picture itself goes over in memory.
  if (auto* p = dynamic_cast<const Photograph*>(&src)) set_picture_bytes(p->picture_bytes());
}

PropertyTable Photograph::properties() {
  return {
      {"type", LineFormat::INT, &type},
      {"style", LineFormat::INT, &style},
      {"width", LineFormat::INT, &width},
      {"height", LineFormat::INT, &height},
      {"connect_file_name", LineFormat::TEXT, &connect_file_name},
  };
}

TStringList* Photograph::get_properties(TStringList* keys) {
  PropertyTable t = properties();
  get_by_table(keys, t);
  // need_cal is not in the table, so its value is inserted here right after its key, which keeps
  // keys and values in pairs for the step of two.
  for (int i = 0; i < keys->Count(); i += 2)
    if (keys->Strings(i) == "need_cal") keys->Insert(i + 1, need_cal == 1 ? "1" : "0");
  return keys;
}

void Photograph::set_properties(TStringList* pairs) {
  set_by_table(pairs, properties());
  for (int i = 0; i + 1 < pairs->Count(); i += 2)
    if (pairs->Strings(i) == "need_cal") need_cal = pairs->Strings(i + 1) == "0" ? 0 : 1;
}

Bytes Photograph::picture_bytes() const {
  // Stored bytes go out unchanged; the image is encoded afresh only when there are none.
  if (!encoded_.empty()) return encoded_;
  if (type != 0) return jpeg_image->Empty() ? Bytes() : jpeg_image->SaveToBytes();
  return bitmap->Empty() ? Bytes() : bitmap->SaveToBytes();
}

bool Photograph::set_picture_bytes(const Bytes& bytes) {
  if (bytes.empty()) return false;
  try {
    if (type != 0) {
      // Decoding goes into a new object first, so that a throw leaves the old picture in place.
      // After a success the image of the other kind is emptied.
      auto j = std::make_unique<TJPEGImage>();
      j->LoadFromBytes(bytes.data(), bytes.size());
      jpeg_image = std::move(j);
      bitmap = std::make_unique<TBitmap>();
    } else {
      auto b = std::make_unique<TBitmap>();
      b->LoadFromBytes(bytes);
      bitmap = std::move(b);
      jpeg_image = std::make_unique<TJPEGImage>();
    }
  } catch (const std::exception&) { return false; }
  // The cached pixels belong to the previous JPEG; draw makes them again when it next needs them.
  jpeg_pixels_.reset();
  encoded_ = bytes;
  return true;
}

void Photograph::load_picture() {
  std::string read;
  try {
    read = ReadFileBytes(connect_file_name);
  } catch (const Exception&) { throw EFOpenError((Translate(905, "不能打开图片文件：") + connect_file_name).str()); }
  const Bytes bytes(read.begin(), read.end());
  if (!set_picture_bytes(bytes))
    throw EInvalidGraphic((Translate(906, "该文件不是图片文件：") + connect_file_name).str());
  // The size is taken only after a successful decode, so a failed load keeps the old width and
  // height along with the old picture.
  if (type != 0) {
    width = jpeg_image->Width();
    height = jpeg_image->Height();
  } else {
    width = bitmap->Width();
    height = bitmap->Height();
  }
}

// The order here is the record's format: five lines, the media block, then the blank lines.
// load_own reads them back in the same order, so the two must change together.
void Photograph::save_own(LineSink& list) {
  write_lines(list, {int_line(type), int_line(style), int_line(width), int_line(height), text_line(connect_file_name)});
  TStringList media;
  pack_media_bytes(picture_bytes(), picture_kind(), &media);
  for (int i = 0; i < media.Count(); ++i) list.add(media.Strings(i));
  for (int i = 0; i < PHOTOGRAPH_LINES_AFTER_BLOCK; ++i) list.add("");
}

bool Photograph::load_own(LineCursor& list) {
  if (!read_lines(list,
                  {int_line(type), int_line(style), int_line(width), int_line(height), text_line(connect_file_name)}))
    return false;
  // The size is the picture's, at most what a page shows.
  if (width < 0 || height < 0 || width > kLargestPhotographSide || height > kLargestPhotographSide) return false;
  Bytes bytes;
  if (!unpack_media_bytes(list, bytes)) return false;
  // A picture that cannot be decoded stays empty; the record still reads.
  if (!set_picture_bytes(bytes)) {
    bitmap = std::make_unique<TBitmap>();
    jpeg_image = std::make_unique<TJPEGImage>();
    jpeg_pixels_.reset();
    encoded_ = bytes;  // kept, so that saving the page again loses nothing
  }
  AnsiString s;
  for (int i = 0; i < PHOTOGRAPH_LINES_AFTER_BLOCK; ++i)
    if (!take_line(list, s)) return false;
  return true;
}

void Photograph::mark_needed(int m) { mark_parents_and_bound(m, false); }

void Photograph::recompute() {
  if (need_cal == 1) {
    try {
      load_picture();
    } catch (const Exception&) {
      // The old picture stays; the property command reports the file.
    }
    // Cleared after a failed load too, so that a missing file is not tried again at each
    // recompute.
    need_cal = 0;
    moving = true;
    return;
  }
  if (parents.empty() || moving) return;
  bool any = false;
  for (Base_Transfer* p : parents)
    if (p->moving) any = true;
  if (!any) return;
  moving = true;
  defined = true;
  if (any_parent_undefined()) {
    defined = false;
    return;
  }
  // The dot's values are world coordinates while a photograph's are screen pixels, hence the
  // conversion.
  if (parents[0]->type_code == TYPE_DOT && parents[0]->values.size() >= 2)
    values = world_to_screen(world(), parents[0]->values);
}

void Photograph::draw(TCanvas* canvas) {
  if (!visible || values.size() < 2 || !finite_pixel(values[0]) || !finite_pixel(values[1])) return;
  const int x = pixel(values[0]), y = pixel(values[1]);
  const bool transparent = style != 1;
  if (type != 0) {
    if (!jpeg_image->Empty()) {
      if (transparent) {
        // Transparency through a bitmap of the decoded pixels.
        if (!jpeg_pixels_) {
          jpeg_pixels_ = std::make_unique<TBitmap>();
          jpeg_image->AssignTo(jpeg_pixels_.get());
        }
        jpeg_pixels_->SetTransparent(true);
        canvas->Draw(x, y, jpeg_pixels_.get());
      } else {
        canvas->Draw(x, y, jpeg_image.get());
      }
    }
  } else if (!bitmap->Empty()) {
    bitmap->SetTransparent(transparent);
    canvas->Draw(x, y, bitmap.get());
  }
  if (selected) {
    canvas->Pen->Color = clRed;
    canvas->Pen->Width = 1;
    canvas->Pen->Style = psSolid;
    canvas->Pen->Mode = pmCopy;
    canvas->Brush->Style = bsClear;
    canvas->Rectangle(x - 2, y - 2, x + width + 3, y + height + 3);
  }
}

int Photograph::hit_test(TCanvas*, Values point) {
  if (!defined || !visible || values.size() < 2 || point.size() < 2) return 0;
  // The point comes in world coordinates and is compared in screen pixels. The edges do not count,
  // so a picture of width or height 0 is never hit.
  const Values p = world_to_screen(world(), point);
  return (values[0] < p[0] && p[0] < values[0] + width && values[1] < p[1] && p[1] < values[1] + height) ? 1 : 0;
}

bool Photograph::select_in_region(TCanvas*, TRect band) {
  if (!visible || !defined || values.size() < 2) return false;
  if (!finite_pixel(values[0] + width) || !finite_pixel(values[1] + height)) return false;
  // The corners go round the rectangle, because quad_meets_band takes each corner and the next as
  // an edge. A picture of 100 by 50 at (10, 20) gives (10, 20), (10, 70), (110, 70) and (110, 20).
  const int l = pixel(values[0]), t = pixel(values[1]);
  const TPoint c[4] = {{l, t},
                       {l, pixel(values[1] + height)},
                       {pixel(values[0] + width), pixel(values[1] + height)},
                       {pixel(values[0] + width), t}};
  const bool hit = quad_meets_band(c, band);
  return hit;
}

int Photograph::drag_by(Values offset, bool) {
  if (values.size() < 2 || offset.size() < 2) return 1;
  values = screen_moved_by(offset);
  moving = true;
  return 1;
}

}  // namespace geomsim
