#pragma once
// The sections that the current and the older document layouts share, read
// into the world. Each call reads exactly its section or throws
// DocumentDamaged; the world is a fresh one that the caller emptied, so a
// failure leaves nothing half-done in the open experiment.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "mechsim/documents/byte_io.h"
#include "mechsim/documents/document_layout.h"
#include "mechsim/model/world.h"

namespace mechsim {

// What a reader met that did not stop it.
struct ReadNotes {
  int undecodable_pictures = 0;  // picture blocks kept as bytes or left empty
};

// A record table: n (at most the capacity), then n prefixes of `stored`
// bytes. The used records form a prefix: the records up to the first whose
// leading int32 (at `lead`) is 0 are copied into their slots, the rest of
// the n are passed over, so the table never has a gap. Returns the number
// of records taken. An entry wider than the record (old layouts) goes
// through `convert` instead of a plain copy.
template <class Block, class R, std::size_t N>
int read_record_table(ByteReader& r, R (&tab)[N], std::size_t stored, std::size_t lead, const char* what) {
  static_assert(sizeof(Block) >= 4);
  const std::uint32_t n = r.count(std::uint32_t(N), what);
  if (std::uint64_t(n) * stored > r.left()) r.fail(std::string(what) + ": the records do not fit in the document");
  int taken = 0;
  bool open = true;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::uint8_t* p = r.take(stored);
    std::int32_t leading;
    std::memcpy(&leading, p + lead, 4);
    if (open && leading != 0) {
      Block& b = tab[i];
      std::memcpy(&b, p, stored);
      ++taken;
    } else {
      open = false;
    }
  }
  return taken;
}

// The thirteen small-kind blocks; the string and rope paths follow blocks 10
// and 11 when `with_paths` (the current layout).
void read_small_kinds(ByteReader& r, World& w, bool with_paths);
// The 50 (or 20) kept bytes.
void read_held_bytes(ByteReader& r, World& w, std::size_t n);
// Variable heads of `head_size` bytes (40 current, 52 older): the count
// becomes bl_tab's count (1 to the capacity).
int read_variable_heads(ByteReader& r, World& w, std::size_t head_size);
// Program heads: the count becomes cx_tab's count (1 to the capacity); a line
// count outside 0 to 500 is damage.
int read_program_heads(ByteReader& r, World& w);
void read_graph_set(ByteReader& r, World& w);

// Texts of the first `n` records of each table, in document order.
void read_s_obj_texts(ByteReader& r, World& w, int n);
void read_gu_ding_dian_texts(ByteReader& r, World& w, int n);
void read_du_liang_texts(ByteReader& r, World& w, int n);
void read_zhu_shi_s_texts(ByteReader& r, World& w, int n);
// Variables: name, explain, init_value (value the same) and, with
// `all_texts`, obj_name and the two kept texts.
void read_variable_texts(ByteReader& r, World& w, int n, bool all_texts);
void read_program_lines(ByteReader& r, World& w, int programs);
// Name lists with counts (current layout).
void read_name_lists(ByteReader& r, World& w);
void read_fun_graph_texts(ByteReader& r, World& w, int n);

// Pictures of the first `n` moving objects whose appearance is 1: a BMP
// block, and with `with_gif` a GIF block for a ".gif" picture name. A block
// that does not decode leaves the picture empty (noted).
void read_object_pictures(ByteReader& r, World& w, int n, bool with_gif, ReadNotes& notes);
// The background mode byte and, when it is not 0, the JPEG block.
void read_background(ByteReader& r, World& w, ReadNotes& notes);

}  // namespace mechsim
