/*
 * Compares two bitmaps channel by channel and describes the first difference. CompareBitmaps
 * counts the pixels beyond the tolerance, decides the match from that count, and on a mismatch
 * with a dump name writes the pictures through SavePng and SaveDifference into the folder DumpDir
 * picks. The result's message grows along the way, from the numbers to the paths of the files.
 */
#include "platform/testing/image_compare.h"

#include <QImage>
#include <QString>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

std::filesystem::path DumpDir() {
  // TEST_TMPDIR is used as it stands, while the system's temporary folder gets a subfolder; if
  // that folder cannot be found, the current one takes its place.
  if (const char* d = std::getenv("TEST_TMPDIR"); d && *d) return d;
  std::error_code ec;
  std::filesystem::path p = std::filesystem::temp_directory_path(ec);
  if (ec) p = ".";
  return p / "image_compare";
}

}  // namespace

void SaveBitmapPng(const TBitmap& b, const std::string& path) {
  const std::filesystem::path file(path);
  // An image of no size cannot be saved, so an empty bitmap becomes a single white pixel.
  QImage img(std::max(b.Width(), 1), std::max(b.Height(), 1), QImage::Format_RGB32);
  img.fill(Qt::white);
  for (int y = 0; y < b.Height(); ++y) {
    const std::uint32_t* src = b.Row(y);
    QRgb* dst = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < b.Width(); ++x) dst[x] = 0xFF000000u | (src[x] & 0x00FFFFFFu);
  }
  img.save(QString::fromStdString(file.string()), "PNG");
}

namespace {

void SavePng(const TBitmap& b, const std::filesystem::path& file) { SaveBitmapPng(b, file.string()); }

// The actual picture dimmed, with every pixel beyond the tolerance in red.
void SaveDifference(const TBitmap& expected, const TBitmap& actual, int tolerance, const std::filesystem::path& file) {
  // Both bitmaps must have the same size: the rows of the expected one are read by the bounds of
  // the actual one.
  TBitmap d(actual.Width(), actual.Height());
  for (int y = 0; y < actual.Height(); ++y) {
    const std::uint32_t* e = expected.Row(y);
    const std::uint32_t* a = actual.Row(y);
    std::uint32_t* o = d.Row(y);
    for (int x = 0; x < actual.Width(); ++x) {
      int worst = 0;
      for (int shift = 0; shift < 24; shift += 8)
        worst = std::max(worst, std::abs(int((e[x] >> shift) & 0xFFu) - int((a[x] >> shift) & 0xFFu)));
      // Shifting the whole pixel by two quarters its channels at once, and the mask drops the bits
      // that slid in from the channel above: 0xC8 becomes 0x32.
      const std::uint32_t dim = (a[x] >> 2) & 0x003F3F3Fu;
      o[x] = worst > tolerance ? 0xFFFF0000u : (0xFF000000u | dim);
    }
  }
  SavePng(d, file);
}

std::string Hex(TColor c) {
  std::ostringstream s;
  // Leading zeros are not written, so 0x00FF00 comes out as 0xFF00.
  s << "0x" << std::hex << std::uppercase << (unsigned(c) & 0xFFFFFFu);
  return s.str();
}

}  // namespace

ImageCompareResult CompareBitmaps(const TBitmap& expected, const TBitmap& actual, const ImageCompareOptions& options) {
  ImageCompareResult r;
  std::ostringstream msg;
  if (expected.Width() != actual.Width() || expected.Height() != actual.Height()) {
    msg << "sizes differ: expected " << expected.Width() << " x " << expected.Height() << ", actual " << actual.Width()
        << " x " << actual.Height();
    // No pixels can be paired, so the count is -1. The match stays false, and the tests for a
    // count above zero below leave out the difference picture.
    r.differing = -1;
  } else {
    for (int y = 0; y < expected.Height(); ++y) {
      const std::uint32_t* e = expected.Row(y);
      const std::uint32_t* a = actual.Row(y);
      for (int x = 0; x < expected.Width(); ++x) {
        int worst = 0;
        for (int shift = 0; shift < 24; shift += 8)
          worst = std::max(worst, std::abs(int((e[x] >> shift) & 0xFFu) - int((a[x] >> shift) & 0xFFu)));
        // The worst single channel decides, not the sum: with a tolerance of 2, differences of 2,
        // 2 and 2 pass, while 0, 0 and 3 count as one differing pixel.
        if (worst <= options.channelTolerance) continue;
        if (r.differing == 0) {
          r.firstDiff = TPoint{x, y};
          r.expected = PixelToColor(e[x]) & 0xFFFFFF;
          r.actual = PixelToColor(a[x]) & 0xFFFFFF;
        }
        ++r.differing;
      }
    }
    // The message is filled for any differing pixel, so a match within the allowance still tells
    // what differed.
    r.match = r.differing <= options.allowedDiffering;
    if (r.differing > 0)
      msg << r.differing << " pixel(s) differ by more than " << options.channelTolerance << " (allowed "
          << options.allowedDiffering << "); first at (" << r.firstDiff.x << ", " << r.firstDiff.y << "): expected "
          << Hex(r.expected) << ", actual " << Hex(r.actual);
  }
  if (!r.match && !options.dumpName.empty()) {
    const std::filesystem::path dir = DumpDir();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path pe = dir / (options.dumpName + "_expected.png");
    const std::filesystem::path pa = dir / (options.dumpName + "_actual.png");
    SavePng(expected, pe);
    SavePng(actual, pa);
    msg << "; pictures: " << pe.string() << ", " << pa.string();
    if (r.differing > 0) {
      const std::filesystem::path pd = dir / (options.dumpName + "_diff.png");
      SaveDifference(expected, actual, options.channelTolerance, pd);
      msg << ", " << pd.string();
    }
  }
  r.message = msg.str();
  return r;
}
