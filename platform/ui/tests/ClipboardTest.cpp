// The clipboard under formats of the program's own, on the offscreen platform's clipboard: registration by
// name, the open/close discipline, bytes that travel unchanged (zeros and all), and emptying.
#include "platform/ui/Clipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/core/ArchiveString.h"
#include "platform/core/MemFile.h"
#include "platform/ui/Wnd.h"

namespace {

// Tests the clipboard functions at two levels: raw bytes stored under a registered format, and
// text stored as an archive string with a length prefix. Each test starts from an emptied, closed
// clipboard, with one owner window and one registered format. Reads and writes go between
// OpenClipboard and CloseClipboard, while availability is asked with the clipboard closed. The
// archive tests look at the raw block as well as the text read back, which pins down the stored
// layout and not just the round trip.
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
    // The result is ignored because a test normally has closed it already; this covers a failed
    // ASSERT that left the test early with the clipboard open.
    CloseClipboard();
    owner_.DestroyWindow();
  }
  CWnd owner_;
  UINT format_ = 0;
};

TEST_F(ClipboardTest, FormatsAreRegisteredOncePerName) {
  // Registered formats are numbered from 0xC000 up, as in Win32.
  EXPECT_GE(format_, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormat("TEST PANE SET DATA"), format_) << "names compare without case";
  const UINT other = RegisterClipboardFormat("Another Format");
  EXPECT_NE(other, 0u);
  EXPECT_NE(other, format_);
  EXPECT_EQ(GetClipboardFormatName(format_), "Test Pane Set Data");
  EXPECT_EQ(GetClipboardFormatName(1), "");
  // Each refused name gives 0, which is therefore never a usable format.
  for (const char* bad : {"", "with \"quote\"", "line\nbreak"}) EXPECT_EQ(RegisterClipboardFormat(bad), 0u) << bad;
}

TEST_F(ClipboardTest, BytesTravelUnchangedUnderTheirFormat) {
  std::string block = "\xFF\x00\x01<Page/>";
  // A zero byte with 5000 more bytes after it: a copy that stopped at the zero would come back
  // shorter.
  block.push_back('\0');
  block += std::string(5000, '\xA4');
  const UINT other = RegisterClipboardFormat("Another Format");

  ASSERT_TRUE(OpenClipboard(owner_.GetSafeHwnd()));
  EXPECT_EQ(GetOpenClipboardWindow(), owner_.GetSafeHwnd());
  ASSERT_TRUE(EmptyClipboard());
  ASSERT_TRUE(SetClipboardData(format_, block));
  ASSERT_TRUE(SetClipboardData(other, "second"));
  // 0xBEEF lies below 0xC000, so no registration can have returned it.
  EXPECT_FALSE(SetClipboardData(0xBEEF, "unknown format"));
  ASSERT_TRUE(CloseClipboard());

  EXPECT_TRUE(IsClipboardFormatAvailable(format_));
  EXPECT_TRUE(IsClipboardFormatAvailable(other)) << "a second format keeps the first";
  std::string read = "untouched";
  // A failed read leaves the output string as it was, so callers can keep a default in it.
  EXPECT_FALSE(GetClipboardData(format_, &read)) << "reading needs the clipboard open";
  EXPECT_EQ(read, "untouched");
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(GetClipboardData(format_, &read));
  EXPECT_EQ(read, block);
  ASSERT_TRUE(GetClipboardData(other, &read));
  EXPECT_EQ(read, "second");

  // Emptying drops both formats at once, and the read below fails while the clipboard is still
  // open.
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
  // The owner opened it twice and closed it once, so opens are not counted: a single close
  // releases it.
  EXPECT_FALSE(CloseClipboard()) << "closing twice";
  EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
  EXPECT_FALSE(EmptyClipboard()) << "emptying needs it open";
  EXPECT_FALSE(SetClipboardData(format_, "x")) << "writing needs it open";

  // Starts as TRUE so that FALSE can only come from the call. The clipboard is closed at this
  // point, so the refusal is due to the thread and not to another opener.
  BOOL openedElsewhere = TRUE;
  std::thread worker([&] { openedElsewhere = OpenClipboard(nullptr); });
  worker.join();
  EXPECT_FALSE(openedElsewhere) << "only the user-interface thread may use it";

  ASSERT_TRUE(OpenClipboard(second.GetSafeHwnd()));
  ASSERT_TRUE(CloseClipboard());
  second.DestroyWindow();
}

// Returns what stands before the text. The block must be at least textLength bytes long, or the
// unsigned subtraction wraps round.
std::string LengthPrefixOf(const std::string& block, size_t textLength) { return block.substr(0, block.size() - textLength); }

TEST_F(ClipboardTest, ArchiveTextTakesTheLengthFormItsSizeNeeds) {
  struct Case {
    size_t length;
    std::string prefix;
  };
  // 254 fits in one byte, FE. From 255 on, FF announces a two-byte length, low byte first: FF 00.
  // 70000 is 0x11170, too big for two bytes, so FF FF announces four more: 70 11 01 00. The
  // explicit sizes keep the zero bytes in the strings.
  const Case cases[] = {
      {254, std::string("\xFE", 1)},
      {255, std::string("\xFF\xFF\x00", 3)},
      {70000, std::string("\xFF\xFF\xFF\x70\x11\x01\x00", 7)},
  };
  for (const Case& c : cases) {
    // The two tags take 6 + 7 = 13 characters, so the filler brings the text to exactly c.length.
    const std::string text = "<Page>" + std::string(c.length - 13, 'x') + "</Page>";
    ASSERT_EQ(text.size(), c.length);
    ASSERT_TRUE(OpenClipboard(owner_.GetSafeHwnd()));
    ASSERT_TRUE(SetClipboardArchiveText(format_, text));
    std::string block;
    ASSERT_TRUE(GetClipboardData(format_, &block));
    EXPECT_EQ(LengthPrefixOf(block, c.length), c.prefix) << c.length;
    std::string read;
    EXPECT_EQ(GetClipboardArchiveText(format_, &read), ClipboardText::kRead);
    EXPECT_EQ(read, text);
    ASSERT_TRUE(CloseClipboard());
  }
}

TEST_F(ClipboardTest, WideAndEightBitFormsReadAsTheSameText) {
  const std::string text = "<Page Name=\"\xE5\x8F\xB0\xE7\xA9\x8D\xE9\x9B\xBB\"/>";  // Chinese in the attribute
  ASSERT_TRUE(OpenClipboard(owner_.GetSafeHwnd()));
  ASSERT_TRUE(SetClipboardArchiveText(format_, text));
  std::string block;
  ASSERT_TRUE(GetClipboardData(format_, &block));
  // The text is 24 bytes in UTF-8 and 21 in Big5. That is below 255, so the first byte alone is
  // the length.
  EXPECT_EQ(static_cast<unsigned char>(block[0]), text.size() - 3) << "three characters of 3 bytes are 2 in Big5";
  std::string eight;
  ASSERT_EQ(GetClipboardArchiveText(format_, &eight), ClipboardText::kRead);

  CMemFile wide;
  const std::u16string units = u"<Page Name=\"\u53F0\u7A4D\u96FB\"/>";
  ArchiveWriteWideString(wide, units);
  // Removes the 8-bit block first, so the next read can only come from the wide one.
  ASSERT_TRUE(EmptyClipboard());
  ASSERT_TRUE(SetClipboardData(format_, wide.GetContent()));
  std::string fromWide;
  ASSERT_EQ(GetClipboardArchiveText(format_, &fromWide), ClipboardText::kRead);
  EXPECT_EQ(fromWide, eight);
  EXPECT_EQ(fromWide, text);

  // A character Big5 lacks survives the 8-bit form as a character reference.
  ASSERT_TRUE(SetClipboardArchiveText(format_, "<Page Name=\"\xF0\x9F\x98\x80\"/>"));
  ASSERT_EQ(GetClipboardArchiveText(format_, &eight), ClipboardText::kRead);
  // U+1F600 is 128512 in decimal. Reading leaves the reference as it stands and does not turn it
  // back into the character.
  EXPECT_EQ(eight, "<Page Name=\"&#128512;\"/>");
  ASSERT_TRUE(CloseClipboard());
}

TEST_F(ClipboardTest, ABlockShorterThanItsLengthIsUnreadableAndCleared) {
  // Each announced length is more than the bytes that follow, at every prefix size; the last block
  // ends before its two-byte length begins.
  const std::string blocks[] = {
      std::string("\x20<Page/>", 8),                 // 32 announced, 7 there
      std::string("\xFF\x00\x10", 3) + "<Page/>",    // 4096 announced
      std::string("\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 7),  // 2 GiB announced
      std::string("\xFF", 1),                        // the prefix cut short
  };
  const UINT other = RegisterClipboardFormat("Another Format");
  for (const std::string& block : blocks) {
    ASSERT_TRUE(OpenClipboard(owner_.GetSafeHwnd()));
    ASSERT_TRUE(EmptyClipboard());
    ASSERT_TRUE(SetClipboardData(format_, block));
    // A sound entry under another format shows that the failed read empties the whole clipboard,
    // not just the bad block.
    ASSERT_TRUE(SetClipboardData(other, "kept?"));
    std::string read = "untouched";
    EXPECT_EQ(GetClipboardArchiveText(format_, &read), ClipboardText::kUnreadable) << block.size();
    EXPECT_EQ(read, "untouched");
    ASSERT_TRUE(CloseClipboard());
    EXPECT_FALSE(IsClipboardFormatAvailable(format_)) << "not offered again";
    EXPECT_FALSE(IsClipboardFormatAvailable(other)) << "the clipboard is emptied";
  }
  ASSERT_TRUE(OpenClipboard(owner_.GetSafeHwnd()));
  std::string read;
  // The last pass of the loop left the clipboard empty, so there is nothing to read: kNone, as
  // opposed to kUnreadable for a damaged block.
  EXPECT_EQ(GetClipboardArchiveText(format_, &read), ClipboardText::kNone);
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(GetClipboardArchiveText(format_, &read), ClipboardText::kNone) << "closed";
  EXPECT_FALSE(SetClipboardArchiveText(format_, "x")) << "closed";
}

}  // namespace
