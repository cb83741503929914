// The order of the main window's menus and of the canvas's context menu, in
// one place. The builders make the items where their handlers live; this
// table then puts every menu in the order the user sees, with its
// separators ("-" and a name), and drops the separators it does not list.
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "geomsim/mainwindow/main_form.h"

namespace geomsim {

namespace {

struct MenuOrder {
  const char* menu;  // "" is the menu bar or the pop-up's top level
  std::initializer_list<const char*> items;
};

// A name starting with '-' is a separator of that name.
const MenuOrder kMainMenu[] = {
    {"", {"F2", "E1", "N102", "V1", "N16", "N145", "N20", "N88", "N252", "N278", "H1"}},
    {"F2", {"N1",     "N164",     "O1",     "N3",   "R1",   "S1",   "A1",     "N5",  "N129", "N130",
            "-N261a", "SaveNet1", "-N262a", "N263", "N264", "N265", "-N266a", "N10", "N12",  "X1"}},
    {"E1",
     {"U1", "R2", "T1", "N55", "N57", "D1", "N54", "N126", "N123", "N124", "N125", "N134", "N270", "InterfaceStyle1",
      "N291"}},
    {"N134", {"N135", "N136", "N137", "N138", "N140", "N141", "N144", "N143"}},
    {"N102", {"N103", "N110", "N112", "N285", "N76",  "N77",  "N159", "N161", "N160", "N162",
              "N163", "N104", "N105", "N106", "N107", "N108", "N109", "N95",  "N96",  "N97"}},
    {"V1", {"T3", "N290", "S2", "F1", "N166", "N167"}},
    {"N16", {"N127", "N173", "N174", "N44", "N49",  "N176", "N177", "N178",         "N50",        "N52", "N51",
             "N79",  "N45",  "N46",  "N47", "N80",  "N17",  "N83",  "N85",          "N86",        "N87", "N93",
             "N94",  "N90",  "N91",  "N19", "N276", "N121", "N179", "PointRotate1", "PointScale1"}},
    {"N145", {"N151", "N152", "N148", "N146", "N147", "N150", "N149", "N154", "N155", "N156"}},
    {"N252", {"N253", "N254", "N255", "N257", "N256", "N260", "N261", "N262"}},
    {"N278", {"N283", "N284", "N280", "N281", "N282", "N279"}},
    {"H1", {"H2", "N272", "N275", "A2"}},
};

// The context menu's 作图 and 度量 keep their separators hidden; they only
// mark the groups of the commands.
const MenuOrder kCanvasPopup[] = {
    {"",
     {"N58", "N56", "N292", "N59", "N60", "N221", "N70", "N234", "N245", "N246", "N110", "N111", "N112", "N113",
      "N1101"}},
    {"N60", {"N183", "N180",  "N181", "N65",  "N66",  "N185", "N186", "N187", "-N184", "N61",   "N62",
             "N63",  "N188",  "-N64", "N67",  "N68",  "N69",  "N189", "N190", "N192",  "-N191", "N193",
             "N194", "-N196", "N195", "N199", "N200", "N202", "N197", "N198", "N203"}},
    {"N70", {"N205", "N206", "-N204", "N71",  "-N207", "N208",  "N209", "N211",  "-N212", "N74", "N75",  "-N213",
             "N72",  "N214", "-N215", "N216", "N217",  "-N218", "N73",  "-N219", "Y2",    "X5",  "N274", "N220"}},
};

TMenuItem* child_named(TMenuItem* parent, const char* name) {
  const AnsiString wanted = name;
  for (int i = 0; i < parent->GetCount(); ++i)
    if (parent->Items(i)->Name == wanted) return parent->Items(i);
  return nullptr;
}

// Puts `menu`'s items in the listed order. Items the list does not name
// (none, as built) follow at the end so that nothing is lost; separators it
// does not name are dropped.
void arrange(TMenuItem* menu, std::initializer_list<const char*> order, TComponent* owner, bool popup) {
  std::vector<TMenuItem*> ordered;
  for (const char* name : order) {
    if (name[0] == '-') {
      TMenuItem* sep = child_named(menu, name + 1);
      if (!sep) {
        sep = new TMenuItem(owner);
        sep->Name = name + 1;
        sep->Caption = "-";
        sep->Visible = !popup;
        menu->Add(sep);
      }
      ordered.push_back(sep);
    } else if (TMenuItem* it = child_named(menu, name)) {
      ordered.push_back(it);
    }
  }
  for (int i = 0; i < menu->GetCount(); ++i) {
    TMenuItem* it = menu->Items(i);
    if (std::find(ordered.begin(), ordered.end(), it) == ordered.end() && !it->IsLine()) ordered.push_back(it);
  }
  // An item already in its place stays (most are built in order); the others
  // move there, and what is left after them is the separators not listed.
  for (std::size_t i = 0; i < ordered.size(); ++i)
    if (menu->Items(int(i)) != ordered[i]) menu->Insert(int(i), ordered[i]);
  for (int i = menu->GetCount() - 1; i >= int(ordered.size()); --i) menu->Delete(i);
}

TMenuItem* find_menu(TMenuItem* root, const AnsiString& name) {
  if (name.IsEmpty() || root->Name == name) return root;
  for (int i = 0; i < root->GetCount(); ++i)
    if (TMenuItem* found = find_menu(root->Items(i), name)) return found;
  return nullptr;
}

}  // namespace

void TForm1::BuildUnbuiltMenuItems() {
  // Items the menus have always held without a function: 编辑's empty
  // 界面风格 submenu, 视图's hidden 全屏显示 (does nothing) and 作图's hidden
  // 点旋转 and 点缩放.
  if (TMenuItem* edit = find_menu(MainMenu1->Items, "E1")) NewItem(edit, "界面风格", {}, 0, "InterfaceStyle1");
  if (TMenuItem* view = find_menu(MainMenu1->Items, "V1")) {
    TMenuItem* full = NewItem(
        view, "全屏显示(&F)", [this](TObject* s) { F1Click(s); }, 0, "F1");
    full->Visible = false;
  }
  if (TMenuItem* build = find_menu(MainMenu1->Items, "N16"))
    for (auto [name, caption] : {std::pair{"PointRotate1", "点旋转"}, std::pair{"PointScale1", "点缩放"}})
      NewItem(build, caption, {}, 0, name)->Visible = false;
}

void TForm1::F1Click(TObject*) {}

void TForm1::ArrangeMenus() {
  for (const MenuOrder& m : kMainMenu)
    if (TMenuItem* menu = find_menu(MainMenu1->Items, m.menu)) arrange(menu, m.items, MainMenu1, false);
}

void TForm1::ArrangeCanvasPopup() {
  for (const MenuOrder& m : kCanvasPopup)
    if (TMenuItem* menu = find_menu(PopupMenu1->Items, m.menu)) arrange(menu, m.items, PopupMenu1, true);
}

}  // namespace geomsim
