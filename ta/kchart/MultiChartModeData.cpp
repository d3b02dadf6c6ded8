/*
 * Holds a multi-chart pane's settings as named kept attributes and turns parameter texts, page
 * rules and symbol checks into changes of them. Grid numbers from a parameter are stored as read,
 * so they may be out of range until Validate runs. Load notes the symbol the page came with, which
 * RevertUnsavedSymbol consults later. Save fills in the absent grid attributes before the base
 * class writes.
 */
#include "ta/kchart/MultiChartModeData.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "data/StockMgr.h"
#include "ext/symbols/ListID.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"

namespace {

CModeData* CreateMultiChartModeData(int) { return new CMultiChartModeData(); }

}  // namespace

CMultiChartModeData::CMultiChartModeData() : CKeptModeData(PM_MULTICHART) { KeepListIDAs(kAttrListID); }

// Delegates to the default constructor so that the mode and the list attribute's name are set
// before Copy brings in the other object's settings.
CMultiChartModeData::CMultiChartModeData(const CMultiChartModeData& other) : CMultiChartModeData() { Copy(other); }

CMultiChartModeData& CMultiChartModeData::operator=(const CMultiChartModeData& other) {
  if (this != &other) Copy(other);
  return *this;
}

void CMultiChartModeData::Validate() {
  CKeptModeData::Validate();
  if (GetCol() < kMinGridSize || GetCol() > kMaxGridSize) SetCol(kDefaultGridSize);
  if (GetRow() < kMinGridSize || GetRow() > kMaxGridSize) SetRow(kDefaultGridSize);
  if (GetCycleTime() < kMinCycleTime || GetCycleTime() > kMaxCycleTime) SetCycleTime(kDefaultCycleTime);
}

void CMultiChartModeData::SetParamTail(const std::string& tail) {
  const std::string tag = kParamTailTag;
  if (tail.size() <= tag.size() || tail.compare(0, tag.size(), tag) != 0) return;
  const size_t first = tail.find(',');
  if (first == std::string::npos || first + 1 >= tail.size()) return;
  // For "MC,4,2" the comma at position 2 leads to 4 columns and the one at position 4 to 2 rows.
  // atoi stops at the next comma, and text that is no number gives 0.
  SetCol(std::atoi(tail.c_str() + first + 1));
  const size_t second = tail.find(',', first + 1);
  if (second == std::string::npos || second + 1 >= tail.size()) return;
  SetRow(std::atoi(tail.c_str() + second + 1));
}

void CMultiChartModeData::SetParamHead(const std::string& head) {
  const size_t bar = head.find('|');
  if (bar == std::string::npos || bar + 1 >= head.size()) return;
  CListID id;
  if (id.FromString(head.substr(bar + 1))) SetListID(id);
}

BOOL CMultiChartModeData::GetSymbolID(std::string& symbol) {
  symbol = GetKeptAttr(kAttrSymbolID, std::string());
  return symbol.empty() ? FALSE : TRUE;
}

BOOL CMultiChartModeData::SetSymbolID(const std::string& symbol, BOOL force, int testOnly) {
  if (symbol.empty()) return FALSE;
  int value = 0;
  // Without a symbol manager every symbol counts as unknown, so only force lets one through.
  const bool known = g_pStockMgr != nullptr && g_pStockMgr->LookUpSymbolGetInt(kSymbolAttrQuery, symbol, std::string(), &value);
  if (known) {
    if (value == kSymbolRefused) return FALSE;
    if (testOnly != 0) return TRUE;
  } else if (!force) {
    return FALSE;
  }
  SetKeptAttr(kAttrSymbolID, symbol);
  return TRUE;
}

BOOL CMultiChartModeData::HasSymbol(const std::string& symbol) {
  int value = 0;
  const std::string own = GetKeptAttr(kAttrSymbolID, std::string());
  // Only whether the table knows the symbol counts here; the value it hands back is not looked at.
  return !own.empty() && own == symbol && g_pStockMgr != nullptr &&
                 g_pStockMgr->LookUpSymbolGetInt(kSymbolAttrQuery, own, std::string(), &value)
             ? TRUE
             : FALSE;
}

void CMultiChartModeData::ApplyPageSettings() {
  if (!GetUseUserFont()) {
    SetFontSize(0);
    SetTextFontFace(std::string());
    SetDigitFontFace(std::string());
  }
  if (!GetUseUserList()) SetListID(CListID(kListUser, std::string()));
}

void CMultiChartModeData::RevertUnsavedSymbol() {
  if (m_savedSymbolID.empty()) ClearSymbolID();
}

BOOL CMultiChartModeData::Load(IAttrSet* element, int version) {
  const BOOL loaded = CKeptModeData::Load(element, version);
  // Read after the base class has loaded, so it is the element's own symbol and not one set
  // earlier.
  m_savedSymbolID = GetKeptAttr(kAttrSymbolID, std::string());
  return loaded;
}

BOOL CMultiChartModeData::Save(IAttrSet* element, int version) {
  // The getters supply defaults for absent attributes, so an element without Row gains Row 3. The
  // values go into this object's kept attributes too, not just into the element.
  const std::pair<const char*, int> grid[] = {
      {kAttrLockSymbol, IsSymbolLocked() ? 1 : 0}, {kAttrCol, GetCol()},         {kAttrRow, GetRow()},
      {kAttrMark, GetMark()},                      {kAttrVolChart, GetVolChart()}, {kAttrCycleMode, GetCycleMode()},
      {kAttrCycleTime, GetCycleTime()},            {kAttrScreenStart, GetScreenStart()},
      {kAttrLineWidth, GetLineWidth()},            {kAttrShowSymbolID, GetShowSymbolID()}};
  // A kept value that already reads as this number keeps its text, so an unchanged element saves as it stood.
  for (const auto& [name, value] : grid)
    if (GetKeptAttr(name, std::string()).empty()) SetKeptInt(name, value);
  return CKeptModeData::Save(element, version);
}

bool CMultiChartModeData::IsKeptAttrSaved(const std::string& name) const {
  if (GetInit() != 0) return true;
  // Mark, the number, is written either way; it is MarkID, the symbol, that depends on Init.
  return name != kAttrListID && name != kAttrMarkID && name != kAttrSymbolID;
}

const CModeDataClass& CMultiChartModeData::RuntimeClass() {
  // Built on the first call, so registration at start-up cannot meet it unconstructed, and its
  // address stays valid until the program ends.
  static const CModeDataClass cls{"CMultiChartModeData", PM_MULTICHART, &CreateMultiChartModeData};
  return cls;
}

bool RegisterMultiChartModeDataClass() {
  return RegisterModeDataClass(PM_MULTICHART, &CMultiChartModeData::RuntimeClass());
}
