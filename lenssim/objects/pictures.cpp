/*
 * Implements a text annotation and an inserted picture, two scene objects that share one
 * four-corner box for creating, dragging, hit testing and drawing handles. A press fixes corner 0,
 * each drag step redraws a rubber band, and the release settles the box and shows its handles.
 * Later, hit_box records the grabbed handle that Move then drags. Property rows are filled from
 * the fields and read back through checks meant to keep the object readable once saved. Saving
 * brings the stored form up to date before writing it, and loading rebuilds the working font, text
 * or bitmap from what was read, so both sides must keep the same field order.
 */
#include "lenssim/objects/pictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/vcl/fileutils.h"
#include "platform/vcl/jpeg.h"

namespace lenssim {

// ---------------------------------------------------------------- boxes

BoxObject::BoxObject(TCanvas* canvas, World& w) : DrawObjectUnit(canvas, w) { HandleCount = 4; }

// Corner 0 stays put and corners 1 and 3 are derived, so a press at (10, 20) with m at (50, 60)
// gives corner 1 = (50, 20) and corner 3 = (10, 60). m may lie left of or above the press point;
// the corners are not sorted here, which is why drawing goes through NormalizeRect.
void BoxObject::set_opposite(FloatPoint m) {
  Corners[2] = m;
  Corners[1] = {m.X, Corners[0].Y};
  Corners[3] = {Corners[0].X, m.Y};
}

// Mode 1 drags the handle hit_box left in ActiveHandle, mode 2 moves the box by the step DragDelta
// gives, and mode 3 takes (x, y) itself as the offset.
void BoxObject::Move(int mode, int x, int y) {
  int dx, dy;
  const FloatPoint m{float(x), float(y)};
  if (mode == 1) {
    const int k = ActiveHandle;
    if (k < 0 || k > 3 || Corners[k] == m) return;
    // XN names the corner sharing corner k's x, YN the one sharing its y. Dragging corner 1 to
    // (60, 5) sets corner 2's X to 60 and corner 0's Y to 5; corner 3 stays, so the box remains
    // axis-parallel.
    static constexpr int XN[4] = {3, 2, 1, 0}, YN[4] = {1, 0, 3, 2};
    Corners[k] = m;
    Corners[XN[k]].X = m.X;
    Corners[YN[k]].Y = m.Y;
  } else if (mode == 2) {
    if (DragDelta(x, y, dx, dy)) MovePoints(Corners.data(), 4, dx, dy);
  } else if (mode == 3) {
    MovePoints(Corners.data(), 4, x, y);
  }
}

bool BoxObject::HitTestRect(int x1, int y1, int x2, int y2) {
  return closed_outline_meets_rect(Corners.data(), 4, x1, y1, x2, y2);
}

// Gives 1 on a handle, 2 inside the box and 0 elsewhere. Handles are tried after the interior and
// win over it, so a corner can be grabbed from either side of the frame. ActiveHandle is cleared
// first, so a miss leaves -1 and Move's mode 1 does nothing.
int BoxObject::hit_box(int x, int y) {
  ActiveHandle = -1;
  const FloatPoint p{float(x), float(y)};
  int result = PointInBox(p, Corners[0].X, Corners[0].Y, Corners[2].X, Corners[2].Y) ? 2 : 0;
  for (int k = 0; k < 4; ++k)
    if (PointDistance(p, Corners[k]) < HandleSize / 2) {
      ActiveHandle = k;
      return 1;
    }
  return result;
}

void BoxObject::outline() {
  const auto pts = MakeIntPolygon(Corners.data(), 4, true);
  // Polyline does not close a figure by itself, so the four corners need a fifth point that
  // returns to the first.
  Canvas->Polyline(pts.data(), 5);
}

void BoxObject::handles_with_outline() {
  Canvas->Pen->Width = LineWidth;
  Canvas->Pen->Style = psSolid;
  // The box of a selected object is red; the handle squares keep their
  // blue frame.
  Canvas->Pen->Color = HighlightColor;
  // Creating an object can leave the pen in XOR mode, in which this box would invert the pixels
  // under it instead of showing its own colour.
  Canvas->Pen->Mode = pmCopy;
  Canvas->Brush->Style = bsClear;
  outline();
  SetHandlePen();
  for (const auto& c : Corners) DrawHandleSquare(c);
}

// ---------------------------------------------------------------- DrawString

DrawString::DrawString(TCanvas* canvas, World& w) : BoxObject(canvas, w) {
  TypeName = "DrawString";
  PlaceholderText = Translate(165, "在此输入文字");
  TextLines = {PlaceholderText};
  TextFont.Color = clOlive;
}

// The last line gets its CR LF too: "ab" and "c" give 7 bytes. This is also the form that is
// saved, so the text limit counts these line ends.
AnsiString DrawString::ListText() const {
  AnsiString t;
  for (const auto& l : TextLines) t += l + "\r\n";
  return t;
}

// Takes CR LF, a lone CR or a lone LF as one line end and keeps blank lines: "a\r\n\r\nb" gives
// "a", "" and "b". A break at the very end adds no further line, so the output of ListText splits
// back into the same lines. An empty text leaves no lines at all.
void DrawString::SetListText(const AnsiString& text) {
  TextLines.clear();
  const std::string& s = text.str();
  std::size_t start = 0;
  while (start < s.size()) {
    std::size_t end = s.find_first_of("\r\n", start);
    if (end == std::string::npos) end = s.size();
    TextLines.emplace_back(s.substr(start, end - start));
    if (end < s.size() && s[end] == '\r' && end + 1 < s.size() && s[end + 1] == '\n') ++end;
    start = end + 1;
  }
}

namespace {
AnsiString trimmed_text(const AnsiString& t) {
  const std::string& s = t.str();
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return AnsiString();
  const auto last = s.find_last_not_of(" \t\r\n");
  return AnsiString(s.substr(first, last - first + 1));
}
}  // namespace

void DrawString::Draw(int mode) {
  SetDrawPen(mode);
  // The flag starts at 1 and is used up by the first call in either mode. During creation that
  // call is the one in DragCreate meant to go over the previous band, when there is none yet.
  if (SkipFirstDraw) {
    SkipFirstDraw = 0;
    return;
  }
  if (mode == 1) {
    outline();
    return;
  }
  if (Framed) outline();
  // The box may have been dragged up or to the left, so its sides are put in order first. The
  // two-pixel inset then starts the fill and the text inside the frame's left and top lines.
  TRect r = NormalizeRect(TRect{int(Corners[0].X), int(Corners[0].Y), int(Corners[2].X), int(Corners[2].Y)});
  r.Left += 2;
  r.Top += 2;
  Canvas->Brush->Style = Filled ? bsSolid : bsClear;
  Canvas->Brush->Color = FillColor;
  // The canvas's font is given back as it was found: what is drawn after the
  // annotation (the imaging system's labels) then looks the same whether the
  // annotation was made, pasted or read from a document, instead of taking
  // whatever font the canvas had at that moment.
  const TFont found = *Canvas->Font;
  *Canvas->Font = TextFont;
  // ListText ends every line with CR LF, so the text has to be trimmed before it can equal the
  // prompt.
  const AnsiString t = trimmed_text(ListText());
  if (t.IsEmpty() || t == PlaceholderText) {
    // Drawing changes the object here: a blank text becomes the prompt in TextLines, and so also
    // in what is saved or shown in the grid.
    SetListText(PlaceholderText);
    const AnsiString text = PlaceholderText;
    const int w = Canvas->TextWidth(text), h = Canvas->TextHeight(text);
    const FloatPoint c = MidPoint(Corners[0], Corners[2]);
    Canvas->TextRect(r, int(c.X - w / 2), int(c.Y - h / 2), text);
  } else {
    const int h = Canvas->TextHeight(ListText());
    if (Filled) Canvas->FillRect(r);
    // TextRect with a solid brush paints its whole rectangle. Every line is given the same r, so
    // the background is filled once above and the brush cleared, or each line would wipe out the
    // ones before it.
    Canvas->Brush->Style = bsClear;
    for (std::size_t i = 0; i < TextLines.size(); ++i)
      Canvas->TextRect(r, r.Left + 2, r.Top + int(i) * h, TextLines[i]);
  }
  *Canvas->Font = found;
  Canvas->Font->Style = TFontStyles();
}

void DrawString::DrawHandles() { handles_with_outline(); }

// Draws over the band at its old place, moves the corner, then draws the band at the new one. The
// corner must not change before the first call, which needs the old outline.
void DrawString::DragCreate(int x, int y) {
  Draw(1);
  set_opposite({float(x), float(y)});
  Draw(1);
}

void DrawString::EndCreate(int x, int y) {
  set_opposite({float(x), float(y)});
  DrawHandles();
}

std::unique_ptr<DrawObjectUnit> DrawString::Clone() const {
  auto c = std::make_unique<DrawString>(*this);
  // The prompt is looked up again for the copy instead of being carried over, while the text lines
  // stay as copied.
  c->PlaceholderText = Translate(165, "在此输入文字");
  return c;
}

// Rows stack upwards, so the grid reads from the top: text, font, frame, background, background
// colour.
int DrawString::ShowProperties() {
  World& w = world();
  RowWriter g(w, Translate(171, "注释属性"));
  g.colour(Translate(167, "背景颜色"), FillColor);
  g.yes_no(Translate(169, "是否有背景"), Filled);
  g.yes_no(Translate(170, "是否有边框"), Framed);
  // The font row is filled with the font in words, so that an OK on rows left
  // as shown is no change.
  g.picked(Translate(172, "设置字体"), Translate(143, "大小:") + IntToStr(TextFont.Size()) + ";" +
                                           Translate(58, "颜色:") + IntToStr(int(TextFont.Color)) + ";..........");
  g.ellipsis_text(Translate(166, "编辑字符串"), trimmed_text(ListText()));
  // ApplyProperties takes the font from this dialog and not from the row's words, so it must hold
  // the object's font before the grid is shown.
  w.PropertiesForm().FontDialog = TextFont;
  return g.show();
}

bool DrawString::ApplyProperties() {
  RowReader r(world());
  const TFont& f = world().PropertiesForm().FontDialog;
  // The font dialog lets a size be typed beyond what a saved document keeps;
  // such a font would make the whole document unreadable once saved.
  if (f.Size() < MIN_TEXT_FONT_SIZE || f.Size() > MAX_TEXT_FONT_SIZE) {
    static_assert(MIN_TEXT_FONT_SIZE == 1 && MAX_TEXT_FONT_SIZE == 512, "the message names the bounds");
    r.message(Translate(196, "字体大小应在1到512之间,请重新选择字体."));
    return false;
  }
  // The text as it is stored (each line ends with CR LF): a longer one
  // would be saved but make the document unreadable.
  const std::vector<AnsiString> lines = TextLines;
  // An emptied text is the prompt again, as the drawing would make it.
  const AnsiString typed = r.value(Translate(166, "编辑字符串"));
  SetListText(trimmed_text(typed).IsEmpty() ? PlaceholderText : typed);
  // The length is checked after splitting because storing can lengthen a text: "a\nb" is 3 bytes
  // as typed but 6 as "a\r\nb\r\n". The old lines are put back when it is refused.
  if (ListText().Length() > MAX_TEXT_BYTES) {
    static_assert(MAX_TEXT_BYTES == 1 << 20, "the message names the bound");
    TextLines = lines;
    r.message(Translate(198, "注释的文字太长,最多1048576个字节(约五十万个汉字),请删去一些."));
    return false;
  }
  TextFont.SetSize(f.Size());
  TextFont.Color = f.Color;
  TextFont.Style = f.Style;
  TextFont.Name = f.Name;
  if (!r.colour(Translate(167, "背景颜色"), FillColor)) return false;
  Filled = ParseYesNo(r.value(Translate(169, "是否有背景")));
  Framed = ParseYesNo(r.value(Translate(170, "是否有边框")));
  return true;
}

// Copies the working font and text into the members that ClassFieldAddrs points at; without this
// the base class would write their earlier values.
bool DrawString::SaveToStream(TStream& s) {
  font_size_ = TextFont.Size();
  font_colour_ = TextFont.Color;
  const char* stored = reinterpret_cast<const char*>(font_name_.data());
  // The name buffer is rewritten only when the name differs, so bytes after the terminator survive
  // loading and saving unchanged. At most 99 bytes are copied into the zeroed buffer, which leaves
  // the ending zero LoadFromStream insists on.
  if (AnsiString(std::string(stored, strnlen(stored, FONT_NAME_BYTES))) != TextFont.Name) {
    font_name_.fill(0);
    const std::string& n = TextFont.Name.str();
    std::memcpy(font_name_.data(), n.data(), std::min<std::size_t>(n.size(), FONT_NAME_BYTES - 1));
  }
  text_ = ListText();
  return DrawObjectUnit::SaveToStream(s);
}

// Judges the stored size and not TextFont, which LoadFromStream fills only after the base load has
// succeeded. The bounds are the ones ApplyProperties enforces, so a size accepted there can be
// read back.
AnsiString DrawString::CheckLoaded() const {
  if (font_size_ < MIN_TEXT_FONT_SIZE || font_size_ > MAX_TEXT_FONT_SIZE)
    return "font size " + IntToStr(font_size_) + " out of range";
  return check_extent(Corners.data(), 4);
}

bool DrawString::LoadFromStream(TStream& s) {
  if (!DrawObjectUnit::LoadFromStream(s)) return false;
  const char* stored = reinterpret_cast<const char*>(font_name_.data());
  const std::size_t n = strnlen(stored, FONT_NAME_BYTES);
  // A count equal to the full buffer means that no zero byte was found, so the name has no end.
  if (n == FONT_NAME_BYTES) {
    LoadError = "DrawString: font name without its end";
    return false;
  }
  TextFont.Name = AnsiString(std::string(stored, n));
  TextFont.Color = font_colour_;
  TextFont.SetSize(font_size_);
  SetListText(text_);
  return true;
}

// ---------------------------------------------------------------- DrawImage

DrawImage::DrawImage(TCanvas* canvas, World& w) : BoxObject(canvas, w) {
  TypeName = "DrawImage";
  EmptyCaption = Translate(153, "无图片");
}

void DrawImage::Draw(int mode) {
  Canvas->Pen->Width = LineWidth;
  Canvas->Pen->Style = psSolid;
  if (mode == 1) {
    Canvas->Pen->Color = RubberBandColor;
    Canvas->Pen->Mode = pmXor;
    if (SkipFirstDraw) {
      SkipFirstDraw = 0;
      return;
    }
    outline();
    return;
  }
  Canvas->Pen->Mode = pmCopy;
  Canvas->Pen->Color = LineColor;
  if (SkipFirstDraw) {
    SkipFirstDraw = 0;
    return;
  }
  const TRect r = NormalizeRect(TRect{int(Corners[0].X), int(Corners[0].Y), int(Corners[2].X), int(Corners[2].Y)});
  Canvas->Brush->Style = bsClear;
  if (TBitmap* b = Picture.get()) {
    // Copies of this object share one bitmap, and with it the transparency setting, while Filled
    // and FillColor belong to each copy. They must therefore be set just before every drawing.
    b->SetTransparent(Filled != 0);
    if (Filled) b->SetTransparentColor(FillColor);
    Canvas->StretchDraw(r, b);
    return;
  }
  Canvas->Font->Color = LineColor;
  Canvas->Font->SetSize(10);
  Canvas->Font->Name = "Arial";
  const FloatPoint c = MidPoint(Corners[0], Corners[2]);
  const int tw = Canvas->TextWidth(EmptyCaption) / 2, th = Canvas->TextHeight(EmptyCaption) / 2;
  Canvas->TextRect(r, int(c.X - tw), int(c.Y - th), EmptyCaption);
  outline();
}

// The band is drawn with an XOR pen, so a second stroke along the same line restores the pixels:
// the first call removes the old band and the second shows the new one.
void DrawImage::DragCreate(int x, int y) {
  Draw(1);
  set_opposite({float(x), float(y)});
  Draw(1);
}

void DrawImage::EndCreate(int x, int y) {
  const float l = float(int(Corners[0].X)), t = float(int(Corners[0].Y)), r = float(x), b = float(y);
  Corners = {FloatPoint{l, t}, {r, t}, {r, b}, {l, b}};
  DrawHandles();
}

int DrawImage::ShowProperties() {
  RowWriter g(world(), Translate(164, "图片设置属性"));
  g.colour(Translate(161, "透明颜色"), FillColor);
  g.yes_no(Translate(162, "是否透明"), Filled);
  g.read_only(Translate(163, "图片路径"), HasPicture ? Translate(168, "图片数据") : Translate(153, "无图片"));
  // The row takes no typing, but its ellipsis can still put a file path there for ApplyProperties
  // to read.
  world().PropertiesForm().ShowProperTiesList.ItemProps(Translate(163, "图片路径"))->Style = EditStyle::Ellipsis;
  return g.show();
}

bool DrawImage::ApplyProperties() {
  RowReader r(world());
  if (!r.colour(Translate(161, "透明颜色"), FillColor)) return false;
  Filled = ParseYesNo(r.value(Translate(162, "是否透明")));
  const AnsiString path = r.value(Translate(163, "图片路径"));
  // A row left as shown holds a caption and not a path, so it normally names no file and the
  // picture is kept.
  if (!FileExists(path)) return true;
  const AnsiString ext = ExtractFileExt(path).LowerCase();
  try {
    if (ext == ".bmp") {
      // The file is decoded into a local bitmap first, so an exception leaves Picture untouched.
      // make() then hands out a separate bitmap if a copy still shares the old one.
      TBitmap b;
      b.LoadFromFile(path);
      Picture.make().Assign(&b);
      HasPicture = 1;
    } else if (ext == ".jpg" || ext == ".jpeg") {
      TJPEGImage j;
      j.LoadFromFile(path);
      TBitmap& b = Picture.make();
      b.Assign(static_cast<const TGraphic*>(&j));
      HasPicture = 1;
    }
  } catch (const Exception&) {
    // The reader's own reason is for the developer; the user is told which
    // file could not be read, and the picture shown stays as it was.
    r.message(Translate(193, "不能读取图片文件,它不是有用的BMP或JPG图片:") + path);
    return false;
  }
  // The bytes kept as read belong to the picture the document held; a
  // picture taken from a file is written from its pixels.
  if (ext == ".bmp" || ext == ".jpg" || ext == ".jpeg") {
    // This reset cannot be left to the pointer test in SaveToStream: make() returns the same
    // bitmap when nobody shares it, so new pixels can sit at the old address and the old bytes
    // would be written.
    stored_bmp_.reset();
    stored_for_ = nullptr;
  }
  return true;
}

bool DrawImage::SaveToStream(TStream& s) {
  SaveShapeToStream(s);  // the record's head: the box and its flags
  RecordWriter w(s);
  if (HasPicture) {
    if (Picture && (!stored_bmp_ || stored_for_ != Picture.get())) {
      // Encoded once for this picture: every move of it is compared by its
      // record, and a photograph takes tens of megabytes.
      TMemoryStream encoded;
      Picture.get()->SaveToStream(encoded);
      const std::vector<char>& b = encoded.Bytes();
      stored_bmp_ = std::make_shared<const std::vector<std::uint8_t>>(b.begin(), b.end());
      stored_for_ = Picture.get();
    }
    if (Picture) {
      w.bytes(stored_bmp_->data(), int(stored_bmp_->size()));
    } else {
      // HasPicture is already in the head, and LoadFromStream reads a bitmap whenever it is set. A
      // 1 x 1 bitmap keeps the record readable when the flag is set but no bitmap is held.
      TBitmap empty(1, 1);
      empty.SaveToStream(s);
    }
  }
  write_fields(w, TAIL_FIELDS, std::array<void*, 1>{Reserved.data()});
  return true;
}

void DrawImage::SaveShapeToStream(TStream& s) {
  // The head of the record, without the picture's bytes: no drag changes the
  // picture.
  WriteTypeName(s);
  WriteBase(s);
  RecordWriter w(s);
  // The first address covers all eight floats of the four corners. The order must match the read
  // in LoadFromStream.
  write_fields(w, HEAD_FIELDS, std::array<void*, 4>{&Corners[0].X, &HasPicture, &SpareFlag, &SkipFirstDraw});
}

bool DrawImage::LoadFromStream(TStream& s) {
  LoadError = AnsiString();
  if (!ReadBase(s)) return false;
  try {
    RecordReader r(s);
    r.set_float_limit(MAX_STORED_FLOAT);
    read_fields(r, HEAD_FIELDS, std::array<void*, 4>{&Corners[0].X, &HasPicture, &SpareFlag, &SkipFirstDraw});
  } catch (const DocumentDamaged& e) {
    LoadError = AnsiString("DrawImage: ") + e.what();
    return false;
  }
  // Checked before the picture, so a box that is too large is refused without decoding a bitmap.
  if (const AnsiString bad = check_extent(Corners.data(), 4); !bad.IsEmpty()) {
    LoadError = "DrawImage: " + bad;
    return false;
  }
  if (HasPicture) {
    const std::int64_t start = s.Position();
    try {
      Picture.make().LoadFromStream(s);
    } catch (const Exception& e) {
      LoadError = "DrawImage: " + AnsiString(e.Message());
      return false;
    }
    // Decoding shows where the bitmap ends; the stream then goes back and takes the same stretch
    // as raw bytes. With start 100 and end 5100, 5000 bytes are kept and the position is 5100
    // again, where the tail begins.
    const std::int64_t end = s.Position();
    std::vector<std::uint8_t> bytes(std::size_t(end - start));
    s.SetPosition(start);
    s.ReadBuffer(bytes.data(), int(bytes.size()));
    stored_bmp_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    // Ties the bytes to this bitmap, so the next save writes them back as read instead of encoding
    // the pixels again.
    stored_for_ = Picture.get();
  }
  try {
    RecordReader r(s);
    read_fields(r, TAIL_FIELDS, std::array<void*, 1>{Reserved.data()});
  } catch (const DocumentDamaged& e) {
    LoadError = AnsiString("DrawImage: ") + e.what();
    return false;
  }
  return true;
}

}  // namespace lenssim
