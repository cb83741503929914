// What a text box and a list box show after the program sets their texts:
// a long text from its start, a refilled list with no line chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/testing/control_picture.h"
#include "platform/testing/input.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

namespace {

std::vector<TColor> Pixels(TControl* c, int width) {
  TBitmap picture;
  seam::ControlPicture(c, picture);
  std::vector<TColor> out;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < width && x < picture.Width(); ++x) out.push_back(PixelToColor(picture.Row(y)[x]));
  return out;
}

}  // namespace

// A number longer than its box shows its first digits, as the box of the
// same number cut short does.
TEST(TextsShown, ALongTextSetInANarrowEditShowsItsStart) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 100);
  auto* long_one = new TEdit(&form);
  long_one->Parent = &form;
  long_one->SetBounds(10, 10, 60, 21);
  auto* short_one = new TEdit(&form);
  short_one->Parent = &form;
  short_one->SetBounds(10, 40, 60, 21);
  auto* elsewhere = new TButton(&form);  // holds the focus, so that both boxes look alike
  elsewhere->Parent = &form;
  elsewhere->SetBounds(100, 10, 60, 21);
  form.Show();
  seam::ActivateWindow(&form);
  elsewhere->SetFocus();
  seam::ProcessEvents();
  long_one->Text = "53.130102354156";
  short_one->Text = "53.13";
  seam::ProcessEvents();
  EXPECT_EQ(Pixels(long_one, 30), Pixels(short_one, 30));
  long_one->Text = "53.130102354156";  // the same again: nothing moves
  EXPECT_EQ(Pixels(long_one, 30), Pixels(short_one, 30));
}

// Lines that all went at once (cleared, assigned, set as a text) take the
// chosen line with them; lines only added keep it.
TEST(TextsShown, AListBoxRefilledShowsNoLineChosen) {
  struct Case {
    const char* what;
    void (*refill)(TStrings&);
    int chosen_after;
  };
  const Case cases[] = {
      {"cleared and filled again",
       [](TStrings& s) {
         s.Clear();
         for (const char* l : {"a", "b", "c"}) s.Add(l);
       },
       -1},
      {"cleared and filled in one update",
       [](TStrings& s) {
         s.BeginUpdate();
         s.Clear();
         for (const char* l : {"a", "b", "c"}) s.Add(l);
         s.EndUpdate();
       },
       -1},
      {"set as a text", [](TStrings& s) { s.SetText("a\r\nb\r\nc\r\n"); }, -1},
      {"a line added", [](TStrings& s) { s.Add("d"); }, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 200);
    auto* list = new TListBox(&form);
    list->Parent = &form;
    list->SetBounds(10, 10, 100, 100);
    auto* fresh = new TListBox(&form);
    fresh->Parent = &form;
    fresh->SetBounds(10, 10, 100, 100);
    for (const char* l : {"a", "b", "c"}) list->Items->Add(l);
    form.Show();
    seam::ProcessEvents();
    list->ItemIndex = 1;
    k.refill(*list->Items);
    seam::ProcessEvents();
    EXPECT_EQ(list->ItemIndex, k.chosen_after);
    if (k.chosen_after < 0) {
      k.refill(*fresh->Items);
      seam::ProcessEvents();
      EXPECT_EQ(Pixels(list, list->Width), Pixels(fresh, fresh->Width));  // no line shown chosen
    }
  }
}

// A disabled box shows its text greyed but readable on any face, the silver
// of a dialog's page among them: the toolkit's own disabled grey (#BEBEBE)
// was lost on silver (#C0C0C0).
TEST(TextsShown, ADisabledEditShowsItsTextGreyedOnSilver) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 200, 100);
  auto* edit = new TEdit(&form);
  edit->Parent = &form;
  edit->SetBounds(10, 10, 80, 21);
  edit->Color = clSilver;
  edit->Text = "888";
  edit->Enabled = false;
  form.Show();
  seam::ProcessEvents();
  // Inside the box's frame.
  TBitmap picture;
  seam::ControlPicture(edit, picture);
  int darkest = 255, grey = 0;
  for (int y = 4; y < picture.Height() - 4; ++y)
    for (int x = 4; x < 40; ++x) {
      const int rgb = ColorToRGB(PixelToColor(picture.Row(y)[x]));
      const int r = rgb & 0xFF, g = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
      darkest = std::min(darkest, std::min({r, g, b}));
      if (r < 160 && r > 40 && r == g && g == b) ++grey;
    }
  // Silver is 192 a channel; the text stands well below it.
  EXPECT_LE(darkest, 140);
  EXPECT_GT(grey, 5) << "the text is grey, not black";
}
