#pragma once
// The settings block after the signature, in the order of each layout.
#include "mechsim/documents/byte_io.h"
#include "mechsim/documents/document_layout.h"

namespace mechsim {

struct World;

void write_settings(ByteWriter& out, const World& w);
// Reads the block of the given layout into the world's settings. What a
// layout does not carry keeps the world's value.
void read_settings(ByteReader& in, World& w, DocumentLayout layout);

}  // namespace mechsim
