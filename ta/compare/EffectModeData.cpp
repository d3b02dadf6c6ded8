/*
 * Keeps the performance pane's settings as text attributes in the base class's kept store and
 * turns them into symbols, lists, numbers and dates on demand. Getters read the store each time
 * and fall back to a default when an attribute is absent, so the only state held beside it here is
 * the symbol recorded at load. Load lets the base fill the store and then checks the three dates;
 * Save first fills in missing attributes and then lets the base write. The registration function
 * at the end makes the class creatable by its pane mode.
 */
#include "ta/compare/EffectModeData.h"

#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>

#include "data/StockMgr.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/symbols/ListID.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"

namespace {

CModeData* CreateEffectModeData(int) { return new CEffectModeData(); }

// The earliest year, and the months and days, a date may name.
constexpr int kFirstYear = 1900;
constexpr int kLastMonth = 12;
constexpr int kLastDay = 31;
// "YYYYMMDD": where the month and the day start, and the whole length.
constexpr size_t kMonthAt = 4;
constexpr size_t kDayAt = 6;
constexpr size_t kDateLength = 8;
// The missing start and end dates lie this many days back.
constexpr int kDaysBack = 365;

// Dropping the time of day makes a fallback date equal to what the same day would give when parsed
// from its eight digits.
CTime MidnightOf(const CTime& time) { return CTime(time.GetYear(), time.GetMonth(), time.GetDay(), 0, 0, 0); }

// The attributes a save writes only while the settings were set by the user (Init).
constexpr const char* kInitOnlyAttrs[] = {
    CEffectModeData::kAttrLineWidth,    CEffectModeData::kAttrDrawGrid,  CEffectModeData::kAttrSymbolID,
    CEffectModeData::kAttrShowSymbolID, CEffectModeData::kAttrLockSymbol, CEffectModeData::kAttrDrawTitle,
    CEffectModeData::kAttrHidePrice};

}  // namespace

CEffectModeData::CEffectModeData() : CKeptModeData(PM_EFFECT) {
  KeepListIDAs(kAttrWatchListID);
  SetListID(CListID());
  // The setters store real attributes, so a new object answers 5 for both values; the getters' own
  // fallbacks of 3 and 0 show only when the attribute is absent.
  SetCycleTime(kNewCycleTime);
  SetRangeType(kNewRangeType);
  const CTime now = CTime::GetCurrentTime();
  const CTime yearBack(now.GetYear() - 1, now.GetMonth(), now.GetDay(), 0, 0, 0);
  SetHistDate(yearBack);
  SetStartDate(yearBack);
  // Only year, month and day are stored, so the current time reads back as today's midnight.
  SetEndDate(now);
}

// Delegating runs the full default set-up, including the list's attribute name, before the other
// object's settings are copied over it.
CEffectModeData::CEffectModeData(const CEffectModeData& other) : CEffectModeData() { *this = other; }

CEffectModeData& CEffectModeData::operator=(const CEffectModeData& other) {
  if (this == &other) return *this;
  Copy(other);
  // The recorded symbol lives outside the attributes. Without this line a copy of loaded settings
  // would look as if its symbol had never been saved, and RevertUnsavedSymbol would clear it.
  m_savedSymbolID = other.m_savedSymbolID;
  return *this;
}

void CEffectModeData::Validate() {
  CKeptModeData::Validate();
  CListID* list = GetListID(0);
  std::string symbol;
  if (!GetSymbolID(symbol) && g_pStockMgr != nullptr && list != nullptr) {
    // The lookup gets a copy of the id, so nothing it does to its argument can reach the settings.
    CListID first = *GetListID(1);
    if (g_pStockMgr->GetFirstSymbol(symbol, &first) && !symbol.empty()) SetKeptAttr(kAttrSymbolID, symbol);
  }
}

// For example "ABC|1,xyz;rest" is cut to "ABC|1,xyz", giving symbol "ABC" and list text "1,xyz"; a
// plain "ABC" has neither bar nor comma and is taken as the symbol.
void CEffectModeData::SetParam(const std::string& text, BOOL respectLock) {
  const std::string head = text.substr(0, text.find(';'));
  if (head.empty()) return;
  std::string symbol, list = head;
  const size_t bar = head.find('|');
  if (bar != std::string::npos && bar > 0) {
    symbol = head.substr(0, bar);
    list = head.substr(bar + 1);
  }
  // A comma after at least one character marks a list id. Text with such a comma is not taken as a
  // symbol, even when it fails to parse as an id.
  const size_t comma = list.find(',');
  if (comma != std::string::npos && comma > 0) {
    CListID id;
    if (id.FromString(list)) {
      SetListID(id);
      if (symbol.empty() && g_pStockMgr != nullptr) {
        std::string first;
        if (g_pStockMgr->GetFirstSymbol(first, &id) && !first.empty()) symbol = first;
      }
    }
  } else if (symbol.empty()) {
    symbol = list;
  }
  // The lock guards the symbol alone: a list id in the text has already been installed by now.
  if (symbol.empty() || (respectLock && IsSymbolLocked())) return;
  std::string current;
  GetSymbolID(current);
  if (!EqualsNoCase(symbol, current)) SetSymbolID(symbol, FALSE, 0);
}

BOOL CEffectModeData::GetSymbolID(std::string& symbol) {
  symbol = GetKeptAttr(kAttrSymbolID, std::string());
  return symbol.empty() ? FALSE : TRUE;
}

BOOL CEffectModeData::SetSymbolID(const std::string& symbol, BOOL /*force*/, int /*flag*/) {
  SetKeptAttr(kAttrSymbolID, symbol);
  return TRUE;
}

BOOL CEffectModeData::HasSymbol(const std::string& /*symbol*/) {
  int value = 0;
  const std::string own = GetKeptAttr(kAttrSymbolID, std::string());
  return g_pStockMgr != nullptr && g_pStockMgr->LookUpSymbolGetInt(kSymbolAttrQuery, own, std::string(), &value)
             ? TRUE
             : FALSE;
}

// Answers TRUE even for an empty symbol, unlike GetSymbolID.
BOOL CEffectModeData::GetTitleListID(std::string& id) {
  id = GetKeptAttr(kAttrSymbolID, std::string());
  return TRUE;
}

void CEffectModeData::ApplyPageSettings() {
  if (!GetUseUserFont()) {
    SetFontSize(0);
    SetTextFontFace(std::string());
    SetDigitFontFace(std::string());
  }
  if (!GetUseUserList()) SetListID(CListID(kListUser, std::string()));
}

// The recorded symbol is set by Load and by assignment, not by SetSymbolID. A symbol chosen after
// loading an element without one is therefore cleared here, while after loading one with a symbol
// the current choice stays.
void CEffectModeData::RevertUnsavedSymbol() {
  if (m_savedSymbolID.empty()) ClearSymbolID();
}

std::vector<std::string> CEffectModeData::GetOthersID() const {
  std::vector<std::string> others;
  // A list that does not parse counts as empty, and the resize then pads or cuts to six, so
  // callers can index all six places.
  if (!CAttrSetHelper::ParseTextList(GetKeptAttr(kAttrOthersID, std::string()), others)) others.clear();
  others.resize(kOtherCount);
  return others;
}

void CEffectModeData::SetOthersID(const std::vector<std::string>& others) {
  std::vector<std::string> six = others;
  six.resize(kOtherCount);
  SetKeptAttr(kAttrOthersID, CAttrSetHelper::FormatTextList(six));
}

BOOL CEffectModeData::ParseDate(const std::string& text, CTime& out) {
  if (text.size() < kDateLength) {
    out = CTime::GetCurrentTime();
    return TRUE;
  }
  // Text that is not a number becomes 0 and fails the range check below. "20240315" splits into
  // 2024, 3 and 15; characters after the eighth are ignored.
  const int year = std::atoi(text.substr(0, kMonthAt).c_str());
  const int month = std::atoi(text.substr(kMonthAt, kDayAt - kMonthAt).c_str());
  const int day = std::atoi(text.substr(kDayAt, kDateLength - kDayAt).c_str());
  if (year < kFirstYear || month < 1 || month > kLastMonth || day < 1 || day > kLastDay) return FALSE;
  out = CTime(year, month, day, 0, 0, 0);
  return TRUE;
}

std::string CEffectModeData::FormatDate(const CTime& date) {
  // The zero padding keeps every field at the fixed offset where ParseDate cuts it.
  return StrFormat("%04d%02d%02d", date.GetYear(), date.GetMonth(), date.GetDay());
}

CTime CEffectModeData::DateOf(const char* name, const CTime& fallback) const {
  const std::string text = GetKeptAttr(name, std::string());
  CTime date = fallback;
  if (text.empty() || !ParseDate(text, date)) return fallback;
  return date;
}

CTime CEffectModeData::GetHistDate() const { return DateOf(kAttrHistDate, MidnightOf(CTime::GetCurrentTime())); }

CTime CEffectModeData::GetStartDate() const {
  return DateOf(kAttrStartDate, MidnightOf(CTime::GetCurrentTime() - CTimeSpan(kDaysBack, 0, 0, 0)));
}

CTime CEffectModeData::GetEndDate() const {
  return DateOf(kAttrEndDate, MidnightOf(CTime::GetCurrentTime() - CTimeSpan(kDaysBack, 0, 0, 0)));
}

BOOL CEffectModeData::Load(IAttrSet* element, int version) {
  if (element == nullptr) return FALSE;
  // What a failed date leaves as it was: that date, the dates after it and the page-override switches.
  const std::string before[] = {FormatDate(GetHistDate()), FormatDate(GetStartDate()), FormatDate(GetEndDate())};
  const BOOL switches[] = {GetUseUserFont(), GetUseUserList(), GetUseUserSymbol()};
  // The base load replaces the kept attributes, so the earlier dates and switches have to be
  // captured before this call.
  if (!CKeptModeData::Load(element, version)) return FALSE;
  m_savedSymbolID = GetKeptAttr(kAttrSymbolID, std::string());
  const char* dates[] = {kAttrHistDate, kAttrStartDate, kAttrEndDate};
  for (size_t i = 0; i < std::size(dates); ++i) {
    const std::string text = GetKeptAttr(dates[i], std::string());
    CTime parsed;
    if (text.empty() || ParseDate(text, parsed)) continue;
    // Rolls back from the failing date onward. With a StartDate of "20241301" (month 13), HistDate
    // keeps its newly loaded value while StartDate and EndDate return to their former ones. Other
    // loaded attributes are not rolled back.
    for (size_t j = i; j < std::size(dates); ++j) SetKeptAttr(dates[j], before[j]);
    SetUseUserFont(switches[0]);
    SetUseUserList(switches[1]);
    SetUseUserSymbol(switches[2]);
    return FALSE;
  }
  return TRUE;
}

BOOL CEffectModeData::Save(IAttrSet* element, int version) {
  if (element == nullptr) return FALSE;
  // The keys every save writes, with what this object answers where the element held none; a kept value keeps
  // its text, so an unchanged element saves as it stood.
  const std::pair<const char*, std::string> always[] = {
      {kAttrOthersID, CAttrSetHelper::FormatTextList(GetOthersID())},
      {kAttrRotate, std::to_string(GetRotate())},
      {kAttrCycleTime, std::to_string(GetCycleTime())},
      {kAttrFreqType, std::to_string(GetFreqTypeCode())},
      {kAttrRangeMode, std::to_string(GetRangeMode())},
      {kAttrRangeType, std::to_string(GetRangeType())},
      {kAttrHistDate, FormatDate(GetHistDate())},
      {kAttrStartDate, FormatDate(GetStartDate())},
      {kAttrEndDate, FormatDate(GetEndDate())}};
  // Filling only empty attributes leaves existing text untouched, and the values written become
  // part of this object's own settings too.
  for (const auto& [name, value] : always)
    if (GetKeptAttr(name, std::string()).empty()) SetKeptAttr(name, value);
  if (GetKeptAttr(kAttrWatchListID, std::string()).empty())
    if (CListID* id = GetListID(0)) SetKeptAttr(kAttrWatchListID, CAttrSetHelper::FormatListID(*id));
  // These attributes are filled in only when IsKeptAttrSaved would let them through.
  if (GetInit() != 0) {
    const std::pair<const char*, int> shown[] = {
        {kAttrLineWidth, GetLineWidth()},   {kAttrDrawGrid, GetDrawGrid()},   {kAttrShowSymbolID, GetShowSymbolID()},
        {kAttrLockSymbol, GetLockSymbol()}, {kAttrDrawTitle, GetDrawTitle()}, {kAttrHidePrice, GetHidePrice()}};
    for (const auto& [name, value] : shown)
      if (GetKeptAttr(name, std::string()).empty()) SetKeptInt(name, value);
  }
  return CKeptModeData::Save(element, version);
}

bool CEffectModeData::IsKeptAttrSaved(const std::string& name) const {
  if (GetInit() != 0) return true;
  for (const char* initOnly : kInitOnlyAttrs)
    if (name == initOnly) return false;
  return true;
}

const CModeDataClass& CEffectModeData::RuntimeClass() {
  // Built on the first call and kept for the program's life, so the address handed to the
  // registration stays valid.
  static const CModeDataClass cls{"CEffectModeData", PM_EFFECT, &CreateEffectModeData};
  return cls;
}

bool RegisterEffectModeDataClass() { return RegisterModeDataClass(PM_EFFECT, &CEffectModeData::RuntimeClass()); }
