// Pane frames and panes on real offscreen windows: a main frame holding a page window whose split window makes
// one pane frame per frame of a page. Tab strip and zoom button visibility, tab selection with data release,
// rotation driven through its timer message, the placeholder panes' symbol and list, the mode-wizard request,
// the pane menu in trade-bar state 1, link keys and the pane-class table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/symbols/ListID.h"
#include "pages/model/ModeData.h"
#include "pages/panes/ModeWizardSheet.h"
#include "pages/panes/MsgWnd.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/panes/UnassignedPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/ToolTip.h"

namespace {

// Adds nothing to the base fixture; it gives the tests below their own suite name.
class PaneFrameTest : public PageWindowTestBase {};

TEST_F(PaneFrameTest, TabStripAndZoomButtonFollowTabsShowTabFramesAndWarrantPages) {
  struct Row {
    const char* name;
    std::vector<std::vector<int>> frames;
    BOOL showTab;
    const char* content;
    bool strip;
    bool zoom;
  };
  // The strip shows with two or more tabs, or with ShowTab set. The zoom button needs the strip, a
  // second frame on the page and a page that is not a warrant page: the last two rows each take
  // away one of these and lose the button while keeping the strip.
  const Row rows[] = {
      {"one tab without ShowTab", {{PM_TICK}, {PM_QUOTE}}, FALSE, "", false, false},
      {"one tab with ShowTab", {{PM_TICK}, {PM_QUOTE}}, TRUE, "", true, true},
      {"two tabs", {{PM_TICK, PM_KCHART}, {PM_QUOTE}}, FALSE, "", true, true},
      {"two tabs, single frame", {{PM_TICK, PM_KCHART}}, FALSE, "", true, false},
      {"two tabs, warrant page", {{PM_TICK, PM_KCHART}, {PM_QUOTE}}, FALSE, "Warrant_HK", true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open(row.frames, [&](CMultiPageData&, CPageData& p) {
      p.GetFrame(0)->SetShowTab(row.showTab);
      p.SetContent(row.content);
    });
    CPaneFrame* frame = page->Frame(0);
    // Lays the frame out at once, so visibility and positions can be read without running the
    // message loop.
    frame->RecalcLayout();
    EXPECT_EQ(frame->IsTabStripShown() != FALSE, row.strip);
    EXPECT_EQ(frame->IsZoomButtonShown() != FALSE, row.zoom);
    // Only a warrant page's frame lays its message window over its panes.
    EXPECT_EQ(frame->GetMsgWnd() != nullptr, std::string(row.content).rfind("Warrant", 0) == 0);
    // The tab control is filled even when the strip is hidden: the first row expects one item and
    // no strip.
    EXPECT_EQ(frame->GetTabCtrl()->GetItemCount(), static_cast<int>(row.frames.front().size()));
    // The panes start below the strip (border 2, strip 16, gap 1) or at the border without one.
    CRect client;
    frame->GetCurPane()->GetWindowRect(&client);
    CRect frameRect;
    frame->GetWindowRect(&frameRect);
    // Both rectangles are in screen coordinates, so their difference is the pane's offset inside
    // the frame: 19 with a strip, 2 without.
    EXPECT_EQ(client.top - frameRect.top, row.strip ? 2 + 16 + 1 : 2);
    page->DestroyWindow();
  }
}

TEST_F(PaneFrameTest, SelectingATabShowsItsPaneAndReleasesTheHiddenOnesData) {
  Open({{PM_TICK, PM_KCHART, PM_NEWS}, {PM_QUOTE}});
  CPaneFrame* frame = page->Frame(0);
  // Makes the other frame active first, so that the tab selection below has to bring this frame
  // back.
  page->ActivateFrame(page->Frame(1));
  CPaneWnd* first = frame->GetPane(0);
  CPaneWnd* second = frame->GetPane(1);
  // Only the current tab's pane is ready after opening; the others become ready when they are
  // first shown.
  EXPECT_TRUE(first->IsReady());
  EXPECT_FALSE(second->IsReady());
  EXPECT_FALSE(second->IsWindowVisible());

  // The user picks the second tab in the strip: the frame becomes active, the document is modified (level 2).
  frame->SendMessage(WM_PANEFRAME_SELECT_TAB, 1, 0);
  EXPECT_EQ(page->GetActiveFrame(), frame);
  EXPECT_EQ(Set(0)->GetActive(), 1);
  EXPECT_EQ(frame->GetTabCtrl()->GetCurSel(), 1);
  EXPECT_TRUE(second->IsReady());
  EXPECT_TRUE(second->IsWindowVisible());
  EXPECT_FALSE(first->IsWindowVisible());
  // Releasing the data does not destroy the pane: its window stays, and selecting the tab again
  // below turns the data back on.
  EXPECT_FALSE(first->IsDataActive());
  EXPECT_EQ(page->modifiedLevels, std::vector<int>{2});

  // Back to the first: it re-binds (ActivateData TRUE) and the second releases its data.
  frame->SendMessage(WM_PANEFRAME_SELECT_TAB, 0, 1);
  EXPECT_TRUE(first->IsDataActive());
  EXPECT_FALSE(second->IsDataActive());
  // The same tab again changes nothing and is not a modification.
  frame->SendMessage(WM_PANEFRAME_SELECT_TAB, 0, 0);
  // Two entries for the two real switches, none for the repeated selection.
  EXPECT_EQ(page->modifiedLevels.size(), 2u);
}

TEST_F(PaneFrameTest, ThreeTabsRotateEveryThreeSecondsAndWrapOnlyInTheActiveWorkspace) {
  Open({{PM_TICK, PM_KCHART, PM_NEWS}, {PM_QUOTE}}, [](CMultiPageData&, CPageData& p) {
    p.GetFrame(0)->SetRotate(TRUE);
    p.GetFrame(0)->SetRotateTime(3);
  });
  CPaneFrame* frame = page->Frame(0);
  CPaneFrame* still = page->Frame(1);
  frame->SetRotation(TRUE);
  still->SetRotation(TRUE);
  // The rotation time is given in seconds and the timer period in milliseconds, so 3 becomes 3000.
  EXPECT_EQ(frame->GetRotationPeriod(), 3000u);
  EXPECT_EQ(still->GetRotationPeriod(), 0u);  // a frame without Rotate runs no timer

  std::vector<int> seen;
  // Each call delivers one timer message, so no real time passes. From tab 0 the three tabs give
  // 1, 2, then back to 0, then 1.
  for (int i = 0; i < 4; ++i) {
    Rotate(frame);
    seen.push_back(frame->GetCurTab());
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
  EXPECT_EQ(frame->GetTabCtrl()->GetCurSel(), 1);
  EXPECT_TRUE(frame->GetPane(1)->IsWindowVisible());

  // A tick in an inactive workspace or during print preview is ignored, and the tab stays at 1.
  // Once both conditions are lifted, one tick moves on by one tab to 2; the ignored ticks are not
  // made up for.
  main.activeWorkspace = FALSE;
  Rotate(frame);
  EXPECT_EQ(frame->GetCurTab(), 1);
  main.activeWorkspace = TRUE;
  main.printPreview = TRUE;
  Rotate(frame);
  EXPECT_EQ(frame->GetCurTab(), 1);
  main.printPreview = FALSE;
  Rotate(frame);
  EXPECT_EQ(frame->GetCurTab(), 2);

  frame->SetRotation(FALSE);
  EXPECT_EQ(frame->GetRotationPeriod(), 0u);
}

TEST_F(PaneFrameTest, PlaceholderPanesRegisterTakeSymbolAndListAndShowThem) {
  // Taken before the page exists, so the count can be compared after opening and again after
  // destruction. All three panes register, including the one behind a hidden tab.
  const int before = stockMgr.GetNotifyWndCount();
  Open({{PM_TICK, PM_BAR}, {PM_QUOTE}});
  EXPECT_EQ(stockMgr.GetNotifyWndCount(), before + 3);
  CPaneFrame* frame = page->Frame(0);
  auto* tick = dynamic_cast<CPlaceholderPaneWnd*>(frame->GetPane(0));
  auto* bar = dynamic_cast<CPlaceholderPaneWnd*>(frame->GetPane(1));
  ASSERT_NE(tick, nullptr);
  ASSERT_NE(bar, nullptr);

  // The symbol travels as a plain character pointer in the message parameter, which works because
  // SendMessage returns only after the pane has handled it. The result is 1 when the pane took the
  // symbol and 0 when it refused.
  EXPECT_EQ(tick->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("2330"), 0), 1);
  const CListID list(2, "TSE");
  EXPECT_EQ(tick->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&list), 0), 1);
  std::string symbol;
  // The pane writes the symbol into the mode data of its own mode, so it is read back from the
  // pane data rather than from the window.
  ASSERT_TRUE(frame->GetPaneData(0)->GetModeData(PM_TICK)->GetSymbolID(symbol));
  EXPECT_EQ(symbol, "2330");
  ASSERT_NE(frame->GetPaneData(0)->GetModeData(PM_TICK)->GetListID(1), nullptr);
  EXPECT_EQ(frame->GetPaneData(0)->GetModeData(PM_TICK)->GetListID(1)->GetText(), "TSE");
  EXPECT_EQ(tick->GetDisplayText(), GetModeName(PM_TICK) + "\n2330\nTSE");
  // Without this, the display text comparison above could pass with the mode's name missing on
  // both sides.
  EXPECT_FALSE(GetModeName(PM_TICK).empty());
  std::string key;
  ASSERT_TRUE(tick->GetLinkKey(key));
  EXPECT_EQ(key, "2330|TSE");

  // A pane that was never shown is not ready and takes nothing.
  EXPECT_EQ(bar->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("1101"), 0), 0);
  EXPECT_FALSE(frame->GetPaneData(1)->GetModeData(PM_BAR)->GetSymbolID(symbol));
  // With neither symbol nor list, the text is the mode name alone, without trailing line breaks.
  EXPECT_EQ(bar->GetDisplayText(), GetModeName(PM_BAR));
  // Closing makes the shown pane refuse too.
  frame->PrepareClose();
  EXPECT_EQ(tick->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("1101"), 0), 0);

  // Destroying the page takes its panes off the stock manager's list, which returns to the
  // starting count.
  page->DestroyWindow();
  EXPECT_EQ(stockMgr.GetNotifyWndCount(), before);
}

TEST_F(PaneFrameTest, APaneInModeSeventeenFailsItsFrame) {
  // Built by hand up to MakeFrames, whose result is what the test is about.
  page = std::make_unique<TestPageWnd>();
  page->pageSet.InsertPage(-1, MakePage({{PM_TICK, PM_TRADE}}));
  ASSERT_TRUE(page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &main, 1));
  // Counted after the page window exists and before its frames are made, so a leftover
  // registration of the first pane would show.
  const int before = stockMgr.GetNotifyWndCount();
  EXPECT_FALSE(page->MakeFrames());
  EXPECT_EQ(stockMgr.GetNotifyWndCount(), before);  // the tick pane made first is gone again
}

TEST_F(PaneFrameTest, DoubleClickOnAnUnassignedPanePostsTheWizardOnlyWhenItMayRun) {
  // Registered before a page opens, since panes take their class from the table when they are
  // created. The table is shared with other tests, so the usual class is registered again at the
  // end.
  ASSERT_TRUE(RegisterPaneWndClass(PM_NONE, RUNTIME_CLASS(CCommandPane)));
  struct Row {
    const char* name;
    BOOL initDone;
    BOOL frameRotates;
    BOOL setRotates;
    bool activeFrame;
    bool posted;
  };
  // Each row after the first changes a single condition, so every one of the four is shown to
  // block the wizard by itself.
  const Row rows[] = {
      {"active frame after start-up", TRUE, FALSE, FALSE, true, true},
      {"before start-up", FALSE, FALSE, FALSE, true, false},
      {"frame rotates", TRUE, TRUE, FALSE, true, false},
      {"page set rotates", TRUE, FALSE, TRUE, true, false},
      {"inactive frame", TRUE, FALSE, FALSE, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PaneServices services;
    services.isAppInitDone = [&] { return row.initDone; };
    SetPaneServices(services);
    Open({{PM_NONE}, {PM_NONE}}, [&](CMultiPageData& set, CPageData& p) {
      p.GetFrame(0)->SetRotate(row.frameRotates);
      set.SetRotate(row.setRotates);
    });
    CPaneFrame* frame = page->Frame(0);
    // Frame 0 is active after opening; activating the other one makes the double click land in an
    // inactive frame.
    if (!row.activeFrame) page->ActivateFrame(page->Frame(1));
    auto* pane = dynamic_cast<CCommandPane*>(frame->GetCurPane());
    ASSERT_NE(pane, nullptr);
    // The frame runs the wizard for the posted command; the user cancels it.
    int wizards = 0;
    SetModalResponder([&](const ModalRequest& request) {
      if (dynamic_cast<CWizardPropertySheet*>(request.dialog) != nullptr) ++wizards;
      return IDCANCEL;
    });
    // The double click is handled at once, but the wizard command is only posted. The queue has to
    // be drained before counting, and the responder must stay installed until then.
    pane->SendMessage(WM_LBUTTONDBLCLK, 0, 0);
    DrainPosted(frame, pane);
    SetModalResponder(nullptr);
    EXPECT_EQ(wizards, row.posted ? 1 : 0);
    EXPECT_EQ(frame->GetCurPane(), pane) << "a cancelled wizard changes nothing";
    page->DestroyWindow();
  }
  ASSERT_TRUE(RegisterPaneWndClass(PM_NONE, RUNTIME_CLASS(CUnassignedPaneWnd)));
}

TEST_F(PaneFrameTest, TradeBarStateOneDropsTheClipboardItemsWithoutADoubledSeparator) {
  struct Row {
    int state;
    std::vector<UINT> menu;
    std::vector<UINT> expected;
  };
  constexpr UINT sep = ID_MENU_SEPARATOR;
  // Taking 6113 out of the first menu leaves two separators side by side, and one of them must go.
  // The second menu starts with four removed items and ends up as 7000 alone. In the third, four
  // separators shrink to one. State 0 leaves the menu untouched.
  const Row rows[] = {
      {1, {7000, sep, 6113, sep, 7001}, {7000, sep, 7001}},
      {1, {6113, 6114, 6116, 6124, 7000}, {7000}},
      {1, {7000, sep, 6113, 6114, sep, 6116, sep, 6124, sep, 7002}, {7000, sep, 7002}},
      {0, {7000, sep, 6113, sep, 7001}, {7000, sep, 6113, sep, 7001}},
  };
  // One pane serves all rows, so the trade-bar state has to be read each time a menu is prepared,
  // not remembered from creation.
  Open({{PM_TICK}});
  CPaneWnd* pane = page->Frame(0)->GetCurPane();
  for (const Row& row : rows) {
    PaneServices services;
    services.tradeBarState = [&] { return row.state; };
    SetPaneServices(services);
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    // Separators are appended with an ID too, so the remaining entries can be compared as one list
    // of IDs.
    for (UINT id : row.menu) menu.AppendMenu(id == sep ? MF_SEPARATOR : MF_STRING, id, id == sep ? "" : "item");
    pane->OnPrepareContextMenu(&menu);
    std::vector<UINT> left;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) left.push_back(menu.GetMenuItemID(i));
    EXPECT_EQ(left, row.expected);
  }
}

TEST_F(PaneFrameTest, TheBorderShowsTheActiveFrameAndTheLinkGroup) {
  // A scheme whose outline colours differ, so each line tells which rule drew it.
  ASSERT_TRUE(CColorSet::LoadFromXmlText(
      "<Result><Colorset style='0'><color ID='0' R='1' G='0' B='0'/><color ID='1' R='2' G='0' B='0'/>"
      "<color ID='2' R='3' G='0' B='0'/><color ID='5' R='4' G='0' B='0'/><color ID='20' R='5' G='0' B='0'/>"
      "</Colorset></Result>"));
  ASSERT_TRUE(main.colors.LoadScheme(0));
  // Puts the only pane of frame 1 into link group 2; frame 0 stays without a link.
  Open({{PM_TICK}, {PM_QUOTE}}, [](CMultiPageData&, CPageData& p) { p.GetFrame(1)->GetPane(0)->SetSyncID(2); });
  CColorSet& colors = main.colors;
  // If these colours were equal, the pixel checks below could not tell which rule had drawn a
  // line.
  ASSERT_NE(colors.GetColor(kColorFrameActive), colors.GetColor(kColorFrameInactive));
  ASSERT_NE(colors.GetColor(kColorFrameInner), colors.GetColor(kColorLinkGroupBase + 2));
  struct Row {
    int frame;
    bool active;
    int outer;
    int inner;
  };
  // The inner line takes the link group's colour whenever the frame's pane is linked. On the outer
  // line the active colour wins over the link colour, and the link colour wins over the inactive
  // one, as the last two rows show.
  const Row rows[] = {
      {0, true, kColorFrameActive, kColorFrameInner},
      {0, false, kColorFrameInactive, kColorFrameInner},
      {1, true, kColorFrameActive, kColorLinkGroupBase + 2},
      {1, false, kColorLinkGroupBase + 2, kColorLinkGroupBase + 2},
  };
  for (const Row& row : rows) {
    CPaneFrame* frame = page->Frame(row.frame);
    // With two frames, 1 - row.frame is the other one, so activating it makes the frame under test
    // inactive.
    page->ActivateFrame(row.active ? frame : page->Frame(1 - row.frame));
    CRect client;
    frame->GetClientRect(&client);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height()));
    // A new memory DC has only a one-pixel monochrome bitmap, so the colour bitmap must be
    // selected before anything is drawn.
    dc.SelectObject(&bitmap);
    frame->DrawBorder(&dc);
    // Sampled at the middle of the top edge: pixel row 0 is the outer line and row 1 the inner
    // one.
    EXPECT_EQ(dc.GetPixel(client.Width() / 2, 0), colors.GetColor(row.outer)) << row.frame << row.active;
    EXPECT_EQ(dc.GetPixel(client.Width() / 2, 1), colors.GetColor(row.inner)) << row.frame << row.active;
  }
}

TEST_F(PaneFrameTest, PrintFramePlacesTheBorderAtTheOffset) {
  Open({{PM_TICK, PM_NEWS}, {PM_QUOTE}});
  CPaneFrame* frame = page->Frame(0);
  frame->RecalcLayout();
  CRect client;
  frame->GetClientRect(&client);
  constexpr int kDx = 30;
  constexpr int kDy = 20;
  constexpr COLORREF kPaper = RGB(255, 255, 254);
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CBitmap bitmap;
  // The bitmap leaves a margin of 30 by 20 pixels on every side of the printed frame, so the
  // pixels just outside the border can be checked as well.
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, client.Width() + 2 * kDx, client.Height() + 2 * kDy));
  dc.SelectObject(&bitmap);
  dc.FillSolidRect(CRect(0, 0, client.Width() + 2 * kDx, client.Height() + 2 * kDy), kPaper);
  ASSERT_TRUE(frame->PrintFrame(&dc, 1, kDx, kDy));
  const COLORREF outer = main.colors.GetColor(kColorFrameActive);
  // The paper colour has to differ from the border, or the four pixel checks would prove nothing.
  ASSERT_NE(outer, kPaper);
  EXPECT_EQ(dc.GetPixel(kDx + client.Width() / 2, kDy), outer);
  // The bottom left corner: the last row of the frame is its offset plus height minus 1.
  EXPECT_EQ(dc.GetPixel(kDx, kDy + client.Height() - 1), outer);
  EXPECT_EQ(dc.GetPixel(kDx + client.Width() / 2, kDy - 1), kPaper);
  // The first column to the right of the frame, as its last column is at kDx + width - 1. It must
  // still be paper.
  EXPECT_EQ(dc.GetPixel(kDx + client.Width(), kDy + client.Height() / 2), kPaper);
  EXPECT_FALSE(frame->PrintFrame(nullptr, 1, 0, 0));
}

TEST_F(PaneFrameTest, TheZoomButtonsTipFollowsItsState) {
  Open({{PM_TICK, PM_NEWS}, {PM_QUOTE}});
  CPaneFrame* frame = page->Frame(0);
  // The button and its tip area get their place from the layout, so this comes before any position
  // is computed.
  frame->RecalcLayout();
  ASSERT_TRUE(frame->IsZoomButtonShown());
  CRect client;
  frame->GetClientRect(&client);
  // The middle of the button at the right end of the tab strip.
  const CPoint button(client.right - kPaneFrameBorder - kZoomButtonSize / 2, kPaneFrameBorder + kZoomButtonSize / 2);
  EXPECT_EQ(frame->GetToolTip()->GetTipTextAt(button), LoadString(IDS_ZOOM_TIP));
  frame->SetZoomButtonState(TRUE);
  EXPECT_EQ(frame->GetToolTip()->GetTipTextAt(button), LoadString(IDS_RESTORE_TIP));
  frame->SetZoomButtonState(FALSE);
  EXPECT_EQ(frame->GetToolTip()->GetTipTextAt(button), LoadString(IDS_ZOOM_TIP));
  // Guards the checks above: if the two texts were the same, a tip that never changed would pass.
  EXPECT_NE(LoadString(IDS_ZOOM_TIP), LoadString(IDS_RESTORE_TIP));
}

// A frame class that builds on the pane frame's commands and keeps whether the frame took each one.
class CCommandReportingFrame : public CPaneFrame {
  // Needed so that the page can create this class from the RUNTIME_CLASS passed to Open.
  DECLARE_DYNCREATE(CCommandReportingFrame, CPaneFrame)
  std::vector<BOOL> taken;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    // Records the base class's answer and returns it unchanged, so the frame behaves just like a
    // plain pane frame.
    taken.push_back(CPaneFrame::OnCommand(wParam, lParam));
    return taken.back();
  }
};

TEST_F(PaneFrameTest, TheFrameReportsACommandTakenOnlyWhenItOrItsCurrentPaneTookIt) {
  ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CCommandPane)));
  // The command pane is needed only while the windows are made. The table can be put back right
  // after, because panes that already exist keep their class.
  Open({{PM_TICK}, {PM_QUOTE}}, nullptr, RUNTIME_CLASS(CCommandReportingFrame));
  ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CPlaceholderPaneWnd)));
  constexpr UINT kPaneCommand = 4321;
  struct Row {
    int frame;
    UINT command;
    BOOL taken;
  } rows[] = {
      {0, kPaneCommand, TRUE},           // the command pane takes every command
      {1, kPaneCommand, FALSE},          // a placeholder pane has no such command
      {1, ID_PANEFRAME_RELAYOUT, TRUE},  // the frame's own
  };
  for (const Row& row : rows) {
    auto* frame = dynamic_cast<CCommandReportingFrame*>(page->Frame(row.frame));
    ASSERT_NE(frame, nullptr);
    // Drops what opening the page or an earlier row may have recorded, so exactly one entry is
    // expected for the command sent next.
    frame->taken.clear();
    frame->SendMessage(WM_COMMAND, row.command, 0);
    ASSERT_EQ(frame->taken.size(), 1u);
    EXPECT_EQ(frame->taken[0], row.taken) << "frame " << row.frame << " command " << row.command;
  }
  auto* pane = dynamic_cast<CCommandPane*>(page->Frame(0)->GetCurPane());
  ASSERT_NE(pane, nullptr);
  // The pane in frame 0 saw the one command sent to its frame and none of those sent to frame 1.
  EXPECT_EQ(pane->commands, std::vector<UINT>{kPaneCommand});
}

TEST(PaneLinkKeyTest, SymbolAndListJoinedByABar) {
  const CListID list(2, "TSE");
  const CListID type5(5, "W");
  const CListID empty(2, "");
  struct Row {
    std::string symbol;
    const CListID* list;
    BOOL drop5;
    std::string key;
  };
  // The bar appears only when a list follows it: a null list or one with empty text leaves the
  // symbol alone. An empty symbol gives an empty key even with a list. With drop5 set, a list of
  // type 5 is left out, so "2330|W" becomes "2330".
  const Row rows[] = {
      {"2330", &list, FALSE, "2330|TSE"}, {"2330", nullptr, FALSE, "2330"}, {"2330", &empty, FALSE, "2330"},
      {"", &list, FALSE, ""},             {"2330", &type5, TRUE, "2330"},   {"2330", &type5, FALSE, "2330|W"},
  };
  for (const Row& row : rows) EXPECT_EQ(CPaneWnd::MakeLinkKey(row.symbol, row.list, row.drop5), row.key) << row.symbol;
}

TEST(PaneWndClassTest, ModeSeventeenAndBeyondHaveNoClassAndOnlyPanesRegister) {
  // Covers each mode from PM_NONE up to the one before PM_TRADE; the checks below take PM_TRADE
  // itself and a value outside each end of the range.
  for (int mode = PM_NONE; mode < PM_TRADE; ++mode) EXPECT_NE(GetPaneWndClass(mode), nullptr) << mode;
  EXPECT_EQ(GetPaneWndClass(PM_TRADE), nullptr);
  EXPECT_EQ(GetPaneWndClass(18), nullptr);
  EXPECT_EQ(GetPaneWndClass(-1), nullptr);
  // Refused because of the mode, although the class is a proper pane class. The next line is the
  // reverse: a valid mode with a class that is not a pane.
  EXPECT_FALSE(RegisterPaneWndClass(PM_TRADE, RUNTIME_CLASS(CPlaceholderPaneWnd)));
  EXPECT_FALSE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CWnd)));
  // Registers the placeholder class, so the table is left with the same class for PM_TICK that the
  // other tests put back.
  EXPECT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CPlaceholderPaneWnd)));
}

}  // namespace
