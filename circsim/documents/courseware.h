#pragma once
// Network courseware: the experiment packed for the courseware viewer (a
// ".nle" package) and the web page beside it. The package is a row of
// blocks, each an int32 length (little-endian, written byte by byte) and
// that many bytes: the experiment document, the sounds and the part
// pictures (re-saved as BMP) the experiment needs, and the page size text.
#include <cstdint>
#include <vector>

#include "circsim/model/world.h"
#include "common/dialogs/courseware_page.h"

namespace circsim {

// The picture files (in res/obj, the ".obj" BMP files) the experiment
// needs, in the package's order, each once.
std::vector<AnsiString> courseware_pictures(const World& w);

// The package's bytes. False, with `error` naming the file, when a sound or
// picture it needs cannot be read.
bool courseware_package(const World& w, const AnsiString& exe_dir, const AnsiString& width, const AnsiString& height,
                        std::vector<std::uint8_t>& out, AnsiString* error);

// Writes the package to `path` (through a temporary file; nothing is left
// half-written) and then its page. False with `error` set after a failure.
bool save_courseware(const World& w, const AnsiString& exe_dir, const AnsiString& path,
                     const common::CoursewarePage& page, AnsiString* error);

// The viewer the circuits' page embeds: object "vorpdx1", the link's text
// the site without its scheme, its paragraph left open.
const common::CoursewareViewer& circuit_courseware_viewer();

}  // namespace circsim
