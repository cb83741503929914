/*
 * Packs an experiment into the courseware document, supplies this program's settings for the
 * shared dialog and viewer, and writes the document with its page. write_courseware has
 * courseware_document_bytes build the whole document in memory first, so a text that cannot be
 * packed is refused before the file writer is called.
 */
#include "reactsim/documents/courseware.h"

#include <limits>
#include <string>
#include <utility>

#include "platform/vcl/fileutils.h"

namespace reactsim {

namespace {

void put_int32(std::string& out, std::uint32_t v) {
  // Shifting, not copying memory, puts the low byte first on any host: 500 (0x1F4) becomes F4 01
  // 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

}  // namespace

std::string courseware_document_bytes(std::string_view experiment, int32_t background_mode) {
  // The 8 covers the two integers around the text, so the whole document stays within a signed
  // 32-bit size.
  if (experiment.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) - 8) return {};
  std::string out;
  out.reserve(experiment.size() + 8);
  put_int32(out, static_cast<std::uint32_t>(experiment.size()));
  out.append(experiment);
  put_int32(out, static_cast<std::uint32_t>(background_mode));
  return out;
}

common::NetbuilderOptions courseware_dialog_options() {
  common::NetbuilderOptions o;
  o.title_default = "Melkaron 网络课件";
  o.introduction_default = {"课件简介:"};
  o.author_default = "制作:";
  o.width_default = "700";
  o.height_default = "500";
  o.min_width = 50;
  o.max_width = 1024;
  o.min_height = 50;
  o.max_height = 768;
  o.width_message = {140, "课件的宽度必须大于50,而且小于1024."};
  o.integer_message = {141, "请输入一个整数."};
  o.height_message = {142, "课件的高度必须大于50,而且小于768."};
  o.mode_choice = common::ModeChoice::none;
  return o;
}

common::CoursewareViewer courseware_viewer(const AnsiString& visit_word) {
  common::CoursewareViewer v = common::default_courseware_viewer();
  v.object_id = "kobr1";
  v.link_text = visit_word + ":" + common::courseware_site_host(v.site);
  v.close_link_paragraph = false;
  return v;
}

bool write_courseware(std::string_view experiment, int32_t background_mode, const common::CoursewarePage& page,
                      const AnsiString& path, const common::CoursewareViewer& viewer, AnsiString& error) {
  std::string bytes = courseware_document_bytes(experiment, background_mode);
  // A packed document holds at least its 8 bytes of integers, so an empty one can only mean
  // refusal.
  if (bytes.empty()) {
    error = AnsiString("不能写入文件：") + path;
    return false;
  }
  return common::write_courseware_files(std::move(bytes), path, page, "不能写入文件：", &error, viewer);
}

}  // namespace reactsim
