#include "lenssim/mainwindow/main_form.h"

#include <iterator>
#include <optional>

#include "common/dialogs/drawing_board.h"
#include "lenssim/dialogs/about_box.h"
#include "lenssim/dialogs/net_info.h"
#include "lenssim/dialogs/properties_window.h"
#include "lenssim/dialogs/string_edit.h"
#include "lenssim/documents/exports.h"
#include "lenssim/documents/optics_document.h"
#include "lenssim/editing/scene_drawing.h"
#include "lenssim/mainwindow/tool_glyphs.h"
#include "lenssim/mainwindow/tool_rows.h"
#include "lenssim/objects/tools.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
#include "platform/vcl/when_painted.h"
#include "platform/win/keys.h"
#include "platform/win/shell.h"

namespace lenssim {

TLensdeskNetworkFrm* LensdeskNetworkFrm = nullptr;
AnsiString command_line_document;
AnsiString started_program;

// What the editor asks of the window.
class TLensdeskNetworkFrm::Host : public EditorHost {
public:
  explicit Host(TLensdeskNetworkFrm& f) : f_(f) {}
  void refresh() override { f_.RefreshScene(); }
  void pointer_at(int x, int y) override {
    f_.LensdeskStatusBar->Panels->Items[0]->Text = "X:" + IntToStr(x);
    f_.LensdeskStatusBar->Panels->Items[1]->Text = "Y:" + IntToStr(y);
  }
  void edit_commands_changed() override { f_.UpdateEditButtons(); }
  void arrow_down() override { f_.ArrowBtn->Down = true; }
  bool board_visible() const override { return f_.DrawingBoard && f_.DrawingBoard->Visible; }
  void board_down(int x, int y) override {
    f_.DrawingBoard->board_mouse_down(x, y);
    f_.DrawUintWorkAroundImage->Cursor = f_.DrawingBoard->cursor_id;
  }
  void board_move(int x, int y) override { f_.DrawingBoard->board_mouse_move(x, y); }
  void board_up(int x, int y) override { f_.DrawingBoard->board_mouse_up(x, y); }
  bool board_stroking() const override { return f_.DrawingBoard->is_stroking(); }
  void close_board() override {
    if (board_visible()) f_.DrawingBoard->Close();
  }
  void take_board_cursor() override {
    if (f_.DrawUintWorkAroundImage->Cursor != f_.DrawingBoard->cursor_id)
      f_.DrawUintWorkAroundImage->Cursor = f_.DrawingBoard->cursor_id;
  }
  bool image_size(int& width, int& height) const override {
    width = f_.DrawUintWorkAroundImage->Width;
    height = f_.DrawUintWorkAroundImage->Height;
    return true;
  }

private:
  TLensdeskNetworkFrm& f_;
};

// What the drawing board asks of the window.
class LensBoardHost : public common::DrawingBoardHost {
public:
  explicit LensBoardHost(TLensdeskNetworkFrm& f) : f_(f) {}
  void redraw() override { f_.RefreshScene(); }
  int image_width() const override { return f_.DrawUintWorkAroundImage->Width; }
  int image_height() const override { return f_.DrawUintWorkAroundImage->Height; }
  TRect window_bounds() const override { return Rect(f_.Left, f_.Top, f_.Left + f_.Width, f_.Top + f_.Height); }
  void set_image_cursor(TCursor c) override { f_.DrawUintWorkAroundImage->Cursor = c; }

private:
  TLensdeskNetworkFrm& f_;
};

// The messages, program folder and tool pictures the scene objects reach
// through the world.
class TLensdeskNetworkFrm::WindowPorts : public MessageBox, public FolderPictures {
public:
  WindowPorts() : FolderPictures(::ProgramFolder()) {}
  void Show(const AnsiString& text) override { ShowMessage(text); }
  AnsiString Path() const override { return ::ProgramFolder(); }
};

namespace {
LensBoardHost* board_host = nullptr;
}  // namespace

TLensdeskNetworkFrm::TLensdeskNetworkFrm(TComponent* owner) : TForm(owner) {
  LensdeskNetworkFrm = this;
  Name = "LensdeskNetworkFrm";
  Caption = "Kestavon-光学 V5.0";
  SetBounds(0, 0, 1024, 720);
  Application->Title = Translate(187, "Kestavon");

  MainMenu = new TMainMenu(this);
  MainMenu->Name = "MainMenu";
  ToolUnitMenu = new TPopupMenu(this);
  ToolUnitMenu->Name = "ToolUnitMenu";
  BuildMenus();

  ToolBar1 = new TToolBar(this);
  ToolBar1->Name = "ToolBar1";
  ToolBar1->Parent = this;
  ToolBar1->Height = 43;
  ToolBar1->ButtonWidth = 38;
  ToolBar1->ButtonHeight = 38;
  BuildToolBar();

  LensdeskStatusBar = new TStatusBar(this);
  LensdeskStatusBar->Name = "LensdeskStatusBar";
  LensdeskStatusBar->Parent = this;
  for (int w : {50, 50, 80, 50}) LensdeskStatusBar->Panels->Add()->Width = w;

  Panel3 = new TPanel(this);
  Panel3->Name = "Panel3";
  Panel3->Parent = this;
  Panel3->Align = alLeft;
  Panel3->Width = 64;
  BuildPartsBox();

  Panel1 = new TPanel(this);
  Panel1->Name = "Panel1";
  Panel1->Parent = this;
  Panel1->BevelOuter = bvNone;
  Panel1->Align = alClient;
  Panel1->DoubleBuffered = true;
  DrawUintWorkAroundImage = new TImage(this);
  DrawUintWorkAroundImage->Name = "DrawUintWorkAroundImage";
  DrawUintWorkAroundImage->Parent = Panel1;
  // The picture keeps the screen's size when the window is smaller.
  DrawUintWorkAroundImage->Picture->Bitmap->SetSize(Screen->Width, Screen->Height);
  DrawUintWorkAroundImage->Align = alClient;
  DrawUintWorkAroundImage->Cursor = crCross;
  DrawUintWorkAroundImage->PopupMenu = ToolUnitMenu;

  editor = std::make_unique<Editor>(*world, SceneCanvas());
  scratch_ = std::make_unique<SceneScratch>();
  host_ = std::make_unique<Host>(*this);
  editor->set_host(host_.get());
  properties_ = std::make_unique<PropertiesWindow>();
  world->ports.PropertiesForm = properties_.get();
  ports_ = std::make_unique<WindowPorts>();
  world->ports.Messages = ports_.get();
  world->ports.Folder = ports_.get();
  world->ports.Images = ports_.get();
  string_edit_ = std::make_unique<StringEditWindow>();
  world->ports.StringEdit = string_edit_.get();
  DrawPartsBoxGlyphs();
  properties_->EditButton = [this](const AnsiString& key, AnsiString& value) { EditRowValue(key, value); };
  // The on-screen keyboard comes with every showing of the property form
  // while it is switched on, beside the form rather than over the menus.
  properties_->Shown = [this](const TRect& frame) {
    if (UseOnScreenKeyboard) ShowOnScreenKeyboardBeside(frame);
  };

  auto button_of = [](TMouseButton b) {
    return b == mbLeft ? MouseButton::left : b == mbRight ? MouseButton::right : MouseButton::middle;
  };
  DrawUintWorkAroundImage->OnMouseDown = [this, button_of](TObject*, TMouseButton b, TShiftState, int x, int y) {
    editor->MouseDown(button_of(b), x, y);
  };
  DrawUintWorkAroundImage->OnMouseMove = [this](TObject*, TShiftState s, int x, int y) {
    editor->MouseMove((s & ssLeft) != 0, x, y);
  };
  DrawUintWorkAroundImage->OnMouseUp = [this, button_of](TObject*, TMouseButton b, TShiftState, int x, int y) {
    editor->MouseUp(button_of(b), x, y);
  };
  // While the drawing board is shown the mouse draws on it: a quick double
  // tap of the pen is a stroke, not a wish for the property form.
  DrawUintWorkAroundImage->OnDblClick = [this](TObject* s) {
    if (!host_->board_visible()) ShowPropertiesMenuClick(s);
  };

  // The pop-up's 属性 shows Ctrl+P, but its drawing image never holds the
  // focus that pop-up shortcuts go by: the window takes the key itself.
  KeyPreview = true;
  // Esc gives up a chosen tool, as the arrow does.
  OnKeyDown = [this](TObject* s, unsigned short& key, TShiftState shift) {
    if (key == VK_ESCAPE && shift == 0 && editor->GiveUpTool()) {
      key = 0;
      return;
    }
    if (ShortCut(key, shift) != PopupProperties->ShortCut) return;
    key = 0;
    ShowPropertiesMenuClick(s);
  };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
  NewDocument(command_line_document);
}

TLensdeskNetworkFrm::~TLensdeskNetworkFrm() {
  if (DrawingBoard) DrawingBoard->set_host(nullptr);
  delete board_host;
  board_host = nullptr;
  world->ports = DefaultPorts();
  if (LensdeskNetworkFrm == this) LensdeskNetworkFrm = nullptr;
}

common::TForm43& TLensdeskNetworkFrm::Board() {
  if (!DrawingBoard) {
    DrawingBoard = new common::TForm43(this);
    board_host = new LensBoardHost(*this);
    DrawingBoard->set_host(board_host);
    // The board opens only from its menu items.
    DrawingBoard->Visible = false;
  }
  return *DrawingBoard;
}

TNetInfo& TLensdeskNetworkFrm::NetInfoForm() {
  if (!NetInfo) NetInfo = new TNetInfo(this);
  return *NetInfo;
}

TMenuItem* add_item(TMenuItem* parent, const char* name, const char* caption, const char* shortcut,
                    TNotifyEvent click) {
  return NewItem(parent, caption, std::move(click), shortcut ? TextToShortCut(shortcut) : 0, name);
}

void TLensdeskNetworkFrm::BuildMenus() {
  TMenuItem* bar = MainMenu->Items;
  TMenuItem* file = add_item(bar, "N1", "文件(&F)", nullptr, {});
  FileNew = add_item(file, "N2", "新建", "Ctrl+N", [this](TObject* s) { NewPageClick(s); });
  FileOpen = add_item(file, "N3", "打开", "Ctrl+O", [this](TObject* s) { OpenPageClick(s); });
  FileSave = add_item(file, "N5", "保存", "Ctrl+S", [this](TObject* s) { SavePageClick(s); });
  FileSaveAs = add_item(file, "N12", "另存为...", nullptr, [this](TObject* s) { N12Click(s); });
  FilePicture = add_item(file, "N7", "保存为图片", nullptr, [this](TObject* s) { N7Click(s); });
  FileExecutable = add_item(file, "NewEXEMenu", "生成可执行文件", nullptr, [this](TObject* s) { ExecutableClick(s); });
  FileCourseware = add_item(file, "N20", "生成网络课件", nullptr, [this](TObject* s) { N20Click(s); });
  FilePrinterSetup = add_item(file, "N15", "打印设置", nullptr, [this](TObject*) {
    TPrinterSetupDialog dialog(this);
    dialog.Execute();
  });
  FilePrint = add_item(file, "N16", "打印", nullptr, [this](TObject* s) { N16Click(s); });
  FileExit = add_item(file, "N11", "退出", nullptr, [this](TObject* s) { N11Click(s); });

  EditMenu = add_item(bar, "N8", "编辑(&E)", nullptr, [this](TObject*) {
    EditKeyboard->Checked = UseOnScreenKeyboard;
    UpdateEditButtons();
  });
  EditUndo = add_item(EditMenu, "UndoMenu", "撤消", "Ctrl+Z", [this](TObject*) { editor->Undo(); });
  EditRedo = add_item(EditMenu, "RedoMenu", "重作", "Ctrl+Alt+Z", [this](TObject*) { editor->Redo(); });
  EditCut = add_item(EditMenu, "CutMenu", "剪切", "Ctrl+X", [this](TObject*) { editor->Cut(); });
  EditCopy = add_item(EditMenu, "CopyMenu", "复制", "Ctrl+C", [this](TObject*) { editor->Copy(); });
  EditPaste = add_item(EditMenu, "PasteMenu", "粘贴", "Ctrl+V", [this](TObject*) { editor->Paste(); });
  EditDelete = add_item(EditMenu, "DeleteMenu", "删除", "Del", [this](TObject*) { editor->Delete(); });
  EditProperties =
      add_item(EditMenu, "ShowPropertiesMenu", "属性", nullptr, [this](TObject* s) { ShowPropertiesMenuClick(s); });
  EditKeyboard = add_item(EditMenu, "N24", "使用软键盘", nullptr, [this](TObject* s) { N24Click(s); });
  EditBoard = add_item(EditMenu, "N31", "画板", nullptr, [this](TObject* s) { N31Click(s); });

  TMenuItem* run = add_item(bar, "N25", "运行(&R)", nullptr, {});
  RunItem = add_item(run, "N26", "运行", "F9", [this](TObject* s) { RunClick(s); });
  StopItem = add_item(run, "N27", "停止", nullptr, [this](TObject* s) { StopClick(s); });
  StopItem->Enabled = false;

  TMenuItem* view = add_item(bar, "N9", "视图(&V)", nullptr, {});
  ViewToolBar = add_item(view, "ToolBarMenu", "工具栏", nullptr, [this](TObject*) {
    ToolBar1->Visible = !ToolBar1->Visible;
    ViewToolBar->Checked = ToolBar1->Visible;
  });
  ViewPartsBox = add_item(view, "N18", "器件箱", nullptr, [this](TObject*) {
    Panel3->Visible = !Panel3->Visible;
    ViewPartsBox->Checked = Panel3->Visible;
  });
  ViewStatusBar = add_item(view, "StateMenu", "状态栏 ", nullptr, [this](TObject*) {
    LensdeskStatusBar->Visible = !LensdeskStatusBar->Visible;
    ViewStatusBar->Checked = LensdeskStatusBar->Visible;
  });
  for (TMenuItem* i : {ViewToolBar, ViewPartsBox, ViewStatusBar}) i->Checked = true;

  TMenuItem* help = add_item(bar, "N10", "帮助(&H)", nullptr, {});
  HelpItem = add_item(help, "HelpItem", "帮助", "F1", [this](TObject* s) { HelpClick(s); });
  AboutItem = add_item(help, "N4", "关于Kestavon", nullptr, [this](TObject* s) { N4Click(s); });

  // The drawing image's pop-up: its items' states are set as it opens.
  TMenuItem* pop = ToolUnitMenu->Items;
  PopupUndo = add_item(pop, "PopupUndo", "撤消", "Ctrl+Z", [this](TObject*) { editor->Undo(); });
  PopupRedo = add_item(pop, "PopupRedo", "重作", "Ctrl+Alt+Z", [this](TObject*) { editor->Redo(); });
  add_item(pop, "PopupSep1", "-", nullptr, {});
  PopupCut = add_item(pop, "PopupCut", "剪切", "Ctrl+X", [this](TObject*) { editor->Cut(); });
  PopupCopy = add_item(pop, "PopupCopy", "复制", "Ctrl+C", [this](TObject*) { editor->Copy(); });
  PopupPaste = add_item(pop, "PopupPaste", "粘贴", "Ctrl+V", [this](TObject*) { editor->Paste(); });
  PopupDelete = add_item(pop, "PopupDelete", "删除", "Del", [this](TObject*) { editor->Delete(); });
  add_item(pop, "PopupSep2", "-", nullptr, {});
  PopupProperties =
      add_item(pop, "PopupProperties", "属性", "Ctrl+P", [this](TObject* s) { ShowPropertiesMenuClick(s); });
  add_item(pop, "PopupSep3", "-", nullptr, {});
  PopupBoard = add_item(pop, "N19", "画板", nullptr, [this](TObject* s) { N31Click(s); });
  ToolUnitMenu->OnPopup = [this](TObject*) { ToolUnitMenuPopup(); };
}

TSpeedButton* TLensdeskNetworkFrm::Button(TWinControl* parent, const char* name, const char* caption, const char* hint,
                                          TNotifyEvent click) {
  auto* b = new TSpeedButton(this);
  b->Name = name;
  b->Parent = parent;
  b->Caption = caption;
  b->Hint = hint;
  b->ShowHint = true;
  b->Flat = true;
  b->SetBounds(0, 0, 38, 38);
  b->OnClick = std::move(click);
  return b;
}

void TLensdeskNetworkFrm::BuildToolBar() {
  TWinControl* p = ToolBar1;
  SpeedButton8 = Button(p, "SpeedButton8", "新建", "新建实验", [this](TObject* s) { NewPageClick(s); });
  SpeedButton9 = Button(p, "SpeedButton9", "打开", "打开实验", [this](TObject* s) { OpenPageClick(s); });
  SaveBtn = Button(p, "SaveBtn", "保存", "保存实验", [this](TObject* s) { SavePageClick(s); });
  SpeedButton3 = Button(p, "SpeedButton3", "打印", "打印", [this](TObject* s) { N16Click(s); });
  UndoBtn = Button(p, "UndoBtn", "撤销", "撤消", [this](TObject*) { editor->Undo(); });
  RedoBtn = Button(p, "RedoBtn", "重做", "重作", [this](TObject*) { editor->Redo(); });
  CopyBtn = Button(p, "CopyBtn", "复制", "复制", [this](TObject*) { editor->Copy(); });
  PasteBtn = Button(p, "PasteBtn", "粘贴", "粘贴", [this](TObject*) { editor->Paste(); });
  DeleteBtn = Button(p, "DeleteBtn", "删除", "删除", [this](TObject*) { editor->Delete(); });
  CutBtn = Button(p, "CutBtn", "属性", "剪切", [this](TObject* s) { ShowPropertiesMenuClick(s); });
  runbtn = Button(p, "runbtn", "运行", "运行", [this](TObject* s) { RunClick(s); });
  stopbtn = Button(p, "stopbtn", "停止", "停止", [this](TObject* s) { StopClick(s); });
  SpeedButton5 = Button(p, "SpeedButton5", "放大", "", [this](TObject* s) { SpeedButton5Click(s); });
  SpeedButton6 = Button(p, "SpeedButton6", "缩小", "", [this](TObject* s) { SpeedButton6Click(s); });
  SpeedButton7 = Button(p, "SpeedButton7", "移动", "移动", [this](TObject* s) { SpeedButton7Click(s); });
  SpeedButton7->GroupIndex = 2;
  SpeedButton7->AllowAllUp = true;
  SpeedButton30 = Button(p, "SpeedButton30", "帮助", "帮助", [this](TObject* s) { HelpClick(s); });
  SpeedButton5->ShowHint = false;
  SpeedButton6->ShowHint = false;
  stopbtn->Enabled = false;
}

void TLensdeskNetworkFrm::BuildPartsBox() {
  ArrowBtn = Button(Panel3, "ArrowBtn", "", "取消选取工具", [this](TObject* s) { ArrowBtnClick(s); });
  ArrowBtn->GroupIndex = 1;
  ArrowBtn->Down = true;
  ArrowBtn->SetBounds(2, 2, 59, 23);
  DrawArrowGlyph(*ArrowBtn->Glyph);
  ArrowBtn->GlyphChanged();
  int i = 0;
  for (const ToolRow& row : TOOL_ROWS) {
    const AnsiString type = row.type_name;
    TSpeedButton* b = Button(Panel3, row.name, row.caption, row.hint, [this, row, type](TObject*) {
      const bool moving = editor->MoveMode;
      if (row.immediate) {
        editor->PlaceNow(type);
        ArrowBtn->Down = true;
      } else {
        if (row.cross_cursor) DrawUintWorkAroundImage->Cursor = crCross;
        editor->ArmTool(type, row.closes_board);
      }
      // The move mode goes off as its own button turns it off (the arrow
      // then shows down although a tool is armed).
      if (moving) {
        editor->MoveMode = true;
        SpeedButton7Click(nullptr);
      }
      UpdateEditButtons();
    });
    if (!row.immediate) b->GroupIndex = 1;
    b->SetBounds(2 + (i % 2) * 30, 27 + (i / 2) * 30, 30, 30);
    ToolButtons.push_back(b);
    ++i;
  }
}

void TLensdeskNetworkFrm::DrawPartsBoxGlyphs() {
  TBitmap strip;
  const bool have_strip = ReadToolStrip(::ProgramFolder() + TOOL_STRIP_FILE, strip);
  // Without the strip each class draws itself, in a world of its own (the
  // objects drawn stay out of the document's), with the window's data
  // pictures as the strip's were; their messages go nowhere.
  std::optional<World> glyph_world;
  for (std::size_t i = 0; i < std::size(TOOL_ROWS); ++i) {
    const AnsiString type = TOOL_ROWS[i].type_name;
    TSpeedButton* b = ToolButtons[i];
    if (type == "DrawString") {
      // The caption's "A", bold and navy.
      b->Font->Style = TFontStyles() << fsBold;
      b->Font->Color = clNavy;
      b->FontChanged();
      continue;
    }
    if (have_strip) {
      TakeToolGlyph(strip, i, *b->Glyph);
    } else {
      if (!glyph_world) {
        glyph_world.emplace();
        glyph_world->ports.Folder = ports_.get();
        glyph_world->ports.Images = ports_.get();
      }
      // The caption stays as its hint's short form when a class cannot be
      // drawn.
      if (!DrawToolGlyph(*glyph_world, type, *b->Glyph)) continue;
    }
    // The class's own drawing as the button's picture.
    b->Caption = "";
    b->GlyphChanged();
  }
}

// ---- life ---------------------------------------------------------------------

void TLensdeskNetworkFrm::FormShow(TObject*) {
  Caption = Translate(22, "Kestavon 光学");
  WindowState = wsMaximized;
  RefreshScene();
}

void TLensdeskNetworkFrm::FormActivate(TObject*) {
  // The splash greets over the painted window: shown before it, the window
  // would stay blank until the splash's three seconds are over; made before
  // the window's first paint, it would hold that paint back.
  if (show_splash && !shown_once_) {
    shown_once_ = true;
    WhenPainted(this, [this] {
      TForm_about splash(this);
      splash.BorderStyle = bsNone;
      splash.splash = true;
      splash.ShowModal();
    });
  }
}

void TLensdeskNetworkFrm::FormCloseQuery(TObject*, bool& can_close) { can_close = SettleUnsaved(); }

void TLensdeskNetworkFrm::ResetDocument() {
  editor->Reset();
  set_run_controls();
  world->SceneList.Clear();
  world->Page = TNewPage();
  world->Page.FileName = "";
  // The drawing quality follows the new page (an opened page may have set it).
  world->HighQualityDrawing = false;
  SetLensGroupHighQuality(*world, world->Page);
  SetImageGroupHighQuality(*world, world->Page);
  ArrowBtn->Down = true;
}

void TLensdeskNetworkFrm::ToolButton2Click(TObject*) {
  editor->ClearSelection();
  auto frame = std::make_unique<ReferenceFrame>(SceneCanvas(), *world);
  // Hidden until the page shows its axes, the frame would be drawn over by
  // the scene's next drawing (both callers redraw the whole scene): only
  // the pens and font its drawing leaves stay.
  frame->LeaveCanvasAsDrawn();
  world->SceneList.Append(frame.release());
  TakeAxisOriginFromScene(*world);
}

void TLensdeskNetworkFrm::NewDocument(const AnsiString& command_line_file) {
  StampHeader(world->Header);
  ResetDocument();
  ToolButton2Click(nullptr);
  world->ShowAngles = false;
  saved_content = DocumentContent(*world);
  // A document appended to the program itself (a packed experiment) opens
  // without a file name; else the command line's document, when it exists.
  AnsiString damage;
  const bool packed =
      ReadAppendedDocument(*world, SceneCanvas(), started_program.IsEmpty() ? ProgramPath() : started_program, &damage);
  if (!damage.IsEmpty()) ShowMessage(damage);
  if (packed) {
    editor->PushUndo();
    world->Page.Saved = true;
    ShowAxesAsPageSays(*world);
  } else if (!command_line_file.IsEmpty() && FileExists(command_line_file)) {
    OpenFile(command_line_file);
  } else {
    // The bare page is recorded as 新建 records it, so the first thing drawn
    // after start-up can be undone too.
    editor->PushUndo();
    world->Page.Saved = true;
  }
  editor->MoveMode = false;
  UpdateEditButtons();
  RedrawScene();
  // As drawn: the first drawing may work out values the records carry.
  saved_content = DocumentContent(*world);
}

bool TLensdeskNetworkFrm::Unsaved() { return DocumentContent(*world) != saved_content; }

bool TLensdeskNetworkFrm::SettleUnsaved(bool* discarded) {
  if (!Unsaved()) return true;
  const int answer = ShowMessageBox("当前实验已经修改，是否保存?", Translate(13, "提示"), MB_YESNOCANCEL);
  if (answer == IDCANCEL) return false;
  if (answer == IDYES) {
    SavePageClick(nullptr);
    return !Unsaved();
  }
  // No: the changes go; the question is settled until the next change.
  saved_content = DocumentContent(*world);
  if (discarded) *discarded = true;
  return true;
}

}  // namespace lenssim
