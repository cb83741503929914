// A double click counts only where both of its presses went: a pupil who
// double-clicks a dialog's OK closes the dialog with the first click, and the
// second lands on the window beneath as a plain press, not as a double click
// that would open the dialog again.
#include <gtest/gtest.h>

#include "platform/testing/input.h"
#include "platform/testing/modal.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"

TEST(DoubleClickWindows, TheSecondPressOfADoubleClickOnADialogsOkIsAPlainPressBeneath) {
  TForm main(nullptr);
  main.SetBounds(0, 0, 300, 200);
  auto* surface = new TPaintBox(&main);
  surface->Parent = &main;
  surface->SetBounds(0, 0, 300, 200);
  int opened = 0, presses = 0, doubles = 0;
  surface->OnMouseDown = [&](TObject*, TMouseButton, TShiftState s, int, int) {
    ++presses;
    if (s & ssDouble) ++doubles;
  };
  TForm dialog(nullptr);
  dialog.SetBounds(40, 40, 160, 80);
  auto* ok = new TButton(&dialog);
  ok->Parent = &dialog;
  ok->SetBounds(10, 10, 80, 24);
  ok->ModalResult = mrOk;
  surface->OnDblClick = [&](TObject*) {
    ++opened;
    dialog.ShowModal();
  };
  main.Show();
  seam::ActivateWindow(&main);

  // The user's first double click opens the dialog; inside it the first
  // click of a double click on OK closes it.
  seam::ModalDriver driver([&](TForm&) { seam::MouseClick(ok, 20, 10); });
  seam::MouseDoubleClick(surface, 50, 50);
  ASSERT_EQ(opened, 1);
  EXPECT_EQ(dialog.ModalResult, mrOk);
  EXPECT_EQ(doubles, 1);

  // Its second press lands on the surface beneath.
  const int presses_before = presses;
  seam::MouseSecondPress(surface, 60, 60);
  seam::MouseRelease(surface, 60, 60);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(presses, presses_before + 1);
  EXPECT_EQ(doubles, 1);

  // A double click wholly on the surface is still one.
  seam::MouseDoubleClick(surface, 50, 50);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(doubles, 2);
}
