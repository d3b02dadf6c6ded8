#pragma once
// The settings of a signal pane (pane mode 8): the signal sources it shows (alert ids, one tab each beside the
// tab of all sources), the exchange, price and average-volume filters per market, the user's signal conditions
// whose values fill the sources' captions, grid or marquee, the marquee speed, the tab rotation, the watch list
// and the grid's column order, choice and widths per tab.

#include <string>
#include <vector>

#include "ext/symbols/ListID.h"
#include "pages/model/ModeData.h"

struct CModeDataClass;

// One condition of the user's: the market (1 Taiwan, 7 Hong Kong, 8 mainland China), which of the market's two
// condition sources it binds (kind 0 or 1), whether it is on, and the values of its source's caption.
struct SignalCondition {
  int market = 0;
  int kind = 2;
  int enabled = 0;
  std::vector<int> values;
  int sourceIndex = -1;  // the bound source's place in the AlertID list; not saved
  // Two conditions are the same when all but the bound place are.
  bool operator==(const SignalCondition& other) const {
    return market == other.market && kind == other.kind && enabled == other.enabled && values == other.values;
  }
};

class CSignalModeData : public CModeData {
 public:
  CSignalModeData();
  CSignalModeData(const CSignalModeData& other);
  CSignalModeData& operator=(const CSignalModeData& other);

  const char* GetClassName() const override { return "CSignalModeData"; }
  static const CModeDataClass& RuntimeClass();

  void Validate() override;
  void Copy(const CModeData& source) override;
  BOOL Save(IAttrSet* element, int version) override;
  BOOL Load(IAttrSet* element, int version) override;
  CListID* GetListID(int flag) override;
  void SetListID(const CListID& id) override;
  BOOL HasListID() override { return TRUE; }
  BOOL AcceptsListType(int) override { return TRUE; }
  // The signal mode takes no symbol.
  BOOL GetSymbolID(std::string& symbol) override;
  BOOL SetSymbolID(const std::string&, BOOL, int) override { return FALSE; }
  void ClearSymbolID() override { m_symbol.clear(); }
  void ApplyPageSettings() override;

  // ---- sources ----
  const std::vector<std::string>& GetAlertIDs() const { return m_alertIds; }
  void SetAlertIDs(const std::vector<std::string>& ids) { m_alertIds = ids; }
  const std::vector<std::string>& GetAlertSelectIDs() const { return m_alertSelectIds; }
  void SetAlertSelectIDs(const std::vector<std::string>& ids) { m_alertSelectIds = ids; }
  // The tabs the sources make: one per source and one for all of them when there are two or more.
  int GetTabCount() const;
  // The default source: the first signal source of the Taiwan signal group the market's feed lists (the stock
  // manager's symbol lists), or AL000001.TW without the manager or before the feed listed any.
  void FillDefaultAlertIDs();
  // The condition market a signal group's name stands for: 1 Taiwan, 7 Hong Kong, 8 mainland China, -1 none.
  static int GetGroupMarket(const std::string& name);
  // The wizard's copy without alerts takes the default one, and selects every alert when it selects none.
  void FillWizardDefaults() override;
  // Whether an id is one of the six condition sources, and its kind (0 or 1) and condition market.
  static bool IsConditionSource(const std::string& id, int* kind = nullptr, int* market = nullptr);

  // ---- filters ----
  const std::vector<UINT>& GetExchIDs() const { return m_exchIds; }
  void SetExchIDs(const std::vector<UINT>& ids) { m_exchIds = ids; }
  int GetTSE() const { return m_tse; }
  void SetTSE(int on) { m_tse = on; }
  int GetOTC() const { return m_otc; }
  void SetOTC(int on) { m_otc = on; }
  int GetHKStock() const { return m_hkStock; }
  void SetHKStock(int on) { m_hkStock = on; }
  int GetHKFutOpt() const { return m_hkFutOpt; }
  void SetHKFutOpt(int on) { m_hkFutOpt = on; }
  int GetSHShanghai() const { return m_shShanghai; }
  void SetSHShanghai(int on) { m_shShanghai = on; }
  int GetSHShenzhen() const { return m_shShenzhen; }
  void SetSHShenzhen(int on) { m_shShenzhen = on; }
  int GetFilterByExch() const { return m_filterByExch; }
  void SetFilterByExch(int on) { m_filterByExch = on; }
  // Market i of ShanghaiA, ShanghaiB, ShenzhenA, ShenzhenB, HK, TWC: -1 outside 0-5, where a set is ignored.
  int GetPrice(int market) const;
  int GetAvgVol(int market) const;
  int GetFilterByPrice(int market) const;
  int GetFilterByAvgVol(int market) const;
  void SetPrice(int value, int market);
  void SetAvgVol(int value, int market);
  void SetFilterByPrice(int value, int market);
  void SetFilterByAvgVol(int value, int market);
  int GetSymbolList() const { return m_symbolList; }
  void SetSymbolList(int on) { m_symbolList = on; }
  const CListID& GetWatchListID() const { return m_watchList; }

  // ---- display ----
  int GetType() const { return m_type; }
  void SetType(int type) { m_type = type; }
  int GetSpeed() const { return m_speed; }
  void SetSpeed(int speed) { m_speed = speed; }
  int GetShowTab() const { return m_showTab; }
  void SetShowTab(int on) { m_showTab = on; }
  int GetRotate() const { return m_rotate; }
  void SetRotate(int on) { m_rotate = on; }
  int GetCycleTime() const { return m_cycleTime; }
  void SetCycleTime(int seconds) { m_cycleTime = seconds; }
  int GetShowDB() const { return m_showDB; }
  void SetShowDB(int on) { m_showDB = on; }

  // ---- columns ----
  const std::vector<UINT>& GetAllFieldSort() const { return m_allFieldSort; }
  void SetAllFieldSort(const std::vector<UINT>& order) { m_allFieldSort = order; }
  const std::vector<UINT>& GetSelectFields() const { return m_selectFields; }
  void SetSelectFields(const std::vector<UINT>& fields) { m_selectFields = fields; }
  const std::vector<UINT>& GetStartColumns() const { return m_startColumns; }
  void SetStartColumns(const std::vector<UINT>& columns) { m_startColumns = columns; }
  const std::vector<std::vector<int>>& GetColumnWidths() const { return m_columnWidths; }
  void SetColumnWidths(const std::vector<std::vector<int>>& widths) { m_columnWidths = widths; }
  // Ignored for a tab outside the lists.
  void SetTabColumnWidths(int tab, const std::vector<int>& widths);
  BOOL IsSelectedFieldAt(int position) const;
  void GetDefaultStartColumns(std::vector<UINT>& out) const;

  // ---- conditions ----
  const std::vector<SignalCondition>& GetConditions() const { return m_conditions; }
  void SetConditions(const std::vector<SignalCondition>& conditions) { m_conditions = conditions; }
  static std::string ConditionsToText(const std::vector<SignalCondition>& conditions);
  // Appends the records of a "Condition" text.
  static void ConditionsFromText(const std::string& text, std::vector<SignalCondition>& conditions);
  // The condition sources leave AlertID and come back, one per enabled condition, after the others.
  void SyncConditionSources();
  void SyncColumnWidths();
  void SyncStartColumns();
  // Fills "%1", "%2" ... of a source's caption with the values of the condition bound to it; FALSE (caption
  // unchanged) when none is.
  BOOL ApplyConditionValues(int sourceIndex, std::string& caption) const;
  // Replaces "%k" by the k-th value, the higher numbers first so that "%10" is never taken for "%1" and a "0".
  static void ReplacePlaceholders(std::string& caption, const std::vector<int>& values);

 private:
  std::vector<std::string> m_alertIds;
  std::vector<UINT> m_exchIds;
  int m_tse = 1, m_otc = 1;
  int m_hkStock = 1, m_hkFutOpt = 1, m_shShanghai = 1, m_shShenzhen = 1;
  int m_price[6] = {};
  int m_avgVol[6] = {};
  int m_filterByExch = 0;
  int m_filterByPrice[6] = {};
  int m_filterByAvgVol[6] = {};
  int m_type = 1;
  int m_speed = 2;
  std::string m_symbol, m_savedSymbol;
  std::vector<std::string> m_alertSelectIds;
  int m_showTab = 1;
  int m_rotate = 0;
  int m_cycleTime = 3;
  int m_symbolList = 0;
  CListID m_watchList;
  std::vector<UINT> m_allFieldSort;
  std::vector<UINT> m_selectFields;
  std::vector<UINT> m_startColumns;
  std::vector<std::vector<int>> m_columnWidths;
  int m_showDB = 1;
  std::vector<SignalCondition> m_conditions;
};

// Start-up: the class takes the row of mode 8.
bool RegisterSignalModeDataClass();
