#pragma once
// Reading a list of record lines front to back by position. The list is
// never changed while it is read, so a page of any length reads in time
// linear in its lines; whoever owns the list drops what was read at once.
#include "platform/vcl/ansistring.h"
#include "platform/vcl/stringlist.h"

namespace geomsim {

class LineCursor {
public:
  explicit LineCursor(const TStringList& list) : list_(&list) {}

  int position() const { return at_; }
  int remaining() const { return (end_ < 0 ? list_->Count() : end_) - at_; }
  bool at_end() const { return remaining() <= 0; }
  // The line k places ahead; k < remaining().
  const AnsiString& peek(int k = 0) const { return list_->Strings(at_ + k); }
  // The next line, moved past; false when none is left.
  bool take(AnsiString& out) {
    if (at_end()) return false;
    out = list_->Strings(at_++);
    return true;
  }
  // Moves past n lines; n <= remaining().
  void skip(int n) { at_ += n; }
  // A cursor over the next n lines only (n <= remaining()); this one stays.
  LineCursor next_lines(int n) const {
    LineCursor c(*list_);
    c.at_ = at_;
    c.end_ = at_ + n;
    return c;
  }

private:
  const TStringList* list_;
  int at_ = 0;
  int end_ = -1;  // -1: the list's end
};

// Removes the first n lines of the list in one pass.
void drop_front_lines(TStringList* list, int n);

}  // namespace geomsim
