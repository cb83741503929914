/*
 * Puts the nine atom, bond and background colours back to their in-class defaults, leaving style,
 * precision and the other settings alone.
 */
#include "molecule/scene/settings.h"

namespace molecule {

void ViewSettings::RestoreColours() {
  const ViewSettings d;
  CarbonColor = d.CarbonColor;
  HydrogenColor = d.HydrogenColor;
  NitrogenColor = d.NitrogenColor;
  OxygenColor = d.OxygenColor;
  SingleBondColor = d.SingleBondColor;
  DoubleBondColor = d.DoubleBondColor;
  TripleBondColor = d.TripleBondColor;
  RingBondColor = d.RingBondColor;
  BackgroundColor = d.BackgroundColor;
}

}  // namespace molecule
