#pragma once
// What the standard controls' sources share: the toolkit widget a control
// stands on, alignments, and the lines of a TStrings as the toolkit's.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "platform/vcl/controls_p.h"

template <class W>
inline W* WidgetAs(const TControl* c) {
  return static_cast<W*>(c->Impl()->widget.data());
}

inline Qt::Alignment QtAlignOf(TAlignment a) {
  switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

inline QStringList QtLinesOf(const TStrings& s) {
  QStringList out;
  for (const AnsiString& line : s) out << ToQ(line);
  return out;
}

// The lines of `s` past the `shown` ones a list already shows, when those
// are its first lines as they stand: a list filled line by line (as a dialog
// is built) takes only its new lines, not all of them again at every line.
inline bool LinesAddedAfter(const TStrings& s, int shown, const std::function<QString(int)>& shown_line,
                            QStringList& added) {
  if (shown > s.Count()) return false;
  for (int i = 0; i < shown; ++i)
    if (shown_line(i) != ToQ(s.Strings(i))) return false;
  added.clear();
  for (int i = shown; i < s.Count(); ++i) added << ToQ(s.Strings(i));
  return true;
}

inline std::vector<AnsiString> LinesOf(const TStrings& s) {
  std::vector<AnsiString> out;
  for (const AnsiString& line : s) out.push_back(line);
  return out;
}

inline void ReplaceLines(TStrings& s, const std::vector<AnsiString>& lines) {
  s.BeginUpdate();
  for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < s.Count(); ++i)
    s.SetStrings(static_cast<int>(i), lines[i]);
  s.EndUpdate();
}
