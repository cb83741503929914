/*
 * Paints each canvas cursor into a small bitmap and stores the resulting handle in the screen's
 * cursor table. install_canvas_cursors fills the bitmap with a key colour, draws a cross or an
 * arrow, lets glyph add its picture on top, and then makes the key colour transparent. The steps
 * share one canvas, so the pen and brush of one carry over into the next. Image1MouseMove calls it
 * before choosing a cursor, so the slots are filled before one is shown.
 */
#include "geomsim/mainwindow/canvas_cursors.h"

#include "platform/vcl/cursor_picture.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/graphics.h"

namespace geomsim {
namespace {

// The shapes are drawn in black and white only, so making this colour transparent removes just the
// background.
constexpr TColor kKey = static_cast<TColor>(0xFF00FF);
constexpr int kSide = 32;

// A cross hair with its hot spot at (8, 8), for the tools that build.
void cross(TCanvas* c) {
  c->Pen->Color = clBlack;
  // LineTo leaves out its end pixel: the stroke covers 0 to 16, with 8 in the middle.
  c->MoveTo(8, 0);
  c->LineTo(8, 17);
  c->MoveTo(0, 8);
  c->LineTo(17, 8);
}

// An arrow with its tip at (0, 0), outlined in white, for the select tool.
void arrow(TCanvas* c) {
  const TPoint pts[] = {{0, 0}, {0, 15}, {4, 11}, {7, 17}, {9, 16}, {6, 10}, {11, 10}};
  c->Pen->Color = clWhite;
  c->Brush->Color = clBlack;
  c->Brush->Style = bsSolid;
  c->Polygon(pts, 7);
}

// The small picture of what the cursor is about, in the lower right.
void glyph(TCanvas* c, int slot) {
  // Replaces the white pen and solid brush that arrow leaves behind; otherwise the outlines would
  // be white and the open shapes filled.
  c->Pen->Color = clBlack;
  c->Brush->Style = bsClear;
  const int x = 14, y = 16;
  switch (slot) {
    case CURSOR_POINT:
    case CURSOR_SELECT_POINT:
      c->Brush->Color = clBlack;
      c->Brush->Style = bsSolid;
      c->Ellipse(x + 4, y + 4, x + 10, y + 10);
      break;
    case CURSOR_POINT_ON:
      c->MoveTo(x, y + 12);
      c->LineTo(x + 16, y + 2);
      c->Brush->Color = clBlack;
      c->Brush->Style = bsSolid;
      c->Ellipse(x + 5, y + 4, x + 11, y + 10);
      break;
    case CURSOR_LINE:
    case CURSOR_SELECT_LINE:
      c->MoveTo(x, y + 12);
      c->LineTo(x + 16, y + 2);
      break;
    case CURSOR_CIRCLE:
    case CURSOR_SELECT_CIRCLE: c->Ellipse(x + 2, y + 1, x + 15, y + 14); break;
    // The arc runs counterclockwise from its right end to its left end, which gives the upper half
    // of the circle.
    case CURSOR_SELECT_ARC: c->Arc(x + 2, y + 1, x + 15, y + 14, x + 15, y + 8, x + 2, y + 8); break;
    case CURSOR_SELECT_GRAPH:
    case CURSOR_SELECT_CURVE: {
      const TPoint wave[] = {{x, y + 10}, {x + 4, y + 2}, {x + 8, y + 8}, {x + 12, y + 2}, {x + 16, y + 10}};
      c->Polyline(wave, 5);
      if (slot == CURSOR_SELECT_CURVE) c->Ellipse(x + 6, y + 10, x + 11, y + 15);
      break;
    }
    case CURSOR_TEXT:
    case CURSOR_POINT_LABEL:
    case CURSOR_LINE_LABEL:
    case CURSOR_CIRCLE_LABEL:
    case CURSOR_ARC_LABEL:
      // A letter A: the text, or the name label of the object beside it.
      c->MoveTo(x + 1, y + 14);
      c->LineTo(x + 6, y + 1);
      c->LineTo(x + 11, y + 14);
      c->MoveTo(x + 3, y + 9);
      c->LineTo(x + 10, y + 9);
      if (slot == CURSOR_LINE_LABEL) {
        c->MoveTo(x + 11, y + 14);
        c->LineTo(x + 17, y + 8);
      } else if (slot == CURSOR_CIRCLE_LABEL || slot == CURSOR_ARC_LABEL) {
        c->Arc(x + 10, y + 6, x + 18, y + 14, x + 18, y + 10, x + 10, y + 10);
      } else if (slot == CURSOR_POINT_LABEL) {
        c->Brush->Color = clBlack;
        c->Brush->Style = bsSolid;
        c->Ellipse(x + 12, y + 10, x + 16, y + 14);
      }
      break;
    case CURSOR_PICTURE:
      c->Rectangle(x, y + 2, x + 16, y + 14);
      c->MoveTo(x + 2, y + 12);
      c->LineTo(x + 7, y + 6);
      c->LineTo(x + 10, y + 9);
      c->LineTo(x + 14, y + 5);
      break;
    case CURSOR_BUTTON:
      c->Rectangle(x, y + 3, x + 17, y + 13);
      c->Rectangle(x + 2, y + 5, x + 15, y + 11);
      break;
    default: break;
  }
}

}  // namespace

void install_canvas_cursors() {
  static bool installed = false;
  if (installed) return;
  // Set before the loop, so a cursor that could not be made is not tried again.
  installed = true;
  for (int slot = CURSOR_POINT; slot <= CURSOR_ARC_LABEL; ++slot) {
    TBitmap pic(kSide, kSide);
    TCanvas* c = pic.Canvas;
    c->Brush->Color = kKey;
    c->FillRect(Rect(0, 0, kSide, kSide));
    // CURSOR_TEXT and CURSOR_POINT_ON are named because the numeric order alone would give them
    // the wrong shape.
    const bool selecting = slot == CURSOR_TEXT || (slot >= CURSOR_SELECT_POINT && slot != CURSOR_POINT_ON);
    if (selecting) arrow(c);
    else cross(c);
    glyph(c, slot);
    pic.SetTransparentColor(kKey);
    pic.SetTransparent(true);
    const int hot = selecting ? 0 : 8;
    // A null handle leaves the slot as it was.
    if (HCURSOR h = CreateCursorFromBitmap(pic, hot, hot)) Screen->Cursors[slot] = h;
  }
}

}  // namespace geomsim
