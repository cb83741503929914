#pragma once
// The circuit renderer: the full repaint of the canvas (TForm1::Draw_obj)
// and what the editor calls of it. The painters of the part kinds live one
// file per kind of part: canvas_repaint.cpp (the layers, wires, pictures,
// curves, black boxes), part_pictures.cpp (the part pictures, the display
// modes, the two-terminal layer), annotations.cpp, cells.cpp, resistors.cpp,
// lamps.cpp, meters.cpp, gauges.cpp, switches.cpp, rheostats.cpp,
// bulbs.cpp and wide_text.cpp.
//
// Painters share one canvas: a pen, brush or font property a painter does
// not set is what the previous one left.
#include <array>
#include <vector>

#include "circsim/model/world.h"
#include "circsim/ports/neighbours.h"
#include "platform/vcl/graphics.h"

namespace circsim {

// The repaint installed into the world's ports by the main window.
class CircuitRenderer : public RendererPort {
public:
  bool Draw_obj(World& w) override;
};

// The repaint without a port: paints on w.editor.canvas (nothing without a
// canvas; the apparatus still moves, the parts still react).
void repaint(World& w);

// ---- the editor's calls -----------------------------------------------------------
// (Re)builds two_obj_bmp[i] for the display mode and the part's state.
void make_fact_two_obj_pic(World& w, int i);
// The display-mode toggle (SpeedButton7Click): symbols <-> pictures, every
// part picture rebuilt, then the repaint.
void SpeedButton7Click(World& w);
// The curve objects' layer and the annotations' layer, also drawn by the
// editor while the axes of a curve are dragged.
void Draw_fungraph(World& w);
void Draw_zhu_shi_s(World& w);
// A line with its {name} placeholders replaced by the variables' values.
AnsiString str_bl_to_str(World& w, const AnsiString& line);

// Loads the part pictures, obj_bmp slots 2..50, from the "obj" folder of
// exe_dir (each transparent in the colour of its bottom-left pixel). A
// missing or unreadable picture leaves its slot empty: that part is then
// drawn as its symbol. Returns the names of the files that did not load.
std::vector<AnsiString> load_part_pictures(World& w, const AnsiString& exe_dir);

// ---- the lamp pictures (the brightness form TForm20 shows) ------------------------
inline constexpr int BULB_COUNT = 11;  // unlit, faint red, eight yellows, burnt
inline constexpr int BULB_W = 40;
inline constexpr int BULB_H = 42;
// The eleven bulbs into w.bulb_bmp, index 0 = Image1 ... 10 = Image11, from
// the "obj" folder ("Bulb1.bmp" ... "Bulb11.bmp"). A missing file leaves its
// bulb a white picture of the bulb size.
void load_bulb_pictures(World& w, const AnsiString& exe_dir);
// The picture number (1..11) a lamp shows: 11 burnt, else by its power.
int lamp_picture_number(const FACT_TWO_OBJ& lamp);

// ---- helpers of the main window (the editor's routines the painters use) -------------
// Direction of (x, y) in radians, in [0, 2 pi).
double get_angle(double x, double y);
// 1 when the decimal separator in force is ".", 2 for ",", 0 otherwise.
int check_decimal_point();
// Bilinear scaling of src into dst by factor: 0 done, 1 refused (factor not
// in (0.1, 4] or a source taller than 300 rows; dst then unchanged).
int zoom_bmp(const TBitmap& src, TBitmap& dst, float factor);
// The general number form with at most `digits` significant digits.
AnsiString general_number(double v, int digits = 15);

// Quarter turns of a picture by an orientation code: 3 a quarter turn
// counter-clockwise, 5 a half turn, 7 a quarter turn clockwise; any other
// code leaves it as it is.
void turn_picture(TBitmap& p, int state);

// UTF-16 text through a font of its own: the canvas keeps its font,
// text colour, background colour and mode.
void text_out_w(TCanvas& dc, int x, int y, const char16_t* text, int count, int height, int weight, TColor color,
                int bk_mode, TColor bk_color, const AnsiString& face);

}  // namespace circsim

namespace circsim {
// Needle angles in degrees (clamped to the scale; a reading that is not a
// number rests at the zero): the dual-range meters 41 and 51 by record
// index, galvanometer 52 and microammeter 55 by part slot.
double meter_angle(const World& w, int type, int k);
double multimeter_angle(const FACT_TWO_OBJ& o);
}  // namespace circsim
