#pragma once
// Network courseware: the open document as a ".nlm" file for the
// courseware viewer (the document's own lines followed by the viewer's
// width and height texts) and the web page beside it that embeds the
// viewer, in the page layout of this laboratory.
#include "common/dialogs/courseware_page.h"
#include "common/dialogs/netbuilder_set.h"
#include "geomsim/model/world.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {

// The settings dialog as this laboratory offers it: "980" by "650", at
// least 50 pixels each way, no mode choice.
common::NetbuilderOptions courseware_dialog_options();
// The viewer the page embeds: the object "jvqud" in the table layout.
common::CoursewareViewer courseware_viewer();

// The name the save dialog proposes: the document's file name without its
// folder and without its first ".jvq".
AnsiString courseware_proposed_name(const AnsiString& document_file);

// The courseware document: the whole document (the live page written back
// first), then the two size texts.
void courseware_document(World& w, const AnsiString& width, const AnsiString& height, TStringList& out);

// Writes the courseware document to path (through a temporary file) and
// then its page. False with `error` naming the file that failed; a document
// already written stays when the page fails. The document, its undo ring
// and its modified flag are not touched.
bool save_courseware(World& w, const AnsiString& path, const common::CoursewarePage& page, AnsiString& error);

}  // namespace geomsim
