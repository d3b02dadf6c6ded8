// The address of the broker's web login: the configured page without its element tags, the login's ids appended
// by the resource's query, and the web scheme turned into the program's page-link scheme.
#include <gtest/gtest.h>

#include <string>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "ext/login/KvsProxy.h"
#include "services/MgrHV2.h"
#include "services/tests/MgrKvsTestFixture.h"

namespace {

TEST(MgrHV2WebLinksTest, TheWebLoginAddressKeepsHostAndPathBehindThePageLinkScheme) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  const std::string query = FormatResource(LoadString(47450), {"A123456789", "9801234"});
  ASSERT_FALSE(query.empty());
  ASSERT_NE(query.find("A123456789"), std::string::npos);
  ASSERT_LT(query.find("A123456789"), query.find("9801234")) << "the login id comes first";
  struct Row {
    std::string configured;
    std::string expected;
  } rows[] = {
      {"https://web.broker.example/login.aspx", "ohttps/cappac://web.broker.example/login.aspx" + query},
      {"<WebLoginPath>http://web.broker.example/in</WebLoginPath>", "ohttp/cappac://web.broker.example/in" + query},
      {"", query},
      {"ftp://web.broker.example/", "ftp://web.broker.example/" + query},
      {"HTTPS://web.broker.example/", "HTTPS://web.broker.example/" + query},
  };
  for (const Row& row : rows)
    EXPECT_EQ(CMgrHV2::ComposeWebLoginURL(row.configured, "A123456789", "9801234"), row.expected) << row.configured;
}

TEST(MgrHV2WebLinksTest, AnExtraValueLosesTheTagsOfItsOwnKeyOnly) {
  struct Row {
    const char* value;
    const char* expected;
  } rows[] = {
      {"<Notice>open at nine</Notice>", "open at nine"},
      {"<Notice/>plain", "plain"},
      {"<Other>kept</Other>", "<Other>kept</Other>"},
      {"<Notice>a</Notice><Notice>b</Notice>", "ab"},
      {"no tags", "no tags"},
  };
  for (const Row& row : rows) EXPECT_EQ(CMgrHV2::StripKeyTags(row.value, "Notice"), row.expected) << row.value;
}

class MgrHV2ExtraValueTest : public MgrKvsTest {
 protected:
  std::string ServiceXml() const override {
    return R"(<KvsService><Account Name="demo"><Info Item="0">1,2</Info><Info Item="4">KEY1</Info>
      <Extra Key="Notice">&lt;Notice&gt;open at nine&lt;/Notice&gt;</Extra><Extra Key="Empty"></Extra>
      </Account></KvsService>)";
  }
};

TEST_F(MgrHV2ExtraValueTest, TheLoginsExtraValueIsReadAsPlainText) {
  Start();
  ASSERT_TRUE(mgr.HandleConn("demo", "Demo-Pass-1", nullptr, ""));
  ASSERT_TRUE(Until([] { return KVSIsLogin() != FALSE; }));
  struct Row {
    const char* key;
    int found;
    const char* text;
  } rows[] = {{"Notice", 1, "open at nine"}, {"Empty", 0, "untouched"}, {"Missing", 0, "untouched"}};
  for (const Row& row : rows) {
    std::string text = "untouched";
    EXPECT_EQ(CMgrHV2::GetExtraValueText(row.key, text), row.found) << row.key;
    EXPECT_EQ(text, row.text) << row.key;
  }
}

}  // namespace
