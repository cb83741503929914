#pragma once
// Values a table slot owns on the heap (a picture, a text list) held so that
// a copy of the world is a deep copy and a moved record takes its object
// along. An empty holder stands for "no picture".
#include <memory>

#include "platform/vcl/graphics.h"
#include "platform/vcl/stringlist.h"

namespace circsim {

class OwnedBitmap {
public:
  OwnedBitmap() = default;
  OwnedBitmap(const OwnedBitmap& o) { copy_from(o); }
  OwnedBitmap& operator=(const OwnedBitmap& o) {
    if (this != &o) copy_from(o);
    return *this;
  }
  OwnedBitmap(OwnedBitmap&&) noexcept = default;
  OwnedBitmap& operator=(OwnedBitmap&&) noexcept = default;

  TBitmap* get() const { return p_.get(); }
  TBitmap* operator->() const { return p_.get(); }
  explicit operator bool() const { return p_ != nullptr; }
  // Creates an empty bitmap when there is none; returns it.
  TBitmap* make() {
    if (!p_) p_ = std::make_unique<TBitmap>();
    return p_.get();
  }
  void reset() { p_.reset(); }

private:
  void copy_from(const OwnedBitmap& o) {
    if (!o.p_) {
      p_.reset();
      return;
    }
    auto b = std::make_unique<TBitmap>();
    b->Assign(o.p_.get());
    p_ = std::move(b);
  }
  std::unique_ptr<TBitmap> p_;
};

// A text list that always exists (every annotation slot owns one).
class OwnedLines {
public:
  OwnedLines() : p_(std::make_unique<TStringList>()) {}
  OwnedLines(const OwnedLines& o) : p_(std::make_unique<TStringList>()) { p_->Assign(*o.p_); }
  OwnedLines& operator=(const OwnedLines& o) {
    if (this != &o) p_->Assign(*o.p_);
    return *this;
  }
  OwnedLines(OwnedLines&& o) noexcept : p_(std::move(o.p_)) { o.p_ = std::make_unique<TStringList>(); }
  OwnedLines& operator=(OwnedLines&& o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  TStringList* operator->() const { return p_.get(); }
  TStringList& operator*() const { return *p_; }

private:
  std::unique_ptr<TStringList> p_;
};

// What a layer above keeps for one world (the solver's arrays, the program
// host), made there on first use. It is no part of the experiment: a copy
// of the world, or a world copied or moved into, keeps its own (none at
// first), so two worlds never share one. T may be incomplete here.
template <class T>
class PerWorld {
public:
  PerWorld() = default;
  PerWorld(const PerWorld&) noexcept {}
  PerWorld& operator=(const PerWorld&) noexcept { return *this; }

  T* get() const { return p_.get(); }
  void reset(std::shared_ptr<T> p = nullptr) { p_ = std::move(p); }

private:
  std::shared_ptr<T> p_;
};

}  // namespace circsim
