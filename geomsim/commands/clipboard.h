#pragma once
// The Edit menu's private clipboard: copies of the selected objects together
// with the objects they need, linked to each other as their sources were.
// The copies live in a world of the clipboard's own, so they outlive the
// document they came from (New, Open and page changes keep them). That world
// is made at the first copy: a world's tables are over a megabyte of fresh
// memory, which the window's start need not pay for a clipboard not used yet.
#include <cstddef>
#include <memory>
#include <unordered_map>

#include "geomsim/model/world.h"

namespace geomsim {

class ObjectClipboard {
public:
  ObjectClipboard();
  ~ObjectClipboard();
  ObjectClipboard(const ObjectClipboard&) = delete;
  ObjectClipboard& operator=(const ObjectClipboard&) = delete;

  bool empty() const { return copies_.empty(); }
  std::size_t size() const { return copies_.size(); }
  // The copies in page order (for tests and the paste).
  const BASE_Transfer_LIST& copies() const { return copies_; }

  // Copies the selection of w (nothing when it is empty) and remembers the
  // canvas point (pixels) it was taken at. Function and other curves are
  // never copied; an object that needs one is left out with
  // everything built on it, and a point whose parents stay behind becomes a
  // free point where it is. Objects only needed by the selection are copied
  // hidden. The document is not changed. Returns the number of copies.
  std::size_t copy(World& w, int pointer_x, int pointer_y);

  // Adds a new set of objects from the copies to w's page under new names;
  // those without parents move by the pointer's offset from the copy point
  // (world units), a pasted iteration is copied anew onto its pasted
  // points, the page is recomputed and the visible pasted objects become
  // the selection. Returns the number of objects pasted.
  std::size_t paste(World& w, int pointer_x, int pointer_y);

private:
  void clear();
  std::unique_ptr<World> holder_;
  BASE_Transfer_LIST copies_;
  // A copied transformed iteration -> the copy of the iteration it repeats.
  std::unordered_map<const Base_Transfer*, const Base_Transfer*> iteration_sources_;
  int copy_x_ = 0, copy_y_ = 0;
};

}  // namespace geomsim
