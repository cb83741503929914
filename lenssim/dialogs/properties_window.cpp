#include "lenssim/dialogs/properties_window.h"

namespace lenssim {

namespace {
TEditStyle style_of(EditStyle s) {
  switch (s) {
    case EditStyle::Ellipsis: return esEllipsis;
    case EditStyle::PickList: return esPickList;
    default: return esSimple;
  }
}
}  // namespace

PropertiesWindow::PropertiesWindow() : form_(std::make_unique<TForm>(nullptr)) {
  form_->Name = "ShowPropertiesFrm";
  form_->Caption = "详细属性";
  grid_ = new TValueListEditor(form_.get());
  grid_->Parent = form_.get();
  grid_->SetBounds(0, 0, 300, 320);
  grid_->OnEditButtonClick = [this](TObject*) {
    const int row = grid_->GetRow();
    AnsiString value = grid_->Values(grid_->Keys(row));
    if (EditButton) EditButton(grid_->Keys(row), value);
    grid_->SetValues(grid_->Keys(row), value);
  };
  ok_ = new TButton(form_.get());
  ok_->Parent = form_.get();
  ok_->Name = "BitBtn1";
  ok_->Caption = "确定";
  ok_->ModalResult = mrOk;
  ok_->Default = true;
  ok_->OnClick = [this](TObject*) {
    copy_back();
    if (Apply && !Apply()) form_->ModalResult = mrNone;  // stays open
  };
  cancel_ = new TButton(form_.get());
  cancel_->Parent = form_.get();
  cancel_->Name = "CancelBtn";
  cancel_->Caption = "取消";
  cancel_->ModalResult = mrCancel;
  cancel_->Cancel = true;
}

PropertiesWindow::~PropertiesWindow() = default;

void PropertiesWindow::copy_back() {
  for (int i = 0; i < ShowProperTiesList.RowCount(); ++i) {
    PropertyRow& r = ShowProperTiesList.Row(i);
    r.Value = grid_->Values(r.Key);
  }
}

int PropertiesWindow::ShowModal() {
  if (Showing) Showing();
  if (!Caption.IsEmpty()) form_->Caption = Caption;
  grid_->Clear();
  for (int i = 0; i < ShowProperTiesList.RowCount(); ++i) {
    const PropertyRow& r = ShowProperTiesList.Row(i);
    const int row = grid_->InsertRow(r.Key, r.Value, true);
    TItemProp* p = grid_->ItemProps(row);
    p->EditStyle = style_of(r.Props.Style);
    p->ReadOnly = r.Props.ReadOnly;
    p->PickList = r.Props.PickList;
  }
  return form_->ShowModal();
}

}  // namespace lenssim
