#pragma once
// Documents are read into a fresh world and only a whole read replaces the
// open experiment, so a damaged document leaves it exactly as it was.
namespace mechsim {

struct World;

// Makes `fresh` ready to receive a document opened over `current`: its
// services, program folder and document path, the settings and values that
// emptying the world keeps (grid switches, vector scales and colours, the
// data-logger values), its own pictures, and then emptied (clear_all_obj).
void prepare_reading_world(World& fresh, const World& current);

// Replaces the experiment of `current` by the one read into `fresh`:
// `current` is emptied (which stops a run without giving back its snapshot)
// and takes every table, setting and picture a document carries. What it
// gave up goes to `fresh`, to be freed with it.
void take_experiment(World& current, World& fresh);

}  // namespace mechsim
