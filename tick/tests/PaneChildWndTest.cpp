// The pane child window in its two hosts: a real tick pane on a page in a main frame (offscreen) and a
// mini-trade quote window standing in for the class that comes later; what each host answers, what a window
// with neither answers, and where a double click on a price goes.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/DC.h"
#include "tick/PaneChildWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

constexpr const char* kPaneChildSymbol = "2330.TW";
constexpr const char* kPaneChildMiniSymbol = "2317.TW";

// A child window with a price item everywhere.
class CPaneChildPriceWnd : public CPaneChildWnd {
  DECLARE_DYNCREATE(CPaneChildPriceWnd, CPaneChildWnd)
  PaneChildItem GetItemAt(CPoint /*point*/) const override { return {TRUE, kFieldLast}; }
};

// The mini-trade quote window: its own key, settings, drawing context and colours, and an order entry that
// records what it is handed.
class CPaneChildMiniTradeWnd : public CWnd, public IMiniTradeQuoteHost, public IMiniTradeOrderEntryHost {
 public:
  CStockKey* GetStockKey() const override { return const_cast<CStockKey*>(&key); }
  CTickModeData* GetModeData() const override { return const_cast<CTickModeData*>(&data); }
  CDC* GetPaneDC(int /*cx*/, int /*cy*/, BOOL /*flag*/) override { return &dc; }
  CColorSet* GetColorSet() const override { return const_cast<CColorSet*>(&colors); }
  BOOL SendToOrderEntry(CStockKey* sent, int field, BOOL queryOnly) override {
    entries.push_back({sent == &key, field, queryOnly});
    return accept;
  }
  CStockKey key{CStockAttr(kPaneChildMiniSymbol, 1, 1)};
  CTickModeData data;
  CDC dc;
  CColorSet colors;
  std::vector<std::vector<int>> entries;
  BOOL accept = FALSE;
};

class PaneChildWndTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    ASSERT_TRUE(CTickPaneWnd::Register());
    ASSERT_TRUE(RegisterTickModeDataClass());
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kPaneChildSymbol, "2330", kPaneChildSymbol),
                           CStockAttr(kPaneChildSymbol, 1, 1));
    Open({{PM_TICK}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CTickModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
      ASSERT_NE(data, nullptr);
      data->SetSymbolID(kPaneChildSymbol, TRUE, 0);
    });
    pane = dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane());
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(pane->GetStockKey(), nullptr);
    ASSERT_TRUE(mini.Create(std::string(), "mini", WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0));
    ASSERT_TRUE(bare.Create(std::string(), "bare", WS_VISIBLE, CRect(0, 0, 200, 200), nullptr, 0));
  }
  void TearDown() override {
    for (auto& wnd : made) {
      if (wnd->GetSafeHwnd() != nullptr) wnd->DestroyWindow();
    }
    made.clear();
    mini.DestroyWindow();
    bare.DestroyWindow();
    PageWindowTestBase::TearDown();
    RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CPlaceholderPaneWnd));
    CQuoteStore::Clear();
  }
  // A window of the class under the parent (through a plain holder window when asked).
  template <class T>
  T* MakeIn(CWnd* parent, bool throughHolder, CWnd** holderOut = nullptr) {
    if (throughHolder) {
      auto holder = std::make_unique<CWnd>();
      EXPECT_TRUE(holder->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), parent, 7));
      parent = holder.get();
      if (holderOut != nullptr) *holderOut = parent;
      made.push_back(std::move(holder));
    }
    auto child = std::make_unique<T>();
    EXPECT_TRUE(child->CreateInPane(parent, 9));
    T* result = child.get();
    made.insert(made.begin(), std::move(child));
    return result;
  }

  CTickPaneWnd* pane = nullptr;
  CPaneChildMiniTradeWnd mini;
  CWnd bare;
  std::vector<std::unique_ptr<CWnd>> made;
};

TEST_F(PaneChildWndTest, AnswersComeFromTheFirstHostUpTheParents) {
  CWnd* holder = nullptr;
  CPaneChildWnd* inTick = MakeIn<CPaneChildWnd>(pane, true, &holder);
  EXPECT_EQ(inTick->GetStockKey(), pane->GetStockKey());
  EXPECT_EQ(inTick->GetModeData(), pane->GetTickModeData());
  EXPECT_EQ(inTick->GetColorSet(), GetWndColorSet(pane));
  EXPECT_NE(inTick->GetColorSet(), nullptr);
  // The pane's shared off-screen picture: what is drawn through the child's context is there for the pane's next
  // context on it (each call makes a new context, so the two are compared by their picture, not their address).
  CDC* childDC = inTick->GetPaneDC(40, 30, TRUE);
  ASSERT_NE(childDC, nullptr);
  childDC->FillSolidRect(CRect(0, 0, 40, 30), RGB(12, 34, 56));
  CDC* paneDC = CPaneWnd::GetMemDC(40, 30, TRUE);
  ASSERT_NE(paneDC, nullptr);
  EXPECT_EQ(paneDC->GetPixel(39, 29), RGB(12, 34, 56));
  EXPECT_TRUE(inTick->IsInTickPane());
  EXPECT_EQ(inTick->GetOwningTickPane(), pane);
  CWnd* below = nullptr;
  EXPECT_EQ(inTick->FindOwnerPane(&below), pane);
  EXPECT_EQ(below, holder);

  // In a mini-trade quote window (a tick pane is nowhere above): its own key, settings, context and colours.
  CPaneChildWnd* inMini = MakeIn<CPaneChildWnd>(&mini, true);
  EXPECT_EQ(inMini->GetStockKey(), &mini.key);
  EXPECT_EQ(inMini->GetModeData(), &mini.data);
  EXPECT_EQ(inMini->GetColorSet(), &mini.colors);
  EXPECT_EQ(inMini->GetPaneDC(40, 30, TRUE), &mini.dc);
  EXPECT_FALSE(inMini->IsInTickPane());
  EXPECT_EQ(inMini->GetOwningTickPane(), nullptr);

  // Neither host: nothing.
  CPaneChildWnd* alone = MakeIn<CPaneChildWnd>(&bare, true);
  EXPECT_EQ(alone->GetStockKey(), nullptr);
  EXPECT_EQ(alone->GetModeData(), nullptr);
  EXPECT_EQ(alone->GetColorSet(), nullptr);
  EXPECT_EQ(alone->GetPaneDC(40, 30, TRUE), nullptr);
  EXPECT_FALSE(alone->IsInTickPane());
  below = &bare;
  EXPECT_EQ(alone->FindOwnerPane(&below), nullptr);
  EXPECT_EQ(below, &bare);

  // Before the window exists the owner given by SetOwnerWnd starts the walk.
  CPaneChildWnd unmade;
  EXPECT_EQ(unmade.GetStockKey(), nullptr);
  unmade.SetOwnerWnd(holder);
  EXPECT_EQ(unmade.GetOwnerPane(), holder);
  EXPECT_EQ(unmade.GetStockKey(), pane->GetStockKey());
  unmade.SetOwnerWnd(&mini);
  EXPECT_EQ(unmade.GetModeData(), &mini.data);
}

TEST_F(PaneChildWndTest, KeepsNoDrawingTools) {
  CPaneChildWnd* child = MakeIn<CPaneChildWnd>(pane, false);
  EXPECT_FALSE(child->IsToolUsable(-1));
  EXPECT_EQ(child->GetParentPane(), nullptr);
  const PaneChildItem item = child->GetItemAt(CPoint(5, 5));
  EXPECT_FALSE(item.found);
  EXPECT_EQ(item.field, 1);
  // The base finds no item, so a click hands nothing anywhere.
  main.acceptPrice = TRUE;
  EXPECT_FALSE(child->HandleItemClick(CPoint(5, 5), FALSE));
  EXPECT_TRUE(main.prices.empty());
}

TEST_F(PaneChildWndTest, PriceClickGoesToTheTickPanesOrderPaneOrTheMiniTradeEntry) {
  const struct {
    BOOL accept;
    BOOL queryOnly;
    BOOL result;
    bool synced;
  } rows[] = {
      // The trade side refuses: no linked symbol changes.
      {FALSE, FALSE, FALSE, false},
      {TRUE, TRUE, TRUE, false},
      {TRUE, FALSE, TRUE, true},
  };
  CPaneChildWnd* inTick = MakeIn<CPaneChildPriceWnd>(pane, false);
  CPaneChildWnd* inMini = MakeIn<CPaneChildPriceWnd>(&mini, true);
  CPaneChildWnd* alone = MakeIn<CPaneChildPriceWnd>(&bare, false);
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.accept << row.queryOnly);
    main.prices.clear();
    page->synced.clear();
    main.acceptPrice = row.accept;
    EXPECT_EQ(inTick->HandleItemClick(CPoint(3, 3), row.queryOnly), row.result);
    EXPECT_EQ(main.prices, (std::vector<std::vector<int>>{{kFieldLast, row.queryOnly, -1}}));
    EXPECT_EQ(page->synced, row.synced ? std::vector<std::string>{kPaneChildSymbol} : std::vector<std::string>{});

    mini.entries.clear();
    mini.accept = row.accept;
    EXPECT_EQ(inMini->HandleItemClick(CPoint(3, 3), row.queryOnly), row.result);
    EXPECT_EQ(mini.entries, (std::vector<std::vector<int>>{{1, kFieldLast, row.queryOnly}}));
    EXPECT_FALSE(alone->HandleItemClick(CPoint(3, 3), row.queryOnly));
  }
}

}  // namespace
