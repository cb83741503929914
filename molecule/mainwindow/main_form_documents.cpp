// The main window's documents and exports: new, open, save, save as, undo
// and redo, the model library, VRML, pictures, the print, frame recording,
// packed viewers and help. Every file goes through the platform's path calls
// (program paths in GBK).
#include <unistd.h>

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string_view>

#include "common/dialogs/help_page.h"
#include "common/dialogs/save_over_question.h"
#include "common/dialogs/unsaved_question.h"
#include "common/io/canvas_picture.h"
#include "common/io/canvas_print.h"
#include "common/io/packed_program.h"
#include "molecule/dialogs/library_form.h"
#include "molecule/dialogs/small_dialogs.h"
#include "molecule/documents/library.h"
#include "molecule/documents/mzd_document.h"
#include "molecule/documents/packing.h"
#include "molecule/documents/vrml.h"
#include "molecule/mainwindow/main_form.h"
#include "molecule/scene/builders.h"
#include "platform/lang/translate.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/shell.h"

namespace molecule {

namespace {

// The document a packed viewer carries, waiting for the first show.
std::string& packed_document() {
  static std::string d;
  return d;
}

// Where the document of a packed viewer lies (the reader the fuzz harness
// drives), in the platform's terms.
bool locate_in_program(std::string_view trailer, std::uint64_t size, const common::PayloadPeek& peek,
                       common::PayloadPlace& place) {
  return locate_packed_document(trailer, size, peek, place.offset, place.length);
}

void overwrite_asks(TOpenDialog& d) { d.Options << ofOverwritePrompt; }

// A file larger than any document or library file: the size is all that is
// read of it.
bool larger_than_any_document(const AnsiString& path) {
  try {
    TFileStream in(path, fmOpenRead);
    return in.Size() > MAX_DOCUMENT_BYTES;
  } catch (const std::exception&) { return false; }  // the read tells why
}

}  // namespace

bool open_payload_of(const AnsiString& program) {
  std::string document;
  if (!common::read_appended_payload(program, PACKED_TRAILER_SIZE, locate_in_program, document)) return false;
  packed_document() = std::move(document);
  return true;
}

bool open_own_payload() { return open_payload_of(ProgramPath()); }

bool packed_document_waiting() { return !packed_document().empty(); }

bool take_packed_document(std::string& out) {
  if (packed_document().empty()) return false;
  out = std::move(packed_document());
  packed_document().clear();
  return true;
}

AnsiString TForm1::Beside(const AnsiString& relative) const {
  AnsiString folder = ProgramFolder;
  if (folder.IsEmpty() || folder.str().back() != '/') folder += "/";
  return folder + relative;
}

// ---- reading and writing ---------------------------------------------------------

bool TForm1::ReadDocument(const AnsiString& path) {
  ReadFromViewer = false;
  if (larger_than_any_document(path)) {
    ShowMessage(Translate(MSG_FILE_TOO_LARGE, "文件太大，不是三维分子模型的文件，不能打开。") + "\n" + path);
    return false;
  }
  std::string bytes;
  try {
    bytes = ReadFileBytes(path);
  } catch (const std::exception&) {
    ShowMessage(Translate(MSG_CANNOT_OPEN, "不能打开文件") + "\n" + path);
    return false;
  }
  // A viewer program brought from another classroom: the document it
  // carries, read as a document is (a file that starts as a document is one,
  // whatever its end holds).
  std::string carried;
  if (!has_library_signature(bytes) && read_packed_payload(bytes, carried)) {
    if (!TakeDocument(carried, path)) return false;
    ReadFromViewer = true;
    return true;
  }
  if (!TakeDocument(bytes, path)) return false;
  Stamp.Took(path, bytes);
  return true;
}

bool TForm1::TakeDocument(const std::string& bytes, const AnsiString& shown_name) {
  EndSpecialRotation();
  const ReadOutcome r = read_document(bytes, {world.get(), &settings, &scene, &structures});
  if (!r.taken) {
    ShowMessage(Translate(MSG_CANNOT_OPEN, "不能打开文件") + (shown_name.IsEmpty() ? AnsiString() : "\n" + shown_name));
    return false;
  }
  if (r.wrong_version) ShowMessage(Translate(MSG_WRONG_VERSION, "版本不对，请用高版本打开"));
  // The pick was made in the document before (undo and redo read another):
  // nothing stays picked, so no command takes an atom the view does not
  // show picked.
  world->SelectedAtom = world->SelectedMolecule = -1;
  AttachArmed = AtomRowPicked = false;
  ClearPickedSlots();
  SelectMode = false;
  SpeedButton1->Down = false;
  if (scene.scaleX > 0.1f && scene.scaleX < 5) SpeedButton10->Enabled = SpeedButton15->Enabled = true;
  if (scene.scaleX > 5) SpeedButton10->Enabled = false;
  if (scene.scaleX < 0.1f) SpeedButton15->Enabled = false;
  tick_line_width();
  spin_from_here();
  RebuildScene();
  // The settings dialog starts from the document's light.
  for (int i = 0; i < 4; ++i) {
    light.AmbientSetting[i] = scene.ambient[i];
    light.LightPosition[i] = scene.light.position[i];
    light.LightDiffuse[i] = scene.light.diffuse[i];
    light.LightSpecular[i] = scene.light.specular[i];
  }
  ChangeCount = 0;
  update_caption();
  return true;
}

bool TForm1::SaveDocument(const AnsiString& path) {
  // A turn under way lives only in the scene: the rotation ends, its turn
  // stored, so that the document holds what the view shows; so does a
  // molecule still carried by the mouse, put down where it is shown.
  end_rotation_keeping_pick();
  put_down_carried_molecule();
  // A save during a spin takes the spin's turn so far as the document's: 停止
  // then comes back to the view just saved, not to where the spin began, so
  // the window and the file agree. A save that fails leaves the spin as it was.
  const float spin_start[3] = {settings.SpinStartRot[0], settings.SpinStartRot[1], settings.SpinStartRot[2]};
  if (Timer1->Enabled)
    settings.SpinStartRot[0] = scene.rotX, settings.SpinStartRot[1] = scene.rotY, settings.SpinStartRot[2] = scene.rotZ;
  const std::string text = document_text(*world, settings, scene, structures);
  try {
    WriteFileAtomically(path, text);
  } catch (const std::exception&) {
    for (int i = 0; i < 3; ++i) settings.SpinStartRot[i] = spin_start[i];
    ShowMessage(Translate(MSG_CANNOT_SAVE, "不能保存文件，请检查目标文件夹是否存在、是否可写。") + "\n" + path);
    return false;
  }
  Stamp.Took(path, text);
  ChangeCount = 0;
  return true;
}

bool TForm1::confirm_discard() {
  return common::may_discard(ChangeCount > 0, "当前文档已经改变，是否保存？", Caption, [this] {
    N4Click(nullptr);
    return ChangeCount == 0;
  });
}

// ---- the file menu -----------------------------------------------------------------

void TForm1::N2Click(TObject*) {
  put_down_carried_molecule();
  if (!confirm_discard()) return;
  StatusBar1->Panels->Items[0]->Text = "";
  enable_builders(true);
  N28->Checked = true;
  CoolBar2->Visible = true;
  N27->Checked = true;
  ToolBar5->Visible = true;
  scene.scaleX = scene.scaleY = scene.scaleZ = 1;
  SpeedButton10->Enabled = SpeedButton15->Enabled = true;
  settings.RestoreColours();
  light = new_document_light();
  apply_light();
  DocumentPath = "";
  EndSpecialRotation();
  ClearScene(*world, structures, scene);
  spin_from_here();
  ChangeCount = 0;
  SelectMode = false;
  SpeedButton1->Down = false;
  fit_view();
  RebuildScene();
  begin_undo_history();
  update_caption();
}

void TForm1::N3Click(TObject*) {
  put_down_carried_molecule();
  if (!confirm_discard()) return;
  TOpenDialog d(this);
  d.Filter = "*.mzd|*.mzd";
  d.DefaultExt = "mzd";
  d.InitialDir = Beside("res/3d example");
  if (d.Execute() && ReadDocument(d.FileName)) {
    DocumentPath = ReadFromViewer ? AnsiString() : d.FileName;
    begin_undo_history();
    enable_builders(true);
    update_caption();
  }
}

void TForm1::N4Click(TObject* s) {
  if (!DocumentPath.IsEmpty()) {
    // The teacher's demonstration and a pupil's copy may hold the same file:
    // what the other saved since is not written over without a word.
    switch (common::ask_save_over(Stamp, DocumentPath, Caption)) {
      case common::SaveOver::write: SaveDocument(DocumentPath); break;
      case common::SaveOver::save_as: N5Click(s); break;
      case common::SaveOver::keep: break;
    }
    return;
  }
  N5Click(s);
}

void TForm1::N5Click(TObject*) {
  TSaveDialog d(this);
  d.Filter = "*.mzd|*.mzd";
  d.DefaultExt = "mzd";
  overwrite_asks(d);
  // New documents go beside the program, apart from the examples; where no
  // folder may be made there (an installation pupils cannot write in), the
  // dialog starts in the user's own folder.
  const AnsiString own = Beside("3dmode");
  d.InitialDir = ForceDirectories(own) && access(MapPath(own).c_str(), W_OK) == 0 ? own : HomeFolder();
  if (d.Execute() && SaveDocument(d.FileName)) {
    DocumentPath = d.FileName;
    update_caption();
  }
}

// A branch turn under way is finished first, so that its step is the one
// undone.
// A molecule still carried is put down first, its move a step of its own:
// 撤消 then takes back that move, not the edit before it under the pointer.
void TForm1::N109Click(TObject*) {
  EndSpecialRotation();
  put_down_carried_molecule();
  step_to_snapshot(snapshots->Undo());
}
void TForm1::N63Click(TObject*) {
  EndSpecialRotation();
  put_down_carried_molecule();
  step_to_snapshot(snapshots->Redo());
}

void TForm1::step_to_snapshot(const AnsiString& path) {
  if (path.IsEmpty()) return;
  // A step back or forth is a change of the document, never a save: the
  // question on closing stays, and the document keeps its name.
  const int changes = ChangeCount;
  const AnsiString document = DocumentPath;
  const common::DocumentStamp stamp = Stamp;
  if (ReadDocument(path)) ChangeCount = changes + 1;
  DocumentPath = document;
  Stamp = stamp;
  update_caption();
}

// ---- exports ----------------------------------------------------------------------

void TForm1::VRML1Click(TObject*) {
  const std::string text = vrml_text(scene, settings, MakerAddress.c_str(), LabelFont.Size());
  TSaveDialog d(this);
  d.Title = "生成虚拟现实网页文件";
  d.Filter = "( 虚拟现实网页文件*.wrl)|*.wrl";
  d.DefaultExt = "wrl";
  overwrite_asks(d);
  d.InitialDir = ProgramFolder;
  if (!d.Execute()) return;
  try {
    WriteFileAtomically(d.FileName, text);
  } catch (const std::exception&) {
    ShowMessage(Translate(MSG_VRML_NOT_WRITTEN, "不能写入VRML文件，请检查目标文件夹是否存在、是否可写。") + "\n" +
                d.FileName);
  }
}

bool CaptureView(TGLView& view, TBitmap& out) {
  view.Grab(out);
  return out.Width() > 0 && out.Height() > 0;
}

TRect view_print_rect(int page_width, int page_height, int view_width, int view_height) {
  const TRect r = common::print_rect(page_width - 20, page_height / 2, view_width, view_height);
  return TRect{10, 10, 10 + r.Right, 10 + r.Bottom};
}

void TForm1::SavePictureClick(TObject*) {
  PlaceMethaneArmed = PlaceBenzeneArmed = false;
  stop_spin_where_it_stands();
  RedrawPending = true;  // the template buttons show it at the next frame
  TBitmap frame;
  CaptureView(*View, frame);
  TSavePictureDialog d(this);
  d.Title = "保存为图片";
  d.Filter = "位图文件|*.bmp|JPG图片|*.jpg";
  d.DefaultExt = "bmp";
  overwrite_asks(d);
  d.InitialDir = ProgramFolder;
  if (!d.Execute()) return;
  const AnsiString name = d.WithDefaultExt(d.FileName);
  const common::PictureFormat format = common::picture_format_of(name);
  if (format != common::PictureFormat::bmp && format != common::PictureFormat::jpeg) {
    ShowMessage(Translate(MSG_PICTURE_KIND, "图片只能保存为 .bmp 或 .jpg 文件。"));
    return;
  }
  AnsiString error;
  if (!common::save_canvas_picture(frame, name, &error))
    ShowMessage(Translate(MSG_PICTURE_NOT_SAVED, "不能保存图片，请检查目标文件夹是否存在、是否可写。") + "\n" + name);
}

void TForm1::N7Click(TObject*) {
  TPrinterSetupDialog d(this);
  d.Execute();
}

void TForm1::SpeedButton9Click(TObject*) {
  {
    TPrintDialog d(this);
    if (!d.Execute()) return;
  }
  PlaceMethaneArmed = PlaceBenzeneArmed = false;
  stop_spin_where_it_stands();
  RedrawPending = true;  // the template buttons show it at the next frame
  TBitmap frame;
  CaptureView(*View, frame);
  AnsiString error;
  const auto place = [&frame](int page_width, int page_height) {
    return view_print_rect(page_width, page_height, frame.Width(), frame.Height());
  };
  if (!common::print_picture(frame, place, Translate(21, "Melkaron--三维分子模型"), &error))
    ShowMessage(Translate(MSG_NOT_PRINTED, "不能打印，请检查打印机或输出文件的设置。"));
}

void TForm1::N113Click(TObject*) {
  ForceDirectories(Beside("picture"));
  // The frames of the last recording, up to the first gap in the numbers.
  for (int n = 0;; ++n)
    if (!DeleteFile(frame_path(n))) break;
  FrameNumber = 0;
  RecordingFailed = false;
  Timer2->Enabled = true;
}

AnsiString TForm1::frame_path(int n) const { return Beside("picture/") + IntToStr(n) + ".bmp"; }

void TForm1::N114Click(TObject*) {
  Timer2->Enabled = false;
  FrameNumber = 0;
  const AnsiString tool = Beside("avi.exe");
  if (!FileExists(tool)) {
    ShowMessage(Translate(MSG_NO_VIDEO_TOOL, "视频制作程序 avi.exe 不在程序目录中；录制的画面在 picture 目录里。"));
    return;
  }
  ShellExecute(nullptr, "open", tool.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TForm1::Timer2Timer(TObject*) {
  if (Timer1->Enabled) {
    Timer1->Enabled = false;
    Timer1Timer(nullptr);
    if (RecordFrame()) Timer1->Enabled = true;
    return;
  }
  RecordFrame();
}

bool TForm1::RecordFrame() {
  // The frame shows the state of the last tick.
  if (RedrawPending) {
    bool done = true;
    AppIdle(nullptr, done);
  }
  TBitmap frame;
  const AnsiString path = frame_path(FrameNumber);
  bool written = false;
  try {
    if (CaptureView(*View, frame)) {
      frame.SaveToFile(path);
      written = true;
    }
  } catch (const std::exception&) { written = false; }
  if (!written) {
    // One message, and the recording ends.
    Timer2->Enabled = false;
    if (!RecordingFailed) {
      RecordingFailed = true;
      ShowMessage(Translate(MSG_RECORDING_STOPPED, "录制已停止，画面不能写入：") + path);
    }
    return false;
  }
  ++FrameNumber;
  return true;
}

void TForm1::N42Click(TObject*) {
  const TCursor previous = Screen->Cursor;
  Screen->Cursor = crHourGlass;
  common::HelpPageTexts texts;
  texts.missing = Translate(MSG_NO_HELP, texts.missing);
  texts.no_viewer = Translate(MSG_NO_HELP_VIEWER, texts.no_viewer);
  common::OpenHelpPage(Beside("res/3d help/index.htm"), Translate(48, "三维分子模型"), texts);
  Screen->Cursor = previous;
}

void TForm1::N92Click(TObject*) {
  if (!MakerAddress.IsEmpty()) ShellExecute(nullptr, "Open", MakerAddress.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void TForm1::C1Click(TObject*) {
  TSaveDialog d(this);
  d.Title = "编译成可执行文件";
  d.Filter = "(可执行文件 *.exe)|*.exe";
  d.DefaultExt = "exe";
  overwrite_asks(d);
  d.InitialDir = ProgramFolder;
  if (!d.Execute()) return;
  const AnsiString failed = Translate(MSG_PACK_FAILED, "不能正常编译,请检查您的文件系统,目标文件可能是只读属性。");
  std::string stub;
  try {
    stub = ReadFileBytes(Beside("res/data.obj"));
  } catch (const std::exception&) { stub.clear(); }
  AnsiString error;
  end_rotation_keeping_pick();  // the viewer shows the turn the view shows
  if (stub.empty() || !common::write_packed_program(
                          d.FileName, pack_viewer(stub, document_text(*world, settings, scene, structures)), &error)) {
    ShowMessage(failed);
    return;
  }
  ShowMessage(Translate(MSG_PACK_DONE, "编译已经完成。"));
}

void TForm1::N20Click(TObject*) {
  PlaceMethaneArmed = PlaceBenzeneArmed = false;
  RedrawPending = true;  // the template buttons show it at the next frame
  world->ConnectMode = 0;
  put_down_carried_molecule();
  if (!confirm_discard()) return;
  if (!Form8) Form8 = new TForm8(this, Beside("res/3d model").str(), {});
  Form8->ShowModal();
  // The keys go to the main window again (F9, the shortcuts).
  SetFocus();
  if (!Form8->Confirmed) return;
  std::vector<std::string> files;
  bool readable = true;
  for (const std::string& path : Form8->Chosen()) {
    if (larger_than_any_document(path)) {
      readable = false;
      continue;
    }
    try {
      files.push_back(ReadFileBytes(path));
    } catch (const std::exception&) { readable = false; }
  }
  StructureTable loaded;
  int items = 0;
  std::string problem;
  // Read whole before anything goes: a file that changed since the dialog
  // checked it, or is damaged past its first line, loads nothing, and the
  // document on show keeps its name.
  if (!readable || !load_structures(files, loaded, items, problem)) {
    ShowMessage(LIBRARY_BAD_FILE);
    update_caption();
    return;
  }
  const TCursor previous = Screen->Cursor;
  Screen->Cursor = crHourGlass;
  enable_builders(false);
  N28->Checked = false;
  CoolBar2->Visible = false;
  EndSpecialRotation();
  ClearScene(*world, structures, scene);
  spin_from_here();
  // The structures are no document of a file: 保存 asks for a name.
  DocumentPath = "";
  // The molecules and their pick go: picking mode with them, as on Open.
  SelectMode = false;
  SpeedButton1->Down = false;
  structures = std::move(loaded);
  settings.StructureItemCount = items;
  // Shown here; the structure builder advances and closes it.
  if (!structures.structures.empty()) {
    progress_form().Label1->Caption = Translate(MSG_BUILDING_OBJECTS, "正在创建对象，请稍侯....");
    progress_form().Show();
  }
  ChangeCount = 0;
  fit_view();
  RebuildScene();
  begin_undo_history();
  update_caption();
  Screen->Cursor = previous;
}

}  // namespace molecule
