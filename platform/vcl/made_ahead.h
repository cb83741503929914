#pragma once
// A value a program makes on the thread beside the toolkit's start
// (StartBesideToolkit) and hands, once, to the code that needs it: its main
// window, made meanwhile on the interface thread.
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>

#include "platform/vcl/application.h"

template <class T>
class MadeAhead {
public:
  // Called before the thread starts: the promise it keeps, to which it gives
  // the value (or the failure that stopped it).
  std::shared_ptr<std::promise<T>> Expect() {
    auto made = std::make_shared<std::promise<T>>();
    future_ = made->get_future();
    return made;
  }

  // The value, waited for while it is being made; nothing where none was
  // expected (the tests, a window made again), it was taken already or it
  // failed there: the taker then makes its own, as it always did.
  std::optional<T> Take() {
    if (!future_.valid()) return std::nullopt;
    try {
      return future_.get();
    } catch (...) { return std::nullopt; }
  }

  // Whether one is expected and not yet taken.
  bool Waiting() const { return future_.valid(); }

private:
  std::future<T> future_;
};

// The program's one object of type T made ahead.
template <class T>
MadeAhead<std::unique_ptr<T>>& MadeAheadOf() {
  static MadeAhead<std::unique_ptr<T>> ahead;
  return ahead;
}

// A new object made beside the toolkit's start (called before
// Application->Initialize), then `then` done there: made while the toolkit
// connects to the display rather than on the interface thread.
template <class T>
void MakeBesideToolkit(MadeAhead<std::unique_ptr<T>>& ahead, std::function<void()> then = {}) {
  auto made = ahead.Expect();
  StartBesideToolkit([made, then = std::move(then)] {
    try {
      made->set_value(std::make_unique<T>());
    } catch (...) { made->set_exception(std::current_exception()); }
    if (then) then();
  });
}

// The object made ahead, else a new one; never null.
template <class T>
std::unique_ptr<T> TakeOrMake(MadeAhead<std::unique_ptr<T>>& ahead) {
  if (std::optional<std::unique_ptr<T>> made = ahead.Take(); made && *made) return std::move(*made);
  return std::make_unique<T>();
}
