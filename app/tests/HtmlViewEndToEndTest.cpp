// Web pages in the demo: the login's HTML server is the simulated market's page server, which the program
// starts on loopback. A page of it opens in a page document of the main frame logged in as the demo, in a
// real browser engine (offscreen, no sandbox, no GPU); the page subscribes its quotes through the script
// bridge and redraws them at every quote change the program tells it of; the program's style sheet reaches it
// once it asked for it. The same page reached under another host name gets no bridge.

#include <gtest/gtest.h>

#include <json/json.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <vector>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "controls/NUXSymbolComboBox.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "platform/ui/AnimateCtrl.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/login/KvsConstants.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/SymbolAddDlg.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/SymbolSearchDlg.h"
#include "ext/base/SingleDBChecker.h"
#include "config/SysParam.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/DlgControls.h"
#include "platform/core/Registry.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/testing/ResponderScope.h"
#include "sim/market/SimHtmlData.h"
#include "util/DLProgressDlg.h"
#include "util/DownloadConstants.h"
#include "web/DownloadTarget.h"
#include "ext/symbols/FieldNumbers.h"
#include "data/StockMgr.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "frame/MainFrame.h"
#include "frame/ZRPaneManager.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneMessages.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoProgram.h"
#include "tick/F10QuickWatchWnd.h"
#include "tick/TickPaneWnd.h"
#include "app/tests/HtmlPageScript.h"
#include "app/tests/SymbolListPick.h"
#include "app/tests/TickPageOpen.h"
#include "web/BaseAttrWnd.h"
#include "web/CookieJar.h"
#include "web/F10ProfileView.h"
#include "web/F10QuoteWnd.h"
#include "web/TickF10ProfileView.h"
#include "web/HtmlViewServices.h"
#include "web/HtmlViewWnd.h"
#include "web/RedirectUrlWnd.h"
#include "web/ProfileLink.h"
#include "web/WebConstants.h"

namespace {

const bool kEngineSettings = SetTestBrowserEngine();

// How long the engine may take to start and load a page on a loaded machine; each wait ends at its event.
constexpr DWORD kPageWaitMs = 60000;

class HtmlViewEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kEngineSettings);
    frame_ = program_.StartLoggedIn();
    ASSERT_NE(frame_, nullptr);
  }

  // Opens the address in the frame's active workspace and answers the HTML view that shows it.
  CHtmlViewWnd* Open(const std::string& address) {
    if (!frame_->OpenPageURL(address, 0)) return nullptr;
    CkvView* view = frame_->GetActiveView();
    return view != nullptr ? dynamic_cast<CHtmlViewWnd*>(view->GetContentWnd()) : nullptr;
  }

  // The text of a script run in the page; the answer of a bridge call the page makes.
  static std::string Eval(CHtmlViewWnd* view, const std::string& script) {
    return HtmlPageEval(view, script, kPageWaitMs);
  }
  static std::string Ask(CHtmlViewWnd* view, const std::string& call) { return HtmlPageAsk(view, call, kPageWaitMs); }

  static bool WaitForScript(CHtmlViewWnd* view, const std::string& script, const std::string& expected) {
    return PumpMessagesUntil(
        [&] {
          HQTestAdvance(200);
          return Eval(view, script) == expected;
        },
        kPageWaitMs);
  }

  // A page of the trusted server that runs no script of its own (the server answers no such page), once the
  // page has the bridge; null when it did not open or got none.
  CHtmlViewWnd* OpenBarePage() {
    CHtmlViewWnd* view = Open("http://[VESKA.HTMLSERVER]/VESKAWeb/no-such-page.htm");
    if (view == nullptr || !WaitForScript(view, "typeof (window.external && window.external.GetAppValue)", "function"))
      return nullptr;
    return view;
  }

  // The company profile the active workspace shows once it shows one; null when none came.
  CF10ProfileView* WaitForProfileView() {
    CF10ProfileView* view = nullptr;
    PumpMessagesUntil(
        [&] {
          CkvView* active = frame_->GetActiveView();
          view = active != nullptr ? dynamic_cast<CF10ProfileView*>(active->GetContentWnd()) : nullptr;
          return view != nullptr;
        },
        kPageWaitMs);
    return view;
  }

  DemoProgram program_{"html-view"};
  CMainFrame* frame_ = nullptr;
};

TEST_F(HtmlViewEndToEndTest, TheQuotePageSubscribesThroughTheBridgeAndFollowsTheSimulatedTrades) {
  CHtmlViewWnd* view = Open("http://[VESKA.HTMLSERVER]/VESKAWeb/quote.htm?ids=2330.TW,2317.TW");
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->GetHtmlCtrl(), nullptr) << "the workspace lends its HTML control";

  // The page subscribed its ids through window.external once loaded.
  ASSERT_TRUE(PumpMessagesUntil([&] { return view->PageQuotes().HasQuoteList() != FALSE; }, kPageWaitMs));
  EXPECT_EQ(view->PageQuotes().GetQuoteListText(), "2330.TW,2317.TW");
  std::string answer;
  ASSERT_TRUE(view->ReadQuoteJson(R"({"ReadQuote":{"IDS":"2330.TW,9999.TW","Field":"F48"}})", answer));
  Json::Value quotes;
  std::istringstream in(answer);
  ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &quotes, nullptr)) << answer;
  CStockKey* store = nullptr;
  ASSERT_TRUE(g_pStockMgr->CreateStockKey("2330.TW", &store, 1));
  const std::unique_ptr<CStockKey> storeKey(store);
  std::string price;
  storeKey->GetFieldString(kFieldLast, price, 0);
  EXPECT_FALSE(price.empty());
  EXPECT_EQ(quotes["2330.TW"][0].asString(), price) << "the quote store's text";
  EXPECT_FALSE(quotes.isMember("9999.TW"));

  // A quote change reaches the page's OnSymbolQuoteChange, which reads the quotes again and shows the price.
  Eval(view, "window.vkSeen = 0; var vkOld = OnSymbolQuoteChange;"
             "OnSymbolQuoteChange = function(s, t, x) { window.vkSeen++; return vkOld(s, t, x); }; 'ok'");
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        HQTestAdvance(500);
        return Eval(view, "String(window.vkSeen > 0)") == "true";
      },
      kPageWaitMs));
  EXPECT_TRUE(WaitForScript(view, "document.querySelector('tr[data-id=\"2330.TW\"]').cells[2].textContent !== '--' ? 'shown' : 'none'",
                            "shown"));

  // The page asked for the program's style sheet at its load: it holds the view's text.
  EXPECT_TRUE(view->IsCssEnabled());
  EXPECT_EQ(Eval(view, "document.getElementById('vkcss').textContent"), view->GetCss());

  // The document took the page's title and its address on the login's HTML server.
  CkvDoc* doc = frame_->GetActiveDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(PumpMessagesUntil([&] { return doc->GetTitle() == "即時報價"; }, kPageWaitMs)) << doc->GetTitle();
  EXPECT_NE(view->GetPageUrl().find("[VESKA.HTMLSERVER]/VESKAWeb/quote.htm"), std::string::npos)
      << view->GetPageUrl();

  // The loaded page left the frame's busy icon still; the view's load progress turns it while the reported
  // maximum is above 0 and not below the progress, and a completed document stops it.
  CAnimateCtrl* busy = frame_->GetStatusAnimation();
  ASSERT_NE(busy, nullptr);
  EXPECT_FALSE(busy->IsPlaying());
  struct ProgressCase {
    int progress;
    int maximum;
    bool plays;
  };
  for (const ProgressCase& c : {ProgressCase{30, 100, true}, ProgressCase{101, 100, false},
                                ProgressCase{100, 100, true}, ProgressCase{0, 0, false}}) {
    view->OnProgressChange(c.progress, c.maximum);
    EXPECT_EQ(busy->IsPlaying() != FALSE, c.plays) << c.progress << " of " << c.maximum;
  }
  view->OnProgressChange(30, 100);
  view->OnDocumentComplete(view->GetPageUrl());
  EXPECT_FALSE(busy->IsPlaying()) << "the document completed";
}

TEST_F(HtmlViewEndToEndTest, TheSymbolPageSetsTheContextAndTheNextSymbolCommandOpensItsNeighbour) {
  CHtmlViewWnd* view = Open("http://[VESKA.HTMLSERVER]/VESKAWeb/baseinfo.htm?a=TW&s=2330.TW&m=0001");
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !view->GetNextSymbol().empty(); }, kPageWaitMs));
  EXPECT_EQ(view->GetSymbolID(), "2330.TW");
  const std::string next = view->GetNextSymbol();
  EXPECT_FALSE(view->GetPrevSymbol().empty());
  // The next-symbol command opens the neighbour's page from the configured symbol page (URL item 4).
  view->SendMessage(WM_COMMAND, 6205, 0);
  EXPECT_TRUE(PumpMessagesUntil([&] { return view->GetSymbolID() == next && view->GetNextSymbol() != next; },
                                kPageWaitMs))
      << view->GetSymbolID();
  EXPECT_NE(view->GetHtmlCtrl()->GetUrl().find("s=" + next), std::string::npos) << view->GetHtmlCtrl()->GetUrl();
}

// The demo trusts "localhost" too; here only the address the page server listens on is trusted.
class HtmlViewUntrustedHostTest : public HtmlViewEndToEndTest {
 protected:
  void SetUp() override {
    const std::filesystem::path ini = program_.Install() / "kv.ini";
    std::ifstream in(ini, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const std::string demoHosts = "TrustedHosts=127.0.0.1,localhost";
    const std::size_t at = text.find(demoHosts);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, demoHosts.size(), "TrustedHosts=127.0.0.1");
    std::ofstream(ini, std::ios::binary | std::ios::trunc) << text;
    HtmlViewEndToEndTest::SetUp();
  }
};

TEST_F(HtmlViewUntrustedHostTest, TheSamePageUnderAnotherHostNameGetsNoBridge) {
  char host[260] = {};
  ASSERT_TRUE(KVSGetHtmlHost(host, sizeof(host)));
  const std::string server = host;
  const std::string port = server.substr(server.find(':') + 1);
  CHtmlViewWnd* view = Open("http://localhost:" + port + "/VESKAWeb/quote.htm?ids=2330.TW");
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitForScript(view, "document.getElementById('vknote') ? document.getElementById('vknote').textContent : ''",
                            "此頁面的即時資料只在看盤程式內顯示"));
  EXPECT_EQ(Eval(view, "typeof (window.external && window.external.SubscribeQuotesJson)"), "undefined");
  EXPECT_FALSE(view->PageQuotes().HasQuoteList());
  EXPECT_FALSE(view->IsCssEnabled());
}

TEST_F(HtmlViewEndToEndTest, AnOldServerLinkOpensThePageTheMapNamesAndSetsTheGroupCookie) {
  CHtmlViewWnd* view = Open("http://[VESKA.HTMLSERVER]/Web/default.aspx?a=quote&b=2317.tw");
  ASSERT_NE(view, nullptr);
  // The map was loaded at the first old link and asked with the link's values in capitals.
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return view->GetHtmlCtrl()->GetUrl().find("/VESKAWeb/quote.htm?ids=2317.TW") != std::string::npos; },
      kPageWaitMs))
      << view->GetHtmlCtrl()->GetUrl();
  CRedirectUrlWnd* map = program_.FrameMgr()->GetRedirectWnd();
  ASSERT_NE(map, nullptr);
  EXPECT_NE(map->GetRedirectUrl().find("/z/xz/pagemapjsonzr.xwnhtm?App="), std::string::npos) << map->GetRedirectUrl();
  std::string group;
  EXPECT_TRUE(InternetGetCookieA(view->GetHtmlCtrl()->GetUrl(), "VeskaGroup", group));
  EXPECT_EQ(group, "QUOTE") << "a link of several parameters names the group";
  CZRPaneManager* panes = frame_->GetDockingPaneManager();
  ASSERT_NE(panes, nullptr);
  EXPECT_TRUE(panes->IsPaneShown(IDP_ZR_HELP_PANE)) << "the map's page comes with the help pane (hMenu 1)";
  // A menu the page hands over that holds nothing the panel can show: the pane goes and the document shows none.
  ASSERT_TRUE(PumpMessagesUntil([&] { return view->PageQuotes().HasQuoteList() != FALSE; }, kPageWaitMs));
  Ask(view, "window.external.SetMenuXml('<Menu></Menu>')");
  EXPECT_FALSE(panes->IsPaneShown(IDP_ZR_HELP_PANE));
  EXPECT_FALSE(frame_->GetActiveDocument()->IsHelp());
  panes->ShowPane(IDP_ZR_HELP_PANE);

  // A page the map names without the help pane (hMenu 0) hides it.
  view->NavigatePage("http://[VESKA.HTMLSERVER]/Web/default.aspx?a=warrant&b=2330.TW");
  EXPECT_TRUE(PumpMessagesUntil(
      [&] { return view->GetHtmlCtrl()->GetUrl().find("/VESKAWeb/warrant.htm?s=2330.TW") != std::string::npos; },
      kPageWaitMs))
      << view->GetHtmlCtrl()->GetUrl();
  EXPECT_FALSE(panes->IsPaneShown(IDP_ZR_HELP_PANE));

  // A second old link asks the map loaded already; a link the map does not know opens as it is.
  const std::string mapAddress = map->GetRedirectUrl();
  view->NavigatePage("http://[VESKA.HTMLSERVER]/Web/default.aspx?a=base&b=2330.TW");
  EXPECT_TRUE(PumpMessagesUntil(
      [&] { return view->GetHtmlCtrl()->GetUrl().find("/VESKAWeb/baseinfo.htm?s=2330.TW") != std::string::npos; },
      kPageWaitMs))
      << view->GetHtmlCtrl()->GetUrl();
  EXPECT_EQ(map->GetRedirectUrl(), mapAddress);
  EXPECT_TRUE(map->IsMapLoaded());
  view->NavigatePage("http://[VESKA.HTMLSERVER]/Web/default.aspx?a=unknown");
  EXPECT_TRUE(PumpMessagesUntil(
      [&] { return view->GetHtmlCtrl()->GetUrl().find("/Web/default.aspx?a=unknown") != std::string::npos; },
      kPageWaitMs))
      << view->GetHtmlCtrl()->GetUrl();
}

TEST_F(HtmlViewEndToEndTest, AnOldLinkWhosePageMapNeverAnswersOpensAsItIsAfterTheWait) {
  // The view's own wait, with a page map that never answers in place of the program's (restored after).
  const HtmlViewServices program = GetHtmlViewServices();
  HtmlViewServices silent = program;
  int asked = 0;
  silent.askPageMap = [&asked](const std::string&, const std::vector<std::string>& values, const std::string&,
                               std::function<void(const std::string&)>) {
    ++asked;
    EXPECT_EQ(values, (std::vector<std::string>{"X", "Y", ""}));
  };
  SetHtmlViewServices(silent);
  const auto start = std::chrono::steady_clock::now();
  CHtmlViewWnd* view = Open("http://[VESKA.HTMLSERVER]/Web/default.aspx?a=x&b=y");
  ASSERT_NE(view, nullptr);
  const bool opened = PumpMessagesUntil(
      [&] { return view->GetHtmlCtrl()->GetUrl().find("/Web/default.aspx?a=x&b=y") != std::string::npos; },
      kPageWaitMs);
  const auto waited = std::chrono::steady_clock::now() - start;
  SetHtmlViewServices(program);
  ASSERT_TRUE(opened) << view->GetHtmlCtrl()->GetUrl();
  EXPECT_EQ(asked, 1);
  EXPECT_GE(waited, std::chrono::milliseconds(kPageMapWaitMs));
}

// A company profile document: the profile view opens the server's profile page without the list part, shows the
// quote strip of the symbol, names the document after the profile and steps through the list the link named.
TEST_F(HtmlViewEndToEndTest, TheProfileDocumentShowsThePageWithItsQuoteStripAndStepsThroughItsList) {
  ASSERT_TRUE(frame_->OpenPageURL("http-F10://[VESKA.HTMLSERVER]/VESKAWeb/profile.htm?@symbolid=2330.TW|1,DEMO1", 0));
  CkvView* active = frame_->GetActiveView();
  ASSERT_NE(active, nullptr);
  auto* view = dynamic_cast<CF10ProfileView*>(active->GetContentWnd());
  ASSERT_NE(view, nullptr) << "a profile document shows in the profile view";
  EXPECT_NE(view->GetHtmlCtrl(), frame_->GetWorkspaceHtmlCtrl()) << "the profile keeps a control of its own";
  EXPECT_EQ(view->GetProfileSymbolID(), "2330.TW");
  EXPECT_EQ(SharedProfileList().current, "1,DEMO1");
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return view->GetHtmlCtrl()->GetUrl().find("/VESKAWeb/profile.htm?@symbolid=2330.TW") != std::string::npos; },
      kPageWaitMs))
      << view->GetHtmlCtrl()->GetUrl();
  EXPECT_EQ(view->GetHtmlCtrl()->GetUrl().find('|'), std::string::npos) << "the list never reaches the server";
  EXPECT_TRUE(WaitForScript(view, "document.querySelector('h2') ? document.querySelector('h2').textContent : ''",
                            "台積電 公司資料"));
  CkvDoc* doc = frame_->GetActiveDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_TRUE(PumpMessagesUntil([&] { return doc->GetTitle() == "公司資料(2330)"; }, kPageWaitMs)) << doc->GetTitle();
  EXPECT_TRUE(WaitForScript(view, "document.getElementById('vkcss') ? document.getElementById('vkcss').textContent : ''",
                            view->GetCss()))
      << "the profile's style sheet is the view's";
  // Its completed document stops the frame's busy icon its load turned.
  ASSERT_NE(frame_->GetStatusAnimation(), nullptr);
  view->OnProgressChange(40, 100);
  EXPECT_TRUE(frame_->GetStatusAnimation()->IsPlaying());
  view->OnDocumentComplete(view->GetHtmlCtrl()->GetUrl());
  EXPECT_FALSE(frame_->GetStatusAnimation()->IsPlaying());

  // The strip above the page: the symbol's caption and name, and its last price from the quote store.
  CF10QuoteWnd* strip = view->GetQuoteWnd();
  ASSERT_NE(strip, nullptr);
  CRect stripRect;
  strip->GetClientRect(&stripRect);
  EXPECT_GT(stripRect.Height(), 6);
  CRect page;
  CRect whole;
  view->GetHtmlCtrl()->GetWindowRect(&page);
  view->GetWindowRect(&whole);
  EXPECT_EQ(page.top - whole.top, stripRect.Height()) << "the page sits below the strip";
  const CBaseAttrWnd::Cells cells = strip->FillCells();
  EXPECT_NE(cells[0].text.find("2330"), std::string::npos) << cells[0].text;
  EXPECT_EQ(cells[1].text, "台積電");
  CStockKey* store = nullptr;
  ASSERT_TRUE(g_pStockMgr->CreateStockKey("2330.TW", &store, 1));
  const std::unique_ptr<CStockKey> storeKey(store);
  std::string price;
  storeKey->GetFieldString(kFieldLast, price, 0);
  EXPECT_EQ(cells[3].text, price);

  // The list of the link: the next symbol of the demo list, and back past the first to its last.
  view->SendMessage(WM_COMMAND, ID_PANE_NEXT_SYMBOL, 0);
  EXPECT_EQ(view->GetProfileSymbolID(), "2454.TW");
  // The document's link names the new symbol and the list, and the server by its macro.
  const std::string link = doc->GetPageURL().GetText();
  EXPECT_EQ(link.rfind("http-F10://[VESKA.HTMLSERVER]/VESKAWeb/profile.htm?@symbolid=2454.TW", 0), 0u) << link;
  EXPECT_NE(link.find("|1,DEMO1"), std::string::npos) << link;
  EXPECT_TRUE(PumpMessagesUntil(
      [&] { return view->GetHtmlCtrl()->GetUrl().find("@symbolid=2454.TW") != std::string::npos; }, kPageWaitMs))
      << view->GetHtmlCtrl()->GetUrl();
  view->SendMessage(WM_COMMAND, ID_PANE_PREV_SYMBOL, 0);
  EXPECT_EQ(view->GetProfileSymbolID(), "2330.TW");
  view->SendMessage(WM_COMMAND, ID_PANE_PREV_SYMBOL, 0);
  EXPECT_EQ(view->GetProfileSymbolID(), "0056.TW") << "before the first comes the last";

  // A symbol without a profile (an index has no profile module) shows the no-data page.
  const int noData = view->GetNoDataCount();
  view->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("TSE.TW"), 0);
  EXPECT_EQ(view->GetNoDataCount(), noData + 1);
  EXPECT_TRUE(WaitForScript(view, "document.body ? document.body.textContent : ''", "這個商品沒有公司資料"));
}

// The price and the day's volume the strip drew, and those the store holds for its symbol now; a volume without
// its unit.
struct StripFigures {
  std::string last;
  std::string volume;
  bool operator==(const StripFigures&) const = default;
};

std::string FigureDigits(const std::string& text) { return text.substr(0, text.find_first_not_of("0123456789,.")); }

StripFigures DrawnFigures(const CBaseAttrWnd& strip) {
  StripFigures drawn;
  const auto& fields = CBaseAttrWnd::CellFields();
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i] == kFieldLast) drawn.last = strip.GetCells()[i].text;
    if (fields[i] == kFieldTotalVolume) drawn.volume = FigureDigits(strip.GetCells()[i].text);
  }
  return drawn;
}

StripFigures StoredFigures(CStockKey& key) {
  StripFigures stored;
  key.UpdateQuote();
  key.GetFieldString(kFieldLast, stored.last, 0);
  key.GetFieldString(kFieldTotalVolume, stored.volume, 0);
  return stored;
}

// Page 509 typed into the symbol box while the demo market trades: the profile's quote strip is then the only
// window that shows its symbol, and what it draws follows the symbol's trades, as on every other page.
TEST_F(HtmlViewEndToEndTest, TheProfilePagesQuoteStripFollowsItsSymbolsTrades) {
  CNUXSymbolComboBox* box = frame_->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  box->SetEditText("509");
  box->PressKey(VK_RETURN);
  CF10ProfileView* view = WaitForProfileView();
  ASSERT_NE(view, nullptr) << "509 opens a company profile";
  CF10QuoteWnd* strip = view->GetQuoteWnd();
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(strip->IsWindowVisible()) << "the stand-alone profile shows its strip";
  const std::string id = view->GetProfileSymbolID();
  ASSERT_FALSE(id.empty());
  CStockKey* made = nullptr;
  ASSERT_TRUE(g_pStockMgr->CreateStockKey(id, &made, 1));
  const std::unique_ptr<CStockKey> store(made);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !DrawnFigures(*strip).volume.empty(); }, kPageWaitMs))
      << "the strip draws the day's volume";
  const StripFigures first = DrawnFigures(*strip);
  ASSERT_FALSE(first.last.empty()) << "the strip draws the last price";

  StripFigures drawn;
  StripFigures stored;
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        drawn = DrawnFigures(*strip);
        stored = StoredFigures(*store);
        return drawn.volume != first.volume && drawn == stored;
      },
      kDemoWaitMs))
      << id << " first drawn " << first.last << " / " << first.volume << ", now " << drawn.last << " / "
      << drawn.volume << ", the store " << stored.last << " / " << stored.volume;
}

TEST_F(HtmlViewEndToEndTest, AProfileLinkWithoutAListKeepsTheListOfThePreviousOne) {
  SharedProfileList().current = "1,DEMO1";
  ASSERT_TRUE(frame_->OpenPageURL("http-F10://[VESKA.HTMLSERVER]/VESKAWeb/profile.htm?@symbolid=2882.TW", 0));
  auto* view = dynamic_cast<CF10ProfileView*>(frame_->GetActiveView()->GetContentWnd());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetProfileSymbolID(), "2882.TW");
  EXPECT_EQ(SharedProfileList().current, "1,DEMO1");
  view->SendMessage(WM_COMMAND, ID_PANE_NEXT_SYMBOL, 0);
  EXPECT_EQ(view->GetProfileSymbolID(), "2881.TW") << "the demo list's next symbol";
}

// The stock's symbol menu opens its company profile.
TEST_F(HtmlViewEndToEndTest, TheSymbolMenuOfAStockOpensItsProfile) {
  std::unique_ptr<CMenu> menu = frame_->CreateSymbolMenuFor(CStockAttr("2317.TW", 1, 0));
  ASSERT_NE(menu, nullptr);
  UINT id = 0;
  for (int i = 0; i < menu->GetMenuItemCount(); ++i)
    if (menu->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION) == "公司資料") id = menu->GetMenuItemID(i);
  ASSERT_NE(id, 0u) << "the stock's menu offers its profile";
  frame_->SendMessage(WM_COMMAND, id, 0);
  CF10ProfileView* view = WaitForProfileView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetProfileSymbolID(), "2317.TW");
  EXPECT_TRUE(WaitForScript(view, "document.querySelector('h2') ? document.querySelector('h2').textContent : ''",
                            "鴻海 公司資料"));
}

// The tick pane's profile (kind 27): made when the pane first shows it, on the pane's symbol and list, from URL
// item 8, without a quote strip, leaving the page document alone.
TEST_F(HtmlViewEndToEndTest, TheTickPanesProfileShowsThePanesSymbolInsideThePane) {
  CTickPaneWnd* pane = OpenTickPage(frame_);
  ASSERT_NE(pane, nullptr);
  auto* watch = dynamic_cast<CF10QuickWatchWnd*>(pane->GetChild(kProfileTickKind));
  ASSERT_NE(watch, nullptr) << "kind 27 is the profile window";
  EXPECT_EQ(watch->GetProfileWnd(), nullptr) << "no page control before the pane shows the profile";
  std::string symbol;
  ASSERT_TRUE(GetSymbolReadID(pane, symbol));
  // The demo page's tab list names other kinds: the window is put in place as the pane puts a kind there.
  ASSERT_TRUE(watch->CreateInPane(pane, kProfileTickKind - 1));
  watch->MoveWindow(0, 0, 600, 400);
  watch->ShowWindow(SW_SHOW);
  watch->OnActivateChild(1);
  auto* view = dynamic_cast<CTickF10ProfileView*>(watch->GetProfileWnd());
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->IsEmbedded());
  EXPECT_EQ(view->GetProfileSymbolID(), symbol);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return view->GetHtmlCtrl()->GetUrl().find("/VESKAWeb/profile.htm?@symbolid=" + symbol) != std::string::npos; },
      kPageWaitMs))
      << view->GetHtmlCtrl()->GetUrl();
  EXPECT_NE(view->GetHtmlCtrl()->GetUrl().find("&t=1&st="), std::string::npos) << "URL item 8 names the type";
  EXPECT_FALSE(view->GetQuoteWnd()->IsWindowVisible()) << "no strip inside a tick pane";
  CkvDoc* doc = frame_->GetActiveDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetPageURL().GetSchemeIndex(), kSchemePage) << "the page document is left alone";
}

// The symbol page shows the symbol's latest trades from the data service's HTML data item, told of each change:
// the page subscribed the item at its load, reads it again in "OnHtmlDataChange" and shows the newest trade;
// the item ends when the view goes to another page.
TEST_F(HtmlViewEndToEndTest, TheSymbolPageFollowsTheLatestTradesThroughItsHtmlDataItem) {
  CHtmlViewWnd* view = Open("http://[VESKA.HTMLSERVER]/VESKAWeb/baseinfo.htm?a=TW&s=2330.TW&m=");
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(PumpMessagesUntil(
      [] { return HQTestHtmlDataSubscribers(kSimHtmlDataService, kSimHtmlDataTrades, "2330.TW") == 1; }, kPageWaitMs));
  Eval(view, "window.vkTold = 0; var vkOldChange = OnHtmlDataChange;"
             "OnHtmlDataChange = function(s, k, p) { window.vkTold++; return vkOldChange(s, k, p); }; 'ok'");
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        HQTestAdvance(500);
        return Eval(view, "String(window.vkTold > 0)") == "true";
      },
      kPageWaitMs));
  // What the page shows is what the service answers now: read both at one moment, with the market still.
  std::string item;
  view->GetHtmlData(kSimHtmlDataService, kSimHtmlDataTrades, "2330.TW", item);
  Json::Value trades;
  std::istringstream in(item);
  ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &trades, nullptr)) << item;
  ASSERT_TRUE(trades.isArray() && trades.size() > 0) << item;
  std::vector<HQTickRecord> ticks;
  ASSERT_TRUE(HQGetTicks("2330.TW", 0, &ticks));
  EXPECT_EQ(trades[0]["volume"].asString(), std::to_string(ticks.back().volume));
  EXPECT_TRUE(WaitForScript(view, "document.getElementById('trades').rows.length > 1 ? "
                                  "document.getElementById('trades').rows[1].cells[1].textContent : ''",
                            trades[0]["price"].asString()));

  view->NavigatePage("http://[VESKA.HTMLSERVER]/VESKAWeb/quote.htm?ids=2317.TW");
  EXPECT_TRUE(PumpMessagesUntil(
      [] { return HQTestHtmlDataSubscribers(kSimHtmlDataService, kSimHtmlDataTrades, "2330.TW") == 0; }, kPageWaitMs))
      << "a new page ends the old page's items";
}

// The bridge's operations on the user's own things, called by a trusted page: the symbol menu (its profile
// item opens the profile of the page's symbol), the user's symbol lists, the registry probe and a download into
// the program's own temporary folder.
TEST_F(HtmlViewEndToEndTest, ATrustedPageReachesTheSymbolMenuTheListsTheRegistryAndDownloads) {
  CHtmlViewWnd* view = Open("http://[VESKA.HTMLSERVER]/VESKAWeb/quote.htm?ids=2330.TW");
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return view->PageQuotes().HasQuoteList() != FALSE; }, kPageWaitMs));

  // The symbol menu: the "user" picks its profile item.
  std::vector<std::string> offered;
  const CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    UINT chosen = 0;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
      offered.push_back(menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
      if (offered.back() == "公司資料") chosen = menu.GetMenuItemID(i);
    }
    return chosen;
  });
  Eval(view, "window.external.ShowSymbolMenu('2317.TW').then(function () { window.vkMenuDone = 1; }); 'ok'");
  CF10ProfileView* profile = WaitForProfileView();
  CMenu::SetTrackResponder(previous);
  ASSERT_NE(profile, nullptr) << "menu items: " << offered.size();
  EXPECT_EQ(profile->GetProfileSymbolID(), "2317.TW");
  view = Open("http://[VESKA.HTMLSERVER]/VESKAWeb/quote.htm?ids=2330.TW");
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return view->PageQuotes().HasQuoteList() != FALSE; }, kPageWaitMs));

  // The user's lists, each "title:ids", ";" between them.
  CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
  ASSERT_NE(lists, nullptr);
  ASSERT_TRUE(lists->AddSymbolList("VKTEST", kListUser, "網頁清單", "2330.TW,2317.TW", 0));
  const std::string all = Ask(view, "window.external.GetUserSymbolLists('')");
  EXPECT_NE(all.find("網頁清單:2330.TW,2317.TW"), std::string::npos) << all;
  EXPECT_NE(all.back(), ';') << all;
  EXPECT_EQ(std::count(all.begin(), all.end(), ';') + 1, lists->GetKVSymbolListCount(kListUser)) << all;

  // Symbols of the page into a list the user picks: only those it does not hold yet.
  {
    ResponderScope pick(PickSymbolList("VKTEST"));
    Ask(view, "window.external.AddSymbolsToGroup('1101.TW,2330.TW', '')");
  }
  std::vector<std::string> rows;
  ASSERT_TRUE(lists->GetSymbolListIDs(kListUser, lists->FindSymbolList(kListUser, "VKTEST"), rows));
  EXPECT_EQ(rows, (std::vector<std::string>{"2330.TW", "2317.TW", "1101.TW"}));

  // The symbol search: the symbol the user chose; nothing while another settings dialog holds the user's data.
  int searches = 0;
  {
    ResponderScope search([&searches](const ModalRequest& request) {
      auto* dialog = dynamic_cast<CSymbolSearchDlg*>(request.dialog);
      if (dialog == nullptr) return IDCANCEL;
      ++searches;
      dialog->GetDlgItemAs<CEdit>(kIdSearchEdit)->TypeText("2317");
      dialog->GetDlgItemAs<CButton>(IDOK)->Click();
      return IDCANCEL;
    });
    EXPECT_EQ(Ask(view, "window.external.QuerySymbol('0', '', '')"), "2317.TW");
    CSingleDBChecker held;
    ASSERT_TRUE(held.Check());
    EXPECT_EQ(Ask(view, "window.external.QuerySymbol('0', '', '')"), "");
  }
  EXPECT_EQ(searches, 1);

  // The registry probe: root, key and value name, nothing written.
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\VkProbe", 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  const std::string value = "1";
  ASSERT_EQ(RegSetValueExA(key, "Installed", 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), 2), ERROR_SUCCESS);
  RegCloseKey(key);
  const struct {
    const char* path;
    const char* answer;
  } probes[] = {
      {"HKEY_CURRENT_USER\\\\Software\\\\VkProbe\\\\Installed", "1"},
      {"HKEY_CURRENT_USER\\\\Software\\\\VkProbe\\\\Missing", "0"},
      {"HKEY_LOCAL_MACHINE\\\\Software\\\\VkProbe\\\\Installed", "0"},
      {"HKEY_USERS\\\\Software\\\\VkProbe\\\\Installed", "0"},
      {"HKEY_CURRENT_USER\\\\Installed", "0"},
      {"HKEY_CURRENT_USER\\\\Software\\\\VkProbe\\\\", "0"},
  };
  for (const auto& probe : probes)
    EXPECT_EQ(Ask(view, std::string("window.external.RegValueExists('") + probe.path + "')"), probe.answer) << probe.path;
  HKEY opened2 = nullptr;
  EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\VkProbe\\Missing", 0, KEY_READ, &opened2), ERROR_SUCCESS);

  // A download of a server page: the dialog ends by itself once the file is there.
  const std::string target = PageDownloadFolder() + "/quote.htm";
  std::filesystem::remove(target);
  std::string label = "<no dialog>";
  ResponderScope answer([&label](const ModalRequest& request) {
    auto* dialog = dynamic_cast<CDLProgressDlg*>(request.dialog);
    if (dialog == nullptr) return IDCANCEL;
    PumpMessagesUntil(
        [&] {
          label = dialog->GetDlgItemText(IDC_DL_PROGRESS_TEXT);
          return !dialog->IsModalRunning();
        },
        kPageWaitMs);
    return IDCANCEL;
  });
  EXPECT_EQ(Ask(view, "window.external.DownloadFile('', 'http://[VESKA.HTMLSERVER]/VESKAWeb/quote.htm?ids=2330.TW', '')"),
            "1")
      << label;
  std::ifstream file(target, std::ios::binary);
  const std::string body((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(body.find("即時報價"), std::string::npos) << target;
  // The view's one dialog takes the page's next download too.
  const std::string second = PageDownloadFolder() + "/warrant.htm";
  std::filesystem::remove(second);
  EXPECT_EQ(Ask(view, "window.external.DownloadFile('', 'http://[VESKA.HTMLSERVER]/VESKAWeb/warrant.htm?s=2330.TW', '')"),
            "1")
      << label;
  EXPECT_TRUE(std::filesystem::exists(second));
  EXPECT_EQ(Ask(view, "window.external.DownloadFile('', 'http://[VESKA.HTMLSERVER]/VESKAWeb/', '')"), "0")
      << "an address naming no file";
}

// Printing a web page goes the page view's print road, which has the view draw its page into the printer's
// DC: the page's text and table lines reach the DC, not a blank page.
TEST_F(HtmlViewEndToEndTest, APrintedPageDrawsWhatThePageShows) {
  CHtmlViewWnd* view = Open("http://[VESKA.HTMLSERVER]/VESKAWeb/quote.htm?ids=2330.TW,2317.TW");
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return view->PageQuotes().HasQuoteList() != FALSE; }, kPageWaitMs));
  ASSERT_TRUE(WaitForScript(view, "document.querySelectorAll('#quotes tr').length", "3"));
  CRect client;
  view->GetClientRect(&client);
  ASSERT_FALSE(client.IsRectEmpty());
  CDC screen;
  CDC mem;
  ASSERT_TRUE(mem.CreateCompatibleDC(&screen));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, client.Width(), client.Height()));
  CBitmap* old = mem.SelectObject(&bitmap);
  mem.FillSolidRect(client, RGB(255, 255, 255));
  // The engine draws the page a moment after it loaded: printed again until its picture came.
  int drawn = 0;
  PumpMessagesUntil(
      [&] {
        view->PrintView(&mem, 0, 0, nullptr);
        drawn = 0;
        for (int y = 0; y < client.Height(); y += 2)
          for (int x = 0; x < client.Width(); x += 2) drawn += mem.GetPixel(x, y) != RGB(255, 255, 255) ? 1 : 0;
        return drawn > 200;
      },
      kPageWaitMs);
  mem.SelectObject(old);
  EXPECT_GT(drawn, 200) << "the printed page holds the page's text and lines";
}

// The login service's notice that the profile data changed (command 18, its text starting "2" or "3") loads the
// profile again; other commands and other numbers leave it.
TEST_F(HtmlViewEndToEndTest, TheProfileLoadsAgainAtTheLoginServicesProfileNotice) {
  ASSERT_TRUE(frame_->OpenPageURL("http-F10://[VESKA.HTMLSERVER]/VESKAWeb/profile.htm?@symbolid=2330.TW|1,DEMO1", 0));
  CkvView* active = frame_->GetActiveView();
  ASSERT_NE(active, nullptr);
  auto* view = dynamic_cast<CF10ProfileView*>(active->GetContentWnd());
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitForScript(view, "document.querySelector('h2') ? document.querySelector('h2').textContent : ''",
                            "台積電 公司資料"));
  // The loaded page leaves the document a profile document, whatever titles the engine reports.
  Eval(view, "document.title = document.title + ' '; 'ok'");
  PumpMessagesUntil([] { return false; }, 300);
  CkvDoc* doc = frame_->GetActiveDocument();
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(doc->GetPageURL().GetSchemeIndex(), kSchemeHttpF10) << doc->GetPageURL().GetText();
  const struct {
    std::int32_t command;
    const char* text;
    bool reloads;
  } notices[] = {
      {kKvsCommandProfileData, "2 2330.TW", true},
      {kKvsCommandProfileData, "3", true},
      {kKvsCommandProfileData, "1 2330.TW", false},
      {kKvsCommandProfileData, "", false},
      {kKvsCommandProfileData + 1, "2 2330.TW", false},
  };
  for (const auto& notice : notices) {
    std::vector<char> record(KVS_NOTIFY_SIZE, '\0');
    std::memcpy(record.data() + KVS_NOTIFY_COMMAND_OFFSET, &notice.command, sizeof notice.command);
    std::memcpy(record.data() + KVS_NOTIFY_TEXT_OFFSET, notice.text, std::strlen(notice.text));
    const int before = view->GetLoadCount();
    view->SendMessage(WM_KVS_NOTIFY, KVS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(record.data()));
    EXPECT_EQ(view->GetLoadCount() > before, notice.reloads) << notice.command << " " << notice.text;
  }
}

// The tick pane's profile while its pane is not shown (another tab of its frame is): the pane lets its symbol go
// while hidden, so a change loads nothing; shown again, the same change loads the pane's profile.
TEST_F(HtmlViewEndToEndTest, TheTickPanesProfileOnAHiddenTabLoadsNothing) {
  CTickPaneWnd* pane = OpenTickPage(frame_);
  ASSERT_NE(pane, nullptr);
  auto* watch = dynamic_cast<CF10QuickWatchWnd*>(pane->GetChild(kProfileTickKind));
  ASSERT_NE(watch, nullptr);
  ASSERT_TRUE(watch->CreateInPane(pane, kProfileTickKind - 1));
  watch->MoveWindow(0, 0, 600, 400);
  watch->ShowWindow(SW_SHOW);
  watch->OnActivateChild(1);
  auto* view = dynamic_cast<CTickF10ProfileView*>(watch->GetProfileWnd());
  ASSERT_NE(view, nullptr);
  // The pane may load its profile again while it settles: the page is counted on once no load followed.
  for (int before = -1; before != view->GetLoadCount();) {
    before = view->GetLoadCount();
    PumpMessagesUntil([] { return false; }, 1000);
  }
  ASSERT_TRUE(WaitForScript(view, "document.querySelector('h2') ? 'loaded' : ''", "loaded"));

  // A second tab in the pane's frame, made current (its set-up wizard is cancelled).
  CPaneFrame* paneFrame = pane->GetPaneFrame();
  ASSERT_NE(paneFrame, nullptr);
  {
    ResponderScope cancel([](const ModalRequest&) { return IDCANCEL; });
    paneFrame->AddTab();
  }
  ASSERT_EQ(paneFrame->GetTabCount(), 2);
  paneFrame->SelectTab(1, FALSE);
  ASSERT_FALSE(pane->IsVisiblePane()) << "the pane's tab is not the one shown";
  const int loads = view->GetLoadCount();
  const std::string address = view->GetHtmlCtrl()->GetUrl();
  watch->OnSymbolChanged();
  PumpMessagesUntil([] { return false; }, 500);
  EXPECT_EQ(view->GetLoadCount(), loads) << "nothing is loaded for a pane not shown";
  EXPECT_EQ(view->GetHtmlCtrl()->GetUrl(), address);

  // Shown again, the same change loads the pane's profile.
  paneFrame->SelectTab(0, FALSE);
  ASSERT_TRUE(pane->IsVisiblePane());
  watch->OnSymbolChanged();
  EXPECT_GT(view->GetLoadCount(), loads);
}

}  // namespace

namespace html_view_keys {

// A key pressed in the profile's page, with the keyboard type of the system parameters: what the view and the
// frame did with it and what the page saw of it.
TEST_F(HtmlViewEndToEndTest, KeysOfAPageGoToTheFramesAcceleratorsAndTheFunctionKeysBeforeThePage) {
  ASSERT_NE(g_pSysParam, nullptr);
  const BOOL keyboardBefore = g_pSysParam->GetKeyBoardType();
  ASSERT_TRUE(frame_->OpenPageURL("http-F10://[VESKA.HTMLSERVER]/VESKAWeb/profile.htm?@symbolid=2330.TW|1,DEMO1", 0));
  auto* view = dynamic_cast<CF10ProfileView*>(frame_->GetActiveView()->GetContentWnd());
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(WaitForScript(view, "document.querySelector('h2') ? document.querySelector('h2').textContent : ''",
                            "台積電 公司資料"));
  ASSERT_FALSE(view->GetViewUrl().empty());
  // Listens to the keys of the page shown once it is the profile of the symbol. The page takes every key it gets
  // (the engine hands back none), so a key reaches the view's rules only when they had it before the page.
  const auto listen = [&](const std::string& symbol) {
    EXPECT_TRUE(WaitForScript(view, "location.href.indexOf('symbolid=" + symbol + "') >= 0 && document.readyState",
                              "complete"));
    EXPECT_EQ(Eval(view, "window.vkKeys = []; if (!window.vkListens) { window.vkListens = true;"
                         " document.addEventListener('keydown', function(e) {"
                         "  vkKeys.push(e.key); e.preventDefault(); }, true); } 'ok'"),
              "ok");
    view->GetHtmlCtrl()->SetFocusToDocument();
    // A page that was just loaded takes keys only once the engine's input widget of its document has the focus:
    // a 'Q', which no rule takes, is sent until the page saw one.
    EXPECT_TRUE(PumpMessagesUntil(
        [&] {
          SendKeyToWindow(view->GetHtmlCtrl(), 'Q', 0);
          return Eval(view, "vkKeys.indexOf('q') >= 0 ? 'q' : ''") == "q";
        },
        kPageWaitMs));
  };
  const auto pageKeys = [&] {
    return Eval(view, "vkKeys.filter(function(k) { return k !== 'z' && k !== 'q'; }).join(',')");
  };
  struct KeyCase {
    int keyboardType;
    UINT vk;
    const char* symbolAfter;  // the profile's symbol once the key was handled
    const char* pageSaw;      // the page's keys (null: the key opened another page)
  };
  const KeyCase rows[] = {
      {1, VK_ADD, "2454.TW", nullptr},       // numeric-pad plus: the next symbol of the list
      {1, VK_SUBTRACT, "2330.TW", nullptr},  // minus: back
      {0, VK_ADD, "2330.TW", "+"},           // another keyboard type: the page's own key
      {1, 'A', "2330.TW", "a"},              // a letter without a command: the page's
  };
  std::string shown = "2330.TW";
  for (const KeyCase& row : rows) {
    SCOPED_TRACE(testing::Message() << "keyboard " << row.keyboardType << " key " << row.vk);
    g_pSysParam->SetKeyBoardType(row.keyboardType);
    listen(shown);
    ASSERT_TRUE(SendKeyToWindow(view->GetHtmlCtrl(), row.vk, 0));
    EXPECT_TRUE(PumpMessagesUntil([&] { return view->GetProfileSymbolID() == row.symbolAfter; }, 2000))
        << view->GetProfileSymbolID();
    shown = row.symbolAfter;
    if (row.pageSaw == nullptr) continue;
    // After the key a 'Z', which no rule takes: once the page saw it, the row's key was through.
    ASSERT_TRUE(SendKeyToWindow(view->GetHtmlCtrl(), 'Z', 0));
    EXPECT_TRUE(PumpMessagesUntil([&] { return Eval(view, "vkKeys.indexOf('z') >= 0 ? 'z' : ''") == "z"; },
                                  kPageWaitMs));
    EXPECT_EQ(pageKeys(), row.pageSaw);
  }
  // The frame's accelerators before everything: Ctrl+2 turns to the second workspace; the page never sees it.
  g_pSysParam->SetKeyBoardType(0);
  const int workspace = frame_->GetCurWorkspace();
  ASSERT_NE(workspace, 1);
  listen(shown);
  ASSERT_TRUE(SendKeyToWindow(view->GetHtmlCtrl(), '2', FCONTROL));
  EXPECT_TRUE(PumpMessagesUntil([&] { return frame_->GetCurWorkspace() == 1; }, 5000)) << frame_->GetCurWorkspace();
  ASSERT_TRUE(SendKeyToWindow(view->GetHtmlCtrl(), 'Z', 0));
  EXPECT_TRUE(PumpMessagesUntil([&] { return Eval(view, "vkKeys.indexOf('z') >= 0 ? 'z' : ''") == "z"; }, kPageWaitMs));
  EXPECT_EQ(pageKeys(), "");
  g_pSysParam->SetKeyBoardType(keyboardBefore);
}

}  // namespace html_view_keys

namespace html_view_css {

// The program's style sheet reaches a page only once the page declared it uses it (EnableCss (0, 1)): before,
// "CSSTYPE" leaves the answer as it was, for the page and for the program's own callers.
TEST_F(HtmlViewEndToEndTest, CssTypeIsLeftUnchangedUntilThePageEnablesTheCss) {
  CHtmlViewWnd* view = OpenBarePage();
  ASSERT_NE(view, nullptr) << "a trusted page has the bridge";
  ASSERT_FALSE(view->IsCssEnabled());
  ASSERT_FALSE(view->GetCss().empty());
  struct CssCase {
    const char* enable;  // the page's call before asking, or null
    bool answered;       // the view's style sheet is the answer
  };
  const CssCase rows[] = {
      {nullptr, false},
      {"window.external.EnableCss(1, 1)", false},
      {"window.external.EnableCss(0, 0)", false},
      {"window.external.EnableCss(0, 1)", true},
      {"window.external.EnableCss(1, 0)", true},  // once enabled, never taken back
  };
  for (const CssCase& row : rows) {
    SCOPED_TRACE(row.enable != nullptr ? row.enable : "(none)");
    if (row.enable != nullptr) Ask(view, row.enable);
    EXPECT_EQ(Ask(view, "window.external.GetAppValue('CSSTYPE', '', '')"), row.answered ? view->GetCss() : "");
    std::string out = "kept";
    view->GetAppValue("CSSTYPE", std::string(), std::string(), out);
    EXPECT_EQ(out, row.answered ? view->GetCss() : "kept");
  }
}

}  // namespace html_view_css

namespace html_view_bridge_depth {

// A trusted page's call whose arguments nest deeper than any reader goes, and a menu-type command nested as
// deep: each is refused (the call answers null, the command changes nothing), and the page's next calls are
// answered as before: a page's script cannot end the program.
TEST_F(HtmlViewEndToEndTest, ACallNestedTooDeepIsRefusedAndThePagesNextCallsAreAnswered) {
  CHtmlViewWnd* view = OpenBarePage();
  ASSERT_NE(view, nullptr) << "a trusted page has the bridge";
  const std::string deep = "(function() { let a = '2330.TW'; for (let i = 0; i < 1100; ++i) a = [a]; return a; })()";
  EXPECT_EQ(Ask(view, "window.external.SubscribeQuotes(" + deep + ")"), "null");
  EXPECT_FALSE(view->PageQuotes().HasQuoteList());
  EXPECT_EQ(Ask(view, "window.external.ExecCommand('V2SetMenuType', JSON.stringify({param: " + deep + "}), '')"),
            "true");

  EXPECT_EQ(Ask(view, "window.external.SubscribeQuotes('2330.TW,2317.TW')"), "true");
  EXPECT_EQ(view->PageQuotes().GetQuoteListText(), "2330.TW,2317.TW");
  EXPECT_EQ(Ask(view, "window.external.GetSymbolName('2330.TW')").rfind("2330 ", 0), 0u);
}

}  // namespace html_view_bridge_depth
