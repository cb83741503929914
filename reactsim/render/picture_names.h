#pragma once
// The one table of the vessels' picture names: by kind, size (variant), pose,
// stopper and filter paper, the picture's and the mask's file stems. The
// picture loader, creation and pouring all name their files through it.
#include "platform/vcl/ansistring.h"

namespace reactsim {

struct RqPictureNames {
  AnsiString picture;        // stem, empty when the kind has no picture in this pose
  AnsiString mask;           // stem ("_" + picture unless the table says otherwise)
  bool tool_folder = false;  // read from res/ whatever the background
};

// Empty names for a kind the table does not list or a variant or pose it has
// no picture for.
RqPictureNames rq_picture_names(int kind, int variant, int pose, int stopper, int filter);

// Every (kind, variant) of the table, for walking it.
struct RqKindVariant {
  int kind, variant;
};
const RqKindVariant* rq_picture_kinds(int& count);

}  // namespace reactsim
