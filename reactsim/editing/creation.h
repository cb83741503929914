#pragma once
// Making the object the palette selection names at a press on the bench
// (TForm1::mousedown_left_create): the record with its kind's defaults, its
// name, pictures and masks, and the new object selected with the palette
// cleared. A tube takes two presses.
#include <functional>
#include <memory>

#include "platform/vcl/graphics.h"
#include "reactsim/editing/editing_state.h"
#include "reactsim/model/world.h"

namespace reactsim {

// What a creation needs from the window: picture files and the dialogs of
// the kinds that ask (annotation editor, button dialog, alkali-metal dialog,
// picture file dialog). A dialog left unset is cancelled.
struct CreationServices {
  // Reads a picture file; null when it is missing or unreadable.
  std::function<std::shared_ptr<TBitmap>(const AnsiString& path)> load_picture;
  std::function<void(int id, const char* text)> show_message;  // message by id (its default text)
  std::function<void(const AnsiString& text)> show_text;       // a composed message
  std::function<void(World&, int slot)> edit_annotation;
  std::function<bool(World&, int slot)> edit_button;  // true: confirmed (it sets in_use)
  std::function<bool(World&, int slot)> choose_alkali_metal;
  std::function<bool(AnsiString& path)> choose_picture_file;
  // The texture of wood blocks (read when a block first asks for it).
  std::function<std::shared_ptr<TBitmap>()> wood_grain;
};

// Reads a BMP file; null when it is missing or unreadable.
std::shared_ptr<TBitmap> load_bmp_file(const AnsiString& path);

// The press at (x, y) with a palette selection. Returns true when something
// was made or a tube was begun or ended.
bool mousedown_left_create(World& w, EditingState& e, int x, int y, const CreationServices& s);

// A right press while a tube is pending and the palette still names the
// tube: the pending tube is discarded and its number given back.
bool cancel_pending_tube(World& w, EditingState& e);

// Reads the pictures of object n (an object read from a document) as its
// kind's creation does, leaving its fields as they are; false, with the
// missing file named, when one cannot be read.
bool load_rq_pictures(World& w, int n, const CreationServices& s);

}  // namespace reactsim
