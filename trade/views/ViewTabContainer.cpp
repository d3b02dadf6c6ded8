#include "trade/views/ViewTabContainer.h"

#include "ext/base/KVLog.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealMgr.h"
#include "platform/core/Object.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Messages.h"
#include "frame/MainFrame.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "trade/KvtContainerFace.h"
#include "trade/KvtPropExchangeXMLNode.h"
#include "trade/KvtViewConstants.h"

namespace {

constexpr DWORD kContainerTabStyle = 0x56000000;  // child, visible, clipping siblings and children
constexpr const char* kSubViewSection = "View-";
constexpr const char* kInitViewKey = "InitView";
// The sub-views' control ids follow the number of tabs made before them.
constexpr UINT kFirstSubViewId = 0xE900;

}  // namespace

CViewTabContainer::CViewTabContainer() = default;

CViewTabContainer::~CViewTabContainer() {
  // The tabs go before their windows, so no tab is left holding a window that is gone.
  if (m_tab.GetSafeHwnd() != nullptr) m_tab.DeleteAllItems();
  m_subViews.clear();
}

void CViewTabContainer::SetViewData(DWORD data) {
  CViewBase::SetViewData(data);
  m_subViewCount = data;
}

BOOL CViewTabContainer::CreateTabs() {
  if (m_tab.GetSafeHwnd() != nullptr) return TRUE;
  return m_tab.Create(kContainerTabStyle, CRect(), this, kTabControlId);
}

LRESULT CViewTabContainer::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) return 1;
  return CViewBase::WindowProc(message, wParam, lParam);
}

void CViewTabContainer::OnSize(UINT type, int cx, int cy) {
  CViewBase::OnSize(type, cx, cy);
  if (m_tab.GetSafeHwnd() != nullptr) m_tab.MoveWindow(CRect(0, 0, cx, cy));
}

BOOL CViewTabContainer::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header == nullptr || header->idFrom != kTabControlId || header->code != TCN_SELCHANGE)
    return CViewBase::OnNotify(wParam, lParam, result);
  m_tab.UpdateWindow();
  if (CDealMgr* deals = DealMgr()) deals->CancelRequest();
  ActivateSelected();
  return TRUE;
}

void CViewTabContainer::DoPropExchange(CKvtPropExchangeXMLNode* node) {
  if (node == nullptr) return;
  if (!node->IsLoading()) {
    int selected = GetSelectedTab();
    PX_Int(node, kInitViewKey, selected, 0);
    return;
  }
  int initView = 0;
  PX_Int(node, kInitViewKey, initView, 0);
  if (GetTabCount() == 0 && CreateTabs()) {
    m_loadFailed = false;
    for (DWORD d = 0; d < m_subViewCount; ++d) {
      if (!AddSubView(*node, static_cast<int>(d))) {
        m_loadFailed = true;
        break;
      }
    }
  }
  SelectTab(initView);
}

BOOL CViewTabContainer::AddSubView(CKvtPropExchangeXMLNode& parent, int index) {
  CKvtPropExchangeXMLNode node(TRUE, parent, StrFormat("%s%d", kSubViewSection, index));
  std::string className, description;
  int footer = 0, icon = -1, viewData = 0;
  PX_String(&node, "Class", className);
  PX_Int(&node, "Footer", footer, 0);
  PX_String(&node, "Description", description);
  PX_Int(&node, "IconIndex", icon, -1);
  PX_Int(&node, "ViewData", viewData, 0);
  const CRuntimeClass* cls = className.empty() ? nullptr : CRuntimeClass::FromName(className);
  std::unique_ptr<CObject> object(cls != nullptr ? cls->CreateObject() : nullptr);
  std::unique_ptr<CViewBase> view(dynamic_cast<CViewBase*>(object.get()));
  if (!view) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CViewTabContainer: sub-view %d of class '%s' cannot be made", index,
              className.c_str());
    return FALSE;
  }
  object.release();
  view->SetFooterID(static_cast<std::uint32_t>(footer));
  view->EnableIndicator(IsIndicatorEnabled() != 0 ? TRUE : FALSE);
  if (!view->CreateView(&m_tab, CRect(), kFirstSubViewId + static_cast<UINT>(GetTabCount()))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CViewTabContainer: the window of sub-view %d cannot be made", index);
    return FALSE;
  }
  view->ShowWindow(SW_HIDE);
  view->SetViewData(static_cast<DWORD>(viewData));
  if (m_tab.InsertView(GetTabCount(), description, view.get(), icon) < 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CViewTabContainer: no tab for sub-view %d", index);
    return FALSE;
  }
  CViewBase* made = view.get();
  m_subViews.push_back(std::move(view));
  made->DoPropExchange(&node);
  made->SetKvtViewFace(GetKvtViewFace());
  CDealMgr* deals = DealMgr();
  made->SetActiveConfigFace(deals != nullptr ? GetActReportConfig(deals->GetActServiceTSID()) : nullptr);
  return TRUE;
}

void CViewTabContainer::EnableDeal(const std::string& tsid, int flag) {
  for (int tab = 0; tab < GetTabCount(); ++tab) {
    CViewBase* view = GetSubView(tab);
    if (view != nullptr && view->GetSafeHwnd() != nullptr) view->EnableDeal(tsid, flag);
  }
}

int CViewTabContainer::GetSelectedTab() const { return m_tab.GetSafeHwnd() != nullptr ? m_tab.GetCurSel() : -1; }

int CViewTabContainer::GetTabCount() const { return m_tab.GetSafeHwnd() != nullptr ? m_tab.GetItemCount() : 0; }

CViewBase* CViewTabContainer::GetSubView(int tab) const {
  return tab >= 0 && tab < GetTabCount() ? dynamic_cast<CViewBase*>(m_tab.GetItemWnd(tab)) : nullptr;
}

std::string CViewTabContainer::GetSelectedCaption() const {
  const int tab = GetSelectedTab();
  return tab >= 0 ? m_tab.GetItemText(tab) : std::string();
}

BOOL CViewTabContainer::SelectTab(int tab) {
  if (tab < 0 || tab >= GetTabCount()) return FALSE;
  m_tab.SetCurSel(tab);
  ActivateSelected();
  return TRUE;
}

void CViewTabContainer::OnInitialUpdate() {
  CViewBase::OnInitialUpdate();
  ActivateSelected();
}

void CViewTabContainer::ActivateSelected() {
  CViewBase* view = GetSubView(GetSelectedTab());
  if (view == nullptr || view->GetSafeHwnd() == nullptr) return;
  // The sub-view left behind drops the query it was waiting for.
  if (m_active != nullptr && m_active != view && m_active->GetSafeHwnd() != nullptr) m_active->ResetQuest();
  view->SendMessage(WM_INITIALUPDATE, 0, 0);
  view->UpdateWindow();
  m_active = view;
  // Inside another tabbed host the outer host names the shown view; here the frame's title names this tab.
  if (m_nested != 0) return;
  if (CkvDoc* document = PageDocument()) document->SetTitle(std::string());
  if (CMainFrame* frame = CKvtContainerFace::FrameOf(this)) frame->OnUpdateFrameTitle();
}

CkvDoc* CViewTabContainer::PageDocument() {
  for (CWnd* at = GetParent(); at != nullptr; at = at->GetParent())
    if (auto* page = dynamic_cast<CkvView*>(at)) return page->GetDocument();
  return nullptr;
}

void RegisterViewTabContainer() { REGISTER_RUNTIME_CLASS(CViewTabContainer); }
