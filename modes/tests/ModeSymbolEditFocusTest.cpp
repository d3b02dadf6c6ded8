// The symbol edits of the tick and multi-chart pages resolve a typed text when the focus leaves them for another
// control, never when it goes to the sheet's Cancel button; a text that does not resolve takes the focus back.
// Alt+X runs the mark edit's search, and the search beside the performance pane's symbol on its page and steps.
// Enter in either edit is the page's before the sheet's: it resolves the text and the sheet stays open.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/FieldNumbers.h"
#include "modes/ModeConstants.h"
#include "modes/ModePS_K.h"
#include "modes/ModeDataClasses.h"
#include "modes/ModePS_MultiChart.h"
#include "modes/ModePS_Performance.h"
#include "modes/ModePS_Tick.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "modes/wizard/WizardPP_MultiChart_1.h"
#include "modes/wizard/WizardPP_MultiChart_2.h"
#include "modes/wizard/WizardPP_Performance_1.h"
#include "modes/wizard/WizardPP_Performance_2.h"
#include "modes/wizard/WizardPP_Performance_3.h"
#include "pages/panes/ModeWizardSheet.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/testing/Spin.h"
#include "ta/compare/EffectModeData.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/MultiChartModeData.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "testsupport/WizardUser.h"

namespace {

constexpr const char* kFocusKeptSymbol = "2330.TW";
constexpr const char* kFocusTypedSymbol = "2317.TW";
constexpr const char* kFocusUnknownText = "nosuchsymbol";

enum class Leave { ToControl, ToCancel };

struct LeaveRow {
  const char* what;
  const char* typed;
  Leave leave;
  const char* stored;  // the symbol the copy holds afterwards
  bool focusBack;      // the edit holds the focus again
};

const std::vector<LeaveRow>& LeaveRows() {
  static const std::vector<LeaveRow> rows = {
      {"a new symbol, focus to another control", kFocusTypedSymbol, Leave::ToControl, kFocusTypedSymbol, false},
      {"a new symbol, focus to Cancel", kFocusTypedSymbol, Leave::ToCancel, kFocusKeptSymbol, false},
      {"an unknown text", kFocusUnknownText, Leave::ToControl, kFocusKeptSymbol, true},
  };
  return rows;
}

class ModeSymbolEditFocusTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    AddPageSymbol(kFocusKeptSymbol, 1, 1);
    AddPageSymbol(kFocusTypedSymbol, 1, 1);
    // The search resolves through the stock manager's symbol lists.
    ASSERT_TRUE(stockMgr.Init());
    CSymbolTableMgr* table = stockMgr.GetSymbolTableMgr();
    table->AddSymbol(kFocusKeptSymbol, "TSMC");
    table->AddSymbol(kFocusTypedSymbol, "Hon Hai");
    // A stock's symbol type, which the tick settings take.
    for (const char* id : {kFocusKeptSymbol, kFocusTypedSymbol}) table->SetValue(id, kSymbolFieldType, 1);
    table->SetDefaultExchange("TW");
    stockMgr.GetSymbolListMgr()->SetDefaultExchange(1);
  }
  // Puts the focus into the edit, types the text and moves the focus as the row says.
  static void TypeAndLeave(CPropertySheet& sheet, CDialog& page, int editId, int otherId, const LeaveRow& row) {
    sheet.SetForegroundWindow();
    CWnd* edit = page.GetDlgItem(editId);
    edit->SetFocus();
    ASSERT_TRUE(SpinUntil([&] { return GetFocusWnd() == edit; }));
    page.SetDlgItemText(editId, row.typed);
    CWnd* next = row.leave == Leave::ToCancel ? sheet.GetDlgItem(IDCANCEL) : page.GetDlgItem(otherId);
    ASSERT_NE(next, nullptr);
    next->SetFocus();
    EXPECT_EQ(GetFocusWnd(), row.focusBack ? edit : next);
  }
  // The performance mode's three steps for the wizards the test runs; `first` follows the first step made.
  static void UsePerformanceSteps(CWizardPP_Performance_1*& first) {
    SetWizardModePages(PM_EFFECT, [&first] {
      std::vector<std::unique_ptr<CPropertyPage>> pages;
      auto symbolStep = std::make_unique<CWizardPP_Performance_1>();
      first = symbolStep.get();
      pages.push_back(std::move(symbolStep));
      pages.push_back(std::make_unique<CWizardPP_Performance_2>());
      pages.push_back(std::make_unique<CWizardPP_Performance_3>());
      return pages;
    });
  }
  std::vector<std::string> boxes;
};

TEST_F(ModeSymbolEditFocusTest, TheTickSymbolIsResolvedWhenTheFocusLeavesIt) {
  for (const LeaveRow& row : LeaveRows()) {
    SCOPED_TRACE(row.what);
    auto copy = std::make_unique<CTickModeData>();
    copy->SetSymbolID(kFocusKeptSymbol, TRUE, 0);
    CModePS_Tick sheet(nullptr, std::move(copy));
    RunSettingsSheet(sheet, boxes, IDOK, [&] {
      TypeAndLeave(sheet, *sheet.GetPage(0), IDC_TICK_SYMBOL, IDC_TICK_SHOW_TITLE, row);
      EXPECT_EQ(sheet.GetTickData()->GetSymbol(), row.stored);
      return IDCANCEL;
    });
  }
}

TEST_F(ModeSymbolEditFocusTest, TheMarkSymbolIsResolvedOnLeavingAndByAltX) {
  for (const LeaveRow& row : LeaveRows()) {
    SCOPED_TRACE(row.what);
    auto copy = std::make_unique<CMultiChartModeData>();
    copy->SetMark(1);
    copy->SetMarkID(kFocusKeptSymbol);
    CModePS_MultiChart sheet(nullptr, std::move(copy));
    RunSettingsSheet(sheet, boxes, IDOK, [&] {
      CModePP_MultiChart_1& page = sheet.GetPage1();
      TypeAndLeave(sheet, page, IDC_MULTI_MARK_SYMBOL, IDC_MULTI_VOL_CHART, row);
      EXPECT_EQ(page.GetMarkID(), row.stored);
      return IDCANCEL;
    });
  }
  // An emptied edit forgets the mark symbol; Alt+X runs the search on the typed text.
  CModePS_MultiChart sheet(nullptr, std::make_unique<CMultiChartModeData>());
  RunSettingsSheet(sheet, boxes, IDOK, [&] {
    CModePP_MultiChart_1& page = sheet.GetPage1();
    TypeAndLeave(sheet, page, IDC_MULTI_MARK_SYMBOL, IDC_MULTI_VOL_CHART,
                 {"emptied", "", Leave::ToControl, "", false});
    EXPECT_EQ(page.GetMarkID(), "");
    CWnd* edit = page.GetDlgItem(IDC_MULTI_MARK_SYMBOL);
    page.SetDlgItemText(IDC_MULTI_MARK_SYMBOL, kFocusTypedSymbol);
    EXPECT_TRUE(SendKeyToWindow(edit, 'X', FALT));
    EXPECT_EQ(page.GetMarkID(), kFocusTypedSymbol);
    EXPECT_TRUE(sheet.IsModalRunning());
    return IDCANCEL;
  });
}

// Enter pressed in the symbol edit: the page takes it before the sheet's default button would end the sheet.
struct EnterRow {
  const char* what;
  const char* typed;
  const char* stored;  // the symbol the page holds afterwards
};

const std::vector<EnterRow>& EnterRows() {
  static const std::vector<EnterRow> rows = {
      {"an unknown text keeps the focus", kFocusUnknownText, kFocusKeptSymbol},
      {"a known symbol is resolved", kFocusTypedSymbol, kFocusTypedSymbol},
  };
  return rows;
}

// Types the text into the edit holding the focus and presses Enter on it; the sheet is still running after it.
void TypeAndPressEnter(CPropertySheet& sheet, CDialog& page, int editId, const EnterRow& row) {
  sheet.SetForegroundWindow();
  CWnd* edit = page.GetDlgItem(editId);
  edit->SetFocus();
  ASSERT_TRUE(SpinUntil([&] { return GetFocusWnd() == edit; }));
  page.SetDlgItemText(editId, row.typed);
  EXPECT_TRUE(SendKeyToWindow(edit, VK_RETURN));
  EXPECT_TRUE(sheet.IsModalRunning()) << "the key was the page's";
  EXPECT_EQ(GetFocusWnd(), edit);
}

TEST_F(ModeSymbolEditFocusTest, EnterInTheTickSymbolResolvesItAndKeepsTheSheetOpen) {
  for (const EnterRow& row : EnterRows()) {
    SCOPED_TRACE(row.what);
    auto copy = std::make_unique<CTickModeData>();
    copy->SetSymbolID(kFocusKeptSymbol, TRUE, 0);
    CModePS_Tick sheet(nullptr, std::move(copy));
    const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
      CDialog& page = *sheet.GetPage(0);
      TypeAndPressEnter(sheet, page, IDC_TICK_SYMBOL, row);
      EXPECT_EQ(sheet.GetTickData()->GetSymbol(), row.stored);
      if (std::string(row.stored) == kFocusTypedSymbol) {
        std::string shown;
        EXPECT_TRUE(FormatSymbolInfo(kFocusTypedSymbol, shown));
        EXPECT_EQ(page.GetDlgItemText(IDC_TICK_SYMBOL), shown) << "the resolved symbol's text";
      } else {
        EXPECT_EQ(page.GetDlgItemText(IDC_TICK_SYMBOL), row.typed) << "the text stays for the user to mend";
      }
      return IDCANCEL;
    });
    EXPECT_EQ(result, IDCANCEL) << "ended by the test, not by the key";
  }
}

TEST_F(ModeSymbolEditFocusTest, EnterInTheMarkSymbolResolvesItAndKeepsTheSheetOpen) {
  for (const EnterRow& row : EnterRows()) {
    SCOPED_TRACE(row.what);
    auto copy = std::make_unique<CMultiChartModeData>();
    copy->SetMark(1);
    copy->SetMarkID(kFocusKeptSymbol);
    CModePS_MultiChart sheet(nullptr, std::move(copy));
    const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
      CModePP_MultiChart_1& page = sheet.GetPage1();
      TypeAndPressEnter(sheet, page, IDC_MULTI_MARK_SYMBOL, row);
      EXPECT_EQ(page.GetMarkID(), row.stored);
      return IDCANCEL;
    });
    EXPECT_EQ(result, IDCANCEL);
  }
}

// The K chart's symbol: kept symbol's row shows it, leaving resolves a typed one, Enter resolves it too.
TEST_F(ModeSymbolEditFocusTest, TheKChartSymbolIsResolvedOnLeavingAndByEnter) {
  auto symbolOf = [](CModePS_K& sheet) {
    std::string symbol;
    sheet.GetKData()->GetSymbolID(symbol);
    return symbol;
  };
  for (const LeaveRow& row : LeaveRows()) {
    SCOPED_TRACE(row.what);
    auto copy = std::make_unique<CKChartModeData>();
    copy->SetSymbolID(kFocusKeptSymbol, TRUE, 1);
    CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetAll);
    RunSettingsSheet(sheet, boxes, IDOK, [&] {
      std::string shown;
      EXPECT_TRUE(FormatSymbolInfo(kFocusKeptSymbol, shown));
      EXPECT_EQ(sheet.m_page1.GetDlgItemText(IDC_K_SYMBOL), shown) << "the stored symbol is shown";
      TypeAndLeave(sheet, sheet.m_page1, IDC_K_SYMBOL, IDC_K_SHOW_GRID, row);
      EXPECT_EQ(symbolOf(sheet), row.stored);
      return IDCANCEL;
    });
  }
  for (const EnterRow& row : EnterRows()) {
    SCOPED_TRACE(row.what);
    auto copy = std::make_unique<CKChartModeData>();
    copy->SetSymbolID(kFocusKeptSymbol, TRUE, 1);
    CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetAll);
    const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
      TypeAndPressEnter(sheet, sheet.m_page1, IDC_K_SYMBOL, row);
      EXPECT_EQ(symbolOf(sheet), row.stored);
      return IDCANCEL;
    });
    EXPECT_EQ(result, IDCANCEL);
  }
}

// The compare symbol: a typed one is resolved on leaving; the compare chart without one opens the search on leaving
// the page, and a cancelled search keeps the page.
TEST_F(ModeSymbolEditFocusTest, TheCompareSymbolIsResolvedAndTheCompareChartNeedsOne) {
  auto compareOf = [](CModePS_K& sheet) { return sheet.GetKData()->GetMainParam(8)->GetCompareSymbol(); };
  for (const LeaveRow& row : LeaveRows()) {
    SCOPED_TRACE(row.what);
    auto copy = std::make_unique<CKChartModeData>();
    copy->SetSymbolID(kFocusKeptSymbol, TRUE, 1);
    copy->SetCompareSymbol(kFocusKeptSymbol);
    CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetAll);
    RunSettingsSheet(sheet, boxes, IDOK, [&] {
      sheet.SetActivePage(1);
      TypeAndLeave(sheet, sheet.m_page2, IDC_K_COMPARE_SYMBOL, IDC_K_TICK_SIGNAL, row);
      EXPECT_EQ(compareOf(sheet), row.stored);
      return IDCANCEL;
    });
  }
  auto copy = std::make_unique<CKChartModeData>();
  copy->SetSymbolID(kFocusKeptSymbol, TRUE, 1);
  CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetAll);
  int searches = 0;
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) return IDOK;
    if (request.dialog != &sheet) {
      ++searches;  // the symbol search, cancelled
      return IDCANCEL;
    }
    sheet.SetActivePage(1);
    sheet.m_page2.SetDlgItemText(IDC_K_COMPARE_SYMBOL, "");
    sheet.m_page2.CheckDlgButton(IDC_K_MAIN_TYPES[1], 0);
    sheet.m_page2.CheckDlgButton(IDC_K_MAIN_TYPES[kKChartMainTypeCompare], 1);
    sheet.m_page2.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_K_MAIN_TYPES[kKChartMainTypeCompare], BN_CLICKED), 0);
    sheet.SetActivePage(0);
    EXPECT_EQ(searches, 1) << "leaving the page opened the search";
    EXPECT_EQ(sheet.GetActivePage(), &sheet.m_page2) << "the page stays";
    sheet.SendMessage(WM_COMMAND, IDCANCEL, 0);
    return IDCANCEL;
  });
  sheet.DoModal();
  SetModalResponder(nullptr);
  EXPECT_EQ(searches, 1);
}

// Alt+X is the search button's key beside the performance pane's symbol and the multi-chart step's mark. On the
// settings page the edit only shows the choice, and the page takes it when the edit is left; on the steps the
// choice is taken at once, as a click on the button takes it.
TEST_F(ModeSymbolEditFocusTest, AltXSearchesThePerformanceSymbolAndTheMark) {
  std::string typedShown;
  ASSERT_TRUE(FormatSymbolInfo(kFocusTypedSymbol, typedShown));
  auto copy = std::make_unique<CEffectModeData>();
  copy->SetSymbolID(kFocusKeptSymbol, TRUE, 0);
  CModePS_Performance sheet(nullptr, std::move(copy));
  RunSettingsSheet(sheet, boxes, IDOK, [&] {
    CModePP_Performance_1& page = sheet.GetPage1();
    sheet.SetForegroundWindow();
    CWnd* edit = page.GetDlgItem(IDC_PERF_SYMBOL);
    edit->SetFocus();
    EXPECT_TRUE(SpinUntil([&] { return GetFocusWnd() == edit; }));
    page.SetDlgItemText(IDC_PERF_SYMBOL, kFocusTypedSymbol);
    EXPECT_TRUE(SendKeyToWindow(edit, 'X', FALT));
    EXPECT_EQ(page.GetDlgItemText(IDC_PERF_SYMBOL), typedShown) << "the choice is shown";
    EXPECT_EQ(page.GetMainSymbol(), kFocusKeptSymbol) << "and not yet taken";
    page.GetDlgItem(IDC_PERF_DRAW_GRID)->SetFocus();
    EXPECT_EQ(page.GetMainSymbol(), kFocusTypedSymbol) << "taken when the edit is left";
    EXPECT_TRUE(sheet.IsModalRunning());
    return IDCANCEL;
  });

  ASSERT_TRUE(RegisterModeDataClasses());
  CWizardPP_Performance_1* symbolStep = nullptr;
  CWizardPP_MultiChart_2* markStep = nullptr;
  UsePerformanceSteps(symbolStep);
  SetWizardModePages(PM_MULTICHART, [&] {
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    pages.push_back(std::make_unique<CWizardPP_MultiChart_1>());
    auto second = std::make_unique<CWizardPP_MultiChart_2>();
    markStep = second.get();
    pages.push_back(std::move(second));
    return pages;
  });
  const struct {
    int mode;
    int editId;
  } steps[] = {{PM_EFFECT, IDC_PERF_SYMBOL}, {PM_MULTICHART, IDC_MULTI_MARK_SYMBOL}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.mode);
    CWizardPropertySheet wizard("", nullptr);
    std::unique_ptr<CWizardPage> choice;
    RunModeWizardSteps(wizard, choice, step.mode, {}, boxes, [&] {
      if (step.mode == PM_MULTICHART) {
        EXPECT_TRUE(PressWizardButton(&wizard, ID_WIZNEXT));
      }
      CDialog* page = step.mode == PM_EFFECT ? static_cast<CDialog*>(symbolStep) : markStep;
      EXPECT_EQ(wizard.GetActivePage(), page);
      page->SetDlgItemText(step.editId, kFocusTypedSymbol);
      EXPECT_TRUE(SendKeyToWindow(page->GetDlgItem(step.editId), 'X', FALT));
      EXPECT_EQ(page->GetDlgItemText(step.editId), typedShown);
      EXPECT_EQ(step.mode == PM_EFFECT ? symbolStep->GetSymbol() : markStep->GetMarkSymbol(), kFocusTypedSymbol);
      EXPECT_EQ(wizard.GetActiveIndex(), step.mode == PM_EFFECT ? 1 : 2) << "the key did not move the wizard";
      return IDCANCEL;
    });
  }
  SetWizardModePages(PM_EFFECT, {});
  SetWizardModePages(PM_MULTICHART, {});
  EXPECT_TRUE(boxes.empty());
}

// The performance pane's first step on a copy without a symbol opens on its watch list's first symbol, which Finish
// saves untouched; Enter on the unchanged display text neither searches nor moves the wizard.
TEST_F(ModeSymbolEditFocusTest, ThePerformanceStepStartsOnTheListsFirstSymbolAndEnterOnItDoesNothing) {
  ASSERT_TRUE(RegisterModeDataClasses());
  ASSERT_TRUE(stockMgr.GetSymbolListMgr()->AddSymbolList("ID_W", kListUser, "Watch", kFocusTypedSymbol, 1));
  CWizardPP_Performance_1* symbolStep = nullptr;
  UsePerformanceSteps(symbolStep);
  std::string typedShown;
  ASSERT_TRUE(FormatSymbolInfo(kFocusTypedSymbol, typedShown));
  CWizardPropertySheet wizard("", nullptr);
  std::unique_ptr<CWizardPage> choice;
  int dialogs = 0;
  const INT_PTR result = RunModeWizardSteps(
      wizard, choice, PM_EFFECT,
      [](CModeData* copy) {
        copy->SetSymbolID("", TRUE, 0);
        copy->SetListID(CListID(kListUser, "ID_W"));
      },
      boxes, [&] {
        EXPECT_EQ(symbolStep->GetDlgItemText(IDC_PERF_SYMBOL), typedShown) << "the list's first symbol";
        SetModalResponder([&](const ModalRequest&) {
          ++dialogs;
          return IDCANCEL;
        });
        wizard.SetForegroundWindow();
        CWnd* edit = symbolStep->GetDlgItem(IDC_PERF_SYMBOL);
        edit->SetFocus();
        EXPECT_TRUE(SpinUntil([&] { return GetFocusWnd() == edit; }));
        EXPECT_TRUE(SendKeyToWindow(edit, VK_RETURN));
        EXPECT_EQ(dialogs, 0) << "no search";
        EXPECT_EQ(wizard.GetActiveIndex(), 1) << "the wizard stays on the step";
        EXPECT_TRUE(wizard.SetActivePage(wizard.GetPageCount() - 1));
        EXPECT_TRUE(PressWizardButton(&wizard, ID_WIZFINISH));
        return wizard.GetEndResult();
      });
  EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
  std::string saved;
  wizard.GetModeData(PM_EFFECT)->GetSymbolID(saved);
  EXPECT_EQ(saved, kFocusTypedSymbol);
  SetWizardModePages(PM_EFFECT, {});
}

}  // namespace
