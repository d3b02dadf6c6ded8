// The K-chart pane's commands, menus, chart styles and keys: the command tables, the edits of the working copies,
// and on a real page (offscreen) the frequency menu, the style limits and the style menu, typed codes and the
// function keys.
#include <filesystem>
#include <functional>
#include <set>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "config/Config.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "pages/model/PaneData.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/WindowPlacement.h"
#include "pages/modules/KeyBoardMap.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/testing/Spin.h"
#include "ext/base/SingleDBChecker.h"
#include "data/ToolData.h"
#include "pages/tools/BaseTool.h"
#include "ta/tools/ModifyTool.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolStyleDlgs.h"
#include "platform/ui/DlgControls.h"
#include "ta/chartwnd/ChartWndConstants.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartKBCmds.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TABaseWnd.h"
#include "ta/chartwnd/tests/KChartPageFixture.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartParamDlg.h"
#include "ta/kchart/KSubChartParamDlg.h"
#include "ta/kchart/KChartParamDlg2.h"
#include "ext/base/RcFile.h"
#include "util/FreqIterator.h"
#include "ta/kchart/KChartStyleStore.h"
#include "ta/kchart/KChartSubParam.h"

namespace {

// ---- Tables and copies, no window -------------------------------------------------------------------------

TEST(KChartCommandTables, SubChartCommandsGiveCategoryAndIndicator) {
  // The blocks of commands have different offsets to their indicators: 8704 gives 54 (minus 8650),
  // 8721 gives 101 (minus 8620), 8751 gives 201 (minus 8550), 8801 gives 1001 (minus 7800) and
  // 8851 gives 2001 (minus 6850). Pairs such as 8704 and 8705 or 8868 and 8869 pin the edges of
  // the blocks. 8787 and 8868 give an indicator but no category, so a category of -1 alone does
  // not mean an unknown command.
  const struct {
    UINT command;
    int category;
    int id;
  } kRows[] = {
      {8650, -1, -1},  {8651, 0, 1},     {8660, 100, 10},  {8672, 100, 22},   {8677, 0, 27},   {8683, 200, 33},
      {8684, 100, 34}, {8704, 0, 54},    {8705, -1, -1},   {8720, -1, -1},    {8721, 100, 101}, {8727, 100, 107},
      {8751, 200, 201}, {8787, -1, 237}, {8801, 1000, 1001}, {8833, 1000, 1033}, {8851, 2000, 2001},
      {8867, 2000, 2017}, {8868, -1, 2018}, {8869, -1, -1}, {9000, -1, -1},
  };
  for (const auto& row : kRows) {
    const auto [category, id] = CKChartPaneWnd::SubChartCommandToIndicator(row.command);
    EXPECT_EQ(category, row.category) << row.command;
    EXPECT_EQ(id, row.id) << row.command;
  }
  // Only the indicator is compared on the way back, so 237 and 2018, which have no category, must
  // survive the round trip too.
  for (int id : {1, 54, 101, 107, 201, 237, 1001, 1033, 2001, 2018})
    EXPECT_EQ(CKChartPaneWnd::SubChartCommandToIndicator(CKChartPaneWnd::IndicatorToCommand(id)).second, id) << id;
  // An id that is no indicator gives command 0. 108 is the first id past the block that ends at
  // 107.
  EXPECT_EQ(CKChartPaneWnd::IndicatorToCommand(0), 0u);
  EXPECT_EQ(CKChartPaneWnd::IndicatorToCommand(108), 0u);
}

TEST(KChartCommandTables, MainTypeCommandsBothWays) {
  // The last two rows cross over: 8610 is type 6 and 8611 is type 5. Subtracting 8605 from the
  // command therefore works only up to type 4.
  const struct {
    UINT command;
    int type;
  } kRows[] = {{8605, 0}, {8606, 1}, {8607, 2}, {8608, 3}, {8609, 4}, {8610, 6}, {8611, 5}};
  for (const auto& row : kRows) {
    EXPECT_EQ(CKChartPaneWnd::MainTypeFromCommand(row.command), row.type) << row.command;
    EXPECT_EQ(CKChartPaneWnd::CommandFromMainType(row.type), row.command) << row.type;
  }
  // Values outside the table fall back to type 1 in both directions: the neighbours 8604 and 8612
  // give type 1, and the unknown type 7 gives 8606, the command of type 1.
  EXPECT_EQ(CKChartPaneWnd::MainTypeFromCommand(8604), 1);
  EXPECT_EQ(CKChartPaneWnd::MainTypeFromCommand(8612), 1);
  EXPECT_EQ(CKChartPaneWnd::CommandFromMainType(7), 8606u);
}

TEST(KChartCommandTables, TypedNumbersBuildTheirCommandObjects) {
  // The types are held by reference because std::type_info cannot be copied; the objects live
  // until the program ends, so the references stay valid.
  struct Row {
    int number;
    const std::type_info& type0;
    const std::type_info& type1;
  };
  // type0 is what CreateKeyCommand0 must build and type1 what CreateKeyCommand1 must build. They
  // differ only for 29 and 30, where the first gives the default command. A number that neither
  // knows, such as 32 or -1, still gives a default object and not null.
  const Row kRows[] = {
      {0, typeid(CKBCmdFrequencySetting), typeid(CKBCmdFrequencySetting)},
      {1, typeid(CKBCmdMainChartTypeSetting), typeid(CKBCmdMainChartTypeSetting)},
      {2, typeid(CKBCmdTAIndexSetting), typeid(CKBCmdTAIndexSetting)},
      {3, typeid(CKBCmdTAIndexParamSetting), typeid(CKBCmdTAIndexParamSetting)},
      {4, typeid(CKBCmdAddTASubChart), typeid(CKBCmdAddTASubChart)},
      {5, typeid(CKBCmdRemoveTAChart), typeid(CKBCmdRemoveTAChart)},
      {6, typeid(CKBCmdToggleGridLine), typeid(CKBCmdToggleGridLine)},
      {7, typeid(CKBCmdToggleHighLowPrice), typeid(CKBCmdToggleHighLowPrice)},
      {8, typeid(CKBCmdToggleInspectorTool), typeid(CKBCmdToggleInspectorTool)},
      {9, typeid(CKBCmdSwitchTool), typeid(CKBCmdSwitchTool)},
      {21, typeid(CKBCmdSwitchTool), typeid(CKBCmdSwitchTool)},
      {28, typeid(CKBCmdSwitchTool), typeid(CKBCmdSwitchTool)},
      {29, typeid(CKBCmdDefault), typeid(CKBCmdToggleAllTAIndexTitle)},
      {30, typeid(CKBCmdDefault), typeid(CKBCmdQueryStockDB)},
      {31, typeid(CKBCmdSwitchTool), typeid(CKBCmdSwitchTool)},
      {32, typeid(CKBCmdDefault), typeid(CKBCmdDefault)},
      {-1, typeid(CKBCmdDefault), typeid(CKBCmdDefault)},
  };
  for (const Row& row : kRows) {
    auto zero = CKChartPaneWnd::CreateKeyCommand0(row.number);
    auto one = CKChartPaneWnd::CreateKeyCommand1(row.number);
    // The pointers are checked first because typeid below dereferences them to get the type of the
    // object itself, not of the pointer's declared class.
    ASSERT_NE(zero, nullptr);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(typeid(*zero), row.type0) << row.number;
    EXPECT_EQ(typeid(*one), row.type1) << row.number;
  }
}

TEST(KChartCommandTables, AdjustKGoesToTheTwinFrequency) {
  const struct {
    // The pairs are 8 with 11, 9 with 12 and 10 with 13. Each frequency gives the command of its
    // partner, so 8 leads to 8598 and 11 leads back to 8595. A frequency without a partner gives
    // 0.
    int freq;
    UINT command;
  } kRows[] = {{8, 8598}, {9, 8599}, {10, 8600}, {11, 8595}, {12, 8596}, {13, 8597}, {2, 0}, {14, 0}, {7, 0}};
  for (const auto& row : kRows) EXPECT_EQ(kbcmd::AdjustKCommand(row.freq), row.command) << row.freq;
}

class KChartCopyEdits : public ::testing::Test {
 protected:
  // Hides all the sub charts before showing the listed ones, so a test does not depend on the
  // defaults of a new CKChartModeData. Positions count from 0 and apply to the current frequency
  // only. Focus indexes are another scale: 0 is the main chart when there is one, and n is the nth
  // shown sub chart.
  void Show(CKChartModeData& data, std::initializer_list<int> shown) {
    const int freq = data.GetFreqType();
    for (int i = 0; i < kchart::kSubChartCount; ++i) data.GetSubParam(freq, i)->SetShown(FALSE);
    for (int i : shown) data.GetSubParam(freq, i)->SetShown(TRUE);
  }
  std::vector<int> Shown(CKChartModeData& data) {
    std::vector<int> out;
    for (int i = 0; i < kchart::kSubChartCount; ++i)
      if (data.IsSubChartShown(data.GetFreqType(), i)) out.push_back(i);
    return out;
  }
  CKChartModeData data;
};

TEST_F(KChartCopyEdits, SlicingShowsNMinusOneSubChartsWithBarsEverywhere) {
  // n counts the main chart, so 4 leaves three sub charts. 0 acts like 1 and shows none, and 9 is
  // cut to the same six sub charts as 7. The starting sub charts 1 and 3 are replaced, not added
  // to.
  const struct {
    int n;
    std::vector<int> shown;
  } kRows[] = {{1, {}}, {0, {}}, {2, {0}}, {4, {0, 1, 2}}, {7, {0, 1, 2, 3, 4, 5}}, {9, {0, 1, 2, 3, 4, 5}}};
  for (const auto& row : kRows) {
    CKChartModeData copy;
    Show(copy, {1, 3});
    // The type and the focus start away from the values expected below, so the checks fail if
    // SliceCharts leaves either of them alone.
    copy.SetMainChartTypeAll(2);
    copy.SetFocusIndex(2);
    kbcmd::SliceCharts(copy, row.n);
    EXPECT_EQ(Shown(copy), row.shown) << row.n;
    // Several frequencies are read because the main chart type has to change for all of them, not
    // just for the one on display.
    for (int freq : {2, 8, 9, 14}) EXPECT_EQ(copy.GetMainChartType(freq), 1) << row.n << " freq " << freq;
    EXPECT_EQ(copy.GetFocusIndex(), 0);
  }
}

TEST_F(KChartCopyEdits, AddingASubChartCompactsAndMakesRoomAtTheFocus) {
  // Sub charts 0 and 2 are shown and focus 1 is the first of them. Compacting moves the chart at 2
  // down to 1; the new chart then takes position 1, right after the focused one, and pushes it
  // back to 2. The mark 1005 shows which record ended up there. Position 1 is the second sub
  // chart, hence focus 2.
  Show(data, {0, 2});
  data.GetSubParam(data.GetFreqType(), 2)->SetID(1, 1005);
  data.SetFocusIndex(1);
  CKChartModeData copy = data;
  int focus = -1;
  const int index = kbcmd::PrepareAddSubChart(data, copy, 3, focus);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(focus, 2);
  EXPECT_EQ(Shown(copy), (std::vector<int>{0, 2}));
  EXPECT_EQ(copy.GetSubParam(copy.GetFreqType(), 2)->GetID(1), 1005) << "the second moved up past the new one";
  // The place is reserved but not yet shown, so the index returned is what tells the caller where
  // the new chart belongs.
  EXPECT_FALSE(copy.GetSubParam(copy.GetFreqType(), 1)->IsShown()) << "a fresh record for the new chart";

  Show(data, {0, 1, 2, 3, 4});
  // The copy is taken afresh because the first call has already rearranged it.
  copy = data;
  EXPECT_EQ(kbcmd::PrepareAddSubChart(data, copy, 6, focus), -1) << "no room among the first five";
}

TEST_F(KChartCopyEdits, TheSixthSubChartIsNeverLeftAlone) {
  // Removal is refused in three cases: a single chart is left, main type 6 is set, or the sixth
  // sub chart (position 5) would stay alone. With {0, 5} and type 5 there is no main chart, so
  // focus 1 is the chart at 0 and removing it would leave only the sixth. Focus 2 is the sixth
  // itself, and it may go.
  const struct {
    std::vector<int> shown;
    int mainType;
    int focus;
    int count;
    bool refused;
  } kRows[] = {
      {{5}, 1, 0, 2, true},      // main chart focused with the sixth beside it
      {{5}, 1, 1, 2, false},     // the sixth itself goes
      {{0, 5}, 5, 1, 2, true},   // without a main chart the first sub chart is the other one
      {{0, 5}, 5, 2, 2, false},
      {{0}, 1, 0, 2, false},     {{}, 1, 0, 1, true},  // a single chart
      {{0, 1}, 6, 1, 3, true},   // another window's type
  };
  for (const auto& row : kRows) {
    CKChartModeData m;
    // Show takes an initializer_list, which a vector does not convert to, so the call only clears
    // and the loop shows the row's charts.
    Show(m, {});
    for (int i : row.shown) m.GetSubParam(m.GetFreqType(), i)->SetShown(TRUE);
    m.SetMainChartTypeAll(row.mainType);
    m.SetFocusIndex(row.focus);
    EXPECT_EQ(kbcmd::IsRemoveRefused(m, row.count), row.refused) << row.mainType << " focus " << row.focus;
  }
}

// ---- On a page ---------------------------------------------------------------------------------------------

class KChartPaneCommandsTest : public KChartPageTestBase {
 protected:
  void SetUp() override {
    KChartPageTestBase::SetUp();
    OpenKChartPage();
  }
  // SendMessage returns after the command has been handled, so a test can check its effects on the
  // next line.
  void Command(UINT id) { Pane()->SendMessage(WM_COMMAND, id, 0); }
  // Message boxes are recorded; a dialog gets the body's answer.
  void Answer(std::vector<std::string>& boxes, const std::function<int(CWnd*)>& dialog) {
    // The responder is process-wide and stays until it is replaced or TearDown clears it. It keeps
    // a reference to boxes, which must therefore outlive the commands it answers, but its own copy
    // of the dialog body. Without a body a dialog is cancelled.
    SetModalResponder([&boxes, dialog](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        boxes.push_back(request.text);
        return IDOK;
      }
      return dialog ? dialog(request.dialog) : IDCANCEL;
    });
  }
  // The setting and the pane's loaded key map have to agree on the type, so both are changed
  // together. The base fixture puts the setting back.
  void UseKeyboardType(int type) {
    g_pSysParam->SetKeyBoardType(type);
    Pane()->GetKeyMap()->LoadKeyMap(kcmd::kKeyMapKChart, type);
  }
};

TEST_F(KChartPaneCommandsTest, FrequencyMenuNeverOffersTicksNorAdjustedBarsWithoutAdjustedData) {
  ASSERT_NE(Pane()->GetStockKey(), nullptr);
  // This is the premise of the test: with adjusted data the three adjusted commands would have no
  // reason to be left out.
  ASSERT_FALSE(Pane()->GetStockKey()->IsAdjustDataAvailable());
  std::unique_ptr<CMenu> menu = Pane()->BuildFrequencyMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->ContainsCommand(kcmd::kCmdFreqTick));
  for (UINT id : kcmd::kCmdFreqAdjusted) EXPECT_FALSE(menu->ContainsCommand(id)) << id;
  for (UINT id : {8583u, 8590u, 8597u, 8601u, 8603u}) EXPECT_TRUE(menu->ContainsCommand(id)) << id;
  // The full menu has 22 entries. The tick entry and the three adjusted ones are missing, which
  // leaves 18.
  EXPECT_EQ(menu->GetMenuItemCount(), 22 - 1 - 3);
  // The current frequency is checked.
  const UINT daily = CFrequencyUtility::SwitchKChartPopupID(8);
  EXPECT_EQ(menu->GetMenuState(daily, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
  // The second button tracks it and runs the pick: weekly bars.
  const UINT weekly = CFrequencyUtility::SwitchKChartPopupID(9);
  // The responder stands in for the user: it sees the menu about to be shown, and the id it
  // returns counts as the entry picked.
  CMenu::SetTrackResponder([weekly](const CMenu& shown) {
    EXPECT_FALSE(shown.ContainsCommand(kcmd::kCmdFreqTick));
    return weekly;
  });
  Command(kcmd::kCmdFrequencyMenu);
  EXPECT_EQ(Data()->GetFreqType(), 9);
}

TEST_F(KChartPaneCommandsTest, NoMainChartIsOfferedOnlyWithASubChartAmongTheFirstFive) {
  // Asks the pane for a command's state the way a menu does: the pane fills in the CCmdUI, which
  // is returned with its enabled and checked flags.
  auto stateOf = [&](UINT id) {
    CCmdUI ui;
    ui.m_nID = id;
    EXPECT_TRUE(Pane()->OnUpdateKChartCommand(ui));
    return ui;
  };
  const int freq = Data()->GetFreqType();
  // Only the sixth sub chart (position 5) is shown. It may not stand alone, so hiding the main
  // chart must not be offered until position 2 is shown as well.
  for (int i = 0; i < kchart::kSubChartCount; ++i) Data()->GetSubParam(freq, i)->SetShown(i == 5);
  EXPECT_FALSE(stateOf(kcmd::kCmdMainTypeNone).m_enabled);
  Data()->GetSubParam(freq, 2)->SetShown(TRUE);
  EXPECT_TRUE(stateOf(kcmd::kCmdMainTypeNone).m_enabled);
  // Types whose windows are not registered (here: none but the bar chart's) stay greyed.
  for (UINT id : {8608u, 8609u, 8610u}) EXPECT_FALSE(stateOf(id).m_enabled) << id;
  EXPECT_TRUE(stateOf(CKChartPaneWnd::CommandFromMainType(Data()->GetMainChartType(freq))).m_checked);
}

TEST_F(KChartPaneCommandsTest, TheTwentyFirstMenuStyleIsStoredUnflaggedAndTheHundredAndFirstRefused) {
  CKChartStyleStore& store = Pane()->GetStyleStore();
  // Twenty flagged styles fill the menu, so the next one added meets the limit.
  for (int i = 0; i < 20; ++i) {
    store.AddStyle("S" + std::to_string(i), *Data());
    store.SetChecked("S" + std::to_string(i), 1);
  }
  std::vector<std::string> boxes;
  // Builds the answer for a name dialog. The inner lambda copies the name, because the temporary
  // string passed in is gone by the time the dialog opens.
  auto nameDialog = [](const std::string& name) {
    return [name](CWnd* dialog) {
      auto* named = dynamic_cast<CDialog*>(dialog);
      if (named == nullptr) return IDCANCEL;
      named->SetDlgItemText(kchart::IDC_GRA_NAME, name);
      // OK is sent to the dialog itself so that its own handling reads the typed name before the
      // modal call ends.
      dialog->SendMessage(WM_COMMAND, IDOK, 0);
      return IDOK;
    };
  };
  Answer(boxes, nameDialog("Twenty-first"));
  Command(kcmd::kCmdStyleAdd);
  ASSERT_EQ(store.GetCount(), 21);
  EXPECT_TRUE(store.HasStyle("Twenty-first"));
  EXPECT_EQ(store.GetChecked("Twenty-first"), 0) << "only twenty styles in the menu";
  EXPECT_EQ(Pane()->GetCurrentStyle(), "Twenty-first");
  std::unique_ptr<CMenu> menu = Pane()->BuildKChartMenu();
  Pane()->AppendChartStyleItems(menu.get());
  EXPECT_EQ(Pane()->GetStyleMenuNames().size(), 20u);
  for (const std::string& name : Pane()->GetStyleMenuNames()) EXPECT_NE(name, "Twenty-first");
  EXPECT_TRUE(boxes.empty());

  // Twenty-one styles are stored by now, so numbering on from 21 brings the store to exactly
  // kMaxStyles.
  for (int i = 21; i < kcmd::kMaxStyles; ++i) store.AddStyle("S" + std::to_string(i), *Data());
  ASSERT_EQ(store.GetCount(), kcmd::kMaxStyles);
  bool dialogOpened = false;
  Answer(boxes, [&](CWnd*) {
    dialogOpened = true;
    return IDCANCEL;
  });
  Command(kcmd::kCmdStyleAdd);
  // The limit is checked before a name is asked for: the user sees one message box and no dialog.
  EXPECT_FALSE(dialogOpened);
  EXPECT_EQ(store.GetCount(), kcmd::kMaxStyles);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], LoadString(kcmd::IDS_STYLE_LIMIT));
}

TEST_F(KChartPaneCommandsTest, StyleMenuListsFlaggedStylesInOrderWithAmpersandsDoubledAndPickingAppliesThem) {
  CKChartStyleStore& store = Pane()->GetStyleStore();
  // A copy that differs from the pane's data in one switch. Picking the style later must turn that
  // switch on, which is how the test tells that it was applied.
  CKChartModeData style = *Data();
  style.SetShowHighLowPrice(TRUE);
  store.AddStyle("Plain", *Data());
  store.SetChecked("Plain", 1);
  store.AddStyle("Hidden", *Data());
  store.SetChecked("Hidden", 0);
  store.AddStyle("R&D", style);
  store.SetChecked("R&D", 1);
  ASSERT_FALSE(Data()->GetShowHighLowPrice());
  std::unique_ptr<CMenu> menu = Pane()->BuildKChartMenu();
  ASSERT_NE(menu, nullptr);
  Pane()->AppendChartStyleItems(menu.get());
  CMenu* styles = menu->GetSubMenu(kcmd::kStyleMenuPosition);
  ASSERT_NE(styles, nullptr);
  // Top to bottom in list order, the ids descending.
  EXPECT_EQ(styles->GetMenuItemID(0), 25601u);
  EXPECT_EQ(styles->GetMenuString(0, MF_BYPOSITION), "Plain");
  EXPECT_EQ(styles->GetMenuItemID(1), 25600u);
  // A single ampersand in menu text marks the shortcut letter, so it is doubled to be displayed.
  // The stored name keeps the single one.
  EXPECT_EQ(styles->GetMenuString(1, MF_BYPOSITION), "R&&D");
  // The list of names runs opposite to the menu. A command's distance from 25600 is its index
  // here: 25600 is "R&D" at 0 and 25601 is "Plain" at 1, although "Plain" is on top.
  EXPECT_EQ(Pane()->GetStyleMenuNames(), (std::vector<std::string>{"R&D", "Plain"}));
  Command(25600);
  EXPECT_EQ(Pane()->GetCurrentStyle(), "R&D");
  EXPECT_EQ(Pane()->GetStyleMenuIndex(), 0);
  EXPECT_TRUE(Data()->GetShowHighLowPrice()) << "the style of that name is applied";
  // A pick beyond the shown names changes nothing.
  Command(25607);
  EXPECT_EQ(Pane()->GetCurrentStyle(), "R&D");
}

TEST_F(KChartPaneCommandsTest, TypedCodesBuildTheCommandOfTheKeyboardType) {
  // Type 1 knows the codes that start with a slash and type 0 those that start with a star. The
  // same two codes are tried under both types, so each is seen accepted once and refused once.
  UseKeyboardType(1);
  const BOOL titles = Data()->GetShowIndexTitle();
  EXPECT_TRUE(Pane()->OnKeyText("/23"));
  ASSERT_NE(Pane()->GetKeyCommand(), nullptr);
  // typeid gives the class of the object the pane keeps after running the code, so this checks
  // which command ran as well as its effect below.
  EXPECT_EQ(typeid(*Pane()->GetKeyCommand()), typeid(CKBCmdToggleAllTAIndexTitle));
  EXPECT_EQ(Data()->GetShowIndexTitle(), !titles);
  EXPECT_FALSE(Pane()->OnKeyText("*09")) << "a type-0 code under type 1";

  UseKeyboardType(0);
  const BOOL grid = Data()->GetShowGrid();
  EXPECT_TRUE(Pane()->OnKeyText("*09"));
  EXPECT_EQ(typeid(*Pane()->GetKeyCommand()), typeid(CKBCmdToggleGridLine));
  EXPECT_EQ(Data()->GetShowGrid(), !grid);
  EXPECT_FALSE(Pane()->OnKeyText("/23"));

  // Type 2 accepts none of these codes, and a refused code must not replace the command object
  // left by the last accepted one.
  UseKeyboardType(2);
  for (const char* text : {"*09", "/09", "/23"}) EXPECT_FALSE(Pane()->OnKeyText(text)) << text;
  EXPECT_EQ(typeid(*Pane()->GetKeyCommand()), typeid(CKBCmdToggleGridLine)) << "the last object stays";
}

TEST_F(KChartPaneCommandsTest, NumericStarAndTheTypeCodeOpenTheirNumberedListsAndOnlyOkChangesTheChart) {
  UseKeyboardType(0);
  Data()->SetFreq(8);
  Data()->SetMainChartTypeAll(1);
  Data()->SetFocusIndex(1);
  // The steps run in order on one page and each starts from the state the one before it left: the
  // second sets weekly bars, so the third expects 9 even though it is cancelled. The pick is a
  // position in the list and not a frequency code, which is why FreqIterator translates 9. The
  // last step also moves the focus to the main chart, whose type was just set.
  const struct {
    const char* typed;  // null: numeric *
    int pick;           // the list position clicked
    int answer;
    int freq;           // the pane's settings afterwards
    int mainType;
    int focus;
  } steps[] = {
      {nullptr, FreqIterator(9).GetIndex(), IDCANCEL, 8, 1, 1},
      {nullptr, FreqIterator(9).GetIndex(), IDOK, 9, 1, 1},
      {"*01", 2, IDCANCEL, 9, 1, 1},
      {"*01", 2, IDOK, 9, 2, 0},
  };
  for (const auto& step : steps) {
    std::vector<std::string> boxes;
    std::string caption;
    // An unexpected dialog is cancelled with the caption still empty, so the caption check below
    // reports it.
    Answer(boxes, [&](CWnd* dialog) {
      auto* dlg = dynamic_cast<CKChartParamDlg*>(dialog);
      auto* list = dlg != nullptr ? dynamic_cast<CListBox*>(dlg->GetDlgItem(kchart::IDC_KPARAM_LIST)) : nullptr;
      if (list == nullptr) return IDCANCEL;
      caption = dlg->GetWindowText();
      list->SelectAsUser(step.pick);
      // The entry is selected in both cases. Only the result of the dialog decides whether the
      // selection reaches the chart.
      return step.answer;
    });
    if (step.typed != nullptr) {
      EXPECT_TRUE(Pane()->OnKeyText(step.typed));
    } else {
      EXPECT_TRUE(Pane()->HandleChartKey(kcmd::kKeyMultiply, 1, 0));
    }
    SetModalResponder(nullptr);
    EXPECT_EQ(caption, LoadString(step.typed != nullptr ? kchart::IDS_KCHART_TYPE_CAPTION : kchart::IDS_KCHART_FREQ_CAPTION));
    EXPECT_EQ(Data()->GetFreqType(), step.freq) << step.answer;
    // Frequency 1 was never on display here; it is read to show that the new type goes to the
    // other frequencies as well.
    for (int freq : {8, 9, 1}) EXPECT_EQ(Data()->GetMainChartType(freq), step.mainType) << freq;
    EXPECT_EQ(Data()->GetFocusIndex(), step.focus);
    EXPECT_TRUE(boxes.empty());
  }
}

TEST_F(KChartPaneCommandsTest, FSevenAddsASubChartThroughTheSubChartDialogAndFTwelveSkipsTheSixth) {
  Data()->SetFreq(8);
  Data()->SetMainChartTypeAll(1);
  // The same arrangement as in the test of PrepareAddSubChart: sub charts 0 and 2 with the focus
  // on the first of them, now driven through the key and the dialog.
  for (int i = 0; i < kchart::kSubChartCount; ++i) Data()->GetSubParam(8, i)->SetShown(i == 0 || i == 2);
  Data()->SetFocusIndex(1);
  std::vector<std::string> boxes;
  int opened = 0;
  BOOL openedAsNew = FALSE;
  std::string caption;
  Answer(boxes, [&](CWnd* dialog) {
    auto* dlg = dynamic_cast<CKSubChartParamDlg*>(dialog);
    if (dlg == nullptr) return IDCANCEL;
    ++opened;
    // The state of the dialog is copied out while it is open and checked after the key has been
    // handled.
    openedAsNew = dlg->IsNew();
    caption = dlg->GetWindowText();
    // DMI, item 13.
    dlg->GetList().SelectAsUser(12);
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    return IDOK;
  });
  EXPECT_TRUE(Pane()->HandleChartKey(kcmd::kKeyF7, 1, 0));
  SetModalResponder(nullptr);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(openedAsNew);
  EXPECT_EQ(caption, LoadString(kchart::IDS_KSUB_ADD));
  // The two shown ones compacted to 0 and 2, the new one between them at 1.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Data()->IsSubChartShown(8, i) != FALSE, i <= 2) << i;
  // List position 12 is the thirteenth entry, and it is stored as 1000 plus 13.
  EXPECT_EQ(Data()->GetSubParam(8, 1)->GetID(1), 1013);
  EXPECT_EQ(Data()->GetFocusIndex(), 2);
  EXPECT_TRUE(boxes.empty());

  // The sixth sub chart focused: F12 opens nothing.
  for (int i = 0; i < kchart::kSubChartCount; ++i) Data()->GetSubParam(8, i)->SetShown(TRUE);
  Data()->SetFocusIndex(6);
  opened = 0;
  Answer(boxes, [&](CWnd*) {
    ++opened;
    return IDCANCEL;
  });
  // With all six shown, focus 6 is position 5. The key still counts as handled although no dialog
  // opens.
  EXPECT_TRUE(Pane()->HandleChartKey(kcmd::kKeyF12, 1, 0));
  EXPECT_EQ(opened, 0);
  // The first sub chart focused: F12 opens the parameter dialog on it.
  Data()->SetFocusIndex(1);
  EXPECT_TRUE(Pane()->HandleChartKey(kcmd::kKeyF12, 1, 0));
  EXPECT_EQ(opened, 1);
  SetModalResponder(nullptr);
}

TEST_F(KChartPaneCommandsTest, TheOptionSearchsNumberReachesTheSubChartOnOk) {
  // The only entry the search can offer. Its "12" ends up as the sub chart's label type and its
  // "O01" as the parameter, which the last two checks read back.
  CStockKey::SetInfoArray(11, {{"", "12", "O01", "IV"}});
  Data()->SetFreq(8);
  Data()->SetMainChartTypeAll(1);
  for (int i = 0; i < kchart::kSubChartCount; ++i) Data()->GetSubParam(8, i)->SetShown(i == 0);
  CKChartSubParam* sub = Data()->GetSubParam(8, 0);
  sub->SetID(0, 0);
  sub->SetID(1, 40);
  // Starts at 3 so that the 12 expected at the end can only come from the chosen entry.
  sub->SetLabelShowType(3);
  Data()->SetFocusIndex(1);
  std::vector<std::string> boxes;
  bool searched = false;
  // This responder is entered twice, one call inside the other: clicking the button in the
  // parameter dialog opens the search, which is answered before the click returns. The OK that
  // follows therefore already has the chosen entry. The parameter dialog is tested for first, as
  // the other branch accepts any CDialog.
  Answer(boxes, [&](CWnd* dialog) {
    if (auto* params = dynamic_cast<CKChartParamDlg2*>(dialog)) {
      params->SendMessage(WM_COMMAND, MAKEWPARAM(kchart::IDC_KTEXT_BUTTON, BN_CLICKED), 0);
      params->SendMessage(WM_COMMAND, IDOK, 0);
      return IDOK;
    }
    // The option search: its first entry chosen.
    if (auto* search = dynamic_cast<CDialog*>(dialog)) {
      searched = true;
      if (auto* ok = search->GetDlgItemAs<CButton>(IDOK)) ok->Click();
    }
    return IDCANCEL;
  });
  EXPECT_TRUE(Pane()->HandleChartKey(kcmd::kKeyF12, 1, 0));
  SetModalResponder(nullptr);
  EXPECT_TRUE(searched);
  EXPECT_EQ(Data()->GetSubParam(8, 0)->GetParam(), "O01");
  EXPECT_EQ(Data()->GetSubParam(8, 0)->GetLabelShowType(), 12);
}

TEST_F(KChartPaneCommandsTest, FThreeTogglesTitlesAndCtrlFThreeTheGrid) {
  UseKeyboardType(1);
  ASSERT_NE(Pane()->GetToolMgr(), nullptr);
  const BOOL titles = Data()->GetShowIndexTitle();
  const BOOL grid = Data()->GetShowGrid();
  EXPECT_TRUE(Pane()->HandleChartKey(kcmd::kKeyF3, 1, 0));
  EXPECT_EQ(Data()->GetShowIndexTitle(), !titles);
  EXPECT_EQ(Data()->GetShowGrid(), grid);
  // Ctrl, F3 and the release arrive through the queue as typed keys do, Ctrl held while F3 is handled.
  Pane()->PostMessage(WM_KEYDOWN, VK_CONTROL, 0);
  Pane()->PostMessage(WM_KEYDOWN, kcmd::kKeyF3, 0);
  Pane()->PostMessage(WM_KEYUP, VK_CONTROL, 0);
  // Posted messages are handled only once the queue is run, so the test spins until the grid
  // changes instead of checking at once.
  ASSERT_TRUE(SpinUntil([&] { return Data()->GetShowGrid() != grid; }));
  EXPECT_EQ(Data()->GetShowGrid(), !grid);
  EXPECT_EQ(Data()->GetShowIndexTitle(), !titles) << "Ctrl+F3 leaves the titles";
  // Page Down steps to the next symbol; the function-key path takes F3 and leaves other keys.
  EXPECT_TRUE(Pane()->HandleChartKey(kcmd::kKeyPageDown, 1, 0));
  EXPECT_EQ(CKChartPaneWnd::ModeSymbol(Data()), kSecondSymbol);
  // Starts at 0 so that the 1 expected after F3 must have been written by the handler.
  int allow = 0;
  EXPECT_TRUE(Pane()->OnPaneKeyDown(kcmd::kKeyF3, &allow));
  EXPECT_EQ(allow, 1);
  EXPECT_FALSE(Pane()->OnPaneKeyDown('A', &allow));
}

TEST_F(KChartPaneCommandsTest, PaneCommandsSliceTheAreas) {
  EXPECT_TRUE(Pane()->ExecCommand(9242 + 2));  // three areas: the main chart and two sub charts
  const int freq = Data()->GetFreqType();
  // 9242 stands for one area, so adding 2 gives three. The count includes the main chart, which
  // leaves sub charts 0 and 1.
  EXPECT_EQ(Pane()->GetShownChartCount(), 3);
  EXPECT_TRUE(Data()->IsSubChartShown(freq, 0));
  EXPECT_TRUE(Data()->IsSubChartShown(freq, 1));
  EXPECT_FALSE(Data()->IsSubChartShown(freq, 2));
  // A number past the slicing commands is reported as not handled.
  EXPECT_FALSE(Pane()->ExecCommand(9253));
}

}  // namespace

namespace {

// The colours of the picture within a rectangle.
std::set<COLORREF> KPrintColours(CDC& dc, const CRect& rect) {
  // Collects the distinct colours only. The right and bottom edges are excluded, so a rectangle of
  // the client size stays within the bitmap.
  std::set<COLORREF> colours;
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x) colours.insert(dc.GetPixel(x, y));
  return colours;
}

TEST_F(KChartPaneCommandsTest, PrintingDrawsTheWholePaneWithItsChartBarsAndButtons) {
  CKChartPaneWnd* pane = Pane();
  CRect client;
  pane->GetClientRect(&client);
  CDC screen;
  ASSERT_TRUE(screen.CreateCompatibleDC(nullptr));
  CDC dc;
  CBitmap bitmap;
  ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, client.Width(), client.Height()));
  dc.SelectObject(&bitmap);
  // A marker colour painted over the whole bitmap first: wherever it is still found afterwards,
  // nothing was printed.
  constexpr COLORREF kUnprinted = RGB(255, 0, 255);
  dc.FillSolidRect(client, kUnprinted);
  pane->PrintContent(&dc, 1);
  EXPECT_EQ(KPrintColours(dc, client).count(kUnprinted), 0u) << "every pixel printed";
  CColorSet* colours = GetWndColorSet(pane);
  ASSERT_NE(colours, nullptr);
  const COLORREF background = colours->GetColor(CLR_BACKGROUND);
  // Turns a child's screen rectangle into the pane's client coordinates, which are also those of
  // the printed picture.
  auto childRect = [&](const CWnd* child) {
    CRect rect;
    child->GetWindowRect(&rect);
    ::ScreenToClient(pane->GetSafeHwnd(), &rect);
    return rect;
  };
  EXPECT_GT(KPrintColours(dc, childRect(pane->GetChartWnd())).size(), 1u) << "the chart drew more than its ground";
  for (int i = 0; i < kpane::kButtonCount; ++i) {
    const std::set<COLORREF> button = KPrintColours(dc, childRect(pane->GetButton(i)));
    // A button may be drawn in one flat colour, so it passes with several colours or with a single
    // one that is not the background.
    EXPECT_TRUE(button.size() > 1 || button.count(background) == 0) << "button " << i;
  }

  // Without a chart window nothing is printed.
  ASSERT_FALSE(pane->CreateChartWnd(3));
  dc.FillSolidRect(client, kUnprinted);
  pane->PrintContent(&dc, 1);
  EXPECT_EQ(KPrintColours(dc, client), std::set<COLORREF>{kUnprinted});
}

}  // namespace

namespace {

// The drawing-property commands reach the chart window's selected drawing: the line dialog's pen is stored in
// the pane's tools; nothing opens while a drawing tool is active, without a selection in this chart, or while
// another settings dialog holds the guard.
TEST_F(KChartPaneCommandsTest, DrawingPropertyCommandsEditTheSelectedDrawingOfThisChartOnly) {
  CTABaseWnd* chart = Pane()->GetChartWnd();
  ASSERT_NE(chart, nullptr);
  CToolMgr* mgr = chart->GetToolMgr();
  ASSERT_NE(mgr, nullptr);
  // The test keeps its own pointer to the registered tool so that it can select and deselect the
  // drawing directly, without mouse input.
  auto modify = std::make_shared<CModifyTool>();
  mgr->RegisterTool(modify);
  // A figure tool of type 1 (a trend line) as the current tool.
  class TrendTypeTool : public CBaseTool {
   public:
    int GetToolType() const override { return 1; }
  };
  mgr->RegisterTool(std::make_shared<TrendTypeTool>());
  CPaneData* data = chart->GetPaneData();
  ASSERT_NE(data, nullptr);
  ToolData record;
  record.nType = kToolTypeRectangle;
  record.strAreaKey = "2";
  record.nFreq = 8;
  data->AddToolRecord(record);
  // The new record is the last one, so its position is the count minus one.
  const int position = data->GetToolDataCount() - 1;
  modify->Select(chart, position);

  int dialogs = 0;
  std::vector<std::string> boxes;
  // Every dialog is counted, but only the line dialog is filled in and accepted. The colour dialog
  // fails the cast and is cancelled, so it shows up in the count alone.
  Answer(boxes, [&dialogs](CWnd* wnd) {
    ++dialogs;
    auto* dlg = dynamic_cast<CToolLineDlg*>(wnd);
    if (dlg == nullptr) return IDCANCEL;
    dlg->GetDlgItemAs<CComboBox>(IDC_TOOL_LINE_STYLE)->SelectAsUser(2);
    dlg->GetDlgItemAs<CComboBox>(IDC_TOOL_LINE_WIDTH)->SelectAsUser(3);
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
    return IDOK;
  });
  // Reads the record from the pane's data again on each call, so it shows what the dialog stored
  // and not the local copy made above.
  const auto stored = [&] {
    ToolData back;
    EXPECT_TRUE(data->GetToolRecord(position, back));
    return back;
  };

  mgr->SetCurToolType(1);
  chart->SendMessage(WM_COMMAND, chartwnd::kCmdToolLine, 0);
  EXPECT_EQ(dialogs, 0) << "a drawing tool is active";
  mgr->SetCurToolType(kToolTypeNone);
  // Switching tools clears the selection: the drawing is selected again.
  modify->Select(chart, position);
  {
    // The guard is held until the end of this block. The same command succeeds right after it,
    // which shows that the guard alone was stopping it.
    CSingleDBChecker other;
    ASSERT_TRUE(other.Check());
    chart->SendMessage(WM_COMMAND, chartwnd::kCmdToolLine, 0);
    EXPECT_EQ(dialogs, 0) << "another settings dialog is open";
  }
  chart->SendMessage(WM_COMMAND, chartwnd::kCmdToolLine, 0);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(stored().line.nStyle, 2);
  // The width list starts at 1, so position 3 is a width of 4, while the style above equals its
  // position.
  EXPECT_EQ(stored().line.nWidth, 4);
  // The pane's saved tool text must contain the edited record in its stored form, so a change made
  // only in memory would fail here.
  EXPECT_NE(data->GetToolDataCommand().find(CPaneData::FormatToolRecord(stored())), std::string::npos)
      << "the tools were stored";

  chart->SendMessage(WM_COMMAND, chartwnd::kCmdToolColor, 0);
  EXPECT_EQ(dialogs, 2) << "the colour dialog opens on the same selection";
  modify->ClearSelection();
  chart->SendMessage(WM_COMMAND, chartwnd::kCmdToolColor, 0);
  EXPECT_EQ(dialogs, 2) << "nothing selected";
}

}  // namespace
