// A trade server's login desk answers from arbitrary bytes: the first byte picks the request (login, logout,
// trading dates or a password change), the rest is the Big5 body as the wire brings it. Never a crash; an answer that reads is a
// result of that request's kind, and every text of its records ends inside its field, as the typed views hand
// them out.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <variant>

#include "ext/trade/TSDeskWire.h"
#include "ext/trade/TSResult.h"

namespace {

template <std::size_t N>
void MustEnd(const char (&field)[N]) {
  if (std::memchr(field, '\0', N) == nullptr) std::abort();
}

void CheckAccount(const AccInfo& a) {
  MustEnd(a.tradeId), MustEnd(a.tradeKey), MustEnd(a.name), MustEnd(a.uid), MustEnd(a.dispUid);
  MustEnd(a.msgServer), MustEnd(a.msgId), MustEnd(a.msgKey), MustEnd(a.msgServerName), MustEnd(a.creator);
  MustEnd(a.caOwner), MustEnd(a.notice), MustEnd(a.password);
}

void CheckCA(const HVP_CAINFO& c) {
  MustEnd(c.plugin), MustEnd(c.param), MustEnd(c.signer), MustEnd(c.signerKey), MustEnd(c.message);
  MustEnd(c.initSignString);
}

void CheckQuoteAccount(const HVP_QUOTEACCINFO& q) {
  MustEnd(q.exchRights), MustEnd(q.kvsText), MustEnd(q.server1), MustEnd(q.server2), MustEnd(q.server3);
  MustEnd(q.server4), MustEnd(q.accountName), MustEnd(q.pullFreq), MustEnd(q.settings), MustEnd(q.kvsText2);
}

// The dates of a login or of a trading-date answer, through the view the program reads them with.
template <class View>
void CheckDates(View* view) {
  const int dates = view->GetTDateCount();
  for (int i = 0; i <= dates; ++i) {
    int kind = 0;
    HVP_TDATEINFO date{};
    if ((view->GetTDate(i, &kind, &date) != FALSE) != (i < dates)) std::abort();
    MustEnd(date.ids);
  }
  const int accountDates = view->GetAccTDateCount();
  for (int i = 0; i <= accountDates; ++i) {
    int kind = 0;
    HVP_ACCTDATEINFO date{};
    if ((view->GetAccTDate(i, &kind, &date) != FALSE) != (i < accountDates)) std::abort();
    MustEnd(date.subTypes);
  }
}

void CheckLogin(CTSResult* result) {
  ITSResultLogin* login = CreateLoginResultView(result);
  if (login == nullptr) std::abort();
  const int accounts = login->GetAccCount();
  for (int i = 0; i <= accounts; ++i) {
    AccInfo account{};
    if ((login->GetAccInfo(i, &account) != FALSE) != (i < accounts)) std::abort();
    CheckAccount(account);
  }
  const int certificates = login->GetCACount();
  for (int i = 0; i <= certificates; ++i) {
    HVP_CAINFO ca{};
    if ((login->GetCAInfo(i, &ca) != FALSE) != (i < certificates)) std::abort();
    CheckCA(ca);
  }
  HVP_QUOTEACCINFO quote{};
  login->GetQuoteAccInfo(&quote);
  CheckQuoteAccount(quote);
  for (int kind = 0; kind < 3; ++kind) {
    std::string data;
    int length = -1;
    if (login->GetAuthData(kind, &data, &length) && length != static_cast<int>(data.size())) std::abort();
  }
  CheckDates(login);
  login->Release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  static const TSRequestKind kKinds[] = {TSRequestKind::Login, TSRequestKind::Logout, TSRequestKind::TDate,
                                         TSRequestKind::ChangePwd};
  const TSRequestKind kind = kKinds[data[0] % std::size(kKinds)];
  CTSResult* result = CTSDeskWire::ReadAnswer(kind, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  if (result == nullptr) return 0;
  const CTSResult::Payload& payload = result->GetPayload();
  if (kind == TSRequestKind::Login) {
    if (!std::holds_alternative<TSLoginResultData>(payload)) std::abort();
    CheckLogin(result);
  } else if (kind == TSRequestKind::TDate) {
    ITSResultTDate* dates = CreateTDateResultView(result);
    if (dates == nullptr) std::abort();
    CheckDates(dates);
    dates->Release();
  } else if (kind == TSRequestKind::ChangePwd) {
    ITSResultChangePwd* change = CreateChangePwdResultView(result);
    if (change == nullptr) std::abort();
    // A refusal's texts are the answer's own: code and description as they came.
    if (change->GetCode() != result->GetErrorCode() || change->GetDescription() != result->GetDescription()) std::abort();
    change->Release();
  } else if (!std::holds_alternative<std::monostate>(payload)) {
    std::abort();
  }
  result->Release();
  return 0;
}
