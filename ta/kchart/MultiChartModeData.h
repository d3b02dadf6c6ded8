#pragma once
// The settings of a multi-chart pane (pane mode 12), a grid of small charts of the symbols of a watch list: the
// list, the grid size, page cycling, the symbol lock, a marked comparison symbol, the volume chart, the line width
// and whether symbol ids show. Every attribute is kept in its Mode element as the kept mode data keeps it, so
// settings this class does not name yet (SymbolID, ScreenStart ...) survive a load and a save; the multi-chart
// settings sheet edits a copy.

#include <string>

#include "pages/model/KeptModeData.h"

struct CModeDataClass;

class CMultiChartModeData : public CKeptModeData {
 public:
  static constexpr const char* kAttrListID = "ListID";
  static constexpr const char* kAttrLockSymbol = "LockSymbol";
  static constexpr const char* kAttrRow = "Row";
  static constexpr const char* kAttrCol = "Col";
  static constexpr const char* kAttrCycleMode = "CycleMode";
  static constexpr const char* kAttrCycleTime = "CycleTime";
  static constexpr const char* kAttrMark = "Mark";
  static constexpr const char* kAttrMarkID = "MarkID";
  static constexpr const char* kAttrVolChart = "VolChart";
  static constexpr const char* kAttrLineWidth = "LineWidth";
  static constexpr const char* kAttrShowSymbolID = "ShowSymbolID";
  static constexpr const char* kAttrSymbolID = "SymbolID";
  static constexpr const char* kAttrScreenStart = "ScreenStart";

  static constexpr int kDefaultGridSize = 3;
  static constexpr int kDefaultCycleTime = 3;
  static constexpr int kDefaultLineWidth = 2;
  static constexpr int kMinGridSize = 1;
  static constexpr int kMaxGridSize = 5;
  static constexpr int kMinCycleTime = 3;
  static constexpr int kMaxCycleTime = 180;
  // A pane parameter's tail that sets the grid: "MC,columns,rows".
  static constexpr const char* kParamTailTag = "MC";
  // The symbol table's attribute that refuses a symbol as the mode's own with the value 5.
  static constexpr int kSymbolAttrQuery = 110;
  static constexpr int kSymbolRefused = 5;

  CMultiChartModeData();
  CMultiChartModeData(const CMultiChartModeData& other);
  // Every multi-chart setting, the fonts and whatever else the element held; nothing for the same object.
  CMultiChartModeData& operator=(const CMultiChartModeData& other);

  const char* GetClassName() const override { return "CMultiChartModeData"; }
  static const CModeDataClass& RuntimeClass();
  BOOL HasListID() override { return TRUE; }
  BOOL IsSymbolLocked() override { return GetKeptInt(kAttrLockSymbol, 0) != 0 ? TRUE : FALSE; }
  // After the fonts' check: Col and Row outside 1 to 5 become 3, CycleTime outside 3 to 180 becomes 3.
  void Validate() override;
  // "MC,c,r": the columns after the first ',' and the rows after the next, each only when its ',' is there and
  // not the last character; any other tail changes nothing. The next Validate clamps them.
  void SetParamTail(const std::string& tail) override;
  // The text after the head's first '|' as a list id: the grid shows that list when the text reads as one.
  void SetParamHead(const std::string& head) override;
  // The grid shows a list of any type.
  BOOL AcceptsListType(int /*type*/) override { return TRUE; }
  // The mode's own symbol (SymbolID), not a symbol a linked pane passed.
  BOOL GetSymbolID(std::string& symbol) override;
  // An empty symbol is refused. A symbol the symbol table knows is refused when its attribute 110 is 5, taken
  // otherwise (only tested with testOnly); one it does not know is taken only with force.
  BOOL SetSymbolID(const std::string& symbol, BOOL force, int testOnly) override;
  BOOL HasSymbol(const std::string& symbol) override;
  void ClearSymbolID() override { SetKeptAttr(kAttrSymbolID, std::string()); }
  // A page's settings: the system fonts unless the user's are kept, the default list unless the user's is kept;
  // the symbol stays (unlike other modes).
  void ApplyPageSettings() override;
  // A symbol the page did not save goes again.
  void RevertUnsavedSymbol() override;
  BOOL Load(IAttrSet* element, int version) override;
  // Every grid attribute, whether the element held it or not; the list id, the mark and the mode's symbol only
  // while Init is set (the fonts follow every mode's rule); whatever else the element held, as it stood.
  BOOL Save(IAttrSet* element, int version) override;
  // Binds the list id to the symbol-list manager by its name; after every change of the list id.
  void BindListID() {
    if (CListID* id = GetListID(0)) AttachListID(*id);
  }
  int GetScreenStart() const { return GetKeptInt(kAttrScreenStart, 0); }
  void SetScreenStart(int start) { SetKeptInt(kAttrScreenStart, start); }

  int GetRow() const { return GetKeptInt(kAttrRow, kDefaultGridSize); }
  void SetRow(int row) { SetKeptInt(kAttrRow, row); }
  int GetCol() const { return GetKeptInt(kAttrCol, kDefaultGridSize); }
  void SetCol(int col) { SetKeptInt(kAttrCol, col); }
  int GetCycleMode() const { return GetKeptInt(kAttrCycleMode, 0); }
  void SetCycleMode(int mode) { SetKeptInt(kAttrCycleMode, mode); }
  int GetCycleTime() const { return GetKeptInt(kAttrCycleTime, kDefaultCycleTime); }
  void SetCycleTime(int seconds) { SetKeptInt(kAttrCycleTime, seconds); }
  int GetLineWidth() const { return GetKeptInt(kAttrLineWidth, kDefaultLineWidth); }
  void SetLineWidth(int width) { SetKeptInt(kAttrLineWidth, width); }
  void SetLockSymbol(int lock) { SetKeptInt(kAttrLockSymbol, lock); }
  int GetMark() const { return GetKeptInt(kAttrMark, 0); }
  void SetMark(int mark) { SetKeptInt(kAttrMark, mark); }
  std::string GetMarkID() const { return GetKeptAttr(kAttrMarkID, std::string()); }
  void SetMarkID(const std::string& symbol) { SetKeptAttr(kAttrMarkID, symbol); }
  int GetVolChart() const { return GetKeptInt(kAttrVolChart, 0); }
  void SetVolChart(int show) { SetKeptInt(kAttrVolChart, show); }
  int GetShowSymbolID() const { return GetKeptInt(kAttrShowSymbolID, 0); }
  void SetShowSymbolID(int show) { SetKeptInt(kAttrShowSymbolID, show); }

 protected:
  bool IsKeptAttrSaved(const std::string& name) const override;

 private:
  // SymbolID as the page loaded it.
  std::string m_savedSymbolID;
};

// Start-up: the class takes the row of mode 12.
bool RegisterMultiChartModeDataClass();
