// Symbol and list routing of the page window on real offscreen windows: a page of three frames whose panes
// keep their symbol, list and parameter text in a small settings class, link groups, MultiSync frames, symbol
// sync across pages, the document's parameter text and a warrant page's rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/StockMgr.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StaticKey.h"
#include "ext/symbols/SymbolRecord.h"
#include "config/Config.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "data/SaveTempFileToSQLite.h"
#include "pages/document/kvDoc.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/QuoteModeData.h"
#include "pages/panes/MsgWnd.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneMessages.h"
#include "pages/tests/PageWindowFixture.h"
#include "pages/window/PageRule.h"
#include "pages/window/PageRuleMgr.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/core/FileSystem.h"
#include "testsupport/PaintedPixels.h"
#include "testsupport/TempFolder.h"
#include "util/PageURL.h"

namespace {

// A mode's settings that keep what the routing gives them.
class RoutedMode : public CModeData {
 public:
  explicit RoutedMode(int mode) : CModeData(mode) {}
  const char* GetClassName() const override { return "RoutedMode"; }
  // Takes over the five recorded fields when the source is a RoutedMode too; a source of another
  // class leaves this object as it was, because the cast gives null.
  void Copy(const CModeData& source) override {
    if (const auto* other = dynamic_cast<const RoutedMode*>(&source)) {
      symbol = other->symbol;
      list = other->list;
      hasList = other->hasList;
      locked = other->locked;
      params = other->params;
    }
  }
  // Texts are appended, not replaced, so a test sees how often the parameter arrived as well as
  // what it was. An empty vector means that it never reached this pane.
  void SetParam(const std::string& text, BOOL) override { params.push_back(text); }
  // Writes out in both cases, so a caller's string is emptied when there is no symbol; the result
  // tells the two cases apart.
  BOOL GetSymbolID(std::string& out) override {
    out = symbol;
    return symbol.empty() ? FALSE : TRUE;
  }
  // Takes any value and does not look at the lock. Respecting a lock is left to the routing, which
  // has to ask IsSymbolLocked first; that is what lets a forced symbol through while a typed one
  // stops.
  BOOL SetSymbolID(const std::string& value, BOOL, int) override {
    symbol = value;
    return TRUE;
  }
  // Refuses symbols that begin with "NO", so a test can make a pane turn one down: "NOPE" gives
  // FALSE, "2330.TW" gives TRUE.
  BOOL HasSymbol(const std::string& value) override { return value.rfind("NO", 0) != 0; }
  BOOL IsSymbolLocked() override { return locked; }
  // Null until SetListID has run. This keeps "was never given a list" apart from "was given an
  // empty one", which the tests check through hasList and the list's text. The pointer is to the
  // member, so it is valid as long as these settings are.
  CListID* GetListID(int) override { return hasList ? &list : nullptr; }
  void SetListID(const CListID& id) override {
    list = id;
    hasList = true;
  }
  // Says that this mode can take a list, not that it holds one; hasList records the latter.
  BOOL HasListID() override { return TRUE; }
  BOOL AcceptsListType(int) override { return TRUE; }

  std::string symbol;
  CListID list;
  bool hasList = false;
  BOOL locked = FALSE;
  std::vector<std::string> params;
};

// Runs parallel to kRoutedClasses: SetUp pairs entry i of one with entry i of the other, so both
// need the same length and order.
constexpr int kRoutedModes[] = {PM_QUOTE, PM_NEWS, PM_SIGNAL};
// The registry is handed the addresses of these entries, so they have to outlive each test; at
// namespace scope they do.
constexpr CModeDataClass kRoutedClasses[] = {
    {"RoutedMode", PM_QUOTE, [](int mode) -> CModeData* { return new RoutedMode(mode); }},
    {"RoutedMode", PM_NEWS, [](int mode) -> CModeData* { return new RoutedMode(mode); }},
    {"RoutedMode", PM_SIGNAL, [](int mode) -> CModeData* { return new RoutedMode(mode); }},
};

// The main frame: its symbol box, active symbol and opened addresses are kept.
class RoutingMainFrame : public TestMainFrame, public CPageViewWnd::IRoutingFrame {
 public:
  void ShowInSymbolEdit(const std::string& text, BOOL, BOOL, int) override { symbolBox = text; }
  void SetActiveSymbol(const std::string& text, BOOL) override { activeSymbol = text; }
  BOOL IsDefaultSystemPage(const std::string& name) const override { return name == defaultPage; }
  // An address without an entry gives an empty string. For the linked page tests that means the
  // symbol has no page of its own, and the address from GetSymbolUrlItem is used in its place.
  std::string ResolveLinkAddress(const std::string& link) override {
    auto it = links.find(link);
    return it == links.end() ? std::string() : it->second;
  }
  std::string GetSymbolUrlItem(const std::string&) override { return "page://[VESKA.RCFILE]\\Item.kvp?%LINK%"; }
  std::string ExpandUrlMacros(const std::string& address, const std::string& link) override {
    std::string out = address;
    const size_t at = out.find("%LINK%");
    if (at != std::string::npos) out.replace(at, 6, link);
    return out;
  }
  // Records the address and opens nothing, so the view under test stays on its document and the
  // test can go on examining its panes.
  CkvDoc* OpenPageURL(const std::string& address) override {
    opened.push_back(address);
    return nullptr;
  }
  std::string symbolBox;
  std::string activeSymbol;
  std::string defaultPage;
  std::map<std::string, std::string> links;
  std::vector<std::string> opened;
};

// A frame's tabs: modes, link group of each tab, and the frame's MultiSync.
struct FrameSpec {
  std::vector<int> modes;
  // May be shorter than modes: BuildPage gives a tab without an entry here the group -1, which
  // means unlinked.
  std::vector<int> groups;
  BOOL multiSync = FALSE;
};

class RoutingTest : public PageWindowTestBase {
 protected:
  // Puts the routed settings in place of the registered mode classes, then fills the stores and
  // makes the main frame. The pages are opened later by each test, since they are created from the
  // classes registered here.
  void SetUp() override {
    PageWindowTestBase::SetUp();
    for (size_t i = 0; i < std::size(kRoutedModes); ++i) {
      // The class registered until now has to be read before the next line replaces it. Entry i of
      // saved belongs to entry i of kRoutedModes, which TearDown relies on.
      saved.push_back(GetModeDataClass(GetModeDataClassTable(), kRoutedModes[i]));
      ASSERT_TRUE(RegisterModeDataClass(kRoutedModes[i], &kRoutedClasses[i]));
    }
    ASSERT_TRUE(stockMgr.Init());
    CQuoteStore::Clear();
    // The short name is the first four characters, so "2330.TW" is stored with "2330".
    for (const char* id : {"2330.TW", "2317.TW", "2454.TW"})
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, std::string(id).substr(0, 4), id), CStockAttr(id, 1, 1));
    ASSERT_TRUE(frame.colors.LoadScheme(0));
    ASSERT_TRUE(frame.Create(std::string(), "routing", WS_VISIBLE, CRect(0, 0, kWidth, kHeight), nullptr, 0));
  }
  void TearDown() override {
    // The view is a child of the main frame and works on doc, so it goes before the frame's window
    // is destroyed.
    view.reset();
    frame.DestroyWindow();
    // The lookup set by AddMessageWindows captures this fixture and is kept outside it, so it has
    // to be dropped here or the next test would call into a destroyed object.
    CPageRule::SetMessageWindowLookup(nullptr);
    messageWindows.clear();
    CStaticKey::ClearAll();
    CQuoteStore::Clear();
    stockMgr.Fini();
    // Runs to saved.size() and not to the length of kRoutedModes: when an assertion in SetUp stops
    // the loop early, TearDown still runs and puts back just the classes that were saved.
    for (size_t i = 0; i < saved.size(); ++i) RegisterModeDataClass(kRoutedModes[i], saved[i]);
    PageWindowTestBase::TearDown();
  }

  // A page of frames side by side; every tab's link group as given (-1 when none is given).
  static std::unique_ptr<CPageData> BuildPage(const std::vector<FrameSpec>& frames, const std::string& content) {
    std::vector<std::vector<int>> modes;
    for (const FrameSpec& spec : frames) modes.push_back(spec.modes);
    std::unique_ptr<CPageData> page = MakePage(modes);
    // Needs at least one frame, or this divides by zero. The division is whole, so a remainder of
    // kWidth stays unused at the right edge.
    const int width = kWidth / static_cast<int>(frames.size());
    for (size_t j = 0; j < frames.size(); ++j) {
      CMultiPaneDataSet* set = page->GetFrame(static_cast<int>(j));
      set->SetMultiSync(frames[j].multiSync);
      for (int t = 0; t < set->GetPaneCount(); ++t) {
        const int x = static_cast<int>(j) * width;
        // Frame j starts at j * width and ends 2 pixels before the next one, and each tab of a
        // frame gets the same rectangle.
        set->GetPane(t)->SetRect(CRect(x, 0, x + width - 2, kHeight));
        set->GetPane(t)->SetSyncID(t < static_cast<int>(frames[j].groups.size()) ? frames[j].groups[t] : -1);
      }
    }
    page->SetSize(CSize(kWidth, kHeight));
    page->SetContent(content);
    return page;
  }

  // Opens a document of these pages in a page window; adjust may change the set before it is opened, param
  // is applied before the first page is built.
  void OpenPages(std::vector<std::unique_ptr<CPageData>> pages,
                 const std::function<void(CMultiPageData&)>& adjust = nullptr, const std::string& param = {}) {
    CMultiPageData set;
    for (auto& page : pages) set.InsertPage(-1, std::move(page));
    set.SetActive(0);
    // The change has to be made before ReplacePageSet, so that the document and the view see flags
    // such as SyncSymbol or AssignTab from the start. Afterwards tests reach the pages through doc
    // and not through this local set.
    if (adjust) adjust(set);
    doc.ReplacePageSet(set);
    view = std::make_unique<CPageViewWnd>();
    ASSERT_TRUE(view->Create(std::string(), "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &frame, 1,
                             &doc));
    view->ApplyDocumentParam(param);
    ASSERT_TRUE(view->BuildPages());
  }
  // The standard page: frame 0 and 1 linked in group 1 (frame 1 has two tabs), frame 2 unlinked.
  void OpenThreeFrames(BOOL multiSync, const std::string& content = {}) {
    // The pages are pushed one by one because a vector of unique_ptr cannot be filled from a
    // braced list, which would have to copy them.
    std::vector<std::unique_ptr<CPageData>> pages;
    pages.push_back(BuildPage({{{PM_QUOTE}, {1}}, {{PM_NEWS, PM_SIGNAL}, {1, 1}, multiSync}, {{PM_QUOTE}, {-1}}},
                              content));
    OpenPages(std::move(pages));
  }

  // Reads the document's pane data and not the pane windows, so it also works for tabs and pages
  // that were never built. The indices must exist. The result is null when the pane's current
  // settings are of another class, and it belongs to the pane data, so it must not be kept past
  // the next OpenPages.
  RoutedMode* Mode(int page, int frameIndex, int tab) const {
    CPaneData* data = doc.GetMultiPageData()->GetPage(page)->GetFrame(frameIndex)->GetPane(tab);
    return dynamic_cast<RoutedMode*>(data->GetCurModeData());
  }
  // "?" when the pane's settings are not the routed mode's.
  std::string Symbol(int page, int frameIndex, int tab) const {
    RoutedMode* mode = Mode(page, frameIndex, tab);
    return mode != nullptr ? mode->symbol : "?";
  }
  // The symbols of the first page's tabs, frame by frame ("|" between frames).
  std::string Symbols() const {
    // On the standard page the text has the form "frame 0|tab 0,tab 1|frame 2". "S|S,|" therefore
    // means that frame 0 and the first tab of frame 1 have S, while the second tab of frame 1 and
    // frame 2 are empty.
    std::string out;
    CPageData* page = doc.GetMultiPageData()->GetPage(0);
    for (int j = 0; j < page->GetPaneCount(); ++j) {
      if (j > 0) out += "|";
      for (int t = 0; t < page->GetFrame(j)->GetPaneCount(); ++t) out += (t > 0 ? "," : "") + Symbol(0, j, t);
    }
    return out;
  }
  // The message carries a bare pointer into symbol, which is enough because SendMessage returns
  // after the handler has run. In these tests the result is 1 when the page itself took the symbol
  // and 0 when a linked page was opened for it.
  LRESULT SendSymbol(const std::string& symbol) {
    return view->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(symbol.c_str()), 0);
  }
  // An empty text is sent as none.
  LRESULT SendList(CListID* listId, const std::string& text) {
    return view->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(listId),
                             text.empty() ? 0 : reinterpret_cast<LPARAM>(text.c_str()));
  }
  // Every frame of the active page gets a message window the routing finds.
  void AddMessageWindows() {
    // The windows are made for the frames that exist now and are found by the frame's address, so
    // this has to be called after the page is opened, and again for another view.
    for (int j = 0; j < view->GetPaneFrameCount(); ++j) {
      auto window = std::make_unique<CWnd>();
      ASSERT_TRUE(window->Create(std::string(), std::string(), WS_CHILD, CRect(0, 0, 50, 50), view->GetPaneFrame(j), 1));
      messageWindows[view->GetPaneFrame(j)] = std::move(window);
    }
    CPageRule::SetMessageWindowLookup([this](const CPaneFrame* paneFrame) -> CWnd* {
      auto it = messageWindows.find(paneFrame);
      return it == messageWindows.end() ? nullptr : it->second.get();
    });
  }

  std::vector<const CModeDataClass*> saved;
  RoutingMainFrame frame;
  CkvDoc doc;
  // Declared after frame and doc, so it is destroyed before them even if TearDown did not release
  // it.
  std::unique_ptr<CPageViewWnd> view;
  std::map<const CPaneFrame*, std::unique_ptr<CWnd>> messageWindows;
};

// Frames 0 and 1 share group 1, so typing in either one reaches the other. Frame 2 has group -1
// and neither sends to them nor receives from them. Comparing the whole text of Symbols() also
// shows which tabs must stay empty.
TEST_F(RoutingTest, ATypedSymbolReachesTheActivePaneAndItsLinkGroup) {
  struct Row {
    const char* name;
    BOOL multiSync;
    int activeFrame;
    std::string expected;
  };
  // Frame 1's second tab is hidden: it follows only in a MultiSync frame (its settings take the symbol).
  const Row rows[] = {
      {"linked frames", FALSE, 0, "S|S,|"},
      {"linked MultiSync frame", TRUE, 0, "S|S,S|"},
      {"from the linked frame", FALSE, 1, "S|S,|"},
      {"unlinked active pane", FALSE, 2, "|,|S"},
  };
  for (const Row& row : rows) {
    OpenThreeFrames(row.multiSync);
    view->SetActiveFrame(row.activeFrame, TRUE);
    EXPECT_EQ(SendSymbol("S"), 1) << row.name;
    EXPECT_EQ(Symbols(), row.expected) << row.name;
    // The old view goes before the next row replaces the page set of the document it works on.
    view.reset();
  }
}

TEST_F(RoutingTest, AnnouncedSymbolsFollowTheLinkGroupOrBecomeTheFramesActiveSymbol) {
  OpenThreeFrames(TRUE);
  // The announcing pane is the shown tab of frame 1, while frame 0 is the active one, so source
  // and receiver are different frames of the same link group.
  CPaneWnd* source = view->GetPaneFrame(1)->GetCurPane();
  // The name given along is used in place of the symbol: the symbol box and the pane of frame 0
  // both get "TSMC" and not "2330.TW".
  view->SyncSymbol("2330.TW", source, FALSE, TRUE, "TSMC", 0);
  EXPECT_EQ(frame.symbolBox, "TSMC");
  // The source keeps its own symbol; the MultiSync frame's hidden tab is sent it but, not built yet, ignores it.
  EXPECT_EQ(Symbols(), "TSMC|,|");
  // RoutedMode::HasSymbol refuses "NOPE" for its first two letters.
  view->SyncSymbol("NOPE", source, FALSE, TRUE, std::string(), 0);
  EXPECT_EQ(Symbols(), "TSMC|,|") << "a symbol the active pane refuses goes nowhere";
  view->SyncSymbol("2317.TW", nullptr, TRUE, TRUE, std::string(), 0);
  EXPECT_EQ(frame.activeSymbol, "2317.TW");
  EXPECT_EQ(Symbols(), "TSMC|,|") << "set active: the frame sends it back as a typed symbol";
  // An empty symbol is dropped even when it is to be set active, so the frame keeps the symbol
  // from the call before.
  view->SyncSymbol(std::string(), nullptr, TRUE, TRUE, std::string(), 0);
  EXPECT_EQ(frame.activeSymbol, "2317.TW");
}

TEST_F(RoutingTest, ForcedAndBroadcastSymbols) {
  OpenThreeFrames(FALSE);
  // Frame 1 is linked with the active frame 0, so without the lock the typed "A" would reach it as
  // well.
  Mode(0, 1, 0)->locked = TRUE;
  SendSymbol("A");
  EXPECT_EQ(Symbols(), "A|,|") << "a locked pane keeps its symbol";
  view->ForceSymbol("B");
  EXPECT_EQ(Symbols(), "B|B,|") << "a forced symbol passes the lock";
  // The broadcast ignores link groups, which is why the unlinked frame 2 gets "C", but it respects
  // the lock, so frame 1 stays at "B". The hidden tab of frame 1 is not a current tab and stays
  // empty.
  view->SendMessage(WM_PAGE_BROADCAST_SYMBOL, reinterpret_cast<WPARAM>("C"), 0);
  EXPECT_EQ(Symbols(), "C|B,|C") << "every frame's current tab";
}

TEST_F(RoutingTest, SyncSymbolCarriesTheSymbolToThePagesOfTheSet) {
  // The same steps run with the flag off and on, so a difference on the other page can come from
  // SyncSymbol alone.
  for (const BOOL sync : {FALSE, TRUE}) {
    std::vector<std::unique_ptr<CPageData>> pages;
    pages.push_back(BuildPage({{{PM_QUOTE}, {1}}, {{PM_NEWS}, {-1}}}, {}));
    // The active pane of page 1 is in group 2, together with both tabs of frame 1. Frame 2 is
    // unlinked and shows that the symbol follows the group and does not go to the whole page.
    pages.push_back(BuildPage({{{PM_QUOTE}, {2}}, {{PM_NEWS, PM_SIGNAL}, {2, 2}}, {{PM_QUOTE}, {-1}}}, {}));
    OpenPages(std::move(pages), [&](CMultiPageData& set) { set.SetSyncSymbol(sync); });
    // This is the hidden tab of frame 1 on the page not yet built. It belongs to group 2, so the
    // lock is the one reason for it to stay empty.
    Mode(1, 1, 1)->locked = TRUE;
    SendSymbol("2330.TW");
    EXPECT_EQ(doc.GetMultiPageData()->GetCurrentSymbol(), sync ? "2330.TW" : "");
    // Page 1 was never shown: its pane data of the active pane's group take the symbol, locked ones excepted.
    EXPECT_EQ(Symbol(1, 0, 0), sync ? "2330.TW" : "");
    EXPECT_EQ(Symbol(1, 1, 0), sync ? "2330.TW" : "");
    EXPECT_EQ(Symbol(1, 1, 1), "");
    EXPECT_EQ(Symbol(1, 2, 0), "");
    // Switches to page 1, which builds it for the first time. Page 0 stays built, and the second
    // half of the test needs it in that state.
    view->SendMessage(WM_PAGE_TAB_CHANGED, 1, 0);
    std::string shown;
    // Asks the pane window and not the stored settings, to show that the symbol set in the data
    // before the page was built arrives on the screen.
    view->GetPaneFrame(0)->GetCurPane()->GetSymbol(shown);
    EXPECT_EQ(shown, sync ? "2330.TW" : "") << "shown when first built";
    // Page 0 is built and hidden now: its active frame's pane is sent the symbol.
    SendSymbol("2317.TW");
    // With the flag off, page 0 keeps the symbol typed while it was shown, since the second one
    // was typed on page 1.
    EXPECT_EQ(Symbol(0, 0, 0), sync ? "2317.TW" : "2330.TW");
    view.reset();
  }
}

TEST_F(RoutingTest, AComponentStocksPageTakesTheGroupOfTheSymbolAsItsList) {
  // Links the symbol IDX to the group "Semis" through the static key's V1 text. The symbol 2330.TW
  // has no such key in this test and so leads to no group.
  CStaticKey::Register(CStockAttr("IDX", 1, 2), "V1=Semis");
  std::vector<std::unique_ptr<CPageData>> pages;
  pages.push_back(BuildPage({{{PM_QUOTE}, {1}}}, {}));
  // The content text marks page 1 as the page that turns a symbol into its group's list. Page 0
  // before it and page 2 after it are plain pages, placed so that the test shows where the list
  // starts to count and how far it goes.
  pages.push_back(BuildPage({{{PM_QUOTE}, {-1}}}, "SyncType:componentstocks"));
  pages.push_back(BuildPage({{{PM_NEWS}, {-1}}}, {}));
  OpenPages(std::move(pages), [](CMultiPageData& set) { set.SetSyncSymbol(TRUE); });
  SendSymbol("2330.TW");
  EXPECT_FALSE(Mode(1, 0, 0)->hasList) << "a symbol without a group gives no list";
  SendSymbol("IDX");
  for (int page : {1, 2}) {
    EXPECT_EQ(Symbol(page, 0, 0), "IDX") << page;
    EXPECT_EQ(Mode(page, 0, 0)->list.GetType(), kListGroup) << page;
    EXPECT_EQ(Mode(page, 0, 0)->list.GetText(), "Semis") << page << ": the group's list stays for the pages after";
  }
  EXPECT_FALSE(Mode(0, 0, 0)->hasList) << "the pages before are not given it";
}

TEST_F(RoutingTest, AListChangeGivesTheListAndItsFirstSymbol) {
  OpenThreeFrames(FALSE);
  // "2317.TW" is the first entry, so it is the symbol sent to the active pane. The pane of frame 1
  // gets the list through group 1 but not the symbol, which is why Symbols() reads "2317.TW|,|".
  CListID list(kListSymbols, "2317.TW,2454.TW");
  EXPECT_EQ(SendList(&list, std::string()), 1);
  EXPECT_EQ(Mode(0, 0, 0)->list.GetText(), "2317.TW,2454.TW");
  EXPECT_EQ(Symbols(), "2317.TW|,|") << "the first symbol goes to the active pane";
  EXPECT_EQ(Mode(0, 1, 0)->list.GetText(), "2317.TW,2454.TW") << "the list follows the link group";
  EXPECT_FALSE(Mode(0, 2, 0)->hasList);

  // The empty list still replaces the old one. It has no first entry to send, so the pane keeps
  // the symbol it already had.
  CListID empty(kListSymbols, std::string());
  EXPECT_EQ(SendList(&empty, std::string()), 1);
  EXPECT_EQ(Mode(0, 0, 0)->list.GetText(), "");
  EXPECT_EQ(Symbol(0, 0, 0), "2317.TW") << "an empty list sends no symbol";
}

TEST_F(RoutingTest, TheDocumentParameterReachesThePanesOfItsPage) {
  struct Row {
    const char* name;
    std::string param;
    BOOL syncSymbol;
    BOOL inherit;
    std::string content;
    int page1Group;  // link group of page 1's active pane
    int activePage;
    std::vector<std::string> page0Params;  // frame 0 of page 0
    std::vector<std::string> page1Params;  // frame 0 and frame 1 (link group 4) of page 1
  };
  // The part from ";" on is commands and does not reach the panes: "2330.TW|;PageTab,1" arrives as
  // "2330.TW|". On page 1 a linked active pane passes the text to its own group, so with group 3
  // the frame of group 4 gets nothing, while with -1 both frames get it. When page 0 inherits, the
  // symbol after PG replaces the part before "|" and the rest stays: "x|L;PG,2454.TW|y" becomes
  // "2454.TW|L".
  const Row rows[] = {
      {"symbol to page 0", "2330.TW", FALSE, FALSE, "", 3, 0, {"2330.TW"}, {}},
      {"PageTab to a linked page", "2330.TW|;PageTab,1", FALSE, FALSE, "", 3, 1, {}, {"2330.TW|"}},
      {"PageTab to an unlinked page", "2330.TW|;PageTab,1", FALSE, FALSE, "", -1, 1, {}, {"2330.TW|", "2330.TW|"}},
      {"PageTab out of range", "2330.TW;PageTab,9", FALSE, FALSE, "", 3, 0, {"2330.TW"}, {}},
      {"every page with SyncSymbol", "2330.TW", TRUE, FALSE, "", 3, 0, {"2330.TW"}, {"2330.TW"}},
      {"inherited symbol", "x|L;PG,2454.TW|y", FALSE, TRUE, "", 3, 0, {"2454.TW|L"}, {}},
      {"inherited into an empty text", ";PG,2454.TW", FALSE, TRUE, "", 3, 0, {"2454.TW"}, {}},
      {"inherit off", "2330.TW;PG,2454.TW", FALSE, FALSE, "", 3, 0, {"2330.TW"}, {}},
      {"NoInitParam", "2330.TW", TRUE, FALSE, "SyncType:NoInitParam", 3, 0, {"2330.TW"}, {}},
      {"component stocks", "IDX", TRUE, FALSE, "SyncType:componentstocks", 3, 0, {"IDX"}, {"IDX|2,Semis"}},
  };
  CStaticKey::Register(CStockAttr("IDX", 1, 2), "V1=Semis");
  for (const Row& row : rows) {
    std::vector<std::unique_ptr<CPageData>> pages;
    pages.push_back(BuildPage({{{PM_QUOTE}, {-1}}}, {}));
    pages.push_back(BuildPage({{{PM_QUOTE}, {row.page1Group}}, {{PM_NEWS}, {4}}}, row.content));
    OpenPages(
        std::move(pages),
        [&](CMultiPageData& set) {
          set.SetSyncSymbol(row.syncSymbol);
          set.GetPage(0)->SetInherit(row.inherit);
        },
        row.param);
    EXPECT_EQ(view->GetActivePageIndex(), row.activePage) << row.name;
    EXPECT_EQ(doc.GetMultiPageData()->GetActive(), row.activePage) << row.name;
    EXPECT_EQ(Mode(0, 0, 0)->params, row.page0Params) << row.name;
    // Collects the texts of both frames of page 1 in frame order, so two entries where one is
    // expected would show that the text went beyond the link group.
    std::vector<std::string> page1;
    for (int j = 0; j < 2; ++j)
      for (const std::string& text : Mode(1, j, 0)->params) page1.push_back(text);
    EXPECT_EQ(page1, row.page1Params) << row.name;
    view.reset();
  }
}

TEST_F(RoutingTest, PaneTabChoosesTheTabOfTheFirstFrameThatAssignsTabs) {
  std::vector<std::unique_ptr<CPageData>> pages;
  pages.push_back(
      BuildPage({{{PM_QUOTE, PM_NEWS}, {}}, {{PM_QUOTE, PM_NEWS, PM_SIGNAL}, {}}, {{PM_QUOTE, PM_NEWS}, {}}}, {}));
  OpenPages(
      std::move(pages),
      [](CMultiPageData& set) {
        // Two frames assign tabs and frame 0 does not, so "PaneTab,2" has to skip frame 0, select
        // tab 2 in frame 1 and leave frame 2 at tab 0.
        set.GetPage(0)->GetFrame(1)->SetAssignTab(TRUE);
        set.GetPage(0)->GetFrame(2)->SetAssignTab(TRUE);
      },
      "2330.TW;PaneTab,2");
  CPageData* page = doc.GetMultiPageData()->GetPage(0);
  EXPECT_EQ(page->GetFrame(0)->GetActive(), 0);
  EXPECT_EQ(page->GetFrame(1)->GetActive(), 2);
  EXPECT_EQ(page->GetFrame(2)->GetActive(), 0);
  EXPECT_EQ(view->GetPaneFrame(1)->GetCurTab(), 2);
  // The chosen tab gets the parameter with the PaneTab command removed, so the tab must be
  // selected before the text is handed out.
  EXPECT_EQ(Mode(0, 1, 2)->params, std::vector<std::string>{"2330.TW"});
}

TEST_F(RoutingTest, APaneShowsItsSymbolToItsLinkGroupOnlyAsItsFramesCurrentTab) {
  OpenThreeFrames(FALSE);
  CPaneWnd* first = view->GetPaneFrame(0)->GetCurPane();
  CPaneWnd* hiddenTab = view->GetPaneFrame(1)->GetPane(1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(hiddenTab, nullptr);
  // Written straight into the settings, so no routing runs and the other panes are still empty
  // when the first row starts.
  Mode(0, 0, 0)->symbol = "2454.TW";
  const struct {
    CPaneWnd* pane;
    const char* symbol;
    const char* symbols;
  } rows[] = {
      // The linked frame's shown tab takes it; the unlinked frame and the pane itself keep theirs.
      {first, "2317.TW", "2454.TW|2317.TW,|"},
      // No symbol given: the pane's own.
      {first, "", "2454.TW|2454.TW,|"},
      // A tab that is not its frame's current one shows nothing.
      {hiddenTab, "2330.TW", "2454.TW|2454.TW,|"},
  };
  // The rows work on one page, one after the other, so each expected text includes what the rows
  // before it left behind. The last one equals the second because the hidden tab changes nothing.
  for (const auto& row : rows) {
    row.pane->ShowSymbolInPage(row.symbol);
    EXPECT_EQ(Symbols(), row.symbols) << row.symbol;
  }
}

TEST_F(RoutingTest, TheSymbolCodeIsTheSymbolTablesText112AsANumber) {
  CSymbolTableMgr* table = stockMgr.GetSymbolTableMgr();
  ASSERT_NE(table, nullptr);
  // Three different cases: a number in text 112, an empty text 112, which counts as found with the
  // code 0, and a number in text 111, which is not looked at. The symbol 9999.TW has no entry at
  // all.
  table->SetString("2330.TW", 112, "2330");
  table->SetString("2317.TW", 112, "");
  table->SetString("2454.TW", 111, "77");
  const struct {
    const char* symbol;
    BOOL found;
    int code;
  } rows[] = {{"2330.TW", TRUE, 2330}, {"2317.TW", TRUE, 0}, {"2454.TW", FALSE, 0}, {"9999.TW", FALSE, 0}};
  for (const auto& row : rows) {
    // Starts at -1, a value no row expects, so the check shows that the lookup writes 0 also when
    // it returns FALSE.
    int code = -1;
    EXPECT_EQ(CPaneWnd::LookUpSymbolCode(row.symbol, &code), row.found) << row.symbol;
    EXPECT_EQ(code, row.code) << row.symbol;
  }
}

TEST_F(RoutingTest, WarrantRulesRouteListsSymbolsAndUnderlyingsToTheirFrames) {
  // The V1 text of a warrant names its underlying, so 030001.TW leads to 2330.TW.
  CStaticKey::Register(CStockAttr("030001.TW", 1, 5), "V1=2330.TW");
  // In the content text each letter is followed by the number of its frame: lists go to frame 0,
  // symbols to frame 1 and underlyings to frame 2.
  OpenThreeFrames(FALSE, "Warrant:L-0,S-1,U-2");
  AddMessageWindows();
  CWnd* message = messageWindows[view->GetPaneFrame(0)].get();
  CPaneWnd* listPane = view->GetPaneFrame(0)->GetCurPane();
  // The active frame is not the list frame, so a list that arrives in frame 0 was sent there by
  // the rule and not by the ordinary routing to the active pane.
  view->SetActiveFrame(2, TRUE);
  struct Row {
    const char* name;
    int listType;
    std::string text;
    std::string frame0List;
    std::string messageText;
  };
  const std::string emptyText = LoadString(IDS_PAGE_RULE_EMPTY_LIST);
  const std::string noListName = LoadString(IDS_PAGE_RULE_NO_LIST_NAME);
  ASSERT_FALSE(emptyText.empty());
  ASSERT_FALSE(noListName.empty());
  // The rows run in order on the same page: the second one expects the "X" of the first to remain,
  // and the later ones switch the message on and off again.
  const Row rows[] = {
      {"list X to frame 0", kListSymbols, "X", "X", ""},
      {"another list type is consumed", kListGroup, "Y", "X", ""},
      {"an empty name covers frame 0", kListSymbols, "", "", emptyText},
      {"a real list uncovers it", kListSymbols, "Z", "Z", ""},
      {"the no-list name", kListSymbols, noListName, "", LoadString(IDS_PAGE_RULE_NO_LIST)},
      {"and a real list again", kListSymbols, "X", "X", ""},
  };
  for (const Row& row : rows) {
    CListID list(row.listType, "2330.TW");
    // The name sent along decides what frame 0 gets; the list's own text "2330.TW" shows up in no
    // row. The result 0 says that the rule took the list, also in the row where it gives it to no
    // frame.
    EXPECT_EQ(SendList(&list, row.text), 0) << row.name;
    EXPECT_EQ(Mode(0, 0, 0)->list.GetText(), row.frame0List) << row.name;
    EXPECT_EQ(message->GetWindowText(), row.messageText) << row.name;
    // The comparison with FALSE turns the BOOL into a bool, so it can be compared with the other
    // side even if the call returns a nonzero value other than 1.
    EXPECT_EQ(message->IsWindowVisible() != FALSE, !row.messageText.empty()) << row.name;
    EXPECT_EQ(listPane->IsWindowVisible() != FALSE, row.messageText.empty()) << row.name;
    EXPECT_FALSE(Mode(0, 2, 0)->hasList) << row.name << ": the active pane never gets the list";
  }
  view->SyncSymbol("030001.TW", view->GetActivePane(), FALSE, TRUE, std::string(), 0);
  EXPECT_EQ(Symbols(), "|030001.TW,|2330.TW") << "symbol to frame 1, its underlying to frame 2";
  EXPECT_EQ(frame.symbolBox, "") << "the rules take the symbol alone";
  view->SyncSymbol("2317.TW", view->GetActivePane(), FALSE, TRUE, std::string(), 0);
  EXPECT_EQ(Symbols(), "|2317.TW,|2330.TW") << "a symbol without an underlying leaves frame 2 as it is";

  // The pane gets the part between the "SortColumn:" in front and the "-IDs:" at the end, and that
  // part becomes the text of its list.
  view->SendSortToPage("SortColumn:sort:2330.TW,0,3,1;Idxs:1,0-IDs:2330.TW,2317.TW");
  EXPECT_EQ(Mode(0, 0, 0)->list.GetText(), "sort:2330.TW,0,3,1;Idxs:1,0") << "the sort reaches frame 0's pane";
}

// Without a lookup the routing takes each warrant frame's own message window: it covers the frame's working
// area, says why the list frame shows nothing (the pane hidden behind it, also after a new layout) and goes
// when a list comes; it draws its line centred in the frame's text colour on the frame's ground.
TEST_F(RoutingTest, AWarrantFramesOwnMessageWindowSaysWhyItsListShowsNothing) {
  OpenThreeFrames(FALSE, "Warrant:L-0,S-1,U-2");
  CPaneFrame* listFrame = view->GetPaneFrame(0);
  CMsgWnd* message = listFrame->GetMsgWnd();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->GetDlgCtrlID(), static_cast<int>(IDC_PANEFRAME_MSG));
  EXPECT_EQ(message->GetMsgOwner(), listFrame);
  EXPECT_FALSE(message->IsWindowVisible());
  CRect client;
  listFrame->GetClientRect(&client);
  CRect covered;
  message->GetClientRect(&covered);
  // The border takes 2 pixels on each side, so width and height are both 4 smaller than the
  // frame's.
  EXPECT_EQ(covered.Size(), CSize(client.Width() - 4, client.Height() - 4)) << "the working area, inside the border";
  ASSERT_FALSE(covered.IsRectEmpty());
  CPaneWnd* listPane = listFrame->GetCurPane();
  view->SetActiveFrame(2, TRUE);

  const std::string emptyText = LoadString(IDS_PAGE_RULE_EMPTY_LIST);
  CListID list(kListSymbols, "2330.TW");
  // SendList passes an empty text as a null pointer, and the rule treats that as a list without a
  // name, although the list itself has a symbol.
  EXPECT_EQ(SendList(&list, ""), 0);
  EXPECT_EQ(message->GetText(), emptyText);
  EXPECT_TRUE(message->IsMsgShown());
  EXPECT_TRUE(message->IsWindowVisible());
  // The layout places the frame's panes anew. The pane has to stay hidden here, or it would come
  // up over the message although no list has arrived.
  listFrame->RecalcLayout();
  EXPECT_FALSE(listPane->IsWindowVisible()) << "a new layout keeps the pane behind the line";

  // What it draws: the frame's ground, and the line in the frame's text colour at the middle only.
  ASSERT_TRUE(CFontMgr2::Init());
  const COLORREF back = frame.colors.GetColor(kColorFrameBack);
  const COLORREF ink = frame.colors.GetColor(kColorFrameText);
  // With equal colours the counts below could not tell the text from its ground.
  ASSERT_NE(back, ink);
  auto draw = [&](CDC* dc) { message->DrawMsg(dc); };
  const CRect middle(0, covered.Height() / 2 - 8, covered.Width(), covered.Height() / 2 + 8);
  // How many pixels the letters cover depends on the font, so it is enough that there are some.
  // The top strip must be ground throughout and is counted exactly: the width times 10 rows.
  EXPECT_GT(CountPaintedColour(message, middle, ink, draw), 0);
  EXPECT_EQ(CountPaintedColour(message, CRect(0, 0, covered.Width(), 10), back, draw), covered.Width() * 10);
  // Printed, the frame is its border and the line.
  auto print = [&](CDC* dc) {
    // Fills the surface with a colour of its own first, so a pixel that PrintFrame leaves out is
    // not counted as the frame's ground.
    dc->FillSolidRect(client, RGB(1, 2, 3));
    listFrame->PrintFrame(dc, 1, 0, 0);
  };
  const CRect printedMiddle(2, client.Height() / 2 - 8, client.Width() - 2, client.Height() / 2 + 8);
  EXPECT_GT(CountPaintedColour(listFrame, printedMiddle, ink, print), 0);
  // The strip leaves out the 2 pixel border and runs from row 2 to row 10, so it is client.Width()
  // - 4 wide and 8 high.
  EXPECT_EQ(CountPaintedColour(listFrame, CRect(2, 2, client.Width() - 2, 10), back, print), (client.Width() - 4) * 8);
  // An empty line is the ground alone.
  message->SetText(std::string());
  EXPECT_EQ(CountPaintedColour(message, covered, back, draw), covered.Width() * covered.Height());
  // Puts the line back, so the empty text checked after the next list is the result of the routing
  // and not of the step above.
  message->SetText(emptyText);

  EXPECT_EQ(SendList(&list, "X"), 0);
  EXPECT_EQ(message->GetText(), "");
  EXPECT_FALSE(message->IsMsgShown());
  EXPECT_FALSE(message->IsWindowVisible());
  EXPECT_TRUE(listPane->IsWindowVisible());
  // Every frame of a warrant page has its own.
  EXPECT_NE(view->GetPaneFrame(2)->GetMsgWnd(), nullptr);
  EXPECT_NE(view->GetPaneFrame(2)->GetMsgWnd(), message);
}

// Outside a main frame there are no colours: the window draws nothing.
TEST(MsgWndTest, WithoutAFramesColoursNothingIsDrawn) {
  CMsgWnd message;
  ASSERT_TRUE(message.Create(std::string(), std::string(), WS_VISIBLE, CRect(0, 0, 120, 40), nullptr, IDC_PANEFRAME_MSG));
  message.SetText("nothing to show");
  constexpr COLORREF kUntouched = RGB(1, 2, 3);
  auto draw = [&](CDC* dc) {
    // The whole surface gets the test colour first, and finding all 120 * 40 pixels of it
    // afterwards proves that nothing was painted over.
    dc->FillSolidRect(CRect(0, 0, 120, 40), kUntouched);
    message.DrawMsg(dc);
  };
  EXPECT_EQ(CountPaintedColour(&message, CRect(0, 0, 120, 40), kUntouched, draw), 120 * 40);
  // A missing device context has to be accepted as well; the test passes here if the call simply
  // returns.
  message.DrawMsg(nullptr);
  message.DestroyWindow();
}

TEST_F(RoutingTest, ASortRuleStoresTheOrderInTheQuoteSettingsOfATabNotBuiltYet) {
  // Here every pane keeps real quote-table settings for the quote mode; frame 0's second tab is never shown.
  ASSERT_TRUE(RegisterModeDataClass(PM_QUOTE, GetQuoteModeDataClass()));
  std::vector<std::unique_ptr<CPageData>> pages;
  // The shown tab has the news mode with the routed settings and the hidden one the quote mode, so
  // the test can watch the text sent to the first and the order stored in the second.
  pages.push_back(BuildPage({{{PM_NEWS, PM_QUOTE}, {-1, -1}}}, "Warrant:L-0"));
  OpenPages(std::move(pages));
  CMultiPaneDataSet* tabs = doc.GetMultiPageData()->GetPage(0)->GetFrame(0);
  auto* quote = dynamic_cast<CQuoteModeData*>(tabs->GetPane(1)->GetModeData(PM_QUOTE));
  auto* shownQuote = dynamic_cast<CQuoteModeData*>(tabs->GetPane(0)->GetModeData(PM_QUOTE));
  ASSERT_NE(quote, nullptr);
  ASSERT_NE(shownQuote, nullptr);
  CPaneWnd* hidden = view->GetPaneFrame(0)->GetPane(1);
  // The test depends on this state: the order is written into the settings only while the tab is
  // not built, whether its window is missing or just not ready.
  ASSERT_TRUE(hidden == nullptr || !hidden->IsReady());
  ASSERT_TRUE(view->GetPaneFrame(0)->GetPane(0)->IsReady());

  struct Row {
    const char* name;
    std::string text;
    bool sentToShownTab;
    std::string symbol;
    int screenStart;
    int column;
    int ascending;
    std::vector<UINT> rows;
  };
  // Before each row: symbol 2454.TW, screen start 2, column 6, descending, row order {9}.
  const std::vector<UINT> before = {9};
  // The fields after "sort:" are symbol, screen start, column and ascending flag, and Idxs lists
  // the row order. The first row thus gives 2330.TW, start 5, column 3, ascending 1 and the order
  // {1, 0}. Without a usable index list none of the fields is taken over, not even the symbol.
  const Row rows[] = {
      {"full text", "sort:2330.TW,5,3,1;Idxs:1,0", true, "2330.TW", 5, 3, 1, {1, 0}},
      {"-1 keeps the current values", "sort:2317.TW,-1,-1,-1;Idxs:4", true, "2317.TW", 2, 6, 0, {4}},
      // No "," after the screen start: it and the column keep -1 and the text is not shortened, so the
      // ascending flag is read from the same place.
      {"missing separators", "sort:2317.TW,1;Idxs:3", true, "2317.TW", 2, 6, 1, {3}},
      {"empty and negative indices name no row", "sort:2317.TW,0,2,1;Idxs:2,,-1,5", true, "2317.TW", 0, 2, 1, {2, 5}},
      {"an empty index list changes nothing", "sort:2317.TW,1,2,1;Idxs:", true, "2454.TW", 2, 6, 0, before},
      {"no index list changes nothing", "sort:2317.TW,1,2,1;", true, "2454.TW", 2, 6, 0, before},
      {"a text without sort:", "sorted:2317.TW,1,2,1;Idxs:1", false, "2454.TW", 2, 6, 0, before},
  };
  for (const Row& row : rows) {
    // Each row starts from the same settings, so a value that was kept can be told from one left
    // by the row before.
    ASSERT_TRUE(quote->SetSymbolID("2454.TW", TRUE, 0));
    quote->SetScreenStart(2);
    quote->SetSort(6, 0);
    quote->SetSortIdx(before);
    quote->SetSortIdxInList(before);
    // Clears the shown tab's list too; otherwise the row whose text is not sent would still find
    // the text of an earlier row.
    Mode(0, 0, 0)->SetListID(CListID());
    CListID list(kListSymbols, "2330.TW,2317.TW");
    EXPECT_EQ(SendList(&list, row.text), 0) << row.name;
    std::string symbol;
    quote->GetSymbolID(symbol);
    EXPECT_EQ(symbol, row.symbol) << row.name;
    EXPECT_EQ(quote->GetScreenStart(), row.screenStart) << row.name;
    EXPECT_EQ(quote->GetSortColumn(), row.column) << row.name;
    EXPECT_EQ(quote->GetAscending(), row.ascending) << row.name;
    EXPECT_EQ(quote->GetSortIdx(), row.rows) << row.name;
    EXPECT_EQ(quote->GetSortIdxInList(), row.rows) << row.name;
    EXPECT_EQ(Mode(0, 0, 0)->list.GetText(), row.sentToShownTab ? row.text : "") << row.name;
    EXPECT_TRUE(shownQuote->GetSortIdx().empty()) << row.name << ": a built tab is sent the text instead";
  }
}

TEST_F(RoutingTest, WithoutAMessageWindowTheRuleFramesPaneGetsAnEmptySymbolList) {
  OpenThreeFrames(FALSE, "Warrant_HK:L-1,S-0");
  // A warrant frame makes its own message window; here the lookup says the frame has none.
  CPageRule::SetMessageWindowLookup([](const CPaneFrame*) -> CWnd* { return nullptr; });
  CListID list(kListSymbols, "2330.TW");
  // Gives the pane a list of another type with a text first, so the empty symbol list found
  // afterwards must have been put there by the rule.
  Mode(0, 1, 0)->SetListID(CListID(kListUser, "ID_1"));
  EXPECT_EQ(SendList(&list, "X"), 0);
  EXPECT_EQ(Mode(0, 1, 0)->list.GetType(), kListSymbols);
  EXPECT_EQ(Mode(0, 1, 0)->list.GetText(), "");
  EXPECT_FALSE(Mode(0, 0, 0)->hasList);
}

// A reload marks the address so the history replaces its entry, adding a "?" only when the address has none.
TEST_F(RoutingTest, AReloadOpensTheAddressAgainWithOneQuestionMarkAndLeavesTheDocumentUnmodified) {
  // The mark is appended after a "?". An address that already has one gets no second, and an empty
  // address stays empty instead of becoming a mark alone.
  const struct {
    const char* address;
    const char* reloaded;
  } kRows[] = {{"page://Stock.kvp", "page://Stock.kvp?;ReplaceCurNav"},
               {"page://Stock.kvp?2330.TW", "page://Stock.kvp?2330.TW;ReplaceCurNav"},
               {"", ""}};
  for (const auto& row : kRows) EXPECT_EQ(CPageViewWnd::ReloadAddressOf(row.address), row.reloaded) << row.address;

  OpenThreeFrames(FALSE);
  CPageURL url;
  ASSERT_TRUE(url.Parse("page://Stock.kvp?2330.TW"));
  doc.SetPageURL(url);
  // Marks the document as modified, so the level 0 at the end is the work of the reload and not
  // the starting value.
  doc.SetModifiedLevel(2, FALSE, FALSE);
  view->SendMessage(WM_COMMAND, ID_PAGE_RELOAD_SYSTEM, 0);
  ASSERT_EQ(frame.opened.size(), 1u);
  // The document's own address is compared after the reload, so this also requires that the mark
  // was written back into it.
  EXPECT_EQ(frame.opened[0], doc.GetPageURL().GetText());
  EXPECT_NE(frame.opened[0].find(";ReplaceCurNav"), std::string::npos) << frame.opened[0];
  EXPECT_EQ(std::count(frame.opened[0].begin(), frame.opened[0].end(), '?'), 1) << frame.opened[0];
  EXPECT_EQ(doc.GetModifiedLevel(), 0);
}

// 6199 gives every tab of the set the system fonts, the tabs not shown too.
TEST_F(RoutingTest, SystemFontsReachEveryTabOfTheSet) {
  std::string oldText;
  std::string oldDigit;
  // The system parameters are shared by the whole process, so the old faces and size are kept here
  // and put back at the end for the tests that follow.
  g_pSysParam->GetDefaultFontFacesOf(oldText, oldDigit);
  const int oldSize = g_pSysParam->GetDefaultFont();
  g_pSysParam->SetDefaultFontFaces("SysText", "SysDigit");
  g_pSysParam->SetDefaultFont(14);
  OpenThreeFrames(FALSE);
  // Names the four tabs of the standard page; {1, 1} is the one that is not shown.
  const std::vector<std::pair<int, int>> tabs = {{0, 0}, {1, 0}, {1, 1}, {2, 0}};
  for (auto [f, t] : tabs) {
    ASSERT_NE(Mode(0, f, t), nullptr);
    // Face and size start out different from the system's, so finding the system's values later
    // proves that the command set them.
    Mode(0, f, t)->SetTextFontFace("Other");
    Mode(0, f, t)->SetFontSize(9);
  }
  view->SendMessage(WM_COMMAND, ID_PAGE_DEFAULT_FONTS, 0);
  for (auto [f, t] : tabs) {
    EXPECT_EQ(Mode(0, f, t)->GetTextFontFace(), "SysText") << f << "," << t;
    EXPECT_EQ(Mode(0, f, t)->GetDigitFontFace(), "SysDigit") << f << "," << t;
    EXPECT_EQ(Mode(0, f, t)->GetFontSize(), 14) << f << "," << t;
  }
  g_pSysParam->SetDefaultFontFaces(oldText, oldDigit);
  g_pSysParam->SetDefaultFont(oldSize);
}

}  // namespace

// A page document opened from a system page of a temporary store.
class LinkedPageTest : public RoutingTest {
 protected:
  void SetUp() override {
    // The base makes the windows and stores first; the folders then have to be in place before
    // OpenSystemPage writes and opens its file.
    RoutingTest::SetUp();
    SetDataFolder(dir.Path());
    ASSERT_TRUE(CConfig::SetBaseFolder(dir.Path()));
    std::filesystem::create_directories(dir.Path() + "/System");
    kvRcSetSysFilePath(dir.Path() + "/System");
    kvRcSetUserPath(CConfig::GetUserDataPath());
    ResetTempFileStore("TW");
  }
  void TearDown() override {
    // Runs first so that the view is gone while the paths still point to the temporary folder. The
    // database is removed before the data folder is reset for the same reason.
    RoutingTest::TearDown();
    kvRcSetSysFilePath(std::string());
    kvRcSetUserPath(std::string());
    SaveTempFileToSQLite::GetInstance().RemoveDatabase();
    SetDataFolder("");
  }
  // The standard three frames saved as the system page Stock.kvp and opened from there.
  void OpenSystemPage() {
    CMultiPageData set;
    set.InsertPage(-1, BuildPage({{{PM_QUOTE}, {1}}, {{PM_NEWS, PM_SIGNAL}, {1, 1}}, {{PM_QUOTE}, {-1}}}, {}));
    std::string text;
    ASSERT_TRUE(CkvDoc::WritePageSetText(set, text));
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the document opens it. Binary mode keeps the line ends exactly as
    // WritePageSetText made them.
    std::ofstream(dir.Path() + "/System/Stock.kvp", std::ios::binary) << text;
    ASSERT_TRUE(doc.OnOpenDocument("page://[VESKA.RCFILE]\\Stock.kvp"));
    // The routed settings keep nothing in the file: each pane gets fresh ones.
    CPageData* page = doc.GetActivePageData();
    // Has to run before the view is built, since Mode and the routing expect each pane to have
    // current settings. Panes that already have some are left alone.
    for (int j = 0; j < page->GetPaneCount(); ++j)
      for (const auto& data : page->GetFrame(j)->GetPanes())
        if (data->GetCurModeData() == nullptr)
          data->AddModeData(std::make_unique<RoutedMode>(data->GetModeNo()), data->GetModeNo());
    view = std::make_unique<CPageViewWnd>();
    ASSERT_TRUE(view->Create(std::string(), "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &frame, 1,
                             &doc));
    ASSERT_TRUE(view->BuildPages());
  }
  // The symbols the current tabs show, frame by frame.
  std::string Shown() const {
    // Unlike Symbols(), this asks the pane windows of the page in view. It needs a current pane in
    // each frame.
    std::string out;
    for (int j = 0; j < view->GetPaneFrameCount(); ++j) {
      std::string symbol;
      view->GetPaneFrame(j)->GetCurPane()->GetSymbol(symbol);
      out += (j > 0 ? "|" : "") + symbol;
    }
    return out;
  }
  TempFolder dir;
};

TEST_F(LinkedPageTest, ADefaultPageOfTheSystemOpensTheLinkedPageAndKeepsItsPanes) {
  OpenSystemPage();
  // One of the two symbols has a link and the other has none, so the two sends below take the two
  // different ways to an address.
  frame.links["2330.TW"] = "page://[VESKA.RCFILE]\\Linked.kvp";
  frame.defaultPage = "Stock.kvp";
  EXPECT_EQ(SendSymbol("2330.TW"), 0);
  EXPECT_EQ(SendSymbol("2454.TW"), 0);
  const std::vector<std::string> typed = {"page://[VESKA.RCFILE]\\Linked.kvp",
                                          "page://[VESKA.RCFILE]\\Item.kvp?2454.TW"};
  EXPECT_EQ(frame.opened, typed) << "the frame's link, else the configuration's item for the symbol";
  EXPECT_EQ(Shown(), "||");

  CListID list(kListSymbols, "2317.TW,2454.TW");
  EXPECT_EQ(SendList(&list, std::string()), 0);
  // The link put into the item address is the first symbol, a "|" and then the list as text, so
  // the opened page receives both.
  EXPECT_EQ(frame.opened.back(), "page://[VESKA.RCFILE]\\Item.kvp?2317.TW|5,2317.TW,2454.TW");
  std::string shownList;
  view->GetPaneFrame(0)->GetCurPane()->GetListIDString(shownList);
  EXPECT_EQ(shownList, "2317.TW,2454.TW") << "the active pane had the list first";
  EXPECT_EQ(Shown(), "||") << "but not its first symbol";

  // The open page is no longer the default one, so the same symbol that opened a link before is
  // now routed inside the page: the result is 1, the count of opened addresses stays at 3, and
  // frames 0 and 1 show the symbol through their group.
  frame.defaultPage = "Other.kvp";
  EXPECT_EQ(SendSymbol("2330.TW"), 1);
  EXPECT_EQ(frame.opened.size(), 3u);
  EXPECT_EQ(Shown(), "2330.TW|2330.TW|");
}
