#pragma once
// The two templates that start a molecule: methane and the benzene ring.
#include <cstdint>

#include "molecule/model/world.h"

namespace molecule {

// Writes the methane row 0 at (x, y, z); false without writing when rowIndex is not 0.
bool NewMethane(float x, float y, float z, Rows& rows, int32_t rowIndex, uint8_t moleculeNumber);
// Writes a flat benzene ring in rows 0..5 centred at (x, y, 0).
bool NewBenzene(float x, float y, uint8_t moleculeNumber, Rows& rows);

// Canvas click (window pixels) to model coordinates for a new template, from the
// window's width and height; the view's rotation does not enter.
void click_to_model(int px, int py, int width, int height, float& x, float& y);

// The main window's placing click: appends a molecule with the template at the
// point. False (nothing written) when ten molecules are in use.
bool PlaceMethane(World& w, float x, float y);
bool PlaceBenzene(World& w, float x, float y);

}  // namespace molecule
