// One tick of an action button: show or hide, move, free move, animate a
// point along a path, or run grouped buttons.
#include <cmath>
#include "geomsim/numeric/points.h"
#include "geomsim/objects/active_button.h"
#include "geomsim/objects/drawn_part.h"
#include "geomsim/objects/expression_routines.h"
#include "platform/lang/translate.h"

namespace geomsim {

namespace {

// Speed divided by this gives a distance in world units, so a larger scale means a smaller world
// step.
double scale_norm(const World& w) { return mean_scale_norm(w); }

// A point is moved only through its own drag, with its guard lowered.
void move_by(Base_Transfer* o, double dx, double dy) {
  // Lowered on every call, because a drag may raise it again and one tick can place the same point
  // twice.
  o->moving = false;
  o->drag_by({dx, dy}, false);
}

// Turns a target position into an offset for the object's drag. An empty target leaves the object
// where it is.
void place_at(Base_Transfer* o, const Values& p) {
  if (o->values.size() < 2 || p.size() < 2) return;
  move_by(o, p[0] - o->values[0], p[1] - o->values[1]);
}

bool has_xy(const Base_Transfer* o) { return o && o->values.size() >= 2; }

Values toward(const Values& from, double angle, double d) {
  return {from[0] + d * std::cos(angle), from[1] + d * std::sin(angle)};
}

}  // namespace

// Does nothing once end_move is set, so finished buttons may go on being ticked. Kinds without a
// case leave end_move as it is.
void Active_Button::run_step(int w, int h) {
  if (end_move) return;
  switch (type) {
    case BUTTON_LINK: end_move = true; return;
    case BUTTON_SHOW_HIDE: step_show_hide(); return;
    case BUTTON_MOVE: step_move(); return;
    case BUTTON_FREE_MOVE: step_free_move(); return;
    case BUTTON_ANIMATION: step_animation(w, h); return;
    case BUTTON_GROUP: step_group(w, h); return;
    case BUTTON_SIMULTANEOUS: step_simultaneous(w, h); return;
    default: return;
  }
}

// Finishes in a single tick. Style 1 hides the parents and other styles show them; style then
// flips between 1 and 2, so the next run does the opposite.
void Active_Button::step_show_hide() {
  for (Base_Transfer* p : parents) {
    p->visible = style != 1;
    p->moving = true;
  }
  // The caption's leading word is swapped, exactly the word that matched.
  const AnsiString hide = Translate(32, "隐藏"), show = Translate(346, "显示");
  const AnsiString& from = style == 1 ? hide : show;
  const AnsiString& to = style == 1 ? show : hide;
  // An empty word would match the start of any caption and put the other word in front of it,
  // hence the first test.
  if (!from.IsEmpty() && text.str().compare(0, from.str().size(), from.str()) == 0)
    text = to + AnsiString(text.str().substr(from.str().size()));
  style = style == 1 ? 2 : 1;
  end_move = true;
}

// Parents come in pairs, mover then target, and an odd last one is ignored. Each step is scaled by
// the pair's distance over the first pair's: with step 1 and distances 10 and 20, the movers
// advance 1 and 2, leaving 9 and 18.
void Active_Button::step_move() {
  // Assumed finished until some pair below still has way to go.
  end_move = true;
  if (parents.size() < 2) return;
  const double step = speed / scale_norm(world());
  const double big_d =
      has_xy(parents[0]) && has_xy(parents[1]) ? geo_distance(parents[0]->values, parents[1]->values) : 0;
  double rr = big_d;
  for (std::size_t j = 0; j + 1 < parents.size(); j += 2) {
    Base_Transfer* m = parents[j];
    Base_Transfer* t = parents[j + 1];
    if (!has_xy(m) || !has_xy(t)) continue;
    const double d = geo_distance(m->values, t->values);
    // The first pair is already together or lacks coordinates. Its distance cannot serve as a
    // divisor, so the movers go straight to their targets.
    if (big_d <= 0.00001) {
      place_at(m, t->values);
    } else if (d > 0.00001 || step * d / big_d < d) {
      const Values target = toward(m->values, geo_direction_angle(m->values, t->values), step * d / big_d);
      place_at(m, target);
      const double r = geo_distance(m->values, t->values);
      // Every pair, the first included, judges its arrival by the first
      // pair's remaining way, so that all arrive in the same tick.
      if (j == 0) rr = r;
      // The first test guards the division. Otherwise step * r / rr > r comes down to step > rr:
      // the mover snaps to its target once the first pair has less than one step left.
      if (rr < 0.000001 || step * r / rr > r) place_at(m, t->values);
      else end_move = false;
    }
  }
}

// Speed grows with the tick count in move_num. With a scale norm of 1, acc 2 and speed 3, the
// third tick from 0 gives v = 2 * 3 + 3 = 9. The run ends when the object is hidden or no longer
// draggable.
void Active_Button::step_free_move() {
  if (parents.empty() || !has_xy(parents[0])) return;
  const World& w = world();
  ++move_num;
  const double v = acc / scale_norm(w) * move_num + speed;
  Base_Transfer* p = parents[0];
  if (p->draggable && p->visible) move_by(p, std::cos(angle) * v / w.scale_x, std::sin(angle) * v / w.scale_y);
  else end_move = true;
}

void Active_Button::step_animation(int w, int h) {
  if (parents.size() < 2 || !has_xy(parents[0])) return;
  Base_Transfer* point = parents[0];
  Base_Transfer* path = parents[1];
  const int code = path->type_code;
  // The range test relies on the type codes of straight objects lying together, from segment to
  // ray.
  if (code >= TYPE_SEGMENT && code <= TYPE_RAY) animate_on_line(point, path, w, h);
  else if (code == TYPE_CIRCLE || code == TYPE_ARC) animate_on_circle(point, path);
  else if (code == TYPE_STANDARD_CURVE || code == TYPE_OTHER_CURVE) animate_on_curve(point, path);
  else if (code == TYPE_FILL_AREA) animate_on_fill(point, path);
}

// Reduces each straight path to two ends, e1 and e2, and moves the point between them. A segment
// uses its end points, a ray its origin and the place where it leaves the canvas, and a line the
// exits on both sides.
void Active_Button::animate_on_line(Base_Transfer* point, Base_Transfer* path, int w, int h) {
  if (path->parents.empty() || !has_xy(path->parents[0]) || path->values.size() < 2) return;
  if (path->type_code == TYPE_SEGMENT && (path->parents.size() < 2 || !has_xy(path->parents[1]))) return;
  const World& wd = world();
  const double step = speed / scale_norm(wd);
  const double a = path->values[0];
  const Values p1 = path->parents[0]->values;
  // The canvas edges are converted anew each tick, so the ends of lines and rays follow a change
  // of view.
  const double left = screen_to_world_x(wd, 0), right = screen_to_world_x(wd, w);
  const double top = screen_to_world_y(wd, 0), bottom = screen_to_world_y(wd, h);
  Values e1 = p1, e2;
  if (path->type_code == TYPE_SEGMENT) {
    e2 = path->parents[1]->values;
  } else {
    e2 = ray_exit_point(left, top, right, bottom, p1, path->values);
    if (path->type_code == TYPE_LINE) {
      // The opposite direction, kept below a full turn: 5 becomes 8.1416 and then 1.8584.
      // values[1] is passed on unchanged, since both directions lie on the same line.
      double back = a + GEO_PI;
      if (back >= GEO_TWO_PI) back -= GEO_TWO_PI;
      const double b = path->values[1];
      e1 = ray_exit_point(left, top, right, bottom, p1, {back, b});
    }
  }
  if (e1.size() < 2 || e2.size() < 2) return;
  const Values pos = point->values;
  Values target;
  const bool forward = move_sign >= 0;
  // With less than a step left, a run that stops at the end aims at the end itself instead of
  // passing it.
  if (style == 1 && forward && geo_distance(pos, e2) < step) target = e2;
  else if (style == 1 && !forward && geo_distance(pos, e1) < step) target = e1;
  if (target.empty()) {
    const bool vertical = std::fabs(a - GEO_HALF_PI) < 0.00001 || std::fabs(a - GEO_THREE_HALF_PI) < 0.00001;
    const bool off =
        vertical ? std::fabs(pos[0] - p1[0]) >= 0.0001 : geo_point_line_distance(pos, p1, path->values) >= 0.0001;
    // A point that is off the path is first brought back: to the foot of its perpendicular if that
    // lies between the ends, else to one of the ends. On a segment from 0 to 10, a foot at 12 is
    // 12 from the first end and 2 from the second, so e2 is taken.
    if (off) {
      const Values foot = geo_foot_of_perpendicular(pos, p1, path->values);
      if (foot.size() >= 2 && on_line_object(foot, TYPE_SEGMENT, e1, e2, path->values)) target = foot;
      else if (foot.size() >= 2)
        target = geo_distance(foot, p1) > geo_distance(foot, path->parents.size() > 1 ? path->parents[1]->values : p1)
                     ? e2
                     : e1;
      else target = e1;
    } else {
      target = toward(pos, a, move_sign * step);
    }
  }
  place_at(point, target);
  // Read back after the move, because the object's own drag decides where it really lands.
  const Values now = point->values;
  // Within one step of the end, style 2 jumps to the other end, while the other styles settle on
  // this one and then stop or reverse.
  if (forward && geo_distance(now, e2) < step) {
    place_at(point, style == 2 ? e1 : e2);
    if (style == 1) end_move = true;
    if (style == 3) move_sign = -1;
  } else if (!forward && geo_distance(now, e1) < step) {
    place_at(point, style == 2 ? e2 : e1);
    if (style == 1) end_move = true;
    if (style == 3) move_sign = 1;
  }
}

// A circle or arc holds its radius and then its centre. A full circle is treated as an arc from 0
// to a full turn.
void Active_Button::animate_on_circle(Base_Transfer* point, Base_Transfer* path) {
  if (path->values.size() < 3) return;
  const double r = path->values[0];
  const Values c{path->values[1], path->values[2]};
  double b = 0, e = GEO_TWO_PI;
  if (path->type_code == TYPE_ARC) {
    b = path->property_real("begin_rad");
    e = path->property_real("end_rad");
  }
  // An angle in radians per tick, independent of radius and zoom: speed 36 gives 0.1, or about 63
  // ticks for a full circle.
  const double astep = speed / 360.0;
  const bool forward = move_sign >= 0;
  // The angle is taken from the point's present position rather than stored, so a point moved
  // meanwhile goes on from where it is.
  double phi = geo_direction_angle(c, point->values);
  const Values projection{c[0] + r * std::cos(phi), c[1] + r * std::sin(phi)};
  // A point outside the arc enters at the end where the current direction begins.
  if (path->type_code == TYPE_ARC && !angle_in_arc(projection, c, b, e)) phi = forward ? b : e;
  phi += move_sign * astep;
  if (forward && std::fabs(phi - e) < astep) {
    if (style == 1) {
      phi = e;
      end_move = true;
    } else if (style == 2) {
      phi = b;
    } else if (style == 3) {
      phi = e;
      move_sign = -1;
    }
  } else if (!forward && std::fabs(phi - b) < astep) {
    if (style == 1) {
      phi = b;
      end_move = true;
    } else if (style == 2) {
      phi = e;
    } else if (style == 3) {
      phi = b;
      move_sign = 1;
    }
  }
  place_at(point, {c[0] + r * std::cos(phi), c[1] + r * std::sin(phi)});
}

// Steps through the path's samples, stored as x, y pairs, with move_num as the current index.
// Undefined samples are skipped, so the point jumps over gaps in the curve.
void Active_Button::animate_on_curve(Base_Transfer* point, Base_Transfer* path) {
  const Values& s = path->values;
  int n = 0;
  read_int(path->property_text("draw_dot_num"), n);
  const int count = int(s.size() / 2);
  if (n > count || n <= 0) n = count;  // never beyond the samples there are
  if (n <= 0) return;
  auto undefined = [&](int k) { return is_undefined_sample(s[2 * k]) && is_undefined_sample(s[2 * k + 1]); };
  int declared = 0;
  // The step uses the declared count, which n may no longer equal. Speed 10 with 200 declared
  // gives 1000 / 200 = 5 samples a tick; speed 1 gives 0, which is raised to 1 so that the point
  // cannot stall.
  read_int(path->property_text("draw_dot_num"), declared);
  // A path without a sample count steps one sample a tick.
  const int sstep = declared > 0 ? std::max(1, speed * 100 / declared) : 1;
  // A fresh start begins at the defined sample nearest to the point; on equal distances the later
  // one wins.
  if (move_num == -1) {
    double best = 99999;
    int found = -1;
    for (int k = 0; k < n; ++k) {
      if (is_undefined_sample(s[2 * k]) || is_undefined_sample(s[2 * k + 1])) continue;
      const double d = geo_distance({s[2 * k], s[2 * k + 1]}, point->values);
      if (d <= best) {
        best = d;
        found = k;
      }
    }
    if (found < 0) return;
    move_num = found;
  }
  const int old = move_num;
  const int dir = move_sign >= 0 ? 1 : -1;
  int k = std::min(std::max(old + dir * sstep, 0), n - 1);
  // From the clamped index the search first goes on in the direction of travel. If only undefined
  // samples remain that way, it returns here and searches the other way.
  const int clamped = k;
  while (undefined(k) && k != (dir > 0 ? n - 1 : 0)) k += dir;
  if (undefined(k)) {
    k = clamped;
    while (undefined(k) && k != (dir > 0 ? 0 : n - 1)) k -= dir;
  }
  // The end is reached when the last index is hit or when clamping or the search back cut the step
  // short. With 100 samples, index 97 and a step of 5, k is clamped to 99.
  const bool at_end = dir > 0 ? (k < old + sstep || k == n - 1) : (k > old - sstep || k == 0);
  if (at_end) {
    if (style == 1) {
      end_move = true;
    } else if (style == 2) {
      // Starting over means the first defined sample counted from the opposite end.
      k = dir > 0 ? 0 : n - 1;
      while (undefined(k) && k != (dir > 0 ? n - 1 : 0)) k += dir;
    } else if (style == 3) {
      move_sign = -move_sign;
    }
  }
  move_num = k;
  // k is still undefined only if no sample in the range is defined; the point then stays put.
  if (!undefined(k)) place_at(point, {s[2 * k], s[2 * k + 1]});
}

// Runs the point round the border of a filled area. The area's type selects a circle (0), a
// polygon (1), a sector (2) or an arc segment (3), and move_num holds the phase or corner reached,
// with -1 meaning the point must first be put at the start.
void Active_Button::animate_on_fill(Base_Transfer* point, Base_Transfer* area) {
  int kind = -1;
  read_int(area->property_text("type"), kind);
  if (area->parents.empty()) return;
  const World& wd = world();
  const double step = speed / scale_norm(wd), astep = speed / 360.0;
  const bool forward = move_sign >= 0;
  // Closes a lap. Style 1 stops and leaves -1 so that the next run begins at the start, style 2
  // begins another lap, and other styles reverse first.
  auto lap_done = [&] {
    if (style == 1) {
      end_move = true;
      move_num = -1;
    } else if (style == 2) {
      move_num = 0;
    } else {
      move_sign = -move_sign;
      move_num = 0;
    }
  };
  if (kind == 0) {
    const Base_Transfer* c = area->parents[0];
    if (c->values.size() < 3) return;
    const double r = c->values[0];
    const Values ctr{c->values[1], c->values[2]};
    auto at = [&](double phi) { return Values{ctr[0] + r * std::cos(phi), ctr[1] + r * std::sin(phi)}; };
    if (move_num == -1) {
      place_at(point, at(forward ? 0 : GEO_TWO_PI));
      move_num = 0;
    }
    // Style 3 goes through phases 0 (round), 1 (turn) and 2 (round backwards) to 3; the others go
    // from 0 to 3 directly. The turn and lap_done each flip move_sign, so every such cycle begins
    // in the same direction.
    if (move_num == 0 || (move_num == 2 && style == 3)) {
      double phi = geo_direction_angle(ctr, point->values) + move_sign * astep;
      // Leaving angle 0 backwards starts from a full turn.
      if (!forward && phi < 0) phi += GEO_TWO_PI;
      place_at(point, at(phi));
      const double end = forward ? GEO_TWO_PI : 0;
      if (std::fabs(phi - end) < astep) {
        place_at(point, at(end));
        move_num = style == 3 ? move_num + 1 : 3;
      }
    } else if (move_num == 1) {
      move_num = 2;
      move_sign = -move_sign;
    } else if (move_num >= 3) {
      lap_done();
    }
    return;
  }
  if (kind == 1) {
    const auto& vs = area->parents;
    const int n = int(vs.size());
    for (const Base_Transfer* v : vs)
      if (!has_xy(v)) return;
    if (move_num == -1) {
      place_at(point, vs[0]->values);
      move_num = 0;
    }
    if (move_num >= n) {
      lap_done();
      return;
    }
    const int k = move_num;
    // Both directions start from and return to corner 0. With four corners, the targets are 1, 2,
    // 3, 0 forwards and 3, 2, 1, 0 backwards.
    const Base_Transfer* next = forward ? vs[(k + 1) % n] : vs[k == 0 ? n - 1 : n - k - 1];
    // Aims from the point's present position at the corner, so the point still finds it if either
    // has been moved.
    place_at(point, toward(point->values, geo_direction_angle(point->values, next->values), step));
    // Snapping to the corner within one step keeps overshoot from building up from edge to edge.
    if (geo_distance(point->values, next->values) < step) {
      place_at(point, next->values);
      ++move_num;
      if (move_num >= n) lap_done();
    }
    return;
  }
  // Sectors and segments of an arc.
  if (kind != 2 && kind != 3) return;
  Base_Transfer* arc = area->parents[0];
  if (arc->values.size() < 3) return;
  const double r = arc->values[0];
  const Values ctr{arc->values[1], arc->values[2]};
  const double b = arc->property_real("begin_rad"), e = arc->property_real("end_rad");
  auto at = [&](double phi) { return Values{ctr[0] + r * std::cos(phi), ctr[1] + r * std::sin(phi)}; };
  if (move_num == -1) {
    place_at(point, at(forward ? b : e));
    move_num = 0;
  }
  const bool back = style == 3;
  // Shared by sector and segment: one angular step along the arc, advancing the phase when the far
  // end is reached.
  auto arc_phase = [&] {
    const double phi = geo_direction_angle(ctr, point->values) + move_sign * astep;
    place_at(point, at(phi));
    const double end = forward ? e : b;
    if (std::fabs(phi - end) < astep) {
      place_at(point, at(end));
      ++move_num;
    }
  };
  // Sector phases: 0 along the arc, 1 in to the centre, 2 out along the other radius. Style 3 goes
  // on with 3 to turn, 4 in, 5 out and 6 back along the arc; 7 closes the lap.
  if (kind == 2) {
    const int ph = move_num;
    if (ph == 0 || (back && ph == 6)) {
      arc_phase();
    } else if (ph == 1 || (back && ph == 4)) {
      // The arc's angles point outwards from the centre, so half a turn is added to head inwards.
      place_at(point, toward(point->values, (forward ? e : b) + GEO_PI, step));
      if (geo_distance(point->values, ctr) < step) {
        place_at(point, ctr);
        ++move_num;
      }
    } else if (ph == 2 || (back && ph == 5)) {
      const double out = forward ? b : e;
      place_at(point, toward(point->values, out, step));
      if (geo_distance(point->values, at(out)) < step) {
        place_at(point, at(out));
        // Without a way back, phases 3 to 6 are passed over.
        move_num = back ? move_num + 1 : 7;
      }
    } else if (ph == 3) {
      move_num = 4;
      move_sign = -move_sign;
    } else {
      lap_done();
    }
    return;
  }
  // Arc segment phases: 0 along the arc, 1 along the chord. Style 3 adds 2 to turn, 3 back along
  // the chord and 4 back along the arc; 5 closes the lap.
  const int ph = move_num;
  if (ph == 0 || (back && ph == 4)) {
    arc_phase();
  } else if (ph == 1 || (back && ph == 3)) {
    const Values bp = at(b), ep = at(e);
    const Values& from = forward ? ep : bp;
    const Values& to = forward ? bp : ep;
    // The direction comes from the chord's two ends, not from the point, so it stays the same
    // right up to the end.
    place_at(point, toward(point->values, geo_direction_angle(from, to), step));
    if (geo_distance(point->values, to) < step) {
      place_at(point, to);
      move_num = back ? move_num + 1 : 5;
    }
  } else if (ph == 2) {
    move_num = 3;
    move_sign = -move_sign;
  } else {
    lap_done();
  }
}

// Runs the parents one after another, with move_num as the index of the current one. The first
// child must already be running, since a child that reports end_move as "1" is passed over at
// once.
void Active_Button::step_group(int w, int h) {
  if (parents.empty()) {
    end_move = true;
    return;
  }
  // Brings the -1 left by a completed run, or an index past a shortened list, back to the first
  // child.
  if (move_num < 0 || move_num >= int(parents.size())) move_num = 0;
  Base_Transfer* child = parents[std::size_t(move_num)];
  child->run_step(w, h);
  if (child->property_text("end_move") == "1") {
    ++move_num;
    if (move_num == int(parents.size())) {
      move_num = -1;
      end_move = true;
    } else {
      Base_Transfer* next = parents[std::size_t(move_num)];
      TStringList pair;
      pair.Add("end_move");
      pair.Add("0");
      // A stopped button ignores run_step, so the next child has to be started before it is
      // ticked. It takes its first step in this same tick, without a pause between children.
      next->set_properties(&pair);
      next->run_step(w, h);
      world().static_layer_valid = 0;
    }
  }
}

// Ticks every parent each time; those already finished simply return. The button itself ends in
// the first tick after which no parent reports end_move as "0".
void Active_Button::step_simultaneous(int w, int h) {
  end_move = true;
  for (Base_Transfer* p : parents) {
    p->run_step(w, h);
    if (p->property_text("end_move") == "0") end_move = false;
  }
}

}  // namespace geomsim
