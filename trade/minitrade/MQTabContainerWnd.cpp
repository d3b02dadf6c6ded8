#include "trade/minitrade/MQTabContainerWnd.h"

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Messages.h"
#include "tick/PaneChildWnd.h"
#include "tick/QuoteBoardWnd.h"
#include "tick/TickChartWnd.h"
#include "tick/TickTSWnd.h"
#include "tick/kwnd/TickKWnd.h"

namespace {

// The detail window above a view: its symbol, settings and drawing context stand in for a tick pane's.
IMiniTradeQuoteHost* FindMiniQuoteHost(const CWnd* wnd) {
  for (CWnd* up = wnd != nullptr ? wnd->GetParent() : nullptr; up != nullptr; up = up->GetParent())
    if (auto* host = dynamic_cast<IMiniTradeQuoteHost*>(up)) return host;
  return nullptr;
}

// A tick pane's window placed in the container: the host answers what the tick pane would.
template <class Base>
class CMiniQuoteView : public Base {
 public:
  CStockKey* GetStockKey() const override {
    IMiniTradeQuoteHost* host = FindMiniQuoteHost(this);
    return host != nullptr ? host->GetStockKey() : nullptr;
  }
  CTickModeData* GetModeData() const override {
    IMiniTradeQuoteHost* host = FindMiniQuoteHost(this);
    return host != nullptr ? host->GetModeData() : nullptr;
  }
  BOOL IsPaneActive() override { return FindMiniQuoteHost(this) != nullptr ? TRUE : FALSE; }
};

constexpr UINT kViewTitles[] = {IDS_MQ_TICK_CHART, IDS_MQ_TICK_QUOTE, IDS_MQ_TICK_TS,
                                IDS_MQ_TICK_K,     IDS_MQ_INFO,       IDS_MQ_INFO_TWO};
// The information views are the tick pane's integrated windows, made by name: they find this window's host
// themselves.
constexpr const char* kInfoClass = "CIntegratedInfoWnd";
constexpr const char* kInfoTwoClass = "CIntegratedInfoTwoWnd";

std::unique_ptr<CTickChildWnd> NewView(UINT titleId) {
  switch (titleId) {
    case IDS_MQ_TICK_CHART:
      return std::make_unique<CMiniQuoteView<CTickChartWnd>>();
    case IDS_MQ_TICK_QUOTE:
      return std::make_unique<CMiniQuoteView<CTickQuoteWnd>>();
    case IDS_MQ_TICK_TS:
      return std::make_unique<CMiniQuoteView<CTickTSWnd>>();
    case IDS_MQ_TICK_K:
      return std::make_unique<CMiniQuoteView<CTickKWnd>>();
    default: {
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

CMQTabContainerWnd::~CMQTabContainerWnd() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CMQTabContainerWnd::CreateContainer(CWnd* parent, UINT id) {
  if (!Create(WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), parent, id)) return FALSE;
  for (UINT titleId : kViewTitles) {
    View view{titleId, NewView(titleId)};
    if (view.window == nullptr || !view.window->CreateInPane(this, static_cast<int>(m_views.size()))) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMQTabContainerWnd::CreateContainer() view %u not made", titleId);
      continue;
    }
    view.inTabs = InsertView(GetItemCount(), LoadString(titleId), view.window.get()) >= 0;
    m_views.push_back(std::move(view));
  }
  if (GetItemCount() > 0) SetCurSel(0);
  return TRUE;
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
      for (const View& other : m_views) {
        if (&other == &view) break;
        if (other.inTabs) ++index;
      }
      view.inTabs = InsertView(index, LoadString(view.titleId), view.window.get()) >= 0;
    } else {
      const int tab = TabOf(view.window.get());
      const bool wasCurrent = tab >= 0 && tab == GetCurSel();
      if (tab >= 0) DeleteItem(tab);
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
  for (View& view : m_views)
    if (view.window->GetSafeHwnd() != nullptr) view.window->DestroyWindow();
  m_views.clear();
  CKvtMainTab::OnDestroy();
}
