/*
 * Keeps the lines in items_ and tells the view and the program when they change. An edit alters
 * items_, then calls changed(), which runs the hook and after it OnChange, or only notes the
 * change while updates are batched. touch() lowers kept_ to the first line affected, and replaced_
 * records that the lines went at once; both are set before changed(), since the hook may ask for
 * them there. Loading and saving go through SetText and Text.
 */
#include "platform/vcl/stringlist.h"

#include <algorithm>
#include <cstring>

#include "platform/vcl/fileutils.h"
#include "platform/vcl/streams.h"

void TStrings::check(int i) const {
  if (i < 0 || i >= Count()) throw ERangeError("List index out of bounds (" + std::to_string(i) + ")");
}

void TStrings::changed() {
  if (updating_ > 0) {
    pending_ = true;
    return;
  }
  if (hook_) hook_();
  if (OnChange) OnChange(this);
}

void TStrings::EndUpdate() {
  // Three Adds in one batch give one notification, from the outermost EndUpdate. pending_ is
  // cleared first, so a handler may batch edits of its own. An EndUpdate without a BeginUpdate
  // does nothing.
  if (updating_ > 0 && --updating_ == 0 && pending_) {
    pending_ = false;
    changed();
  }
}

const AnsiString& TStrings::Strings(int i) const {
  check(i);
  return items_[static_cast<std::size_t>(i)].text;
}

void TStrings::SetStrings(int i, const AnsiString& s) {
  check(i);
  items_[static_cast<std::size_t>(i)].text = s;
  touch(i);
  changed();
}

TObject* TStrings::Objects(int i) const {
  check(i);
  return items_[static_cast<std::size_t>(i)].object;
}

void TStrings::SetObjects(int i, TObject* obj) {
  check(i);
  items_[static_cast<std::size_t>(i)].object = obj;
  changed();
}

int TStrings::Add(const AnsiString& s) { return AddObject(s, nullptr); }

int TStrings::Add(AnsiString&& s) {
  items_.push_back(Item{std::move(s), nullptr});
  // An added line needs no touch(): kept_ is never above the old count, so the lines it covers are
  // unchanged.
  changed();
  return Count() - 1;
}

int TStrings::AddObject(const AnsiString& s, TObject* obj) {
  items_.push_back(Item{s, obj});
  changed();
  return Count() - 1;
}

void TStrings::Reserve(int n) {
  if (n > 0) items_.reserve(static_cast<std::size_t>(n));
}

void TStrings::AddStrings(const TStrings& other) {
  if (other.items_.empty()) return;
  if (&other == this) {
    // A vector cannot insert a range of its own elements, since growing would move them away;
    // hence the copy.
    std::vector<Item> copy = other.items_;
    items_.insert(items_.end(), copy.begin(), copy.end());
  } else {
    items_.insert(items_.end(), other.items_.begin(), other.items_.end());
  }
  changed();
}

void TStrings::Insert(int i, const AnsiString& s) {
  // Not check(), because i == Count() is valid here and appends.
  if (i < 0 || i > Count()) throw ERangeError("List index out of bounds (" + std::to_string(i) + ")");
  items_.insert(items_.begin() + i, Item{s, nullptr});
  touch(i);
  changed();
}

void TStrings::Delete(int i) {
  check(i);
  items_.erase(items_.begin() + i);
  touch(i);
  changed();
}

void TStrings::Clear() {
  // Clearing an empty list notifies nobody.
  if (items_.empty()) return;
  items_.clear();
  replaced_ = true;
  touch(0);
  changed();
}

void TStrings::Exchange(int i, int j) {
  check(i);
  check(j);
  std::swap(items_[static_cast<std::size_t>(i)], items_[static_cast<std::size_t>(j)]);
  touch(std::min(i, j));
  changed();
}

void TStrings::Assign(const TStrings& other) {
  if (&other == this) return;
  items_ = other.items_;
  replaced_ = true;
  touch(0);
  changed();
}

int TStrings::IndexOf(const AnsiString& s) const {
  AnsiString key = s.LowerCase();
  for (int i = 0; i < Count(); ++i) {
    const AnsiString& t = items_[static_cast<std::size_t>(i)].text;
    // Comparing lengths first spares a lower-case copy of lines that cannot match.
    if (t.Length() == key.Length() && t.LowerCase() == key) return i;
  }
  return -1;
}

AnsiString TStrings::Names(int i) const {
  const AnsiString& s = Strings(i);
  int eq = s.Pos("=");  // '=' is never a GBK trail byte
  return eq > 0 ? s.SubString(1, eq - 1) : AnsiString();
}

AnsiString TStrings::ValueFromIndex(int i) const {
  const AnsiString& s = Strings(i);
  int eq = s.Pos("=");
  return eq > 0 ? s.SubString(eq + 1, s.Length() - eq) : AnsiString();
}

int TStrings::IndexOfName(const AnsiString& name) const {
  AnsiString key = name.LowerCase();
  for (int i = 0; i < Count(); ++i) {
    const AnsiString& s = items_[static_cast<std::size_t>(i)].text;
    int eq = s.Pos("=");
    // Pos counts from 1, so for the name "ab" the '=' must be at 3; a line without one gives 0 and
    // never matches.
    if (eq == key.Length() + 1 && s.SubString(1, eq - 1).LowerCase() == key) return i;
  }
  return -1;
}

AnsiString TStrings::Values(const AnsiString& name) const {
  int i = IndexOfName(name);
  return i < 0 ? AnsiString() : ValueFromIndex(i);
}

void TStrings::SetValues(const AnsiString& name, const AnsiString& value) {
  int i = IndexOfName(name);
  if (value.IsEmpty()) {
    if (i >= 0) Delete(i);
  } else if (i >= 0) {
    // The line keeps its object, and its name takes the caller's spelling.
    SetStrings(i, name + "=" + value);
  } else {
    Add(name + "=" + value);
  }
}

AnsiString TStrings::Text() const {
  std::string out;
  std::size_t n = 0;
  for (const Item& it : items_) n += it.text.str().size() + 2;
  out.reserve(n);
  for (const Item& it : items_) {
    out += it.text.str();
    out += "\r\n";
  }
  return AnsiString(std::move(out));
}

void TStrings::SetText(const AnsiString& text) {
  const std::string& s = text.str();
  const char* p = s.data();
  const char* const end = p + s.size();
  // The LF count only sizes the reservation; lone CRs are not counted and merely make the vector
  // grow.
  std::size_t count = 1;
  for (const char* q = p; (q = static_cast<const char*>(std::memchr(q, '\n', static_cast<std::size_t>(end - q)))); ++q)
    ++count;
  std::vector<Item> lines;
  lines.reserve(count);
  // Each line runs to the next CR or LF; CR LF ends one line.
  while (p < end) {
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    if (!lf) lf = end;
    const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(lf - p)));
    // The nearer break ends the line: "a\r\nb\rc" gives a, b and c, and "a\n\nb" has an empty line
    // in the middle.
    const char* stop = cr ? cr : lf;
    lines.push_back(Item{AnsiString(p, static_cast<std::size_t>(stop - p)), nullptr});
    if (stop == end) break;
    p = stop + 1;
    if (*stop == '\r' && p < end && *p == '\n') ++p;
  }
  // The old lines go only now, as text may be a reference to one of them.
  items_ = std::move(lines);
  replaced_ = true;
  touch(0);
  changed();
}

void TStrings::LoadFromFile(const AnsiString& fileName) { SetText(AnsiString(ReadFileBytes(fileName))); }

void TStrings::SaveToFile(const AnsiString& fileName) const { WriteFileAtomically(fileName, Text().str()); }

void TStrings::LoadFromStream(TStream& stream) { SetText(AnsiString(stream.ReadRest())); }

void TStrings::SaveToStream(TStream& stream) const {
  AnsiString t = Text();
  if (!t.IsEmpty()) stream.WriteBuffer(t.c_str(), t.Length());
}
