// A ranking window's registry of command-service requests, over the real command service of the data stand-in:
// nothing is made before the registry is enabled, a sort request's results come back ranked, every call on an
// id it does not hold fails, and its end stops and releases each request once.
#include "data/CmdSvrMgr.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/AppHooks.h"
#include "ext/marketdata/HQCmdSvc.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"

namespace {

// Records what the service reports through the registry. Replies keep their order of arrival, and
// completions are counted per id, so a request ended twice shows as 2 instead of passing
// unnoticed.
class Sink : public IHQCmdServiceEvent {
 public:
  void OnCmdReply(int requestId, int, LPARAM result, LPARAM) override { replies.emplace_back(requestId, result); }
  void OnCmdComplete(int requestId, LPARAM, LPARAM) override { ++completed[requestId]; }
  std::vector<std::pair<int, LPARAM>> replies;
  std::map<int, int> completed;
};

class CmdSvrMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HQTestReset(5);
    ASSERT_EQ(HQCmdSvr::hqCmdSvcInit(nullptr, "/opt/vk", "TEST", "TW"), 0);
    ASSERT_EQ(HQCmdSvr::hqCmdSvcConnect("db.demo.local", "key"), 0);
    // Only the third hook, the one that yields the command service, is filled; the lambda asks for
    // the service when it is called and stores no pointer here.
    SetDataAppHooks({{}, {}, [] { return HQCmdSvr::hqCmdSvcGetService(); }});
    HQTestAdvance(30 * 60 * 1000);
  }
  // Undoes SetUp in reverse: the hooks go first, so nothing can look up the service through them
  // once it is disconnected and finished.
  void TearDown() override {
    ClearDataAppHooks();
    HQCmdSvr::hqCmdSvcDisconnect();
    HQCmdSvr::hqCmdSvcFini();
    HQTestReset(5);
  }
  // Enables the registry, reporting to the test's sink, and makes one request (0 when none was made).
  int EnableAndCreate(CCmdSvrMgr& mgr) {
    // The sink is a fixture member and therefore outlives a registry that is local to a test body,
    // which matters because the registry's destructor still causes completions.
    mgr.Attach(nullptr, &sink_);
    mgr.Enable(TRUE);
    return mgr.CreateRequest();
  }
  Sink sink_;
};

TEST_F(CmdSvrMgrTest, NothingIsCreatedBeforeTheRegistryIsEnabledThenASortRequestIsRankedEachPeriod) {
  // Declared before the registry so that it is destroyed after it.
  Sink sink;
  CCmdSvrMgr mgr;  // the application's service, through the data hooks
  mgr.Attach(nullptr, &sink);
  EXPECT_FALSE(mgr.IsEnabled());
  EXPECT_EQ(mgr.CreateRequest(), 0);
  EXPECT_EQ(mgr.GetRequestCount(), 0);
  mgr.Enable(TRUE);
  const int id = mgr.CreateRequest();
  ASSERT_NE(id, 0);
  EXPECT_TRUE(mgr.HasRequest(id));
  // The ids are joined with commas, the sort field follows, TRUE becomes 1, and the last argument
  // is appended unchanged after a bar.
  const std::string body = CCmdSvrMgr::MakeSortBody({"2330.TW", "2317.TW", "2603.TW"}, 52, TRUE, "1:1;7:0");
  EXPECT_EQ(body, "2330.TW,2317.TW,2603.TW;52;1|1:1;7:0");
  ASSERT_TRUE(mgr.SetSortRequest(id, FALSE, body, 1, 60 * 1000));
  ASSERT_TRUE(mgr.StartRequest(id));
  // Exactly one period of 60,000 ms passes, hence exactly one reply.
  HQTestAdvance(60 * 1000);
  ASSERT_EQ(sink.replies.size(), 1u);
  EXPECT_EQ(sink.replies[0].first, id);
  std::string text;
  ASSERT_TRUE(mgr.ReadResult(id, sink.replies[0].second, text));
  const std::vector<std::string> ranked = CCmdSvrMgr::ReadRankedIds(text);
  ASSERT_EQ(ranked.size(), 3u) << text;
  // Ranked by the day's volume, largest first.
  std::vector<long long> volumes;
  // Cutting at the dot and adding the suffix again gives "2330.TW" for both "2330" and "2330.TW",
  // so the lookup works whether or not the result carries the suffix.
  for (const std::string& code : ranked) {
    HQQuoteRecord q;
    ASSERT_TRUE(HQGetQuoteRecord(code.substr(0, code.find('.')) + ".TW", &q)) << code;
    volumes.push_back(static_cast<long long>(q.volume));
  }
  // Equal volumes are accepted, since their order is not fixed.
  EXPECT_GE(volumes[0], volumes[1]);
  EXPECT_GE(volumes[1], volumes[2]);
  EXPECT_FALSE(mgr.ReadResult(id, sink.replies[0].second, text)) << "a result is read once";
  EXPECT_TRUE(text.empty());

  ASSERT_TRUE(mgr.PauseRequest(id));
  // Five periods pass while paused. After the restart one more period brings one reply, so the
  // missed ones are not made up.
  HQTestAdvance(5 * 60 * 1000);
  EXPECT_EQ(sink.replies.size(), 1u) << "paused";
  ASSERT_TRUE(mgr.StartRequest(id));
  HQTestAdvance(60 * 1000);
  EXPECT_EQ(sink.replies.size(), 2u) << "started again";
  ASSERT_TRUE(mgr.StopRequest(id));
  ASSERT_TRUE(mgr.ReleaseRequest(id));
  EXPECT_FALSE(mgr.HasRequest(id));
  EXPECT_FALSE(mgr.ReleaseRequest(id)) << "released once";
}

TEST_F(CmdSvrMgrTest, AConfiguredRequestSendsNothingAndItsEmptyResultReadsFalse) {
  Sink& sink = sink_;
  CCmdSvrMgr mgr;
  const int id = EnableAndCreate(mgr);
  ASSERT_NE(id, 0);
  // Configured already: no body reaches the service, so its answer is empty.
  ASSERT_TRUE(mgr.SetSortRequest(id, TRUE, "2330.TW;52;1", 1, 60 * 1000));
  ASSERT_TRUE(mgr.StartRequest(id));
  HQTestAdvance(60 * 1000);
  ASSERT_EQ(sink.replies.size(), 1u);
  // Filled beforehand to show that a failed read also clears the caller's text.
  std::string text = "stale";
  EXPECT_FALSE(mgr.ReadResult(id, sink.replies[0].second, text));
  EXPECT_TRUE(text.empty());
}

TEST_F(CmdSvrMgrTest, EveryCallOnAnIdItDoesNotHoldFails) {
  CCmdSvrMgr mgr;
  const int held = EnableAndCreate(mgr);
  ASSERT_NE(held, 0);
  // The ids are 0, which CreateRequest returns for failure, the number after the held one, and a
  // negative number.
  for (int id : {0, held + 1, -1}) {
    SCOPED_TRACE(id);
    std::string text = "x";
    EXPECT_FALSE(mgr.SetSortRequest(id, FALSE, "2330.TW;52;1", 1, 1000));
    EXPECT_FALSE(mgr.SetSortRequest(id, TRUE, "", 1, 1000)) << "configured or not, the id must be held";
    EXPECT_FALSE(mgr.StartRequest(id));
    EXPECT_FALSE(mgr.PauseRequest(id));
    EXPECT_FALSE(mgr.StopRequest(id));
    EXPECT_FALSE(mgr.ReleaseRequest(id));
    EXPECT_FALSE(mgr.ReadResult(id, 1, text));
    EXPECT_FALSE(mgr.HasRequest(id));
  }
  // The failed calls, release among them, leave the held request in place.
  EXPECT_TRUE(mgr.HasRequest(held));
}

TEST_F(CmdSvrMgrTest, WithoutAServiceNoRequestIsMade) {
  struct Case {
    // The first source is an empty function, the second a callable one that returns null; both
    // must end in id 0.
    const char* name;
    CCmdSvrMgr::ServiceSource source;
  } cases[] = {{"no source", {}}, {"the service not initialised", [] { return static_cast<IHQCmdService*>(nullptr); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CCmdSvrMgr mgr(c.source);
    mgr.Enable(TRUE);
    EXPECT_EQ(mgr.CreateRequest(), 0);
    // The 0 from a failed create can be passed on, and the call simply fails.
    EXPECT_FALSE(mgr.StartRequest(0));
  }
  // The switch is global to the service, so it is set back below. The check between is an EXPECT,
  // which lets the test reach that line even when it fails.
  HQTestSetFail(HQOp::CmdCreateRequest, true);
  CCmdSvrMgr refused;
  refused.Enable(TRUE);
  EXPECT_EQ(refused.CreateRequest(), 0) << "the service made none";
  HQTestSetFail(HQOp::CmdCreateRequest, false);
}

TEST_F(CmdSvrMgrTest, DestroyingTheRegistryStopsAndReleasesEachRequestOnce) {
  Sink sink;
  std::vector<int> ids;
  {
    auto mgr = std::make_unique<CCmdSvrMgr>();
    mgr->Attach(nullptr, &sink);
    mgr->Enable(TRUE);
    for (int i = 0; i < 3; ++i) {
      ids.push_back(mgr->CreateRequest());
      ASSERT_NE(ids.back(), 0);
      ASSERT_TRUE(mgr->SetSortRequest(ids.back(), FALSE, "2330.TW,2317.TW;52;1", 1, 60 * 1000));
      ASSERT_TRUE(mgr->StartRequest(ids.back()));
    }
    ASSERT_TRUE(mgr->StopRequest(ids[1]));
    ASSERT_TRUE(mgr->ReleaseRequest(ids[1]));  // released by the window itself before the end
    // Drops whatever stopping ids[1] reported, so that the map afterwards holds only what the
    // destructor causes.
    sink.completed.clear();
  }
  // The whole map is compared: a second stop would give a count of 2, and a completion for the
  // released ids[1] would add an entry.
  EXPECT_EQ(sink.completed, (std::map<int, int>{{ids[0], 1}, {ids[2], 1}}));
  sink.replies.clear();
  HQTestAdvance(5 * 60 * 1000);
  EXPECT_TRUE(sink.replies.empty()) << "no request of the registry runs on";
}

}  // namespace
