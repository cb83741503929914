/*
 * Builds the laboratory's main window and carries a page from blank or opened document to screen,
 * undo ring and close. Commands change the World held in `world`, then usually call page_changed,
 * which paints the page into Image1's bitmap and pushes an undo snapshot; view-only commands such
 * as zooming call redraw_all alone. Undo and redo go the other way: the ring hands back a whole
 * World and replace_world puts it in place, rebinding the dialogs and refreshing the controls.
 * Nothing is drawn until the canvas panel's first paint, and nothing after `closing` is set.
 */
#include "geomsim/mainwindow/main_form.h"

#include "geomsim/commands/placed_objects.h"
#include "geomsim/editing/select_tool.h"
#include "geomsim/mainwindow/board_host.h"
#include "geomsim/mainwindow/canvas_cursors.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>
#include "common/dialogs/canvas_events.h"
#include "common/dialogs/help_page.h"
#include "common/dialogs/netbuilder_set.h"
#include "common/dialogs/unsaved_question.h"
#include "common/editor/cx_form.h"
#include "common/editor/gc_form.h"
#include "common/io/command_line_copy.h"
#include "geomsim/commands/clipboard.h"
#include "geomsim/commands/construction_commands.h"
#include "geomsim/commands/curve_commands.h"
#include "geomsim/commands/edit_commands.h"
#include "geomsim/commands/fill_commands.h"
#include "geomsim/commands/iteration.h"
#include "geomsim/commands/measurements.h"
#include "geomsim/commands/name_labels.h"
#include "geomsim/commands/point_binding.h"
#include "geomsim/commands/properties.h"
#include "geomsim/commands/selection_commands.h"
#include "geomsim/commands/style_commands.h"
#include "geomsim/dialogs/dialog_forms.h"
#include "geomsim/documents/document_files.h"
#include "geomsim/documents/page_format.h"
#include "geomsim/documents/page_tabs.h"
#include "geomsim/documents/recent_files.h"
#include "geomsim/mainwindow/input_playback.h"
#include "geomsim/mainwindow/run_panel.h"
#include "geomsim/objects/dot.h"
#include "geomsim/objects/labels.h"
#include "geomsim/objects/var.h"
#include "geomsim/run/double_click.h"
#include "geomsim/run/recompute_pass.h"
#include "geomsim/run/run_mode.h"
#include "geomsim/scripting/script_profile.h"
#include "geomsim/view/canvas_painting.h"
#include "platform/lang/translate.h"
#include "platform/vcl/application.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/graphics.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/shell.h"

#include "geomsim/mainwindow/window_texts.h"

namespace geomsim {

// Holds a path from set_command_line until the first activation of the window, which takes it and
// empties the buffer; an empty buffer means there is nothing to open.
char command_line_path[kCommandLineSize] = {};
TForm1* Form1 = nullptr;

bool set_command_line(const char* text) {
  return common::copy_command_line(command_line_path, sizeof command_line_path, text);
}

// ---- construction -------------------------------------------------------------

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  Name = "Form1";
  Caption = kProductName;
  // The first world is made with the form's members, so its ports can be filled before any control
  // exists. A world that comes later gets its dialog and main-window ports in replace_world.
  world->ports.locale = &locale_port;
  world->ports.objects_host = &objects_host;
  world->ports.iterations = page_iteration_copier();
  SetBounds(0, 0, 1024, 720);
  WindowState = wsMaximized;

  MainMenu1 = new TMainMenu(this);
  MainMenu1->Name = "MainMenu1";
  BuildMenus();

  ToolBar1 = new TToolBar(this);
  ToolBar1->Name = "ToolBar1";
  ToolBar1->Parent = this;
  ToolBar1->Height = 30;
  ToolBar1->ButtonWidth = 40;
  ToolBar1->ButtonHeight = 26;
  BuildToolBar();

  StatusBar1 = new TStatusBar(this);
  StatusBar1->Name = "StatusBar1";
  StatusBar1->Parent = this;
  StatusBar1->Panels->Add()->Width = 300;
  StatusBar1->Panels->Add()->Width = 620;

  Panel3 = new TPanel(this);
  Panel3->Name = "Panel3";
  Panel3->Parent = this;
  Panel3->Align = alLeft;
  Panel3->Width = 45;
  Panel3->BevelOuter = bvNone;
  BuildToolBox();

  Panel2 = new TPanel(this);
  Panel2->Name = "Panel2";
  Panel2->Parent = this;
  Panel2->Align = alClient;
  Panel2->BevelOuter = bvNone;
  Panel2->BevelInner = bvLowered;
  Panel2->DoubleBuffered = true;
  Panel2->OnPaint = [this](TObject*) { draw_waiting_canvas(); };
  BuildPageTabs();
  Image1 = new TImage(this);
  Image1->Name = "Image1";
  Image1->Parent = Panel2;
  Image1->Align = alClient;
  common::bind_mouse_events(Image1, this);
  Image1->OnDblClick = [this](TObject* s) { Image1DblClick(s); };

  run_panel = std::make_unique<RunPanel>(*this);
  world->ports.main_window = run_panel.get();
  // Must exist before install_dialogs, which returns at once without it and would leave the
  // world's dialogs port unset.
  dialog_forms = std::make_unique<DialogForms>();
  install_dialogs();
  BuildToolsAndHelpMenus();
  BuildToolBarEnd();
  BuildFileMenuExtras();
  BuildButtonMenus();
  BuildClipboardMenus();
  BuildPluginCommands();
  BuildUnbuiltMenuItems();
  ArrangeMenus();
  // In another language the context menu is made with the form, so that the
  // form's translation on its creation covers it too.
  if (lang::IsActive()) PopupMenu1.get();

  OnCreate = [this](TObject* s) { FormCreate(s); };
  OnActivate = [this](TObject* s) { FormActivate(s); };
  // This handler belongs to the application, not to the form, yet it captures the form; the
  // destructor has to take it away again.
  Application->OnIdle = [this](TObject*, bool& done) { idle_redraw(done); };
  OnResize = [this](TObject* s) { FormResize(s); };
  // The window sees Esc first, wherever the keys are in it.
  KeyPreview = true;
  OnKeyDown = [this](TObject* s, unsigned short& key, TShiftState shift) { FormKeyDown(s, key, shift); };
  OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
  OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
  // Runs FormCreate, so it stays last: FormCreate reads Image1's size and sets marks and captions
  // on menu items and buttons that the builders above have to make first.
  DoCreate();
}

// Without this the application would go on calling an idle handler that captures a destroyed form.
TForm1::~TForm1() { Application->OnIdle = nullptr; }

// Must run again whenever `world` is replaced, because the property dialogs are made with a
// reference to one particular World. Assigning the new property_forms also destroys the set bound
// to the previous world, so the port is pointed at the new set straight afterwards.
void TForm1::install_dialogs() {
  if (!dialog_forms) return;
  world->ports.dialogs = dialog_forms.get();
  // An open selection manager lists the world shown, never one replaced.
  dialog_forms->rebind_selection_manager(*world);
  property_forms = std::make_unique<FormPropertyDialogs>(*dialog_forms, *world);
  world->ports.property_dialogs = property_forms.get();
}

// ---- life cycle -----------------------------------------------------------------

void TForm1::FormCreate(TObject*) {
  Application->Title = Translate(0, kProductName);
  closing = false;
  editing = EditingState{};
  // These sizes are what fit_canvas_keeping_centre compares the origin with at the first paint,
  // before the bitmap has any size of its own.
  canvas_width = Image1->Width;
  canvas_height = Image1->Height;
  reset_to_blank_page(*world, Image1->Width, Image1->Height);
  // Comes after the reset, so that the blank page is the ring's first snapshot and undo cannot go
  // back past it.
  restart_undo();
  sync_view_marks();
  update_caption();
}

// A window is activated many times, but the path must be handled once. It is therefore copied and
// the buffer emptied before anything is opened, so an activation caused by a message box during
// the opening finds nothing to do.
void TForm1::FormActivate(TObject*) {
  if (command_line_path[0] == '\0') return;
  AnsiString path = command_line_path;
  command_line_path[0] = '\0';
  std::string t = path.str();
  // The two quotes are taken off independently, one at each end at most: "C:\my work\a.jvq" in
  // quotes becomes C:\my work\a.jvq, and a path without quotes passes unchanged.
  if (!t.empty() && t.front() == '"') t.erase(0, 1);
  if (!t.empty() && t.back() == '"') t.pop_back();
  // A path that names no document is an input recording to play back. The
  // extension's case is whatever a file manager or a memory stick gave it.
  std::string lower = t;
  // Only this copy is lowered, and only the letters A to Z; `t` keeps its spelling for the file
  // system. LESSON.JVQ thus goes to open_document, while lesson.mdem goes to playback.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
  if (lower.find(".jvq") == std::string::npos) {
    recording_state = 2;
    play_recording_file(AnsiString(t));
    return;
  }
  open_document(AnsiString(t));
}

void TForm1::FormResize(TObject*) {
  // While closing, the page has been or is being cleared; before the first paint,
  // draw_waiting_canvas does this work once at the final size.
  if (closing || canvas_waits_for_paint) return;
  fit_canvas_keeping_centre();
  redraw_all();
}

// A false answer from confirm_discard keeps the window open, so FormClose and its clearing of the
// page are not reached.
void TForm1::FormCloseQuery(TObject*, bool& can_close) { can_close = confirm_discard(); }

void TForm1::FormClose(TObject*, TCloseAction&) {
  // Set before the page is cleared, so that a resize or first paint arriving during the shutdown
  // does not draw it.
  closing = true;
  clear_page(*world);
}

// ---- the page ---------------------------------------------------------------------

void TForm1::fit_canvas_picture() {
  if (canvas_waits_for_paint) return;
  TBitmap* bm = Image1->Picture->Bitmap;
  // A control squeezed to zero width or height leaves the bitmap at its last size. SetSize is also
  // skipped when the sizes already agree.
  if (Image1->Width > 0 && Image1->Height > 0 && (bm->Width() != Image1->Width || bm->Height() != Image1->Height))
    bm->SetSize(Image1->Width, Image1->Height);
  // The layout size follows the bitmap, not the control, since the bitmap is what gets drawn into.
  // While it is still empty the values from FormCreate stand.
  if (!bm->Empty()) {
    canvas_width = bm->Width();
    canvas_height = bm->Height();
  }
}

void TForm1::fit_canvas_keeping_centre() {
  World& w = *world;
  // Has to be worked out before the fit, which overwrites canvas_width and canvas_height. The page
  // counts as untouched only if it is unmodified, has no file name and has no step to undo or
  // redo; otherwise its origin stays put.
  const bool centred = w.origin_x == canvas_width / 2 && w.origin_y == canvas_height / 2 && !w.document_modified &&
                       w.page_list.current_file_name.IsEmpty() && !undo_ring.can_undo() && !undo_ring.can_redo();
  fit_canvas_picture();
  // From 800 x 600 to 1024 x 720 the origin moves from (400, 300) to (512, 360). The halves are
  // whole numbers, so going from 800 to 801 wide leaves 400 and nothing is restarted.
  if (centred && (w.origin_x != canvas_width / 2 || w.origin_y != canvas_height / 2)) {
    w.origin_x = canvas_width / 2;
    w.origin_y = canvas_height / 2;
    // The ring's one snapshot still has the old origin. Starting afresh replaces it without making
    // undo available or marking the page modified.
    restart_undo();
  }
}

bool TForm1::draw_page(bool picture_new) {
  TBitmap* bm = Image1->Picture->Bitmap;
  if (canvas_waits_for_paint || bm->Width() <= 0 || bm->Height() <= 0) return false;
  // Counted only when there is a picture to paint, which makes a pending_layer stamped with an
  // earlier number out of date.
  ++paint_serial;
  if (picture_new) geomsim::redraw_all_on_white(*world, bm->Canvas, bm->Width(), bm->Height());
  else geomsim::redraw_all(*world, bm->Canvas, bm->Width(), bm->Height());
  // What the teacher wrote on the drawing board lies over everything.
  if (Form29) Form29->draw_board_to(bm->Canvas);
  return true;
}

void TForm1::redraw_all() {
  bool drawn = false;
  {
    // Painted whole, then shown once: a fill painted pixel by pixel asks
    // for no repaint at each pixel.
    const HeldImageChanges held(*Image1);
    drawn = draw_page();
  }
  // Asked for after the block, when the hold on image changes has ended; a page that was not drawn
  // asks for no repaint.
  if (drawn) Image1->Invalidate();
}

void TForm1::draw_waiting_canvas() {
  if (!canvas_waits_for_paint) return;
  // Cleared before the work below, because fit_canvas_picture and draw_page both return early
  // while it is set.
  canvas_waits_for_paint = false;
  if (closing) return;
  // A picture sized from nothing is all white.
  const bool picture_new = Image1->Picture->Bitmap->Empty();
  // The canvas paints next, in this same paint: sizing and drawing its
  // picture ask for no second paint.
  const HeldImageChanges held(*Image1);
  // Sizing comes first, since draw_page refuses a picture without width or height. It also ends
  // the emptiness that picture_new records, which is why that was read beforehand.
  fit_canvas_keeping_centre();
  draw_page(picture_new);
}

void TForm1::page_changed() {
  redraw_all();
  take_undo_snapshot();
}

void TForm1::take_undo_snapshot(bool only_if_changed) {
  // Done ahead of the run check, so the manager keeps up even while a run suppresses snapshots.
  world->ports.main_window->refresh_selection_manager();
  // What is built during a run is thrown away at 停止: no undo step.
  if (world->run_mode != 0) return;
  world->page_unreadable = false;  // the page as it now is will be written
  if (only_if_changed) {
    if (!undo_ring.push_if_changed(*world)) return;
  } else {
    undo_ring.push(*world);
  }
  update_undo_commands();
  update_caption();
}

void TForm1::restart_undo(bool as_read) {
  undo_ring.reset();
  undo_ring.push(*world, as_read);
  world->document_modified = false;
  update_undo_commands();
}

void TForm1::update_undo_commands() {
  const bool u = undo_ring.can_undo(), r = undo_ring.can_redo();
  SpeedButton4->Enabled = u;
  Undo1->Enabled = u;
  SpeedButton24->Enabled = r;
  Redo1->Enabled = r;
}

// Expects a world that is already complete and takes no snapshot itself; undo and redo call it
// with a state the ring already knows. The steps follow the lifetime of the two worlds: what the
// old one must give up or hand on comes first, then the exchange, then the ports, and last the
// controls and the painting that read the new world.
void TForm1::replace_world(std::unique_ptr<World> fresh) {
  // An iteration table waiting for images works on the world replaced.
  if (world) world->ports.dialogs->close_iteration();
  editing = kept_across_pages(editing);
  // The transform marks are the window's, not the document's: they name
  // whatever object of the page shown bears the name.
  if (world && fresh) fresh->transform_marks = world->transform_marks;
  // The old world is destroyed here, so anything needed from it has to be read above. The property
  // dialogs and the selection manager still refer to it until install_dialogs, next, rebinds them.
  world = std::move(fresh);
  install_dialogs();
  if (run_panel) {
    // take_undo_snapshot and select_tool call through this port without testing it, so the new
    // world needs it before the next command.
    world->ports.main_window = run_panel.get();
    set_pause_caption(*world, run_panel->N257->Caption);
    run_panel->sync();
  }
  sync_view_marks();
  update_caption();
  rebuild_page_tabs();
  redraw_all();
}

void TForm1::SpeedButton4Click(TObject*) {
  if (world->run_mode != 0) {
    ShowMessage(Translate(42, "运行过程中不能执行撤消和重做操作！"));
    return;
  }
  // An empty result means there is no step to take, and the page shown stays as it is. The buttons
  // are brought up to date either way.
  if (auto w = undo_ring.undo(*world)) replace_world(std::move(w));
  update_undo_commands();
}

void TForm1::SpeedButton24Click(TObject*) {
  if (world->run_mode != 0) {
    ShowMessage(Translate(42, "运行过程中不能执行撤消和重做操作！"));
    return;
  }
  if (auto w = undo_ring.redo(*world)) replace_world(std::move(w));
  update_undo_commands();
}

void TForm1::update_caption() {
  AnsiString c = Translate(0, kProductName);
  const AnsiString& file = world->page_list.current_file_name;
  if (!file.IsEmpty()) c = c + "----" + file;
  Caption = c;
}

void TForm1::sync_view_marks() {
  const World& w = *world;
  N95->Checked = w.axes_shown == 1;
  N96->Checked = w.grid_shown;
  N98->Checked = w.coord_kind == 0;
  N99->Checked = w.coord_kind == 1;
  N100->Checked = w.coord_kind == 2;
  SpeedButton26->Caption = line_style_text(w.current_line_style);
  SpeedButton30->Caption = w.current_dot_style == 1 ? Translate(91, "实心点") : Translate(90, "空心点");
  show_current_colour();
}

void TForm1::show_current_colour() {
  // Avoids a repaint of the button when the colour is unchanged, as this runs at every change of
  // world.
  if (SpeedButton25->Font->Color == world->current_colour) return;
  // The caption takes its colour when it is painted next: it is painted now.
  SpeedButton25->Font->Color = world->current_colour;
  SpeedButton25->Invalidate();
}

// ---- view ------------------------------------------------------------------------

void TForm1::N95Click(TObject*) {
  // The menu mark is flipped first and then copied to the world, so it has to agree with the world
  // beforehand; sync_view_marks and N102Click see to that.
  N95->Checked = !N95->Checked;
  world->axes_shown = N95->Checked ? 1 : 0;
  page_changed();
}

void TForm1::N96Click(TObject*) {
  N96->Checked = !N96->Checked;
  world->grid_shown = N96->Checked;
  page_changed();
}

void TForm1::N98Click(TObject*) {
  world->coord_kind = 0;
  // Both axes share one scale in this kind: scale_x 50 and scale_y 80 become 50 and 50. The old
  // scale_y is not kept, so choosing N99 afterwards does not bring it back, though undo does.
  world->scale_y = world->scale_x;
  page_changed();
}

void TForm1::N99Click(TObject*) {
  // No undo step, but the page's coordinate system is saved with it:
  // closing asks about the change.
  if (world->coord_kind != 1) {
    world->document_modified = true;
    update_caption();
  }
  world->coord_kind = 1;
  redraw_all();
}

void TForm1::N100Click(TObject*) {
  world->coord_kind = 2;
  world->scale_y = world->scale_x;
  page_changed();
}

void TForm1::N102Click(TObject*) {
  const World& w = *world;
  const bool axes = w.axes_shown == 1;
  N95->Checked = axes;
  // Grid and coordinate kinds can be chosen only while the axes are shown. With the axes off the
  // kind marks below are left as they were.
  N96->Enabled = N97->Enabled = axes;
  N96->Checked = w.grid_shown;
  if (axes) {
    N98->Checked = w.coord_kind == 0;
    N99->Checked = w.coord_kind == 1;
    // Takes every kind other than 0 and 1, so one of the three items is marked whatever number the
    // world holds.
    N100->Checked = w.coord_kind != 0 && w.coord_kind != 1;
  }
  // Styles count from 1 and the items from 0: style 3 marks LineStyleItems[2], and anything below
  // 1 is shown as style 1.
  const int style = w.current_line_style < 1 ? 1 : w.current_line_style;
  for (int i = 0; i < kLineStyleCount; ++i) LineStyleItems[i]->Checked = i + 1 == style;
  N285a->Enabled = fits_alignment(w);
  N159->Enabled = N161->Enabled = !w.selected_list.empty();
}

void TForm1::align(int side) {
  // A result of 0 ends the command without a repaint or an undo step. Otherwise the page is
  // recomputed before page_changed, so that picture and snapshot both hold the recomputed
  // positions.
  if (align_selection(*world, geomsim::Align(side)) == 0) return;
  geomsim::recalc_all(*world, true);
  page_changed();
}

// ---- styles -----------------------------------------------------------------------

void TForm1::style_changed(int n) {
  if (n > 0) page_changed();
  else redraw_all();
}

// The page's background and axis colours; OK is one undo step.
void TForm1::N270Click(TObject*) {
  World& w = *world;
  // The dialog works on the copies in q; the world's colours are written only after acceptance, so
  // cancelling needs nothing put back.
  BackgroundRequest q;
  q.background = static_cast<std::int32_t>(w.background_colour);
  q.axes = static_cast<std::int32_t>(w.axes_colour);
  w.ports.dialogs->background(q);
  if (!q.accepted) return;
  w.background_colour = static_cast<TColor>(q.background);
  w.axes_colour = static_cast<TColor>(q.axes);
  page_changed();
}

// The variables of the page; a change is one undo step.
void TForm1::N89Click(TObject*) {
  if (world->ports.dialogs->variables(*world)) page_changed();
}

void TForm1::ComboBox1Enter(TObject*) {
  TColorDialog dialog(this);
  dialog.Color = world->current_colour;
  if (!dialog.Execute()) return;
  // Comes before show_current_colour, which compares the button with the world's colour and would
  // otherwise find no difference.
  const int changed = set_colour(*world, dialog.Color);
  show_current_colour();
  style_changed(changed);
}

void TForm1::line_style_chosen(int style) {
  const int n = set_line_style(*world, style);
  // Read back from the world rather than taken from the argument, so the button shows the style
  // that is actually in force.
  SpeedButton26->Caption = line_style_text(world->current_line_style);
  style_changed(n);
}

void TForm1::dot_style_chosen(int style) {
  const int n = set_dot_style(*world, style);
  SpeedButton30->Caption = world->current_dot_style == 0 ? Translate(90, "空心点") : Translate(91, "实心点");
  style_changed(n);
}

void TForm1::SpeedButton26Click(TObject*) {
  // The point (0, Height) is the button's lower left corner, and Popup wants screen coordinates: a
  // button 26 high at screen (300, 4) opens its menu at (300, 30).
  const TPoint p = SpeedButton26->ClientToScreen(TPoint{0, SpeedButton26->Height});
  LineStylePopupMenu1->Popup(p.x, p.y);
}

void TForm1::SpeedButton30Click(TObject*) {
  const TPoint p = SpeedButton30->ClientToScreen(TPoint{0, SpeedButton30->Height});
  DotStylePopupMenu->Popup(p.x, p.y);
}

// The arrow commands are undoable changes even when nothing was selected.
void TForm1::N104Click(TObject*) {
  set_arrow_head(*world, ArrowEnd::begin, true);
  page_changed();
}
void TForm1::N105Click(TObject*) {
  set_arrow_head(*world, ArrowEnd::begin, false);
  page_changed();
}
void TForm1::N106Click(TObject*) {
  set_arrow_head(*world, ArrowEnd::end, true);
  page_changed();
}
void TForm1::N107Click(TObject*) {
  set_arrow_head(*world, ArrowEnd::end, false);
  page_changed();
}
void TForm1::N108Click(TObject*) {
  set_all_arrow_heads(*world, true);
  page_changed();
}
void TForm1::N109Click(TObject*) {
  set_all_arrow_heads(*world, false);
  page_changed();
}

void TForm1::T3Click(TObject*) {
  T3->Checked = !T3->Checked;
  ToolBar1->Visible = T3->Checked;
  // Showing or hiding the bar changes the room left for the canvas, so the picture is resized
  // before it is drawn. Unlike a window resize, this leaves the origin where it is.
  fit_canvas_picture();
  redraw_all();
}

void TForm1::S2Click(TObject*) {
  S2->Checked = !S2->Checked;
  StatusBar1->Visible = S2->Checked;
  fit_canvas_picture();
  redraw_all();
}

void TForm1::N290Click(TObject*) {
  Panel3->Visible = !Panel3->Visible;
  N290->Checked = Panel3->Visible;
  fit_canvas_picture();
  redraw_all();
}

void TForm1::SpeedButton35Click(TObject*) {
  zoom_by(*world, 1.2);
  clear_selection(*world);
  // Painted without page_changed: zooming adds no undo step.
  redraw_all();
}

void TForm1::SpeedButton36Click(TObject*) {
  // The exact reciprocal of the zoom-in factor, so one step each way cancels out; 0.8 would not,
  // as 1.2 x 0.8 is 0.96.
  zoom_by(*world, 1 / 1.2);
  clear_selection(*world);
  redraw_all();
}

void TForm1::select_tool(int tool) {
  // Choosing any tool ends 移动, which is a mode beside the tools and has its own flag.
  editing.pan_mode = 0;
  Image1->Cursor = crDefault;
  // Only 选择 and 点 take back a construction begun: with another tool the
  // next click completes it.
  // The selection stays: what a tool made is still selected when 选择 is
  // chosen to measure or transform it.
  if (tool == TOOL_SELECT || tool == TOOL_POINT) cancel_pending(*world, editing);
  editing.current_tool = tool;
  world->ports.main_window->refresh_selection_manager();
  // The array has entries 0 to 13 and those without a button are null. Such a tool still becomes
  // current; no button is pressed in for it.
  if (tool >= 0 && tool < int(std::size(ToolButtons)) && ToolButtons[tool]) ToolButtons[tool]->Down = true;
  redraw_all();
}

void TForm1::place_formula(int x, int y) {
  if (place_formula_label(*world, x, y)) page_changed();
}

// ---- help -----------------------------------------------------------------------------

namespace {

// A page beside the program opened by the desktop, or a message why not.
void open_beside_program(const AnsiString& file) {
  // The structure arrives with default texts, and each is passed to Translate along with its
  // message number.
  common::HelpPageTexts texts;
  texts.missing = Translate(912, texts.missing.c_str());
  texts.no_viewer = Translate(913, texts.no_viewer.c_str());
  common::OpenHelpPage(file, Translate(0, kProductName), texts);
}

}  // namespace

void TForm1::N275Click(TObject*) { open_beside_program(ProgramFolder() + "升级记录.txt"); }

void TForm1::H2Click(TObject*) {
  // The manual depends on whether a language file is active: the Word document if so, otherwise
  // the HTML help in its own subfolder.
  open_beside_program(ProgramFolder() + (lang::IsActive() ? "Manual of Tovalin.doc" : "help/index.htm"));
}

void TForm1::A2Click(TObject*) { world->ports.dialogs->about_box(); }

}  // namespace geomsim
