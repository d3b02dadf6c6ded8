/*
 * Reads and writes one system parameter as text under a property name.
 */
#include "config/ZRUtilImp.h"

#include <cstdlib>
#include <strings.h>

#include "config/ConfigConstants.h"
#include "config/SysParam.h"

std::string CZRUtilImp::GetProperty(const std::string& name) {
  if (name != kPropShowAlertHistDlg) return std::string();
  return g_pSysParam->GetAlertHistDlgShow() ? "TRUE" : "FALSE";
}

BOOL CZRUtilImp::SetProperty(const std::string& name, const std::string& value) {
  if (name != kPropShowAlertHistDlg) return FALSE;
  // Case does not matter; "2" switches on, while "FALSE" and "abc" give 0 and switch off.
  const bool on = strcasecmp(value.c_str(), "TRUE") == 0 || std::atoi(value.c_str()) != 0;
  g_pSysParam->SetAlertHistDlgShow(on ? TRUE : FALSE);
  return TRUE;
}
