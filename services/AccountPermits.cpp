/*
 * Turns a permission answer into numbered flags on the identities of the account manager. Check
 * drives the work: it splits the channel list, builds the request from the listed accounts,
 * fetches the answer and hands it to ApplyAnswer. Building the request and setting the flags both
 * walk the accounts through ForEachListedAccount, so they cover the same ones. Flags are written
 * with CAccountMgr::FlagKey, the key CAccountMgr::GetAccountFlag reads them by.
 */
#include "services/AccountPermits.h"

#include <pugixml.hpp>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/core/CodePage.h"
#include "platform/core/TextCompare.h"
#include "platform/core/WebAddress.h"
#include "services/AccountMgr.h"
#include "services/TradeSvcAccount.h"
#include "util/HttpFetcher.h"

namespace {

constexpr const char* kNotConfigured = "NULL";
constexpr const char* kPermitQueryStart = "?p0=0,";

// Calls visit(identity, account) for every account the service lists for each listed identity.
template <typename Visit>
void ForEachListedAccount(const CAccountMgr& mgr, const CTradeSvcAccount& service, Visit visit) {
  for (int i = 0; i < mgr.GetUIDCount(); ++i) {
    CUIDItem* item = mgr.GetUIDItem(i);
    // The same state bit is tested in CAccountMgr::GetAccountFlag, so identities without it
    // neither get flags here nor have them read there.
    if ((item->GetState() & 1) == 0) continue;
    CUserAcc* user = service.FindUserAcc(item->GetUID());
    for (int n = 0; user != nullptr && n < user->GetAccountCount(); ++n) visit(*item, *user->GetAccount(n));
  }
}

std::string MarketLetter(int kind) {
  // Borrows the letter from FlagKey so that the mapping lives in one place. Kind 3 gives "_HK_0",
  // five characters; dropping the first and the last two leaves "HK". A change to the key's layout
  // must be followed here.
  std::string key = CAccountMgr::FlagKey("", "", kind, 0);  // "_" letter "_0"
  return key.substr(1, key.size() - 3);
}

void SetFlag(CUIDItem& item, const AccInfo& account, int flag, int value) {
  item.SetFlag(CAccountMgr::FlagKey(account.uid, account.tradeId, account.kind, flag), value);
}

bool IsChecked(const std::vector<std::string>& checked, const char* channel) {
  for (const std::string& piece : checked) {
    if (piece == channel) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> CAccountPermits::SplitList(const std::string& permitList) {
  std::vector<std::string> pieces;
  size_t start = 0;
  // "MIT,,YVAPI" gives "MIT" and "YVAPI": the second comma sits at start, so that piece is
  // dropped. The step past the last piece puts start beyond the size, which ends the loop; an
  // empty text gives no pieces.
  while (start <= permitList.size()) {
    size_t comma = permitList.find(',', start);
    if (comma == std::string::npos) comma = permitList.size();
    if (comma > start) pieces.push_back(permitList.substr(start, comma - start));
    start = comma + 1;
  }
  return pieces;
}

std::vector<std::string> CAccountPermits::QueryIdentities(const CAccountMgr& mgr, const CTradeSvcAccount& service) {
  std::vector<std::string> ids;
  // Adds one entry per account, so an id with several accounts is repeated.
  ForEachListedAccount(mgr, service, [&](CUIDItem&, const AccInfo& account) { ids.push_back(account.uid); });
  return ids;
}

std::string CAccountPermits::RequestUrl(const std::string& server, const std::vector<std::string>& identities) {
  size_t slash = server.find('/');
  // Without a slash, substr takes the whole text as the host and the path becomes "/".
  std::string host = server.substr(0, slash);
  if (host.empty()) return std::string();
  std::string path = slash == std::string::npos ? std::string("/") : server.substr(slash);
  // The identities go over TLS and encoded, so neither the network nor an id can change the request.
  std::string url = "https://" + host + path + kPermitQueryStart;
  // The fixed start already ends in a comma, so the first id gets none: ids A and B give
  // "?p0=0,A,B".
  for (size_t i = 0; i < identities.size(); ++i) url += (i > 0 ? "," : "") + UrlEncode(identities[i]);
  return url;
}

void CAccountPermits::SetAllFlags(CAccountMgr& mgr, const CTradeSvcAccount& service) {
  ForEachListedAccount(mgr, service, [](CUIDItem& item, const AccInfo& account) {
    for (int flag = 1; flag <= kChannelCount; ++flag) SetFlag(item, account, flag, 1);
  });
}

bool CAccountPermits::ApplyAnswer(CAccountMgr& mgr, const CTradeSvcAccount& service,
                                  const std::vector<std::string>& checked, const std::string& answer) {
  pugi::xml_document doc;
  std::string text = ToUtf8(answer, CodePage::Big5);
  // The text is UTF-8 by now, so the encoding is forced; otherwise a Big5 declaration inside the
  // answer could have it decoded wrongly.
  if (!doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8)) return false;
  pugi::xpath_node_set rows = doc.select_nodes("/Result/Data");
  ForEachListedAccount(mgr, service, [&](CUIDItem& item, const AccInfo& account) {
    const std::string letter = MarketLetter(account.kind);
    for (const pugi::xpath_node& row : rows) {
      // A row must match on id, account number and market letter together. An account without such
      // a row keeps the flags it had.
      pugi::xml_node data = row.node();
      if (!EqualsNoCase(data.attribute("ID").as_string(), account.uid) ||
          !EqualsNoCase(data.attribute("AID").as_string(), account.tradeId) ||
          !EqualsNoCase(data.attribute("Type").as_string(), letter))
        continue;
      for (int i = 0; i < kChannelCount; ++i) {
        // With only "MIT" checked and a row saying MIT='0', flags 1 to 4 become 1, 0, 1, 1.
        int value = IsChecked(checked, kChannels[i]) ? data.attribute(kChannels[i]).as_int(0) : 1;
        SetFlag(item, account, i + 1, value);
      }
      // The first matching row wins; later duplicates are ignored.
      break;
    }
  });
  return true;
}

void CAccountPermits::Check(CAccountMgr& mgr, const CTradeSvcAccount* service, const std::string& permitList,
                            const std::string& permitServer, CHttpFetcher& fetcher) {
  // This has to precede the split, which would take "NULL" for a channel name.
  if (service == nullptr || EqualsNoCase(permitList, kNotConfigured) || EqualsNoCase(permitServer, kNotConfigured))
    return;
  std::vector<std::string> checked = SplitList(permitList);
  // Tested before the server, so an empty list sets every flag even when no server is given.
  if (checked.empty()) {
    SetAllFlags(mgr, *service);
    return;
  }
  if (permitServer.empty()) return;
  std::string url = RequestUrl(permitServer, QueryIdentities(mgr, *service));
  std::string answer;
  // An open session is reused; OpenSession is called only when there is none.
  if (!url.empty() && (fetcher.IsSessionOpen() || fetcher.OpenSession())) {
    int status = fetcher.Request(url, nullptr, 0, std::string(), std::string(), kConnectTimeoutMs);
    // Only status 200 fills the answer, so the body of an error page never reaches ApplyAnswer.
    if (status == 200) answer.assign(fetcher.GetResponseData(), static_cast<size_t>(fetcher.GetResponseLength()));
    else
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "Multi Account - CheckAccountPermits(): no answer (status %d)", status);
  } else {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "Multi Account - CheckAccountPermits(): the request cannot be made");
  }
  // An empty answer is no XML: nothing is set and the login goes on.
  if (!answer.empty()) ApplyAnswer(mgr, *service, checked, answer);
}
