#pragma once
// The main window with the objects' own dialogs, answered as a user answers
// them: a field typed anew, OK pressed, a refusal seen with its message.
#include "mechsim/dialogs/objects/property_dialog.h"
#include "mechsim/tests/mainwindow_fixture.h"
#include "platform/testing/input.h"

namespace mechsim {

class ObjectDialogsTest : public MainWindowTest {
protected:
  ObjectDialogsTest() { with_dialogs = true; }

  static void retype(TEdit* e, const char* text) {
    e->SetFocus();
    e->Text = "";
    seam::TypeText(e, text);
  }
  static void press_ok(PropertyDialog& d) { seam::MouseClick(d.OkButton, 5, 5); }
  // OK pressed with refused input: the message, and the dialog still open.
  bool refused(PropertyDialog& d, const char* message) {
    boxes.Clear();
    press_ok(d);
    return boxes.Count() == 1 && boxes.Last().text == message && d.ModalResult == mrNone;
  }
};

}  // namespace mechsim
