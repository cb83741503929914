#pragma once
// Snapping a dropped moving body onto a nearby plate or slope edge, and
// asking how it is to sit on a nearby straight or arc track
// (model_ui.ask_track_position). Changes the body's x0, y0 only.
void s_obj_TB_CT_position(int i);
