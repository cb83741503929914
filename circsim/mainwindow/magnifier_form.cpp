/*
 * Shows the world's magnifier capture enlarged in a window that stays on top. look_at stores the
 * point and asks for a new capture, while repaint and FormResize only invalidate the paint box,
 * whose paint handler then draws the capture.
 */
#include "circsim/mainwindow/magnifier_form.h"

#include <algorithm>

#include "circsim/run/solve_step.h"

namespace circsim {

TForm_big::TForm_big(TComponent* owner, World& w) : TForm(owner), w_(w) {
  Name = "Form_big";
  Caption = "放大显示";
  Color = clWhite;
  FormStyle = fsStayOnTop;
  SetBounds(0, 0, 300, 300);
  ClientWidth = 300;
  ClientHeight = 300;
  PaintBox1 = new TPaintBox(this);
  PaintBox1->Name = "PaintBox1";
  PaintBox1->Parent = this;
  PaintBox1->Align = alClient;
  PaintBox1->Color = clWhite;
  PaintBox1->OnPaint = [this](TObject* s) { Button1Click(s); };
  OnResize = [this](TObject* s) { FormResize(s); };
}

void TForm_big::Button1Click(TObject*) {
  const TBitmap* capture = w_.obj_bmp[BMP_MAGNIFIER].get();
  if (!capture) return;
  // The shorter side keeps the picture square: a 300 x 200 area shows it 200 x 200 at the top
  // left.
  const int side = std::min<int>(PaintBox1->Width, PaintBox1->Height);
  PaintBox1->Canvas->StretchDraw(TRect{0, 0, side, side}, capture);
}

// Whitens the whole area first, since painting covers only the square and leaves the strip beside
// it untouched.
void TForm_big::FormResize(TObject*) {
  PaintBox1->Canvas->Brush->Color = clWhite;
  PaintBox1->Canvas->FillRect(TRect{0, 0, PaintBox1->Width, PaintBox1->Height});
  PaintBox1->Invalidate();
}

void TForm_big::repaint(World&) { PaintBox1->Invalidate(); }

// The point is stored first because refresh_magnifier is handed nothing but the world.
void TForm_big::look_at(int X, int Y) {
  w_.editor.magnifier_x = X;
  w_.editor.magnifier_y = Y;
  Show();
  refresh_magnifier(w_);
}

}  // namespace circsim
