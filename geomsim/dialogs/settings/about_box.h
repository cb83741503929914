#pragma once
// The about box ("关于Tovalin"), also the two-second splash at start-up: the
// shared title form with this laboratory's picture. The help command makes
// one, shows it modally and frees it.
#include "common/dialogs/about_box.h"

namespace geomsim {

// The home pages the hidden link label opens (Chinese, English).
extern const char* const HOME_PAGE;
extern const char* const HOME_PAGE_ENGLISH;

// Paints the 480 x 360 title picture: axes, a parabola, a circle with a
// triangle inscribed, the name.
void paint_title_picture(TBitmap* b);

class TForm22 : public common::TitleBox {
public:
  explicit TForm22(TComponent* owner);
};

}  // namespace geomsim
