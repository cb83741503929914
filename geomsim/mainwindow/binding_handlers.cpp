// The 作图 menu's point binding, trace and locus commands. The commands
// repaint and take their undo snapshot through the window's port (none
// during a run, whose Stop takes them back); a refusal that has something to
// say is shown.
#include "geomsim/commands/point_binding.h"
#include "geomsim/mainwindow/main_form.h"
#include "geomsim/ports/main_window.h"
#include "platform/vcl/dialogs.h"

namespace geomsim {

void TForm1::N173Click(TObject*) {
  AnsiString message;
  if (!bind_point(*world, message) && !message.IsEmpty()) ShowMessage(message);
}

void TForm1::N174Click(TObject*) {
  AnsiString message;
  if (release_point(*world, message)) redraw_all();
  else if (!message.IsEmpty()) ShowMessage(message);
}

void TForm1::N177Click(TObject*) {
  if (make_trace_line(*world, Image1->Height)) world->ports.main_window->refresh_selection_manager();
}

void TForm1::N178Click(TObject*) {
  if (make_locus(*world, Image1->Height)) world->ports.main_window->refresh_selection_manager();
}

void TForm1::N276Click(TObject*) {
  if (bind_picture_to_point(*world)) redraw_all();
}

}  // namespace geomsim
