#include "tick/TickChildWnd.h"

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

BOOL CTickChildWnd::IsPaneActive() {
  auto* pane = dynamic_cast<CPaneWnd*>(GetOwnerPane());
  return pane != nullptr && pane->IsReady();
}

void CTickChildWnd::OnDataNotify(int /*type*/, const void* /*payload*/, int concerned) {
  if (concerned != 0 && GetSafeHwnd() != nullptr) Invalidate();
}

void CTickChildWnd::OnActivateChild(int flag) {
  if (flag != 0 && GetSafeHwnd() != nullptr) Invalidate();
}

void CTickChildWnd::RedrawNow() {
  if (GetSafeHwnd() == nullptr) return;
  Invalidate();
  UpdateWindow();
}

void CTickChildWnd::DrawBackground(CDC* dc, int /*scale*/) {
  CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr) return;
  CRect rect;
  GetClientRect(&rect);
  dc->FillSolidRect(rect, colours->GetColor(CLR_BACKGROUND));
}

CWnd* CTickChildWnd::GetOwnerPane() const {
  if (GetSafeHwnd() != nullptr && GetParent() != nullptr) return GetParent();
  return m_owner;
}

CTickPaneWnd* CTickChildWnd::FindOwnerPane() const {
  for (CWnd* wnd = GetOwnerPane(); wnd != nullptr; wnd = wnd->GetParent()) {
    if (auto* pane = dynamic_cast<CTickPaneWnd*>(wnd)) return pane;
  }
  return nullptr;
}

CStockKey* CTickChildWnd::GetStockKey() const {
  CTickPaneWnd* pane = FindOwnerPane();
  return pane != nullptr ? pane->GetStockKey() : nullptr;
}

CTickModeData* CTickChildWnd::GetModeData() const {
  CTickPaneWnd* pane = FindOwnerPane();
  return pane != nullptr ? pane->GetTickModeData() : nullptr;
}

unsigned CTickChildWnd::GetToolFlags() const { return kTickChildToolFlags; }

BOOL CTickChildWnd::CreateInPane(CWnd* parent, int index) {
  if (GetSafeHwnd() != nullptr) return TRUE;
  return Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), parent,
                static_cast<UINT>(index + 1));
}

CColorSet* CTickChildWnd::GetColorSet() const {
  return GetSafeHwnd() != nullptr ? GetWndColorSet(this) : nullptr;
}

void CTickChildWnd::OnPaint(CDC& dc) {
  OnPaintBegin(&dc);
  OnDraw(&dc);
  OnPaintEnd(&dc);
}

std::string CTickKindPlaceholderWnd::GetCaption() const {
  return LoadString(kTickKindNameBase + static_cast<UINT>(m_kind));
}

void CTickKindPlaceholderWnd::OnDraw(CDC* dc) {
  CRect rect;
  GetClientRect(&rect);
  CColorSet* colours = GetColorSet();
  dc->FillSolidRect(rect, colours != nullptr ? colours->GetColor(CLR_BACKGROUND) : RGB(0, 0, 0));
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(colours != nullptr ? colours->GetColor(CLR_TEXT) : RGB(255, 255, 255));
  dc->DrawText(GetCaption(), &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}
