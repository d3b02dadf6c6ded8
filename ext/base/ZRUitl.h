#pragma once
// The utility interface the alert libraries obtain from the application (interface id 20): settings by name.

#include <string>

#include "platform/core/WinTypes.h"

class IZRUitl {
 public:
  // The setting's text; empty for a name the program does not know.
  virtual std::string GetProperty(const std::string& name) = 0;
  // FALSE for a name the program does not know.
  virtual BOOL SetProperty(const std::string& name, const std::string& value) = 0;
  virtual ~IZRUitl() = default;
};
