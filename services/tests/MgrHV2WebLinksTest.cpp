// The address of the broker's web login: the configured page without its element tags, the login's ids appended
// by the resource's query, and the web scheme turned into the program's page-link scheme.
#include <gtest/gtest.h>

#include <string>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "services/MgrHV2.h"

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

}  // namespace
