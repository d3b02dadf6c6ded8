// The pane frame's tab commands on a real page window: adding a tab (refused at 64 panes, grey at 16 tabs),
// closing, renaming and reordering tabs (reordering leaves the document unmodified), the tab menu of a system
// page set, and a second click on the current drawing tool putting it down.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "pages/dialogs/ChangeColOrderDlg.h"
#include "pages/panes/ModeWizardSheet.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/panes/UnassignedPaneWnd.h"
#include "pages/tests/PageDocWindowFixture.h"
#include "pages/tests/TypedTool.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/testing/Spin.h"

namespace {

// A drawing area that takes every tool.
class AnyToolArea : public CToolPaneBase {
 public:
  BOOL IsToolUsable(int /*type*/) const override { return TRUE; }
};

// A pane whose drawing area takes every tool.
class AnyToolPane : public CPaneWnd {
  DECLARE_DYNCREATE(AnyToolPane, CPaneWnd)
  CToolPaneBase* GetToolPane() const override { return const_cast<AnyToolArea*>(&area); }
  // Held by value, so the drawing area lives exactly as long as its pane. GetToolPane is const and
  // casts the constness away to hand out a pointer through which callers can change the area.
  AnyToolArea area;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override {
    // The base class has to finish first, because the area is created as a child of this window.
    // Returning -1 at either step makes the creation of the pane itself fail.
    if (CPaneWnd::OnCreate(createStruct) == -1) return -1;
    return area.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), this, 1) ? 0 : -1;
  }
};

// Tests open a page set with OpenTabs, send commands to the page window and then compare two
// sides: the frame's windows and tab control, and the pane data held by the document.
class PaneFrameCommandsTest : public PageDocWindowTest {
 protected:
  // A document of one page whose frame holds tabs of these modes, plus pages of filler tabs.
  void OpenTabs(const std::vector<int>& tabs, const std::vector<int>& fillerPages = {}) {
    CMultiPageData set;
    set.InsertPage(-1, NamedPage("A", tabs));
    for (size_t k = 0; k < fillerPages.size(); ++k)
      set.InsertPage(-1, NamedPage("F" + std::to_string(k), std::vector<int>(static_cast<size_t>(fillerPages[k]), PM_TICK)));
    OpenSet(set);
  }
  // Looked up again on each call, so it follows the view when a test opens another one. It must
  // not be called between rows, while view is null.
  CPaneFrame* Frame() const { return view->GetActivePaneFrame(); }
  // Lists the modes in tab order, so one comparison covers the number of tabs, their order and
  // which pane data sits behind each.
  std::vector<int> Modes() const {
    std::vector<int> modes;
    for (int i = 0; i < Frame()->GetTabCount(); ++i) modes.push_back(Frame()->GetPaneData(i)->GetModeNo());
    return modes;
  }
};

TEST_F(PaneFrameCommandsTest, AddingATabInsertsAnUnassignedPaneAfterTheCurrentOneAndOpensTheWizard) {
  struct Row {
    const char* name;
    std::vector<int> tabs;
    std::vector<int> filler;  // tab counts of further pages
    bool added;
    bool limitMessage;
    BOOL enabled;
  };
  // The second row's set holds 1 + 16 + 16 + 16 + 15 = 64 pane data, yet its frame has a single
  // tab, so the refusal comes from the total over all pages. The third row expects a grey command
  // and still an added tab: the message is sent directly to the window, and the command's enabled
  // state does not stop it.
  const Row rows[] = {
      {"two tabs", {PM_TICK, PM_QUOTE}, {}, true, false, TRUE},
      {"64 pane data in the set", {PM_TICK}, {16, 16, 16, 15}, false, true, TRUE},
      {"16 tabs", std::vector<int>(16, PM_TICK), {}, true, false, FALSE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OpenTabs(row.tabs, row.filler);
    // Read before the command is sent, since adding a tab changes the count this state depends on.
    EXPECT_EQ(Enabled(ID_PANE_PASTE_INSERT), row.enabled);
    int wizards = 0;
    std::vector<std::string> shown;
    // One responder serves both outcomes: it counts wizard sheets by their dynamic type and
    // collects the text of message boxes. Answering IDCANCEL leaves the new pane unassigned.
    SetModalResponder([&](const ModalRequest& request) {
      if (dynamic_cast<CWizardPropertySheet*>(request.dialog) != nullptr) ++wizards;
      if (request.kind == ModalRequest::Kind::MessageBox) shown.push_back(request.text);
      return IDCANCEL;
    });
    const size_t before = row.tabs.size();
    view->SendMessage(WM_COMMAND, ID_PANE_PASTE_INSERT, 0);
    if (row.added) {
      // An assertion rather than an expectation, because the lines below index tab 1.
      ASSERT_EQ(static_cast<size_t>(Frame()->GetTabCount()), before + 1);
      EXPECT_EQ(Frame()->GetCurTab(), 1) << "after the first, current tab";
      EXPECT_EQ(Frame()->GetPaneData(1)->GetModeNo(), PM_NONE);
      EXPECT_NE(dynamic_cast<CUnassignedPaneWnd*>(Frame()->GetPane(1)), nullptr);
      // The new pane must appear in the document's frame data and in the tab control as well as
      // among the frame's windows; the three are checked separately.
      EXPECT_EQ(doc.GetActivePageData()->GetFrame(0)->GetPaneCount(), static_cast<int>(before + 1));
      EXPECT_EQ(Frame()->GetTabCtrl()->GetItemCount(), static_cast<int>(before + 1));
      EXPECT_EQ(doc.GetModifiedLevel(), 2);
      // The wizard command was posted to the frame: wait for it.
      ASSERT_TRUE(SpinUntil([&] { return wizards == 1; }));
    } else {
      EXPECT_EQ(static_cast<size_t>(Frame()->GetTabCount()), before);
      EXPECT_EQ(doc.GetModifiedLevel(), 0);
    }
    EXPECT_EQ(shown.size(), row.limitMessage ? 1u : 0u);
    // The size check above does not stop the test when it fails, so the emptiness test keeps
    // shown[0] valid.
    if (row.limitMessage && !shown.empty()) { EXPECT_NE(shown[0].find("64"), std::string::npos) << shown[0]; }
    // The responder refers to locals of this loop pass, so it is removed before they go out of
    // scope.
    SetModalResponder(nullptr);
    view->DestroyWindow();
    view = nullptr;
  }
}

TEST_F(PaneFrameCommandsTest, ClosingATabAsksAndKeepsTheLastOne) {
  OpenTabs({PM_TICK, PM_QUOTE, PM_NEWS});
  // The middle tab is made current so that it has a neighbour on both sides and the choice of the
  // next current tab can be told.
  Frame()->SelectTab(1, FALSE);
  // Captured by reference: changing the variable later changes the reply without installing
  // another responder.
  int answer = IDCANCEL;
  SetModalResponder([&](const ModalRequest&) { return answer; });
  view->SendMessage(WM_COMMAND, ID_TAB_CLOSE, 0);
  EXPECT_EQ(Modes(), (std::vector<int>{PM_TICK, PM_QUOTE, PM_NEWS}));
  answer = IDOK;
  view->SendMessage(WM_COMMAND, ID_TAB_CLOSE, 0);
  EXPECT_EQ(Modes(), (std::vector<int>{PM_TICK, PM_NEWS}));
  EXPECT_EQ(doc.GetActivePageData()->GetFrame(0)->GetPaneCount(), 2);
  EXPECT_EQ(Frame()->GetCurTab(), 0) << "the tab before the closed one";
  EXPECT_TRUE(Frame()->GetCurPane()->IsWindowVisible());
  EXPECT_EQ(doc.GetModifiedLevel(), 2);
  // The current tab is now the first one, so this closes PM_TICK and leaves PM_NEWS alone.
  view->SendMessage(WM_COMMAND, ID_TAB_CLOSE, 0);
  EXPECT_EQ(Modes(), std::vector<int>{PM_NEWS});
  EXPECT_FALSE(Enabled(ID_TAB_CLOSE));
  // Sent although the command is disabled, which shows that the handler itself refuses to close
  // the only tab.
  view->SendMessage(WM_COMMAND, ID_TAB_CLOSE, 0);
  EXPECT_EQ(Modes(), std::vector<int>{PM_NEWS}) << "the last tab stays";
}

TEST_F(PaneFrameCommandsTest, RenamingATabNamesItsPaneDataAndReorderingLeavesTheDocumentUnmodified) {
  OpenTabs({PM_TICK, PM_QUOTE, PM_NEWS});
  // The typed name has a space at each end and is stored and shown without them.
  SetModalResponder([&](const ModalRequest& request) { return TypeAndOk(request.dialog, " Ticks "); });
  view->SendMessage(WM_COMMAND, ID_TAB_RENAME, 0);
  EXPECT_EQ(Frame()->GetPaneData(0)->GetPaneName(), "Ticks");
  EXPECT_EQ(Frame()->GetTabCtrl()->GetItemText(0), "Ticks");
  EXPECT_EQ(doc.GetModifiedLevel(), 2);

  // The rename raised the level to 2. Back at 0, the check at the end of the test can only react
  // to the reordering.
  doc.SetModifiedLevel(0, FALSE, TRUE);
  CPaneWnd* ticks = Frame()->GetPane(0);
  // Runs while the dialog is up and works it like a user. Two moves down take the first entry from
  // index 0 to 1 to 2, so tick, quote, news becomes quote, news, tick.
  SetModalResponder([&](const ModalRequest& request) {
    auto* dialog = dynamic_cast<CChangeColOrderDlg*>(request.dialog);
    auto* list = dynamic_cast<CListBox*>(dialog->GetDlgItem(IDC_ORDER_LIST));
    EXPECT_EQ(list->GetCurSel(), 0) << "the current tab is preselected";
    dialog->SendMessage(WM_COMMAND, IDC_ORDER_DOWN, 0);
    dialog->SendMessage(WM_COMMAND, IDC_ORDER_DOWN, 0);
    dialog->SendMessage(WM_COMMAND, IDOK, 0);
    return IDOK;
  });
  view->SendMessage(WM_COMMAND, ID_TAB_REORDER, 0);
  EXPECT_EQ(Modes(), (std::vector<int>{PM_QUOTE, PM_NEWS, PM_TICK}));
  EXPECT_EQ(Frame()->GetPane(2), ticks) << "each window stays with its pane data";
  EXPECT_EQ(Frame()->GetCurTab(), 2) << "the current tab moved with its pane";
  EXPECT_EQ(Frame()->GetTabCtrl()->GetItemText(2), "Ticks");
  // Compares addresses: the document's third pane data must be the very object the frame shows at
  // tab 2, so both lists were reordered alike.
  EXPECT_EQ(doc.GetActivePageData()->GetFrame(0)->GetPanes()[2].get(), Frame()->GetPaneData(2));
  EXPECT_EQ(doc.GetModifiedLevel(), 0);
}

TEST_F(PaneFrameCommandsTest, TheTabMenuListsTheCommandsOnlyInTradeBarStateOneOutsideSystemSets) {
  struct Row {
    const char* name;
    int tradeBarState;
    BOOL system;
    bool commands;
  };
  const Row rows[] = {
      {"state 1", 1, FALSE, true},
      {"state 1, system set", 1, TRUE, false},
      {"state 0", 0, FALSE, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PaneServices services;
    services.tradeBarState = [&] { return row.tradeBarState; };
    SetPaneServices(services);
    OpenTabs({PM_TICK, PM_QUOTE});
    // Set on the document's own page set after opening, and before the menu is requested.
    doc.GetMultiPageData()->SetSystem(row.system);
    std::vector<std::string> items;
    // Zero stands for a menu closed without a choice. The responder reads the variable by
    // reference, so the second half of the row can pick an entry.
    UINT pick = 0;
    CMenu::SetTrackResponder([&](const CMenu& menu) {
      for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        const UINT id = menu.GetMenuItemID(i);
        // Entries with ID 0 are left out, so the indices checked below count only entries that can
        // be picked.
        if (id != 0) items.push_back(menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
      }
      return pick;
    });
    CPoint point(10, 5);
    // The point (10, 5) has to lie on a strip that is already laid out, so the test waits for the
    // layout before asking for the menu.
    ASSERT_TRUE(SpinUntil([&] { return Frame()->IsTabStripShown() != FALSE; })) << "the frame lays its strip out";
    EXPECT_EQ(Frame()->SendMessage(WM_TAB_CONTEXT_MENU, reinterpret_cast<WPARAM>(&point), 0), -1);
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[0], Frame()->GetTabCtrl()->GetItemText(0));
    EXPECT_EQ(items[1], Frame()->GetTabCtrl()->GetItemText(1));
    EXPECT_EQ(items.size() > 2, row.commands);
    if (row.commands) { EXPECT_EQ(items[2], LoadString(59328)); }

    // Picking the second tab selects it.
    pick = 2;
    items.clear();
    // Tab entries are numbered from 1, as 0 means no choice: ID 2 stands for tab index 1, which is
    // both returned and selected.
    EXPECT_EQ(Frame()->SendMessage(WM_TAB_CONTEXT_MENU, reinterpret_cast<WPARAM>(&point), 0), 1);
    EXPECT_EQ(Frame()->GetCurTab(), 1);
    CMenu::SetTrackResponder(nullptr);
    view->DestroyWindow();
    view = nullptr;
  }
}

TEST_F(PaneFrameCommandsTest, ASecondClickOnTheCurrentDrawingToolPutsItDown) {
  // The class table outlives the test. It is changed before the page opens, because panes are
  // created from it then, and the placeholder class is put back at the end.
  ASSERT_TRUE(RegisterPaneWndClass(PM_KCHART, RUNTIME_CLASS(AnyToolPane)));
  OpenTabs({PM_KCHART});
  CToolMgr* tools = main.GetToolMgr();
  ASSERT_NE(tools, nullptr);
  // The fixture's frame makes no tools at its creation: the tool the menu picks is registered.
  tools->RegisterTool(3, std::make_shared<TypedTool>(3));
  // A tool's command is the first tool command plus its type, so type 3 must match the tool
  // registered above.
  constexpr UINT kLine = ID_DRAW_TOOL_FIRST + 3;
  EXPECT_TRUE(Enabled(kLine));
  view->SendMessage(WM_COMMAND, kLine, 0);
  EXPECT_EQ(tools->GetCurToolType(), 3);
  // The pane data remembers the command ID, not the tool type.
  EXPECT_EQ(Frame()->GetCurPaneData()->GetActiveToolCommand(), static_cast<int>(kLine));
  view->SendMessage(WM_COMMAND, kLine, 0);
  EXPECT_EQ(tools->GetCurToolType(), kToolTypeNone);
  EXPECT_FALSE(main.inspectorHidden.empty());
  view->SendMessage(WM_COMMAND, kLine, 0);
  EXPECT_EQ(tools->GetCurToolType(), 3) << "a third click picks it again";
  tools->SetCurToolType(kToolTypeNone);
  view->DestroyWindow();
  view = nullptr;
  ASSERT_TRUE(RegisterPaneWndClass(PM_KCHART, RUNTIME_CLASS(CPlaceholderPaneWnd)));
}

}  // namespace

namespace {

TEST_F(PaneFrameCommandsTest, MultiSyncTurnsOnAndOffOnlyWhenConfirmed) {
  OpenTabs({PM_TICK, PM_QUOTE});
  CMultiPaneDataSet* set = doc.GetActivePageData()->GetFrame(0);
  // The first command is cancelled and must leave the flag off; the next two are confirmed and
  // switch it on, then off.
  int answer = IDCANCEL;
  std::vector<std::string> captions;
  SetModalResponder([&](const ModalRequest& request) {
    captions.push_back(request.caption);
    return answer;
  });
  view->SendMessage(WM_COMMAND, ID_TAB_MULTISYNC, 0);
  EXPECT_FALSE(set->GetMultiSync());
  answer = IDOK;
  view->SendMessage(WM_COMMAND, ID_TAB_MULTISYNC, 0);
  EXPECT_TRUE(set->GetMultiSync());
  CCmdUI ui;
  ui.m_nID = ID_TAB_MULTISYNC;
  ASSERT_TRUE(view->UpdateCommand(ui));
  EXPECT_TRUE(ui.m_checked);
  // Gives the frame a symbol, so that its disappearance after switching off can be seen.
  set->SetFrameSymbol("2330");
  view->SendMessage(WM_COMMAND, ID_TAB_MULTISYNC, 0);
  EXPECT_FALSE(set->GetMultiSync());
  EXPECT_EQ(set->GetFrameSymbol(), "") << "turning it off forgets the frame's symbol";
  // Each of the three commands asked once, including the cancelled one. The assertion guards the
  // indexing below.
  ASSERT_EQ(captions.size(), 3u);
  EXPECT_EQ(captions[0], captions[1]) << "both asked to turn it on";
  EXPECT_NE(captions[1], captions[2]) << "turning it off asks another question";
}

}  // namespace
