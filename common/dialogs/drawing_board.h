#pragma once
// The drawing board ("画板"): a small tool window that lets a teacher write
// and erase freehand over a laboratory's canvas without touching the
// experiment. Strokes go into an overlay bitmap kept by the board; the host
// paints the overlay over its own drawing (draw_board_to) and forwards the
// mouse events of its drawing image while the board is in use.
//
// The laboratories differ in the overlay's size, where the board opens, the
// eraser's sizes and shape, and what the board's show and close ask of them;
// those are DrawingBoardOptions. What the board calls back on its host goes
// through DrawingBoardHost, whose defaults do nothing.
#include <memory>
#include <vector>

#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/graphics.h"

namespace common {

// What the board asks of the laboratory's main window.
class DrawingBoardHost {
public:
  virtual ~DrawingBoardHost() = default;
  // The host's full redraw (which paints the overlay with draw_board_to).
  virtual void redraw() {}
  // Size of the host's drawing image, 0 when it has none yet.
  virtual int image_width() const { return 0; }
  virtual int image_height() const { return 0; }
  // The host window's bounds on the screen; the board opens relative to them.
  virtual TRect window_bounds() const { return TRect{}; }
  // The cursor of the host's drawing image (crDefault when the board closes).
  virtual void set_image_cursor(TCursor) {}
  // The board was shown or closed (a host may pause its simulation meanwhile).
  virtual void board_shown() {}
  virtual void board_closed() {}
};

// The host used until one is installed: does nothing.
DrawingBoardHost& no_drawing_board_host();

// The eraser's square: from one pixel above and left of the point to `size`
// pixels below and right of it, or centred on the point with half-size `size`.
enum class EraserShape { from_corner, centred };

struct EraserChoice {
  const char* caption;
  int size;
};

struct DrawingBoardOptions {
  // Overlay size: the drawing image's size plus the extra, raised to the
  // minimum; or, when not taken from the image, exactly the minimum.
  bool overlay_from_image = true;
  int overlay_min_width = 1200;
  int overlay_min_height = 1000;
  int overlay_extra_width = 0;
  int overlay_extra_height = 0;
  // Where the board opens: host left + dx (or, from the right, host left +
  // host width - board width - dx) and host top + dy, each at least 0.
  bool place_from_right = false;
  int place_dx = 69;
  int place_dy = 86;
  // On each show, give an unselected width or size box its default item.
  bool select_boxes_on_show = true;
  // Showing arms the pen; else it ends both modes until a button is chosen.
  bool arm_pen_on_show = true;
  const char* show_strokes_caption = "显示笔迹";
  std::vector<EraserChoice> erasers{{"小", 10}, {"中", 22}, {"大", 32}};
  int eraser_default_index = 1;
  EraserShape eraser_shape = EraserShape::from_corner;
  // A press with the eraser already erases under the point (else from the first move on).
  bool eraser_dot_on_press = true;
  // Closing the board asks the host for a redraw.
  bool redraw_on_close = false;
};

// Cursor ids the host gives its drawing image after a press.
inline constexpr short PEN_CURSOR_ID = 1000;
inline constexpr short FIRST_ERASER_CURSOR_ID = 1001;  // one per eraser choice, in order

class TForm43 : public TForm {
public:
  explicit TForm43(TComponent* owner, DrawingBoardOptions options = {});
  ~TForm43() override;

  // The host is not owned; null restores the do-nothing host.
  void set_host(DrawingBoardHost* host);
  DrawingBoardHost& host() const { return *host_; }
  const DrawingBoardOptions& options() const { return options_; }

  // ---- operations the host calls (drawing-image pixels) ------------------
  void board_mouse_down(int x, int y);
  void board_mouse_move(int x, int y);
  void board_mouse_up(int x, int y);
  // A stroke (pen or eraser) is on.
  bool is_stroking() const { return pen_state == 2 || eraser_state == 2; }
  // Pen or eraser chosen (hosts that forward the mouse only then).
  bool is_armed() const { return pen_state != 0 || eraser_state != 0; }
  // Empties the overlay and redraws the host; nothing before the first show.
  void clear_board();
  // Paints the overlay at (0, 0), leaving out its empty pixels; only the
  // part the board's strokes have reached since it was last cleared is
  // painted, nothing at all before the first stroke.
  void draw_board_to(TCanvas* canvas) const;
  void create_overlay();

  // ---- state --------------------------------------------------------------
  int last_x = 0;
  int last_y = 0;
  TColor transparent_colour = RGB(0, 0, 2);
  TColor pen_colour = clRed;
  int overlay_width = 1200;
  int overlay_height = 1000;
  int pen_state = 0;     // 0 off, 1 armed, 2 drawing
  int eraser_state = 0;  // 0 off, 1 armed, 2 erasing
  short cursor_id = 0;
  short eraser_cursor_id = FIRST_ERASER_CURSOR_ID;
  int pen_width = 1;
  int eraser_size = 1;
  // Null until the first show.
  TBitmap* overlay() const { return overlay_.get(); }
  // A copy of the host's drawn scene, for hosts that repaint quickly during a stroke.
  TBitmap* scene_cache() const { return scene_cache_.get(); }

  // ---- controls -----------------------------------------------------------
  TSpeedButton* SpeedButton1;  // pen
  TSpeedButton* SpeedButton2;  // eraser
  TSpeedButton* SpeedButton3;  // colour
  TLabel* Label2;
  TComboBox* ComboBox2;  // pen width
  TCheckBox* CheckBox1;  // show the stroke's speed in its width
  TLabel* Label1;
  TComboBox* ComboBox1;  // eraser size
  TButton* Button1;      // clear
  TColorDialog* ColorDialog1;

  // ---- handlers -----------------------------------------------------------
  void FormCreate(TObject* sender);
  void FormShow(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void SpeedButton1Click(TObject* sender);
  void SpeedButton2Click(TObject* sender);
  void SpeedButton3Click(TObject* sender);
  void ComboBox2Change(TObject* sender);
  void ComboBox1Change(TObject* sender);
  void CheckBox1Click(TObject* sender);
  void Button1Click(TObject* sender);

private:
  void overlay_size_from_host();
  void grow_overlay_to_host();
  std::unique_ptr<TBitmap> empty_sheet() const;
  void erase_square(int x, int y);
  void erase_band(int x, int y);
  void load_cursors();
  void paint_colour_glyph();

  DrawingBoardOptions options_;
  DrawingBoardHost* host_;
  std::unique_ptr<TBitmap> overlay_;
  std::unique_ptr<TBitmap> scene_cache_;
  bool shown_once_ = false;
  // Where the strokes since the last clear lie (empty: nowhere), and the
  // pen's last point.
  TRect inked_;
  TPoint pen_at_;
  void ink_segment(TPoint a, TPoint b, int width);
};

}  // namespace common
