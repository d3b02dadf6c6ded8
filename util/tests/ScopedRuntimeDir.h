#pragma once
// Points XDG_RUNTIME_DIR at a temporary folder for one test, so the private folders downloaded programs are
// started from are made there and removed with it; the old value comes back at the end.

#include <cstdlib>
#include <optional>
#include <string>

#include "testsupport/TempFolder.h"

class ScopedRuntimeDir {
 public:
  ScopedRuntimeDir() {
    if (const char* old = std::getenv("XDG_RUNTIME_DIR")) old_ = old;
    ::setenv("XDG_RUNTIME_DIR", dir_.Path().c_str(), 1);
  }
  ~ScopedRuntimeDir() {
    if (old_) {
      ::setenv("XDG_RUNTIME_DIR", old_->c_str(), 1);
    } else {
      ::unsetenv("XDG_RUNTIME_DIR");
    }
  }
  ScopedRuntimeDir(const ScopedRuntimeDir&) = delete;
  ScopedRuntimeDir& operator=(const ScopedRuntimeDir&) = delete;
  const std::string& path() const { return dir_.Path(); }

 private:
  TempFolder dir_;
  std::optional<std::string> old_;
};
