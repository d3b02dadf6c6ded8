// The integrated grid's information lists in a real tick pane (offscreen) over a stock fed into the quote store:
// the price's state mark or else the arrow of its move, the limit colours (limit-up winning when a price equals
// both limits), the change's triangle, a short window drawing the rows that fit from the top, the notices that
// repaint the list by their type, and the cursor over the list.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "tick/attr/LeftInfoWnd.h"
#include "tick/attr/RightInfoWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace {

// Colours of the window's colour set the list uses.
constexpr int kInfoEven = 27, kInfoUp = 28, kInfoDown = 29, kInfoAlert = 470;
constexpr int kInfoLimitUpBack = 31, kInfoLimitDownBack = 33;

class PaneInfoWndTest : public TickHostTest {
 protected:
  CPaneInfoWnd* List(const CRuntimeClass* cls, int width, int height) {
    OpenWith(cls, kHostListed);
    auto* list = dynamic_cast<CPaneInfoWnd*>(Hosted());
    EXPECT_NE(list, nullptr);
    if (list == nullptr) return nullptr;
    list->MoveWindow(CRect(0, 0, width, height));
    return list;
  }
  // Prints the list into a bitmap and counts the pixels of a colour inside a rectangle.
  struct Picture {
    CBitmap bitmap;
    CDC dc;
    CBitmap* old = nullptr;
    ~Picture() {
      if (old != nullptr) dc.SelectObject(old);
    }
    int Count(COLORREF colour, const CRect& inside) {
      int n = 0;
      for (int y = inside.top; y < inside.bottom; ++y)
        for (int x = inside.left; x < inside.right; ++x) n += dc.GetPixel(x, y) == colour ? 1 : 0;
      return n;
    }
  };
  static bool Print(CPaneInfoWnd* list, Picture& picture) {
    CRect client;
    list->GetClientRect(&client);
    if (!picture.dc.CreateCompatibleDC(nullptr) || !picture.bitmap.CreateScreenBitmap(client.Width(), client.Height()))
      return false;
    picture.old = picture.dc.SelectObject(&picture.bitmap);
    list->DrawBackground(&picture.dc, 1);
    return true;
  }
  static CRect AreaOf(const CPaneInfoWnd* list, int field) {
    for (const auto& area : list->GetHotAreas())
      if (area.field == field) return area.rect;
    return CRect();
  }
  COLORREF Colour(int index) const { return main.colors.GetColor(index); }
  void Quote(int status, int last, int previous, int reference) {
    CQuoteStore::SetField(kHostListed, kFieldStatus, status);
    CQuoteStore::SetField(kHostListed, kFieldLast, last);
    CQuoteStore::SetField(kHostListed, kFieldPreviousPrice, previous);
    CQuoteStore::SetField(kHostListed, kFieldReference, reference);
    CQuoteStore::SetField(kHostListed, kFieldChange, last - reference);
    Pane()->GetStockKey()->UpdateQuote();
  }
};

TEST_F(PaneInfoWndTest, ThePriceShowsItsStateMarkAndOnlyWithoutOneTheArrowOfItsMove) {
  CPaneInfoWnd* list = List(RUNTIME_CLASS(CLeftInfoWnd), 200, 200);
  ASSERT_NE(list, nullptr);
  const struct {
    int status, last, previous;
    int markColour;    // a colour the mark draws in (-1: none of the marks' colours)
    bool upArrow;      // pixels of the rise colour in the cell (the price itself sits on the reference)
  } cases[] = {
      {0, 60000, 59900, -1, true},
      {1, 60000, 59900, -1, false},           // "s" in the unchanged colour, no arrow
      {2, 60000, 59900, kInfoAlert, false},  // "!" in the alert colour
      {0, 60000, 60100, kInfoDown, false},    // a fall: the down arrow
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    Quote(c.status, c.last, c.previous, c.last);
    Picture picture;
    ASSERT_TRUE(Print(list, picture));
    const CRect price = AreaOf(list, kFieldLast);
    ASSERT_FALSE(price.IsRectEmpty());
    EXPECT_EQ(picture.Count(Colour(kInfoUp), price) > 0, c.upArrow) << c.previous;
    if (c.markColour >= 0) {
      EXPECT_GT(picture.Count(Colour(c.markColour), price), 0);
    }
    // The value itself is at the reference: the unchanged colour.
    EXPECT_GT(picture.Count(Colour(kInfoEven), price), 0);
  }
}

TEST_F(PaneInfoWndTest, APriceAtBothLimitsTakesTheLimitUpColoursAndAChangeItsTriangle) {
  CPaneInfoWnd* list = List(RUNTIME_CLASS(CLeftInfoWnd), 200, 200);
  ASSERT_NE(list, nullptr);
  const struct {
    int limitUp, limitDown;
    int back;
  } cases[] = {{66000, 66000, kInfoLimitUpBack}, {66000, 54000, kInfoLimitUpBack}, {70000, 66000, kInfoLimitDownBack}};
  for (const auto& c : cases) {
    CQuoteStore::SetField(kHostListed, kFieldLimitUp, c.limitUp);
    CQuoteStore::SetField(kHostListed, kFieldLimitDown, c.limitDown);
    Quote(0, 66000, 66000, 60000);
    Picture picture;
    ASSERT_TRUE(Print(list, picture));
    const CRect price = AreaOf(list, kFieldLast);
    ASSERT_FALSE(price.IsRectEmpty());
    const int other = c.back == kInfoLimitUpBack ? kInfoLimitDownBack : kInfoLimitUpBack;
    EXPECT_GT(picture.Count(Colour(c.back), price), 0) << c.limitUp << " " << c.limitDown;
    EXPECT_EQ(picture.Count(Colour(other), price), 0) << c.limitUp << " " << c.limitDown;
    // A rise of 60.00: the change in the rise colour with its triangle left of the text.
    const CRect change = AreaOf(list, kFieldChange);
    ASSERT_FALSE(change.IsRectEmpty());
    EXPECT_GT(picture.Count(Colour(kInfoUp), change), 0);
  }
}

TEST_F(PaneInfoWndTest, AShortListDrawsTheRowsThatFitFromTheTop) {
  CPaneInfoWnd* list = List(RUNTIME_CLASS(CRightInfoWnd), 200, 400);
  ASSERT_NE(list, nullptr);
  Picture tall;
  ASSERT_TRUE(Print(list, tall));
  ASSERT_EQ(list->GetHotAreas().size(), 6u);
  const int rowHeight = list->GetHotAreas()[0].rect.Height();
  // Plenty of room: the rows one row height apart at most, centred as a block.
  const int step = list->GetHotAreas()[1].rect.top - list->GetHotAreas()[0].rect.top;
  EXPECT_EQ(step, 2 * rowHeight);
  const int blockHeight = 6 * rowHeight + 5 * rowHeight;
  EXPECT_NEAR(list->GetHotAreas()[0].rect.top, (400 - 2 - blockHeight) / 2, 2);
  for (const auto& [rows, fields] : {std::pair{3, std::vector<int>{8, 9, 7}}, std::pair{1, std::vector<int>{8}}}) {
    list->MoveWindow(CRect(0, 0, 200, rows * rowHeight + 2));
    Picture picture;
    ASSERT_TRUE(Print(list, picture));
    std::vector<int> drawn;
    for (const auto& area : list->GetHotAreas()) drawn.push_back(area.field);
    EXPECT_EQ(drawn, fields) << rows;
  }
}

TEST_F(PaneInfoWndTest, NoticesRepaintByTheirTypeAndTheCursorIsTheArrowAwayFromAValue) {
  CPaneInfoWnd* list = List(RUNTIME_CLASS(CLeftInfoWnd), 200, 200);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetDepthTickKind(), -1) << "a stock keeps no series of its own";
  int invalidated = 0;
  const HWND hwnd = list->GetSafeHwnd();
  CWnd::SetInvalidateObserver([&](HWND window, const CRect&) { invalidated += window == hwnd ? 1 : 0; });
  const uint16_t bookKind = 1;
  const struct {
    int type;
    const void* payload;
    int concerned;
    bool repaints;
  } cases[] = {
      {kHqsQuote, kHostListed, 1, true},   {kHqsTick, kHostListed, 1, true},
      {kHqsQuote, kHostListed, 0, false},  // not the list's symbol
      {kTickNotifySymbol, kHostListed, 1, false},
      {kTickNotifyInfoData, &bookKind, 1, false},  // a book notice, and the stock has no book
      {kHqsFixPage, kHostListed, 1, false},
  };
  for (const auto& c : cases) {
    invalidated = 0;
    list->OnDataNotify(c.type, c.payload, c.concerned);
    EXPECT_EQ(invalidated > 0, c.repaints) << c.type << " " << c.concerned;
  }
  CWnd::SetInvalidateObserver(nullptr);
  SetCursor(nullptr);
  list->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
}

}  // namespace
