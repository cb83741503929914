#pragma once
// How the engine and the run control reach the parts of the laboratory that
// are built elsewhere: the bench editor, the renderer, the document reader
// and writer, the dialogs and the program editor. Every interface has
// do-nothing defaults; the program installs real ones at start-up and tests
// install recorders. Never a null pointer.
#include "reactsim/ports/documents.h"
#include "reactsim/ports/rendering.h"
#include "reactsim/ports/workbench.h"

namespace reactsim {

struct Ports {
  BenchPort* bench;
  RenderPort* render;
  DocumentPort* documents;
  DialogPort* dialogs;
};

Ports& ports();
void reset_ports();

// Shows message id in the active language.
void show_text(int id, const char* def);

}  // namespace reactsim
