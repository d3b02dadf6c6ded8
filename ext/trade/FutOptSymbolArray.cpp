/*
 * Fills and searches a list of contract classes. Option classes come from the rows of a product
 * table, futures classes from the comma-separated ids of a reference table. The option table must
 * be loaded first, because the futures loader takes contract years and months from its month
 * lists. Each load clears the list, which destroys the classes and leaves pointers from earlier
 * lookups dangling. Lookups scan in load order and return the first match.
 */
#include "ext/trade/FutOptSymbolArray.h"

#include <cstdlib>
#include <map>
#include <set>

#include "ext/base/KVLog.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQDBData.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/TextCompare.h"

namespace {

// Columns of the product table and of the multiplier table.
constexpr size_t kProductSymbolColumn = 4;
constexpr size_t kProductHiddenColumn = 5;
constexpr size_t kMultiplierCodeColumn = 0;
constexpr size_t kMultiplierValueColumn = 1;
// The relation kind of a product's contracts and the attribute kinds of a contract and of a product.
constexpr int kRelationContracts = 4;
constexpr int kAttrContract = 3;
constexpr int kAttrUnderlying = 17;
constexpr const char* kFutOptLog = "Trade";
constexpr const char* kTargetSuffix = "00.TF";
constexpr const char* kFuturesPrefix = "FI";
constexpr char kNightMark = 'N';
constexpr char kAliasMark = '*';

// "TXO.TF" gives "TXO"; an id without a dot comes back whole, since npos as a length means the
// rest.
std::string CodeOf(const std::string& id) { return id.substr(0, id.find('.')); }

// A missing table gives an empty map, which the loaders turn into a multiplier of 1; when a code
// is repeated, its last row wins.
std::map<std::string, int> Multipliers() {
  std::map<std::string, int> out;
  HQTextRows rows;
  if (!HQGetInfoData(HQ_INFO_MULTIPLIERS, &rows)) return out;
  for (const auto& row : rows)
    if (row.size() > kMultiplierValueColumn)
      out[row[kMultiplierCodeColumn]] = std::atoi(row[kMultiplierValueColumn].c_str());
  return out;
}

// Text is returned only for exactly one record; none or several give an empty string. The record
// array belongs to this function, which frees it in either case.
std::string AttrText(const std::string& id, int kind) {
  HQExtAttr* records = nullptr;
  int count = 0;
  std::string text;
  if (HQGetExtendAttr(id, kind, &records, &count) && count == 1) text = records[0].text;
  delete[] records;
  return text;
}

// A contract of the chain from its attribute text; null when one of year, month, strike or kind is missing.
std::unique_ptr<CSymbolInfoFutOpt> OptionOf(const SymbolInfo& info) {
  std::map<std::string, std::string> values;
  if (!CStockKey::ParseExtAttr(AttrText(info.id, kAttrContract), values)) return nullptr;
  // Checked before the values are read below, because operator[] would quietly insert an empty
  // string and atoi would make it year or month 0.
  for (const char* tag : {"V1", "V2", "V3", "V4"})
    if (values.count(tag) == 0) return nullptr;
  auto option = std::make_unique<CSymbolInfoFutOpt>();
  option->m_strSymbolID = info.id;
  option->m_strName = info.name;
  option->m_nSymbolType = kFutOptTypeOption;
  option->m_nYear = std::atoi(values["V1"].c_str());
  option->m_nMonth = std::atoi(values["V2"].c_str());
  option->m_strStrike = values["V3"];
  option->m_nCall = values["V4"] == "C" ? 1 : 0;
  // The series stays unset unless both parts are present; the futures loader treats a month list
  // with an empty series as a monthly one.
  if (values.count("V5") != 0 && values.count("V6") != 0) option->m_strSeries = values["V5"] + values["V6"];
  return option;
}

// The futures root an alias or month code belongs to: "FITXN*1.TF" gives "FITXN".
std::string RootOf(const std::string& id) {
  const size_t mark = id.find(kAliasMark);
  return mark == std::string::npos ? std::string() : id.substr(0, mark);
}

}  // namespace

std::string FutOptFuturesClassCode(const std::string& root) {
  // The empty test must come first, as back() on an empty string is undefined; only one trailing
  // mark is removed.
  return !root.empty() && root.back() == kNightMark ? root.substr(0, root.size() - 1) : root;
}

std::string FutOptUnderlyingCode(const std::string& root) {
  const std::string code = FutOptFuturesClassCode(root);
  // Here rfind with position 0 is a prefix test: "FITXN" becomes "FITX" and then "TX", while a
  // code without the prefix is returned as it is.
  return code.rfind(kFuturesPrefix, 0) == 0 ? code.substr(std::char_traits<char>::length(kFuturesPrefix)) : code;
}

std::string FutOptTargetID(const std::string& classCode) { return classCode + kTargetSuffix; }

CStrikeMonth* CFutOptSymbolArray::LookupFromTargetID(const std::string& target) const {
  for (const auto& month : m_classes)
    if (EqualsNoCase(month->m_strTargetID, target)) return month.get();
  return nullptr;
}

CStrikeMonth* CFutOptSymbolArray::GetStrikeMonth(const std::string& symbol) const {
  for (const auto& month : m_classes)
    if (month->Find(symbol) != nullptr) return month.get();
  return nullptr;
}

CStrikeMonth* CFutOptSymbolArray::GetStrikeMonth(const CSymbolInfoFutOpt* contract) const {
  return contract == nullptr ? nullptr : GetStrikeMonth(contract->m_strSymbolID);
}

CSymbolInfoFutOpt* CFutOptSymbolArray::GetFutOptSymbolInfo(const std::string& symbol) const {
  for (const auto& month : m_classes)
    if (CSymbolInfoFutOpt* found = month->Find(symbol)) return found;
  return nullptr;
}

CStrikeMonth* CFutOptSymbolArray::Add(std::unique_ptr<CStrikeMonth> month) {
  if (!month) return nullptr;
  m_classes.push_back(std::move(month));
  // The pointer stays valid while the list grows, because the vector moves its unique_ptrs and not
  // the classes they own; the futures loader relies on this.
  return m_classes.back().get();
}

CStrikeMonth* CFutOptSymbolArray::GetAt(int index) const {
  return index >= 0 && index < GetCount() ? m_classes[static_cast<size_t>(index)].get() : nullptr;
}

BOOL CFutOptSymbolArray::LoadOptionClasses() {
  Clear();
  HQTextRows products;
  if (!HQGetInfoData(HQ_INFO_OPTION_PRODUCTS, &products)) {
    KVLogLine(kFutOptLog, KVLOG_FAILURE, "CFutOptSymbolArray::LoadOptionClasses: the market data gives no option product table");
    return FALSE;
  }
  const std::map<std::string, int> multipliers = Multipliers();
  for (const auto& row : products) {
    if (row.size() <= kProductHiddenColumn || row[kProductHiddenColumn] == "1") continue;
    const std::string& product = row[kProductSymbolColumn];
    const LPARAM handle = HQGetSymbol(product);
    SymbolInfo* contracts = nullptr;
    int count = 0;
    HQGetSymbolRelation(handle, kRelationContracts, &contracts, &count);
    // The handle is needed only for the relation query; the contracts array is used on and freed
    // after the loop.
    HQReleaseSymbol(handle);
    auto month = std::make_unique<CStrikeMonth>();
    month->m_strClassCode = CodeOf(product);
    month->m_strTargetID = FutOptTargetID(month->m_strClassCode);
    std::map<std::string, std::string> underlying;
    CStockKey::ParseExtAttr(AttrText(product, kAttrUnderlying), underlying);
    // The attribute's alias is reduced in two steps: "FITXN*1.TF" to "FITXN", then to "TX".
    // Without a V1 value the underlying code is empty.
    month->m_strUnderlying = FutOptUnderlyingCode(RootOf(underlying["V1"]));
    auto multiplier = multipliers.find(month->m_strClassCode);
    // A missing, zero or negative multiplier becomes 1.
    month->m_nMultiplier = multiplier == multipliers.end() || multiplier->second <= 0 ? 1 : multiplier->second;
    for (int i = 0; i < count; ++i)
      if (auto option = OptionOf(contracts[i])) month->AddContract(std::move(option));
    delete[] contracts;
    // A product whose contracts all lacked attributes has no month lists and is dropped here, so
    // TRUE can also come with an empty table.
    if (!month->MonthLists().empty()) Add(std::move(month));
  }
  return TRUE;
}

BOOL CFutOptSymbolArray::LoadFuturesClasses(const CFutOptSymbolArray& options) {
  Clear();
  HQTextRows references;
  if (!HQGetInfoData(HQ_INFO_REFERENCE_UNDERLYINGS, &references)) {
    KVLogLine(kFutOptLog, KVLOG_FAILURE, "CFutOptSymbolArray::LoadFuturesClasses: the market data gives no reference underlying table");
    return FALSE;
  }
  const std::map<std::string, int> multipliers = Multipliers();
  std::set<std::string> roots;
  for (const auto& row : references) {
    if (row.size() < 2) continue;
    // The n-th listed month's futures belongs to the n-th monthly option month of the product.
    std::vector<const COptSymbolList*> months;
    // A row's product "TXO.TF" is looked up as "TXO00.TF"; if that class is not loaded, months
    // stays empty and the row's futures get no year or month from it.
    if (const CStrikeMonth* product = options.LookupFromTargetID(FutOptTargetID(CodeOf(row[0]))))
      for (const COptSymbolList* list : product->MonthLists())
        if (list->GetSeries().empty()) months.push_back(list);
    // This map covers the current row only, while roots remembers the roots of all rows so far.
    std::map<std::string, CStrikeMonth*> made;
    size_t start = 0;
    const std::string& ids = row[1];
    while (start < ids.size()) {
      size_t end = ids.find(',', start);
      if (end == std::string::npos) end = ids.size();
      const std::string id = ids.substr(start, end - start);
      // Steps past the comma; after the last id this is beyond the end of the text, which stops
      // the loop.
      start = end + 1;
      const std::string root = RootOf(id);
      // The first row that names a root owns it: further ids of that root in the same row join its
      // class, those in later rows are skipped. Ids without a root before "*" are skipped too.
      if (root.empty() || (roots.count(root) != 0 && made.count(root) == 0)) continue;
      CStrikeMonth*& month = made[root];
      if (month == nullptr) {
        roots.insert(root);
        auto fresh = std::make_unique<CStrikeMonth>();
        fresh->m_strClassCode = FutOptFuturesClassCode(root);
        fresh->m_strTargetID = FutOptTargetID(fresh->m_strClassCode);
        fresh->m_strUnderlying = FutOptUnderlyingCode(root);
        // Looked up by the full root, night mark included, so "FITXN" and "FITX" can have
        // different multipliers although their class code is the same.
        auto multiplier = multipliers.find(root);
        fresh->m_nMultiplier = multiplier == multipliers.end() || multiplier->second <= 0 ? 1 : multiplier->second;
        month = Add(std::move(fresh));
      }
      SymbolInfo* infos = nullptr;
      int count = 0;
      HQGetSymbolInfos(id, &infos, &count);
      auto contract = std::make_unique<CSymbolInfoFutOpt>();
      contract->m_strSymbolID = id;
      // The id serves as the name unless exactly one record was found.
      contract->m_strName = count == 1 ? infos[0].name : id;
      delete[] infos;
      contract->m_nSymbolType = kFutOptTypeFutures;
      // Skips the root and its "*": for "FITXN*1.TF" atoi reads "1.TF" as 1, which picks
      // months[0]. Zero, text or a number past the list fails the range check below, and a
      // negative one becomes a huge size_t that fails it as well.
      const size_t position = static_cast<size_t>(std::atoi(id.c_str() + root.size() + 1));
      if (position >= 1 && position <= months.size()) {
        contract->m_nYear = months[position - 1]->GetYear();
        contract->m_nMonth = months[position - 1]->GetMonth();
      }
      month->AddContract(std::move(contract));
    }
  }
  return TRUE;
}
