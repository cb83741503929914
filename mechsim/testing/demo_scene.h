#pragma once

namespace mechsim {

struct World;

// Builders of scenes straight into the world tables, as the property dialogs
// would leave them: records, names and enabled display entries. Shared by the
// tests and the frame benchmark. Each adder returns the new slot, or -1 when
// the table has no free slot left (the last slot of every table stays free).

namespace demo {

// Moving objects.
int add_body(World& w, double x0, double y0, double vx0, double vy0, double m0, double r, double q = 0);
int add_plate(World& w, double x0, double y0, double length, double height, double m0, double mu_ground,
              double mu_slider);
// A right slope whose incline rises to the left (slope_side 0).
int add_slope(World& w, double x0, double y0, double length, double height, double m0, double mu_ground,
              double mu_slider);
int add_slider(World& w, int support, double x0, double y0, double length, double height, double m0);

// Fixed points.
int add_nail(World& w, double x, double y);
int add_pulley(World& w, double x, double y);

// Fields and media.
int add_gravitation_centre(World& w, double x, double y, double mass);
int add_point_charge(World& w, double x, double y, double charge);
int add_uniform_e(World& w, double left, double bottom, double right, double top, double angle, double strength);
int add_uniform_b(World& w, double left, double bottom, double right, double top, double shape, double strength);
int add_damping(World& w, double left, double bottom, double right, double top, double n, double k, double method);

// Springs (mode 1 stretched only, 2 compressed only, other both ways).
int add_hanging_spring(World& w, double hx, double hy, double rest_length, double stiffness, int obj, double mode = 3);
int add_connecting_spring(World& w, int a, int b, double rest_length, double stiffness, double mode = 3);

// Links; their lengths are set from the geometry by set_link_length.
int add_hanging_string(World& w, double hx, double hy, int obj);
int add_connecting_rope(World& w, int a, int b, const int* pulleys = nullptr, int pulley_count = 0);
int add_hanging_rod(World& w, double hx, double hy, int obj);
int add_connecting_rod(World& w, int a, int b);

// Tracks.
int add_straight_track(World& w, double x1, double y1, double x2, double y2, double mu, double mu_static);
int add_arc_track(World& w, double cx, double cy, double start_angle, double end_angle, double radius, double mu,
                  double mu_static);

// Empties the world and builds the full scene of the benchmark: all 49 usable
// moving objects (bodies, a plate and a slope with sliders), springs, strings
// over nails, ropes over pulleys, rods, straight and arc tracks, gravitation
// and charges, uniform fields and damping media, with gravity and collisions
// on. The links get their lengths; the scene is not prepared.
void build_full_scene(World& w);

}  // namespace demo

}  // namespace mechsim
