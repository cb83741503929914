// The about box's picture "about.bmp" (480 x 360): a cell, a closed switch
// and a lit lamp wired in a loop under the laboratory's name. Part of circsim_make_res.
#include <string>

#include "platform/vcl/graphics.h"

void title_picture(const std::string& dir) {
  constexpr int W = 480, H = 360;
  TBitmap b;
  b.SetSize(W, H);
  TCanvas& c = *b.Canvas;
  // A deep blue sky fading towards the bottom.
  for (int y = 0; y < H; ++y) {
    c.Pen->Color = RGB(10 + y / 12, 40 + y / 5, 110 + y / 4);
    c.MoveTo(0, y);
    c.LineTo(W, y);
  }
  // The loop of copper wire.
  c.Pen->Color = RGB(230, 150, 60);
  c.Pen->Width = 4;
  c.MoveTo(90, 60);
  c.LineTo(390, 60);
  c.LineTo(390, 200);
  c.LineTo(90, 200);
  c.LineTo(90, 60);
  // The cell on the left leg: long and short plates.
  c.Pen->Color = RGB(10 + 130 / 12, 40 + 130 / 5, 110 + 130 / 4);
  c.MoveTo(90, 118);
  c.LineTo(90, 142);
  c.Pen->Color = clWhite;
  c.MoveTo(66, 120);
  c.LineTo(114, 120);
  c.Pen->Width = 7;
  c.MoveTo(78, 140);
  c.LineTo(102, 140);
  // The switch on the bottom leg, closed (the lamp is lit): its blade lies
  // on the far contact.
  c.Pen->Width = 4;
  c.Pen->Color = RGB(10 + 200 / 12, 40 + 200 / 5, 110 + 200 / 4);
  c.MoveTo(214, 200);
  c.LineTo(266, 200);
  c.Pen->Color = clWhite;
  c.MoveTo(214, 200);
  c.LineTo(264, 197);
  c.Brush->Color = clWhite;
  c.Ellipse(208, 194, 220, 206);
  c.Ellipse(260, 194, 272, 206);
  // The lamp on the right leg, lit: a glow, the globe and its cross.
  c.Pen->Width = 1;
  c.Brush->Color = RGB(255, 240, 150);
  c.Pen->Color = RGB(255, 240, 150);
  c.Ellipse(350, 90, 430, 170);
  c.Brush->Color = RGB(255, 210, 40);
  c.Pen->Color = clWhite;
  c.Pen->Width = 3;
  c.Ellipse(366, 106, 414, 154);
  c.MoveTo(373, 113);
  c.LineTo(407, 147);
  c.MoveTo(407, 113);
  c.LineTo(373, 147);
  // The name.
  c.Brush->Style = bsClear;
  c.Font->Color = clWhite;
  c.Font->Name = "WenQuanYi Micro Hei";
  c.Font->Height = -40;
  c.Font->Style = TFontStyles() << fsBold;
  c.TextOut(40, 236, "Kestavon 电学");
  c.Font->Style = TFontStyles();
  c.Font->Height = -20;
  c.TextOut(44, 292, "直流与交流电路实验室");
  c.Brush->Style = bsSolid;
  b.SaveToFile((dir + "/about.bmp").c_str());
}
