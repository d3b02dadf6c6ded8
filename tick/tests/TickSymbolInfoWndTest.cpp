// The Hong Kong page's symbol information strip in a tick pane (offscreen): the names it cuts from the text page
// the symbol's key names, and the pages that empty it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQFixPages.h"
#include "ext/symbols/QuoteStore.h"
#include "platform/core/CodePage.h"
#include "platform/ui/Screenshot.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickSymbolInfoWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace ticksymbolinfo_test {

using Names = std::array<std::string, CTickSymbolInfoWnd::kNameCells>;
// Ties three places together: V1 of the symbol's fix-page attribute, the key in the fake service's
// maps, and the id expected in the recorded requests.
constexpr int kPageId = 41;

// CutNames is checked on raw bytes, without a window. A cell is 19 bytes, and only a full one
// gives a name: 19 bytes fill the first, 18 fill none.
TEST(TickSymbolInfoNamesTest, ThePageIsCutIntoTwoTrimmedCells) {
  // Bytes 1-19 are "  0005.HK HSBC HOLD" and bytes 20-38 are "  INGS PLC  BANKS  ". Trimming takes
  // the blanks at the ends but keeps the two inside the second name; the Z run lies past both
  // cells.
  const std::string sixty = "  0005.HK HSBC HOLD  INGS PLC  BANKS     ZZZZZZZZZZZZZZZZZZZZ";
  // 10 single bytes, 8 characters of 2 bytes and 11 blanks make 37. The first cell ends at byte
  // 18, after four characters, and the second starts right there, so the blanks fill it to exactly
  // 19 bytes.
  const std::string big5 = "0005.HK AB" + FromUtf8("匯豐控股有限公司", CodePage::Big5) + std::string(11, ' ');
  const struct {
    const char* name;
    std::string bytes;
    Names names;
  } cases[] = {
      {"sixty characters give 1-19 and 20-38", sixty, {"0005.HK HSBC HOLD", "INGS PLC  BANKS"}},
      {"exactly one cell", std::string(19, 'x'), {std::string(19, 'x'), ""}},
      {"short of one cell", std::string(18, 'x'), {"", ""}},
      {"a blank cell leaves its name empty", std::string(19, ' ') + "next one is here   ", {"", "next one is here"}},
      // 10 single bytes, then double-byte characters: the 19th byte would halve one, so the cell ends before it.
      {"no cell halves a character", big5, {"0005.HK AB匯豐控股", "有限公司"}},
  };
  for (const auto& c : cases) EXPECT_EQ(CTickSymbolInfoWnd::CutNames(c.bytes), c.names) << c.name;
}

// Puts a fake page service behind the quote store. Its callbacks answer from the two maps, so a
// test sets a page's text and kind before it opens the strip.
class TickSymbolInfoWndTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    QuoteDataService service;
    // Logs the request even when the page is unknown, so a test can tell a page never asked for
    // from one that was refused.
    service.fixPage = [this](int id, bool add) {
      told.emplace_back(id, add);
      return pages.count(id) != 0;
    };
    service.fixPageAttr = [this](int id, int* kind, int* length) {
      auto it = pages.find(id);
      if (it == pages.end()) return false;
      *kind = kinds[id];
      *length = static_cast<int>(it->second.size());
      return true;
    };
    // Copies at most length bytes from position and returns the number copied, or -1 for an
    // unknown page. No terminating zero is written, so the count alone marks the end.
    service.readFixPage = [this](int id, int position, int length, char* out) {
      auto it = pages.find(id);
      if (it == pages.end()) return -1;
      const int n = std::min(length, static_cast<int>(it->second.size()) - position);
      for (int i = 0; i < n; ++i) out[i] = it->second[static_cast<size_t>(position + i)];
      return n;
    };
    CQuoteStore::SetDataService(service);
    CQuoteStore::SetExtendAttr(kHostHongKong, kHqExtAttrFixPage, "V1=" + std::to_string(kPageId) + ";V2=30;V3=80;V4=23");
  }
  // The callbacks capture this fixture, so an empty service must replace them before it is
  // destroyed.
  void TearDown() override {
    CQuoteStore::SetDataService({});
    TickHostTest::TearDown();
  }
  // Opens a fresh strip on the given page. The maps are filled and the log cleared before the
  // window opens, so the log holds only the requests of this opening.
  CTickSymbolInfoWnd* StripOn(const std::string& text, int kind) {
    pages[kPageId] = text;
    kinds[kPageId] = kind;
    told.clear();
    // A page left by an earlier call loses its window first and its object second, before OpenWith
    // makes the next one.
    if (page && page->GetSafeHwnd() != nullptr) page->DestroyWindow();
    page.reset();
    OpenWith(RUNTIME_CLASS(CTickSymbolInfoWnd), kHostHongKong);
    auto* wnd = dynamic_cast<CTickSymbolInfoWnd*>(Hosted());
    EXPECT_NE(wnd, nullptr);
    if (wnd == nullptr) return nullptr;
    wnd->MoveWindow(CRect(0, 0, 200, 60));
    wnd->OnSymbolChanged();
    return wnd;
  }
  std::map<int, std::string> pages;
  std::map<int, int> kinds;
  // Page id and add flag of each request, in the order they came.
  std::vector<std::pair<int, bool>> told;
};

TEST_F(TickSymbolInfoWndTest, ATextPageGivesItsNamesAndOthersEmptyTheStrip) {
  const struct {
    const char* name;
    std::string text;
    int kind;
    size_t pages;
    bool asked;
  } cases[] = {
      {"a text page", "0005.HK HSBC HOLDINGS PLC  BANKS AND MORE", 1, 1, true},
      {"a page of 38 bytes", std::string(38, 'x'), 1, 0, true},
      {"a page in HTML", "0005.HK HSBC HOLDINGS PLC  BANKS AND MORE", 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CTickSymbolInfoWnd* wnd = StripOn(c.text, c.kind);
    ASSERT_NE(wnd, nullptr);
    ASSERT_EQ(wnd->GetPages().size(), c.pages);
    // The empty check comes first because front() on an empty vector is undefined. The 38-byte
    // page is asked for yet yields nothing, while the HTML one is not requested first, if at all.
    EXPECT_EQ(!told.empty() && told.front() == std::make_pair(kPageId, true), c.asked);
  }
  CTickSymbolInfoWnd* wnd = StripOn("0005.HK HSBC HOLDINGS PLC  BANKS AND MORE", 1);
  ASSERT_NE(wnd, nullptr);
  ASSERT_EQ(wnd->GetPages().size(), 1U);
  // The text has 41 bytes: 19 go to each name and the last three, "ORE", are dropped.
  EXPECT_EQ(wnd->GetPages()[0].names, (Names{"0005.HK HSBC HOLDIN", "GS PLC  BANKS AND M"}));
  EXPECT_TRUE(RenderToPng(wnd, (PictureFolder() / "symbol-info-unit.png").string()));
  // A redraw lets the pages go; a change of the page's fields or of an information table brings them back, and a
  // notification of another symbol or of another kind does not.
  const struct {
    const char* what;
    int type;
    int concerned;
    bool loads;
  } notes[] = {
      {"a page change of another symbol", HQ_NOTIFY_FIX_PAGE, 0, false},
      {"a change of the page's fields", HQ_NOTIFY_FIX_PAGE, 1, true},
      {"a changed information table", HQ_NOTIFY_INFO_DATA, 1, true},
      {"a changed group type", HQ_NOTIFY_GROUP_TYPE, 1, false},
  };
  for (const auto& n : notes) {
    // Each row starts from an emptied strip, so a page found afterwards can only come from that
    // row's notification.
    wnd->RedrawNow();
    ASSERT_TRUE(wnd->GetPages().empty()) << n.what;
    wnd->OnDataNotify(n.type, nullptr, n.concerned);
    EXPECT_EQ(wnd->GetPages().size(), n.loads ? 1U : 0U) << n.what;
  }
  // The pane hears of a changed information table for every symbol: the tables are every key's.
  wnd->RedrawNow();
  const std::uint16_t table = HQ_INFO_MARKET_GROUPS;
  // Sent through the pane to cover its routing as well. The message carries the address of a local
  // variable, which holds because SendMessage returns only after the handler is done.
  EXPECT_TRUE(Pane()->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_INFO_DATA, reinterpret_cast<LPARAM>(&table)));
  EXPECT_EQ(wnd->GetPages().size(), 1U);
}

}  // namespace ticksymbolinfo_test
