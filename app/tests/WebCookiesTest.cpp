// The cookies and request headers of the embedded web pages and the user values, over the login service.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/ShellConstants.h"
#include "app/UrlMacros.h"
#include "app/WebCookies.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "web/CookieJar.h"

namespace {

const char* const kHtmlServer = "html.broker.example:8080";

std::string LoginData(const std::string& features) {
  std::string xml = "<Result><Data Code=\"0\"><HtmlKey>CN;HK</HtmlKey><UIFunc>F1;F7</UIFunc>"
                    "<HQInitString>init-1</HQInitString><FullMenuKey>menu-key </FullMenuKey><DataSet>DS1</DataSet>"
                    "<NewsEmbedAPI>api</NewsEmbedAPI>";
  if (!features.empty()) xml += "<Features>" + features + "</Features>";
  return xml + "</Data></Result>";
}

class WebCookiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KVSFini();
    KVSTestReset();
    ClearCookies();
    UrlMacroSources s;
    s.htmlServer = [] { return std::string(kHtmlServer); };
    s.loginServer = [] { return std::string("kvs.broker.example"); };
    macros_ = std::make_unique<CUrlMacros>(s, UrlMacroSettings{});
    WebCookieSources w;
    w.htmlServer = [] { return std::string(kHtmlServer); };
    w.fullVersion = [] { return std::string("1.0.0.7"); };
    w.dataSetSetting = [this] { return dataSet_; };
    w.loadString = [](UINT id) { return id == IDS_DEFAULT_DATA_SET ? std::string("DEFAULT") : std::string(); };
    w.exchangeNames = [this](const std::string& ids, std::string& names) {
      if (!haveSymbolTable_) return false;
      names = "names of " + ids;
      return true;
    };
    w.realTimeId = [](const std::string& id) { return id == "10" ? 51 : 0; };
    cookies_ = std::make_unique<CWebCookies>(*macros_, w);
    LogIn("A1;WN09;B2");
  }
  void TearDown() override {
    KVSFini();
    KVSTestReset();
    ClearCookies();
  }
  void LogIn(const std::string& features) {
    ASSERT_TRUE(KVSDefaultLogin(LoginData(features).c_str()));
    KVSSetUserInfo(kInfoDataKey, "KEY-1", "");
    KVSSetUserInfo(kInfoWebUser, "webuser", "");
    KVSSetUserInfo(kInfoUserIdFull, "alice@VK", "");
    KVSSetUserInfo(kInfoExchAuth, "1,10,20", "");
    KVSSetUserInfo(kInfoNewsAuth, "N1  ", "");
    KVSSetUserInfo(kInfoKeyTime, "20240102-093000", "");
  }
  static std::string Cookie(const std::string& url, const std::string& name) {
    std::string value;
    return InternetGetCookieA(url, name, value) ? value : "<none>";
  }

  std::unique_ptr<CUrlMacros> macros_;
  std::unique_ptr<CWebCookies> cookies_;
  std::string dataSet_;
  bool haveSymbolTable_ = true;
};

TEST_F(WebCookiesTest, HeaderBlockAndCookiesForTheHtmlServer) {
  std::string headers = "old";
  const std::string url = std::string("http://") + kHtmlServer + "/z/page.htm?a=g1&b=2";
  ASSERT_TRUE(cookies_->SetWebCookies(url, headers));
  EXPECT_EQ(headers,
            "VeskaGroup: G1\r\nHELPTREE: 1\r\nHQ-COOKIE: KEY-1\r\nVESKAUser: webuser\r\nVESKAUser2: alice@VK\r\n"
            "FullAppVersion: 1.0.0.7\r\nHQInitString: init-1\r\nFeatures: @A1@WN10@B2@\r\nDataSet: DEFAULT\r\n");
  const std::string base = std::string("http://") + kHtmlServer;
  EXPECT_EQ(cookies_->CookieAddress(url), base);
  const std::map<std::string, std::string> expected = {
      {"HELPTREE", "1"},          {"HQ_COOKIE", "KEY-1"},
      {"VeskaGroup", "G1"},       {"VESKAUser", "alice@VK"},
      {"FullAppVersion", "1.0.0.7,CN:HK"}, {"HQInitString", "init-1"},
      {"Features", "@A1@WN10@B2@"}, {"DataSet", "DEFAULT"}};
  for (const auto& [name, value] : expected) EXPECT_EQ(Cookie(base + "/any", name), value) << name;
}

TEST_F(WebCookiesTest, NoFeaturesNoGroupAndTheDataSetSetting) {
  KVSFini();
  LogIn("");
  dataSet_ = "MINE";
  std::string headers;
  ASSERT_TRUE(cookies_->SetWebCookies("http://kvs.broker.example/app/x/page.htm", headers));
  EXPECT_EQ(headers.find("VeskaGroup"), std::string::npos);
  EXPECT_NE(headers.find("Features: @ZR@\r\n"), std::string::npos) << headers;
  EXPECT_NE(headers.find("DataSet: MINE\r\n"), std::string::npos) << headers;
  // The cookie address is the page's folder.
  EXPECT_EQ(Cookie("http://kvs.broker.example/app/x/other.htm", "Features"), "@ZR@");
  EXPECT_EQ(Cookie("http://kvs.broker.example/app/y.htm", "Features"), "<none>");
}

TEST_F(WebCookiesTest, NothingForOtherHostsOrWithoutLoginData) {
  struct Row {
    const char* what;
    std::string url;
    bool failUserInfo;
  };
  const std::vector<Row> rows = {
      {"another host", "http://evil.example/page?a=1", false},
      {"a trusted name as user information", std::string("http://") + kHtmlServer + "@evil.example/p", false},
      {"no login data", std::string("http://") + kHtmlServer + "/p", true},
  };
  for (const Row& r : rows) {
    ClearCookies();
    KVSTestSetFail(KvsOp::GetUserInfo, r.failUserInfo);
    std::string headers = "untouched";
    EXPECT_FALSE(cookies_->SetWebCookies(r.url, headers)) << r.what;
    EXPECT_EQ(headers, "untouched") << r.what;
    EXPECT_EQ(CookieHeaderFor(r.url), "") << r.what;
    KVSTestSetFail(KvsOp::GetUserInfo, false);
  }
}

TEST_F(WebCookiesTest, UserValues) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"USERIDFULL", "alice@VK"}, {"HQKEY", "KEY-1"},        {"FULLMENUKEY", "menu-key"},
      {"HQINITSTRING", "init-1"}, {"HTMLKEY", "CN;HK"},      {"NEWSAUTH", "N1"},
      {"FEATURES", "A1;WN09;B2"}, {"DATASET", "DS1"},        {"RMENUEXCHAUTH", "names of 1,10,20"},
      {"EXCHAUTH", "1,10,20"},    {"RTEXCHAUTH", "1,51,20"}, {"REALTIMEEXCHAUTH", "1,51,20"},
      {"KEYTIME", "20240102-093000"}, {"NewsEmbedAPI", "api"}, {"newsembedapi", ""}, {"hqkey", ""}, {"", ""},
  };
  for (const auto& [key, value] : rows) EXPECT_EQ(cookies_->GetUserValue(key), value) << key;
  haveSymbolTable_ = false;
  EXPECT_EQ(cookies_->GetUserValue("RMENUEXCHAUTH"), "");
  // Exchanges 10, 11 and 12 are real-time only through their real-time id; the others only without one.
  KVSSetUserInfo(kInfoExchAuth, "11,10,3", "");
  EXPECT_EQ(cookies_->GetUserValue("REALTIMEEXCHAUTH"), "51,3");
  EXPECT_EQ(cookies_->GetUserValue("RTEXCHAUTH"), "11,51,3");
}

TEST_F(WebCookiesTest, FeaturesAndHtmlKey) {
  const std::vector<std::pair<std::string, std::string>> lists = {
      {"A1;WN09;B2", "@A1@WN10@B2@"}, {"X", "@X@"}, {"WN09", "@WN10@"}};
  for (const auto& [features, list] : lists) EXPECT_EQ(CWebCookies::FeatureList(features), list) << features;
  EXPECT_EQ(cookies_->GetFeatures(true), "@A1@WN10@B2@");
  EXPECT_EQ(cookies_->GetFeatures(false), "A1;WN09;B2");
  EXPECT_EQ(cookies_->GetHtmlKey(false), "SZ;SH;HK");
  EXPECT_EQ(cookies_->GetHtmlKey(true), "CN;HK");
  const std::vector<std::pair<std::string, std::string>> groups = {
      {"http://h/p?a=g1&b=2", "G1"}, {"http://h/p?x=1", ""}, {"http://h/p?a=1&data=7", "7"}, {"http://h/p", ""}};
  for (const auto& [url, group] : groups) EXPECT_EQ(CWebCookies::GroupOf(url), group) << url;
}

TEST_F(WebCookiesTest, FeatureTestOfLinks) {
  EXPECT_EQ(cookies_->GetUserExtraValue("UIFUNC"), "");  // not cached yet
  cookies_->CacheUserExtraValue("UIFUNC");
  cookies_->CacheUserExtraValue("OTHER");
  EXPECT_EQ(cookies_->GetUserExtraValue("uifunc"), "F1;F7");
  EXPECT_EQ(cookies_->GetUserExtraValue("OTHER"), "");
  EXPECT_EQ(cookies_->GetUserExtraValue(""), "");
  struct Row {
    std::string link;
    bool withFeatures;
    BOOL result;
    std::string after;
  };
  const std::vector<Row> rows = {
      {"page://Main;FUNC:F7", false, TRUE, "page://Main"},  {"page://Main;FUNC:F9", false, FALSE, "page://Main"},
      {"page://Main;FUNC:WN09", false, FALSE, "page://Main"}, {"page://Main;FUNC:WN09", true, TRUE, "page://Main"},
      {"page://Main;FUNC:f7", false, FALSE, "page://Main"},  {"page://Main", false, FALSE, "page://Main"},
  };
  for (const Row& r : rows) {
    std::string link = r.link;
    EXPECT_EQ(r.withFeatures ? cookies_->HasLinkFunc(link) : cookies_->HasUIFunc(link), r.result) << r.link;
    EXPECT_EQ(link, r.after) << r.link;
  }
}

}  // namespace
