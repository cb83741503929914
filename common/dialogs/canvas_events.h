#pragma once
// Binds the mouse events of a form's picture to the form's handlers, named as
// every form of the suite names them: Image1MouseDown, Image1MouseMove and
// Image1MouseUp. The form outlives the picture it owns, so the handlers hold
// a plain pointer.
#include "platform/vcl/controls_image.h"

namespace common {

template <class Form>
void bind_mouse_events(TImage* image, Form* form) {
  image->OnMouseDown = [form](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    form->Image1MouseDown(s, b, sh, x, y);
  };
  image->OnMouseMove = [form](TObject* s, TShiftState sh, int x, int y) { form->Image1MouseMove(s, sh, x, y); };
  image->OnMouseUp = [form](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    form->Image1MouseUp(s, b, sh, x, y);
  };
}

}  // namespace common
