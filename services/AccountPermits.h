#pragma once
// Which trade channels each account of the user's listed identities may use, as the broker's permission server
// says after a trade login: four numbered flags per account, kept on the identity in the account manager for
// the trade helpers to read.

#include <string>
#include <vector>

class CAccountMgr;
class CHttpFetcher;
class CTradeSvcAccount;

class CAccountPermits {
 public:
  // The channels in flag order (flag 1 is the first).
  static constexpr const char* kChannels[] = {"REvoru", "MIT", "ZRTrade", "YVAPI"};
  static constexpr int kChannelCount = 4;
  // A connect to the permission server is given up after this long.
  static constexpr unsigned kConnectTimeoutMs = 20000;

  // The channels the service asks to check ("MIT,YVAPI" ...), empty pieces dropped.
  static std::vector<std::string> SplitList(const std::string& permitList);
  // The login identity of every account the service lists for each listed identity, in order.
  static std::vector<std::string> QueryIdentities(const CAccountMgr& mgr, const CTradeSvcAccount& service);
  // The request address: always https, the server text being the host then its path; each identity
  // URL-encoded. Empty when the server text names no host.
  static std::string RequestUrl(const std::string& server, const std::vector<std::string>& identities);
  // Every listed account gets all four flags set to 1 (a service that checks no channel).
  static void SetAllFlags(CAccountMgr& mgr, const CTradeSvcAccount& service);
  // Sets the flags of the accounts the answer names; a channel the list does not check counts as 1, a channel
  // the answer leaves out as 0. FALSE (nothing set) when the answer is not XML.
  static bool ApplyAnswer(CAccountMgr& mgr, const CTradeSvcAccount& service, const std::vector<std::string>& checked,
                          const std::string& answer);
  // The whole check after a login. "NULL" (any case) in either setting, or no service, skips it; an empty list
  // sets every flag without a request; otherwise one GET to the server, whose failure counts as an empty answer.
  static void Check(CAccountMgr& mgr, const CTradeSvcAccount* service, const std::string& permitList,
                    const std::string& permitServer, CHttpFetcher& fetcher);
};
