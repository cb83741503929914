/*
 * Moves page settings between three places: the property form's text rows, the page and World, and
 * the fixed-size stored record. Showing fills the rows and applying parses them back, finding each
 * by its translated caption, so both must use the same ids and language. Tool line width and angle
 * display live in World, though they are edited here; only the angle flag also travels in the
 * record.
 */
#include "lenssim/model/page.h"

#include "lenssim/model/draw_object_unit.h"
#include "lenssim/model/record_layouts.h"
#include "platform/lang/translate.h"
#include "platform/vcl/sysutils.h"

namespace lenssim {

namespace {

// The order here is the stored order and must match page_addrs entry for entry. The widths add up
// as 5 + 8 + 3 + 12 + 4 + 76 = 108.
inline constexpr std::array<RecordField, 13> PAGE_FIELDS{
    F32(),    U8(),  I32(), I32(), U8(), U8(),
    U8(),     I32(), I32(), I32(), U8(), BYTES(3),  // angle texts: lowest byte, then three bytes kept as read
    BYTES(76)};
static_assert(fixed_size(PAGE_FIELDS) == PAGE_RECORD_SIZE);
static_assert(offset_of(PAGE_FIELDS, 2) == 5 && offset_of(PAGE_FIELDS, 4) == 13);
static_assert(offset_of(PAGE_FIELDS, 7) == 16 && offset_of(PAGE_FIELDS, 10) == 28);
static_assert(offset_of(PAGE_FIELDS, 12) == 32);

// The angle flag comes in separately because it belongs to World. The pointers lead into p and
// angles, so both must outlive the array's use.
std::array<void*, 13> page_addrs(TNewPage& p, std::uint8_t* angles) {
  return {&p.ReservedValue, &p.HighQuality,   &p.RayWidth,    &p.EnvironmentColor, &p.DrawNormals, &p.DrawReverseLines,
          &p.ShowAxes,      &p.ReservedColor, &p.NormalColor, &p.ReverseLineColor, angles,         p.AngleHigh.data(),
          p.Reserved.data()};
}

void add_row(PropertyList& g, const AnsiString& key, const AnsiString& value, EditStyle style,
             std::vector<AnsiString> picks = {}) {
  g.InsertRow(key, value);
  // The row is looked up again by its key, so captions must be distinct within the form.
  ItemProp* p = g.ItemProps(key);
  p->Style = style;
  p->ReadOnly = true;
  p->PickList = std::move(picks);
}

}  // namespace

// Returns the dialog's modal result and applies nothing itself; ApplyProperties reads the same
// rows afterwards.
int TNewPage::ShowProperties(World& w) {
  TShowPropertiesFrm& f = w.PropertiesForm();
  PropertyList& g = f.ShowProperTiesList;
  g.Clear();
  f.Caption = Translate(101, "页面设置属性");
  const std::vector<AnsiString> yes_no{Translate(55, "是"), Translate(56, "否")};
  const std::vector<AnsiString> widths{"1", "2", "3"};
  // Inserted bottom row first: each row goes on top.
  add_row(g, Translate(188, "是否显示角度"), YesNoText(w.ShowAngles), EditStyle::PickList, yes_no);
  add_row(g, Translate(102, "是否显示坐标轴"), YesNoText(ShowAxes), EditStyle::PickList, yes_no);
  add_row(g, Translate(103, "是否使用高质图画(不推荐)"), YesNoText(HighQuality), EditStyle::PickList, yes_no);
  add_row(g, Translate(104, "发出光线的宽度"), IntToStr(RayWidth), EditStyle::PickList, widths);
  add_row(g, Translate(105, "所有工具线的宽度"), IntToStr(w.ToolLineWidth), EditStyle::PickList, widths);
  add_row(g, Translate(106, "是否画反向延长线"), YesNoText(DrawReverseLines), EditStyle::PickList, yes_no);
  add_row(g, Translate(107, "是否画法线"), YesNoText(DrawNormals), EditStyle::PickList, yes_no);
  // Colours are shown as decimal integers, the form ApplyProperties parses: 0xCACACA appears as
  // 13290186.
  add_row(g, Translate(108, "周围环境颜色"), IntToStr(EnvironmentColor), EditStyle::Ellipsis);
  add_row(g, Translate(109, "反向延长线的颜色"), IntToStr(ReverseLineColor), EditStyle::Ellipsis);
  add_row(g, Translate(110, "法线的颜色"), IntToStr(NormalColor), EditStyle::Ellipsis);
  return f.ShowModal();
}

bool TNewPage::ApplyProperties(World& w) {
  const PropertyList& g = w.PropertiesForm().ShowProperTiesList;
  // Colour and width cells are filled by their editors only; a cell that
  // still holds something else is refused instead of escaping as an error.
  auto integer = [&](int id, const char* def, std::int32_t& out) {
    const AnsiString key = Translate(id, def);
    int v;
    // out is written only after a successful parse, so a refused cell leaves its own setting
    // alone.
    if (!TryStrToInt(g.Value(key), v)) {
      w.Message(key + Translate(115, ",不是有用的整数,请输入一个整数."));
      return false;
    }
    out = v;
    return true;
  };
  std::int32_t env = 0;
  if (!integer(108, "周围环境颜色", env)) return false;
  // A near-white background is replaced by light grey, but only when all three channels exceed
  // 200: 0xFFFFFF becomes 0xC8C8C8, while 0xFFFFC8 is kept.
  EnvironmentColor = (GetRValue(env) > 200 && GetGValue(env) > 200 && GetBValue(env) > 200) ? 0xC8C8C8 : env;
  std::int32_t width = w.ToolLineWidth;
  // The chain stops at the first bad cell, so the user gets one message. The tool width waits in a
  // local until every number has parsed.
  if (!integer(109, "反向延长线的颜色", ReverseLineColor) || !integer(110, "法线的颜色", NormalColor) ||
      !integer(105, "所有工具线的宽度", width) || !integer(104, "发出光线的宽度", RayWidth))
    return false;
  w.ToolLineWidth = width;
  auto yes = [&](int id, const char* def) { return ParseYesNo(g.Value(Translate(id, def))); };
  DrawNormals = yes(107, "是否画法线");
  DrawReverseLines = yes(106, "是否画反向延长线");
  w.HighQualityDrawing = yes(103, "是否使用高质图画(不推荐)");
  w.ShowAngles = yes(188, "是否显示角度");
  // Must precede the two group setters, which copy the flag from the page.
  HighQuality = w.HighQualityDrawing;
  SetLensGroupHighQuality(w, *this);
  SetImageGroupHighQuality(w, *this);
  ShowAxes = yes(102, "是否显示坐标轴");
  // The axes are an ordinary scene object and may be absent, in which case only the page's flag
  // changes.
  if (DrawObjectUnit* axes = FindObjectByName(w, "ReferenceFrame")) axes->Visible = ShowAxes != 0;
  SetLineWidthOfScene(w, w.ToolLineWidth);
  return true;
}

bool TNewPage::SaveToStream(World& w, TStream& s) const {
  // The address list needs writable pointers, which a const page cannot give, so a copy is
  // written.
  TNewPage copy = *this;
  std::uint8_t angles = w.ShowAngles ? 1 : 0;
  RecordWriter wr(s);
  write_fields(wr, PAGE_FIELDS, page_addrs(copy, &angles));
  return true;
}

bool TNewPage::LoadFromStream(World& w, TStream& s, AnsiString* reason) {
  // Decoding goes into a copy, so a record refused below leaves both the page and World as they
  // were.
  TNewPage copy = *this;
  std::uint8_t angles = 0;
  try {
    RecordReader r(s);
    read_fields(r, PAGE_FIELDS, page_addrs(copy, &angles));
  } catch (const DocumentDamaged& e) {
    if (reason) *reason = AnsiString("page record: ") + e.what();
    return false;
  }
  // A width no pen draws would take every ray off the bench: the same bound
  // as the objects' own line widths.
  if (copy.RayWidth < 0 || copy.RayWidth > MAX_LINE_WIDTH) {
    if (reason) *reason = "page record: ray width out of range";
    return false;
  }
  // The record holds neither the file name nor the saved flag, so the page keeps its own.
  copy.FileName = FileName;
  copy.Saved = Saved;
  *this = copy;
  w.ShowAngles = angles != 0;
  return true;
}

void SetLensGroupHighQuality(World& w, const TNewPage& page) { w.LensGroupHighQuality = page.HighQuality != 0; }
void SetImageGroupHighQuality(World& w, const TNewPage& page) { w.ImageGroupHighQuality = page.HighQuality != 0; }

}  // namespace lenssim
