// The strategy store's address manager without a store: the page addresses its templates give, the enciphered
// user of the token request, and which answers replace the token.
#include <gtest/gtest.h>

#include <string>

#include "app/StrategyStoreURLMgrImp.h"
#include "ext/base/EncryptEngine.h"
#include "platform/core/WebAddress.h"

namespace strategy_store_mgr_test {

constexpr const char* kKey = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";
constexpr const char* kTemplates =
    "Token:[VESKA.STRATEGYSTORE]/token?key={0}&uid={1}&app={2};Home:[VESKA.STRATEGYSTORE]/home?t={0};"
    "My:[VESKA.STRATEGYSTORE]/my?t={0}&s=[KV.STRATEGYTOKEN];strategy:[VESKA.STRATEGYSTORE]/strategy";

CStrategyStoreURLMgrImp MakeStore(const std::string& key = kKey, const std::string& user = "A123456789") {
  StrategyStoreSources sources;
  sources.expandUrlMacros = [](const std::string& text) {
    std::string out = text;
    for (const auto& [macro, value] : {std::pair<std::string, std::string>{"[VESKA.HQKEY]", "HQ1"},
                                       std::pair<std::string, std::string>{"[KV.VESKAAPPID]", "VK"}})
      for (size_t at = out.find(macro); at != std::string::npos; at = out.find(macro)) out.replace(at, macro.size(), value);
    return out;
  };
  sources.userId = [user] { return user; };
  sources.tokenKey = key;
  return CStrategyStoreURLMgrImp(std::move(sources));
}

TEST(StrategyStoreURLMgrTest, TheTemplatesGiveThePagesOnlyWhenAllFourAreThere) {
  struct Row {
    const char* what;
    std::string text;
    std::string address;
    bool parses;
    std::string home;
    std::string strategy;
  } rows[] = {
      {"no templates", "", "https://s", false, "", ""},
      {"no store address", kTemplates, "", false, "", ""},
      {"three pieces", "Token:a;Home:b?{0};My:c", "https://s", true, "", ""},
      {"four pieces, labels off", kTemplates, "https://s", true, "[VESKA.STRATEGYSTORE]/home?t=T%26K", "[VESKA.STRATEGYSTORE]/strategy"},
      {"empty pieces count", ";;;", "https://s", true, "", ""},
  };
  for (const Row& row : rows) {
    CStrategyStoreURLMgrImp store = MakeStore();
    store.SetTemplateText(row.text);
    store.SetStoreAddress(row.address);
    EXPECT_FALSE(store.IsReady()) << row.what << ": not before it is enabled";
    store.SetEnabled(1);
    EXPECT_EQ(store.IsReady(), !row.text.empty() && !row.address.empty()) << row.what;
    EXPECT_EQ(store.ParseTemplates(), row.parses) << row.what;
    ASSERT_TRUE(store.TakeAnswer(R"({"Success":true,"Result":{"token":"T&K"}})"));
    EXPECT_EQ(store.GetHomeURL(), row.home) << row.what;
    EXPECT_EQ(store.GetStrategyURL(), row.strategy) << row.what;
  }
  CStrategyStoreURLMgrImp store = MakeStore();
  store.SetTemplateText(kTemplates);
  store.SetStoreAddress("https://s");
  ASSERT_TRUE(store.ParseTemplates());
  ASSERT_TRUE(store.TakeAnswer(R"({"Success":true,"Result":{"token":"abc"}})"));
  EXPECT_EQ(store.GetMyURL(), "[VESKA.STRATEGYSTORE]/my?t=abc&s=abc") << "{0} and the token macro alike";
}

TEST(StrategyStoreURLMgrTest, TheTokenRequestCarriesTheUserEncipheredWithTheKey) {
  CStrategyStoreURLMgrImp store = MakeStore();
  store.SetTemplateText(kTemplates);
  store.SetStoreAddress("https://store.example");
  ASSERT_TRUE(store.ParseTemplates());
  const std::string address = store.TokenAddress();
  const std::string head = "https://store.example/token?key=HQ1&uid=__WNC__";
  ASSERT_EQ(address.compare(0, head.size(), head), 0) << address;
  const size_t app = address.rfind("&app=");
  ASSERT_NE(app, std::string::npos);
  EXPECT_EQ(address.substr(app), "&app=VK");
  const std::string cipher = UrlDecode(address.substr(head.size(), app - head.size()));
  CEncryptEngine engine;
  ASSERT_EQ(engine.Init(), kEncryptEngineOk);
  ASSERT_EQ(engine.GenSeed(kKey), kEncryptEngineOk);
  std::string user;
  ASSERT_EQ(engine.DecryptMessage(cipher, user), kEncryptEngineOk);
  EXPECT_EQ(user, "A123456789");
  EXPECT_EQ(address.find("A123456789"), std::string::npos) << "never in the clear";
  // A key not in GUID form enciphers nothing: no user parameter.
  EXPECT_TRUE(MakeStore("not-a-key").UserParameter().empty());
}

TEST(StrategyStoreURLMgrTest, ATokenRequestThatCannotBeSentAnswersFalse) {
  struct Row {
    const char* what;
    std::string key;
    bool templates;
    std::string user;
  };
  const Row rows[] = {
      {"no token key", "", true, "A123456789"},
      {"no templates", kKey, false, "A123456789"},
      {"no user", kKey, true, ""},
      {"a key not in GUID form", "not-a-key", true, "A123456789"},
  };
  for (const Row& row : rows) {
    CStrategyStoreURLMgrImp store = MakeStore(row.key, row.user);
    if (row.templates) {
      store.SetTemplateText(kTemplates);
      store.SetStoreAddress("https://store.example");
      ASSERT_TRUE(store.ParseTemplates()) << row.what;
    }
    EXPECT_FALSE(store.RequestToken()) << row.what << ": nothing was sent";
  }
}

TEST(StrategyStoreURLMgrTest, OnlyASuccessfulAnswerWithATokenReplacesIt) {
  // Nested past what any reader goes: refused like an answer that does not parse.
  const std::string deep =
      R"({"Success":true,"Result":{"token":"N6","x":)" + std::string(1100, '[') + std::string(1100, ']') + "}}";
  struct Row {
    const char* answer;
    bool taken;
    const char* token;
    const char* logout;
  } rows[] = {
      {R"({"Success":true,"Result":{"token":"N1","home":"/h","logout":"/out"}})", true, "N1", "/out"},
      {R"({"Success":true,"Result":{"token":"N2"}})", true, "N2", "/before"},  // no home and logout: they stay
      {R"({"Success":false,"Result":{"token":"N3"}})", false, "OLD", "/before"},
      {R"({"Success":"true","Result":{"token":"N4"}})", false, "OLD", "/before"},
      {R"({"Success":true,"Result":{"home":"/h"}})", false, "OLD", "/before"},
      {R"({"Success":true,"Result":{"token":"N5")", false, "OLD", "/before"},  // cut short
      {"", false, "OLD", "/before"},
      {deep.c_str(), false, "OLD", "/before"},
  };
  for (const Row& row : rows) {
    CStrategyStoreURLMgrImp store = MakeStore();
    ASSERT_TRUE(store.TakeAnswer(R"({"Success":true,"Result":{"token":"OLD","home":"/","logout":"/before"}})"));
    EXPECT_EQ(store.TakeAnswer(row.answer), row.taken) << row.answer;
    EXPECT_EQ(store.GetToken(), row.token) << row.answer;
    EXPECT_EQ(store.GetLogoutURL(), row.logout) << row.answer;
  }
}

}  // namespace strategy_store_mgr_test
