// The command service: sort requests ranked once per period of market time, read once, and their ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/marketdata/HQCmdSvc.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"

namespace {

class Sink : public IHQCmdServiceEvent {
 public:
  void OnCmdReply(int requestId, int, LPARAM result, LPARAM) override { replies.emplace_back(requestId, result); }
  void OnCmdComplete(int requestId, LPARAM, LPARAM) override { completed.push_back(requestId); }
  std::vector<std::pair<int, LPARAM>> replies;
  std::vector<int> completed;
};

class CmdServiceTest : public ::testing::Test {
 protected:
  void SetUp() override { HQTestReset(5); }
  void TearDown() override { HQTestReset(5); }
};

TEST_F(CmdServiceTest, ASortRequestRanksItsSymbolsEachPeriod) {
  EXPECT_EQ(HQCmdSvr::hqCmdSvcGetService(), nullptr);
  ASSERT_EQ(HQCmdSvr::hqCmdSvcInit(nullptr, "/opt/vk", "TEST", "TW"), 0);
  IHQCmdService* service = HQCmdSvr::hqCmdSvcGetService();
  ASSERT_NE(service, nullptr);
  Sink sink;
  EXPECT_EQ(service->CreateRequest(&sink), nullptr);  // not connected yet
  ASSERT_EQ(HQCmdSvr::hqCmdSvcConnect("db.demo.local", "key"), 0);
  IHQCmdRequest* request = service->CreateRequest(&sink);
  ASSERT_NE(request, nullptr);
  const std::string body = "2330.TW,2317.TW,2603.TW,NOPE.TW";
  request->SetServiceName("WNSort");
  request->SetCommandName("Sort");
  request->SetMode(1);
  request->SetPeriod(60000);
  request->SetRequestBody(body.data(), static_cast<int>(body.size()));
  HQTestAdvance(1000);
  EXPECT_TRUE(sink.replies.empty());  // not started
  ASSERT_TRUE(request->Start());
  HQTestAdvance(30 * 60 * 1000);
  ASSERT_EQ(sink.replies.size(), 1u);  // one advance, one result
  HQTestAdvance(60 * 1000);
  HQTestAdvance(60 * 1000);
  ASSERT_EQ(sink.replies.size(), 3u);
  char* text = nullptr;
  int length = 0;
  ASSERT_TRUE(request->ReadResult(sink.replies.back().second, &text, &length, 1));
  std::string ranked(text, static_cast<size_t>(length));
  delete[] text;
  // The ranking is by the day's change, best first; the unknown id is left out.
  std::vector<std::pair<double, std::string>> expected;
  for (const char* id : {"2330.TW", "2317.TW", "2603.TW"}) {
    HQQuoteRecord q;
    ASSERT_TRUE(HQGetQuoteRecord(id, &q));
    expected.emplace_back((q.last - q.prevClose) / q.prevClose, id);
  }
  std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  EXPECT_EQ(ranked, expected[0].second + "," + expected[1].second + "," + expected[2].second);
  EXPECT_FALSE(request->ReadResult(sink.replies.back().second, &text, &length, 1));  // read once

  ASSERT_TRUE(request->Pause());
  HQTestAdvance(5 * 60 * 1000);
  EXPECT_EQ(sink.replies.size(), 3u);
  ASSERT_TRUE(request->Stop());
  EXPECT_EQ(sink.completed, std::vector<int>{request->GetRequestID()});
  request->Release();
  HQCmdSvr::hqCmdSvcDisconnect();
  HQCmdSvr::hqCmdSvcFini();
  EXPECT_EQ(HQCmdSvr::hqCmdSvcGetService(), nullptr);
}

TEST_F(CmdServiceTest, FailureSwitches) {
  HQTestSetFail(HQOp::CmdInit, true);
  EXPECT_NE(HQCmdSvr::hqCmdSvcInit(nullptr, "/opt/vk", "TEST", "TW"), 0);
  HQTestSetFail(HQOp::CmdInit, false);
  ASSERT_EQ(HQCmdSvr::hqCmdSvcInit(nullptr, "/opt/vk", "TEST", "TW"), 0);
  HQTestSetFail(HQOp::CmdConnect, true);
  EXPECT_NE(HQCmdSvr::hqCmdSvcConnect("db", "key"), 0);
  HQTestSetFail(HQOp::CmdConnect, false);
  ASSERT_EQ(HQCmdSvr::hqCmdSvcConnect("db", "key"), 0);
  HQTestSetFail(HQOp::CmdCreateRequest, true);
  EXPECT_EQ(HQCmdSvr::hqCmdSvcGetService()->CreateRequest(nullptr), nullptr);
  HQTestSetFail(HQOp::CmdCreateRequest, false);
  IHQCmdRequest* request = HQCmdSvr::hqCmdSvcGetService()->CreateRequest(nullptr);
  ASSERT_NE(request, nullptr);
  request->Release();
}

}  // namespace
