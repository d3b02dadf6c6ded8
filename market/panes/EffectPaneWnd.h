#pragma once
// CEffectPaneWnd: the pane of mode 16, the performance comparison of a main symbol and up to six others over one
// date range. It holds the symbols' keys from its own pool and the performance chart as its one child, hands the
// chart every market-data notification after its main key, and reloads the chart when its symbol or data change.

#include <memory>
#include <string>

#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/panes/PaneWnd.h"
#include "ta/compare/EffectPaneHost.h"

class CEffectCompareWnd;
class CEffectModeData;

class CEffectPaneWnd : public CPaneWnd, public IEffectPaneHost {
  DECLARE_DYNCREATE(CEffectPaneWnd, CPaneWnd)
  CEffectPaneWnd();
  ~CEffectPaneWnd() override;

  // Start-up: the pane takes mode 16's row of the pane classes.
  static bool Register();

  // ---- what the chart reads ----
  CEffectModeData* GetEffectModeData() const override;
  CStockKey* GetMainKey() const override { return m_mainKey; }
  CStockKey* GetOtherKey(int index) const override;
  int GetFreqTypeFor(const CStockKey* key) const override;
  void GetRangeDates(CTime& start, CTime& end) const override;

  CEffectCompareWnd* GetChart() const { return m_chart.get(); }

  // ---- the pane framework's operations ----
  void InitialUpdate() override;
  void PrintContent(CDC* dc, int scale) override;
  CToolPaneBase* GetToolPane() const override;
  BOOL GetSymbol(std::string& symbol) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // 8595 to 8600 set the frequency (FreqType 0 to 5), 60026 to 60035 a preset range ending today (RangeType 0
  // to 9); either loads every symbol's history again and puts the chart's tool at the newest period.
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;

 private:
  // Takes the keys of the settings' symbols into the pool, each with its quote and the day's trades.
  void BindKeys();
  // The chart's histories again for every key.
  void AddAllSymbols();
  LRESULT OnDataNotify(int type, const void* payload);
  void OnPaneSymbol(const std::string& symbol);
  // The histories again for new settings of frequency or range.
  void ReloadForSettings();

  CStockkeyPoolMgr m_pool;
  CStockKey* m_mainKey = nullptr;
  CStockKey* m_otherKeys[6] = {};
  // Made with the pane, its window with the pane's.
  std::unique_ptr<CEffectCompareWnd> m_chart;
};
