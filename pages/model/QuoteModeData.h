#pragma once
// The settings of a quote table pane: the symbol list it shows and how (column set, matrix of grids, sort, page
// cycling), its display switches, its alert column and the parameters of its warrant analysis layout. Kept in
// the pane's Mode element of index 4.

#include <cstdint>
#include <string>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/ListID.h"
#include "pages/model/LazyPart.h"
#include "pages/model/ModeData.h"

struct CModeDataClass;

// One condition of the alert column. Kinds 1, 7 and 8 have default alert ids; Choice 0 or 1 picks one of them.
struct AlertConditionItem {
  int Kind = 0;
  int Choice = 2;
  int Enabled = 0;
  std::vector<int> Values;
  // Position in the checked alert ids of the default id the condition added; -1 none.
  int AlertIndex = -1;

  bool operator==(const AlertConditionItem&) const = default;
};

class CQuoteModeData : public CModeData {
 public:
  // The default alert ids in pairs per kind (kinds 1, 7 and 8).
  static constexpr int kAlertKindCount = 3;
  static constexpr int kAlertKinds[kAlertKindCount] = {1, 7, 8};
  static constexpr const char* kDefaultAlertIDs[kAlertKindCount][2] = {
      {"AL000134.TW", "AL000135.TW"}, {"AL000057.HK", "AL000058.HK"}, {"AL000064.SH", "AL000065.SH"}};
  static constexpr int kColumnMargin = 6;
  static constexpr int kShowTypeTable = 1;
  static constexpr int kShowTypeWarrant = 2;
  // The kind (symbol-table field kSymbolFieldType) a quote table never takes as its symbol.
  static constexpr int kRefusedSymbolKind = 5;
  static constexpr const char* kDefaultBaseSymbol = "TSE.TW";
  static constexpr const char* kMissingText = "--";
  static constexpr const char* kDefaultHoldDays = "0";

  CQuoteModeData();

  const char* GetClassName() const override { return "CQuoteModeData"; }
  void Validate() override;
  void Copy(const CModeData& source) override;
  void SetDefault() override;
  void SetParam(const std::string& text, BOOL flag) override;
  BOOL Save(IAttrSet* element, int version) override;
  BOOL Load(IAttrSet* element, int version) override;
  // The list id, corrected for the warrant analysis layout (which shows only type 2 or type 5 lists).
  CListID* GetListID(int flag) override;
  void SetListID(const CListID& id) override;
  BOOL HasListID() override { return TRUE; }
  BOOL AcceptsListType(int) override { return TRUE; }
  BOOL GetSymbolID(std::string& symbol) override;
  // Refuses a symbol of kind 5; an unknown one is taken only when forced; checkOnly answers without storing.
  BOOL SetSymbolID(const std::string& symbol, BOOL force, int checkOnly) override;
  BOOL HasSymbol(const std::string& symbol) override;
  void ClearSymbolID() override { m_activeSymbolId.clear(); }
  // Always TRUE, also for an empty column set.
  BOOL GetTitleListID(std::string& id) override;
  void ApplyPageSettings() override;
  void RevertUnsavedSymbol() override;
  BOOL IsSymbolLocked() override { return m_lockSymbol; }

  // Rebuilds the default alert ids of the checked ids from the alert conditions.
  void SetAlertDefaults();
  // Binds the list id to the symbol-list manager by name.
  void AttachListID() { CModeData::AttachListID(m_listId); }

  // The alert-condition text: records "kind,choice,enabled[,value...]" joined by ";", records without values
  // left out; reading appends a record per part.
  static std::string EncodeAlertConditions(const std::vector<AlertConditionItem>& items);
  static std::vector<AlertConditionItem> DecodeAlertConditions(const std::string& text);

  // ---- accessors ----
  int GetShowTitle() const { return m_showTitle; }
  void SetShowTitle(int value) { m_showTitle = value; }
  int GetShowSubTitle() const { return m_showSubTitle; }
  void SetShowSubTitle(int value) { m_showSubTitle = value; }
  int GetSubTitleCnt() const { return m_subTitleCnt; }
  void SetSubTitleCnt(int value) { m_subTitleCnt = value; }
  void SetLockSymbol(int value) { m_lockSymbol = value; }
  bool GetLockGroup() const { return m_lockGroup; }
  void SetLockGroup(bool value) { m_lockGroup = value; }
  int GetRow() const { return m_row; }
  void SetRow(int value) { m_row = value; }
  int GetColumn() const { return m_column; }
  void SetColumn(int value) { m_column = value; }
  std::string GetTitleListID() const { return m_titleListId; }
  void SetTitleListID(const std::string& id) { m_titleListId = id; }
  int GetCycleMode() const { return m_cycleMode; }
  void SetCycleMode(int value) { m_cycleMode = value; }
  int GetCycleTime() const { return m_cycleTime; }
  void SetCycleTime(int value) { m_cycleTime = value; }
  bool GetPartialSort() const { return m_partialSort; }
  void SetPartialSort(bool value) { m_partialSort = value; }
  std::vector<UINT>& GetColumnWidths() { return m_columnWidth; }
  const std::vector<UINT>& GetColumnWidths() const { return m_columnWidth; }
  void SetColumnWidthCount(int count);
  // Entry index := width (+ the margin when asked). An index outside the array changes nothing and is logged.
  void SetColumnWidth(int index, int width, BOOL addMargin);
  int GetSortColumn() const { return m_sortColumn; }
  int GetAscending() const { return m_ascending; }
  void SetSort(int column, int ascending) {
    m_sortColumn = column;
    m_ascending = ascending;
  }
  std::vector<UINT>& GetSortIdxInList() { return m_sortIdxInList; }
  std::vector<UINT>& GetSortIdx() { return m_sortIdx; }
  void SetSortIdxInList(const std::vector<UINT>& value) { m_sortIdxInList = value; }
  void SetSortIdx(const std::vector<UINT>& value) { m_sortIdx = value; }
  std::vector<std::string>& GetGroupIDs() { return m_groups.Edit().ids; }
  std::vector<UINT>& GetGroupTypes() { return m_groups.Edit().types; }
  std::vector<UINT>& GetSelectedGroups() { return m_groups.Edit().selected; }
  void SetGroupIDs(const std::vector<std::string>& value) { m_groups.Edit().ids = value; }
  void SetGroupTypes(const std::vector<UINT>& value) { m_groups.Edit().types = value; }
  void SetSelectedGroups(const std::vector<UINT>& value) { m_groups.Edit().selected = value; }
  int GetFirstCol() const { return m_firstCol; }
  void SetFirstCol(int value) { m_firstCol = value; }
  int GetScreenStart() const { return m_screenStart; }
  void SetScreenStart(int value) { m_screenStart = value; }
  int GetGridAlign() const { return m_gridAlign; }
  void SetGridAlign(int value) { m_gridAlign = value; }
  int GetShowHeader() const { return m_showHeader; }
  void SetShowHeader(int value) { m_showHeader = value; }
  int GetShowUpDownSymbol() const { return m_showUpDownSymbol; }
  void SetShowUpDownSymbol(int value) { m_showUpDownSymbol = value; }
  int GetShowSuttle() const { return m_showSuttle; }
  void SetShowSuttle(int value) { m_showSuttle = value; }
  int GetAutoColumnWidth() const { return m_autoColumnWidth; }
  void SetAutoColumnWidth(int value) { m_autoColumnWidth = value; }
  int GetShowCursor() const { return m_showCursor; }
  void SetShowCursor(int value) { m_showCursor = value; }
  int GetBkCue() const { return m_bkCue; }
  void SetBkCue(int value) { m_bkCue = value; }
  int GetSignalCue() const { return m_signalCue; }
  void SetSignalCue(int value) { m_signalCue = value; }
  // The sub-grids' order (the grid order): nonzero numbers them along the matrix rows, 0 down the columns; copied
  // with the settings, never stored.
  int GetGridsByRow() const { return m_gridsByRow; }
  void SetGridsByRow(int value) { m_gridsByRow = value; }
  std::vector<std::string>& GetSelectAlertIDs() { return m_alerts.Edit().selectIds; }
  std::vector<std::string>& GetCheckedAlertIDs() { return m_alerts.Edit().checkedIds; }
  void SetSelectAlertIDs(const std::vector<std::string>& value) { m_alerts.Edit().selectIds = value; }
  void SetCheckedAlertIDs(const std::vector<std::string>& value) { m_alerts.Edit().checkedIds = value; }
  std::vector<AlertConditionItem>& GetAlertCondition() { return m_alerts.Edit().conditions; }
  void SetAlertConditions(const std::vector<AlertConditionItem>& value) { m_alerts.Edit().conditions = value; }
  int GetShowMessageField() const { return m_showMessageField; }
  void SetShowMessageField(int value) { m_showMessageField = value; }
  int GetShowType() const { return m_showType; }
  void SetShowType(int value) { m_showType = value; }
  std::string GetBaseSymbol() const { return m_warrant.Get().baseSymbol; }
  void SetBaseSymbol(const std::string& value) { m_warrant.Edit().baseSymbol = value; }
  std::string GetBasePrice() const { return m_warrant.Get().basePrice; }
  void SetBasePrice(const std::string& value) { m_warrant.Edit().basePrice = value; }
  std::string GetVolatility() const { return m_warrant.Get().volatility; }
  void SetVolatility(const std::string& value) { m_warrant.Edit().volatility = value; }
  std::string GetHoldDays() const { return m_warrant.Get().holdDays; }
  void SetHoldDays(const std::string& value) { m_warrant.Edit().holdDays = value; }
  int GetWrtChartType() const { return m_warrant.Get().chartType; }
  void SetWrtChartType(int value) { m_warrant.Edit().chartType = value; }
  std::string GetWrtActiveID() const { return m_warrant.Get().activeId; }
  void SetWrtActiveID(const std::string& value) { m_warrant.Edit().activeId = value; }
  const std::string& GetSavedActiveSymbolID() const { return m_savedActiveSymbolId; }

 private:
  // The parts most quote panes leave at their defaults, each made only once it differs from them (a page set
  // loads thousands of these settings): the groups a group list shows, the alert column, and the parameters
  // of the warrant analysis layout.
  struct GroupChoice {
    std::vector<std::string> ids;
    std::vector<UINT> types;
    std::vector<UINT> selected;
    bool operator==(const GroupChoice&) const = default;
  };
  struct AlertColumn {
    std::vector<std::string> selectIds;
    std::vector<std::string> checkedIds;
    std::vector<AlertConditionItem> conditions;
    bool operator==(const AlertColumn&) const = default;
  };
  struct WarrantLayout {
    std::string baseSymbol = kDefaultBaseSymbol;
    std::string basePrice = kMissingText;
    std::string volatility = kMissingText;
    std::string holdDays = kDefaultHoldDays;
    int chartType = 0;
    std::string activeId;
    bool operator==(const WarrantLayout&) const = default;
  };

  int m_showTitle = 1;
  int m_showSubTitle = 1;
  int m_subTitleCnt = 0;
  int m_lockSymbol = 0;
  bool m_lockGroup = false;
  int m_row = 1;
  int m_column = 1;
  std::string m_titleListId;
  int m_cycleMode = 0;
  bool m_partialSort = true;
  std::vector<UINT> m_columnWidth;
  int m_sortColumn = -1;
  int m_ascending = 0;
  CListID m_listId{kListUser, std::string()};
  std::string m_activeSymbolId;
  std::string m_savedActiveSymbolId;
  int m_cycleTime = 3;
  std::vector<UINT> m_sortIdxInList;
  std::vector<UINT> m_sortIdx;
  CLazyPart<GroupChoice> m_groups;
  int m_firstCol = -1;
  int m_screenStart = 0;
  int m_gridAlign = 1;
  int m_showHeader = 1;
  int m_showUpDownSymbol = 1;
  int m_showSuttle = 1;
  int m_autoColumnWidth = 0;
  int m_showCursor = 0;
  int m_bkCue = 0;
  int m_signalCue = 0;
  int m_gridsByRow = 0;
  CLazyPart<AlertColumn> m_alerts;
  int m_showMessageField = 0;
  int m_showType = kShowTypeTable;
  CLazyPart<WarrantLayout> m_warrant;
};

// The run-time class of the quote settings (mode 4), as the table of mode-data classes keeps it.
const CModeDataClass* GetQuoteModeDataClass();
