// The clipboard under formats of the program's own, on the offscreen platform's clipboard: registration by
// name, the open/close discipline, bytes that travel unchanged (zeros and all), and emptying.
#include "platform/ui/Clipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/ui/Wnd.h"

namespace {

class ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner_.Create("ClipOwner", "owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
    format_ = RegisterClipboardFormat("Test Pane Set Data");
    ASSERT_NE(format_, 0u);
    ASSERT_TRUE(OpenClipboard(owner_.GetSafeHwnd()));
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_TRUE(CloseClipboard());
  }
  void TearDown() override {
    CloseClipboard();
    owner_.DestroyWindow();
  }
  CWnd owner_;
  UINT format_ = 0;
};

TEST_F(ClipboardTest, FormatsAreRegisteredOncePerName) {
  EXPECT_GE(format_, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormat("TEST PANE SET DATA"), format_) << "names compare without case";
  const UINT other = RegisterClipboardFormat("Another Format");
  EXPECT_NE(other, 0u);
  EXPECT_NE(other, format_);
  EXPECT_EQ(GetClipboardFormatName(format_), "Test Pane Set Data");
  EXPECT_EQ(GetClipboardFormatName(1), "");
  for (const char* bad : {"", "with \"quote\"", "line\nbreak"}) EXPECT_EQ(RegisterClipboardFormat(bad), 0u) << bad;
}

TEST_F(ClipboardTest, BytesTravelUnchangedUnderTheirFormat) {
  std::string block = "\xFF\x00\x01<Page/>";
  block.push_back('\0');
  block += std::string(5000, '\xA4');
  const UINT other = RegisterClipboardFormat("Another Format");

  ASSERT_TRUE(OpenClipboard(owner_.GetSafeHwnd()));
  EXPECT_EQ(GetOpenClipboardWindow(), owner_.GetSafeHwnd());
  ASSERT_TRUE(EmptyClipboard());
  ASSERT_TRUE(SetClipboardData(format_, block));
  ASSERT_TRUE(SetClipboardData(other, "second"));
  EXPECT_FALSE(SetClipboardData(0xBEEF, "unknown format"));
  ASSERT_TRUE(CloseClipboard());

  EXPECT_TRUE(IsClipboardFormatAvailable(format_));
  EXPECT_TRUE(IsClipboardFormatAvailable(other)) << "a second format keeps the first";
  std::string read = "untouched";
  EXPECT_FALSE(GetClipboardData(format_, &read)) << "reading needs the clipboard open";
  EXPECT_EQ(read, "untouched");
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(GetClipboardData(format_, &read));
  EXPECT_EQ(read, block);
  ASSERT_TRUE(GetClipboardData(other, &read));
  EXPECT_EQ(read, "second");

  ASSERT_TRUE(EmptyClipboard());
  read = "untouched";
  EXPECT_FALSE(GetClipboardData(format_, &read));
  EXPECT_EQ(read, "untouched");
  ASSERT_TRUE(CloseClipboard());
  EXPECT_FALSE(IsClipboardFormatAvailable(format_));
  EXPECT_FALSE(IsClipboardFormatAvailable(other));
}

TEST_F(ClipboardTest, OneOpenerAtATime) {
  CWnd second;
  ASSERT_TRUE(second.Create("ClipOwner", "second", WS_OVERLAPPEDWINDOW, CRect(0, 0, 50, 50), nullptr, 0));
  ASSERT_TRUE(OpenClipboard(owner_.GetSafeHwnd()));
  EXPECT_TRUE(OpenClipboard(owner_.GetSafeHwnd())) << "the same window may open it again";
  EXPECT_FALSE(OpenClipboard(second.GetSafeHwnd()));
  EXPECT_FALSE(OpenClipboard(nullptr));
  ASSERT_TRUE(CloseClipboard());
  EXPECT_FALSE(CloseClipboard()) << "closing twice";
  EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
  EXPECT_FALSE(EmptyClipboard()) << "emptying needs it open";
  EXPECT_FALSE(SetClipboardData(format_, "x")) << "writing needs it open";

  BOOL openedElsewhere = TRUE;
  std::thread worker([&] { openedElsewhere = OpenClipboard(nullptr); });
  worker.join();
  EXPECT_FALSE(openedElsewhere) << "only the user-interface thread may use it";

  ASSERT_TRUE(OpenClipboard(second.GetSafeHwnd()));
  ASSERT_TRUE(CloseClipboard());
  second.DestroyWindow();
}

}  // namespace
