// The program's start reads its databases and pictures beside the toolkit's
// start: the window it makes is the one made without reading ahead.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/testing/image_compare.h"
#include "platform/testing/input.h"
#include "platform/vcl/application.h"
#include "platform/vcl/bitmap_ahead.h"
#include "reactsim/mainwindow/main_form.h"
#include "reactsim/mainwindow/start_ahead.h"

namespace reactsim::test {
namespace {

struct Started {
  int yp_count = 0, fcs_count = 0, water_yp = -1;
  AnsiString first_yp;
  int last_fcs_id = 0;
  std::unique_ptr<TBitmap> bench = std::make_unique<TBitmap>();
  std::vector<std::unique_ptr<TBitmap>> glyphs;  // the tool bar's, then the parts box's
};

// Starts the main window as the program does and notes what it shows.
Started start_window(bool read_ahead) {
  command_line_path = "";
  splash_at_first_show = false;
  if (read_ahead) start_reading_ahead();
  Application->Initialize();
  Application->CreateForm(Form1);
  Form1->Show();
  seam::ProcessEvents();
  Started s;
  const World& w = *Form1->world;
  s.yp_count = w.yp_count;
  s.fcs_count = w.fcs_count;
  s.water_yp = w.water_yp;
  s.first_yp = w.yp[0].yp_name;
  s.last_fcs_id = w.fcs[static_cast<std::size_t>(w.fcs_count - 1)].fcs_id;
  s.bench->Assign(Form1->Image1->Picture->Bitmap);
  for (int i = 0; i < Form1->Tool->GetControlCount(); ++i)
    if (auto* b = dynamic_cast<TSpeedButton*>(Form1->Tool->Controls(i)))
      s.glyphs.emplace_back(std::make_unique<TBitmap>())->Assign(b->Glyph);
  for (TSpeedButton* b : Form1->part_buttons()) s.glyphs.emplace_back(std::make_unique<TBitmap>())->Assign(b->Glyph);
  Form1->Hide();
  Application->DestroyForms();
  Form1 = nullptr;
  return s;
}

TEST(StartReadAhead, TheWindowMadeFromWhatWasReadAheadIsTheOneMadeWithout) {
  const Started plain = start_window(false);
  const Started ahead = start_window(true);
  // Every picture read ahead was one the window reads as it starts.
  EXPECT_EQ(BitmapsReadAheadLeft(), 0u);
  ASSERT_GT(plain.yp_count, 0);
  ASSERT_GT(plain.fcs_count, 0);
  EXPECT_EQ(ahead.yp_count, plain.yp_count);
  EXPECT_EQ(ahead.fcs_count, plain.fcs_count);
  EXPECT_EQ(ahead.water_yp, plain.water_yp);
  EXPECT_EQ(ahead.first_yp, plain.first_yp);
  EXPECT_EQ(ahead.last_fcs_id, plain.last_fcs_id);
  EXPECT_TRUE(CompareBitmaps(*ahead.bench, *plain.bench));
  ASSERT_EQ(ahead.glyphs.size(), plain.glyphs.size());
  ASSERT_EQ(plain.glyphs.size(), 17u + 42u);
  for (std::size_t i = 0; i < plain.glyphs.size(); ++i)
    EXPECT_TRUE(CompareBitmaps(*ahead.glyphs[i], *plain.glyphs[i])) << "glyph " << i;
}

}  // namespace
}  // namespace reactsim::test
