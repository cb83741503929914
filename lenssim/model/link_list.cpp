/*
 * Keeps a doubly linked chain in which head_ and tail_ are both null when empty.
 */
#include "lenssim/model/link_list.h"

#include "lenssim/model/draw_object_unit.h"

namespace lenssim {

int LinkList::Count() const {
  int n = 0;
  for (auto* p = head_; p; p = p->Next) ++n;
  return n;
}

TLinkObjectUnit* LinkList::Append(DrawObjectUnit* object) {
  auto* node = new TLinkObjectUnit;
  node->Object = object;
  node->Prev = tail_;
  if (tail_) tail_->Next = node;
  else head_ = node;
  tail_ = node;
  return node;
}

void LinkList::Remove(TLinkObjectUnit* node, bool free_object) {
  if (!node) return;
  // A missing neighbour means the node is at that end, so head_ or tail_ moves instead. The node
  // must belong to this list.
  if (node->Prev) node->Prev->Next = node->Next;
  else head_ = node->Next;
  if (node->Next) node->Next->Prev = node->Prev;
  else tail_ = node->Prev;
  if (free_object && owns_) delete node->Object;
  delete node;
}

void LinkList::Clear() {
  while (head_) Remove(head_, true);
}

}  // namespace lenssim
