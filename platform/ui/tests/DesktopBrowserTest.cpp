// The desktop-browser call hands only http and https addresses on; the test seam stands in for the desktop,
// so no browser starts here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/DesktopBrowser.h"

namespace {

// Installs a handler that records what reaches the desktop, and removes it afterwards.
class DesktopBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = SetDesktopBrowserHandler([this](const std::string& url) {
      opened_.push_back(url);
      return answer_;
    });
  }
  void TearDown() override { SetDesktopBrowserHandler(previous_); }

  std::vector<std::string> opened_;
  bool answer_ = true;
  DesktopBrowserHandler previous_;
};

TEST_F(DesktopBrowserTest, OnlyWebAddressesWithAHostReachTheDesktop) {
  struct Row {
    const char* url;
    const char* handedOver;  // null: refused, nothing reaches the desktop
  };
  const Row rows[] = {
      {"http://www.example.com/a?b=1", "http://www.example.com/a?b=1"},
      {"https://example.com:8443/x", "https://example.com:8443/x"},
      {"HTTPS://Example.com/", "https://example.com/"},
      {"http://example.com/a b", "http://example.com/a%20b"},
      {"http://example.com/q?name=\xE5\x8F\xB0", "http://example.com/q?name=%E5%8F%B0"},
      {"ohttp://example.com/", nullptr},
      {"file:///etc/passwd", nullptr},
      {"javascript:alert(1)", nullptr},
      {"mailto:someone@example.com", nullptr},
      {"ftp://example.com/file", nullptr},
      {"page://Quote?2330.TW", nullptr},
      {"http:///no-host", nullptr},
      {"http://exa mple.com/", nullptr},
      {"/usr/bin/xterm", nullptr},
      {"", nullptr},
  };
  for (const Row& row : rows) {
    opened_.clear();
    const DesktopBrowserResult result = OpenInDesktopBrowser(row.url);
    if (row.handedOver == nullptr) {
      EXPECT_EQ(result, DesktopBrowserResult::kRefused) << row.url;
      EXPECT_TRUE(opened_.empty()) << row.url;
    } else {
      EXPECT_EQ(result, DesktopBrowserResult::kOpened) << row.url;
      EXPECT_EQ(opened_, std::vector<std::string>{row.handedOver}) << row.url;
    }
  }
}

TEST_F(DesktopBrowserTest, ADesktopThatCannotOpenIsReportedSo) {
  answer_ = false;
  EXPECT_EQ(OpenInDesktopBrowser("https://example.com/"), DesktopBrowserResult::kNotOpened);
  EXPECT_EQ(opened_.size(), 1u);
  // Without an opener installed (a library, a test of the application object) nothing is opened.
  SetDesktopBrowserHandler({});
  EXPECT_EQ(OpenInDesktopBrowser("https://example.com/"), DesktopBrowserResult::kNotOpened);
  EXPECT_EQ(opened_.size(), 1u);
}

}  // namespace
