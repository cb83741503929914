#pragma once
// The web page of network courseware: written beside the package, it embeds
// the courseware viewer control, which plays the package. Every host's
// courseware export writes its package itself and then this page.
#include <string>
#include <utility>

#include "platform/vcl/ansistring.h"

namespace common {

class Tnetbuilder_set;

// How the page is laid out: `plain`, the title, introduction and author
// above the viewer; `table`, the viewer in a centred one-cell table between
// the introduction ("课件简介:") and the author ("制作:"), the page without
// its own window title.
enum class CoursewareLayout { plain, table };

// The viewer control the page embeds, and the site its closing link names.
struct CoursewareViewer {
  CoursewareViewer() = default;
  CoursewareViewer(AnsiString id, AnsiString address) : class_id(std::move(id)), site(std::move(address)) {}
  AnsiString class_id;
  AnsiString site;
  // The object's id on the page (the script sets its caption and file name).
  AnsiString object_id = "vorp1";
  // The link's visible text; empty: "访问：" and the site's address.
  AnsiString link_text;
  // Whether the link's line closes its paragraph with "</p>".
  bool close_link_paragraph = true;
  CoursewareLayout layout = CoursewareLayout::plain;
};
const CoursewareViewer& default_courseware_viewer();
// The host name of a site address: what stands between "//" (or the start)
// and the next "/", ":" port included.
AnsiString courseware_site_host(const AnsiString& site);

// What the page shows, as the settings dialog took it.
struct CoursewarePage {
  AnsiString title;
  AnsiString introduction;
  AnsiString author;
  AnsiString width;   // as typed
  AnsiString height;  // as typed
};
CoursewarePage courseware_page_of(const Tnetbuilder_set& settings);

// The package path with its last three characters replaced by "htm"; a
// package ending in "htm" gets ".htm" added instead, so that the page never
// replaces the package.
AnsiString courseware_page_path(const AnsiString& package_path);
// The package's name without its folder (after the last '\\' or '/').
AnsiString courseware_package_name(const AnsiString& package_path);
// The page's lines, CR LF after each.
AnsiString courseware_page_text(const CoursewarePage& page, const AnsiString& package_path,
                                const CoursewareViewer& viewer = default_courseware_viewer());
// Writes the page beside the package, replacing one that exists; a failed
// write leaves an existing page untouched. False with `error` set to a
// message naming the file when the page cannot be written.
bool write_courseware_page(const CoursewarePage& page, const AnsiString& package_path, AnsiString* error = nullptr,
                           const CoursewareViewer& viewer = default_courseware_viewer());
// Writes the package (the document the page opens) and its page beside it
// together: a page that cannot be written leaves no package without it, and
// an older package and page of those names as they were. False with `error`
// set to a message naming the file: `package_message` and the package's
// path (the system's reason where `package_message` is empty), or the page's
// message as write_courseware_page gives it (and `page_failed` set, where
// given).
bool write_courseware_files(std::string bytes, const AnsiString& package_path, const CoursewarePage& page,
                            const AnsiString& package_message, AnsiString* error,
                            const CoursewareViewer& viewer = default_courseware_viewer(), bool* page_failed = nullptr);

}  // namespace common
