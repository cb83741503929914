#pragma once
// The services of the rest of the mathematics laboratory that the model, the
// expression engine and the objects call. The program installs its
// implementations into the world's `ports` (World::ports, model/world.h);
// until then every slot holds its default, so the laboratory runs headless in
// tests and benchmarks. Tests install recorders into the world they build.
#include "geomsim/ports/dialogs_port.h"
#include "geomsim/ports/iteration_copier.h"
#include "geomsim/ports/locale_port.h"
#include "geomsim/ports/main_window.h"
#include "geomsim/ports/objects_host.h"
#include "geomsim/ports/property_dialogs.h"

namespace geomsim {

struct Ports {
  const LocalePort* locale;
  ObjectsHost* objects_host;
  MainWindowPort* main_window;
  PropertyDialogs* property_dialogs;
  DialogsPort* dialogs = default_dialogs_port();
  IterationCopier* iterations = default_iteration_copier();
};

// Every slot on its default (never a null pointer). The defaults hold no
// state, so every world may share them.
Ports default_ports();

}  // namespace geomsim
