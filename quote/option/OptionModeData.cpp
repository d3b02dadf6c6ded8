/*
 * Keeps the settings of one option chain pane: its product, fonts, column widths, sorting, paging
 * and spread options. Load and Save move them between the members and a page's attributes, and
 * both use the same defaults, because Save leaves out most values that equal their default and
 * Load puts them back. The product can also come from a parameter text, a symbol list or the first
 * usable row of the product table. m_symbolId is the product in use, while m_storedSymbolId
 * remembers what the page held when it was loaded. The registration at the end ties the class to
 * its pane mode.
 */
#include "quote/option/OptionModeData.h"

#include <cstdlib>
#include <exception>
#include <iterator>
#include <memory>

#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "platform/core/TextCompare.h"
#include "quote/option/OptionConstants.h"

namespace {

// Load and Save share these names, and saved pages carry them, so a renamed attribute would make
// older pages fall back to the default. Two names differ from their members: "Call" holds the sort
// side and "Ascending" holds the sort order.
constexpr const char* kAttrSymbolID = "SymbolID";
constexpr const char* kAttrType = "Type";
constexpr const char* kAttrCycleMode = "CycleMode";
constexpr const char* kAttrCycleSec = "CycleSec";
constexpr const char* kAttrTitleID = "TitleID";
constexpr const char* kAttrCallWidths = "CallGridColWidth";
constexpr const char* kAttrPutWidths = "PutGridColWidth";
constexpr const char* kAttrSpreadWidths = "SpreadQuoteGridColWidth";
constexpr const char* kAttrActiveItem = "ActiveItem";
constexpr const char* kAttrScrollPosInfo = "ScrollPosInfo";
constexpr const char* kAttrCall = "Call";
constexpr const char* kAttrSortColumn = "SortColumn";
constexpr const char* kAttrAscending = "Ascending";
constexpr const char* kAttrFirstCol = "FirstCol";
constexpr const char* kAttrGridAlign = "GridAlign";
constexpr const char* kAttrFitColumnWidth = "FitColumnWidth";
constexpr const char* kAttrShowType = "ShowType";
constexpr const char* kAttrSpreadQuoteType = "SpreadQuoteType";
constexpr const char* kAttrPriceSortType = "PriceSortType";
constexpr const char* kAttrFieldType = "FieldType";
constexpr const char* kAttrShowQuote = "ShowQuote";
constexpr const char* kAttrShowArbitrage = "ShowArbitrage";
constexpr const char* kAttrCallProdID = "CallProdID";
constexpr const char* kAttrPutProdID = "PutProdID";
constexpr const char* kAttrSeparator = "Separator";
constexpr const char* kAttrSymbolGroupInfo = "SymbolGroupInfo";
constexpr const char* kAttrPriceGapInfo = "PriceGapInfo";

// Positions of texts within a product table row, counted from 0. A row needs at least five texts
// to name a product and six to carry the hidden mark.
constexpr size_t kProductSymbolText = 4;
constexpr size_t kHiddenText = 5;

CModeData* CreateOptionModeData(int) { return new COptionModeData(); }

// Reads the table anew at each call and returns it by value, so the result does not depend on the
// temporary key that fetched it.
const CInfoArray ProductTable() { return CStockKey().GetInfoArray(kInfoOptionProducts); }

}  // namespace

// These starting values match the fallbacks in Load, so a new object and one loaded from a page
// without the optional attributes agree. Change a default here, in Load and in Save's comparison
// together.
COptionModeData::COptionModeData()
    : CModeData(PM_OPTION),
      m_type(option::kDefaultType),
      m_showType(option::kDefaultShowType),
      m_priceSortType(1),
      m_fieldType(1),
      m_spreadQuoteType(1),
      m_showQuote(0),
      m_showArbitrage(0),
      m_cycleMode(1),
      m_cycleSec(option::kDefaultCycleSec),
      m_sortSide(option::kDefaultSortSide),
      m_sortColumn(option::kNoSortColumn),
      m_sortOrder(0),
      m_firstCol(option::kNoFirstCol),
      m_gridAlign(option::kDefaultGridAlign),
      m_fitColumnWidth(1) {
  GetDefaultTitleIDs(m_titleIds);
}

// Starts from the defaults and leaves the rest to Copy, which also brings over the base part that
// this constructor does not hand to CModeData's own copy constructor.
COptionModeData::COptionModeData(const COptionModeData& other) : COptionModeData() { Copy(other); }

// Of the base class this carries over only the font size and the two faces; Copy assigns the whole
// base part first. A new member has to be added to this list, or a copied pane keeps its previous
// value for it.
COptionModeData& COptionModeData::operator=(const COptionModeData& other) {
  if (this == &other) return *this;
  SetFontSize(other.GetFontSize());
  SetTextFontFace(other.GetTextFontFace());
  SetDigitFontFace(other.GetDigitFontFace());
  m_symbolId = other.m_symbolId;
  m_storedSymbolId = other.m_storedSymbolId;
  m_type = other.m_type;
  m_cycleMode = other.m_cycleMode;
  m_cycleSec = other.m_cycleSec;
  m_titleIds = other.m_titleIds;
  m_callWidths = other.m_callWidths;
  m_putWidths = other.m_putWidths;
  m_spreadWidths = other.m_spreadWidths;
  m_activeItem = other.m_activeItem;
  m_scrollPosInfo = other.m_scrollPosInfo;
  m_sortSide = other.m_sortSide;
  m_sortColumn = other.m_sortColumn;
  m_sortOrder = other.m_sortOrder;
  m_firstCol = other.m_firstCol;
  m_gridAlign = other.m_gridAlign;
  m_fitColumnWidth = other.m_fitColumnWidth;
  m_showQuote = other.m_showQuote;
  m_showArbitrage = other.m_showArbitrage;
  m_priceSortType = other.m_priceSortType;
  m_showType = other.m_showType;
  m_spreadQuoteType = other.m_spreadQuoteType;
  m_fieldType = other.m_fieldType;
  m_callProdId = other.m_callProdId;
  m_putProdId = other.m_putProdId;
  m_separator = other.m_separator;
  m_symbolGroupInfo = other.m_symbolGroupInfo;
  m_priceGapInfo = other.m_priceGapInfo;
  return *this;
}

void COptionModeData::GetDefaultTitleIDs(std::vector<UINT>& ids) {
  ids.assign(std::begin(option::kDefaultTitleIDs), std::end(option::kDefaultTitleIDs));
}

int COptionModeData::GetProductNotifyKind() { return option::kProductNotifyKind; }

void COptionModeData::Validate() {
  // A period outside 3 to 180 seconds becomes 3 whichever limit it passes: 1 gives 3, and so does
  // 200.
  if (m_cycleSec < option::kMinCycleSec || m_cycleSec > option::kMaxCycleSec) m_cycleSec = option::kMinCycleSec;
  CModeData::Validate();
  // The rewrite waits for the symbol list manager; without one the product id stays as it is. Only
  // m_symbolId changes, so m_storedSymbolId still holds the text that was loaded.
  if (g_pStockMgr != nullptr && g_pStockMgr->GetSymbolListMgr() != nullptr)
    m_symbolId =
        CKVSymbolListMgr::ReplaceSymbolListExchID(m_symbolId, option::kListExchangeFrom, option::kListExchangeTo);
}

void COptionModeData::Copy(const CModeData& source) {
  CModeData::operator=(source);
  // A source of another mode gives only its base settings; the option members then keep their
  // values.
  if (const auto* options = dynamic_cast<const COptionModeData*>(&source)) *this = *options;
}

BOOL COptionModeData::Load(IAttrSet* element, int) {
  // A failure is logged and reported as FALSE, but nothing is rolled back: members read before the
  // exception hold the new values and the later ones the old.
  try {
    CAttrSetHelper helper(element);
    LoadFontAttrs(helper);
    helper.GetAttr(kAttrSymbolID, m_symbolId);
    // Taken before Validate or a selection can alter the product, since RevertUnsavedSymbol needs
    // to know whether the page itself named one.
    m_storedSymbolId = m_symbolId;
    helper.GetOptionalAttr(kAttrType, m_type, option::kDefaultType);
    helper.GetOptionalAttr(kAttrCycleMode, m_cycleMode, 1);
    helper.GetOptionalAttr(kAttrCycleSec, m_cycleSec, option::kDefaultCycleSec);
    std::vector<UINT> titles;
    GetDefaultTitleIDs(titles);
    helper.GetOptionalAttr(kAttrTitleID, m_titleIds, titles);
    helper.GetOptionalAttr(kAttrCallWidths, m_callWidths, {});
    helper.GetOptionalAttr(kAttrPutWidths, m_putWidths, {});
    helper.GetOptionalAttr(kAttrSpreadWidths, m_spreadWidths, {});
    helper.GetOptionalAttr(kAttrActiveItem, m_activeItem, std::string());
    helper.GetOptionalAttr(kAttrScrollPosInfo, m_scrollPosInfo, std::string());
    helper.GetOptionalAttr(kAttrCall, m_sortSide, option::kDefaultSortSide);
    helper.GetOptionalAttr(kAttrSortColumn, m_sortColumn, option::kNoSortColumn);
    helper.GetOptionalAttr(kAttrAscending, m_sortOrder, 0);
    helper.GetOptionalAttr(kAttrFirstCol, m_firstCol, option::kNoFirstCol);
    helper.GetOptionalAttr(kAttrGridAlign, m_gridAlign, option::kDefaultGridAlign);
    helper.GetOptionalAttr(kAttrFitColumnWidth, m_fitColumnWidth, 1);
    helper.GetOptionalAttr(kAttrShowType, m_showType, option::kDefaultShowType);
    helper.GetOptionalAttr(kAttrSpreadQuoteType, m_spreadQuoteType, 1);
    helper.GetOptionalAttr(kAttrPriceSortType, m_priceSortType, 1);
    helper.GetOptionalAttr(kAttrFieldType, m_fieldType, 1);
    helper.GetOptionalAttr(kAttrShowQuote, m_showQuote, 0);
    helper.GetOptionalAttr(kAttrShowArbitrage, m_showArbitrage, 0);
    helper.GetOptionalAttr(kAttrCallProdID, m_callProdId, std::string());
    helper.GetOptionalAttr(kAttrPutProdID, m_putProdId, std::string());
    helper.GetOptionalAttr(kAttrSeparator, m_separator, CRect());
    helper.GetOptionalAttr(kAttrSymbolGroupInfo, m_symbolGroupInfo, std::string());
    helper.GetOptionalAttr(kAttrPriceGapInfo, m_priceGapInfo, std::string());
    LoadUserSwitches(helper);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COptionModeData::Load %s", error.what());
    return FALSE;
  }
}

BOOL COptionModeData::Save(IAttrSet* element, int) {
  try {
    CAttrSetHelper helper(element);
    // The fonts go with the page only once the user set them, and then all three.
    SaveAllFontAttrs(helper);
    helper.SetAttr(kAttrSymbolID, m_symbolId);
    // Each value tested against a default is written only when it differs. A period of 5 seconds
    // leaves no CycleSec behind, and Load then supplies 5; a period of 10 is written.
    if (m_type != option::kDefaultType) helper.SetAttr(kAttrType, m_type);
    if (m_cycleMode != 1) helper.SetAttr(kAttrCycleMode, m_cycleMode);
    if (m_cycleSec != option::kDefaultCycleSec) helper.SetAttr(kAttrCycleSec, m_cycleSec);
    helper.SetAttr(kAttrTitleID, m_titleIds);
    helper.SetAttr(kAttrCallWidths, m_callWidths);
    helper.SetAttr(kAttrPutWidths, m_putWidths);
    helper.SetAttr(kAttrSpreadWidths, m_spreadWidths);
    if (!m_activeItem.empty()) helper.SetAttr(kAttrActiveItem, m_activeItem);
    if (!m_scrollPosInfo.empty()) helper.SetAttr(kAttrScrollPosInfo, m_scrollPosInfo);
    if (m_sortColumn != option::kNoSortColumn) helper.SetAttr(kAttrSortColumn, m_sortColumn);
    if (m_sortSide != option::kDefaultSortSide) helper.SetAttr(kAttrCall, m_sortSide);
    if (m_sortOrder != 0) helper.SetAttr(kAttrAscending, m_sortOrder);
    if (m_firstCol != option::kNoFirstCol) helper.SetAttr(kAttrFirstCol, m_firstCol);
    if (m_gridAlign != option::kDefaultGridAlign) helper.SetAttr(kAttrGridAlign, m_gridAlign);
    if (m_fitColumnWidth != 1) helper.SetAttr(kAttrFitColumnWidth, m_fitColumnWidth);
    if (m_showType != option::kDefaultShowType) helper.SetAttr(kAttrShowType, m_showType);
    if (m_spreadQuoteType != 1) helper.SetAttr(kAttrSpreadQuoteType, m_spreadQuoteType);
    if (m_priceSortType != 1) helper.SetAttr(kAttrPriceSortType, m_priceSortType);
    if (m_fieldType != 1) helper.SetAttr(kAttrFieldType, m_fieldType);
    if (m_showQuote != 0) helper.SetAttr(kAttrShowQuote, m_showQuote);
    if (m_showArbitrage != 0) helper.SetAttr(kAttrShowArbitrage, m_showArbitrage);
    if (!m_callProdId.empty()) helper.SetAttr(kAttrCallProdID, m_callProdId);
    if (!m_putProdId.empty()) helper.SetAttr(kAttrPutProdID, m_putProdId);
    // A rectangle without width or height counts as not set, and Load gives an empty one back.
    if (!m_separator.IsRectEmpty()) helper.SetAttr(kAttrSeparator, m_separator);
    if (!m_symbolGroupInfo.empty()) helper.SetAttr(kAttrSymbolGroupInfo, m_symbolGroupInfo);
    // Written even when empty, unlike the group text before it.
    helper.SetAttr(kAttrPriceGapInfo, m_priceGapInfo);
    SaveUserSwitches(helper);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "COptionModeData::Save %s", error.what());
    return FALSE;
  }
}

// Resolves "type,group,subgroup" to the first symbol of that list. "2,Alpha,Near" looks in type 2
// for group "Alpha" and subgroup "Near", ignoring case. Text after the second comma belongs wholly
// to the subgroup, further commas included. With fewer than two commas, no manager or no match,
// the result is empty.
std::string COptionModeData::GroupListID(const std::string& text) {
  const size_t first = text.find(',');
  const size_t second = first == std::string::npos ? std::string::npos : text.find(',', first + 1);
  if (second == std::string::npos || g_pStockMgr == nullptr) return std::string();
  CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
  if (lists == nullptr) return std::string();
  const int type = std::atoi(text.substr(0, first).c_str());
  const std::string group = text.substr(first + 1, second - first - 1);
  const std::string sub = text.substr(second + 1);
  for (int g = 0; g < lists->GetGroupCount(type); ++g) {
    std::string name;
    if (!lists->GetGroupInfo(type, g, name) || !EqualsNoCase(name, group)) continue;
    for (const std::string& candidate : lists->GetSubGroups(type, name)) {
      if (!EqualsNoCase(candidate, sub)) continue;
      int handle = 0;
      SymbolRecord first;
      // The handle is requested with the names as the manager spells them, not as the caller typed
      // them.
      if (lists->GetGroupHandle(type, name + "," + candidate, handle, 0) && lists->GetGroupSymbolCount(handle) > 0 &&
          lists->GetGroupSymbolInfo(handle, 0, first))
        return first.GetID();
      // The first group and subgroup that match decide the result. If that list has no symbol to
      // give, no later one is tried.
      return std::string();
    }
    return std::string();
  }
  return std::string();
}

// Uses only the part before the first ";" and, within it, before the first "|": "ABC|1;rest"
// selects "ABC". A comma after the first character marks a group list, which GroupListID resolves.
// When nothing results, the present product stays.
void COptionModeData::SetParam(const std::string& text, BOOL) {
  const std::string head = text.substr(0, text.find(';'));
  if (head.empty()) return;
  const std::string candidate = head.substr(0, head.find('|'));
  const size_t comma = candidate.find(',');
  const std::string symbol = comma == std::string::npos || comma == 0 ? candidate : GroupListID(candidate);
  if (!symbol.empty()) m_symbolId = symbol;
}

BOOL COptionModeData::GetProductList(std::string& list) {
  list.clear();
  const CInfoArray table = ProductTable();
  if (table.empty()) return FALSE;
  for (const CInfoEntry& row : table) {
    // An empty row ends the reading with FALSE, though the products gathered up to there remain in
    // the list.
    if (row.empty()) return FALSE;
    // A sixth text with the number 1 hides the product; a row without that text is listed.
    if (row.size() > kHiddenText && !row[kHiddenText].empty() && std::atoi(row[kHiddenText].c_str()) == 1) continue;
    // A row too short to name a product is passed over.
    if (row.size() <= kProductSymbolText) continue;
    // Every product is followed by a comma, the last one too: two products give "ABC,DEF,".
    list += row[kProductSymbolText] + ",";
  }
  return TRUE;
}

BOOL COptionModeData::GetSymbolID(std::string& symbol) {
  // Without a product, the first row long enough to name one supplies it. The choice is kept in
  // m_symbolId, so this getter changes the object and later calls return the same product.
  if (m_symbolId.empty())
    for (const CInfoEntry& row : ProductTable())
      if (row.size() > kProductSymbolText) {
        m_symbolId = row[kProductSymbolText];
        break;
      }
  symbol = m_symbolId;
  return m_symbolId.empty() ? FALSE : TRUE;
}

// With a flag other than 0 this only tests the symbol and leaves the product alone. It refuses
// every symbol while GetProductList fails, as with an empty table.
BOOL COptionModeData::SetSymbolID(const std::string& symbol, BOOL, int flag) {
  if (symbol.empty()) return FALSE;
  std::string list;
  if (!GetProductList(list) || list.find(symbol) == std::string::npos) return FALSE;
  if (flag == 0) m_symbolId = symbol;
  return TRUE;
}

// The argument is not used: the question put to the symbol table concerns the pane's own product.
BOOL COptionModeData::HasSymbol(const std::string&) {
  if (g_pStockMgr == nullptr) return FALSE;
  int value = 0;
  return g_pStockMgr->LookUpSymbolGetInt(option::kLookupKnownSymbol, m_symbolId, std::string(), &value);
}

// Gives the product's first underlying, not the product itself. It fails without a product, a
// manager, a key or at least one underlying.
BOOL COptionModeData::GetActiveSymbol(std::string& symbol) {
  if (m_symbolId.empty() || g_pStockMgr == nullptr) return FALSE;
  CStockKey* raw = nullptr;
  if (!g_pStockMgr->CreateStockKey(m_symbolId, &raw, 0) || raw == nullptr) {
    // The call may report failure and still have set the pointer, so the key is freed here, before
    // a unique_ptr owns it.
    delete raw;
    return FALSE;
  }
  const std::unique_ptr<CStockKey> key(raw);
  CStockList* rawList = nullptr;
  if (!g_pStockMgr->GetRelatedList(&key->GetAttr(), option::kRelationUnderlyings, &rawList) || rawList == nullptr)
    return FALSE;
  const std::unique_ptr<CStockList> list(rawList);
  if (list->GetCount() < 1) return FALSE;
  return list->GetSymbolID(0, symbol, FALSE);
}

// Fonts the user set are kept, together with the column widths. Otherwise size 0 and empty faces
// drop the pane's own font, and the widths of all three grids are cleared with it.
void COptionModeData::ApplyPageSettings() {
  if (GetUseUserFont()) return;
  SetFontSize(0);
  SetTextFontFace(std::string());
  SetDigitFontFace(std::string());
  m_callWidths.clear();
  m_putWidths.clear();
  m_spreadWidths.clear();
}

void COptionModeData::RevertUnsavedSymbol() {
  // Drops a product the page did not name when loaded, such as one GetSymbolID filled in. If the
  // page did name one, m_symbolId stays, even when it has changed since.
  if (m_storedSymbolId.empty()) m_symbolId.clear();
}

const CModeDataClass& COptionModeData::RuntimeClass() {
  // Made once, on the first call, and kept until the program ends, so the address handed over at
  // registration stays valid.
  static const CModeDataClass cls{"COptionModeData", PM_OPTION, &CreateOptionModeData};
  return cls;
}

bool RegisterOptionModeDataClass() { return RegisterModeDataClass(PM_OPTION, &COptionModeData::RuntimeClass()); }
