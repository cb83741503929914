/*
 * Creates, frees, shifts and measures the pictures that belong to object and graph slots. The
 * world owns them through plain pointers, and a slot keeps its picture object from creation to
 * freeing. Closing a gap therefore copies contents from slot to slot and leaves the pointers in
 * place, so no picture gets two owners.
 */
#include "mechsim/model/object_pictures.h"

#include "platform/gif/gif_image.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

// Follows the record shift of pack_obj. A pair with a missing picture is passed over, and the last
// slot keeps its content.
void shift_obj_pictures(World& w, int from) {
  for (int j = from; j < S_OBJ_CAP - 1; ++j) {
    if (w.obj_bitmaps[j] && w.obj_bitmaps[j + 1]) w.obj_bitmaps[j]->Assign(w.obj_bitmaps[j + 1]);
    if (w.obj_gifs[j] && w.obj_gifs[j + 1]) w.obj_gifs[j]->Assign(w.obj_gifs[j + 1]);
  }
}

void shift_fun_graph_pictures(World& w, int from) {
  for (int j = from; j < FUN_GRAPH_CAP - 1; ++j)
    if (w.fun_graph_bitmaps[j] && w.fun_graph_bitmaps[j + 1])
      w.fun_graph_bitmaps[j]->Assign(w.fun_graph_bitmaps[j + 1]);
}

namespace {

TBitmap* new_bitmap() {
  auto* b = new TBitmap();
  b->SetPixelFormat(pf32bit);
  return b;
}

}  // namespace

// Fills only the empty pointers, so a repeated call keeps existing pictures and leaks none.
void create_object_pictures(World& w) {
  for (int i = 0; i < S_OBJ_CAP; ++i) {
    if (!w.obj_bitmaps[i]) w.obj_bitmaps[i] = new_bitmap();
    if (!w.obj_gifs[i]) w.obj_gifs[i] = new TGIFImage();
  }
  for (TBitmap*& b : w.fun_graph_bitmaps)
    if (!b) b = new_bitmap();
  if (!w.clip_bitmap) w.clip_bitmap = new_bitmap();
  if (!w.clip_gif) w.clip_gif = new TGIFImage();
  if (!w.back_pic_bitmap) w.back_pic_bitmap = new TBitmap();
}

void free_object_pictures(World& w) {
  for (int i = 0; i < S_OBJ_CAP; ++i) {
    delete w.obj_bitmaps[i];
    // Clearing the pointer makes a second call harmless and lets create_object_pictures fill the
    // slot again.
    w.obj_bitmaps[i] = nullptr;
    delete w.obj_gifs[i];
    w.obj_gifs[i] = nullptr;
  }
  for (TBitmap*& b : w.fun_graph_bitmaps) {
    delete b;
    b = nullptr;
  }
  delete w.clip_bitmap;
  w.clip_bitmap = nullptr;
  delete w.clip_gif;
  w.clip_gif = nullptr;
  delete w.back_pic_bitmap;
  w.back_pic_bitmap = nullptr;
}

std::uint64_t object_picture_pixels(const World& w, int i) {
  std::uint64_t n = 0;
  // Both sides are widened before multiplying: 50000 by 50000 is 2.5 billion, more than a 32-bit
  // int holds.
  if (const TBitmap* b = w.obj_bitmaps[i]) n += std::uint64_t(b->Width()) * std::uint64_t(b->Height());
  if (const TGIFImage* g = w.obj_gifs[i])
    for (int f = 0; f < g->FrameCount(); ++f)
      if (const TBitmap* b = g->Frame(f)) n += std::uint64_t(b->Width()) * std::uint64_t(b->Height());
  return n;
}

// Sums the pictures of the other slots; an except of -1 matches no slot and gives the total of
// them all.
std::uint64_t object_pictures_pixels(const World& w, int except) {
  std::uint64_t n = 0;
  for (int i = 0; i < S_OBJ_CAP; ++i)
    if (i != except) n += object_picture_pixels(w, i);
  return n;
}

}  // namespace mechsim
