#include "lenssim/ports/ports.h"

namespace lenssim {

Ports DefaultPorts() {
  static TStringEditFrm string_edit;
  static ToolImageList images;
  static MessageBox messages;
  static ProgramFolder folder;
  // Each world gets its own property form so that two worlds never share a grid.
  return Ports{nullptr, &string_edit, &images, &messages, &folder};
}

}  // namespace lenssim

namespace lenssim {

LegacyConverter& CurrentLegacyConverter(const Ports& p) {
  static LegacyConverter none;
  return p.Converter ? *p.Converter : none;
}

}  // namespace lenssim
