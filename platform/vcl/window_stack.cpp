/*
 * Orders widgets by where their top-level X windows stand among the root window's children. The
 * root's child list is fetched once and turned into a map from window to place; then, for each
 * widget, the parents are followed until a window in that map is reached. The places found are the
 * sort keys.
 */
#include "platform/vcl/window_stack_p.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <unordered_map>

#include <QWidget>

#include "platform/vcl/x_display_p.h"

namespace {

using TreeReply = std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)>;

TreeReply Tree(xcb_connection_t* c, xcb_window_t w) {
  return TreeReply(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr), &std::free);
}

}  // namespace

void SortByStacking(std::vector<QWidget*>& windows) {
  xcb_connection_t* c = DisplayConnection();
  if (!c || windows.size() < 2) return;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (!screen) return;
  const TreeReply top = Tree(c, screen->root);
  if (!top) return;
  // The root's children, bottom first.
  std::unordered_map<xcb_window_t, int> place;
  const xcb_window_t* children = xcb_query_tree_children(top.get());
  for (int i = 0; i < xcb_query_tree_children_length(top.get()); ++i) place[children[i]] = i;
  std::unordered_map<QWidget*, int> at;
  for (QWidget* w : windows) {
    int found = -1;
    // internalWinId() does not create a native window; a widget without one gives 0, skips the
    // climb and keeps -1.
    xcb_window_t id = w ? xcb_window_t(w->internalWinId()) : 0;
    // From the window up to the root's child that holds it (its frame).
    for (int hops = 0; id && id != screen->root && hops < 16; ++hops) {
      if (const auto p = place.find(id); p != place.end()) {
        found = p->second;
        break;
      }
      const TreeReply up = Tree(c, id);
      id = up ? up->parent : 0;
    }
    at[w] = found;
  }
  // Stable, so windows with equal places, such as several at -1, keep their given order among
  // themselves.
  std::stable_sort(windows.begin(), windows.end(), [&](QWidget* a, QWidget* b) { return at[a] < at[b]; });
}
