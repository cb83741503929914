#pragma once
// Message boxes and the common dialogs (open, save, pictures, colour, print).
#include <functional>
#include <vector>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/set.h"

// Message-box flags and answers, with the values of the original platform.
enum : int {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_ABORTRETRYIGNORE = 0x2,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_RETRYCANCEL = 0x5,
  MB_ICONHAND = 0x10,
  MB_ICONSTOP = 0x10,
  MB_ICONERROR = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
  MB_ICONASTERISK = 0x40,
  MB_DEFBUTTON1 = 0x0,
  MB_DEFBUTTON2 = 0x100,
  MB_DEFBUTTON3 = 0x200,
  MB_APPLMODAL = 0x0,
  MB_SYSTEMMODAL = 0x1000,
  MB_TASKMODAL = 0x2000,
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// The answers a message box of these flags offers, and the one Enter gives.
std::vector<int> MessageBoxAnswers(int flags);
int MessageBoxDefaultAnswer(int flags);
// The text the toolkit shows on the message-box button of an ID* answer, in
// the toolkit's language (Chinese, as the programs' own texts).
AnsiString MessageBoxButtonText(int id);

// Shows a modal message box; returns the ID* answer. A test's responder
// answers in its place; without one, on a headless display, the default
// answer is taken and the box is recorded, so nothing blocks.
int ShowMessageBox(const AnsiString& text, const AnsiString& caption, int flags);
// As the Windows call (the window handle is not used).
int MessageBox(void* owner_window, const AnsiString& text, const AnsiString& caption, int flags);
inline int MessageBoxA(void* owner_window, const AnsiString& text, const AnsiString& caption, int flags) {
  return MessageBox(owner_window, text, caption, flags);
}

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
using TMsgDlgButtons = TSet<TMsgDlgBtn>;
TMsgDlgButtons MsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons);
extern const TMsgDlgButtons mbYesNoCancel;
extern const TMsgDlgButtons mbOKCancel;
extern const TMsgDlgButtons mbYesNo;

// Returns mrYes, mrNo, mrOk, mrCancel ...; the caption names the type.
int MessageDlg(const AnsiString& msg, TMsgDlgType type, TMsgDlgButtons buttons, int help_context = 0);
// An OK box captioned with the application's title.
void ShowMessage(const AnsiString& msg);

// ---- common dialogs ---------------------------------------------------------

enum TOpenOption {
  ofReadOnly,
  ofOverwritePrompt,
  ofHideReadOnly,
  ofNoChangeDir,
  ofShowHelp,
  ofNoValidate,
  ofAllowMultiSelect,
  ofExtensionDifferent,
  ofPathMustExist,
  ofFileMustExist,
  ofCreatePrompt,
  ofShareAware,
  ofNoReadOnlyReturn,
  ofNoTestFileCreate,
  ofNoNetworkButton,
  ofNoLongNames,
  ofOldStyleDialog,
  ofNoDereferenceLinks,
  ofEnableIncludeNotify,
  ofEnableSizing
};
using TOpenOptions = TSet<TOpenOption>;

enum class TDialogKind { Open, Save, OpenPicture, SavePicture, Color, Font, Print, PrinterSetup };

class TCommonDialog : public TComponent {
public:
  using TComponent::TComponent;
  virtual bool Execute() = 0;
  virtual TDialogKind Kind() const = 0;
  AnsiString Title;
};

class TOpenDialog : public TCommonDialog {
public:
  using TCommonDialog::TCommonDialog;
  bool Execute() override;
  TDialogKind Kind() const override { return TDialogKind::Open; }

  AnsiString FileName;
  // "(实验文件 *.exp)|*.exp|所有文件|*.*": description and patterns, in pairs.
  AnsiString Filter;
  int FilterIndex = 1;  // 1-based
  AnsiString InitialDir;
  // Added (without its "*." or ".") to a chosen name that has no extension;
  // "*.bmp|*.jpg" gives one for each filter, the chosen filter's is added.
  AnsiString DefaultExt;
  TOpenOptions Options;
  // All chosen files when ofAllowMultiSelect is on.
  std::vector<AnsiString> Files;
  // Runs whenever the highlighted file changes while the dialog is open.
  TNotifyEvent OnSelectionChange;

  // Whether it is a save dialog (of documents or of pictures).
  bool Saves() const { return Kind() == TDialogKind::Save || Kind() == TDialogKind::SavePicture; }
  // The chosen name with DefaultExt added when it has no extension.
  AnsiString WithDefaultExt(const AnsiString& name) const;
  // What a save dialog gives for a typed name when the user left the file
  // type at `chosen_filter` (1-based): a name without an extension takes
  // the extension of a type the user picked instead of the offered one
  // (one "*.ext" pattern), else DefaultExt (the chosen filter's, where it
  // gives one for each). FilterIndex becomes the choice.
  AnsiString ChosenName(const AnsiString& typed, int chosen_filter);
  // The dialog's question before a file is replaced, asked of `path`: true
  // when no file of that name exists or the user answers 是. A command that
  // completes the chosen name itself asks it of the name it will write.
  bool MayReplace(const AnsiString& path) const;

private:
  // ChosenName's name, FilterIndex left as it is.
  AnsiString NameFor(const AnsiString& typed, int chosen) const;
  bool ExecuteOnce();
  // True unless the overwrite question was asked and answered 否.
  bool MayReplaceChosenFile() const;
};

class TSaveDialog : public TOpenDialog {
public:
  using TOpenDialog::TOpenDialog;
  TDialogKind Kind() const override { return TDialogKind::Save; }
};
class TOpenPictureDialog : public TOpenDialog {
public:
  using TOpenDialog::TOpenDialog;
  TDialogKind Kind() const override { return TDialogKind::OpenPicture; }
};
class TSavePictureDialog : public TOpenDialog {
public:
  using TOpenDialog::TOpenDialog;
  TDialogKind Kind() const override { return TDialogKind::SavePicture; }
};

class TColorDialog : public TCommonDialog {
public:
  using TCommonDialog::TCommonDialog;
  bool Execute() override;
  TDialogKind Kind() const override { return TDialogKind::Color; }
  TColor Color = 0;
};

// The largest font the font dialog gives: 512 points, at 96 pixels an inch
// a height of 683 pixels. Readers of stored fonts hold them to this.
inline constexpr int kLargestDialogFontSize = 512;
inline constexpr int kLargestDialogFontHeight = 683;

class TFontDialog : public TCommonDialog {
public:
  explicit TFontDialog(TComponent* owner);
  ~TFontDialog() override;
  bool Execute() override;
  TDialogKind Kind() const override { return TDialogKind::Font; }
  // The font shown at the start and chosen at the end.
  TFont* const Font;
};

class TPrintDialog : public TCommonDialog {
public:
  using TCommonDialog::TCommonDialog;
  bool Execute() override;
  TDialogKind Kind() const override { return TDialogKind::Print; }
  int Copies = 1;
};

class TPrinterSetupDialog : public TCommonDialog {
public:
  using TCommonDialog::TCommonDialog;
  bool Execute() override;
  TDialogKind Kind() const override { return TDialogKind::PrinterSetup; }
};

// Splits a dialog filter into (description, patterns) pairs.
std::vector<std::pair<AnsiString, AnsiString>> SplitDialogFilter(const AnsiString& filter);
