// The broker web site's login requests: the identity its page hands over, stored in the user settings, and what
// each code does by the connection state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppLogs.h"
#include "app/BrokerWebLogin.h"
#include "config/UserSettings.h"
#include "ext/base/KVLog.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/Wnd.h"
#include "testsupport/TempFolder.h"

namespace {

// Runs the login object against a real settings object and hooks that only note their calls in
// done_, so a test can compare which actions ran and in what order.
class BrokerWebLoginTest : public ::testing::Test {
 protected:
  // The hooks capture the fixture and read its fields when called, not when made. A test may
  // therefore change connected_ or branch_ after Make(), but the returned object must not outlive
  // the fixture.
  CBrokerWebLogin Make() {
    BrokerWebLoginHooks hooks;
    hooks.connected = [this] { return connected_; };
    hooks.settings = [this] { return &settings_; };
    hooks.branchId = [this] { return branch_; };
    hooks.webLoginDialog = [this] { return dialog_; };
    // The call is noted before the result is returned, so "launch flag" appears in done_ even when
    // haveConfig_ is false.
    hooks.markWebLaunch = [this] {
      done_.push_back("launch flag");
      return haveConfig_;
    };
    hooks.connect = [this] { done_.push_back("connect"); };
    hooks.disconnect = [this] { done_.push_back("disconnect"); };
    hooks.reload = [this](WPARAM variant) { done_.push_back("reload " + std::to_string(variant)); };
    return CBrokerWebLogin(std::move(hooks));
  }
  // The identity a connected user logged in with from the web site.
  void StoreIdentity(const std::string& a, const std::string& b, const std::string& c) {
    settings_.LoginName(a);
    settings_.WebLoginB(b);
    settings_.WebLoginC(c);
  }

  CUserSettings settings_;
  bool connected_ = false;
  bool haveConfig_ = true;
  std::string branch_;
  // No test sets this, so code 1 meets a null dialog in the table below.
  CWnd* dialog_ = nullptr;
  std::vector<std::string> done_;
};

TEST_F(BrokerWebLoginTest, ReadsTheThreeAttributesURLDecodedAndLeavesMissingOnesUnset) {
  // The text is split at "&" before decoding: "tok%26en" stays one value and becomes "tok&en". A
  // bare "+" turns into a space while "%2B" gives a real plus, and the unknown d is ignored.
  const WebLoginParams all = CBrokerWebLogin::Parse("a=A%20123&b=x%2By+z&c=tok%26en&d=other");
  EXPECT_EQ(all.a, "A 123");
  EXPECT_EQ(all.b, "x+y z");
  EXPECT_EQ(all.c, "tok&en");
  // A "%" without two hex digits stays as written.
  const WebLoginParams odd = CBrokerWebLogin::Parse("a=50%&b=%zz1&c=%4");
  EXPECT_EQ(odd.a, "50%");
  EXPECT_EQ(odd.b, "%zz1");
  EXPECT_EQ(odd.c, "%4");
  // "b=" is present but empty, while "c" without "=" counts as missing. Storing depends on that
  // difference, since a missing name keeps the old one.
  const WebLoginParams some = CBrokerWebLogin::Parse("b=&junk&c");
  EXPECT_FALSE(some.a.has_value());
  EXPECT_EQ(some.b, "");
  EXPECT_FALSE(some.c.has_value());
}

TEST_F(BrokerWebLoginTest, StoringSetsTheMethodAndTheBranchAndKeepsAMissingName) {
  CBrokerWebLogin login = Make();
  settings_.LoginName("kept");
  login.StoreParams(CBrokerWebLogin::Parse("b=B1"));
  EXPECT_EQ(settings_.TradeLogin().method, 1u);
  EXPECT_EQ(settings_.TradeBID(), "3501") << "the built-in branch without a setting";
  EXPECT_EQ(settings_.LoginName(), "kept");
  EXPECT_EQ(settings_.WebLoginB(), "B1");
  // The same login object picks up the new branch, because the hook is asked at each store.
  branch_ = "4402";
  login.StoreParams(CBrokerWebLogin::Parse("a=U9&c=C1"));
  EXPECT_EQ(settings_.TradeBID(), "4402");
  EXPECT_EQ(settings_.LoginName(), "U9");
  EXPECT_EQ(settings_.TradeLoginID(), "U9") << "the personal-id password of method 1";
  EXPECT_EQ(settings_.WebLoginC(), "C1");
}

TEST_F(BrokerWebLoginTest, EachCodeActsOnlyInItsConnectionState) {
  // A missing a is treated differently by code: code 2 with empty text still disconnects, but code
  // 5 with only "c=T2" does nothing. For code 5 a missing c is no change by itself; in "a=U1&b=B2"
  // the new b causes the reload.
  const struct {
    int code;
    bool connected;
    const char* text;
    std::vector<std::string> done;
    const char* nameAfter;  // the stored login name afterwards
  } rows[] = {
      {0, true, "a=NEW&c=T2", {}, "U1"},                                    // connected: nothing stored
      {0, false, "a=NEW&c=T2", {"launch flag", "connect"}, "NEW"},
      {1, false, "a=NEW", {}, "U1"},                                        // no web login dialog: nothing stored
      {2, true, "a=OTHER", {}, "U1"},                                       // another user keeps the connection
      {2, true, "a=U1", {"disconnect"}, "U1"},
      {2, true, "", {"disconnect"}, "U1"},
      {2, false, "a=U1", {}, "U1"},
      {3, false, "a=NEW", {"reload 0"}, "NEW"},
      {4, true, "", {"reload 1"}, "U1"},
      {5, true, "a=U1&b=B1&c=T1", {}, "U1"},                                // the same identity: nothing
      {5, true, "a=U1&b=B1&c=T2", {"reload 0"}, "U1"},                      // a new token
      {5, true, "a=U1&b=B2", {"reload 0"}, "U1"},                           // a new b
      {5, true, "a=OTHER&c=T2", {}, "U1"},
      {5, true, "c=T2", {}, "U1"},
      {5, false, "a=NEW", {"launch flag", "connect"}, "NEW"},
      {9, true, "a=U1&c=T2", {}, "U1"},
  };
  // Settings and the call list start afresh for each row, since some rows overwrite the stored
  // name.
  for (const auto& r : rows) {
    settings_ = CUserSettings();
    StoreIdentity("U1", "B1", "T1");
    done_.clear();
    connected_ = r.connected;
    CBrokerWebLogin login = Make();
    // The result is 1 for every row, including ignored requests and the unknown code 9.
    EXPECT_EQ(login.OnBrokerWebLogin(r.code, r.text), 1);
    EXPECT_EQ(done_, r.done) << r.code << " " << r.text;
    EXPECT_EQ(settings_.LoginName(), r.nameAfter) << r.code << " " << r.text;
  }
}

TEST_F(BrokerWebLoginTest, ALaunchWithoutTheServicesConfigurationStoresButDoesNotConnectAndNoTokenIsLogged) {
  TempFolder folder("weblogin");
  // The logs must be open before the requests run, or the search below would have no text to look
  // at.
  ASSERT_TRUE(OpenProgramLogs(folder.Path(), 511, false, 30));
  haveConfig_ = false;
  CBrokerWebLogin withoutConfig = Make();
  withoutConfig.OnBrokerWebLogin(0, "a=U7&b=SECRETB&c=SECRETTOKEN");
  // A false answer from the launch hook stops the sequence before connect, though the identity is
  // already stored.
  EXPECT_EQ(done_, std::vector<std::string>{"launch flag"});
  EXPECT_EQ(settings_.WebLoginC(), "SECRETTOKEN");
  haveConfig_ = true;
  done_.clear();
  CBrokerWebLogin login = Make();
  login.OnBrokerWebLogin(0, "a=U7&b=SECRETB&c=SECRETTOKEN");
  EXPECT_EQ(done_, (std::vector<std::string>{"launch flag", "connect"}));
  std::string log;
  ReadFileContent(MainLog().GetFilePath(), &log);
  // Finding this line first shows that the log was written and read, so the two absence checks
  // cannot pass on an empty string.
  EXPECT_NE(log.find("a launch token was received"), std::string::npos) << log;
  EXPECT_EQ(log.find("SECRETTOKEN"), std::string::npos);
  EXPECT_EQ(log.find("SECRETB"), std::string::npos);
  KVLogFini();
}

}  // namespace
