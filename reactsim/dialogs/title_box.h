#pragma once
// TForm9, the laboratory's title picture: the splash at start-up and the
// about box ("关于Melkaron"; the player gives it its own caption).
#include "common/dialogs/about_box.h"

namespace reactsim {

extern const char* const HOME_PAGE;
extern const char* const HOME_PAGE_ENGLISH;

class TForm9 : public common::TitleBox {
public:
  explicit TForm9(TComponent* owner);
};

// Paints the 480 x 360 title picture (a flask over a burner, the name).
void paint_title_picture(TBitmap* b);

}  // namespace reactsim
