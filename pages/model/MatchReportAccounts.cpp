#include "pages/model/MatchReportAccounts.h"

#include <pugixml.hpp>

#include "config/Config.h"
#include "data/StockMgr.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/XmlAttrSet.h"

namespace {
constexpr const char* kAccountsAttrBid = "BID";
constexpr const char* kAccountsAttrAccounts = "Accounts";
}  // namespace

BOOL ReadCurrentBid(std::string& bid, BOOL loggedInOnly) {
  std::string text;
  std::string server;
  if (!GetNebServerInfo(server, text, 0, loggedInOnly) || server.empty()) return FALSE;
  bid = server;
  return TRUE;
}

BOOL SplitFirstToken(std::string& text, char separator, std::string& token) {
  if (text.empty()) return FALSE;
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) {
    token = text;
    text.clear();
  } else {
    token = text.substr(0, at);
    text.erase(0, at + 1);
  }
  return TRUE;
}

BOOL StripBidPrefix(const std::string& bid, std::vector<std::string>& list) {
  if (bid.empty()) return FALSE;
  std::vector<std::string> kept;
  for (const std::string& entry : list) {
    if (entry.size() == kMatchAccountChars) kept.push_back(entry);
    else if (entry.size() > kMatchAccountChars && entry.compare(0, kMatchBidChars, bid, 0, kMatchBidChars) == 0 &&
             bid.size() >= kMatchBidChars)
      kept.push_back(entry.substr(kMatchBidChars));
  }
  list = std::move(kept);
  return TRUE;
}

BOOL AddBidPrefix(std::string& bid, std::vector<std::string>& list) {
  std::string current;
  if (!ReadCurrentBid(current, TRUE)) return FALSE;
  for (std::string& entry : list) {
    if (entry.size() == kMatchAccountChars) entry = current.substr(0, kMatchBidChars) + entry;
  }
  bid = current;
  return TRUE;
}

void LoadBidAccounts(std::string& bid, std::vector<std::string>& list, const CAttrSetHelper& helper,
                     const std::string* stripBid) {
  std::string current;
  ReadCurrentBid(current, FALSE);
  helper.GetOptionalAttr(kAccountsAttrBid, bid, current);
  helper.GetOptionalAttr(kAccountsAttrAccounts, list, std::vector<std::string>());
  StripBidPrefix(stripBid != nullptr ? *stripBid : bid, list);
}

void SaveBidAccounts(const std::vector<std::string>& list, CAttrSetHelper& helper) {
  std::vector<std::string> copy = list;
  std::string bid;
  if (!AddBidPrefix(bid, copy)) bid.clear();
  helper.SetAttr(kAccountsAttrBid, bid);
  helper.SetAttr(kAccountsAttrAccounts, copy);
}

void InstallMatchReportFile() {
  CConfig::MatchReportHandler handler;
  handler.read = [](const pugi::xml_node& root, std::string& bid, std::vector<std::string>& accounts) {
    AttrSetPtr set = CXmlAttrSet::CreatePtr(root, false);
    const CAttrSetHelper helper(set.get());
    LoadBidAccounts(bid, accounts, helper, nullptr);
    return true;
  };
  handler.write = [](pugi::xml_node& root, const std::vector<std::string>& accounts) {
    AttrSetPtr set = CXmlAttrSet::CreatePtr(root, false);
    CAttrSetHelper helper(set.get());
    SaveBidAccounts(accounts, helper);
    return true;
  };
  CConfig::SetMatchReportHandler(std::move(handler));
}

BOOL GetAccountsForBid(const std::string& storedBid, const std::vector<std::string>& accounts,
                       std::vector<std::string>& out) {
  std::string current;
  if (!ReadCurrentBid(current, FALSE) || current == storedBid) {
    out = accounts;
    return TRUE;
  }
  out.clear();
  return FALSE;
}

void FillDefaultDisTypes(std::vector<UINT>& types) {
  if (types.empty()) types = {1, 2};
}
