#include "circsim/ports/editor_state.h"
#include "circsim/ports/neighbours.h"

namespace circsim {

EditorState& editor_state() {
  static EditorState s;
  return s;
}

Neighbours& neighbours() {
  static Neighbours n;
  return n;
}

CurvesPort& curves_port() {
  static CurvesPort inert;
  return neighbours().curves ? *neighbours().curves : inert;
}

MagnifierPort& magnifier_port() {
  static MagnifierPort inert;
  return neighbours().magnifier ? *neighbours().magnifier : inert;
}

WarningPort& warning_port() {
  static WarningPort inert;
  return neighbours().warning ? *neighbours().warning : inert;
}

}  // namespace circsim
