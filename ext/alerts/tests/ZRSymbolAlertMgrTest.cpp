// The symbol-alert manager over a real offscreen window: alerts kept per symbol without case, marks drawn only
// for symbols with alerts, hit tests, the hot mark following the mouse, clicks, tips, and a window's squares
// dropped and the window forgotten.
#include "ext/alerts/ZRSymbolAlertMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Wnd.h"

namespace {

// Every test starts with two registered squares, 2330.TW above 0050.TW, and no alerts; a test adds
// the alerts it needs. The manager comes from a global getter and is not owned here, so whatever a
// test leaves in it has to be taken out again in TearDown.
class ZRSymbolAlertMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wnd_.Create("AlertHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    hwnd_ = wnd_.GetSafeHwnd();
    mgr_->RegisterSymbol(hwnd_, "2330.TW", CRect(10, 10, 18, 18));
    mgr_->RegisterSymbol(hwnd_, "0050.TW", CRect(10, 30, 18, 38));
  }
  void TearDown() override {
    // The window is unregistered while its handle is still valid, before DestroyWindow. A test may
    // already have unregistered it, so this can be the second call.
    mgr_->UnregisterWnd(hwnd_);
    mgr_->ClearAllAlerts();
    // The handler set by a test captures that test's local vectors by reference, and these are
    // gone by now.
    mgr_->SetClickHandler(nullptr);
    wnd_.DestroyWindow();
  }
  // The colour at the middle of a square after drawing the symbol's mark into a white picture.
  COLORREF MarkColour(const std::string& symbol, const CRect& square, BOOL* drawn) {
    // Declared before the DC so that it is destroyed after it; the DC still has it selected when
    // the function returns.
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(nullptr, 40, 40);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, 40, 40), RGB(255, 255, 255));
    *drawn = mgr_->DrawMark(hwnd_, dc, symbol, square);
    // The squares are 8 pixels wide, so an offset of 4 is the middle: (14, 14) for the one at (10,
    // 10). A pixel still white means nothing was painted there.
    return dc.GetPixel(square.left + 4, square.top + 4);
  }
  IZRSymbolAlertMgr* mgr_ = GetIZRSymbolAlertMgr();
  CWnd wnd_;
  HWND hwnd_ = nullptr;
};

TEST_F(ZRSymbolAlertMgrTest, AlertsAreKeptPerSymbolWithoutCase) {
  EXPECT_FALSE(mgr_->HasAlerts("2330.TW"));
  mgr_->AddSymbolAlert("2330.tw", {"AL000134.TW", "first", 1});
  mgr_->AddSymbolAlert("2330.TW", {"AL000135.TW", "second", 2});
  EXPECT_TRUE(mgr_->HasAlerts("2330.Tw"));
  // The alert added last comes first, and both spellings of the symbol fill one list.
  EXPECT_EQ(mgr_->GetAlerts("2330.TW"),
            (std::vector<ZRSymbolAlert>{{"AL000135.TW", "second", 2}, {"AL000134.TW", "first", 1}}));
  EXPECT_FALSE(mgr_->HasAlerts("0050.TW"));
  mgr_->ClearSymbolAlerts("2330.TW");
  EXPECT_FALSE(mgr_->HasAlerts("2330.TW"));
  EXPECT_TRUE(mgr_->GetAlerts("2330.TW").empty());
}

TEST_F(ZRSymbolAlertMgrTest, APageOfASymbolsAlertsStartsFromTheNewest) {
  // Newest first the ids read 5, 4, 3, 2, 1. Start 3 with count 10 therefore gives 2 and 1, cut
  // off at the end of the list, while a start at or past the end, a negative start or a zero count
  // gives an empty page.
  for (int i = 1; i <= 5; ++i) mgr_->AddSymbolAlert("2330.TW", {std::to_string(i), "text", i});
  EXPECT_EQ(mgr_->GetAlertCount("2330.tw"), 5);
  EXPECT_EQ(mgr_->GetAlertCount("0050.TW"), 0);
  struct Case {
    int start;
    int count;
    std::vector<std::string> ids;
  };
  for (const Case& c : {Case{0, 2, {"5", "4"}}, Case{3, 10, {"2", "1"}}, Case{4, 1, {"1"}}, Case{5, 3, {}},
                        Case{-1, 3, {}}, Case{0, 0, {}}}) {
    std::vector<std::string> ids;
    for (const ZRSymbolAlert& alert : mgr_->GetAlertPage("2330.TW", c.start, c.count)) ids.push_back(alert.alertId);
    EXPECT_EQ(ids, c.ids) << c.start << " " << c.count;
  }
  EXPECT_TRUE(mgr_->GetAlertPage("0050.TW", 0, 3).empty());
}

TEST_F(ZRSymbolAlertMgrTest, MarksAreDrawnHitAndFollowedOnlyForSymbolsWithAlerts) {
  mgr_->AddSymbolAlert("2330.TW", {"AL000134.TW", "漲幅超過 5%", 1});
  const CRect square(10, 10, 18, 18);
  BOOL drawn = FALSE;
  const COLORREF cold = MarkColour("2330.TW", square, &drawn);
  EXPECT_TRUE(drawn);
  EXPECT_NE(cold, RGB(255, 255, 255));
  MarkColour("0050.TW", CRect(10, 30, 18, 38), &drawn);
  EXPECT_FALSE(drawn) << "no alerts, no mark";

  struct Case {
    CPoint point;
    bool hit;
  };
  // The left and top edges belong to the square and the right and bottom ones do not: x = 17 hits
  // and x = 18 misses.
  for (const Case& c : {Case{CPoint(10, 10), true}, Case{CPoint(17, 17), true}, Case{CPoint(18, 10), false},
                        Case{CPoint(12, 32), false} /* 0050 has no alerts */, Case{CPoint(100, 90), false}}) {
    std::string symbol;
    EXPECT_EQ(mgr_->HitTest(hwnd_, c.point, &symbol), c.hit ? TRUE : FALSE) << c.point.x << "," << c.point.y;
    if (c.hit) { EXPECT_EQ(symbol, "2330.TW"); }
  }

  // The hot mark follows the mouse and leaves with it; hot draws in its own colour.
  mgr_->OnMouseMove(hwnd_, CPoint(12, 12));
  EXPECT_EQ(mgr_->GetHotSymbol(hwnd_), "2330.TW");
  const COLORREF hot = MarkColour("2330.TW", square, &drawn);
  EXPECT_NE(hot, cold);
  // This point lies in the registered square of 0050.TW, but a symbol without alerts cannot become
  // hot, so the move only cools 2330.TW.
  mgr_->OnMouseMove(hwnd_, CPoint(12, 32));
  EXPECT_EQ(mgr_->GetHotSymbol(hwnd_), "");
  mgr_->OnMouseMove(hwnd_, CPoint(12, 12));
  mgr_->OnMouseLeave(hwnd_);
  EXPECT_EQ(mgr_->GetHotSymbol(hwnd_), "");
  EXPECT_EQ(MarkColour("2330.TW", square, &drawn), cold);

  // Clicks reach the handler only on a mark; tips give the texts newest first.
  std::vector<std::string> clicked;
  // Keeps the window and point handed to the handler, to show that the click arrives with its own
  // position and not the square's corner.
  std::vector<std::pair<HWND, CPoint>> clickedAt;
  mgr_->SetClickHandler([&](HWND wnd, const std::string& s, CPoint point) {
    clicked.push_back(s);
    clickedAt.emplace_back(wnd, point);
  });
  EXPECT_TRUE(mgr_->OnClick(hwnd_, CPoint(12, 13)));
  EXPECT_FALSE(mgr_->OnClick(hwnd_, CPoint(12, 32)));
  EXPECT_EQ(clicked, std::vector<std::string>{"2330.TW"});
  EXPECT_EQ(clickedAt, (std::vector<std::pair<HWND, CPoint>>{{hwnd_, CPoint(12, 13)}}));
  mgr_->AddSymbolAlert("2330.TW", {"AL000135.TW", "跌幅超過 3%", 2});
  std::string tip;
  EXPECT_TRUE(mgr_->GetTipText(hwnd_, CPoint(12, 12), tip));
  // The texts are joined by a line break, with none after the last.
  EXPECT_EQ(tip, "跌幅超過 3%\r\n漲幅超過 5%");
  EXPECT_FALSE(mgr_->GetTipText(hwnd_, CPoint(12, 32), tip));
}

TEST_F(ZRSymbolAlertMgrTest, SquaresAreDroppedAndWindowsForgotten) {
  mgr_->AddSymbolAlert("2330.TW", {"AL000134.TW", "x", 1});
  EXPECT_TRUE(mgr_->IsRegistered(hwnd_));
  EXPECT_EQ(mgr_->GetSquareCount(hwnd_), 2);
  mgr_->RegisterSymbol(hwnd_, "2330.tw", CRect(50, 50, 58, 58));
  EXPECT_EQ(mgr_->GetSquareCount(hwnd_), 2) << "one square per symbol: it moved";
  // The symbol argument may be null when only the hit itself matters. The old place no longer
  // answers because the second registration, though spelled in lower case, replaced the first.
  EXPECT_FALSE(mgr_->HitTest(hwnd_, CPoint(12, 12), nullptr));
  EXPECT_TRUE(mgr_->HitTest(hwnd_, CPoint(52, 52), nullptr));
  mgr_->OnMouseMove(hwnd_, CPoint(52, 52));
  // An ASSERT, since the later check for an empty hot symbol would prove nothing if the mark had
  // never become hot.
  ASSERT_EQ(mgr_->GetHotSymbol(hwnd_), "2330.TW");
  // One symbol forgotten: its square and its hot state go, the other symbol's square stays.
  mgr_->UnregisterSymbol(hwnd_, "2330.tw");
  // The square left is that of 0050.TW.
  EXPECT_EQ(mgr_->GetSquareCount(hwnd_), 1);
  EXPECT_EQ(mgr_->GetHotSymbol(hwnd_), "");
  EXPECT_FALSE(mgr_->HitTest(hwnd_, CPoint(52, 52), nullptr));
  mgr_->RegisterSymbol(hwnd_, "2330.TW", CRect(50, 50, 58, 58));
  // Clearing drops the squares of both symbols but keeps the window known to the manager; only
  // UnregisterWnd below makes it forgotten.
  mgr_->ClearSquares(hwnd_);
  EXPECT_TRUE(mgr_->IsRegistered(hwnd_));
  EXPECT_EQ(mgr_->GetSquareCount(hwnd_), 0);
  EXPECT_EQ(mgr_->GetHotSymbol(hwnd_), "");
  EXPECT_FALSE(mgr_->HitTest(hwnd_, CPoint(52, 52), nullptr));
  mgr_->UnregisterWnd(hwnd_);
  EXPECT_FALSE(mgr_->IsRegistered(hwnd_));
  EXPECT_FALSE(mgr_->OnClick(hwnd_, CPoint(52, 52)));
  // A null window is ignored and leaves no entry behind.
  mgr_->RegisterSymbol(nullptr, "2330.TW", CRect(0, 0, 8, 8));
  EXPECT_FALSE(mgr_->IsRegistered(nullptr));
}

}  // namespace
