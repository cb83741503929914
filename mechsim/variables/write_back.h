#pragma once
namespace mechsim {

struct World;

// write_bl_back: after a program ran, every object-property variable's value
// goes back into the field it stands for, and every one-object measurement
// whose variable the program changed (as far as the shown digits tell) moves
// its object. A value that does not convert, or a mass that would be zero or
// negative, is skipped (reported once per run through the variable service)
// and the routine goes on with the next variable.
void write_bl_back(World& w);

}  // namespace mechsim
