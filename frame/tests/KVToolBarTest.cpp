/*
 * Loads tool bars from lists of command ids on offscreen frames and compares what the bars then
 * hold. Some ids are placeholders: loading replaces each with the controls of its group, and
 * RemoveGroups takes those controls away again. What a group needs, such as texts, symbol lists or
 * the account type, reaches it through the load context, so each test fills that context before
 * LoadButtons. Commands and notifications travel back to the owner window, where a recording frame
 * keeps them. The fixed bars add or hide buttons of their own on top of the loaded ids.
 */
#include "frame/KVToolBar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/SymbolBoxIds.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "frame/ListSelector.h"
#include "frame/ListSelectorIds.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/testing/Spin.h"

namespace {
// The smallest context a bar loads with. The part after the line break is what a button shows, so
// 6001 gets the caption "T6001".
ToolBarLoadContext Context(CWnd* owner) {
  ToolBarLoadContext c;
  c.loadString = [](UINT id) { return "Prompt\nT" + std::to_string(id); };
  // Accepts the work and drops it without running it, so no symbol lookup happens behind a test.
  c.symbolSources.submit = [](std::function<void()>) { return TRUE; };
  c.notifyOwner = owner;
  return c;
}

// A frame that records the commands and execute notifications its bars send it.
class CommandFrame : public CWnd {
 public:
  std::vector<UINT> commands;
  std::vector<NMHDR> notifications;

 protected:
  // Also receives what a bar sends while it loads, not only what a click would send.
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(LOWORD(static_cast<DWORD>(wParam)));
    return TRUE;
  }
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    // Copies the header, because the pointer is only good for the duration of the call.
    notifications.push_back(*reinterpret_cast<const NMHDR*>(lParam));
    *result = 0;
    return TRUE;
  }
};
}  // namespace

TEST(KVToolBarTest, PlaceholdersAreRemovedOnlyForCreatedGroups) {
  CommandFrame frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 200), nullptr, 0));
  // No symbol-list manager: the selector's controller cannot attach, so group 5001 is not created and its
  // placeholder stays; the mode and tip groups stand and lose their placeholders.
  CKVToolBar bar;
  ASSERT_TRUE(bar.CreateToolBar(&frame, 6993));
  ToolBarLoadContext context = Context(&frame);
  context.symbolListMgr = [] { return static_cast<CKVSymbolListMgr*>(nullptr); };
  ASSERT_TRUE(bar.LoadButtons({5001, 5021, 25341, 6001}, context));
  // The mode group brought a separator, 0, and the controls 5022 and 5023; the tip group became
  // 25348. Unreplaced 5001 and the ordinary 6001 keep their places.
  EXPECT_EQ(bar.GetCommandIds(), (std::vector<UINT>{5001, 0, 5022, 5023, 25348, 6001}));
  EXPECT_FALSE(bar.Commands().IsGroupCreated(5001));
  EXPECT_EQ(bar.Commands().CreatedPlaceholders(), (std::vector<UINT>{5021, 25341}));
  EXPECT_EQ(bar.GetListSelector(), nullptr);
  EXPECT_EQ(frame.commands, (std::vector<UINT>{25348})) << "the frame is asked to fill the tip combo";
  bar.FillTipCombo({"甲", "乙"});
  // Each item carries its row number as data, so the second one has 1.
  EXPECT_EQ(bar.GetTipCombo()->GetItemData(1), 1u);
  bar.GetTipCombo()->SetCurSel(1);
  EXPECT_EQ(bar.GetTipText(), "乙");
  bar.RemoveGroups();
  // Removing the groups takes their controls but leaves the separator that came with the mode
  // group. The placeholders 5021 and 25341 do not return.
  EXPECT_EQ(bar.GetCommandIds(), (std::vector<UINT>{5001, 0, 6001}));
  EXPECT_EQ(bar.GetModeCombo(), nullptr);
  EXPECT_EQ(bar.GetTipCombo(), nullptr);
  EXPECT_FALSE(bar.HasGroups());

  // With a manager the selector stands: caption, two combos and the apply button replace the placeholder.
  CKVSymbolListMgr lists;
  // Declared before the bar that reaches it through a captured reference, so it outlives that bar.
  lists.AddGroup(kGroupNormal, "上市", "水泥", {"1101.TW"});
  CKVToolBar withLists;
  ASSERT_TRUE(withLists.CreateToolBar(&frame, 6994));
  context.symbolListMgr = [&lists] { return &lists; };
  // 5001 is listed twice but its group is made once, at the first place. The last argument shows
  // up as caption mode 1 below.
  ASSERT_TRUE(withLists.LoadButtons({5001, 6001, 5001}, context, true));
  EXPECT_EQ(withLists.GetCommandIds(), (std::vector<UINT>{5002, 5003, 5004, 5005, 6001}));
  EXPECT_EQ(withLists.GetCaptionMode(), 1);
  ASSERT_NE(withLists.GetListSelector(), nullptr);
  CListSelector* selector = withLists.GetListSelector();
  EXPECT_EQ(selector->GetCategoryCombo()->GetCount(), 0) << "made for mode 0, it offers nothing until a pane's mode";
  // Choosing a mode fills the category combo: entry 0 stands for the user's lists and entry 1 is
  // the group added above.
  selector->SetListID(4, nullptr);
  ASSERT_EQ(selector->GetCategoryCombo()->GetCount(), 2);
  EXPECT_EQ(selector->GetCategoryCombo()->GetLBText(1), "上市") << "the first group follows the user lists";
  withLists.RemoveGroups();
  EXPECT_EQ(withLists.GetListSelector(), nullptr);
  EXPECT_EQ(withLists.GetCommandIds(), (std::vector<UINT>{6001}));
  withLists.DestroyWindow();
  bar.DestroyWindow();
  frame.DestroyWindow();
}

// Mode 14 is offered to account types 1 and 2 only; the others get 15 of the 16 modes. Each item's
// data is its mode number, so a row's position must not be taken for the mode: without 14, mode 15
// stands at index 13.
TEST(KVToolBarTest, TheModeComboListsTheModesTheAccountTypeAllows) {
  CommandFrame frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 200), nullptr, 0));
  struct Row {
    int accountType;
    bool lists14;
  };
  for (const Row& row : {Row{0, false}, Row{1, true}, Row{2, true}, Row{4, false}}) {
    CKVToolBar bar;
    ASSERT_TRUE(bar.CreateToolBar(&frame, 6993));
    ToolBarLoadContext context = Context(&frame);
    context.loadString = [](UINT id) { return "M" + std::to_string(id); };
    context.orderReturnAccountType = [row] { return row.accountType; };
    ASSERT_TRUE(bar.LoadButtons({5021}, context));
    CComboBox* combo = bar.GetModeCombo();
    ASSERT_NE(combo, nullptr);
    std::vector<DWORD_PTR> modes;
    for (int i = 0; i < combo->GetCount(); ++i) {
      modes.push_back(combo->GetItemData(i));
      // The name's string id is the base plus the mode, which ties each text to the item's data
      // and not to its row.
      EXPECT_EQ(combo->GetLBText(i), "M" + std::to_string(kModeNameBaseId + combo->GetItemData(i)));
    }
    std::vector<DWORD_PTR> expected;
    for (DWORD_PTR m = 1; m <= 16; ++m)
      if (m != 14 || row.lists14) expected.push_back(m);
    EXPECT_EQ(modes, expected) << row.accountType;
    // The user's choice reaches the frame as the execute notification of 5023.
    frame.notifications.clear();
    // Drops whatever loading sent, above, and then chooses as a user would, so exactly one
    // notification is expected.
    combo->SelectAsUser(2);
    ASSERT_EQ(frame.notifications.size(), 1u);
    EXPECT_EQ(frame.notifications[0].idFrom, kModeComboId);
    EXPECT_EQ(frame.notifications[0].hwndFrom, combo->GetSafeHwnd());
    EXPECT_EQ(frame.notifications[0].code, kNotifyExecute);
    bar.DestroyWindow();
  }
  frame.DestroyWindow();
}

// The wanted width is the larger of the widest item and the minimum, plus 2 pixels and the
// drop-down button. The combo only grows to it: the third row starts at 40 units, wider than
// needed, and is not shrunk.
TEST(KVToolBarTest, ACombosWidthFitsItsWidestItemAndNeverFallsBelowTheMinimum) {
  CWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 200), nullptr, 0));
  CDC dc;
  const int unit = dc.GetTextExtent(kWidthUnitText).cx;
  const std::string wide = "一個相當長的清單名稱用來撐開下拉寬度";
  struct Row {
    std::vector<std::string> items;
    int width;
    int expected;
  };
  // Items narrower than the minimum fit to the minimum; a combo already wide enough keeps its width.
  const Row rows[] = {{{"甲"}, 8 * unit, 8 * unit + 2 + kComboThumbWidth},
                      {{"甲", wide}, 8 * unit, dc.GetTextExtent(wide).cx + 2 + kComboThumbWidth},
                      {{"甲"}, 40 * unit, 40 * unit}};
  for (const Row& row : rows) {
    CComboBox combo;
    DlgItemTemplate item;
    item.kind = DlgItemTemplate::Kind::ComboBox;
    item.id = 5003;
    item.rect = CRect(0, 0, row.width, 24);
    item.style = CBS_DROPDOWNLIST;
    ASSERT_TRUE(combo.CreateFromTemplate(item, &frame));
    for (const std::string& text : row.items) combo.AddString(text);
    // The returned width must also be the one the window really has, which the rectangle below
    // confirms.
    EXPECT_EQ(FitComboWidth(combo, TRUE, 8 * unit), row.expected) << row.items.size();
    CRect rect;
    combo.GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), row.expected);
    combo.DestroyWindow();
  }
  frame.DestroyWindow();
}

// The placeholder 5011 is given twice but expands once. An id that belongs to no group, 4242,
// stays as a plain button after it.
TEST(KVToolBarTest, TheSymbolGroupBecomesTheBoxWithItsButtonsOnce) {
  CWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 200), nullptr, 0));
  CKVToolBar bar;
  ASSERT_TRUE(bar.CreateToolBar(&frame, 6993));
  ASSERT_TRUE(bar.LoadButtons({6001, 0, 5011, 5011, 4242}, Context(&frame)));
  EXPECT_EQ(bar.GetCommandIds(), (std::vector<UINT>{6001, 0, 5013, 5014, 5015, 5016, 5017, 4242}));
  ASSERT_NE(bar.GetSymbolBox(), nullptr);
  EXPECT_EQ(bar.GetButtonText(6001), "T6001");
  // The expanded list differs from the bar's own: it names 5012, which the bar's ids leave out,
  // and it skips separators.
  EXPECT_EQ(bar.Commands().GetExpandedIds(), (std::vector<UINT>{6001, 5012, 5013, 5014, 5015, 5016, 5017, 4242}));
  bar.RemoveGroups();
  EXPECT_EQ(bar.GetCommandIds(), (std::vector<UINT>{6001, 0, 4242}));
  EXPECT_EQ(bar.GetSymbolBox(), nullptr);
  bar.DestroyWindow();
  frame.DestroyWindow();
}

TEST(KVToolBarTest, TheFixedBarsAddAndHideTheirButtons) {
  CWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 200), nullptr, 0));
  CFullScreenToolBar full;
  ASSERT_TRUE(full.CreateToolBar(&frame, 6999));
  full.LoadButtons({6001}, Context(&frame));
  // The bar's own three buttons follow the loaded ones; the caption "r" of 6447 does not come from
  // the context's loader, which would give "T6447".
  EXPECT_EQ(full.GetCommandIds(), (std::vector<UINT>{6001, 6445, 6446, 6447}));
  EXPECT_EQ(full.GetButtonText(6447), "r");

  CMatchReportToolBar report;
  ASSERT_TRUE(report.CreateToolBar(&frame, 7001));
  ReportButtonPlan plan;
  plan.commands = {6275, 6277, 6281};
  // 6277 gets an empty text, and the expected row has no button of that id.
  auto load = [](UINT id) { return id == 6277 ? std::string() : "R" + std::to_string(id); };
  // The plan has to be in place before LoadButtons, which builds the report buttons from it ahead
  // of the loaded ids.
  report.SetReportPlan(plan, load);
  report.LoadButtons({5011, 6001}, Context(&frame));
  // On this bar the symbol group gives only 5013 and 5014, not the five buttons up to 5017 that
  // the plain bar gets.
  EXPECT_EQ(report.GetCommandIds(), (std::vector<UINT>{6290, 6275, 6286, 7121, 7122, 7123, 6105, 6106, 6107, 5013,
                                                       5014, 6001}));
  plan.complete = FALSE;
  CMatchReportToolBar stopped;
  ASSERT_TRUE(stopped.CreateToolBar(&frame, 7001));
  stopped.SetReportPlan(plan, load);
  stopped.LoadButtons({}, Context(&frame));
  EXPECT_EQ(stopped.GetItemID(0), 6275u) << "no pop-up 6290 when a kind stopped the building";
  report.DestroyWindow();
  stopped.DestroyWindow();
  full.DestroyWindow();
  frame.DestroyWindow();
}

// State 1 hides 6001 and 6002 while 6264 stays visible in both states. The state is set before the
// buttons are loaded, and hiding does not remove them, so indexes and counts stay the same.
TEST(KVToolBarTest, TheQuickBarHidesItsTradeButtonsInTheSimpleState) {
  CWnd frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 200), nullptr, 0));
  for (int state : {0, 1}) {
    CQuipToolBar quick;
    ASSERT_TRUE(quick.CreateToolBar(&frame, 7010, WS_CHILD | WS_VISIBLE));
    quick.SetTradeBarState(state);
    quick.LoadButtons({6001, 6002, 6264}, Context(&frame));
    EXPECT_EQ(quick.IsButtonVisible(6001), state == 1 ? FALSE : TRUE) << state;
    EXPECT_EQ(quick.IsButtonVisible(6002), state == 1 ? FALSE : TRUE) << state;
    EXPECT_TRUE(quick.IsButtonVisible(6264)) << state;
    EXPECT_EQ(quick.GetButtonCount(), 3) << "a hidden button stays on the bar";
    quick.DestroyWindow();
  }
  frame.DestroyWindow();
}

namespace {
// A point well inside a button, so the tip lookup cannot land on an edge or a neighbour.
CPoint Centre(const CRect& r) { return CPoint(r.left + r.Width() / 2, r.top + r.Height() / 2); }
}  // namespace

TEST(KVToolBarTest, ButtonsShowTheOwnersCommandTipAndControl9400None) {
  CommandFrame frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 200), nullptr, 0));
  CKVToolBar bar;
  ASSERT_TRUE(bar.CreateToolBar(&frame, 6993));
  ASSERT_TRUE(bar.LoadButtons({6001, 6002, kNoTipControlId}, Context(&frame)));
  // The buttons need a laid-out bar before their rectangles can be used, hence the size here and
  // the spin below.
  bar.MoveWindow(0, 0, 800, 30);
  bar.SetTipTextHandler([](UINT id) { return id == 6001 ? std::string("Quote board") : std::string(); });
  SpinFor(30);
  struct Row {
    UINT id;
    std::string tip;
  };
  // 6002 has no command tip from the owner: its caption (the string's tip part) stands in.
  const Row rows[] = {{6001, "Quote board"}, {6002, "T6002"}, {kNoTipControlId, ""}};
  for (const Row& row : rows) {
    CRect rect;
    ASSERT_TRUE(bar.GetItemRect(bar.CommandToIndex(row.id), &rect)) << row.id;
    EXPECT_EQ(bar.GetTipTextAt(Centre(rect)), row.tip) << row.id;
  }
  bar.DestroyWindow();
  frame.DestroyWindow();
}

// A tip appears only for a text the list cannot show whole, so the same item gains or loses it
// with the combo's width.
TEST(KVToolBarTest, TipComboItemsTooWideForTheListShowTheirFullText) {
  CommandFrame frame;
  ASSERT_TRUE(frame.Create("Frame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 200), nullptr, 0));
  CKVToolBar bar;
  ASSERT_TRUE(bar.CreateToolBar(&frame, 6993));
  ASSERT_TRUE(bar.LoadButtons({25341}, Context(&frame)));
  ASSERT_NE(bar.GetTipCombo(), nullptr);
  CToolTipCtrl* tips = bar.GetTipComboTips();
  ASSERT_NE(tips, nullptr);
  bar.MoveWindow(0, 0, 800, 30);
  const std::string wide = "台灣加權指數期貨近月與遠月價差一覽表";
  // Filling also fits the combo to its widest text, which is why neither item has a tip at first.
  bar.FillTipCombo({"短", wide});
  SpinFor(30);
  // Fitted to its widest item, the list shows every text whole.
  EXPECT_EQ(tips->GetListItemTip(0), "");
  EXPECT_EQ(tips->GetListItemTip(1), "");
  // Narrower than an item (a crowded bar): that item's tip is its full text; the short one still fits.
  ASSERT_TRUE(bar.SetControlWidth(kTipComboId, 60));
  SpinFor(30);
  EXPECT_EQ(tips->GetListItemTip(0), "");
  EXPECT_EQ(tips->GetListItemTip(1), wide);
  // Index 2 is past the last item and gives an empty tip.
  EXPECT_EQ(tips->GetListItemTip(2), "");
  bar.RemoveGroups();
  // The tip control goes together with the combo it serves, so a pointer kept from before
  // RemoveGroups must not be used any more.
  EXPECT_EQ(bar.GetTipComboTips(), nullptr);
  bar.DestroyWindow();
  frame.DestroyWindow();
}
