// The K-chart sheet: the pages of each page set and of the ShowPan entries, clicks writing the sheet's own copy
// at once, and the refusal of a chart with neither a main chart nor a sub chart.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modes/ModeConstants.h"
#include "modes/ModeKFreqPage.h"
#include "modes/ModePS_K.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "pages/model/DefaultModeSet.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/KVSpinBox.h"
#include "ta/kchart/KChartMainParam.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartSubParam.h"

namespace {

using ModePSKTest = ModeSheetTestBase;

// Sends the page a button's click notification without touching the button itself. For a check box
// the tests therefore set the new state with CheckDlgButton first and click afterwards. The chart
// type and coordinate buttons are clicked without that step, and the page takes the choice from
// the button's id.
void Click(CWnd* page, int id) { page->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

TEST_F(ModePSKTest, PageSetsAddTheBuiltPagesTheyName) {
  // Sets 0 and 7 give the same pages as set 1, so a number without a set of its own behaves like
  // the full sheet. Set 2 leaves out pages 1 and 2, and set 3 leaves out page 5 as well.
  const struct {
    int pageSet;
    bool page1;
    bool page2;
    bool page5;
  } rows[] = {{1, true, true, true},
              {0, true, true, true},
              {7, true, true, true},
              {2, false, false, true},
              {3, false, false, false}};
  for (const auto& row : rows) {
    // Passing a page set makes the constructor add the pages, so they can be counted without
    // opening the sheet. For set 2 the sum is 0 + 0 + 2 + 1 = 3.
    CModePS_K sheet(nullptr, std::make_unique<CKChartModeData>(), row.pageSet);
    // Pages 3 and 4 are in every set.
    EXPECT_EQ(sheet.GetPageCount(), (row.page1 ? 1 : 0) + (row.page2 ? 1 : 0) + 2 + (row.page5 ? 1 : 0))
        << row.pageSet;
    EXPECT_EQ(sheet.IsPagePresent(1) != FALSE, row.page1) << row.pageSet;
    EXPECT_EQ(sheet.IsPagePresent(2) != FALSE, row.page2) << row.pageSet;
    EXPECT_TRUE(sheet.IsPagePresent(3)) << row.pageSet;
    EXPECT_TRUE(sheet.IsPagePresent(4)) << row.pageSet;
    EXPECT_EQ(sheet.IsPagePresent(5) != FALSE, row.page5) << row.pageSet;
    // Page numbers run from 1 to 5. A number on either side of that range is answered with FALSE.
    for (int page : {0, 6}) EXPECT_FALSE(sheet.IsPagePresent(page)) << row.pageSet << " page " << page;
  }
}

TEST_F(ModePSKTest, AddPagesByShowPanFollowsTheEntriesOfTheCopy) {
  // Entry 0 of the copy governs page 1 and entry 1 governs page 2, but the kind decides which of
  // them are looked at. Kind 2 with entry 0 on adds page 1 and returns 0. With entry 0 off it adds
  // neither page and returns 1, and kind 5 returns 4 in the same way. Kinds 0 and -1 can add page
  // 2 but leave page 1 out.
  const struct {
    int kind;
    int showPan0;
    int showPan1;
    int result;
    bool page1;
    bool page2;
  } rows[] = {
      {0, 1, 0, 0, false, false},  // the main-chart page alone, switched off: no page, still 0
      {0, 1, 1, 0, false, true},   {1, 1, 1, 0, false, false},  // the indicator pages only
      {2, 1, 0, 0, true, false},   {2, 0, 0, 1, false, false},  {5, 0, 0, 4, false, false},
      {-1, 0, 1, 0, false, true},
  };
  for (const auto& row : rows) {
    auto copy = std::make_unique<CKChartModeData>();
    copy->SetShowPan(0, row.showPan0);
    copy->SetShowPan(1, row.showPan1);
    for (int entry : {2, 3, 4}) copy->SetShowPan(entry, 0);  // the rows are about the first two pages
    // Without a page set the sheet starts with no pages, so whatever is present afterwards was
    // added by AddPagesByShowPan.
    CModePS_K sheet(nullptr, std::move(copy));
    ASSERT_EQ(sheet.GetPageCount(), 0);
    EXPECT_EQ(sheet.AddPagesByShowPan(row.kind), row.result) << row.kind;
    EXPECT_EQ(sheet.IsPagePresent(1) != FALSE, row.page1) << row.kind;
    EXPECT_EQ(sheet.IsPagePresent(2) != FALSE, row.page2) << row.kind;
  }
}

TEST_F(ModePSKTest, ClicksWriteTheSheetsCopyAndTheMainTypeGoesToEveryFrequency) {
  auto copy = std::make_unique<CKChartModeData>();
  copy->SetShowGrid(TRUE);
  copy->SetShowTitle(TRUE);
  copy->SetLockSymbol(FALSE);
  CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetAll);
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
    // With the full page set the sheet opens on the general page at tab 0.
    CPropertyPage* page = sheet.GetActivePage();
    EXPECT_TRUE(page->IsDlgButtonChecked(IDC_K_SHOW_GRID));
    EXPECT_TRUE(page->IsDlgButtonChecked(IDC_K_LOCK_OFF));
    page->CheckDlgButton(IDC_K_SHOW_GRID, 0);
    Click(page, IDC_K_SHOW_GRID);
    page->CheckDlgButton(IDC_K_LOCK_ON, 1);
    Click(page, IDC_K_LOCK_ON);
    page->CheckDlgButton(IDC_K_SHOW_HIGH_LOW, 1);
    Click(page, IDC_K_SHOW_HIGH_LOW);
    // These are read before OK, which shows that the clicks themselves wrote the copy.
    EXPECT_FALSE(sheet.GetKData()->GetShowGrid());
    EXPECT_TRUE(sheet.GetKData()->GetLockSymbol());
    EXPECT_TRUE(sheet.GetKData()->GetShowHighLowPrice());
    // Tabs count from 0, so this is page 2, the main chart. The active page has to be fetched
    // again after the switch, because the earlier pointer still means the general page.
    sheet.SetActivePage(1);
    CPropertyPage* main = sheet.GetActivePage();
    EXPECT_TRUE(main->IsDlgButtonChecked(IDC_K_MAIN_TYPES[1])) << "the default K bars";
    Click(main, IDC_K_MAIN_TYPES[2]);
    Click(main, IDC_K_COORD_LOG);
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(boxes.empty());
  CKChartModeData* data = sheet.GetKData();
  // One click on the third type button is stored as type 2 for each of these frequencies, although
  // the sheet was opened for a single one.
  for (int freq : {2, 8, 9, 10}) EXPECT_EQ(data->GetMainChartType(freq), 2) << freq;
  EXPECT_EQ(data->GetCoord(), kKChartCoordLog);
}

TEST_F(ModePSKTest, NoMainChartAndNoSubChartIsRefused) {
  auto copy = std::make_unique<CKChartModeData>();
  const int freq = copy->GetFreqType();
  // Sub charts belong to a frequency. Hiding the six of the copy's current one is enough for the
  // refusal.
  for (int i = 0; i < 6; ++i) copy->GetSubParam(freq, i)->SetShown(FALSE);
  CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetAll);
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
    sheet.SetActivePage(1);
    CPropertyPage* main = sheet.GetActivePage();
    Click(main, IDC_K_MAIN_TYPES[kKChartMainTypeNone]);
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(boxes.size(), 1u) << "message 43520";
    EXPECT_TRUE(sheet.GetSafeHwnd() != nullptr) << "the sheet stays open";
    // Any main chart lifts the refusal, so the second OK goes through although the six sub charts
    // are still hidden.
    Click(main, IDC_K_MAIN_TYPES[0]);
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(sheet.GetKData()->GetMainChartType(freq), 0);
}

TEST_F(ModePSKTest, TheGeneralPageRotatesOnlyUnlockedAndStoresTheCycleTimeAndFonts) {
  auto copy = std::make_unique<CKChartModeData>();
  copy->SetLockSymbol(TRUE);
  // Rotation is stored as on together with the lock, so the test can show that the lock alone
  // disables both controls.
  copy->SetSymbolRotate(TRUE);
  copy->SetSymbolCycleTime(20);
  copy->SetTextFontFace("no such face");
  CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetAll);
  std::vector<std::string> boxes;
  int storedSize = 0;
  std::string digitFace;
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
    CPropertyPage* page = sheet.GetActivePage();
    auto* cycle = dynamic_cast<CKVSpinBox*>(page->GetDlgItem(IDC_K_CYCLE_TIME));
    auto* size = page->GetDlgItemAs<CComboBox>(IDC_K_FONT_SIZE);
    auto* text = page->GetDlgItemAs<CComboBox>(IDC_K_TEXT_FACE);
    auto* digit = page->GetDlgItemAs<CComboBox>(IDC_K_DIGIT_FACE);
    EXPECT_TRUE(cycle != nullptr && size != nullptr && text != nullptr && digit != nullptr);
    // A failed ASSERT returns without a value, which this lambda cannot do because it has a
    // result. The pointers are therefore expected first and then tested by hand before they are
    // used.
    if (cycle == nullptr || size == nullptr || text == nullptr || digit == nullptr) return IDCANCEL;
    EXPECT_EQ(cycle->GetPos(), 20);
    // Locked: neither the rotation nor its cycle time can be changed.
    EXPECT_FALSE(page->GetDlgItem(IDC_K_SYMBOL_ROTATE)->IsWindowEnabled());
    EXPECT_FALSE(cycle->IsWindowEnabled());
    // Both lock buttons are set by hand, because checking one from code is not relied on to clear
    // the other. The click then makes the page enable the controls again.
    page->CheckDlgButton(IDC_K_LOCK_OFF, 1);
    page->CheckDlgButton(IDC_K_LOCK_ON, 0);
    Click(page, IDC_K_LOCK_OFF);
    EXPECT_TRUE(page->GetDlgItem(IDC_K_SYMBOL_ROTATE)->IsWindowEnabled());
    EXPECT_TRUE(cycle->IsWindowEnabled()) << "rotation is on";
    page->CheckDlgButton(IDC_K_SYMBOL_ROTATE, 0);
    Click(page, IDC_K_SYMBOL_ROTATE);
    EXPECT_FALSE(cycle->IsWindowEnabled()) << "rotation is off";
    page->CheckDlgButton(IDC_K_SYMBOL_ROTATE, 1);
    Click(page, IDC_K_SYMBOL_ROTATE);
    EXPECT_TRUE(sheet.GetKData()->GetSymbolRotate());
    // A face not in the list shows the default face; the lists hold the font manager's faces.
    EXPECT_EQ(text->GetLBText(text->GetCurSel()), LoadString(IDS_K_DEFAULT_TEXT_FACE));
    EXPECT_GT(digit->GetCount(), 0);
    // The last entry is taken so that the test does not depend on which sizes are listed.
    // Selecting from code sends no notification, so the next line sends it, and the expected size
    // comes from the entry's item data.
    size->SetCurSel(size->GetCount() - 1);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_K_FONT_SIZE, CBN_SELCHANGE), 0);
    storedSize = static_cast<int>(size->GetItemData(size->GetCount() - 1));
    // No change notification is sent for the digit face. The check after the run therefore shows
    // that OK reads the combo itself.
    digit->SetCurSel(digit->GetCount() - 1);
    digitFace = digit->GetLBText(digit->GetCount() - 1);
    // A cycle time over 180 seconds is refused and the sheet stays open; 45 is taken.
    cycle->TypeAsUser("181");
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(boxes.size(), 1u) << "the range message";
    EXPECT_TRUE(sheet.IsModalRunning());
    cycle->TypeAsUser("45");
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  CKChartModeData* data = sheet.GetKData();
  EXPECT_FALSE(data->GetLockSymbol());
  EXPECT_EQ(data->GetSymbolCycleTime(), 45);
  EXPECT_EQ(data->GetFontSize(), storedSize);
  // The unknown face is not kept: OK stores the default face that the list fell back to.
  EXPECT_EQ(data->GetTextFontFace(), LoadString(IDS_K_DEFAULT_TEXT_FACE));
  EXPECT_EQ(data->GetDigitFontFace(), digitFace);
}

TEST_F(ModePSKTest, TheMainPageEditsThePointAndFigureAndLineBreakParametersOfEveryFrequency) {
  auto copy = std::make_unique<CKChartModeData>();
  // Slot 0 of these parameters is the kind of box. Slots 1 and 2, read after the run, are the box
  // size and the reversal.
  copy->SetOXParamAll(0, kKChartOXPriceBox);
  CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetAll);
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
    sheet.SetActivePage(1);
    CPropertyPage* main = sheet.GetActivePage();
    auto* kinds = main->GetDlgItemAs<CComboBox>(IDC_K_OX_KIND);
    auto* box = dynamic_cast<CKVSpinBox*>(main->GetDlgItem(IDC_K_OX_BOX));
    auto* reversal = dynamic_cast<CKVSpinBox*>(main->GetDlgItem(IDC_K_OX_REVERSAL));
    auto* tlb = dynamic_cast<CKVSpinBox*>(main->GetDlgItem(IDC_K_TLB));
    EXPECT_TRUE(kinds != nullptr && box != nullptr && reversal != nullptr && tlb != nullptr);
    if (kinds == nullptr || box == nullptr || reversal == nullptr || tlb == nullptr) return IDCANCEL;
    EXPECT_EQ(kinds->GetCount(), 2);
    EXPECT_EQ(kinds->GetCurSel(), kKChartOXPriceBox);
    EXPECT_EQ(box->GetUpper(), kKChartOXPriceBoxMax);
    EXPECT_EQ(box->GetDecimals(), kKChartOXPriceDecimals);
    EXPECT_FALSE(main->GetDlgItem(IDC_K_OX_PERCENT)->IsWindowVisible());
    // The percent box: its own range and decimals, and the percent mark.
    kinds->SetCurSel(kKChartOXPercentBox);
    // The notification makes the page swap the range, the decimals and the percent mark, and it
    // writes the new kind to the copy at once, as the read of slot 0 before OK shows.
    main->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_K_OX_KIND, CBN_SELCHANGE), 0);
    EXPECT_EQ(box->GetUpper(), kKChartOXPercentBoxMax);
    EXPECT_EQ(box->GetDecimals(), kKChartOXPercentDecimals);
    EXPECT_TRUE(main->GetDlgItem(IDC_K_OX_PERCENT)->IsWindowVisible());
    int kind = -1;
    sheet.GetKData()->GetOXParam(0, kind);
    EXPECT_EQ(kind, kKChartOXPercentBox);
    // The point-and-figure chart: a reversal over 10 is refused, then 3 boxes of 1.50 % are taken.
    Click(main, IDC_K_MAIN_TYPES[kKChartMainTypeOX]);
    box->TypeAsUser("1.50");
    reversal->TypeAsUser("11");
    // The box size is within its range here, so the single message comes from the reversal of 11.
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(boxes.size(), 1u) << "the reversal's range";
    EXPECT_TRUE(sheet.IsModalRunning());
    reversal->TypeAsUser("3");
    // A break count is taken only with the three-line-break chart chosen: typed now, it is not stored.
    tlb->TypeAsUser("7");
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  CKChartModeData* data = sheet.GetKData();
  for (int freq : {2, 8, 9}) {
    // The box size is stored in hundredths, so the typed 1.50 becomes 150, while the reversal is
    // stored as the plain 3.
    EXPECT_EQ(data->GetMainParam(freq)->GetOXParam(1), 150) << freq;
    EXPECT_EQ(data->GetMainParam(freq)->GetOXParam(2), 3) << freq;
    EXPECT_NE(data->GetMainParam(freq)->GetTLB(), 7) << freq;
  }

  // The three-line-break chart takes its break count for every frequency.
  CModePS_K second(nullptr, std::make_unique<CKChartModeData>(*data), kKChartPageSetAll);
  // The first run left its reversal message in the list, which would spoil the check for no
  // messages below.
  boxes.clear();
  RunSettingsSheet(second, boxes, IDOK, [&] {
    second.SetActivePage(1);
    CPropertyPage* main = second.GetActivePage();
    // The chart type has to be chosen before OK, since the break count is read for this type and
    // left alone for others, as the first run showed.
    Click(main, IDC_K_MAIN_TYPES[kKChartMainTypeTLB]);
    auto* tlb = dynamic_cast<CKVSpinBox*>(main->GetDlgItem(IDC_K_TLB));
    if (tlb == nullptr) return IDCANCEL;
    tlb->TypeAsUser("7");
    second.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_TRUE(boxes.empty());
  for (int freq : {2, 8, 9}) EXPECT_EQ(second.GetKData()->GetMainParam(freq)->GetTLB(), 7) << freq;
}

// ---- The per-frequency pages 3 and 4 ------------------------------------------------------------------------

constexpr int kDaily = 8;
// The frequency after this one, 10, serves in the copy test as one that must stay unchanged.
constexpr int kWeekly = 9;

// The page of a page set's sheet at an index, made current.
CPropertyPage* ShowPage(CModePS_K& sheet, int index) {
  // The index is the tab's place in this sheet and not the page number. In the averages set, page
  // 3 is at index 0 and page 4 at index 1.
  sheet.SetActivePage(index);
  return sheet.GetActivePage();
}
// Gives null when the id belongs to another kind of control.
CKVSpinBox* SpinOf(CPropertyPage* page, int id) { return dynamic_cast<CKVSpinBox*>(page->GetDlgItem(id)); }
CComboBox* ListOf(CPropertyPage* page, int id) { return page->GetDlgItemAs<CComboBox>(id); }
// Finds the entry by the frequency in its item data and selects it as a user would, so the page
// runs its change handling and may put the list back. A frequency that is not listed changes
// nothing.
void ChooseFreq(CPropertyPage* page, int freq) {
  CComboBox* list = ListOf(page, IDC_K_FREQ_LIST);
  for (int i = 0; i < list->GetCount(); ++i)
    if (static_cast<int>(list->GetItemData(i)) == freq) list->SelectAsUser(i);
}
// Needs a selected entry. It reads the list itself, so after a refused change it tells which
// frequency the page went back to.
int ShownListFreq(CPropertyPage* page) {
  CComboBox* list = ListOf(page, IDC_K_FREQ_LIST);
  return static_cast<int>(list->GetItemData(list->GetCurSel()));
}

// Stored periods outside 1..2160 load as the line's default; each frequency keeps its own values while the
// list switches; a drawn line out of range keeps the list on its frequency; OK writes drawn lines only.
TEST_F(ModePSKTest, TheAveragesPageKeepsEachFrequencysLinesUntilOK) {
  auto copy = std::make_unique<CKChartModeData>();
  copy->SetFreq(kDaily);
  // One value lies below the range and one above it, on two different lines, so each must come up
  // with its own line's default: 5 for the first and 10 for the second.
  copy->GetMainParam(kDaily)->SetMAParam(0, 0);
  copy->GetMainParam(kDaily)->SetMAParam(1, 3000);
  // The daily line is switched on so that OK writes its period. The weekly one is switched off so
  // that the test can turn it on through the page.
  copy->GetMainParam(kDaily)->SetMA(0, TRUE);
  copy->GetMainParam(kWeekly)->SetMA(2, FALSE);
  CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetAverages);
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
    CPropertyPage* page = ShowPage(sheet, 0);
    EXPECT_EQ(ShownListFreq(page), kDaily);
    EXPECT_EQ(ListOf(page, IDC_K_FREQ_LIST)->GetCount(), 21) << "every frequency but ticks";
    EXPECT_EQ(SpinOf(page, IDC_K_MA_PERIOD)->GetPos(), 5) << "0 is no period";
    EXPECT_EQ(SpinOf(page, IDC_K_MA_PERIOD + 1)->GetPos(), 10) << "3000 is over the limit";
    EXPECT_EQ(ListOf(page, IDC_K_MA_CALC)->GetCount(), 3);
    EXPECT_EQ(ListOf(page, IDC_K_MA_BASIS)->GetCount(), 6);
    SpinOf(page, IDC_K_MA_PERIOD)->TypeAsUser("7");
    ListOf(page, IDC_K_MA_CALC)->SelectAsUser(2);
    // Leaving the daily frequency keeps the typed 7 and the calculation type in the page's own
    // record, from which they are shown again later.
    ChooseFreq(page, kWeekly);
    EXPECT_EQ(ShownListFreq(page), kWeekly);
    EXPECT_FALSE(page->IsDlgButtonChecked(IDC_K_MA_SHOWN + 2));
    // The line has to be drawn before the bad period is typed, because the range is enforced for
    // drawn lines.
    page->CheckDlgButton(IDC_K_MA_SHOWN + 2, BST_CHECKED);
    Click(page, IDC_K_MA_SHOWN + 2);
    SpinOf(page, IDC_K_MA_PERIOD + 2)->TypeAsUser("2161");
    ChooseFreq(page, kDaily);
    EXPECT_EQ(boxes.size(), 1u) << "the spin box's range message";
    EXPECT_EQ(ShownListFreq(page), kWeekly) << "the list stays on the frequency that failed";
    // With 44 in range the same change of frequency now succeeds.
    SpinOf(page, IDC_K_MA_PERIOD + 2)->TypeAsUser("44");
    ChooseFreq(page, kDaily);
    EXPECT_EQ(SpinOf(page, IDC_K_MA_PERIOD)->GetPos(), 7) << "the daily record kept what was typed";
    EXPECT_EQ(sheet.GetKData()->GetMainParam(kDaily)->GetMAParam(0), 0) << "nothing reaches the copy before OK";
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  CKChartModeData* data = sheet.GetKData();
  EXPECT_EQ(data->GetMainParam(kDaily)->GetMAParam(0), 7);
  EXPECT_EQ(data->GetMainParam(kDaily)->GetMACalcType(0), 2);
  // The weekly values are written although the page shows the daily ones when OK is pressed, so OK
  // stores the frequencies visited and not just the visible one.
  EXPECT_TRUE(data->GetMainParam(kWeekly)->IsMA(2));
  EXPECT_EQ(data->GetMainParam(kWeekly)->GetMAParam(2), 44);
}

// The stored ZigZag parameter is judged by its stored type; the Bollinger multipliers show their decimals; the
// SAR limit must pass its start; a group switched off is not checked.
TEST_F(ModePSKTest, TheOverlayPageReadsAndChecksItsParameters) {
  // A stored 150 is over the percent type's limit of 99 and is shown as 5, while the other type
  // keeps it. The second row's SAR values are refused because 0.10 and 0.1 are equal, and a limit
  // that merely equals the start does not pass it.
  const struct {
    const char* name;
    int zigzagType;
    int zigzagStored;
    int zigzagShown;
    const char* sar[3];
    bool accepted;
  } rows[] = {
      {"percent type keeps 1..99", 0, 150, 5, {"0.02", "0.02", "0.2"}, true},
      {"the other type reaches 200", 1, 150, 150, {"0.10", "0.02", "0.1"}, false},
  };
  for (const auto& row : rows) {
    auto copy = std::make_unique<CKChartModeData>();
    copy->SetFreq(kDaily);
    CKChartMainParam* daily = copy->GetMainParam(kDaily);
    daily->SetZGParamType(row.zigzagType);
    daily->SetZGParam(row.zigzagStored);
    // The multiplier is stored in hundredths, so 200 must show as 2.00.
    daily->SetBBandParam(1, 200);
    daily->SetSAR(TRUE);
    daily->SetMAChannel(FALSE);
    CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetAverages);
    std::vector<std::string> boxes;
    bool stillOpen = false;
    const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
      CPropertyPage* page = ShowPage(sheet, 1);
      EXPECT_EQ(SpinOf(page, IDC_K_ZIGZAG_PARAM)->GetPos(), row.zigzagShown) << row.name;
      EXPECT_EQ(SpinOf(page, IDC_K_BBAND_PARAM + 1)->GetEdit()->GetText(), "2.00") << row.name;
      for (int i = 0; i < 3; ++i) SpinOf(page, IDC_K_SAR_PARAM + i)->TypeAsUser(row.sar[i]);
      SpinOf(page, IDC_K_MA_CHANNEL_PARAM)->TypeAsUser("999");  // switched off: not checked
      sheet.SendMessage(WM_COMMAND, IDOK, 0);
      // This is taken while the lambda still runs, since the sheet is closed in both rows once the
      // run has returned.
      stillOpen = sheet.GetSafeHwnd() != nullptr && sheet.IsModalRunning();
      return IDCANCEL;
    });
    EXPECT_EQ(result, row.accepted ? IDOK : IDCANCEL) << row.name;
    EXPECT_EQ(stillOpen, !row.accepted) << row.name;
    if (row.accepted) {
      EXPECT_TRUE(boxes.empty()) << row.name;
      // The limit has one decimal, so the typed 0.2 is stored as 2.
      EXPECT_EQ(sheet.GetKData()->GetMainParam(kDaily)->GetSARParam(2), 2) << row.name;
      EXPECT_NE(sheet.GetKData()->GetMainParam(kDaily)->GetMAChannelParam(0), 999) << row.name;
    } else {
      // Stops here when there is no message, because the next line reads the first one.
      ASSERT_EQ(boxes.size(), 1u) << row.name;
      EXPECT_EQ(boxes[0], LoadString(IDS_K_SAR_ORDER)) << row.name;
    }
  }
}

// The copy dialog offers every frequency but 1, ticks the shown one unchangeably; OK copies the shown record
// over the frequencies left ticked, and those only.
TEST_F(ModePSKTest, TheShownFrequencysLinesAreCopiedToTheTickedFrequencies) {
  auto copy = std::make_unique<CKChartModeData>();
  copy->SetFreq(kDaily);
  CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetAverages);
  // The value is remembered before the run, so the check on frequency 10 does not depend on what
  // its default is.
  const int before = sheet.GetKData()->GetMainParam(kWeekly + 1)->GetMAParam(0);
  // Two dialogs run here, one inside the other, so a single responder serves both and tells them
  // apart by the dialog in the request. It is entered a second time while the sheet's own branch
  // is still waiting.
  SetModalResponder([&](const ModalRequest& request) {
    if (request.dialog == &sheet) {
      CPropertyPage* page = ShowPage(sheet, 0);
      SpinOf(page, IDC_K_MA_PERIOD)->TypeAsUser("77");
      // This click opens the copy dialog and returns when that has closed, so the OK on the next
      // line comes after the copying.
      page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_K_APPLY_FREQS, BN_CLICKED), 0);
      sheet.SendMessage(WM_COMMAND, IDOK, 0);
      return IDCANCEL;
    }
    auto* dlg = dynamic_cast<CDialog*>(request.dialog);
    // A request that is not for a dialog is cancelled.
    if (dlg == nullptr) return IDCANCEL;
    // The boxes are numbered by a frequency's position in the list and not by its own number, so
    // the position has to be looked up.
    const int dailyBox = IDC_K_APPLY_FREQ_FIRST + CFrequencyUtility::GetPosition(kDaily);
    EXPECT_FALSE(dlg->GetDlgItem(dailyBox)->IsWindowEnabled()) << "the shown frequency";
    EXPECT_TRUE(dlg->IsDlgButtonChecked(dailyBox));
    EXPECT_FALSE(dlg->GetDlgItem(IDC_K_APPLY_FREQ_FIRST)->IsWindowVisible()) << "frequency 1";
    EXPECT_FALSE(dlg->IsDlgButtonChecked(IDC_K_APPLY_FREQ_FIRST));
    // Only the weekly frequency stays ticked.
    for (int i = 1; i < CFrequencyUtility::size(); ++i)
      if (CFrequencyUtility::GetAt(i) != kWeekly) dlg->CheckDlgButton(IDC_K_APPLY_FREQ_FIRST + i, BST_UNCHECKED);
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    return IDOK;
  });
  EXPECT_EQ(sheet.DoModal(), IDOK);
  // The responder refers to local variables of this test and must not outlive it.
  SetModalResponder(nullptr);
  CKChartModeData* data = sheet.GetKData();
  // The daily 77 comes from the page's own edit. Its box was cleared along with the others, and
  // that does not take the value away.
  EXPECT_EQ(data->GetMainParam(kDaily)->GetMAParam(0), 77);
  EXPECT_EQ(data->GetMainParam(kWeekly)->GetMAParam(0), 77) << "ticked";
  EXPECT_EQ(data->GetMainParam(kWeekly + 1)->GetMAParam(0), before) << "not ticked";
}

TEST_F(ModePSKTest, TheGeneralPageChoosesTheFrequencyAndTheLineWidth) {
  auto copy = std::make_unique<CKChartModeData>();
  // Ticks are not on offer in the list, so this stored frequency forces the page to show a
  // replacement.
  copy->SetFreq(CFrequencyUtility::kTick);
  copy->SetLineWidth(3);
  CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetAll);
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
    CPropertyPage* page = sheet.GetActivePage();
    auto* freqs = page->GetDlgItemAs<CComboBox>(IDC_K_FREQ_LIST);
    auto* widths = page->GetDlgItemAs<CComboBox>(IDC_K_LINE_WIDTH);
    EXPECT_NE(freqs, nullptr);
    EXPECT_NE(widths, nullptr);
    if (freqs == nullptr || widths == nullptr) return IDCANCEL;
    EXPECT_EQ(freqs->GetCount(), static_cast<int>(CModeKFreqPage::ListedFrequencies().size()));
    EXPECT_EQ(static_cast<int>(freqs->GetItemData(freqs->GetCurSel())), CFrequencyUtility::kTick + 1)
        << "ticks are shown on the one-minute bars";
    EXPECT_EQ(widths->GetCount(), 5);
    EXPECT_EQ(widths->GetCurSel(), 2) << "width 3";
    int daily = -1;
    // The entry is found by its item data, because its index depends on which frequencies the list
    // leaves out.
    for (int i = 0; i < freqs->GetCount(); ++i)
      if (static_cast<int>(freqs->GetItemData(i)) == CFrequencyUtility::kDaily) daily = i;
    EXPECT_GE(daily, 0);
    freqs->SetCurSel(daily);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_K_FREQ_LIST, CBN_SELCHANGE), 0);
    // Index 4 is width 5, just as the stored width 3 was shown at index 2.
    widths->SetCurSel(4);
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_K_LINE_WIDTH, CBN_SELCHANGE), 0);
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(sheet.GetKData()->GetFreqType(), CFrequencyUtility::kDaily);
  EXPECT_EQ(sheet.GetKData()->GetLineWidth(), 5);
}

// Alt with a page's letter opens that page wherever it stands among the sheet's tabs, and nothing when the page
// set leaves it out.
TEST_F(ModePSKTest, AltWithAPagesLetterOpensThatPageWhereverItsTabStands) {
  // A letter belongs to a page and not to a position: S opens tab 2 in the full set but tab 0 in
  // the other two, where the pages before it are left out. In the averages set B has no page, so
  // the tab must stay where it was.
  const struct {
    int pageSet;
    UINT letter;
    int tab;  // the active tab after the key; -1: the tab before it
  } rows[] = {{kKChartPageSetAll, 'B', 4},         {kKChartPageSetAll, 'M', 1},
              {kKChartPageSetAll, 'I', 3},         {kKChartPageSetAll, 'S', 2},
              {kKChartPageSetAll, 'G', 0},         {kKChartPageSetIndicators, 'B', 2},
              {kKChartPageSetIndicators, 'S', 0},  {kKChartPageSetIndicators, 'I', 1},
              {kKChartPageSetIndicators, 'G', -1}, {kKChartPageSetIndicators, 'M', -1},
              {kKChartPageSetAverages, 'I', 1},    {kKChartPageSetAverages, 'S', 0},
              {kKChartPageSetAverages, 'B', -1}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "page set " << row.pageSet << " Alt+" << static_cast<char>(row.letter));
    CModePS_K sheet(nullptr, std::make_unique<CKChartModeData>(), row.pageSet);
    std::vector<std::string> boxes;
    RunSettingsSheet(sheet, boxes, IDOK, [&] {
      // Start on the last tab so that a key that does nothing is told from one that opens the first tab.
      const int last = sheet.GetPageCount() - 1;
      EXPECT_TRUE(sheet.SetActivePage(last));
      // The key goes to the active page with the Alt flag set, as it would when the focus is
      // inside a page, and the sheet still has to act on it.
      SendKeyToWindow(sheet.GetActivePage(), row.letter, FALT);
      EXPECT_EQ(sheet.GetActiveIndex(), row.tab >= 0 ? row.tab : last);
      return IDCANCEL;
    });
    EXPECT_TRUE(boxes.empty());
  }
}

// Stored as the defaults, the sheet's settings leave out the heights and the zoom of the pane they were set in;
// the sheet's own copy keeps them.
TEST_F(ModePSKTest, SavedDefaultsStartTheChartsAtTheirOwnHeightsAndZoom) {
  // The default page holds a K-chart mode data once its class is known, as start-up makes it known.
  ASSERT_TRUE(RegisterKChartModeDataClass());
  // The defaults are shared by the whole program, so anything left from an earlier test is cleared
  // before this one stores its own.
  CDefaultModeSet::Get().ResetAll();
  auto copy = std::make_unique<CKChartModeData>();
  copy->SetFreq(CFrequencyUtility::kDaily);
  const int freq = copy->GetFreqType();
  copy->SetMainY(freq, 240);
  copy->GetSubParam(freq, 0)->SetY(90);
  copy->GetSubParam(freq, 5)->SetY(70);
  ASSERT_TRUE(copy->ZoomIn());
  // The zoom is read now because the copy is handed to the sheet on the next line and this pointer
  // is empty afterwards.
  const int zoomed = copy->GetStatusIdx();
  CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetAll);
  std::vector<std::string> boxes;
  // IDYES answers the question before storing. The lambda cancels the sheet afterwards, so the
  // defaults are stored by the command itself and need no OK.
  RunSettingsSheet(sheet, boxes, IDYES, [&] {
    sheet.SendMessage(WM_COMMAND, ID_MODE_SAVE_DEFAULT, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(boxes.size(), 1u) << "the question before storing";
  auto* defaults = dynamic_cast<CKChartModeData*>(CDefaultModeSet::Get().GetModeData(kKChartSheetMode));
  ASSERT_NE(defaults, nullptr);
  // The frequency is carried over, which shows that the sheet's settings did reach the defaults
  // and that the zeros below are not just an untouched entry.
  EXPECT_EQ(defaults->GetFreqType(), CFrequencyUtility::kDaily);
  EXPECT_EQ(defaults->GetMainY(freq), 0);
  for (int i = 0; i < kchart::kSubChartCount; ++i) EXPECT_EQ(defaults->GetSubY(freq, i), 0) << i;
  EXPECT_NE(defaults->GetStatusIdx(), zoomed);
  EXPECT_TRUE(std::filesystem::exists(CConfig::GetDefaultPagePath()));
  // The heights and the zoom must be taken out of what is stored and not out of the sheet's copy,
  // or saving defaults would also reset the pane being edited.
  EXPECT_EQ(sheet.GetKData()->GetMainY(freq), 240);
  EXPECT_EQ(sheet.GetKData()->GetSubY(freq, 0), 90);
  EXPECT_EQ(sheet.GetKData()->GetStatusIdx(), zoomed);
}

}  // namespace
