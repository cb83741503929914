/*
 * Derives the colours of solutions, solids and flames from the reagents in a vessel, and the pH
 * from its hydrogen ions. solution_colour does the mixing for both get_rq_liquid_colour and
 * draw_rq_liquid, which first check that there is liquid because it divides by the liquid volume.
 * draw_rq_liquid alone changes the vessel: it stores the colour, the height and the displayed
 * volume, then paints. Elsewhere the world is only read, and a colour of 0 stands for no result.
 */
#include "reactsim/engine/colours.h"

#include <cmath>

#include "reactsim/model/lookups.h"

namespace reactsim {

namespace {

// Multiplies before dividing so that integer arithmetic keeps its precision: 255 at 6/7 gives 218.
Colour scaled(Colour c, int num, int den) {
  return rgb(red_of(c) * num / den, green_of(c) * num / den, blue_of(c) * num / den);
}

double liquid_sum(const World& w, int v) {
  const RONGQI& r = w.rq[v];
  double lq = 0;
  for (int k = 0; k < r.yp_count; ++k)
    if (w.yp[r.yp[k]].state == ST_LIQUID) lq += r.volume[k];
  return lq;
}

double water_volume(const World& w, int v) {
  const int k = w.water_yp >= 0 ? find_yp_slot(w, v, w.water_yp) : -1;
  return k < 0 ? 0 : w.rq[v].volume[k];
}

// Only the "H+(离子)" slot counts; without it, or without water, the result is the neutral 7.
double ph_of(const World& w, int v, bool need_water) {
  static const AnsiString h_ion("H+(离子)");
  const int k = find_yp_in_rq(w, v, h_ion);
  if (k < 0) return 7;
  const double wv = water_volume(w, v);
  if (wv <= 0) return need_water ? 7 : 7;
  // Concentration per 1000 units of water volume: 0.0001 mol in 100 units gives 0.001, hence pH 3.
  const double x = w.rq[v].mol[k] / wv * 1000;
  // The lower bound keeps zero out of the logarithm.
  return x > 1e-100 ? -std::log10(x) : 7;
}

// Blends one third liquid colour, weighted by volume, with two thirds solute colour, weighted by
// concentration, then lets indicators alter the result. lq must be the positive liquid sum of v.
Colour solution_colour(const World& w, int v, double lq) {
  const RONGQI& r = w.rq[v];
  double br = 0, bg = 0, bb = 0;
  for (int k = 0; k < r.yp_count; ++k) {
    const YAOPIN& y = w.yp[r.yp[k]];
    if (y.state != ST_LIQUID) continue;
    const double f = r.volume[k] / lq;
    br += red_of(y.colour) * f;
    bg += green_of(y.colour) * f;
    bb += blue_of(y.colour) * f;
  }
  static const AnsiString iodine("I2(溶解)"), starch("蓝色淀粉(溶解)");
  const int ki = find_yp_in_rq(w, v, iodine);
  // Above 0.0001 mol of dissolved iodine, only iodine and the blue starch count as coloured
  // solutes, so they are not diluted by others.
  const bool iodine_test = ki >= 0 && r.mol[ki] > 0.0001;
  const double wv = water_volume(w, v);
  double sr = 0, sg = 0, sb = 0, sum = 0;
  struct Solute {
    double c, r, g, b;
  };
  Solute solutes[MAX_YP_SLOTS];
  int n = 0;
  if (wv > 0) {
    for (int k = 0; k < r.yp_count; ++k) {
      const YAOPIN& y = w.yp[r.yp[k]];
      // A colour of 0 means the solute adds no tint; counting it would darken the mix as black.
      if ((y.state != ST_DISSOLVED && y.state != ST_ION) || !(r.mol[k] > 1e-10) || y.colour == 0) continue;
      if (iodine_test && !(y.yp_name == iodine || y.yp_name == starch)) continue;
      const double c = r.mol[k] / wv * 1000;
      Solute s{c, double(red_of(y.colour)), double(green_of(y.colour)), double(blue_of(y.colour))};
      if (!(c > 0.01)) {
        // Up to 0.01 the solute fades linearly towards the pale tone 235, 245, 248. At c = 0.005 a
        // red of 35 becomes 235 - 200 * 0.5 = 135.
        s.r = 235 - (235 - s.r) * c * 100;
        s.g = 245 - (245 - s.g) * c * 100;
        s.b = 248 - (248 - s.b) * c * 100;
      }
      solutes[n++] = s;
      sum += c;
    }
  }
  if (n > 0 && sum > 0) {
    for (int i = 0; i < n; ++i) {
      sr += solutes[i].r * solutes[i].c / sum;
      sg += solutes[i].g * solutes[i].c / sum;
      sb += solutes[i].b * solutes[i].c / sum;
    }
  } else {
    // With no coloured solute the liquid mix fills both shares, so the thirds below add up to it
    // unchanged.
    sr = br;
    sg = bg;
    sb = bb;
  }
  int R = static_cast<int>(br / 3 + 2 * sr / 3);
  int G = static_cast<int>(bg / 3 + 2 * sg / 3);
  int B = static_cast<int>(bb / 3 + 2 * sb / 3);
  const double ph = ph_of(w, v, true);
  static const AnsiString methyl("甲基橙(指示剂)"), litmus("石蕊(指示剂)"), phenol("酚酞(指示剂)");
  for (int k = 0; k < r.yp_count; ++k) {
    if (!(r.mol[k] > 1e-10)) continue;
    const AnsiString& name = w.yp[r.yp[k]].yp_name;
    // Evaluated anew for each slot: the first indicator in plain water sets a fixed colour, and a
    // later one blends with what the earlier one left. Slot order therefore affects the result.
    const bool clear = rgb(R, G, B) == w.water_colour;
    auto set = [&](int a, int b, int c) { R = a, G = b, B = c; };
    // Litmus below pH 5 shares the red branch with methyl orange below 3.2.
    if (name == methyl || (name == litmus && ph < 5)) {
      if (name == litmus || ph < 3.2) {
        if (clear) set(255, 127, 127);
        else {
          // R is updated first and the other channels are computed from the new value: R = 100
          // becomes 160, then G and B become 105. Reordering these lines changes the colour.
          R = (R + 220) >> 1;
          G = B = (R + 50) >> 1;
        }
      } else if (ph < 4.5) {
        if (clear) set(255, 185, 127);
        else {
          R = (R + 255) >> 1;
          G = (R + 115) >> 1;
          B = R >> 1;
        }
      } else {
        if (clear) set(255, 229, 127);
        else {
          R = (R + 255) >> 1;
          G = (R + 204) >> 1;
          B = R >> 1;
        }
      }
    } else if (name == litmus) {
      if (ph < 8) {
        if (clear) set(195, 127, 195);
        else {
          R = (R + 135) >> 1;
          G = R >> 1;
          B = (R + 135) >> 1;
        }
      } else {
        if (clear) set(162, 167, 217);
        else {
          R = (R + 70) >> 1;
          G = (R + 80) >> 1;
          B = (R + 180) >> 1;
        }
      }
    } else if (name == phenol && ph >= 8) {
      // Below pH 8 this indicator matches no branch and leaves the colour alone.
      if (ph < 10) {
        if (clear) set(240, 182, 240);
        else {
          R = (R + 225) >> 1;
          G = (R + 110) >> 1;
          B = (R + 225) >> 1;
        }
      } else {
        if (clear) set(240, 127, 157);
        else {
          R = (R + 225) >> 1;
          G = R >> 1;
          B = (R + 60) >> 1;
        }
      }
    }
  }
  return rgb(R & 0xFF, G & 0xFF, B & 0xFF);
}

}  // namespace

// Mode 1 gives the plain colour and mode 2 a darker one at 6/7; other modes give 0. A vessel with
// practically no liquid counts as white.
Colour get_rq_liquid_colour(const World& w, int v, int mode) {
  if (mode != 1 && mode != 2) return 0;
  const double lq = liquid_sum(w, v);
  if (lq < 1e-10) return rgb(255, 255, 255);
  const Colour c = solution_colour(w, v, lq);
  return mode == 1 ? c : scaled(c, 6, 7);
}

Colour get_rq_solid_colour(const World& w, int v, int mode) {
  if (mode != 1 && mode != 2) return 0;
  const RONGQI& r = w.rq[v];
  double total = 0;
  double loose[MAX_YP_SLOTS] = {};
  for (int k = 0; k < r.yp_count; ++k) {
    const YAOPIN& y = w.yp[r.yp[k]];
    if (y.state != ST_SOLID) continue;
    // Volume taken up by the deposited part, from moles times molar weight over density. It is
    // subtracted so that only the loose solid tints the result; a density of zero counts as no
    // deposit.
    const double p = y.density > 0 ? r.deposit_amount[k] * y.mol_weight / y.density : 0;
    loose[k] = r.volume[k] - p;
    total += p >= r.liquid_volume ? r.volume[k] : r.volume[k] - p;
  }
  // Protects the divisions by total below.
  if (total < 1e-10) return 0;
  double R = 0, G = 0, B = 0;
  for (int k = 0; k < r.yp_count; ++k) {
    const YAOPIN& y = w.yp[r.yp[k]];
    if (y.state != ST_SOLID) continue;
    R += red_of(y.colour) * loose[k] / total;
    G += green_of(y.colour) * loose[k] / total;
    B += blue_of(y.colour) * loose[k] / total;
  }
  const Colour c = rgb(static_cast<int>(R) & 0xFF, static_cast<int>(G) & 0xFF, static_cast<int>(B) & 0xFF);
  return mode == 1 ? c : scaled(c, 5, 6);
}

double get_rq_ph(const World& w, int v) { return ph_of(w, v, true); }

// Takes the first letter plus a following lowercase letter, so "NaCl" gives "Na" and "K(固体)" gives
// "K". A compound is thus represented by its leading element alone.
AnsiString get_element_symbol(const AnsiString& name) {
  const std::string& s = name.str();
  if (s.empty()) return AnsiString();
  if (s.size() > 1 && s[1] >= 'a' && s[1] <= 'z') return AnsiString(s.substr(0, 2));
  return AnsiString(s.substr(0, 1));
}

// No table entry is black, so 0 can safely mean that the element has no flame colour.
Colour get_flame_colour(const AnsiString& symbol) {
  static const struct {
    const char* symbol;
    int r, g, b;
  } table[] = {{"Na", 240, 220, 55}, {"Li", 208, 20, 80},   {"K", 133, 128, 182}, {"Rb", 111, 40, 181},
               {"Cs", 182, 82, 124}, {"Ca", 202, 75, 27},   {"Sr", 215, 43, 20},  {"Cu", 75, 143, 108},
               {"Ba", 168, 188, 80}, {"He", 252, 120, 249}, {"Ne", 249, 2, 57}};
  for (const auto& e : table)
    if (symbol == e.symbol) return rgb(e.r, e.g, e.b);
  return 0;
}

Colour get_rq_flame_colour(const World& w, int v) {
  const RONGQI& r = w.rq[v];
  int R = 0, G = 0, B = 0, n = 0;
  for (int k = 0; k < r.yp_count; ++k) {
    const YAOPIN& y = w.yp[r.yp[k]];
    if ((y.state != ST_DISSOLVED && y.state != ST_ION) || !(r.mol[k] >= 0.00001)) continue;
    const Colour c = get_flame_colour(get_element_symbol(y.yp_name));
    if (c == 0) continue;
    ++n;
    // Running integer mean in which each contributing slot weighs the same, whatever its amount.
    // Reds of 240 and then 133 give (133 + 240) / 2 = 186.
    R = (red_of(c) + (n - 1) * R) / n;
    G = (green_of(c) + (n - 1) * G) / n;
    B = (blue_of(c) + (n - 1) * B) / n;
  }
  return n == 0 ? 0 : rgb(R, G, B);
}

void draw_rq_liquid(World& w, TBitmap* bitmap, int v) {
  RONGQI& r = w.rq[v];
  const double lq = liquid_sum(w, v);
  if (lq < 1e-10) return;
  const Colour c = solution_colour(w, v, lq);
  r.liquid_colour = c;
  const double cap = r.capacity;
  // Liquid beyond the capacity is not shown, which also keeps cap - vol from going negative in the
  // cube roots below.
  double vol = std::min(lq, cap);
  const double H = work_height(w, v), W = work_width(w, v);
  double u = 0;
  double bottom = H;  // lower edge of the rectangle
  double left = 0, right = W;
  bool draw = true;
  bool from_top = false;
  const double ratio = cap > 0 ? vol / cap : 0;
  switch (r.type) {
    case 101:
    case 102:
    case 106:
    case 107:
    case 108:
    case 121:
    case 201:
    case 202:
    case 212: u = H * ratio + 0.5; break;
    case 103:
    // For a body that narrows upwards, the empty part is a smaller cone whose volume goes with the
    // cube of its height. Half full gives H * (1 - cbrt(0.5)), about 0.21 H.
    case 105: u = H - H * std::cbrt((cap - vol) / cap); break;
    case 104:
      // Two linear sections meet at a volume of 25: the lower one gives 25 * 0.04 * 39 = 39, where
      // the upper one starts.
      if (r.pose == 1) u = vol >= 25 ? (vol - 25) / (cap - 25) * 43 + 39 : vol * 0.04 * 39;
      else u = vol < cap - 25 ? vol / (cap - 25) * 44 : (vol - cap + 25) * 0.05 * 38 + 44;
      break;
    case 204:
      u = std::min(H * ratio + 0.5, 53.7);
      if (r.pose == 1) from_top = true;
      else if (r.pose != 0) draw = false;
      break;
    case 207:
    case 208:
      // Heights count from the bottom of the picture, so the 16 added here matches the raised
      // lower edge, and only a column 15 wide is filled.
      u = ratio * 221 + 16;
      right = 15;
      bottom = H - 16;
      break;
    case 209:
      vol = std::min(vol, 50.0);
      u = std::cbrt((cap - (50 - vol)) / cap) * 25 + 30;
      bottom = H - 30;
      break;
    case 210:
      u = vol * 0.4 + 76;
      bottom = H - 77;
      break;
    case 211:
      u = vol * 0.5 + 77;
      bottom = H - 77;
      break;
    case 213:
      u = (H - 8) * ratio + 5;
      bottom = H + 5;
      break;
    case 214: u = r.pose == 1 ? std::cbrt(ratio) * (H - 17) + 17 : H - H * std::cbrt((cap - vol) / cap); break;
    case 287:
      if (vol >= 100) {
        u = (H - 36) * (vol - 100) / (cap - 100) + 36;
      } else {
        // Q makes the cube root exactly 19/62 at a volume of 100, so u = P * 43 / 62 = 36, the
        // height at which the branch above begins. Changing P, Q or 36 alone would make the level
        // jump.
        const double P = 51.906976744186, Q = 62.0 * 62 * 62 / (62.0 * 62 * 62 - 19.0 * 19 * 19) * 100;
        u = P - P * std::cbrt((Q - vol) / Q);
      }
      break;
    // Both sections give 100 at a volume of 15.
    case 288: u = vol >= 15 ? (vol - 15) / (cap - 15) * 50 + 100 : vol * 100 / 15; break;
    default:
      u = 0;
      draw = false;
      break;
  }
  // A capacity of zero turns the cube root formulas into NaN, which must not reach the stored
  // height.
  if (!std::isfinite(u)) u = 0;
  // Stored before the drawing test, so poses and types that are not painted still get a level.
  r.liquid_height = u;
  r.liquid_volume = vol;
  if (!draw || !bitmap || u <= 0) return;
  TCanvas* cv = bitmap->Canvas;
  cv->Brush->Color = c;
  cv->Brush->Style = bsSolid;
  cv->Pen->Color = scaled(c, 6, 7);
  const int top = static_cast<int>(H - u);
  // Here the liquid hangs from the top edge of the picture instead of standing on the bottom.
  if (from_top) cv->FillRect(TRect{0, 0, static_cast<int>(W), static_cast<int>(u)});
  else cv->FillRect(TRect{static_cast<int>(left), top, static_cast<int>(right), static_cast<int>(bottom)});
}

}  // namespace reactsim
