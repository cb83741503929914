#pragma once
// The program's connection to its X display, for what the toolkit does not
// ask of the display itself.
#include <xcb/xcb.h>

#include <QGuiApplication>

// Null when the toolkit runs on no X display (offscreen, or not started).
inline xcb_connection_t* DisplayConnection() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}
