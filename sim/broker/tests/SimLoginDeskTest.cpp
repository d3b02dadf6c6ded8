/*
 * Runs a simulated broker on a local port and checks, over real HTTP, how its login desk answers
 * logins, logouts and permission queries. The fixture seeds one user with two accounts, starts the
 * broker and points a client at its port. Tests steer the desk directly through LoginDesk(), then
 * compare the parsed XML answer with what the broker recorded. Answers arrive in Big5 and are
 * converted to UTF-8 before pugixml reads them.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include <pugixml.hpp>

#include "platform/core/CodePage.h"
#include "sim/broker/SimBroker.h"

namespace {

// GoogleTest builds a new fixture for each test, so switches, denied channels and recorded logouts
// do not carry over.
class SimLoginDeskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SimLoginUser user;
    user.loginId = "A123456789";
    user.password = "pw1";
    user.uid = "A123456789";
    user.accounts = {{1, "9801234", "key1", "王小明", "", 0, 500000, false, ""},
                     {2, "F000123", "key2", "王小明", "", 1, 0, false, ""}};
    m_sim.LoginDesk().AddUser(user);
    ASSERT_TRUE(m_sim.Start());
    m_client = std::make_unique<httplib::Client>("127.0.0.1", m_sim.Port());
  }
  // Posts a login and parses the answer's Login element into m_doc.
  pugi::xml_node Login(const std::string& id, const std::string& password) {
    auto res = m_client->Post("/trade/TradeLogin.aspx", "Flag=0&Kind=0&LoginID=" + id + "&Password=" + password,
                              "application/x-www-form-urlencoded");
    // A failed request or another status gives an empty node, and m_doc keeps the previous answer.
    if (!res || res->status != 200) return {};
    m_doc.load_string(ToUtf8(res->body, CodePage::Big5).c_str());
    return m_doc.select_node("/Result/Login").node();
  }
  // Declared before the client, so it is destroyed after it.
  CSimBroker m_sim{""};
  std::unique_ptr<httplib::Client> m_client;
  // Owns the nodes that Login returns; the next parsed answer invalidates them.
  pugi::xml_document m_doc;
};

// Each row sets one switch for a single login. The notice account is added to the user's own two,
// which makes 3, while the test account answer succeeds with none.
TEST_F(SimLoginDeskTest, LoginAnswersItsRecordsAndTheSwitchesChangeThem) {
  struct Row {
    const char* name;
    SimLoginSwitch which;
    bool on;
    const char* value;
    const char* password;
    int code;
    int accounts;
    const char* uid;
    const char* test;
  } rows[] = {
      {"right password", SimLoginSwitch::RefusePassword, false, "", "pw1", 0, 2, "A123456789", "0"},
      {"wrong password", SimLoginSwitch::RefusePassword, false, "", "bad", 1, 0, "", ""},
      {"refused password", SimLoginSwitch::RefusePassword, true, "", "pw1", 1, 0, "", ""},
      {"forced update", SimLoginSwitch::ForceUpdate, true, "9.1.0", "pw1", 17, 0, "", ""},
      {"test account", SimLoginSwitch::TestAccount, true, "", "pw1", 0, 0, "A123456789", "1"},
      {"notice account", SimLoginSwitch::NoticeAccount, true, "", "pw1", 0, 3, "A123456789", "0"},
      {"another UID", SimLoginSwitch::OtherUid, true, "B987654321", "pw1", 0, 2, "B987654321", "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m_sim.LoginDesk().SetSwitch(row.which, row.on, row.value);
    pugi::xml_node login = Login("A123456789", row.password);
    // Cleared before the checks, so that the next row starts without it.
    m_sim.LoginDesk().SetSwitch(row.which, false);
    // An empty node would read as Code 0, the same as a successful login, so its presence is
    // checked first.
    ASSERT_TRUE(login);
    EXPECT_EQ(login.attribute("Code").as_int(), row.code);
    EXPECT_EQ(static_cast<int>(login.select_nodes("Account").size()), row.accounts);
    EXPECT_STREQ(login.attribute("TradeUID").value(), row.uid);
    EXPECT_STREQ(login.attribute("Test").value(), row.test);
    if (row.code == 17) {
      EXPECT_STREQ(login.attribute("Version").value(), "9.1.0");
    }
    if (row.code == 0) {
      EXPECT_EQ(login.select_nodes("TDate").size(), 3u);
      EXPECT_TRUE(login.child("QuoteAcc"));
      EXPECT_GT(login.attribute("Time").as_llong(), 0);
    }
    // The record says whether the password was right and keeps no password.
    CSimBroker::Recorded rec = m_sim.LastRequest("trade/TradeLogin.aspx");
    EXPECT_TRUE(rec.passwordChecked);
    // This follows the password itself, not the answer: the "refused password" row gets code 1,
    // yet its pw1 is recorded as right.
    EXPECT_EQ(rec.passwordOk, std::string(row.password) == "pw1");
    EXPECT_EQ(rec.Field("Password"), "");
    EXPECT_EQ(rec.body.find(row.password), std::string::npos);
  }
  pugi::xml_node notice = Login("A123456789", "pw1").select_node("Account[@Notice='1']").node();
  EXPECT_FALSE(notice);  // the switch is off again
  EXPECT_EQ(Login("Z000000000", "pw1").attribute("Code").as_int(), CSimLoginDesk::kCodeUnknownId);
}

TEST_F(SimLoginDeskTest, LogoutIsRecordedAndEndsTheLogin) {
  ASSERT_EQ(Login("A123456789", "pw1").attribute("Code").as_int(), 0);
  EXPECT_EQ(m_sim.LoginDesk().LoggedIn(), std::vector<std::string>{"A123456789"});
  // UID is left empty, so the post names the user by LoginID alone.
  auto res = m_client->Post("/trade/TradeLogout.aspx", "Flag=1&Kind=0&LoginID=A123456789&UID=",
                            "application/x-www-form-urlencoded");
  ASSERT_TRUE(res);
  std::vector<CSimLoginDesk::Logout> logouts = m_sim.LoginDesk().Logouts();
  ASSERT_EQ(logouts.size(), 1u);
  EXPECT_EQ(logouts[0].loginId, "A123456789");
  EXPECT_EQ(logouts[0].flag, 1);
  EXPECT_TRUE(m_sim.LoginDesk().LoggedIn().empty());
}

TEST_F(SimLoginDeskTest, PermissionQueryListsTheAccountsOfTheIdentitiesAsked) {
  m_sim.LoginDesk().DenyChannel("MIT");
  // Only A123456789 yields Data elements, one for each of its two accounts; the leading 0 and the
  // unknown NOBODY add none.
  auto res = m_client->Get("/YVPermit/PermitCheck.aspx?p0=0,A123456789,NOBODY");
  ASSERT_TRUE(res);
  ASSERT_EQ(res->status, 200);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(ToUtf8(res->body, CodePage::Big5).c_str()));
  pugi::xpath_node_set data = doc.select_nodes("/Result/Data");
  ASSERT_EQ(data.size(), 2u);
  EXPECT_STREQ(data[0].node().attribute("AID").value(), "9801234");
  EXPECT_STREQ(data[0].node().attribute("Type").value(), "S");
  EXPECT_STREQ(data[1].node().attribute("Type").value(), "F");
  EXPECT_STREQ(data[1].node().attribute("MIT").value(), "0");
  EXPECT_STREQ(data[1].node().attribute("REvoru").value(), "1");
}

TEST_F(SimLoginDeskTest, NoAnswerHoldsTheLoginUntilReleased) {
  m_sim.LoginDesk().SetSwitch(SimLoginSwitch::NoAnswer, true);
  pugi::xml_node login;
  // The post blocks while the answer is held, so it runs on its own thread; login, m_client and
  // m_doc belong to that thread until the join.
  std::thread client([&] { login = Login("A123456789", "pw1"); });
  // Waits at most about 2 seconds (400 times 5 ms) for the request to be held.
  for (int i = 0; i < 400 && m_sim.HeldCount() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // EXPECT rather than ASSERT: returning here would destroy a joinable thread, which terminates
  // the program.
  EXPECT_EQ(m_sim.HeldCount(), 1);
  EXPECT_EQ(m_sim.LoginDesk().LoginCount(), 0);
  // Must come before the join, which waits for the held answer.
  m_sim.ReleaseHeld();
  client.join();
  EXPECT_EQ(login.attribute("Code").as_int(), 0);
  EXPECT_EQ(m_sim.HeldCount(), 0);
}

}  // namespace
