// A window's kept alert marks against the real symbol-alert manager: a title's one mark follows its symbol and
// square (the old symbol let go), and a legend's list registers what came, moves what moved and lets go what
// left, each seen through the manager's own hit tests and counts.
#include "ext/alerts/SymbolAlertRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Wnd.h"

namespace {

const CRect kFirst(10, 10, 18, 18);
const CRect kSecond(40, 10, 48, 18);
const CRect kThird(70, 10, 78, 18);

class SymbolAlertRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(wnd_.Create("AlertHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 100), nullptr, 0));
    hwnd_ = wnd_.GetSafeHwnd();
    for (const char* symbol : {"2330.TW", "2317.TW", "TSE.TW"}) mgr_->AddSymbolAlert(symbol, {"a", "price", 1});
  }
  void TearDown() override {
    mgr_->UnregisterWnd(hwnd_);
    mgr_->ClearAllAlerts();
    wnd_.DestroyWindow();
  }
  // The symbol whose mark the manager finds at a square's middle; empty when none.
  std::string At(const CRect& square) const {
    std::string symbol;
    return mgr_->HitTest(hwnd_, square.CenterPoint(), &symbol) ? symbol : std::string();
  }
  IZRSymbolAlertMgr* mgr_ = GetIZRSymbolAlertMgr();
  CWnd wnd_;
  HWND hwnd_ = nullptr;
};

TEST_F(SymbolAlertRecordTest, OneMarkFollowsItsSymbolAndSquareAndIsDrawn) {
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(nullptr, 100, 30);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  dc.FillSolidRect(CRect(0, 0, 100, 30), RGB(255, 255, 255));
  CSymbolAlertRecord record;
  record.Show(*mgr_, hwnd_, &dc, "2330.TW", kFirst);
  EXPECT_EQ(At(kFirst), "2330.TW");
  EXPECT_NE(dc.GetPixel(kFirst.left + 3, kFirst.top + 3), RGB(255, 255, 255)) << "the mark is drawn";
  EXPECT_TRUE(record.Holds(kFirst.CenterPoint()));
  // The mouse over it makes it hot; painting the same mark again keeps it hot.
  mgr_->OnMouseMove(hwnd_, kFirst.CenterPoint());
  record.Show(*mgr_, hwnd_, nullptr, "2330.TW", kFirst);
  EXPECT_EQ(mgr_->GetHotSymbol(hwnd_), "2330.TW");

  struct Step {
    const char* symbol;
    CRect square;
    const char* atFirst;
    const char* atSecond;
    int squares;
  };
  const Step steps[] = {
      {"2330.TW", kSecond, "", "2330.TW", 1},   // the same symbol moved
      {"2317.TW", kSecond, "", "2317.TW", 1},   // another symbol: the old one let go
      {"2317.TW", CRect(), "", "", 0},          // no room: the square emptied, the symbol kept
      {"2330.TW", kFirst, "2330.TW", "", 1},
  };
  for (const Step& step : steps) {
    record.Show(*mgr_, hwnd_, nullptr, step.symbol, step.square);
    EXPECT_EQ(At(kFirst), step.atFirst) << step.symbol;
    EXPECT_EQ(At(kSecond), step.atSecond) << step.symbol;
    EXPECT_EQ(mgr_->GetSquareCount(hwnd_), step.squares) << step.symbol;
    EXPECT_EQ(record.GetSymbol(), step.symbol);
  }
  record.Release(mgr_, hwnd_);
  EXPECT_EQ(mgr_->GetSquareCount(hwnd_), 0);
  EXPECT_FALSE(record.Holds(kFirst.CenterPoint()));
  record.Release(mgr_, hwnd_);  // nothing kept: harmless
  EXPECT_TRUE(record.GetSymbol().empty());
}

TEST_F(SymbolAlertRecordTest, AListRegistersNewMovesMovedAndLetsGoOfTheLeft) {
  std::vector<SymbolAlertSquare> registered;
  struct Drawing {
    std::vector<SymbolAlertSquare> shown;
    const char* at[3];  // the symbol found at the first, second and third square
  };
  const Drawing drawings[] = {
      {{{"2330.TW", kFirst}, {"2317.TW", kSecond}}, {"2330.TW", "2317.TW", ""}},
      {{{"2330.TW", kFirst}, {"2317.TW", kThird}}, {"2330.TW", "", "2317.TW"}},
      {{{"TSE.TW", kSecond}, {"2317.TW", kThird}}, {"", "TSE.TW", "2317.TW"}},
      {{}, {"", "", ""}},
  };
  for (const Drawing& drawing : drawings) {
    UpdateSymbolAlertSquares(*mgr_, hwnd_, registered, drawing.shown);
    EXPECT_EQ(registered, drawing.shown);
    EXPECT_EQ(mgr_->GetSquareCount(hwnd_), static_cast<int>(drawing.shown.size()));
    const CRect squares[] = {kFirst, kSecond, kThird};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(At(squares[i]), drawing.at[i]) << "square " << i;
  }
  UpdateSymbolAlertSquares(*mgr_, hwnd_, registered, {{"2330.TW", kFirst}, {"TSE.TW", kThird}});
  ReleaseSymbolAlertSquares(mgr_, hwnd_, registered);
  EXPECT_TRUE(registered.empty());
  EXPECT_EQ(mgr_->GetSquareCount(hwnd_), 0);
}

}  // namespace
