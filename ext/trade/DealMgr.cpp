/*
 * Implements the deal manager's lifetime, its lookups in the trade-server list and the account
 * records that requests carry. StartDealMgr creates the single instance, DealMgr hands out a plain
 * pointer to it, and StopDealMgr leaves that pointer dangling for anyone who kept it. The
 * last-used accounts are static, so they outlive the instance. SetActService chooses the service
 * that GetTradeDefaultSetting and GetHtmlTextMessage fall back on when given an empty id.
 */
#include "ext/trade/DealMgr.h"

#include <cstdio>
#include <cstring>
#include <thread>
#include <exception>
#include <memory>

#include <openssl/crypto.h>
#include <pugixml.hpp>

#include "ext/base/KVLog.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealHelper.h"
#include "ext/trade/OrderUtil.h"
#include "ext/trade/StockMgr2.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "ext/trade/TradeProxy.h"

namespace {

constexpr const char* kDefaultSettingLog = "Trade";

// Being local to the function, the holder is built on first use, so it does not depend on the
// initialization order of other globals.
std::unique_ptr<CDealMgr>& TheDealMgr() {
  static std::unique_ptr<CDealMgr> mgr;
  return mgr;
}

}  // namespace

int CDealMgr::bDelayQuery = 0;
int CDealMgr::dwResetFlag = kDealResetNone;
BOOL CDealMgr::bEnableDeal = FALSE;
std::string CDealMgr::strViewAccLastTradeID;
std::string CDealMgr::strViewAccLastTradeIDFutOpt;
std::string CDealMgr::strViewAccLastTradeIDHK;

void CDealMgr::SetGrobalAccLastTradeID(const AccInfo* account) {
  if (account == nullptr) return;
  // The field has a fixed size and may be filled to its last byte, so the length is bounded
  // instead of relying on a terminator.
  const std::string tradeId(account->tradeId, strnlen(account->tradeId, sizeof account->tradeId));
  RecordLastTradeAccount(account->kind, tradeId);
  // The trade windows that follow the user's account show the same one.
  if (CStockMgr2* stocks = StockMgr()) stocks->FollowAccount(account->kind, tradeId);
}

void CDealMgr::RecordLastTradeAccount(int accountKind, const std::string& tradeId) {
  switch (accountKind) {
    case kAccountKindFutures:
      strViewAccLastTradeIDFutOpt = tradeId;
      break;
    case kAccountKindOverseas:
      strViewAccLastTradeIDHK = tradeId;
      break;
    default:
      strViewAccLastTradeID = tradeId;
      break;
  }
}

// Any thread may book an order (the market-if-touched engine books on its worker): off the window thread the
// account is recorded as the last traded when the trade stock manager's window hands it on, on the window thread
// that reads it.
void CDealMgr::SetLastTradeAccount(int dealType, const std::string& account) {
  const int kind = CDealHelper::AccountKindOf(dealType);
  if (std::this_thread::get_id() == m_windowThread) RecordLastTradeAccount(kind, account);
  if (CStockMgr2* stocks = StockMgr()) stocks->FollowAccount(kind, account);
}

// Returns the stored string itself, so assigning through the reference changes the remembered
// account. The grouping must match CDealHelper::AccountKindOf: an option order is recorded under
// kAccountKindFutures in strViewAccLastTradeIDFutOpt, and here kDealTypeOption converts to 1,
// which finds the same string.
std::string& CDealMgr::LastTradeIDOf(int dealType) {
  switch (ConvertTT2TDateType(dealType)) {
    case 1: return strViewAccLastTradeIDFutOpt;
    case 2: return strViewAccLastTradeIDHK;
    default: return strViewAccLastTradeID;
  }
}

int CDealMgr::ConvertTT2TDateType(int dealType) {
  switch (dealType) {
    case kDealTypeFutures:
    case kDealTypeOption:
    case kDealTypeOptionPair:
    case kDealTypeFuturesCombo:
      return 1;
    case kDealTypeHongKong:
      return 2;
    default:
      return 0;
  }
}

BOOL CDealMgr::XferErrorCode(const std::string&, std::string* text) {
  // Clearing the text keeps a caller that reuses its string from showing an earlier message.
  if (text != nullptr) text->clear();
  return FALSE;
}


std::string CDealMgr::Index2TSID(int index) {
  if (index < 0 || index >= HVPGetTSCount()) return std::string();
  HVP_TSINFO info;
  std::memset(&info, 0, sizeof info);
  // A failed read gives the same empty id as an index out of range, so callers need only test for
  // empty.
  if (!HVPGetTSInfo(index, &info)) return std::string();
  return std::string(info.tsid, strnlen(info.tsid, sizeof info.tsid));
}

BOOL CDealMgr::SetActService(int index) {
  std::string tsid = Index2TSID(index);
  if (tsid.empty()) return FALSE;
  m_actTSID = tsid;
  return TRUE;
}

BOOL CDealMgr::GetTradeDefaultSetting(const std::string& tsid, TradeDefaultSetting* out) const {
  if (out == nullptr) return FALSE;
  *out = TradeDefaultSetting();
  // Both choices are existing strings, so this binds a reference without copying; the active id
  // must not change while it is in use.
  const std::string& id = tsid.empty() ? m_actTSID : tsid;
  if (id.empty()) return FALSE;
  // Walking the list first tells an unknown service, which gives FALSE, from a listed one, which
  // gives TRUE even when reading its settings fails.
  for (int i = 0; i < HVPGetTSCount(); ++i) {
    if (Index2TSID(i) != id) continue;
    try {
      ReadTradeDefaultSetting(id, *out);
    } catch (const std::exception& e) {
      // Only a test makes the table fail: the service then gives the record's defaults.
      KVLogLine(kDefaultSettingLog, KVLOG_FAILURE, "GetTradeDefaultSetting %s: %s", id.c_str(), e.what());
      *out = TradeDefaultSetting();
    }
    return TRUE;
  }
  return FALSE;
}

BOOL CDealMgr::GetHtmlTextMessage(const std::string& tsid, int /*messageId*/, const std::string& name,
                                  std::string* url, std::string* text, int* width, int* height) const {
  std::string address, html, size;
  const std::string& id = tsid.empty() ? m_actTSID : tsid;
  ITSObject* service = nullptr;
  ITSConfig* config = nullptr;
  // An empty name is refused here because the lookups below would otherwise ask for bare ".Url"
  // and ".Size" values.
  if (!id.empty() && !name.empty() && HVPGetTSObject(id.c_str(), &service, nullptr) && service != nullptr) {
    if (service->GetConfig(&config) && config != nullptr) {
      config->GetValue(name.c_str(), &html);
      config->GetValue((name + ".Url").c_str(), &address);
      config->GetValue((name + ".Size").c_str(), &size);
      // GetConfig and HVPGetTSObject each hand over a reference, so both objects are released once
      // the values are copied into local strings.
      config->Release();
    }
    service->Release();
  }
  int w = 0;
  int h = 0;
  // Both numbers must parse and be non-negative, or neither counts: "640,480" gives 640 and 480,
  // while "640" or "640,-1" gives 0 and 0.
  if (std::sscanf(size.c_str(), "%d,%d", &w, &h) != 2 || w < 0 || h < 0) w = h = 0;
  if (url != nullptr) *url = address;
  if (text != nullptr) *text = html;
  if (width != nullptr) *width = w;
  if (height != nullptr) *height = h;
  // A size alone does not make a message. The outputs are written on failure as well, so no caller
  // reads old values.
  return !address.empty() || !html.empty() ? TRUE : FALSE;
}

CDealMgr* DealMgr() { return TheDealMgr().get(); }

CDealMgr* StartDealMgr() {
  // The constructor records the calling thread as m_windowThread, which SetLastTradeAccount
  // compares against, so the first call belongs on the window thread. Later calls return the same
  // instance.
  if (!TheDealMgr()) TheDealMgr() = std::make_unique<CDealMgr>();
  return TheDealMgr().get();
}

void StopDealMgr() { TheDealMgr().reset(); }

std::string CDealMgr::AccountTradeKey(ITSObject* service, const std::string& accountId) {
  std::string key;
  const int count = service != nullptr && !accountId.empty() ? service->GetAccountCount() : 0;
  // The loop ends at the first non-empty key, so a matching record without a key does not stop the
  // search.
  for (int i = 0; i < count && key.empty(); ++i) {
    AccInfo account{};
    if (!service->GetAccount(i, &account)) continue;
    // The record is a local copy holding secrets. The password is wiped at once because it is not
    // needed, the trade key only after the comparison has had its chance to copy it.
    // OPENSSL_cleanse is used because a plain memset on memory that is not read again may be
    // optimized away.
    OPENSSL_cleanse(account.password, sizeof(account.password));
    if (RecordFieldText(account.tradeId, sizeof(account.tradeId)) == accountId)
      key = RecordFieldText(account.tradeKey, sizeof(account.tradeKey));
    OPENSSL_cleanse(account.tradeKey, sizeof(account.tradeKey));
  }
  return key;
}

BOOL CDealMgr::BuildRequestAccInfo(ITSObject* service, HVP_ACCOUNT_INFO* out, const char* accountId,
                                   const char* secondText, char code, int accountType) {
  if (out == nullptr) return FALSE;
  // Clearing comes before any check, so a refused call leaves an empty record. It also supplies
  // the terminators for the texts copied below.
  std::memset(out, 0, sizeof(*out));
  const std::string id = accountId ? accountId : "";
  const std::string second = secondText ? secondText : "";
  // Using >= keeps one byte for the terminator: a 16-byte field would take at most 15 characters.
  // A null or empty second text is accepted, an empty id is not.
  if (service == nullptr || id.empty() || id.size() >= sizeof(out->tradeId) ||
      second.size() >= sizeof(out->tradeKey)) {
    return FALSE;
  }
  std::memcpy(out->tradeId, id.data(), id.size());
  std::memcpy(out->tradeKey, second.data(), second.size());
  out->cid = code;
  out->type = accountType;
  return TRUE;
}

std::string CDealMgr::GetTfxNID(const std::string& productId) {
  // The futures deal type is passed whatever the product is, and the id is trimmed before
  // conversion.
  return COrderUtil::ConvertSymbol(TrimWhitespace(productId), kDealTypeFutures);
}

BOOL CDealMgr::IsInGroup(const std::string& symbol, int market, const std::string& tag, const std::string& group) {
  // The attribute text starts with two characters of its own before its tagged items.
  constexpr size_t kAttrSkip = 2;
  CStockKey key;
  if (symbol.empty() || !key.Setup(symbol, 0, nullptr, std::string(), 0, 0)) return FALSE;
  std::string text;
  key.GetExtendAttr(market, text);
  // A text of exactly two characters holds only the prefix, so it has no items to parse.
  if (text.size() <= kAttrSkip) return FALSE;
  std::map<std::string, std::string> items;
  if (!CStockKey::ParseExtAttr(text.substr(kAttrSkip), items)) return FALSE;
  const auto it = items.find(tag);
  // Only the stored value is trimmed; the group passed in must come without surrounding blanks. A
  // missing tag counts as not in the group.
  return it != items.end() && EqualsNoCase(TrimWhitespace(it->second), group) ? TRUE : FALSE;
}
