#pragma once
// CEffectModeData: the settings of the performance pane (pane mode 16): the main symbol and up to six others
// compared with it, the watch list the pane steps through, the frequency and the date range of the comparison,
// and the chart's drawing switches. Every attribute is kept in its Mode element as the kept mode data keeps it,
// so what this class does not name survives a load and a save.

#include <string>
#include <vector>

#include "pages/model/KeptModeData.h"
#include "platform/core/Time.h"

struct CModeDataClass;

class CEffectModeData : public CKeptModeData {
 public:
  static constexpr const char* kAttrWatchListID = "WatchListID";
  static constexpr const char* kAttrSymbolID = "SymbolID";
  static constexpr const char* kAttrOthersID = "OthersID";
  static constexpr const char* kAttrLockSymbol = "LockSymbol";
  static constexpr const char* kAttrShowSymbolID = "ShowSymbolID";
  static constexpr const char* kAttrRotate = "Rotate";
  static constexpr const char* kAttrCycleTime = "CycleTime";
  static constexpr const char* kAttrFreqType = "FreqType";
  static constexpr const char* kAttrRangeType = "RangeType";
  static constexpr const char* kAttrRangeMode = "RangeMode";
  static constexpr const char* kAttrHistDate = "HistDate";
  static constexpr const char* kAttrStartDate = "StartDate";
  static constexpr const char* kAttrEndDate = "EndDate";
  static constexpr const char* kAttrLineWidth = "LineWidth";
  static constexpr const char* kAttrDrawGrid = "DrawGrid";
  static constexpr const char* kAttrDrawTitle = "DrawTitle";
  static constexpr const char* kAttrHidePrice = "HidePrice";

  // The other symbols: always six places, empty where none is set.
  static constexpr int kOtherCount = 6;
  // A new object's rotation period (seconds) and range (five years); an element without them loads 3 and 0
  // (one month).
  static constexpr int kNewCycleTime = 5;
  static constexpr int kNewRangeType = 5;
  static constexpr int kLoadedCycleTime = 3;
  static constexpr int kLoadedRangeType = 0;
  // The range modes: a relative period up to now, from HistDate up to now, from StartDate to EndDate.
  static constexpr int kRangeRelative = 0;
  static constexpr int kRangeFromHistDate = 1;
  static constexpr int kRangeStartToEnd = 2;
  // The list type the pane takes no list of.
  static constexpr int kRefusedListType = 3;
  // The symbol table's attribute HasSymbol asks.
  static constexpr int kSymbolAttrQuery = 110;

  CEffectModeData();
  CEffectModeData(const CEffectModeData& other);
  CEffectModeData& operator=(const CEffectModeData& other);

  const char* GetClassName() const override { return "CEffectModeData"; }
  static const CModeDataClass& RuntimeClass();

  // The fonts' check, the watch list's check, and an empty symbol becomes the list's first.
  void Validate() override;
  // "symbol|type,list;...": the text before the first ';'; a list id after a '|' (or alone) is installed, and
  // without a symbol its list's first symbol is taken; the symbol changes unless respectLock is set and the
  // symbol is locked, or it differs only in letter case.
  void SetParam(const std::string& text, BOOL respectLock) override;
  BOOL Load(IAttrSet* element, int version) override;
  BOOL Save(IAttrSet* element, int version) override;

  BOOL HasListID() override { return TRUE; }
  BOOL AcceptsListType(int type) override { return type != kRefusedListType ? TRUE : FALSE; }
  BOOL GetSymbolID(std::string& symbol) override;
  BOOL SetSymbolID(const std::string& symbol, BOOL force, int flag) override;
  BOOL HasSymbol(const std::string& symbol) override;
  void ClearSymbolID() override { SetKeptAttr(kAttrSymbolID, std::string()); }
  // The mode keeps no column titles: its symbol stands for them.
  BOOL GetTitleListID(std::string& id) override;
  // The page's fonts and list unless the user's are kept; the symbol stays.
  void ApplyPageSettings() override;
  // A symbol the page did not save goes again.
  void RevertUnsavedSymbol() override;
  BOOL IsSymbolLocked() override { return GetKeptInt(kAttrLockSymbol, 0) != 0 ? TRUE : FALSE; }
  // Binds the watch list to the symbol-list manager by its name; after every change of the list id.
  void AttachWatchList() {
    if (CListID* id = GetListID(0)) AttachListID(*id);
  }

  std::vector<std::string> GetOthersID() const;
  void SetOthersID(const std::vector<std::string>& others);
  int GetLockSymbol() const { return GetKeptInt(kAttrLockSymbol, 0); }
  void SetLockSymbol(int lock) { SetKeptInt(kAttrLockSymbol, lock); }
  int GetShowSymbolID() const { return GetKeptInt(kAttrShowSymbolID, 1); }
  int GetRotate() const { return GetKeptInt(kAttrRotate, 0); }
  void SetRotate(int rotate) { SetKeptInt(kAttrRotate, rotate); }
  int GetCycleTime() const { return GetKeptInt(kAttrCycleTime, kLoadedCycleTime); }
  void SetCycleTime(int seconds) { SetKeptInt(kAttrCycleTime, seconds); }
  int GetFreqTypeCode() const { return GetKeptInt(kAttrFreqType, 0); }
  void SetFreqTypeCode(int code) { SetKeptInt(kAttrFreqType, code); }
  int GetRangeType() const { return GetKeptInt(kAttrRangeType, kLoadedRangeType); }
  void SetRangeType(int type) { SetKeptInt(kAttrRangeType, type); }
  int GetRangeMode() const { return GetKeptInt(kAttrRangeMode, kRangeRelative); }
  void SetRangeMode(int mode) { SetKeptInt(kAttrRangeMode, mode); }
  int GetLineWidth() const { return GetKeptInt(kAttrLineWidth, 1); }
  int GetDrawGrid() const { return GetKeptInt(kAttrDrawGrid, 1); }
  int GetDrawTitle() const { return GetKeptInt(kAttrDrawTitle, 1); }
  int GetHidePrice() const { return GetKeptInt(kAttrHidePrice, 0); }
  // The legend's entries show only their names (and alert marks) while set.
  void SetHidePrice(int hide) { SetKeptInt(kAttrHidePrice, hide); }
  // The range's dates at local midnight; a date the element does not hold is today (HistDate) or the day 365
  // days back (StartDate, EndDate).
  CTime GetHistDate() const;
  CTime GetStartDate() const;
  CTime GetEndDate() const;
  void SetHistDate(const CTime& date) { SetKeptAttr(kAttrHistDate, FormatDate(date)); }
  void SetStartDate(const CTime& date) { SetKeptAttr(kAttrStartDate, FormatDate(date)); }
  void SetEndDate(const CTime& date) { SetKeptAttr(kAttrEndDate, FormatDate(date)); }

  // "YYYYMMDD" to local midnight of that day; a text too short to cut gives the current time. FALSE (out
  // untouched) for a year before 1900, a month outside 1 to 12 or a day outside 1 to 31.
  static BOOL ParseDate(const std::string& text, CTime& out);
  static std::string FormatDate(const CTime& date);

 protected:
  bool IsKeptAttrSaved(const std::string& name) const override;

 private:
  CTime DateOf(const char* name, const CTime& fallback) const;

  // SymbolID as the page loaded it.
  std::string m_savedSymbolID;
};

// Start-up: the class takes the row of mode 16.
bool RegisterEffectModeDataClass();
