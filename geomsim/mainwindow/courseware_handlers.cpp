// 输出为网络课件...: the settings dialog, made once, hands over to save_net,
// which asks for the target and writes the courseware and its page.
#include "common/dialogs/netbuilder_set.h"
#include "geomsim/documents/courseware.h"
#include "geomsim/mainwindow/main_form.h"
#include "platform/vcl/dialogs.h"

namespace geomsim {

namespace {

// Lets the shared settings dialog call back into the main window through the NetbuilderHost
// interface alone. It holds only a reference, so the form must outlive it.
class CoursewareHost : public common::NetbuilderHost {
public:
  explicit CoursewareHost(TForm1& form) : form_(form) {}
  void save_net(common::Tnetbuilder_set& settings) override { form_.save_net(settings); }

private:
  TForm1& form_;
};

}  // namespace

void TForm1::SaveNet1Click(TObject*) {
  if (!NetForm) {
    NetForm = std::make_unique<common::Tnetbuilder_set>(nullptr, courseware_dialog_options());
    // The dialog gets a bare pointer, so the form keeps ownership in net_host, which must stay
    // alive as long as NetForm may call it.
    net_host = std::make_unique<CoursewareHost>(*this);
    NetForm->set_host(net_host.get());
  }
  NetForm->ShowModal();
}

void TForm1::save_net(common::Tnetbuilder_set& settings) {
  TSaveDialog dialog(this);
  dialog.Title = "生成网络课件";
  dialog.DefaultExt = "*.nlm";
  dialog.Filter = "(网络课件 *.nlm)|*.nlm";
  dialog.InitialDir = ".";
  dialog.Options << ofOverwritePrompt << ofHideReadOnly << ofPathMustExist;
  dialog.FileName = courseware_proposed_name(world->page_list.current_file_name);
  // Cancelling leaves here, before anything is written.
  if (!dialog.Execute()) return;
  AnsiString error;
  // The error text is shown only when save_courseware reports failure; a successful save ends
  // without a message.
  if (!save_courseware(*world, dialog.FileName, common::courseware_page_of(settings), error)) ShowMessage(error);
}

}  // namespace geomsim
