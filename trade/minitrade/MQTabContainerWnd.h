#pragma once
// CMQTabContainerWnd: the tab container of the mini trade dialog's detail quote window: six views of the shown
// symbol, one per tab (intraday chart, quote board, time and sales, K-line chart and two information views).
// The views are the tick pane's own windows, placed here outside any tick pane: they take the symbol, the
// settings and the drawing context from the detail window above them. The time-and-sales view comes and goes
// with the symbol's real-time right.

#include <memory>
#include <vector>

#include "ext/ui/KvtMainTab.h"

class CTickChildWnd;

// The container's control id in the detail window and the views' title strings.
constexpr UINT kMiniQuoteTabContainerId = 1001;
constexpr UINT IDS_MQ_TICK_CHART = 39051;
constexpr UINT IDS_MQ_TICK_QUOTE = 39052;
constexpr UINT IDS_MQ_TICK_TS = 39053;
constexpr UINT IDS_MQ_TICK_K = 39058;
constexpr UINT IDS_MQ_INFO = 39089;
constexpr UINT IDS_MQ_INFO_TWO = 39090;

struct CRuntimeClass;

// A view a container makes by its run-time class, under its title string (0: a tab without a title).
struct MQViewClass {
  const CRuntimeClass* runtimeClass;
  UINT titleId;
};

// What a container shows: its views one above the other, every view but the first at the top at the height it
// asks for and the first below them in the rest (the floating chart's board over its chart); or one view at a
// time in tabs (the mini trade dialog's).
constexpr int kMQContainerStacked = 0;
constexpr int kMQContainerTabs = 1;

class CMQTabContainerWnd : public CKvtMainTab {
 public:
  CMQTabContainerWnd();
  ~CMQTabContainerWnd() override;

  // The tab control and its six views; FALSE when the control cannot be made (a view that cannot be is left
  // out and logged).
  BOOL CreateContainer(CWnd* parent, UINT id);
  // The container with the views of the classes given, in their order (a class that makes no tick window is
  // left out and logged), shown as the mode says.
  BOOL CreateContainer(CWnd* parent, UINT id, const std::vector<MQViewClass>& views, int mode);
  // The view made n-th (0 the first); null past them.
  CTickChildWnd* GetView(int index) const;
  int GetMode() const { return m_mode; }
  // The stacked views placed again (their heights follow the symbol and the fonts).
  void LayoutStacked();
  // The time-and-sales view present (at its place, the third) or removed.
  void SetTimeSalesShown(BOOL shown);
  BOOL IsTimeSalesShown() const;
  // The views told of a new symbol, of a data notification (concerned: it was the shown symbol's), of changed
  // settings and of a refresh.
  void OnSymbolChanged();
  void OnDataNotify(int type, const void* payload, int concerned);
  void OnSettingsChanged();
  void OnPaneRefresh();
  // The view under a title string id; null when it is not in the container.
  CTickChildWnd* FindView(UINT titleId) const;

 protected:
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;

 private:
  struct View {
    UINT titleId;
    std::unique_ptr<CTickChildWnd> window;
    bool inTabs = false;
  };
  int TabOf(const CTickChildWnd* window) const;
  // Makes the view's window in the container and puts it in a tab; FALSE (logged) when it cannot be made.
  bool AddView(UINT titleId, std::unique_ptr<CTickChildWnd> window);
  void ForEachView(void (CTickChildWnd::*call)());

  std::vector<View> m_views;
  int m_mode = kMQContainerTabs;
};
