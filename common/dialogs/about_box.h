#pragma once
// The title-picture form every laboratory shows twice: as the two-second
// splash while its main window first appears, and as the about box of the
// help menu. The caller creates it, sets splash_mode to 1 for the splash,
// shows it modally and frees it. A laboratory derives its own form (named as
// it names it) and gives the picture, the captions and the home pages.
#include "platform/vcl/controls_extra.h"
#include "platform/vcl/controls_image.h"
#include "platform/vcl/controls_std.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/timer.h"

namespace common {

inline constexpr int TITLE_PICTURE_WIDTH = 480, TITLE_PICTURE_HEIGHT = 360;

struct TitleBoxLook {
  const char* form_name;        // "Form28", "Form9"
  const char* caption;          // "关于..."
  const char* english_caption;  // while a language file is active; null keeps `caption`
  const char* home_page;        // the link label's page, and its English one
  const char* home_page_english;
  // Paints the 480 x 360 title picture into the bitmap (already sized).
  void (*paint)(TBitmap*);
};

class TitleBox : public TForm {
public:
  TitleBox(TComponent* owner, const TitleBoxLook& look);

  int splash_mode = 0;  // 1 while shown as the start-up splash
  TImage* Image1;       // the title picture, fills the form
  TLabel* Label2;       // status line, empty
  TLabel* Label4;       // link to the home page, hidden
  TTimer* Timer1;       // 2000 ms, only in splash mode

  void FormCreate(TObject* sender);
  void FormShow(TObject* sender);
  void Image1MouseUp(TObject* sender);
  void Timer1Timer(TObject* sender);
  void Label4MouseDown(TObject* sender);

private:
  void close_box();
  TitleBoxLook look_;
};

}  // namespace common
