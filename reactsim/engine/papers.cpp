#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/win/clock.h"
#include "reactsim/engine/apparatus.h"
#include "reactsim/engine/colours.h"
#include "reactsim/model/lookups.h"
#include "reactsim/ports/ports.h"

namespace reactsim {

void bleach_step(World& w) {
  static const AnsiString hclo("HClO(溶解)"), so2("SO2(气体)");
  for (int i = 0; i < w.rq_count; ++i) {
    RONGQI& strip = w.rq[i];
    if (strip.type != 319 || !(strip.heat_level < 245) || strip.holder_type == 0) continue;
    const int v = find_rq_index(w, strip.holder_name);
    if (v < 0) continue;
    const RONGQI& vessel = w.rq[v];
    for (int k = 0; k < vessel.yp_count; ++k) {
      const AnsiString& name = w.yp[vessel.yp[k]].yp_name;
      if (!(vessel.mol[k] > 0.00001) || !(name == hclo || name == so2)) continue;
      strip.aux5 += 2;
      strip.heat_level += 2;
      strip.auto_select += 2;
      if (strip.aux5 > 255) strip.aux5 = 255;
    }
  }
}

void ph_paper_step(World& w) {
  for (int i = 0; i < w.rq_count; ++i) {
    RONGQI& card = w.rq[i];
    if (card.type != 291 || card.variant != 1 || !(card.liquid_volume > 0.01)) continue;
    int p = static_cast<int>(get_rq_ph(w, i));
    if (p < 1) p = 1;
    if (p > 14) p = 14;
    const Colour colour = w.ports.render->get_ph_colour(p);
    RenderPort& render = *w.ports.render;
    render.deposit_set_colour(w, i, 0xFFFFFF);
    render.deposit_clear_bitmaps(w, i);
    render.deposit_reset(w, i);
    const int wd = static_cast<int>(std::abs(card.mouth_x1 - card.mouth_x2));
    const int ht = static_cast<int>(std::abs(card.mouth_y1 - card.mouth_y2));
    render.deposit_add_grains(w, i, colour, 100, card.mouth_y1 + random(ht), card.mouth_x1 + random(wd));
    for (int k = 0; k < card.yp_count; ++k) {
      card.yp[k] = 0;
      card.mol[k] = 0;
    }
    card.yp_count = 0;
    card.liquid_volume = 0;
    card.fcs_count = 0;
  }
}

}  // namespace reactsim
