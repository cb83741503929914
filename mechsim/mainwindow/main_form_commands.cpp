#include "mechsim/mainwindow/main_form.h"

#include <cstdio>
#include <cstring>

#include "common/dialogs/bl_form.h"
#include "common/dialogs/help_page.h"
#include "common/editor/gc_form.h"
#include "common/editor/gc_variant.h"
#include "mechsim/dialogs/data/about_box.h"
#include "mechsim/dialogs/data/data_curve.h"
#include "mechsim/dialogs/data/data_windows.h"
#include "mechsim/dialogs/data/experiment_settings.h"
#include "mechsim/dialogs/data/measure_dialogs.h"
#include "mechsim/dialogs/data/parameter_adjust.h"
#include "mechsim/dialogs/data/registration.h"
#include "mechsim/dialogs/data/scale_and_pictures.h"
#include "mechsim/dialogs/objects/field_drawing_settings.h"
#include "mechsim/dialogs/objects/registration.h"
#include "mechsim/drawing/canvas_renderer.h"
#include "mechsim/drawing/fun_graph.h"
#include "mechsim/editing/clipboard.h"
#include "mechsim/editing/hover.h"
#include "mechsim/editing/measure_picks.h"
#include "mechsim/editing/object_creation.h"
#include "mechsim/editing/object_deletion.h"
#include "mechsim/editing/object_properties.h"
#include "mechsim/editing/resizing.h"
#include "mechsim/editing/selection.h"
#include "mechsim/editing/track_placement.h"
#include "mechsim/engine/contact_queries.h"
#include "mechsim/mainwindow/board_host.h"
#include "mechsim/mainwindow/document_services.h"
#include "mechsim/mainwindow/rubber_band.h"
#include "mechsim/model/object_pictures.h"
#include "mechsim/run/frame_driver.h"
#include "mechsim/run/frame_loop.h"
#include "mechsim/run/preparation.h"
#include "mechsim/run/run_control.h"
#include "mechsim/scripting/hosted_programs.h"
#include "mechsim/scripting/program_host.h"
#include "mechsim/scripting/script_profile.h"
#include "mechsim/variables/object_properties.h"
#include "mechsim/variables/publishing.h"
#include "mechsim/variables/write_back.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/keys.h"
#include "platform/win/shell.h"
#include "platform/win/sound.h"

// Menu and tool-bar commands of the main window, one handler per command.

namespace mechsim {

void TForm1::FormCloseQuery(TObject*, bool& can_close) {
  // A player has nothing the user could have changed.
  if (player_mode) {
    can_close = true;
    return;
  }
  // A run is stopped first: it gives the experiment back as it was, so only
  // the user's own changes are asked about.
  if (world->run_state != 0 || world->snapshot_taken != 0) SpeedButton2Click(this);
  // An experiment with unsaved changes is saved, dropped or kept open as the user says.
  can_close = !editing.world_open || documents_->commands.may_discard();
}

void TForm1::N2Click(TObject*) {
  Image1->Stretch = false;
  // New empties the experiment after the unsaved-changes question and starts
  // the new one with its scale, as a teacher expects of it.
  if (editing.world_open && !documents_->commands.may_discard()) return;
  World& w = *world;
  if (w.run_state == 1) SpeedButton2Click(nullptr);
  w.run_state = 0;
  w.cur_tool = 0;
  w.sel_kind = 0;
  clear_all_obj(w);
  reset_bl_tab(w.bl_tab);
  StatusBar1->Panels->Items[1]->Text = "";  // nothing said of the last experiment stays
  host_->say_messages_again();
  w.file_name = AnsiString();
  Caption = "Kestavon";
  w.ports.document_window->close_and_clear_drawing_board();
  editing.placing_origin = 0;
  {
    TForm3 scale(this, w, editing);
    scale.ShowModal();
  }
  editing.world_open = 1;
  set_open_commands(true);
  w.origin_x = Image1->Width / 2 - component_box().Width;
  w.origin_y = Image1->Height / 2;
  documents_->commands.mark_saved();
  prepar_obj(w);
}

void TForm1::N8Click(TObject*) {
  World& w = *world;
  if (editing.world_open) {
    {
      TForm6 settings(this, w);
      settings.ShowModal();
    }
    FormResize(this);
    // The curve objects start again on frames in the lines now set (bold or
    // not); the curves drawn so far go with the old frames.
    for (int i = 0; i < FUN_GRAPH_CAP && w.fun_graph_tab[i].in_use != 0; ++i)
      draw_fun_graph_frame(w, w.fun_graph_bitmaps[i], i);
  }
  prepar_obj(w);
}

void TForm1::N29Click(TObject*) {
  StatusBar1->Panels->Items[1]->Text = tr(37, "请在框中选择需要调整的项目.");
  {
    TForm32 adjust(this, *world, editing);
    adjust.ShowModal();
  }
  StatusBar1->Panels->Items[1]->Text = "";
  prepar_obj(*world);
}

TBitmap* TForm1::background_for_drawings() {
  World& w = *world;
  TBitmap* back = w.back_pic_bitmap;
  // Without a picture yet, the one 设置为底图 starts covers the canvas. While
  // no picture is shown it is neither drawn nor saved, so its size is free.
  if (back && back->Empty() && w.back_pic_mode == 0) back->SetSize(Image1->Width, Image1->Height);
  return back;
}

void TForm1::N98Click(TObject*) {
  World& w = *world;
  {
    TForm40 settings(w, background_for_drawings());
    settings.ShowModal();
  }
  Image1->Cursor = crHourGlass;
  Application->ProcessMessages();
  w.ports.renderer->Draw_deng_shi_mian();
  Image1->Cursor = crCross;
  Application->ProcessMessages();
}

void TForm1::N99Click(TObject*) {
  World& w = *world;
  {
    TForm42 settings(w, background_for_drawings());
    settings.ShowModal();
  }
  w.field_line_drawing = 1;
  w.ports.renderer->Auto_Draw_dianlixian(w.field_line_settings.field_line_density);
  w.field_line_drawing = 0;
  // Later field lines are drawn 2 pixels wide until the dialog says otherwise.
  w.field_line_settings.field_line_width = 1;
}

void TForm1::N54Click(TObject*) {
  // The manual beside the program when there is one, else the program's own
  // help page; without either, or without a browser, the user is told.
  const AnsiString manual = world->exe_dir + (lang::IsActive() ? "/Manual of Kestavon.doc" : "/phyhelp.chm");
  const AnsiString page = world->exe_dir + "/res/help.html";
  common::OpenHelpPage(FileExists(manual) ? manual : page, tr(2, "提示"));
}

void TForm1::N35Click(TObject*) {
  // The page on sensors in physics teaching ships beside the program.
  common::OpenHelpPage(world->exe_dir + "/res/sensors.html", tr(2, "提示"));
}

void TForm1::N80Click(TObject*) {
  TColorDialog dlg(this);
  dlg.Color = world->canvas_colour;
  if (dlg.Execute()) world->canvas_colour = dlg.Color;
  prepar_obj(*world);
}

void TForm1::N31Click(TObject*) {
  World& w = *world;
  TOpenDialog dialog(this);
  dialog.Title = "放置底图";
  dialog.Filter = "(*.bmp)|*.bmp";
  dialog.DefaultExt = "bmp";
  dialog.Options = TOpenOptions() << ofHideReadOnly << ofFileMustExist;
  if (dialog.Execute()) {
    // The picture is read before anything changes: one that cannot be read
    // leaves the experiment's background as it was.
    TBitmap picture;
    try {
      picture.LoadFromFile(dialog.FileName);
    } catch (const std::exception&) {
      ShowMessage(tr(7009, "不能读取这个图片文件: ") + dialog.FileName);
      return;
    }
    w.back_pic_file = dialog.FileName;
    w.back_pic_mode = 1;
    if (w.back_pic_bitmap) w.back_pic_bitmap->Assign(&picture);
    TForm36& choice = data_windows_->background_settings();
    choice.ShowModal();
    w.back_pic_mode = choice.background_mode();
  }
  FormResize(this);
}

void TForm1::N77Click(TObject*) {
  // Between runs the objects' properties are what their variables start at;
  // those the teacher left as shown are stored as they were.
  std::vector<PublishedValue> published;
  if (world->run_state == 0) published = publish_property_values(*world);
  documents_->variable_editor().ShowModal();
  // A property the teacher gave a new value goes into its object now: the
  // scene prepared below reads the objects, and would put back what they held.
  if (world->run_state == 0 && any_property_value_changed(*world, published)) write_bl_back(*world);
  restore_unchanged_property_values(*world, published);
  if (world->run_state == 0) prepar_obj(*world);
}

void TForm1::N32Click(TObject*) {
  world->back_pic_mode = 0;
  prepar_obj(*world);
}

void TForm1::N65Click(TObject* sender) {
  PopupMenu1Popup(this);
  // The menus follow their enabling rules; the tool-bar button copies
  // whatever is selected, so that a copy with nothing selected empties the
  // clipboard. Nothing is copied while a run is under way or paused.
  if (!editing_view()) return;
  if (sender != SpeedButton16 && !N65->Enabled) return;
  copy_selection(*world);
  update_edit_commands();
}

void TForm1::N66Click(TObject*) {
  PopupMenu1Popup(this);
  World& w = *world;
  // Kinds that cannot be copied are not cut either: cutting would delete
  // them and leave nothing to paste.
  if (!N66->Enabled || !clipboard_copyable(w.sel_kind)) return;
  const int kind = w.sel_kind;
  if (cut_selection(w)) {
    w.sel_kind = 0;
    prepar_obj(w);
    if (kind == 2) redraw_fields_on_change();
  }
  update_edit_commands();
}

void TForm1::N51Click(TObject*) {
  PopupMenu1Popup(this);
  if (!editing_view()) return;
  World& w = *world;
  // Where the pointer was last seen over the canvas; a drag let go beyond
  // the window's edge, or a window made smaller since, must not put the
  // pasted object where nobody can reach it. A note hangs down and to the
  // right of that point: a strip of it stays in sight.
  int X = editing.last_mouse_x, Y = editing.last_mouse_y;
  keep_on_canvas(X, Y, 8);
  if (!paste_clipboard(w, X, Y)) return;
  prepar_obj(w);
  w.ports.renderer->Draw_gu_ding_dian();
  if (w.operate.kind == 2) redraw_fields_on_change();
  update_edit_commands();
}

void TForm1::N68Click(TObject*) {
  PopupMenu1Popup(this);
  if (!N68->Enabled) return;
  World& w = *world;
  const int kind = w.sel_kind;
  if (delete_selection(w)) {
    w.sel_kind = 0;
    prepar_obj(w);
    // The charges left have their drawings set to 变化时更新 drawn again.
    if (kind == 2) redraw_fields_on_change();
  }
  update_edit_commands();
}

void TForm1::N69Click(TObject* sender) {
  PopupMenu1Popup(this);
  // Not during a run, nor paused after Run: the dialogs would change the
  // running world behind the snapshot. The menus follow their rules; the
  // tool-bar button also opens the settings with nothing selected.
  if (!editing_view()) return;
  if (sender == N63 ? !N63->Enabled : sender != SpeedButton19 && !N69->Enabled) return;
  World& w = *world;
  const int kind = w.sel_kind;
  const int i = w.cur_index;
  if (kind == 0) {
    TForm6 settings(this, w);
    settings.ShowModal();
  } else if (kind > 0) {
    const bool named = kind_has_name(kind);
    const AnsiString old_name = named ? object_name(w, kind, i) : AnsiString();
    const int saved_tool = w.cur_tool;
    w.cur_tool = 0;  // an existing object: the dialog keeps its name
    if (std::unique_ptr<ObjectDialog> d = object_dialogs.create(kind, w, DialogOpening{})) d->show_modal();
    w.cur_tool = saved_tool;
    if (named) {
      const AnsiString new_name = object_name(w, kind, i);
      if (new_name != old_name) rename_obj_bl(w, old_name, new_name);
    }
    if (kind == 1) w.ports.renderer->Draw_obj();
  }
  prepar_obj(w);
  // A charge moved or changed in its dialog, as after a drag.
  if (kind == 2) redraw_fields_on_change();
}

void TForm1::N78Click(TObject*) {
  World& w = *world;
  // The click programs of the single-line notes stay counted.
  int notes = 0;
  for (int k = 0; k < ZHU_SHI_CAP && w.zhu_shi_tab[k].frame != 0; ++k) ++notes;
  const int count = 1 + notes;
  if (w.cx_tab.count < count && count <= w.cx_tab.capacity()) w.cx_tab.count = count;
  if (w.cx_tab.count < 1) w.cx_tab.count = 1;
  edit_program(0);
  if (w.run_state == 0) prepar_obj(w);
}

void TForm1::N93Click(TObject*) {
  N93->Checked = !N93->Checked;
  ToolBar->Visible = N93->Checked;
  if (Image1->Width > 0 && Image1->Height > 0) Image1->Picture->Bitmap->SetSize(Image1->Width, Image1->Height);
  prepar_obj(*world);
}

void TForm1::N49Click(TObject*) {
  N49->Checked = !N49->Checked;
  StatusBar1->Visible = N49->Checked;
  if (Image1->Width > 0 && Image1->Height > 0) Image1->Picture->Bitmap->SetSize(Image1->Width, Image1->Height);
  prepar_obj(*world);
}

void TForm1::N94Click(TObject*) {
  TForm31& box = component_box();
  if (N94->Checked) {
    N94->Checked = false;
    editing.box_open = 0;
    box.Hide();
  } else {
    N94->Checked = true;
    editing.box_open = 1;
    if (!box_placed) {
      // Once along the right edge; afterwards the box stays where the user puts it.
      box.Left = Left + Width - box.Width;
      box.Top = Top + Panel2->Top + Height - ClientHeight - 3;
      box.Height = Image1->Height;
      box_placed = 1;
    }
    box.Show();
  }
}

void TForm1::SpeedButton1Click(TObject* sender) {
  World& w = *world;
  if (!editing.world_open) return;
  // The user's Run (not a program's rerun) hears the programs' messages anew.
  if (sender) host_->say_messages_again();
  if (ComponentBox) ComponentBox->Hide();
  mechsim::SpeedButton1Click(w);
  update_edit_commands();
}

void TForm1::SpeedButton2Click(TObject*) {
  World& w = *world;
  mechsim::SpeedButton2Click(w);
  if (editing.box_open) component_box().Show();
  update_edit_commands();
}

void TForm1::SpeedButton3Click(TObject*) {
  mechsim::SpeedButton3Click(*world);
  update_edit_commands();
}

void TForm1::SpeedButton10Click(TObject*) {
  World& w = *world;
  w.metres_per_pixel *= 5.0 / 6.0;
  w.view_zoom *= 5.0 / 6.0;
  remake_obj_pictures(w);
  if (w.run_state == 0) prepar_obj(w);
}

void TForm1::SpeedButton5Click(TObject*) {
  World& w = *world;
  w.metres_per_pixel *= 1.2;
  w.view_zoom *= 1.2;
  remake_obj_pictures(w);
  if (w.run_state == 0) prepar_obj(w);
}

}  // namespace mechsim
