#pragma once
// Switch for the text caches of the canvas (advance widths, converted
// strings, pictures of upright texts). On by default; off draws every text
// from scratch, which is what the caches must reproduce.
void SetTextCaches(bool on);
