// The trust gate's rule: which addresses may reach the program through a page's script bridge.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ext/ui/HtmlTrustGate.h"
#include "platform/core/WebAddress.h"

namespace {

// Checks the gate in two ways: Judge is handed the host rule and the System folder on each call,
// while Allows uses whatever Install stored last. This function is the host rule for both,
// accepting an address when its host is in a list of one. The file cases run against a real
// temporary tree, built before each test and removed after it, because links and parent steps need
// actual folders to lead somewhere.
bool OnlyBroker(const std::string& address) { return IsHostInList(WebAddressHost(address), {"broker.example"}); }

class HtmlTrustGateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string
    // and afterwards holds the name of the folder created.
    std::string pattern = (std::filesystem::temp_directory_path() / "vk-trustgate-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    std::filesystem::create_directories(root_ / "System" / "html");
    std::filesystem::create_directories(root_ / "Other");
    std::ofstream(root_ / "System" / "html" / "quotes.html") << "<html></html>";
    std::ofstream(root_ / "Other" / "page.html") << "<html></html>";
    // The link lies under System but leads to Other, so System/link/page.html looks inside by its
    // text and is outside once resolved.
    std::filesystem::create_directory_symlink(root_ / "Other", root_ / "System" / "link");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::string System() const { return (root_ / "System").string(); }
  std::string File(const std::string& relative) const { return "file://" + (root_ / relative).string(); }

  std::filesystem::path root_;
};

TEST_F(HtmlTrustGateTest, OnlyTrustedHostsAndSystemFilesPass) {
  const struct {
    std::string url;
    bool trusted;
  } cases[] = {
      {"http://broker.example/VESKAWeb/quote.html", true},
      {"HTTPS://Broker.Example:8443/a?b=1", true},
      {"http://other.example/VESKAWeb/quote.html", false},
      {"http://broker.example@other.example/x", false},
      {"http://", false},
      {"ftp://broker.example/x", false},
      {"about:blank", false},
      {"data:text/html,<p>x</p>", false},
      {"javascript:alert(1)", false},
      {"", false},
      {"page://quote/1", false},
      {File("System/html/quotes.html"), true},
      {File("System/html/quotes.html") + "?x=1#top", true},
      {"file://localhost" + (root_ / "System/html/quotes.html").string(), true},
      {File("System/html/%71uotes.html"), true},
      {File("Other/page.html"), false},
      {File("System/../Other/page.html"), false},
      {File("System/%2e%2e/Other/page.html"), false},
      {File("System/link/page.html"), false},
      {File("System"), false},
      {"file://otherhost" + (root_ / "System/html/quotes.html").string(), false},
      {File("System/html/quotes.html%00"), false},
  };
  for (const auto& c : cases) EXPECT_EQ(CHtmlTrustGate::Judge(c.url, OnlyBroker, System()), c.trusted) << c.url;
  // Without a System/ folder no file passes; without a host rule no host does.
  EXPECT_FALSE(CHtmlTrustGate::Judge(File("System/html/quotes.html"), OnlyBroker, std::string()));
  EXPECT_FALSE(CHtmlTrustGate::Judge("http://broker.example/", nullptr, System()));
}

TEST_F(HtmlTrustGateTest, TheInstalledRuleIsTheOneAsked) {
  CHtmlTrustGate::Install(OnlyBroker, System());
  EXPECT_TRUE(CHtmlTrustGate::Allows("http://broker.example/x"));
  EXPECT_TRUE(CHtmlTrustGate::Allows(File("System/html/quotes.html")));
  EXPECT_FALSE(CHtmlTrustGate::Allows("http://other.example/x"));
  // The installed rule outlives the test, so this call both shows that an empty rule refuses a
  // host accepted above and leaves none behind for later tests.
  CHtmlTrustGate::Install(nullptr, std::string());
  EXPECT_FALSE(CHtmlTrustGate::Allows("http://broker.example/x"));
}

}  // namespace
