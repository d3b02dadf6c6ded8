// The service's fixed text pages: the directory's 72-byte group records and its page symbols, a page's
// attributes and bounded reads, and the notifications that name the fields a trade changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ext/marketdata/HQFixPages.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/marketdata/tests/ConnectedServiceFixture.h"
#include "platform/core/CodePage.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"

namespace hqfixpages_test {

// Exercises the fixed text pages of a connected service through its public calls: the group
// directory, the bounds of a page read and the notifications of an added page. ReadFixPageNote
// decodes each notification's raw payload, and the pull window gathers the results in wnd.notes.
// PageIdOf turns a symbol into the page number the other calls take. Only the notification test
// moves the market, and it must pump messages before it looks at the notes.
struct FixPageNote {
  std::string symbol;
  int pageId = 0;
  std::string fields;
};

// The symbol's length is capped at the offset of the page id, so a symbol that fills its whole
// field does not run on into the id's bytes. The id is copied out as two bytes and widened to int;
// the field list is read up to its terminating zero.
FixPageNote ReadFixPageNote(const char* payload) {
  std::uint16_t id = 0;
  std::memcpy(&id, payload + HQ_OFS_FIX_PAGE_ID, sizeof id);
  return {std::string(payload, strnlen(payload, HQ_OFS_FIX_PAGE_ID)), id,
          std::string(payload + HQ_OFS_FIX_PAGE_FIELDS)};
}

using FixPagePullWnd = NotifyPullWnd<FixPageNote, HQ_NOTIFY_FIX_PAGE, ReadFixPageNote>;

class FixPagesTest : public ConnectedServiceTest<FixPagePullWnd> {
 protected:
  FixPagesTest() : ConnectedServiceTest("HQFixPagesTest", HQ_EXCH_HK) {}
  // Gives 0 both when the symbol has no page attribute and when its text does not start with
  // "V1=", so callers check for a number above 0 first. A text of "V1=12" gives 12.
  static int PageIdOf(const std::string& id) {
    HQExtAttr* ext = nullptr;
    int count = 0;
    if (!HQGetExtendAttr(id, kHqExtAttrFixPage, &ext, &count)) return 0;
    // The call hands over an array that the caller must free with delete[].
    const std::unique_ptr<HQExtAttr[]> owned(ext);
    const std::string text(ext[0].text, strnlen(ext[0].text, sizeof ext[0].text));
    return text.rfind("V1=", 0) == 0 ? std::atoi(text.c_str() + 3) : 0;
  }
};

TEST_F(FixPagesTest, TheDirectoryListsGroupsAndTheirPageSymbols) {
  HQSubGroup* top = nullptr;
  int topCount = 0;
  ASSERT_TRUE(HQGetSubGroup(HQ_EXCH_HK, "", &top, &topCount));
  const std::unique_ptr<HQSubGroup[]> ownedTop(top);
  ASSERT_EQ(topCount, 1);
  EXPECT_EQ(top[0].exchange, HQ_EXCH_HK);
  EXPECT_NE(top[0].hasSubGroups, 0);
  const std::string topName(top[0].name, strnlen(top[0].name, sizeof top[0].name));
  // The name arrives as Big5 bytes and is converted just for this comparison; topName keeps the
  // raw bytes, which the next call takes as the group's name.
  EXPECT_EQ(ToUtf8(topName, CodePage::Big5), "港股報價頁");

  HQSubGroup* subs = nullptr;
  int subCount = 0;
  ASSERT_TRUE(HQGetSubGroup(HQ_EXCH_HK, topName, &subs, &subCount));
  const std::unique_ptr<HQSubGroup[]> ownedSubs(subs);
  ASSERT_GT(subCount, 1);
  bool found = false;
  for (int i = 0; i < subCount; ++i) {
    EXPECT_EQ(subs[i].hasSubGroups, 0);
    SymbolInfo* symbols = nullptr;
    int count = 0;
    ASSERT_TRUE(HQGetGroupSymbol(HQ_EXCH_HK, std::string(subs[i].name), &symbols, &count, 1));
    const std::unique_ptr<SymbolInfo[]> owned(symbols);
    for (int k = 0; k < count; ++k) found = found || std::string(symbols[k].id) == "0005.HK";
  }
  EXPECT_TRUE(found);
  // Another exchange has no directory; an unknown group has no sub-groups and lists nothing.
  HQSubGroup* none = top;
  // Both outputs start with values other than empty, so the checks below prove that a refused call
  // clears them. The array itself stays owned by ownedTop.
  int noneCount = 7;
  EXPECT_FALSE(HQGetSubGroup(HQ_EXCH_TW, "", &none, &noneCount));
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(noneCount, 0);
  SymbolInfo* noSymbols = nullptr;
  EXPECT_FALSE(HQGetGroupSymbol(HQ_EXCH_HK, "no such group", &noSymbols, &noneCount, 1));
}

TEST_F(FixPagesTest, ReadsStayInsideThePage) {
  const int page = PageIdOf("0005.HK");
  ASSERT_GT(page, 0);
  int kind = -1, length = -1;
  ASSERT_TRUE(HQGetFixPageAttr(page, &kind, &length));
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(length, 23 * 80);
  // The rows below still use length after this refused call, so they also rely on it leaving the
  // page's length in place.
  EXPECT_FALSE(HQGetFixPageAttr(PageIdOf("2330.TW"), &kind, &length));
  struct Row {
    int position, length, copied;
  };
  // The page holds 23 * 80 = 1840 bytes: a read of 80 from 1835 is cut to 5, and one from 1840
  // copies nothing. A negative start or a zero length also copies nothing.
  const Row rows[] = {{0, 80, 80}, {length - 5, 80, 5}, {length, 10, 0}, {-1, 10, 0}, {10, 0, 0}};
  for (const Row& row : rows) {
    std::vector<char> out(static_cast<size_t>(std::max(row.length, 1)), '\x7f');
    EXPECT_EQ(HQReadFixPage(page, row.position, row.length, out.data()), row.copied) << row.position;
  }
  char out[4];
  // Page 0 answers -1, which sets "no such page" apart from a read that copied 0 bytes.
  EXPECT_EQ(HQReadFixPage(0, 0, 4, out), -1);
}

TEST_F(FixPagesTest, AnAddedPageTellsTheFieldsATradeChanged) {
  const int page = PageIdOf("0700.HK");
  ASSERT_GT(page, 0);
  EXPECT_FALSE(HQRemoveFixPage(page));
  ASSERT_TRUE(HQAddFixPage(page));
  // The market starts at the Taiwan open; Hong Kong trades from half an hour later.
  ASSERT_GT(HQTestAdvance(45 * 60 * 1000), 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !wnd.notes.empty(); }, 5000));
  for (const FixPageNote& note : wnd.notes) {
    EXPECT_EQ(note.pageId, page);
    EXPECT_EQ(note.symbol, "0700.HK");
    ASSERT_FALSE(note.fields.empty());
    // Each pair names a field inside the page.
    int position = -1, length = -1;
    // Reads the first pair of the list; its end may equal the page's length, as with 1835,5.
    ASSERT_EQ(std::sscanf(note.fields.c_str(), "%d,%d", &position, &length), 2) << note.fields;
    EXPECT_GE(position, 0);
    EXPECT_LE(position + length, 23 * 80);
  }
  // The last remove ends the notifications.
  ASSERT_TRUE(HQRemoveFixPage(page));
  EXPECT_FALSE(HQRemoveFixPage(page));
  // Notifications already waiting at the remove are taken out before the list is cleared, or they
  // would count as new ones. The advance after it must report more than 0, so that the empty list
  // means something.
  Drain();
  wnd.notes.clear();
  ASSERT_GT(HQTestAdvance(5 * 60 * 1000), 0);
  Drain();
  EXPECT_TRUE(wnd.notes.empty());
  EXPECT_FALSE(HQAddFixPage(0));
}

}  // namespace hqfixpages_test
