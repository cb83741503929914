#pragma once
// One input of the object clipboard: the bytes as the lines of a pasted
// text, pasted over an experiment holding every kind of object after this
// program copied a picture. Paste may refuse the text, and a refusal
// must leave the experiment exactly as it was; a paste it takes must add to
// the experiment and leave one that writes, reads back and writes again to
// the same lines.
#include <cstdint>
#include <memory>

#include "circsim/documents/ele_document.h"
#include "circsim/editing/clipboard.h"
#include "circsim/model/maintenance.h"
#include "circsim/tests/document_samples.h"
#include "fuzz/fuzz_support.h"
#include "platform/vcl/stringlist.h"

namespace circsim {

inline void fuzz_clipboard_one_input(const std::uint8_t* data, std::size_t size) {
  TStringList text;
  text.SetText(AnsiString(std::string(fuzz_support::bytes_of(data, size))));
  auto w = std::make_unique<World>();
  testing::fill_every_kind(*w);
  ObjectClipboard clip;
  TStringList copied;
  w->editor.sel_type = TOOL_PICTURE;
  w->editor.sel_index = 0;
  clip.copy(*w, copied);
  TStringList before;
  write_ele(*w, before);
  const ObjectClipboard::Pasted p = clip.paste(*w, text, 40, 30);
  TStringList after;
  write_ele(*w, after);
  if (p.slot < 0) {
    if (after.Text() != before.Text()) fuzz_support::broken("a paste that added nothing changed the experiment");
    return;
  }
  if (after.Text() == before.Text()) fuzz_support::broken("a paste that answered a slot added nothing");
  auto again = std::make_unique<World>();
  clear_all_obj(*again);
  try {
    read_ele(after, *again);
  } catch (const DocumentRefused&) { fuzz_support::broken("a pasted object makes a document that is refused"); }
  TStringList second;
  write_ele(*again, second);
  if (second.Text() != after.Text()) fuzz_support::broken("a pasted object does not write back the same");
}

}  // namespace circsim
