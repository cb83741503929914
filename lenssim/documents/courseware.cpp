/*
 * Turns an open document into courseware, a web page with an .exo file beside it. WriteCourseware
 * derives the document's path from the page's, saves the world into memory, builds the page text
 * around the bare document name and hands both files over in one call. Neither file is written
 * before both contents are complete in memory. A failure puts the world's header back and is
 * reported through the message.
 */
#include "lenssim/documents/courseware.h"

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "lenssim/documents/optics_document.h"
#include "platform/vcl/fileutils.h"
#include "platform/vcl/sysutils.h"

namespace lenssim {

AnsiString CoursewareDocumentPath(const AnsiString& page_path, AnsiString* name) {
  const AnsiString folder = ExtractFilePath(page_path);
  AnsiString file = ExtractFileName(page_path);
  // LastDelimiter counts from 1 and gives 0 when there is no dot, so "a.b.htm" becomes "a.b.exo"
  // and "page" becomes "page.exo".
  const int dot = file.LastDelimiter(".");
  if (dot > 0) file = file.SubString(1, dot - 1);
  file = file + ".exo";
  if (name) *name = file;
  return folder + file;
}

AnsiString CoursewarePageText(const CoursewareSettings& s, const AnsiString& document_name, int screen_width,
                              int screen_height, const common::CoursewareViewer& viewer) {
  const AnsiString q = "\"";
  AnsiString intro;
  {
    // Every memo line ends with CR LF; the entry's own CR LF follows.
    AnsiString rest = s.introduction;
    // For "ab", CR LF, "cd" the first break is at 3: "ab" is taken and rest goes on from character
    // 5. A last line without a break gets one.
    while (!rest.IsEmpty()) {
      const int at = rest.Pos("\r\n");
      if (at == 0) {
        intro = intro + rest + "\r\n";
        break;
      }
      intro = intro + rest.SubString(1, at - 1) + "\r\n";
      rest = rest.SubString(at + 2, rest.Length());
    }
  }
  const AnsiString lines[] = {
      "<HTML>",
      "<H1 align=center>" + s.title + "</H1>",
      "<p>课件简介:",
      intro,
      "<P>",
      "<OBJECT",
      "  id=" + q + "vorpgx" + q,
      "    classid=" + q + "clsid:" + viewer.class_id + q,
      "    width=" + IntToStr(screen_width - 80),
      "    height=" + IntToStr(screen_height - 100),
      "    align=center",
      "    hspace=0",
      "    vspace=0",
      "></OBJECT>",
      "<script>",
      "    vorpgx.caption=location.href",
      "    vorpgx.filename=" + q + document_name + q,
      "</script>",
      "<p>制作:",
      s.author,
      "<P>",
      "<p align=center><a href=" + q + viewer.site + q + ">" + viewer.site + "</a></p>",
      "</HTML>",
  };
  AnsiString out;
  for (const AnsiString& l : lines) out = out + l + "\r\n";
  return out;
}

bool WriteCourseware(World& w, const CoursewareSettings& s, int screen_width, int screen_height, AnsiString& message) {
  AnsiString name;
  const AnsiString document = CoursewareDocumentPath(s.page_path, &name);
  // SaveDocument works on the world itself, so the header is kept to undo what a failed save may
  // have changed in it.
  const OpticsFileHeader before = w.Header;
  // The document and its page are written together: a page that cannot be
  // written leaves no courseware half made, and an earlier document of that
  // name keeps its bytes.
  std::size_t failed = 0;
  try {
    TMemoryStream doc;
    SaveDocument(w, doc);
    const std::vector<char>& bytes = doc.Bytes();
    const AnsiString text = CoursewarePageText(s, name, screen_width, screen_height);
    // The document must stay first in this list, since index 0 is reported as the document below.
    // An error thrown by SaveDocument also leaves failed at 0 and so names the document.
    WriteFilesTogether({{document, std::string(bytes.begin(), bytes.end())}, {s.page_path, text.str()}}, &failed);
  } catch (const std::exception&) {
    w.Header = before;
    const AnsiString target = failed == 0 ? document : s.page_path;
    message = "不能写入文件: " + target + "\n" + WriteFailureText(target);
    return false;
  }
  return true;
}

}  // namespace lenssim
