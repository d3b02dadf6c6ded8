// The command service: sort requests answered once per period of market time with their symbols ordered by the
// field and direction asked, read once; requests it cannot read answered empty; and the requests' ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/marketdata/HQCmdSvc.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"

namespace {

// Runs sort requests against the simulated command service and checks the text they answer with.
// The service must be initialised and then connected before it hands out a request. A started
// request replies while HQTestAdvance moves the market time, and the sink keeps the result handle,
// which the test later gives to ReadResult to get the text. Stopping the request reports its id as
// completed. The sinks are declared before their requests and outlive them.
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
  // There is no service object before the initialisation, and again none after hqCmdSvcFini at the
  // end of the test.
  EXPECT_EQ(HQCmdSvr::hqCmdSvcGetService(), nullptr);
  ASSERT_EQ(HQCmdSvr::hqCmdSvcInit(nullptr, "/opt/vk", "TEST", "TW"), 0);
  IHQCmdService* service = HQCmdSvr::hqCmdSvcGetService();
  ASSERT_NE(service, nullptr);
  Sink sink;
  EXPECT_EQ(service->CreateRequest(&sink), nullptr);  // not connected yet
  ASSERT_EQ(HQCmdSvr::hqCmdSvcConnect("db.demo.local", "key"), 0);
  IHQCmdRequest* request = service->CreateRequest(&sink);
  ASSERT_NE(request, nullptr);
  // The symbols, the field (79, the change in percent), descending, and the user's exchange authorisation.
  const std::string body = "2330.TW,2317.TW,2603.TW,NOPE.TW;79;1|1:1;7:0";
  request->SetServiceName("WNSort");
  request->SetCommandName("Sort");
  request->SetMode(1);
  request->SetPeriod(60000);
  // The length is passed explicitly, so the body isn't measured by a terminating zero.
  request->SetRequestBody(body.data(), static_cast<int>(body.size()));
  HQTestAdvance(1000);
  EXPECT_TRUE(sink.replies.empty());  // not started
  ASSERT_TRUE(request->Start());
  HQTestAdvance(30 * 60 * 1000);
  // Thirty periods of 60000 ms pass in the one advance, yet they give a single reply. The two
  // advances of one period that follow bring the total to three.
  ASSERT_EQ(sink.replies.size(), 1u);  // one advance, one result
  HQTestAdvance(60 * 1000);
  HQTestAdvance(60 * 1000);
  ASSERT_EQ(sink.replies.size(), 3u);
  char* text = nullptr;
  int length = 0;
  ASSERT_TRUE(request->ReadResult(sink.replies.back().second, &text, &length, 1));
  // The text is copied by its reported length, and the array is then freed with delete[], which is
  // the caller's duty after a successful read.
  std::string ranked(text, static_cast<size_t>(length));
  delete[] text;
  // The order is by the day's change in percent, best first, each symbol as its code and exchange number; the
  // unknown id is left out.
  std::vector<std::pair<double, std::string>> expected;
  // The market stands still since the last reply, so quotes read now are the figures that reply
  // was ranked by.
  for (const char* id : {"2330.TW", "2317.TW", "2603.TW"}) {
    HQQuoteRecord q;
    ASSERT_TRUE(HQGetQuoteRecord(id, &q));
    // Left as a fraction, which sorts the same way as a percentage: 102 against a previous close
    // of 100 gives 0.02. The id takes the answer's form, so 2330.TW on exchange 1 becomes 2330.1.
    expected.emplace_back((q.last - q.prevClose) / q.prevClose,
                          std::string(id).substr(0, 4) + "." + std::to_string(q.exchange));
  }
  // A stable sort keeps symbols with equal change in the order in which they were requested.
  std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  EXPECT_EQ(ranked,
            "<Result ID=\"" + expected[0].second + "," + expected[1].second + "," + expected[2].second + "\"/>");
  EXPECT_FALSE(request->ReadResult(sink.replies.back().second, &text, &length, 1));  // read once

  ASSERT_TRUE(request->Pause());
  // Five periods go by while the request is paused, and the number of replies must stay at three.
  HQTestAdvance(5 * 60 * 1000);
  EXPECT_EQ(sink.replies.size(), 3u);
  ASSERT_TRUE(request->Stop());
  // Compared before Release, after which the request must not be used any more.
  EXPECT_EQ(sink.completed, std::vector<int>{request->GetRequestID()});
  request->Release();
  HQCmdSvr::hqCmdSvcDisconnect();
  HQCmdSvr::hqCmdSvcFini();
  EXPECT_EQ(HQCmdSvr::hqCmdSvcGetService(), nullptr);
}

// One answer of a request with that body, after the market traded for half an hour.
std::string AnswerOf(const std::string& body) {
  Sink sink;
  IHQCmdRequest* request = HQCmdSvr::hqCmdSvcGetService()->CreateRequest(&sink);
  // This text and "no answer" below differ from an empty string, so a caller can tell a missing
  // reply from an empty one.
  if (request == nullptr) return "no request";
  request->SetRequestBody(body.data(), static_cast<int>(body.size()));
  request->SetPeriod(60000);
  request->Start();
  // One period of market time, enough for one reply.
  HQTestAdvance(60 * 1000);
  std::string answer = "no answer";
  char* text = nullptr;
  int length = 0;
  // The check for replies comes first, because back() on an empty vector is undefined.
  if (!sink.replies.empty() && request->ReadResult(sink.replies.back().second, &text, &length, 1)) {
    answer.assign(text, static_cast<size_t>(length));
    delete[] text;
  }
  request->Stop();
  request->Release();
  return answer;
}

TEST_F(CmdServiceTest, ASortOrdersByTheFieldAndDirectionAskedAndAnUnreadableRequestIsAnsweredEmpty) {
  ASSERT_EQ(HQCmdSvr::hqCmdSvcInit(nullptr, "/opt/vk", "TEST", "TW"), 0);
  ASSERT_EQ(HQCmdSvr::hqCmdSvcConnect("db.demo.local", "key"), 0);
  // Lets the symbols trade first, so that the figures to sort by have moved.
  HQTestAdvance(30 * 60 * 1000);
  const std::vector<std::string> ids{"2330.TW", "2317.TW", "2603.TW", "2454.TW"};
  std::string joined;
  for (const std::string& id : ids) joined += (joined.empty() ? "" : ",") + id;
  const struct {
    int field;
    int descending;
  } sorts[] = {{52, 1}, {52, 0}, {51, 1}, {78, 0}, {79, 1}};
  for (const auto& c : sorts) {
    SCOPED_TRACE(testing::Message() << "field " << c.field << (c.descending ? " descending" : " ascending"));
    // The market moves only inside AnswerOf, so the quotes read after it returns match the answer.
    const std::string answer = AnswerOf(joined + ";" + std::to_string(c.field) + ";" + std::to_string(c.descending));
    // The symbols' figures now, read back in the answer's order, run the way asked.
    ASSERT_EQ(answer.rfind("<Result ID=\"", 0), 0u) << answer;
    // Strips the 12 characters of the opening up to the first quotation mark and the 3 that close
    // the element.
    const std::string list = answer.substr(12, answer.size() - 12 - 3);
    std::vector<double> values;
    size_t start = 0;
    // The last entry has no comma after it: the end of the list stands in for one, and start then
    // moves past the end and stops the loop.
    while (start <= list.size()) {
      size_t comma = list.find(',', start);
      if (comma == std::string::npos) comma = list.size();
      // An entry such as 2330.1 is cut at its dot, and the quote is then looked up as 2330.TW.
      const std::string code = list.substr(start, list.find('.', start) - start);
      HQQuoteRecord q;
      ASSERT_TRUE(HQGetQuoteRecord(code + ".TW", &q)) << code;
      const double change = q.last - q.prevClose;
      const double byField[] = {static_cast<double>(q.volume), static_cast<double>(q.lastVolume), change,
                                change / q.prevClose};
      // Field 52 is the day's volume, 51 the last trade's volume, 78 the change and 79 the change
      // relative to the previous close.
      values.push_back(byField[c.field == 52 ? 0 : c.field == 51 ? 1 : c.field == 78 ? 2 : 3]);
      start = comma + 1;
    }
    // Checked first, since a list with missing symbols could still be in order.
    ASSERT_EQ(values.size(), ids.size());
    for (size_t i = 1; i < values.size(); ++i)
      EXPECT_TRUE(c.descending ? values[i - 1] >= values[i] : values[i - 1] <= values[i]) << answer;
  }
  // In turn: no field or direction, an unknown field, a direction other than 0 or 1, a field that
  // isn't a number, no symbols, no direction, and an empty body. These still get a reply, only
  // with empty text.
  for (const std::string& body : {joined, joined + ";99;1", joined + ";52;2", joined + ";x;1", std::string(";52;1"),
                                  joined + ";52", std::string()})
    EXPECT_EQ(AnswerOf(body), "") << body;
  HQCmdSvr::hqCmdSvcDisconnect();
  HQCmdSvr::hqCmdSvcFini();
}

TEST_F(CmdServiceTest, FailureSwitches) {
  // A switch is turned on, the call must fail, and after it is turned off the same call must
  // succeed. The steps go in the order a client takes them, as connecting needs the initialisation
  // and a request needs the connection.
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
  // The null sink is accepted here, so the refusal above came from the switch and not from the
  // missing sink.
  IHQCmdRequest* request = HQCmdSvr::hqCmdSvcGetService()->CreateRequest(nullptr);
  ASSERT_NE(request, nullptr);
  request->Release();
}

}  // namespace
