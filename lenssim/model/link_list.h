#pragma once
// TLinkObjectUnit: the node of the main window's object lists (scene,
// selection, tool prototype, clipboard, undo history), and a small owner of a
// chain of them. A node never frees its object or child list; the list that
// holds the chain decides whether the objects go with it.
#include "platform/vcl/ansistring.h"

namespace lenssim {

class DrawObjectUnit;

struct TLinkObjectUnit {
  AnsiString Text = "0";
  TLinkObjectUnit* Children = nullptr;
  DrawObjectUnit* Object = nullptr;
  TLinkObjectUnit* Prev = nullptr;
  TLinkObjectUnit* Next = nullptr;
};

class LinkList {
public:
  explicit LinkList(bool owns_objects) : owns_(owns_objects) {}
  ~LinkList() { Clear(); }
  LinkList(const LinkList&) = delete;
  LinkList& operator=(const LinkList&) = delete;

  TLinkObjectUnit* Head() const { return head_; }
  TLinkObjectUnit* Tail() const { return tail_; }
  int Count() const;
  bool OwnsObjects() const { return owns_; }
  // Appends a node for the object; the list takes the object when it owns them.
  TLinkObjectUnit* Append(DrawObjectUnit* object);
  // Unlinks and frees the node; frees the object too when owning and asked.
  void Remove(TLinkObjectUnit* node, bool free_object);
  // Frees every node (and, when owning, every object).
  void Clear();

private:
  bool owns_;
  TLinkObjectUnit* head_ = nullptr;
  TLinkObjectUnit* tail_ = nullptr;
};

}  // namespace lenssim
