// The main window's drawing and its document, run and view commands.
#include "common/dialogs/drawing_board.h"
#include "common/dialogs/help_page.h"
#include "common/dialogs/save_over_question.h"
#include "lenssim/dialogs/about_box.h"
#include "lenssim/dialogs/net_info.h"
#include "lenssim/dialogs/properties_window.h"
#include "lenssim/dialogs/string_edit.h"
#include "lenssim/documents/courseware.h"
#include "lenssim/documents/exports.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/editing/scene_drawing.h"
#include "lenssim/mainwindow/main_form.h"
#include "platform/lang/translate.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/shell.h"

namespace lenssim {

// ---- drawing ------------------------------------------------------------------

TCanvas* TLensdeskNetworkFrm::SceneCanvas() const { return DrawUintWorkAroundImage->Picture->Bitmap->Canvas; }

void TLensdeskNetworkFrm::RedrawScene() {
  TBitmap* bm = DrawUintWorkAroundImage->Picture->Bitmap;
  // The whole picture is drawn afresh and shown once at the end, so no line
  // drawn on the way need ask for a repaint of its own.
  const HeldImageChanges held(*DrawUintWorkAroundImage);
  DrawScene(*world, *editor, SceneCanvas(), bm->Width(), bm->Height(), false, *scratch_);
  if (DrawingBoard) DrawingBoard->draw_board_to(SceneCanvas());
  DrawUintWorkAroundImage->Invalidate();
}

void TLensdeskNetworkFrm::RefreshScene() {
  TBitmap* bm = DrawUintWorkAroundImage->Picture->Bitmap;
  const HeldImageChanges held(*DrawUintWorkAroundImage);
  DrawScene(*world, *editor, SceneCanvas(), bm->Width(), bm->Height(), editor->RunMode, *scratch_);
  if (DrawingBoard) DrawingBoard->draw_board_to(SceneCanvas());
  DrawUintWorkAroundImage->Invalidate();
}

void TLensdeskNetworkFrm::UpdateEditButtons() {
  const bool copy = editor->CanCopy(), del = editor->CanDelete();
  CopyBtn->Enabled = copy;
  EditCopy->Enabled = copy;
  EditCut->Enabled = copy;
  CutBtn->Enabled = copy;
  DeleteBtn->Enabled = del;
  EditDelete->Enabled = del;
  PasteBtn->Enabled = editor->CanPaste();
  EditPaste->Enabled = editor->CanPaste();
  UndoBtn->Enabled = editor->CanUndo();
  EditUndo->Enabled = editor->CanUndo();
  RedoBtn->Enabled = editor->CanRedo();
  EditRedo->Enabled = editor->CanRedo();
}

void TLensdeskNetworkFrm::ToolUnitMenuPopup() {
  const bool copy = editor->CanCopy();
  PopupCopy->Enabled = copy;
  PopupCut->Enabled = copy;
  PopupDelete->Enabled = editor->CanDelete();
  PopupPaste->Enabled = editor->CanPaste();
  PopupUndo->Enabled = editor->CanUndo();
  PopupRedo->Enabled = editor->CanRedo();
}

void TLensdeskNetworkFrm::set_run_controls() {
  const bool run = editor->RunMode;
  RunItem->Enabled = !run;
  runbtn->Enabled = !run;
  StopItem->Enabled = run;
  stopbtn->Enabled = run;
}

// ---- documents ------------------------------------------------------------------

void TLensdeskNetworkFrm::NewPageClick(TObject*) {
  if (!SettleUnsaved()) return;
  ResetDocument();
  file_on_disk_ = {};
  ToolButton2Click(nullptr);
  editor->PushUndo();
  if (DrawingBoard) DrawingBoard->clear_board();
  RefreshScene();
  world->Page.Saved = true;
  saved_content = DocumentContent(*world);
  UpdateEditButtons();
}

bool TLensdeskNetworkFrm::OpenFile(const AnsiString& path) {
  // The document is read into scratch copies first; only a whole one
  // replaces the open scene, so a refusal keeps everything as it was.
  OpenOutcome r = OpenDocumentFile(*world, SceneCanvas(), path, [] {
    return ShowMessageBox(Translate(12, "发现一个较低版本的文件是否仍然打开?"), Translate(13, "提示"), MB_YESNO) ==
           IDYES;
  });
  if (!r.opened) {
    for (const AnsiString& m : r.messages) ShowMessage(m);
    return false;
  }
  for (const AnsiString& m : r.notices) ShowMessage(m);
  const OpticsFileHeader header = world->Header;
  const bool angles = world->ShowAngles;
  editor->Reset();
  set_run_controls();
  // The reset dropped an armed tool: the parts box shows the arrow again.
  ArrowBtn->Down = true;
  world->Header = header;
  world->ShowAngles = angles;
  editor->PushUndo();
  world->Page.Saved = true;
  ShowAxesAsPageSays(*world);
  if (DrawingBoard) DrawingBoard->clear_board();
  RefreshScene();
  // The first drawing works out what some records carry (an imaging
  // system's image, an ideal lens's points): the document as drawn is the
  // one that counts as saved.
  saved_content = DocumentContent(*world);
  file_on_disk_.Took(world->Page.FileName);
  UpdateEditButtons();
  return true;
}

void TLensdeskNetworkFrm::OpenPageClick(TObject*) {
  // 否 gives the changes up for the document about to open only: when none
  // opens (the dialog left with 取消, the file refused) they are still the
  // scene's, and closing or the next command asks about them again.
  const std::string kept = saved_content;
  bool discarded = false;
  if (!SettleUnsaved(&discarded)) return;
  TOpenDialog dialog(this);
  dialog.DefaultExt = "exo";
  dialog.Filter = "光学文件(*.exo)|*.exo";
  const AnsiString examples = GetCurrentDir() + "\\Optics example";
  dialog.InitialDir = DirectoryExists(examples) ? examples : ::ProgramFolder() + "Optics example";
  if (dialog.Execute() && OpenFile(dialog.FileName)) return;
  if (discarded) saved_content = kept;
}

bool TLensdeskNetworkFrm::SaveTo(const AnsiString& path) {
  AnsiString error;
  if (!SaveDocumentFile(*world, path, error)) {
    ShowMessage(error);
    return false;
  }
  saved_content = DocumentContent(*world);
  file_on_disk_.Took(world->Page.FileName);
  return true;
}

void TLensdeskNetworkFrm::SavePageClick(TObject* sender) {
  if (world->Page.FileName.IsEmpty()) return N12Click(sender);
  // The teacher's copy and a pupil's may have the same lesson open: the
  // second 保存 would silently replace what the first one saved.
  switch (common::ask_save_over(file_on_disk_, world->Page.FileName, Translate(13, "提示"))) {
    case common::SaveOver::write: break;
    case common::SaveOver::save_as: return N12Click(sender);
    case common::SaveOver::keep: return;
  }
  SaveTo(world->Page.FileName);
}

void TLensdeskNetworkFrm::N12Click(TObject*) {
  TSaveDialog dialog(this);
  dialog.DefaultExt = "exo";
  dialog.Filter = "光学文件(*.exo)|*.exo";
  dialog.Title = "保存";
  dialog.Options << ofOverwritePrompt;
  dialog.FileName = world->Page.FileName;
  if (!dialog.Execute()) return;
  SaveTo(dialog.FileName);
}

void TLensdeskNetworkFrm::N7Click(TObject*) {
  TSaveDialog dialog(this);
  dialog.DefaultExt = "bmp";
  dialog.Filter = "*.bmp|*.bmp|*.jpg|*.jpg";
  dialog.Options << ofOverwritePrompt;
  if (!dialog.Execute()) return;
  AnsiString message;
  if (!SaveDrawingPicture(*DrawUintWorkAroundImage->Picture->Bitmap, dialog.FileName, message)) ShowMessage(message);
}

void TLensdeskNetworkFrm::N16Click(TObject*) {
  TPrintDialog dialog(this);
  if (!dialog.Execute()) return;
  // The shared printer, as the print and printer set-up dialogs left it.
  TPrinter* printer = Printer();
  printer->Title = Translate(15, "Kestavon");
  try {
    printer->BeginDoc();
    // What the window shows of the drawing, the picture's top left as large
    // as the image, in its own proportions.
    const int width = DrawUintWorkAroundImage->Width, height = DrawUintWorkAroundImage->Height;
    TBitmap shown(width, height);
    shown.Canvas->Draw(0, 0, DrawUintWorkAroundImage->Picture->Bitmap);
    const TRect r = PrintRectangle(printer->PageWidth(), printer->PageHeight(), width, height);
    printer->Canvas()->StretchDraw(r, &shown);
    printer->EndDoc();
  } catch (const std::exception&) {
    if (printer->Printing()) printer->Abort();
    ShowMessage(Translate("PrintFailed", "打印失败,没有打印任何内容."));
  }
}

void TLensdeskNetworkFrm::ExecutableClick(TObject*) {
  const AnsiString stub = StubPath();
  AnsiString message;
  if (!FileExists(stub)) {
    WriteExecutable(*world, stub, AnsiString(), message);
    ShowMessage(message);
    return;
  }
  TSaveDialog dialog(this);
  dialog.DefaultExt = "exe";
  dialog.Filter = "EXE文件(*.exe)|*.exe";
  dialog.Title = "保存";
  dialog.Options << ofOverwritePrompt;
  if (!dialog.Execute()) return;
  if (!WriteExecutable(*world, stub, dialog.FileName, message)) {
    ShowMessage(message);
    return;
  }
  ShowMessage(Translate(51, "生成完成"));
}

void TLensdeskNetworkFrm::N20Click(TObject*) {
  TNetInfo& info = NetInfoForm();
  info.ShowModal();
  if (!info.accepted) return;
  CoursewareSettings settings{info.Edit1->Text, info.Memo->Text, info.Edit2->Text, info.FileName->Text};
  // Another document of that name is replaced only when the user agrees.
  const AnsiString document = CoursewareDocumentPath(settings.page_path);
  if (FileExists(document) && document != world->Page.FileName &&
      ShowMessageBox(document + " 已经存在，是否替换?", Translate(13, "提示"), MB_YESNO) != IDYES)
    return;
  AnsiString message;
  if (!WriteCourseware(*world, settings, Screen->Width, Screen->Height, message)) {
    ShowMessage(message);
    return;
  }
  ShowMessage(Translate(53, "生成网络课件成功"));
}

void TLensdeskNetworkFrm::N11Click(TObject*) {
  if (!SettleUnsaved()) return;
  saved_content = DocumentContent(*world);
  Close();
}

// ---- run, zoom, modes ---------------------------------------------------------------

void TLensdeskNetworkFrm::RunClick(TObject*) {
  if (editor->RunMode) return;
  editor->RunMode = true;
  set_run_controls();
  RefreshScene();
}

void TLensdeskNetworkFrm::StopClick(TObject*) {
  editor->RunMode = false;
  set_run_controls();
  RefreshScene();
}

void TLensdeskNetworkFrm::SpeedButton5Click(TObject*) { editor->Zoom(1.1f); }

void TLensdeskNetworkFrm::SpeedButton6Click(TObject*) { editor->Zoom(0.95f); }

void TLensdeskNetworkFrm::SpeedButton7Click(TObject*) {
  editor->MoveMode = !editor->MoveMode;
  SpeedButton7->Down = editor->MoveMode;
  DrawUintWorkAroundImage->Cursor = editor->MoveMode ? crHandPoint : crCross;
  if (!editor->MoveMode) ArrowBtn->Down = true;
}

void TLensdeskNetworkFrm::ArrowBtnClick(TObject*) {
  editor->Arrow();
  SpeedButton7->Down = false;
  DrawUintWorkAroundImage->Cursor = crCross;
}

namespace {

// Whether the property form changed the object: its record differs from the
// one at opening, or what it keeps beside the record (the imaging system's
// frame switch). A row typed but taken back to what the object had (a name
// emptied to its default, a row only shown) is no change.
bool ObjectChangedByForm(DrawObjectUnit& o, const TMemoryStream& before, const AnsiString& outside_before) {
  TMemoryStream after;
  o.SaveToStream(after);
  return after.Bytes() != before.Bytes() || o.StateOutsideRecord() != outside_before;
}

}  // namespace

void TLensdeskNetworkFrm::ShowPropertiesMenuClick(TObject*) {
  if (editor->selection.size() > 1) return;
  if (editor->selection.empty()) {
    properties_->Apply = [this] {
      if (!world->Page.ApplyProperties(*world)) return false;
      editor->SetLineWidthOfHistory(world->ToolLineWidth);
      return true;
    };
    world->Page.ShowProperties(*world);
    properties_->Apply = nullptr;
    RefreshScene();
    return;
  }
  DrawObjectUnit* o = editor->selection.front();
  // The record at opening: a Cancel after a refused OK brings it back.
  TMemoryStream before;
  o->SaveToStream(before);
  const AnsiString outside_before = o->StateOutsideRecord();
  properties_->Apply = [o] { return o->ApplyProperties(); };
  const int result = o->ShowProperties();
  properties_->Apply = nullptr;
  if (result != mrOk) {
    before.SetPosition(0);
    std::int32_t n = 0;
    before.ReadBuffer(&n, 4);
    before.SetPosition(4 + n);
    o->LoadFromStream(before);
  }
  // Only a form that changed the object is a step of the history: a Cancel,
  // or an OK on rows left as they were shown, would otherwise record the same
  // scene again and drop the steps that Redo could still bring back.
  if (ObjectChangedByForm(*o, before, outside_before)) editor->PushUndo();
  RefreshScene();
}

void TLensdeskNetworkFrm::EditRowValue(const AnsiString& key, AnsiString& value) {
  switch (ClassifyPropertyKey(key)) {
    case PropertyKey::Colour: {
      TColorDialog dialog(this);
      dialog.Color = TColor(StrToIntDef(value, 0));
      if (dialog.Execute()) value = IntToStr(int(dialog.Color));
      break;
    }
    case PropertyKey::Path: {
      TOpenDialog dialog(this);
      dialog.Filter = "图片文件(*.bmp;*.jpg;*.jpeg)|*.bmp;*.jpg;*.jpeg";
      if (dialog.Execute()) value = dialog.FileName;
      break;
    }
    case PropertyKey::Font: {
      // The chosen font stays in the form's font dialog; the object takes it.
      TFontDialog dialog(this);
      dialog.Font->Assign(properties_->FontDialog);
      if (dialog.Execute()) properties_->FontDialog.Assign(*dialog.Font);
      break;
    }
    case PropertyKey::Text: string_edit_->EditInFont(value, properties_->FontDialog); break;
    case PropertyKey::Other: break;
  }
}

void TLensdeskNetworkFrm::N4Click(TObject*) {
  TForm_about about(this);
  about.ShowModal();
}

// The help page ships beside the program; with the English language file in
// use, the manual of that language when it is there.
AnsiString TLensdeskNetworkFrm::HelpPage() const {
  const AnsiString manual = ::ProgramFolder() + "Manual of Kestavon.doc";
  if (lang::IsActive() && FileExists(manual)) return manual;
  return ::ProgramFolder() + "Optics help\\Optics help.htm";
}

void TLensdeskNetworkFrm::HelpClick(TObject*) {
  common::HelpPageTexts texts;
  texts.missing = Translate("HelpMissing", texts.missing);
  texts.no_viewer = Translate("HelpNoViewer", texts.no_viewer);
  common::OpenHelpPage(HelpPage(), Translate(13, "提示"), texts);
}

void TLensdeskNetworkFrm::N24Click(TObject*) {
  UseOnScreenKeyboard = !UseOnScreenKeyboard;
  EditKeyboard->Checked = UseOnScreenKeyboard;
}

void TLensdeskNetworkFrm::N31Click(TObject*) { Board().Show(); }

}  // namespace lenssim
