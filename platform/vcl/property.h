#pragma once
// Property<...>: lets control code read and assign a control's state the way
// the programs were written (`Label1->Caption = "x"; int w = Image1->Width;`)
// while the state lives behind getter and setter members.
#include <type_traits>
#include <utility>

template <class O, class T, T (O::*Get)() const, void (O::*Set)(T)>
class Property {
public:
  explicit Property(O* owner) : o_(owner) {}
  Property(const Property&) = delete;
  Property& operator=(const Property& other) {
    (o_->*Set)(other.get());
    return *this;
  }

  T get() const { return (o_->*Get)(); }
  T operator()() const { return get(); }
  operator T() const { return get(); }
  T operator->() const requires std::is_pointer_v<T> { return get(); }
  Property& operator=(T v) {
    (o_->*Set)(std::move(v));
    return *this;
  }

  template <class U = T, class = std::enable_if_t<std::is_arithmetic_v<U>>>
  Property& operator+=(U v) {
    (o_->*Set)(get() + v);
    return *this;
  }
  template <class U = T, class = std::enable_if_t<std::is_arithmetic_v<U>>>
  Property& operator-=(U v) {
    (o_->*Set)(get() - v);
    return *this;
  }

private:
  O* o_;
};

template <class O, class T, T (O::*Get)() const>
class ReadOnlyProperty {
public:
  explicit ReadOnlyProperty(O* owner) : o_(owner) {}
  ReadOnlyProperty(const ReadOnlyProperty&) = delete;
  ReadOnlyProperty& operator=(const ReadOnlyProperty&) = delete;
  T get() const { return (o_->*Get)(); }
  T operator()() const { return get(); }
  operator T() const { return get(); }
  T operator->() const requires std::is_pointer_v<T> { return get(); }

private:
  O* o_;
};

// VCL_PROP(TControl, int, Left) declares `Left` over GetLeft/SetLeft.
#define VCL_PROP(Owner, Type, Name) \
  Property<Owner, Type, &Owner::Get##Name, &Owner::Set##Name> Name { this }
#define VCL_RO_PROP(Owner, Type, Name) \
  ReadOnlyProperty<Owner, Type, &Owner::Get##Name> Name { this }
