/*
 * Holds the rules behind the identity list without any window: which rows to show, which default
 * to suggest, whether the ticks are acceptable and which identities to verify. Stored identities
 * come from the account manager and their accounts from the trade service, joined by uid. Suggest
 * supplies defaults that Build then marks on the rows; ChooseDefaults turns the ticks back into
 * defaults, and MissingDefault checks that result against the accounts that remain. The functions
 * keep no state between calls.
 */
#include "services/MultiAccountRows.h"

#include <algorithm>

#include "services/AccountMgr.h"
#include "services/RecordField.h"
#include "services/TradeSvcAccount.h"

namespace {

constexpr const char* kMarketKeys[kMultiMarkets] = {"S", "F", "H"};
// Message ids by market - 1, returned to the caller in place of an error code; 0 means that the
// check passed.
constexpr UINT kTwiceTicked[kMultiMarkets] = {47810, 47811, 47815};
constexpr UINT kNoDefault[kMultiMarkets] = {47812, 47813, 47816};
// The verification asks this many identities once five or more are stored.
constexpr int kVerifyAsked = 3;
constexpr int kVerifyAllUpTo = 4;

bool IsMarket(int kind) { return kind >= 1 && kind <= kMultiMarkets; }

std::string FirstAccountOf(const CUserAcc* user, int market) {
  if (user == nullptr) return std::string();
  for (int i = 0; i < user->GetAccountCount(); ++i) {
    const AccInfo* account = user->GetAccount(i);
    // The first match in the service's order wins. A null user or no account of this market gives
    // an empty string, which Suggest takes as a cue to look further.
    if (account != nullptr && account->kind == market) return RecordFieldText(account->tradeId, sizeof account->tradeId);
  }
  return std::string();
}

// The part of the display id after its first "-" (the whole text without one).
std::string NameOf(const AccInfo& account) {
  const std::string disp = RecordFieldText(account.dispUid, sizeof account.dispUid);
  const size_t dash = disp.find('-');
  // Only the first dash splits: "12-34-56" gives "34-56".
  return dash == std::string::npos ? disp : disp.substr(dash + 1);
}

void AddRowsOf(const CTradeSvcAccount& service, const std::string& uid, bool isMain, const MarketDefaults& defaults,
               std::vector<MultiAccountRow>& rows) {
  const CUserAcc* user = service.FindUserAcc(uid);
  if (user == nullptr) return;
  for (int i = 0; i < user->GetAccountCount(); ++i) {
    const AccInfo* account = user->GetAccount(i);
    if (account == nullptr) continue;
    MultiAccountRow row;
    row.owner = uid;
    row.market = account->kind;
    row.account = RecordFieldText(account->tradeId, sizeof account->tradeId);
    // Only the first row carries the uid, name and buttons. An empty uid marks a row as belonging
    // to the identity above it, and removing an identity relies on that to find where its rows
    // end.
    if (i == 0) {
      row.uid = uid;
      row.name = NameOf(*account);
      row.buttons = !isMain;
    }
    // An account of an unknown market is still listed but can never be a default; the range test
    // also guards the index.
    row.isDefault = IsMarket(row.market) && row.account == defaults[static_cast<size_t>(row.market - 1)];
    rows.push_back(row);
  }
}

}  // namespace

// Market 1 gives "S" and 2 gives "F"; a number out of range gives an empty key.
const char* MarketDefaultKey(int market) { return IsMarket(market) ? kMarketKeys[market - 1] : ""; }

std::string CMultiAccountRows::Suggest(int market, const CAccountMgr& mgr, const CTradeSvcAccount& service) {
  const std::string& mainUid = service.GetMainUID();
  const CUserAcc* mainUser = service.FindUserAcc(mainUid);
  if (mainUser == nullptr) return std::string();
  // The main identity's own account is preferred; the others are tried in stored order only when
  // it has none in this market.
  std::string found = FirstAccountOf(mainUser, market);
  if (!found.empty()) return found;
  for (int n = 0; n < mgr.GetUIDCount(); ++n) {
    const CUIDItem* item = mgr.GetUIDItem(n);
    if (item == nullptr || item->GetUID() == mainUid) continue;
    found = FirstAccountOf(service.FindUserAcc(item->GetUID()), market);
    if (!found.empty()) return found;
  }
  return std::string();
}

std::vector<MultiAccountRow> CMultiAccountRows::Build(const CAccountMgr& mgr, const CTradeSvcAccount& service,
                                                      const MarketDefaults& defaults) {
  std::vector<MultiAccountRow> rows;
  const std::string& mainUid = service.GetMainUID();
  bool mainListed = false;
  for (int n = 0; n < mgr.GetUIDCount() && !mainListed; ++n) {
    const CUIDItem* item = mgr.GetUIDItem(n);
    // Rows need the lowest state bit: an item in state 1 is listed, one in state 2 is left out.
    if (item == nullptr || (item->GetState() & 1) == 0 || item->GetUID() != mainUid) continue;
    AddRowsOf(service, mainUid, true, defaults, rows);
    mainListed = true;
  }
  // The main identity's rows come first, and if it is not stored or not listed there are no rows
  // at all, whatever else is stored.
  if (!mainListed) return rows;
  for (int n = 0; n < mgr.GetUIDCount(); ++n) {
    const CUIDItem* item = mgr.GetUIDItem(n);
    if (item == nullptr || (item->GetState() & 1) == 0 || item->GetUID() == mainUid) continue;
    AddRowsOf(service, item->GetUID(), false, defaults, rows);
  }
  return rows;
}

UINT CMultiAccountRows::ChooseDefaults(const std::vector<MultiAccountRow>& rows, const std::vector<bool>& ticked,
                                       MarketDefaults& chosen) {
  chosen = {};
  std::array<bool, kMultiMarkets> taken{};
  for (int market = 1; market <= kMultiMarkets; ++market) {
    const size_t m = static_cast<size_t>(market - 1);
    for (size_t r = 0; r < rows.size() && r < ticked.size(); ++r) {
      if (!ticked[r] || rows[r].market != market) continue;
      // A second tick in the same market stops the check, even if both rows show the same account.
      // chosen is then only partly filled and must not be used.
      if (taken[m]) return kTwiceTicked[m];
      taken[m] = true;
      chosen[m] = rows[r].account;
    }
  }
  return 0;
}

UINT CMultiAccountRows::MissingDefault(const CAccountMgr& mgr, const CTradeSvcAccount& service,
                                       const std::vector<std::string>& removed, const MarketDefaults& chosen) {
  std::array<bool, kMultiMarkets> has{};
  for (int n = 0; n < mgr.GetUIDCount(); ++n) {
    const CUIDItem* item = mgr.GetUIDItem(n);
    // Identities about to be removed do not count, although they are still in the manager at this
    // point.
    if (item == nullptr || std::find(removed.begin(), removed.end(), item->GetUID()) != removed.end()) continue;
    const CUserAcc* user = service.FindUserAcc(item->GetUID());
    if (user == nullptr) continue;
    for (int i = 0; i < user->GetAccountCount(); ++i) {
      const AccInfo* account = user->GetAccount(i);
      if (account != nullptr && IsMarket(account->kind)) has[static_cast<size_t>(account->kind - 1)] = true;
    }
  }
  for (size_t m = 0; m < kMultiMarkets; ++m)
    if (has[m] && chosen[m].empty()) return kNoDefault[m];
  return 0;
}

// Returns positions in the stored list in ascending order, never 0. One identity or none gives an
// empty list, and four give 1, 2 and 3.
std::vector<int> CMultiAccountRows::VerifyIndices(int count, const std::function<int()>& random) {
  std::vector<int> asked;
  if (count < 2) return asked;
  if (count <= kVerifyAllUpTo) {
    for (int i = 1; i < count; ++i) asked.push_back(i);
    return asked;
  }
  std::vector<bool> marked(static_cast<size_t>(count), false);
  int drawn = 0;
  // Draws until three different positions are marked, skipping 0 and repeats. With five identities
  // there are four candidates, so three can always be found as long as random keeps varying. A
  // draw of 7 with count 5 marks position 2.
  while (drawn < kVerifyAsked) {
    const int r = random() % count;
    if (r <= 0 || marked[static_cast<size_t>(r)]) continue;
    marked[static_cast<size_t>(r)] = true;
    ++drawn;
  }
  for (int i = 1; i < count; ++i)
    if (marked[static_cast<size_t>(i)]) asked.push_back(i);
  return asked;
}
