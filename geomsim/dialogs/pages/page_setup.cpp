#include "geomsim/dialogs/pages/page_setup.h"

#include <utility>

#include "common/dialogs/dialog_controls.h"
#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/world.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/list_box_follow.h"

namespace geomsim {

using calc::tr;
using common::make_button;
using common::make_label;

namespace {

void red(TLabel* l) {
  l->Font->Color = clRed;
  l->FontChanged();
}

}  // namespace

TPageSetForm::TPageSetForm(TComponent* owner) : TForm(owner) {
  common::set_up_dialog(this, "PageSetForm", "页面设置", 351, 293);
  Caption = tr(0, "页面设置");
  Position = poMainFormCenter;
  TGroupBox* pages = common::make_group(this, "GroupBox3", "以有页", 8, 6, 180, 240);
  TLabel* l2 = make_label(pages, "页名称：", 8, 22);
  l2->Font->Style << fsBold;
  l2->FontChanged();
  Edit2 = common::make_edit(pages, "Edit2", 62, 18, 110);
  ListBox1 = new TListBox(this);
  ListBox1->Parent = pages;
  ListBox1->Name = "ListBox1";
  ListBox1->SetBounds(8, 48, 100, 184);
  red(make_label(pages, "拖动选中的页", 112, 60));
  red(make_label(pages, "可以调整页面", 112, 80));
  red(make_label(pages, "显示顺序", 112, 100));
  BitBtn1 = make_button(pages, "BitBtn1", "修改页名称", 112, 160, 62, 28);
  BitBtn2 = make_button(pages, "BitBtn2", "删除", 112, 200, 62, 28);
  TGroupBox* add = common::make_group(this, "GroupBox1", "增加页面", 194, 6, 150, 240);
  make_label(add, "页名称：", 8, 22);
  Edit1 = common::make_edit(add, "Edit1", 8, 40, 134);
  RadioButton1 = common::make_radio(add, "RadioButton1", "新增空白页", 8, 74, 134);
  RadioButton2 = common::make_radio(add, "RadioButton2", "复制以有页", 8, 100, 134);
  RadioButton1->Checked = true;
  ComboBox1 = common::make_combo(add, "ComboBox1", 8, 126, 134, csDropDown);
  BitBtn3 = make_button(add, "BitBtn3", "添加", 36, 200);
  BitBtn4 = make_button(this, "BitBtn4", "关闭", 136, 256);
  BitBtn4->Cancel = true;
  ListBox1->OnClick = [this](TObject* s) { ListBox1Click(s); };
  // A drag in the list moves the page taken at the press to the entry of
  // the release.
  SetListBoxFollowsMouse(*ListBox1, true);
  // The press stores the start entry and the release reads the end entry, so both handlers are
  // needed for one move.
  ListBox1->OnMouseDown = [this](TObject* s, TMouseButton, TShiftState, int, int) { ListBox1MouseDown(s); };
  ListBox1->OnMouseUp = [this](TObject* s, TMouseButton, TShiftState, int, int) { ListBox1MouseUp(s); };
  BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
  BitBtn2->OnClick = [this](TObject* s) { BitBtn2Click(s); };
  BitBtn3->OnClick = [this](TObject* s) { BitBtn3Click(s); };
  BitBtn4->OnClick = [this](TObject* s) { BitBtn4Click(s); };
  OnShow = [this](TObject* s) { FormShow(s); };
}

void TPageSetForm::prepare_open(World& w, const TStringList& blank_page) {
  world_ = &w;
  // The dialog keeps its own copy of the template, so naming a new page never alters the opener's
  // block.
  blank_.Assign(blank_page);
  changed = false;
  picked_index = -1;
}

// Needs a set world_ and an index within the page list, neither of which is checked here. A null
// or empty block gives an empty name.
AnsiString TPageSetForm::page_name(int i) const {
  const TStringList* page = world_->page_list.pages[std::size_t(i)].get();
  return page && page->Count() > 0 ? page->Strings(0) : AnsiString();
}

// Also serves as the refresh after each edit. It drops the selection, so a handler that wants an
// entry selected must set ItemIndex after this call.
void TPageSetForm::FormShow(TObject*) {
  ListBox1->Items->Clear();
  ComboBox1->Items->Clear();
  if (!world_) return;
  for (int i = 0; i < world_->page_list.count(); ++i) {
    ListBox1->Items->Add(page_name(i));
    ComboBox1->Items->Add(page_name(i));
  }
  ListBox1->ItemIndex = -1;
}

void TPageSetForm::ListBox1Click(TObject*) {
  if (ListBox1->ItemIndex >= 0) Edit2->Text = ListBox1->Items->Strings(ListBox1->ItemIndex);
}

// With nothing selected this stores -1, which the release handler rejects.
void TPageSetForm::ListBox1MouseDown(TObject*) { picked_index = ListBox1->ItemIndex; }

void TPageSetForm::ListBox1MouseUp(TObject*) {
  if (!world_) return;
  const int p = picked_index, t = ListBox1->ItemIndex;
  picked_index = -1;
  auto& pages = world_->page_list.pages;
  // A plain click presses and releases on the same entry, so t == p and neither the pages nor
  // `changed` are touched.
  if (p < 0 || t < 0 || t == p || p >= int(pages.size()) || t >= int(pages.size())) return;
  // The blocks themselves move; nothing is copied.
  auto picked = std::move(pages[std::size_t(p)]);
  // After the erase, inserting at t puts the page at index t in both directions. Pages A B C D
  // with p = 0 and t = 2 become B C D, then B C A D; with p = 3 and t = 1 they become A B C, then
  // A D B C. A drop on the last entry inserts at the end.
  pages.erase(pages.begin() + p);
  pages.insert(pages.begin() + t, std::move(picked));
  FormShow(nullptr);
  ListBox1->ItemIndex = p;
  changed = true;
}

void TPageSetForm::BitBtn1Click(TObject*) {
  if (!world_) return;
  const int k = ListBox1->ItemIndex;
  if (k < 0) {
    ShowMessage(tr(386, "你还没有选择要修改的页！"));
    return;
  }
  const AnsiString name = Edit2->Text();
  if (name.IsEmpty()) {
    ShowMessage(tr(387, "你没有输入选中页修改后名称！"));
    return;
  }
  // Names must stay unique because BitBtn3Click finds the page to copy by name. The page itself is
  // skipped, so confirming an unchanged name is accepted.
  for (int i = 0; i < world_->page_list.count(); ++i) {
    if (i != k && page_name(i) == name) {
      ShowMessage(tr(388, "你输入要修改页的名称已经存在，请不要输入重复的页名！"));
      return;
    }
  }
  TStringList* page = world_->page_list.pages[std::size_t(k)].get();
  if (page->Count() == 0) page->Add(name);
  else page->SetStrings(0, name);
  // The refresh clears the selection, so k is set again afterwards and the renamed page stays
  // selected.
  FormShow(nullptr);
  ListBox1->ItemIndex = k;
  changed = true;
}

void TPageSetForm::BitBtn2Click(TObject*) {
  if (!world_) return;
  PageList& list = world_->page_list;
  const int k = ListBox1->ItemIndex;
  if (k >= 0 && list.count() <= 1) {
    // Every other part of the program needs a page to show.
    ShowMessage(tr(0, "文档至少要有一页，这一页不能删除！"));
    return;
  }
  if (ShowMessageBox(tr(389, "真的要删除这页吗？"), tr(9, "警告"), MB_YESNO | MB_ICONWARNING) != IDYES || k < 0) return;
  list.pages.erase(list.pages.begin() + k);
  // current_page counts from 1, so count() is the last page. With three pages and the third
  // current, a deletion leaves two and current_page becomes 2.
  if (list.current_page > list.count()) list.current_page = list.count();
  FormShow(nullptr);
  Edit2->Text = "";
  changed = true;
}

// All refusals come before the push_back, so a rejected request leaves the page list as it was.
void TPageSetForm::BitBtn3Click(TObject*) {
  if (!world_) return;
  PageList& list = world_->page_list;
  const AnsiString name = Edit1->Text();
  if (name.IsEmpty()) {
    ShowMessage(tr(391, "添加的页名称不能为空！"));
    Edit1->SetFocus();
    return;
  }
  for (int i = 0; i < list.count(); ++i) {
    if (page_name(i) == name) {
      ShowMessage(tr(392, "你输入要添加的页名称已经存在，请不要输入重复的页名！"));
      Edit1->SetFocus();
      return;
    }
  }
  // The test comes before the page is added, so a list already at the limit is refused and the
  // limit itself can be reached.
  if (list.count() >= PageList::kMaxPages) {
    ShowMessage(tr(0, "一个文档最多有100页，不能再添加了！"));
    return;
  }
  // The unique_ptr owns the new page until it is moved into the list, so the early returns below
  // free it.
  auto page = std::make_unique<TStringList>();
  if (RadioButton1->Checked) {
    page->Assign(blank_);
  } else {
    const AnsiString source = ComboBox1->Text();
    if (source.IsEmpty()) {
      ShowMessage(tr(393, "选择你要复制的页名称！"));
      ComboBox1->SetFocus();
      return;
    }
    int found = -1;
    for (int i = 0; i < list.count() && found < 0; ++i)
      if (page_name(i) == source) found = i;
    // The combo box is a csDropDown and accepts typed text, so the name may match no page.
    if (found < 0) return;
    page->Assign(*list.pages[std::size_t(found)]);
  }
  if (page->Count() == 0) page->Add(name);
  else page->SetStrings(0, name);
  list.pages.push_back(std::move(page));
  // As current_page counts from 1, the count after the push is the number of the page just added,
  // which becomes the current one.
  list.current_page = list.count();
  FormShow(nullptr);
  Edit1->Text = "";
  changed = true;
}

void TPageSetForm::BitBtn4Click(TObject*) {
  // The result is mrCancel even after edits, which have already been applied, so the opener has to
  // look at `changed` and not at the modal result.
  if (IsModal()) ModalResult = mrCancel;
  else Close();
}

}  // namespace geomsim
