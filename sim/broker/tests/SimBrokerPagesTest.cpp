// The broker's own web pages over real HTTP: the menu pages show the values their address brought (escaped, so a
// value cannot become markup), and the report site signs in only with the sealed block and its header.

#include <gtest/gtest.h>

#include <httplib.h>

#include <string>

#include "sim/broker/SimBroker.h"

namespace simbrokerpages_test {

// Each test gets its own started broker and an HTTP client aimed at the port that broker reports,
// so no visits carry over between tests. A test checks both ends of an exchange: the page the
// client receives, and the visits the broker recorded, read back in the order the requests came.
class SimBrokerPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so no test uses a client that was
    // never made.
    ASSERT_TRUE(m_sim.Start());
    m_client = std::make_unique<httplib::Client>("127.0.0.1", m_sim.Port());
  }
  // Declared before the client, so it is destroyed after it.
  CSimBroker m_sim{""};
  std::unique_ptr<httplib::Client> m_client;
};

TEST_F(SimBrokerPagesTest, AMenuPageShowsTheAccountItsAddressBrought) {
  // The name is percent-encoded UTF-8: %E7%8E%8B is 王 and %3Cb%3E is <b>, which must come back as
  // &lt;b&gt;. The account's leading zeros must survive too.
  auto res = m_client->Get("/broker/menu/1?ac=0012345&br=9A95&name=%E7%8E%8B%3Cb%3E");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_NE(res->body.find("<title>券商專區：帳務服務</title>"), std::string::npos);
  EXPECT_NE(res->body.find("<th>ac</th><td>0012345</td>"), std::string::npos) << res->body;
  EXPECT_NE(res->body.find("<th>name</th><td>王&lt;b&gt;</td>"), std::string::npos) << "the value is text, not markup";
  const auto visits = m_sim.BrokerPages().Visits();
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_EQ(visits[0].page, CSimBrokerPages::kMenuPage1);
  EXPECT_EQ(visits[0].query.size(), 3u);

  auto bare = m_client->Get("/broker/menu/3");
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->status, 200);
  EXPECT_NE(bare->body.find("id=\"none\""), std::string::npos);
  auto unknown = m_client->Get("/broker/menu/4");
  ASSERT_TRUE(unknown);
  EXPECT_EQ(unknown->status, 404) << "not one of the broker's pages";
}

TEST_F(SimBrokerPagesTest, TheReportSiteSignsInOnlyWithTheSealedBlock) {
  const struct {
    const char* name;
    bool header;
    std::string body;
    int status;
    const char* shows;
  } cases[] = {
      {"sealed block with its header", true, "QUJDREVGR0g=", 200, "id=\"signed-in\""},
      {"a block without the header", false, "QUJDREVGR0g=", 400, "id=\"refused\""},
      {"the header without a block", true, "", 400, "id=\"refused\""},
  };
  // The order of the cases matters: the visits checked below are indexed by it.
  for (const auto& c : cases) {
    httplib::Headers headers;
    if (c.header) headers.emplace("X-YV-SEALED", "AES-256-GCM");
    auto res = m_client->Post("/broker/reportsite", headers, c.body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(res) << c.name;
    EXPECT_EQ(res->status, c.status) << c.name;
    EXPECT_NE(res->body.find(c.shows), std::string::npos) << c.name;
    EXPECT_EQ(res->body.find("QUJDREVGR0g="), std::string::npos) << c.name << ": the block is never shown";
  }
  const auto visits = m_sim.BrokerPages().Visits();
  // Refused posts are recorded as well, so three posts leave three visits.
  ASSERT_EQ(visits.size(), 3u);
  EXPECT_TRUE(visits[0].sealed);
  // The 12 characters of the first body as posted.
  EXPECT_EQ(visits[0].postSize, 12u);
  EXPECT_FALSE(visits[1].sealed);
}

}  // namespace simbrokerpages_test
