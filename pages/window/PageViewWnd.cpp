#include "pages/window/PageViewWnd.h"

#include "config/ColorSet.h"
#include "pages/document/kvDoc.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageSplitWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/Area.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/TabStrip.h"

namespace {
constexpr int kFontWeightNormal = 400;
}  // namespace

CPageViewWnd::CPageViewWnd() : m_tabCtrl(std::make_unique<CMultiDocTabCtrl>(CMultiDocTabCtrl::kVertical)) {}

CPageViewWnd::~CPageViewWnd() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

// ---- Access ------------------------------------------------------------------------------------------------

CMultiPageData* CPageViewWnd::GetMultiPageData() const { return m_doc != nullptr ? m_doc->GetMultiPageData() : nullptr; }

CPageData* CPageViewWnd::GetActivePageData() const { return m_doc != nullptr ? m_doc->GetActivePageData() : nullptr; }

CPageSplitWnd* CPageViewWnd::GetSplit(int page) const {
  return page >= 0 && page < GetPageWindowCount() ? m_splits[static_cast<size_t>(page)].get() : nullptr;
}

int CPageViewWnd::GetPaneFrameCount() const {
  CPageSplitWnd* split = GetActiveSplit();
  return split != nullptr ? split->GetPaneCount() : 0;
}

CPaneFrame* CPageViewWnd::GetPaneFrame(int i) const {
  CPageSplitWnd* split = GetActiveSplit();
  return split != nullptr ? dynamic_cast<CPaneFrame*>(split->GetPane(i)) : nullptr;
}

int CPageViewWnd::GetPaneFrameIndex(const CWnd* frame) const {
  CPageSplitWnd* split = GetActiveSplit();
  return split != nullptr ? split->GetPaneIndex(frame) : -1;
}

CPaneWnd* CPageViewWnd::GetActivePane() const { return m_activeFrame != nullptr ? m_activeFrame->GetCurPane() : nullptr; }

CRect CPageViewWnd::GetSplitRect() const {
  CRect client;
  GetClientRect(&client);
  client.left = m_tabRect.IsRectEmpty() ? 0 : m_tabRect.Width() + kPageTabGap;
  return client;
}

// ---- IPaneFrameSite ----------------------------------------------------------------------------------------

int CPageViewWnd::SetDocModified(int level, BOOL updateTitle, BOOL force) {
  if (m_doc == nullptr) return 0;
  m_doc->SetModifiedLevel(level, updateTitle, force);
  return m_doc->GetModifiedLevel();
}

void CPageViewWnd::ActivateFrame(CPaneFrame* frame) {
  const int index = GetPaneFrameIndex(frame);
  if (index >= 0) SetActiveFrame(index, FALSE);
}

BOOL CPageViewWnd::HasZoomedFrame() const {
  CPageSplitWnd* split = GetActiveSplit();
  return split != nullptr && split->IsZoomed();
}

BOOL CPageViewWnd::IsFrameOnActivePage(const CPaneFrame* frame) const { return GetPaneFrameIndex(frame) >= 0; }

void CPageViewWnd::OnPaneFrameDestroyed(CPaneFrame* frame) {
  if (frame != m_activeFrame) return;
  CRect rect;
  frame->GetWindowRect(&rect);
  CRect mine;
  GetWindowRect(&mine);
  rect.OffsetRect(-mine.left, -mine.top);
  m_savedFrameRect = rect;
  m_activeFrame = nullptr;
}

void CPageViewWnd::OnSplitAction(int type) {
  if (HasZoomedFrame()) return;
  SaveLayoutToPage();
  if (type != CKVSplitWnd::kActionResize) SetDocModified(2, TRUE, FALSE);
}

// ---- Frames ------------------------------------------------------------------------------------------------

BOOL CPageViewWnd::SetActiveFrame(int index, BOOL quiet) {
  CPaneFrame* frame = GetPaneFrame(index);
  if (frame == nullptr || frame == m_activeFrame) return FALSE;
  CPaneFrame* previous = m_activeFrame;
  m_activeFrame = frame;
  if (!quiet) {
    CPaneData* data = frame->GetCurPaneData();
    if (data == nullptr || data->GetModeNo() != PM_USER) frame->SetFocus();
  }
  if (CPageData* page = GetActivePageData()) page->SetActive(index);
  if (quiet) return TRUE;
  SetDocModified(1, TRUE, FALSE);
  if (previous != nullptr) previous->SetActive(FALSE);
  frame->SetActive(TRUE);
  return TRUE;
}

// ---- Creation ----------------------------------------------------------------------------------------------

int CPageViewWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  m_doc = static_cast<CkvDoc*>(createStruct->lpCreateParams);
  if (!m_tabCtrl->Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(), this, kPageTabCtrlId)) return -1;
  m_tabFont = std::make_unique<CFont>();
  m_tabFont->CreateFont(-kPageTabFontSize, 0, 0, 0, kFontWeightNormal, 0, 0, 0, 0, 0, 0, 0, 0, std::string());
  m_tabCtrl->SetTabFont(m_tabFont.get());
  m_tabCtrl->SetOwner(this);
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr) return -1;
  m_activePage = set->GetActive();
  for (int i = 0; i < set->GetPageCount(); ++i) {
    CPageData* page = set->GetPage(i);
    if (page == nullptr) return -1;
    auto split = std::make_unique<CPageSplitWnd>();
    // A page whose split window cannot be made stays without one; building then refuses the page set.
    if (!split->Create(WS_CHILD | WS_VISIBLE, CRect(), this, kPageSplitId)) break;
    m_splits.push_back(std::move(split));
    const std::string name = page->GetName().empty() ? m_doc->GetTitle() : page->GetName();
    page->SetName(name);
    m_tabCtrl->InsertItem(i, name);
  }
  m_tabCtrl->RecalcLayout();
  m_tabCtrl->SetCurSel(set->GetActive());
  ApplyTabColors();
  LoadPageRules();
  return 0;
}

void CPageViewWnd::ApplyTabColors() {
  CColorSet* colors = GetWndColorSet(this);
  if (colors == nullptr) return;
  CMultiDocTabCtrl::Colors tabColors{};
  for (size_t i = 0; i < tabColors.size(); ++i) tabColors[i] = colors->GetColor(kTabColorsVertical[i]);
  m_tabCtrl->SetColorStyle(tabColors);
  m_tabCtrl->SetSysColorStyle(colors->GetActiveStyle());
}

void CPageViewWnd::OnDestroy() {
  if (m_tabCtrl->GetSafeHwnd() != nullptr) m_tabCtrl->DestroyWindow();
  m_activeFrame = nullptr;
  for (auto& split : m_splits)
    if (split->GetSafeHwnd() != nullptr) split->DestroyWindow();
  m_splits.clear();
  CWnd::OnDestroy();
}

// ---- Pages -------------------------------------------------------------------------------------------------

BOOL CPageViewWnd::CreateFrames(int index) {
  CMultiPageData* set = GetMultiPageData();
  CPageData* page = set != nullptr ? set->GetPage(index) : nullptr;
  CPageSplitWnd* split = GetSplit(index);
  if (page == nullptr || split == nullptr) return FALSE;
  split->MoveWindow(GetSplitRect());
  CArea area;
  area.SetSize(page->GetSize().cx, page->GetSize().cy);
  area.SetAreaCount(page->GetPaneCount());
  std::vector<void*> params;
  for (int j = 0; j < page->GetPaneCount(); ++j) {
    CPaneData* data = page->GetActivePaneData(j);
    if (data != nullptr) area.SetAreaRect(j, data->GetRect());
    params.push_back(page->GetPaneArray(j));
  }
  if (!split->CreatePanes(area, params, {RUNTIME_CLASS(CPaneFrame)})) return FALSE;
  split->SetCreated(TRUE);
  return TRUE;
}

void CPageViewWnd::ShowFrames(std::vector<CPaneWnd*>& fresh) {
  CPageData* page = GetActivePageData();
  if (page == nullptr) return;
  for (int j = 0; j < GetPaneFrameCount(); ++j) {
    CPaneFrame* frame = GetPaneFrame(j);
    if (CMultiPaneDataSet* set = page->GetFrame(j)) set->SetFrameWnd(frame);
    const int current = frame->GetCurTab();
    for (int t = 0; t < frame->GetTabCount(); ++t) {
      CPaneWnd* pane = frame->GetPane(t);
      pane->ShowWindow(t == current ? SW_SHOW : SW_HIDE);
      if (t == current && !pane->IsReady()) fresh.push_back(pane);
    }
    if (current >= 0) frame->GetTabCtrl()->SetCurSel(current);
    frame->ApplyTabColors();
    frame->UpdateTabNames();
  }
}

BOOL CPageViewWnd::BuildPages() {
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr || m_splits.empty() || GetPageWindowCount() != set->GetPageCount() ||
      set->GetActive() != m_activePage)
    return FALSE;
  for (int i = 0; i < GetPageWindowCount(); ++i) GetSplit(i)->ShowWindow(i == m_activePage ? SW_SHOW : SW_HIDE);
  RecalcLayout();
  if (!CreateFrames(m_activePage)) return FALSE;
  std::vector<CPaneWnd*> fresh;
  ShowFrames(fresh);
  for (int j = 0; j < GetPaneFrameCount(); ++j) GetPaneFrame(j)->SetRotation(TRUE);
  CPageData* page = GetActivePageData();
  m_activeFrame = GetPaneFrame(page->GetActive());
  RecalcLayout();
  for (CPaneWnd* pane : fresh) pane->InitialUpdate();
  if (m_activeFrame != nullptr) m_activeFrame->SetActive(TRUE);
  return TRUE;
}

void CPageViewWnd::SwitchPage(int from, int to) {
  if (to < 0 || to >= GetPageWindowCount()) return;
  if (CPageSplitWnd* old = GetSplit(from)) {
    old->ShowWindow(SW_HIDE);
    SetPageActive(FALSE);
  }
  CMultiPageData* set = GetMultiPageData();
  if (set == nullptr) return;
  if (m_activeFrame != nullptr) m_activeFrame->SetActive(FALSE);
  m_activeFrame = nullptr;
  set->SetActive(to);
  m_activePage = to;
  CPageSplitWnd* split = GetSplit(to);
  if (!split->IsCreated() && !CreateFrames(to)) return;
  split->ShowWindow(SW_SHOW);
  std::vector<CPaneWnd*> fresh;
  ShowFrames(fresh);
  m_activeFrame = GetPaneFrame(GetActivePageData()->GetActive());
  if (m_activeFrame != nullptr) m_activeFrame->SetFocus();
  RecalcLayout();
  for (CPaneWnd* pane : fresh) pane->InitialUpdate();
  SetPageActive(TRUE);
  if (m_activeFrame != nullptr) m_activeFrame->SetActive(TRUE);
}

void CPageViewWnd::SetPageActive(BOOL active) {
  if (active) SetFrameRotation(TRUE);
  for (int j = 0; j < GetPaneFrameCount(); ++j) {
    CPaneWnd* pane = GetPaneFrame(j)->GetCurPane();
    if (pane != nullptr && pane->IsReady()) pane->ActivateData(active);
  }
}

void CPageViewWnd::SetFrameRotation(BOOL on) {
  for (int j = 0; j < GetPaneFrameCount(); ++j) GetPaneFrame(j)->SetRotation(on);
}

void CPageViewWnd::RecalcLayout() {
  CMultiPageData* set = GetMultiPageData();
  IPaneMainFrame* main = GetPaneMainFrame(this);
  CPageSplitWnd* split = GetActiveSplit();
  if (split == nullptr || set == nullptr || main == nullptr) return;
  CRect client;
  GetClientRect(&client);
  if (!set->GetShowTab() || main->IsBareFullScreen())
    m_tabRect = CRect();
  else
    m_tabRect = CRect(0, 0, CMultiDocTabCtrl::kVerticalWidth, client.Height());
  m_tabCtrl->MoveWindow(m_tabRect);
  m_tabCtrl->ShowWindow(m_tabRect.IsRectEmpty() ? SW_HIDE : SW_SHOW);
  split->MoveWindow(GetSplitRect());
  split->ShowWindow(SW_SHOW);
}

int CPageViewWnd::SaveLayoutToPage() {
  CPageData* page = GetActivePageData();
  CPageSplitWnd* split = GetActiveSplit();
  if (page == nullptr || split == nullptr) return -1;
  for (int i = 0; i < split->GetPaneCount(); ++i) {
    CPaneFrame* frame = GetPaneFrame(i);
    if (frame == nullptr) continue;
    const CRect rect = split->GetPaneRect(i);
    for (int t = 0; t < frame->GetTabCount(); ++t)
      if (CPaneData* data = frame->GetPaneData(t)) data->SetRect(rect);
    if (CPaneData* current = frame->GetCurPaneData()) page->MoveFrame(i, current);
    if (CMultiPaneDataSet* set = page->GetFrame(i)) set->SetFrameWnd(frame);
  }
  CRect client;
  split->GetClientRect(&client);
  page->SetSize(client.Size());
  const int active = GetPaneFrameIndex(m_activeFrame);
  if (active >= 0) page->SetActive(active);
  return active;
}

void CPageViewWnd::DrawTabGap(CDC* dc) {
  CColorSet* colors = GetWndColorSet(this);
  if (dc == nullptr || colors == nullptr || GetActiveSplit() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int left = m_tabRect.IsRectEmpty() ? 0 : m_tabRect.Width();
  const int right = m_tabRect.IsRectEmpty() ? 0 : left + kPageTabGap;
  dc->FillSolidRect(CRect(left, 0, right, client.Height()), colors->GetColor(kColorPageTabGap));
}

void CPageViewWnd::OnPaint(CDC& dc) { DrawTabGap(&dc); }

void CPageViewWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED && cx > 0 && cy > 0) RecalcLayout();
}

void CPageViewWnd::OnSetFocus(CWnd* /*oldWnd*/) {
  if (m_activeFrame != nullptr) m_activeFrame->SetFocus();
}

LRESULT CPageViewWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAGE_TAB_CHANGED) {
    SwitchPage(static_cast<int>(lParam), static_cast<int>(wParam));
    return 0;
  }
  if (message == WM_PANE_SYMBOL) return OnSetSymbol(wParam, lParam);
  if (message == WM_PANE_LISTID) return OnSetListID(wParam, lParam);
  if (message == WM_PAGE_BROADCAST_SYMBOL) return OnBroadcastSymbol(wParam, lParam);
  return CWnd::WindowProc(message, wParam, lParam);
}
