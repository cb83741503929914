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
  // The root item of a main menu shows its items on a menu bar.
  QPointer<QMenuBar> bar;
};

QMenuBar* MenuBarOf(TMainMenu* m);
QKeySequence KeySequenceOf(TShortCut s);
