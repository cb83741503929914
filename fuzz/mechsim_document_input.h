#pragma once
// One input of the mechanics laboratory's document readers: read by its
// signature into a world as the program holds one; when it opens, the
// variables are published and written back, the note texts expanded, and
// the world written and read again, which must give the same bytes. Shared
// by the harness (mechsim_document.cpp) and the test that replays its corpus.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "mechsim/documents/document_opening.h"
#include "mechsim/documents/document_writer.h"
#include "mechsim/model/object_pictures.h"
#include "mechsim/model/world.h"
#include "mechsim/variables/publishing.h"
#include "mechsim/variables/references.h"
#include "mechsim/variables/write_back.h"

namespace mechsim {

inline std::unique_ptr<World> fuzz_world() {
  auto w = std::make_unique<World>();
  create_object_pictures(*w);
  clear_all_obj(*w);
  return w;
}

// True when the input opened as a document.
inline bool fuzz_document_one_input(const std::uint8_t* data, std::size_t size) {
  auto w = fuzz_world();
  const OpenResult r = read_document_bytes(*w, data, size, "fuzz.exp");
  if (r.outcome != OpenOutcome::opened) return false;
  jisuan_du_liang(*w);
  write_bl_back(*w);
  for (int i = 0; i < ZHU_SHI_CAP && w->zhu_shi_tab[i].frame != 0; ++i) str_bl_to_str(*w, w->zhu_shi_tab[i].text);
  for (int i = 0; i < GU_DING_DIAN_CAP && w->gu_ding_dian_tab[i].in_use != 0; ++i)
    str_bl_to_str(*w, w->gu_ding_dian_tab[i].dyn_text);

  // Whatever opened is saved, and what is saved opens to the same bytes.
  const std::string saved = document_bytes(*w);
  auto again = fuzz_world();
  const OpenResult back =
      read_document_bytes(*again, reinterpret_cast<const std::uint8_t*>(saved.data()), saved.size(), "fuzz.exp");
  if (back.outcome != OpenOutcome::opened || document_bytes(*again) != saved) std::abort();
  return true;
}

}  // namespace mechsim
