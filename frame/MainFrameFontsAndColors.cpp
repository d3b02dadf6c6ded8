// The main frame's system fonts for every pane of the active page set (command 6199) and the symbol and field
// colour dialogs (6419, 6420) with what follows their OK: the colours go into the frame's colour set and the
// system parameters, every frame reloads its table and the login service hears of it.
#include <string>
#include <vector>

#include "config/SysParam.h"
#include "ext/base/KVLog.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/StockKey.h"
#include "frame/ColorEntries.h"
#include "frame/FrameDialogs.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/model/ModeData.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"

namespace {

// Writes the system faces and size into a mode's settings; TRUE when something differed.
bool ApplyFontsTo(CModeData* data, const std::string& textFace, const std::string& digitFace, int size) {
  if (data == nullptr) return false;
  if (EqualsNoCase(data->GetTextFontFace(), textFace) && EqualsNoCase(data->GetDigitFontFace(), digitFace) &&
      data->GetFontSize() == size)
    return false;
  data->SetTextFontFace(textFace);
  data->SetDigitFontFace(digitFace);
  data->SetFontSize(size);
  return true;
}

}  // namespace

void CMainFrame::ApplySystemFonts() {
  CkvView* view = GetActiveView();
  auto* pageView = view != nullptr ? dynamic_cast<CPageViewWnd*>(view->GetContentWnd()) : nullptr;
  CMultiPageData* set = pageView != nullptr ? pageView->GetMultiPageData() : nullptr;
  if (set == nullptr || g_pSysParam == nullptr) return;
  std::string textFace;
  std::string digitFace;
  g_pSysParam->GetDefaultFontFacesOf(textFace, digitFace);
  const int size = g_pSysParam->GetDefaultFont();
  // Every pane's settings, shown or not: the page model holds the settings of created panes too.
  int changed = 0;
  for (int p = 0; p < set->GetStoredPageCount(); ++p) {
    CPageData* page = set->GetPage(p);
    if (page == nullptr) continue;
    for (int f = 0; f < kMaxFramesPerPage; ++f) {
      CMultiPaneDataSet* frame = page->GetFrame(f);
      if (frame == nullptr) continue;
      for (int i = 0; i < frame->GetPaneCount(); ++i) {
        CPaneData* pane = frame->GetPane(i);
        if (pane != nullptr && ApplyFontsTo(pane->GetCurModeData(), textFace, digitFace, size)) ++changed;
      }
    }
  }
  // The created panes that are ready take their settings again.
  for (int i = 0; i < pageView->GetPaneFrameCount(); ++i) {
    CPaneFrame* frame = pageView->GetPaneFrame(i);
    if (frame == nullptr) continue;
    for (int t = 0; t < frame->GetTabCount(); ++t) {
      CPaneWnd* pane = frame->GetPane(t);
      if (pane == nullptr || !pane->IsReady()) continue;
      pane->ApplySettings();
      pane->Invalidate(FALSE);
    }
  }
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::ApplySystemFonts() %d pane settings changed", changed);
}

void CMainFrame::RunColorDialog(UINT id) {
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  if (g_pSysParam == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::RunColorDialog(%u) no system parameters", id);
    return;
  }
  const bool fields = id == kCmdFieldColors;
  const MainFrameServices& services = GetMainFrameServices();
  std::vector<ColorEntry> entries;
  if (fields) {
    const CKVTitleMgr* titles = services.titleMgr ? services.titleMgr() : CSysParam::GetTitleMgr();
    entries = FieldColorEntries(titles, g_pSysParam->GetFieldColorText());
  } else {
    entries = SymbolColorEntries(CStockKey().GetInfoArray(kInfoSymbolCategories), g_pSysParam->GetSymbolColorText());
  }
  const FrameDialogs& dialogs = GetFrameDialogs();
  if (!dialogs.editColors) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::RunColorDialog(%u) no colour dialog", id);
    return;
  }
  if (!dialogs.editColors(this, id, colorSet_, entries)) return;
  const std::string text = FlattenColorEntries(entries);
  if (fields) {
    g_pSysParam->SetFieldColorText(text);
    colorSet_.LoadFieldColors();
  } else {
    g_pSysParam->SetSymbolColorText(text);
    colorSet_.LoadSymbolColors();
  }
  // The colour lists live in the colour file beside the parameters.
  if (!g_pSysParam->SaveFile() || !g_pSysParam->WriteSysColor(FALSE))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::RunColorDialog(%u) system parameters not saved", id);
  const auto& reload = fields ? services.reloadFieldColors : services.reloadSymbolColors;
  if (reload) reload();
  if (!KVSCall("", -1, kLoginFunctionColors, ""))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::RunColorDialog(%u) login-service call fails", id);
}
