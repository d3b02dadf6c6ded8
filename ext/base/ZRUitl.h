#pragma once
// The utility interface the alert libraries obtain from the application (interface id 20); the application
// interface's header includes it.

#include <string>

#include "platform/core/WinTypes.h"

// Properties by name that the alert libraries read and write ("m_bShowAlertHistDlg": "TRUE" or "FALSE").
class IZRUitl {
 public:
  virtual std::string GetProperty(const std::string& name) = 0;
  virtual BOOL SetProperty(const std::string& name, const std::string& value) = 0;

 protected:
  ~IZRUitl() = default;
};
