#pragma once
// Private to the layer: the toolkit side of menus.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/vcl/menus.h"

struct TMenuItemImpl {
  QPointer<QAction> action;
  // The sub-menu, made when the first sub-item arrives.
  QPointer<QMenu> submenu;
  // Whether the sub-menu holds its items' actions: they are put there when
  // it first opens (a program's menus hold a few hundred items, most never
  // opened in a lesson), and each item added after goes straight in.
  bool filled = false;
  // The root item of a main menu shows its items on a menu bar.
  QPointer<QMenuBar> bar;
};

QMenuBar* MenuBarOf(TMainMenu* m);
QKeySequence KeySequenceOf(TShortCut s);
