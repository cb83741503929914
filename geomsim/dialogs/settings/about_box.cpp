/*
 * Draws the picture for the about box, a parabola and a circle with a triangle on a shaded ground,
 * and passes it with the caption and home pages to the shared title box.
 */
#include "geomsim/dialogs/settings/about_box.h"

#include <cmath>

namespace geomsim {

const char* const HOME_PAGE = "http://127.0.0.1/";
const char* const HOME_PAGE_ENGLISH = "http://127.0.0.1/en/";

void paint_title_picture(TBitmap* b) {
  constexpr int W = common::TITLE_PICTURE_WIDTH, H = common::TITLE_PICTURE_HEIGHT;
  TCanvas* c = b->Canvas;
  for (int y = 0; y < H; ++y) {
    // Integer division darkens the ground in small steps: row 80 gets 235, 240, 255.
    c->Pen->Color = RGB(245 - y / 8, 248 - y / 10, 255);
    c->MoveTo(0, y);
    c->LineTo(W, y);
  }
  // Axes through (150, 200), one unit 40 pixels.
  const int ox = 150, oy = 200, unit = 40;
  c->Pen->Color = RGB(90, 90, 110);
  c->Pen->Width = 1;
  c->MoveTo(20, oy);
  c->LineTo(300, oy);
  c->MoveTo(ox, 40);
  c->LineTo(ox, 330);
  // y = x²/2 − 2 in blue.
  c->Pen->Color = RGB(30, 80, 200);
  c->Pen->Width = 2;
  bool first = true;
  for (double x = -3.2; x <= 3.2; x += 0.05) {
    // Screen y grows downwards, hence the minus: x = 0 has the value -2 and lands at (150, 280).
    const int px = ox + int(std::lround(x * unit)), py = oy - int(std::lround((x * x / 2 - 2) * unit));
    if (first) c->MoveTo(px, py);
    else c->LineTo(px, py);
    first = false;
  }
  // A circle and its inscribed triangle on the right.
  const int cx = 370, cy = 150, r = 70;
  c->Pen->Color = RGB(200, 60, 40);
  // Without a clear brush the ellipse would be filled and the texts would get a background; it is
  // set back to solid at the end.
  c->Brush->Style = bsClear;
  c->Ellipse(cx - r, cy - r, cx + r, cy + r);
  c->Pen->Color = RGB(40, 140, 60);
  const double a[3] = {-1.5708, 0.5236, 2.618};
  // Starting at the last corner lets three lines close the triangle. The first angle, about -90
  // degrees, is the top corner.
  c->MoveTo(cx + int(r * std::cos(a[2])), cy + int(r * std::sin(a[2])));
  for (double t : a) c->LineTo(cx + int(r * std::cos(t)), cy + int(r * std::sin(t)));
  c->Pen->Width = 1;
  c->Font->Color = RGB(20, 30, 80);
  c->Font->Height = -34;
  c->TextOut(300, 250, "Tovalin");
  c->Font->Height = -20;
  c->TextOut(300, 296, "数学实验室");
  c->Brush->Style = bsSolid;
}

TForm22::TForm22(TComponent* owner)
    : common::TitleBox(owner, {"Form22", "关于Tovalin", nullptr, HOME_PAGE, HOME_PAGE_ENGLISH, paint_title_picture}) {}

}  // namespace geomsim
