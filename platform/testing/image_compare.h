#pragma once
// Comparing bitmaps in tests. On a mismatch both pictures are written as
// PNG files so the difference can be looked at.
#include <string>

#include "platform/vcl/graphics.h"

struct ImageCompareOptions {
  // Largest allowed difference of one channel (R, G or B; alpha ignored).
  int channelTolerance = 0;
  // Pixels allowed to differ by more than the tolerance.
  int allowedDiffering = 0;
  // Base name of the PNG files ("<dir>/<name>_expected.png", "_actual.png");
  // empty: no files. The directory is TEST_TMPDIR or the system temp dir.
  std::string dumpName;
};

struct ImageCompareResult {
  bool match = false;
  int differing = 0;         // pixels beyond the tolerance
  TPoint firstDiff{-1, -1};  // first such pixel in row order
  TColor expected = 0, actual = 0;
  std::string message;  // what differs and where the pictures went
  explicit operator bool() const { return match; }
};

// Writes the picture as a PNG file (opaque).
void SaveBitmapPng(const TBitmap& bitmap, const std::string& path);

// On a mismatch of equal sizes a third file "<name>_diff.png" shows the
// actual picture dimmed with the differing pixels in red.
ImageCompareResult CompareBitmaps(const TBitmap& expected, const TBitmap& actual,
                                  const ImageCompareOptions& options = {});
