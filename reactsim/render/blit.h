#pragma once
// The pixel operations of the bench's pictures: scaling by the zoom and by
// two factors, laying a picture over the bench (white transparent), laying a
// vessel's contents into its glass, tinting and turning. Every one works on
// the 32-bit rows of the bitmaps; white (all three colour bytes 255) is empty.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/vcl/graphics.h"

namespace reactsim {

// Bilinear scaling by one factor into dst (resized, white first). Returns 1
// for a factor not above 0.1 or above 4, or a source taller than 300 rows;
// dst is then untouched.
int zoom_bmp(const TBitmap& src, TBitmap& dst, float factor);
// The same scaling with no limit on the rows (the fallback of a refused
// zoom_bmp, so that no caller composites a stale picture); nothing for a
// factor that is not positive and finite.
void zoom_bmp_unlimited(const TBitmap& src, TBitmap& dst, float factor);
// Brings dst, src scaled by factor before src changed, up to date: only the
// rows that read a source row marked in `changed` (one mark a source row)
// are worked out again, each exactly as zoom_bmp_unlimited would. A dst of
// another size, or marks that do not fit, get the whole scaling.
void rezoom_rows(const TBitmap& src, TBitmap& dst, float factor, const std::vector<unsigned char>& changed);
// Bilinear scaling by separate factors; always 0.
int stretch_bmp(const TBitmap& src, TBitmap& dst, float fx, float fy);
// The floating-point bilinear scaling the scalers above were first written
// with; they are held to it within one step per channel (tests only).
void scale_plain(const TBitmap& src, TBitmap& dst, float fx, float fy);
// Lays `upper` over `lower` (offset dx, dy): where the lower pixel is white
// upper stays; a white upper pixel takes the lower one; others mix by weight.
int blend_bmp(int dx, int dy, const TBitmap& lower, TBitmap& upper, double weight);
// The same with no offset, over rows y0 to y1 (excluded) alone: for a lower
// picture known to be white on every other row.
void blend_bmp_rows(const TBitmap& lower, TBitmap& upper, double weight, int y0, int y1);
// Lays a vessel's contents (`upper`) into its glass (`lower`): dark glass
// lets more of the contents through. With a mask, the contents are first
// made white wherever the mask is (outside the glass), as clip_by_mask does.
int blend_rq_contents(int dx, int dy, const TBitmap& lower, TBitmap& upper, double weight,
                      const TBitmap* mask = nullptr);
// blend_rq_contents(0, 0, glass, work, weight, mask) for the vessels' work
// pictures repaint after repaint: where each row lies outside the mask, under
// white glass or under the glass's own pixels is worked out once for a glass
// and a mask (a plan), so that a repaint reads only the contents and the few
// glass pixels that are not white. Vessels whose glass and mask have the same
// pixels share one plan. The pictures are held, and taken to be unchanged
// while they are the same pictures of the same size (a slot's pictures are
// replaced, never drawn on). Glass or a mask of another size than the work
// picture blend as the plain blend does them.
class GlassBlend {
public:
  void blend(const std::shared_ptr<TBitmap>& glass, const std::shared_ptr<TBitmap>& mask, TBitmap& work, double weight);

private:
  enum class Kind : unsigned char;
  struct Run {
    int x0, x1;
    Kind kind;
    std::size_t glass_at, mask_at;  // where the run's kept pixels begin
  };
  struct Plan {
    Plan(const std::shared_ptr<TBitmap>& glass, const std::shared_ptr<TBitmap>& mask);
    // Made from pictures of these pixels.
    bool made_from(const TBitmap& glass, const TBitmap* mask) const;
    std::shared_ptr<TBitmap> glass, mask;  // what it was made from (mask null: none)
    int width, height;
    std::vector<Run> runs;
    std::vector<std::size_t> row_runs;  // row y's runs: row_runs[y] to row_runs[y + 1]
    std::vector<std::uint32_t> glass_px, mask_px;
    std::vector<unsigned char> like_above;  // row y's runs and kept pixels are row y - 1's
  };
  // The plan of a glass and mask (null: none), found or made.
  std::shared_ptr<const Plan> plan_for(const std::shared_ptr<TBitmap>& glass, const std::shared_ptr<TBitmap>& mask);

  struct Known {
    std::shared_ptr<TBitmap> glass, mask;  // held, so that their addresses stay theirs
    std::shared_ptr<const Plan> plan;
  };
  std::map<std::pair<const TBitmap*, const TBitmap*>, Known> known_;
  std::vector<std::shared_ptr<const Plan>> plans_;
  std::vector<std::uint32_t> above_in_, above_out_;  // the row above as given and as blended
};

// Every non-white pixel moves towards colour (k (1 - weight) + p weight).
int tint_bmp(TBitmap& b, TColor colour, double weight);
// Turns src about its centre by angle degrees (positive counter-clockwise on
// the screen) into dst, white where no source pixel lands.
void rotate_bmp(const TBitmap& src, TBitmap& dst, double angle);

// Copies the bench area under a picture, blends the picture over it with
// weight and puts the result back at (left, top): the compositing every
// drawing routine ends with (blend_bmp over the bench copy), done in place.
void put_on_bench(TBitmap& bench, const TBitmap& pic, int left, int top, double weight);

}  // namespace reactsim
