/*
 * Turns the open document into network courseware: the document's lines and two size texts are
 * joined into one text, which goes to the shared writer with the page settings and this
 * laboratory's viewer.
 */
#include "geomsim/documents/courseware.h"

#include <exception>
#include <string>

#include "geomsim/documents/page_format.h"
#include "platform/lang/translate.h"

namespace geomsim {

common::NetbuilderOptions courseware_dialog_options() {
  common::NetbuilderOptions o;
  o.title_default = "QuenvarTovalin 网络课件";
  o.introduction_default = {};
  o.author_default = "";
  o.width_default = "980";
  o.height_default = "650";
  o.min_width = 50;
  o.max_width = 0;
  o.min_height = 50;
  o.max_height = 0;
  o.width_message = {367, "课件的宽度必须大于50."};
  o.integer_message = {368, "请输入一个整数."};
  o.height_message = {369, "课件的高度必须大于50."};
  o.mode_choice = common::ModeChoice::hidden;
  return o;
}

common::CoursewareViewer courseware_viewer() {
  common::CoursewareViewer v = common::default_courseware_viewer();
  v.object_id = "jvqud";
  v.layout = common::CoursewareLayout::table;
  return v;
}

AnsiString courseware_proposed_name(const AnsiString& document_file) {
  std::string name = common::courseware_package_name(document_file).str();
  // Only the four characters of the first match go, wherever they stand: "a.jvq.bak" becomes
  // "a.bak". Without a match nothing may be erased, as erase throws at npos.
  const std::size_t at = name.find(".jvq");
  if (at != std::string::npos) name.erase(at, 4);
  return AnsiString(name);
}

void courseware_document(World& w, const AnsiString& width, const AnsiString& height, TStringList& out) {
  // This must come first, since it empties the list before filling it; it also stores the live
  // page into its block.
  assemble_document(w, &out);
  out.Add(width);
  out.Add(height);
}

bool save_courseware(World& w, const AnsiString& path, const common::CoursewarePage& page, AnsiString& error) {
  TStringList lines;
  // The sizes come from the same settings as the page, so both agree.
  courseware_document(w, page.width, page.height, lines);
  return common::write_courseware_files(lines.Text().str(), path, page, Translate(67, "文件无法写入："), &error,
                                        courseware_viewer());
}

}  // namespace geomsim
