#pragma once
// A picture recorded as drawing calls rather than pixels: a TMetafileCanvas
// records what is drawn on it into its TMetafile, which plays the calls back
// onto a bitmap (PixelSource, ToPng) or writes them as SVG. Assigning a
// metafile to the clipboard puts both the SVG and a PNG of it there.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/canvas_record.h"
#include "platform/vcl/graphics.h"

class TMetafile : public TGraphic {
public:
  // A recorded call with the drawing state it was made with.
  struct Record {
    CanvasCall call;
    TPen pen;
    TBrush brush;
    TFont font;
    int bk_mode = OPAQUE;
    int poly_fill_mode = ALTERNATE;
  };

  TMetafile();
  ~TMetafile() override;

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void SetWidth(int w);
  void SetHeight(int h);
  // Only remembered: every metafile here is stored the same way.
  bool Enhanced = true;

  const std::vector<Record>& Records() const { return records_; }
  void Clear();

  // Plays the calls on a canvas with the picture's origin at (x, y).
  void PlayOn(TCanvas& canvas, int x = 0, int y = 0) const;
  // The picture drawn on white, Width x Height; null when empty.
  const TBitmap* PixelSource() const override;
  std::string ToSvg() const;
  std::vector<std::uint8_t> ToPng() const;

  // Recorded pictures are not read from files; raises EInvalidGraphic.
  void LoadFromFile(const AnsiString& path) override;
  // Writes the enhanced-metafile file for a ".emf" name (any case), the
  // SVG for any other, through a temporary file renamed over the target.
  void SaveToFile(const AnsiString& path) const override;

private:
  friend class TMetafileCanvas;
  void Append(Record r);

  int width_ = 0;
  int height_ = 0;
  std::vector<Record> records_;
  mutable std::unique_ptr<TBitmap> cache_;
};

namespace metafile_detail {
// The canvas's scratch bitmap, made before the canvas that draws on it.
struct ScratchHolder {
  explicit ScratchHolder(int w, int h);
  std::unique_ptr<TBitmap> scratch;
};
}  // namespace metafile_detail

// Draws on a scratch bitmap as any canvas does (so text metrics work) and
// records every call into the metafile, which it empties when it opens.
class TMetafileCanvas : private metafile_detail::ScratchHolder, public TCanvas, private CanvasRecorder {
public:
  // reference: the device whose metrics the picture takes; this platform
  // has one text engine, so it is only accepted.
  TMetafileCanvas(TMetafile* metafile, HDC reference);
  ~TMetafileCanvas() override;

private:
  void Record(const TCanvas& canvas, const CanvasCall& call) override;
  TMetafile* metafile_;
};
