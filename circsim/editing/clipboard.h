#pragma once
// Copy, Cut and Paste of the one selected object. The object travels as
// lines of text (the document's record lines, with the header
// "Kestavon电路2.00.651278", a tag line and a kind code in front); a
// picture object's text carries its picture block after the record lines,
// so another running copy of the program pastes it as well. The rendered
// picture of a copied part stays with the clipboard object, inside the
// running program.
//
// Paste checks the whole text before it changes anything: a text that does
// not convert, or picture text whose block is missing or broken, adds
// nothing. Text that this program did not copy last (another running
// copy's) takes no held picture: a part gets the picture of its own kind.
#include <string>
#include <vector>

#include "circsim/model/owned.h"
#include "circsim/model/world.h"
#include "platform/vcl/stringlist.h"

namespace circsim {

inline constexpr const char* CLIPBOARD_HEADER = "Kestavon电路2.00.651278";

// Whether `sel_type` names a two-terminal part kind that travels.
bool is_copyable_part(int sel_type);

class ObjectClipboard {
public:
  // Writes the selected object's text into `text` (emptied first). False,
  // with `text` untouched, when nothing copyable is selected (nothing, a
  // wire point, a black box).
  bool copy(const World& w, TStrings& text);

  // The outcome of a paste: the kind code and slot of the new object. A
  // refusal (a full table, text that is no object's) has shown its message
  // and added nothing; a kind code of no object adds nothing either, but
  // is no refusal (the caller still solves).
  struct Pasted {
    int kind = 0;
    int slot = -1;
    bool refused = false;
  };
  // Builds one new object from `text` at canvas pixel (X, Y): parts through
  // the view, annotation boxes, curves and pictures at the pixel as it is.
  // Fresh ids, internal wires, a free name, the part's variables. Neither
  // solves nor repaints.
  Pasted paste(World& w, const TStrings& text, int X, int Y);

private:
  // Whether `text` is the text of this program's last Copy: the held
  // pictures belong to it, never to text another running copy put on the
  // shared clipboard.
  bool is_own_text(const TStrings& text) const;

  std::vector<std::string> copied_lines_;
  OwnedBitmap part_picture_;
};

}  // namespace circsim
