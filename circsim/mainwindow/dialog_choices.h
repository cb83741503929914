#pragma once
// The placement's questions asked with the laboratory's own pickers: the
// terminal arrangement of a meter and the common bulb of a new lamp.
#include "circsim/editing/part_placement.h"
#include "platform/vcl/controls.h"

namespace circsim {

class DialogPlacementChoices : public PlacementChoices {
public:
  explicit DialogPlacementChoices(TComponent* owner) : owner_(owner) {}
  // Shows the arrangement picker for `type` modally; its choice, 1 or 2.
  int dial_variant(World& w, int type) override;
  // Shows the common-bulb picker modally for the lamp in `slot`.
  void choose_bulb(World& w, int slot) override;

private:
  TComponent* owner_;
};

}  // namespace circsim
