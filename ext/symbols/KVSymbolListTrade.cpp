// The holdings lists the trade side keeps among the symbol lists (type 6).
#include <algorithm>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsTrade.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"

namespace {
// A holdings list id: "TS:" and the service, the account and the kind.
constexpr const char* kHoldingListPrefix = "TS:";
}  // namespace

std::string CKVSymbolListMgr::HoldingListID(const std::string& tsid, const std::string& tradeId, int kind) {
  return StrFormat("%s%s:%s:%d", kHoldingListPrefix, tsid.c_str(), tradeId.c_str(), kind);
}

BOOL CKVSymbolListMgr::GetTSAccHodling(const std::string& tsid,
                                       const std::vector<std::pair<std::string, int>>& accounts,
                                       std::string& out) const {
  bool found = false;
  std::vector<std::string> seen;
  std::string text;
  for (const auto& [tradeId, kind] : accounts) {
    const int index = FindSymbolList(kListTrade, HoldingListID(tsid, tradeId, kind));
    std::vector<std::string> ids;
    if (index < 0 || !GetSymbolListIDs(kListTrade, index, ids)) continue;
    found = true;
    for (const std::string& id : ids) {
      if (id.empty() || std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
      seen.push_back(id);
      text += (text.empty() ? "" : ",") + id;
    }
  }
  if (!found) return FALSE;
  out = text;
  return TRUE;
}

BOOL CKVSymbolListMgr::UpDataTSAccHodling(const std::string& tsid, const std::string& tradeId, int kind) {
  std::string symbols;
  if (!KVSGetAccountHolding(tsid.c_str(), tradeId.c_str(), kind, &symbols)) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "UpDataTSAccHodling: no holdings kept for %s", tsid.c_str());
    return FALSE;
  }
  const std::string id = HoldingListID(tsid, tradeId, kind);
  if (symbols.empty()) {
    RemoveSymbolList(id, kListTrade);
    return TRUE;
  }
  std::string ids;
  for (std::size_t start = 0; start <= symbols.size();) {
    std::size_t comma = symbols.find(',', start);
    if (comma == std::string::npos) comma = symbols.size();
    const std::string code = symbols.substr(start, comma - start);
    if (!code.empty()) ids += (ids.empty() ? "" : ",") + HoldingSymbolID(code, kind);
    start = comma + 1;
  }
  const std::string name = StrFormat("%s %s", LoadString(IDS_HOLDING_LIST_NAME).c_str(), tradeId.c_str());
  return AddSymbolList(id, kListTrade, name, ids, 0);
}

std::string CKVSymbolListMgr::HoldingSymbolID(const std::string& code, int kind) const {
  std::string symbol, exchange;
  if (m_table.GetSymbolAndExchID(code, symbol, exchange)) return code;
  for (const HoldingExchanges& row : kHoldingExchanges) {
    if (row.accountKind != kind) continue;
    for (const char* candidate : row.exchanges) {
      std::string known;
      if (candidate != nullptr && m_table.LookUpSymbolGetString(kSymLookUpID, code, candidate, known) != 0)
        return known;
    }
    return code + "." + row.exchanges[0];
  }
  return code;
}

void CKVSymbolListMgr::UpdateTSLogin(const std::string& tsid) {
  if (KVSGetTradeServiceState(tsid.c_str()).status == KVS_TS_STATUS_LOGGED_IN) return;
  const std::string prefix = StrFormat("%s%s:", kHoldingListPrefix, tsid.c_str());
  std::vector<std::string> gone;
  SymbolListInfo info;
  for (int i = 0; i < GetKVSymbolListCount(kListTrade); ++i)
    if (GetKVSymbolListInfo(kListTrade, i, info) && info.GetID().rfind(prefix, 0) == 0) gone.push_back(info.GetID());
  for (const std::string& id : gone) RemoveSymbolList(id, kListTrade);
}
