#pragma once
// The application a tick-pane benchmark runs in: the resources and colours, the stock manager, a main frame,
// the tick pane and its settings registered, and fonts that measure.
#include <string>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/base/RcFile.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/WinApp.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

inline bool MakeTickBenchApp(CStockMgr& stockMgr, TestMainFrame& main, const CRect& frame) {
  EnsureApplicationInstance();
  if (!kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW")) return false;
  LoadModeNames(kIdsModeTitleFirst);
  CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
  if (!CColorSet::LoadFromResource(kColorResource) || !main.colors.LoadScheme(0)) return false;
  if (!stockMgr.Create(nullptr, kStockMgrId)) return false;
  g_pStockMgr = &stockMgr;
  if (!main.Create(std::string(), "main", WS_VISIBLE, frame, nullptr, 0)) return false;
  if (!stockMgr.Init(std::string()) || !CTickPaneWnd::Register() || !RegisterTickModeDataClass()) return false;
  g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
  CFontMgr2::SetUserDefaultSize(16);
  return true;
}
