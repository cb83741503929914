/*
 * Builds the courseware package in memory, then hands it to the shared writer together with the
 * page made from the same settings. The dialog's OK reaches the save through the export host,
 * which supplies the World. Failures come back as a result and an error text, and only the
 * interactive save shows them to the user.
 */
#include "mechsim/documents/courseware.h"

#include <exception>
#include <string>
#include <utility>

#include "common/dialogs/courseware_page.h"
#include "mechsim/documents/byte_io.h"
#include "mechsim/documents/document_writer.h"
#include "mechsim/documents/packing.h"
#include "mechsim/model/world.h"
#include "mechsim/run/world_snapshot.h"
#include "mechsim/variables/user_messages.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"

namespace mechsim {

// The parts are joined with no separator or directory, so their order is the format; the flag is
// the last four bytes.
std::string courseware_package(const World& w, bool full_screen, std::vector<AnsiString>* missing) {
  std::string out = document_bytes(w);
  out += sound_block(w, missing);
  ByteWriter flag;
  flag.i32(full_screen ? 1 : 0);
  out += flag.str();
  return out;
}

bool write_courseware(const World& w, const common::Tnetbuilder_set& settings, const AnsiString& path,
                      std::vector<AnsiString>* missing, AnsiString* error, bool* page_failed) {
  // Cleared before anything can fail, so that an error while building the package is not taken for
  // a page failure.
  if (page_failed) *page_failed = false;
  std::string package;
  // An exception from building becomes an ordinary failure here, before anything is written at the
  // path.
  try {
    package = courseware_package(w, settings.full_screen, missing);
  } catch (const std::exception& e) {
    if (error) *error = AnsiString(e.what());
    return false;
  }
  return common::write_courseware_files(std::move(package), path, common::courseware_page_of(settings), "", error,
                                        common::default_courseware_viewer(), page_failed);
}

void save_net(World& w, const common::Tnetbuilder_set& settings) {
  TSaveDialog dialog(nullptr);
  dialog.Title = "保存网络课件";
  dialog.Filter = "(网络课件 *.nxp)|*.nxp";
  dialog.DefaultExt = "*.nxp";
  dialog.InitialDir = ".";
  dialog.Options = TOpenOptions() << ofOverwritePrompt << ofHideReadOnly;
  if (!dialog.Execute()) return;
  const AnsiString path = dialog.WithDefaultExt(dialog.FileName);
  std::vector<AnsiString> missing;
  AnsiString error;
  bool page_failed = false;
  bool written = false;
  {
    // Courseware written mid-run is the experiment, not the run.
    const ExperimentAsBeforeRun experiment(w);
    // The scope closes right after the write, so the guard is gone before a message box opens.
    written = write_courseware(w, settings, path, &missing, &error, &page_failed);
  }
  if (!written) {
    // A package that cannot be written keeps the usual words; a page that
    // cannot be written is named, as the package was not the trouble.
    show_plain_message(
        w, page_failed ? tr(w, 7019, "保存失败，") + error + "。" : tr(w, 108, "保存失败。请检查文件是否为只读属性。"));
    return;
  }
  // Missing sounds do not undo the export: the files are already written, and the user is only
  // told which names were left out.
  if (!missing.empty()) {
    AnsiString names;
    for (const AnsiString& n : missing) names += (names.IsEmpty() ? "" : ", ") + n;
    show_plain_message(w, tr(w, 7007, "课件中缺少这些声音文件(只能使用实验文件所在文件夹中的文件): ") + names);
  }
}

// The namespace must be spelled out, as the member's own name hides the free function.
void CoursewareExport::save_net(common::Tnetbuilder_set& settings) { mechsim::save_net(w_, settings); }

common::NetbuilderOptions courseware_dialog_options() { return common::NetbuilderOptions{}; }

void N28Click(World&, common::Tnetbuilder_set& dialog, CoursewareExport& export_host) {
  // The host has to be set before the modal call, during which OK uses it. The dialog is given
  // only its address, so export_host must outlive that use.
  dialog.set_host(&export_host);
  dialog.ShowModal();
}

}  // namespace mechsim
