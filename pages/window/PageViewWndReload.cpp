// The page window's reload in place (6122) and its return of every pane to the system fonts (6199).

#include <string>

#include "config/SysParam.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "pages/document/kvDoc.h"
#include "pages/model/ModeData.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/core/TextCompare.h"
#include "util/PageURL.h"

namespace {

// Writes the system faces and size into a mode's settings; TRUE when something differed.
bool TakeSystemFonts(CModeData* data, const std::string& textFace, const std::string& digitFace, int size) {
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

std::string CPageViewWnd::ReloadAddressOf(const std::string& address) {
  if (address.empty()) return address;
  return address + (address.find('?') == std::string::npos ? "?" : "") + kReloadReplaceNavSuffix;
}

BOOL CPageViewWnd::ReloadPage() {
  CkvDoc* document = GetDocument();
  if (document == nullptr) return FALSE;
  CPageURL url = document->GetPageURL();
  // The shipped file is read again rather than the cached copy.
  const std::string name = CkvDoc::GetSystemFileName(url.GetTarget());
  if (!name.empty()) kvRcDoResetSysFileByName(name);
  document->SetModifiedLevel(0, TRUE, FALSE);
  const std::string address = ReloadAddressOf(url.GetText());
  if (!address.empty()) {
    if (url.Parse(address)) document->SetPageURL(url);
    else KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CPageViewWnd::ReloadPage() cannot parse %s", address.c_str());
  }
  IRoutingFrame* frame = GetRoutingFrame(this);
  if (frame == nullptr) return FALSE;
  frame->OpenPageURL(document->GetPageURL().GetText());
  return TRUE;
}

int CPageViewWnd::ResetFonts() {
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr || g_pSysParam == nullptr) return 0;
  std::string textFace;
  std::string digitFace;
  g_pSysParam->GetDefaultFontFacesOf(textFace, digitFace);
  const int size = g_pSysParam->GetDefaultFont();
  // Every tab's settings, shown or not: the page model holds the settings of created panes too.
  int changed = 0;
  for (int p = 0; p < set->GetStoredPageCount(); ++p) {
    CPageData* page = set->GetPage(p);
    if (page == nullptr) continue;
    for (int f = 0; f < kMaxFramesPerPage; ++f) {
      CMultiPaneDataSet* frame = page->GetFrame(f);
      if (frame == nullptr) continue;
      for (int i = 0; i < frame->GetPaneCount(); ++i) {
        CPaneData* pane = frame->GetPane(i);
        if (pane != nullptr && TakeSystemFonts(pane->GetCurModeData(), textFace, digitFace, size)) ++changed;
      }
    }
  }
  // The created panes that are ready take their settings again.
  for (int i = 0; i < GetPaneFrameCount(); ++i) {
    CPaneFrame* frame = GetPaneFrame(i);
    if (frame == nullptr) continue;
    for (int t = 0; t < frame->GetTabCount(); ++t) {
      CPaneWnd* pane = frame->GetPane(t);
      if (pane == nullptr || !pane->IsReady()) continue;
      pane->ApplySettings();
      pane->Invalidate(FALSE);
    }
  }
  return changed;
}
