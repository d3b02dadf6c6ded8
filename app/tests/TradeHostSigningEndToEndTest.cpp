// The signing host of the broker's certificate pages in the running program, over HTTPS to the broker it starts
// inside itself with the signing component's demo store: the page hands over the user, the account type and the
// data, and gets back a signature the broker verifies against its certificate of the user; an empty user gets
// the one error answer; a document of another origin than the page the host was sent to signs nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/trade/DemoBroker.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "web/TradeHostHtml.h"

namespace tradehostsigning_test {

using Visit = CSimWebTradePages::Visit;

constexpr UINT kHostId = 6934;
constexpr DWORD kSettleMs = 500;

std::string FieldOf(const CSimWebTradePages::Fields& fields, const std::string& name) {
  for (const auto& [n, v] : fields)
    if (n == name) return v;
  return "(none)";
}

std::vector<Visit> Answers(CSimBroker& broker) {
  std::vector<Visit> answers;
  for (const Visit& visit : broker.WebTradePages().Visits())
    if (visit.page == CSimWebTradePages::kSignPage && visit.method == "POST") answers.push_back(visit);
  return answers;
}

int PageLoads(CSimBroker& broker) {
  int loads = 0;
  for (const Visit& visit : broker.WebTradePages().Visits())
    loads += visit.page == CSimWebTradePages::kSignPage && visit.method == "GET" ? 1 : 0;
  return loads;
}

// A signing host as the signing dialog places it, in a window of its own; the host goes with its window.
struct HostedSigner {
  CWnd window;
  CTradeHostHtml* host = new CTradeHostHtml();
  HostedSigner() {
    EXPECT_TRUE(window.CreateEx(0, "SignHost", "sign", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 300),
                                nullptr, 0));
    EXPECT_TRUE(host->CreateHost(&window, kHostId, CRect(0, 0, 600, 300)));
  }
  ~HostedSigner() {
    host->DestroyWindow();
    window.DestroyWindow();
  }
};

TEST(TradeHostSigningEndToEndTest, ThePageGetsASignatureTheBrokerVerifiesAndEveryFailureOneErrorAnswer) {
  DemoProgram program{"trade-host-signing"};
  ASSERT_NE(StartTradeDemo(program), nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  const std::string base = "https://127.0.0.1:" + std::to_string(broker->Port());
  const std::string data = "ORDER|2330|B|1000|590.00";

  {
    // ACCTYPE 7 is no account type: the host keeps 1, the type of the demo user's certificate.
    HostedSigner signer;
    ASSERT_TRUE(signer.host->Navigate(base + "/broker/sign?u=A123456789&t=7&d=ORDER%7C2330%7CB%7C1000%7C590.00",
                                      std::string(), std::string(), 0));
    ASSERT_TRUE(PumpMessagesUntil([&] { return !Answers(*broker).empty(); }, kDemoWaitMs));
    const Visit answer = Answers(*broker).back();
    EXPECT_EQ(FieldOf(answer.fields, "RESULT"), "sign") << FieldOf(answer.fields, "TEXT");
    EXPECT_TRUE(answer.signatureOk) << "the broker verifies the signature against the user's certificate";
    EXPECT_EQ(answer.signedText, data);
    EXPECT_EQ(signer.host->GetAccountType(), 1);
    EXPECT_EQ(signer.host->GetUserId(), "") << "a signing done forgets the user and the data";
    EXPECT_EQ(signer.host->GetAnswerCount(), 1);
  }
  {
    // No user: the empty-data text, once.
    HostedSigner signer;
    const size_t before = Answers(*broker).size();
    ASSERT_TRUE(signer.host->Navigate(base + "/broker/sign?u=&t=2&d=X", std::string(), std::string(), 0));
    ASSERT_TRUE(PumpMessagesUntil([&] { return Answers(*broker).size() > before; }, kDemoWaitMs));
    PumpMessagesUntil([] { return false; }, kSettleMs);
    const std::vector<Visit> answers = Answers(*broker);
    ASSERT_EQ(answers.size(), before + 1);
    EXPECT_EQ(FieldOf(answers.back().fields, "RESULT"), "error");
    EXPECT_EQ(FieldOf(answers.back().fields, "TEXT"), "CTradeHostHtml::DoSignData() UID or SignData is Empty");
    EXPECT_EQ(signer.host->GetAnswerCount(), 1);
    EXPECT_EQ(signer.host->GetAccountType(), 2);
    EXPECT_EQ(signer.host->GetSignData(), "X") << "a failed signing keeps the data";
  }
  {
    // An account type the user has no certificate record of: the trade service's step fails, once.
    HostedSigner signer;
    const size_t before = Answers(*broker).size();
    ASSERT_TRUE(signer.host->Navigate(base + "/broker/sign?u=A123456789&t=3&d=Z", std::string(), std::string(), 0));
    ASSERT_TRUE(PumpMessagesUntil([&] { return Answers(*broker).size() > before; }, kDemoWaitMs));
    PumpMessagesUntil([] { return false; }, kSettleMs);
    ASSERT_EQ(Answers(*broker).size(), before + 1);
    EXPECT_EQ(FieldOf(Answers(*broker).back().fields, "RESULT"), "error");
    EXPECT_EQ(FieldOf(Answers(*broker).back().fields, "TEXT"),
              StrFormat(LoadString(51270).c_str(), LoadString(51274).c_str()));
    EXPECT_FALSE(LoadString(51274).empty());
    EXPECT_EQ(signer.host->GetAnswerCount(), 1);
  }
  {
    // The host was sent to another origin (the same host, another port): the signing page that then shows
    // hands it nothing.
    HostedSigner signer;
    const size_t before = Answers(*broker).size();
    const int loads = PageLoads(*broker);
    ASSERT_TRUE(signer.host->Navigate("https://127.0.0.1:1/", std::string(), std::string(), 0));
    ASSERT_TRUE(signer.host->GetHtmlCtrl()->Navigate2(base + "/broker/sign?u=A123456789&t=1&d=Y"));
    ASSERT_TRUE(PumpMessagesUntil([&] { return PageLoads(*broker) > loads; }, kDemoWaitMs));
    PumpMessagesUntil([] { return false; }, kSettleMs * 2);
    EXPECT_EQ(Answers(*broker).size(), before);
    EXPECT_EQ(signer.host->GetUserId(), "");
    EXPECT_EQ(signer.host->GetAnswerCount(), 0);
  }
}

}  // namespace tradehostsigning_test
