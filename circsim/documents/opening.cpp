/*
 * Moves circuit documents between files and the open world. Opening has two stages: read_document
 * fills a separate world from the file, and take_document then moves that world over the current
 * one while putting the program's own state back. open_document joins the two and calls doing on
 * the result. Saving builds the whole text in memory first and hands it over in a single write.
 */
#include "circsim/documents/opening.h"

#include <array>
#include <vector>

#include "circsim/documents/ele_document.h"
#include "circsim/model/maintenance.h"
#include "circsim/run/solve_step.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/stringlist.h"
#include "platform/vcl/sysutils.h"

namespace circsim {

std::unique_ptr<World> read_document(World& current, const AnsiString& path, bool command_line) {
  UserPrompts& prompts = *current.ports.prompts;
  TStringList lines;
  try {
    lines.LoadFromFile(path);
  } catch (const std::exception&) {
    prompts.message_box(prompts.translate(55, "打开不成功。") + "\n" + path);
    return nullptr;
  }
  // The services, editor state and display mode go in before clear_all_obj and read_ele, so both
  // calls find them in place.
  auto fresh = std::make_unique<World>();
  fresh->ports = current.ports;
  fresh->editor = current.editor;
  fresh->display_mode = current.display_mode;
  clear_all_obj(*fresh);
  try {
    const ReadReport report = read_ele(lines, *fresh, !command_line);
    if (report.pictures_with_bad_digits > 0) prompts.message_box(prompts.translate(83, "释放文件时数据错误."));
    if (report.pictures_left_out > 0)
      prompts.message_box(prompts.translate(0, "实验中有图片无法读出，已略去：") + IntToStr(report.pictures_left_out));
  } catch (const DocumentRefused& e) {
    // The text is made with the current world; the partly filled fresh one is destroyed on return.
    prompts.message_box(refusal_text(current, e, command_line));
    return nullptr;
  }
  fresh->ele_file_name = path;
  return fresh;
}

void take_document(World& current, World&& fresh) {
  const Ports ports = current.ports;
  const EditorState editor = current.editor;
  // The part images loaded at start-up are the program's, not the document's.
  std::array<OwnedBitmap, OBJ_BMP_COUNT> images = std::move(current.obj_bmp);
  std::array<OwnedBitmap, 11> bulbs = std::move(current.bulb_bmp);
  // The display mode belongs to the run, not to a document.
  const std::int32_t mode = current.display_mode;
  // The run goes on through Open: its clocks and the first activation are
  // the program's, so the next update adds only the time since the last.
  const double last_clock = current.last_clock;
  const auto rod_clock = current.rod_clock;
  const auto jlfdj = current.jlfdj_last_clock, zlfdj = current.zlfdj_last_clock, zlddj = current.zlddj_last_clock;
  const bool activated = current.activation_done;
  // A field that belongs to the program and is replaced here has to be saved above this line and
  // put back below it; a new field of that kind needs both steps.
  current = std::move(fresh);
  current.last_clock = last_clock;
  current.rod_clock = rod_clock;
  current.jlfdj_last_clock = jlfdj;
  current.zlfdj_last_clock = zlfdj;
  current.zlddj_last_clock = zlddj;
  current.activation_done = activated;
  current.obj_bmp = std::move(images);
  current.bulb_bmp = std::move(bulbs);
  current.display_mode = mode;
  current.ports = ports;
  current.editor = editor;
  // A solve request that came with the fresh world is dropped; open_document calls doing itself
  // right afterwards.
  current.need_solve = 0;
}

bool open_document(World& current, const AnsiString& path, bool command_line) {
  std::unique_ptr<World> fresh = read_document(current, path, command_line);
  if (!fresh) return false;
  take_document(current, std::move(*fresh));
  doing(current);
  return true;
}

bool save_document(World& w, const AnsiString& path, std::uint64_t* digest) {
  std::uint64_t written = 0;
  // Text and digest come out of the same call, so the digest describes exactly the text that goes
  // to the file.
  const std::string text = ele_text(w, &written);
  try {
    WriteFileAtomically(path, text);
  } catch (const std::exception&) {
    // The reason in the pupil's language, never the system's English text.
    UserPrompts& prompts = *w.ports.prompts;
    prompts.message_box(prompts.translate(251, "实验没有保存，不能写入文件：") + path + "\n" +
                        prompts.translate(253, "请检查文件夹是否存在、是否允许写入，以及磁盘是否已满。"));
    return false;
  }
  // Set after the write has succeeded; on a failure the caller's digest keeps its old value and
  // the experiment still counts as it did before.
  if (digest) *digest = written;
  return true;
}

}  // namespace circsim
