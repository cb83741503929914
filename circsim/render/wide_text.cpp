// UTF-16 text in a font of its own, the canvas's settings kept.
#include "circsim/render/renderer.h"

namespace circsim {

void text_out_w(TCanvas& dc, int x, int y, const char16_t* text, int count, int height, int weight, TColor color,
                int bk_mode, TColor bk_color, const AnsiString& face) {
  if (!text || count <= 0) return;
  // Copies, not pointers: the lines below change the canvas's own font and brush in place, and
  // these copies put them back at the end.
  const TFont font = *dc.Font;
  const TBrush brush = *dc.Brush;
  const int mode = dc.BkMode();
  dc.Font->Name = face;
  dc.Font->Height = height;
  dc.Font->Style.Clear();
  if (weight >= 700) dc.Font->Style << fsBold;
  dc.Font->Color = color;
  dc.Brush->Color = bk_color;
  dc.Brush->Style = bsSolid;
  dc.SetBkMode(bk_mode);
  std::u16string s;
  // count is an upper limit in UTF-16 units; a zero unit ends the text sooner.
  for (int k = 0; k < count && text[k] != 0; ++k) s.push_back(text[k]);
  dc.TextOutW(x, y, s);
  dc.Font->Assign(font);
  dc.Brush->Assign(brush);
  dc.SetBkMode(mode);
}

}  // namespace circsim
