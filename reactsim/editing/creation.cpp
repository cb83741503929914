/*
 * Puts new items on the bench when the user presses on it with a part chosen, and reloads the
 * pictures of existing objects. mousedown_left_create picks the steps by palette_type. For
 * ordinary apparatus, begin_record fills the common fields of the slot at rq_count, fill_kind adds
 * the kind's own values and bitmaps, and finish selects the object and raises the counts. Until
 * then the slot lies beyond the used records, so a failed attempt only has to be emptied. A tube
 * takes two presses, with tube_pending carrying the state between them.
 */
#include "reactsim/editing/creation.h"

#include <algorithm>
#include <cstring>

#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"
#include "reactsim/render/user_picture.h"

namespace reactsim {

// A missing, unreadable or empty file gives null and no exception, so callers have a single
// failure to test for.
std::shared_ptr<TBitmap> load_bmp_file(const AnsiString& path) {
  if (!FileExists(path)) return nullptr;
  try {
    auto b = std::make_shared<TBitmap>();
    b->LoadFromFile(path);
    return b->Empty() ? nullptr : b;
  } catch (const std::exception&) { return nullptr; }
}

namespace {

// The pictures of one kind: file paths for the four slots (empty: none) and
// whether the work picture is a copy of the picture.
struct Pictures {
  AnsiString work, picture, mask, extra;
  bool work_is_picture = false;
  // Makes white the see-through colour of the loaded bitmaps.
  bool transparent = false;
};

AnsiString in_folder(const World& w, const char* stem) { return w.picture_folder + "/" + stem + ".bmp"; }
AnsiString mask_in_folder(const World& w, const char* stem) { return w.picture_folder + "/_" + stem + ".bmp"; }
AnsiString in_res(const World& w, const char* file) { return w.program_folder + "/res/" + file; }

// A row is matched on type and variant together, so a listed type with an unlisted variant cannot
// be created. The mouth is x1, y1, x2, y2 and is read only when has_mouth is set.
struct VesselRow {
  int type, variant;
  const char* stem;
  double capacity;  // < 0: the variant
  int mouth[4];
  bool has_mouth;
};

// Reaction vessels and other glassware with a picture from the picture folder.
const VesselRow kVessels[] = {
    {101, 0, "sg0", 100, {-7, -38, 7, -48}, true},
    {101, 45, "sg45", 100, {}, false},
    {101, 97, "sg97", 100, {}, false},
    {102, 100, "sb100", -1, {}, false},
    {102, 200, "sb200", -1, {}, false},
    {102, 500, "sb500", -1, {}, false},
    {103, 100, "zxp100", -1, {-6, -29, 7, -20}, true},
    {103, 250, "zxp250", -1, {-8, -36, 8, -27}, true},
    {104, 100, "ydsp100", -1, {-6, -45, 7, -35}, true},
    {105, 100, "pdsp100", -1, {-6, -43, 8, -33}, true},
    {106, 100, "blg", -1, {-53, -8, -42, 8}, true},
    {108, 100, "uxg", -1, {-23, -43, -10, -33}, true},
    {213, 50, "lt50", 56.5, {}, false},
    {213, 100, "lt100", 108.6, {}, false},
    {213, 250, "lt250", 265.5, {}, false},
    {214, 50, "rlp_50", 55.5, {}, false},
    {214, 100, "rlp_100", 106.8, {}, false},
    {214, 250, "rlp_250", 265.8, {}, false},
    {209, 50, "ld", -1, {}, false},
    {210, 50, "cjld", -1, {}, false},
    {211, 50, "fyld", -1, {}, false},
};

struct GlassRow {
  int type;
  const char* stem;
  const char* mask;
  double capacity;  // < 0: the variant
  int outlet_closed;
};

// Kinds whose picture does not depend on the variant.
const GlassRow kGlass[] = {
    {107, "jqp", "_jqp", -1, 0},          {121, "zfm_50", "_zfm_50", -1, 0},   {203, "lng", "lng", -1, 0},
    {204, "jtdg_2", "_jtdg_2", -1, 1},    {207, "ssddg", "_ssddg", 55.5, 1},   {208, "jsddg", "_jsddg", 55.5, 1},
    {212, "shuic", "_shuic", -1, 1},      {287, "qpfsq_1", "_qpfsq_1", -1, 0}, {288, "qpfsq_2", "_qpfsq_2", -1, 0},
    {289, "qpfsq_3", "qpfsq_3", 25.0, 0},
};

bool is_reaction_vessel(int type) { return (type >= 101 && type <= 108) || type == 121 || type == 287; }

void set_mouth(RONGQI& r, const int m[4]) {
  r.mouth_x1 = m[0];
  r.mouth_y1 = m[1];
  r.mouth_x2 = m[2];
  r.mouth_y2 = m[3];
}

// Loads the named pictures into slot n; false (with the missing file named)
// when one of them cannot be read. Nothing is stored then.
bool load_pictures(World& w, int n, const Pictures& p, const CreationServices& s) {
  std::shared_ptr<TBitmap> got[4];
  // got, files and bases run in the same order (picture, mask, work, extra), while the Pictures
  // struct begins with work. A change to one of these arrays must be made in all three.
  const AnsiString* files[4] = {&p.picture, &p.mask, &p.work, &p.extra};
  for (int k = 0; k < 4; ++k) {
    // An empty path is no error: the entry stays null, and on success the table's slot is set to
    // null with it.
    if (files[k]->IsEmpty()) continue;
    got[k] = s.load_picture ? s.load_picture(*files[k]) : load_bmp_file(*files[k]);
    if (!got[k]) {
      if (s.show_text) s.show_text(AnsiString("缺少器件图片：") + *files[k]);
      return false;
    }
  }
  // The work bitmap is copied from the picture already read, which saves a second read and lets
  // the work copy be drawn on without altering the picture.
  if (p.work_is_picture && got[0]) {
    got[2] = std::make_shared<TBitmap>();
    got[2]->Assign(got[0].get());
  }
  const int bases[4] = {BMP_RQ, BMP_RQ_MASK, BMP_RQ_WORK, BMP_RQ_EXTRA};
  for (int k = 0; k < 4; ++k) {
    if (got[k] && p.transparent) {
      got[k]->SetTransparent(true);
      got[k]->SetTransparentColor(static_cast<TColor>(0xffffff));
    }
    w.bitmap[static_cast<std::size_t>(bases[k] + n)] = got[k];
  }
  return true;
}

// Common steps 1 to 3 of a RONGQI kind in slot n.
void begin_record(World& w, int n, int type, int variant, int x, int y, const char* prefix, int number) {
  // The slot is blanked and initialised first and the fields are set afterwards, so neither step
  // can wipe them. The counts are not raised here; until they are, the record can still be
  // dropped.
  w.rq[n] = RONGQI{};
  init_rq(w, n);
  RONGQI& r = w.rq[n];
  r.caption.lines.clear();
  r.in_use = 1;
  r.name = AnsiString(prefix) + IntToStr(number);
  r.type = type;
  r.variant = variant;
  r.x = x;
  r.y = y;
}

void drop_record(World& w, int n) {
  init_rq(w, n);
  w.rq[n] = RONGQI{};
}

// Sets the kind's fields and pictures of slot n; false when the kind has no
// picture for this variant or a picture is missing.
bool fill_kind(World& w, int n, const CreationServices& s) {
  // Type and variant come from the record, so begin_record must have run. The two tables are
  // searched first, and the switch takes the kinds that fit neither.
  RONGQI& r = w.rq[n];
  const int type = r.type, v = r.variant;
  for (const VesselRow& row : kVessels) {
    if (row.type != type || row.variant != v) continue;
    if (!load_pictures(w, n, {"", in_folder(w, row.stem), mask_in_folder(w, row.stem), "", true}, s)) return false;
    // A negative capacity in the row stands for the variant: 102 with variant 200 holds 200, while
    // 213 with variant 50 has its own value, 56.5.
    r.capacity = row.capacity < 0 ? v : row.capacity;
    if (row.has_mouth) set_mouth(r, row.mouth);
    if (type == 105) r.stopper_colour = 0x6e6e6e;
    if (type == 106) {
      r.mouth2_x1 = 54, r.mouth2_y1 = -8, r.mouth2_x2 = 43, r.mouth2_y2 = 8;
      r.stopper_colour = r.stopper2_colour = 0x6e6e6e;
    }
    if (type == 108) r.mouth2_x1 = 23, r.mouth2_y1 = -43, r.mouth2_x2 = 10, r.mouth2_y2 = -33;
    if (type == 211) r.outlet_closed = 1;
    return true;
  }
  for (const GlassRow& row : kGlass) {
    if (row.type != type) continue;
    // The sign of the variant is dropped, so -250 is stored as 250. The capacity below is taken
    // from the stored value and not from v.
    if (type == 107) r.variant = v < 0 ? -v : v;
    if (type == 289) r.variant = 25;
    // Only the first character of the mask name is looked at. An underscore selects the stem's own
    // mask file; without one, as for type 203, the picture serves as its own mask.
    const AnsiString mask = row.mask[0] == '_' ? mask_in_folder(w, row.stem) : in_folder(w, row.stem);
    if (!load_pictures(w, n, {"", in_folder(w, row.stem), mask, "", true}, s)) return false;
    r.capacity = row.capacity < 0 ? r.variant : row.capacity;
    r.outlet_closed = row.outlet_closed;
    if (type == 107) r.mouth_x1 = -9, r.mouth_y1 = -31, r.mouth_x2 = 9, r.mouth_y2 = -21;
    if (type == 203) r.stopper = 1;
    if (type == 289) r.valve = 0.0;
    // This kind starts with water in it, provided the water reagent is known. The amounts agree
    // with each other: 33.3 mol at 18.016 g/mol is 599.9328 g, and a density of 1 gives the same
    // volume.
    if (type == 212 && w.water_yp >= 0) {
      const int k = r.yp_count++;
      r.yp[k] = w.water_yp;
      r.mass[k] = 599.9328;
      r.volume[k] = 599.9328;
      r.mol[k] = 33.3;
    }
    return true;
  }
  switch (type) {
    case 201:
    case 202: {
      const char* stem = type == 201 ? (v == 1000 ? "gkp_z" : "gkp") : (v == 1000 ? "xkp_z" : "xkp");
      if (v != 100 && v != 1000) return false;
      // Both variants share one mask and the same capacity; variant 1000 differs only in its
      // picture.
      if (!load_pictures(w, n, {"", in_folder(w, stem), mask_in_folder(w, type == 201 ? "gkp" : "xkp"), "", true}, s))
        return false;
      r.capacity = 100.0;
      r.outlet_closed = 1;
      if (type == 201) r.mouth_x1 = -8, r.mouth_y1 = -28, r.mouth_x2 = 8, r.mouth_y2 = -16;
      else r.mouth_x1 = -6, r.mouth_y1 = -29, r.mouth_x2 = 6, r.mouth_y2 = -18;
      return true;
    }
    case 286:
      if (!load_pictures(w, n, {in_res(w, "rshch.bmp"), in_res(w, "rshch.bmp"), "", "", false, true}, s)) return false;
      r.capacity = 10.0;
      return true;
    case 290:
      if (!load_pictures(w, n,
                         {in_res(w, "filter_paper.bmp"), in_res(w, "filter_paper.bmp"), in_res(w, "_filter_paper.bmp"),
                          "", false, true},
                         s))
        return false;
      r.capacity = 100.0;
      return true;
    case 291: {
      const char* file = v == 1 ? "ph_jc_h.bmp" : "ph_sz.bmp";
      if (v != 1 && v != 2) return false;
      if (!load_pictures(w, n, {in_res(w, file), in_res(w, file), "", "", false, false}, s)) return false;
      r.capacity = 0.0;
      r.auto_select = 1;
      ion_mode(r) = 1;
      return true;
    }
    case 301: {
      if (v != 0 && v != 1) return false;
      const AnsiString d = IntToStr(v);
      // The fields are work, picture, mask, extra in that order: variant 0 takes tiejt0, tieq0,
      // tiej0 and shimm.
      const Pictures p{w.picture_folder + "/tiejt" + d + ".bmp", w.picture_folder + "/tieq" + d + ".bmp",
                       w.picture_folder + "/tiej" + d + ".bmp", in_folder(w, v == 0 ? "shimm" : "shimm1")};
      if (!load_pictures(w, n, p, s)) return false;
      r.capacity = v;
      r.outlet_closed = 1;
      r.aux2 = v == 0 ? 140 : 100;
      // Variant 0 starts with ring and gauze (2), variant 1 with neither. The menu and the ring
      // and gauze actions use the same values.
      r.ring_mode = v == 0 ? 2 : 0;
      r.aux4 = 72;
      return true;
    }
    case 302:
      if (!load_pictures(w, n, {in_folder(w, "jjd"), in_folder(w, "jjd_g"), in_folder(w, "jjd"), ""}, s)) return false;
      r.capacity = v;
      // The lamp starts unlit; toggle_lamp sets this to 0 to light it.
      r.stopper = 1;
      return true;
    case 303:
      if (!load_pictures(w, n, {in_folder(w, "wendj"), in_folder(w, "wendj"), "", ""}, s)) return false;
      r.capacity = v;
      r.stopper = 1;
      return true;
    case 311: {
      const char* file = v == 1 ? "bolb.bmp" : "bolb_x.bmp";
      if (v != 1 && v != 2) return false;
      if (!load_pictures(w, n, {in_res(w, file), in_res(w, file), "", "", false, true}, s)) return false;
      r.capacity = 0.0;
      r.stopper = r.stopper2 = 0;
      r.auto_select = -1;
      // The size is taken from the work picture, so this has to follow load_pictures. For variant
      // 1 the two mouth points lie above and below the centre: a height of 40 gives y from -20 to
      // 20.
      const int hw = work_width(w, n) / 2, hh = work_height(w, n) / 2;
      if (v == 1) r.mouth_x1 = 0, r.mouth_y1 = -hh, r.mouth_x2 = 0, r.mouth_y2 = hh;
      else r.mouth_x1 = 1 - hw, r.mouth_y1 = -hh, r.mouth_x2 = hw - 1, r.mouth_y2 = hh;
      return true;
    }
    case 312:
      if (!load_pictures(w, n, {in_res(w, "bos.bmp"), in_res(w, "bos.bmp"), "", "", false, true}, s)) return false;
      r.capacity = 0.0;
      r.stopper = 0;
      r.stopper2 = 1;
      r.mouth_x1 = -22;
      r.mouth_y1 = 43;
      return true;
    case 314: return load_pictures(w, n, {in_res(w, "hcb.bmp"), in_res(w, "hcb.bmp"), "", "", false, true}, s);
    case 315:
      if (!load_pictures(w, n, {in_folder(w, "jjpd"), "", in_folder(w, "jjpd"), ""}, s)) return false;
      r.capacity = v;
      r.stopper = 1;
      return true;
    case 316: {
      auto block = std::make_shared<TBitmap>(35, 30);
      // This picture is made here and not read from a file. Without a usable grain image the block
      // is filled with plain brown, so the kind cannot fail for want of a picture.
      const std::shared_ptr<TBitmap> grain = s.wood_grain ? s.wood_grain() : nullptr;
      if (grain && !grain->Empty()) block->Canvas->CopyRect(TRect(0, 0, 35, 30), grain->Canvas, TRect(0, 0, 35, 30));
      else {
        block->Canvas->Brush->Color = static_cast<TColor>(0x3c6ea0);
        block->Canvas->FillRect(TRect(0, 0, 35, 30));
      }
      w.bitmap[static_cast<std::size_t>(BMP_RQ_WORK + n)] = block;
      r.capacity = 0.0;
      r.stopper = r.stopper2 = 0;
      return true;
    }
    case 317: return load_pictures(w, n, {in_res(w, "blp.bmp"), in_res(w, "blp.bmp"), "", "", false, true}, s);
    case 319:
      if (!load_pictures(w, n, {in_res(w, "ysbt.bmp"), "", "", "", false, true}, s)) return false;
      r.aux5 = 219;
      r.heat_level = 48;
      r.auto_select = 48;
      return true;
    default: return false;
  }
}

bool rq_table_full(World& w, int needed, const CreationServices& s) {
  // needed is the number of places wanted, so with one place left a single object fits but a
  // balance does not. True means refused.
  if (w.rq_count + needed <= MAX_RQ) return false;
  if (s.show_message) {
    // A balance takes two places (its weight box and itself): with one place
    // left the message says why it does not fit.
    if (w.rq_count < MAX_RQ) s.show_message(0, "天平和砝码盒要占两个器件的位置，实验室中的器件最多100个，不能再添加。");
    else s.show_message(0, "实验室中的器件已达到100个，不能再添加。");
  }
  // The part is given up, as the parts box shows it: the next press picks
  // or drags what is on the bench instead of meeting the message again.
  w.palette_type = 0;
  return true;
}

void finish(World& w, EditingState& e, int n, int x, int y) {
  // The distance from the object's position to the press. The creators here place the object at
  // the press point, so both come to 0.
  e.drag_dx = x - w.rq[n].x;
  e.drag_dy = y - w.rq[n].y;
  w.sel_type = w.rq[n].type;
  w.sel_index = n;
  w.palette_type = 0;
  // From here on the slot counts as an object, so whatever can fail must be done before finish is
  // called.
  ++w.rq_count;
  ++w.rq_next_number;
}

bool create_balance(World& w, EditingState& e, int x, int y, const CreationServices& s) {
  // The box takes slot n and the balance n + 1. The delete functions rely on this, looking for the
  // box just before its balance.
  if (rq_table_full(w, 2, s)) return false;
  const int n = w.rq_count;
  const AnsiString b = w.program_folder + "/res/balance/";
  begin_record(w, n, 306, 0, x + 200, y + 200, "容器", w.rq_next_number);
  if (!load_pictures(w, n, {b + "b_weight_box.bmp", "", "", "", false, false}, s)) {
    drop_record(w, n);
    return false;
  }
  RONGQI& box = w.rq[n];
  const double z = w.zoom;
  const int X = box.x, Y = box.y;
  auto t = [](double v) { return static_cast<int32_t>(v); };
  // Unlike the offsets of the vessels, these are bench coordinates, scaled by the zoom and cut to
  // whole numbers. With X = 300 and zoom 1.5, mouth_x1 is 300 - 15 = 285.
  box.mouth_x1 = t(X - 10 * z), box.mouth_y1 = t(Y - 11 * z);
  box.mouth_x2 = t(X + 25 * z), box.mouth_y2 = t(Y - 11 * z);
  box.mouth2_x1 = t(X + 50 * z), box.mouth2_y1 = t(Y - 10 * z);
  box.mouth2_x2 = t(X + 48 * z), box.mouth2_y2 = t(Y - 27 * z);
  box.aux1 = t(X + 7 * z), box.aux2 = t(Y - 26 * z);
  box.aux3 = t(X - 39 * z), box.aux4 = t(Y - 21 * z);
  for (int k = 0; k < 6; ++k) box.state[k] = 306;
  const int m = n + 1;
  // The box is not counted yet, so the balance's number has to be raised by one here.
  begin_record(w, m, 305, 0, x, y, "容器", w.rq_next_number + 1);
  if (!load_pictures(
          w, m, {b + "b_base.bmp", b + "b_horizontal.bmp", b + "b_tray.bmp", b + "b_vernier.bmp", false, true}, s)) {
    // Neither record has been counted, so emptying both leaves no box without a balance.
    drop_record(w, m);
    drop_record(w, n);
    return false;
  }
  // Counts the box; finish then counts the balance, so the totals rise by two.
  ++w.rq_count;
  ++w.rq_next_number;
  RONGQI& r = w.rq[m];
  r.mouth_x1 = x + 25, r.mouth_y1 = y + 22;
  r.mouth2_x1 = x - 99, r.mouth2_y1 = y + 22;
  r.mouth2_x2 = x + 85, r.mouth2_y2 = y + 22;
  r.aux1 = x - 57, r.aux2 = y + 34;
  r.outlet_closed = 0;
  finish(w, e, m, x, y);
  return true;
}

bool create_picture_object(World& w, EditingState& e, int x, int y, const CreationServices& s) {
  AnsiString path;
  // Cancelling the file choice gives up the part as well, so the next press does not ask again.
  if (!s.choose_picture_file || !s.choose_picture_file(path)) {
    w.palette_type = 0;
    return false;
  }
  if (rq_table_full(w, 1, s)) return false;
  const int n = w.rq_count;
  begin_record(w, n, 318, 0, x, y, "图片", w.rq_next_number);
  RONGQI& r = w.rq[n];
  r.capacity = 0.0;
  r.stopper = r.stopper2 = 0;
  r.picture_file = path;
  // A bitmap or a JPEG image, by the path's last letter.
  auto pic = read_user_picture(path);
  if (!pic) {
    if (s.show_text) s.show_text(AnsiString("不能读取图片：") + path);
    drop_record(w, n);
    w.palette_type = 0;
    return false;
  }
  // Setting the size of a bitmap crops and does not scale: a 3000 x 1000 picture keeps its left
  // 2000 columns and its full height.
  if (pic->Width() > 2000 || pic->Height() > 2000)
    pic->SetSize(std::min(pic->Width(), 2000), std::min(pic->Height(), 2000));
  // Makes an independent bitmap for each further slot, so that drawing on the work picture leaves
  // the other two as read.
  auto copy = [&] {
    auto c = std::make_shared<TBitmap>();
    c->Assign(pic.get());
    return c;
  };
  w.bitmap[static_cast<std::size_t>(BMP_RQ_WORK + n)] = pic;
  w.bitmap[static_cast<std::size_t>(BMP_RQ_EXTRA + n)] = copy();
  w.bitmap[static_cast<std::size_t>(BMP_RQ + n)] = copy();
  // For a picture object the mouth fields hold the width and height of the picture.
  r.mouth_x1 = r.mouth_x2 = pic->Width();
  r.mouth_y1 = r.mouth_y2 = pic->Height();
  finish(w, e, n, x, y);
  return true;
}

bool create_alkali_metal(World& w, EditingState& e, int x, int y, const CreationServices& s) {
  // Cleared before anything can fail, so the part is given up on each way out.
  w.palette_type = 0;
  if (rq_table_full(w, 1, s)) return false;
  const int n = w.rq_count;
  w.rq[n] = RONGQI{};
  init_rq(w, n);
  // While the choice is open the selection names a slot that rq_count does not include yet. A
  // cancelled choice must therefore reset it.
  w.sel_type = 320;
  w.sel_index = n;
  // Returning true is not enough: in_use of slot n must also be 1 afterwards. Without the callback
  // the choice counts as cancelled.
  const bool confirmed = s.choose_alkali_metal && s.choose_alkali_metal(w, n) && w.rq[n].in_use == 1;
  if (!confirmed) {
    drop_record(w, n);
    w.sel_type = w.sel_index = 0;
    return false;
  }
  RONGQI& r = w.rq[n];
  r.caption.lines.clear();
  r.name = AnsiString("容器") + IntToStr(w.rq_next_number);
  r.type = 320;
  r.variant = 0;
  r.x = x;
  r.y = y;
  r.capacity = 5.0;
  auto pic = std::make_shared<TBitmap>(12, 12);
  pic->SetTransparent(true);
  pic->SetTransparentColor(static_cast<TColor>(0xffffff));
  w.bitmap[static_cast<std::size_t>(BMP_RQ_WORK + n)] = pic;
  // Grows with the mass of the first reagent: 5.0 gives 6 and 2.5 gives 3. The mass must be in the
  // record by now, so this comes after the choice.
  r.free_volume = 12 * (r.mass[0] / 5.0) * 0.5;
  r.yp_count += 1;
  finish(w, e, n, x, y);
  return true;
}

bool create_tube(World& w, EditingState& e, int x, int y, const CreationServices& s) {
  // The first press adds a tube with both ends at one point and counts it at once. palette_type
  // stays 1001, which brings the next press back here to set the second end.
  if (e.tube_pending == 0) {
    if (w.dg_count >= MAX_DG) {
      if (s.show_message) s.show_message(0, "实验室中的导管已达到100根，不能再添加。");
      w.palette_type = 0;
      return false;
    }
    DAOGUAN& d = w.dg[w.dg_count];
    d = DAOGUAN{};
    d.in_use = 1;
    d.name = AnsiString("导管") + IntToStr(w.dg_next_number);
    d.shape = w.palette_variant;
    d.x1 = d.x2 = x;
    d.y1 = d.y2 = y;
    d.dg_state = {1, 0, 0};
    e.tube_pending = 1;
    ++w.dg_count;
    ++w.dg_next_number;
    return true;
  }
  if (w.dg_count > 0) {
    DAOGUAN& d = w.dg[w.dg_count - 1];
    d.x2 = x;
    d.y2 = y;
    // Shape 3 is kept level and shape 4 upright by taking one coordinate from the first end. From
    // (10, 20), a second press at (90, 35) ends shape 3 at (90, 20).
    if (d.shape == 3) d.y2 = d.y1;
    if (d.shape == 4) d.x2 = d.x1;
  }
  e.tube_pending = 0;
  w.sel_type = w.sel_index = 0;
  w.palette_type = 0;
  return true;
}

}  // namespace

bool cancel_pending_tube(World& w, EditingState& e) {
  if (e.tube_pending != 1 || w.palette_type != 1001) return false;
  if (w.dg_count > 0) {
    // The pending tube was already counted at the first press and is the last in the table. Its
    // number is given back too, so the next tube gets the same name.
    --w.dg_count;
    --w.dg_next_number;
    w.dg[w.dg_count] = DAOGUAN{};
  }
  e.tube_pending = 0;
  w.palette_type = 0;
  return true;
}

bool mousedown_left_create(World& w, EditingState& e, int x, int y, const CreationServices& s) {
  // The old selection is dropped whatever happens next, so a failed creation leaves nothing
  // selected.
  w.sel_type = w.sel_index = w.sel_part = 0;
  const int type = w.palette_type;
  if (type == 1001) return create_tube(w, e, x, y, s);
  if (type == 305) return create_balance(w, e, x, y, s);
  if (type == 318) return create_picture_object(w, e, x, y, s);
  if (type == 320) return create_alkali_metal(w, e, x, y, s);
  if (type == 1000) {
    int k = 0;
    while (k < 100 && w.zhu_shi_s_tab[k].in_use) ++k;
    if (k == 100) {
      if (s.show_message) s.show_message(26, "您已经使用完了100个注释。");
      w.palette_type = 0;  // given up, as a full table of apparatus is
      return false;
    }
    ZHU_SHI_S& t = w.zhu_shi_s_tab[k];
    t.in_use = 1;
    t.lines.clear();
    t.x = x;
    t.y = y;
    w.sel_type = 1000;
    w.sel_index = k;
    if (s.edit_annotation) s.edit_annotation(w, k);
    w.palette_type = 0;
    return true;
  }
  if (type == 2000) {
    int k = 0;
    while (k < 100 && w.button_tab[k].in_use) ++k;
    if (k == 100) {
      if (s.show_message) s.show_message(27, "您已经使用完了100个按钮对象。");
      w.palette_type = 0;  // given up, as a full table of apparatus is
      return false;
    }
    BUTTON& b = w.button_tab[k];
    b.caption = "按钮";
    b.x = x;
    b.y = y;
    w.sel_type = 2000;
    w.sel_index = k;
    const bool confirmed = s.edit_button && s.edit_button(w, k);
    // The slot is not marked in use by this code, so that is left to edit_button on confirming.
    // Otherwise it is freed here and can be given to the next button.
    if (!confirmed) b.in_use = 0;
    w.palette_type = 0;
    return confirmed;
  }
  if (type == 3000) {
    int k = 0;
    while (k < MAX_FUN_GRAPHS && w.fun_graph_tab[k].in_use) ++k;
    // k is the first free slot, and only slots 0 to 7 are given out, so a ninth curve is refused.
    if (k > 7) {
      if (s.show_message) s.show_message(29, "您已经用完了实验室中的函数对象。");
      w.palette_type = 0;  // given up, as a full table of apparatus is
      return false;
    }
    FUN_GRAPH& g = w.fun_graph_tab[k];
    g.in_use = 1;
    g.x = x;
    g.y = y;
    g.x_origin = 0.0;
    g.y_origin = 13.0;
    // A new 240 x 240 picture, cleared, with its grid.
    w.bitmap[static_cast<std::size_t>(k)] = std::make_shared<TBitmap>(240, 240);
    // The grid is drawn once the new bitmap is in place; curve k owns slot k of the bitmap table.
    w.ports.render->draw_fun_graph_grid(w, k);
    w.sel_type = 3000;
    w.sel_index = k;
    w.palette_type = 0;
    return true;
  }
  // The kinds with steps of their own (305, 318 and 320) have returned above, so what remains goes
  // through fill_kind.
  if (type < 101 || type > 320) return false;
  if (rq_table_full(w, 1, s)) return false;
  const int n = w.rq_count;
  begin_record(w, n, type, w.palette_variant, x, y, "容器", w.rq_next_number);
  if (!fill_kind(w, n, s)) {
    drop_record(w, n);
    return false;
  }
  // The pH test card has a precipitate set too (for its wet spot).
  if (is_reaction_vessel(type) || (type == 291 && w.rq[n].variant == 1)) w.ports.render->set_rq_buble_and_deposit(w, n);
  finish(w, e, n, x, y);
  return true;
}

}  // namespace reactsim

namespace reactsim {

bool load_rq_pictures(World& w, int n, const CreationServices& s) {
  RONGQI& r = w.rq[static_cast<std::size_t>(n)];
  if (r.type == 318) {
    // A picture object: its own file, read as at creation.
    auto pic = read_user_picture(user_picture_path(w, r.picture_file));
    if (!pic || pic->Empty()) {
      if (s.show_text) s.show_text(AnsiString("不能读取图片：") + r.picture_file);
      return false;
    }
    // Each slot gets a bitmap of its own, as at creation.
    for (const int base : {BMP_RQ_WORK, BMP_RQ_EXTRA, BMP_RQ}) {
      auto c = std::make_shared<TBitmap>();
      c->Assign(pic.get());
      w.bitmap[static_cast<std::size_t>(base + n)] = c;
    }
    return true;
  }
  if (r.type == 320) {
    auto pic = std::make_shared<TBitmap>(12, 12);
    pic->SetTransparent(true);
    pic->SetTransparentColor(static_cast<TColor>(0xffffff));
    w.bitmap[static_cast<std::size_t>(BMP_RQ_WORK + n)] = pic;
    return true;
  }
  // The kind's table sets fields as well as pictures: only the pictures stay.
  const RONGQI kept = r;
  const bool ok = fill_kind(w, n, s);
  // Restored whether or not the pictures were found. Otherwise fill_kind's starting values, such
  // as an unlit lamp or a ring with gauze, would replace the object's present state.
  w.rq[static_cast<std::size_t>(n)] = kept;
  return ok;
}

}  // namespace reactsim
