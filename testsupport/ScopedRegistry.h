#pragma once
// A test's own registry: the store in a temporary folder of its own under the program key the settings tests
// use, both given back when the scope ends, so no test reads another's values or the user's.

#include <string>

#include "ext/base/RegConfig.h"
#include "platform/core/Registry.h"
#include "testsupport/TempFolder.h"

class ScopedRegistry {
 public:
  explicit ScopedRegistry(const char* prefix) : folder_(prefix) {
    SetRegistryFolder(folder_.Path());
    CRegConfig::SetProgramKey("Maker", "Product", "APP");
  }
  ~ScopedRegistry() {
    CRegConfig::SetProgramKey("", "", "");
    SetRegistryFolder("");
  }
  ScopedRegistry(const ScopedRegistry&) = delete;
  ScopedRegistry& operator=(const ScopedRegistry&) = delete;

 private:
  TempFolder folder_;
};
