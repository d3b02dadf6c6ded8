// The Hong Kong page's header strips in a tick pane (offscreen), over a market group of the stock manager's
// lists: which item a strip shows first, how far its texts go in a width, and how many entries its menu lists.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/FieldNumbers.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "tick/StripButtonIcons.h"
#include "tick/TickIndexWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace tickindex_test {

constexpr const char* kMarketGroup = "G03010";
constexpr const char* kIndexGroup = "G13010010";
constexpr int kIndexType = 3;
// Wide enough for every text of the strip.
constexpr int kWideStrip = 2000;

class TickIndexWndTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    ASSERT_TRUE(stockMgr.Init(std::string()));
  }
  // The market's index group with this many indexes, named 指數001 and on, each quoted.
  void ListIndexes(int count) {
    std::vector<std::string> ids;
    for (int i = 1; i <= count; ++i) {
      const std::string id = StrFormat("IX%03d.HK", i);
      CQuoteStore::AddSymbol(SymbolRecord::Make(kTickHongKongExchange, id, id.substr(0, 5), Name(i)),
                             CStockAttr(id, kTickHongKongExchange, kIndexType));
      CQuoteStore::SetField(id, kFieldName, 0, Name(i));
      CQuoteStore::SetField(id, kFieldLast, 1988804, "19888.04");
      CQuoteStore::SetField(id, kFieldChange, 2262, "22.62");
      CQuoteStore::SetField(id, kFieldChangeRatio, 11, "0.11%");
      ids.push_back(id);
    }
    stockMgr.GetSymbolListMgr()->AddGroup(kGroupNormal, kMarketGroup, kIndexGroup, ids);
  }
  static std::string Name(int number) { return StrFormat("指數%03d", number); }
  // A strip of the class in the tick pane over the Hong Kong stock, shown and activated by the pane.
  CTickIndexWnd* OpenStrip(const CRuntimeClass* cls) {
    OpenWith(cls, kHostHongKong);
    auto* strip = dynamic_cast<CTickIndexWnd*>(Hosted());
    EXPECT_NE(strip, nullptr);
    if (strip != nullptr && strip->GetCountA() == 0) strip->LoadLists();
    return strip;
  }
  static std::vector<CTickIndexWnd::StripText> Texts(CTickIndexWnd* strip, int width) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    return strip->GetStripTexts(&dc, width);
  }
  static std::string FirstName(CTickIndexWnd* strip) {
    const std::vector<CTickIndexWnd::StripText> texts = Texts(strip, kWideStrip);
    return texts.empty() ? std::string() : texts[0].text;
  }
};

// The industry strip starts at item 19, the stock-index strip at item 0; an item past the lists shows nothing
// once and sends the strip back to the first item.
TEST_F(TickIndexWndTest, EachStripShowsItsFirstItemOfListA) {
  const struct {
    const char* what;
    const CRuntimeClass* cls;
    int indexes;
    std::string first, second;
  } rows[] = {
      {"the industry strip shows the 20th of 20 first", RUNTIME_CLASS(CTickIndustryWnd), 20, Name(20), Name(20)},
      {"the stock-index strip shows the first", RUNTIME_CLASS(CTickStockIndexWnd), 20, Name(1), Name(1)},
      {"item 19 past 5 indexes shows nothing, then the first", RUNTIME_CLASS(CTickIndustryWnd), 5, "", Name(1)},
  };
  for (const auto& r : rows) {
    ListIndexes(r.indexes);
    CTickIndexWnd* strip = OpenStrip(r.cls);
    ASSERT_NE(strip, nullptr) << r.what;
    ASSERT_EQ(strip->GetCountA(), r.indexes) << r.what;
    EXPECT_EQ(FirstName(strip), r.first) << r.what;
    EXPECT_EQ(FirstName(strip), r.second) << r.what;
    page->DestroyWindow();
  }
}

// A change of the market groups' group type builds the strip's lists again, so a group that grew shows its new
// members; a change of another group type leaves the lists as they are.
TEST_F(TickIndexWndTest, AChangedGroupTypeBuildsTheListsAgain) {
  ListIndexes(5);
  CTickIndexWnd* strip = OpenStrip(RUNTIME_CLASS(CTickStockIndexWnd));
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->GetCountA(), 5);
  ListIndexes(8);
  const struct {
    const char* what;
    int type;
    std::int16_t groupType;
    int count;
  } rows[] = {
      {"another group type", HQ_NOTIFY_GROUP_TYPE, static_cast<std::int16_t>(kGroupSpecial), 5},
      {"another notification", HQ_NOTIFY_INFO_DATA, static_cast<std::int16_t>(kGroupNormal), 5},
      {"the market groups' type", HQ_NOTIFY_GROUP_TYPE, static_cast<std::int16_t>(kGroupNormal), 8},
  };
  for (const auto& r : rows) {
    Pane()->SendMessage(WM_HQ_DATA_NOTIFY, r.type, reinterpret_cast<LPARAM>(&r.groupType));
    EXPECT_EQ(strip->GetCountA(), r.count) << r.what;
  }
}

// The texts go as far as the width takes them: the percent that does not fit ends the strip, the other texts
// are cut by the drawing's ellipsis and go while they start inside the width.
TEST_F(TickIndexWndTest, APercentThatDoesNotFitEndsTheStrip) {
  ListIndexes(1);
  CTickIndexWnd* strip = OpenStrip(RUNTIME_CLASS(CTickStockIndexWnd));
  ASSERT_NE(strip, nullptr);
  const std::vector<CTickIndexWnd::StripText> all = Texts(strip, kWideStrip);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0], (CTickIndexWnd::StripText{kFieldName, Name(1)}));
  EXPECT_EQ(all[1], (CTickIndexWnd::StripText{kFieldLast, "19888.04"}));
  EXPECT_EQ(all[2], (CTickIndexWnd::StripText{kFieldChange, "22.62"}));
  EXPECT_EQ(all[3], (CTickIndexWnd::StripText{kFieldChangeRatio, "(0.11%)"})) << "the percent in brackets";
  // Where each text starts and ends, measured in the strip's own fonts.
  CTickModeData* data = strip->GetModeData();
  ASSERT_NE(data, nullptr);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  std::vector<int> starts, ends;
  int x = 0;
  for (const auto& t : all) {
    dc.SelectObject(&data->GetFontRef(t.field == kFieldName ? CTickIndexWnd::kFontText : CTickIndexWnd::kFontDigits)
                         ->GetFont());
    starts.push_back(x);
    ends.push_back(x + dc.GetTextExtent(t.text).cx);
    x = ends.back() + CTickIndexWnd::kTextGap;
  }
  const struct {
    const char* what;
    int width;
    size_t shown;
  } rows[] = {
      {"all four fit", ends[3], 4},
      {"a pixel short of the percent's end", ends[3] - 1, 3},
      {"the percent would start at the edge", starts[3], 3},
      {"the change starts inside and is cut", starts[2] + 1, 3},
      {"the change would start at the edge", starts[2], 2},
      {"no width", 0, 0},
  };
  for (const auto& r : rows) {
    const std::vector<CTickIndexWnd::StripText> shown = Texts(strip, r.width);
    EXPECT_EQ(shown.size(), r.shown) << r.what << " (" << r.width << " pixels)";
    EXPECT_TRUE(std::equal(shown.begin(), shown.end(), all.begin())) << r.what;
  }
}

// The menu's commands end at 10950: of 120 indexes it lists the first 90, the shown item checked, and the strip
// answers the last of them and nothing past it.
TEST_F(TickIndexWndTest, AMenuOf120IndexesListsTheFirst90) {
  ListIndexes(120);
  auto* strip = dynamic_cast<CTickIndustryWnd*>(OpenStrip(RUNTIME_CLASS(CTickIndustryWnd)));
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->GetCountA(), 120);
  ASSERT_GE(strip->GetItemCount(), 120) << "and the stock's peers after them";
  const std::vector<CTickMenuIndexWnd::MenuItem> menu = strip->GetMenuItems();
  ASSERT_EQ(menu.size(), static_cast<size_t>(CTickMenuIndexWnd::kMaxMenuItems));
  for (size_t i = 0; i < menu.size(); ++i) {
    EXPECT_EQ(menu[i].command, CTickMenuIndexWnd::kFirstItemCommand + i) << i;
    EXPECT_EQ(menu[i].name, Name(static_cast<int>(i) + 1)) << i;
    EXPECT_EQ(menu[i].checked, static_cast<int>(i) == CTickMenuIndexWnd::kRelatedFallbackItem) << i;
  }
  EXPECT_EQ(menu.back().command, 10950u);
  strip->SendMessage(WM_COMMAND, menu.back().command, 0);
  EXPECT_EQ(strip->GetCurrentItem(), 89);
  EXPECT_EQ(FirstName(strip), Name(90));
  strip->SendMessage(WM_COMMAND, menu.back().command + 1, 0);
  EXPECT_EQ(strip->GetCurrentItem(), 89) << "command 10951 picks nothing";
  // The strip still shows an item past the menu's, when it is current.
  strip->SetCurrentItem(119);
  EXPECT_EQ(FirstName(strip), Name(120));
}

}  // namespace tickindex_test

namespace tickindex_test {

// The strip's list button shows its second picture while the mouse is over it and its first again once the mouse
// has left, drawn where the two pictures differ.
TEST_F(TickIndexWndTest, TheButtonShowsItsActivePictureUnderTheMouse) {
  ListIndexes(1);
  CTickIndexWnd* strip = OpenStrip(RUNTIME_CLASS(CTickStockIndexWnd));
  ASSERT_NE(strip, nullptr);
  CKVIconButton* button = strip->GetButton();
  ASSERT_NE(button, nullptr);
  CStripButtonIcons icons;
  ASSERT_TRUE(icons.Load("test"));
  // The two pictures as they draw on one background, and the pixels where they differ.
  const auto Drawn = [](const CImageList& images, CBitmap& bitmap, CDC& dc) {
    bitmap.CreateCompatibleBitmap(nullptr, CStripButtonIcons::kSize, CStripButtonIcons::kSize);
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, CStripButtonIcons::kSize, CStripButtonIcons::kSize), RGB(255, 0, 255));
    images.Draw(&dc, 0, CPoint(0, 0));
  };
  CImageList active;
  ASSERT_TRUE(active.Create(GetResBitmapPath(CStripButtonIcons::kActiveBitmap), CStripButtonIcons::kSize,
                            RGB(127, 127, 127)));
  CBitmap restBitmap, activeBitmap;
  CDC rest, hot;
  Drawn(*icons.GetImages(), restBitmap, rest);
  Drawn(active, activeBitmap, hot);
  std::vector<CPoint> differing;
  for (int y = 0; y < CStripButtonIcons::kSize; ++y)
    for (int x = 0; x < CStripButtonIcons::kSize; ++x)
      if (rest.GetPixel(x, y) != hot.GetPixel(x, y) && rest.GetPixel(x, y) != RGB(255, 0, 255) &&
          hot.GetPixel(x, y) != RGB(255, 0, 255))
        differing.emplace_back(x, y);
  ASSERT_FALSE(differing.empty()) << "the two pictures differ somewhere both draw";
  // What the button shows now, pixel by pixel.
  const auto Shows = [&](CDC& picture) {
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(nullptr, CStripButtonIcons::kSize, CStripButtonIcons::kSize);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    if (!button->Printing(&dc, 1, 0, 0)) return false;
    for (const CPoint& p : differing)
      if (dc.GetPixel(p.x, p.y) != picture.GetPixel(p.x, p.y)) return false;
    return true;
  };
  EXPECT_FALSE(button->IsShowingActiveIcon());
  EXPECT_TRUE(Shows(rest));
  button->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(8, 8));
  EXPECT_TRUE(button->IsShowingActiveIcon());
  EXPECT_TRUE(Shows(hot));
  button->SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_FALSE(button->IsShowingActiveIcon()) << "the mouse left the button";
  EXPECT_TRUE(Shows(rest));
}

}  // namespace tickindex_test
