#pragma once
// Network courseware: the package (".nxp": the document, the sound block and
// the full-screen flag) and the web page beside it that embeds the viewer
// control playing it. The settings come from the shared dialog
// Tnetbuilder_set; the viewer control is outside this program, the page
// names it by its class id.
#include <string>
#include <vector>

#include "common/dialogs/netbuilder_set.h"
#include "platform/vcl/ansistring.h"

namespace mechsim {

struct World;

// The package's bytes.
std::string courseware_package(const World& w, bool full_screen, std::vector<AnsiString>* missing);

// Writes the package at `path` and the page beside it, together. False with
// `error` set when either cannot be written; when the page cannot,
// `page_failed` is set and the path holds what it held before (no file, or
// the earlier package).
bool write_courseware(const World& w, const common::Tnetbuilder_set& settings, const AnsiString& path,
                      std::vector<AnsiString>* missing, AnsiString* error, bool* page_failed = nullptr);

// save_net: the save dialog ("保存网络课件"), the package and the page; a
// package that cannot be written says so ("保存失败。请检查文件是否为只读属性。"),
// a page that cannot be written is named.
void save_net(World& w, const common::Tnetbuilder_set& settings);

// The dialog's OK hands over to save_net.
class CoursewareExport : public common::NetbuilderHost {
public:
  explicit CoursewareExport(World& w) : w_(w) {}
  void save_net(common::Tnetbuilder_set& settings) override;

private:
  World& w_;
};

// The mechanics laboratory's options of the shared dialog.
common::NetbuilderOptions courseware_dialog_options();

// N28Click: "生成网络课件" shows the dialog modally, its OK exporting.
void N28Click(World& w, common::Tnetbuilder_set& dialog, CoursewareExport& export_host);

}  // namespace mechsim
