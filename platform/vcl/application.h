#pragma once
// The application object: message loop, idle event, title, exception box.
#include <exception>
#include <functional>
#include <new>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/dialogs.h"

// A message as the programs' message hooks see it (key messages only).
struct TMsg {
  unsigned message = 0;
  unsigned wParam = 0;
  long lParam = 0;
};

using TIdleEvent = std::function<void(TObject* sender, bool& done)>;
using TMessageEvent = std::function<void(TMsg& msg, bool& handled)>;
using TExceptionEvent = std::function<void(TObject* sender, const std::exception& e)>;

class TForm;

// Creates the toolkit's application object on first use (tests call it, or
// any control's constructor does).
void EnsureApplication();

// Starts work of the program's start that needs no window (files read and
// decoded, tables made) on a thread of its own, to run while the toolkit
// connects to the display and the forms are made; called before
// Application->Initialize. The work reaches no control and no toolkit
// object. Joined at the program's end.
void StartBesideToolkit(std::function<void()> work);

class TApplication : public TComponent {
public:
  TApplication();

  // Keeps the command line for the toolkit and ParamStr; call before Initialize.
  void SetArgs(int argc, char** argv);
  void Initialize();

  AnsiString GetTitle() const { return title_; }
  void SetTitle(AnsiString t);
  AnsiString GetExeName() const;
  TForm* GetMainForm() const { return main_form_; }
  bool GetTerminated() const { return terminated_; }
  bool GetShowMainForm() const { return show_main_form_; }
  void SetShowMainForm(bool v) { show_main_form_ = v; }

  VCL_PROP(TApplication, AnsiString, Title);
  VCL_RO_PROP(TApplication, AnsiString, ExeName);
  VCL_RO_PROP(TApplication, TForm*, MainForm);
  VCL_RO_PROP(TApplication, bool, Terminated);
  VCL_PROP(TApplication, bool, ShowMainForm);

  // Creates a form owned by the application; `ref` points at it already while
  // its constructor runs, as the programs' creation handlers expect. The first
  // form created becomes the main form.
  template <class T>
  void CreateForm(T*& ref) {
    void* mem = ::operator new(sizeof(T));
    ref = static_cast<T*>(mem);
    try {
      new (mem) T(this);
    } catch (...) {
      ref = nullptr;
      ::operator delete(mem);
      throw;
    }
    FormCreated(ref);
  }

  // Shows the main form and runs the message loop until Terminate.
  // Shows the main form and runs the message loop. With LAB_FIRST_PAINT set
  // the program writes "first paint" on its standard output once the main
  // form has painted, and ends (for the start-up benchmark).
  void Run();
  void Terminate();
  // Handles the pending messages and returns.
  void ProcessMessages();
  // Waits for a message, handles it, and runs the idle event when none is left.
  void HandleMessage();
  // One idle pass: runs OnIdle and returns its `done` (true without a handler).
  bool Idle();

  void ShowException(const std::exception& e);
  void HandleException(const std::exception& e);
  // Runs an event handler; an exception escaping it goes to HandleException.
  void Guard(const std::function<void()>& handler);

  // Windows-style message box: MB_* flags in, ID* answer out.
  int MessageBox(const AnsiString& text, const AnsiString& caption, int flags = MB_OK);

  void Minimize() {}
  void Restore() {}
  void BringToFront();
  // The picture every window of the program shows as its icon; false when
  // the file cannot be read as a picture (the windows keep the default).
  bool SetIconFile(const AnsiString& path);

  TIdleEvent OnIdle;
  TMessageEvent OnMessage;
  TExceptionEvent OnException;

  // Called by the event filter for every key message.
  bool DispatchMessage(TMsg& msg);
  // Frees the forms the application owns (at the end of the program).
  void DestroyForms() { DestroyComponents(); }
  void MainFormClosed();
  void FormDestroyed(TForm* f) {
    if (main_form_ == f) main_form_ = nullptr;
  }

private:
  void FormCreated(TForm* f);
  AnsiString title_;
  TForm* main_form_ = nullptr;
  bool terminated_ = false;
  bool show_main_form_ = true;
  bool in_idle_ = false;
};

extern TApplication* Application;

// One empty window of the toolkit alone, no form: the reference of the
// start-up benchmark. Reports its first paint as Run does under
// LAB_FIRST_PAINT; returns the loop's exit code.
int RunBareToolkitWindow(int argc, char** argv);
