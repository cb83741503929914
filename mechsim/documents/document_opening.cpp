/*
 * Turns document bytes into the open experiment. read_by_signature loads the file, hands the bytes
 * to read_document_bytes and tells the user how it went. That function picks a reader by
 * signature, lets it fill a fresh world and swaps the result into `w` only when the reader has
 * finished. The steps after the swap bring older documents up to the current naming and redraw
 * what is not stored.
 */
#include "mechsim/documents/document_opening.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "common/interp/host.h"
#include "common/io/document_stamp.h"
#include "mechsim/documents/byte_io.h"
#include "mechsim/documents/document_readers.h"
#include "mechsim/documents/old_naming.h"
#include "mechsim/documents/world_transfer.h"
#include "mechsim/drawing/fun_graph.h"
#include "mechsim/model/world.h"
#include "mechsim/scripting/program_keywords.h"
#include "mechsim/variables/user_messages.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

OpenResult read_document_bytes(World& w, const std::uint8_t* data, std::size_t size, const AnsiString& path,
                               std::unique_ptr<World>* replaced) {
  OpenResult result;
  result.layout = layout_of_signature(data, size);
  if (result.layout == DocumentLayout::unknown) {
    result.why = "no known signature";
    return result;
  }
  // All reading goes into this separate world, so a reader that throws halfway has not touched
  // `w`.
  auto fresh = std::make_unique<World>();
  prepare_reading_world(*fresh, w);
  ReadNotes notes;
  try {
    ByteReader r(data, size);
    switch (result.layout) {
      case DocumentLayout::current: Read_file_5(*fresh, r, notes); break;
      case DocumentLayout::v320:
      case DocumentLayout::v350: Read_file_320(*fresh, r, notes); break;
      case DocumentLayout::v250: Read_file_250(*fresh, r, notes); break;
      case DocumentLayout::v200: Read_file_200(*fresh, r, path, notes); break;
      case DocumentLayout::unknown: break;
    }
    bound_read_values(*fresh);
  } catch (const DocumentDamaged& e) {
    // The outcome keeps its default, refused, while the layout is already known; read_by_signature
    // tells damage from an unknown signature by that.
    result.why = e.what();
    return result;
  }

  // From here on `w` holds the new experiment and `fresh` the replaced one. Nothing that can
  // refuse the document may come after this line.
  take_experiment(w, *fresh);
  w.file_name = path;
  if (result.layout != DocumentLayout::current) make_name_in_old_version(w);
  translate_program_keywords(w.cx_tab);
  // The document keeps only the sizes of the curve bitmaps, so their frames are drawn again here,
  // into the bitmaps `w` has just taken over.
  for (int i = 0; i < FUN_GRAPH_CAP && w.fun_graph_tab[i].in_use != 0; ++i)
    if (w.fun_graph_bitmaps[i]) draw_fun_graph_frame(w, w.fun_graph_bitmaps[i], i);
  result.outcome = OpenOutcome::opened;
  result.undecodable_pictures = notes.undecodable_pictures;
  // Without `replaced`, the old experiment is freed on return, so a caller whose event program may
  // still be running on it must pass one.
  if (replaced) *replaced = std::move(fresh);
  return result;
}

OpenResult read_by_signature(World& w, const AnsiString& path, bool tell_missing, std::unique_ptr<World>* replaced) {
  std::string bytes;
  try {
    bytes = ReadFileBytes(path);
  } catch (const std::exception&) {
    OpenResult result;
    result.outcome = OpenOutcome::cannot_open;
    // `tell_missing` silences this message only; a refused document is reported in either case.
    if (tell_missing)
      w.ports.prompts->message_box(tr(w, 4, "不能打开这个文件,请检查这个文件是否存在."), tr(w, 2, "提示"),
                                   MsgButtons::ok_cancel);
    return result;
  }
  OpenResult result =
      read_document_bytes(w, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), path, replaced);
  // The stamp is taken from the bytes that were read, not from the file again, so it matches the
  // experiment even if the file changes meanwhile.
  result.file_stamp = common::content_stamp(bytes);
  if (result.outcome == OpenOutcome::opened) {
    if (result.undecodable_pictures > 0) show_plain_message(w, tr(w, 7005, "实验中有图片已经损坏,不能显示。"));
  } else if (result.layout == DocumentLayout::unknown) {
    w.ports.prompts->message_box(tr(w, 1, "当前的版本不能打开这个高版本的文件;或这是一个无效的实验文件."),
                                 tr(w, 2, "提示"), MsgButtons::ok);
  } else {
    w.ports.prompts->message_box(tr(w, 18, "这是一个无效的实验文件，或版本不同。"), tr(w, 2, "提示"), MsgButtons::ok);
  }
  return result;
}

}  // namespace mechsim
