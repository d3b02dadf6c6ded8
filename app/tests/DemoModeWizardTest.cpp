// The mode wizard in the program's own main frame after the demo's start and logins, as a user meets it on page
// 500: the active frame split, a double click on the new pane, the column of modes, the tick mode's steps (the
// symbol, the layout) and a tick pane of that layout on that symbol; the pane menu's wizard on it showing its
// own settings and asking before it starts the mode afresh; the switch to the tick mode opening at its first
// step with the defaults; the new-page message opening a "Blank" page whose pane takes the chosen mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/base/XmlAttrSet.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "modes/ModeConstants.h"
#include "modes/wizard/WizardPP_K_1.h"
#include "modes/wizard/WizardPP_K_2.h"
#include "modes/wizard/WizardPP_K_3.h"
#include "modes/wizard/WizardPP_K_4.h"
#include "modes/wizard/WizardPP_K_5.h"
#include "modes/wizard/WizardPP_K_6.h"
#include "modes/wizard/WizardPP_Quote_1.h"
#include "modes/wizard/WizardPP_Quote_2.h"
#include "modes/wizard/WizardPP_Quote_3.h"
#include "modes/wizard/WizardPP_Quote_4.h"
#include "modes/wizard/WizardPP_Quote_5.h"
#include "modes/wizard/WizardPP_Tick_1.h"
#include "modes/wizard/WizardPP_Tick_2.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PaneData.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/PaintNow.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartMainParam.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartSubParam.h"
#include "ta/kchart/TAObj.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/WindowPicture.h"
#include "testsupport/WizardUser.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace demo_mode_wizard {

constexpr const char* kWizardStock = "2330.TW";
constexpr int kKLineDaily = 8;
// MACD and KD: their entries in the first indicator family and their ids.
constexpr int kMacdEntry = 3;
constexpr int kKdEntry = 1;
constexpr int kMacdId = 1004;
constexpr int kKdId = 1002;
constexpr UINT IDS_SAME_MODE_QUESTION = 43511;
// The page-file version the demo's pages are written in.
constexpr int kSavedSettingsVersion = 116;

bool Enabled(CWizardPropertySheet* sheet, int id) { return sheet->GetDlgItem(id)->IsWindowEnabled() != FALSE; }

// Types a symbol into the first tick step and presses Enter in it.
void EnterSymbol(CWizardPP_Tick_1* step, const std::string& text) {
  CWnd* edit = step->GetDlgItem(IDC_WIZARD_TICK_SYMBOL);
  edit->SetFocus();
  step->SetDlgItemText(IDC_WIZARD_TICK_SYMBOL, text);
  MSG enter;
  enter.hwnd = edit->GetSafeHwnd();
  enter.message = WM_KEYDOWN;
  enter.wParam = VK_RETURN;
  step->PreTranslateMessage(&enter);
}

// The program started and logged in, page 500 open and its active frame split: the new, unassigned pane's frame;
// null when a step of it fails.
CPaneFrame* SplitOnDemoPage(DemoProgram& program) {
  CMainFrame* frame = program.StartLoggedIn();
  CPageViewWnd* page = frame != nullptr ? OpenDemoPage(frame, "500") : nullptr;
  if (page == nullptr) return nullptr;
  page->SendMessage(WM_COMMAND, kCmdPageSplitFirst, 0);
  CPaneFrame* fresh = page->GetActivePaneFrame();
  return fresh != nullptr && fresh->GetCurPaneData()->GetModeNo() == PM_NONE ? fresh : nullptr;
}

CTickPaneWnd* TickPane(CPaneFrame* frame) { return frame != nullptr ? dynamic_cast<CTickPaneWnd*>(frame->GetCurPane()) : nullptr; }

TEST(DemoModeWizardTest, ANewPaneBecomesATickPaneThroughTheWizardAndItsMenuReopensItOnItsOwnSettings) {
  DemoProgram program{"demo-mode-wizard"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CPageViewWnd* page = OpenDemoPage(frame, "500");
  ASSERT_NE(page, nullptr);
  const int frames = page->GetPaneFrameCount();
  page->SendMessage(WM_COMMAND, kCmdPageSplitFirst, 0);
  ASSERT_EQ(page->GetPaneFrameCount(), frames + 1);
  CPaneFrame* fresh = page->GetActivePaneFrame();
  ASSERT_EQ(fresh->GetCurPaneData()->GetModeNo(), PM_NONE);
  // The split's pane data comes with settings of its own for the modes; the wizard writes into those.
  const int entries = fresh->GetCurPaneData()->GetModeDataCount();

  // The double click: nothing but Cancel until a mode is chosen; the tick mode's steps follow it.
  int wizards = 0;
  SetModalResponder([&](const ModalRequest& request) {
    auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
    if (sheet == nullptr) return AnswerDemoStart(request);
    ++wizards;
    SpinFor(0);
    CWizardPage* choice = WizardChoicePage(sheet);
    EXPECT_EQ(choice->GetDlgItemText(IDC_WIZARD_MODE_TEXT), LoadString(IDS_WIZARD_CHOOSE_MODE));
    EXPECT_FALSE(Enabled(sheet, ID_WIZNEXT));
    EXPECT_FALSE(Enabled(sheet, ID_WIZFINISH));
    EXPECT_TRUE(Enabled(sheet, IDCANCEL));
    EXPECT_TRUE(ChooseWizardMode(sheet, PM_TICK));
    SpinFor(0);
    EXPECT_EQ(choice->GetDlgItemText(IDC_WIZARD_MODE_TEXT), LoadString(IDS_WIZARD_MODE_TEXT_BASE));
    EXPECT_TRUE(Enabled(sheet, ID_WIZNEXT));
    EXPECT_TRUE(Enabled(sheet, ID_WIZFINISH));
    EXPECT_TRUE(choice->GetPreview().IsOpen()) << "the tick mode's moving preview";
    EXPECT_TRUE(PaintNow(sheet, nullptr));
    EXPECT_TRUE(WriteWindowPicture(sheet, "wizard-choice.png"));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* symbol = dynamic_cast<CWizardPP_Tick_1*>(sheet->GetActivePage());
    EXPECT_NE(symbol, nullptr);
    if (symbol == nullptr) return IDCANCEL;
    EnterSymbol(symbol, "2330");
    EXPECT_EQ(symbol->GetSymbol(), kWizardStock);
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* layout = dynamic_cast<CWizardPP_Tick_2*>(sheet->GetActivePage());
    EXPECT_NE(layout, nullptr);
    if (layout == nullptr) return IDCANCEL;
    EXPECT_TRUE(layout->GetLayoutIcon(2)->ClickAsUser());
    SpinFor(0);
    EXPECT_TRUE(PaintNow(sheet, nullptr));
    EXPECT_TRUE(WriteWindowPicture(sheet, "wizard-tick-layout.png"));
    EXPECT_EQ(sheet->GetPageCount(), 6) << "the choice page and the tick mode's five steps";
    // The chart, volume and rotation steps as they come; Finish on the last.
    for (int step = 3; step <= 5; ++step) EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT)) << step;
    EXPECT_EQ(sheet->GetActiveIndex(), 5);
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH));
    return sheet->GetEndResult();
  });
  fresh->GetCurPane()->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return TickPane(fresh) != nullptr; }, kDemoWaitMs));
  SetModalResponder(AnswerDemoStart);
  EXPECT_EQ(wizards, 1);
  CTickPaneWnd* tick = TickPane(fresh);
  EXPECT_EQ(tick->GetTickModeData()->GetStoredLayout(), 2);
  std::string shown;
  tick->GetTickModeData()->GetSymbolID(shown);
  EXPECT_EQ(shown, kWizardStock);
  EXPECT_EQ(fresh->GetCurPaneData()->GetModeDataCount(), entries) << "the tick settings written in place, none added";
  // The pane draws the market's ticks of the symbol.
  EXPECT_TRUE(PumpMessagesUntil([&] {
    const CStockKey* key = tick->GetStockKey();
    return key != nullptr && key->GetSymbolID() == kWizardStock;
  }, kDemoWaitMs));

  // The pane menu's wizard shows the pane's own settings; Finish asks first: No changes nothing, Yes rebuilds.
  for (const int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer);
    int questions = 0;
    int ownLayout = 0;
    SetModalResponder([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        EXPECT_EQ(request.text, LoadString(IDS_SAME_MODE_QUESTION));
        ++questions;
        return answer;
      }
      auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
      if (sheet == nullptr) return AnswerDemoStart(request);
      ownLayout = dynamic_cast<CTickModeData*>(sheet->GetModeData(PM_TICK))->GetStoredLayout();
      // Through every step to the last, which offers Finish.
      for (int step = 1; step <= 5; ++step) EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT)) << step;
      EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH));
      return sheet->GetEndResult();
    });
    CPaneWnd* before = fresh->GetCurPane();
    fresh->SendMessage(WM_COMMAND, ID_PANE_MODE_WIZARD, 0);
    SetModalResponder(AnswerDemoStart);
    EXPECT_EQ(ownLayout, 2) << "the pane's own settings show";
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(fresh->GetCurPane() == before, answer == IDNO);
    ASSERT_NE(TickPane(fresh), nullptr);
    EXPECT_EQ(TickPane(fresh)->GetTickModeData()->GetStoredLayout(), 2);
  }

  // The switch to the tick mode opens at its first step on the defaults and asks nothing; Cancel keeps all.
  int questions = 0;
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      ++questions;
      return IDYES;
    }
    auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
    if (sheet == nullptr) return AnswerDemoStart(request);
    EXPECT_EQ(sheet->GetActiveIndex(), 1);
    EXPECT_NE(dynamic_cast<CTickModeData*>(sheet->GetModeData(PM_TICK))->GetStoredLayout(), 2) << "the defaults";
    return IDCANCEL;
  });
  CPaneWnd* before = fresh->GetCurPane();
  fresh->SendMessage(WM_COMMAND, IDR_PANE_MENU + PM_TICK, 0);
  SetModalResponder(AnswerDemoStart);
  EXPECT_EQ(questions, 0);
  EXPECT_EQ(fresh->GetCurPane(), before);
  EXPECT_EQ(TickPane(fresh)->GetTickModeData()->GetStoredLayout(), 2);
}

TEST(DemoModeWizardTest, TheNewPageMessageOpensABlankPageWhosePaneTakesTheChosenMode) {
  DemoProgram program{"demo-mode-wizard-page"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  const struct {
    int mode;
    bool tick;
  } rows[] = {{PM_TICK, true}, {PM_TRADE, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mode);
    SetModalResponder([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
      if (sheet == nullptr) return AnswerDemoStart(request);
      if (auto* symbol = dynamic_cast<CWizardPP_Tick_1*>(sheet->GetPage(1))) {
        // The defaults have no symbol: the first step shows its watch list's first and the copy holds it.
        EXPECT_EQ(sheet->GetActiveIndex(), 1);
        EXPECT_FALSE(symbol->GetSymbol().empty());
        std::string held;
        sheet->GetModeData(PM_TICK)->GetSymbolID(held);
        EXPECT_EQ(held, symbol->GetSymbol());
      }
      if (sheet->GetPageCount() > 1) {
        EXPECT_TRUE(sheet->SetActivePage(sheet->GetPageCount() - 1));
      }
      EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH));
      return sheet->GetEndResult();
    });
    frame->SendMessage(WM_NEW_PAGE_WIZARD, static_cast<WPARAM>(row.mode), 0);
    SetModalResponder(AnswerDemoStart);
    CPaneWnd* pane = frame->GetActivePagePane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(dynamic_cast<CTickPaneWnd*>(pane) != nullptr, row.tick);
    EXPECT_EQ(pane->GetPaneData()->GetModeNo(), row.tick ? PM_TICK : PM_NONE);
  }
}

// A new pane set up as a K-line chart through the wizard: the symbol typed on the first step with the daily
// frequency, two averages of 5 and 20 days, MACD and KD as the sub charts with KD's first parameter at 200, the
// fonts; the pane then draws that chart from the market's days.
TEST(DemoModeWizardTest, ANewPaneBecomesTheKLineChartChosenInTheWizard) {
  DemoProgram program{"demo-mode-wizard-kline"};
  CPaneFrame* fresh = SplitOnDemoPage(program);
  ASSERT_NE(fresh, nullptr);
  SetModalResponder([&](const ModalRequest& request) {
    auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
    if (sheet == nullptr) return AnswerDemoStart(request);
    SpinFor(0);
    EXPECT_TRUE(ChooseWizardMode(sheet, PM_KCHART));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    EXPECT_EQ(sheet->GetPageCount(), 7) << "the choice page and the K-line chart's six steps";
    auto* general = dynamic_cast<CWizardPP_K_1*>(sheet->GetActivePage());
    EXPECT_NE(general, nullptr);
    if (general == nullptr) return IDCANCEL;
    general->SetDlgItemText(IDC_WIZARD_K_SYMBOL, "2330");
    auto* freqs = general->GetDlgItemAs<CComboBox>(IDC_WIZARD_K_FREQ);
    for (int i = 0; i < freqs->GetCount(); ++i)
      if (static_cast<int>(freqs->GetItemData(i)) == kKLineDaily) freqs->SelectAsUser(i);
    // Leaving the step looks the typed symbol up.
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* chartType = dynamic_cast<CWizardPP_K_2*>(sheet->GetActivePage());
    EXPECT_NE(chartType, nullptr);
    if (chartType == nullptr) return IDCANCEL;
    EXPECT_TRUE(chartType->GetDlgItem(IDC_K_TICK_SIGNAL)->IsWindowVisible()) << "the demo account has the tick signals";
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* averages = dynamic_cast<CWizardPP_K_3*>(sheet->GetActivePage());
    EXPECT_NE(averages, nullptr);
    if (averages == nullptr) return IDCANCEL;
    // Lines 1 and 2 on, at 5 and 20 days; every other line off.
    const int periods[] = {5, 20};
    for (int line = 0; line < kKChartMALines; ++line) {
      auto* box = averages->GetDlgItemAs<CButton>(IDC_WIZARD_K_MA_ON_FIRST + line);
      if ((box->GetCheck() == BST_CHECKED) != (line < 2)) box->Click();
      if (line < 2) averages->GetDlgItemAs<CKVSpinBox>(IDC_WIZARD_K_MA_PERIOD_FIRST + line)->TypeAsUser(std::to_string(periods[line]));
    }
    SpinFor(0);
    EXPECT_TRUE(PaintNow(sheet, nullptr));
    EXPECT_TRUE(WriteWindowPicture(sheet, "wizard-kline-averages.png"));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    EXPECT_NE(dynamic_cast<CWizardPP_K_4*>(sheet->GetActivePage()), nullptr);
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* subs = dynamic_cast<CWizardPP_K_5*>(sheet->GetActivePage());
    EXPECT_NE(subs, nullptr);
    if (subs == nullptr) return IDCANCEL;
    // MACD and KD as the first two sub charts, the others off.
    const struct {
      int entry;  // in the first family
    } kSubs[] = {{kMacdEntry}, {kKdEntry}};
    for (int sub = 0; sub < kKChartSubChartsPage; ++sub) {
      auto* shown = subs->GetDlgItemAs<CButton>(IDC_K_SUB_SHOWN + sub);
      if ((shown->GetCheck() == BST_CHECKED) != (sub < 2)) shown->Click();
      if (sub >= 2) continue;
      subs->GetDlgItemAs<CComboBox>(IDC_K_SUB_TYPE + sub)->SelectAsUser(0);
      subs->GetDlgItemAs<CComboBox>(IDC_K_SUB_INDICATOR + sub)->SelectAsUser(kSubs[sub].entry);
    }
    subs->GetDlgItemAs<CKVSpinBox>(IDC_K_SUB_PARAM + kKChartSubRows)->TypeAsUser("200");
    SpinFor(0);
    EXPECT_TRUE(PaintNow(sheet, nullptr));
    EXPECT_TRUE(WriteWindowPicture(sheet, "wizard-kline-subcharts.png"));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    EXPECT_NE(dynamic_cast<CWizardPP_K_6*>(sheet->GetActivePage()), nullptr);
    SpinFor(0);
    EXPECT_TRUE(PaintNow(sheet, nullptr));
    EXPECT_TRUE(WriteWindowPicture(sheet, "wizard-kline-fonts.png"));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH));
    return sheet->GetEndResult();
  });
  fresh->GetCurPane()->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return dynamic_cast<CKChartPaneWnd*>(fresh->GetCurPane()) != nullptr; }, kDemoWaitMs));
  SetModalResponder(AnswerDemoStart);
  auto* chart = dynamic_cast<CKChartPaneWnd*>(fresh->GetCurPane());
  CKChartModeData* data = chart->GetKModeData();
  std::string symbol;
  data->GetSymbolID(symbol);
  EXPECT_EQ(symbol, kWizardStock);
  EXPECT_EQ(data->GetFreqType(), kKLineDaily);
  const CKChartMainParam* main = data->GetMainParam(kKLineDaily);
  EXPECT_TRUE(main->IsMA(0));
  EXPECT_EQ(main->GetMAParam(0), 5);
  EXPECT_TRUE(main->IsMA(1));
  EXPECT_EQ(main->GetMAParam(1), 20);
  for (int line = 2; line < kKChartMALines; ++line) EXPECT_FALSE(main->IsMA(line)) << line;
  EXPECT_EQ(data->GetSubParam(kKLineDaily, 0)->GetID(1), kMacdId);
  EXPECT_EQ(data->GetSubParam(kKLineDaily, 1)->GetID(1), kKdId);
  EXPECT_EQ(data->GetSubParam(kKLineDaily, 1)->GetNParam(0), 200);
  for (int sub = 2; sub < kKChartSubChartsPage; ++sub) EXPECT_FALSE(data->GetSubParam(kKLineDaily, sub)->IsShown()) << sub;
  // The chart draws the market's days of that symbol: the main chart over MACD and KD.
  auto* window = dynamic_cast<CTAChartWnd*>(chart->GetChartWnd());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(PumpMessagesUntil([&] { return window->GetTAObj()->GetBarCount() > 0 && window->GetVisibleBars() > 0; }, kDemoWaitMs));
  EXPECT_EQ(window->GetChartCount(), 3);
  EXPECT_TRUE(PaintNow(chart, nullptr));
  EXPECT_TRUE(WriteWindowPicture(chart, "wizard-kline-pane.png"));

  // The pane menu's switch to the K-line chart (8485) opens the wizard at its first step; Cancel keeps the pane.
  bool onFirstStep = false;
  SetModalResponder([&](const ModalRequest& request) {
    auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
    if (sheet == nullptr) return AnswerDemoStart(request);
    onFirstStep = sheet->GetActiveIndex() == 1 && dynamic_cast<CWizardPP_K_1*>(sheet->GetActivePage()) != nullptr;
    return IDCANCEL;
  });
  fresh->SendMessage(WM_COMMAND, IDR_PANE_MENU + PM_KCHART, 0);
  SetModalResponder(AnswerDemoStart);
  EXPECT_TRUE(onFirstStep);
  EXPECT_EQ(fresh->GetCurPane(), chart);
}

// The settings as the page file keeps them, to tell whether anything changed.
std::string SavedSettings(CQuoteModeData* data) {
  pugi::xml_document doc;
  doc.append_child("Mode");
  AttrSetPtr set = CXmlAttrSet::CreatePtr(doc.document_element(), true);
  EXPECT_TRUE(data->Save(set.get(), kSavedSettingsVersion));
  return set->GetXml();
}

// A new pane set up as a quote table through the wizard: its list step shows the pane's list, the symbol lock
// is set there, two by two sub-grids on the columns step, the display step, two groups on the groups step, and
// Finish gives a quote pane that holds them.
TEST(DemoModeWizardTest, ANewPaneBecomesAQuoteTableThroughItsListColumnsDisplayGroupsAndAlertsSteps) {
  DemoProgram program{"demo-mode-wizard-quote"};
  CPaneFrame* fresh = SplitOnDemoPage(program);
  ASSERT_NE(fresh, nullptr);
  std::vector<std::string> chosenGroups;
  std::vector<std::string> chosenAlerts;
  SetModalResponder([&](const ModalRequest& request) {
    auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
    if (sheet == nullptr) return AnswerDemoStart(request);
    SpinFor(0);
    EXPECT_TRUE(ChooseWizardMode(sheet, PM_QUOTE));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* list = dynamic_cast<CWizardPP_Quote_1*>(sheet->GetActivePage());
    EXPECT_NE(list, nullptr);
    if (list == nullptr) return IDCANCEL;
    EXPECT_FALSE(list->GetDlgItemText(IDC_WIZARD_QUOTE_LIST_NAME).empty()) << "the list's name shows";
    if (list->IsDlgButtonChecked(IDC_WIZARD_QUOTE_LOCK_SYMBOL) != BST_CHECKED)
      list->GetDlgItemAs<CButton>(IDC_WIZARD_QUOTE_LOCK_SYMBOL)->Click();
    SpinFor(0);
    EXPECT_TRUE(PaintNow(sheet, nullptr));
    EXPECT_TRUE(WriteWindowPicture(sheet, "wizard-quote-list.png"));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* columns = dynamic_cast<CWizardPP_Quote_2*>(sheet->GetActivePage());
    EXPECT_NE(columns, nullptr);
    if (columns == nullptr) return IDCANCEL;
    // Two by two sub-grids.
    columns->GetDlgItemAs<CKVSpinBox>(IDC_WIZARD_QUOTE_ROWS)->TypeAsUser("2");
    columns->GetDlgItemAs<CKVSpinBox>(IDC_WIZARD_QUOTE_COLUMNS)->TypeAsUser("2");
    SpinFor(0);
    EXPECT_TRUE(PaintNow(sheet, nullptr));
    EXPECT_TRUE(WriteWindowPicture(sheet, "wizard-quote-columns.png"));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    EXPECT_NE(dynamic_cast<CWizardPP_Quote_3*>(sheet->GetActivePage()), nullptr);
    SpinFor(0);
    EXPECT_TRUE(PaintNow(sheet, nullptr));
    EXPECT_TRUE(WriteWindowPicture(sheet, "wizard-quote-display.png"));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* groups = dynamic_cast<CWizardPP_Quote_4*>(sheet->GetActivePage());
    EXPECT_NE(groups, nullptr);
    if (groups == nullptr) return IDCANCEL;
    // Two of the market's groups added as the user does: the first offered group, twice.
    auto* offered = groups->GetDlgItemAs<CListBox>(IDC_WIZARD_QUOTE_AVAILABLE);
    EXPECT_GE(offered->GetCount(), 3) << "the lists' entry and the market's groups";
    for (int pick = 0; pick < 2; ++pick) {
      offered->SelectAsUser(offered->GetCount() > 1 ? 1 : 0);
      groups->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIZARD_QUOTE_ADD, BN_CLICKED), 0);
    }
    chosenGroups = groups->Texts(IDC_WIZARD_QUOTE_CHOSEN);
    EXPECT_EQ(chosenGroups.size(), 2u);
    SpinFor(0);
    EXPECT_TRUE(PaintNow(sheet, nullptr));
    EXPECT_TRUE(WriteWindowPicture(sheet, "wizard-quote-groups.png"));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* alerts = dynamic_cast<CWizardPP_Quote_5*>(sheet->GetActivePage());
    EXPECT_NE(alerts, nullptr);
    if (alerts == nullptr) return IDCANCEL;
    // An offered alert of the first group, added (ticked) as the user does, with its message field shown. The
    // market's own alert pair is ticked by its condition rather than by hand, so one outside it is taken.
    auto* offeredAlerts = alerts->GetDlgItemAs<CListBox>(IDC_QUOTE_ALERT_AVAILABLE);
    int pickAlert = -1;
    for (int i = 0; i < offeredAlerts->GetCount() && pickAlert < 0; ++i) {
      const auto* record = reinterpret_cast<const QuoteAlertRecord*>(offeredAlerts->GetItemData(i));
      bool own = false;
      for (const auto& pair : CQuoteModeData::kDefaultAlertIDs) own = own || record->id == pair[0] || record->id == pair[1];
      if (!own) pickAlert = i;
    }
    EXPECT_GE(pickAlert, 0) << "the demo's alert groups offer alerts";
    offeredAlerts->SelectAsUser(pickAlert);
    alerts->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_QUOTE_ALERT_ADD, BN_CLICKED), 0);
    chosenAlerts = alerts->Texts(IDC_QUOTE_ALERT_CHOSEN);
    EXPECT_EQ(chosenAlerts.size(), 1u);
    EXPECT_EQ(alerts->Ticks(), (std::vector<int>{1}));
    if (alerts->IsDlgButtonChecked(IDC_QUOTE_ALERT_SHOW_MESSAGE) != BST_CHECKED)
      alerts->GetDlgItemAs<CButton>(IDC_QUOTE_ALERT_SHOW_MESSAGE)->Click();
    // Taiwan's condition on, at a threshold of its own.
    EXPECT_TRUE(alerts->GetDlgItem(IDC_QUOTE_ALERT_MARKET_TW)->IsWindowVisible()) << "the demo login trades Taiwan";
    if (alerts->IsDlgButtonChecked(IDC_QUOTE_ALERT_MARKET_TW) != BST_CHECKED)
      alerts->GetDlgItemAs<CButton>(IDC_QUOTE_ALERT_MARKET_TW)->Click();
    alerts->GetDlgItemAs<CKVSpinBox>(IDC_QUOTE_ALERT_VALUE_TW)->TypeAsUser("250");
    SpinFor(0);
    EXPECT_TRUE(PaintNow(sheet, nullptr));
    EXPECT_TRUE(WriteWindowPicture(sheet, "wizard-quote-alerts.png"));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH));
    return sheet->GetEndResult();
  });
  fresh->GetCurPane()->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return dynamic_cast<CQuotePaneWnd*>(fresh->GetCurPane()) != nullptr; }, kDemoWaitMs));
  SetModalResponder(AnswerDemoStart);
  auto* quote = dynamic_cast<CQuotePaneWnd*>(fresh->GetCurPane());
  EXPECT_TRUE(quote->GetQuoteModeData()->IsSymbolLocked());
  EXPECT_EQ(quote->GetQuoteModeData()->GetRow(), 2);
  EXPECT_EQ(quote->GetQuoteModeData()->GetGroupIDs().size(), chosenGroups.size());
  EXPECT_EQ(quote->GetQuoteModeData()->GetColumn(), 2);
  // The alert chosen in the last step is the pane's, checked, with its message field on.
  EXPECT_EQ(quote->GetQuoteModeData()->GetSelectAlertIDs().size(), chosenAlerts.size());
  const std::vector<std::string>& checkedAlerts = quote->GetQuoteModeData()->GetCheckedAlertIDs();
  for (const std::string& id : quote->GetQuoteModeData()->GetSelectAlertIDs())
    EXPECT_NE(std::find(checkedAlerts.begin(), checkedAlerts.end(), id), checkedAlerts.end()) << id;
  EXPECT_NE(quote->GetQuoteModeData()->GetShowMessageField(), 0);
  const AlertConditionItem* taiwan = FindQuoteCondition(quote->GetQuoteModeData()->GetAlertCondition(), 1);
  ASSERT_NE(taiwan, nullptr);
  EXPECT_EQ(taiwan->Enabled, 1);
  EXPECT_EQ(taiwan->Values, (std::vector<int>{250}));
  // The pane draws the chosen list in its four grids, each from its own place in the list. The picture is taken
  // after the pane's repaint reached the screen: painting into a picture of its own leaves the screen's pixels as
  // the unassigned pane left them.
  int grids = 0;
  std::set<std::string> firstRows;
  for (int i = 0; CQuoteGrid* grid = quote->GetGrid(i); ++i) {
    if (!grid->IsWindowVisible()) continue;
    ++grids;
    const QuoteRow* row = grid->GetLineRow(0);
    EXPECT_TRUE(row != nullptr && !row->name.empty()) << "grid " << i << " shows the list's symbols";
    if (row != nullptr) firstRows.insert(row->name);
  }
  EXPECT_EQ(grids, 4);
  EXPECT_EQ(firstRows.size(), 4u) << "each grid starts at its own row of the list";
  quote->UpdateWindow();
  EXPECT_TRUE(WriteWindowPicture(quote, "wizard-quote-pane.png"));

  // The pane menu's wizard opens on the pane's own settings; the message field switched off on the alerts step
  // (which writes the wizard's copy at once) and Cancel leave the pane as it was.
  bool onAlertsStep = false;
  bool shownOn = false;
  SetModalResponder([&](const ModalRequest& request) {
    auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
    if (sheet == nullptr) return AnswerDemoStart(request);
    SpinFor(0);
    // The choice page stands on the pane's mode: Next brings its steps.
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    EXPECT_TRUE(sheet->SetActivePage(sheet->GetPageCount() - 1));
    auto* alerts = dynamic_cast<CWizardPP_Quote_5*>(sheet->GetActivePage());
    onAlertsStep = alerts != nullptr;
    if (alerts == nullptr) return IDCANCEL;
    shownOn = alerts->IsDlgButtonChecked(IDC_QUOTE_ALERT_SHOW_MESSAGE) == BST_CHECKED;
    alerts->GetDlgItemAs<CButton>(IDC_QUOTE_ALERT_SHOW_MESSAGE)->Click();
    EXPECT_TRUE(PressWizardButton(sheet, IDCANCEL));
    return sheet->GetEndResult();
  });
  const std::string settingsBefore = SavedSettings(quote->GetQuoteModeData());
  fresh->SendMessage(WM_COMMAND, ID_PANE_MODE_WIZARD, 0);
  SetModalResponder(AnswerDemoStart);
  EXPECT_TRUE(onAlertsStep);
  EXPECT_TRUE(shownOn) << "the step shows the pane's message field";
  EXPECT_EQ(fresh->GetCurPane(), quote);
  EXPECT_NE(quote->GetQuoteModeData()->GetShowMessageField(), 0);
  EXPECT_EQ(SavedSettings(quote->GetQuoteModeData()), settingsBefore);
}

// A page set that synchronises its symbol gets the new pane's watch list and then its symbol from the wizard:
// the list moves the page to the list's first symbol, the symbol that follows to the one chosen in the wizard,
// so the pane and the page set end on the chosen symbol; the other order would leave them on the list's first.
TEST(DemoModeWizardTest, WithSyncSymbolThePageTakesTheWizardsListThenItsSymbol) {
  DemoProgram program{"demo-mode-wizard-sync"};
  CPaneFrame* fresh = SplitOnDemoPage(program);
  ASSERT_NE(fresh, nullptr);
  CMultiPageData* set = fresh->GetPageView()->GetSitePageSet();
  ASSERT_NE(set, nullptr);
  set->SetSyncSymbol(TRUE);
  std::string listFirst;
  std::string chosen;
  SetModalResponder([&](const ModalRequest& request) {
    auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
    if (sheet == nullptr) return AnswerDemoStart(request);
    SpinFor(0);
    EXPECT_TRUE(ChooseWizardMode(sheet, PM_TICK));
    SpinFor(0);
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* symbol = dynamic_cast<CWizardPP_Tick_1*>(sheet->GetActivePage());
    EXPECT_NE(symbol, nullptr);
    if (symbol == nullptr) return IDCANCEL;
    // Without a symbol of its own the step starts on the watch list's first; another one is chosen.
    listFirst = symbol->GetSymbol();
    EnterSymbol(symbol, listFirst == kWizardStock ? "2317" : "2330");
    chosen = symbol->GetSymbol();
    EXPECT_TRUE(sheet->SetActivePage(sheet->GetPageCount() - 1));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH));
    return sheet->GetEndResult();
  });
  fresh->GetCurPane()->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return TickPane(fresh) != nullptr; }, kDemoWaitMs));
  SetModalResponder(AnswerDemoStart);
  ASSERT_FALSE(listFirst.empty()) << "the tick copy's watch list has symbols";
  ASSERT_NE(chosen, listFirst);
  ASSERT_NE(TickPane(fresh)->GetTickModeData()->GetListID(1), nullptr) << "a watch list to hand over";
  EXPECT_EQ(set->GetCurrentSymbol(), chosen) << "the page set's symbol is the wizard's, set after the list's first";
  std::string shown;
  EXPECT_TRUE(PumpMessagesUntil([&] { return TickPane(fresh)->GetSymbol(shown) && shown == chosen; }, kDemoWaitMs))
      << shown;
}

}  // namespace demo_mode_wizard
