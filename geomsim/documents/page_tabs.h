#pragma once
// The pages of a document as the tab strip under the canvas shows them:
// one tab per page, captioned with the page's name (the first line of its
// block), none for a document of one page; and the switch to another page,
// which writes the live page back into its block first.
#include <vector>

#include "geomsim/model/world.h"
#include "platform/vcl/ansistring.h"

namespace geomsim {

// The tab captions in page order; empty for a one-page document.
std::vector<AnsiString> page_tab_captions(const World& w);

// Makes page (1-based) the live page: the current one is written back, the
// selection emptied, and the chosen block read. Nothing happens (false)
// while the page runs, for the current page or one outside the document.
// A block that no longer reads leaves the page empty and its block as it
// was (a later switch away writes nothing over it).
bool switch_to_page(World& w, int page);
// Ends an action button's animation before its page goes (both switches
// do it): Timer2 off, no button animating.
void stop_page_animation(World& w);

}  // namespace geomsim

namespace geomsim {

// Reads the current page's block anew into the live page (after the pages
// were edited as blocks): the selection is emptied; a block that no longer
// reads leaves the page empty and its block as it was.
void show_current_page(World& w);

}  // namespace geomsim
