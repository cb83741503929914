/*
 * Rebuilds a scene from the text lines and picture blocks of a converted document.
 * LoadLegacyDocument splits the text part into Lines, holds the header's counts against the lines
 * present, then walks the records kind by kind while Reader takes one field after another from the
 * shared cursor. The records carry no field names, so the order of the reads is the format itself:
 * one read too many or too few shifts all that follows. Picture blocks come after the last record.
 * A failed check throws Damaged, and the world's page and scene are replaced only once the checks
 * are over.
 */
#include "lenssim/documents/legacy_document.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>

#include "lenssim/objects/factory.h"
#include "lenssim/objects/lenses.h"
#include "lenssim/objects/light_sources.h"
#include "lenssim/objects/media.h"
#include "lenssim/objects/object_support.h"
#include "lenssim/objects/pictures.h"
#include "lenssim/objects/tools.h"
#include "platform/vcl/jpeg.h"
#include "platform/vcl/streams.h"
#include "platform/vcl/sysutils.h"
#include "platform/win/locale.h"

namespace lenssim {

// A caption is stored on a single line, so its own breaks come as tags: "a<HC>b" gives "a", CR,
// "b". Within the last three characters compare sees a shorter piece, which cannot match.
AnsiString ReplaceLineBreakTags(const AnsiString& text) {
  const std::string& s = text.str();
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (s.compare(i, 4, "<HC>") == 0) {
      out += '\r';
      i += 4;
    } else {
      out += s[i++];
    }
  }
  return AnsiString(out);
}

// The size is tested first, so the subtraction cannot point before the data. The least that passes
// is 14 bytes, the length and the trailer with no text at all.
bool IsConvertedLayout(const std::uint8_t* data, std::size_t size) {
  return size >= std::size_t(4 + CONVERTED_TRAILER_SIZE) &&
         std::memcmp(data + size - CONVERTED_TRAILER_SIZE, CONVERTED_TRAILER, CONVERTED_TRAILER_SIZE) == 0;
}

namespace {

// Thrown by the checks below and caught in LoadLegacyDocument, where why becomes the outcome's
// reason. It does not derive from Exception, so the handler in read_picture lets it through
// unchanged.
struct Damaged {
  std::string why;
};

// The text part's lines and a cursor over them; every read is checked.
class Lines {
public:
  // CR LF, a lone CR and a lone LF each end one line. A last piece without a break still counts as
  // a line, while a break at the very end adds no empty one. Lines are numbered from 0.
  Lines(const std::uint8_t* p, std::size_t n) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (p[i] != '\r' && p[i] != '\n') continue;
      lines_.emplace_back(reinterpret_cast<const char*>(p) + start, i - start);
      if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n') ++i;
      start = i + 1;
    }
    if (start < n) lines_.emplace_back(reinterpret_cast<const char*>(p) + start, n - start);
  }
  std::size_t count() const { return lines_.size(); }
  const std::string& at(std::size_t i) const {
    if (i >= lines_.size()) throw Damaged{"line " + std::to_string(i) + " is missing"};
    return lines_[i];
  }
  int integer_at(std::size_t i) const {
    int v = 0;
    if (!TryStrToInt(AnsiString(at(i)).Trim(), v)) throw Damaged{"line " + std::to_string(i) + " is not an integer"};
    return v;
  }
  double real_at(std::size_t i, double limit = MAX_STORED_FLOAT) const {
    double v = 0;
    // The converter writes its reals with a point on every computer.
    DecimalSeparatorScope point('.');
    // The comparison is negated so that a NaN, for which it is false, is refused as well.
    if (!TryStrToFloat(AnsiString(at(i)).Trim(), v) || !(std::fabs(v) <= limit))
      throw Damaged{"line " + std::to_string(i) + " is not a number within bounds"};
    return v;
  }
  // The record's lines follow one by one: next() is the line after the last.
  std::size_t cursor = 44;
  std::size_t next() { return ++cursor; }
  // Skips n lines that must all be present.
  void skip(std::size_t n) {
    // Testing n by itself first keeps cursor + n from wrapping round. With 60 lines and the cursor
    // at 50, 9 lines can be skipped but 10 cannot.
    if (n > lines_.size() || cursor + n >= lines_.size()) throw Damaged{"a record runs past the last line"};
    cursor += n;
  }

private:
  std::vector<std::string> lines_;
};

// Red goes into the low byte, as in a Windows COLORREF: 255, 128, 0 gives 0x0080FF.
std::int32_t colour_of(int r, int g, int b) { return (r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16; }

// Record readers: each reads its lines from the cursor into a fresh object.
struct Reader {
  Lines& L;
  float real() { return float(L.real_at(L.next())); }
  FloatPoint point() {
    const float x = real();
    return {x, real()};
  }
  int integer() { return L.integer_at(L.next()); }
  bool flag() { return integer() != 0; }
  std::int32_t colour() {
    // Red and green are read ahead of the call because the order in which arguments are evaluated
    // is not fixed, and the three lines must be taken in turn.
    const int r = integer(), g = integer();
    return colour_of(r, g, integer());
  }
  // The limit applies to the stored radians, before the conversion; 3.14159 becomes about 180
  // degrees.
  float degrees() { return float(L.real_at(L.next(), MAX_LEGACY_ANGLE) * 180.0 / std::numbers::pi); }
};

void check_points(const FloatPoint* p, int n) {
  if (const AnsiString bad = check_extent(p, n); !bad.IsEmpty()) throw Damaged{bad.str()};
}

void read_lamp(Reader& r, LampHouse& o, bool parallel) {
  o.P0() = r.point();
  o.P1() = r.point();
  if (parallel) {
    o.RaySpacing = r.real();
    o.RayTemplate.IndexFactor = r.real();
    o.LineColor = r.colour();
    const int n = r.integer();
    if (n < 0) throw Damaged{"negative ray count"};
    // The ray lines of the old format are skipped; they must be there.
    r.L.skip(std::size_t(n) * 9);
    // The skip goes by the stored n, so the cursor reaches the next record, while the object's own
    // count is held within bounds. A stored 0 skips nothing and gives one ray.
    o.RayCount = std::clamp(n, 1, MAX_BEAM_RAYS);
  } else {
    o.RayTemplate.IndexFactor = r.real();
    o.LineColor = o.RayTemplate.Color = r.colour();
  }
  const FloatPoint ends[2] = {o.P0(), o.P1()};
  check_points(ends, 2);
}

template <int N>
void read_fill(Reader& r, Prism<N>& o) {
  o.Index = r.real();
  o.LineColor = r.colour();
  // The fill colour is one packed integer on a single line, unlike the line colour with its three.
  o.FillColor = r.integer();
  o.Filled = r.flag();
}

// Only two opposite corners are stored. From (10, 20) and (50, 80) the other two become (50, 20)
// and (10, 80), so the corners run round the box in order.
void read_box(Reader& r, std::array<FloatPoint, 4>& c) {
  c[0] = r.point();
  c[2] = r.point();
  c[1] = {c[2].X, c[0].Y};
  c[3] = {c[0].X, c[2].Y};
  check_points(c.data(), 4);
}

// Lenses and mirrors share this layout, but only a lens has the index and the two fill lines. With
// the name line that makes 16 lines for a lens and 13 for a mirror, as FIXED_LINES says.
void read_arc(Reader& r, ArcElement& o, bool lens) {
  o.Centre = r.point();
  o.EndPoints[0] = r.point();
  o.EndPoints[1] = r.point();
  o.StartAngle = r.degrees();
  o.EndAngle = r.degrees();
  // The difference keeps its sign: 30 to 120 gives 90, and 120 to 30 gives -90.
  o.Sweep = o.EndAngle - o.StartAngle;
  o.Radius = r.real();
  if (lens) o.Index = r.real();
  o.LineColor = r.colour();
  if (lens) {
    o.FillColor = r.integer();
    o.Filled = r.flag();
  }
  const FloatPoint pts[3] = {o.Centre, o.EndPoints[0], o.EndPoints[1]};
  check_points(pts, 3);
  if (!(std::fabs(o.Radius) <= MAX_OBJECT_EXTENT)) throw Damaged{"arc radius out of range"};
}

void read_concave(Reader& r, Concave& o) {
  o.Centre = r.point();
  o.Corners[0] = r.point();
  // The corners are stored in the order 0, 3, 1, 2, so these reads must not be sorted by index.
  o.Corners[3] = r.point();
  o.Corners[1] = r.point();
  o.Corners[2] = r.point();
  o.StartAngle = r.degrees();
  o.EndAngle = r.degrees();
  o.Sweep = o.EndAngle - o.StartAngle;
  o.Radius = r.real();
  o.Index = r.real();
  o.Thickness = r.real();
  o.LineColor = r.colour();
  o.FillColor = r.integer();
  o.Filled = r.flag();
  check_points(o.Corners.data(), 4);
  if (!(std::fabs(o.Radius) <= MAX_OBJECT_EXTENT) || !(std::fabs(o.Thickness) <= MAX_OBJECT_EXTENT))
    throw Damaged{"lens radius or thickness out of range"};
}

void read_ideal(Reader& r, IdealLens& o) {
  o.LensPoints[0] = r.point();
  o.LensPoints[1] = r.point();
  o.FocalLength = r.real();
  o.LineColor = r.colour();
  // Four lines of the record are not used, but the cursor must still pass them to end on the
  // record's last line.
  r.L.skip(4);
  check_points(o.LensPoints.data(), 2);
  // Called once both lens points and the focal length are in place.
  o.PlaceFocalPoints();
}

void read_caption(Reader& r, DrawString& o) {
  read_box(r, o.Corners);
  o.SetListText(ReplaceLineBreakTags(AnsiString(r.L.at(r.L.next()))));
  const double size = r.L.real_at(r.L.next());
  // The upper bound leaves room for a fraction, which int() drops below: a size just under
  // MAX_TEXT_FONT_SIZE + 1 ends as MAX_TEXT_FONT_SIZE.
  if (size < MIN_TEXT_FONT_SIZE || size >= MAX_TEXT_FONT_SIZE + 1) throw Damaged{"font size out of range"};
  o.TextFont.SetSize(int(size));
  o.TextFont.Name = AnsiString(r.L.at(r.L.next())).Trim();
  o.TextFont.Color = r.colour();
  o.Framed = 0;
}

// Reads the picture block at pos into the picture; pos moves behind it.
void read_picture(const std::uint8_t* data, std::size_t end, std::size_t& pos, bool jpeg, DrawImage& o) {
  // The caller keeps pos at or before end, so the subtraction cannot wrap; the same holds again
  // after each block. The four bytes read here are the length of a JPEG block, while for a BMP
  // they are passed over.
  if (end - pos < 4) throw Damaged{"a picture block is missing"};
  std::int32_t m;
  std::memcpy(&m, data + pos, 4);
  pos += 4;
  try {
    if (jpeg) {
      if (m < 0 || std::size_t(m) > end - pos) throw Damaged{"a JPEG block runs past the end"};
      TJPEGImage j;
      j.LoadFromBytes(data + pos, std::size_t(m));
      j.AssignTo(&o.Picture.make());
      pos += std::size_t(m);
    } else {
      // The BMP file's own header gives its extent.
      if (end - pos < 14 || data[pos] != 'B' || data[pos + 1] != 'M') throw Damaged{"a BMP block is not a BMP file"};
      std::uint32_t n;
      std::memcpy(&n, data + pos + 2, 4);
      // The file size in the BMP header must cover at least the 14-byte file header and stay
      // within the block area, since it decides both how much is copied and where the next block
      // starts.
      if (n < 14 || n > end - pos) throw Damaged{"a BMP block runs past the end"};
      TMemoryStream s;
      s.WriteBuffer(data + pos, int(n));
      s.SetPosition(0);
      o.Picture.make().LoadFromStream(s);
      pos += n;
    }
  } catch (const Exception& e) { throw Damaged{"picture block: " + std::string(e.Message().c_str())}; }
  o.HasPicture = 1;
}

// The count lines 3 to 20, kinds A to R.
constexpr int KINDS = 18;
// Lines per record, the name line included, but without the variable part that kinds 13 and 15
// add. A kind whose CLASS_OF entry is nullptr makes no object, and its lines are passed over.
constexpr int FIXED_LINES[KINDS] = {9, 11, 13, 16, 21, 13, 13, 13, 13, 8, 11, 11, 11, 13, 11, 11, 9, 8};
constexpr const char* CLASS_OF[KINDS] = {
    "LampHouse",    "FourPrism",       "ThreePrism",    "Magnifier",  "Concave",    "IdealMagnifier",
    "IdealConcave", "ConvexityMirror", "ConcaveMirror", "FlatMirror", "OPticsLine", "DrawString",
    "Protractor",   nullptr,           nullptr,         "LampHouse",  nullptr,      "DrawImage"};

// The casts are unchecked, so each case must use the class that CLASS_OF names for the kind, or a
// base of it. Kind 17 is read by the caller, which has to queue its picture.
void read_record(int kind, Reader& r, DrawObjectUnit& obj) {
  switch (kind) {
    case 0: read_lamp(r, static_cast<LampHouse&>(obj), false); break;
    case 1: {
      auto& o = static_cast<FourPrism&>(obj);
      o.Vertices[0] = r.point();
      o.Vertices[2] = r.point();
      o.Vertices[1] = {o.Vertices[2].X, o.Vertices[0].Y};
      o.Vertices[3] = {o.Vertices[0].X, o.Vertices[2].Y};
      check_points(o.Vertices.data(), 4);
      read_fill(r, o);
      break;
    }
    case 2: {
      auto& o = static_cast<ThreePrism&>(obj);
      for (auto& v : o.Vertices) v = r.point();
      check_points(o.Vertices.data(), 3);
      read_fill(r, o);
      break;
    }
    case 3: read_arc(r, static_cast<ArcElement&>(obj), true); break;
    case 4: read_concave(r, static_cast<Concave&>(obj)); break;
    case 5:
    case 6: read_ideal(r, static_cast<IdealLens&>(obj)); break;
    case 7:
    case 8: read_arc(r, static_cast<ArcElement&>(obj), false); break;
    case 9: {
      auto& o = static_cast<FlatMirror&>(obj);
      o.Points[0] = r.point();
      o.Points[1] = r.point();
      o.LineColor = r.colour();
      check_points(o.Points.data(), 2);
      break;
    }
    case 10: {
      auto& o = static_cast<OPticsLine&>(obj);
      o.LineData.Point1 = r.point();
      o.LineData.Point2 = r.point();
      o.LineColor = r.colour();
      o.ShowLength = r.flag();
      o.Spare = std::int32_t(r.real());
      // The stored flag has the opposite sense: 0 makes the line solid.
      o.Solid = !r.flag();
      const FloatPoint pts[2] = {o.LineData.Point1, o.LineData.Point2};
      check_points(pts, 2);
      break;
    }
    case 11: read_caption(r, static_cast<DrawString&>(obj)); break;
    case 12: {
      auto& o = static_cast<Protractor&>(obj);
      // The points are stored last to first.
      o.Points[2] = r.point();
      o.Points[1] = r.point();
      o.Points[0] = r.point();
      o.LineColor = r.colour();
      r.L.skip(1);
      check_points(o.Points.data(), 3);
      break;
    }
    case 15: read_lamp(r, static_cast<LampHouse&>(obj), true); break;
    default: break;
  }
}

// The skip-first-draw flag of every class read here.
void draw_at_once(DrawObjectUnit& o) {
  // A cast that does not fit gives null and is passed over, so the caller need not tell the kind.
  if (auto* p = dynamic_cast<BeamSource*>(&o)) p->SkipNextDraw = 0;
  if (auto* p = dynamic_cast<FlatMirror*>(&o)) p->SkipNextDraw = 0;
  if (auto* p = dynamic_cast<OPticsLine*>(&o)) p->SkipNextDraw = 0;
  if (auto* p = dynamic_cast<Prism<3>*>(&o)) p->SkipFirstDraw = 0;
  if (auto* p = dynamic_cast<Prism<4>*>(&o)) p->SkipFirstDraw = 0;
  if (auto* p = dynamic_cast<ArcElement*>(&o)) p->SkipFirstDraw = 0;
  if (auto* p = dynamic_cast<Concave*>(&o)) p->SkipFirstDraw = 0;
  if (auto* p = dynamic_cast<IdealLens*>(&o)) p->SkipFirstDraw = 0;
  if (auto* p = dynamic_cast<DrawString*>(&o)) p->SkipFirstDraw = 0;
  if (auto* p = dynamic_cast<DrawImage*>(&o)) p->SkipFirstDraw = 0;
}

}  // namespace

LegacyOutcome LoadLegacyDocument(World& w, TCanvas* canvas, const std::uint8_t* data, std::size_t size) {
  LegacyOutcome out;
  if (!IsConvertedLayout(data, size)) return out;
  // Set ahead of the reading, so that the handler has only the reason to add; Read replaces it at
  // the very end.
  out.result = LegacyOutcome::Damaged;
  std::vector<std::unique_ptr<DrawObjectUnit>> scene;
  TNewPage page;
  try {
    // The text comes first, then the picture blocks, the four length bytes and the trailer. end is
    // where the picture blocks must stop, and the length may not reach past it.
    const std::size_t end = size - 4 - CONVERTED_TRAILER_SIZE;
    std::int32_t length;
    std::memcpy(&length, data + end, 4);
    if (length < 0 || std::size_t(length) > end) throw Damaged{"the text part's length is out of range"};
    Lines L(data, std::size_t(length));
    if (L.integer_at(1) != 5) throw Damaged{"the format number is not 5"};
    int counts[KINDS];
    std::size_t lines_needed = 45, objects = 0;
    for (int k = 0; k < KINDS; ++k) {
      counts[k] = L.integer_at(3 + k);
      // A count beyond the lines present cannot be read: refuse it before
      // anything is made.
      if (counts[k] < 0 || std::size_t(counts[k]) > L.count()) throw Damaged{"count of kind " + std::to_string(k)};
      // One lamp of kind 0 and one flat mirror need 45 + 9 + 8 = 62 lines. The variable lines of
      // kinds 13 and 15 are not in this sum; skip checks them when they are reached.
      lines_needed += std::size_t(counts[k]) * FIXED_LINES[k];
      if (CLASS_OF[k]) objects += std::size_t(counts[k]);
    }
    if (lines_needed > L.count()) throw Damaged{"the counts need more lines than the text part holds"};
    if (objects > std::size_t(MAX_LEGACY_OBJECTS)) throw Damaged{"too many objects"};
    const int origin_x = L.integer_at(25), origin_y = L.integer_at(26);
    // The value is not used, but a line that is missing or no integer still refuses the document.
    L.integer_at(28);
    page.DrawNormals = L.integer_at(29) != 0;
    page.DrawReverseLines = L.integer_at(31) != 0;
    const std::int32_t env = L.integer_at(36);
    // Only a colour with all three channels above 200 is toned down: 0xFFFFFF becomes 0xC8C8C8,
    // 200 in each, while 0x00FFFF stays because one channel is 0.
    const bool light = (env & 0xFF) > 200 && (env >> 8 & 0xFF) > 200 && (env >> 16 & 0xFF) > 200;
    page.EnvironmentColor = light ? 0xC8C8C8 : env;
    if (L.integer_at(41) != 0) {
      auto frame = CreateObjectByName("ReferenceFrame", canvas, w);
      auto& f = static_cast<ReferenceFrame&>(*frame);
      if (std::abs(double(origin_x)) > MAX_STORED_FLOAT || std::abs(double(origin_y)) > MAX_STORED_FLOAT)
        throw Damaged{"frame origin out of range"};
      f.Origin = {float(origin_x), float(origin_y)};
      f.Visible = true;
      // The frame is shown: the page says so too, as the Open command
      // makes the frame's visibility follow the page.
      page.ShowAxes = 1;
      scene.push_back(std::move(frame));
    }
    Reader r{L};
    // The pointers stay valid while scene grows, because it holds the objects through unique_ptr
    // and moves only the owners.
    std::vector<std::pair<DrawImage*, std::size_t>> pictures;
    for (int k = 0; k < KINDS; ++k) {
      for (int i = 0; i < counts[k]; ++i) {
        const std::size_t first = L.cursor + 1;
        if (k == 13) {  // obsolete point source: line 13 gives n, then 9·n lines
          L.skip(12);
          const int n = L.integer_at(L.next());
          if (n < 0) throw Damaged{"negative line count"};
          L.skip(std::size_t(n) * 9);
          continue;
        }
        if (!CLASS_OF[k]) {
          L.skip(FIXED_LINES[k]);
          continue;
        }
        auto obj = CreateObjectByName(CLASS_OF[k], canvas, w);
        L.next();  // line 1: the object's name, not used
        if (k == 17) {
          auto& o = static_cast<DrawImage&>(*obj);
          read_box(r, o.Corners);
          o.Filled = r.flag();
          o.FillColor = r.integer();
          pictures.emplace_back(&o, std::size_t(r.integer() == 1));
        } else {
          read_record(k, r, *obj);
        }
        if (L.cursor != first + FIXED_LINES[k] - 1 && k != 15) throw Damaged{"record length"};
        draw_at_once(*obj);
        scene.push_back(std::move(obj));
      }
    }
    // The blocks carry no number of their own. They follow the text in the order of the picture
    // records, and pos passes from one to the next.
    std::size_t pos = std::size_t(length);
    for (auto& [image, jpeg] : pictures) read_picture(data, end, pos, jpeg != 0, *image);
    const char* obsolete[3] = {"点光源", "物体", "白屏"};
    const int obsolete_kind[3] = {13, 14, 16};
    std::string notice;
    for (int i = 0; i < 3; ++i)
      if (counts[obsolete_kind[i]] > 0) notice += std::string(obsolete[i]) + ",";
    // Each name brings its own comma, so counts in kinds 13 and 16 give "点光源,白屏," before the
    // closing words.
    if (!notice.empty()) out.notice = AnsiString(notice + "等工具已过时,在此版本中不能用.");
  } catch (const Damaged& d) {
    out.reason = AnsiString(d.why);
    return out;
  }
  // File name and saved flag must be taken over before the assignment below overwrites the old
  // page.
  page.FileName = w.Page.FileName;
  page.Saved = w.Page.Saved;
  w.Page = page;
  w.HighQualityDrawing = false;
  SetLensGroupHighQuality(w, page);
  SetImageGroupHighQuality(w, page);
  w.SceneList.Clear();
  // release() gives up ownership, so the scene vector no longer destroys the objects now in the
  // list.
  for (auto& o : scene) w.SceneList.Append(o.release());
  // Runs after the loop, when the scene list holds the new objects, among them the frame if there
  // is one.
  TakeAxisOriginFromScene(w);
  out.result = LegacyOutcome::Read;
  return out;
}

}  // namespace lenssim
