/*
 * Keeps a news pane's settings as named attributes in the kept base, so the accessors, loading and
 * saving all work on one store. Load lets the base read the element and then probes that the
 * required attributes can be read; Save fills the gaps with defaults before the base writes.
 * SetParam turns a parameter text into filter settings with the help of the stock manager's
 * provider directory. A registered factory makes the objects for the news mode.
 */
#include "news/NewsModeData.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "data/NewsCriteria.h"
#include "data/StockMgr.h"
#include "ext/base/AttrSet.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"

#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"

namespace {

CModeData* CreateNewsModeData(int) { return new CNewsModeData(); }

// The numbers an element must hold, in reading order; the two code lists follow them.
constexpr const char* kRequiredNumbers[] = {
    CNewsModeData::kAttrType,         CNewsModeData::kAttrSpeed,          CNewsModeData::kAttrTopSize,
    CNewsModeData::kAttrDownSize,     CNewsModeData::kAttrFilterSymbol,   CNewsModeData::kAttrFilterProvider,
    CNewsModeData::kAttrFilterCat,
};
constexpr const char* kRequiredLists[] = {CNewsModeData::kAttrProviders, CNewsModeData::kAttrCategories};

}  // namespace

CNewsModeData::CNewsModeData() : CKeptModeData(PM_NEWS) { KeepListIDAs(kAttrWatchListID); }

// Delegates to the default constructor, so the mode number and the watch list's attribute name are
// set before Copy runs.
CNewsModeData::CNewsModeData(const CNewsModeData& other) : CNewsModeData() { Copy(other); }

CNewsModeData& CNewsModeData::operator=(const CNewsModeData& other) {
  if (this != &other) Copy(other);
  return *this;
}

std::vector<std::string> CNewsModeData::GetProviders() const { return GetKeptList(kAttrProviders); }

void CNewsModeData::SetProviders(const std::vector<std::string>& codes) { SetKeptList(kAttrProviders, codes); }

std::vector<std::string> CNewsModeData::GetCategories() const { return GetKeptList(kAttrCategories); }

void CNewsModeData::SetCategories(const std::vector<std::string>& codes) { SetKeptList(kAttrCategories, codes); }

// A text such as "AB|x;y" is cut at ";" to "AB|x" and then at "|" to "AB"; a text with neither
// mark is taken whole. The name for every provider is tested first, so it works without a stock
// manager too.
void CNewsModeData::SetParam(const std::string& text, BOOL) {
  std::string head = text.substr(0, text.find(';'));
  head = head.substr(0, head.find('|'));
  if (head == LoadString(IDS_NEWS_ALL_PROVIDERS)) {
    SetFilterProvider(0);
    SetFilterCat(0);
    SetFilterSymbol(0);
    SetProviders({});
    SetCategories({});
    return;
  }
  CNewsCriteria criteria;
  if (head.empty() || g_pStockMgr == nullptr || !g_pStockMgr->GetNewsCriteria(criteria)) return;
  char entry[kNewsProviderRecordSize];
  for (int i = 0; i < criteria.GetProviderCount(); ++i) {
    if (!criteria.GetProvider(i, entry) || CNewsCriteria::ProviderCode(entry) != head) continue;
    // The symbol and category filters keep their values here; just the provider list is replaced.
    SetProviders({head});
    SetFilterProvider(1);
    return;
  }
}

bool CNewsModeData::HoldsAttr(const std::string& name) const {
  const auto& attrs = GetKeptAttrs();
  return std::any_of(attrs.begin(), attrs.end(), [&](const auto& attr) { return attr.first == name; });
}

void CNewsModeData::GetSplitSizes(int& top, int& down) const {
  top = GetTopSize();
  down = GetDownSize();
  // Shares of 0 and 0 become 1 and 1, while 0 and 3 stay as they are, since their sum is not zero.
  if (top + down == 0) top = down = kDefaultSize;
}

void CNewsModeData::SetSplitSizes(int top, int down) {
  SetTopSize(top);
  SetDownSize(down);
}

BOOL CNewsModeData::Load(IAttrSet* element, int version) {
  if (!CKeptModeData::Load(element, version)) return FALSE;
  try {
    // The values read here are thrown away: the base already holds them, and a read that throws
    // turns the load into a failure.
    CAttrSetHelper helper(element);
    int number = 0;
    for (const char* name : kRequiredNumbers) helper.GetAttr(name, number);
    std::vector<std::string> codes;
    for (const char* name : kRequiredLists) helper.GetAttr(name, codes);
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CNewsModeData::Load %s", error.what());
    return FALSE;
  }
  // Tests presence, not value: a stored 0 must keep the story view hidden, and the getter alone
  // would report 0 for an absent attribute as well.
  if (!HoldsAttr(kAttrShowDetailWnd)) SetShowDetailWnd(kLoadedShowDetailWnd);
  return TRUE;
}

BOOL CNewsModeData::Save(IAttrSet* element, int version) {
  // Written even at their defaults, so a page file always says how each pane shows and filters its news; an
  // attribute the element holds stays as it stood.
  const std::pair<const char*, std::string> always[] = {
      {kAttrType, std::to_string(kDefaultType)},       {kAttrSpeed, std::to_string(kDefaultSpeed)},
      {kAttrTopSize, std::to_string(kDefaultSize)},    {kAttrDownSize, std::to_string(kDefaultSize)},
      {kAttrFilterSymbol, "0"},                        {kAttrFilterProvider, "0"},
      {kAttrFilterCat, "0"},                           {kAttrProviders, std::string()},
      {kAttrCategories, std::string()},                {kAttrShowTitle, std::to_string(kDefaultShowTitle)},
      {kAttrShowDetailWnd, std::to_string(kDefaultShowDetailWnd)},
  };
  // The defaults go into this object too, not just into the element. A new pane thus saves
  // ShowDetailWnd as 0, and a later load finds it and does not put 1 in its place.
  for (const auto& [name, fallback] : always)
    if (!HoldsAttr(name)) SetKeptAttr(name, fallback);
  // An initialised pane names its watch list even when it is the default one (a changed one the base writes).
  if (GetInit() != 0 && !HoldsAttr(kAttrWatchListID))
    SetKeptAttr(kAttrWatchListID, CListID(kNewsDefaultWatchListType, std::string()).ToString());
  return CKeptModeData::Save(element, version);
}

void CNewsModeData::SetDefault() {
  CModeData::SetDefault();
  SetListID(CListID(kNewsDefaultWatchListType, std::string()));
}

void CNewsModeData::ApplyPageSettings() {
  CModeData::ApplyPageSettings();
  if (!GetUseUserList()) SetListID(CListID(kNewsDefaultWatchListType, std::string()));
}

void CNewsModeData::Validate() {
  CModeData::Validate();
  if (CListID* id = GetListID(0)) {
    AddSymbolList(*id);
    CheckListID(*id, 0);
  }
}

// Holds back the watch list alone, and only before initialisation; Save applies the same condition
// before it adds the default list.
bool CNewsModeData::IsKeptAttrSaved(const std::string& name) const { return GetInit() != 0 || name != kAttrWatchListID; }

const CModeDataClass& CNewsModeData::RuntimeClass() {
  // Built on the first call, so registration at start-up does not depend on the order in which
  // static objects are made.
  static const CModeDataClass cls{"CNewsModeData", PM_NEWS, &CreateNewsModeData};
  return cls;
}

bool RegisterNewsModeDataClass() { return RegisterModeDataClass(PM_NEWS, &CNewsModeData::RuntimeClass()); }
