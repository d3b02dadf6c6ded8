#include "pages/panes/PaneFrame.h"

#include "config/ColorSet.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/panes/PaneWndClass.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/TwoStateButton.h"

namespace {
constexpr int kFontWeightNormal = 400;

// A one-pixel outline of a rectangle.
void OutlineRect(CDC* dc, const CRect& r, COLORREF color) {
  if (r.IsRectEmpty()) return;
  dc->FillSolidRect(r.left, r.top, r.Width(), 1, color);
  dc->FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, color);
  dc->FillSolidRect(r.left, r.top, 1, r.Height(), color);
  dc->FillSolidRect(r.right - 1, r.top, 1, r.Height(), color);
}
}  // namespace

CPaneFrame::CPaneFrame() : m_pTabCtrl(std::make_unique<CMultiDocTabCtrl>(CMultiDocTabCtrl::kHorizontal)) {}

CPaneFrame::~CPaneFrame() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

// ---- Navigation --------------------------------------------------------------------------------------------

IPaneFrameSite* CPaneFrame::GetPageView() const {
  CWnd* split = GetParent();
  return split != nullptr ? dynamic_cast<IPaneFrameSite*>(split->GetParent()) : nullptr;
}

CPageData* CPaneFrame::GetPageData() const {
  IPaneFrameSite* site = GetPageView();
  return site != nullptr ? site->GetSitePageData() : nullptr;
}

CMultiPaneDataSet* CPaneFrame::GetPaneSet() const {
  CPageData* page = GetPageData();
  if (page == nullptr) return nullptr;
  int index = page->FindFrameOfWindow(this);
  if (index < 0 && !m_arrPaneData.empty()) index = page->FindFrameOf(m_arrPaneData.front());
  return page->GetFrame(index);
}

int CPaneFrame::GetCurTab() const {
  CMultiPaneDataSet* set = GetPaneSet();
  return set != nullptr ? set->GetActive() : -1;
}

CPaneWnd* CPaneFrame::GetPane(int i) const {
  return i >= 0 && i < GetTabCount() ? m_arrPanes[static_cast<size_t>(i)].get() : nullptr;
}

CPaneData* CPaneFrame::GetPaneData(int i) const {
  return i >= 0 && i < static_cast<int>(m_arrPaneData.size()) ? m_arrPaneData[static_cast<size_t>(i)] : nullptr;
}

CPaneData* CPaneFrame::GetPaneDataOf(const CPaneWnd* pane) const {
  for (size_t i = 0; i < m_arrPanes.size(); ++i)
    if (m_arrPanes[i].get() == pane) return GetPaneData(static_cast<int>(i));
  return nullptr;
}

BOOL CPaneFrame::IsRotating() const {
  CMultiPaneDataSet* set = GetPaneSet();
  return set != nullptr && set->GetRotate();
}

BOOL CPaneFrame::IsMultiSync() const {
  CMultiPaneDataSet* set = GetPaneSet();
  return set != nullptr && set->GetMultiSync();
}

int CPaneFrame::GetRotateTime() const {
  CMultiPaneDataSet* set = GetPaneSet();
  return set != nullptr ? set->GetRotateTime() : 0;
}

BOOL CPaneFrame::AreTabsVisible() const {
  if (GetTabCount() >= 2) return TRUE;
  CMultiPaneDataSet* set = GetPaneSet();
  return set != nullptr && set->GetShowTab();
}

BOOL CPaneFrame::IsActiveFrame() const {
  IPaneFrameSite* site = GetPageView();
  return site != nullptr && site->GetActiveFrame() == this;
}

int CPaneFrame::SetDocModified(int level, BOOL updateTitle, BOOL force) {
  IPaneFrameSite* site = GetPageView();
  return site != nullptr ? site->SetDocModified(level, updateTitle, force) : 0;
}

void CPaneFrame::SetActive(BOOL /*active*/) {
  // The border shows whether the frame is active.
  Invalidate(FALSE);
  UpdateWindow();
}

// ---- Creation and destruction ------------------------------------------------------------------------------

std::unique_ptr<CPaneWnd> CPaneFrame::CreatePaneWindow(CPaneData* data, BOOL visible) {
  if (data == nullptr) return nullptr;
  const CRuntimeClass* cls = GetPaneWndClass(data->GetModeNo());
  if (cls == nullptr) return nullptr;
  std::unique_ptr<CObject> object(cls->CreateObject());
  auto* raw = dynamic_cast<CPaneWnd*>(object.get());
  if (raw == nullptr) return nullptr;
  object.release();
  std::unique_ptr<CPaneWnd> pane(raw);
  const DWORD style = WS_CHILD | (visible ? WS_VISIBLE : 0);
  if (!pane->Create(std::string(), std::string(), style, CRect(), this,
                    kPaneFirstId + static_cast<UINT>(data->GetModeNo())))
    return nullptr;
  return pane;
}

int CPaneFrame::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  auto* panes = static_cast<CMultiPaneDataSet::PaneArray*>(createStruct->lpCreateParams);
  if (panes == nullptr) return -1;
  if (!m_pTabCtrl->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(), this, IDC_PANEFRAME_TABS)) return -1;
  if (GetWndColorSet(this) == nullptr) return -1;
  m_tabFont = std::make_unique<CFont>();
  m_tabFont->CreateFont(-kPaneFrameTabFontSize, 0, 0, 0, kFontWeightNormal, 0, 0, 0, 0, 0, 0, 0, 0, std::string());
  m_pTabCtrl->SetTabFont(m_tabFont.get());
  m_pTabCtrl->SetOwner(this);

  for (const auto& data : *panes) {
    m_arrPaneData.push_back(data.get());
    std::unique_ptr<CPaneWnd> pane = CreatePaneWindow(data.get(), TRUE);
    if (!pane) {
      m_arrPaneData.clear();
      DestroyPanes();
      return -1;
    }
    m_arrPanes.push_back(std::move(pane));
    const int i = GetTabCount() - 1;
    m_pTabCtrl->InsertItem(i, m_arrPanes.back()->GetCaption(TRUE));
  }
  m_pTabCtrl->RecalcLayout();
  ApplyTabColors();

  m_btnZoom = std::make_unique<CKVTwoStateBtn>();
  if (!m_btnZoom->Create(WS_CHILD | WS_VISIBLE, CRect(), this, IDC_PANEFRAME_ZOOM)) return -1;
  return 0;
}

void CPaneFrame::DestroyPanes() {
  for (auto& pane : m_arrPanes)
    if (pane && pane->GetSafeHwnd() != nullptr) pane->DestroyWindow();
  m_arrPanes.clear();
}

void CPaneFrame::OnDestroy() {
  KillTimer(kRotateTimerId);
  m_rotationMs = 0;
  if (IPaneFrameSite* site = GetPageView()) site->OnPaneFrameDestroyed(this);
  if (m_pTabCtrl->GetSafeHwnd() != nullptr) m_pTabCtrl->DestroyWindow();
  DestroyPanes();
  m_arrPaneData.clear();
  if (m_btnZoom && m_btnZoom->GetSafeHwnd() != nullptr) m_btnZoom->DestroyWindow();
  CWnd::OnDestroy();
}

// ---- Tabs --------------------------------------------------------------------------------------------------

void CPaneFrame::ShowCurrentTab() {
  const int current = GetCurTab();
  for (int i = 0; i < GetTabCount(); ++i) {
    CPaneWnd* pane = GetPane(i);
    if (i != current) {
      pane->ShowWindow(SW_HIDE);
      continue;
    }
    pane->ShowWindow(SW_SHOW);
    pane->InitialUpdate();
  }
  if (current >= 0) m_pTabCtrl->SetCurSel(current);
  RecalcLayout();
}

void CPaneFrame::SelectTab(int n, BOOL force) {
  const int old = GetCurTab();
  if (n == old && !force) return;
  CMultiPaneDataSet* set = GetPaneSet();
  if (set != nullptr) set->SetActive(n);
  RecalcLayout();
  const BOOL multiSync = IsMultiSync();
  for (int i = 0; i < GetTabCount(); ++i) {
    CPaneWnd* pane = GetPane(i);
    if (i == n) {
      pane->ShowWindow(SW_SHOW);
      if (pane->IsReady())
        pane->ActivateData(TRUE);
      else
        pane->InitialUpdate();
      UpdateTabName(i, TRUE);
      if (IsActiveFrame()) pane->SetFocus();
    } else if (i == old) {
      pane->ActivateData(FALSE);
      pane->ShowWindow(SW_HIDE);
      UpdateTabName(i, !multiSync);
    } else {
      UpdateTabName(i, !multiSync);
    }
  }
  m_pTabCtrl->RecalcLayout();
}

LRESULT CPaneFrame::OnSelectTabMessage(int tab) {
  if (IPaneFrameSite* site = GetPageView()) site->ActivateFrame(this);
  const int old = GetCurTab();
  SelectTab(tab, FALSE);
  if (tab != old) {
    m_pTabCtrl->SetCurSel(tab);
    SetDocModified(2, FALSE, FALSE);
  }
  return 0;
}

void CPaneFrame::UpdateTabName(int i, BOOL full) {
  CPaneWnd* pane = GetPane(i);
  if (pane == nullptr) return;
  m_pTabCtrl->SetItemText(i, pane->GetCaption(full));
  std::string symbol;
  CPaneData* data = GetCurPaneData();
  CModeData* mode = data != nullptr ? data->GetCurModeData() : nullptr;
  if (IsMultiSync() && mode != nullptr && data->GetModeNo() != PM_OPTION && mode->GetSymbolID(symbol))
    m_pTabCtrl->SetDeleteStr(symbol);
  else
    m_pTabCtrl->SetDeleteStr(std::string());
}

void CPaneFrame::UpdateTabNames() {
  const int current = GetCurTab();
  for (int i = 0; i < GetTabCount(); ++i) UpdateTabName(i, i == current);
  m_pTabCtrl->RecalcLayout();
}

BOOL CPaneFrame::HasPaneNamed(const std::string& name) const {
  for (CPaneData* data : m_arrPaneData)
    if (data != nullptr && data->GetPaneName() == name) return TRUE;
  return FALSE;
}

void CPaneFrame::MakeUniqueName(const std::string& name, std::string& out) const {
  out.clear();
  if (!HasPaneNamed(name)) return;
  for (int n = 1;; ++n) {
    std::string candidate = name + StrFormat("(%d)", n);
    if (!HasPaneNamed(candidate)) {
      out = std::move(candidate);
      return;
    }
  }
}

BOOL CPaneFrame::PrepareClose() {
  for (auto& pane : m_arrPanes) pane->PrepareClose();
  return TRUE;
}

// ---- Layout and drawing ------------------------------------------------------------------------------------

void CPaneFrame::RecalcLayout() {
  if (GetSafeHwnd() == nullptr) return;
  IPaneMainFrame* main = GetPaneMainFrame(this);
  const BOOL bare = main != nullptr && main->IsBareFullScreen();
  CRect work;
  GetClientRect(&work);
  if (!bare) work.DeflateRect(kPaneFrameBorder, kPaneFrameBorder);

  CRect paneRect = work;
  m_tabsShown = AreTabsVisible() && !bare;
  m_zoomShown = FALSE;
  if (m_tabsShown) {
    CRect strip(work.left, work.top, work.right, work.top + kPaneFrameTabHeight);
    CPageData* page = GetPageData();
    m_zoomShown = page != nullptr && page->GetPaneCount() >= 2 && !page->IsWarrantPage();
    if (m_zoomShown) {
      m_btnZoom->MoveWindow(CRect(strip.right - kZoomButtonSize, strip.top, strip.right, strip.top + kZoomButtonSize));
      strip.right -= kZoomButtonSize;
    }
    m_pTabCtrl->MoveWindow(strip);
    m_pTabCtrl->ShowWindow(SW_SHOW);
    paneRect.top = strip.bottom + kPaneTabGap;
  } else {
    m_pTabCtrl->MoveWindow(CRect());
    m_pTabCtrl->ShowWindow(SW_HIDE);
  }
  m_btnZoom->ShowWindow(m_zoomShown ? SW_SHOW : SW_HIDE);
  for (auto& pane : m_arrPanes) pane->MoveWindow(paneRect);
  if (CPaneWnd* current = GetCurPane()) current->ShowWindow(SW_SHOW);
}

BOOL CPaneFrame::IsTabStripShown() const { return m_tabsShown && m_pTabCtrl->IsWindowVisible(); }
BOOL CPaneFrame::IsZoomButtonShown() const { return m_zoomShown && m_btnZoom && m_btnZoom->IsWindowVisible(); }

void CPaneFrame::ShowContent(BOOL show) {
  const int cmd = show ? SW_SHOW : SW_HIDE;
  if (CPaneWnd* current = GetCurPane()) current->ShowWindow(cmd);
  m_pTabCtrl->ShowWindow(show && m_tabsShown ? SW_SHOW : SW_HIDE);
  if (m_btnZoom) m_btnZoom->ShowWindow(show && m_zoomShown ? SW_SHOW : SW_HIDE);
}

void CPaneFrame::SetZoomButtonState(BOOL zoomed) {
  if (m_btnZoom && m_btnZoom->GetSafeHwnd() != nullptr) m_btnZoom->SetState(zoomed ? 1 : 0);
}

void CPaneFrame::ApplyTabColors() {
  CColorSet* colors = GetWndColorSet(this);
  if (colors == nullptr) return;
  const int* indices = m_pTabCtrl->IsVertical() ? kTabColorsVertical : kTabColorsHorizontal;
  CMultiDocTabCtrl::Colors tabColors{};
  for (size_t i = 0; i < tabColors.size(); ++i) tabColors[i] = colors->GetColor(indices[i]);
  m_pTabCtrl->SetColorStyle(tabColors);
  m_pTabCtrl->SetSysColorStyle(colors->GetStyle());
  Invalidate(FALSE);
}

void CPaneFrame::DrawBorder(CDC* dc) {
  CColorSet* colors = GetWndColorSet(this);
  if (dc == nullptr || colors == nullptr) return;
  CRect client;
  GetClientRect(&client);
  dc->FillSolidRect(client, colors->GetColor(kColorFrameBack));
  CPageData* page = GetPageData();
  IPaneFrameSite* site = GetPageView();
  IPaneMainFrame* main = GetPaneMainFrame(this);
  const BOOL warrant = page != nullptr && page->IsWarrantPage();
  const BOOL active = IsActiveFrame();
  CPaneData* current = GetCurPaneData();
  const int group = current != nullptr ? current->GetSyncID() : kNoLinkGroup;
  COLORREF outer;
  COLORREF inner;
  if (group != kNoLinkGroup && main != nullptr && main->GetShowSync() && site != nullptr && !site->HasZoomedFrame() &&
      !warrant) {
    inner = colors->GetColor(kColorLinkGroupBase + group);
    outer = active ? colors->GetColor(kColorFrameActive) : inner;
  } else {
    outer = colors->GetColor(active && !warrant ? kColorFrameActive : kColorFrameInactive);
    inner = colors->GetColor(kColorFrameInner);
  }
  OutlineRect(dc, client, outer);
  CRect innerRect = client;
  innerRect.DeflateRect(1, 1);
  OutlineRect(dc, innerRect, inner);
}

void CPaneFrame::OnPaint(CDC& dc) { DrawBorder(&dc); }

void CPaneFrame::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED && cx > 0 && cy > 0 && GetTabCount() > 0) PostMessage(WM_COMMAND, ID_PANEFRAME_RELAYOUT, 0);
}

void CPaneFrame::OnSetFocus(CWnd* /*oldWnd*/) {
  if (CPaneWnd* current = GetCurPane()) current->SetFocus();
}

BOOL CPaneFrame::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == ID_PANEFRAME_RELAYOUT) {
    RecalcLayout();
    Invalidate(FALSE);
    return TRUE;
  }
  // A command the frame does not handle goes to its current pane.
  CPaneWnd* current = GetCurPane();
  return current != nullptr && current->SendMessage(WM_COMMAND, wParam, lParam) != 0;
}

// ---- Rotation ----------------------------------------------------------------------------------------------

void CPaneFrame::SetRotation(BOOL on) {
  if (on && IsRotating()) {
    m_rotationMs = static_cast<UINT>(GetRotateTime()) * kMsPerSecond;
    SetTimer(kRotateTimerId, m_rotationMs);
  } else if (!on) {
    KillTimer(kRotateTimerId);
    m_rotationMs = 0;
  }
}

void CPaneFrame::RotateNext() {
  IPaneMainFrame* main = GetPaneMainFrame(this);
  if (main == nullptr || !main->IsInActiveWorkspace(this) || main->IsInPrintPreview()) return;
  const int count = GetTabCount();
  if (count == 0) return;
  const int next = (GetCurTab() + 1) % count;
  m_pTabCtrl->SetCurSel(next);
  SelectTab(next, FALSE);
}

void CPaneFrame::OnTimer(UINT_PTR id) {
  if (id == kRotateTimerId)
    RotateNext();
  else
    CWnd::OnTimer(id);
}

LRESULT CPaneFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANEFRAME_SELECT_TAB:
      return OnSelectTabMessage(static_cast<int>(wParam));
    case WM_PANEFRAME_QUERY:
      return TRUE;
    case WM_PANE_COLORS_CHANGED:
      ApplyTabColors();
      if (m_btnZoom) m_btnZoom->Invalidate();
      return 0;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}
