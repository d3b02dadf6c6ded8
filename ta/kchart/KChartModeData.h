#pragma once
// The settings of the K-line chart pane (mode 10): symbol and watch list, bar frequency, zoom level, display
// switches, and per bar frequency one main-chart and six sub-chart records with their defaults, plus the
// indicator-argument table the chart reads. Stored as the pane's mode element of a page; only what differs from
// a new object is written.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "ext/symbols/ListID.h"
#include "pages/model/ModeData.h"
#include "ta/TAIndexArgumentTable.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartMainParam.h"
#include "ta/kchart/KChartSubParam.h"

struct CModeDataClass;

class CKChartModeData : public CModeData {
 public:
  CKChartModeData();
  CKChartModeData(const CKChartModeData& other) = default;
  // Copy, then swap: every field, the mode-data part included.
  CKChartModeData& operator=(const CKChartModeData& other);
  void Swap(CKChartModeData& other) noexcept;

  const char* GetClassName() const override { return "CKChartModeData"; }
  void Validate() override;
  void Copy(const CModeData& source) override;
  void SetDefault() override;
  void SetParam(const std::string& text, BOOL locked) override;
  void SetParamHead(const std::string& head) override;
  void SetParamTail(const std::string& tail) override;
  BOOL Save(IAttrSet* element, int version) override;
  BOOL Load(IAttrSet* element, int version) override;
  CListID* GetListID(int flag) override;
  void SetListID(const CListID& id) override;
  BOOL HasListID() override { return TRUE; }
  BOOL AcceptsListType(int) override { return TRUE; }
  BOOL GetActiveSymbol(std::string& symbol) override { return GetSymbolID(symbol); }
  BOOL GetSymbolID(std::string& symbol) override;
  BOOL SetSymbolID(const std::string& symbol, BOOL force, int check) override;
  BOOL HasSymbol(const std::string& symbol) override;
  void ClearSymbolID() override { m_symbolId.clear(); }
  void ApplyPageSettings() override;
  int GetFreqType() override { return m_freq; }

  // The run-time class of mode 10, for the table of mode-data classes.
  static const CModeDataClass& RuntimeClass();

  void ClearUnsavedSymbol();
  BOOL GetLockSymbol() const { return m_lockSymbol; }
  void SetLockSymbol(BOOL lock) { m_lockSymbol = lock != FALSE; }

  // ---- Per-frequency records (a code without records gets default ones, kept) ----
  CKChartMainParam* GetMainParam(int freq);
  // Null for an index outside 0-5.
  CKChartSubParam* GetSubParam(int freq, int index);
  int GetMainChartType(int freq);
  BOOL HasMainChart(int freq) { return GetMainChartType(freq) != kchart::kChartTypeNone; }
  BOOL IsSubChartShown(int freq, int index);
  BOOL IsLastSubChartShown(int freq) { return IsSubChartShown(freq, kchart::kSubChartCount - 1); }
  int GetMainY(int freq) { return GetMainParam(freq)->GetY(); }
  void SetMainY(int freq, int y) { GetMainParam(freq)->SetY(y); }
  double GetMainYRatio(int freq) { return GetMainParam(freq)->GetYRatio(); }
  void SetMainYRatio(int freq, double ratio) { GetMainParam(freq)->SetYRatio(ratio); }
  int GetSubY(int freq, int index);
  double GetSubYRatio(int freq, int index);
  void SetSubYRatio(int freq, int index, double ratio);
  BOOL IsChartStateChanged(int freq);
  void ResetChartState(int freq);
  // Exactly one of main and index is -1: magnifies the main chart (main not -1) or sub chart index.
  void MagnifyChart(int freq, int main, int index);
  int GetNullSize(int freq) const;
  void SetNullSize(int freq, int size);
  int GetCoord() { return GetMainParam(m_freq)->GetCoord(); }
  int GetShowDRForFreq() const;
  BOOL IsTickSignalShown();

  // ---- Settings of every frequency ----
  void SetMainChartTypeAll(int type);
  void SetCoordAll(int coord);
  BOOL SetOXParamAll(int index, int value);
  void SetTLBAll(int value);
  void SetCompareSymbol(const std::string& symbol);
  BOOL GetOXParam(int index, int& value);
  void GetTLB(int& value) { value = GetMainParam(1)->GetTLB(); }
  void GetBaseCompareSymbol(std::string& symbol) { symbol = GetMainParam(1)->GetCompareSymbol(); }
  BOOL GetCompareSymbol(std::string& symbol);
  BOOL EnsureCompareSymbol();

  // ---- Plain settings ----
  BOOL GetShowTitle() const { return m_showTitle; }
  BOOL IsShowTitle() const { return m_showTitle; }
  void SetShowTitle(BOOL on) { m_showTitle = on != FALSE; }
  void GetSymbolAndFreq(std::string& symbol, int& freq) const;
  void SetFreq(int freq) { m_freq = freq; }
  BOOL GetShowGrid() const { return m_showGrid; }
  void SetShowGrid(BOOL on) { m_showGrid = on != FALSE; }
  int GetLineWidth() const { return m_lineWidth; }
  void SetLineWidth(int width) { m_lineWidth = width; }
  BOOL GetSymbolRotate() const { return m_symbolRotate; }
  void SetSymbolRotate(BOOL on) { m_symbolRotate = on != FALSE; }
  int GetSymbolCycleTime() const { return m_symbolCycleTime; }
  void SetSymbolCycleTime(int seconds) { m_symbolCycleTime = seconds; }
  BOOL GetShowSymbolID() const { return m_showSymbolId; }
  void SetShowSymbolID(BOOL on) { m_showSymbolId = on != FALSE; }
  BOOL GetShowHighLowPrice() const { return m_showHighLowPrice; }
  void SetShowHighLowPrice(BOOL on) { m_showHighLowPrice = on != FALSE; }
  int GetFocusIndex() const { return m_focusIndex; }
  // A value outside 0-6 stores 0.
  void SetFocusIndex(int index);
  int GetInspWndWidth() const { return m_inspWndWidth; }
  void SetInspWndWidth(int width) { m_inspWndWidth = width; }
  BOOL IsLoaded() const { return m_loaded; }
  void SetLoaded(BOOL loaded) { m_loaded = loaded != FALSE; }
  // Entries 0-3; another index answers 0 and stores nothing.
  int GetShowPan(int index) const;
  void SetShowPan(int index, int value);
  BOOL IsShowYCoord() const { return m_showYCoord; }
  void SetShowYCoord(BOOL on) { m_showYCoord = on != FALSE; }
  BOOL GetShowMABackMark() const { return m_showMABackMark; }
  void SetShowMABackMark(BOOL on) { m_showMABackMark = on != FALSE; }
  BOOL GetShowIndexTitle() const { return m_showIndexTitle; }
  void SetShowIndexTitle(BOOL on) { m_showIndexTitle = on != FALSE; }
  BOOL GetShowMATitle() const { return m_showMATitle; }
  void SetShowMATitle(BOOL on) { m_showMATitle = on != FALSE; }
  BOOL GetFixedShowInspectWnd() const { return m_fixedShowInspectWnd; }
  void SetFixedShowInspectWnd(BOOL on) { m_fixedShowInspectWnd = on != FALSE; }
  BOOL GetUserDualSymbol() const { return m_userDualSymbol; }
  void SetUserDualSymbol(BOOL on) { m_userDualSymbol = on != FALSE; }
  int GetShowDR() const { return m_showDR; }
  void SetShowDR(int value) { m_showDR = value; }
  int GetShowTickSignal() const { return m_showTickSignal; }
  void SetShowTickSignal(int value) { m_showTickSignal = value; }
  int GetStatusIdx() const { return m_statusIdx; }
  void SetStatusIdx(int level) { m_statusIdx = level; }

  // ---- Watch list ----
  void AttachWatchList() { AttachListID(m_watchListId); }
  BOOL AddWatchList() { return AddSymbolList(m_watchListId); }

  // ---- Zoom: the bar-width levels ----
  int GetBarWidth() const;
  BOOL ZoomIn();
  BOOL ZoomOut();
  BOOL ResetZoom();

  // ---- Chart styles: one element of the chart-style file ----
  BOOL LoadStyle(IAttrSet* element, int version, std::string& key, BOOL& check);
  BOOL SaveStyle(IAttrSet* element, int version, const std::string& key, BOOL check);

  // ---- Indicator defaults and the argument table ----
  // The eight MA periods of a frequency 1-22; other codes change nothing.
  static void SetMADefaults(int freq, CKChartMainParam& main);
  void SetSubParamDefaults(int freq, CKChartSubParam& sub) const;
  static void SetKDDefaults(int freq, CKChartSubParam& sub);
  static void SetMACDDefaults(int freq, CKChartSubParam& sub);
  static void SetVolDefaults(int freq, CKChartSubParam& sub);
  // The record's arguments from the table or the built-in records, else the frequency's defaults.
  void FillSubParamArguments(int freq, CKChartSubParam& sub) const;
  void BuildIndexArguments(int freq);
  void BuildIndexArgumentsCurFreq() { BuildIndexArguments(m_freq); }
  const CTAIndexArgumentTable& GetIndexArguments() const { return m_arguments; }
  CTAIndexArgumentTable& GetIndexArguments() { return m_arguments; }
  // The arguments sub chart `index` of a frequency draws indicator `id` with; FALSE only for an index above 5.
  BOOL GetSubChartArgs(int freq, int index, int id, CTAIndexArgument& out);
  static int GetIndicatorGroup(int id);

 private:
  using SubMaps = std::array<std::map<int, CKChartSubParam>, kchart::kSubChartCount>;

  BOOL LoadCharts(IAttrSet* element, int version);
  BOOL SaveCharts(IAttrSet* element, int version, const CKChartModeData& defaults);
  // Splits a parameter head into symbol and rest, reading a list id from the rest when it holds one.
  void ReadParamHead(const std::string& head, std::string& symbol);
  void ApplyMainParamItem(const std::string& item);
  void ApplySubParamItems(const std::vector<std::string>& items, size_t first, size_t count);

  bool m_showTitle = true;
  bool m_lockSymbol = false;
  std::string m_symbolId;
  std::string m_loadedSymbolId;
  int m_freq = kchart::kDefaultFreq;
  CKChartMainParam m_defaultMain;
  std::array<CKChartSubParam, kchart::kSubChartCount> m_defaultSubs;
  std::map<int, CKChartMainParam> m_mains;
  SubMaps m_subs;
  int m_statusIdx = kchart::kDefaultZoom;
  CListID m_watchListId;
  CTAIndexArgumentTable m_arguments;
  bool m_showGrid = true;
  int m_lineWidth = 1;
  bool m_symbolRotate = false;
  int m_symbolCycleTime = kchart::kDefaultSymbolCycleTime;
  bool m_showSymbolId = true;
  bool m_showHighLowPrice = false;
  int m_focusIndex = 0;
  int m_inspWndWidth = kchart::kDefaultInspWndWidth;
  bool m_loaded = false;
  std::vector<int> m_showPan = std::vector<int>(kchart::kShowPanCount, 1);
  bool m_showYCoord = true;
  bool m_showMABackMark = true;
  bool m_showIndexTitle = true;
  bool m_showMATitle = true;
  bool m_fixedShowInspectWnd = false;
  bool m_userDualSymbol = false;
  int m_nullSize = kchart::kDefaultNullSize;
  int m_tickNullSize = kchart::kDefaultNullSize;
  int m_showDR = 0;
  int m_showTickSignal = 0;
};

// Gives mode 10 its settings class in the table of mode-data classes; called once by the program's start-up.
bool RegisterKChartModeDataClass();
