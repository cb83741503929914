#pragma once
// Network courseware: the experiment as a courseware document (".nem") for
// the viewer control, and the web page beside it that embeds the viewer and
// names the document.
//
// Courseware document: int32 E, the E bytes of the experiment text, int32
// background mode (1 shaded pictures, 0 black-and-white); integers 32-bit
// signed, little-endian, written byte by byte.
#include <cstdint>
#include <string>
#include <string_view>

#include "common/dialogs/courseware_page.h"
#include "common/dialogs/netbuilder_set.h"

namespace reactsim {

// The courseware document's bytes; empty when the text does not fit the
// 32-bit length.
std::string courseware_document_bytes(std::string_view experiment, int32_t background_mode);

// The chemistry laboratory's options of the shared settings dialog.
common::NetbuilderOptions courseware_dialog_options();
// The viewer the page embeds: common's control and site, the object "kobr1"
// and the link's text `visit_word` + ":" + the site's host name.
common::CoursewareViewer courseware_viewer(const AnsiString& visit_word);

// Writes the courseware document at `path` and then the page beside it
// (common::courseware_page_path), each through a temporary file renamed
// over the old one. False with `error` naming the file that could not be
// written.
bool write_courseware(std::string_view experiment, int32_t background_mode, const common::CoursewarePage& page,
                      const AnsiString& path, const common::CoursewareViewer& viewer, AnsiString& error);

}  // namespace reactsim
