/*
 * Runs a small tool window for drawing and erasing freehand over a host's picture. Strokes go to
 * an overlay bitmap whose blank pixels hold one reserved colour, and the host paints it over its
 * own drawing through draw_board_to. The buttons arm the pen or the eraser (state 1), a press
 * starts the stroke (state 2), moves draw or erase while it lasts, and the release goes back to 1.
 * The overlay is made on the first show; until then the mouse, clear and paint calls return at
 * once. A rectangle around the ink limits what is painted.
 */
#include "common/dialogs/drawing_board.h"

#include <algorithm>
#include <cmath>

#include "common/dialogs/dialog_controls.h"
#include "platform/vcl/cursor_picture.h"

namespace common {

namespace {

// Indexed by the item number of ComboBox2, so the order and count must match the items added in
// the constructor; the default index 2 gives width 5.
constexpr int PEN_WIDTHS[] = {1, 3, 5, 7};
constexpr int PEN_WIDTH_DEFAULT_INDEX = 2;
// Glyph background; the bottom-left pixel's colour is left out when drawn.
constexpr TColor GLYPH_KEY = clFuchsia;

// The offset places the same picture in a glyph or a cursor. Its tip is at (ox, oy + 18), which
// the cursor's hot spot depends on.
void draw_pen_picture(TCanvas* c, int ox, int oy) {
  // A pencil from top right down to its tip at the bottom left.
  c->Pen->Width = 1;
  c->Pen->Color = clBlack;
  c->Brush->Color = clYellow;
  const TPoint body[] = {{ox + 3, oy + 12}, {ox + 12, oy + 3}, {ox + 15, oy + 6}, {ox + 6, oy + 15}};
  c->Polygon(body, 4);
  c->Brush->Color = clBlack;
  const TPoint tip[] = {{ox + 0, oy + 18}, {ox + 3, oy + 12}, {ox + 6, oy + 15}};
  c->Polygon(tip, 3);
}

// Three polygons make a block seen at an angle: white top, pink side and front.
void draw_eraser_picture(TCanvas* c, int ox, int oy) {
  c->Pen->Width = 1;
  c->Pen->Color = clBlack;
  c->Brush->Color = clWhite;
  const TPoint top[] = {{ox + 1, oy + 12}, {ox + 9, oy + 4}, {ox + 17, oy + 4}, {ox + 9, oy + 12}};
  c->Polygon(top, 4);
  c->Brush->Color = RGB(240, 128, 128);
  const TPoint side[] = {{ox + 1, oy + 12}, {ox + 9, oy + 12}, {ox + 9, oy + 17}, {ox + 1, oy + 17}};
  c->Polygon(side, 4);
  const TPoint front[] = {{ox + 9, oy + 12}, {ox + 17, oy + 4}, {ox + 17, oy + 9}, {ox + 9, oy + 17}};
  c->Polygon(front, 4);
}

// Covers the whole glyph with the key colour. A picture drawn afterwards must leave the
// bottom-left pixel alone, since that pixel decides which colour is left out.
void fill_glyph(TBitmap* g, int w, int h) {
  g->SetSize(w, h);
  g->Canvas->Brush->Color = GLYPH_KEY;
  g->Canvas->FillRect(Rect(0, 0, w, h));
}

}  // namespace

// One shared instance, made on the first call, stands in for a missing host, so host_ is never
// null and its callers need no test.
DrawingBoardHost& no_drawing_board_host() {
  static DrawingBoardHost host;
  return host;
}

TForm43::TForm43(TComponent* owner, DrawingBoardOptions options)
    : TForm(owner), options_(std::move(options)), host_(&no_drawing_board_host()) {
  // At least one eraser must remain: with an empty list the clamp below would get an upper bound
  // of -1, under its lower bound of 0, which is undefined.
  if (options_.erasers.empty()) options_.erasers = DrawingBoardOptions{}.erasers;
  // With three erasers, an index of 7 becomes 2 and -1 becomes 0, so the index can be used on the
  // list without further checks.
  options_.eraser_default_index =
      std::clamp(options_.eraser_default_index, 0, static_cast<int>(options_.erasers.size()) - 1);

  Name = "Form43";
  Caption = "画板";
  ClientWidth = 120;
  ClientHeight = 236;
  BorderStyle = bsToolWindow;
  FormStyle = fsStayOnTop;

  SpeedButton1 = make_speed_button(this, "", "", 8, 8, 50, 30);
  SpeedButton1->Hint = "画笔";
  SpeedButton1->ShowHint = true;
  // The pen and eraser buttons share this group, so pressing one releases the other.
  SpeedButton1->GroupIndex = 1;
  SpeedButton1->Down = options_.arm_pen_on_show;
  fill_glyph(SpeedButton1->Glyph, 20, 20);
  // The offset of 1 puts the tip at (1, 19), just beside the bottom-left pixel (0, 19) that has to
  // keep the key colour.
  draw_pen_picture(SpeedButton1->Glyph->Canvas, 1, 1);
  SpeedButton1->GlyphChanged();
  SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };

  SpeedButton2 = make_speed_button(this, "", "", 62, 8, 50, 30);
  SpeedButton2->Hint = "橡皮";
  SpeedButton2->ShowHint = true;
  SpeedButton2->GroupIndex = 1;
  fill_glyph(SpeedButton2->Glyph, 20, 20);
  draw_eraser_picture(SpeedButton2->Glyph->Canvas, 1, 1);
  SpeedButton2->GlyphChanged();
  SpeedButton2->OnClick = [this](TObject* s) { SpeedButton2Click(s); };

  SpeedButton3 = make_speed_button(this, "", "", 8, 44, 104, 26);
  SpeedButton3->Caption = "    颜色";
  SpeedButton3->OnClick = [this](TObject* s) { SpeedButton3Click(s); };

  Label2 = make_label(this, "画笔宽度：", 8, 78);
  // This style lets the user type in the box, and typed text may leave no item selected;
  // ComboBox2Change allows for that.
  ComboBox2 = make_combo(this, "", 8, 94, 104, csDropDown);
  for (const char* item : {"细", "粗1", "粗2", "粗3"}) ComboBox2->Items->Add(item);
  ComboBox2->ItemIndex = PEN_WIDTH_DEFAULT_INDEX;
  // Both events lead to one handler, which only copies the current selection, so running it twice
  // for one choice changes nothing.
  ComboBox2->OnChange = [this](TObject* s) { ComboBox2Change(s); };
  ComboBox2->OnSelect = [this](TObject* s) { ComboBox2Change(s); };

  CheckBox1 = new TCheckBox(this);
  CheckBox1->Parent = this;
  CheckBox1->Caption = options_.show_strokes_caption;
  CheckBox1->SetBounds(8, 122, 108, 20);
  CheckBox1->OnClick = [this](TObject* s) { CheckBox1Click(s); };

  Label1 = make_label(this, "橡皮大小：", 8, 150);
  ComboBox1 = make_combo(this, "", 8, 166, 104, csDropDownList);
  for (const EraserChoice& e : options_.erasers) ComboBox1->Items->Add(e.caption);
  ComboBox1->ItemIndex = options_.eraser_default_index;
  ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
  ComboBox1->OnSelect = [this](TObject* s) { ComboBox1Change(s); };

  Button1 = new TButton(this);
  Button1->Parent = this;
  Button1->Caption = "清除画板";
  Button1->SetBounds(8, 200, 104, 28);
  Button1->OnClick = [this](TObject* s) { Button1Click(s); };

  ColorDialog1 = new TColorDialog(this);

  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  // Comes last because it runs the OnCreate handler, and FormCreate paints on SpeedButton3, which
  // must exist by then.
  DoCreate();
}

TForm43::~TForm43() = default;

void TForm43::set_host(DrawingBoardHost* host) {
  host_ = host ? host : &no_drawing_board_host();
  // Once an overlay exists the size fields describe that bitmap, so a new host must not change
  // them here; grow_overlay_to_host adapts both together.
  if (!overlay_) overlay_size_from_host();
}

// With the default options an image of 1500 x 900 gives an overlay of 1500 x 1000: the width comes
// from the image, the height from the minimum.
void TForm43::overlay_size_from_host() {
  if (options_.overlay_from_image) {
    overlay_width = std::max(host_->image_width() + options_.overlay_extra_width, options_.overlay_min_width);
    overlay_height = std::max(host_->image_height() + options_.overlay_extra_height, options_.overlay_min_height);
  } else {
    overlay_width = options_.overlay_min_width;
    overlay_height = options_.overlay_min_height;
  }
  // Keeps both sides positive even when the minimum is 0 and the host has no image yet.
  overlay_width = std::max(overlay_width, 1);
  overlay_height = std::max(overlay_height, 1);
}

// Puts the state at its starting values before anything reads them: the pen colour must be set
// before paint_colour_glyph. pen_width and eraser_size start at 1 although the boxes already show
// a choice; arming a mode reads the box.
void TForm43::FormCreate(TObject*) {
  last_x = last_y = 0;
  transparent_colour = RGB(0, 0, 2);
  pen_colour = clRed;
  pen_state = eraser_state = 0;
  cursor_id = 0;
  pen_width = 1;
  eraser_size = 1;
  overlay_.reset();
  scene_cache_.reset();
  shown_once_ = false;
  overlay_size_from_host();
  load_cursors();
  paint_colour_glyph();
}

void TForm43::load_cursors() {
  TBitmap pen(20, 20);
  pen.Canvas->Brush->Color = GLYPH_KEY;
  pen.Canvas->FillRect(Rect(0, 0, 20, 20));
  draw_pen_picture(pen.Canvas, 0, 1);
  pen.SetTransparentColor(GLYPH_KEY);
  pen.SetTransparent(true);
  // The picture was drawn at offset (0, 1), so its tip and the hot spot are both at (0, 19). If no
  // cursor could be made, the table entry stays as it was.
  if (HCURSOR c = CreateCursorFromBitmap(pen, 0, 19)) Screen->Cursors[PEN_CURSOR_ID] = c;

  // Each eraser cursor outlines the square it erases, the hot spot on the point.
  const bool centred = options_.eraser_shape == EraserShape::centred;
  for (std::size_t i = 0; i < options_.erasers.size(); ++i) {
    // A size below 1 would give a bitmap without usable sides.
    const int s = std::max(1, options_.erasers[i].size);
    // lo and hi are the edges relative to the mouse point, matching erase_square. For size 10,
    // centred gives -10 to 11, side 21 and hot spot 10; from the corner gives -1 to 10, side 11
    // and hot spot 1.
    const int lo = centred ? -s : -1;
    const int hi = centred ? s + 1 : s;
    const int side = hi - lo;
    TBitmap pic(side, side);
    pic.Canvas->Brush->Color = GLYPH_KEY;
    pic.Canvas->FillRect(Rect(0, 0, side, side));
    pic.Canvas->Brush->Color = clBlack;
    pic.Canvas->FrameRect(Rect(0, 0, side, side));
    pic.SetTransparentColor(GLYPH_KEY);
    pic.SetTransparent(true);
    if (HCURSOR c = CreateCursorFromBitmap(pic, -lo, -lo))
      Screen->Cursors[FIRST_ERASER_CURSOR_ID + static_cast<int>(i)] = c;
  }
}

void TForm43::paint_colour_glyph() {
  // The colour button shows the pen colour.
  fill_glyph(SpeedButton3->Glyph, 16, 16);
  TCanvas* c = SpeedButton3->Glyph->Canvas;
  c->Pen->Color = clBlack;
  c->Pen->Width = 1;
  c->Brush->Color = pen_colour;
  // Leaves a one-pixel margin in the key colour, the bottom-left pixel included, so the pen colour
  // is never taken for the transparent one.
  c->Rectangle(1, 1, 15, 15);
  SpeedButton3->GlyphChanged();
}

// An empty sheet of the overlay's size: every pixel the transparent colour.
std::unique_ptr<TBitmap> TForm43::empty_sheet() const {
  auto sheet = std::make_unique<TBitmap>(overlay_width, overlay_height);
  // 32 bits keep the reserved colour exact. At 16 bits its blue value of 2 would become 0, and
  // black ink could no longer be told from an empty pixel.
  sheet->SetPixelFormat(pf32bit);
  sheet->SetTransparentColor(transparent_colour);
  sheet->SetTransparent(true);
  sheet->Canvas->Brush->Style = bsSolid;
  sheet->Canvas->Brush->Color = transparent_colour;
  sheet->Canvas->FillRect(Rect(0, 0, overlay_width, overlay_height));
  return sheet;
}

// Starts from a blank sheet, dropping any ink. The ink bounds are reset with it, and the scene
// cache is left as an empty bitmap.
void TForm43::create_overlay() {
  overlay_size_from_host();
  overlay_ = empty_sheet();
  inked_ = TRect{};
  scene_cache_ = std::make_unique<TBitmap>();
}

// A host window made bigger after the board first showed has canvas beyond
// the overlay; a stroke begun there grows the overlay, keeping its ink.
void TForm43::grow_overlay_to_host() {
  // An overlay of fixed size never grows.
  if (!overlay_ || !options_.overlay_from_image) return;
  const int old_w = overlay_->Width(), old_h = overlay_->Height();
  overlay_size_from_host();
  // The overlay may grow but not shrink: if it is 1500 wide and the host now asks for 1300, it
  // stays at 1500 and keeps the ink on its right side.
  overlay_width = std::max(overlay_width, old_w);
  overlay_height = std::max(overlay_height, old_h);
  if (overlay_width == old_w && overlay_height == old_h) return;
  auto grown = empty_sheet();
  // The old sheet goes to the same origin, so ink coordinates and inked_ remain valid.
  grown->Canvas->CopyRect(Rect(0, 0, old_w, old_h), overlay_->Canvas, Rect(0, 0, old_w, old_h));
  overlay_ = std::move(grown);
}

void TForm43::FormShow(TObject*) {
  pen_state = eraser_state = 0;
  if (options_.arm_pen_on_show) {
    SpeedButton1->Down = true;
    // Setting Down only changes how the button looks; the handler is called to arm the pen.
    SpeedButton1Click(SpeedButton1);
  } else {
    cursor_id = 0;
    // Both up until one is chosen; the chosen one then stays down until the
    // other is, as its mode stays armed.
    SpeedButton1->AllowAllUp = true;
    SpeedButton1->Down = false;
    SpeedButton2->Down = false;
    SpeedButton1->AllowAllUp = false;
  }
  // Later shows skip this, so ink from an earlier session is still there when the board opens
  // again.
  if (!shown_once_) {
    shown_once_ = true;
    create_overlay();
  }
  const TRect h = host_->window_bounds();
  // From the right, a host at left 100 and 1000 wide, a board 130 wide and dx 69 give 100 + 1000 -
  // 130 - 69 = 901.
  const int left =
      options_.place_from_right ? h.Left + h.Width() - Width() - options_.place_dx : h.Left + options_.place_dx;
  Left = std::max(0, left);
  Top = std::max(0, h.Top + options_.place_dy);
  if (options_.select_boxes_on_show) {
    if (ComboBox2->ItemIndex < 0) {
      // Selecting an item from code does not run the change handler, so the width is set by hand
      // as well; the eraser box below is treated alike.
      ComboBox2->ItemIndex = PEN_WIDTH_DEFAULT_INDEX;
      pen_width = PEN_WIDTHS[PEN_WIDTH_DEFAULT_INDEX];
    }
    if (ComboBox1->ItemIndex < 0) {
      ComboBox1->ItemIndex = options_.eraser_default_index;
      eraser_size = options_.erasers[static_cast<std::size_t>(options_.eraser_default_index)].size;
    }
  }
  // Told last, when the mode, overlay and position are settled.
  host_->board_shown();
}

void TForm43::FormClose(TObject*, TCloseAction&) {
  // Both modes end before the host is called, so is_armed is already false inside board_closed.
  // The overlay is kept, and its ink can still be painted.
  pen_state = eraser_state = 0;
  cursor_id = 0;
  host_->set_image_cursor(crDefault);
  host_->board_closed();
  if (options_.redraw_on_close) host_->redraw();
}

void TForm43::SpeedButton1Click(TObject*) {
  eraser_state = 0;
  pen_state = 1;
  // Reads the width box again, because a stroke's width comes from pen_width and not from the box.
  ComboBox2Change(ComboBox2);
  cursor_id = PEN_CURSOR_ID;
  Label2->Enabled = true;
  CheckBox1->Enabled = true;
  SpeedButton3->Enabled = true;
  // With the check box ticked the width follows the mouse speed, so choosing one has no effect.
  ComboBox2->Enabled = !CheckBox1->Checked;
  Label1->Enabled = false;
  ComboBox1->Enabled = false;
}

void TForm43::SpeedButton2Click(TObject*) {
  pen_state = 0;
  eraser_state = 1;
  // Must run before the cursor is taken, as it sets eraser_cursor_id to suit the selected size.
  ComboBox1Change(ComboBox1);
  cursor_id = eraser_cursor_id;
  Label1->Enabled = true;
  ComboBox1->Enabled = true;
  Label2->Enabled = false;
  ComboBox2->Enabled = false;
  CheckBox1->Enabled = false;
  SpeedButton3->Enabled = false;
}

void TForm43::ComboBox2Change(TObject*) {
  const int i = ComboBox2->ItemIndex;
  // With no item selected the index is -1 and the previous width stays in force.
  if (i >= 0 && i < static_cast<int>(std::size(PEN_WIDTHS))) pen_width = PEN_WIDTHS[i];
}

void TForm43::ComboBox1Change(TObject*) {
  const int i = ComboBox1->ItemIndex;
  if (i < 0 || i >= static_cast<int>(options_.erasers.size())) return;
  eraser_size = options_.erasers[static_cast<std::size_t>(i)].size;
  // Relies on load_cursors having numbered the cursors in the same order: the third eraser has
  // index 2 and cursor 1003.
  eraser_cursor_id = static_cast<short>(FIRST_ERASER_CURSOR_ID + i);
  cursor_id = eraser_cursor_id;
}

void TForm43::CheckBox1Click(TObject*) { ComboBox2->Enabled = !CheckBox1->Checked; }

void TForm43::SpeedButton3Click(TObject*) {
  ColorDialog1->Color = pen_colour;
  if (ColorDialog1->Execute()) {
    pen_colour = ColorDialog1->Color;
    paint_colour_glyph();
  }
}

void TForm43::Button1Click(TObject*) {
  clear_board();
  host_->redraw();
}

// Repaints the existing bitmap instead of replacing it, so a pointer obtained from overlay() stays
// valid.
void TForm43::clear_board() {
  if (!overlay_) return;
  TCanvas* c = overlay_->Canvas;
  c->Brush->Style = bsSolid;
  c->Brush->Color = transparent_colour;
  c->FillRect(Rect(0, 0, overlay_->Width(), overlay_->Height()));
  // Reset before the redraw, since the host paints through draw_board_to, which reads these
  // bounds.
  inked_ = TRect{};
  host_->redraw();
}

void TForm43::draw_board_to(TCanvas* canvas) const {
  if (!overlay_ || !canvas || inked_.Right <= inked_.Left || inked_.Bottom <= inked_.Top) return;
  canvas->DrawPart(0, 0, overlay_.get(), inked_);
}

// Widens the ink bounds by one pen segment. For width 5 the margin is 7, so a line from (10, 10)
// to (20, 15) gives left 3, top 3, right 28, bottom 23; the extra 1 is there because right and
// bottom are exclusive.
void TForm43::ink_segment(TPoint a, TPoint b, int width) {
  const int grow = std::max(width, 1) + 2;
  const TRect r{std::min(a.x, b.x) - grow, std::min(a.y, b.y) - grow, std::max(a.x, b.x) + grow + 1,
                std::max(a.y, b.y) + grow + 1};
  // The first segment replaces the empty rectangle; merging with it would stretch the bounds to
  // the origin.
  if (inked_.Right <= inked_.Left || inked_.Bottom <= inked_.Top) {
    inked_ = r;
    return;
  }
  inked_ = TRect{std::min(inked_.Left, r.Left), std::min(inked_.Top, r.Top), std::max(inked_.Right, r.Right),
                 std::max(inked_.Bottom, r.Bottom)};
}

void TForm43::erase_square(int x, int y) {
  TCanvas* c = overlay_->Canvas;
  // FillRect uses only the brush; the pen is set for the polygons erase_band draws next, whose
  // outlines would otherwise keep the last stroke's colour.
  c->Pen->Style = psSolid;
  c->Pen->Width = 1;
  c->Pen->Color = transparent_colour;
  c->Brush->Style = bsSolid;
  c->Brush->Color = transparent_colour;
  const int s = eraser_size;
  // At (50, 50) with size 10 this clears pixels 40 to 60 each way; the corner shape below clears
  // 49 to 59.
  if (options_.eraser_shape == EraserShape::centred) c->FillRect(Rect(x - s, y - s, x + s + 1, y + s + 1));
  else c->FillRect(Rect(x - 1, y - 1, x + s, y + s));
}

// Needs the pen and brush left by erase_square, and last_x and last_y still at the previous point.
void TForm43::erase_band(int x, int y) {
  // Two quadrilaterals between the previous and the new square leave no gap
  // however far the mouse went between two events.
  const bool centred = options_.eraser_shape == EraserShape::centred;
  const int lo = centred ? -eraser_size : -1;
  const int hi = eraser_size;
  const int lx = last_x, ly = last_y;
  TCanvas* c = overlay_->Canvas;
  // Each quadrilateral sweeps one diagonal of the square along the path. When the mouse moves
  // along a diagonal, that one collapses to a line and the other covers the band.
  const TPoint a[] = {{x + lo, y + lo}, {x + hi, y + hi}, {lx + hi, ly + hi}, {lx + lo, ly + lo}};
  const TPoint b[] = {{x + hi, y + lo}, {x + lo, y + hi}, {lx + lo, ly + hi}, {lx + hi, ly + lo}};
  c->Polygon(a, 4);
  c->Polygon(b, 4);
}

void TForm43::board_mouse_down(int x, int y) {
  if (!overlay_) return;
  // Has to happen before the canvas is fetched: growing replaces the bitmap, and pen settings made
  // on the old canvas would be lost.
  if (pen_state == 1 || eraser_state == 1) grow_overlay_to_host();
  if (pen_state == 1) {
    TCanvas* c = overlay_->Canvas;
    c->Pen->Style = psSolid;
    c->Pen->Color = pen_colour;
    c->Pen->Width = pen_width;
    c->MoveTo(x, y);
    // Remembered for ink_segment, which needs both ends of the next line. A press without a move
    // leaves no pen mark.
    pen_at_ = TPoint{x, y};
    if (CheckBox1->Checked) {
      last_x = x;
      last_y = y;
    }
    pen_state = 2;
  } else if (eraser_state == 1) {
    if (options_.eraser_dot_on_press) erase_square(x, y);
    else {
      TCanvas* c = overlay_->Canvas;
      c->Pen->Color = transparent_colour;
      c->Brush->Color = transparent_colour;
    }
    last_x = x;
    last_y = y;
    eraser_state = 2;
  }
}

void TForm43::board_mouse_move(int x, int y) {
  if (!overlay_) return;
  if (pen_state == 2) {
    TCanvas* c = overlay_->Canvas;
    const bool speed_width = CheckBox1->Checked;
    if (speed_width) {
      const double dx = x - last_x, dy = y - last_y;
      const double d = std::sqrt(dx * dx + dy * dy);
      // The faster the mouse, the thinner the line: 0 pixels since the last event give width 10,
      // 10 give 6 and 20 give 2. At 30 the result is -2, which is skipped, so the previous width
      // stays.
      const int w = static_cast<int>(10.0 - 0.4 * d);  // toward zero
      if (w >= 0) c->Pen->Width = w;
    }
    c->LineTo(x, y);
    ink_segment(pen_at_, TPoint{x, y}, c->Pen->Width);
    pen_at_ = TPoint{x, y};
    if (speed_width) {
      last_x = x;
      last_y = y;
    }
  } else if (eraser_state == 2) {
    erase_square(x, y);
    erase_band(x, y);
    // Updated only after the band is drawn, which spans from the old point to the new one.
    last_x = x;
    last_y = y;
  }
}

void TForm43::board_mouse_up(int, int) {
  if (!overlay_) return;
  // Returns to armed rather than off, so the next press starts another stroke without a click on
  // the button.
  if (pen_state == 2) pen_state = 1;
  else if (eraser_state == 2) eraser_state = 1;
}

}  // namespace common
