#pragma once
// A test that changes one of the program's globals (a pointer such as g_pStockMgr or g_pSysParam, the object it
// points to, a settings block of the application) changes it through this scope: the value it held is kept when
// the scope begins and put back when it ends, by a failed assertion or an exception too, so the next test of the
// same process finds the global as it was.

#include <functional>
#include <utility>

template <typename T>
class ScopedGlobal {
 public:
  // Keeps the global's value; the test assigns what it needs.
  explicit ScopedGlobal(T& global) : global_(global), saved_(global) {}
  // Keeps the global's value and gives it the test's.
  ScopedGlobal(T& global, T value) : ScopedGlobal(global) { global_ = std::move(value); }
  ~ScopedGlobal() { global_ = std::move(saved_); }
  ScopedGlobal(const ScopedGlobal&) = delete;
  ScopedGlobal& operator=(const ScopedGlobal&) = delete;

  // The value the global had when the scope began.
  const T& Saved() const { return saved_; }

 private:
  T& global_;
  T saved_;
};

// The same for a global reached through a getter and a setter (a setting of the system parameters, a folder of
// the configuration): the getter's value is kept, the setter gives the test's value and, at the end, the kept one.
template <typename T>
class ScopedSetting {
 public:
  ScopedSetting(std::function<T()> get, std::function<void(const T&)> set)
      : set_(std::move(set)), saved_(get()) {}
  ScopedSetting(std::function<T()> get, std::function<void(const T&)> set, const T& value)
      : ScopedSetting(std::move(get), std::move(set)) {
    set_(value);
  }
  // A setting of the object a global pointer points to (g_pSysParam's keyboard type ...), by the object's getter
  // and setter; the pointer is followed when the setting is given back, as the test's own code would.
  template <typename Object, typename Value>
  ScopedSetting(Object* const& global, Value (Object::*get)() const, void (Object::*set)(Value))
      : ScopedSetting([&global, get] { return (global->*get)(); }, [&global, set](const T& v) { (global->*set)(v); }) {}
  template <typename Object, typename Value>
  ScopedSetting(Object* const& global, Value (Object::*get)() const, void (Object::*set)(Value), const T& value)
      : ScopedSetting(global, get, set) {
    set_(value);
  }
  ~ScopedSetting() { set_(saved_); }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

  const T& Saved() const { return saved_; }

 private:
  std::function<void(const T&)> set_;
  T saved_;
};
