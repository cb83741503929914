// OK of the moving object dialog: the checks in their order, the custom
// variables edit by edit, and the write-back of the slot.
#include <cmath>
#include <limits>

#include "mechsim/dialogs/objects/angles.h"
#include "mechsim/dialogs/objects/moving_object_dialog.h"
#include "mechsim/editing/resizing.h"
#include "mechsim/model/compaction.h"
#include "mechsim/model/world.h"
#include "platform/vcl/sysutils.h"

namespace mechsim {

namespace {

// Explanation suffixes of the custom variables, codes 100 .. 115.
const char* const CUSTOM_SUFFIX[16] = {" 坐标 x ",        " 坐标 y ",        " 合位移 ",      " 位移角",
                                       " 速度Vx分量",     " 速度Vy分量",     " 速度绝对值",   " 速度角",
                                       " 加速度 ax 分量", " 加速度 ay 分量", " 加速度绝对值", " 加速度角",
                                       " 外力 Fx",        " 外力 Fy",        " 外力绝对值",   " 外力角"};

// The variable table keeps room for the registration of the object's own
// variables, which stops above this count as well.
constexpr int VARIABLE_LIMIT = 9998;

// trunc(v), or 65535 when v is no number an int can hold.
std::int32_t screen_coordinate(double v) {
  // The range is tested before the cast because converting an infinite, NaN or too large double to
  // int is undefined. The fraction is dropped toward zero: 12.9 gives 12 and -3.7 gives -3.
  const double t = std::trunc(v);
  if (!std::isfinite(t) || t < std::numeric_limits<std::int32_t>::min() || t > std::numeric_limits<std::int32_t>::max())
    return 65535;
  return static_cast<std::int32_t>(t);
}

}  // namespace

// Works in two stages. The checks parse the edits into edit_rec and return false at the first
// refusal, with a message; the slot's fields are assigned only after every check has passed. The
// steps that follow the assignment read the new values back from the slot.
bool TForm4::ok() {
  if (!slot_valid() || slot().sub_kind == 0) return false;
  const AnsiString suffix = tr(124, "  不是一个有效的实数!");
  const AnsiString caption = tr(122, "提示");
  const double mpp = w.metres_per_pixel;

  // 2. Velocity and force in their rectangular form.
  if (!RadioButton1->Checked) RadioButton1->Checked = true;
  // In the polar form activate() leaves the rectangular edits empty, and those are the ones parsed
  // below, so both groups must be switched before any reading starts.
  if (!RadioButton3->Checked) RadioButton3->Checked = true;

  // 3-4. The name, unique among the moving objects.
  const AnsiString name = Edit10->Text;
  if (name.IsEmpty()) {
    plain(tr(125, "请输入运动对象的名称。"));
    focus(Edit10);
    return false;
  }
  // Finding the object's own slot is no clash, so an unchanged name passes.
  const int other = find_obj_by_name(w, 1, name);
  if (other != -1 && other != w.cur_index) {
    plain(tr(126, "已经有同名的运动对象，请输入其它的名称。"));
    focus(Edit10);
    return false;
  }

  // 5. Radius.
  if (Edit2->Text().IsEmpty()) {
    // An empty radius counts as 0 instead of being refused as an invalid number.
    edit_rec.r = 0;
  } else if (!TryStrToFloat(Edit2->Text, edit_rec.r)) {
    box(tr(121, "这是一个无效的数据! 运动对象的半径不能小于零!"), caption);
    focus(Edit2);
    return false;
  }
  // The limit is 100 pixels at the current scale: at 0.01 metres per pixel a radius above 1 metre
  // is refused. This refusal also puts the radius and its edit back to 0, while the negative one
  // leaves the text to be corrected.
  if (edit_rec.r / mpp > 100) {
    box(tr(304, "在当前坐标设置中,运动对象的半径必需小于") + real_text(100 * mpp) + tr(305, "米"), caption);
    focus(Edit2);
    edit_rec.r = 0;
    Edit2->Text = "0";
    return false;
  }
  if (edit_rec.r < 0) {
    box(tr(123, "运动对象的半径不能小于零!"), caption);
    focus(Edit2);
    return false;
  }
  Draw_ball();

  // 6. The numbers of every sub-kind.
  if (!parse(Edit1, edit_rec.m0, suffix, caption) || !parse(Edit3, edit_rec.q, suffix, caption)) return false;
  double e = 0;
  if (!TryStrToFloat(Edit27->Text, e) || e < 0 || e > 1) {
    box(tr(127, "弹性系数的范围是[0,1]"), caption);
    focus(Edit27);
    return false;
  }
  // The slot stores what is lost, not what is kept: an elasticity of 0.8 becomes a loss of 0.2.
  edit_rec.loss = 1 - e;
  if (!parse(Edit4, edit_rec.x0, suffix, caption) || !parse(Edit5, edit_rec.y0, suffix, caption) ||
      !parse(Edit6, edit_rec.vx0, suffix, caption) || !parse(Edit7, edit_rec.vy0, suffix, caption) ||
      !parse(Edit8, edit_rec.fx_ext, suffix, caption) || !parse(Edit9, edit_rec.fy_ext, suffix, caption))
    return false;

  // 7-9. Snapshot period and mass.
  if (!TryStrToFloat(Edit15->Text, edit_rec.flash_period)) {
    box_ok_only(tr(128, "请输入一个实数。"), caption);
    focus(Edit15, Pages->Page(3));
    return false;
  }
  // Written as a negated comparison, so that NaN is refused along with zero and negative masses.
  if (!(edit_rec.m0 > 0)) {
    box(tr(129, "运动对象的质量必须大于零！"), caption);
    focus(Edit1);
    return false;
  }
  // The period is held against the time step only when snapshots are on, but it must be a valid
  // number in either case.
  if (edit_rec.flash_period < w.time_step && CheckBox2->Checked) {
    box(tr(130, "闪照周期必须大于最小扫描时间。"), caption);
    focus(Edit15, Pages->Page(3));
    return false;
  }

  // 10-11.
  if (!check_own_fields()) return false;
  // Comes after the other checks because it changes the variable tables as it goes; a refusal
  // further up has therefore not touched them.
  if (!custom_variables()) return false;

  // 12. The slot. Nothing refuses from here on.
  S_OBJ& o = slot();
  // The face the sliders resting on a slope lie on, as it was.
  const std::int32_t side_was = o.slope_side;
  // These must be read before the assignments below overwrite them; face_turned compares them with
  // the new values at the end.
  const double left_was = o.slope_angle_left, right_was = o.slope_angle_right;
  o.anim_speed = TrackBar1->Position;
  o.enable = EnableBox->Checked ? 1 : 0;
  o.visible = VisibleBox->Checked ? 1 : 0;
  o.red = ScrollBar1->Position;
  o.green = ScrollBar2->Position;
  o.blue = ScrollBar3->Position;
  o.color = (o.red & 0xFF) + 256 * (o.green & 0xFF) + 65536 * (o.blue & 0xFF);
  o.flash_period = edit_rec.flash_period;
  o.trail = CheckBox1->Checked ? 1 : 0;
  o.flash = CheckBox2->Checked ? 1 : 0;
  // A position without a box keeps its stored flag: with no box at 10, vector_show[10] and
  // flash_show[21] stay as they were.
  for (int i = 0; i < 17; ++i) {
    if (show_vector_box[i]) o.vector_show[i] = show_vector_box[i]->Checked ? 1 : 0;
    if (flash_vector_box[i]) o.flash_show[11 + i] = flash_vector_box[i]->Checked ? 1 : 0;
  }
  for (int i = 0; i < 11; ++i) o.flash_show[i] = flash_value_box[i]->Checked ? 1 : 0;
  o.m0 = edit_rec.m0;
  o.r = edit_rec.r;
  o.q = edit_rec.q;
  o.x0 = edit_rec.x0;
  o.y0 = edit_rec.y0;
  o.vx0 = edit_rec.vx0;
  o.vy0 = edit_rec.vy0;
  o.fx_ext = edit_rec.fx_ext;
  o.fy_ext = edit_rec.fy_ext;
  o.loss = edit_rec.loss;
  o.length = edit_rec.length;
  o.height = edit_rec.height;
  o.mu_ground = edit_rec.mu_ground;
  o.mu_slider = edit_rec.mu_slider;
  o.fixed_on_support = edit_rec.fixed_on_support;
  o.slope_side = edit_rec.slope_side;
  o.slope_angle_left = edit_rec.slope_angle_left;
  o.slope_angle_right = edit_rec.slope_angle_right;

  // 13-17.
  place_slider_on_support();
  // The old name is needed as the search key, so o.name is replaced only afterwards. The rename
  // also has to follow custom_variables(), which writes the old name into the rows it creates.
  if (o.name != name) {
    rename_obj_in_du_liang(w, o.name, name);
    rename_obj_in_references(w, "运动对象", o.name, name);
  }
  o.name = name;
  // Metres become pixels, with screen y growing downward. For origin_x 300, x0 1.234 and 0.01
  // metres per pixel, 300 + 123.4 + 0.5 = 423.9 gives 423. sy is taken only now because
  // place_slider_on_support() may have changed y0.
  o.sx = screen_coordinate(w.origin_x + o.x0 / mpp + 0.5);
  o.sy = screen_coordinate(w.origin_y - o.y0 / mpp + 0.5);
  o.sr = screen_coordinate(o.r / mpp + 0.5);
  // Only the screen radius has a floor of 3 pixels; a radius of 0 stays 0 in o.r.
  if (o.sr < 3) o.sr = 3;
  if (RadioButton9->Checked) o.gif_mode = 0;
  else if (RadioButton7->Checked) o.gif_mode = 2;
  else if (RadioButton8->Checked) o.gif_mode = 1;

  // 18-19.
  rebuild_slot_picture();
  // The sliders resting on a slope lie on its face: turned to the other side
  // or to another angle, the slope carries them along, as dragging one of
  // its corners does, instead of leaving them seated on the old face. Its
  // face kept, they keep the pictures they have.
  const bool face_turned = o.slope_side != side_was ||
                           (o.slope_side == 0 ? o.slope_angle_left != left_was : o.slope_angle_right != right_was);
  // Only the angle of the side in use counts as a turn. The scan stops at the first slot of
  // sub-kind 0, so it relies on the used slots lying together at the start of the table.
  if (o.sub_kind == SK_SLOPE && face_turned)
    for (int j = 0; j < S_OBJ_CAP && w.s_obj_tab[j].sub_kind != 0; ++j)
      if (j != w.cur_index && w.s_obj_tab[j].sub_kind == SK_SLIDER && w.s_obj_tab[j].support == w.cur_index)
        make_wood_picture(w, j);
  make_bl();
  return true;
}

// Picks the edits by sub-kind, parses them into edit_rec and stops at the first refusal. Size
// limits are pixel counts times the scale: at 0.01 metres per pixel a slider may be up to 4 metres
// long. A sub-kind without a case has nothing to check and passes.
bool TForm4::check_own_fields() {
  const double mpp = w.metres_per_pixel;
  const AnsiString suffix = tr(124, "  不是一个有效的实数!");
  const AnsiString caption = tr(122, "提示");
  TPanel* page = PhysPage;
  // Parses the edit into v and tests it; a refusal is a plain box.
  auto field = [&](TEdit* e, double& v, bool accepted_if(double, double), double limit, const AnsiString& message) {
    if (!parse(e, v, suffix, caption)) return false;
    // v already holds the parsed number here, even if it is about to be refused; that is harmless
    // to the slot, since v lies in edit_rec.
    if (accepted_if(v, limit)) return true;
    plain(message);
    focus(e, page);
    return false;
  };
  auto in_range = [](double v, double limit) { return v > 0 && v <= limit; };
  // The second parameter is unused and is there only to fit the signature field() expects; the
  // callers pass 0 for it.
  auto not_negative = [](double v, double) { return v >= 0; };
  const AnsiString length_text = tr(306, "在当前的比例下,木块的长度必须大于0且小于");
  const AnsiString height_text = tr(307, "在当前的比例下,平板的高度必须大于0且小于");
  switch (edit_rec.sub_kind) {
    case SK_SLIDER: {
      if (!field(Edit16, edit_rec.length, in_range, 400 * mpp, length_text + real_text(400 * mpp) + ".") ||
          !field(Edit17, edit_rec.height, in_range, 300 * mpp, length_text + real_text(300 * mpp) + ".") ||
          !field(Edit18, edit_rec.mu_ground, not_negative, 0, tr(131, "运动对象在其中受到的阻力不能是负数。")))
        return false;
      edit_rec.fixed_on_support = CheckBox3->Checked ? 1 : 0;
      const int s = edit_rec.support;
      // A slider on a slope has no angle edits of its own. It takes over the slope's side and
      // angles, which place_slider_on_support() later reads from the slider's slot.
      if (s >= 0 && s < S_OBJ_CAP && w.s_obj_tab[s].sub_kind == SK_SLOPE) {
        edit_rec.slope_side = w.s_obj_tab[s].slope_side;
        edit_rec.slope_angle_left = w.s_obj_tab[s].slope_angle_left;
        edit_rec.slope_angle_right = w.s_obj_tab[s].slope_angle_right;
      }
      return true;
    }
    case SK_PLATE:
      return field(Edit19, edit_rec.length, in_range, 800 * mpp, length_text + real_text(800 * mpp) + ".") &&
             field(Edit20, edit_rec.height, in_range, 600 * mpp, height_text + real_text(600 * mpp) + ".") &&
             field(Edit21, edit_rec.mu_ground, not_negative, 0, tr(132, "平板与地面间的摩擦力不能是负数。")) &&
             field(Edit22, edit_rec.mu_slider, not_negative, 0, tr(133, "平板与木块间的摩擦系数不能是负数。"));
    case SK_SLOPE: {
      if (!field(Edit23, edit_rec.height, in_range, 600 * mpp, height_text + real_text(600 * mpp) + ".")) return false;
      // A reference to the angle of the chosen side, so the parse writes straight into it and the
      // other side's angle keeps its value.
      double& angle = RadioButton5->Checked ? edit_rec.slope_angle_left : edit_rec.slope_angle_right;
      auto acute = [](double v, double) { return v > 0 && v < 90; };
      if (!field(Edit24, angle, acute, 0, tr(134, "斜面的倾斜角度必须大于0且小于90度。"))) return false;
      // The base follows from height and angle and is not typed in: a height of 3 at 45 degrees
      // gives a length of 3. The angle test above has to come first, as an angle of 0 would divide
      // by zero.
      edit_rec.length = edit_rec.height / std::tan(angle * (1.0 / 180.0) * DIALOG_PI);
      // A small angle makes a long base: height 1 at 5 degrees gives about 11.4 metres, which is
      // refused at 0.01 metres per pixel, where the limit is 8.
      if (!(edit_rec.length <= 800 * mpp)) {
        plain(tr(135, "这个斜面太大了。"));
        focus(Edit23, page);
        return false;
      }
      if (!field(Edit25, edit_rec.mu_ground, not_negative, 0, tr(132, "平板与地面间的摩擦力不能是负数。")) ||
          !field(Edit26, edit_rec.mu_slider, not_negative, 0, tr(133, "平板与木块间的摩擦系数不能是负数。")))
        return false;
      edit_rec.slope_side = RadioButton5->Checked ? 0 : 1;
      return true;
    }
    default: return true;
  }
}

// Compares each edit with var_rec: text without a row creates a variable, a row without text
// deletes one, both together rename it, and neither leaves things alone. Changes go into the
// tables at once, not into a working copy.
bool TForm4::custom_variables() {
  S_OBJ& o = slot();
  allbl& bl = w.bl_tab;
  auto refuse = [&](const AnsiString& message) {
    // Returns false so that callers can refuse in one statement. The page is turned only when the
    // window is on screen, as OK can also run unshown.
    plain(message);
    if (on_screen()) Pages->SetActivePage(TabSheet8);
    return false;
  };
  // A new variable of class 1 (measured) at the end of the table.
  auto append_variable = [&](const AnsiString& var_name, const AnsiString& explanation, const AnsiString& value) {
    // Writes at the index count, one past the last entry, so room() must have been true just
    // before the call.
    bl_record& rec = bl.items[static_cast<std::size_t>(bl.count)];
    rec = bl_record{};
    rec.kind = 1;
    rec.value_kind = 0;
    rec.sub_kind = 0;
    rec.name = var_name;
    rec.explain = explanation;
    rec.value = value.IsEmpty() ? AnsiString("0") : value;
    rec.init_value = "0";
    ++bl.count;
  };
  auto room = [&]() { return bl.count >= 0 && bl.count <= VARIABLE_LIMIT && bl.count < bl.capacity(); };
  // Only the components have a value ready in the slot; displacement, magnitudes and angles pass
  // an empty text, which append_variable turns into "0".
  const double first_values[16] = {o.x, o.y, 0, 0, o.vx, o.vy, 0, 0, o.ax, o.ay, 0, 0, o.fx_ext, o.fy_ext, 0, 0};
  const bool has_first_value[16] = {true, true, false, false, true, true, false, false,
                                    true, true, false, false, true, true, false, false};
  for (int c = 0; c < 16; ++c) {
    const AnsiString t = custom_edit[c]->Text;
    const int r = var_rec[c];
    if (r == -1 && !t.IsEmpty()) {
      if (find_bl_index(bl, t) != -1) return refuse(tr(136, "已经有此名称的变量,请用另外一个名称"));
      int i = 0;
      while (i < DU_LIANG_CAP && w.du_liang_tab[i].kind != 0) ++i;
      // i is the first free row, or the table's size if none is free, and this test must precede
      // its use as an index.
      if (i >= 98) return refuse(tr(137, "您的变量定义的太多了。"));
      if (!room()) return refuse(tr(43, "变量数量溢出。"));
      DU_LIANG& d = w.du_liang_tab[i];
      d = DU_LIANG{};
      d.kind = -1;
      d.obj_kind1 = 1;
      d.quantity = 100 + c;
      d.obj_name1 = o.name;
      d.var_name = t;
      d.label_text = o.name + CUSTOM_SUFFIX[c];
      append_variable(t, d.label_text, has_first_value[c] ? real_text(first_values[c]) : AnsiString());
    } else if (r >= 0 && t.IsEmpty()) {
      DU_LIANG& d = w.du_liang_tab[r];
      // A row of kind -1, the kind given to new rows above, is removed entirely: kind 0 marks it
      // free for the packing. A row of kind 1 stays and loses only its variable.
      if (d.kind == -1) {
        d.kind = 0;
        pack_du_liang(w);  // deletes its variable and closes the gap
      } else if (d.kind == 1) {
        delete_bl(bl, find_bl_index(bl, d.var_name));
      }
    } else if (r >= 0) {
      DU_LIANG& d = w.du_liang_tab[r];
      const int j = find_bl_index(bl, d.var_name);
      const int k = find_bl_index(bl, t);
      // j is the entry under the present name and k the one under the typed name. Equal indices
      // mean the name is unchanged; any other hit belongs to another variable and is refused.
      if (k != -1 && k != j) return refuse(tr(136, "已经有此名称的变量,请用另外一个名称"));
      if (j >= 0) {
        bl.items[static_cast<std::size_t>(j)].name = t;
      } else if (k == -1) {
        // Its variable was deleted earlier (a cleared measurement): made again.
        if (!room()) return refuse(tr(43, "变量数量溢出。"));
        append_variable(t, d.label_text, AnsiString());
      }
      // The row must take the new name together with the entry, since the two are tied only by
      // name.
      d.var_name = t;
    }
    // Creating or packing rows changes which row belongs to which code, so var_rec is refreshed
    // before the next edit uses it. After the last edit nothing in this loop reads it again.
    if (c < 15) re_set();
  }
  return true;
}

// Seats a slider on its support, using the values just stored in its slot. On a plate only the
// horizontal offset is recorded; on a slope y0 is also recomputed, replacing the typed one.
void TForm4::place_slider_on_support() {
  S_OBJ& o = slot();
  if (o.sub_kind != SK_SLIDER || o.support < 0 || o.support >= S_OBJ_CAP) return;
  const S_OBJ& s = w.s_obj_tab[o.support];
  if (s.sub_kind == SK_PLATE) {
    o.fix_dx = o.x0 - s.x0;
  } else if (s.sub_kind == SK_SLOPE) {
    o.fix_dx = o.x0 - s.x0;
    // The slope's position lies a third of its height above the base and two thirds of its length
    // from the sharp corner xc. With the slope at 0, 0, length and height 3 and side 0 at 45
    // degrees, xc is -2 and yb is -1, so a slider at x0 0 meets the face at yi = 1.
    const double yb = s.y0 - s.height / 3;
    double a = 0, yi = 0;
    bool placed = true;
    if (o.slope_side == 0) {
      a = o.slope_angle_left * (1.0 / 180.0) * DIALOG_PI;
      const double xc = s.x0 - s.length * 2 / 3;
      yi = std::tan(a) * (o.x0 - xc) + yb;
    } else if (o.slope_side == 1) {
      a = o.slope_angle_right * (1.0 / 180.0) * DIALOG_PI;
      const double xc = s.x0 + s.length * 2 / 3;
      yi = std::tan(a) * (xc - o.x0) + yb;
    } else {
      placed = false;
    }
    // Half the slider's height is measured square to the face, so the vertical rise is that half
    // divided by cos(a): height 0.2 at 60 degrees lifts the centre by 0.1 / 0.5 = 0.2.
    if (placed) o.y0 = o.height * 0.5 / std::cos(a) + yi;
    // Taken after y0 is settled, so the offset matches the seated position.
    o.fix_dy = o.y0 - s.y0;
  }
}

}  // namespace mechsim
