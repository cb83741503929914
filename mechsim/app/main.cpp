// The mechanics laboratory's entry point.
#include "mechsim/documents/packing.h"
#include "mechsim/mainwindow/main_form.h"
#include "mechsim/mainwindow/start_ahead.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/command_line.h"
#include "platform/vcl/fileutils.h"

int main(int argc, char** argv) {
  Application->SetArgs(argc, argv);
  // The world and the empty bench's picture, made beside the toolkit's start.
  mechsim::start_making_ahead(ProgramDirectory());
  Application->Initialize();
  Application->Title = "Kestavon";
  Application->SetIconFile(ProgramFolder() + "res/icon.bmp");
  // A packed experiment (this program with a payload appended) opens its
  // own experiment, unpacked into a folder of its own that goes at the end.
  AnsiString packed;
  try {
    Application->CreateForm(mechsim::Form1);
    mechsim::PackedExperiment payload;
    bool carried = false;
    const bool is_packed = mechsim::unpack_own_payload(packed, &payload, &carried);
    if (!is_packed && carried) {
      // A lesson with nowhere to unpack to is not opened as an empty bench.
      ShowMessageBox(Translate(7020, "不能打开这个课件：临时文件夹、个人文件夹都不能写入，请检查磁盘空间和权限。"),
                     Translate(2, "提示"), MB_OK);
      Application->DestroyForms();
      return 1;
    }
    if (is_packed) {
      mechsim::set_command_line(packed.c_str());
      mechsim::Form1->enter_player_mode(payload.settings, payload.frame_driver_mode,
                                        mechsim::lesson_name_of(ProgramPath()));
    } else {
      if (argc > 1 && !mechsim::set_command_line(CommandLinePath(argv[1]).c_str()))
        ShowMessageBox(Translate(7001, "不能打开这个文件，请检查文件是否存在。"), Translate(2, "提示"), MB_OKCANCEL);
      // The editor greets with the about box over its window.
      mechsim::splash_at_first_show = true;
    }
    Application->Run();
  } catch (const std::exception& e) { Application->ShowException(e); }
  Application->DestroyForms();
  if (!packed.IsEmpty()) mechsim::remove_unpacked_folder(packed);
  return 0;
}
