// The cheque-rate time-and-sales list in a tick pane (offscreen): the record columns of the family, a record
// routed away by a later one shown as one row in the later one's colour and values, the filter text and class
// messages, the parameter text, and a picture.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/WindowPixels.h"
#include "platform/ui/testing/Spin.h"
#include "tick/TickModuleConstants.h"
#include "tick/TickTSModuleWnd.h"
#include "tick/tests/ShownPixels.h"
#include "tick/tests/TickHostFixture.h"

namespace {

constexpr const char* kFamily = "SIRQ2.TW";
constexpr int kFamilyDecimals = 4;

// One record of the family: its time, id, kind, class, number, status, rate and amount.
struct Record {
  int seconds;
  int id;
  int kind;
  int cls;
  int ranged;
  int status;
  int rate;
  int amount;
};

class TickTSModuleTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    CStockAttr attr(kFamily, 1, CTSModuleFilter::kFamilySymbolType);
    attr.SetDecimalPt(kFamilyDecimals);
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kFamily, "SIRQ2", kFamily), attr);
    CQuoteStore::SetField(kFamily, kFieldTradeUnit, 10000);
  }
  static void Add(const Record& r) {
    QuoteFields tick;
    tick[kTSCodeTime].number = r.seconds;
    tick[CTickTSModuleWnd::kCodeId].number = r.id;
    tick[CTickTSModuleWnd::kCodeKind].number = r.kind;
    tick[CTickTSModuleWnd::kCodeClass].number = r.cls;
    tick[CTickTSModuleWnd::kCodeRanged].number = r.ranged;
    tick[CTickTSModuleWnd::kCodeStatus].number = r.status;
    tick[kTSCodePrice].number = r.rate;
    tick[kTSCodeVolume].number = r.amount;
    CQuoteStore::AddTick(kFamily, kTickFreqTrade, tick);
  }
  void Host(int height = 300) {
    OpenWith(RUNTIME_CLASS(CTickTSModuleWnd), kFamily);
    list = dynamic_cast<CTickTSModuleWnd*>(Hosted());
    ASSERT_NE(list, nullptr);
    list->MoveWindow(CRect(0, 0, 600, height));
  }
  // The record ids of the rows shown.
  std::vector<int> ShownIds() const {
    std::vector<int> ids;
    for (int entry : list->GetShownList())
      ids.push_back(list->GetStockKey()->GetTickField(kTickFreqTrade, entry, CTickTSModuleWnd::kCodeId));
    return ids;
  }

  CTickTSModuleWnd* list = nullptr;
};

TEST_F(TickTSModuleTest, ARecordRoutedAwayLaterIsOneRowInTheLaterRecordsColourAndValues) {
  Add({32400, 7, 1, 1, 30, 0, 12345, 500});
  Add({32700, 7, 1, 1, 30, 2, 13000, 800});  // routes record 7 away at 09:05
  Add({33000, 8, 2, 2, 60, 0, 11111, 300});
  Host();
  // The family's columns: time, kind, class, number, amount, rate, status.
  ASSERT_EQ(list->GetColumnCount(), 7);
  EXPECT_EQ(list->GetColumnCodes()[6], CTickTSModuleWnd::kCodeStatus);
  EXPECT_EQ(ShownIds(), (std::vector<int>{7, 8}));
  const struct {
    int row;
    int code;
    std::string text;
  } cells[] = {
      {0, kTSCodeTime, "09:00:00"},  // the row's own time
      {0, CTickTSModuleWnd::kCodeStatus, LoadString(60192) + "(09:05:00)"},
      {0, kTSCodePrice, "130.0000"},  // the later record's rate: 13000 x 100 / 10^4
      {0, kTSCodeVolume, "8.00"},     // and its amount: 800 x 10000 / 10^6
      {0, CTickTSModuleWnd::kCodeKind, LoadString(60170)},
      {1, CTickTSModuleWnd::kCodeStatus, LoadString(60190)},
      {1, CTickTSModuleWnd::kCodeClass, LoadString(60181)},
      {1, CTickTSModuleWnd::kCodeRanged, "60"},
      {1, kTSCodePrice, "111.1100"},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(std::to_string(c.row) + ":" + std::to_string(c.code));
    EXPECT_EQ(list->GetModuleCellText(c.row, c.code), c.text);
  }
  list->FindRowPartner(list->GetShownList()[0]);
  EXPECT_EQ(list->GetRowStatus(), 2);
  EXPECT_EQ(list->GetRowPartner(), 1);
  // Painted: the first row on the routed colour, the second (status 0 at an odd position) on 384.
  ShownPixels shown;
  ASSERT_TRUE(shown.Take(list));
  CDC& dc = shown.dc;
  const CRect area = list->GetRowAreaRect(nullptr, FALSE);
  const int rowHeight = list->GetRowHeight() + CTickTSModuleWnd::kExtraHeight;
  // Near the rows' right end, past every text; the two colours differ, so the check tells the rows apart.
  const int x = area.right - 4;
  ASSERT_NE(list->GetColorSet()->GetColor(CTSModuleFilter::kColourStatus2),
            list->GetColorSet()->GetColor(CTSModuleFilter::kColourStatus0Odd));
  EXPECT_EQ(dc.GetPixel(x, area.top + rowHeight / 2), list->GetColorSet()->GetColor(CTSModuleFilter::kColourStatus2));
  EXPECT_EQ(dc.GetPixel(x, area.top + rowHeight + rowHeight / 2),
            list->GetColorSet()->GetColor(CTSModuleFilter::kColourStatus0Odd));
  EXPECT_TRUE(RenderToPng(list, testing::TempDir() + "ts-module-list.png"));
}

TEST_F(TickTSModuleTest, TheFilterAndClassMessagesChooseTheRows) {
  Add({32400, 1, 1, 1, 10, 0, 12000, 100});
  Add({32410, 2, 3, 2, 20, 0, 12000, 100});
  Add({32420, 3, 2, 1, 40, 0, 12000, 100});   // number past 30
  Add({32430, 4, 9, 1, 15, 0, 12000, 100});   // a kind no filter lets pass
  Add({32440, 5, 3, 1, 25, 1, 12000, 100});   // status 1
  Add({32450, 5, 3, 1, 25, 2, 12000, 100});   // routes record 5 away
  Host();
  EXPECT_EQ(ShownIds(), (std::vector<int>{1, 2, 3}));
  const struct {
    const char* text;
    int low, high, kinds, cls, mode;
    std::vector<int> ids;
  } filters[] = {
      {"0,1,30-1,3-0,0", 1, 30, (1 << 1) | (1 << 3), 0, 1, {5}},      // mode 1: the waiting record per routed one
      {"0,1,30-1,3-2,1", 1, 30, (1 << 1) | (1 << 3), 2, 0, {2}},
      {"0,1,180-1,2,3-1,1", 1, 180, (1 << 1) | (1 << 2) | (1 << 3), 1, 0, {1, 3}},
      {"", 1, 180, (1 << 1) | (1 << 2) | (1 << 3), 1, 0, {1, 3}},     // empty: nothing changes
  };
  for (const auto& f : filters) {
    SCOPED_TRACE(f.text);
    EXPECT_EQ(list->SendMessage(WM_CHEQUERATE_SETTINGS, 0, reinterpret_cast<LPARAM>(f.text)), 1);
    const CTSModuleFilter& filter = list->GetFilter();
    EXPECT_EQ(filter.GetRangeLow(), f.low);
    EXPECT_EQ(filter.GetRangeHigh(), f.high);
    EXPECT_EQ(filter.GetKindMask(), f.kinds);
    EXPECT_EQ(filter.GetClassFilter(), f.cls);
    EXPECT_EQ(filter.GetStatusMode(), f.mode);
    EXPECT_EQ(ShownIds(), f.ids);
  }
  // The class message: class 2 alone, then a class out of range lets every class pass.
  EXPECT_EQ(list->SendMessage(WM_TSMODULE_CLASS, 2, 0), 1);
  EXPECT_EQ(ShownIds(), (std::vector<int>{2}));
  EXPECT_EQ(list->SendMessage(WM_TSMODULE_CLASS, 7, 0), 1);
  EXPECT_EQ(list->GetFilter().GetClassFilter(), 0);
  EXPECT_EQ(ShownIds(), (std::vector<int>{1, 2, 3}));
}

TEST_F(TickTSModuleTest, TheParameterTextKeepsKindsAndClass) {
  Add({32400, 1, 1, 1, 10, 0, 12000, 100});
  Add({32410, 2, 5, 2, 20, 0, 12000, 100});
  Host();
  ASSERT_TRUE(list->ApplyFilterText("0,1,180-1-2,1"));
  EXPECT_EQ(list->GetParamText(), "2&2");
  EXPECT_TRUE(list->RestoreParamText("63&2"));
  EXPECT_EQ(list->GetFilter().GetKindMask(), 63);
  EXPECT_EQ(list->GetFilter().GetClassFilter(), 2);
  EXPECT_EQ(ShownIds(), (std::vector<int>{2}));
  EXPECT_FALSE(list->RestoreParamText("63"));  // without '&' nothing changes
  EXPECT_EQ(list->GetParamText(), "63&2");
}

TEST_F(TickTSModuleTest, NewRecordsAtTheNewestRowMoveTheRowsByTheirTallerHeight) {
  constexpr int kPage = 8;
  for (int i = 0; i < 30; ++i) Add({32400 + i, i + 1, 1 + i % 5, 1 + i % 2, 30, 0, 12000 + i, 100});
  Host();
  const int pitch = list->GetRowHeight() + CTickTSModuleWnd::kExtraHeight;
  const int height = 2 + list->GetTitleHeight() + CTickTSModuleWnd::kExtraHeight + kPage * pitch + pitch / 2;
  // Alone below the pane's title strip, as in its module: the window system moves the pixels of a window no
  // visible sibling overlaps.
  list->MoveWindow(CRect(0, 80, 600, 80 + height));
  for (int kind = 0; kind < 64; ++kind)
    if (CTickChildWnd* other = Pane()->GetChild(kind); other != nullptr && other != list) other->ShowWindow(SW_HIDE);
  SCROLLINFO info;
  ASSERT_TRUE(list->GetScrollBar()->GetScrollInfo(&info, SIF_ALL));
  ASSERT_EQ(static_cast<int>(info.nPage), kPage);
  ShownPixels shown;
  ASSERT_TRUE(shown.Take(list));
  std::vector<CRect> marked;
  const HWND hwnd = list->GetSafeHwnd();
  CWnd::SetInvalidateObserver([&](HWND h, const CRect& r) {
    if (h == hwnd) marked.push_back(r);
  });
  for (int i = 30; i < 32; ++i) Add({32400 + i, i + 1, 1, 1, 30, 0, 12000 + i, 100});
  Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kFamily));
  // A notice without new records paints nothing.
  Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kFamily));
  CWnd::SetInvalidateObserver(nullptr);
  EXPECT_EQ(list->GetShownCount(), 32);
  ASSERT_EQ(marked.size(), 1u);
  EXPECT_EQ(marked[0].Height(), 2 * pitch);
  EXPECT_EQ(marked[0].bottom, list->GetRowAreaRect(nullptr, TRUE).top + kPage * pitch);
}

TEST_F(TickTSModuleTest, ASymbolWithoutTheNumberFieldListsNothing) {
  for (int i = 0; i < 5; ++i) {
    QuoteFields tick;
    tick[kTSCodeTime].number = 36000 + i;
    tick[kTSCodePrice].number = 58000;
    CQuoteStore::AddTick(kHostListed, kTickFreqTrade, tick);
  }
  OpenWith(RUNTIME_CLASS(CTickTSModuleWnd), kHostListed);
  list = dynamic_cast<CTickTSModuleWnd*>(Hosted());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetShownCount(), 0);
  EXPECT_EQ(list->GetColumnCount(), 6);  // a stock keeps the base's first set
}

}  // namespace
