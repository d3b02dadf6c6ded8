#pragma once
// An order of the demo's stock account booked at the simulated broker over https, as the trade-service
// plug-in sends it (with the session of the program's login), and filled by a trade of the market through its
// price.

#include <httplib.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <openssl/crypto.h>

#include "ext/trade/DealMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/TextCompare.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoProgram.h"

inline constexpr const char* kDemoMsgId = "M980";
inline constexpr const char* kDemoStockAccount = "9801234";

// The trade key the program's login gave the account (its record in the active trade service), which a request
// posted as the plug-in posts it carries as its session (u1); empty before a login.
inline std::string DemoTradeKey(const std::string& account) {
  std::string key;
  ITSObject* object = CDealMgr::GetTSObject();
  if (object == nullptr) return key;
  for (int i = 0; i < object->GetAccountCount(); ++i) {
    AccInfo record{};
    if (!object->GetAccount(i, &record)) continue;
    OPENSSL_cleanse(record.password, sizeof record.password);
    if (RecordFieldText(record.tradeId, sizeof record.tradeId) == account)
      key = RecordFieldText(record.tradeKey, sizeof record.tradeKey);
  }
  object->Release();
  return key;
}

// The session field of a request for the account, as the plug-in adds it.
inline std::string DemoSession(const std::string& account) { return "&u1=" + DemoTradeKey(account); }

// Books a buy of one lot of 2330 for the demo's stock account and fills it; the account's rows at the broker
// then (the order's and the fill's).
inline std::vector<std::string> BookAndFillDemoOrder(DemoProgram& program, CSimBroker& broker) {
  httplib::SSLClient client("127.0.0.1", broker.Port());
  client.set_ca_cert_path((program.Install() / HVP_DEMO_CERT_FILE).string());
  client.enable_server_certificate_verification(true);
  auto res = client.Post("/trade/eOrder.aspx",
                         std::string("u0=") + kDemoStockAccount + "&p0=" + kDemoStockAccount +
                             "&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=600" + DemoSession(kDemoStockAccount),
                         "application/x-www-form-urlencoded");
  if (!res || res->status != 200) {
    ADD_FAILURE() << "the order was not booked";
    return {};
  }
  broker.MarketTrade("2330", 590, 1000);
  return broker.MsgDesk().Rows(kDemoMsgId, kDemoStockAccount);
}

inline constexpr const char* kDemoFuturesAccount = "F000123";
inline constexpr const char* kDemoFuturesContract = "TXF00";

// Books a buy (by default) of two contracts of the near-month index future for the demo's futures account at a
// limit beyond the simulated market, and fills it: at the opposite best price at once where the market already
// lies within the limit, else by the market's trade at 23015.
inline void BookAndFillDemoFutures(DemoProgram& program, CSimBroker& broker,
                                   const char* contract = kDemoFuturesContract, char side = 'B', int contracts = 2) {
  httplib::SSLClient client("127.0.0.1", broker.Port());
  client.set_ca_cert_path((program.Install() / HVP_DEMO_CERT_FILE).string());
  client.enable_server_certificate_verification(true);
  const char* price = side == 'B' ? "23100" : "22900";
  auto res = client.Post("/trade/efOrder.aspx",
                         std::string("u0=") + kDemoFuturesAccount + "&p1=0&p2=" + contract + "&p3=" + side +
                             "&p4=L&p5=" + price + "&p6=" + std::to_string(contracts) + "&p8=R" +
                             DemoSession(kDemoFuturesAccount),
                         "application/x-www-form-urlencoded");
  if (!res || res->status != 200) {
    ADD_FAILURE() << "the futures order was not booked";
    return;
  }
  broker.FutureTrade(contract, 23015, contracts);
}
