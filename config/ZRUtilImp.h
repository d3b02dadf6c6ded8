#pragma once
// The program's side of the alert libraries' utility interface: the one setting "m_bShowAlertHistDlg", kept in
// the system parameter AlertHistDlgShow.

#include <string>

#include "ext/base/ZRUitl.h"

class CZRUtilImp : public IZRUitl {
 public:
  virtual ~CZRUtilImp() = default;
  // "TRUE" or "FALSE" for "m_bShowAlertHistDlg"; empty for any other name.
  std::string GetProperty(const std::string& name) override;
  // Sets the parameter in memory (not saved) from "TRUE", "FALSE" or a number; FALSE for any other name.
  BOOL SetProperty(const std::string& name, const std::string& value) override;
};
