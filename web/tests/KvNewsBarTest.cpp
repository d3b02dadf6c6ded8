// The news detail bar: a story's page (the bar's style block and header over the story as its provider wrote
// it, shown read-only: none of its scripts runs), and a null record shown as nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "data/NewsArray.h"
#include "data/NewsCage.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQNewsRecords.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "ext/ui/tests/WebTestSettings.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WinApp.h"
#include "testsupport/ScopedGlobal.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/MiniDockFrameWnd.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/testing/WindowPicture.h"
#include "platform/ui/Monitors.h"
#include "frame/MainFrameServices.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/RecordingMailer.h"
#include "testsupport/TempFolder.h"
#include "web/KvNewsBar.h"

namespace {

const bool kNewsBarEngineSettings = PrepareUiWebTests();

// The test news of the market-data stand-in in a news store that is the program's for the scope.
class StoreNews {
 public:
  StoreNews() : reset_((HQTestReset(13), true)), scope_(g_pStockMgr, &stockMgr_) {
    stockMgr_.StartNews();
    array_.reset(stockMgr_.CopyNewsArray());
  }
  // The first headline of the filled list; null when the store gave none.
  const CNewsItem* First() {
    if (array_ == nullptr || !array_->Fill(nullptr, {}, {}, "", "", 1)) return nullptr;
    return array_->GetItemPtr(0);
  }

 private:
  bool reset_;
  CStockMgr stockMgr_;
  ScopedGlobal<CStockMgr*> scope_;
  std::unique_ptr<CNewsArray> array_;
};

// The story page: the style block unless the story brings its own layout, the header trimmed and set off by two
// breaks only when something is left of it, the login's HTML server put in for its macro.
TEST(KvNewsBarTest, TheStoryPageTakesTheStyleBlockUnlessTheStoryBringsItsOwnLayout) {
  const std::string css = "<STYLE>css</STYLE>";
  struct Row {
    const char* what;
    const char* header;
    const char* story;
    const char* page;
  };
  const Row rows[] = {
      {"no header", "", "<P>a</P>", "<html><head><STYLE>css</STYLE></head><P>a</P></html>"},
      {"a header", "H  ", "<P>a</P>", "<html><head><STYLE>css</STYLE></head>H<br><br><P>a</P></html>"},
      {"a header of blanks", "   ", "<P>a</P>", "<html><head><STYLE>css</STYLE></head><P>a</P></html>"},
      {"its own layout", "", "<DIV id=z-sjn><P>t</P></DIV>", "<html><head></head><DIV id=z-sjn><P>t</P></DIV></html>"},
      {"its own layout and a header", "H", "<DIV id=z-sjn>x</DIV>",
       "<html><head></head>H<br><br><DIV id=z-sjn>x</DIV></html>"},
      {"the server's pictures", "", "<img src=[VESKA.HTMLSERVER]/a.gif><img src=[VESKA.HTMLSERVER]/b.gif>",
       "<html><head><STYLE>css</STYLE></head><img src=http://h:1/a.gif><img src=http://h:1/b.gif></html>"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(CKvNewsBar::ComposePage(css, row.header, row.story, "http://h:1"), row.page) << row.what;

  // The style block: the body and the tables in the colours (red first, as CSS reads them) and the font.
  EXPECT_EQ(CKvNewsBar::BuildCss(RGB(0x10, 0x20, 0x30), RGB(0xF0, 0xE0, 0xD0), RGB(0x64, 0xB4, 0xFF), "Noto Sans", 17),
            "<STYLE type=\"text/css\">\n <!--BODY{\n BACKGROUND: #102030;\nCOLOR: #f0e0d0;\nFONT-FAMILY: Noto Sans;\n"
            "FONT-SIZE: 17px;\n     FONT-WEIGHT: normal;\n     LINE-HEIGHT: 140%;\n     }\n     <!--TABLE{\n"
            "BACKGROUND: #102030;\nCOLOR: #f0e0d0;\nFONT-FAMILY: Noto Sans;\nFONT-SIZE: 17px;\n     FONT-WEIGHT: normal;\n"
            "     LINE-HEIGHT: 140%;\n     }\n     A:link{COLOR: #64b4ff;}\nA:visited{COLOR: #64b4ff;}\n"
            "A:hover{COLOR: #64b4ff;}\nA:active{COLOR: #64b4ff;}\n--></STYLE>\n");
}

// The page of a shown story: the bar's own texts escaped in the header, the story as its provider wrote it, a
// story not come yet said so, the caller's symbol links in place of the codes.
TEST(KvNewsBarTest, TheHeaderIsTheBarsEscapedTextsOverTheStoryAsWritten) {
  CKvNewsBar::Story story;
  story.headline = "<b>快訊</b> & \"引號\"";
  story.when = "2026/12/16 09:05:00";
  story.provider = "模擬證券日報";
  story.text = "<P>第一段</P><P>第二段</P>";
  story.links = "2330.TW,TW,TW01";
  const std::string page = CKvNewsBar::BuildPage(story, 0, 0, 0, 16, "http://h:1");
  EXPECT_NE(page.find("<b>&lt;b&gt;快訊&lt;/b&gt; &amp; &quot;引號&quot;</b><br>2026/12/16 09:05:00　模擬證券日報<br>"
                      "相關：2330.TW,TW,TW01<br><br><P>第一段</P><P>第二段</P></html>"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("FONT-SIZE: 16px;"), std::string::npos);
  story.text = "  \r\n";
  EXPECT_NE(CKvNewsBar::BuildPage(story, 0, 0, 0).find("內文尚未送達"), std::string::npos)
      << "an empty story says the text has not come";
  story.text = "<P>x</P>";
  story.symbolLinks = "相關商品：<a href=ZREvent>台積電(2330)</a> ";
  const std::string linked = CKvNewsBar::BuildPage(story, 0, 0, 0);
  EXPECT_NE(linked.find("<br>相關商品：<a href=#ZREvent>台積電(2330)</a><br><br><P>x</P>"), std::string::npos) << linked;
  EXPECT_EQ(linked.find("2330.TW,TW,TW01"), std::string::npos);
}

TEST(KvNewsBarTest, ANullRecordShowsNothing) {
  EnsureApplicationInstance();
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "NewsBarFrame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 700), nullptr, 0));
  CKvNewsBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  EXPECT_FALSE(bar.ShowNewsItem(nullptr, "<a href=ZREvent>x</a>"));
  EXPECT_FALSE(bar.ShowStockNewsItem(nullptr));
  EXPECT_TRUE(bar.GetShownPage().empty());
  EXPECT_FALSE(bar.IsWindowVisible());
  bar.DestroyWindow();
  frame.DestroyWindow();
}

// Each button shows its picture of the bar's strip at its left edge, its text after it: the close button's red
// cross stands in its first twenty pixels only.
TEST(KvNewsBarTest, EachButtonShowsItsPictureBesideItsText) {
  EnsureApplicationInstance();
  SetResBitmapFolder(std::string(VK_SOURCE_DIR) + "/res/bitmaps");
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "NewsBarFrame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 700), nullptr, 0));
  CKvNewsBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  CKvNewsBar::Story story;
  story.headline = "按鈕";
  story.text = "<P>x</P>";
  ASSERT_TRUE(bar.ShowStory(story));
  CKVIconButton* close = bar.GetButton(CKvNewsBar::kCmdClose - CKvNewsBar::kCmdSave);
  ASSERT_NE(close, nullptr);
  CRect client;
  close->GetClientRect(&client);
  ASSERT_GT(client.Width(), 24);
  const CWindowPicture picture(close);
  const COLORREF cross = RGB(0xD2, 0x32, 0x2D);
  EXPECT_GT(picture.Count(CRect(0, 0, 20, client.Height()), cross), 4);
  EXPECT_EQ(picture.Count(CRect(20, 0, client.Width(), client.Height()), cross), 0) << "at the left edge";
  bar.DestroyWindow();
  frame.DestroyWindow();
  SetResBitmapFolder(std::string());
}

// A store headline's story in the real browser engine: the headline and the story's text show, and a story's
// script never runs.
TEST(KvNewsBarTest, AStoryShowsInTheBrowserEngineWithoutItsScript) {
  EnsureApplicationInstance();
  StoreNews news;
  const CNewsItem* item = news.First();
  ASSERT_NE(item, nullptr);

  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "NewsBarFrame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 700), nullptr, 0));
  CKvNewsBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  ASSERT_TRUE(bar.ShowNewsItem(&item->Record, std::string()));
  EXPECT_TRUE(bar.IsWindowVisible());
  EXPECT_EQ(bar.GetDockingFrame()->GetWindowText(), item->Headline()) << "the frame's caption names the story";
  EXPECT_NE(bar.GetShownPage().find(item->Headline()), std::string::npos);
  EXPECT_NE(bar.GetShownPage().find(item->Symbols), std::string::npos) << "the codes it concerns";
  std::string body;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return bar.GetHtmlCtrl()->GetHtmlBody(body) && body.find(item->Headline()) != std::string::npos; },
      kUiWebWaitMs));

  // With the symbols' links: one link a symbol, and a click on it leaves the story where it is.
  ASSERT_TRUE(bar.ShowNewsItem(&item->Record, "相關商品：<a href=ZREvent>台積電(2330)</a> "));
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return bar.GetHtmlCtrl()->GetHtmlBody(body) && body.find("台積電(2330)") != std::string::npos; },
      kUiWebWaitMs));
  std::string links = "?";
  bar.GetHtmlCtrl()->RunScript("String(document.links.length)", [&](const std::string& r) { links = r; });
  ASSERT_TRUE(PumpMessagesUntil([&] { return links != "?"; }, kUiWebWaitMs));
  EXPECT_EQ(links, "1");
  bool clicked = false;
  bar.GetHtmlCtrl()->RunScript("document.links[0].click(); 'done'", [&](const std::string&) { clicked = true; });
  ASSERT_TRUE(PumpMessagesUntil([&] { return clicked; }, kUiWebWaitMs));
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_EQ(bar.GetHtmlCtrl()->GetUrl().find("blocked"), std::string::npos) << bar.GetHtmlCtrl()->GetUrl();
  std::string headline = "?";
  bar.GetHtmlCtrl()->RunScript("document.body ? document.body.innerText : ''", [&](const std::string& r) { headline = r; });
  ASSERT_TRUE(PumpMessagesUntil([&] { return headline != "?"; }, kUiWebWaitMs));
  EXPECT_NE(headline.find(item->Headline()), std::string::npos) << "the story still shows";

  CKvNewsBar::Story story;
  story.headline = "腳本測試";
  story.text = "<P>內文</P><script>document.title='ran'</script><img src=x onerror=\"document.title='ran'\">";
  ASSERT_TRUE(bar.ShowStory(story));
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return bar.GetHtmlCtrl()->GetHtmlBody(body) && body.find("腳本測試") != std::string::npos; },
      kUiWebWaitMs));
  std::string scripts = "?", title = "?";
  bar.GetHtmlCtrl()->RunScript("String(document.scripts.length)", [&](const std::string& r) { scripts = r; });
  bar.GetHtmlCtrl()->RunScript("document.title", [&](const std::string& r) { title = r; });
  ASSERT_TRUE(PumpMessagesUntil([&] { return scripts != "?" && title != "?"; }, kUiWebWaitMs));
  EXPECT_EQ(scripts, "1") << "the story's script stands in the page as written";
  EXPECT_NE(title, "ran") << "and never ran, nor its handler";
  bar.DestroyWindow();
  frame.DestroyWindow();
  HQTestReset(1);
}

// The page and arrow keys pressed anywhere in the bar scroll the story; other keys leave it where it is.
TEST(KvNewsBarTest, ThePageAndArrowKeysScrollTheStory) {
  EnsureApplicationInstance();
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "NewsBarFrame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 700), nullptr, 0));
  CKvNewsBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  CKvNewsBar::Story story;
  story.headline = "長篇";
  for (int i = 0; i < 200; ++i) story.text += "<P>第 " + std::to_string(i) + " 段</P>";
  ASSERT_TRUE(bar.ShowStory(story));
  auto scrollY = [&] {
    std::string y = "?";
    bar.GetHtmlCtrl()->RunScript("String(window.scrollY)", [&](const std::string& r) { y = r; });
    PumpMessagesUntil([&] { return y != "?"; }, kUiWebWaitMs);
    return y == "?" || y.empty() ? -1 : std::stoi(y);
  };
  std::string body;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return bar.GetHtmlCtrl()->GetHtmlBody(body) && body.find("第 199 段") != std::string::npos; }, kUiWebWaitMs));
  ASSERT_EQ(scrollY(), 0);
  auto press = [&](UINT key) {
    MSG msg{bar.GetHtmlCtrl()->GetSafeHwnd(), WM_KEYDOWN, key, 1};
    EXPECT_FALSE(CWnd::WalkPreTranslateTree(&msg)) << "the key goes on";
  };
  press(VK_LEFT);
  EXPECT_EQ(scrollY(), 0);
  press(VK_NEXT);
  const int paged = scrollY();
  EXPECT_GT(paged, 0);
  press(VK_DOWN);
  EXPECT_GT(scrollY(), paged);
  press(VK_PRIOR);
  press(VK_UP);
  EXPECT_EQ(scrollY(), 0);
  bar.DestroyWindow();
  frame.DestroyWindow();
}

// Relative luminance (sRGB) and the contrast ratio of two colours: 1 for equal colours, 21 for black on white.
double Luminance(COLORREF c) {
  auto channel = [](int v) {
    const double x = v / 255.0;
    return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(GetRValue(c)) + 0.7152 * channel(GetGValue(c)) + 0.0722 * channel(GetBValue(c));
}
double Contrast(COLORREF a, COLORREF b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A story's related-symbol link in the browser engine under each of the program's six colour schemes: drawn in
// the scheme's link colour, which reads on the story's background (the engine's own dark blue does not on the
// dark schemes).
TEST(KvNewsBarTest, TheRelatedSymbolLinkReadsOnEverySchemesBackground) {
  EnsureApplicationInstance();
  CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
  ASSERT_TRUE(CColorSet::LoadFromResource(IDR_COLORSET));
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "NewsBarFrame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 700), nullptr, 0));
  CKvNewsBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  CKvNewsBar::Story story;
  story.headline = "鴻海 公布上月營收";
  story.text = "<P>內文</P>";
  story.symbolLinks = "相關商品：<a href=ZREvent>鴻海(2317)</a> ";
  for (int scheme = 0; scheme < kColorSchemeCount; ++scheme) {
    CColorSet colors;
    ASSERT_TRUE(colors.LoadScheme(scheme));
    const COLORREF back = colors.GetColor(CLR_BACKGROUND);
    const COLORREF link = colors.GetColor(CLR_LINK);
    EXPECT_GE(Contrast(link, back), 4.5) << "scheme " << scheme;
    ASSERT_TRUE(bar.GetHtmlCtrl()->SetHtmlText(CKvNewsBar::BuildPage(story, back, colors.GetColor(CLR_TEXT), link)));
    std::string shown = "?";
    ASSERT_TRUE(PumpMessagesUntil(
        [&] {
          shown = "?";
          bar.GetHtmlCtrl()->RunScript(
              "document.links.length ? getComputedStyle(document.links[0]).color + '|' + "
              "getComputedStyle(document.body).backgroundColor : ''",
              [&](const std::string& r) { shown = r; });
          PumpMessagesUntil([&] { return shown != "?"; }, kUiWebWaitMs);
          return shown.find('|') != std::string::npos &&
                 shown.substr(shown.find('|') + 1) ==
                     StrFormat("rgb(%d, %d, %d)", GetRValue(back), GetGValue(back), GetBValue(back));
        },
        kUiWebWaitMs))
        << "scheme " << scheme << ": " << shown;
    EXPECT_EQ(shown.substr(0, shown.find('|')), StrFormat("rgb(%d, %d, %d)", GetRValue(link), GetGValue(link), GetBValue(link)))
        << "scheme " << scheme;
  }
  bar.DestroyWindow();
  frame.DestroyWindow();
}

// A symbol headline's story: read through the symbol's own query; notification 22 of that symbol, day and serial
// reads it again, one of another symbol, day or serial and a market story's 20 leave the page alone.
TEST(KvNewsBarTest, ASymbolHeadlinesStoryIsReadThroughItsQueryAndShownAgainOnItsNotice) {
  EnsureApplicationInstance();
  StoreNews news;
  const CNewsItem* item = news.First();
  ASSERT_NE(item, nullptr);
  const std::string symbol = item->Symbols.substr(0, item->Symbols.find(','));
  ASSERT_NE(symbol.find('.'), std::string::npos) << item->Symbols;
  HQStockNewsHeadline record{};
  std::snprintf(record.symbol, sizeof record.symbol, "%s", symbol.c_str());
  std::memcpy(record.provider, item->Record.provider, sizeof record.provider);
  std::memcpy(record.date, item->Record.date, sizeof record.date);
  std::memcpy(record.time, item->Record.time, sizeof record.time - 1);
  record.newsId = item->Record.newsId;
  std::snprintf(record.headline, sizeof record.headline, "%s", item->Headline().c_str());
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "NewsBarFrame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 700), nullptr, 0));
  CKvNewsBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  ASSERT_TRUE(bar.ShowStockNewsItem(&record));
  EXPECT_FALSE(bar.GetStoryText().empty()) << "the symbol's query gave the story";
  auto bodyHas = [&](const std::string& text) {
    std::string body;
    return bar.GetHtmlCtrl()->GetHtmlBody(body) && body.find(text) != std::string::npos;
  };
  ASSERT_TRUE(bar.GetHtmlCtrl()->SetHtmlText("<html><body><p>marker</p></body></html>"));
  ASSERT_TRUE(PumpMessagesUntil([&] { return bodyHas("marker"); }, kUiWebWaitMs));
  HQStockNewsKey shown{};
  std::snprintf(shown.symbol, sizeof shown.symbol, "%s", symbol.c_str());
  std::memcpy(shown.date, record.date, sizeof record.date);
  shown.serial = record.newsId;
  HQStockNewsKey otherSymbol = shown, otherDate = shown, otherSerial = shown;
  std::snprintf(otherSymbol.symbol, sizeof otherSymbol.symbol, "%s", "NOPE.TW");
  otherDate.date[7] = otherDate.date[7] == '1' ? '2' : '1';
  otherSerial.serial += 1;
  for (const HQStockNewsKey* other : {&otherSymbol, &otherDate, &otherSerial})
    bar.SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_STOCK_NEWS_DETAIL, reinterpret_cast<LPARAM>(other));
  HQNewsKey market{};
  std::memcpy(market.provider, record.provider, sizeof market.provider);
  std::memcpy(market.date, record.date, sizeof market.date);
  market.first = record.newsId;
  market.count = 1;
  bar.SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_NEWS_DETAIL, reinterpret_cast<LPARAM>(&market));
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_TRUE(bodyHas("marker")) << "no other story's arrival changes the page";
  bar.SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_STOCK_NEWS_DETAIL, reinterpret_cast<LPARAM>(&shown));
  EXPECT_TRUE(PumpMessagesUntil([&] { return bodyHas(item->Headline()); }, kUiWebWaitMs)) << "the story shows again";
  bar.DestroyWindow();
  frame.DestroyWindow();
}

// A story that arrives after its headline: notification 20 of the shown story reads and shows it again, one of
// any other story (another provider, date or serial) leaves the page alone.
TEST(KvNewsBarTest, ALateStoryOfTheShownHeadlineIsShownAgainAndNoOther) {
  EnsureApplicationInstance();
  StoreNews news;
  const CNewsItem* item = news.First();
  ASSERT_NE(item, nullptr);
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "NewsBarFrame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 700), nullptr, 0));
  CKvNewsBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  ASSERT_TRUE(bar.ShowNewsItem(&item->Record, std::string()));
  const std::string marker = "<html><body><p>marker</p></body></html>";
  auto bodyHas = [&](const std::string& text) {
    std::string body;
    return bar.GetHtmlCtrl()->GetHtmlBody(body) && body.find(text) != std::string::npos;
  };
  ASSERT_TRUE(bar.GetHtmlCtrl()->SetHtmlText(marker));
  ASSERT_TRUE(PumpMessagesUntil([&] { return bodyHas("marker"); }, kUiWebWaitMs));
  HQNewsKey shown{};
  std::memcpy(shown.provider, item->Record.provider, sizeof shown.provider);
  std::memcpy(shown.date, item->Record.date, sizeof shown.date);
  shown.first = item->Record.newsId;
  shown.count = 1;
  HQNewsKey otherSerial = shown, otherProvider = shown, otherDate = shown;
  otherSerial.first += 1;
  otherProvider.provider[0] = otherProvider.provider[0] == '9' ? '8' : '9';
  otherDate.date[7] = otherDate.date[7] == '1' ? '2' : '1';
  for (const HQNewsKey* other : {&otherSerial, &otherProvider, &otherDate})
    bar.SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_NEWS_DETAIL, reinterpret_cast<LPARAM>(other));
  PumpMessagesUntil([] { return false; }, 300);
  EXPECT_TRUE(bodyHas("marker")) << "another story's arrival leaves the page";
  bar.SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_NEWS_DETAIL, reinterpret_cast<LPARAM>(&shown));
  EXPECT_TRUE(PumpMessagesUntil([&] { return bodyHas(item->Headline()); }, kUiWebWaitMs)) << "the story shows again";
  bar.DestroyWindow();
  frame.DestroyWindow();
}

// Where the bar first shows: a tenth along and a quarter down the frame; with the frames hidden in mini mode, the
// same share of all the screens, enabled.
TEST(KvNewsBarTest, TheBarShowsBesideItsFrameOrOnTheScreenInMiniMode) {
  EnsureApplicationInstance();
  StoreNews news;
  const CNewsItem* item = news.First();
  ASSERT_NE(item, nullptr);
  const MainFrameServices saved = GetMainFrameServices();
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "NewsBarFrame", "frame", WS_OVERLAPPEDWINDOW, CRect(100, 80, 1100, 880), nullptr, 0));
  CRect frameRect;
  frame.GetWindowRect(&frameRect);
  for (const bool mini : {false, true}) {
    MainFrameServices services = saved;
    services.manager.miniModeShown = [mini] { return mini; };
    SetMainFrameServices(services);
    CKvNewsBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    bar.GetDockingFrame()->EnableWindow(FALSE);
    ASSERT_TRUE(bar.ShowNewsItem(&item->Record, std::string()));
    CRect placed;
    bar.GetDockingFrame()->GetWindowRect(&placed);
    std::vector<CRect> screens = EnumDisplayMonitorRects();
    ASSERT_FALSE(screens.empty());
    const CPoint expected = mini ? CFloatingHtmlBar::MiniModePlaceFor(screens.front())
                                 : CFloatingHtmlBar::FirstPlaceFor(frameRect);
    EXPECT_EQ(placed.TopLeft(), expected) << (mini ? "mini mode" : "beside the frame");
    EXPECT_EQ(bar.GetDockingFrame()->IsWindowEnabled() != FALSE, mini) << "only mini mode enables it";
    bar.DestroyWindow();
  }
  SetMainFrameServices(saved);
  frame.DestroyWindow();
}

TEST(KvNewsBarTest, ASavedStorysNameEndsInHtmOnce) {
  const struct {
    const char* path;
    const char* saved;
  } rows[] = {{"/tmp/x", "/tmp/x.htm"}, {"/tmp/y.HTM", "/tmp/y.HTM"}, {"/tmp/z.htm", "/tmp/z.htm"},
              {"/tmp/w.html", "/tmp/w.html.htm"}};
  for (const auto& row : rows) EXPECT_EQ(CKvNewsBar::SaveName(row.path), row.saved) << row.path;
}

// The buttons over the page: a save writes the story as the service gave it, a save that cannot be written says
// so and keeps the old file, a mail hands the headline and the story's file to the mail program and the next mail
// removes that file, the font buttons step the page's size and build it again, and the close ends a save dialog
// still open before it hides the bar.
TEST(KvNewsBarTest, TheButtonsSaveMailAndSizeTheStoryAndCloseTheSaveDialogFirst) {
  EnsureApplicationInstance();
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  StoreNews news;
  const CNewsItem* item = news.First();
  ASSERT_NE(item, nullptr);
  RecordingMailer mailer;
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "NewsBarFrame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 700), nullptr, 0));
  CKvNewsBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  for (int i = 0; i < CKvNewsBar::kButtonCount; ++i) {
    ASSERT_NE(bar.GetButton(i), nullptr) << i;
    EXPECT_EQ(static_cast<UINT>(bar.GetButton(i)->GetDlgCtrlID()), CKvNewsBar::kCmdSave + static_cast<UINT>(i));
  }
  ASSERT_TRUE(bar.ShowNewsItem(&item->Record, std::string()));
  ASSERT_FALSE(bar.GetStoryText().empty());

  TempFolder folder("news-bar-save");
  const std::string target = folder.Path() + "/story";
  int dialogs = 0;
  std::vector<std::string> messages;
  auto answer = [&](const std::string& path, bool closeUnder) {
    return [&, path, closeUnder](const ModalRequest& request) -> int {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        messages.push_back(request.text);
        return IDOK;
      }
      auto* dialog = dynamic_cast<CFileDialog*>(request.dialog);
      if (dialog == nullptr) return IDCANCEL;
      ++dialogs;
      dialog->SetPathName(path);
      if (closeUnder) bar.SendMessage(WM_COMMAND, CKvNewsBar::kCmdClose, 0);
      return IDOK;
    };
  };
  {
    ResponderScope responder(answer(target, false));
    bar.SendMessage(WM_COMMAND, CKvNewsBar::kCmdSave, 0);
  }
  std::string saved;
  ASSERT_TRUE(ReadFileContent(target + ".htm", &saved)) << "saved under the name with .htm";
  EXPECT_EQ(saved, bar.GetStoryText());
  EXPECT_TRUE(messages.empty());

  // A folder where the file should go cannot be written over: the user is told, the folder stays.
  const std::string blocked = folder.Path() + "/taken.htm";
  ASSERT_TRUE(CreateFolderTree(blocked + "/inside"));
  {
    ResponderScope responder(answer(blocked, false));
    bar.SendMessage(WM_COMMAND, CKvNewsBar::kCmdSave, 0);
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find(blocked), std::string::npos) << messages[0];
  EXPECT_TRUE(FolderExists(blocked + "/inside"));

  bar.SendMessage(WM_COMMAND, CKvNewsBar::kCmdMail, 0);
  const std::vector<std::string> args = mailer.TakeArguments();
  const std::string first = bar.GetMailFilePath();
  ASSERT_FALSE(first.empty());
  const std::vector<std::string> expected = {"--utf8", "--subject", item->Headline(), "--attach", first};
  EXPECT_EQ(args, expected);
  EXPECT_EQ(mailer.Attached(), bar.GetStoryText());
  bar.SendMessage(WM_COMMAND, CKvNewsBar::kCmdMail, 0);
  EXPECT_FALSE(mailer.TakeArguments().empty());
  EXPECT_FALSE(PathExists(first)) << "the next mail removed the file of the first";
  EXPECT_TRUE(PathExists(bar.GetMailFilePath()));

  // A story in the bar's own layout (one that brings its layout keeps its provider's sizes).
  CKvNewsBar::Story plain;
  plain.headline = item->Headline();
  plain.text = "<P>plain</P>";
  ASSERT_TRUE(bar.ShowStory(plain));
  const int start = bar.GetFontPixels();
  bar.SendMessage(WM_COMMAND, CKvNewsBar::kCmdFontLarger, 0);
  EXPECT_GT(bar.GetFontPixels(), start);
  EXPECT_NE(bar.GetShownPage().find("FONT-SIZE: " + std::to_string(bar.GetFontPixels()) + "px;"), std::string::npos)
      << "the page is built again at the new size";
  bar.SendMessage(WM_COMMAND, CKvNewsBar::kCmdFontSmaller, 0);
  bar.SendMessage(WM_COMMAND, CKvNewsBar::kCmdFontSmaller, 0);
  EXPECT_LT(bar.GetFontPixels(), start);
  bar.SendMessage(WM_COMMAND, CKvNewsBar::kCmdFontReset, 0);
  EXPECT_NE(bar.GetShownPage().find("FONT-SIZE: " + std::to_string(bar.GetFontPixels()) + "px;"), std::string::npos);
  EXPECT_NE(bar.GetShownPage().find(item->Headline()), std::string::npos) << "the same story";

  // Closed while the save dialog is open: the dialog ends as cancelled, nothing is written, the bar hides.
  const std::string never = folder.Path() + "/never";
  EXPECT_TRUE(bar.IsFloatingShown());
  {
    ResponderScope responder(answer(never, true));
    bar.SendMessage(WM_COMMAND, CKvNewsBar::kCmdSave, 0);
  }
  EXPECT_EQ(dialogs, 3);
  EXPECT_FALSE(PathExists(never + ".htm"));
  EXPECT_FALSE(bar.IsFloatingShown());
  bar.DestroyWindow();
  frame.DestroyWindow();
  kvRCFileFini();
}

// Without a mail program on the desktop the user is told the story was not mailed, and its file does not stay.
TEST(KvNewsBarTest, AMailThatCannotBeHandedOnSaysSoAndLeavesNoFile) {
  EnsureApplicationInstance();
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  StoreNews news;
  const CNewsItem* item = news.First();
  ASSERT_NE(item, nullptr);
  RecordingMailer none(false);
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "NewsBarFrame", "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 1000, 700), nullptr, 0));
  CKvNewsBar bar;
  ASSERT_TRUE(bar.Create(&frame));
  ASSERT_TRUE(bar.ShowNewsItem(&item->Record, std::string()));
  std::vector<std::string> messages;
  {
    ResponderScope responder([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) messages.push_back(request.text);
      return IDOK;
    });
    bar.SendMessage(WM_COMMAND, CKvNewsBar::kCmdMail, 0);
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], LoadString(47357));
  EXPECT_TRUE(bar.GetMailFilePath().empty() || !PathExists(bar.GetMailFilePath()));
  bar.DestroyWindow();
  frame.DestroyWindow();
  kvRCFileFini();
}

}  // namespace
