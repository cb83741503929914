// The appearance page of the moving object dialog: the ball colour and its
// shaded preview, the picture with its transparent colour and GIF animation,
// and the copy of either preview on the physical page.
#include <cmath>
#include <cstdint>

#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/model/names.h"
#include "mechsim/model/object_pictures.h"
#include "mechsim/model/world.h"
#include "platform/vcl/application.h"
#include "platform/vcl/jpeg.h"

namespace mechsim {

using common::make_button;
using common::make_check;
using common::make_label;
using common::make_page_control;
using common::make_radio;
using common::make_slider;
using common::make_swatch;
using common::ROW_HEIGHT;

namespace {

// Resets the pen mode and brush style along with the colours, so what is drawn next starts from
// plain copying and a solid brush.
void fill(TCanvas& c, int width, int height, TColor colour) {
  c.Pen->Mode = pmCopy;
  c.Pen->Color = colour;
  c.Brush->Style = bsSolid;
  c.Brush->Color = colour;
  c.FillRect(Rect(0, 0, width, height));
}

// The image's picture at the control's size.
TCanvas& sized_canvas(TImage* image) {
  // Resizes only on a mismatch, so a finished drawing is kept. copy_preview depends on this, since
  // it fetches its source image through the same function.
  TBitmap* b = image->Picture->Bitmap;
  if (b->Width() != image->Width || b->Height() != image->Height) b->SetSize(image->Width, image->Height);
  return *b->Canvas;
}

}  // namespace

void TForm4::build_appearance_page() {
  TPanel* p = LookPage;
  make_label(p, "颜色:", 16, 13);
  Shape2 = make_swatch(p, "Shape2", 60, 10, 60, 22);
  Shape2->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { Shape2MouseUp(); };

  PageControl1 = make_page_control(p, "PageControl1", 8, 42, Pages->PageWidth() - 16, 392);
  TabSheet1 = PageControl1->AddPage("TabSheet1", "使用小球");
  TabSheet2 = PageControl1->AddPage("TabSheet2", "使用贴图");
  PageControl1->OnChange = [this](TObject*) { PageControl1Change(); };

  Image1 = new TImage(this);
  Image1->Parent = TabSheet1;
  Image1->Name = "Image1";
  Image1->SetBounds(10, 10, 288, 260);
  const char* colour_names[3] = {"红", "绿", "蓝"};
  // The sliders start at a light green. Each handler is attached after its slider has its starting
  // value, so ScrollBar1Change cannot run while the later sliders do not exist yet.
  const int starts[3] = {100, 255, 100};
  TTrackBar** bars[3] = {&ScrollBar1, &ScrollBar2, &ScrollBar3};
  for (int i = 0; i < 3; ++i) {
    make_label(TabSheet1, colour_names[i], 320, 34 + 60 * i);
    *bars[i] = make_slider(TabSheet1, (AnsiString("ScrollBar") + AnsiString(i + 1)).c_str(), 344, 28 + 60 * i, 240, 0,
                           255, starts[i]);
    (*bars[i])->OnChange = [this](TObject*) { ScrollBar1Change(); };
  }

  Image2 = new TImage(this);
  Image2->Parent = TabSheet2;
  Image2->Name = "Image2";
  Image2->SetBounds(10, 10, 289, 260);
  Image2->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { Image2MouseMove(x, y); };
  Image2->OnDblClick = [this](TObject*) { Image2DblClick(); };
  Button1 = make_button(TabSheet2, "Button1", "加载贴图", 320, 10, 110);
  Button2 = make_button(TabSheet2, "Button2", "清除贴图", 440, 10, 110);
  Button1->OnClick = [this](TObject*) { Button1Click(); };
  Button2->OnClick = [this](TObject*) { Button2Click(); };
  CheckBox11 = make_check(TabSheet2, "CheckBox11", "背景透明", 320, 52, 120, ROW_HEIGHT - 2);
  CheckBox11->OnClick = [this](TObject*) { CheckBox11Click(); };
  make_label(TabSheet2, "背景色：", 320, 88);
  Shape1 = make_swatch(TabSheet2, "Shape1", 390, 84, 60, 22);
  Shape1->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) { Shape1MouseUp(); };
  RadioButton9 = make_radio(TabSheet2, "RadioButton9", "始终静止", 320, 122, 120, ROW_HEIGHT - 2);
  RadioButton8 = make_radio(TabSheet2, "RadioButton8", "运行时动画", 320, 150, 120, ROW_HEIGHT - 2);
  RadioButton7 = make_radio(TabSheet2, "RadioButton7", "始终动画", 320, 178, 120, ROW_HEIGHT - 2);
  // gif_mode 0 means always still, 1 animated while the experiment runs, and 2 always animated.
  // The buttons write it straight into edit_rec.
  RadioButton9->OnClick = [this](TObject*) { edit_rec.gif_mode = 0; };
  RadioButton8->OnClick = [this](TObject*) { edit_rec.gif_mode = 1; };
  RadioButton7->OnClick = [this](TObject*) { edit_rec.gif_mode = 2; };
  speed_caption = make_label(TabSheet2, "动画速度：", 320, 214);
  speed_slow = make_label(TabSheet2, "慢", 320, 246);
  TrackBar1 = make_slider(TabSheet2, "TrackBar1", 342, 240, 200, 0, 20, 10);
  speed_fast = make_label(TabSheet2, "快", 548, 246);
  TrackBar1->OnChange = [this](TObject*) { TrackBar1Change(); };
  // The animation choices stay hidden until load_picture has read a GIF.
  RadioButton9->Visible = RadioButton8->Visible = RadioButton7->Visible = false;
  show_speed_controls(false);
}

void TForm4::show_speed_controls(bool shown) {
  speed_caption->Visible = shown;
  speed_slow->Visible = shown;
  speed_fast->Visible = shown;
  TrackBar1->Visible = shown;
}

// Draws a flat disc in a marker colour, then replaces only the marker pixels with shaded ones. The
// Ellipse call thus decides the outline, and the pixel loop needs no circle test of its own.
void TForm4::Draw_ball() {
  const int width = Image1->Width, height = Image1->Height;
  TCanvas& c = sized_canvas(Image1);
  const int cx = width / 2, cy = height / 2;
  const double mpp = w.metres_per_pixel;
  // The radius in pixels: 10 m at 0.5 m per pixel gives 20 + 1 = 21. Without a valid scale it
  // falls back to 3, which is also the smallest radius drawn.
  const double rpx = mpp > 0 ? std::trunc(edit_rec.r / mpp + 1) : 3;
  // The square never reaches past the preview, whatever the radius.
  const int R = rpx < 3 ? 3 : rpx > 4 * (width + height) ? 4 * (width + height) : static_cast<int>(rpx);
  const TColor background = ColorToRGB(w.canvas_colour);
  fill(c, width, height, background);
  const int red = ScrollBar1->Position, green = ScrollBar2->Position, blue = ScrollBar3->Position;
  // The bright point lies h pixels up and left of the centre, and each channel drops by a whole
  // step per pixel away from it. With R = 50, h is 10 and D is 60, so green 255 has step 4: at
  // distance 60 it is 255 - 240 + 50 = 65. A channel value below D has step 0 and stays flat. R is
  // at least 3, so D cannot be 0.
  const int h = R / 5, D = R + h;
  const int kr = red / D, kg = green / D, kb = blue / D;
  // The marker must differ from the background, or the loop would shade the background too. It is
  // red, or blue on a red background.
  const TColor marker = background == 0x0000FF ? TColor(0xFF0000) : TColor(0x0000FF);
  c.Pen->Color = marker;
  c.Brush->Color = marker;
  c.Ellipse(cx - R, cy - R, cx + R, cy + R);
  // The cut at 0 comes before the 50 is added, so the darkest value is 50 and the ball's edge does
  // not turn black. The sum is then held at 255.
  auto shade = [](int channel, int k, double d) {
    int v = static_cast<int>(std::trunc(channel - k * d));
    if (v < 0) v = 0;
    v += 50;
    return v > 255 ? 255 : v;
  };
  // Clipping to the preview keeps the pixel access inside the bitmap when the ball is larger than
  // the image.
  const int x0 = std::max(cx - R, 0), x1 = std::min(cx + R, width - 1);
  const int y0 = std::max(cy - R, 0), y1 = std::min(cy + R, height - 1);
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) {
      if (c.Pixel(x, y) != marker) continue;
      const double d = std::sqrt(double(x - (cx - h)) * (x - (cx - h)) + double(y - (cy - h)) * (y - (cy - h)));
      c.SetPixel(x, y, RGB(shade(red, kr, d), shade(green, kg, d), shade(blue, kb, d)));
    }
  Image1->Picture->Bitmap->Changed();
  copy_preview();
}

void TForm4::Draw_bit_image() {
  const int width = Image2->Width, height = Image2->Height;
  TCanvas& c = sized_canvas(Image2);
  fill(c, width, height, ColorToRGB(w.canvas_colour));
  if (!edit_rec.pic_name.IsEmpty()) {
    // Set again for each drawing, because the timer assigns a new frame to preview_bitmap before
    // it calls here.
    preview_bitmap->SetTransparent(CheckBox11->Checked);
    preview_bitmap->SetTransparentColor(Shape1->Colour());
    c.Draw(width / 2 - preview_bitmap->Width() / 2, height / 2 - preview_bitmap->Height() / 2, preview_bitmap.get());
    // The picture stays centred and the object's outline moves over it. In a preview 289 wide, a
    // picture 100 wide with pic_left -50 puts the centre at 144 - (50 - 50) = 144; with pic_left
    // -30 it is at 124.
    const double X = width / 2 - (pic_w / 2 + edit_rec.pic_left);
    const double Y = height / 2 - (pic_h / 2 + edit_rec.pic_top);
    const double r = w.metres_per_pixel > 0 ? edit_rec.r / w.metres_per_pixel : 0;
    // A white pen in XOR mode inverts what lies beneath, so the circle shows on light and dark
    // pictures alike.
    c.Pen->Color = clWhite;
    c.Pen->Mode = pmXor;
    c.Brush->Style = bsClear;
    if (r < 1e6)  // a circle beyond any screen draws nothing visible
      c.Ellipse(static_cast<int>(std::trunc(X - r)), static_cast<int>(std::trunc(Y - r)),
                static_cast<int>(std::trunc(X + r)), static_cast<int>(std::trunc(Y + r)));
    // Pen mode and brush style go back to normal, since the canvas keeps its settings between
    // drawings.
    c.Pen->Mode = pmCopy;
    c.Brush->Style = bsSolid;
  }
  Image2->Picture->Bitmap->Changed();
  copy_preview();
}

// Copies the middle of the shown page's image at its own scale. From the ball image of 288 by 260,
// a target of 160 by 160 takes columns 64 to 224 and rows 50 to 210.
void TForm4::copy_preview() {
  TImage* source = PageControl1->ActivePage() == TabSheet1 ? Image1 : Image2;
  const int w1 = source->Width, h1 = source->Height, w3 = Image3->Width, h3 = Image3->Height;
  TCanvas& dst = sized_canvas(Image3);
  dst.CopyMode = cmSrcCopy;
  dst.CopyRect(Rect(0, 0, w3, h3), &sized_canvas(source),
               Rect(w1 / 2 - w3 / 2, h1 / 2 - h3 / 2, w1 / 2 + w3 / 2, h1 / 2 + h3 / 2));
  Image3->Picture->Bitmap->Changed();
}

// Serves all three sliders. Red sits in the lowest byte, so 100, 255, 100 gives 100 + 65280 +
// 6553600 = 6618980.
void TForm4::ScrollBar1Change() {
  Shape2->SetColour((ScrollBar1->Position & 0xFF) + 256 * (ScrollBar2->Position & 0xFF) +
                    65536 * (ScrollBar3->Position & 0xFF));
  Draw_ball();
}

void TForm4::Shape2MouseUp() {
  if (!ColorDialog1->Execute()) return;
  const TColor c = ColorDialog1->Color;
  Shape2->SetColour(c);
  // Each slider that moves runs ScrollBar1Change, which redraws the ball, so no drawing call is
  // needed here.
  ScrollBar1->Position = GetRValue(c);
  ScrollBar2->Position = GetGValue(c);
  ScrollBar3->Position = GetBValue(c);
}

void TForm4::Shape1MouseUp() {
  if (!ColorDialog1->Execute()) return;
  Shape1->SetColour(ColorDialog1->Color);
  edit_rec.back_color = ColorDialog1->Color;
  Draw_bit_image();
}

// An interval of 0 stops the timer. A GIF with a single frame has nothing to animate and leaves
// the timer's settings alone.
void TForm4::set_gif_interval() {
  if (gif->FrameCount() > 1) {
    const unsigned interval = gif_interval(gif->FrameDelay(0), TrackBar1->Position);
    Timer1->Interval = interval;
    Timer1->Enabled = interval > 0;
  }
}

void TForm4::Button1Click() {
  if (!OpenPictureDialog1->Execute()) return;
  load_picture(OpenPictureDialog1->FileName);
}

// The moving objects' pictures together stay within what a document may
// hold; a picture beyond it is refused with a message.
bool TForm4::room_for_picture(std::uint64_t pixels) const {
  // The current slot is passed along because the new picture takes the place of the one this
  // object has, so the old one should not count against it.
  const std::uint64_t others = object_pictures_pixels(w, slot_valid() ? w.cur_index : -1);
  if (others + pixels <= MAX_OBJECT_PICTURE_PIXELS) return true;
  box_ok_only(tr(0, "图片太大：实验中运动对象的图片（动画的每一帧都计算在内）合起来太大，不能再加入这个图片。"),
              tr(0, "提示"));
  return false;
}

// Decodes into a local picture first. Name, offsets and colours go into edit_rec only after the
// file has been read and its size accepted, so a refused or broken file leaves them unchanged.
void TForm4::load_picture(const AnsiString& path) {
  show_speed_controls(false);
  TBitmap picture;
  bool animated = false;
  try {
    const AnsiString type = pic_type_of_file(path.SubString(1, 1000));
    if (type == "bmp") {
      picture.LoadFromFile(path);
    } else if (type == "jpg") {
      TJPEGImage jpeg;
      jpeg.LoadFromFile(path);
      jpeg.AssignTo(&picture);
    } else if (type == "gif") {
      TGIFImage loaded;
      loaded.LoadFromFile(path);
      // An animation counts with all its frames: ten frames of 100 by 80 make 80000 pixels.
      std::uint64_t frames = 0;
      for (int f = 0; f < loaded.FrameCount(); ++f)
        frames += std::uint64_t(loaded.Frame(f)->Width()) * std::uint64_t(loaded.Frame(f)->Height());
      // Tested before gif is replaced, so a refused animation leaves the current one in place.
      if (!room_for_picture(frames)) return;
      animated = true;
      gif->Assign(&loaded);
      if (gif->FrameCount() > 0) picture.Assign(gif->Frame(0));
      gif_frame = 0;
      set_gif_interval();
      RadioButton9->Visible = RadioButton8->Visible = RadioButton7->Visible = true;
      RadioButton7->Checked = true;
      // Set directly as well, so the mode does not depend on the Checked assignment above raising
      // a click.
      edit_rec.gif_mode = 2;
      show_speed_controls(true);
    }
  } catch (const std::exception&) {
    // The picture fields keep their values; the dialog stays open.
    box_ok_only(tr(0, "不能读取这个图片文件，它可能已经损坏，或者不是所选类型的图片。") + "\n" + path, tr(0, "提示"));
    return;
  }
  // A GIF has already been tested with its frames added up, so only still pictures are tested
  // here.
  if (!animated && !room_for_picture(std::uint64_t(picture.Width()) * std::uint64_t(picture.Height()))) return;
  CheckBox11->Checked = picture.Transparent();
  // An empty picture has no pixel to take a transparent colour from, so the swatch keeps its
  // colour.
  Shape1->SetColour(picture.Width() > 0 ? picture.TransparentColor() : Shape1->Colour());
  edit_rec.pic_name = path;
  edit_rec.pic_mode = 1;
  const int wd = picture.Width(), ht = picture.Height();
  // The offsets are measured from the object's centre: a picture of 100 by 80 gets left -50, top
  // -40, right 50 and bottom 40.
  edit_rec.pic_left = -(wd / 2);
  edit_rec.pic_top = -(ht / 2);
  edit_rec.pic_right = wd / 2;
  edit_rec.pic_bottom = ht / 2;
  pic_w = wd;
  pic_h = ht;
  edit_rec.transparent = CheckBox11->Checked ? 1 : 0;
  edit_rec.back_color = Shape1->Colour();
  preview_bitmap->Assign(&picture);
  Draw_bit_image();
}

// An empty name is the sign for no picture, and Draw_bit_image then paints only the background.
void TForm4::Button2Click() {
  edit_rec.pic_name = AnsiString();
  Draw_bit_image();
  show_speed_controls(false);
}

void TForm4::CheckBox11Click() {
  edit_rec.transparent = CheckBox11->Checked ? 1 : 0;
  Draw_bit_image();
}

void TForm4::TrackBar1Change() {
  // Position 0 would make gif_interval return 0 and stop the animation, so the slider is pushed to
  // 1.
  if (TrackBar1->Position == 0) {
    TrackBar1->Position = 1;  // runs this handler again
    return;
  }
  if (activated == 1 && edit_rec.pic_mode == 1 && pic_type_of_file(edit_rec.pic_name) == "gif") set_gif_interval();
}

void TForm4::Timer1Timer() {
  TPanel* page = Pages->ActivePage();
  // Only these two pages show a preview; on the others a tick does no work.
  if (page != LookPage && page != PhysPage) return;
  if (edit_rec.pic_mode != 1 || pic_type_of_file(edit_rec.pic_name) != "gif" || gif->FrameCount() < 1) return;
  if (RadioButton9->Checked) {
    preview_bitmap->Assign(gif->Frame(0));
  } else {
    // Testing before use wraps three frames as 0, 1, 2, 0, and also covers a frame number left
    // over from a longer animation.
    if (gif_frame >= gif->FrameCount()) gif_frame = 0;
    preview_bitmap->Assign(gif->Frame(gif_frame));
    ++gif_frame;
  }
  if (preview_bitmap->Width() != 0 && preview_bitmap->Height() != 0) Draw_bit_image();
}

// Remembers the mouse position, because the double-click event carries no coordinates.
void TForm4::Image2MouseMove(int x, int y) {
  mouse_x = x;
  mouse_y = y;
}

void TForm4::Image2DblClick() {
  // Moves the object's centre to the clicked point. With the preview 289 wide, a picture 100 wide
  // and a click at x = 164, pic_left is 144 - 164 - 50 = -70 and pic_right 30; Draw_bit_image then
  // finds its centre at 144 - (50 - 70) = 164.
  edit_rec.pic_left = Image2->Width / 2 - mouse_x - pic_w / 2;
  edit_rec.pic_right = edit_rec.pic_left + pic_w;
  edit_rec.pic_top = Image2->Height / 2 - mouse_y - pic_h / 2;
  edit_rec.pic_bottom = edit_rec.pic_top + pic_h;
  Draw_bit_image();
}

void TForm4::PageControl1Change() {
  if (PageControl1->ActivePage() == TabSheet1) {
    fill(sized_canvas(Image1), Image1->Width, Image1->Height, ColorToRGB(w.canvas_colour));
    Draw_ball();
  }
  // The picture page is not redrawn on a switch, because Image2 still holds its last drawing and
  // copying it is enough.
  copy_preview();
}

void TForm4::Image3Click() { Pages->SetActivePage(LookPage); }

}  // namespace mechsim
