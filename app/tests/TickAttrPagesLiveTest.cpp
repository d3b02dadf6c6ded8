// The tick pane's web pages from the demo installation over the simulated market: page 522 shows 2330.TW's basic
// information (kind 22) from the broker's server in the pane's shared HTML control and 2317.TW's company profile
// (kind 27); the basic-attribute window shows the data service's attribute block of the pane's symbol and the
// no-data paragraph for a symbol without that page; a block's scripts never run (tick-html-views.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/FontSize.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "frame/MainFrame.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PagePrintLayout.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/PagePress.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PaperSheet.h"
#include "testsupport/PictureFolder.h"
#include "tick/F10QuickWatchWnd.h"
#include "tick/QuickWatchWnd.h"
#include "tick/TickBasicInfoWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "web/BaseAttrHtmlWnd.h"
#include "web/TickBaseAttrHtmlWnd.h"
#include "web/TickHtmlSink.h"

namespace tickattrpageslive_test {

constexpr const char* kAttrPageNumber = "522";
constexpr UINT kNoDataString = 42068;

// Runs a script in a control's page and waits for its answer.
std::string PageScript(CKVHtmlCtrl& ctrl, const std::string& script) {
  std::string result = "(no answer)";
  bool answered = false;
  if (!ctrl.RunScript(script, [&](const std::string& value) {
        result = value;
        answered = true;
      }))
    return "(not run)";
  PumpMessagesUntil([&] { return answered; }, kDemoWaitMs);
  return result;
}

// Waits until the control's page body holds a text.
bool BodyHolds(CKVHtmlCtrl& ctrl, const std::string& text) {
  return PumpMessagesUntil(
      [&] { return PageScript(ctrl, "document.body ? document.body.innerHTML : ''").find(text) != std::string::npos; },
      kDemoWaitMs);
}

CTickPaneWnd* PaneOf(CPageViewWnd* page, int index) {
  CPaneFrame* frame = page != nullptr ? page->GetPaneFrame(index) : nullptr;
  return frame != nullptr ? dynamic_cast<CTickPaneWnd*>(frame->GetCurPane()) : nullptr;
}

TEST(TickAttrPagesLiveTest, TheTickPanesShowTheServersPagesAndTheAttributeBlock) {
  DemoProgram program{"tick-attr-pages"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);
  CPageViewWnd* page = OpenDemoPage(frame, kAttrPageNumber);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->GetPaneFrameCount(), 2);
  CTickPaneWnd* info = PaneOf(page, 0);
  CTickPaneWnd* profile = PaneOf(page, 1);
  ASSERT_NE(info, nullptr);
  ASSERT_NE(profile, nullptr);

  // Kind 22 borrows the pane's sink and loads page 11 of the server for 2330.TW (a stock: type 1, sub type 0).
  auto* basic = dynamic_cast<CTickBasicInfoWnd*>(info->GetChild(CTickBasicInfoWnd::kKind));
  ASSERT_NE(basic, nullptr);
  EXPECT_NE(info->FindKindTab(CTickBasicInfoWnd::kKind), -1) << "the pane offers the basic information";
  ASSERT_TRUE(PumpMessagesUntil([&] { return basic->HoldsSink(); }, kDemoWaitMs));
  ASSERT_NE(info->GetHtmlSink(), nullptr);
  EXPECT_EQ(info->GetHtmlSink()->GetSinkWnd()->GetDlgCtrlID(), kTickHtmlSinkId);
  CKVHtmlCtrl* sink = info->GetHtmlSinkCtrl();
  ASSERT_NE(sink, nullptr);
  EXPECT_NE(basic->GetLoadedPage().find("/VESKAWeb/ticksub.htm?p=11&t=1&st=0&s=2330.TW"), std::string::npos)
      << basic->GetLoadedPage();
  EXPECT_TRUE(BodyHolds(*sink, "台積電 (2330) 基本資料"));
  // The page asked for the program's style sheet: the scheme's background, as the pane's own.
  const CColorSet* colours = basic->GetColorSet();
  ASSERT_NE(colours, nullptr);
  const COLORREF back = colours->GetColor(CLR_BACKGROUND);
  const std::string rgb = "rgb(" + std::to_string(GetRValue(back)) + ", " + std::to_string(GetGValue(back)) + ", " +
                          std::to_string(GetBValue(back)) + ")";
  EXPECT_TRUE(PumpMessagesUntil(
      [&] { return PageScript(*sink, "getComputedStyle(document.body).backgroundColor") == rgb; }, kDemoWaitMs))
      << PageScript(*sink, "getComputedStyle(document.body).backgroundColor") << " " << rgb;
  // The second pane's company profile (kind 27) shows its page too.
  auto* f10 = dynamic_cast<CF10QuickWatchWnd*>(profile->GetChild(kTickKindQuickWatch));
  ASSERT_NE(f10, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return f10->GetProfileWnd() != nullptr; }, kDemoWaitMs));
  PumpMessagesUntil([] { return false; }, 1500);
  EXPECT_TRUE(RenderToPng(page, (PictureFolder() / "tick-html-views.png").string()));
  // Taken away, the window gives the sink back to the pane, hidden.
  basic->OnActivateChild(0);
  EXPECT_FALSE(basic->HoldsSink());
  EXPECT_EQ(info->GetHtmlSink()->GetSinkWnd()->GetParent(), info);
  EXPECT_FALSE(info->GetHtmlSink()->GetSinkWnd()->IsWindowVisible());
  basic->OnActivateChild(1);
  EXPECT_TRUE(basic->HoldsSink());

  // The basic-attribute window in the same pane: the service's block of 2330.TW, read-only.
  auto* watch = new CQuickWatchWnd;
  watch->SetOwnerPane(info);
  ASSERT_TRUE(watch->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 400), info, 7600));
  auto* attr = dynamic_cast<CTickBaseAttrHtmlWnd*>(watch->GetAttrWnd());
  ASSERT_NE(attr, nullptr);
  EXPECT_EQ(attr->GetDlgCtrlID(), static_cast<int>(CQuickWatchWnd::kAttrViewId));
  watch->OnSymbolChanged();
  EXPECT_NE(attr->GetPageText().find("<td class=\"t\">2330</td>"), std::string::npos) << attr->GetPageText();
  EXPECT_NE(attr->GetPageText().find("<style>"), std::string::npos) << "the scheme's style text heads the page";
  EXPECT_EQ(attr->GetPageText().find("[FONTSIZE_"), std::string::npos) << "every font size of the style is filled in";
  EXPECT_FALSE(attr->GetHtmlCtrl().GetTakeFocus()) << "the page takes no focus";
  EXPECT_TRUE(attr->GetHtmlCtrl().GetNoKeyDown()) << "and no keys";
  EXPECT_TRUE(BodyHolds(attr->GetHtmlCtrl(), "台積電"));
  // The futures have no basic-attribute page: the no-data paragraph of class t10.
  ASSERT_TRUE(info->SetSymbol("TXF00.TF", TRUE, TRUE));
  watch->OnSymbolChanged();
  const std::string refusal = std::string("<body><P class=\"t10\">") + LoadString(kNoDataString) + "</P></body>";
  EXPECT_NE(attr->GetPageText().find(refusal), std::string::npos) << attr->GetPageText();
  EXPECT_TRUE(BodyHolds(attr->GetHtmlCtrl(), "<p class=\"t10\">" + LoadString(kNoDataString)));
  watch->DestroyWindow();
  delete watch;
}

// A holder of the attribute window whose key is one the test plants a block for, as the data service would.
class PlantedAttrWnd : public CBaseAttrHtmlWnd {
 public:
  CStockKey* GetStockKey() override { return &key; }
  CStockKey key;
};

TEST(TickAttrPagesLiveTest, AScriptInsideAnAttributeBlockDoesNotRun) {
  DemoProgram program{"tick-attr-script"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  const std::string id = "EVIL.TW";
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, "EVIL", id), CStockAttr(id, 1, 1, 0));
  CQuoteStore::SetDBItems(id, CBaseAttrHtmlWnd::kAttrBlockKind, "",
                          {{"<body><p id=\"x\">plain</p><script>document.getElementById('x').textContent = 'ran';"
                            "</script><img src=\"nope.png\" onerror=\"document.getElementById('x').textContent = "
                            "'ran';\"></body>"}});
  auto* wnd = new PlantedAttrWnd;
  ASSERT_TRUE(wnd->key.Setup(id, 0, nullptr, "", 0, 0));
  ASSERT_TRUE(wnd->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300),
                          frame, 7601));
  ASSERT_TRUE(wnd->Reload());
  EXPECT_NE(wnd->GetPageText().find("<p id=\"x\">plain</p><script>"), std::string::npos) << wnd->GetPageText();
  ASSERT_TRUE(BodyHolds(wnd->GetHtmlCtrl(), "nope.png"));
  PumpMessagesUntil([] { return false; }, 500);
  EXPECT_EQ(PageScript(wnd->GetHtmlCtrl(), "document.getElementById('x').textContent"), "plain");
  EXPECT_EQ(wnd->GetHtmlCtrl().GetUrl(), "") << "no base: the page is trusted with nothing";
  wnd->DestroyWindow();  // deletes itself
}

// A bridge call the page makes (a promise), answered as text.
std::string PageAsk(CKVHtmlCtrl& ctrl, const std::string& call) {
  PageScript(ctrl, "window.vkAsk = undefined; (" + call +
                       ").then(function (v) { window.vkAsk = typeof v === 'string' ? v : JSON.stringify(v); }); 'ok'");
  std::string answer;
  PumpMessagesUntil(
      [&] {
        answer = PageScript(ctrl, "window.vkAsk === undefined ? '<pending>' : window.vkAsk");
        return answer != "<pending>";
      },
      kDemoWaitMs);
  return answer;
}

// The page's text size, as the program's style sheet sets it.
std::string BodyFontSize(CKVHtmlCtrl& ctrl) { return PageScript(ctrl, "getComputedStyle(document.body).fontSize"); }

bool FontSizeBecomes(CKVHtmlCtrl& ctrl, int size) {
  return PumpMessagesUntil([&] { return BodyFontSize(ctrl) == std::to_string(size) + "px"; }, kDemoWaitMs);
}

// The first tick pane of the demo's page 522 in the logged-in program over the simulated market; null when the
// program, its data or the page is missing.
CTickPaneWnd* InfoPane(DemoProgram& program, CPageViewWnd** shown) {
  CMainFrame* frame = program.StartLoggedIn();
  if (frame == nullptr || !WaitForDataService()) return nullptr;
  CPageViewWnd* page = OpenDemoPage(frame, kAttrPageNumber);
  if (shown != nullptr) *shown = page;
  return page != nullptr ? PaneOf(page, 0) : nullptr;
}

// The web kind's page follows the pane: the font commands restyle it ("OnSetCSS"), a command that changes nothing
// leaves it alone; its own value "TickSubMode" lives in the pane's settings; the address tells the page about the
// pane's rotation and leaves the types out for the symbol of string 60085.
TEST(TickAttrPagesLiveTest, AWebKindsPageFollowsThePanesFontsAndKeepsItsValueInTheSettings) {
  DemoProgram program{"tick-sink-page"};
  CTickPaneWnd* info = InfoPane(program, nullptr);
  ASSERT_NE(info, nullptr);
  auto* basic = dynamic_cast<CTickBasicInfoWnd*>(info->GetChild(CTickBasicInfoWnd::kKind));
  ASSERT_NE(basic, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return basic->HoldsSink(); }, kDemoWaitMs));
  CKVHtmlCtrl* sink = info->GetHtmlSinkCtrl();
  ASSERT_NE(sink, nullptr);
  ASSERT_TRUE(BodyHolds(*sink, "台積電 (2330) 基本資料"));
  CTickModeData* data = basic->GetModeData();
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(FontSizeBecomes(*sink, data->GetFontSize())) << BodyFontSize(*sink);

  const int before = data->GetFontSize();
  info->OnTickCommand(ID_FONT_LARGER);
  ASSERT_GT(data->GetFontSize(), before);
  EXPECT_TRUE(FontSizeBecomes(*sink, data->GetFontSize())) << BodyFontSize(*sink);
  // At the largest size the command changes nothing, and the page is not told to restyle.
  while (CFontMgr2::CanChangeSize(data->GetFontSize(), TRUE)) info->OnTickCommand(ID_FONT_LARGER);
  const int largest = data->GetFontSize();
  EXPECT_TRUE(FontSizeBecomes(*sink, largest)) << BodyFontSize(*sink);
  PageScript(*sink,
             "window.vkRestyled = 0; var vkRestyle = window.OnSetCSS;"
             "window.OnSetCSS = function () { window.vkRestyled++; return vkRestyle(); }; 'ok'");
  info->OnTickCommand(ID_FONT_LARGER);
  EXPECT_EQ(data->GetFontSize(), largest);
  PumpMessagesUntil([] { return false; }, 500);
  EXPECT_EQ(PageScript(*sink, "String(window.vkRestyled)"), "0");
  info->OnTickCommand(ID_FONT_DEFAULT);
  ASSERT_LT(data->GetFontSize(), largest);
  EXPECT_TRUE(FontSizeBecomes(*sink, data->GetFontSize())) << BodyFontSize(*sink);
  EXPECT_EQ(PageScript(*sink, "String(window.vkRestyled)"), "1");

  // The page's own value is kept in the settings, which the page document saves.
  EXPECT_EQ(PageAsk(*sink, "window.external.SetHostValue('TickSubMode', '3|week')"), "null");
  EXPECT_EQ(data->GetHtmlSetting(), "3|week");
  EXPECT_EQ(PageAsk(*sink, "window.external.GetHostValue('TickSubMode')"), "3|week");
  EXPECT_EQ(PageAsk(*sink, "window.external.SetHostValue('Other', 'x')"), "null");
  EXPECT_EQ(data->GetHtmlSetting(), "3|week");

  // With a rotation list the address says whether the pane offers the kind its settings name.
  int missing = 0;
  for (int kind = 1; kind <= kTickKindLast && missing == 0; ++kind)
    if (info->FindKindTab(kind) == -1) missing = kind;
  ASSERT_NE(missing, 0);
  auto* view = dynamic_cast<CTickHtmlSink*>(info->GetHtmlSink());
  ASSERT_NE(view, nullptr);
  std::string url = view->BuildPageUrl();
  ASSERT_FALSE(url.empty());
  EXPECT_EQ(url.find("&support="), std::string::npos) << url;
  data->SetSelectRotatePaneID({CTickBasicInfoWnd::kKind});
  const struct {
    int subchart;
    const char* support;
  } rows[] = {{CTickBasicInfoWnd::kKind, "&support=1"}, {missing, "&support=0"}};
  for (const auto& row : rows) {
    data->SetSubchart(row.subchart);
    url = view->BuildPageUrl();
    EXPECT_NE(url.find(row.support), std::string::npos) << url;
  }
  data->SetSelectRotatePaneID({});

  // The symbol of string 60085 is asked for with neither type nor sub type; another Hong Kong stock with both
  // (type 16, sub type 2).
  const struct {
    std::string symbol;
    const char* types;
  } symbols[] = {{LoadString(60085), "&t=-1&st=-1&"}, {"0016.HK", "&t=16&st=2&"}};
  for (const auto& row : symbols) {
    ASSERT_TRUE(info->SetSymbol(row.symbol, TRUE, TRUE)) << row.symbol;
    url = view->BuildPageUrl();
    ASSERT_FALSE(url.empty()) << row.symbol;
    EXPECT_NE(url.find(row.types), std::string::npos) << url;
  }
}

// The demo's page offers the other web kinds among the tabs of its first pane; each loads its own server page for
// the pane's symbol in the pane's one HTML control, prints whole with the pane, and leaves the characters the
// pane or the page window take to them.
TEST(TickAttrPagesLiveTest, TheOtherWebKindsShowTheirServerPages) {
  DemoProgram program{"tick-web-kinds"};
  CPageViewWnd* page = nullptr;
  CTickPaneWnd* info = InfoPane(program, &page);
  ASSERT_NE(info, nullptr);
  const struct {
    int kind;
    int page;
    const char* heading;
  } rows[] = {{10, 3, "台積電 (2330) 基本資料"},
              {11, 4, "台積電 (2330) 財務資料"},
              {17, 8, "台積電 (2330) 法人進出"},
              {23, 12, "台積電 (2330) 融資融券"}};
  for (const auto& row : rows) {
    EXPECT_NE(info->FindKindTab(row.kind), -1) << row.kind;
    ASSERT_TRUE(info->SelectKind(row.kind)) << row.kind;
    auto* window = dynamic_cast<CTickHtmlSinkBaseWnd*>(info->GetChild(row.kind));
    ASSERT_NE(window, nullptr) << row.kind;
    ASSERT_TRUE(PumpMessagesUntil([&] { return window->HoldsSink(); }, kDemoWaitMs)) << row.kind;
    EXPECT_NE(window->GetLoadedPage().find("ticksub.htm?p=" + std::to_string(row.page) + "&t=1&st=0&s=2330.TW"),
              std::string::npos)
        << window->GetLoadedPage();
    EXPECT_TRUE(BodyHolds(*info->GetHtmlSinkCtrl(), row.heading)) << row.kind;
  }
  PumpMessagesUntil([] { return false; }, 1000);
  EXPECT_TRUE(RenderToPng(page, (PictureFolder() / "tick-web-kinds.png").string()));

  // The pane printed alone on a sheet: the page is there whole, at its place in the pane, scaled as the rest.
  {
    info->ActivateFrame();
    auto* shown = dynamic_cast<CTickHtmlSinkBaseWnd*>(info->GetChild(23));
    ASSERT_NE(shown, nullptr);
    CRect child;
    shown->GetWindowRect(&child);
    CPoint paneOrigin(0, 0);
    ::ClientToScreen(info->GetSafeHwnd(), &paneOrigin);
    CRect frame;
    page->GetActiveFrame()->GetWindowRect(&frame);
    constexpr int kSheetWidth = 2400, kSheetHeight = 3200;
    const int scale = PagePrintScale(kSheetWidth, kSheetHeight, frame.Width(), frame.Height());
    ASSERT_GT(scale, 1);
    const CPoint offset = PagePrintOffset(DMORIENT_PORTRAIT, kSheetWidth, scale, frame.Width());
    CDC own;
    own.CreateCompatibleDC(nullptr);
    CBitmap ownBits;
    ASSERT_TRUE(ownBits.CreateCompatibleBitmap(&own, child.Width(), child.Height()));
    own.SelectObject(&ownBits);
    ASSERT_TRUE(info->GetHtmlSinkCtrl()->Printing(&own, 1, 0, 0));
    PaperSheet paperSheet;
    ASSERT_TRUE(paperSheet.Make(kSheetWidth, kSheetHeight));
    CDC& sheet = paperSheet.dc;
    CBitmap& paper = paperSheet.paper;
    CPrintInfo print;
    print.m_pPD = std::make_unique<CKVPrintDialog>(FALSE, nullptr);
    print.m_pPD->m_pd.nMaxPage = 1;
    page->PrintView(&sheet, kPrintRangeActivePane, DMORIENT_PORTRAIT, &print);
    ASSERT_TRUE(paper.SaveToFile((PictureFolder() / "tick-web-printed.png").string()));
    // The page's text (what differs from its background) lands on the same colour on the sheet.
    const COLORREF background = own.GetPixel(1, 1);
    auto near = [](COLORREF a, COLORREF b) {
      return std::abs(GetRValue(a) - GetRValue(b)) < 48 && std::abs(GetGValue(a) - GetGValue(b)) < 48 &&
             std::abs(GetBValue(a) - GetBValue(b)) < 48;
    };
    int inked = 0, matched = 0;
    for (int y = 3; y < child.Height() - 3; y += 5)
      for (int x = 3; x < child.Width() - 3; x += 5) {
        const COLORREF mine = own.GetPixel(x, y);
        if (near(mine, background)) continue;
        ++inked;
        const int sx = offset.x + (child.left - paneOrigin.x + x) * scale + scale / 2;
        const int sy = offset.y + (child.top - paneOrigin.y + y) * scale + scale / 2;
        if (near(sheet.GetPixel(sx, sy), mine)) ++matched;
      }
    ASSERT_GT(inked, 50);
    EXPECT_GT(matched * 10, inked * 9) << matched << " of " << inked << " (tick-web-printed.png)";
  }

  // Another symbol: the former symbol's page is out of sight until the new one is there.
  ASSERT_TRUE(info->SetSymbol("2317.TW", TRUE, TRUE));
  auto* margin = dynamic_cast<CTickHtmlSinkBaseWnd*>(info->GetChild(23));
  ASSERT_NE(margin, nullptr);
  EXPECT_NE(margin->GetLoadedPage().find("s=2317.TW"), std::string::npos) << margin->GetLoadedPage();
  EXPECT_FALSE(info->GetHtmlSinkCtrl()->IsWindowVisible()) << "the page of 2330.TW is not shown for 2317.TW";
  ASSERT_TRUE(PumpMessagesUntil([&] { return info->GetHtmlSinkCtrl()->IsWindowVisible() != FALSE; }, kDemoWaitMs));
  EXPECT_TRUE(BodyHolds(*info->GetHtmlSinkCtrl(), "鴻海 (2317) 融資融券"));

  // A click inside the page makes its pane the page's active one, though the page takes no focus.
  CTickPaneWnd* profile = PaneOf(page, 1);
  ASSERT_NE(profile, nullptr);
  profile->ActivateFrame();
  ASSERT_EQ(page->GetActivePane(), profile);
  ASSERT_FALSE(info->GetHtmlSinkCtrl()->GetTakeFocus());
  ASSERT_TRUE(ClickInBrowserPage(info->GetHtmlSinkCtrl(), 40, 120));
  EXPECT_TRUE(PumpMessagesUntil([&] { return page->GetActivePane() == info; }, kDemoWaitMs));

  // Characters typed in the page go to the windows around it first: the pane's tool key stays out of the page,
  // and a symbol's first character opens the symbol entry as over any pane; the page types neither.
  CKVHtmlCtrl* sink = info->GetHtmlSinkCtrl();
  sink->SetTakeFocus(TRUE);
  PageScript(*sink,
             "window.vkTyped = ''; document.addEventListener('keypress', function (e) { window.vkTyped += e.key; });"
             "'ok'");
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        sink->SetFocusToDocument();
        return PageScript(*sink, "String(document.hasFocus())") == "true";
      },
      kDemoWaitMs));
  MSG space{info->GetSafeHwnd(), WM_CHAR, ' ', 0};
  const UINT toolKey = info->IsToolKeyMessage(&space) ? VK_SPACE : VK_MULTIPLY;
  ASSERT_TRUE(SendKeyToWindow(sink, toolKey, 0));
  ASSERT_TRUE(SendKeyToWindow(sink, '2', 0));
  EXPECT_TRUE(PumpMessagesUntil([&] { return program.MainFrame(0)->GetSymbolBoxText() == "2"; }, kDemoWaitMs))
      << program.MainFrame(0)->GetSymbolBoxText();
  EXPECT_EQ(PageScript(*sink, "window.vkTyped"), "");
}

}  // namespace tickattrpageslive_test
