#pragma once
// The application a pane benchmark runs in: the resources and colours, the stock manager, a main frame and
// fonts that measure. The benchmark registers the panes it times.
#include <string>

#include "config/SysParam.h"
#include "ext/base/RcFile.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/WinApp.h"

inline bool MakeBenchApp(CStockMgr& stockMgr, TestMainFrame& main, const CRect& frame) {
  EnsureApplicationInstance();
  if (!kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW")) return false;
  LoadModeNames(kIdsModeTitleFirst);
  CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
  if (!CColorSet::LoadFromResource(kColorResource) || !main.colors.LoadScheme(0)) return false;
  if (!stockMgr.Create(nullptr, kStockMgrId)) return false;
  g_pStockMgr = &stockMgr;
  if (!main.Create(std::string(), "main", WS_VISIBLE, frame, nullptr, 0)) return false;
  if (!stockMgr.Init(std::string())) return false;
  g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
  return true;
}
