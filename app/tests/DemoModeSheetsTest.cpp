// The settings sheets of the option chain, the bid/ask pane and the signal pane, run from a demo page's pane as
// the user runs them: the program's own start-up installed them, the pane's settings command (or its frame's
// quick command) opens the sheet over a copy, the pages are worked as a user works them and OK hands the copy
// to the pane, which shows it and saves it with the page file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "controls/NUXSymbolComboBox.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "modes/ModeConstants.h"
#include "modes/BidAskSheetConstants.h"
#include "modes/ModePS_BidAsk.h"
#include "modes/Dlg_Price_Condition.h"
#include "modes/ModePS_Option.h"
#include "modes/ModePS_Signal.h"
#include "modes/SignalSheetConstants.h"
#include "modes/OptionSheetConstants.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/DefaultModeSet.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/OptionPaneWnd.h"
#include "market/panes/BidAskPaneWnd.h"
#include "tick/bidask/BidAskChart.h"
#include "tick/bidask/BidAskModeData.h"
#include "tick/bidask/BidAskQuoteTable.h"
#include "alerts/SignalModeData.h"
#include "alerts/SignalPaneWnd.h"
#include "data/StockMgr.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoPageFixture.h"
#include "testsupport/PictureFolder.h"
#include "testsupport/WizardUser.h"
#include "modes/wizard/WizardPP_TS_1.h"
#include "modes/wizard/WizardPP_TS_2.h"
#include "modes/wizard/WizardPP_Option_1.h"
#include "modes/wizard/WizardPP_Option_2.h"
#include "modes/wizard/WizardPP_Option_3.h"
#include "modes/wizard/WizardPP_BidAsk_1.h"
#include "modes/wizard/WizardPP_BidAsk_2.h"
#include "modes/wizard/WizardPP_BidAsk_3.h"
#include "modes/wizard/WizardPP_BidAsk_4.h"
#include "modes/wizard/WizardPP_Signal_1.h"
#include "modes/wizard/WizardPP_Signal_2.h"
#include "modes/wizard/WizardPP_Signal_3.h"
#include "modes/wizard/WizardPP_Signal_4.h"
#include "alerts/MarqSignal.h"
#include "ext/symbols/SymbolListSelectDlg.h"
#include "pages/model/ZIVModeData.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/Screenshot.h"
#include "platform/core/StrFormat.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWaitMs = 30000;
// Page 500: the bid/ask pane is the second tab of its third frame.
constexpr int kBidAskFrame = 2;
constexpr int kBidAskTab = 1;
// Page 530: the signal pane.
constexpr const char* kSignalPage = "530";

class DemoModeSheetsTest : public DemoPageFixture {
 protected:
  void TearDown() override { SetModalResponder(nullptr); }

  // A new, unassigned pane: page 500's first pane split as the user splits it.
  CPaneFrame* NewPaneOfPage500() {
    CMainFrame* frame = Open();
    CPageViewWnd* page = frame != nullptr ? OpenDemoPage(frame, "500") : nullptr;
    if (page == nullptr) return nullptr;
    page->SendMessage(WM_COMMAND, kCmdPageSplitFirst, 0);
    return page->GetActivePaneFrame();
  }

  // The pane menu's switch to a mode on the frame, with the wizard worked by `work` inside the modal run (it
  // returns the wizard's answer); message boxes are recorded and answered OK. TRUE when the pane took the mode.
  // With `doubleClick` the wizard opens on its choice of modes, as a double click on the unassigned pane opens it.
  static bool RunSwitchWizard(CPaneFrame* fresh, int mode, std::vector<std::string>& boxes,
                              const std::function<int(CWizardPropertySheet*)>& work, bool doubleClick = false) {
    int answer = IDCANCEL;
    bool ran = false;
    SetModalResponder([&](const ModalRequest& request) -> int {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        boxes.push_back(request.text);
        return IDOK;
      }
      auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
      if (sheet == nullptr) return AnswerDemoStart(request);
      answer = work(sheet);
      ran = true;
      return answer;
    });
    // The double click posts the wizard's command; the menu's switch runs it at once.
    if (doubleClick) fresh->GetCurPane()->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
    else fresh->SendMessage(WM_COMMAND, IDR_PANE_MENU + static_cast<UINT>(mode), 0);
    // Only a finished wizard switches the pane.
    const bool taken = PumpMessagesUntil([&] { return ran; }, kWaitMs) && answer == static_cast<int>(ID_WIZFINISH) &&
                       PumpMessagesUntil([&] { return fresh->GetCurPaneData()->GetModeNo() == mode; }, kWaitMs);
    SetModalResponder(AnswerDemoStart);
    return taken;
  }

  // The pane of a demo page's frame, the page opened by its number as the user does.
  static CPaneWnd* OpenPagePane(CMainFrame* frame, const char* number, int paneFrame) {
    frame->MoveWindow(20, 20, 1100, 720);
    CNUXSymbolComboBox* box = frame->GetSymbolBox();
    if (box == nullptr) return nullptr;
    box->SetEditText(number);
    box->PressKey(VK_RETURN);
    auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
    if (page == nullptr || page->GetPaneFrameCount() <= paneFrame) return nullptr;
    return page->GetPaneFrame(paneFrame)->GetCurPane();
  }

  // Runs the command on the window with the sheet's pages worked by `work` inside the modal run; `work` ends
  // the sheet (OK or Cancel). Every message box is recorded and answered Yes.
  template <class Sheet>
  static bool RunSheet(CWnd* target, UINT command, const std::function<void(Sheet&)>& work,
                       std::vector<std::string>* boxes = nullptr) {
    bool ran = false;
    SetModalResponder([&](const ModalRequest& request) -> int {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        if (boxes != nullptr) boxes->push_back(request.text);
        return IDYES;
      }
      auto* sheet = dynamic_cast<Sheet*>(request.dialog);
      if (sheet == nullptr) return IDCANCEL;
      ran = true;
      work(*sheet);
      return IDCANCEL;
    });
    target->SendMessage(WM_COMMAND, command, 0);
    SetModalResponder(nullptr);
    return ran;
  }

  static CBidAskPaneWnd* OpenBidAskPane(CMainFrame* frame) {
    if (OpenPagePane(frame, "500", kBidAskFrame) == nullptr) return nullptr;
    auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
    CPaneFrame* paneFrame = page->GetPaneFrame(kBidAskFrame);
    paneFrame->SelectTab(kBidAskTab, TRUE);
    return dynamic_cast<CBidAskPaneWnd*>(paneFrame->GetCurPane());
  }

  static void Click(CWnd& page, int id) { page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
  static void Toggle(CDialog& page, int id, bool on) {
    page.CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED);
    Click(page, id);
  }

  // The mode data of a mode in a document's pages, the first pane that has it; null when none.
  static CModeData* FindModeData(CkvDoc& doc, int mode) {
    CMultiPageData* set = doc.GetMultiPageData();
    for (int p = 0; set != nullptr && p < set->GetPageCount(); ++p) {
      CPageData* page = set->GetPage(p);
      for (int f = 0; page != nullptr && f < page->GetPaneCount(); ++f)
        if (CPaneData* pane = page->GetActivePaneData(f))
          if (CModeData* data = pane->GetModeData(mode)) return data;
    }
    return nullptr;
  }

  // Saves the frame's page file and opens it again in a document of its own.
  static bool SaveAndReopen(CMainFrame* frame, CkvDoc& reopened) {
    CkvDoc* document = frame->GetActiveView()->GetDocument();
    if (document == nullptr) return false;
    frame->SendMessage(WM_COMMAND, ID_PAGE_SAVE, 0);
    return reopened.OnOpenDocument("page://" + document->GetTarget()) != FALSE;
  }
};

// The chosen columns of the option sheet's page or the option wizard's step, without the end entry.
template <class Page>
std::vector<UINT> ChosenIds(Page& page) {
  std::vector<UINT> ids;
  for (int i = 0; i < page.GetChosen().GetCount(); ++i)
    if (page.GetChosen().GetItemData(i) != kOptionPlaceholderData) ids.push_back(static_cast<UINT>(page.GetChosen().GetItemData(i)));
  return ids;
}

// Page 506's option chain: another product and the columns 49, 50 and 48, chosen in the sheet its 6115 opens;
// OK shows them in the chain and the saved page file holds them.
TEST_F(DemoModeSheetsTest, TheOptionSheetChangesTheChainsProductAndColumnsAndThePageFileKeepsThem) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  auto* pane = dynamic_cast<COptionPaneWnd*>(OpenPagePane(frame, "506", 0));
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([] { return !CStockKey().GetInfoArray(kInfoOptionProducts).empty(); }, kWaitMs));
  const std::string before = pane->GetOptionModeData()->SymbolID();
  std::string chosen;
  std::vector<std::string> boxes;
  ASSERT_TRUE(RunSheet<CModePS_Option>(pane, ID_PANE_SETTINGS, [&](CModePS_Option& sheet) {
    CModePP_Option_1& page1 = sheet.GetPage1();
    auto* subGroups = page1.GetDlgItemAs<CComboBox>(IDC_OPT1_SUBGROUP);
    auto* products = page1.GetDlgItemAs<CComboBox>(IDC_OPT1_PRODUCT);
    ASSERT_NE(products, nullptr);
    ASSERT_GE(products->GetCurSel(), 0) << "the pane's product is preselected";
    EXPECT_EQ(page1.GetProductCodes()[static_cast<size_t>(products->GetCurSel())], before);
    // Another product: the first of any sub-group that is not the pane's.
    for (int s = 0; s < subGroups->GetCount() && chosen.empty(); ++s) {
      subGroups->SelectAsUser(s);
      for (int p = 0; p < products->GetCount() && chosen.empty(); ++p)
        if (page1.GetProductCodes()[static_cast<size_t>(p)] != before) {
          products->SelectAsUser(p);
          chosen = page1.GetProductCodes()[static_cast<size_t>(p)];
        }
    }
    sheet.SendMessage(WM_COMMAND, ID_MODE_PAGE_SELECTOR_FIRST + 1, 0);
    CModePP_Option_2& page2 = sheet.GetPage2();
    ASSERT_TRUE(page2.IsInitialized());
    // Every column out, then 49, 50 and 48 in that order.
    while (page2.GetChosen().GetCount() > 1) {
      page2.GetChosen().SelectAsUser(0);
      Click(page2, IDC_OPT2_REMOVE);
    }
    page2.GetChosen().SelectAsUser(0);
    for (UINT field : {49u, 50u, 48u})
      for (int i = 0; i < page2.GetOffered().GetCount(); ++i)
        if (page2.GetOffered().GetItemData(i) == field) {
          page2.GetOffered().SelectAsUser(i);
          Click(page2, IDC_OPT2_ADD);
          break;
        }
    EXPECT_EQ(ChosenIds(page2), (std::vector<UINT>{49, 50, 48}));
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
  }, &boxes));
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  ASSERT_FALSE(chosen.empty()) << "the demo's table has a second product";
  EXPECT_EQ(pane->GetOptionModeData()->SymbolID(), chosen);
  EXPECT_EQ(pane->GetOptionModeData()->GetTitleIDs(), (std::vector<UINT>{49, 50, 48}));
  EXPECT_EQ(pane->GetColumnIDs(), (std::vector<UINT>{49, 50, 48})) << "the chain shows the chosen columns";
  CkvDoc reopened;
  ASSERT_TRUE(SaveAndReopen(frame, reopened));
  auto* saved = dynamic_cast<COptionModeData*>(FindModeData(reopened, PM_OPTION));
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->SymbolID(), chosen);
  EXPECT_EQ(saved->GetTitleIDs(), (std::vector<UINT>{49, 50, 48}));
}

// Page 500's bid/ask pane: the summed series of the second and fourth kind, and the charts 3, 1 and 0 offered
// with 1 not ticked, chosen in the sheet its 6115 opens; OK gives the pane "DataType" 101 and its switches, the
// unticked chart stays offered but not selected, and the saved page file holds it all.
TEST_F(DemoModeSheetsTest, TheBidAskSheetSetsTheSummedSeriesAndTheChartListAndThePageFileKeepsThem) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CBidAskPaneWnd* pane = OpenBidAskPane(frame);
  ASSERT_NE(pane, nullptr);
  std::vector<std::string> boxes;
  ASSERT_TRUE(RunSheet<CModePS_BidAsk>(pane, ID_PANE_SETTINGS, [&](CModePS_BidAsk& sheet) {
    CModePP_BidAsk_1& page1 = sheet.GetPage1();
    ASSERT_FALSE(page1.GetEntrySymbols().empty()) << "the market statistics groups are listed";
    Toggle(page1, IDC_BA1_DATA_TYPE_ON, true);
    Toggle(page1, IDC_BA1_DATA_TYPE_FIRST + 1, true);
    Toggle(page1, IDC_BA1_DATA_TYPE_FIRST + 3, true);
    sheet.SendMessage(WM_COMMAND, ID_MODE_PAGE_SELECTOR_FIRST + 1, 0);
    CModePP_BidAsk_2& page2 = sheet.GetPage2();
    ASSERT_TRUE(page2.IsInitialized());
    while (page2.GetChosen().GetCount() > 0) {
      page2.GetChosen().SelectAsUser(0);
      Click(page2, IDC_BA2_REMOVE);
    }
    for (UINT chart : {3u, 1u, 0u})
      for (int i = 0; i < page2.GetOffered().GetCount(); ++i)
        if (page2.GetOffered().GetItemData(i) == chart) {
          page2.GetOffered().SelectAsUser(i);
          Click(page2, IDC_BA2_ADD);
          break;
        }
    ASSERT_EQ(page2.GetChosen().GetCount(), 3);
    EXPECT_TRUE(page2.GetChosen().ClickCheckAsUser(1)) << "chart 1 unticked";
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
  }, &boxes));
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  const auto check = [](const CBidAskModeData& data) {
    EXPECT_EQ(data.GetDataType(), 101);
    EXPECT_EQ((std::vector<int>{data.GetBidAskSet(0), data.GetBidAskSet(1), data.GetBidAskSet(2), data.GetBidAskSet(3)}),
              (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(data.GetChartIDs(), (std::vector<UINT>{3, 1, 0}));
    EXPECT_EQ(data.GetSelectChartIDs(), (std::vector<UINT>{3, 0}));
  };
  check(*pane->GetBidAskModeData());
  EXPECT_EQ(pane->GetBidAskModeData()->GetShownChartIDs(), (std::vector<UINT>{3, 0})) << "the pane offers the ticked";
  CkvDoc reopened;
  ASSERT_TRUE(SaveAndReopen(frame, reopened));
  auto* saved = dynamic_cast<CBidAskModeData*>(FindModeData(reopened, PM_BIDASK));
  ASSERT_NE(saved, nullptr);
  check(*saved);
}

// What page 1 refuses keeps the sheet open with its message, and the pane keeps its settings: neither part shown
// (43504), the summed series on without a kind (43533), no table column (43524).
TEST_F(DemoModeSheetsTest, TheBidAskSheetRefusesWhatThePaneCannotShow) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CBidAskPaneWnd* pane = OpenBidAskPane(frame);
  ASSERT_NE(pane, nullptr);
  struct Row {
    const char* what;
    std::vector<std::pair<int, bool>> clicks;
    UINT message;
  };
  std::vector<std::pair<int, bool>> noColumns;
  for (int i = 0; i < kBidAskColumnBoxes; ++i) noColumns.push_back({IDC_BA1_COLUMN_FIRST + i, false});
  const Row rows[] = {
      {"no part", {{IDC_BA1_SHOW_CHART, false}, {IDC_BA1_SHOW_TABLE, false}}, IDS_BIDASK_NO_PART},
      {"no kind", {{IDC_BA1_DATA_TYPE_ON, true}, {IDC_BA1_DATA_TYPE_FIRST, false}, {IDC_BA1_DATA_TYPE_FIRST + 1, false},
                   {IDC_BA1_DATA_TYPE_FIRST + 2, false}, {IDC_BA1_DATA_TYPE_FIRST + 3, false}}, IDS_BIDASK_NO_DATA_TYPE},
      {"no column", noColumns, IDS_MODE_NO_COLUMN},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const int showTable = pane->GetBidAskModeData()->GetShowTable();
    std::vector<std::string> boxes;
    bool stayed = false;
    ASSERT_TRUE(RunSheet<CModePS_BidAsk>(pane, ID_PANE_SETTINGS, [&](CModePS_BidAsk& sheet) {
      for (const auto& [id, on] : row.clicks) Toggle(sheet.GetPage1(), id, on);
      sheet.SendMessage(WM_COMMAND, IDOK, 0);
      stayed = sheet.GetSafeHwnd() != nullptr && sheet.GetActiveIndex() == 0;
      sheet.SendMessage(WM_COMMAND, IDCANCEL, 0);
    }, &boxes));
    EXPECT_TRUE(stayed);
    EXPECT_EQ(boxes, std::vector<std::string>{LoadString(row.message)});
    EXPECT_EQ(pane->GetBidAskModeData()->GetShowTable(), showTable) << "the pane keeps its settings";
  }
}

// Page 530's signal pane, for a user whose signal categories are Taiwan's only: the price thresholds dialog of
// the filter page shows the Taiwan row alone, where 12.34 is set; TSE and OTC are checked; the first Taiwan
// condition refuses 99 (below its minimum of 100) and takes 150. OK hands it all to the pane and the saved page
// file holds it.
TEST_F(DemoModeSheetsTest, TheSignalSheetsFilterAndConditionReachThePaneAndThePageFile) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  auto* pane = dynamic_cast<CSignalPaneWnd*>(OpenPagePane(frame, kSignalPage, 0));
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(g_pStockMgr, nullptr);
  // The signal categories of the login: Taiwan's alerts only.
  g_pStockMgr->GetSymbolListMgr()->AddGroup(kSignalGroupType, LoadString(IDS_SIGNAL_MARKET_NAME_TAIWAN), "1",
                                            {"AL000134.TW", "AL000135.TW"});
  std::vector<std::string> boxes;
  std::vector<bool> priceRowsShown;
  bool sheetRan = false;
  bool refused = false;
  SetModalResponder([&](const ModalRequest& request) -> int {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes.push_back(request.text);
      return IDOK;
    }
    if (auto* price = dynamic_cast<CDlg_Price_Condition*>(request.dialog)) {
      for (int row = 0; row < kSignalThresholdRows; ++row) priceRowsShown.push_back(price->GetSpin(row)->IsWindowVisible());
      Toggle(*price, IDC_SIGTH_CHECK_FIRST + 5, true);
      price->GetSpin(5)->TypeAsUser("12.34");
      price->SendMessage(WM_COMMAND, IDOK, 0);
      return IDOK;
    }
    auto* sheet = dynamic_cast<CModePS_Signal*>(request.dialog);
    if (sheet == nullptr) return IDCANCEL;
    sheetRan = true;
    sheet->SendMessage(WM_COMMAND, ID_MODE_PAGE_SELECTOR_FIRST + 3, 0);
    CModePP_Signal_3& filter = sheet->GetFilterPage();
    Click(filter, IDC_SIG3_PRICE_SET);
    CCheckListBox& exchanges = filter.GetExchanges();
    for (int i = 0; i < exchanges.GetCount(); ++i) {
      const std::string text = exchanges.GetText(i);
      if (exchanges.GetCheck(i) != (text == LoadString(IDS_SIGNAL_EXCH_TSE) || text == LoadString(IDS_SIGNAL_EXCH_OTC) ? 1 : 0))
        exchanges.ClickCheckAsUser(i);
    }
    EXPECT_TRUE(filter.IsDlgButtonChecked(IDC_SIG3_EXCH)) << "a checked exchange switches the filter on";
    sheet->SendMessage(WM_COMMAND, ID_MODE_PAGE_SELECTOR_FIRST + 2, 0);
    CModePP_Signal_4& conditions = sheet->GetConditionPage();
    Toggle(conditions, IDC_SIG4_CHECK_FIRST, true);
    conditions.GetSpin(0)->TypeAsUser("99");
    sheet->SendMessage(WM_COMMAND, IDOK, 0);
    refused = sheet->GetSafeHwnd() != nullptr && !boxes.empty();
    conditions.GetSpin(0)->TypeAsUser("150");
    sheet->SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  pane->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
  SetModalResponder(nullptr);
  ASSERT_TRUE(sheetRan);
  EXPECT_EQ(priceRowsShown, std::vector<bool>(kSignalThresholdRows, true))
      << "the feed's signal groups of Taiwan, Hong Kong and mainland China: every market's row";
  EXPECT_TRUE(refused) << "99 is below the condition's minimum";
  const auto check = [](const CSignalModeData& data) {
    EXPECT_EQ(data.GetFilterByPrice(5), 1);
    EXPECT_EQ(data.GetPrice(5), 1234);
    for (int market = 0; market < 5; ++market) EXPECT_EQ(data.GetFilterByPrice(market), 0) << market;
    EXPECT_EQ(data.GetExchIDs(), (std::vector<UINT>{1, 1}));
    EXPECT_EQ(data.GetTSE(), 1);
    EXPECT_EQ(data.GetOTC(), 1);
    EXPECT_EQ(data.GetFilterByExch(), 1);
    const std::vector<SignalCondition>& conditions = data.GetConditions();
    const auto first = std::find_if(conditions.begin(), conditions.end(),
                                    [](const SignalCondition& c) { return c.market == 1 && c.kind == 0; });
    ASSERT_NE(first, conditions.end());
    EXPECT_EQ(first->enabled, 1);
    EXPECT_EQ(first->values, std::vector<int>{150});
  };
  check(*pane->GetSignalModeData());
  CkvDoc reopened;
  ASSERT_TRUE(SaveAndReopen(frame, reopened));
  auto* saved = dynamic_cast<CSignalModeData*>(FindModeData(reopened, PM_SIGNAL));
  ASSERT_NE(saved, nullptr);
  check(*saved);
}

// The pane frames' quick commands open their mode's sheet without the default buttons: 7107 on the option
// chain's frame, 7108 on the signal pane's frame while its signal database is shown and nothing while it is not.
TEST_F(DemoModeSheetsTest, TheQuickCommandsOpenTheOptionAndSignalSheets) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CPaneWnd* option = OpenPagePane(frame, "506", 0);
  ASSERT_NE(dynamic_cast<COptionPaneWnd*>(option), nullptr);
  const auto defaultButtons = [](CModePropertySheet& sheet) { return sheet.GetDlgItem(ID_MODE_SAVE_DEFAULT) != nullptr; };
  bool withDefaults = true;
  EXPECT_TRUE(RunSheet<CModePS_Option>(option->GetParent(), ID_QUICK_OPTION, [&](CModePS_Option& sheet) {
    withDefaults = defaultButtons(sheet);
    sheet.SendMessage(WM_COMMAND, IDCANCEL, 0);
  }));
  EXPECT_FALSE(withDefaults);
  auto* signal = dynamic_cast<CSignalPaneWnd*>(OpenPagePane(frame, kSignalPage, 0));
  ASSERT_NE(signal, nullptr);
  for (int showDB : {1, 0}) {
    SCOPED_TRACE(showDB);
    signal->GetSignalModeData()->SetShowDB(showDB);
    withDefaults = true;
    const bool opened = RunSheet<CModePS_Signal>(signal->GetParent(), ID_QUICK_SIGNAL, [&](CModePS_Signal& sheet) {
      withDefaults = defaultButtons(sheet);
      sheet.SendMessage(WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(opened, showDB == 1);
    if (opened) {
      EXPECT_FALSE(withDefaults);
    }
  }
}

// The option sheet's rules on the demo's chain: layout 4 greys the other choices and only layout 1 offers the
// arbitrage columns; with paging off a period out of range is neither checked nor stored; a hidden product and a
// group of an exchange the login lacks are never offered; a stored column without a name is dropped; moving down
// onto the end entry moves only the selection; the end entry alone is refused; the defaults are stored without
// the grid widths and with the first column 0 while the copy keeps its own.
TEST_F(DemoModeSheetsTest, TheOptionSheetKeepsItsRules) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  auto* pane = dynamic_cast<COptionPaneWnd*>(OpenPagePane(frame, "506", 0));
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([] { return !CStockKey().GetInfoArray(kInfoOptionProducts).empty(); }, kWaitMs));
  // A group of a market no exchange answers to.
  const CInfoArray table = CStockKey().GetInfoArray(kInfoOptionProducts);
  CInfoArray extended = table;
  extended.push_back({"ZZ", "他所", "其他", "他所選擇權", "ZZO.ZZ", "0"});
  CStockKey::SetInfoArray(kInfoOptionProducts, extended);
  std::vector<std::string> hidden;
  for (const CInfoEntry& row : table)
    if (row.size() > 5 && row[5] == "1") hidden.push_back(row[4]);
  pane->GetOptionModeData()->SetTitleIDs({49, 9999, 50});
  pane->GetOptionModeData()->SetCycleSec(7);
  pane->GetOptionModeData()->SetFirstCol(3);
  std::vector<std::string> boxes;
  ASSERT_TRUE(RunSheet<CModePS_Option>(pane, ID_PANE_SETTINGS, [&](CModePS_Option& sheet) {
    CModePP_Option_1& page1 = sheet.GetPage1();
    EXPECT_EQ(std::find(page1.GetGroupCodes().begin(), page1.GetGroupCodes().end(), "他所"), page1.GetGroupCodes().end());
    // Every product of every group and sub-group: no hidden one.
    auto* groups = page1.GetDlgItemAs<CComboBox>(IDC_OPT1_GROUP);
    auto* subGroups = page1.GetDlgItemAs<CComboBox>(IDC_OPT1_SUBGROUP);
    int offered = 0;
    for (int g = 0; g < groups->GetCount(); ++g) {
      groups->SelectAsUser(g);
      for (int s = 0; s < subGroups->GetCount(); ++s) {
        subGroups->SelectAsUser(s);
        for (const std::string& code : page1.GetProductCodes()) {
          ++offered;
          EXPECT_EQ(std::find(hidden.begin(), hidden.end(), code), hidden.end()) << code;
        }
      }
    }
    EXPECT_GT(offered, 0);
    struct Layout {
      int radio;
      bool others;
      bool arbitrage;
    };
    const Layout layouts[] = {{IDC_OPT1_SHOW_4, false, false}, {IDC_OPT1_SHOW_1, true, true},
                              {IDC_OPT1_SHOW_2, true, false}, {IDC_OPT1_SHOW_3, true, false}};
    for (const Layout& layout : layouts) {
      SCOPED_TRACE(layout.radio);
      Click(page1, layout.radio);
      for (int id : {IDC_OPT1_TYPE_1, IDC_OPT1_TYPE_2, IDC_OPT1_SORT_1, IDC_OPT1_SORT_2, IDC_OPT1_FIELD_1,
                     IDC_OPT1_FIELD_2, IDC_OPT1_SHOW_QUOTE})
        EXPECT_EQ(page1.GetDlgItem(id)->IsWindowEnabled() != FALSE, layout.others) << id;
      EXPECT_EQ(page1.GetDlgItem(IDC_OPT1_SHOW_ARBITRAGE)->IsWindowEnabled() != FALSE, layout.arbitrage);
    }
    Toggle(page1, IDC_OPT1_CYCLE, false);
    page1.GetDlgItemAs<CKVSpinBox>(IDC_OPT1_CYCLE_SEC)->TypeAsUser("999");
    sheet.SendMessage(WM_COMMAND, ID_MODE_PAGE_SELECTOR_FIRST + 1, 0);
    CModePP_Option_2& page2 = sheet.GetPage2();
    EXPECT_EQ(ChosenIds(page2), (std::vector<UINT>{49, 50})) << "the column without a name is dropped";
    // The last column down: onto the end entry, only the selection moves.
    page2.GetChosen().SelectAsUser(1);
    Click(page2, IDC_OPT2_DOWN);
    EXPECT_EQ(ChosenIds(page2), (std::vector<UINT>{49, 50}));
    EXPECT_EQ(page2.GetChosen().GetCurSel(), 2);
    // Stored as defaults: no widths, the first column 0; the copy keeps its own.
    sheet.GetOptionData()->SetSpreadQuoteGridColWidth({70, 80});
    sheet.SendMessage(WM_COMMAND, ID_MODE_SAVE_DEFAULT, 0);
    auto* defaults = dynamic_cast<COptionModeData*>(CDefaultModeSet::Get().GetModeData(PM_OPTION));
    EXPECT_NE(defaults, nullptr);
    if (defaults != nullptr) {
      EXPECT_TRUE(defaults->GetCallGridColWidth().empty());
      EXPECT_TRUE(defaults->GetSpreadQuoteGridColWidth().empty());
      EXPECT_EQ(defaults->GetFirstCol(), 0);
      EXPECT_EQ(defaults->GetTitleIDs(), (std::vector<UINT>{49, 50}));
    }
    EXPECT_EQ(sheet.GetOptionData()->GetFirstCol(), 3);
    EXPECT_EQ(sheet.GetOptionData()->GetSpreadQuoteGridColWidth(), (std::vector<UINT>{70, 80}));
    // Every column out: the end entry alone is refused and the sheet stays.
    while (page2.GetChosen().GetCount() > 1) {
      page2.GetChosen().SelectAsUser(0);
      Click(page2, IDC_OPT2_REMOVE);
    }
    const size_t before = boxes.size();
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(boxes.size(), before + 1);
    if (boxes.size() > before) {
      EXPECT_EQ(boxes.back(), LoadString(IDS_MODE_NO_COLUMN));
    }
    EXPECT_NE(sheet.GetSafeHwnd(), nullptr);
    sheet.SendMessage(WM_COMMAND, IDCANCEL, 0);
  }, &boxes));
  CStockKey::SetInfoArray(kInfoOptionProducts, table);
  EXPECT_EQ(pane->GetOptionModeData()->GetCycleSec(), 7) << "cancelled";
}

// The bid/ask sheet's rules: the summed series switched off stores 0 and keeps the four kinds as they were
// ticked; a stored frequency other than the minute's and the tick's shows as five minutes and stays; a market of
// several symbols is preselected by all of them and stored as all of them.
TEST_F(DemoModeSheetsTest, TheBidAskSheetKeepsItsRules) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CBidAskPaneWnd* pane = OpenBidAskPane(frame);
  ASSERT_NE(pane, nullptr);
  ASSERT_NE(g_pStockMgr, nullptr);
  g_pStockMgr->GetSymbolListMgr()->AddGroup(bidask::kStatisticsGroupType, "兩市", "TWOTC", {"TSE.TW", "OTC.TW"});
  pane->GetBidAskModeData()->SetFreq(77);
  pane->GetBidAskModeData()->SetSymbolID("TSE.TW,OTC.TW");
  ASSERT_TRUE(RunSheet<CModePS_BidAsk>(pane, ID_PANE_SETTINGS, [&](CModePS_BidAsk& sheet) {
    CModePP_BidAsk_1& page1 = sheet.GetPage1();
    auto* groups = page1.GetDlgItemAs<CComboBox>(IDC_BA1_GROUP);
    ASSERT_GE(groups->GetCurSel(), 0);
    EXPECT_EQ(page1.GetEntrySymbols()[static_cast<size_t>(groups->GetCurSel())], "TSE.TW,OTC.TW");
    EXPECT_TRUE(page1.IsDlgButtonChecked(IDC_BA1_FREQ_5)) << "77 shows as five minutes";
    Toggle(page1, IDC_BA1_DATA_TYPE_ON, true);
    Toggle(page1, IDC_BA1_DATA_TYPE_FIRST, true);
    Toggle(page1, IDC_BA1_DATA_TYPE_FIRST + 2, true);
    Toggle(page1, IDC_BA1_DATA_TYPE_OFF, true);
    const int other = groups->GetCurSel() == 0 ? 1 : 0;
    groups->SelectAsUser(other);
    EXPECT_EQ(sheet.GetBidAskData()->GetSymbolID(), page1.GetEntrySymbols()[static_cast<size_t>(other)]);
    for (int i = 0; i < groups->GetCount(); ++i)
      if (page1.GetEntrySymbols()[static_cast<size_t>(i)] == "TSE.TW,OTC.TW") groups->SelectAsUser(i);
    EXPECT_EQ(sheet.GetBidAskData()->GetFreq(), 77) << "a frequency not clicked stays in the copy";
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
  }));
  CBidAskModeData* data = pane->GetBidAskModeData();
  EXPECT_EQ(data->GetDataType(), 0);
  EXPECT_EQ((std::vector<int>{data->GetBidAskSet(0), data->GetBidAskSet(1), data->GetBidAskSet(2), data->GetBidAskSet(3)}),
            (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ(data->GetSymbolID(), "TSE.TW,OTC.TW");
}

// The signal sheet's rules: layout 2 greys rotation, tabs and columns and offers the speed; the columns listed in
// the stored order and moved as the user moves them; no column, no alert and no active alert each refused; a
// condition switched off keeps its values; the price switch off clears the six markets' flags at once and keeps
// their thresholds; each filter switched on with nothing to filter by is refused with its message.
TEST_F(DemoModeSheetsTest, TheSignalSheetKeepsItsRules) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  auto* pane = dynamic_cast<CSignalPaneWnd*>(OpenPagePane(frame, kSignalPage, 0));
  ASSERT_NE(pane, nullptr);
  CSignalModeData* data = pane->GetSignalModeData();
  data->SetAllFieldSort({0, 1, 6, 5, 4, 3, 2, 7});
  data->SetSelectFields({2, 3});
  data->SetConditions({{1, 0, 1, {300}}});
  data->SetFilterByPrice(1, 5);
  data->SetPrice(2500, 5);
  std::vector<std::string> boxes;
  const auto refusedWith = [&](CModePS_Signal& sheet, UINT message) {
    const size_t before = boxes.size();
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return boxes.size() == before + 1 && boxes.back() == LoadString(message) && sheet.GetSafeHwnd() != nullptr;
  };
  ASSERT_TRUE(RunSheet<CModePS_Signal>(pane, ID_PANE_SETTINGS, [&](CModePS_Signal& sheet) {
    CModePP_Signal_1& page1 = sheet.GetPage1();
    CCheckListBox& columns = page1.GetColumns();
    std::vector<UINT> listed;
    for (int i = 0; i < columns.GetCount(); ++i) listed.push_back(static_cast<UINT>(columns.GetItemData(i)));
    EXPECT_EQ(listed, (std::vector<UINT>{6, 5, 4, 3, 2}));
    Click(page1, IDC_SIG1_MARQUEE);
    EXPECT_TRUE(page1.GetDlgItem(IDC_SIG1_SPEED)->IsWindowEnabled());
    for (int id : {IDC_SIG1_ROTATE, IDC_SIG1_SHOW_TAB, IDC_SIG1_COLUMNS})
      EXPECT_FALSE(page1.GetDlgItem(id)->IsWindowEnabled()) << id;
    Click(page1, IDC_SIG1_GRID);
    EXPECT_FALSE(page1.GetDlgItem(IDC_SIG1_SPEED)->IsWindowEnabled());
    std::vector<int> checks;
    for (int i = 0; i < columns.GetCount(); ++i) {
      checks.push_back(columns.GetCheck(i));
      columns.SetCheck(i, 0);
    }
    EXPECT_TRUE(refusedWith(sheet, IDS_SIGNAL_NO_COLUMN));
    for (int i = 0; i < columns.GetCount(); ++i) columns.SetCheck(i, checks[static_cast<size_t>(i)]);
    // The alerts: none ticked, then none chosen.
    sheet.SendMessage(WM_COMMAND, ID_MODE_PAGE_SELECTOR_FIRST + 1, 0);
    CModePP_Signal_2& alerts = sheet.GetAlertPage();
    for (int i = 0; i < alerts.GetChosen().GetCount(); ++i) alerts.GetChosen().SetCheck(i, 0);
    EXPECT_TRUE(refusedWith(sheet, IDS_SIGNAL_NO_ACTIVE_ALERT));
    while (alerts.GetChosen().GetCount() > 0) {
      alerts.GetChosen().SelectAsUser(0);
      Click(alerts, IDC_SIG2_REMOVE);
    }
    EXPECT_TRUE(refusedWith(sheet, IDS_SIGNAL_NO_ALERT));
    sheet.SendMessage(WM_COMMAND, IDCANCEL, 0);
  }, &boxes));
  ASSERT_TRUE(RunSheet<CModePS_Signal>(pane, ID_PANE_SETTINGS, [&](CModePS_Signal& sheet) {
    CModePP_Signal_1& page1 = sheet.GetPage1();
    CCheckListBox& columns = page1.GetColumns();
    // Back to 2, 3, 4, 5, 6 with the up button, then 4 up twice: 4, 2, 3, 5, 6.
    for (int round = 0; round < 4; ++round)
      for (int i = columns.GetCount() - 1; i > round; --i) {
        columns.SelectAsUser(i);
        if (columns.GetItemData(i) < columns.GetItemData(i - 1)) Click(page1, IDC_SIG1_UP);
      }
    for (int step = 0; step < 2; ++step) {
      for (int i = 0; i < columns.GetCount(); ++i)
        if (columns.GetItemData(i) == 4) columns.SelectAsUser(i);
      Click(page1, IDC_SIG1_UP);
    }
    sheet.SendMessage(WM_COMMAND, ID_MODE_PAGE_SELECTOR_FIRST + 2, 0);
    Toggle(sheet.GetConditionPage(), IDC_SIG4_CHECK_FIRST, false);
    sheet.SendMessage(WM_COMMAND, ID_MODE_PAGE_SELECTOR_FIRST + 3, 0);
    CModePP_Signal_3& filter = sheet.GetFilterPage();
    EXPECT_TRUE(filter.IsDlgButtonChecked(IDC_SIG3_PRICE));
    Toggle(filter, IDC_SIG3_PRICE, false);
    EXPECT_EQ(sheet.GetSignalData()->GetFilterByPrice(5), 0) << "cleared at once";
    EXPECT_EQ(sheet.GetSignalData()->GetPrice(5), 2500) << "the threshold stays";
    struct Refusal {
      int id;
      UINT message;
    };
    for (const Refusal& refusal : {Refusal{IDC_SIG3_PRICE, IDS_SIGNAL_NO_PRICE}, Refusal{IDC_SIG3_AVGVOL, IDS_SIGNAL_NO_AVGVOL},
                                   Refusal{IDC_SIG3_EXCH, IDS_SIGNAL_NO_EXCHANGE}}) {
      SCOPED_TRACE(refusal.message);
      if (refusal.id == IDC_SIG3_EXCH) Toggle(filter, IDC_SIG3_EXCH, false);
      filter.CheckDlgButton(refusal.id, BST_CHECKED);
      EXPECT_TRUE(refusedWith(sheet, refusal.message));
      Toggle(filter, refusal.id, false);
    }
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
  }, &boxes));
  EXPECT_EQ(data->GetAllFieldSort(), (std::vector<UINT>{0, 1, 4, 2, 3, 5, 6, 7}));
  const auto first = std::find_if(data->GetConditions().begin(), data->GetConditions().end(),
                                  [](const SignalCondition& c) { return c.market == 1 && c.kind == 0; });
  ASSERT_NE(first, data->GetConditions().end());
  EXPECT_EQ(first->enabled, 0);
  EXPECT_EQ(first->values, std::vector<int>{300}) << "switched off, the condition keeps its value";
  EXPECT_EQ(data->GetFilterByPrice(5), 0);
  EXPECT_EQ(data->GetPrice(5), 2500);
}

// Pictures for a person to look at (the test output folder): every page of the three sheets as the demo's panes
// open them, and the price thresholds dialog of a Taiwan-only user; the test checks that each was drawn.
TEST_F(DemoModeSheetsTest, EachPageOfTheThreeSheetsAndThePriceDialogIsWrittenToAPicture) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  const auto picture = [](CWnd* window, const std::string& name) {
    const fs::path png = PictureFolder() / name;
    EXPECT_TRUE(RenderToPng(window, png.string())) << name;
    EXPECT_TRUE(fs::exists(png) && fs::file_size(png) > 0) << name;
  };
  const auto pages = [&](CModePropertySheet& sheet, const char* name) {
    for (int index = 0; index < sheet.GetPageCount(); ++index) {
      EXPECT_TRUE(sheet.SetActivePage(index));
      picture(&sheet, StrFormat("mode-sheet-%s-%d.png", name, index + 1));
    }
    sheet.SendMessage(WM_COMMAND, IDCANCEL, 0);
  };
  auto* option = dynamic_cast<COptionPaneWnd*>(OpenPagePane(frame, "506", 0));
  ASSERT_NE(option, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([] { return !CStockKey().GetInfoArray(kInfoOptionProducts).empty(); }, kWaitMs));
  EXPECT_TRUE(RunSheet<CModePS_Option>(option, ID_PANE_SETTINGS, [&](CModePS_Option& sheet) { pages(sheet, "option"); }));
  CBidAskPaneWnd* bidAsk = OpenBidAskPane(frame);
  ASSERT_NE(bidAsk, nullptr);
  EXPECT_TRUE(RunSheet<CModePS_BidAsk>(bidAsk, ID_PANE_SETTINGS, [&](CModePS_BidAsk& sheet) { pages(sheet, "bidask"); }));
  auto* signal = dynamic_cast<CSignalPaneWnd*>(OpenPagePane(frame, kSignalPage, 0));
  ASSERT_NE(signal, nullptr);
  g_pStockMgr->GetSymbolListMgr()->AddGroup(kSignalGroupType, LoadString(IDS_SIGNAL_MARKET_NAME_TAIWAN), "1",
                                            {"AL000134.TW", "AL000135.TW"});
  bool dialogDrawn = false;
  SetModalResponder([&](const ModalRequest& request) -> int {
    if (request.kind == ModalRequest::Kind::MessageBox) return IDOK;
    if (auto* price = dynamic_cast<CDlg_Price_Condition*>(request.dialog)) {
      picture(price, "mode-sheet-signal-price-dialog.png");
      dialogDrawn = true;
      return IDCANCEL;
    }
    auto* sheet = dynamic_cast<CModePS_Signal*>(request.dialog);
    if (sheet == nullptr) return IDCANCEL;
    sheet->SetActivePage(3);
    Click(sheet->GetFilterPage(), IDC_SIG3_PRICE_SET);
    pages(*sheet, "signal");
    return IDCANCEL;
  });
  signal->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
  SetModalResponder(nullptr);
  EXPECT_TRUE(dialogDrawn);
}

// The wizard on a new pane of page 500 takes the time-and-sales mode through its two steps: the marquee at the
// fastest speed on the first; on the second both symbol columns off are refused with 43521 and the step stays,
// then the code column on, Finish: the pane is a time-and-sales pane with those settings.
TEST_F(DemoModeSheetsTest, TheWizardMakesANewPaneATimeAndSalesPaneWithItsStepsValues) {
  CPaneFrame* fresh = NewPaneOfPage500();
  ASSERT_NE(fresh, nullptr);
  ASSERT_EQ(fresh->GetCurPaneData()->GetModeNo(), PM_NONE);
  std::vector<std::string> boxes;
  bool stayed = false;
  ASSERT_TRUE(RunSwitchWizard(fresh, PM_TS, boxes, [&](CWizardPropertySheet* sheet) -> int {
    EXPECT_TRUE(ChooseWizardMode(sheet, PM_TS));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* first = dynamic_cast<CWizardPP_TS_1*>(sheet->GetActivePage());
    EXPECT_NE(first, nullptr);
    if (first == nullptr) return IDCANCEL;
    Click(*first, IDC_WIZARD_TS_MARQUEE);
    EXPECT_TRUE(first->GetDlgItem(IDC_WIZARD_TS_SPEED)->IsWindowEnabled());
    EXPECT_FALSE(first->GetDlgItem(IDC_WIZARD_TS_COLUMN)->IsWindowEnabled());
    first->GetDlgItemAs<CComboBox>(IDC_WIZARD_TS_SPEED)->SelectAsUser(2);
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* second = dynamic_cast<CWizardPP_TS_2*>(sheet->GetActivePage());
    EXPECT_NE(second, nullptr);
    if (second == nullptr) return IDCANCEL;
    EXPECT_GT(second->GetChosen().GetCount(), 0) << "the copy's fields are listed";
    Toggle(*second, IDC_WIZARD_TS_SHOW_SYMBOL_ID, false);
    Toggle(*second, IDC_WIZARD_TS_SHOW_SYMBOL_NAME, false);
    PressWizardButton(sheet, ID_WIZFINISH);
    stayed = sheet->GetActivePage() == second && boxes.size() == 1;
    Toggle(*second, IDC_WIZARD_TS_SHOW_SYMBOL_ID, true);
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH));
    return sheet->GetEndResult();
  }, true));
  EXPECT_TRUE(stayed) << "no symbol column: 43521 and the step stays";
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.front(), LoadString(IDS_TS_NO_SYMBOL_COLUMN));
  auto* data = dynamic_cast<ZIVModeData*>(fresh->GetCurPaneData()->GetCurModeData());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetType(), 2);
  EXPECT_EQ(data->GetMarqueeData(), 6);
  EXPECT_TRUE(data->GetShowSymbolIDField());
  EXPECT_FALSE(data->GetShowSymbolNameField());
}

// The wizard on a new pane of page 500 takes the option chain through its product and column steps: the
// copy's product is preselected and another one chosen, its path reaching the copy at once; the layouts grey
// what they have no use for, and with paging off a period out of range is left alone; the copy's column
// without a name is not listed; moving the last column down onto the end entry moves only the selection; every
// column out is refused with 43524 and the step stays; then 48 and 49 added, Finish: the pane is an option
// chain of the chosen product with exactly those columns.
TEST_F(DemoModeSheetsTest, TheWizardMakesANewPaneAnOptionChainOfTheChosenProductDisplayAndColumns) {
  CPaneFrame* fresh = NewPaneOfPage500();
  ASSERT_NE(fresh, nullptr);
  ASSERT_EQ(fresh->GetCurPaneData()->GetModeNo(), PM_NONE);
  // The feed's option product table, as a page with an option chain has it.
  ASSERT_TRUE(PumpMessagesUntil([] {
    CStockKey::AddInfoData(kInfoOptionProducts);
    return !CStockKey().GetInfoArray(kInfoOptionProducts).empty();
  }, kWaitMs));
  std::vector<std::string> boxes;
  bool stayed = false;
  std::vector<UINT> listed;
  int afterDown = -1;
  std::vector<UINT> afterDownIds;
  std::string before;
  bool preselected = false;
  std::string chosen;
  std::string pathInCopy;
  std::vector<std::vector<bool>> layoutRule;
  int cycleSecBefore = -1;
  ASSERT_TRUE(RunSwitchWizard(fresh, PM_OPTION, boxes, [&](CWizardPropertySheet* sheet) -> int {
    EXPECT_TRUE(ChooseWizardMode(sheet, PM_OPTION));
    auto* copy = dynamic_cast<COptionModeData*>(sheet->GetModeData(PM_OPTION));
    EXPECT_NE(copy, nullptr);
    if (copy == nullptr) return IDCANCEL;
    copy->SetTitleIDs({50, 9999, 78});
    copy->SetCycleSec(7);
    cycleSecBefore = copy->GetCycleSec();
    // The copy's product: the table's last shown one, so the first entries cannot pass for its preselection.
    for (const auto& row : CStockKey().GetInfoArray(kInfoOptionProducts))
      if (row.size() >= 5 && (row.size() < 6 || row[5] != "1")) before = row[4];
    EXPECT_TRUE(copy->SetSymbolID(before, TRUE, 0));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* first = dynamic_cast<CWizardPP_Option_1*>(sheet->GetActivePage());
    EXPECT_NE(first, nullptr);
    if (first == nullptr) return IDCANCEL;
    auto* groups = first->GetDlgItemAs<CComboBox>(IDC_WIZARD_OPTION_GROUP);
    auto* products = first->GetDlgItemAs<CComboBox>(IDC_WIZARD_OPTION_PRODUCT);
    const std::vector<std::string>& codes = first->GetPath().GetProductCodes();
    preselected = products->GetCurSel() >= 0 && codes[static_cast<size_t>(products->GetCurSel())] == before;
    for (int g = 0; g < groups->GetCount() && chosen.empty(); ++g) {
      groups->SelectAsUser(g);
      for (int p = 0; p < products->GetCount() && chosen.empty(); ++p)
        if (codes[static_cast<size_t>(p)] != before) {
          products->SelectAsUser(p);
          chosen = codes[static_cast<size_t>(p)];
        }
    }
    EXPECT_EQ(first->GetProductID(), chosen);
    pathInCopy = copy->GetSymbolGroupInfo();
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* display = dynamic_cast<CWizardPP_Option_2*>(sheet->GetActivePage());
    EXPECT_NE(display, nullptr);
    if (display == nullptr) return IDCANCEL;
    // The layouts' rule: 4 greys the choices, 2 all but the arbitrage columns, 1 none.
    const auto enabled = [display](int id) { return display->GetDlgItem(id)->IsWindowEnabled() != FALSE; };
    Click(*display, IDC_OPT1_SHOW_4);
    layoutRule.push_back({enabled(IDC_OPT1_TYPE_1), enabled(IDC_OPT1_SORT_2), enabled(IDC_OPT1_SHOW_QUOTE),
                          enabled(IDC_OPT1_SHOW_ARBITRAGE)});
    Click(*display, IDC_OPT1_SHOW_2);
    layoutRule.push_back({enabled(IDC_OPT1_TYPE_1), enabled(IDC_OPT1_SORT_2), enabled(IDC_OPT1_SHOW_QUOTE),
                          enabled(IDC_OPT1_SHOW_ARBITRAGE)});
    Click(*display, IDC_OPT1_SHOW_1);
    layoutRule.push_back({enabled(IDC_OPT1_TYPE_1), enabled(IDC_OPT1_SORT_2), enabled(IDC_OPT1_SHOW_QUOTE),
                          enabled(IDC_OPT1_SHOW_ARBITRAGE)});
    Click(*display, IDC_OPT1_TYPE_2);
    // Paging off: a period out of range is neither checked nor stored.
    Toggle(*display, IDC_OPT1_CYCLE, false);
    display->GetDlgItemAs<CKVSpinBox>(IDC_OPT1_CYCLE_SEC)->TypeAsUser("999");
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* step = dynamic_cast<CWizardPP_Option_3*>(sheet->GetActivePage());
    EXPECT_NE(step, nullptr);
    if (step == nullptr) return IDCANCEL;
    listed = ChosenIds(*step);
    step->GetChosen().SelectAsUser(1);
    Click(*step, IDC_OPT2_DOWN);
    afterDown = step->GetChosen().GetCurSel();
    afterDownIds = ChosenIds(*step);
    while (step->GetChosen().GetCount() > 1) {
      step->GetChosen().SelectAsUser(0);
      Click(*step, IDC_OPT2_REMOVE);
    }
    PressWizardButton(sheet, ID_WIZFINISH);
    stayed = sheet->GetActivePage() == step && boxes.size() == 1;
    step->GetChosen().SelectAsUser(0);
    for (UINT field : {48u, 49u})
      for (int i = 0; i < step->GetOffered().GetCount(); ++i)
        if (step->GetOffered().GetItemData(i) == field) {
          step->GetOffered().SelectAsUser(i);
          Click(*step, IDC_OPT2_ADD);
          break;
        }
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH));
    return sheet->GetEndResult();
  }, true));
  EXPECT_EQ(listed, (std::vector<UINT>{50, 78})) << "the column without a name is not listed";
  EXPECT_EQ(afterDownIds, (std::vector<UINT>{50, 78}));
  EXPECT_EQ(afterDown, 2) << "onto the end entry only the selection moves";
  EXPECT_TRUE(stayed) << "no column: 43524 and the step stays";
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.front(), LoadString(IDS_MODE_NO_COLUMN));
  auto* data = dynamic_cast<COptionModeData*>(fresh->GetCurPaneData()->GetCurModeData());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetTitleIDs(), (std::vector<UINT>{48, 49}));
  EXPECT_TRUE(preselected) << "the copy's product " << before << " is preselected";
  ASSERT_FALSE(chosen.empty()) << "the demo's table has a second product";
  EXPECT_EQ(data->SymbolID(), chosen);
  EXPECT_EQ(pathInCopy.substr(pathInCopy.rfind(',') + 1), chosen) << pathInCopy;
  EXPECT_EQ(layoutRule, (std::vector<std::vector<bool>>{{false, false, false, false}, {true, true, true, false},
                                                        {true, true, true, true}}));
  EXPECT_EQ(data->GetShowType(), 1);
  EXPECT_EQ(data->GetType(), 2);
  EXPECT_EQ(data->GetCycleMode(), 0);
  EXPECT_EQ(data->GetCycleSec(), cycleSecBefore) << "paging off keeps the period";
  EXPECT_NE(dynamic_cast<COptionPaneWnd*>(fresh->GetCurPane()), nullptr) << "the pane draws the chain";
}

// The pane menu's switch to the bid/ask mode (8482) on a new pane of page 500 runs its four steps: on the first
// the summed series on with no kind is refused with 43533 when the step is left, then 1198 and 1200 give 1010
// and another market is picked; on the second neither chart nor table is refused with 43504, then the chart
// alone at the one-minute frequency with the third chart kind; on the third the charts 2 and 5 with 5 unticked;
// on the last the title line. Finish: the pane is a bid/ask pane that draws those settings.
TEST_F(DemoModeSheetsTest, TheWizardMakesANewPaneABidAskPaneWithItsStepsValues) {
  CPaneFrame* fresh = NewPaneOfPage500();
  ASSERT_NE(fresh, nullptr);
  ASSERT_EQ(fresh->GetCurPaneData()->GetModeNo(), PM_NONE);
  std::vector<std::string> boxes;
  std::vector<std::string> refusals;
  std::string market;
  int dataTypeOnStep = -1;
  ASSERT_TRUE(RunSwitchWizard(fresh, PM_BIDASK, boxes, [&](CWizardPropertySheet* sheet) -> int {
    EXPECT_EQ(sheet->GetPageCount(), 5) << "the choice page and four steps";
    auto* first = dynamic_cast<CWizardPP_BidAsk_1*>(sheet->GetActivePage());
    EXPECT_NE(first, nullptr);
    if (first == nullptr) return IDCANCEL;
    EXPECT_FALSE(first->GetEntrySymbols().empty()) << "the market statistics groups are listed";
    Click(*first, IDC_WIZARD_BA_DATA_TYPE_ON);
    for (int i = 0; i < kBidAskDataTypeBoxes; ++i) Toggle(*first, IDC_WIZARD_BA_DATA_TYPE_FIRST + i, false);
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    if (sheet->GetActivePage() == first && boxes.size() == 1) refusals.push_back(boxes.back());
    Toggle(*first, IDC_WIZARD_BA_DATA_TYPE_FIRST, true);
    Toggle(*first, IDC_WIZARD_BA_DATA_TYPE_FIRST + 2, true);
    dataTypeOnStep = first->GetDataType();
    auto* groups = first->GetDlgItemAs<CComboBox>(IDC_WIZARD_BA_GROUP);
    const int other = groups->GetCount() > 1 && groups->GetCurSel() == 0 ? 1 : 0;
    groups->SelectAsUser(other);
    market = first->GetEntrySymbols()[static_cast<size_t>(other)];
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* second = dynamic_cast<CWizardPP_BidAsk_2*>(sheet->GetActivePage());
    EXPECT_NE(second, nullptr);
    if (second == nullptr) return IDCANCEL;
    Toggle(*second, IDC_WIZARD_BA_SHOW_CHART, false);
    Toggle(*second, IDC_WIZARD_BA_SHOW_TABLE, false);
    const size_t before = boxes.size();
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    if (sheet->GetActivePage() == second && boxes.size() == before + 1) refusals.push_back(boxes.back());
    Toggle(*second, IDC_WIZARD_BA_SHOW_CHART, true);
    Click(*second, IDC_WIZARD_BA_FREQ_1);
    second->GetDlgItemAs<CComboBox>(IDC_WIZARD_BA_TYPE)->SelectAsUser(2);
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* third = dynamic_cast<CWizardPP_BidAsk_3*>(sheet->GetActivePage());
    EXPECT_NE(third, nullptr);
    if (third == nullptr) return IDCANCEL;
    while (third->GetChosen().GetCount() > 0) {
      third->GetChosen().SelectAsUser(0);
      Click(*third, IDC_BA2_REMOVE);
    }
    for (UINT chart : {2u, 5u})
      for (int i = 0; i < third->GetOffered().GetCount(); ++i)
        if (third->GetOffered().GetItemData(i) == chart) {
          third->GetOffered().SelectAsUser(i);
          Click(*third, IDC_BA2_ADD);
          break;
        }
    EXPECT_EQ(third->GetChosen().GetCount(), 2);
    EXPECT_TRUE(third->GetChosen().ClickCheckAsUser(1)) << "chart 5 unticked";
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* last = dynamic_cast<CWizardPP_BidAsk_4*>(sheet->GetActivePage());
    EXPECT_NE(last, nullptr);
    if (last == nullptr) return IDCANCEL;
    Toggle(*last, IDC_WIZARD_BA_SHOW_TITLE, true);
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH));
    return sheet->GetEndResult();
  }));
  EXPECT_EQ(refusals, (std::vector<std::string>{LoadString(IDS_BIDASK_NO_DATA_TYPE), LoadString(IDS_BIDASK_NO_PART)}));
  EXPECT_EQ(boxes.size(), 2u);
  EXPECT_EQ(dataTypeOnStep, 1010);
  auto* pane = dynamic_cast<CBidAskPaneWnd*>(fresh->GetCurPane());
  ASSERT_NE(pane, nullptr) << "the pane is the bid/ask pane";
  const CBidAskModeData* data = pane->GetBidAskModeData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetDataType(), 1010);
  EXPECT_EQ((std::vector<int>{data->GetBidAskSet(0), data->GetBidAskSet(1), data->GetBidAskSet(2), data->GetBidAskSet(3)}),
            (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ(data->GetSymbolID(), market);
  EXPECT_EQ(data->GetShowChart(), 1);
  EXPECT_EQ(data->GetShowTable(), 0);
  EXPECT_EQ(data->GetFreq(), 101);
  EXPECT_EQ(data->GetType(), 3);
  EXPECT_EQ(data->GetChartIDs(), (std::vector<UINT>{2, 5}));
  EXPECT_EQ(data->GetSelectChartIDs(), (std::vector<UINT>{2})) << "the unticked chart stays in the order only";
  EXPECT_EQ(data->GetShowTitle(), 1);
  // What the pane draws: the chart of the summed series, without the table.
  ASSERT_NE(pane->GetChart(), nullptr);
  EXPECT_EQ(pane->GetChart()->GetDataType(), 1010);
  EXPECT_EQ(data->GetShownChartIDs(), (std::vector<UINT>{2}));
  EXPECT_TRUE(pane->GetTable() == nullptr || !pane->GetTable()->IsWindowVisible()) << "no table";
}

// The pane menu's switch to the signal mode (8483) on a new pane of page 500, for a user whose signal categories
// are Taiwan's: the alerts step lists the default alert the wizard's copy starts with, ticked, and another alert
// is added; on the filter step Taiwan's minimum price is 12.34, the exchange filter switched off unchecks every
// exchange and only TSE is checked again; on the condition step Taiwan's first condition takes 150; on
// the display step the marquee at the fastest speed. Finish: the pane is a signal pane that runs the chosen
// alerts in its marquee, with those filters and that condition.
TEST_F(DemoModeSheetsTest, TheWizardMakesANewPaneASignalPaneWithItsStepsValues) {
  CPaneFrame* fresh = NewPaneOfPage500();
  ASSERT_NE(fresh, nullptr);
  ASSERT_EQ(fresh->GetCurPaneData()->GetModeNo(), PM_NONE);
  ASSERT_NE(g_pStockMgr, nullptr);
  g_pStockMgr->GetSymbolListMgr()->AddGroup(kSignalGroupType, LoadString(IDS_SIGNAL_MARKET_NAME_TAIWAN), "1",
                                            {"AL000134.TW", "AL000135.TW"});
  std::vector<std::string> boxes;
  std::vector<std::string> startIds;
  std::vector<int> startTicks;
  std::string added;
  ASSERT_TRUE(RunSwitchWizard(fresh, PM_SIGNAL, boxes, [&](CWizardPropertySheet* sheet) -> int {
    EXPECT_EQ(sheet->GetPageCount(), 5) << "the choice page and four steps";
    auto* alerts = dynamic_cast<CWizardPP_Signal_1*>(sheet->GetActivePage());
    EXPECT_NE(alerts, nullptr);
    if (alerts == nullptr) return IDCANCEL;
    const auto idOf = [](UINT_PTR data) { return reinterpret_cast<const SignalAlertRecord*>(data)->id; };
    for (int i = 0; i < alerts->GetChosen().GetCount(); ++i) {
      startIds.push_back(idOf(alerts->GetChosen().GetItemData(i)));
      startTicks.push_back(alerts->GetChosen().GetCheck(i));
    }
    if (alerts->GetOffered().GetCount() > 0) {
      alerts->GetOffered().SelectAsUser(0);
      added = idOf(alerts->GetOffered().GetItemData(0));
      Click(*alerts, IDC_SIG2_ADD);
    }
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* filter = dynamic_cast<CWizardPP_Signal_2*>(sheet->GetActivePage());
    EXPECT_NE(filter, nullptr);
    if (filter == nullptr) return IDCANCEL;
    // Taiwan's minimum price: 12.34.
    EXPECT_TRUE(filter->GetDlgItem(IDC_WIZARD_SIG_PRICE_FIRST + 5)->IsWindowEnabled()) << "Taiwan has signal groups";
    Toggle(*filter, IDC_WIZARD_SIG_PRICE_FIRST + 5, true);
    filter->GetPriceSpin(5)->TypeAsUser("12.34");
    CCheckListBox& exchanges = filter->GetExchanges();
    for (int i = 0; i < exchanges.GetCount(); ++i)
      if (exchanges.GetCheck(i) == 0) exchanges.ClickCheckAsUser(i);
    EXPECT_TRUE(filter->IsDlgButtonChecked(IDC_WIZARD_SIG_BY_EXCHANGE)) << "a checked exchange switches the filter on";
    // The filter switched off unchecks every exchange; then TSE alone.
    Toggle(*filter, IDC_WIZARD_SIG_BY_EXCHANGE, false);
    int checked = 0;
    for (int i = 0; i < exchanges.GetCount(); ++i) checked += exchanges.GetCheck(i);
    EXPECT_EQ(checked, 0);
    for (int i = 0; i < exchanges.GetCount(); ++i)
      if (exchanges.GetText(i) == LoadString(IDS_SIGNAL_EXCH_TSE)) exchanges.ClickCheckAsUser(i);
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* conditions = dynamic_cast<CWizardPP_Signal_4*>(sheet->GetActivePage());
    EXPECT_NE(conditions, nullptr);
    if (conditions == nullptr) return IDCANCEL;
    Toggle(*conditions, IDC_SIG4_CHECK_FIRST, true);
    conditions->GetSpin(0)->TypeAsUser("150");
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* display = dynamic_cast<CWizardPP_Signal_3*>(sheet->GetActivePage());
    EXPECT_NE(display, nullptr);
    if (display == nullptr) return IDCANCEL;
    EXPECT_FALSE(display->GetDlgItem(IDC_SIG1_SHOW_DB)->IsWindowVisible()) << "no database switch in the wizard";
    Click(*display, IDC_SIG1_MARQUEE);
    display->GetDlgItemAs<CComboBox>(IDC_SIG1_SPEED)->SelectAsUser(2);
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH));
    return sheet->GetEndResult();
  }));
  EXPECT_TRUE(boxes.empty()) << boxes.front();
  // The wizard's copy of the signal mode starts with the default alert, chosen and shown (listed once for each
  // category that holds it).
  CSignalModeData defaults;
  defaults.FillDefaultAlertIDs();
  ASSERT_FALSE(startIds.empty());
  EXPECT_EQ(startIds, std::vector<std::string>(startIds.size(), defaults.GetAlertIDs().front()));
  EXPECT_EQ(startTicks, std::vector<int>(startIds.size(), 1));
  ASSERT_FALSE(added.empty()) << "the Taiwan category offers an alert";
  auto* pane = dynamic_cast<CSignalPaneWnd*>(fresh->GetCurPane());
  ASSERT_NE(pane, nullptr) << "the pane is the signal pane";
  const CSignalModeData* data = pane->GetSignalModeData();
  ASSERT_NE(data, nullptr);
  std::vector<std::string> chosen = startIds;
  chosen.push_back(added);
  EXPECT_EQ(data->GetAlertSelectIDs(), chosen);
  EXPECT_EQ(data->GetFilterByPrice(5), 1);
  EXPECT_EQ(data->GetPrice(5), 1234);
  EXPECT_EQ(data->GetFilterByExch(), 1);
  EXPECT_EQ(data->GetExchIDs(), std::vector<UINT>{1});
  EXPECT_EQ(data->GetTSE(), 1);
  EXPECT_EQ(data->GetOTC(), 0);
  const auto first = std::find_if(data->GetConditions().begin(), data->GetConditions().end(),
                                  [](const SignalCondition& c) { return c.market == 1 && c.kind == 0; });
  ASSERT_NE(first, data->GetConditions().end());
  EXPECT_EQ(first->enabled, 1);
  EXPECT_EQ(first->values, std::vector<int>{150});
  EXPECT_EQ(data->GetType(), 2);
  EXPECT_EQ(data->GetSpeed(), 3);
  // What the pane shows: the marquee, running the chosen alerts.
  ASSERT_NE(pane->GetMarquee(), nullptr);
  EXPECT_TRUE(pane->GetMarquee()->IsWindowVisible());
  for (const std::string& id : chosen)
    EXPECT_NE(std::find(pane->GetSources().begin(), pane->GetSources().end(), id), pane->GetSources().end()) << id;
}

// The signal sheet's filter page: a watch list chosen with its choose button (1103) in the list dialog checks the
// watch-list switch (1201) and shows the list's name; OK gives the pane that list with the switch on.
TEST_F(DemoModeSheetsTest, TheSignalFilterPagesChosenListSwitchesTheWatchListOn) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  auto* pane = dynamic_cast<CSignalPaneWnd*>(OpenPagePane(frame, kSignalPage, 0));
  ASSERT_NE(pane, nullptr);
  pane->GetSignalModeData()->SetSymbolList(0);
  bool offTill = false;
  bool onAfter = false;
  std::string shownName;
  CSymbolListSelectDlg::Choice chosen;
  SetModalResponder([&](const ModalRequest& request) -> int {
    if (auto* lists = dynamic_cast<CSymbolListSelectDlg*>(request.dialog)) {
      EXPECT_FALSE(lists->GetChoices().empty());
      if (lists->GetChoices().empty()) return IDCANCEL;
      const int last = static_cast<int>(lists->GetChoices().size()) - 1;
      chosen = lists->GetChoices()[static_cast<size_t>(last)];
      lists->GetLists().SelectAsUser(last);
      lists->GetDlgItemAs<CButton>(IDOK)->Click();
      return IDOK;
    }
    auto* sheet = dynamic_cast<CModePS_Signal*>(request.dialog);
    if (sheet == nullptr) return IDCANCEL;
    sheet->SendMessage(WM_COMMAND, ID_MODE_PAGE_SELECTOR_FIRST + 3, 0);
    CModePP_Signal_3& filter = sheet->GetFilterPage();
    offTill = !filter.IsDlgButtonChecked(IDC_SIG3_SYMBOL_LIST);
    Click(filter, IDC_SIG3_LIST_CHOOSE);
    onAfter = filter.IsDlgButtonChecked(IDC_SIG3_SYMBOL_LIST) == BST_CHECKED;
    shownName = filter.GetDlgItemText(IDC_SIG3_LIST_NAME);
    sheet->SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  pane->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
  SetModalResponder(nullptr);
  EXPECT_TRUE(offTill);
  EXPECT_TRUE(onAfter) << "choosing a list ticks the watch-list switch";
  EXPECT_FALSE(shownName.empty());
  const CSignalModeData* data = pane->GetSignalModeData();
  EXPECT_EQ(data->GetSymbolList(), 1);
  EXPECT_EQ(data->GetWatchListID().GetType(), chosen.type);
  EXPECT_EQ(data->GetWatchListID().GetText(), chosen.text);
}

// Pictures for a person to look at (the test output folder): every step of the option chain's, the bid/ask pane's
// and the signal pane's wizard as a new pane of page 500 runs them; the test checks that each was drawn.
TEST_F(DemoModeSheetsTest, EachWizardStepOfTheThreeModesIsWrittenToAPicture) {
  CPaneFrame* fresh = NewPaneOfPage500();
  ASSERT_NE(fresh, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([] {
    CStockKey::AddInfoData(kInfoOptionProducts);
    return !CStockKey().GetInfoArray(kInfoOptionProducts).empty();
  }, kWaitMs));
  g_pStockMgr->GetSymbolListMgr()->AddGroup(kSignalGroupType, LoadString(IDS_SIGNAL_MARKET_NAME_TAIWAN), "1",
                                            {"AL000134.TW", "AL000135.TW"});
  const struct {
    int mode;
    const char* name;
  } modes[] = {{PM_OPTION, "option"}, {PM_BIDASK, "bidask"}, {PM_SIGNAL, "signal"}};
  for (const auto& row : modes) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> boxes;
    int drawn = 0;
    RunSwitchWizard(fresh, row.mode, boxes, [&](CWizardPropertySheet* sheet) -> int {
      for (int index = 1; index < sheet->GetPageCount(); ++index) {
        EXPECT_TRUE(sheet->SetActivePage(index));
        SpinFor(0);
        const fs::path png = PictureFolder() / StrFormat("mode-wizard-%s-%d.png", row.name, index);
        if (RenderToPng(sheet, png.string()) && fs::exists(png) && fs::file_size(png) > 0) ++drawn;
      }
      return IDCANCEL;
    });
    EXPECT_EQ(drawn, row.mode == PM_OPTION ? 3 : 4);
    EXPECT_TRUE(boxes.empty()) << boxes.front();
  }
}

// A user authorised for Taiwan's exchange alone: the signal sheet's condition page shows Taiwan's two rows only;
// the Hong Kong and mainland rows are hidden, and their stored conditions keep their values when the sheet is
// applied.
TEST_F(DemoModeSheetsTest, ATaiwanOnlyUserSeesTaiwansConditionsAndTheOthersKeepTheirValues) {
  const fs::path accounts = program_.Install() / "System" / "KvsService.xml";
  std::string text;
  ASSERT_TRUE(ReadFileContent(accounts.string(), &text));
  for (const char* other : {"<Auth Kind=\"0\" ID=\"3\"", "<Auth Kind=\"0\" ID=\"10\"", "<Auth Kind=\"0\" ID=\"7\""})
    for (size_t at = text.find(other); at != std::string::npos; at = text.find(other))
      text.erase(at, text.find('\n', at) + 1 - at);
  ASSERT_TRUE(WriteFileAtomic(accounts.string(), text));
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  auto* pane = dynamic_cast<CSignalPaneWnd*>(OpenPagePane(frame, kSignalPage, 0));
  ASSERT_NE(pane, nullptr);
  const std::vector<SignalCondition> stored = {{1, 0, 1, {300}}, {7, 0, 1, {40}}, {8, 1, 0, {5}}};
  pane->GetSignalModeData()->SetConditions(stored);
  std::vector<bool> shown;
  ASSERT_TRUE(RunSheet<CModePS_Signal>(pane, ID_PANE_SETTINGS, [&](CModePS_Signal& sheet) {
    sheet.SendMessage(WM_COMMAND, ID_MODE_PAGE_SELECTOR_FIRST + 2, 0);
    CModePP_Signal_4& conditions = sheet.GetConditionPage();
    for (int row = 0; row < kSignalConditionRows; ++row)
      shown.push_back(conditions.GetDlgItem(IDC_SIG4_CHECK_FIRST + row)->IsWindowVisible() != FALSE &&
                      conditions.GetSpin(row)->IsWindowVisible() != FALSE);
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
  }));
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false, false}));
  const std::vector<SignalCondition>& saved = pane->GetSignalModeData()->GetConditions();
  for (const SignalCondition& kept : stored) {
    SCOPED_TRACE(kept.market * 10 + kept.kind);
    const auto found = std::find_if(saved.begin(), saved.end(), [&kept](const SignalCondition& c) {
      return c.market == kept.market && c.kind == kept.kind;
    });
    ASSERT_NE(found, saved.end());
    EXPECT_EQ(found->enabled, kept.enabled);
    EXPECT_EQ(found->values, kept.values);
  }
}

// The bid/ask wizard's rules, the wizard opened by a double click on a new pane: a stored market that is no
// entry's preselects the first entry and stays when no entry is picked; a stored "DataType" 1010 with every kind
// off shows the summed series on with no kind ticked; the table with no column is refused on Finish with 43524,
// which shows the chart and table step again.
TEST_F(DemoModeSheetsTest, TheBidAskWizardKeepsItsRules) {
  CPaneFrame* fresh = NewPaneOfPage500();
  ASSERT_NE(fresh, nullptr);
  std::vector<std::string> boxes;
  int preselected = -1;
  std::vector<int> kinds;
  int shownAfterRefusal = -1;
  ASSERT_TRUE(RunSwitchWizard(fresh, PM_BIDASK, boxes, [&](CWizardPropertySheet* sheet) -> int {
    auto* copy = dynamic_cast<CBidAskModeData*>(sheet->GetModeData(PM_BIDASK));
    EXPECT_NE(copy, nullptr);
    if (copy == nullptr) return IDCANCEL;
    copy->SetSymbolID("GONE.TW");
    copy->SetDataType(1010);
    for (int i = 0; i < kBidAskDataTypeBoxes; ++i) copy->SetBidAskSet(i, 0);
    EXPECT_TRUE(ChooseWizardMode(sheet, PM_BIDASK));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* first = dynamic_cast<CWizardPP_BidAsk_1*>(sheet->GetActivePage());
    EXPECT_NE(first, nullptr);
    if (first == nullptr) return IDCANCEL;
    preselected = first->GetDlgItemAs<CComboBox>(IDC_WIZARD_BA_GROUP)->GetCurSel();
    kinds.push_back(static_cast<int>(first->IsDlgButtonChecked(IDC_WIZARD_BA_DATA_TYPE_ON)));
    for (int i = 0; i < kBidAskDataTypeBoxes; ++i)
      kinds.push_back(static_cast<int>(first->IsDlgButtonChecked(IDC_WIZARD_BA_DATA_TYPE_FIRST + i)));
    Toggle(*first, IDC_WIZARD_BA_DATA_TYPE_FIRST + 3, true);
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    auto* second = dynamic_cast<CWizardPP_BidAsk_2*>(sheet->GetActivePage());
    EXPECT_NE(second, nullptr);
    if (second == nullptr) return IDCANCEL;
    for (int i = 0; i < kBidAskColumnBoxes; ++i) Toggle(*second, IDC_WIZARD_BA_COLUMN_FIRST + i, false);
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    PressWizardButton(sheet, ID_WIZFINISH);
    shownAfterRefusal = sheet->GetActiveIndex();
    Toggle(*second, IDC_WIZARD_BA_COLUMN_FIRST, true);
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
    EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH));
    return sheet->GetEndResult();
  }, true));
  EXPECT_EQ(preselected, 0) << "no entry stands for the stored market: the first is selected";
  EXPECT_EQ(kinds, (std::vector<int>{1, 0, 0, 0, 0}));
  EXPECT_EQ(boxes, std::vector<std::string>{LoadString(IDS_MODE_NO_COLUMN)});
  EXPECT_EQ(shownAfterRefusal, 2) << "the chart and table step shows again";
  auto* pane = dynamic_cast<CBidAskPaneWnd*>(fresh->GetCurPane());
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetBidAskModeData()->GetSymbolID(), "GONE.TW") << "no entry picked: the stored market stays";
  EXPECT_EQ(pane->GetBidAskModeData()->GetDataType(), 1);
  EXPECT_EQ(pane->GetBidAskModeData()->IsColShown(0), 1);
}

}  // namespace
