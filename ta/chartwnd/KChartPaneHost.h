#pragma once
// CKChartPaneHost: what a chart window asks of the K-chart pane that hosts it. The pane implements it; a chart
// window finds it on its parent, so a chart window created anywhere else answers "no pane" through its services.

#include "platform/core/WinTypes.h"
#include "platform/ui/ScrollInfo.h"

class CInspectWnd;
class CKChartModeData;
struct KBar;
class CStockKey;

class CKChartPaneHost {
 public:
  virtual ~CKChartPaneHost() = default;
  // The pane's K-chart settings and the key of its bound symbol; null while there are none.
  virtual CKChartModeData* GetKModeData() = 0;
  virtual CStockKey* GetStockKey() = 0;
  // The frequency code the key's data are read with under these settings.
  virtual int GetDataFreq(CStockKey* key, CKChartModeData* data) = 0;
  // The pane is the active pane of its page window.
  virtual BOOL IsActiveKPane() const = 0;
  // The pane's context menu is open.
  virtual BOOL IsMenuTracking() const = 0;

  // The pane's horizontal scroll bar, which scrolls the chart: read (FALSE when the pane has none) and set.
  virtual BOOL GetChartScrollInfo(SCROLLINFO& /*info*/) const { return FALSE; }
  virtual void SetChartScrollInfo(const SCROLLINFO& /*info*/) {}
  // The pane's vertical scroll bar, for a chart that scrolls its price rows with it.
  virtual BOOL GetChartVScrollInfo(SCROLLINFO& /*info*/) const { return FALSE; }
  virtual void SetChartVScrollInfo(const SCROLLINFO& /*info*/) {}
  // Non-null while the page hands a split object to its panes: the chart holds its repaints then.
  virtual void* GetPageSplitObject() const { return nullptr; }
  // The key's trade time (field 47) and price (field 48) as the pane recorded them before the notification it
  // relays; FALSE when it recorded none.
  virtual BOOL GetPreNotifyQuote(int& /*time*/, int& /*price*/) const { return FALSE; }

  // The three newest bars of the pane's live buffer, oldest first, for the title line; null without a buffer.
  virtual const KBar* GetLatestBars() const { return nullptr; }
  // The pane's inspector and whether it is shown; null while the pane has none.
  virtual CInspectWnd* GetInspectWnd() const { return nullptr; }
  virtual BOOL IsInspectorShown() const { return FALSE; }
};
