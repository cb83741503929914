/*
 * Brings a document into the open experiment through a second world. That world is first given
 * what a document may not carry, then emptied and filled by the readers, and only after that
 * exchanged with the open one, so a failed reading does not touch the experiment. Tables and
 * settings are swapped, which leaves the displaced contents in the fresh world to go when it is
 * freed. Picture objects that already exist stay in place and only take over new contents.
 */
#include "mechsim/documents/world_transfer.h"

#include <utility>

#include "mechsim/model/object_pictures.h"
#include "mechsim/model/small_kinds.h"
#include "mechsim/model/world.h"
#include "platform/gif/gif_image.h"
#include "platform/vcl/graphics.h"

namespace mechsim {

// Must run before any reader, because it empties the world and the readers leave absent fields
// alone.
void prepare_reading_world(World& fresh, const World& current) {
  fresh.ports = current.ports;
  fresh.exe_dir = current.exe_dir;
  fresh.file_name = current.file_name;
  // Kept by emptying; an older layout that does not carry them keeps them too.
  fresh.show_grid = current.show_grid;
  fresh.show_fine_grid = current.show_fine_grid;
  fresh.vector_settings = current.vector_settings;
  // Built-in arrays cannot be assigned whole, so they are copied element by element.
  for (int i = 0; i < 2; ++i) fresh.reserved_force_colours[i] = current.reserved_force_colours[i];
  // The data-logger values stay until a document with that section brings its own.
  for (int i = 0; i < ALS_DATA_CAP; ++i) fresh.als_data_tab1[i] = current.als_data_tab1[i];
  for (int i = 0; i < GETA_SET_CAP; ++i) fresh.geta_set_tab[i] = current.geta_set_tab[i];
  fresh.als_sample_period = current.als_sample_period;
  fresh.als_word1 = current.als_word1;
  fresh.als_word2 = current.als_word2;
  fresh.als_value = current.als_value;
  fresh.als_samples = current.als_samples;
  // Set to 0 and not copied: the logger values above come from the open experiment, not from the
  // document about to be read.
  fresh.als_in_document = 0;
  // The bitmaps must exist before the reading; the picture readers decode nothing into a null
  // slot.
  create_object_pictures(fresh);
  clear_all_obj(fresh);
}

namespace {

// With no object at the destination the pointer itself moves over, and the source is left null, so
// the picture never has two holders.
template <class P>
void take_picture(P*& dst, P*& src) {
  if (!dst) {
    std::swap(dst, src);
  } else {
    dst->Assign(static_cast<const P*>(src));  // null empties it
  }
}

// An animation's frames change hands whole: the fresh world, freed later,
// keeps the frames the open experiment had.
void take_picture(TGIFImage*& dst, TGIFImage*& src) {
  // When the document brings no animation the old frames are cleared, or they would stay with the
  // new experiment's object.
  if (!dst) std::swap(dst, src);
  else if (src) dst->Swap(*src);
  else dst->Clear();
}

}  // namespace

void take_experiment(World& current, World& fresh) {
  World& a = current;
  World& b = fresh;
  // Emptying has to come before the swaps; afterwards it would erase the experiment just taken
  // over.
  clear_all_obj(a);
  // Set and not swapped, since these two describe the run in progress and not the document.
  a.run_state = 0;
  a.snapshot_taken = 0;

  using std::swap;
  // Settings.
  swap(a.frame_steps, b.frame_steps);
  swap(a.time_step, b.time_step);
  swap(a.pause_period, b.pause_period);
  swap(a.const_G, b.const_G);
  swap(a.const_k, b.const_k);
  swap(a.const_g, b.const_g);
  swap(a.const_c, b.const_c);
  swap(a.origin_x, b.origin_x);
  swap(a.origin_y, b.origin_y);
  swap(a.metres_per_pixel, b.metres_per_pixel);
  swap(a.data_digits, b.data_digits);
  swap(a.show_axes, b.show_axes);
  swap(a.show_grid, b.show_grid);
  swap(a.show_fine_grid, b.show_fine_grid);
  swap(a.axes_colour, b.axes_colour);
  swap(a.canvas_colour, b.canvas_colour);
  swap(a.line_width, b.line_width);
  swap(a.followed_obj, b.followed_obj);
  // After a 2.x document the force scale and colours are still those copied from the open
  // experiment, so this swap does not change them.
  swap(a.vector_settings, b.vector_settings);
  swap(a.reserved_force_colours, b.reserved_force_colours);
  swap(a.use_gravity, b.use_gravity);
  swap(a.use_gravitation, b.use_gravitation);
  swap(a.use_coulomb, b.use_coulomb);
  swap(a.use_relativity, b.use_relativity);
  swap(a.use_collision, b.use_collision);
  swap(a.back_pic_mode, b.back_pic_mode);

  // Tables.
#define MECHSIM_SWAP_KIND(R, k, code) \
  swap(a.k##_tab, b.k##_tab);         \
  swap(a.k##_names, b.k##_names);     \
  swap(a.k##_count, b.k##_count);
  // Records, names and counter of a kind move together, because a name belongs to the record with
  // the same index.
  MECHSIM_SMALL_KINDS(MECHSIM_SWAP_KIND)
#undef MECHSIM_SWAP_KIND
  swap(a.sh_path_tab, b.sh_path_tab);
  swap(a.e_sh_path_tab, b.e_sh_path_tab);
  swap(a.s_obj_tab, b.s_obj_tab);
  swap(a.s_obj_count, b.s_obj_count);
  swap(a.du_liang_tab, b.du_liang_tab);
  swap(a.zhu_shi_s_tab, b.zhu_shi_s_tab);
  swap(a.zhu_shi_s_count, b.zhu_shi_s_count);
  swap(a.gu_ding_dian_tab, b.gu_ding_dian_tab);
  swap(a.gu_ding_dian_count, b.gu_ding_dian_count);
  swap(a.zhu_shi_tab, b.zhu_shi_tab);
  swap(a.zhu_shi_count, b.zhu_shi_count);
  swap(a.graph_set, b.graph_set);
  swap(a.fun_graph_tab, b.fun_graph_tab);
  swap(a.ding_zi_tab, b.ding_zi_tab);
  swap(a.ding_zi_count, b.ding_zi_count);
  swap(a.hua_lun_tab, b.hua_lun_tab);
  swap(a.hua_lun_count, b.hua_lun_count);
  swap(a.sub_struct_list, b.sub_struct_list);
  swap(a.sub_struct_count, b.sub_struct_count);
  // Both numbers are raised, not swapped, because each world now has a different list; a result
  // remembered under the old number no longer matches. For example 7 and 3 become 8 and 4.
  ++a.sub_struct_lookup.generation;
  ++b.sub_struct_lookup.generation;
  swap(a.bl_tab, b.bl_tab);
  swap(a.cx_tab, b.cx_tab);

  // Values kept for the documents and the data logger.
  swap(a.obj_doc_bytes, b.obj_doc_bytes);
  swap(a.als_data_tab1, b.als_data_tab1);
  swap(a.geta_set_tab, b.geta_set_tab);
  swap(a.als_sample_period, b.als_sample_period);
  swap(a.als_word1, b.als_word1);
  swap(a.als_word2, b.als_word2);
  swap(a.als_value, b.als_value);
  swap(a.als_samples, b.als_samples);
  swap(a.als_in_document, b.als_in_document);
  // The bytes and their key move as a pair. The key was made from the fresh world's bitmap, whose
  // contents reach this world in the last step.
  swap(a.back_pic_jpeg, b.back_pic_jpeg);
  swap(a.back_pic_jpeg_key, b.back_pic_jpeg_key);

  // Pictures: copied (animations handed over) into the objects the main
  // window made, so that nothing holding them is left with a freed one.
  for (int i = 0; i < S_OBJ_CAP; ++i) {
    take_picture(a.obj_bitmaps[i], b.obj_bitmaps[i]);
    take_picture(a.obj_gifs[i], b.obj_gifs[i]);
    // Playback starts again at the first frame, as the old index could lie beyond the end of a
    // shorter animation.
    a.gif_frame_index[i] = 0;
    a.gif_frame_clock[i] = 0;
  }
  // Assigning also brings the size, such as the 240 x 240 that the reader of 3.2 and 3.5 sets.
  for (int i = 0; i < FUN_GRAPH_CAP; ++i) take_picture(a.fun_graph_bitmaps[i], b.fun_graph_bitmaps[i]);
  take_picture(a.back_pic_bitmap, b.back_pic_bitmap);
}

}  // namespace mechsim
