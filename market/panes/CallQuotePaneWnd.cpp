#include "market/panes/CallQuotePaneWnd.h"

#include <cstdint>
#include <memory>

#include "ext/symbols/ListID.h"
#include "market/MarketConstants.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Messages.h"
#include "tick/TickChildWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

CCallQuotePaneWnd::CCallQuotePaneWnd() {
  m_paneData.SetModeNo(PM_TICK);
  m_paneData.AddModeData(std::make_unique<CTickModeData>(), PM_TICK);
}

CCallQuotePaneWnd::~CCallQuotePaneWnd() = default;

CPaneData* CCallQuotePaneWnd::GetPaneData() const { return const_cast<CPaneData*>(&m_paneData); }

CModeData* CCallQuotePaneWnd::GetModeData(int /*mode*/) const { return m_paneData.GetModeData(PM_TICK); }

CTickModeData& CCallQuotePaneWnd::GetOwnTickModeData() const {
  return *static_cast<CTickModeData*>(m_paneData.GetModeData(PM_TICK));
}

const CRuntimeClass* CCallQuotePaneWnd::GetChildClass(int kind) const {
  if (kind < kTickKindFirst || kind > kTickKindLast) return nullptr;
  // The tick pane keeps a window for each of its kinds: the others are placeholders it never shows.
  return kind == kTickKindQuote ? BoardClass() : RUNTIME_CLASS(CTickKindPlaceholderWnd);
}

void CCallQuotePaneWnd::ApplyFixedSettings() {
  CTickModeData& data = GetOwnTickModeData();
  // A list of its own kind: the pane never takes a first symbol from a watch list.
  CListID list;
  list.SetData(kOptBoardListType, std::string(), 1);
  data.SetListID(list);
  data.SetLayout(kOptBoardLayout);
  data.SetSubchart(kTickKindQuote);
  data.SetRotatePaneID({static_cast<UINT>(kTickKindQuote)});
  data.SetShowTab(0);
  data.SetInd(0);
  data.SetShowInd(0);
  data.SetShowBenchmark(false);
  ApplyOwnerFont();
}

void CCallQuotePaneWnd::SetOwnerFont(int size, const std::string& textFace, const std::string& digitFace) {
  m_ownerFontSize = size;
  m_ownerTextFace = textFace;
  m_ownerDigitFace = digitFace;
  ApplyOwnerFont();
}

void CCallQuotePaneWnd::ApplyOwnerFont() {
  CTickModeData& data = GetOwnTickModeData();
  if (m_ownerFontSize > 0) {
    data.SetFontSize(m_ownerFontSize);
    data.SetTextFontFace(m_ownerTextFace);
    data.SetDigitFontFace(m_ownerDigitFace);
    data.SetUseDefaultFace(FALSE);
  } else {
    data.SetUseDefaultFace(TRUE);
  }
}

void CCallQuotePaneWnd::InitialUpdate() {
  ApplyFixedSettings();
  if (RefreshesTabs() && GetSafeHwnd() != nullptr) UpdateTabs();
  CTickPaneWnd::InitialUpdate();
}

BOOL CCallQuotePaneWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(static_cast<std::uintptr_t>(wParam));
  // The frame's own commands go to the main frame; without one they do nothing.
  if ((id >= kOptBoardFrameCmdFirst && id <= kOptBoardFrameCmdLast) ||
      (id >= kOptBoardFrameExtraFirst && id <= kOptBoardFrameExtraLast)) {
    if (auto* frame = dynamic_cast<CWnd*>(GetPaneMainFrame(this))) frame->SendMessage(WM_COMMAND, id, 0);
    return TRUE;
  }
  return CTickPaneWnd::OnCommand(wParam, lParam);
}

BOOL CCallQuotePaneWnd::OnSetCursor() {
  ::SetCursor(LoadCursor(nullptr, IDC_ARROW));
  return TRUE;
}

LRESULT CCallQuotePaneWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR) return OnSetCursor();
  return CTickPaneWnd::WindowProc(message, wParam, lParam);
}
