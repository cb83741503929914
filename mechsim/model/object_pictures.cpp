#include "mechsim/model/object_pictures.h"

#include "platform/gif/gif_image.h"
#include "mechsim/model/compaction.h"
#include "platform/vcl/graphics.h"

TBitmap* obj_bitmaps[S_OBJ_CAP] = {};
TGIFImage* obj_gifs[S_OBJ_CAP] = {};
TBitmap* fun_graph_bitmaps[FUN_GRAPH_CAP] = {};
TBitmap* clip_bitmap = nullptr;
TGIFImage* clip_gif = nullptr;

namespace {

void shift_obj_pictures(int from) {
  for (int j = from; j < S_OBJ_CAP - 1; ++j) {
    if (obj_bitmaps[j] && obj_bitmaps[j + 1]) obj_bitmaps[j]->Assign(obj_bitmaps[j + 1]);
    if (obj_gifs[j] && obj_gifs[j + 1]) obj_gifs[j]->Assign(obj_gifs[j + 1]);
  }
}

void shift_fun_graph_pictures(int from) {
  for (int j = from; j < FUN_GRAPH_CAP - 1; ++j)
    if (fun_graph_bitmaps[j] && fun_graph_bitmaps[j + 1]) fun_graph_bitmaps[j]->Assign(fun_graph_bitmaps[j + 1]);
}

TBitmap* new_bitmap() {
  auto* b = new TBitmap();
  b->SetPixelFormat(pf32bit);
  return b;
}

}  // namespace

void create_object_pictures() {
  for (int i = 0; i < S_OBJ_CAP; ++i) {
    if (!obj_bitmaps[i]) obj_bitmaps[i] = new_bitmap();
    if (!obj_gifs[i]) obj_gifs[i] = new TGIFImage();
  }
  for (TBitmap*& b : fun_graph_bitmaps)
    if (!b) b = new_bitmap();
  if (!clip_bitmap) clip_bitmap = new_bitmap();
  if (!clip_gif) clip_gif = new TGIFImage();
  set_picture_shift_hooks(shift_obj_pictures, shift_fun_graph_pictures);
}

void free_object_pictures() {
  set_picture_shift_hooks(nullptr, nullptr);
  for (int i = 0; i < S_OBJ_CAP; ++i) {
    delete obj_bitmaps[i];
    obj_bitmaps[i] = nullptr;
    delete obj_gifs[i];
    obj_gifs[i] = nullptr;
  }
  for (TBitmap*& b : fun_graph_bitmaps) {
    delete b;
    b = nullptr;
  }
  delete clip_bitmap;
  clip_bitmap = nullptr;
  delete clip_gif;
  clip_gif = nullptr;
}
