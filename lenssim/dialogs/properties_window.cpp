#include "lenssim/dialogs/properties_window.h"

#include <algorithm>

#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace lenssim {

namespace {
TEditStyle style_of(EditStyle s) {
  switch (s) {
    case EditStyle::Ellipsis: return esEllipsis;
    case EditStyle::PickList: return esPickList;
    default: return esSimple;
  }
}

constexpr int SWATCH = 16;
constexpr int OK_LEFT = 40;
constexpr int BUTTON_GAP = 8;
}  // namespace

bool ContainsText(const AnsiString& text, const AnsiString& part) {
  if (text.IsEmpty()) return false;
  return text.LowerCase().Pos(part.LowerCase()) != 0;
}

PropertyKey ClassifyPropertyKey(const AnsiString& key) {
  // The colour texts all contain "颜色" in Chinese; a language file may
  // translate them apart.
  static const std::pair<int, const char*> colours[] = {
      {58, "颜色"},        {87, "发光颜色"},      {96, "显示颜色"},  {108, "周围环境颜色"}, {109, "反向延长线的颜色"},
      {110, "法线的颜色"}, {111, "周围环境颜色"}, {161, "透明颜色"}, {167, "背景颜色"},     {112, "填充颜色"}};
  for (const auto& [id, text] : colours)
    if (ContainsText(key, Translate(id, text))) return PropertyKey::Colour;
  if (ContainsText(key, Translate(184, "路径"))) return PropertyKey::Path;
  if (ContainsText(key, Translate(183, "字体"))) return PropertyKey::Font;
  if (ContainsText(key, Translate(166, "编辑字符串")) || ContainsText(key, Translate(92, "物体名称")))
    return PropertyKey::Text;
  return PropertyKey::Other;
}

PropertiesWindow::PropertiesWindow() = default;

// The window is made when it is first shown or looked at: the scene's
// objects fill the rows before that, and the start of the program does not
// wait for a window it does not show.
void PropertiesWindow::build() {
  if (form_) return;
  form_ = std::make_unique<TForm>(nullptr);
  form_->Name = "ShowPropertiesFrm";
  form_->Caption = "详细属性";
  form_->BorderStyle = bsToolWindow;
  form_->BorderIcons = TBorderIcons() << biSystemMenu << biMinimize;
  form_->Position = poMainFormCenter;
  form_->ClientWidth = 298;
  form_->ClientHeight = 261;

  pages_ = new TPageControl(form_.get());
  pages_->Name = "PageControl1";
  pages_->Parent = form_.get();
  pages_->Height = 224;
  pages_->Align = alTop;
  page_ = new TTabSheet(form_.get());
  page_->Name = "ProPage";
  page_->Caption = "属性";
  page_->PageControl = pages_;

  grid_ = new TValueListEditor(form_.get());
  grid_->Name = "ShowProperTiesList";
  grid_->Parent = page_;
  grid_->Color = clBtnFace;
  grid_->DefaultColWidth = 250;  // the value column then fills the rest
  grid_->DefaultRowHeight = 18;
  grid_->Align = alClient;
  grid_->SetTitleCaptions("属性", "值");
  grid_colour_ = grid_->Color;
  grid_->OnDrawCell = [this](TObject*, int col, int row, TRect rect, TGridDrawState) {
    ShowProperTiesListDrawCell(col, row, rect);
  };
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
  ok_->SetBounds(OK_LEFT, 230, 75, 25);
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
  cancel_->SetBounds(183, 230, 75, 25);
  cancel_->ModalResult = mrCancel;
  cancel_->Cancel = true;

  timer_ = new TTimer(form_.get());
  timer_->Name = "Timer1";
  timer_->Interval = 10;
  timer_->Enabled = false;
  timer_->OnTimer = [this](TObject*) { Timer1Timer(); };
  form_->OnShow = [this](TObject*) { FormShow(); };
  form_->OnHide = [this](TObject*) { FormHide(); };
}

PropertiesWindow::~PropertiesWindow() {
  if (!form_) return;
  form_->OnShow = nullptr;
  form_->OnHide = nullptr;
  timer_->Enabled = false;
}

void PropertiesWindow::copy_back() {
  for (int i = 0; i < ShowProperTiesList.RowCount(); ++i) {
    PropertyRow& r = ShowProperTiesList.Row(i);
    r.Value = grid_->Values(r.Key);
  }
}

bool PropertiesWindow::colour_cell(int col, int row) const {
  return col == 1 && row >= 1 && ClassifyPropertyKey(grid_->Keys(row)) == PropertyKey::Colour;
}

void PropertiesWindow::paint_swatch(TCanvas* c, const TRect& cell, int right, int row) const {
  c->Pen->Style = psClear;
  c->FillRect(TRect(cell.Left, cell.Top, right, cell.Bottom));
  c->Brush->Color = TColor(StrToIntDef(grid_->Cells(1, row), 0));
  c->FillRect(TRect(cell.Left, cell.Top, cell.Left + SWATCH, cell.Bottom));
  c->Pen->Style = psSolid;
}

void PropertiesWindow::ShowProperTiesListDrawCell(int col, int row, const TRect& rect) {
  if (!colour_cell(col, row)) return;
  // The canvas's brush is the cell's background: the number is hidden.
  paint_swatch(grid_->Canvas, rect, rect.Right, row);
}

void PropertiesWindow::Timer1Timer() {
  const int col = grid_->GetCol(), row = grid_->GetRow();
  if (!colour_cell(col, row)) return;
  const TRect cell = grid_->CellRect(col, row);
  if (cell.Right <= cell.Left) return;
  // What was painted stays over the cell until the grid draws it again, so
  // a swatch already showing is not painted again every tick: the form
  // left open on a colour row would keep the processor busy.
  const PaintedSwatch now{col, row, cell, grid_->Cells(1, row), grid_->ClientWidth, grid_->ClientHeight};
  if (now == swatch_) return;
  swatch_ = now;
  TCanvas* c = grid_->Canvas;
  c->Brush->Style = bsSolid;
  c->Brush->Color = grid_colour_;
  // The ellipsis button keeps the right end of the cell.
  paint_swatch(c, cell, cell.Right - SWATCH, row);
}

void PropertiesWindow::FormShow() {
  TCanvas* c = grid_->Canvas;
  c->Font->Assign(*form_->Font);
  int key_width = 0;
  for (int row = 1; row <= grid_->ItemCount(); ++row) key_width = std::max(key_width, c->TextWidth(grid_->Keys(row)));
  key_width = std::max(100, key_width + 10);
  grid_->SetColWidths(0, key_width);
  // The form keeps the middle it was centred on at its former width, so
  // that it stands where it shows when the keyboard is put beside it.
  const int was_width = form_->Width;
  form_->Width = std::max(220, key_width + 120);
  form_->Left = form_->Left + (was_width - form_->Width) / 2;
  grid_->FitValueColumn();
  // The buttons mirror each other about the form's middle; on the narrowest
  // form OK moves towards the edge so that the two keep a gap between them.
  ok_->Left = std::min(OK_LEFT, (form_->Width - ok_->Width - cancel_->Width - BUTTON_GAP) / 2);
  cancel_->Left = form_->Width - ok_->Left - cancel_->Width;
  cancel_->Top = ok_->Top;
  ok_->SetFocus();
  swatch_ = {};
  timer_->Enabled = true;
  if (Shown) Shown(form_->BoundsRect);
}

void PropertiesWindow::FormHide() { timer_->Enabled = false; }

int PropertiesWindow::ShowModal() {
  build();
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
  const int result = form_->ShowModal();
  FormHide();
  return result;
}

}  // namespace lenssim
