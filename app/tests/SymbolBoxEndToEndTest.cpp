// The main frame's symbol box as the demo's user meets it after the login, through the program's own start-up:
// typing a code pops up the completion list wide enough for each symbol's code and whole name; the drop-down
// button then lists the symbols and page numbers typed before, though the box still holds the last page number
// typed (a page number being typed lists the pages that begin with it); the go button beside the box hands the
// typed symbol to the active pane and the ">" row of a long list asks the symbol search dialog for the typed
// text; an Escape that closes the list, or a menu, or leaves the menu bar after it is theirs, not a step back
// to the page before.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/Config.h"
#include "controls/NUXSymbolComboBox.h"
#include "controls/SymbolBoxIds.h"
#include "data/StockMgr.h"
#include "ext/symbols/SymbolSearchDlg.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "frame/KVStatusBar.h"
#include "frame/KVToolBar.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/document/NavMgr.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "app/tests/DemoCommandWalk.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"

namespace symbolbox_test {

class SymbolBoxEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = program_.StartLoggedIn([this](const ModalRequest& request) {
      if (auto* search = dynamic_cast<CSymbolSearchDlg*>(request.dialog)) {
        searchDialogs_.push_back(search->GetRows().empty() ? std::string() : search->GetRows().front().GetID());
        return IDCANCEL;
      }
      return AnswerDemoStart(request);
    });
    ASSERT_NE(frame_, nullptr);
    frame_->MoveWindow(20, 20, 1100, 760);
    box_ = frame_->GetSymbolBox();
    ASSERT_NE(box_, nullptr);
  }

  std::string ActivePaneSymbol() const {
    auto* page = dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd());
    std::string symbol;
    if (page != nullptr && page->GetActivePane() != nullptr) page->GetActivePane()->GetSymbol(symbol);
    return symbol;
  }
  CKVToolBar* BarOfBox() const {
    for (int slot = 0; slot < kToolBarSlotCount; ++slot)
      if (CKVToolBar* bar = frame_->GetToolBar(slot); bar != nullptr && bar->GetSymbolBox() == box_) return bar;
    return nullptr;
  }
  // Types the text as a user does and presses Enter.
  void Enter(const std::string& text) {
    box_->FocusEdit();
    box_->TypeText(text);
    box_->PressKey(VK_RETURN);
    PumpMessagesUntil([] { return false; }, 300);
  }

  std::string PageTarget() const {
    CkvDoc* document = frame_->GetActiveDocument();
    return document != nullptr ? document->GetPageURL().GetTarget() : std::string();
  }

  DemoProgram program_{"symbol-box"};
  CMainFrame* frame_ = nullptr;
  CNUXSymbolComboBox* box_ = nullptr;
  std::vector<std::string> searchDialogs_;
};

TEST_F(SymbolBoxEndToEndTest, TheListShowsWholeNamesListsWhatWasTypedAndTheGoButtonShowsTheSymbol) {
  // Typing pops the completion list up; each row's code and whole name fit its width.
  box_->FocusEdit();
  box_->TypeText("23");
  ASSERT_TRUE(PumpMessagesUntil([&] { return box_->List().IsPoppedUp() && box_->List().GetCount() > 3; }, kDemoWaitMs));
  EXPECT_TRUE(RenderToPng(&box_->List(), (PictureFolder() / "symbol-box-list.png").string()));
  CRect list;
  box_->List().GetClientRect(&list);
  CDC measure;
  CFont font;
  const LOGFONT lf = box_->Painter().GetFont();
  font.CreateFontIndirect(&lf);
  measure.SelectObject(&font);
  const int nameLeft = CPopupList::kBorder + kSymbolListTextIndent + box_->Painter().NameColumnOffset(measure);
  int named = 0;
  for (const std::string& row : box_->List().GetItems()) {
    std::string name;
    if (row == kSymbolListSeparator || row == kSymbolListMore ||
        !g_pStockMgr->LookUpSymbolGetString(kSymLookUpName, row, "", name) || name.empty())
      continue;
    ++named;
    measure.SelectObject(&font);
    EXPECT_LE(nameLeft + measure.GetTextExtent(name).cx, list.Width() - CPopupList::kBorder)
        << row << " " << name << " is cut in a list " << list.Width() << " wide";
  }
  EXPECT_GT(named, 0);

  // Symbols and a page number typed one after the other; the box then holds the page number.
  Enter("2330");
  Enter("2317");
  Enter("513");
  ASSERT_EQ(box_->GetEditText(), "513");
  EXPECT_FALSE(box_->List().IsPoppedUp());
  box_->FocusEdit();
  box_->PressKey(VK_DOWN);  // as the drop-down button does
  ASSERT_TRUE(box_->List().IsPoppedUp());
  const std::vector<std::string>& shown = box_->List().GetItems();
  for (const char* typed : {"2330.TW", "2317.TW", "513"})
    EXPECT_NE(std::find(shown.begin(), shown.end(), typed), shown.end()) << typed << " is not listed";
  box_->HideList();
  // A page number being typed lists the pages opened that begin with it; a page picked there opens.
  Enter("504");
  box_->FocusEdit();
  box_->TypeText("51");
  box_->PressKey(VK_DOWN);
  ASSERT_TRUE(box_->List().IsPoppedUp());
  const std::vector<std::string>& narrowed = box_->List().GetItems();
  EXPECT_NE(std::find(narrowed.begin(), narrowed.end(), "513"), narrowed.end()) << "513 is not listed for 51";
  EXPECT_EQ(std::find(narrowed.begin(), narrowed.end(), "504"), narrowed.end()) << "504 does not begin with 51";
  const std::string at504 = PageTarget();
  const auto row = std::find(narrowed.begin(), narrowed.end(), "513");
  ASSERT_NE(row, narrowed.end());
  ASSERT_TRUE(box_->List().ClickRow(static_cast<int>(row - narrowed.begin())));
  EXPECT_TRUE(PumpMessagesUntil([&] { return PageTarget() != at504; }, kDemoWaitMs)) << "the picked page did not open";
  box_->HideList();

  // The go button beside the box, with the completion list up: the pane shows the typed symbol.
  Enter("500");
  ASSERT_NE(ActivePaneSymbol(), "2454.TW");
  box_->FocusEdit();
  box_->TypeText("2454");
  ASSERT_TRUE(PumpMessagesUntil([&] { return box_->List().IsPoppedUp(); }, kDemoWaitMs));
  CKVToolBar* bar = BarOfBox();
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->ClickButton(kSymbolGoId));
  EXPECT_TRUE(PumpMessagesUntil([&] { return ActivePaneSymbol() == "2454.TW"; }, kDemoWaitMs)) << ActivePaneSymbol();

  // ">" at the end of a long list: the search dialog opens on the typed text, its first match beginning with it.
  box_->FocusEdit();
  box_->TypeText("2");
  ASSERT_TRUE(PumpMessagesUntil([&] { return box_->List().GetCount() > kSymbolListMaxResults; }, kDemoWaitMs));
  ASSERT_EQ(box_->List().GetItems().back(), kSymbolListMore);
  ASSERT_TRUE(box_->List().ClickRow(box_->List().GetCount() - 1));
  ASSERT_TRUE(PumpMessagesUntil([&] { return !searchDialogs_.empty(); }, kDemoWaitMs));
  EXPECT_EQ(searchDialogs_.front().rfind("2", 0), 0u) << searchDialogs_.front();
}

TEST_F(SymbolBoxEndToEndTest, AnEscapeThatClosesTheListDoesNotGoBackAPage) {
  Enter("504");
  const std::string first = PageTarget();
  Enter("513");
  ASSERT_NE(PageTarget(), first);
  box_->FocusEdit();
  box_->TypeText("23");
  ASSERT_TRUE(PumpMessagesUntil([&] { return box_->List().IsPoppedUp(); }, kDemoWaitMs));
  // Escape as the user presses it, the frame's accelerators seeing it first: the list closes.
  PostedMarkWnd marks;
  ASSERT_TRUE(marks.CreateHidden("SymbolBoxMarks"));
  ASSERT_TRUE(SendKeyToWindow(box_, VK_ESCAPE));
  EXPECT_TRUE(PumpMessagesUntil([&] { return !box_->List().IsPoppedUp(); }, kDemoWaitMs));
  ASSERT_TRUE(marks.Drain());  // what the key posted (a step back) has run
  EXPECT_NE(PageTarget(), first) << "the Escape that closed the list went back a page too";
  // The next Escape, which nothing else takes, goes back one page.
  ASSERT_TRUE(SendKeyToWindow(box_, VK_ESCAPE));
  EXPECT_TRUE(PumpMessagesUntil([&] { return PageTarget() == first; }, kDemoWaitMs)) << PageTarget();
  marks.DestroyWindow();
}

// A page gone back to is the page it was: the workspace tab names it as it did when it was shown.
TEST_F(SymbolBoxEndToEndTest, APageGoneBackToKeepsItsNameOnTheWorkspaceTab) {
  CKVStatusBar* bar = frame_->GetStatusBar();
  ASSERT_NE(bar, nullptr);
  const int tab = frame_->GetCurWorkspace();
  // The start page, opened before the login and again from the account's copy after it.
  const std::string first = PageTarget();
  const std::string name = bar->GetTabCaption(tab);
  Enter("513");
  ASSERT_NE(PageTarget(), first);
  ASSERT_NE(bar->GetTabCaption(tab), name);
  ASSERT_TRUE(SendKeyToWindow(frame_, VK_ESCAPE));
  ASSERT_TRUE(PumpMessagesUntil([&] { return PageTarget() == first; }, kDemoWaitMs)) << PageTarget();
  EXPECT_EQ(bar->GetTabCaption(tab), name);
}

// The page the login reopened from the account's copy took the place of the page shown before the login: an
// Escape right after the login has no step back to the shared folder's page (which the menus no longer lead to,
// so it would name its file on the tab), and the page gone back to after another one is the account's copy
// under its menu name.
TEST_F(SymbolBoxEndToEndTest, AnEscapeAfterTheLoginStaysOnTheAccountsCopyOfTheStartPage) {
  CKVStatusBar* bar = frame_->GetStatusBar();
  ASSERT_NE(bar, nullptr);
  const int tab = frame_->GetCurWorkspace();
  const std::string first = PageTarget();
  const std::string name = bar->GetTabCaption(tab);
  ASSERT_EQ(first.rfind(CConfig::GetUserPath(TRUE), 0), 0u) << first << " lies outside " << CConfig::GetUserPath(TRUE);
  std::vector<CNavRecord*> back;
  frame_->GetActiveDocument()->GetNavMgr().GetBackList(back);
  for (const CNavRecord* record : back) ADD_FAILURE() << "a step back to " << record->GetURL().GetText();
  // The user's first key: nothing to go back to.
  PostedMarkWnd marks;
  ASSERT_TRUE(marks.CreateHidden("LoginEscapeMarks"));
  ASSERT_TRUE(SendKeyToWindow(frame_, VK_ESCAPE));
  ASSERT_TRUE(marks.Drain());
  EXPECT_EQ(PageTarget(), first);
  marks.DestroyWindow();
  Enter("513");
  ASSERT_NE(PageTarget(), first);
  ASSERT_TRUE(SendKeyToWindow(frame_, VK_ESCAPE));
  ASSERT_TRUE(PumpMessagesUntil([&] { return PageTarget() == first; }, kDemoWaitMs)) << PageTarget();
  EXPECT_EQ(bar->GetTabCaption(tab), name);
}

TEST_F(SymbolBoxEndToEndTest, AnEscapeAfterAMenuClosedIsTheMenuBarsNotAStepBack) {
  Enter("504");
  const std::string first = PageTarget();
  Enter("513");
  const std::string second = PageTarget();
  ASSERT_NE(second, first);
  CMenuBar* bar = frame_->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  PostedMarkWnd marks;
  ASSERT_TRUE(marks.CreateHidden("MenuEscapeMarks"));
  // The first menu opened as a click opens it and closed with Escape: the menu's key.
  ASSERT_TRUE(bar->OpenPopup(0));
  ASSERT_TRUE(SendKeyToWindow(frame_, VK_ESCAPE));
  EXPECT_TRUE(PumpMessagesUntil([&] { return !bar->IsPopupOpen(); }, kDemoWaitMs));
  ASSERT_TRUE(marks.Drain());
  EXPECT_EQ(PageTarget(), second) << "the Escape that closed the menu went back a page";
  // The bar still shows its entry highlighted: the next Escape leaves the bar.
  ASSERT_TRUE(SendKeyToWindow(frame_, VK_ESCAPE));
  ASSERT_TRUE(marks.Drain());
  EXPECT_EQ(PageTarget(), second) << "the Escape that left the menu bar went back a page";
  // The one after it, which nothing else takes, goes back one page.
  ASSERT_TRUE(SendKeyToWindow(frame_, VK_ESCAPE));
  EXPECT_TRUE(PumpMessagesUntil([&] { return PageTarget() == first; }, kDemoWaitMs)) << PageTarget();
  marks.DestroyWindow();
}

}  // namespace symbolbox_test
