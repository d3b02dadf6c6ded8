// The trade menu's broker pages of each handler kind in the running program, with the broker it starts inside
// itself over HTTPS: the login-form pages open in the program's browser and their forms are filled with the
// user's login and submitted (the broker records what it got), the account link carries the user's account,
// the signed link the day's token and the encoded user id, and the purchase page gets the sealed signed-in
// block. The browser window tells its owner only of its top-level page, and, closed first, only of its closing.

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/UserSettings.h"
#include "ext/marketdata/HQObj.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/DealMgr.h"
#include "ext/ui/IEBrowserWnd.h"
#include "frame/MenuCustomHandler.h"
#include "frame/MainFrame.h"
#include "platform/core/Profile.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Wait.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "web/IEWrapper.h"
#include "web/LoginFormFiller.h"
#include "web/MenuCAHandler.h"
#include "web/MenuVELTCustomHandler.h"

namespace brokermenuhandlers_test {

using Visit = CSimWebTradePages::Visit;

std::string FieldOf(const CSimWebTradePages::Fields& fields, const std::string& name) {
  for (const auto& [n, v] : fields)
    if (n == name) return v;
  return "(none)";
}

const Visit* FindPost(const std::vector<Visit>& visits, const char* page) {
  for (const Visit& visit : visits)
    if (visit.page == page && visit.method == "POST") return &visit;
  return nullptr;
}

// The addresses the program's browser windows were asked to open; the windows are closed.
std::vector<std::string> TakeOpened() {
  std::vector<std::string> urls;
  for (CIEBrowserWnd* wnd : CIEBrowserWnd::OpenWindows()) {
    urls.push_back(wnd->GetRequestedUrl());
    wnd->DestroyWindow();
  }
  return urls;
}

struct CountingNotify : IIENotify {
  int completed = 0;
  int quits = 0;
  std::vector<std::string> urls;
  void OnDocumentComplete(CIEBrowserWnd*, const std::string& url) override {
    ++completed;
    urls.push_back(url);
  }
  void OnQuit() override { ++quits; }
};

TEST(BrokerMenuHandlersEndToEndTest, TheTradeMenusBrokerPagesOpenWithTheirFormsFilledAndTheirValues) {
  DemoProgram program{"broker-menu-handlers"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CSimBroker* broker = CDemoBroker::Get();
  const std::string base = "https://127.0.0.1:" + std::to_string(broker->Port());
  const std::string login = GetUserSettings().LoginName();
  const std::string password = GetUserSettings().Password();
  ASSERT_FALSE(login.empty());
  ASSERT_FALSE(password.empty());

  // The two login-form pages: filled with the user's login and submitted; the fillers go afterwards.
  const struct {
    const char* link;
    const char* page;
    const char* idField;
    const char* passwordField;
  } forms[] = {{"command://sz_TrustLink?11104", CSimWebTradePages::kDayReportPage, "CustId", "CustPwd"},
               {"command://sz_TrustLink?11105", CSimWebTradePages::kFormPage, "_idno", "_passwd"}};
  for (const auto& form : forms) {
    SCOPED_TRACE(form.page);
    EXPECT_TRUE(frame->OpenPageURL(form.link, kOpenPageNoMessage));
    ASSERT_TRUE(PumpMessagesUntil([&] { return FindPost(broker->WebTradePages().Visits(), form.page) != nullptr; },
                                  kDemoWaitMs));
    const Visit posted = *FindPost(broker->WebTradePages().Visits(), form.page);
    EXPECT_EQ(FieldOf(posted.fields, form.idField), login);
    EXPECT_EQ(FieldOf(posted.fields, form.passwordField), password);
    EXPECT_TRUE(PumpMessagesUntil([] { return CLoginFormFiller::Running() == 0; }, kDemoWaitMs));
    EXPECT_EQ(TakeOpened(), std::vector<std::string>{base + "/" + form.page});
  }

  // A form with one of the two fields is filled but not submitted, and its filler goes all the same.
  {
    const size_t posts = broker->WebTradePages().Visits().size();
    ASSERT_TRUE(CGQXFormFiller::Start(base + "/" + CSimWebTradePages::kFormPage + "?one=1", login, password));
    ASSERT_TRUE(PumpMessagesUntil([] { return CLoginFormFiller::Running() == 0; }, kDemoWaitMs));
    const std::vector<CIEBrowserWnd*> windows = CIEBrowserWnd::OpenWindows();
    ASSERT_EQ(windows.size(), 1u);
    std::string value;
    bool answered = false;
    windows[0]->RunScript("document.querySelector('[name=_idno]').value", [&](const std::string& result) {
      value = result;
      answered = true;
    });
    ASSERT_TRUE(PumpMessagesUntil([&] { return answered; }, kDemoWaitMs));
    EXPECT_EQ(value, login);
    PumpMessagesUntil([] { return false; }, 300);
    const std::vector<Visit> visits = broker->WebTradePages().Visits();
    for (size_t i = posts; i < visits.size(); ++i) EXPECT_NE(visits[i].method, "POST") << "nothing was submitted";
    TakeOpened();
  }

  // The account link: the user's securities account in the address.
  EXPECT_TRUE(frame->OpenPageURL("command://sz_TrustLink?11106", kOpenPageNoMessage));
  const std::vector<std::string> account = TakeOpened();
  ASSERT_EQ(account.size(), 1u);
  EXPECT_EQ(account[0].rfind(base + "/broker/menu/1?ac=9801234&name=", 0), 0u) << account[0];

  // The signed link: the day's token and the encoded user id the broker's page checks.
  const std::string ini = (program.Install() / "kv.ini").string();
  const std::optional<std::string> encoded = CMenuVELTCustomHandler::EncodeUserId(
      login, GetPrivateProfileStringA("Web", "UserIdCodes", std::string(), ini));
  ASSERT_TRUE(encoded.has_value());
  const std::string token = CMenuVELTCustomHandler::DailyToken(
      HQGetServerDate(), GetPrivateProfileStringA("Web", "WebTokenNumber", std::string(), ini));
  EXPECT_TRUE(frame->OpenPageURL("command://sz_TrustLink?11107", kOpenPageNoMessage));
  EXPECT_EQ(TakeOpened(), std::vector<std::string>{base + "/broker/menu/2?MD5=" + token + "&UID=" + *encoded});

  // The purchase page: the sealed signed-in block, which the broker's page takes.
  const size_t before = broker->BrokerPages().Visits().size();
  EXPECT_TRUE(frame->OpenPageURL("command://sz_TrustLink?11108", kOpenPageNoMessage));
  ASSERT_TRUE(PumpMessagesUntil([&] { return broker->BrokerPages().Visits().size() > before; }, kDemoWaitMs));
  const CSimBrokerPages::Visit purchase = broker->BrokerPages().Visits().back();
  EXPECT_EQ(purchase.page, CSimBrokerPages::kReportSite);
  EXPECT_TRUE(purchase.sealed);
  EXPECT_GT(purchase.postSize, 0u);
  TakeOpened();

  // The certificate pages: the user id, the date and time of one moment and the check value of the entry's rule
  // (7001 the purchase rule, 7005 the related-certificate rule) fill the page's address.
  {
    MenuHandlerSettings settings;
    settings.caDivisor = std::stoll(GetPrivateProfileStringA("Web", "CARuleDivisor", "0", ini));
    settings.caModulus = std::stoll(GetPrivateProfileStringA("Web", "CARuleModulus", "0", ini));
    settings.caPurchaseParts = GetPrivateProfileStringA("Web", "CAPurchaseParts", std::string(), ini);
    const struct {
      int id;
      const char* pattern;
    } pages[] = {{7001, "/broker/menu/3?uid=%s&date=%s&time=%s&chk=%s"}, {7005, "/broker/menu/3?id=%s&d=%s&t=%s&mac=%s"}};
    for (const auto& page : pages) {
      const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
      EXPECT_TRUE(frame->OpenPageURL("command://sz_TrustLink?" + std::to_string(page.id), kOpenPageNoMessage));
      const std::int64_t after = static_cast<std::int64_t>(std::time(nullptr));
      const std::vector<std::string> opened = TakeOpened();
      ASSERT_EQ(opened.size(), 1u) << page.id;
      // The link is the one the rule builds for the demo user at a moment of the call.
      bool matched = false;
      for (std::int64_t moment = before; moment <= after && !matched; ++moment) {
        const std::optional<std::string> built =
            CMenuCAHandler::BuildCALink(base + page.pattern, page.id, "A123456789", moment, settings);
        ASSERT_TRUE(built.has_value()) << page.id;
        matched = *built == opened[0];
      }
      EXPECT_TRUE(matched) << page.id << ": " << opened[0];
      EXPECT_EQ(opened[0].find("%s"), std::string::npos) << opened[0];
    }
    // An entry without a rule, and a trade service the bridge does not know, open the link as it stands.
    const std::string link = base + "/broker/menu/3?uid=%s&date=%s&time=%s&chk=%s";
    const std::string tsid = DealMgr()->GetActServiceTSID();
    for (const auto& [service, id] : {std::pair<std::string, int>{tsid, 7009}, {"NOSUCH", 7001}}) {
      EXPECT_TRUE(RunMenuHandlerByClass("CMenuCAHandler", link, service, MenuHandlerRecord{id, 0})) << id;
      EXPECT_EQ(TakeOpened(), std::vector<std::string>{link}) << service << " " << id;
    }
  }

  // The browser window tells of its top-level page once, though a frame of it loads too.
  {
    CountingNotify notify;
    CIEWrapper wrapper;
    wrapper.SetNotify(&notify);
    const size_t frames = broker->BrokerPages().Visits().size();
    ASSERT_TRUE(wrapper.Open(base + "/" + CSimWebTradePages::kDayReportPage));
    ASSERT_TRUE(PumpMessagesUntil(
        [&] { return notify.completed > 0 && broker->BrokerPages().Visits().size() > frames; }, kDemoWaitMs));
    PumpMessagesUntil([] { return false; }, 300);
    EXPECT_EQ(notify.completed, 1);
    EXPECT_EQ(notify.urls, std::vector<std::string>{base + "/" + CSimWebTradePages::kDayReportPage});
    EXPECT_EQ(broker->BrokerPages().Visits().back().page, CSimBrokerPages::kMenuPage3) << "the frame loaded";
    EXPECT_EQ(notify.quits, 0);
    wrapper.Detach(TRUE);
    EXPECT_TRUE(CIEBrowserWnd::OpenWindows().empty()) << "detached with quit, the window closes";
    EXPECT_EQ(notify.quits, 0) << "the wrapper let go first";
  }
  // Closed before its page completed: only its closing.
  {
    CountingNotify notify;
    CIEWrapper wrapper;
    wrapper.SetNotify(&notify);
    ASSERT_TRUE(wrapper.Open(base + "/" + CSimWebTradePages::kFormPage));
    wrapper.GetBrowser()->DestroyWindow();
    PumpMessagesUntil([] { return false; }, 300);
    EXPECT_EQ(notify.quits, 1);
    EXPECT_EQ(notify.completed, 0);
    EXPECT_TRUE(wrapper.HasQuit());
    wrapper.Detach(TRUE);  // the user closed it: nothing more to close
    EXPECT_EQ(notify.quits, 1);
  }
}

}  // namespace brokermenuhandlers_test
