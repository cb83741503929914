/*
 * Composes the web page that embeds the courseware viewer and writes it to disk, alone or together
 * with its package. The page's path and the file name in its script are both derived from the
 * package path, so the two files belong in one folder. Text is handled as GBK bytes, which is why
 * the scans step over two-byte characters. The writers build the page text in memory and turn
 * exceptions into a false result with an optional message.
 */
#include "common/dialogs/courseware_page.h"

#include <cstddef>
#include <string>
#include <vector>

#include "common/dialogs/netbuilder_set.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/fileutils.h"

namespace common {

namespace {

// A GBK lead byte: the next byte belongs to the same character (and may be
// a '\\' that separates nothing).
bool is_lead_byte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// The name inside the page's script string: a quote or "<" in it would end
// the string or the script early.
std::string script_string(const std::string& s) {
  // The quote, "<" and backslash become script escapes: a"b turns into a\x22b, which the script
  // reads as a"b again.
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // Both bytes are copied together, because the second may equal a backslash and must not be
    // doubled. A lead byte at the very end has no partner and is copied alone.
    if (is_lead_byte(c) && i + 1 < s.size()) {
      out += s[i];
      out += s[++i];
    } else if (c == '"') {
      out += "\\x22";
    } else if (c == '<') {
      out += "\\x3c";
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

const CoursewareViewer& default_courseware_viewer() {
  // Made once and kept, so the reference stays valid as the default argument of the page
  // functions. Members not named here keep the defaults of the struct.
  static const CoursewareViewer viewer{"6F3A2C1E-8B4D-4E7A-9C25-1D0B7E9A4F63", "http://127.0.0.1/"};
  return viewer;
}

AnsiString courseware_site_host(const AnsiString& site) {
  const std::string& s = site.str();
  const std::size_t scheme = s.find("//");
  const std::size_t start = scheme == std::string::npos ? 0 : scheme + 2;
  const std::size_t end = s.find('/', start);
  return AnsiString(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

CoursewarePage courseware_page_of(const Tnetbuilder_set& settings) {
  // The values are matched by position, so their order must follow the members of CoursewarePage.
  return CoursewarePage{settings.title, settings.introduction, settings.author, settings.width_text(),
                        settings.height_text()};
}

AnsiString courseware_page_path(const AnsiString& package_path) {
  const std::string& p = package_path.str();
  // The dot is kept, so "a.pkg" becomes "a.htm". A path shorter than three characters is dropped
  // whole and leaves just "htm".
  const std::size_t keep = p.size() >= 3 ? p.size() - 3 : 0;
  std::string page = p.substr(0, keep) + "htm";
  // A package that itself ends in "htm" must not be written over by its page.
  if (AnsiString(page).LowerCase() == package_path.LowerCase()) page = p + ".htm";
  return AnsiString(page);
}

AnsiString courseware_package_name(const AnsiString& package_path) {
  const std::string& p = package_path.str();
  std::size_t start = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(p[i]);
    // Skips the second byte of the character, so that one equal to a backslash is not taken for a
    // folder separator.
    if (is_lead_byte(c)) ++i;
    else if (c == '\\' || c == '/') start = i + 1;
  }
  // A path that ends in a separator gives an empty name.
  return AnsiString(p.substr(std::min(start, p.size())));
}

namespace {

// The table layout: the introduction and the author stand in one cell with
// the viewer between them; the link line is left out without a site.
std::vector<std::string> table_page_lines(const CoursewarePage& page, const AnsiString& package_path,
                                          const CoursewareViewer& viewer) {
  const std::string q = "\"";
  const std::string id = viewer.object_id.str();
  // The object stands before the script, since the script addresses it by its id. Only the
  // package's name is given, without its folder, so the page and the package can be moved
  // together.
  std::vector<std::string> lines = {
      "<HTML>",
      "<H1 align=center>" + page.title.str() + "</H1>",
      "<table width=\"100\" border=\"0\" align=\"center\" cellpadding=\"0\" cellspacing=\"0\">",
      "  <tr>",
      "    <td>",
      "<p>课件简介:",
      page.introduction.str(),
      "<P>",
      "<OBJECT",
      "    id=" + q + id + q,
      "    classid=" + q + "clsid:" + viewer.class_id.str() + q,
      "    align=" + q + "center" + q,
      "    width=" + page.width.str(),
      "    height=" + page.height.str(),
      "    hspace=0",
      "    vspace=0",
      "></OBJECT>",
      "<script>",
      "    " + id + ".caption=location.href",
      "    " + id + ".filename=" + q + script_string(courseware_package_name(package_path).str()) + q,
      "</script>",
      "<p>制作:",
      page.author.str(),
      "<P>",
      "</td>",
      "  </tr>",
      "</table>",
  };
  // The closing tag is added after this test, so that the page ends properly with or without the
  // link.
  if (!viewer.site.IsEmpty()) {
    const std::string link = viewer.link_text.IsEmpty() ? "访问：" + viewer.site.str() : viewer.link_text.str();
    lines.push_back("<p align=" + q + "center" + q + "><a href=" + q + viewer.site.str() + q + ">" + link +
                    (viewer.close_link_paragraph ? "</a></p>" : "</a>"));
  }
  lines.push_back("</HTML>");
  return lines;
}

}  // namespace

AnsiString courseware_page_text(const CoursewarePage& page, const AnsiString& package_path,
                                const CoursewareViewer& viewer) {
  // The table layout is finished here; the lines below belong to the plain one.
  if (viewer.layout == CoursewareLayout::table) {
    std::string text;
    for (const std::string& line : table_page_lines(page, package_path, viewer)) text += line + "\r\n";
    return AnsiString(text);
  }
  const std::string q = "\"";
  const std::string id = viewer.object_id.str();
  const std::string link = viewer.link_text.IsEmpty() ? "访问：" + viewer.site.str() : viewer.link_text.str();
  // The title is used twice, for the browser window and for the heading.
  const std::string lines[] = {
      "<HTML>",
      "<title>" + page.title.str() + "</title>",
      "<H1 align=" + q + "center" + q + ">" + page.title.str() + "</H1>",
      "<p>" + page.introduction.str(),
      "<P>",
      "<p>" + page.author.str(),
      "<P>",
      "<OBJECT",
      "  id=" + q + id + q,
      "    classid=" + q + "clsid:" + viewer.class_id.str() + q,
      "    width=" + page.width.str(),
      "    height=" + page.height.str(),
      "    align=center",
      "    hspace=0",
      "    vspace=0",
      "></OBJECT>",
      "<script>",
      "    " + id + ".caption=location.href",
      "    " + id + ".filename=" + q + script_string(courseware_package_name(package_path).str()) + q,
      "</script>",
      "<p align=" + q + "center" + q + "><a href=" + q + viewer.site.str() + q + ">" + link +
          (viewer.close_link_paragraph ? "</a></p>" : "</a>"),
      "</HTML>",
  };
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return AnsiString(text);
}

bool write_courseware_page(const CoursewarePage& page, const AnsiString& package_path, AnsiString* error,
                           const CoursewareViewer& viewer) {
  const AnsiString path = courseware_page_path(package_path);
  // The text is built inside the try block too, so an Exception from either step ends in the same
  // message. On success `error` is left as it was.
  try {
    WriteFileAtomically(path, courseware_page_text(page, package_path, viewer).str());
    return true;
  } catch (const Exception&) {
    if (error) *error = AnsiString("不能写入网页文件 ") + path;
    return false;
  }
}

bool write_courseware_files(std::string bytes, const AnsiString& package_path, const CoursewarePage& page,
                            const AnsiString& package_message, AnsiString* error, const CoursewareViewer& viewer,
                            bool* page_failed) {
  const AnsiString page_path = courseware_page_path(package_path);
  // Holds the position in the list of the file that failed: 0 for the package, 1 for the page.
  // Starting at 0 counts a failure before any write as the package's.
  std::size_t failed = 0;
  // Cleared first, so that the caller's flag is false after a success as well as after a failed
  // package.
  if (page_failed) *page_failed = false;
  try {
    // The order of the two files matters, because the handler below tells them apart by position.
    // The package bytes are moved, not copied, since they may be large.
    WriteFilesTogether(
        {{package_path, std::move(bytes)}, {page_path, courseware_page_text(page, package_path, viewer).str()}},
        &failed);
    return true;
  } catch (const Exception& e) {
    if (page_failed) *page_failed = failed > 0;
    if (error && failed > 0) *error = AnsiString("不能写入网页文件 ") + page_path;
    else if (error) *error = package_message.IsEmpty() ? AnsiString(e.what()) : package_message + package_path;
    return false;
  }
}

}  // namespace common
