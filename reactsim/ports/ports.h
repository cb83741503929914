#pragma once
// How the engine and the run control reach the parts of the laboratory that
// are built elsewhere: the bench editor, the renderer, the document reader
// and writer, the dialogs and the program editor. Each world holds its
// installed set (World::ports, model/world.h); every slot starts on a default
// (model/default_ports.h), the program installs real ones at start-up and
// tests install recorders. Never a null pointer.
#include "reactsim/ports/documents.h"
#include "reactsim/ports/forms.h"
#include "reactsim/ports/rendering.h"
#include "reactsim/ports/workbench.h"

namespace reactsim {

struct Ports {
  BenchPort* bench;
  RenderPort* render;
  DocumentPort* documents;
  DialogPort* dialogs;
  FormsPort* forms;
};

// Shows message id in the active language through d.
void show_text(DialogPort& d, int id, const char* def);

}  // namespace reactsim
