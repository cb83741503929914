#pragma once
// Network courseware: the document written as a file of its own beside a
// web page that embeds the viewer control, which loads that document.
#include "common/dialogs/courseware_page.h"
#include "lenssim/model/world.h"

namespace lenssim {

struct CoursewareSettings {
  AnsiString title;
  AnsiString introduction;  // the memo's text, lines separated by CR LF
  AnsiString author;
  AnsiString page_path;
};

// The document beside the page: the page's folder, its file name without
// the last extension, ".exo". `name` is that file name without the folder.
AnsiString CoursewareDocumentPath(const AnsiString& page_path, AnsiString* name = nullptr);
// The page's text (GBK, CR LF after every line); the viewer fills a screen
// of that size less a margin.
AnsiString CoursewarePageText(const CoursewareSettings& s, const AnsiString& document_name, int screen_width,
                              int screen_height,
                              const common::CoursewareViewer& viewer = common::default_courseware_viewer());
// Writes the document, then the page, each through a temporary file. False
// with the message naming the file that could not be written.
bool WriteCourseware(World& w, const CoursewareSettings& s, int screen_width, int screen_height, AnsiString& message);

}  // namespace lenssim
