#pragma once
// ZIVModeData: the settings of the time-and-sales pane (mode 5). They choose its view (the alert list, the match
// grids or the match marquee), its symbol list, the columns of both list views, the alert list's sort, filter
// and trigger kinds, and the marquee's speed. The settings dialogs edit a copy and copy it back.

#include <string>
#include <vector>

#include "ext/symbols/ListID.h"
#include "pages/model/MarqueeData.h"
#include "pages/model/ModeData.h"

struct CModeDataClass;

class ZIVModeData : public CModeData {
 public:
  static constexpr const char* kAttrColumn = "Column";
  static constexpr const char* kAttrUIType = "UIType";
  static constexpr const char* kAttrType = "Type";
  static constexpr const char* kAttrListID = "ListID";
  static constexpr const char* kAttrShowTitle = "ShowTitle";
  static constexpr const char* kAttrLockSymbol = "LockSymbol";
  static constexpr const char* kAttrSortField = "SortField";
  static constexpr const char* kAttrStockList = "StockList";
  static constexpr const char* kAttrTitleList = "TitleList";
  static constexpr const char* kAttrMarqueeData = "MarqueeData";
  static constexpr const char* kAttrShowMsg = "ShowMsg";
  static constexpr const char* kAttrShowField = "ShowField";
  static constexpr const char* kAttrShowHeader = "ShowHeader";
  static constexpr const char* kAttrShowUpDownSymbol = "ShowUpDownSymbol";
  static constexpr const char* kAttrShowSymbolIDField = "ShowSymbolIDField";
  // Spelled as the page files spell it.
  static constexpr const char* kAttrShowSymbolNameField = "ShowSymbolnNameField";
  static constexpr const char* kAttrSelectField = "SelectField";
  static constexpr const char* kAttrCheckField = "CheckField";
  static constexpr const char* kAttrAlertSelectField = "AlertSelectField";
  static constexpr const char* kAttrAlertCheckField = "AlertCheckField";
  static constexpr const char* kAttrNameField = "NameField";
  static constexpr const char* kAttrFirstCol = "FirstCol";
  static constexpr const char* kAttrColumnWidth = "ColumnWidth";
  static constexpr const char* kAttrFilterProd = "FilterProd";
  static constexpr const char* kAttrAutoCol = "AutoCol";
  static constexpr const char* kAttrTriggerSource = "TriggerSource";
  static constexpr const char* kAttrSortColumn = "SortColumn";
  static constexpr const char* kAttrAscending = "Ascending";

  // The values of a new object, and of a Mode element without the attribute.
  static constexpr int kDefaultUIType = 1;
  static constexpr int kDefaultType = 1;
  static constexpr int kDefaultColumn = 1;
  static constexpr int kDefaultFirstCol = -1;
  static constexpr int kDefaultMarqueeSpeed = CMarqueeData::kDefaultSpeed;
  static constexpr int kNoSortColumn = -999;
  static constexpr int kShowMsgCount = 3;
  static constexpr int kShowFieldCount = 21;
  // The columns of the match views, in display order, and those of the alert list.
  static constexpr const char* kDefaultSelectField = "2,3,4,5,6,7,8,9,11";
  static constexpr const char* kDefaultAlertSelectField = "2,3,4,6,-1,-8,-3";
  // A Mode element without SelectField: the match columns followed by every alert-only code, -1 to -9.
  static constexpr const char* kLoadedSelectField = "2,3,4,5,6,7,8,9,11,-1,-2,-3,-4,-5,-6,-7,-8,-9";
  // The trigger kinds a new object selects, and those kept when a stored list yields none.
  static constexpr const char* kDefaultTriggerSource = "0,1";

  ZIVModeData();
  ZIVModeData(const ZIVModeData& other);
  // Every setting but the symbol; copying onto itself does nothing.
  ZIVModeData& operator=(const ZIVModeData& other);

  const char* GetClassName() const override { return "ZIVModeData"; }
  static const CModeDataClass& RuntimeClass();

  void Validate() override;
  void Copy(const CModeData& source) override;
  void SetDefault() override;
  // The list id after the '|' of the text before the first ';'; the list stays when that does not parse.
  void SetParam(const std::string& text, BOOL flag) override;
  BOOL Save(IAttrSet* element, int version) override;
  // FALSE (and a log line) when MarqueeData is missing or unreadable.
  BOOL Load(IAttrSet* element, int version) override;
  // The list id after the stock manager's check; never null.
  CListID* GetListID(int flag) override;
  void SetListID(const CListID& id) override;
  BOOL HasListID() override { return TRUE; }
  BOOL GetSymbolID(std::string& symbol) override;
  BOOL SetSymbolID(const std::string& symbol, BOOL force, int flag) override;
  // Whether the symbol table knows the mode's own symbol; the argument is not used.
  BOOL HasSymbol(const std::string& symbol) override;
  void ClearSymbolID() override { m_symbol.clear(); }
  void ApplyPageSettings() override;
  BOOL IsSymbolLocked() override { return m_lockSymbol; }
  void ClearUnpinnedSymbol() { m_symbol.clear(); }
  BOOL AnswerFalse(int, int, int, int) { return FALSE; }
  // The fonts as ApplyPageSettings resets them; a list of a type other than 1 stays and becomes the user's own.
  void ApplyPageSettingsKeepList();

  // The settings offer every UI type.
  BOOL IsUITypeEnabled(int /*type*/) const { return TRUE; }
  BOOL IsAlertUIEnabled() const { return TRUE; }

  int GetUIType() const { return m_uiType; }
  void SetUIType(int type) { m_uiType = type; }
  int GetType() const { return m_type; }
  void SetType(int type) { m_type = type; }
  int GetColumn() const { return m_column; }
  void SetColumn(int column) { m_column = column; }
  int GetStockList() const { return m_stockList; }
  void SetStockList(int value) { m_stockList = value; }
  int GetTitleList() const { return m_titleList; }
  void SetTitleList(int value) { m_titleList = value; }
  int GetNameField() const { return m_nameField; }
  void SetNameField(int field) { m_nameField = field; }
  int GetSortField() const { return m_sortField; }
  void SetSortField(int field) { m_sortField = field; }
  BOOL GetShowTitle() const { return m_showTitle; }
  void SetShowTitle(BOOL show) { m_showTitle = show ? TRUE : FALSE; }
  void SetLockSymbol(BOOL lock) { m_lockSymbol = lock ? TRUE : FALSE; }
  BOOL GetShowHeader() const { return m_showHeader; }
  void SetShowHeader(BOOL show) { m_showHeader = show ? TRUE : FALSE; }
  BOOL GetShowUpDownSymbol() const { return m_showUpDownSymbol; }
  void SetShowUpDownSymbol(BOOL show) { m_showUpDownSymbol = show ? TRUE : FALSE; }
  BOOL GetShowSymbolIDField() const { return m_showSymbolIDField; }
  void SetShowSymbolIDField(BOOL show) { m_showSymbolIDField = show ? TRUE : FALSE; }
  BOOL GetShowSymbolNameField() const { return m_showSymbolNameField; }
  void SetShowSymbolNameField(BOOL show) { m_showSymbolNameField = show ? TRUE : FALSE; }
  BOOL GetFilterProd() const { return m_filterProd; }
  void SetFilterProd(BOOL filter) { m_filterProd = filter ? TRUE : FALSE; }
  // 0 outside 0 to 2; the setter ignores such an index.
  int GetShowMsg(int index) const;
  void SetShowMsg(int index, int value);
  // 0 outside 0 to 20; the setter ignores such an index.
  int GetShowField(int index) const;
  void SetShowField(int index, int value);

  // Column codes as decimal texts, in display order.
  const std::vector<std::string>& GetSelectFields() const { return m_selectField; }
  const std::vector<std::string>& GetCheckFields() const { return m_checkField; }
  const std::vector<std::string>& GetAlertSelectFields() const { return m_alertSelectField; }
  const std::vector<std::string>& GetAlertCheckFields() const { return m_alertCheckField; }
  void SetSelectFields(const std::vector<std::string>& codes) { m_selectField = codes; }
  void SetCheckFields(const std::vector<std::string>& codes) { m_checkField = codes; }
  void SetAlertSelectFields(const std::vector<std::string>& codes) { m_alertSelectField = codes; }
  void SetAlertCheckFields(const std::vector<std::string>& codes) { m_alertCheckField = codes; }

  int GetFirstCol() const { return m_firstCol; }
  void SetFirstCol(int column) { m_firstCol = column; }
  const std::vector<UINT>& GetColumnWidths() const { return m_columnWidth; }
  int GetColumnWidthCount() const { return static_cast<int>(m_columnWidth.size()); }
  // Nothing when there are count entries already; count zeros otherwise.
  void SetColumnWidthCount(int count);
  // Entry i becomes width, plus the header's padding when padded; a position outside the array is logged and
  // changes nothing. FALSE then.
  BOOL SetColumnWidth(int position, int width, BOOL padded);
  BOOL GetAutoCol() const { return m_autoCol; }
  void SetAutoCol(BOOL autoCol) { m_autoCol = autoCol ? TRUE : FALSE; }

  int GetSortColumn() const { return m_sortColumn; }
  int GetAscending() const { return m_ascending; }
  void SetSort(int column, int state) {
    m_sortColumn = column;
    m_ascending = state;
  }
  int GetFilterType() const { return m_filterType; }
  void SetFilterType(int type) { m_filterType = type; }
  std::string GetFilterText() const { return m_filterText; }
  void SetFilterText(const std::string& text) { m_filterText = text; }

  // The marquee's speed; SetMarqueeData answers the speed held before (a speed above 6 is refused).
  int GetMarqueeData() const { return m_marquee.GetSpeed(); }
  int SetMarqueeData(int speed);
  CMarqueeData GetMarqueeSettings() const { return m_marquee; }

  // ---- Trigger kinds: those the user selected (saved), and of them those the user may use (shown). ----------
  const std::vector<int>& GetTriggerSource() const { return m_triggerSource; }
  void ResetTriggerSource();
  // The kinds of a text "k,k,...": a text that yields none selects 0 and 1; an empty text changes nothing.
  void ParseTriggerSource(const std::string& text);
  void UpdateActiveTriggerSources();
  std::vector<int> GetActiveTriggerSources() const { return m_activeTriggerSource; }
  // The kinds the user ticked: the selected kinds follow for those and keep their state for the others.
  void SetActiveTriggerSources(const std::vector<int>& kinds);
  void MergeTriggerSources(const std::vector<int>& added, const std::vector<int>& removed);

  // Binds the list id to the symbol-list manager by its name.
  void AttachListID() { CModeData::AttachListID(m_listId); }
  using CModeData::AttachListID;

 private:
  std::string m_symbol;
  int m_uiType = kDefaultUIType;
  int m_type = kDefaultType;
  CMarqueeData m_marquee;
  int m_stockList = 0;
  int m_titleList = 0;
  int m_column = kDefaultColumn;
  CListID m_listId;
  int m_nameField = 0;
  int m_sortField = 0;
  int m_filterType = 0;
  std::string m_filterText;
  BOOL m_showTitle = TRUE;
  BOOL m_lockSymbol = FALSE;
  BOOL m_showHeader = TRUE;
  BOOL m_showUpDownSymbol = TRUE;
  BOOL m_showSymbolIDField = TRUE;
  BOOL m_showSymbolNameField = TRUE;
  BOOL m_filterProd = FALSE;
  std::vector<int> m_showMsg;
  std::vector<int> m_showField;
  std::vector<std::string> m_selectField;
  std::vector<std::string> m_checkField;
  std::vector<std::string> m_alertSelectField;
  std::vector<std::string> m_alertCheckField;
  int m_firstCol = kDefaultFirstCol;
  std::vector<UINT> m_columnWidth;
  BOOL m_autoCol = TRUE;
  std::vector<int> m_triggerSource;
  std::vector<int> m_activeTriggerSource;
  int m_sortColumn = kNoSortColumn;
  int m_ascending = 0;
};
