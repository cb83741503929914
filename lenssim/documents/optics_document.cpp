/*
 * Writes the open world as one run of bytes and reads such bytes back, with the file-level open
 * and save commands on top. Saving goes from SaveDocumentFile through SaveDocument, which stamps
 * the header, streams the page and objects, and then returns to fill in the total size. Opening
 * goes from OpenDocumentFile, which tests header and tail, either to LoadDocument or, for older
 * files, through the converted layout to LoadLegacyDocument. The header in the world is shared
 * state: saving changes it, and a failed save puts it back.
 */
#include "lenssim/documents/optics_document.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <vector>

#include "common/io/save_failure.h"
#include "lenssim/documents/legacy_document.h"
#include "lenssim/objects/scene_reader.h"
#include "lenssim/objects/tools.h"
#include "platform/lang/translate.h"
#include "platform/vcl/datetime.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"

namespace lenssim {

using common::DocumentDamaged;
using common::RecordReader;
using common::RecordWriter;

namespace {

// The order must match HEADER_FIELDS, since the field reader and writer pair each address with its
// descriptor by position. The pointers lead into h, which has to outlive their use.
std::vector<void*> header_addrs(OpticsFileHeader& h) {
  return {&h.Version, &h.TotalSize, h.Magic.data(), h.Date.data(), h.Program.data()};
}

// The header is taken by value because header_addrs needs a modifiable one.
void write_header(TStream& s, OpticsFileHeader h) {
  RecordWriter w(s);
  common::write_fields(w, HEADER_FIELDS, header_addrs(h));
}

// These 10 bytes and the 4-byte start offset written before them make up TRAILER_SIZE, 14.
constexpr char TRAILER[10] = {'V', 'Q', 'M', 'E', 'X', 'E', 0, 0, 0, 0};

}  // namespace

// The width bounds the scan, so a field filled to its last byte without a NUL is still read within
// its limits.
AnsiString FieldText(const std::uint8_t* field, int width) {
  int n = 0;
  while (n < width && field[n]) ++n;
  return AnsiString(reinterpret_cast<const char*>(field), std::size_t(n));
}

void SetFieldText(std::uint8_t* field, int width, const AnsiString& text) {
  const auto* t = reinterpret_cast<const std::uint8_t*>(text.c_str());
  const int len = text.Length();
  int n = 0;
  while (n < len) {
    // A byte from 0x81 up leads a two-byte character, so both bytes are taken or neither. With
    // width 30 and 15 such pairs, n stops at 28, because 28 + 2 would pass the 29 bytes left
    // beside the NUL.
    const int step = (t[n] >= 0x81 && n + 1 < len) ? 2 : 1;
    if (n + step > width - 1) break;
    n += step;
  }
  std::memset(field, 0, std::size_t(width));
  std::memcpy(field, t, std::size_t(n));
}

// TotalSize is left alone here, as it is known only once the body has been written; SaveDocument
// sets it.
void StampHeader(OpticsFileHeader& h) {
  h.Version = 6.0f;
  SetFieldText(h.Magic.data(), 20, "vqm");
  // The locale's date and time; the date alone at exactly midnight.
  const AnsiString date = DateTimeToStr(Now());
  SetFieldText(h.Date.data(), 30, date);
  SetFieldText(h.Program.data(), 62, PROGRAM_TEXT);
}

bool IsCurrentDocument(const OpticsFileHeader& h) { return FieldText(h.Program.data(), 62) == PROGRAM_TEXT; }

void SaveDocument(World& w, TStream& s) {
  const std::int64_t start = s.Position();
  StampHeader(w.Header);
  // This first header holds the place with the old TotalSize; the same bytes are overwritten below
  // once the stream's size is known.
  write_header(s, w.Header);
  w.Page.SaveToStream(w, s);
  for (TLinkObjectUnit* n = w.SceneList.Head(); n; n = n->Next)
    if (n->Object) n->Object->SaveToStream(s);
  RecordWriter tail(s);
  tail.i32(std::int32_t(start));
  tail.bytes(TRAILER, sizeof TRAILER);
  w.Header.TotalSize = std::int32_t(s.Size());
  s.SetPosition(start);
  write_header(s, w.Header);
  // The second header write leaves the position just behind the header, so it is moved back to the
  // end for the caller.
  s.Seek(0, soEnd);
}

AnsiString DamagePlace(const AnsiString& reason) {
  const std::string& r = reason.str();
  // The search runs from the back, so the last place named in the reason counts. Both numbers must
  // parse, or the result is empty.
  const std::size_t at = r.rfind("(at byte ");
  unsigned long long pos = 0, size = 0;
  if (at == std::string::npos || std::sscanf(r.c_str() + at, "(at byte %llu of %llu)", &pos, &size) != 2) return {};
  return "\n" + Translate("DamagePlace", "出错位置: 第") + IntToStr(int(pos)) + Translate("DamagePlaceOf", "字节,共") +
         IntToStr(int(size)) + Translate("DamagePlaceBytes", "字节.");
}

bool LoadDocument(World& w, TCanvas* canvas, TStream& s, AnsiString& error) {
  const std::int64_t start = s.Position();
  const std::int64_t end = s.Size();
  // This also keeps the body length below from going negative: at the minimum of 242 bytes, 242 -
  // 14 - 120 leaves 108 for the page record.
  if (end - start < EMPTY_DOCUMENT_SIZE) {
    error = "the document ends before its page record and trailer";
    return false;
  }
  OpticsFileHeader header;
  try {
    RecordReader r(s);
    common::read_fields(r, HEADER_FIELDS, header_addrs(header));
  } catch (const DocumentDamaged& e) {
    error = AnsiString("header: ") + e.what();
    return false;
  }
  const std::int64_t body = end - TRAILER_SIZE - (start + HEADER_SIZE);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(body));
  if (body > 0 && s.Read(bytes.data(), int(body)) != int(body)) {
    error = "the document cannot be read whole";
    return false;
  }
  // The page and the objects are read into locals, and the assignments to the world start only
  // after the error check.
  TNewPage page;
  SceneRecords records = ReadSceneRecords(w, canvas, bytes.data(), bytes.size(), page);
  if (!records.error.IsEmpty()) {
    error = records.error;
    return false;
  }
  // The file name and saved flag belong to the open session, so they are carried over before the
  // whole page is replaced. OpenDocumentFile sets them after success.
  page.FileName = w.Page.FileName;
  page.Saved = w.Page.Saved;
  w.Page = page;
  w.HighQualityDrawing = page.HighQuality != 0;
  SetLensGroupHighQuality(w, page);
  SetImageGroupHighQuality(w, page);
  w.Header = header;
  w.SceneList.Clear();
  // Each release hands the object from its smart pointer to the scene list.
  for (auto& o : records.objects) w.SceneList.Append(o.release());
  TakeAxisOriginFromScene(w);
  s.Seek(0, soEnd);
  return true;
}

// The header is left out because its date changes with each save and would make equal content
// compare as different.
std::string DocumentContent(World& w) {
  TMemoryStream s;
  w.Page.SaveToStream(w, s);
  for (TLinkObjectUnit* n = w.SceneList.Head(); n; n = n->Next)
    if (n->Object) n->Object->SaveToStream(s);
  return std::string(s.Bytes().begin(), s.Bytes().end());
}

OpenOutcome OpenDocumentFile(World& w, TCanvas* canvas, const AnsiString& path,
                             const std::function<bool()>& ask_older) {
  OpenOutcome out;
  // The header and the last bytes tell first whether the file can be read at
  // all: one that cannot (a film or a disk image given this extension, a
  // document that lost bytes) is refused before the rest of it is read, which
  // for a large file took seconds and twice its size in memory.
  try {
    // The throw lands in the handler below, so a missing file gets the same message as one that
    // cannot be opened.
    if (!FileExists(path)) throw std::runtime_error("missing");
    TFileStream f(path, fmOpenRead | fmShareDenyNone);
    const std::int64_t size = f.Size();
    OpticsFileHeader head;
    if (size >= HEADER_SIZE) {
      RecordReader r(f);
      common::read_fields(r, HEADER_FIELDS, header_addrs(head));
    }
    const bool current = size >= HEADER_SIZE && IsCurrentDocument(head);
    bool converted_tail = false;
    // The size test keeps the seek back from the end inside the file.
    if (!current && size >= 4 + CONVERTED_TRAILER_SIZE) {
      std::uint8_t tail[CONVERTED_TRAILER_SIZE];
      f.Seek(-CONVERTED_TRAILER_SIZE, soEnd);
      converted_tail = f.Read(tail, CONVERTED_TRAILER_SIZE) == CONVERTED_TRAILER_SIZE &&
                       std::memcmp(tail, CONVERTED_TRAILER, CONVERTED_TRAILER_SIZE) == 0;
    }
    // A file saved on its own starts at offset 0, so its total equals its size. A header saying
    // 1224 on a file of 1214 bytes is refused here.
    if (current && head.TotalSize != size) {
      out.messages.push_back(Translate(9, "文件格已经损,不能打开."));
      return out;
    }
    if (!current && !converted_tail && !CurrentLegacyConverter(w.ports).Available()) {
      out.messages.push_back(Translate(14, "格式不对,不能打开."));
      return out;
    }
  } catch (const std::exception&) {
    out.messages.push_back(Translate(8, "打开文件失败."));
    return out;
  }
  TMemoryStream s;
  try {
    s.LoadFromFile(path);
  } catch (const std::exception&) {
    out.messages.push_back(Translate(8, "打开文件失败."));
    return out;
  }
  OpticsFileHeader header;
  if (s.Size() >= HEADER_SIZE) {
    RecordReader r(s);
    common::read_fields(r, HEADER_FIELDS, header_addrs(header));
  }
  // A file too short for a header also takes this path.
  if (s.Size() < HEADER_SIZE || !IsCurrentDocument(header)) {
    // An older document: one already in the converted layout is read as it
    // is, any other goes through the converter, in memory; the file is
    // never written.
    const auto* bytes = static_cast<const std::uint8_t*>(s.Memory());
    std::vector<std::uint8_t> converted;
    if (IsConvertedLayout(bytes, std::size_t(s.Size()))) {
      converted.assign(bytes, bytes + s.Size());
    } else {
      LegacyConverter& c = CurrentLegacyConverter(w.ports);
      // No converter ships with the program: a file it cannot read is only
      // in the wrong format, not a sign of a damaged installation.
      if (!c.Available() || !c.Convert(path, converted) || !IsConvertedLayout(converted.data(), converted.size())) {
        out.messages.push_back(Translate(14, "格式不对,不能打开."));
        return out;
      }
    }
    // Declining returns with opened false and no message; an empty function skips the question.
    if (ask_older && !ask_older()) return out;
    const LegacyOutcome l = LoadLegacyDocument(w, canvas, converted.data(), converted.size());
    if (l.result != LegacyOutcome::Read) {
      out.messages.push_back(LEGACY_ERROR);
      return out;
    }
    if (!l.notice.IsEmpty()) out.notices.push_back(l.notice);
    w.Page.FileName = path;
    w.Page.Saved = true;
    out.opened = true;
    return out;
  }
  if (header.TotalSize != s.Size()) {
    out.messages.push_back(Translate(9, "文件格已经损,不能打开."));
    return out;
  }
  // Version 6.0 and lower pass and 6.1 is refused. The negated form also refuses a NaN, for which
  // every comparison is false.
  if (!(double(header.Version) - 6.0 < 0.01)) {
    out.messages.push_back(Translate(10, "不能打开此版本，应在一个高版本中打开"));
    return out;
  }
  // LoadDocument reads the header itself, so the stream goes back to its start.
  s.SetPosition(0);
  AnsiString error;
  if (!LoadDocument(w, canvas, s, error)) {
    // An unknown class is named on its own; any other damage is message 9
    // with the place the reader stopped at, in the pupil's language (the
    // reader's own reason is for the developer).
    const AnsiString unknown = "不能生成未知控件:";
    out.messages.push_back(error.Pos(unknown) == 1 ? error
                                                   : Translate(9, "文件格已经损,不能打开.") + DamagePlace(error));
    return out;
  }
  w.Page.FileName = path;
  w.Page.Saved = true;
  out.opened = true;
  return out;
}

bool SaveDocumentFile(World& w, const AnsiString& path, AnsiString& error) {
  // SaveDocument stamps the date and total size into the world's header before the file is
  // written, so a failure needs this copy to undo that.
  const OpticsFileHeader before = w.Header;
  try {
    // Building the document in memory first means a failure while streaming the objects comes
    // before the file is touched.
    TMemoryStream s;
    SaveDocument(w, s);
    s.SaveToFile(path);
  } catch (const std::exception&) {
    w.Header = before;
    error = AnsiString("不能保存文件: ") + path + "\n" + WriteFailureText(path);
    return false;
  }
  w.Page.FileName = path;
  w.Page.Saved = true;
  return true;
}

AnsiString WriteFailureText(const AnsiString& path) {
  return common::save_failure_message(path, AnsiString("保存失败。文件“") + path + "”是只读文件。");
}

}  // namespace lenssim
