#pragma once
// A test that points the configuration at a folder of its own keeps, with this scope, the install folder the
// process had and gives it back when the scope ends (by a failed assertion too), so a later test's page or
// settings file is not read from a folder that is gone.

#include <string>

#include "config/Config.h"
#include "testsupport/ScopedGlobal.h"

class ScopedBaseFolder : public ScopedSetting<std::string> {
 public:
  ScopedBaseFolder()
      : ScopedSetting([] { return CConfig::GetBaseFolder(); },
                      [](const std::string& folder) { CConfig::SetBaseFolder(folder); }) {}
};
