#pragma once
// One input of the apparatus-picture reader: the bytes become every picture
// of the "obj" folder, which the laboratory loads and then draws every
// apparatus with, zoomed and panned. Nothing may crash, hang or read out of
// bounds; an unreadable picture leaves the apparatus drawn without it.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "circsim/engine/apparatus.h"
#include "circsim/model/maintenance.h"
#include "circsim/model/placement.h"
#include "circsim/ports/editor_state.h"

namespace circsim {

inline void fuzz_pictures_one_input(const std::uint8_t* data, std::size_t size) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("circsim-pictures-" + std::to_string(getpid()));
  fs::create_directories(dir / "obj");
  for (const char* name : {"xianquan0.obj", "xianquan1.obj", "citie0.obj", "citie1.obj", "qiege0.obj", "qiege1.obj",
                           "jinshugan.obj", "djct_n.obj", "djct_s.obj"}) {
    std::ofstream f(dir / "obj" / name, std::ios::binary);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  auto w = std::make_unique<World>();
  clear_all_obj(*w);
  load_apparatus_pictures(*w, AnsiString(dir.string()));
  for (int type : {T_AC_GENERATOR, T_DC_MOTOR, T_DC_GENERATOR}) place_machine(*w, type, 150, 150);
  for (int type : {T_COIL_MAGNET, T_ROD}) {
    const int k = two_obj_count(*w);
    FACT_TWO_OBJ& p = w->fact_two_obj_tab[k];
    p.type = type;
    p.state = 1;
    p.x = 200;
    p.y = 220;
    p.p2 = 150;
    p.p3 = -1;
    p.p4 = -2;
    p.p5 = 1;
    p.i = 0.5;
    p.show_label = 3;
  }
  set_two_obj_terminals(*w);
  TBitmap canvas(320, 240);
  EditorState& ed = w->editor;
  ed.canvas = canvas.Canvas;
  ed.view_zoom = 1.7;
  ed.view_dx = -13.3;
  ed.view_dy = 7.9;
  draw_apparatus(*w);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace circsim
