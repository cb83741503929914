// The program's start makes the world and reads the empty bench's picture
// beside the toolkit's start: the window takes both, and the bench it shows
// is the one shown without making anything ahead.
#include <gtest/gtest.h>

#include <memory>

#include "mechsim/mainwindow/main_form.h"
#include "mechsim/mainwindow/start_ahead.h"
#include "platform/testing/image_compare.h"
#include "platform/testing/input.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bitmap_ahead.h"
#include "platform/vcl/fileutils.h"

namespace mechsim {
namespace {

// The bench as the main window first shows it.
std::unique_ptr<TBitmap> first_bench() {
  set_command_line("");
  Application->Initialize();
  Application->CreateForm(Form1);
  Form1->Show();
  seam::ProcessEvents();
  if (!Form1->activated_once) Form1->FormActivate(Form1);
  auto bench = std::make_unique<TBitmap>();
  bench->Assign(Form1->Image1->Picture->Bitmap);
  Form1->Hide();
  Application->DestroyForms();
  Form1 = nullptr;
  return bench;
}

TEST(StartReadAhead, TheBenchShowsTheGroundPictureReadAhead) {
  const AnsiString ground = ground_picture_file(ProgramDirectory());
  ASSERT_TRUE(FileExists(ground)) << ground.str();
  const std::unique_ptr<TBitmap> plain = first_bench();
  start_making_ahead(ProgramDirectory());
  EXPECT_TRUE(world_ahead_waiting());
  const std::unique_ptr<TBitmap> ahead = first_bench();
  // The window took both: the next one makes its own world.
  EXPECT_EQ(BitmapsReadAheadLeft(), 0u);
  EXPECT_FALSE(world_ahead_waiting());
  EXPECT_TRUE(CompareBitmaps(*ahead, *plain));
  // The picture is on the bench: not all of it is the bench's white.
  int coloured = 0;
  for (int y = 0; y < plain->Height(); y += 4)
    for (int x = 0; x < plain->Width(); x += 4) coloured += plain->Canvas->Pixel(x, y) != clWhite;
  EXPECT_GT(coloured, 100);
}

}  // namespace
}  // namespace mechsim
