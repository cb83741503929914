/*
 * Gives the title box its captions, its home page addresses and the function that paints its
 * picture. The painter works from back to front: a colour gradient, then the flask and burner,
 * then the text, so the order of drawing matters.
 */
#include "reactsim/dialogs/title_box.h"

namespace reactsim {

const char* const HOME_PAGE = "http://127.0.0.1/";
const char* const HOME_PAGE_ENGLISH = "http://127.0.0.1/en/";

void paint_title_picture(TBitmap* b) {
  const int w = common::TITLE_PICTURE_WIDTH, h = common::TITLE_PICTURE_HEIGHT;
  TCanvas* c = b->Canvas;
  for (int y = 0; y < h; ++y) {
    // The colour runs from (250, 252, 255) at the top to (161, 208, 255) at y 359.
    c->Pen->Color = RGB(250 - y / 4, 252 - y / 8, 255);
    c->MoveTo(0, y);
    c->LineTo(w, y);
  }
  // A conical flask of blue solution over a spirit lamp.
  c->Pen->Color = RGB(60, 60, 80);
  c->Pen->Width = 2;
  c->Brush->Color = RGB(120, 170, 235);
  const TPoint flask[] = {{330, 60}, {350, 60}, {350, 110}, {400, 200}, {280, 200}, {330, 110}};
  c->Polygon(flask, 6);
  c->Brush->Color = RGB(250, 250, 250);
  // Covers the upper flask in near-white, so the blue remains only below y 140.
  const TPoint neck[] = {{330, 60}, {350, 60}, {350, 110}, {366, 140}, {314, 140}, {330, 110}};
  c->Polygon(neck, 6);
  c->Brush->Color = RGB(230, 120, 40);
  c->Ellipse(330, 205, 350, 235);
  c->Brush->Color = RGB(200, 220, 240);
  c->Rectangle(315, 235, 365, 275);
  c->Pen->Width = 1;
  // A clear brush lets the gradient show between the letters; it is set back to solid afterwards.
  c->Brush->Style = bsClear;
  c->Font->Color = RGB(20, 40, 110);
  c->Font->Height = -40;
  c->TextOut(36, 220, "Melkaron");
  c->Font->Height = -22;
  c->TextOut(40, 280, "化学实验室");
  c->Brush->Style = bsSolid;
}

TForm9::TForm9(TComponent* owner)
    : common::TitleBox(owner, {"Form9", "关于Melkaron", "About", HOME_PAGE, HOME_PAGE_ENGLISH, paint_title_picture}) {}

}  // namespace reactsim
