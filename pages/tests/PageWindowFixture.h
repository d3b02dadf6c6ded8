#pragma once
// The window fixture of the pane-frame and page-split tests: a main frame with its colour set holding a page
// window whose page split window makes one pane frame per frame of a page, a pane class that keeps what its
// frame routes to it, and the page builder.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/ColorSet.h"
#include "controls/KVSymbolEditToolBar.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockAttr.h"
#include "pages/ModeNames.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/modules/ChildViewWnd.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/LinkMarksHost.h"
#include "pages/window/PageSplitWnd.h"
#include "platform/ui/Area.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/ScopedGlobal.h"

inline constexpr UINT kStockMgrId = 7001;
inline constexpr int kWidth = 640;
inline constexpr int kHeight = 400;
inline constexpr int kColorResource = 141;

// The top-level window: a main frame with its colour set, one workspace that can be made inactive, and a print
// preview switch; it keeps the commands posted to it.
class TestMainFrame : public CWnd, public IPaneMainFrame, public IModuleMainFrame, public ILinkMarksHost {
 public:
  int GetCurWorkspace() const override { return 0; }
  CColorSet* GetFrameColorSet() const override { return const_cast<CColorSet*>(&colors); }
  BOOL IsInActiveWorkspace(const CWnd*) const override { return activeWorkspace; }
  BOOL IsInPrintPreview() const override { return printPreview; }
  BOOL IsBareFullScreen() const override { return bareFullScreen; }
  BOOL GetShowSync() const override { return showSync; }
  BOOL GetLinkMarks() const override { return showSync; }
  void SetLinkMarks(BOOL show) override { showSync = show; }
  BOOL showSync = TRUE;
  void HideInspector(BOOL flag) override { inspectorHidden.push_back(flag); }
  // The frame's inspector bar, when a test gives it one.
  CInspector* GetInspector() const override { return inspector; }
  CInspector* inspector = nullptr;
  // The frame's alert inspector window, when a test gives it one (the panes draw alert marks only then).
  CWnd* GetAlertInspector() const override { return alertInspector; }
  CWnd* alertInspector = nullptr;
  void HideAlertInspector() override { ++alertInspectorHides; }
  int alertInspectorHides = 0;
  void HideTradeDockPane() override { ++tradePaneHides; }
  int tradePaneHides = 0;
  CToolMgr* GetToolMgr() const override { return withoutToolMgr ? nullptr : IPaneMainFrame::GetToolMgr(); }
  std::vector<BOOL> inspectorHidden;
  BOOL withoutToolMgr = FALSE;
  void StopAutoPlay() override { ++autoPlayStops; }
  void OpenSymbolEntry(const std::string& text, BOOL, BOOL, int) override { entries.push_back(text); }
  void BroadcastListID(int mode, const CListID* id) override {
    broadcastLists.emplace_back(mode, id != nullptr ? id->GetText() : std::string());
  }
  // The list ids broadcast to the frame's list choosers: mode and list text.
  std::vector<std::pair<int, std::string>> broadcastLists;
  int autoPlayStops = 0;
  std::vector<std::string> entries;
  CColorSet colors;
  BOOL bareFullScreen = FALSE;
  BOOL activeWorkspace = TRUE;
  BOOL printPreview = FALSE;
  std::vector<UINT> commands;
  // Prices handed to the order pane (field, check only, kind) and the answer given.
  BOOL SendPriceToOrderPane(CStockKey*, int field, BOOL checkOnly, int kind) override {
    prices.push_back({field, checkOnly, kind});
    return acceptPrice;
  }
  std::vector<std::vector<int>> prices;
  BOOL acceptPrice = FALSE;
  // Given prices handed to the order pane: the price, the side's command and check only.
  struct OfferedPrice {
    double price;
    UINT side;
    BOOL checkOnly;
  };
  BOOL OfferPriceToOrderPane(CStockKey*, double price, UINT side, BOOL checkOnly, int) override {
    offered.push_back({price, side, checkOnly});
    return acceptPrice;
  }
  std::vector<OfferedPrice> offered;
  void PostFunction(int code, const std::string& param) override { functions.emplace_back(code, param); }
  std::vector<std::pair<int, std::string>> functions;
  // The symbol edit bar, made hidden on the first call as the main frame makes its own.
  CKVSymbolEditToolBar* GetSymbolEditToolBar() override {
    if (symbolEditBar != nullptr && symbolEditBar->GetSafeHwnd() != nullptr) return symbolEditBar.get();
    symbolEditBar = std::make_unique<CKVSymbolEditToolBar>();
    if (!symbolEditBar->CreateSymbolBar(this, kFrameSymbolBarId, {})) {
      symbolEditBar.reset();
      return nullptr;
    }
    symbolEditBar->HideBar(FALSE);
    symbolEditBar->SetExecuteOnKillFocus(0);
    return symbolEditBar.get();
  }
  std::unique_ptr<CKVSymbolEditToolBar> symbolEditBar;
  // Typed texts resolve through this table (text to symbol id); the texts asked about are kept.
  BOOL ResolveSymbolInput(const std::string& text, std::string& id) override {
    resolveAsked.push_back(text);
    auto it = resolvable.find(text);
    if (it == resolvable.end()) return FALSE;
    id = it->second;
    return TRUE;
  }
  std::map<std::string, std::string> resolvable;
  std::vector<std::string> resolveAsked;
  // A symbol's menu: one item of this command (none while it is 0); the symbols asked about are kept.
  std::unique_ptr<CMenu> CreateSymbolMenuFor(const CStockAttr& attr) override {
    symbolMenus.push_back(attr.GetID());
    return CreateSymbolMenu(0, 0, attr.GetID());
  }
  std::unique_ptr<CMenu> CreateSymbolMenu(int, int, const std::string& symbol) override {
    if (symbolMenuCommand == 0) return nullptr;
    auto menu = std::make_unique<CMenu>();
    menu->CreatePopupMenu();
    menu->AppendMenu(MF_STRING, symbolMenuCommand, symbol);
    return menu;
  }
  UINT symbolMenuCommand = 0;
  // The text standing in the symbol box.
  std::string GetSymbolBoxText() const override { return symbolBoxText; }
  std::string symbolBoxText;
  std::vector<std::string> symbolMenus;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(LOWORD(wParam));
    return TRUE;
  }
};

// The page window: it owns a page set of one page and makes one pane frame per frame of it in a split window.
class TestPageWnd : public CWnd, public IPaneFrameSite {
 public:
  CMultiPageData* GetSitePageSet() const override { return const_cast<CMultiPageData*>(&pageSet); }
  CPageData* GetSitePageData() const override { return pageSet.GetActivePage(); }
  int SetDocModified(int level, BOOL, BOOL) override {
    modifiedLevels.push_back(level);
    return 1;
  }
  CPaneFrame* GetActiveFrame() const override { return active; }
  void ActivateFrame(CPaneFrame* frame) override { active = frame; }
  void OnPaneFrameDestroyed(CPaneFrame* frame) override {
    if (active == frame) active = nullptr;
  }
  void SyncSymbol(CPaneWnd*, const std::string& symbol, const std::string&, BOOL doubleClick) override {
    synced.push_back(symbol);
    doubleClicks.push_back(doubleClick);
  }
  std::vector<std::string> synced;
  std::vector<BOOL> doubleClicks;
  void ShowSymbolInPage(CPaneWnd*, int, const std::string& symbol) override { shownInPage.push_back(symbol); }
  std::vector<std::string> shownInPage;
  // The symbols sent to the page window with WM_PANE_SYMBOL.
  std::vector<std::string> paneSymbols;

  // Makes the frames of the active page, columns side by side; FALSE when the split window refuses one.
  BOOL MakeFrames(const CRuntimeClass* frameClass = RUNTIME_CLASS(CPaneFrame)) {
    CPageData* page = GetSitePageData();
    if (!split.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), this, 1)) return FALSE;
    CArea area;
    area.SetSize(kWidth, kHeight);
    area.SetSingleArea();
    for (int i = 1; i < page->GetPaneCount(); ++i) area.Split(i - 1, CArea::kSplitColumns2);
    std::vector<void*> params;
    for (int i = 0; i < page->GetPaneCount(); ++i) params.push_back(page->GetPaneArray(i));
    if (!split.CreatePanes(area, params, {frameClass})) return FALSE;
    for (int i = 0; i < split.GetPaneCount(); ++i) {
      auto* frame = dynamic_cast<CPaneFrame*>(split.GetPane(i));
      page->GetFrame(i)->SetFrameWnd(frame);
      frame->ShowCurrentTab();
    }
    active = Frame(0);
    return TRUE;
  }
  CPaneFrame* Frame(int i) const { return dynamic_cast<CPaneFrame*>(split.GetPane(i)); }

  CMultiPageData pageSet;
  void OnSplitAction(int type) override { actions.push_back(type); }
  CPageSplitWnd split;
  std::vector<int> actions;
  CPaneFrame* active = nullptr;
  std::vector<int> modifiedLevels;

 protected:
  // As the page window does: a list id goes to the active frame's current pane.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PANE_LISTID && active != nullptr && active->GetCurPane() != nullptr)
      return active->GetCurPane()->SendMessage(message, wParam, lParam);
    if (message == WM_PANE_SYMBOL && wParam != 0) paneSymbols.emplace_back(reinterpret_cast<const char*>(wParam));
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// A pane that keeps the commands routed to it through its frame and its suspend calls.
class CCommandPane : public CPaneWnd {
  DECLARE_DYNCREATE(CCommandPane, CPaneWnd)
  std::vector<UINT> commands;
  std::vector<BOOL> suspends;
  void OnSuspend(BOOL suspend) override { suspends.push_back(suspend); }
  // What the page window passes to its panes.
  std::vector<int> pageNotes;
  std::vector<BOOL> viewShows;
  std::vector<int> executed;
  std::string symbol;
  BOOL OnPageNotify(int value) override {
    pageNotes.push_back(value);
    return TRUE;
  }
  void OnViewShow(BOOL shown) override { viewShows.push_back(shown); }
  BOOL ExecCommand(int command) override {
    executed.push_back(command);
    return TRUE;
  }
  BOOL GetSymbol(std::string& out) override {
    out = symbol;
    return !symbol.empty();
  }

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(LOWORD(wParam));
    return TRUE;
  }
};

// A pane that paints one colour on screen and prints another, so a picture tells which way it was made.
class CPicturePrintPane : public CPaneWnd {
  DECLARE_DYNCREATE(CPicturePrintPane, CPaneWnd)
  static constexpr COLORREF kScreen = 0x0000FF00;
  static constexpr COLORREF kPrinted = 0x00FF0000;
  void OnDraw(CDC* dc) override { Fill(dc, kScreen); }
  void PrintContent(CDC* dc, int /*scale*/) override { Fill(dc, kPrinted); }

 private:
  void Fill(CDC* dc, COLORREF color) {
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(client, color);
  }
};

// A frame's panes in the given modes; tabs past the first are added to the frame's pane set.
inline std::unique_ptr<CPageData> MakePage(const std::vector<std::vector<int>>& frames) {
  auto page = std::make_unique<CPageData>();
  for (const auto& modes : frames) {
    auto first = std::make_unique<CPaneData>();
    first->ResetAll();
    first->SetModeNo(modes.front());
    page->InsertFrame(std::move(first));
    CMultiPaneDataSet* set = page->GetFrame(page->GetPaneCount() - 1);
    for (size_t k = 1; k < modes.size(); ++k) {
      auto pane = std::make_unique<CPaneData>();
      pane->ResetAll();
      pane->SetModeNo(modes[k]);
      set->GetPanes().push_back(std::move(pane));
    }
    set->SetActive(0);
  }
  return page;
}

class PageWindowTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    LoadModeNames(kIdsModeTitleFirst);
    // A unit test of the page window without an installation: it loads the source tree's colour resource itself.
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
    ASSERT_TRUE(CColorSet::LoadFromResource(kColorResource));
    ASSERT_TRUE(main.colors.LoadScheme(0));
    ASSERT_TRUE(stockMgr.Create(nullptr, kStockMgrId));
    stockMgrScope_.emplace(g_pStockMgr, &stockMgr);
    ASSERT_TRUE(main.Create(std::string(), "main", WS_VISIBLE, CRect(0, 0, kWidth, kHeight), nullptr, 0));
  }
  void TearDown() override {
    if (page && page->GetSafeHwnd() != nullptr) page->DestroyWindow();
    page.reset();
    main.DestroyWindow();
    stockMgrScope_.reset();
    stockMgr.DestroyWindow();
    SetPaneServices({});
  }

  // A page window on a page of these frames (modes of each frame's tabs), adjusted before the frames are made;
  // the frames are of the given class.
  void Open(const std::vector<std::vector<int>>& frames,
            const std::function<void(CMultiPageData&, CPageData&)>& adjust = nullptr,
            const CRuntimeClass* frameClass = RUNTIME_CLASS(CPaneFrame)) {
    page = std::make_unique<TestPageWnd>();
    page->pageSet.InsertPage(-1, MakePage(frames));
    if (adjust) adjust(page->pageSet, *page->pageSet.GetActivePage());
    ASSERT_TRUE(page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &main, 1));
    ASSERT_TRUE(page->MakeFrames(frameClass));
  }
  CMultiPaneDataSet* Set(int frame) const { return page->pageSet.GetActivePage()->GetFrame(frame); }
  void Rotate(CPaneFrame* frame) { frame->SendMessage(WM_TIMER, kRotateTimerId, 0); }
  // Waits until a marker command posted after everything else reached the frame's current pane, so anything
  // posted before it has arrived too.
  void DrainPosted(CPaneFrame* frame, CCommandPane* pane) {
    constexpr UINT kMarker = 1;
    frame->PostMessage(WM_COMMAND, kMarker, 0);
    ASSERT_TRUE(SpinUntil([&] { return !pane->commands.empty() && pane->commands.back() == kMarker; }));
    pane->commands.pop_back();
  }

  CStockMgr stockMgr;
  std::optional<ScopedGlobal<CStockMgr*>> stockMgrScope_;  // the program's stock manager is this one while the test runs
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
};

