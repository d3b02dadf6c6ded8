// The pane base on real offscreen windows: its menu and commands, printing at an offset, the settings
// pattern run through kvDoModal, the send-price record, the hand-offs to the page window and the picture
// dialog of the save-as-picture command.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ext/base/KvMessage.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/ModeAvailability.h"
#include "pages/panes/ImageFileDialog.h"
#include "pages/panes/ModeSettingsSheet.h"
#include "pages/panes/PaneMessages.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"

namespace {

// A main frame that keeps what panes hand it.
class RecordingMainFrame : public TestMainFrame {
 public:
  // Keeps the key and the new-window flag and does not call the base, so a test sees a link
  // request purely as an entry in this list.
  void OpenLink(const std::string& key, BOOL newWindow, int) override { links.emplace_back(key, newWindow); }
  void SetLinkTarget(const std::string& key) override { linkTarget = key; }
  std::vector<std::pair<std::string, BOOL>> links;
  std::string linkTarget;
  std::vector<UINT> commands;

 protected:
  // Stores the command id from the low word and answers TRUE whatever the id, so commands that
  // reach this frame end here.
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(LOWORD(wParam));
    return TRUE;
  }
};

// A page window that keeps the symbols and bar moves its panes hand it.
class RecordingPageWnd : public TestPageWnd {
 public:
  // Records the call without passing the symbol on to other panes. The pane pointer is kept for
  // comparison and is not owned.
  void SyncSymbol(CPaneWnd* from, const std::string& symbol, const std::string& text, BOOL) override {
    synced.push_back({from, symbol, text});
  }
  // Only the left edges are kept, which is enough to tell where a vertical bar came from and where
  // it should go. TRUE tells the pane that the move was accepted.
  BOOL MoveBar(const CRect& oldRect, const CRect& newRect, BOOL, int) override {
    moves.emplace_back(oldRect.left, newRect.left);
    return TRUE;
  }
  struct Sync {
    CPaneWnd* from;
    std::string symbol;
    std::string text;
  };
  std::vector<Sync> synced;
  std::vector<std::pair<int, int>> moves;
};

// Has two main frames at hand: the inherited one, used by tests that call Open or create a pane
// directly, and the recording one, used by tests that call OpenRecorded.
class PaneWndTest : public PageWindowTestBase {
 protected:
  // The base fixture is set up first, and the colour scheme is loaded before the visible frame
  // window is created.
  void SetUp() override {
    PageWindowTestBase::SetUp();
    ASSERT_TRUE(frameMain.colors.LoadScheme(0));
    ASSERT_TRUE(frameMain.Create(std::string(), "main", WS_VISIBLE, CRect(0, 0, kWidth, kHeight), nullptr, 0));
  }
  // The page window goes before the frame that is its parent; the check covers tests that have
  // already destroyed it. The responders and the login source are cleared because tests install
  // lambdas that refer to their own local variables.
  void TearDown() override {
    if (page && page->GetSafeHwnd() != nullptr) page->DestroyWindow();
    page.reset();
    frameMain.DestroyWindow();
    SetTradeLoginStateSource(nullptr);
    CMenu::SetTrackResponder(nullptr);
    SetModalResponder(nullptr);
    PageWindowTestBase::TearDown();
  }
  // A page window of these frames inside the recording main frame.
  void OpenRecorded(const std::vector<std::vector<int>>& frames,
                    const std::function<void(CMultiPageData&, CPageData&)>& adjust = nullptr) {
    // The page data is inserted and adjusted before MakeFrames runs, so the panes are built from
    // the adjusted settings. The typed pointer is kept in site because page takes over ownership
    // at the end and does not offer the recorded lists.
    auto recording = std::make_unique<RecordingPageWnd>();
    site = recording.get();
    recording->pageSet.InsertPage(-1, MakePage(frames));
    if (adjust) adjust(recording->pageSet, *recording->pageSet.GetActivePage());
    ASSERT_TRUE(recording->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight),
                                  &frameMain, 1));
    ASSERT_TRUE(recording->MakeFrames());
    page = std::move(recording);
  }
  CPaneWnd* CurPane(int frame = 0) const { return page->Frame(frame)->GetCurPane(); }

  RecordingMainFrame frameMain;
  RecordingPageWnd* site = nullptr;
};

TEST_F(PaneWndTest, TheMenuOffersTheAvailableModesAndNothingWhileRotating) {
  struct Row {
    const char* name;
    int tradeLogin;
    BOOL frameRotates;
    BOOL setRotates;
    bool menu;
    bool matchReport;  // the item of mode 14
  };
  // The item of mode 14 depends on the login state: 0 hides it, while 1 and 2 both show it.
  // Rotation of either the frame or the page set is enough to remove the whole menu, even when
  // logged in.
  const Row rows[] = {
      {"logged out", 0, FALSE, FALSE, true, false},
      {"logged in", 1, FALSE, FALSE, true, true},
      {"logged in again", 2, FALSE, FALSE, true, true},
      {"frame rotates", 1, TRUE, FALSE, false, false},
      {"page set rotates", 1, FALSE, TRUE, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SetTradeLoginStateSource([&] { return row.tradeLogin; });
    OpenRecorded({{PM_TICK}, {PM_QUOTE}});
    Set(0)->SetRotate(row.frameRotates);
    page->pageSet.SetRotate(row.setRotates);
    std::unique_ptr<CMenu> menu = CurPane()->BuildContextMenu();
    ASSERT_EQ(menu != nullptr, row.menu);
    if (menu) {
      for (int mode = PM_TICK; mode < PM_TRADE; ++mode) {
        // This mode's item follows the login state, so it is left out of the loop and compared
        // with the row below.
        if (mode == PM_MATCHREPORT) continue;
        EXPECT_TRUE(menu->ContainsCommand(IDR_PANE_MENU + mode)) << mode;
      }
      EXPECT_FALSE(menu->ContainsCommand(IDR_PANE_MENU + PM_TRADE));
      EXPECT_EQ(menu->ContainsCommand(IDR_PANE_MENU + PM_MATCHREPORT) != FALSE, row.matchReport);
      // Item 6121 stays only on a system page set.
      EXPECT_FALSE(menu->ContainsCommand(ID_PAGE_RELOAD_ITEM) && !page->pageSet.GetSystem());
    }
    // A right click shows the menu only when there is one.
    int shown = 0;
    // Returning 0 chooses no item, so the right click is counted without any command being run.
    CMenu::SetTrackResponder([&](const CMenu&) {
      ++shown;
      return 0u;
    });
    CurPane()->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(shown, row.menu ? 1 : 0);
    page->DestroyWindow();
  }
}

TEST_F(PaneWndTest, ThePaneMenuInTradeBarStateOneHasNoClipboardItemsAndNoDoubledSeparator) {
  for (int state : {0, kTradeBarStateNoClipboard}) {
    SCOPED_TRACE(state);
    PaneServices services;
    // The state is captured by value because the services can stay installed after this pass of
    // the loop has ended.
    services.tradeBarState = [state] { return state; };
    SetPaneServices(services);
    OpenRecorded({{PM_TICK}, {PM_QUOTE}});
    std::unique_ptr<CMenu> menu = CurPane()->BuildContextMenu();
    ASSERT_NE(menu, nullptr);
    for (UINT id : {ID_PANE_COPY, ID_PANE_PASTE, ID_PANE_LOCK_PAGE, ID_PANE_PASTE_INSERT})
      EXPECT_EQ(menu->ContainsCommand(id) != FALSE, state == 0) << id;
    // Starts at 1 so that each item can be compared with the one before it. Leaving out a whole
    // group of items is what could bring two separators together.
    for (int pos = 1; pos < menu->GetMenuItemCount(); ++pos)
      EXPECT_FALSE(menu->GetMenuItemID(pos) == ID_MENU_SEPARATOR && menu->GetMenuItemID(pos - 1) == ID_MENU_SEPARATOR)
          << pos;
    page->DestroyWindow();
  }
}

TEST_F(PaneWndTest, UpdateRulesOfTheListAndSwitchModeCommands) {
  struct Row {
    const char* name;
    int mode;
    BOOL system;
    BOOL locked;
    bool addToList;
    bool switchModes;
  };
  // The two answers are independent. Adding to the list depends on the mode alone, so it stays
  // enabled for a tick pane on a locked or system page set. Switching modes depends on the page
  // set alone, so it is enabled even for an unassigned pane.
  const Row rows[] = {
      {"tick", PM_TICK, FALSE, FALSE, true, true},     {"quote", PM_QUOTE, FALSE, FALSE, true, true},
      {"news", PM_NEWS, FALSE, FALSE, false, true},    {"K chart", PM_KCHART, FALSE, FALSE, true, true},
      {"effect", PM_EFFECT, FALSE, FALSE, true, true}, {"bar", PM_BAR, FALSE, FALSE, false, true},
      {"locked", PM_TICK, FALSE, TRUE, true, false},   {"system", PM_TICK, TRUE, FALSE, true, false},
      {"unassigned", PM_NONE, FALSE, FALSE, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OpenRecorded({{row.mode}, {PM_QUOTE}});
    // The flags change after the panes exist, so the update handler has to read them at the time
    // of the call and not keep an earlier answer.
    page->pageSet.SetSystem(row.system);
    page->pageSet.SetLock(row.locked);
    // Uses a new CCmdUI for each query so that one answer cannot carry over into the next. The
    // handler must also return TRUE, meaning that it decided the state of this command.
    auto enabled = [&](UINT id) {
      CCmdUI cmdUI;
      cmdUI.m_nID = id;
      EXPECT_TRUE(CurPane()->OnUpdatePaneCommand(cmdUI));
      return cmdUI.m_enabled != FALSE;
    };
    EXPECT_EQ(enabled(ID_PANE_ADD_TO_LIST), row.addToList);
    EXPECT_EQ(enabled(IDR_PANE_MENU + PM_TICK), row.switchModes);
    EXPECT_EQ(enabled(IDR_PANE_MENU + PM_EFFECT), row.switchModes);
    CCmdUI other;
    other.m_nID = ID_PANE_COPY;
    // FALSE means that the pane leaves this command's state to someone else, which is different
    // from disabling it.
    EXPECT_FALSE(CurPane()->OnUpdatePaneCommand(other));
    page->DestroyWindow();
  }
}

TEST_F(PaneWndTest, LinkCommandsOpenThePanesKeyAndFontResetGoesToTheMainFrame) {
  OpenRecorded({{PM_TICK}, {PM_QUOTE}});
  CPaneWnd* pane = CurPane();
  // Without a symbol the link commands do nothing.
  pane->SendMessage(WM_COMMAND, ID_PANE_OPEN_LINK_NEW, 0);
  EXPECT_TRUE(frameMain.links.empty());

  const std::string symbol = "2330";
  // The message carries a bare pointer to the text. That works here because SendMessage returns
  // only after the pane has handled it, while the string is still alive.
  pane->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
  pane->SendMessage(WM_COMMAND, ID_PANE_OPEN_LINK_NEW, 0);
  pane->SendMessage(WM_COMMAND, ID_PANE_OPEN_LINK, 0);
  using Link = std::pair<std::string, BOOL>;
  EXPECT_EQ(frameMain.links, (std::vector<Link>{{"2330", TRUE}, {"2330", FALSE}}));

  pane->SendMessage(WM_COMMAND, ID_PANE_DEFAULT_FONTS, 0);
  // The request is not expected to have arrived when SendMessage returns, so the test waits for
  // it. The pane's command id reaches the main frame as the page-level one.
  ASSERT_TRUE(SpinUntil([&] { return !frameMain.commands.empty(); }));
  EXPECT_EQ(frameMain.commands, std::vector<UINT>{ID_PAGE_DEFAULT_FONTS});
}

TEST_F(PaneWndTest, AnnouncedSymbolsGoToThePageAndBecomeTheLinkTarget) {
  OpenRecorded({{PM_TICK}, {PM_QUOTE}});
  CPaneWnd* pane = CurPane();
  struct Row {
    const char* symbol;
    CListID list;
    const char* text;
    const char* target;
  };
  // The link target is the text if there is one, otherwise the symbol, followed by a bar and the
  // list's text. With the text TXF and the list L1 it becomes TXF|L1, although the page still
  // receives 2330 as the symbol. The list of type 5 adds nothing, leaving plain 2330.
  const Row rows[] = {
      {"2330", CListID(1, "L1"), "", "2330|L1"},
      {"2330", CListID(5, "W"), "", "2330"},
      {"2330", CListID(1, "L1"), "TXF", "TXF|L1"},
  };
  for (const Row& row : rows) {
    // Cleared for each row, so the size of 1 below counts the calls of this row alone.
    site->synced.clear();
    pane->AnnounceSymbol(row.symbol, &row.list, row.text);
    EXPECT_EQ(frameMain.linkTarget, row.target);
    ASSERT_EQ(site->synced.size(), 1u);
    EXPECT_EQ(site->synced[0].from, pane);
    EXPECT_EQ(site->synced[0].symbol, row.symbol);
    EXPECT_EQ(site->synced[0].text, row.text);
  }
  // An empty symbol announces nothing.
  site->synced.clear();
  pane->AnnounceSymbol("", nullptr);
  EXPECT_TRUE(site->synced.empty());

  // A bar move is the page window's.
  EXPECT_TRUE(pane->MoveBar(CRect(100, 0, 104, 50), CRect(40, 0, 44, 50), FALSE, 0));
  // The recorded pair holds the left edges of the old and the new rectangle, 100 and 40.
  EXPECT_EQ(site->moves, (std::vector<std::pair<int, int>>{{100, 40}}));
}

TEST_F(PaneWndTest, TheSettingsSheetRunsThroughKvDoModalAndItsCopyIsTakenOnOk) {
  struct Row {
    const char* name;
    int answer;
    BOOL locked;
    bool guardHeldElsewhere;
    bool sheetRuns;
    bool taken;
  };
  // Two different things keep the settings unchanged: the sheet runs and is cancelled, or it never
  // runs because the page set is locked or another dialog holds the guard. The run count tells
  // these cases apart.
  const Row rows[] = {
      {"ok", IDOK, FALSE, false, true, true},
      {"cancel", IDCANCEL, FALSE, false, true, false},
      {"locked page set", IDOK, TRUE, false, false, false},
      {"another dialog open", IDOK, FALSE, true, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    OpenRecorded({{PM_QUOTE}, {PM_NEWS}});
    page->pageSet.SetLock(row.locked);
    CPaneWnd* pane = CurPane();
    CModeData* own = pane->GetCurModeData();
    ASSERT_NE(own, nullptr);
    // Two flags mark the two directions. The list flag is set in the pane's settings and must show
    // up in the copy; the font flag is set in the copy and may reach the pane only on OK.
    own->SetUseUserList(TRUE);
    int runs = 0;
    SetModalResponder([&](const ModalRequest& request) {
      ++runs;
      auto* sheet = dynamic_cast<CModeSettingsSheet*>(request.dialog);
      EXPECT_NE(sheet, nullptr);
      if (sheet != nullptr) {
        EXPECT_EQ(sheet->GetParent(), pane);
        // The copy starts as the pane's settings; the user changes it.
        EXPECT_TRUE(sheet->GetModeDataCopy()->GetUseUserList());
        EXPECT_NE(sheet->GetModeDataCopy(), own);
        sheet->GetModeDataCopy()->SetUseUserFont(TRUE);
      }
      return row.answer;
    });
    // Constructing the checker claims nothing, as the rows where the sheet runs show. Only a
    // successful Check makes it the holder that blocks the sheet.
    CSingleDBChecker other;
    if (row.guardHeldElsewhere) {
      ASSERT_TRUE(other.Check(nullptr));
    }
    // The factory is handed ownership of the copy and moves it into the sheet, so the sheet edits
    // an object separate from the pane's settings.
    const BOOL taken = pane->EditModeSettings([](CPaneWnd* parent, std::unique_ptr<CModeData> copy) {
      return std::make_unique<CModeSettingsSheet>(IDR_PANE_MENU, parent, std::move(copy));
    });
    EXPECT_EQ(taken != FALSE, row.taken);
    EXPECT_EQ(runs, row.sheetRuns ? 1 : 0);
    // Read through the pointer taken before the edit: on OK the values must be written into the
    // existing settings object.
    EXPECT_EQ(own->GetUseUserFont() != FALSE, row.taken);
    // An accepted edit marks the page as modified once, at level 2. Every other outcome marks
    // nothing.
    EXPECT_EQ(page->modifiedLevels, row.taken ? std::vector<int>{2} : std::vector<int>{});
    SetModalResponder(nullptr);
    page->DestroyWindow();
  }
}

TEST_F(PaneWndTest, SendPriceRecordFallsBackToFieldSixAndReachesTheFrameManager) {
  CStockKey withPrice(CStockAttr("2330", 1, 1));
  withPrice.GetAttr().SetDecimalPt(2);
  withPrice.SetField(kFieldLast, 12345);
  CStockKey fallback(CStockAttr("TXF", 1, 1));
  fallback.GetAttr().SetDecimalPt(1);
  fallback.SetField(kFieldReference, 500);
  struct Row {
    const CStockKey* key;
    const char* symbol;
    int raw;
    double scale;
    double price;
  };
  // The scale is ten to the power of the decimal places, and the price is raw / scale. With 2
  // places, 12345 / 100 = 123.45; with 1 place, 500 / 10 = 50. The TXF key has no last price set,
  // so its reference field is used. A null key gives an empty symbol and zeros, without a division
  // by the zero scale showing up in the price.
  const Row rows[] = {
      {&withPrice, "2330", 12345, 100, 123.45},
      {&fallback, "TXF", 500, 10, 50},
      {nullptr, "", 0, 0, 0},
  };
  for (const Row& row : rows) {
    const SendPriceRecord record = CPaneWnd::MakeSendPriceRecord(row.key);
    EXPECT_EQ(record.symbol, row.symbol);
    EXPECT_EQ(record.raw, row.raw);
    EXPECT_DOUBLE_EQ(record.scale, row.scale);
    EXPECT_NEAR(record.price, row.price, 1e-9);
  }

  OpenRecorded({{PM_TICK}, {PM_QUOTE}});
  std::vector<SendPriceRecord> sent;
  PaneServices services;
  services.sendPrice = [&](const SendPriceRecord& record) { sent.push_back(record); };
  SetPaneServices(services);
  // This command ends at the sendPrice service. The main frame's list further down holds no entry
  // for it.
  EXPECT_TRUE(CurPane()->OnPopupCommand(ID_PANE_SEND_PRICE, &withPrice));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].symbol, "2330");
  // Any other popup command goes to the main frame.
  EXPECT_TRUE(CurPane()->OnPopupCommand(ID_PANE_OPEN_LINK, nullptr));
  EXPECT_EQ(frameMain.commands, std::vector<UINT>{ID_PANE_OPEN_LINK});
  // The page's reload reaches the main frame as its reload of the system pages, after the menu.
  EXPECT_TRUE(CurPane()->RouteCommand(ID_PAGE_RELOAD_ITEM, 0));
  // The list is unchanged directly after the call, which shows that the reload was not delivered
  // from inside RouteCommand. It appears once messages have been processed.
  EXPECT_EQ(frameMain.commands, std::vector<UINT>{ID_PANE_OPEN_LINK});
  ASSERT_TRUE(SpinUntil([&] { return frameMain.commands.size() == 2; }));
  EXPECT_EQ(frameMain.commands.back(), ID_PAGE_RELOAD_SYSTEM);
}

// A pane that fills its client area with one colour.
class FilledPane : public CPaneWnd {
  DECLARE_DYNCREATE(FilledPane, CPaneWnd)
 protected:
  // Paints from the client origin and knows nothing of an offset, so the place where the colour
  // lands is decided by the caller that prepared the DC.
  void OnDraw(CDC* dc) override {
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(client, kFill);
  }

 public:
  static constexpr COLORREF kFill = RGB(200, 0, 0);
};

TEST_F(PaneWndTest, PrintPanePlacesThePaneAtTheOffsetAndLeavesTheDcAsItWas) {
  FilledPane pane;
  ASSERT_TRUE(pane.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 30, 20), &main, 5));
  constexpr COLORREF kWhite = RGB(255, 255, 255);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  CBitmap bitmap;
  bitmap.CreateCompatibleBitmap(&dc, 100, 100);
  // The memory DC needs this bitmap selected before it has a 100 by 100 surface to draw on and
  // read back.
  dc.SelectObject(&bitmap);
  dc.FillSolidRect(CRect(0, 0, 100, 100), kWhite);

  // The pane is 30 by 20, so at offset (10, 40) it covers x 10 to 39 and y 40 to 59. The checks
  // read two opposite corners inside that area and the pixels just beyond its left, right and
  // bottom edges.
  pane.PrintPane(&dc, 1, 1, CRect(0, 0, 100, 100), 10, 40);
  EXPECT_EQ(dc.GetPixel(10, 40), FilledPane::kFill);
  EXPECT_EQ(dc.GetPixel(39, 59), FilledPane::kFill);
  EXPECT_EQ(dc.GetPixel(9, 40), kWhite);
  EXPECT_EQ(dc.GetPixel(40, 59), kWhite);
  EXPECT_EQ(dc.GetPixel(10, 60), kWhite);
  EXPECT_EQ(dc.GetPixel(0, 0), kWhite);
  // Drawing afterwards lands where it is asked to: the DC's origin was not left moved.
  dc.FillSolidRect(CRect(0, 0, 1, 1), FilledPane::kFill);
  EXPECT_EQ(dc.GetPixel(0, 0), FilledPane::kFill);
  EXPECT_EQ(dc.GetPixel(10 + 0, 40 - 1), kWhite);
  pane.DestroyWindow();
}

TEST_F(PaneWndTest, BufferedDrawingReachesTheTargetOnScreenAndInPrintPreview) {
  FilledPane pane;
  ASSERT_TRUE(pane.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 60, 70), &main, 5));
  constexpr COLORREF kWhite = RGB(255, 255, 255);
  // Both passes expect the same picture. Each one gets a new DC and a white bitmap, so the preview
  // pass cannot succeed on pixels left by the screen pass.
  for (BOOL preview : {FALSE, TRUE}) {
    main.printPreview = preview;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, 100, 100);
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, 100, 100), kWhite);
    pane.DrawBuffered(&dc);
    // A pane of 60 by 70 ends at pixel (59, 69), so column 60 and row 70 must stay white.
    EXPECT_EQ(dc.GetPixel(0, 0), FilledPane::kFill) << preview;
    EXPECT_EQ(dc.GetPixel(59, 69), FilledPane::kFill) << preview;
    EXPECT_EQ(dc.GetPixel(60, 69), kWhite) << preview;
    EXPECT_EQ(dc.GetPixel(59, 70), kWhite) << preview;
  }
  main.printPreview = FALSE;
  pane.DestroyWindow();
}

TEST_F(PaneWndTest, APaneKnowsWhenItsPagesBarIsDragged) {
  Open({{PM_TICK}, {PM_QUOTE}});
  CPaneWnd* pane = page->Frame(0)->GetCurPane();
  // The right edge of the first split pane serves as a point on the bar. The mouse messages go to
  // the split window, yet the pane inside the page has to report the drag, from button down until
  // button up.
  const int x = page->split.GetPaneRect(0).right;
  EXPECT_FALSE(pane->IsSplitterTracking());
  page->split.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, kHeight / 2));
  EXPECT_TRUE(pane->IsSplitterTracking());
  page->split.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, kHeight / 2));
  EXPECT_FALSE(pane->IsSplitterTracking());
}

TEST(ImageFileDialogTest, GivesThePathAndCaptureChoiceOnlyOnOk) {
  struct Row {
    const char* name;
    const char* typed;
    int clicked;  // control clicked, 0 for none
    int answer;
    const char* path;
    int capture;
  };
  // Path and capture choice change only when OK is accepted. In the cancelled row the user typed a
  // path and clicked the active pane, and the dialog still reports the initial wildcard and the
  // whole view. An empty path or one with a wildcard is not accepted by OK either.
  const Row rows[] = {
      {"whole view", "/tmp/a.bmp", 0, IDOK, "/tmp/a.bmp", kCaptureWholeView},
      {"active pane", "/tmp/b", IDC_IMAGEFILE_CAPTURE_PANE, IDOK, "/tmp/b", kCaptureActivePane},
      {"back to the view", "/tmp/c", IDC_IMAGEFILE_CAPTURE_VIEW, IDOK, "/tmp/c", kCaptureWholeView},
      {"cancelled", "/tmp/d", IDC_IMAGEFILE_CAPTURE_PANE, IDCANCEL, "*.bmp", kCaptureWholeView},
      {"empty path stays open", "", 0, IDOK, "*.bmp", kCaptureWholeView},
      {"the proposed wildcard stays open", "/tmp/*.bmp", 0, IDOK, "*.bmp", kCaptureWholeView},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CKVImageFileDialog dialog(FALSE, "Bmp", "*.bmp", 0, "Bitmap|*.bmp||", kCaptureWholeView, nullptr);
    int result = -1;
    SetModalResponder([&](const ModalRequest& request) {
      auto* dlg = dynamic_cast<CKVImageFileDialog*>(request.dialog);
      EXPECT_NE(dlg, nullptr);
      if (dlg == nullptr) return IDCANCEL;
      EXPECT_EQ(dlg->GetDlgItemText(IDC_IMAGEFILE_PATH), "*.bmp");
      EXPECT_EQ(dlg->IsDlgButtonChecked(IDC_IMAGEFILE_CAPTURE_VIEW), BST_CHECKED);
      dlg->SetDlgItemText(IDC_IMAGEFILE_PATH, row.typed);
      // Checking a button by code does not clear the other one as a real click would, so the view
      // button, checked from the start, is cleared by hand.
      if (row.clicked == IDC_IMAGEFILE_CAPTURE_PANE) dlg->CheckDlgButton(IDC_IMAGEFILE_CAPTURE_VIEW, BST_UNCHECKED);
      if (row.clicked != 0) {
        dlg->CheckDlgButton(row.clicked, BST_CHECKED);
        // CheckDlgButton changes the mark without sending a notification, so the click is sent
        // separately for the dialog to learn of the choice.
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(row.clicked, BN_CLICKED), 0);
      }
      dlg->SendMessage(WM_COMMAND, static_cast<WPARAM>(row.answer), 0);
      // A dialog that OK did not end (no path, a wildcard) is then cancelled by the user.
      return dlg->IsModalRunning() ? IDCANCEL : row.answer;
    });
    result = static_cast<int>(kvDoModal(&dialog));
    SetModalResponder(nullptr);
    const bool refused = std::string(row.typed).empty() || std::string(row.typed).find('*') != std::string::npos;
    EXPECT_EQ(result, refused ? IDCANCEL : row.answer);
    EXPECT_EQ(dialog.GetPathName(), row.path);
    EXPECT_EQ(dialog.GetCaptureChoice(), row.capture);
  }
}

}  // namespace
