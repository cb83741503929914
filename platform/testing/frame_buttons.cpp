/*
 * Reads a form's frame from its toolkit widget: buttons from the window flag hints, resizing from
 * whether minimum and maximum size differ. Without a widget, all stay false.
 */
#include "platform/testing/frame_buttons.h"

#include <QWidget>

#include "platform/vcl/controls_p.h"
#include "platform/vcl/forms.h"

namespace seam {

FrameButtons FrameButtonsOf(const TForm& form) {
  FrameButtons b;
  const QWidget* w = form.Impl() ? form.Impl()->widget.data() : nullptr;
  if (!w) return b;
  const Qt::WindowFlags f = w->windowFlags();
  b.close = (f & Qt::WindowCloseButtonHint) != 0;
  b.minimise = (f & Qt::WindowMinimizeButtonHint) != 0;
  b.maximise = (f & Qt::WindowMaximizeButtonHint) != 0;
  b.resizable = w->minimumSize() != w->maximumSize();
  return b;
}

}  // namespace seam
