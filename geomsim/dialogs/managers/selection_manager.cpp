/*
 * Lists the selected objects in a window that stays on top, each with a sentence on how it was
 * constructed. The grid is a copy: FormShow fills it from the world's selected_list, and a double
 * click or Enter finds the row's object there again by name, deselects it, repaints the page and
 * refills the grid. The sentences are put together from the type code, the "type" property and the
 * names of up to three parents, so the order of an object's parents decides their meaning.
 */
#include "geomsim/dialogs/managers/selection_manager.h"

#include <algorithm>

#include "geomsim/dialogs/calc/calc_text.h"
#include "geomsim/dialogs/calc/grid_setup.h"
#include "geomsim/dialogs/managers/object_kinds.h"
#include "geomsim/model/base_transfer.h"
#include "geomsim/model/world.h"
#include "platform/win/keys.h"

namespace geomsim {

using calc::tr;

namespace {

// A parent that is absent or null gives an empty name, so the sentences need no checks of their
// own.
AnsiString parent_name(const Base_Transfer& o, std::size_t i) {
  return o.parents.size() > i && o.parents[i] ? o.parents[i]->name : AnsiString();
}

// A point's name without the default prefix "点", where it has one.
AnsiString without_point_prefix(const AnsiString& name) {
  // The prefix comes from the translator, so its length is measured in bytes at run time. With
  // "点", "点A" becomes "A"; "点" alone is kept, as the name must be longer than the prefix, and an
  // empty prefix strips nothing.
  const std::string prefix = tr(456, "点").str(), s = name.str();
  if (!prefix.empty() && s.size() > prefix.size() && s.compare(0, prefix.size(), prefix) == 0)
    return AnsiString(s.substr(prefix.size()).c_str());
  return name;
}

// p1 and p2 are the first two parents. For kinds 8 and 9 these are the original and the centre,
// for 11 the original and the mirror; an unlisted kind gives an empty sentence.
AnsiString point_sentence(const AnsiString& kind, const AnsiString& p1, const AnsiString& p2) {
  if (kind == "1") return tr(163, "自由点");
  if (kind == "2") return tr(164, "在") + p1 + tr(165, "对象上的点");
  if (kind == "3") return p1 + tr(166, "的中点");
  if (kind == "4" || kind == "5") return p1 + tr(167, "和") + p2 + tr(168, "交点");
  if (kind == "8") return p1 + tr(169, "关于中心点") + p2 + tr(170, "旋转后的点");
  if (kind == "9") return p1 + tr(169, "关于中心点") + p2 + tr(171, "缩放后的点");
  if (kind == "10") return tr(172, "关于") + p1 + tr(173, "的平移点");
  if (kind == "11") return p1 + tr(174, "关于镜面") + p2 + tr(175, "的镜像点");
  return AnsiString();
}

AnsiString line_sentence(const AnsiString& kind, const AnsiString& p1, const AnsiString& p2, const AnsiString& p3) {
  if (kind == "1") return p1 + tr(176, "到") + p2 + tr(177, "的自由线");
  if (kind == "2") return tr(178, "过") + p1 + tr(179, "作") + p2 + tr(180, "的垂线");
  // The first parent is the vertex and belongs in the middle: parents 点A, 点B, 点C give ∠BAC.
  if (kind == "3")
    return "∠" + without_point_prefix(p2) + without_point_prefix(p1) + without_point_prefix(p3) + tr(181, "的角平分线");
  if (kind == "4") return tr(178, "过") + p1 + tr(179, "作") + p2 + tr(182, "的行线");
  if (kind == "5") return tr(183, "交线");
  if (kind == "8") return p1 + tr(169, "关于中心点") + p2 + tr(184, "旋转后的线");
  if (kind == "9") return p1 + tr(169, "关于中心点") + p2 + tr(185, "缩放后的线");
  if (kind == "10") return tr(172, "关于") + p1 + tr(186, "的平移线");
  if (kind == "11") return p1 + tr(174, "关于镜面") + p2 + tr(187, "的镜像线");
  return AnsiString();
}

}  // namespace

AnsiString construction_sentence(Base_Transfer& o) {
  const AnsiString p1 = parent_name(o, 0), p2 = parent_name(o, 1), p3 = parent_name(o, 2);
  switch (o.type_code) {
    case TYPE_DOT: return point_sentence(o.property_text("type"), p1, p2);
    case TYPE_SEGMENT:
    case TYPE_LINE:
    case TYPE_RAY: return line_sentence(o.property_text("type"), p1, p2, p3);
    case TYPE_CIRCLE: {
      // The second parent's type tells the circles apart: a point lies on the circle, a segment
      // lends its length as radius, and everything else is worded as a variable holding the
      // radius.
      const int second = o.parents.size() > 1 && o.parents[1] ? o.parents[1]->type_code : 0;
      const AnsiString head = tr(230, "以") + p1 + tr(145, "为圆心，以") + p2;
      if (second == TYPE_DOT) return head + tr(190, "为圆上的点的圆");
      if (second == TYPE_SEGMENT) return head + tr(147, "长度为半径的圆");
      return head + tr(149, "变量的值为半径的圆");
    }
    case TYPE_ARC: return tr(193, "由") + p1 + tr(194, "、") + p2 + tr(167, "和") + p3 + tr(195, "确定的圆弧");
    case TYPE_LABELS: {
      const AnsiString kind = o.property_text("type");
      if (kind == "1") return tr(196, "文本标签") + o.text;
      if (kind == "5") return tr(197, "公式标签") + o.text;
      return o.text;
    }
    case TYPE_ACTIVE_BUTTON: return o.text;
    case TYPE_FILL_AREA:
    case TYPE_STANDARD_CURVE:
    case TYPE_OTHER_CURVE:
    // These sentences name no parents, so the hidden-object manager's text serves here too.
    case TYPE_PROCESS_OBJ: return hidden_kind_text(o);
    default: return AnsiString();
  }
}

TForm17::TForm17(TComponent* owner) : TForm(owner) {
  Name = "Form17";
  Caption = tr(0, "选中管理器");
  FormStyle = fsStayOnTop;
  BorderStyle = bsSizeable;
  // The system menu alone leaves a close box but no minimise or maximise button.
  BorderIcons = TBorderIcons() << biSystemMenu;
  ClientWidth = 246;
  ClientHeight = 162;
  Top = 0;
  Left = Screen->Width - 251;
  StringGrid1 =
      calc::make_grid(this, "StringGrid1", 0, 0, 246, 162, {.cols = 2, .rows = 2, .fixed_rows = 1, .editing = false});
  StringGrid1->Align = alClient;
  StringGrid1->SetColWidths(0, 90);
  StringGrid1->SetColWidths(1, 143);
  StringGrid1->Hint = tr(0, "双击使得选中对象不被选中");
  StringGrid1->ShowHint = true;
  StringGrid1->OnDblClick = [this](TObject* s) { StringGrid1DblClick(s); };
  // The keys do what the mouse does, for a teacher without one: Enter on a
  // row lets its object go as a double click does, and Esc closes the
  // window as its close box does.
  KeyPreview = true;
  OnKeyDown = [this](TObject*, unsigned short& key, TShiftState shift) {
    // Combinations with Shift, Ctrl or Alt pass on to the grid untouched.
    if (shift != 0) return;
    if (key == VK_RETURN) {
      key = 0;
      StringGrid1DblClick(StringGrid1);
    } else if (key == VK_ESCAPE) {
      key = 0;
      Close();
    }
  };
  OnShow = [this](TObject* s) { FormShow(s); };
  OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
}

void TForm17::open(World& w) {
  world_ = &w;
  manager_closed = false;
  // Show reaches FormShow through OnShow, but a window already visible gets no such event and is
  // refilled directly. Both ways read world_, so it is set first.
  if (Visible) FormShow(nullptr);
  else Show();
}

void TForm17::FormShow(TObject*) {
  TStringGrid* g = StringGrid1;
  g->Cells(0, 0) = tr(161, "名称");
  g->Cells(1, 0) = tr(162, "说明");
  // Gives the reference below something to bind to while no world is set.
  const BASE_Transfer_LIST empty;
  const BASE_Transfer_LIST& s = world_ ? world_->selected_list : empty;
  // One heading row and one per object, so 3 objects make 4 rows. An empty selection keeps a blank
  // second row, because a grid must have more rows than fixed ones.
  g->RowCount = s.empty() ? 2 : int(s.size()) + 1;
  if (s.empty()) {
    g->Cells(0, 1) = AnsiString();
    g->Cells(1, 1) = AnsiString();
    return;
  }
  for (std::size_t i = 0; i < s.size(); ++i) {
    g->Cells(0, int(i) + 1) = s[i]->name;
    g->Cells(1, int(i) + 1) = construction_sentence(*s[i]);
  }
}

void TForm17::StringGrid1DblClick(TObject*) {
  if (!world_) return;
  const int row = StringGrid1->Row;
  // Row 0 holds the headings.
  if (row < 1 || row >= StringGrid1->RowCount) return;
  const AnsiString name = StringGrid1->Cells(0, row);
  auto& s = world_->selected_list;
  const auto it = std::find_if(s.begin(), s.end(), [&](const Base_Transfer* o) { return o->name == name; });
  // The blank row of an empty selection has no name and ends here, as does an object that has left
  // the selection since the last refill.
  if (it == s.end() || name.IsEmpty()) return;
  (*it)->selected = false;
  // The object's flag and the list both record the selection and have to change together; the flag
  // comes first because erasing invalidates the iterator.
  s.erase(it);
  world_->ports.main_window->redraw_all();
  // The rows below the removed one move up, so the whole grid is filled again.
  FormShow(nullptr);
}

}  // namespace geomsim
