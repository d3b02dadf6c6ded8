// The tick pane's indicator on a real page: settled for the bound symbol's type on opening and on every symbol
// change, remembered per symbol type in the data store's file, and chosen in the indicator dialog (command 7512).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockDataStore.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Menu.h"
#include "testsupport/TempFolder.h"
#include "tick/IndicatorDlg.h"
#include "tick/TickChartWnd.h"
#include "tick/TickChildWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/tests/TickPageTestBase.h"

namespace {

int g_indicatorChartCalls = 0;

// The chart kind's window: counts the indicator changes the pane tells it of.
class CIndicatorRecordingChart : public CTickChildWnd {
  DECLARE_DYNCREATE(CIndicatorRecordingChart, CTickChildWnd)
  void OnIndicatorChanged() override { ++g_indicatorChartCalls; }
};

// The stored indicator of a symbol type, -1 when none is stored.
int StoredTypeIndicator(int type) {
  int value = -1;
  if (!fnSymbolTypeGetInt(type, LoadString(kTickIndicatorStoreName), &value)) return -1;
  return value;
}

void StoreTypeIndicatorForTest(int type, int value) {
  if (value >= 0) {
    ASSERT_TRUE(fnSymbolTypeSetInt(type, LoadString(kTickIndicatorStoreName), value));
  }
}

class TickPaneIndicatorTest : public TickPageTestBase {
 protected:
  void SetUp() override {
    TickPageTestBase::SetUp();
    ASSERT_TRUE(CStockDataStore::SetFile(folder_ / kStockDataFileName));
    CStockDataStore::Clear();
    ASSERT_TRUE(CTickPaneWnd::RegisterChildClass(kTickKindChart, RUNTIME_CLASS(CIndicatorRecordingChart)));
    g_indicatorChartCalls = 0;
  }
  void TearDown() override {
    TickPageTestBase::TearDown();
    CStockDataStore::Clear();
    CStockDataStore::SetFile(std::string());
  }
  static void AddIndicatorSymbol(const std::string& id, int type, int subType) {
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, 4), id), CStockAttr(id, 1, type, subType));
  }
  // A page of one tick pane in layout 1 showing the chart, with the symbol and the settings' Ind and ShowInd.
  CTickPaneWnd* OpenIndicatorPage(const std::string& symbol, int ind, int showInd, int kind = kTickKindChart) {
    Open({{PM_TICK}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CTickModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
      ASSERT_NE(data, nullptr);
      data->SetSymbolID(symbol, TRUE, 0);
      data->SetLayout(1);
      data->SetRotatePaneID({static_cast<UINT>(kind)});
      data->SetSubchart(kind);
      data->SetInd(ind);
      data->SetShowInd(showInd);
    });
    return dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane());
  }
  TempFolder folder_;
};

}  // namespace


TEST_F(TickPaneIndicatorTest, SettlesTheSettingsThenTheTypesStoredThenTheDefaultIndicator) {
  const struct {
    const char* symbol;
    int type, sub;
    int ind;     // the settings' Ind
    int stored;  // stored for the type (-1: none)
    int expected;
  } cases[] = {
      {"1101.TW", 1, 0, 3, -1, 3},     // the settings' choice is allowed
      {"1102.TW", 1, 0, 0, 5, 5},      // none in the settings: the type's stored choice
      {"1110.TW", 1, 0, 2, 6, 2},      // the settings' choice before the stored one
      {"1103.TW", 1, 0, 9, 12, 1},     // neither allowed for type 1: its default
      {"1104.TW", 2, 0, 16, 45, 45},   // 16 is not an index's; 45 is
      {"1105.TW", 6, 302, 49, -1, 1},  // 49 is type 6's but not sub-type 302's
      {"1106.TW", 6, 999, 49, -1, 49}, // an unknown sub-type takes the type's first entry
      {"1107.TW", 5, 0, 3, 4, 0},      // type 5 allows none
      {"1108.TW", 40, 0, 2, 7, 0},     // a type outside the table
      {"1109.TW", 1, 0, 4, 4, 4},      // already settled: nothing changes
  };
  for (const auto& c : cases) {
    CStockDataStore::Clear();
    AddIndicatorSymbol(c.symbol, c.type, c.sub);
    StoreTypeIndicatorForTest(c.type, c.stored);
    // Opening the page settles it.
    CTickPaneWnd* pane = OpenIndicatorPage(c.symbol, c.ind, 1);
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(pane->GetStockKey(), nullptr) << c.symbol;
    EXPECT_EQ(pane->GetTickModeData()->GetInd(), c.expected) << c.symbol;
    EXPECT_EQ(StoredTypeIndicator(c.type), c.expected) << c.symbol;

    // Settled again from the same start: the page is marked modified only when Ind changed.
    pane->GetTickModeData()->SetInd(c.ind);
    CStockDataStore::Clear();
    StoreTypeIndicatorForTest(c.type, c.stored);
    page->modifiedLevels.clear();
    ASSERT_TRUE(pane->ResolveIndicator());
    EXPECT_EQ(pane->GetTickModeData()->GetInd(), c.expected) << c.symbol;
    EXPECT_EQ(page->modifiedLevels.empty(), c.ind == c.expected) << c.symbol;

    // The store reached its file: read back from it alone.
    CStockDataStore::Clear();
    ASSERT_TRUE(CStockDataStore::SetFile(folder_ / kStockDataFileName));
    EXPECT_EQ(StoredTypeIndicator(c.type), c.expected) << c.symbol;
  }
}

TEST_F(TickPaneIndicatorTest, EachSymbolTypeKeepsItsOwnIndicatorAcrossSymbolChanges) {
  AddIndicatorSymbol("2330.TW", 1, 0);
  AddIndicatorSymbol("TSE.TW", 2, 0);
  CTickPaneWnd* pane = OpenIndicatorPage("2330.TW", 3, 1);
  ASSERT_NE(pane, nullptr);
  CTickModeData* data = pane->GetTickModeData();
  ASSERT_EQ(data->GetInd(), 3);
  // An index does not allow 3 and has nothing stored: its default.
  ASSERT_TRUE(pane->SetSymbol("TSE.TW", FALSE, FALSE));
  EXPECT_EQ(data->GetInd(), 9);
  // Back on the stock, 9 is not allowed but the stock type's 3 is stored.
  ASSERT_TRUE(pane->SetSymbol("2330.TW", FALSE, FALSE));
  EXPECT_EQ(data->GetInd(), 3);
  EXPECT_EQ(StoredTypeIndicator(1), 3);
  EXPECT_EQ(StoredTypeIndicator(2), 9);
}

TEST_F(TickPaneIndicatorTest, IndicatorCommandKeepsTheChoiceForTheTypeOnOkAndNothingOnCancel) {
  AddIndicatorSymbol("2330.TW", 1, 0);
  CTickPaneWnd* pane = OpenIndicatorPage("2330.TW", 3, 1);
  ASSERT_NE(pane, nullptr);
  CTickModeData* data = pane->GetTickModeData();
  const struct {
    const char* what;
    bool cancel;
    bool clickShow;
    int pick;  // row of type 1's list (ids 1 to 8), -1 none
    int showAfter, indAfter;
    bool changed;
  } cases[] = {
      {"cancel", true, true, 5, 1, 3, false},
      {"OK without a change", false, false, -1, 1, 3, false},
      {"another indicator", false, false, 5, 1, 6, true},
      {"switched off keeps the indicator", false, true, -1, 0, 6, true},
  };
  for (const auto& c : cases) {
    page->modifiedLevels.clear();
    g_indicatorChartCalls = 0;
    int dialogs = 0;
    SetModalResponder([&](const ModalRequest& request) {
      auto* dlg = dynamic_cast<CIndicatorDlg*>(request.dialog);
      if (dlg == nullptr) return IDCANCEL;
      ++dialogs;
      auto* list = dlg->GetDlgItemAs<CListBox>(kIndicatorDlgList);
      if (list == nullptr) return IDCANCEL;
      if (c.clickShow) dlg->GetDlgItemAs<CButton>(kIndicatorDlgShow)->Click();
      if (c.pick >= 0) list->SelectAsUser(c.pick);
      dlg->SendMessage(WM_COMMAND, c.cancel ? IDCANCEL : IDOK, 0);
      return IDCANCEL;
    });
    pane->SendMessage(WM_COMMAND, kTickCmdIndicator, 0);
    SetModalResponder(nullptr);
    EXPECT_EQ(dialogs, 1) << c.what;
    EXPECT_EQ(data->GetShowInd(), c.showAfter) << c.what;
    EXPECT_EQ(data->GetInd(), c.indAfter) << c.what;
    EXPECT_EQ(StoredTypeIndicator(1), c.indAfter) << c.what;
    EXPECT_EQ(g_indicatorChartCalls, c.changed ? 1 : 0) << c.what;
    EXPECT_EQ(page->modifiedLevels.empty(), !c.changed) << c.what;
  }
  // Another dialog of the program open: the guard refuses a second one.
  CSingleDBChecker other;
  ASSERT_TRUE(other.Check(nullptr));
  int dialogs = 0;
  SetModalResponder([&](const ModalRequest&) {
    ++dialogs;
    return IDCANCEL;
  });
  pane->SendMessage(WM_COMMAND, kTickCmdIndicator, 0);
  SetModalResponder(nullptr);
  EXPECT_EQ(dialogs, 0);
}

namespace {

// The same page with the real intraday chart as kind 1.
class TickPaneIndicatorStateTest : public TickPaneIndicatorTest {
 protected:
  void SetUp() override {
    TickPaneIndicatorTest::SetUp();
    ASSERT_TRUE(CTickPaneWnd::RegisterChildClass(kTickKindChart, RUNTIME_CLASS(CTickChartWnd)));
  }
  static CCmdUI IndicatorState(const CTickPaneWnd* pane) {
    CCmdUI cmdUI;
    cmdUI.m_nID = kTickCmdIndicator;
    cmdUI.m_checked = TRUE;  // a state left over from before must not survive
    EXPECT_TRUE(pane->OnUpdateTickCommand(cmdUI));
    return cmdUI;
  }
};

TEST_F(TickPaneIndicatorStateTest, TheIndicatorCommandFollowsTheChartInPlaceZeroAndItsIndicator) {
  AddIndicatorSymbol("2330.TW", 1, 0);
  AddIndicatorSymbol("0050.TW", 5, 0);  // a type without an indicator
  const struct {
    const char* what;
    const char* symbol;
    int showInd;
    int kind;
    BOOL enabled, checked;
  } cases[] = {
      {"chart with ShowInd on", "2330.TW", 1, kTickKindChart, TRUE, TRUE},
      {"chart with ShowInd off", "2330.TW", 0, kTickKindChart, TRUE, FALSE},
      {"chart of a type without indicator", "0050.TW", 1, kTickKindChart, TRUE, FALSE},
      {"quote board in place 0", "2330.TW", 1, kTickKindQuote, FALSE, FALSE},
  };
  for (const auto& c : cases) {
    CTickPaneWnd* pane = OpenIndicatorPage(c.symbol, 3, c.showInd, c.kind);
    ASSERT_NE(pane, nullptr) << c.what;
    ASSERT_NE(pane->GetPlaceChild(0), nullptr) << c.what;
    ASSERT_EQ(dynamic_cast<CTickChartWnd*>(pane->GetPlaceChild(0)) != nullptr, c.kind == kTickKindChart) << c.what;
    const CCmdUI state = IndicatorState(pane);
    EXPECT_EQ(state.m_enabled, c.enabled) << c.what;
    EXPECT_EQ(state.m_checked, c.checked) << c.what;
  }
  CCmdUI other;
  other.m_nID = kTickCmdBenchList;
  other.m_enabled = FALSE;
  EXPECT_FALSE(OpenIndicatorPage("2330.TW", 3, 1)->OnUpdateTickCommand(other));
  EXPECT_FALSE(other.m_enabled) << "another command's state is left alone";
}

TEST_F(TickPaneIndicatorStateTest, SwitchingTheIndicatorOnInTheDialogChecksTheCommand) {
  AddIndicatorSymbol("2330.TW", 1, 0);
  CTickPaneWnd* pane = OpenIndicatorPage("2330.TW", 3, 0);
  ASSERT_NE(pane, nullptr);
  EXPECT_FALSE(IndicatorState(pane).m_checked);
  SetModalResponder([&](const ModalRequest& request) {
    auto* dlg = dynamic_cast<CIndicatorDlg*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    dlg->GetDlgItemAs<CButton>(kIndicatorDlgShow)->Click();
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  pane->SendMessage(WM_COMMAND, kTickCmdIndicator, 0);
  SetModalResponder(nullptr);
  ASSERT_EQ(pane->GetTickModeData()->GetShowInd(), 1);
  EXPECT_TRUE(IndicatorState(pane).m_checked);
  EXPECT_TRUE(IndicatorState(pane).m_enabled);
}

}  // namespace
