#pragma once
// The settings of a tick pane (pane mode 1): its symbol and watch list, which sub-window layout and tabs it shows,
// sub-window and symbol rotation, and the options of the single-symbol windows it hosts. Kept as the attributes of
// the pane's Mode element of index 1; the settings sheet, tool dialog and wizard edit a copy.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ext/symbols/ListID.h"
#include "pages/model/ModeData.h"
#include "pages/model/SplitTickSettings.h"
#include "tick/BenchList.h"
#include "tick/TickConstants.h"

struct CModeDataClass;

class CTickModeData : public CModeData, public ISplitTickSettings {
 public:
  // The sort a tick grid of kind 18 or 19 keeps: column -1 unsorted, state 0 none.
  struct GridSort {
    int kind = 0;
    int column = -1;
    int state = 0;
    bool operator==(const GridSort&) const = default;
  };

  CTickModeData();
  CTickModeData(const CTickModeData& other);
  CTickModeData& operator=(const CTickModeData& other);
  ~CTickModeData() override = default;

  // The class of mode 1's row in the page model's table.
  static const CModeDataClass& RuntimeClass();

  const char* GetClassName() const override { return "CTickModeData"; }
  void Validate() override;
  void Copy(const CModeData& source) override;
  void SetDefault() override;
  // "symbol|list;tail" or "list;tail" or "symbol;tail"; flag: respect the symbol lock.
  void SetParam(const std::string& text, BOOL flag) override;
  BOOL Save(IAttrSet* element, int version) override;
  BOOL Load(IAttrSet* element, int version) override;
  CListID* GetListID(int flag) override;
  void SetListID(const CListID& id) override;
  BOOL HasListID() override { return TRUE; }
  BOOL AcceptsListType(int) override { return TRUE; }
  BOOL GetSymbolID(std::string& symbol) override;
  // With force: stored. Otherwise refused when empty or unknown; types 5, 8, 21, 22, 25 and those outside 1 to
  // 27 answered TRUE without being stored; others stored unless keep is set.
  BOOL SetSymbolID(const std::string& symbol, BOOL force, int keep) override;
  BOOL HasSymbol(const std::string& symbol) override;
  void ClearSymbolID() override { m_v.symbolId.clear(); }
  void ApplyPageSettings() override;
  // A symbol the last load did not read is not kept.
  void RevertUnsavedSymbol() override;
  int GetFreqType() override { return m_v.freqType; }
  BOOL IsSymbolLocked() override { return m_v.lockSymbol; }

  // ---- Sub-window order ------------------------------------------------------------------------------------
  // Pairs (new kind, kind it follows), applied in order to the kinds 1 to 50 of a new object.
  static const std::vector<std::pair<int, int>>& GetTickKindInsertTable();
  const std::vector<UINT>& GetSubWindowOrder() const { return m_order; }
  // Removes the kind when present, then inserts it right behind the anchor when the anchor is present.
  void MoveKindAfter(int kind, int anchor);
  int GetTempLayout() const { return m_tempLayout; }
  void SetTempLayout(int layout) { m_tempLayout = layout; }
  // The temporary layout while it is not 0, else Layout.
  int GetLayout() const { return m_tempLayout != 0 ? m_tempLayout : m_v.layout; }

  // ---- Benchmarks ---------------------------------------------------------------------------------------------
  // List 0 or 1 (null otherwise); shared with the windows that show them.
  std::shared_ptr<CBenchList> GetBenchmarkList(int i) const;
  int GetBenchmarkIndex() const { return m_benchIndex; }
  void SetBenchmarkIndex(int index) { m_benchIndex = index; }

  // ---- Lists ----------------------------------------------------------------------------------------------------
  // SelectRotatePaneID when not empty, else RotatePaneID.
  const std::vector<UINT>& GetRotateList() const;
  // Binds WatchListID to the symbol-list manager by its name (the default list when the name is empty).
  void ResolveWatchList();
  // Stores column and state for grid kind 18 or 19; other kinds change nothing.
  void SetGridSort(int column, int state, int kind);
  GridSort GetGridSort(int kind) const;
  const std::string& GetLoadedSymbol() const { return m_loadedSymbol; }

  // ---- Fields -----------------------------------------------------------------------------------------------------
  // Setters marked "changed" answer whether the value changed.
  int GetShowTitle() const { return m_v.showTitle; }
  BOOL SetShowTitle(int v) override { return Change(m_v.showTitle, v); }  // changed
  int GetShowGroupInfo() const { return m_v.showGroupInfo; }
  BOOL SetShowGroupInfo(int v) { return Change(m_v.showGroupInfo, v); }  // changed
  int GetLockSymbol() const { return m_v.lockSymbol; }
  BOOL SetLockSymbol(int v) { return Change(m_v.lockSymbol, v); }  // changed
  const std::string& GetSymbol() const { return m_v.symbolId; }
  const CListID& GetWatchListID() const { return m_v.watchListId; }
  int GetStoredLayout() const { return m_v.layout; }
  void SetLayout(int v) override { m_v.layout = v; }
  int GetSubchart() const override { return m_v.subchart; }
  void SetSubchart(int v) override { m_v.subchart = v; }
  int GetShowTab() const { return m_v.showTab; }
  BOOL SetShowTab(int v) override { return Change(m_v.showTab, v); }  // changed
  int GetTabAlignType() const { return m_v.tabAlignType; }
  // 1 (above) or 2 (below); other values are ignored.
  void SetTabAlignType(int v);
  int GetChart() const { return m_v.chart; }
  void SetChart(int v) { m_v.chart = v; }
  int GetYScale() const { return m_v.yScale; }
  void SetYScale(int v) { m_v.yScale = v; }
  int GetPercent() const { return m_v.percent; }
  BOOL SetPercent(int v) { return Change(m_v.percent, v); }  // changed
  int GetYScaleL() const { return m_v.yScaleL; }
  void SetYScaleL(int v) { m_v.yScaleL = v; }
  int GetYScaleU() const { return m_v.yScaleU; }
  void SetYScaleU(int v) { m_v.yScaleU = v; }
  int GetYLabel() const { return m_v.yLabel; }
  void SetYLabel(int v) { m_v.yLabel = v; }
  int GetLineColor() const { return m_v.lineColor; }
  void SetLineColor(int v) { m_v.lineColor = v; }
  bool GetShowBenchmark() const { return m_v.showBenchmark; }
  void SetShowBenchmark(bool v) { m_v.showBenchmark = v; }
  int GetVolume() const { return m_v.volume; }
  void SetVolume(int v) { m_v.volume = v; }
  int GetVolumeScale() const { return m_v.volumeScale; }
  void SetVolumeScale(int v) { m_v.volumeScale = v; }
  int GetShowInd() const { return m_v.showInd; }
  BOOL SetShowInd(int v) { return Change(m_v.showInd, v); }  // changed
  int GetInd() const { return m_v.ind; }
  BOOL SetInd(int v) { return Change(m_v.ind, v); }  // changed
  // 1 or 2; a stored value outside reads as 1, the setter ignores one.
  int GetPVHFreq() const { return m_v.pvhFreq == 1 || m_v.pvhFreq == 2 ? m_v.pvhFreq : 1; }
  void SetPVHFreq(int v);
  // 3 or 4; a stored value outside reads as 3, the setter ignores one.
  int GetBestBuySellQdtType() const;
  void SetBestBuySellQdtType(int v);
  // 0 to 6; a stored value outside reads as 0, the setter ignores one.
  int GetPVHZoom() const { return m_v.pvhZoom >= 0 && m_v.pvhZoom <= 6 ? m_v.pvhZoom : 0; }
  void SetPVHZoom(int v);
  void SetFreqType(int v) { m_v.freqType = v; }
  int GetRotate() const { return m_v.rotate; }
  void SetRotate(int v) { m_v.rotate = v; }
  int GetCycleTime() const { return m_v.cycleTime; }
  void SetCycleTime(int v) { m_v.cycleTime = v; }
  int GetLineWidth() const { return m_v.lineWidth; }
  void SetLineWidth(int v) { m_v.lineWidth = v; }
  const std::vector<UINT>& GetRotatePaneID() const { return m_v.rotatePaneId; }
  void SetRotatePaneID(std::vector<UINT> v) { m_v.rotatePaneId = std::move(v); }
  const std::vector<UINT>& GetSelectRotatePaneID() const { return m_v.selectRotatePaneId; }
  void SetSelectRotatePaneID(std::vector<UINT> v) { m_v.selectRotatePaneId = std::move(v); }
  int GetSymbolRotate() const { return m_v.symbolRotate; }
  void SetSymbolRotate(int v) { m_v.symbolRotate = v; }
  int GetSymbolCycleTime() const { return m_v.symbolCycleTime; }
  void SetSymbolCycleTime(int v) { m_v.symbolCycleTime = v; }
  int GetShowSymbolID() const { return m_v.showSymbolId; }
  void SetShowSymbolID(int v) { m_v.showSymbolId = v; }
  int GetUserSubMode() const { return m_userSubMode; }
  void SetUserSubMode(int v) { m_userSubMode = v; }
  int GetBAVertical() const { return m_v.baVertical; }
  void SetBAVertical(int v) { m_v.baVertical = v; }
  int GetBAShow() const { return m_v.baShow; }
  void SetBAShow(int v) { m_v.baShow = v; }
  // 1 or 2; a stored value outside reads as 1, the setter ignores one.
  int GetRankType() const { return m_v.rankType == 1 || m_v.rankType == 2 ? m_v.rankType : 1; }
  void SetRankType(int v);
  int GetShowMOPrice() const { return m_v.showMOPrice; }
  void SetShowMOPrice(int v) { m_v.showMOPrice = v; }
  int GetShowAlertPrice() const { return m_v.showAlertPrice; }
  void SetShowAlertPrice(int v) { m_v.showAlertPrice = v; }
  int GetShowMaxMinPrice() const { return m_v.showMaxMinPrice; }
  void SetShowMaxMinPrice(int v) { m_v.showMaxMinPrice = v; }
  int GetShowCDP() const { return m_v.showCDP; }
  void SetShowCDP(int v) { m_v.showCDP = v; }
  int GetShowAvgLine() const { return m_v.showAvgLine; }
  void SetShowAvgLine(int v) { m_v.showAvgLine = v; }
  int GetShowPriceDiff() const { return m_v.showPriceDiff; }
  void SetShowPriceDiff(int v) { m_v.showPriceDiff = v; }
  int GetShowMaxMinuteVol() const { return m_v.showMaxMinuteVol; }
  void SetShowMaxMinuteVol(int v) { m_v.showMaxMinuteVol = v; }
  const std::string& GetHtmlSetting() const { return m_v.htmlSetting; }
  void SetHtmlSetting(const std::string& v) { m_v.htmlSetting = v; }
  int GetLatestAtTop() const { return m_v.latestAtTop; }
  void SetLatestAtTop(int v) { m_v.latestAtTop = v; }
  int GetBAMarket() const { return m_v.baMarket; }
  void SetBAMarket(int v) { m_v.baMarket = v; }
  int GetNoUpDown() const { return m_v.noUpDown; }
  void SetNoUpDown(int v) { m_v.noUpDown = v; }
  int GetTSEMarket() const { return m_v.tseMarket; }
  void SetTSEMarket(int v) { m_v.tseMarket = v; }
  int GetSubMarket() const { return m_v.subMarket; }
  void SetSubMarket(int v) { m_v.subMarket = v; }
  int GetOpenBAMarket() const { return m_v.openBAMarket; }
  void SetOpenBAMarket(int v) { m_v.openBAMarket = v; }
  int GetPreMarketSim() const { return m_v.preMarketSim; }
  void SetPreMarketSim(int v) { m_v.preMarketSim = v; }
  int GetStockSimBtnState() const { return m_v.stockSimBtnState; }
  void SetStockSimBtnState(int v) { m_v.stockSimBtnState = v; }
  int GetHTType() const { return m_v.htType; }
  void SetHTType(int v) { m_v.htType = v; }

 private:
  static BOOL Change(int& field, int value);
  // The plain settings a copy carries over (everything but the sub-window order, the temporary layout,
  // UserSubMode and the benchmark lists, which are copied apart).
  struct Values {
    int showTitle = 1;
    int showGroupInfo = 0;
    int lockSymbol = 0;
    std::string symbolId;
    CListID watchListId;
    int layout = 4;
    int subchart = 3;
    int showTab = 1;
    int tabAlignType = 2;
    int chart = 1;
    int yScale = 1;
    int percent = 5;
    int yScaleL = 0;
    int yScaleU = 0;
    int yLabel = 1;
    int lineColor = 1;
    bool showBenchmark = true;
    int volume = 2;
    int volumeScale = 1;
    int showInd = 0;
    int ind = 0;
    int pvhFreq = 1;
    int bestBuySellQdtType = 3;
    int pvhZoom = 0;
    int freqType = kTickDefaultFreqType;
    int rotate = 0;
    int cycleTime = 5;
    int lineWidth = 2;
    std::vector<UINT> rotatePaneId;
    std::vector<UINT> selectRotatePaneId;
    int symbolRotate = 0;
    int symbolCycleTime = 5;
    int showSymbolId = 1;
    int baVertical = 0;
    int baShow = 1;
    int rankType = 1;
    int showMOPrice = 0;
    int showAlertPrice = 0;
    int showMaxMinPrice = 0;
    int showCDP = 0;
    int showAvgLine = 1;
    int showPriceDiff = 0;
    int showMaxMinuteVol = 0;
    std::string htmlSetting;
    int latestAtTop = 0;
    int baMarket = 1;
    int noUpDown = 0;
    int tseMarket = 1;
    int subMarket = 2;
    int openBAMarket = 2;
    int preMarketSim = 1;
    int stockSimBtnState = 0;
    int htType = 0;
    GridSort derivedSort{kTickKindDerivedGrid, -1, 0};
    GridSort compareSort{kTickKindCompareGrid, -1, 0};
  };
  GridSort* FindGridSort(int kind);
  // Takes over another object's values and list contents; the lists stay this object's own.
  void AssignFrom(const CTickModeData& other);

  Values m_v;
  std::string m_loadedSymbol;
  int m_benchIndex = 1;
  std::shared_ptr<CBenchList> m_bench[2];
  std::vector<UINT> m_order;
  int m_tempLayout = 0;
  int m_userSubMode = 0;
};

// Puts CTickModeData in mode 1's row of the page model's class table; the start-up path calls it once.
bool RegisterTickModeDataClass();
