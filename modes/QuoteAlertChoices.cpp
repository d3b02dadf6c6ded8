/*
 * Reads the alert groups into a vector that the page helpers then share. The group combo's
 * selection is an index into that vector, the sub-group combo's an index into the group's parallel
 * lists, and the alert list's item data points at the records themselves. The fills therefore run
 * in the order group, sub-group, list, each reading the selections made before it. Separately, the
 * market conditions are checked against the user's rights and rebuilt for saving, following the
 * order of kQuoteConditions.
 */
#include "modes/QuoteAlertChoices.h"

#include <algorithm>
#include <utility>

#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "modes/ModeUserFeatures.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgControls.h"

namespace {

// The condition number of a market's own condition (its built-in alert pair's first).
constexpr int kConditionOwn = 0;

}  // namespace

std::string AlertText(QuoteAlertTextId text) { return LoadString(IDS_MODE_QUOTE_ALERT_TEXT_FIRST + text); }

int QuoteAlertMarketOfName(const std::string& name) {
  // The first text found in the name decides, so a name containing both the Taiwan and the Hong
  // Kong text yields 1.
  for (const auto& [text, market] : {std::pair{IDS_QUOTE_ALERT_GROUP_TW, 1}, std::pair{IDS_QUOTE_ALERT_GROUP_HK, 7},
                                     std::pair{IDS_QUOTE_ALERT_GROUP_SH, 8}})
    if (Contains(name, LoadString(text))) return market;
  return -1;
}

std::string QuoteAlertMarketSuffix(int market) {
  switch (market) {
    case 1:
      return LoadString(IDS_QUOTE_ALERT_SUFFIX_TW);
    case 7:
      return LoadString(IDS_QUOTE_ALERT_SUFFIX_HK);
    case 8:
    // Market 9 shares the suffix of 8, although QuoteAlertMarketOfName never returns 9.
    case 9:
      return LoadString(IDS_QUOTE_ALERT_SUFFIX_SH);
    default:
      return std::string();
  }
}

std::vector<QuoteAlertGroup> LoadQuoteAlertGroups() {
  std::vector<QuoteAlertGroup> groups;
  // Without a stock manager or its symbol lists the result is empty, which the combo fills show as
  // no selection.
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  if (lists == nullptr) return groups;
  std::vector<int> types = {kGroupAlert};
  if (ModeUserHasFeature(kQuoteFeatureSecondAlerts)) types.push_back(kGroupAlert2);
  for (int type : types)
    for (int i = 0; i < lists->GetGroupCount(type); ++i) {
      QuoteAlertGroup group;
      group.groupType = type;
      // A group whose information cannot be read is left out, so an index in `groups` can be lower
      // than the symbol list's own index.
      if (!lists->GetGroupInfo(type, i, group.name)) continue;
      group.title = lists->GetGroupTitle(type, group.name);
      // The market comes from the display title, not from the internal name. An unrecognised title
      // gives -1; the group is still listed, but FindQuoteAlert passes over it.
      group.market = QuoteAlertMarketOfName(group.title);
      for (const std::string& sub : lists->GetSubGroups(type, group.name)) {
        int handle = 0;
        std::string joined;
        // When the handle cannot be had, `joined` stays empty, but the title and the id list are
        // still both added. subTitles and subIds must stay the same length, because one combo
        // index serves both.
        if (lists->GetGroupHandle(type, group.name + "," + sub, handle, 0)) lists->GetGroupListIDs(handle, joined);
        group.subTitles.push_back(lists->GetSubGroupTitle(type, group.name, sub));
        group.subIds.push_back(SplitSkipEmpty(joined, ','));
      }
      std::vector<AlertBaseAttr> records;
      lists->GetBaseAttrs(group.market, kBaseAttrAlerts, records, 1);
      for (const AlertBaseAttr& attr : records) {
        // Each record is allocated on its own so that its address survives the vectors growing and
        // the group being moved; the list box entries keep that address.
        auto record = std::make_unique<QuoteAlertRecord>();
        record->mark = attr.mark;
        record->market = attr.market;
        record->id = attr.id;
        record->name = attr.name;
        group.records.push_back(std::move(record));
      }
      groups.push_back(std::move(group));
    }
  return groups;
}

std::vector<const QuoteAlertRecord*> QuoteAlertsOfSubGroup(const QuoteAlertGroup& group, int sub) {
  std::vector<const QuoteAlertRecord*> offered;
  // Covers the -1 of a combo without a selection as well as an index past the last sub-group.
  if (sub < 0 || sub >= static_cast<int>(group.subIds.size())) return offered;
  const std::vector<std::string>& ids = group.subIds[static_cast<size_t>(sub)];
  // One pass for each mark sorts by mark and keeps the group's order within it. Records with marks
  // 2, 0, 1, 0 come out as the second, fourth, third and first.
  for (std::int16_t mark : {std::int16_t{0}, std::int16_t{1}, std::int16_t{2}})
    for (const auto& record : group.records)
      if (record->mark == mark && std::find(ids.begin(), ids.end(), record->id) != ids.end())
        offered.push_back(record.get());
  return offered;
}

const QuoteAlertRecord* FindQuoteAlert(const std::vector<QuoteAlertGroup>& groups, const std::string& id) {
  for (const QuoteAlertGroup& group : groups) {
    // Groups of an unknown market are skipped even if they hold the id, so the search goes on to
    // later groups.
    if (group.market < 0) continue;
    for (const auto& record : group.records)
      if (record->id == id) return record.get();
  }
  return nullptr;
}

// Each result needs one exchange id that the market data lists, the login authorises and the
// condition names. If the login rights cannot be read, all three come out false but the function
// still returns true; false is kept for an unreadable exchange list.
bool QuoteAlertMarketsAllowed(std::array<bool, 3>& allowed) {
  HQExchange* exchanges = nullptr;
  int exchangeCount = 0;
  if (!HQGetExch(&exchanges, &exchangeCount, 1)) return false;
  // The call hands over an array that must be released here; the owner frees it on every later
  // return.
  std::unique_ptr<HQExchange[]> ownedExchanges(exchanges);
  // Hong Kong and Shanghai conditions need a trade service whose accounts trade Hong Kong securities.
  bool tradeHongKong = false;
  if (CDealMgr* deals = DealMgr())
    tradeHongKong = (deals->GetAccountSupportTrade(deals->GetActServiceTSID()) & kAccountTradesHongKong) != 0;
  BYTE* auth = nullptr;
  int authCount = 0;
  const bool authorised = KVSGetLoginInfoAuth(KVS_AUTH_EXCH, &auth, &authCount) != FALSE;
  std::unique_ptr<BYTE[]> ownedAuth(auth);
  const auto* records = reinterpret_cast<const KVS_AUTHINFO*>(auth);
  for (size_t c = 0; c < kQuoteConditions.size(); ++c) {
    const int market = kQuoteConditions[c].market;
    allowed[c] = false;
    for (int a = 0; authorised && records != nullptr && a < authCount; ++a)
      for (int e = 0; e < exchangeCount; ++e)
        if (exchanges[e].id == KvsAuthExchange(records[a]) && exchanges[e].id == market)
          allowed[c] = market == 1 || tradeHongKong;
  }
  return true;
}

// The pointer refers into `items` and goes stale once that vector is changed or destroyed.
const AlertConditionItem* FindQuoteCondition(const std::vector<AlertConditionItem>& items, int market) {
  const auto item = std::find_if(items.begin(), items.end(), [market](const AlertConditionItem& it) {
    return it.Kind == market && it.Choice == kConditionOwn;
  });
  return item != items.end() ? &*item : nullptr;
}

// The result has one item for each entry of kQuoteConditions, in that order, and `checked` and
// `values` are read by the same index. Unchecked markets stay in the list as disabled items:
// market 7 unchecked, with 20 saved before, gives Enabled 0 and Values {20}, so the threshold
// returns when the box is ticked again.
std::vector<AlertConditionItem> BuildQuoteConditions(const std::array<bool, 3>& checked,
                                                     const std::array<int, 3>& values,
                                                     const std::vector<AlertConditionItem>& before) {
  std::vector<AlertConditionItem> items;
  for (size_t i = 0; i < kQuoteConditions.size(); ++i) {
    AlertConditionItem item;
    item.Kind = kQuoteConditions[i].market;
    item.Choice = kConditionOwn;
    item.Enabled = checked[i] ? 1 : 0;
    if (checked[i]) {
      item.Values = {values[i]};
    } else if (const AlertConditionItem* old = FindQuoteCondition(before, item.Kind)) {
      item.Values = old->Values;
    }
    items.push_back(item);
  }
  return items;
}

// The combo index is used directly as an index into `groups`, so the combo must have been filled
// from the same vector in the same order.
const QuoteAlertGroup* SelectedQuoteAlertGroup(const CDialog& page, const std::vector<QuoteAlertGroup>& groups) {
  auto* combo = page.GetDlgItemAs<CComboBox>(IDC_QUOTE_ALERT_GROUP);
  const int index = combo != nullptr ? combo->GetCurSel() : -1;
  return index >= 0 && index < static_cast<int>(groups.size()) ? &groups[static_cast<size_t>(index)] : nullptr;
}

void FillQuoteAlertGroupCombo(const CDialog& page, const std::vector<QuoteAlertGroup>& groups) {
  auto* combo = page.GetDlgItemAs<CComboBox>(IDC_QUOTE_ALERT_GROUP);
  if (combo == nullptr) return;
  combo->ResetContent();
  for (const QuoteAlertGroup& group : groups) combo->AddString(group.title);
  combo->SetCurSel(combo->GetCount() > 0 ? 0 : -1);
}

// Needs the group combo filled and selected first; without a selected group the combo is left
// empty.
void FillQuoteAlertSubCombo(const CDialog& page, const std::vector<QuoteAlertGroup>& groups) {
  auto* combo = page.GetDlgItemAs<CComboBox>(IDC_QUOTE_ALERT_SUB);
  if (combo == nullptr) return;
  combo->ResetContent();
  if (const QuoteAlertGroup* group = SelectedQuoteAlertGroup(page, groups))
    for (const std::string& title : group->subTitles) combo->AddString(title);
  combo->SetCurSel(combo->GetCount() > 0 ? 0 : -1);
}

void FillQuoteAlertList(const CDialog& page, const std::vector<QuoteAlertGroup>& groups, CListBox& list,
                        const std::function<bool(const std::string&)>& skip) {
  // Emptied before the checks, so a page without a selected group shows no alerts from an earlier
  // choice.
  list.ResetContent();
  const QuoteAlertGroup* group = SelectedQuoteAlertGroup(page, groups);
  auto* subs = page.GetDlgItemAs<CComboBox>(IDC_QUOTE_ALERT_SUB);
  if (group == nullptr || subs == nullptr) return;
  for (const QuoteAlertRecord* record : QuoteAlertsOfSubGroup(*group, subs->GetCurSel())) {
    if (skip && skip(record->id)) continue;
    const int at = list.AddString(record->name);
    // The entry borrows the record from `groups`, which must outlive the list's contents; refill
    // the list after loading the groups anew.
    list.SetItemData(at, reinterpret_cast<UINT_PTR>(record));
  }
  list.SetCurSel(list.GetCount() > 0 ? 0 : -1);
}
