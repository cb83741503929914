/*
 * Hands out the default ports from one static set, built on first use and shared by every caller;
 * `dialogs` and `iterations` come from their member initialisers.
 */
#include "geomsim/ports/ports.h"

namespace geomsim {
namespace {

struct Defaults {
  LocalePort locale;
  ObjectsHost objects_host;
  MainWindowPort main_window;
  PropertyDialogs property_dialogs;
};

Defaults& defaults() {
  static Defaults d;
  return d;
}

}  // namespace

Ports default_ports() {
  Defaults& d = defaults();
  return Ports{&d.locale, &d.objects_host, &d.main_window, &d.property_dialogs};
}

}  // namespace geomsim
