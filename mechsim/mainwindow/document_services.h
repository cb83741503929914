#pragma once
// The documents and variables layers as the main window offers them: the
// open and save commands with the unsaved-changes question, the published
// and written-back variables, the variable editor's and the courseware
// dialog's hosts, and what those commands ask of the window itself
// (DocumentWindow). The window holds one and wires its menus and tool-bar
// buttons to it.
#include <memory>

#include "mechsim/documents/courseware.h"
#include "mechsim/documents/document_commands.h"
#include "mechsim/ports/compile_settings.h"
#include "mechsim/variables/object_variables.h"
#include "mechsim/variables/variable_editor_host.h"

namespace common {
class TBlForm;
class Tnetbuilder_set;
}  // namespace common

namespace mechsim {

class TForm1;

class DocumentServices {
public:
  // Installs the services into the world's ports; the destructor gives the
  // ports back to their defaults.
  DocumentServices(TForm1& form, World& w);
  ~DocumentServices();
  DocumentServices(const DocumentServices&) = delete;
  DocumentServices& operator=(const DocumentServices&) = delete;

  // Hooks the File menu's document items and the open, save and print
  // buttons to their commands.
  void wire_commands();

  // "编译成可执行文件": the compile settings dialog, whose OK packs.
  void N46Click();
  void save_bianyi(const CompileSettings& settings);

  DocumentCommands commands;
  ObjectVariables variables;
  VariableEditorHost variable_host;
  CoursewareExport courseware;
  // The variable editor and the courseware settings, made when first
  // opened, owned by the window.
  common::TBlForm& variable_editor();
  common::Tnetbuilder_set& courseware_settings();

private:
  class Window;
  TForm1& f_;
  World& w_;
  std::unique_ptr<Window> window_;
  common::TBlForm* variable_editor_ = nullptr;
  common::Tnetbuilder_set* courseware_settings_ = nullptr;
};

}  // namespace mechsim
