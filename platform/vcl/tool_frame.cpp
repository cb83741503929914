/*
 * Sets and reads back the window type property through which an X window manager picks a window's
 * frame. Both functions work on the display connection and do nothing without one or without a
 * window. Type names travel as atoms: the setter turns names into atoms, and the reader turns the
 * stored atoms back into names.
 */
#include "platform/vcl/tool_frame.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <QWidget>

#include "platform/vcl/x_display_p.h"

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
  // The 0 asks the server to create a name it does not know yet, so XCB_ATOM_NONE here means that
  // the request failed.
  const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(c, cookie, nullptr),
                                                                       &std::free);
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

}  // namespace

void AskForToolFrame(QWidget* window) {
  xcb_connection_t* c = DisplayConnection();
  if (!c || !window) return;
  // A window manager takes the first type it knows: the tool bar's, then the
  // utility window's the toolkit gives every tool window.
  const xcb_atom_t types[] = {atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR"), atom(c, "_NET_WM_WINDOW_TYPE_UTILITY")};
  const xcb_atom_t property = atom(c, "_NET_WM_WINDOW_TYPE");
  if (property == XCB_ATOM_NONE || types[0] == XCB_ATOM_NONE) return;
  // Replaces whatever list the window had. winId() creates the native window if there is none yet,
  // so the property has something to sit on.
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), property, XCB_ATOM_ATOM, 32, 2, types);
  // xcb only queues the request; the flush sends it without waiting for a later one.
  xcb_flush(c);
}

std::vector<std::string> AskedWindowTypes(QWidget* window) {
  std::vector<std::string> names;
  xcb_connection_t* c = DisplayConnection();
  if (!c || !window) return names;
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(c, 0, xcb_window_t(window->winId()), atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 0, 16);
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(c, cookie, nullptr),
                                                                        &std::free);
  if (!reply) return names;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes: two 4-byte atoms give 8, so n is 2. A property that is not set gives 0
  // and an empty result.
  const int n = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
  for (int i = 0; i < n; ++i) {
    std::unique_ptr<xcb_get_atom_name_reply_t, decltype(&std::free)> name(
        xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), nullptr), &std::free);
    if (name)
      names.emplace_back(xcb_get_atom_name_name(name.get()), std::size_t(xcb_get_atom_name_name_length(name.get())));
  }
  return names;
}
