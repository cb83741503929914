#pragma once
// Photograph: a BMP or JPEG picture placed on the page in screen pixels,
// optionally pinned to a point. Its record carries the picture's bytes, so
// a document opens without the picture file.
#include <memory>
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/media_pack.h"
#include "geomsim/model/record_lines.h"
#include "platform/vcl/jpeg.h"

namespace geomsim {

// Own lines besides the media block: five before it, ten after it.
inline constexpr int PHOTOGRAPH_LINES_BEFORE_BLOCK = 5;
inline constexpr int PHOTOGRAPH_LINES_AFTER_BLOCK = 10;
// The largest side a photograph may have, in pixels; a record with a
// larger one is damaged.
inline constexpr int kLargestPhotographSide = 32768;

class Photograph : public Base_Transfer {
public:
  explicit Photograph(World& w);
  Photograph(World& w, const AnsiString& file_name, int jpeg, int draw_style);
  Photograph(World& w, const Base_Transfer& src);

  int type = 0;   // 0 bitmap, otherwise JPEG
  int style = 0;  // 1 opaque, otherwise transparent
  std::unique_ptr<TBitmap> bitmap;
  std::unique_ptr<TJPEGImage> jpeg_image;
  AnsiString connect_file_name;
  int width = 0;
  int height = 0;
  int need_cal = 0;

  int hit_test(TCanvas* canvas, Values point) override;
  bool select_in_region(TCanvas* canvas, TRect band) override;
  int drag_by(Values offset, bool flag) override;
  void draw(TCanvas* canvas) override;
  void save_own(LineSink& list) override;
  bool load_own(LineCursor& list) override;
  void recompute() override;
  void mark_needed(int mark) override;
  TStringList* get_properties(TStringList* keys) override;
  void set_properties(TStringList* pairs) override;

  // Loads connect_file_name; the pictures change only when the load
  // succeeds. Raises the image library's error otherwise.
  void load_picture();
  // The picture in memory, encoded as its kind's file.
  Bytes picture_bytes() const;
  // Decodes the bytes into the picture of the present kind; false (nothing
  // changed) when they are no picture of that kind.
  bool set_picture_bytes(const Bytes& bytes);

private:
  PropertyTable properties();
  // The JPEG's pixels as a bitmap, for transparent drawing.
  mutable std::unique_ptr<TBitmap> jpeg_pixels_;
  // The bytes the picture was decoded from, written back as they came so
  // that a record read and written again is the same and JPEG pictures do
  // not lose quality with every save.
  Bytes encoded_;
};

}  // namespace geomsim
