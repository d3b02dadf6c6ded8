// The strategy wizards offscreen, driven by their control ids over a small option chain: which wizard buttons
// each page offers as the user chooses, the proposal each choice shows, what the template keeps when the user
// finishes or cancels, and the series the days to expiry choose.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/StrategyPack.h"
#include "ext/trade/SymbolInfoFutOpt.h"
#include "platform/core/Object.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/KVSpinBox.h"
#include "trade/strategy/ResultPropertyPage.h"
#include "trade/strategy/RuleTemplates.h"
#include "trade/strategy/StrategySettingPage.h"
#include "trade/strategy/TDetailPropertyPage.h"
#include "trade/strategy/TrendPropertyPage.h"
#include "trade/strategy/WizardRules.h"
#include "trade/strategy/tests/StrategyRuleFixture.h"

namespace strategy_wizard_test {

using strategy_rule_test::StrategyRuleFixture;

// The sheet's Back, Next and Finish as the user sees them: '-' hidden, 'E' enabled, 'd' disabled.
std::string Buttons(CPropertySheet& sheet) {
  // The three letters come in the order Back, Next, Finish, so "--d" is a disabled Finish alone
  // and "EE-" is Back and Next without Finish. A control that does not exist counts as hidden, and
  // visibility is asked before the enabled state, because a hidden button offers the user nothing
  // either way.
  std::string state;
  for (int id : {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH}) {
    CWnd* button = sheet.GetDlgItem(id);
    state += button == nullptr || !button->IsWindowVisible() ? '-' : button->IsWindowEnabled() ? 'E' : 'd';
  }
  return state;
}

// Presses the button through the control itself, so the page's own handlers run and the proposal
// follows. An ASSERT in a helper leaves the helper alone: a missing control is recorded with its
// id and the calling test goes on.
void Click(CDialog& page, int id) {
  auto* button = page.GetDlgItemAs<CButton>(id);
  ASSERT_NE(button, nullptr) << id;
  button->Click();
}

// Writes a pack as side and symbol per leg, for instance "B TXO9800P.TF, S TXO9700P.TF". The side
// is stored as a character code in an array parallel to the legs, hence the cast. An empty pack
// gives an empty string, which the tests compare with to mean no proposal.
std::string Legs(const CStrategyPack& pack) {
  std::string text;
  for (int i = 0; i < pack.GetCount(); ++i)
    text += (i ? ", " : "") + std::string(1, static_cast<char>(pack.m_arrSides[static_cast<size_t>(i)])) + " " +
            pack.m_arrLegs[static_cast<size_t>(i)]->m_strSymbolID;
  return text;
}

// Both wizards run over one option class of two months with strikes from 9000 to 11000 in steps of
// 100. The strikes the tests expect follow from the two reference books, 9800 and 10000, and the
// days to expiry, so a change of these numbers in SetUp moves the expected legs as well.
class StrategyWizardTest : public StrategyRuleFixture {
 protected:
  void SetUp() override {
    StrategyRuleFixture::SetUp();
    // The resources come first: dialogs and LoadString need them. A fatal failure in SetUp skips
    // the test's body, but TearDown still runs.
    ASSERT_TRUE(kvRCFileInitFromFolder(VK_SOURCE_DIR "/res", "TW"));
    EnsureApplicationInstance();
    // Make creates rules by class name, so the classes have to be registered before a test asks
    // for one.
    RegisterStrategyRuleClasses();
    AddClass("TXO", kStrategyTarget, "TX", {{2027, 1, ""}, {2027, 2, ""}}, 9000, 11000, 100);
    Book(kStrategyNearRef, 9800);
    Book(kStrategyNextRef, 10000);
    // Seven days is the boundary value: at seven the near month is still proposed, at six the
    // wizard goes to the next month.
    Days(kStrategyNearRef, 7);
    Days(kStrategyNextRef, 35);
    Price(kStrategyTarget, 9790);
    // The hidden frame is the parent given to RunSetup. Without a frame RunSetup shows nothing and
    // returns 0, as the end of the first test checks.
    ASSERT_TRUE(frame_.CreateHidden("StrategyWizardTestFrame"));
    SetResBitmapFolder(VK_SOURCE_DIR "/res/bitmaps");
  }
  void TearDown() override {
    frame_.DestroyWindow();
    // The responder installed by Run refers to this fixture, so it must not stay behind when the
    // fixture is destroyed.
    SetModalResponder(nullptr);
    SetResBitmapFolder(std::string());
    kvRCFileFini();
    StrategyRuleFixture::TearDown();
  }
  // Puts the bid one point below and the ask one above, so the middle of the book is exactly mid.
  // Prices are passed in hundredths beside their text: 9800 gives a bid of 979900 with "9799" and
  // an ask of 980100 with "9801".
  static void Book(const char* id, int mid) {
    Quote(id, kFieldBookBidPrice, (mid - 1) * 100, std::to_string(mid - 1));
    Quote(id, kFieldBookAskPrice, (mid + 1) * 100, std::to_string(mid + 1));
  }
  // Days are passed as they are, not in hundredths like the prices in Book.
  static void Days(const char* id, int days) { Quote(id, kFieldDaysToExpiry, days, std::to_string(days)); }
  template <class Rule>
  static std::unique_ptr<Rule> Make(const char* name) {
    // The cast gives null when the created object is not a Rule, and the symbols are then not set.
    // A caller therefore has to check the pointer before using it.
    std::unique_ptr<Rule> rule(dynamic_cast<Rule*>(CRuntimeClass::CreateObject(name)));
    if (rule) rule->SetSymbols(kStrategyTarget, kStrategyNearRef, kStrategyNextRef);
    return rule;
  }
  // Runs the template's wizard; `drive` gets the sheet while it is open and says how it ends (the button id to
  // press, or IDCANCEL). Message boxes are recorded and answered OK.
  int Run(CRuleBase& rule, const std::function<int(CPropertySheet&)>& drive) {
    // runs starts again with each call, while boxes keeps growing, so a test with several runs
    // finds the messages of all of them in order.
    runs = 0;
    SetModalResponder([&](const ModalRequest& r) {
      // A warning of the wizard arrives here while the sheet is still open and drive is still
      // working. It has to be answered before the count and the cast below, or it would be taken
      // for a second sheet and fail the test.
      if (r.kind == ModalRequest::Kind::MessageBox) {
        boxes.push_back(r.text);
        return IDOK;
      }
      ++runs;
      auto* sheet = dynamic_cast<CPropertySheet*>(r.dialog);
      EXPECT_NE(sheet, nullptr);
      if (sheet == nullptr) return IDCANCEL;
      const int end = drive(*sheet);
      // The last button goes through the sheet's own command handling, so the sheet may refuse it.
      // A sheet that still runs afterwards, by refusal or because drive asked for IDCANCEL, is
      // ended with IDCANCEL; one that closed reports its own result.
      if (end != IDCANCEL && sheet->IsModalRunning())
        sheet->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(end), BN_CLICKED), 0);
      return sheet->IsModalRunning() ? IDCANCEL : sheet->GetEndResult();
    });
    return rule.RunSetup(nullptr, &frame_, 0);
  }

  CWnd frame_;
  int runs = 0;
  std::vector<std::string> boxes;
};

// Runs the wizard twice over one rule, to Finish and then to a cancel. The pair shows that m_pack
// follows the user's choices at once, while m_bFinished, and with it BuildPack's answer, tells how
// the sheet ended.
TEST_F(StrategyWizardTest, TheQuickWizardOffersFinishOnlyWithAProposalAndItsTemplateKeepsIt) {
  auto rule = Make<CRule34>("CRule34");
  ASSERT_TRUE(rule);
  EXPECT_EQ(Run(*rule, [&](CPropertySheet& sheet) {
              auto* page = dynamic_cast<C3VStrategySetting*>(sheet.GetActivePage());
              EXPECT_NE(page, nullptr);
              // The lambda returns an int, and gtest's ASSERT macros return nothing, so a fatal
              // check here is an EXPECT followed by a cancel by hand.
              if (page == nullptr) return IDCANCEL;
              EXPECT_EQ(Buttons(sheet), "--d") << "no direction yet: a disabled Finish, Back hidden";
              EXPECT_EQ(sheet.GetDlgItem(ID_WIZFINISH)->GetWindowText(), LoadString(IDS_WIZARD_FINISH_QUICK));
              EXPECT_EQ(page->GetDlgItemText(IDC_WIZ_NAME_TEXT), LoadString(IDS_PROPOSAL_NONE));
              EXPECT_TRUE(page->GetDlgItem(IDC_WIZ_NAME_TEXT)->IsWindowVisible());
              EXPECT_FALSE(page->GetDlgItem(IDC_WIZ_LIST)->IsWindowVisible());
              EXPECT_EQ(page->GetDirection(), kNoDirection);
              // Direction n has the id IDC_WIZ_FIRST_RADIO + n, and the two volatility views stand
              // at IDC_SETTING_FIRST_VOL and the id after it. A proposal needs one of each.
              Click(*page, IDC_WIZ_FIRST_RADIO);
              EXPECT_EQ(Buttons(sheet), "--d") << "a direction without a volatility view proposes nothing";
              Click(*page, IDC_SETTING_FIRST_VOL);
              EXPECT_EQ(Buttons(sheet), "--E");
              EXPECT_EQ(page->GetDlgItemText(IDC_WIZ_NAME), "買進買權");
              EXPECT_FALSE(page->GetDlgItem(IDC_WIZ_NAME_TEXT)->IsWindowVisible());
              EXPECT_TRUE(page->GetDlgItem(IDC_WIZ_PICTURE)->IsWindowVisible());
              auto* list = page->GetDlgItemAs<CListCtrl>(IDC_WIZ_LIST);
              EXPECT_TRUE(list->IsWindowVisible());
              EXPECT_EQ(list->GetItemCount(), 1);
              EXPECT_EQ(list->GetItemText(0, 0), "TXO9800C.TF") << "seven days left: the near month, at the money";
              EXPECT_EQ(list->GetItemText(0, 1), "1");
              // Another direction replaces the proposal; the radio buttons are one group.
              Click(*page, IDC_WIZ_FIRST_RADIO + 3);
              EXPECT_EQ(page->GetDirection(), 3);
              // The volatility view chosen before still holds, so the new direction is enough to
              // replace the bought call by a put spread. The list shows the sold leg as -1.
              EXPECT_EQ(Legs(rule->m_pack), "B TXO9800P.TF, S TXO9700P.TF");
              EXPECT_EQ(list->GetItemText(1, 1), "-1");
              return ID_WIZFINISH;
            }),
            1);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(rule->m_bFinished);
  EXPECT_EQ(rule->BuildPack(kSeriesNear), 1);
  EXPECT_EQ(Legs(rule->m_pack), "B TXO9800P.TF, S TXO9700P.TF") << "building leaves the wizard's pack";

  // Cancelled after a proposal: the template keeps that proposal but is not finished.
  EXPECT_EQ(Run(*rule, [&](CPropertySheet& sheet) {
              auto* page = sheet.GetActivePage();
              EXPECT_EQ(Buttons(sheet), "--d") << "each run starts without a direction";
              Click(*page, IDC_WIZ_FIRST_RADIO + 4);
              Click(*page, IDC_SETTING_FIRST_VOL + 1);
              return IDCANCEL;
            }),
            1);
  // The cancel takes back the finished flag that the first run had set, so BuildPack answers 0
  // although the pack has a leg. Run returned 1 in both cases: that result says the wizard was
  // shown, not that it was finished.
  EXPECT_FALSE(rule->m_bFinished);
  EXPECT_EQ(rule->BuildPack(kSeriesNear), 0);
  EXPECT_EQ(Legs(rule->m_pack), "B TXO9900P.TF");

  // No frame window, or the selection -1: nothing shown, and the last result stands.
  rule->m_bFinished = TRUE;
  // The next two calls go to RunSetup directly and not through Run, so the count has to be reset
  // here.
  runs = 0;
  EXPECT_EQ(rule->RunSetup(nullptr, &frame_, -1), 0);
  EXPECT_EQ(rule->RunSetup(nullptr, nullptr, 0), 0);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(rule->BuildPack(kSeriesNear), 1);
}

// Each row changes the near month's days alone; the next month stays at 35. With 13 days the near
// reference 9800 leads to strike 10400, 600 above it; with 6 days the next month's 10000 leads to
// 10800, 800 above it.
TEST_F(StrategyWizardTest, TheDaysToExpiryChooseTheQuickWizardsSeriesAndTimeClass) {
  auto rule = Make<CRule34>("CRule34");
  struct Row {
    int nearDays;
    int series, timeClass;
    const char* leg;  // the proposal of direction 0, volatility view 0
  } rows[] = {
      {7, kSeriesNear, 2, "B TXO9800C.TF"},     // seven days: still the near month
      {6, kSeriesNext, 0, "B TXO10800C2.TF"},   // six: the next month (35 days out), four 200-point steps up
      {13, kSeriesNear, 0, "B TXO10400C.TF"},
      {kMissingDays, kSeriesNear, 3, ""},       // missing: no time class, no proposal
  };
  for (const Row& r : rows) {
    Days(kStrategyNearRef, r.nearDays);
    // The rule reads its quotes again here, so that the page built next works with this row's days
    // and not with those of the row before.
    rule->RefreshQuotes();
    // This page has no window: the series and the time class come from the rule's quotes, not from
    // a control.
    C3VStrategySetting page(rule.get());
    int series = -1, timeClass = -1;
    page.GetSeries(&series, &timeClass);
    EXPECT_EQ(series, r.series) << r.nearDays;
    EXPECT_EQ(timeClass, r.timeClass) << r.nearDays;
    // The last row proposes nothing, so without this its empty expectation would meet the legs
    // left by the row before.
    rule->m_pack.Clear();
    Run(*rule, [&](CPropertySheet& sheet) {
      Click(*sheet.GetActivePage(), IDC_WIZ_FIRST_RADIO);
      Click(*sheet.GetActivePage(), IDC_SETTING_FIRST_VOL);
      // An empty expected text means no proposal, and Finish must then stay disabled even with
      // both choices made.
      EXPECT_EQ(Buttons(sheet), *r.leg ? "--E" : "--d") << r.nearDays;
      return IDCANCEL;
    });
    EXPECT_EQ(Legs(rule->m_pack), r.leg) << r.nearDays;
  }
}

TEST_F(StrategyWizardTest, QuoteNotificationsRefreshTheSymbolsWithoutRecomputingTheProposal) {
  auto rule = Make<CRule34>("CRule34");
  Run(*rule, [&](CPropertySheet& sheet) {
    CPropertyPage* page = sheet.GetActivePage();
    Click(*page, IDC_WIZ_FIRST_RADIO + 2);
    Click(*page, IDC_SETTING_FIRST_VOL);
    EXPECT_EQ(Legs(rule->m_pack), "B TXO9800C.TF, B TXO9800P.TF");
    // The near reference moves from 9800 to 10000 under the open page. Legs that still name 9800
    // afterwards prove that nothing was computed again.
    Book(kStrategyNearRef, 10000);
    for (int type : {HQ_NOTIFY_SYMBOL_TABLE, HQ_NOTIFY_SYMBOL_CHANGE, HQ_NOTIFY_QUOTE})
      page->SendMessage(WM_HQ_DATA_NOTIFY, static_cast<WPARAM>(type), 0);
    EXPECT_EQ(Legs(rule->m_pack), "B TXO9800C.TF, B TXO9800P.TF") << "a notification recomputes nothing";
    Click(*page, IDC_WIZ_REFRESH);
    EXPECT_EQ(Legs(rule->m_pack), "B TXO10000C.TF, B TXO10000P.TF") << "the refresh button does";
    return IDCANCEL;
  });
  // Quotes and history count as data the wizard reads; the two symbol notices do not.
  EXPECT_TRUE(RefreshesWizardQuotes(HQ_NOTIFY_QUOTE));
  EXPECT_TRUE(RefreshesWizardQuotes(HQ_NOTIFY_HIST_DATA));
  EXPECT_FALSE(RefreshesWizardQuotes(HQ_NOTIFY_SYMBOL_TABLE));
  EXPECT_FALSE(RefreshesWizardQuotes(HQ_NOTIFY_SYMBOL_CHANGE));
}

// A table row with "1" or "0" in its third field suggests that volatility view; a row of two
// fields, or an empty table, gives 2. The buttons are numbered 0 and 1, so for 2 the comparison i
// == r.suggested is false twice and neither button may be checked or marked.
TEST_F(StrategyWizardTest, TheMarketsVolatilityViewIsCheckedAndMarkedOnBothPagesThatOfferIt) {
  auto quick = Make<CRule34>("CRule34");
  auto detailed = Make<CRule33>("CRule33");
  const std::string mark = LoadString(IDS_VOL_SUGGESTED);
  struct Row {
    CInfoArray table;
    int suggested;  // 2: none
  } rows[] = {{{{"TXO.TF", "20.50", "1"}}, 1}, {{{"TXO.TF", "15.10", "0"}}, 0}, {{{"TXO.TF", "15.10"}}, 2}, {{}, 2}};
  for (const Row& r : rows) {
    CStockKey::SetInfoArray(kRuleInfoVolView, r.table);
    EXPECT_EQ(quick->GetSuggestedVolView(), r.suggested);
    auto check = [&](CDialog& page, int first, const char* which) {
      for (int i = 0; i < 2; ++i) {
        const std::string caption = page.GetDlgItemText(first + i);
        // The length is compared first because the subtraction is unsigned: for a caption shorter
        // than the mark it would wrap to a huge position.
        const bool marked = caption.size() >= mark.size() && caption.compare(caption.size() - mark.size(), mark.size(), mark) == 0;
        EXPECT_EQ(marked, i == r.suggested) << which << " " << i << " " << caption;
        EXPECT_EQ(page.IsDlgButtonChecked(first + i) == BST_CHECKED, i == r.suggested) << which << " " << i;
        // The first and last occurrence are the same when the mark stands once, and also when it
        // is missing, so this line holds for the unmarked button too.
        EXPECT_EQ(caption.find(mark), caption.rfind(mark)) << "marked once: " << caption;
      }
    };
    Run(*quick, [&](CPropertySheet& sheet) {
      CPropertyPage* page = sheet.GetActivePage();
      check(*page, IDC_SETTING_FIRST_VOL, "quick");
      Click(*page, IDC_WIZ_REFRESH);  // marking again leaves one mark
      check(*page, IDC_SETTING_FIRST_VOL, "quick, refreshed");
      return IDCANCEL;
    });
    Run(*detailed, [&](CPropertySheet& sheet) {
      Click(*sheet.GetActivePage(), IDC_WIZ_FIRST_RADIO + 2);
      // Direction 2 skips the detail page, so one Next is enough to reach the result page.
      sheet.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(ID_WIZNEXT), BN_CLICKED), 0);
      check(*sheet.GetActivePage(), IDC_RESULT_FIRST_VOL, "result");
      return IDCANCEL;
    });
  }
  // The table is static and outlives the fixture's objects, so a suggestion left here would check
  // a button in later tests.
  CStockKey::SetInfoArray(kRuleInfoVolView, {});
}

// The detailed wizard's three pages, as a user walks them: each page's buttons, the checks of the numbers with
// their messages, the skip of the detail page for a range, and Finish with the proposal in the template.
class DetailedWizardTest : public StrategyWizardTest {
 protected:
  // The detail page has to be the active one, since the box is looked up there and dereferenced at
  // once. The lookup is repeated on each call, so no reference is kept across a page change.
  static CKVSpinBox& SpinOf(CPropertySheet& sheet, int index) {
    return *sheet.GetActivePage()->GetDlgItemAs<CKVSpinBox>(IDC_DETAIL_FIRST_SPIN + index);
  }
  static void Press(CPropertySheet& sheet, int id) {
    // Sent to the sheet and not to the button, so the page's checks decide whether the sheet
    // moves.
    sheet.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
  }
  static void SelectCase(CPropertySheet& sheet, int item) {
    auto* list = sheet.GetActivePage()->GetDlgItemAs<CListCtrl>(IDC_WIZ_LIST);
    // The selection is changed by state instead of a mouse click; the page still notices it and
    // switches its case.
    list->SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  }
  static bool Shown(CPropertySheet& sheet, int id) {
    CWnd* control = sheet.GetActivePage()->GetDlgItem(id);
    return control != nullptr && control->IsWindowVisible();
  }
};

// The underlying stands at 9500, which makes 9501 the first refused support price and 9500 the
// last accepted one. The rest follows that accepted number through the result page into the
// template.
TEST_F(DetailedWizardTest, ATargetOnTheWrongSideIsRefusedAndFinishHandsTheProposalToTheTemplate) {
  Price(kStrategyTarget, 9500);
  auto rule = Make<CRule33>("CRule33");
  ASSERT_TRUE(rule);
  rule->RefreshQuotes();
  const int ran = Run(*rule, [&](CPropertySheet& sheet) {
    EXPECT_NE(dynamic_cast<CTrendPropertyPage*>(sheet.GetActivePage()), nullptr);
    EXPECT_EQ(Buttons(sheet), "-E-") << "the directions: Next only, Back hidden";
    // Direction 0 is checked from the start, which is why Next is enabled before any click.
    EXPECT_EQ(sheet.GetActivePage()->IsDlgButtonChecked(IDC_WIZ_FIRST_RADIO), BST_CHECKED);
    Click(*sheet.GetActivePage(), IDC_WIZ_FIRST_RADIO + 4);
    Press(sheet, ID_WIZNEXT);
    EXPECT_NE(dynamic_cast<CTDetailPropertyPage*>(sheet.GetActivePage()), nullptr);
    EXPECT_EQ(Buttons(sheet), "EE-");
    auto* cases = sheet.GetActivePage()->GetDlgItemAs<CListCtrl>(IDC_WIZ_LIST);
    EXPECT_EQ(cases->GetItemCount(), 5);
    EXPECT_EQ(cases->GetItemImage(3), 3) << "each case shows its own picture";
    EXPECT_EQ(cases->GetImageList(LVSIL_SMALL), GetStrategyIcon(26025, 0).images) << "direction 4's case strip";
    // Case 0 asks for a target price, starting from the underlying's.
    EXPECT_TRUE(Shown(sheet, IDC_DETAIL_FIRST_SPIN));
    EXPECT_FALSE(Shown(sheet, IDC_DETAIL_FIRST_SPIN + 1));
    EXPECT_EQ(sheet.GetActivePage()->GetDlgItemText(IDC_DETAIL_FIRST_LABEL), "支撐價 ");
    EXPECT_EQ(SpinOf(sheet, 0).GetPos(), 9500);
    SpinOf(sheet, 0).TypeAsUser("9501");
    Press(sheet, ID_WIZNEXT);
    EXPECT_NE(dynamic_cast<CTDetailPropertyPage*>(sheet.GetActivePage()), nullptr) << "9501 is above the underlying";
    SpinOf(sheet, 0).TypeAsUser("9500");
    Press(sheet, ID_WIZNEXT);
    auto* result = dynamic_cast<C3VResultPropertyPage*>(sheet.GetActivePage());
    EXPECT_NE(result, nullptr);
    if (result == nullptr) return IDCANCEL;
    EXPECT_EQ(Buttons(sheet), "E-d") << "no volatility view yet";
    EXPECT_EQ(sheet.GetDlgItem(ID_WIZFINISH)->GetWindowText(), LoadString(IDS_WIZARD_FINISH_RESULT));
    EXPECT_EQ(result->GetDlgItemText(IDC_RESULT_CASE_NAME), "守住下方支撐");
    auto* direction = dynamic_cast<CStrategyPicture*>(result->GetDlgItem(IDC_WIZ_PICTURE));
    EXPECT_NE(direction, nullptr);
    if (direction != nullptr) {
      EXPECT_EQ(direction->GetWindowText(), "支撐壓力");
      EXPECT_EQ(direction->GetBitmap(), kDirectionBitmap);
      EXPECT_EQ(direction->GetIndex(), 2) << "direction 4's picture is the strip's third";
    }
    EXPECT_EQ(result->GetDlgItemText(IDC_RESULT_FIRST_SUMMARY), "支撐價：9500");
    EXPECT_EQ(result->GetDlgItemText(IDC_RESULT_PROPOSAL_NAME), LoadString(IDS_PROPOSAL_NONE));
    // Support at the price itself is a range (class 2); with rising volatility, a straddle at the money.
    Click(*result, IDC_RESULT_FIRST_VOL);
    EXPECT_EQ(Buttons(sheet), "E-E");
    EXPECT_EQ(result->GetDlgItemText(IDC_RESULT_PROPOSAL_NAME), "買進跨式");
    return ID_WIZFINISH;
  });
  EXPECT_EQ(ran, 1);
  ASSERT_EQ(boxes.size(), 1u);
  // The message quotes the underlying's price, not the number the user typed.
  EXPECT_EQ(boxes[0], "目標價不可高於標的現價 9500。");
  EXPECT_TRUE(rule->m_bFinished);
  EXPECT_EQ(rule->BuildPack(kSeriesNear), 1);
  // The straddle stands at 9800, the near reference's strike, although the underlying was moved to
  // 9500.
  EXPECT_EQ(Legs(rule->m_pack), "B TXO9800C.TF, B TXO9800P.TF");
}

// Takes the page through the three failures of Check. An empty box stops Next, an inverted range
// stops Next and Back with a message each, and an invalid number stops neither the user's Back nor
// brings a message.
TEST_F(DetailedWizardTest, TheNumbersAreCheckedInOrderBeforeThePageIsLeft) {
  auto rule = Make<CRule33>("CRule33");
  Run(*rule, [&](CPropertySheet& sheet) {
    Press(sheet, ID_WIZNEXT);  // direction 0
    auto* detail = dynamic_cast<CTDetailPropertyPage*>(sheet.GetActivePage());
    EXPECT_NE(detail, nullptr);
    if (detail == nullptr) return IDCANCEL;
    // An empty box, even one the case does not show, keeps the page with its message.
    SpinOf(sheet, 2).GetEdit()->SetText("");
    Press(sheet, ID_WIZNEXT);
    EXPECT_EQ(sheet.GetActivePage(), detail);
    // Check writes the index of the box at fault here; -1 is no valid index, so an output left
    // alone would show.
    int box = -1;
    EXPECT_EQ(detail->Check(&box), DetailCheck::EmptyBox);
    EXPECT_EQ(box, 2);
    // Choosing a case writes the stored numbers back into empty boxes; case 1 asks for days and a range.
    SelectCase(sheet, 1);
    EXPECT_EQ(detail->GetCurrentCase(), 1);
    EXPECT_TRUE(Shown(sheet, IDC_DETAIL_FIRST_SPIN + 2));
    EXPECT_EQ(SpinOf(sheet, 0).GetPos(), 5) << "days start at 5";
    EXPECT_EQ(SpinOf(sheet, 1).GetPos(), 9700) << "the range starts 100 about the at-the-money strike";
    EXPECT_EQ(SpinOf(sheet, 2).GetPos(), 9900);
    // 9950 in the lower box lies above the 9900 in the upper one.
    SpinOf(sheet, 1).TypeAsUser("9950");
    EXPECT_EQ(detail->Check(&box), DetailCheck::InvertedRange);
    Press(sheet, ID_WIZNEXT);
    Press(sheet, ID_WIZBACK);
    EXPECT_EQ(sheet.GetActivePage(), detail) << "an inverted range keeps the page either way";
    // A case without numbers: no rows, and Next only needs the boxes to hold text.
    SelectCase(sheet, 2);
    EXPECT_FALSE(Shown(sheet, IDC_DETAIL_FIRST_SPIN));
    EXPECT_FALSE(Shown(sheet, IDC_DETAIL_FIRST_LABEL));
    Press(sheet, ID_WIZNEXT);
    EXPECT_NE(dynamic_cast<C3VResultPropertyPage*>(sheet.GetActivePage()), nullptr);
    Press(sheet, ID_WIZBACK);
    EXPECT_EQ(sheet.GetActivePage(), detail);
    // An invalid number lets Back go without a message.
    SelectCase(sheet, 0);
    SpinOf(sheet, 0).TypeAsUser("0");
    EXPECT_EQ(detail->Check(&box), DetailCheck::InvalidNumber);
    Press(sheet, ID_WIZBACK);
    EXPECT_NE(dynamic_cast<CTrendPropertyPage*>(sheet.GetActivePage()), nullptr);
    return IDCANCEL;
  });
  // One message for the empty box and two for the range, one per button pressed; the invalid
  // number at the end adds none.
  EXPECT_EQ(boxes, (std::vector<std::string>{LoadString(IDS_WIZARD_EMPTY_BOX), LoadString(IDS_WIZARD_INVERTED_RANGE),
                                             LoadString(IDS_WIZARD_INVERTED_RANGE)}));
  EXPECT_FALSE(rule->m_bFinished);
}

TEST_F(DetailedWizardTest, ARangeSkipsTheDetailPageBothWays) {
  auto rule = Make<CRule33>("CRule33");
  Run(*rule, [&](CPropertySheet& sheet) {
    Click(*sheet.GetActivePage(), IDC_WIZ_FIRST_RADIO + 2);
    Press(sheet, ID_WIZNEXT);
    auto* result = dynamic_cast<C3VResultPropertyPage*>(sheet.GetActivePage());
    EXPECT_NE(result, nullptr);
    if (result == nullptr) return IDCANCEL;
    // The result page has index 2; index 1, the detail page, was passed over, so its number checks
    // cannot raise a message either.
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    EXPECT_EQ(result->GetDlgItemText(IDC_RESULT_CASE_NAME), "區間盤整");
    // No detail page means no numbers, and so nothing to sum up.
    EXPECT_EQ(result->GetDlgItemText(IDC_RESULT_FIRST_SUMMARY), "");
    Click(*result, IDC_RESULT_FIRST_VOL + 1);
    EXPECT_EQ(result->GetDlgItemText(IDC_RESULT_PROPOSAL_NAME), "賣出鐵蝶式") << "a range with falling volatility";
    Press(sheet, ID_WIZBACK);
    EXPECT_NE(dynamic_cast<CTrendPropertyPage*>(sheet.GetActivePage()), nullptr);
    EXPECT_EQ(Buttons(sheet), "-E-");
    return IDCANCEL;
  });
  EXPECT_TRUE(boxes.empty());
  // Both options are sold at 9800 and the wings bought 100 points away, at 9700 and 9900.
  EXPECT_EQ(Legs(rule->m_pack), "S TXO9800P.TF, B TXO9700P.TF, S TXO9800C.TF, B TXO9900C.TF")
      << "a cancelled wizard leaves its last proposal";
  EXPECT_FALSE(rule->m_bFinished);
}

}  // namespace strategy_wizard_test
