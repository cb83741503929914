#pragma once
// Line lists. TStrings holds the lines (GBK text) with an optional object
// pointer per line; TStringList is the free-standing list the programs
// create, and controls (memo lines, combo and list-box items) hold a TStrings
// and attach to its change hook.
//
// Access is by method, 0-based: Strings(i) reads, SetStrings(i, s) writes,
// Count() counts. An index outside 0..Count()-1 raises ERangeError
// "List index out of bounds (i)".
#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/vcl/ansistring.h"
#include "platform/vcl/types.h"

class TStream;

class TStrings : public TObject {
public:
  TStrings() = default;
  TStrings(const TStrings&) = delete;
  TStrings& operator=(const TStrings&) = delete;

  int Count() const { return static_cast<int>(items_.size()); }
  const AnsiString& Strings(int i) const;
  void SetStrings(int i, const AnsiString& s);
  TObject* Objects(int i) const;  // not owned
  void SetObjects(int i, TObject* obj);

  int Add(const AnsiString& s);  // returns the new line's index
  int Add(AnsiString&& s);
  // Room for n lines without growing again (a hint; Count() is unchanged).
  void Reserve(int n);
  int AddObject(const AnsiString& s, TObject* obj);
  void AddStrings(const TStrings& other);
  void Insert(int i, const AnsiString& s);  // 0 <= i <= Count()
  void Delete(int i);
  void Clear();
  void Exchange(int i, int j);
  // Copies the lines and objects of other (handlers are not copied).
  void Assign(const TStrings& other);
  // First line equal to s ignoring ASCII case (as the platform's lists do),
  // -1 if none.
  int IndexOf(const AnsiString& s) const;

  // "name=value" lines (value lists): the name is the text before the first
  // '=', "" for a line without one; names compare ignoring ASCII case.
  AnsiString Names(int i) const;
  AnsiString ValueFromIndex(int i) const;
  int IndexOfName(const AnsiString& name) const;
  AnsiString Values(const AnsiString& name) const;  // "" when absent
  // Replaces the first line of that name, or adds one; an empty value
  // deletes the line.
  void SetValues(const AnsiString& name, const AnsiString& value);

  // Every line followed by CR LF.
  AnsiString Text() const;
  // Splits at CR LF, LF or CR; a final line break adds no empty line.
  void SetText(const AnsiString& text);

  // Bytes as they are (GBK); reading accepts CR LF, LF and CR line ends,
  // writing uses CR LF. SaveToFile replaces the file atomically. Failures
  // raise EFOpenError / EFCreateError / EWriteError naming the file, and the
  // list (or file) keeps its old contents.
  void LoadFromFile(const AnsiString& fileName);
  void SaveToFile(const AnsiString& fileName) const;
  void LoadFromStream(TStream& stream);  // from the position to the end
  void SaveToStream(TStream& stream) const;

  // Change notification: OnChange is the programs' event; the change hook is
  // for the control that shows the list. Both run after every change, once
  // per outermost EndUpdate while updates are batched.
  TNotifyEvent OnChange;
  void SetChangeHook(std::function<void()> hook) { hook_ = std::move(hook); }
  // Whether every line went at once (Clear, Assign, SetText) since the last
  // time this was asked: a list box then shows no line chosen.
  bool TakeReplaced() { return std::exchange(replaced_, false); }
  // How many lines at the start are as they were at the last call (none at
  // the first): a view that shows every line needs to add only the rest.
  int TakeKeptLines() { return static_cast<int>(std::exchange(kept_, items_.size())); }
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

  // Range-for over the lines.
  class const_iterator {
  public:
    const_iterator(const TStrings* s, int i) : s_(s), i_(i) {}
    const AnsiString& operator*() const { return s_->Strings(i_); }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator!=(const const_iterator& o) const { return i_ != o.i_; }

  private:
    const TStrings* s_;
    int i_;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, Count()}; }

private:
  struct Item {
    AnsiString text;
    TObject* object = nullptr;
  };
  void check(int i) const;
  void changed();
  // Lines from `i` on are no longer as a view last took them.
  void touch(int i) { kept_ = std::min(kept_, static_cast<std::size_t>(i)); }

  std::vector<Item> items_;
  std::function<void()> hook_;
  int updating_ = 0;
  bool pending_ = false;
  bool replaced_ = false;
  std::size_t kept_ = 0;
};

class TStringList : public TStrings {};
