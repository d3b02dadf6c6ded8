/*
 * Builds a set of tick views inside one window and shows them as tabs or stacked above each other.
 * Both CreateContainer overloads create the window first, then hand new views to AddView, which
 * makes each child window and records it in m_views. That vector owns the views until OnDestroy
 * and also feeds the layout and the notification calls. The inTabs flag tells a view that is
 * present from one that is merely kept.
 */
#include "trade/minitrade/MQTabContainerWnd.h"

#include <algorithm>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "tick/PaneChildWnd.h"
#include "tick/QuoteBoardWnd.h"
#include "tick/TickChartWnd.h"
#include "tick/TickTSWnd.h"
#include "tick/kwnd/TickKWnd.h"
#include "tick/miniquote/MQTickChartWnd.h"
#include "tick/miniquote/MQTickQuoteWnd.h"
#include "tick/miniquote/MiniQuoteHost.h"

namespace {

constexpr UINT kViewTitles[] = {IDS_MQ_TICK_CHART, IDS_MQ_TICK_QUOTE, IDS_MQ_TICK_TS,
                                IDS_MQ_TICK_K,     IDS_MQ_INFO,       IDS_MQ_INFO_TWO};
// The information views are the tick pane's integrated windows, made by name: they find this window's host
// themselves.
constexpr const char* kInfoClass = "CIntegratedInfoWnd";
constexpr const char* kInfoTwoClass = "CIntegratedInfoTwoWnd";

std::unique_ptr<CTickChildWnd> NewView(UINT titleId) {
  switch (titleId) {
    case IDS_MQ_TICK_CHART:
      return std::make_unique<CMQTickChartWnd>();
    case IDS_MQ_TICK_QUOTE:
      return std::make_unique<CMQTickQuoteWnd>();
    case IDS_MQ_TICK_TS:
      return std::make_unique<CMiniQuoteView<CTickTSWnd>>();
    case IDS_MQ_TICK_K:
      return std::make_unique<CMiniQuoteView<CTickKWnd>>();
    default: {
      // A name that yields no object, or an object that is no CTickChildWnd, gives null, which
      // AddView logs. Until the cast has succeeded, made stays the owner and deletes a wrong
      // object.
      std::unique_ptr<CObject> made(CRuntimeClass::CreateObject(titleId == IDS_MQ_INFO ? kInfoClass : kInfoTwoClass));
      auto* view = dynamic_cast<CTickChildWnd*>(made.get());
      if (view == nullptr) return nullptr;
      made.release();
      return std::unique_ptr<CTickChildWnd>(view);
    }
  }
}

}  // namespace

CMQTabContainerWnd::CMQTabContainerWnd() = default;

// Destroying the window here, not in the base destructor, lets this class's OnDestroy run while
// m_views still exists.
CMQTabContainerWnd::~CMQTabContainerWnd() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

bool CMQTabContainerWnd::AddView(UINT titleId, std::unique_ptr<CTickChildWnd> window) {
  View view{titleId, std::move(window)};
  // The number passed is the view's slot in m_views, which is filled only after success. If the
  // second of six views fails, the third is created as number 1, so GetView has no gaps.
  if (view.window == nullptr || !view.window->CreateInPane(this, static_cast<int>(m_views.size()))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMQTabContainerWnd::CreateContainer() view %u not made", titleId);
    return false;
  }
  // Stacked views have no tab; the flag is set so that FindView finds them.
  if (m_mode == kMQContainerStacked)
    view.inTabs = true;
  else
    view.inTabs = InsertView(GetItemCount(), titleId != 0 ? LoadString(titleId) : std::string(), view.window.get()) >= 0;
  m_views.push_back(std::move(view));
  return true;
}

BOOL CMQTabContainerWnd::CreateContainer(CWnd* parent, UINT id) {
  if (!Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), parent, id)) return FALSE;
  for (UINT titleId : kViewTitles) AddView(titleId, NewView(titleId));
  if (GetItemCount() > 0) SetCurSel(0);
  return TRUE;
}

BOOL CMQTabContainerWnd::CreateContainer(CWnd* parent, UINT id, const std::vector<MQViewClass>& views, int mode) {
  // Set before Create, because a size message during creation already reads the mode in OnSize.
  m_mode = mode;
  if (!Create(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, CRect(), parent, id)) return FALSE;
  for (const MQViewClass& view : views) {
    std::unique_ptr<CObject> made(view.runtimeClass != nullptr ? view.runtimeClass->CreateObject() : nullptr);
    // A null class or a wrong type leaves window null; AddView then logs it and the loop goes on.
    std::unique_ptr<CTickChildWnd> window(dynamic_cast<CTickChildWnd*>(made.get()));
    if (window != nullptr) made.release();
    AddView(view.titleId, std::move(window));
  }
  if (GetItemCount() > 0) SetCurSel(0);
  LayoutStacked();
  return TRUE;
}

CTickChildWnd* CMQTabContainerWnd::GetView(int index) const {
  if (index < 0 || index >= static_cast<int>(m_views.size())) return nullptr;
  return m_views[static_cast<size_t>(index)].window.get();
}

void CMQTabContainerWnd::OnSize(UINT type, int cx, int cy) {
  if (m_mode != kMQContainerStacked) {
    CKvtMainTab::OnSize(type, cx, cy);
    return;
  }
  LayoutStacked();
}

void CMQTabContainerWnd::LayoutStacked() {
  if (m_mode != kMQContainerStacked || GetSafeHwnd() == nullptr || m_views.empty()) return;
  CRect client;
  GetClientRect(&client);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  int top = client.top;
  for (size_t i = 1; i < m_views.size(); ++i) {
    CTickChildWnd* view = m_views[i].window.get();
    if (view->GetSafeHwnd() == nullptr) continue;
    // Each view starts where the one above ended and is cut at the client's bottom; a negative
    // height counts as 0. In a client 500 high, a view asking for 120 takes 0 to 120 and the first
    // view gets 120 to 500; one asking for 600 leaves it no height.
    const int bottom = std::min(static_cast<int>(client.bottom), top + std::max(0, view->CalcTextMetrics(&dc)));
    view->MoveWindow(CRect(client.left, top, client.right, bottom), TRUE);
    top = bottom;
  }
  if (CTickChildWnd* first = m_views.front().window.get(); first->GetSafeHwnd() != nullptr)
    first->MoveWindow(CRect(client.left, top, client.right, client.bottom), TRUE);
}

int CMQTabContainerWnd::TabOf(const CTickChildWnd* window) const {
  for (int i = 0; i < GetItemCount(); ++i)
    if (GetItemWnd(i) == window) return i;
  return -1;
}

CTickChildWnd* CMQTabContainerWnd::FindView(UINT titleId) const {
  for (const View& view : m_views)
    if (view.titleId == titleId && view.inTabs) return view.window.get();
  return nullptr;
}

BOOL CMQTabContainerWnd::IsTimeSalesShown() const { return FindView(IDS_MQ_TICK_TS) != nullptr ? TRUE : FALSE; }

void CMQTabContainerWnd::SetTimeSalesShown(BOOL shown) {
  for (View& view : m_views) {
    if (view.titleId != IDS_MQ_TICK_TS || view.inTabs == (shown != FALSE)) continue;
    if (shown) {
      // Back at its place: after the views that stand before it and are in the tabs.
      int index = 0;
      // With both views before it in tabs the index is 2; if one of them was not made, it is 1.
      for (const View& other : m_views) {
        if (&other == &view) break;
        if (other.inTabs) ++index;
      }
      view.inTabs = InsertView(index, LoadString(view.titleId), view.window.get()) >= 0;
    } else {
      // Looked up before DeleteItem, since afterwards the tab can no longer be found or compared
      // with the selection.
      const int tab = TabOf(view.window.get());
      const bool wasCurrent = tab >= 0 && tab == GetCurSel();
      if (tab >= 0) DeleteItem(tab);
      // The window is only hidden and stays in m_views, so it goes on receiving notifications and
      // can return without being created again.
      view.window->ShowWindow(SW_HIDE);
      view.inTabs = false;
      if (wasCurrent && GetItemCount() > 0) SetCurSel(0);
    }
  }
}

void CMQTabContainerWnd::ForEachView(void (CTickChildWnd::*call)()) {
  for (View& view : m_views)
    if (view.window->GetSafeHwnd() != nullptr) (view.window.get()->*call)();
}

void CMQTabContainerWnd::OnSymbolChanged() { ForEachView(&CTickChildWnd::OnSymbolChanged); }
void CMQTabContainerWnd::OnSettingsChanged() { ForEachView(&CTickChildWnd::OnSettingsChanged); }
void CMQTabContainerWnd::OnPaneRefresh() { ForEachView(&CTickChildWnd::OnPaneRefresh); }

void CMQTabContainerWnd::OnDataNotify(int type, const void* payload, int concerned) {
  for (View& view : m_views)
    if (view.window->GetSafeHwnd() != nullptr) view.window->OnDataNotify(type, payload, concerned);
}

void CMQTabContainerWnd::OnDestroy() {
  // Windows go before their objects, and both before the base class cleans up. With m_views empty,
  // later notifications reach nothing and GetView returns null.
  for (View& view : m_views)
    if (view.window->GetSafeHwnd() != nullptr) view.window->DestroyWindow();
  m_views.clear();
  CKvtMainTab::OnDestroy();
}
