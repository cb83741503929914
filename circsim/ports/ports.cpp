#include "circsim/ports/ports.h"

namespace circsim {
namespace {

struct Defaults {
  RendererPort renderer;
  CurvesPort curves;
  MagnifierPort magnifier;
  WarningPort warning;
  UserPrompts prompts;
  BoardPort board;
  DialViewerPort dial_viewer;
};

Defaults& defaults() {
  static Defaults d;
  return d;
}

}  // namespace

Ports default_ports() {
  Defaults& d = defaults();
  return Ports{&d.renderer, &d.curves, &d.magnifier, &d.warning, &d.prompts, &d.board, &d.dial_viewer};
}

}  // namespace circsim
