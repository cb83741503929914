#include "circsim/run/tick.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "circsim/engine/apparatus.h"
#include "circsim/run/publish.h"
#include "circsim/run/solve_step.h"
#include "circsim/scripting/program_host.h"
#include "platform/vcl/fileutils.h"
#include "platform/win/clock.h"
#include "platform/win/misc.h"
#include "platform/win/sound.h"

namespace circsim {

AnsiString short_circuit_text(const World& w, int type) {
  switch (type) {
    case T_SUPPLY: return w.ports.prompts->translate(164, "您使电源短路了！");
    case T_DRY_CELL: return w.ports.prompts->translate(165, "您使干电池短路了！");
    case T_STORAGE: return w.ports.prompts->translate(166, "您使蓄电池短路了！");
    case T_DRY_PACK: return w.ports.prompts->translate(167, "您使干电池组短路了！");
    case T_STORAGE_PACK: return w.ports.prompts->translate(168, "您使蓄电池组短路了！");
    case T_BATTERY_9V: return w.ports.prompts->translate(169, "您使9V电池短路了！");
    default: return AnsiString();
  }
}

AnsiString bell_sound_path(const World& w) { return w.editor.exe_dir + "\\obj\\Bells.wav"; }

namespace {

template <class F>
bool any_part(const World& w, F f) {
  for (int k = 0; k < TWO_OBJ_CAP && w.fact_two_obj_tab[k].state != 0; ++k)
    if (f(w.fact_two_obj_tab[k])) return true;
  return false;
}

// About half a second of ticks.
constexpr int QUIET_REFRESH_TICKS = 50;

// A digest of what a quiet tick may change on the canvas: the values of the
// variables but the time, and the count of repaints so far.
std::uint64_t quiet_digest(const World& w) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  mix(static_cast<std::uint64_t>(w.editor.repaints));
  const allbl& t = w.bl_tab;
  for (int k = 1; k < std::min(t.count, t.capacity()); ++k) {
    const std::string& v = t.items[static_cast<std::size_t>(k)].value.str();
    for (const char c : v) mix(static_cast<unsigned char>(c));
    mix(0x100);
  }
  return h;
}

void warn_of_short_circuits(World& w) {
  WarningPort& warning = *w.ports.warning;
  for (int k = 0; k < TWO_OBJ_CAP && w.fact_two_obj_tab[k].state != 0; ++k) {
    const FACT_TWO_OBJ& p = w.fact_two_obj_tab[k];
    if (!(std::fabs(p.i) > 1e10)) continue;
    const AnsiString text = short_circuit_text(w, p.type);
    if (text.IsEmpty()) continue;
    warning.set_text(text);
    if (!warning.visible() && w.need_solve != -1) {
      w.need_solve = -1;
      warning.show_modal();
    }
  }
}

// The playing time of a WAV file's sound in ms, 0 when the file holds none.
int wave_length_ms(const std::string& wav) {
  auto u32 = [&wav](std::size_t at) {
    std::uint32_t v = 0;
    for (int b = 3; b >= 0; --b) v = (v << 8) | static_cast<unsigned char>(wav[at + static_cast<std::size_t>(b)]);
    return v;
  };
  if (wav.size() < 12 || wav.compare(0, 4, "RIFF") != 0 || wav.compare(8, 4, "WAVE") != 0) return 0;
  std::uint32_t byte_rate = 0;
  for (std::size_t at = 12; at + 8 <= wav.size();) {
    const std::uint32_t size = u32(at + 4);
    if (wav.compare(at, 4, "fmt ") == 0 && size >= 12 && at + 20 <= wav.size()) byte_rate = u32(at + 16);
    if (wav.compare(at, 4, "data") == 0) {
      if (byte_rate == 0) return 0;
      const std::uint64_t bytes = std::min<std::uint64_t>(size, wav.size() - at - 8);
      return static_cast<int>(std::min<std::uint64_t>(bytes * 1000 / byte_rate, 60000));
    }
    at += 8 + size + (size & 1u);
  }
  return 0;
}

// Rings the bell without waiting for its sound: the window goes on answering
// while it rings, and the sound is started again only once it has ended, so
// a bell that stays on rings on without a stutter. A missing file is silence.
void ring_bell(World& w) {
  EditorState& ed = w.editor;
  const int now = clock_ms();
  if (ed.bell_sounding && now - ed.bell_ends_ms < 0) return;
  const AnsiString file = bell_sound_path(w);
  ed.bell_sounding = sndPlaySound(file.c_str(), SND_ASYNC | SND_NOSTOP);
  if (!ed.bell_sounding) return;
  int length = 0;
  try {
    length = wave_length_ms(ReadFileBytes(file));
  } catch (...) {}
  ed.bell_ends_ms = now + std::max(length, 100);
}

}  // namespace

void Timer1Timer(World& w) {
  const EditorState& ed = w.editor;
  // An ordinary drag or a wire being drawn freezes the circuit; dragging a
  // slider, a gauge level or a magnet keeps it live.
  if ((ed.mouse_down || ed.wire_drawing) && !(ed.slider_drag || ed.gauge_drag || ed.magnet_drag)) return;

  if (any_part(w, [](const FACT_TWO_OBJ& p) { return p.type == T_ROD; })) draw_obj(w);
  if (any_part(w, [](const FACT_TWO_OBJ& p) {
        return p.type == T_AC_GENERATOR || p.type == T_DC_MOTOR || p.type == T_DC_GENERATOR;
      }))
    w.need_solve = 1;
  update_v(w);
  bool recording = false;
  for (int k = 0; k < FUN_GRAPH_CAP && w.fun_graph_tab[k].in_use != 0; ++k)
    if (w.fun_graph_tab[k].state == 1) recording = true;
  if (recording) {
    w.ports.curves->sample_fun_graphs(w);
    w.need_solve = 1;
  }
  for (int k = 0; k < ZHU_SHI_S_CAP && w.zhu_shi_s_tab[k].in_use != 0; ++k)
    if (w.zhu_shi_s_tab[k].live) w.need_solve = 1;

  if (w.need_solve == 1) {
    doing(w);
  } else {
    if (w.activation_done) program_host(w).run_clock_program();
    // Nothing to solve: the canvas is drawn again only when what it shows
    // may have changed since the last quiet tick (the program set a value,
    // or something else repainted meanwhile), and twice a second besides.
    const std::uint64_t digest = quiet_digest(w);
    if (digest != w.quiet_digest || ++w.quiet_ticks >= QUIET_REFRESH_TICKS) {
      draw_obj(w);
      w.quiet_digest = quiet_digest(w);
      w.quiet_ticks = 0;
    }
    warn_of_short_circuits(w);
  }

  for (int k = 0; k < TWO_OBJ_CAP && w.fact_two_obj_tab[k].state != 0; ++k) {
    const FACT_TWO_OBJ& p = w.fact_two_obj_tab[k];
    if (p.type == T_BELL && p.p2 != 0 && std::fabs(p.i) >= p.p2) {
      ring_bell(w);
      w.need_solve = 1;
      break;
    }
  }
  for (int k = 0; k < TWO_OBJ_CAP && w.fact_two_obj_tab[k].state != 0; ++k) {
    FACT_TWO_OBJ& p = w.fact_two_obj_tab[k];
    if (p.type == T_COIL_MAGNET && std::fabs(p.emf) > 1e-5) {
      p.emf = 0;
      w.need_solve = 1;
    }
  }
  Sleep(10);
}

}  // namespace circsim
