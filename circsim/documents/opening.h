#pragma once
// Open and Save of circuit documents. A document is read into a fresh world
// and the open experiment is replaced only when the whole document was
// read; a refused document leaves it exactly as it was. Saving writes the
// lines to a temporary file that then replaces the document.
#include <cstdint>
#include <memory>

#include "circsim/model/world.h"

namespace circsim {

// Reads the document at `path` into a new world that carries the current
// one's services and editor state; null after a refusal, which has been
// shown (message 55 for a file that cannot be read, 56, or the line at
// fault). Pictures whose blocks decode to no picture are left out with one
// message.
// The command-line open keeps variable names as they are and shows
// message 80 for a refused header.
std::unique_ptr<World> read_document(World& current, const AnsiString& path, bool command_line = false);

// The open experiment becomes the one read into `fresh`; `current` keeps its
// services, editor state, the part images loaded at start-up (obj_bmp) and
// its own per-world arrays and host.
void take_document(World& current, World&& fresh);

// Open: read, take, solve and repaint (doing). False when refused.
bool open_document(World& current, const AnsiString& path, bool command_line = false);

// Writes the experiment to `path` (whole, or not at all). False after a
// failure, which has been shown naming the file. After a success `digest`,
// when given, holds the edit digest (edit_digest) of the lines written.
bool save_document(World& w, const AnsiString& path, std::uint64_t* digest = nullptr);

}  // namespace circsim
