// The tick pane's HTML view on the demo's page 522 over the simulated market: the page reads the pane symbol's
// quote through the script bridge and follows the simulated trades; the view's own font commands restyle the page
// and leave it alone at the largest size; the page's value "TickSubMode" comes back from a saved page document.
#include <gtest/gtest.h>

#include <json/json.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/tests/HtmlPageScript.h"
#include "config/FontMgr2.h"
#include "config/FontSize.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/TempFolder.h"
#include "tick/TickBasicInfoWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "web/TickHtmlSink.h"

namespace tickhtmlsinklive_test {

const bool kEngineSettings = SetTestBrowserEngine();
constexpr DWORD kPageWaitMs = 60000;

std::string Eval(CTickHtmlSink* view, const std::string& script) { return HtmlPageEval(view, script, kPageWaitMs); }
std::string Ask(CTickHtmlSink* view, const std::string& call) { return HtmlPageAsk(view, call, kPageWaitMs); }

// The first tick pane of a page window, once its basic-information window holds the pane's HTML view and the
// view's page is the server's: that view; null when any of it does not come.
CTickHtmlSink* BasicInfoView(CPageViewWnd* page, CTickPaneWnd** paneOut) {
  CPaneFrame* frame = page != nullptr ? page->GetPaneFrame(0) : nullptr;
  auto* pane = frame != nullptr ? dynamic_cast<CTickPaneWnd*>(frame->GetCurPane()) : nullptr;
  if (pane == nullptr) return nullptr;
  if (paneOut != nullptr) *paneOut = pane;
  auto* basic = dynamic_cast<CTickBasicInfoWnd*>(pane->GetChild(CTickBasicInfoWnd::kKind));
  if (basic == nullptr || !PumpMessagesUntil([&] { return basic->HoldsSink(); }, kPageWaitMs)) return nullptr;
  auto* view = dynamic_cast<CTickHtmlSink*>(pane->GetHtmlSink());
  if (view == nullptr ||
      !PumpMessagesUntil([&] { return Eval(view, "String(!!document.getElementById('vkprice'))") == "true"; },
                         kPageWaitMs))
    return nullptr;
  return view;
}

// The quote store's text of a field of a symbol.
std::string StoreField(const std::string& symbol, int field) {
  CStockKey* made = nullptr;
  if (g_pStockMgr == nullptr || !g_pStockMgr->CreateStockKey(symbol, &made, 1) || made == nullptr) return "";
  const std::unique_ptr<CStockKey> key(made);
  std::string text;
  key->GetFieldString(field, text, 0);
  return text;
}

class TickHtmlSinkLiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kEngineSettings);
    frame_ = program_.StartLoggedIn();
    ASSERT_NE(frame_, nullptr);
    ASSERT_TRUE(WaitForDataService());
    frame_->MoveWindow(20, 20, 1100, 760);
    page_ = OpenDemoPage(frame_, "522");
    ASSERT_NE(page_, nullptr);
    view_ = BasicInfoView(page_, &pane_);
    ASSERT_NE(view_, nullptr);
  }

  DemoProgram program_{"tick-sink-bridge"};
  CMainFrame* frame_ = nullptr;
  CPageViewWnd* page_ = nullptr;
  CTickPaneWnd* pane_ = nullptr;
  CTickHtmlSink* view_ = nullptr;
};

TEST_F(TickHtmlSinkLiveTest, ThePageReadsTheSymbolsQuoteThroughTheBridgeAndFollowsTheTrades) {
  // The page subscribed the pane's symbol through window.external, as a page of the HTML view does.
  ASSERT_TRUE(PumpMessagesUntil([&] { return view_->PageQuotes().HasQuoteList() != FALSE; }, kPageWaitMs));
  EXPECT_EQ(view_->PageQuotes().GetQuoteListText(), "2330.TW");
  EXPECT_EQ(Ask(view_, "window.external.SubscribeQuotesJson(JSON.stringify({ IDS: '2330.TW,2317.TW' }))"), "true");
  EXPECT_EQ(view_->PageQuotes().GetQuoteListText(), "2330.TW,2317.TW");
  const std::string read =
      Ask(view_, "window.external.ReadQuoteJson(JSON.stringify({ ReadQuote: { IDS: '2317.TW', Field: '48' } }))");
  Json::Value answer;
  std::istringstream in(read);
  ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &answer, nullptr)) << read;
  EXPECT_TRUE(answer["result"].asBool()) << read;
  EXPECT_NE(answer["text"].asString().find("\"2317.TW\""), std::string::npos) << read;

  // Trades move the market: the page hears each change of its symbol and shows the store's price and volume.
  Eval(view_, "window.vkSeen = 0; var vkOld = OnSymbolQuoteChange;"
              "OnSymbolQuoteChange = function (s, t, x) { if (s === '2330.TW') window.vkSeen++; return vkOld(s, t, x); };"
              "'ok'");
  const std::string volumeBefore = StoreField("2330.TW", kFieldTotalVolume);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        HQTestAdvance(500);
        return Eval(view_, "String(window.vkSeen > 0)") == "true" &&
               StoreField("2330.TW", kFieldTotalVolume) != volumeBefore;
      },
      kPageWaitMs));
  // The market stands still while the page's figures are held against the store's.
  DemoMarketPump still(0);
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        return Eval(view_, "document.getElementById('vkprice').textContent") == StoreField("2330.TW", kFieldLast) &&
               Eval(view_, "document.getElementById('vkvolume').textContent") ==
                   StoreField("2330.TW", kFieldTotalVolume);
      },
      kPageWaitMs))
      << Eval(view_, "document.getElementById('vkquote').textContent") << " / "
      << StoreField("2330.TW", kFieldLast) << " " << StoreField("2330.TW", kFieldTotalVolume);
}

TEST_F(TickHtmlSinkLiveTest, TheViewsFontCommandsRestyleThePageAndLeaveItAloneAtTheLargestSize) {
  auto bodySize = [&] { return Eval(view_, "getComputedStyle(document.body).fontSize"); };
  auto restyles = [&] { return Eval(view_, "String(window.vkRestyled)"); };
  Eval(view_, "window.vkRestyled = 0; var vkRestyle = window.OnSetCSS;"
              "window.OnSetCSS = function () { window.vkRestyled++; return vkRestyle(); }; 'ok'");
  const int loads = view_->GetLoadCount();
  // Stepped up to the largest size, the page takes each size.
  int steps = 0;
  while (CFontMgr2::CanChangeSize(view_->GetFontSize().GetSize(), TRUE)) {
    view_->SendMessage(WM_COMMAND, ID_FONT_LARGER, 0);
    ++steps;
  }
  ASSERT_GT(steps, 0);
  const int largest = view_->GetFontSize().GetSize();
  EXPECT_TRUE(PumpMessagesUntil([&] { return bodySize() == std::to_string(largest) + "px"; }, kPageWaitMs))
      << bodySize();
  ASSERT_NE(restyles(), "0");
  // One more: nothing changes, the page is not told, nor loaded again.
  PumpMessagesUntil([] { return false; }, 500);
  const std::string told = restyles();
  view_->SendMessage(WM_COMMAND, ID_FONT_LARGER, 0);
  EXPECT_EQ(view_->GetFontSize().GetSize(), largest);
  PumpMessagesUntil([] { return false; }, 500);
  EXPECT_EQ(restyles(), told);
  EXPECT_EQ(view_->GetLoadCount(), loads);
  EXPECT_EQ(bodySize(), std::to_string(largest) + "px");
  // Smaller again: the page restyles once more.
  view_->SendMessage(WM_COMMAND, ID_FONT_SMALLER, 0);
  ASSERT_LT(view_->GetFontSize().GetSize(), largest);
  EXPECT_TRUE(PumpMessagesUntil([&] { return restyles() != told; }, kPageWaitMs)) << restyles();
  EXPECT_TRUE(PumpMessagesUntil(
      [&] { return bodySize() == std::to_string(view_->GetFontSize().GetSize()) + "px"; }, kPageWaitMs))
      << bodySize();
}

TEST_F(TickHtmlSinkLiveTest, ThePagesTickSubModeComesBackFromTheSavedPageDocument) {
  EXPECT_EQ(Ask(view_, "window.external.SetHostValue('TickSubMode', '5|month')"), "null");
  ASSERT_EQ(pane_->GetTickModeData()->GetHtmlSetting(), "5|month");
  CkvDoc* doc = frame_->GetActiveDocument();
  ASSERT_NE(doc, nullptr);
  TempFolder folder("tick-sink-page");
  const std::string path = folder / "tick-sink.kvp";
  ASSERT_TRUE(doc->OnSaveDocument(path));

  // The saved page opened again: its tick pane's page reads the value back through the bridge.
  ASSERT_TRUE(frame_->OpenPageURL("page://" + path, 0));
  CPageViewWnd* reopened = nullptr;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        CkvView* active = frame_->GetActiveView();
        reopened = active != nullptr ? dynamic_cast<CPageViewWnd*>(active->GetContentWnd()) : nullptr;
        return reopened != nullptr && reopened != page_;
      },
      kPageWaitMs));
  CTickPaneWnd* pane = nullptr;
  CTickHtmlSink* view = BasicInfoView(reopened, &pane);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(pane, pane_);
  EXPECT_EQ(pane->GetTickModeData()->GetHtmlSetting(), "5|month");
  EXPECT_EQ(Ask(view, "window.external.GetHostValue('TickSubMode')"), "5|month");
  EXPECT_EQ(Ask(view, "window.external.GetHostValue('Other')"), "") << "another name leaves the answer empty";
}

}  // namespace tickhtmlsinklive_test
