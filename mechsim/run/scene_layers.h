#pragma once
// The order in which the scene's layers are drawn over the canvas, in one
// list for the editing view (the preparation) and for the frames of a run.

namespace mechsim {

struct World;

enum class ScenePass { editing, running };

// Nails and pulleys, fields and media, tracks, curve objects, springs and
// links, auxiliary points, measurements, notes, moving objects and their
// vectors, then the drawing board's overlay.
void draw_scene_layers(World& w, ScenePass pass);

}  // namespace mechsim
