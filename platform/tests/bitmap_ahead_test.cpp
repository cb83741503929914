#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/tests/text_tempdir.h"
#include "platform/vcl/bitmap_ahead.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/graphics.h"

namespace {

void SavePicture(const AnsiString& path, int w, int h, TColor corner) {
  TBitmap b;
  b.SetSize(w, h);
  b.Canvas->Pixels[w - 1][h - 1] = corner;
  b.SaveToFile(path);
}

// What a plain load of the file says, read ahead or not.
std::string LoadError(const AnsiString& path) {
  try {
    TBitmap b;
    b.LoadFromFile(path);
  } catch (const Exception& e) { return e.Message(); }
  return std::string();
}

// Pictures named on one thread and loaded on another, as a program's start
// does: each load takes its picture once, even when the file is gone by
// then; a damaged or missing file fails its load as it would unread.
TEST(BitmapReadAhead, LoadsTakeWhatWasReadOnceAndFailAsUnread) {
  TempDir dir;
  const AnsiString one = dir.path("one.bmp"), two = dir.path("two.bmp");
  const AnsiString damaged = dir.path("damaged.bmp"), missing = dir.path("missing.bmp");
  SavePicture(one, 5, 3, clRed);
  SavePicture(two, 2, 7, clBlue);
  WriteRaw(dir.native("damaged.bmp"), "BM not a picture");
  const std::string damaged_says = LoadError(damaged), missing_says = LoadError(missing);
  ASSERT_FALSE(damaged_says.empty());
  ASSERT_FALSE(missing_says.empty());

  // Named here, read on another thread: a load waits for a picture not yet
  // read.
  NameBitmapsAhead({one, damaged, two, missing});
  std::thread reader([] { ReadBitmapsAhead(); });
  TBitmap first;
  first.LoadFromFile(two);
  reader.join();
  EXPECT_EQ(first.Width(), 2);
  EXPECT_EQ(first.Height(), 7);
  EXPECT_EQ(first.Canvas->Pixels[1][6], clBlue);
  EXPECT_EQ(BitmapsReadAheadLeft(), 1u);  // one.bmp

  std::filesystem::remove(dir.native("one.bmp"));
  TBitmap gone;
  gone.LoadFromFile(one);
  EXPECT_EQ(gone.Width(), 5);
  EXPECT_EQ(gone.Canvas->Pixels[4][2], clRed);
  EXPECT_EQ(BitmapsReadAheadLeft(), 0u);
  EXPECT_THROW(gone.LoadFromFile(one), EFOpenError);  // served once: read again
  EXPECT_EQ(LoadError(damaged), damaged_says);
  EXPECT_EQ(LoadError(missing), missing_says);
}

}  // namespace
