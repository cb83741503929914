// The microammeter's unit on the canvas, as its Properties dialog sets the
// dial: "μA" and "Ω" are written in a bold black face of their own, "mV" in
// the canvas font.
#include <gtest/gtest.h>

#include <vector>

#include "circsim/dialogs/dial_dialogs.h"
#include "circsim/tests/session_fixture.h"
#include "platform/testing/input.h"
#include "platform/testing/modal.h"

namespace circsim::testing {
namespace {

TEST_F(Session, TheMicroammeterShowsTheUnitOfTheDialItsPropertiesChose) {
  const int x = 400, y = 300;
  place_from_box("微安表", x, y);
  ASSERT_EQ(w().fact_two_obj_tab[0].type, T_MILLIAMMETER);
  // The dial chosen in the dialog by its radio button and 确定.
  auto choose_dial = [&](int dial) {
    seam::ModalDriver driver([&](TForm& form) {
      auto* d = dynamic_cast<TForm40*>(&form);
      ASSERT_NE(d, nullptr);
      TRadioButton* buttons[] = {d->RadioButton1, d->RadioButton2, d->RadioButton3};
      seam::MouseClick(buttons[dial - 1], 5, 5);
      d->BitBtn1->Click();
    });
    click(x, y);
    f->SpeedButton_props->Click();
    ASSERT_EQ(driver.Count(), 1);
    tick(2);
    EXPECT_EQ(w().fact_two_obj_tab[0].p2, dial);
  };
  // The unit's place on the dial, left of the needle's pivot.
  auto unit = [&] {
    std::vector<TColor> px;
    for (int v = y - 20; v < y + 14; ++v)
      for (int u = x - 16; u < x + 22; ++u) px.push_back(pixel(u, v));
    return px;
  };
  auto black = [](const std::vector<TColor>& px) {
    int n = 0;
    for (TColor c : px) n += c == clBlack;
    return n;
  };
  choose_dial(3);
  const auto ohm = unit();
  choose_dial(1);
  const auto micro = unit();
  choose_dial(2);
  const auto milli = unit();
  // The Ω as tall as the unit font's "A" and bold: as many black pixels as
  // that letter has on white, more than the regular one.
  auto letter = [&](bool bold) {
    TBitmap scratch;
    scratch.SetSize(40, 40);
    TCanvas& c = *scratch.Canvas;
    c.Brush->Color = clWhite;
    c.FillRect(TRect{0, 0, 40, 40});
    c.Font->Assign(w().editor.label1_font);
    c.Font->SetSize(16);
    c.Font->Style = TFontStyles() << fsBold;
    const int h = c.TextHeight("A");
    c.Font->Height = h;
    c.Font->Style = bold ? TFontStyles() << fsBold : TFontStyles();
    c.Font->Color = clBlack;
    c.Brush->Style = bsClear;
    c.TextOutW(4, 4, u"\u03a9");
    int n = 0;
    for (int v = 0; v < 40; ++v)
      for (int u = 0; u < 40; ++u) n += c.Pixels[u][v] == clBlack;
    return n;
  };
  ASSERT_NE(letter(true), letter(false));
  EXPECT_EQ(black(ohm), letter(true));
  EXPECT_GT(black(micro), black(ohm));  // two letters against one
  EXPECT_NE(micro, milli);
  EXPECT_NE(ohm, milli);
  // Back to Ω: the same picture as before, whatever the dials between.
  choose_dial(3);
  EXPECT_EQ(unit(), ohm);
}

}  // namespace
}  // namespace circsim::testing
