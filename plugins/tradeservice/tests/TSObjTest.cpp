/*
 * Tests the trade-service object directly, without a simulated broker: the exported accessor, Init
 * and its settings, the reset gates, the server rules and the plain getters. The fixture prepares
 * an install folder with a secrets file but does not call Init, so each test decides when, and
 * with what text, that happens. Tests that need a clean state build further ZIVObj instances on
 * the same folder. Outcomes are read mostly through GetSettings, whose hasRequestManager tells
 * whether Init took effect.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>

#include "plugins/tradeservice/TSObj.h"
#include "plugins/tradeservice/tests/TestSupport.h"

namespace {
// A trade-service object of its own, with the module folder pointing at a temporary install folder.
class TSObjTest : public ::testing::Test {
 protected:
  // The secrets file gets mode 0600 because Init refuses one that others can read, as InitFailures
  // shows.
  void SetUp() override {
    std::filesystem::create_directories(m_dir.Path() + "/Plugin");
    WriteFile(m_dir.Path() + "/Plugin/tsVELT.secrets", ReadWholeFile(TestSecretsPath()), 0600);
    m_obj = std::make_unique<ZIVObj>();
    m_obj->SetModuleFolder(m_dir.Path() + "/Plugin");
  }
  TempFolder m_dir{"vk-ts"};
  // Declared after m_dir, so it is destroyed first, while the folder object still exists.
  std::unique_ptr<ZIVObj> m_obj;
};

// Neither 100 nor 500 equals the 1000 that the object answers by itself, so a result shows who
// supplied it.
class Lots : public ITSLotSizeCallback {
 public:
  int GetLotSize(const char* symbol, void*) override { return std::strcmp(symbol, "00700") == 0 ? 100 : 500; }
};
}  // namespace

// A null target returns 0. Repeated calls give the same pointer, which is also the one the loader
// holds, so callers share its state.
TEST(GetTSObjectTest, HandsOutOneObject) {
  PluginLoader loader;
  GetTSObjectFn get = loader.Export();
  ASSERT_NE(get, nullptr);
  EXPECT_EQ(get(nullptr), 0);
  ITSObj* a = nullptr;
  ITSObj* b = nullptr;
  EXPECT_EQ(get(&a), 1);
  EXPECT_EQ(get(&b), 1);
  EXPECT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a, loader.Obj());
}

// A specific key wins over a general one: HttpTimeout 30 sets both HTTP timeouts, and adding
// TradeHttpTimeout 45 changes the trade one alone. SocketTimeout sets both socket timeouts. A log
// level of -1 ends as 7, and StockServer also fills the trade server when none is given. Under
// another root element Init still returns 1, but the values are ignored.
TEST_F(TSObjTest, InitDefaultsAndDerivedKeys) {
  struct Case {
    std::string text;
    int trade, multi, tradeSocket, logLevel;
    std::string stockTrade;
  } cases[] = {
      {"<TSInitData/>", 120, 120, 120, 7, ""},
      {"<TSInitData><HttpTimeout>30</HttpTimeout></TSInitData>", 30, 30, 120, 7, ""},
      {"<TSInitData><HttpTimeout>30</HttpTimeout><TradeHttpTimeout>45</TradeHttpTimeout></TSInitData>", 45, 30, 120, 7,
       ""},
      {"<TSInitData><SocketTimeout>20</SocketTimeout><LogLevel> 7</LogLevel></TSInitData>", 120, 120, 20, 7, ""},
      {"<TSInitData><LogLevel>-1</LogLevel><StockServer>http://s/</StockServer></TSInitData>", 120, 120, 120, 7,
       "http://s/"},
      {"<TSInitData><LogLevel>3</LogLevel></TSInitData>", 120, 120, 120, 3, ""},
      {"<Other><StockServer>http://x/</StockServer></Other>", 120, 120, 120, 7, ""},
  };
  for (const auto& c : cases) {
    // A fresh object for each case, so that no setting from the previous text can pass for a
    // default.
    ZIVObj obj;
    obj.SetModuleFolder(m_dir.Path() + "/Plugin");
    ASSERT_EQ(obj.Init(c.text.c_str()), 1) << c.text;
    ZIVObj::Settings s = obj.GetSettings();
    EXPECT_EQ(s.tradeHttpTimeout, c.trade) << c.text;
    EXPECT_EQ(s.multiHttpTimeout, c.multi) << c.text;
    EXPECT_EQ(s.tradeSocketTimeout, c.tradeSocket) << c.text;
    EXPECT_EQ(s.multiSocketTimeout, c.tradeSocket) << c.text;
    EXPECT_EQ(s.logLevel, c.logLevel) << c.text;
    EXPECT_EQ(s.stockTradeServer, c.stockTrade) << c.text;
    EXPECT_EQ(s.hkTradeServer, s.hkServer);
    EXPECT_TRUE(s.hasRequestManager);
  }
}

// The logs go to the installation's Log folder: beside a module loaded from the program folder (which holds the
// program's own Log folder), else beside the folder that holds the module.
TEST_F(TSObjTest, TheLogFolderIsTheInstallationsLogFolder) {
  EXPECT_EQ(m_obj->LogFolder(), m_dir.Path() + "/Log");
  TempFolder program("vk-ts");
  std::filesystem::create_directories(program.Path() + "/install/Log");
  ZIVObj inProgramFolder;
  inProgramFolder.SetModuleFolder(program.Path() + "/install");
  EXPECT_EQ(inProgramFolder.LogFolder(), program.Path() + "/install/Log");
}

// The first two texts are not complete XML. The other two parse, but their reset times are no HHMM
// clock times: 2400 has hour 24 and 1260 has minute 60. A refused Init leaves the object without a
// request manager.
TEST_F(TSObjTest, InitFailures) {
  for (const char* text : {"", "<TSInitData>", "<TSInitData><StockResetTime>2400</StockResetTime></TSInitData>",
                           "<TSInitData><StockResetTime>1260</StockResetTime></TSInitData>"}) {
    ZIVObj obj;
    obj.SetModuleFolder(m_dir.Path() + "/Plugin");
    EXPECT_EQ(obj.Init(text), 0) << text;
    EXPECT_FALSE(obj.GetSettings().hasRequestManager);
  }
  EXPECT_EQ(m_obj->Init(nullptr), 0);
  // Without the deployment's secrets nothing could be signed: Init fails and says why in the log.
  ZIVObj noSecrets;
  TempFolder other("vk-ts");
  std::filesystem::create_directories(other.Path() + "/Plugin");
  noSecrets.SetModuleFolder(other.Path() + "/Plugin");
  EXPECT_EQ(noSecrets.Init("<TSInitData/>"), 0);
  // Secrets readable by others are refused too.
  WriteFile(other.Path() + "/Plugin/tsVELT.secrets", ReadWholeFile(TestSecretsPath()), 0644);
  EXPECT_EQ(noSecrets.Init("<TSInitData/>"), 0);
  // With the mode back at 0600, the content is what remains to be refused.
  WriteFile(other.Path() + "/Plugin/tsVELT.secrets", "FieldKey=short\n", 0600);
  EXPECT_EQ(noSecrets.Init("<TSInitData/>"), 0);
}

// Reset times are given as local HHMM and kept as the next moment in epoch seconds. The test
// relies on the real clock, so it accepts either side of a minute change.
TEST_F(TSObjTest, ResetGatesOpenOncePerMoment) {
  ASSERT_EQ(m_obj->Init("<TSInitData><StockResetTime>0</StockResetTime><FutureResetTime>2359</FutureResetTime>"
                        "</TSInitData>"), 1);
  ZIVObj::Settings s = m_obj->GetSettings();
  std::time_t now = std::time(nullptr);
  EXPECT_GT(s.nextStockReset, static_cast<int64_t>(now));               // 00:00 today has passed: tomorrow
  EXPECT_LE(s.nextStockReset, static_cast<int64_t>(now) + 86400);
  std::time_t next = static_cast<std::time_t>(s.nextStockReset);
  std::tm t{};
  localtime_r(&next, &t);
  EXPECT_EQ(t.tm_hour, 0);
  EXPECT_EQ(t.tm_min, 0);
  EXPECT_EQ(m_obj->CheckResetTime(2), 0);
  EXPECT_EQ(m_obj->CheckResetTime(3), 0);
  // A gate whose moment has come opens once and moves a day on.
  ASSERT_EQ(m_obj->Init("<TSInitData/>"), 1);
  ZIVObj gate;
  gate.SetModuleFolder(m_dir.Path() + "/Plugin");
  std::time_t nowTime = std::time(nullptr);
  std::tm lt{};
  localtime_r(&nowTime, &lt);
  // Hours times 100 plus minutes: 14:30 gives 1430, and 00:07 gives 7 without leading zeros.
  int hhmm = lt.tm_hour * 100 + lt.tm_min;
  std::string text = "<TSInitData><FutureResetTime>" + std::to_string(hhmm) + "</FutureResetTime></TSInitData>";
  ASSERT_EQ(gate.Init(text.c_str()), 1);
  // Read before any CheckResetTime call, since a gate that opens moves this value.
  int64_t moment = gate.GetSettings().nextFutureReset;
  // Within the same minute the moment is already due: at 14:30:20 a reset time of 1430 lies 20
  // seconds back. The first check then returns 1 and adds 86400 seconds, which makes the second
  // return 0.
  if (moment <= static_cast<int64_t>(std::time(nullptr))) {
    EXPECT_EQ(gate.CheckResetTime(4), 1);
    EXPECT_EQ(gate.CheckResetTime(4), 0);
    EXPECT_EQ(gate.GetSettings().nextFutureReset, moment + 86400);
  } else {
    EXPECT_EQ(gate.CheckResetTime(4), 0);  // the minute turned over between reading the clock and Init
  }
}

// An empty argument leaves the stored server as it is. An HK server given without an HK trade
// server is used for both.
TEST_F(TSObjTest, SetServersRules) {
  m_obj->SetServers("", "", "http://hk/", "");
  ZIVObj::Settings s = m_obj->GetSettings();
  EXPECT_EQ(s.hkServer, "http://hk/");
  EXPECT_EQ(s.hkTradeServer, "http://hk/");
  EXPECT_EQ(s.stockServer, "");
  m_obj->SetServers("http://s/", "http://st/", "", "");
  s = m_obj->GetSettings();
  EXPECT_EQ(s.stockServer, "http://s/");
  EXPECT_EQ(s.stockTradeServer, "http://st/");
  EXPECT_EQ(s.hkServer, "http://hk/");
  ASSERT_EQ(m_obj->Init("<TSInitData><StockServerSim>http://sim/</StockServerSim></TSInitData>"), 1);
  m_obj->SetSimulation(1);
  // In simulation the new stock server is stored without being passed on to either trade server.
  m_obj->SetServers("http://s2/", "", "", "");
  s = m_obj->GetSettings();
  EXPECT_EQ(s.stockServer, "http://s2/");
  EXPECT_EQ(s.simStockTradeServer, "http://sim/");
  EXPECT_EQ(s.stockTradeServer, "http://s/");  // Init made it the stock server; simulation leaves it
}

// Runs through the object's life in order: before Init, after loading the texts, after Init and
// after Release. Several expectations depend on that order, such as SetProxy returning 0 first and
// 1 later.
TEST_F(TSObjTest, GettersSettersAndResources) {
  // The getters receive no length, so the buffer must have the full kTSNameBufferSize.
  char buffer[kTSNameBufferSize];
  EXPECT_EQ(m_obj->GetBrokerCode(nullptr), 0);
  EXPECT_EQ(m_obj->GetBrokerCode(buffer), 1);
  EXPECT_STREQ(buffer, "VELT");
  EXPECT_EQ(m_obj->GetBrandName(buffer), 1);
  EXPECT_STREQ(buffer, "eNorvana");
  EXPECT_EQ(m_obj->GetTextValueA(), "4");
  EXPECT_EQ(m_obj->GetTextValueB(), "200");
  EXPECT_EQ(m_obj->SetProxy("p", "b", "u", "pw"), 0);  // before Init
  // Texts are null until LoadConfigTexts has run, and null again after Release. Index 5 gives null
  // even when they are loaded.
  EXPECT_EQ(m_obj->GetConfigText(0), nullptr);
  EXPECT_EQ(m_obj->LoadConfigTexts(), 1);
  ASSERT_NE(m_obj->GetConfigText(1), nullptr);
  EXPECT_NE(std::string(m_obj->GetConfigText(1)).find("<color ID='45' Name='PickerBackNow'"), std::string::npos);
  EXPECT_NE(std::string(m_obj->GetConfigText(0)).find("<YVConfig>"), std::string::npos);
  ASSERT_NE(m_obj->GetConfigText(4), nullptr) << "the trade book";
  EXPECT_NE(std::string(m_obj->GetConfigText(4)).find("<GroupDoc ID='513'"), std::string::npos);
  EXPECT_EQ(m_obj->GetConfigText(5), nullptr);
  m_obj->SetServiceMask(0x13);
  int mask = 0;
  // The mask is written through the pointer, and that same pointer is returned.
  EXPECT_EQ(m_obj->GetServiceMask(&mask), &mask);
  EXPECT_EQ(mask, 0x13);
  EXPECT_EQ(m_obj->GetLotSize("00700", nullptr), 1000);
  Lots lots;
  m_obj->SetLotSizeCallback(&lots);
  int context = 0;
  // The callback is asked only when a context is passed. With a null context the answer stays
  // 1000, even though a callback is set.
  EXPECT_EQ(m_obj->GetLotSize("00700", &context), 100);
  EXPECT_EQ(m_obj->GetLotSize("00700", nullptr), 1000);
  // The caller owns the returned bitmap and has to delete it, which the unique_ptr does here.
  std::unique_ptr<TSBitmap> logo(m_obj->GetLogo());
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->pixels.size(), static_cast<size_t>(logo->width * logo->height));
  ASSERT_EQ(m_obj->Init("<TSInitData><StockOrderExpireTime>45</StockOrderExpireTime><KVSEncryptMethod>K1"
                        "</KVSEncryptMethod><SocketOrder>2</SocketOrder></TSInitData>"), 1);
  EXPECT_EQ(m_obj->GetStockOrderExpireTime(), 45);
  // The text sets only the stock expiry, so this is the default for futures.
  EXPECT_EQ(m_obj->GetFutureOrderExpireTime(), 30);
  EXPECT_EQ(m_obj->GetKVSEncryptMethod(), "K1");
  EXPECT_EQ(m_obj->GetKVSEncrypt(), 1);
  EXPECT_EQ(m_obj->GetSocketOrder(), 2);
  EXPECT_EQ(m_obj->SetProxy("", "", "", ""), 1);
  // Release drops the request manager and the config texts but keeps the parsed settings.
  m_obj->Release();
  EXPECT_FALSE(m_obj->GetSettings().hasRequestManager);
  EXPECT_EQ(m_obj->GetConfigText(1), nullptr);
  EXPECT_EQ(m_obj->GetStockOrderExpireTime(), 45);  // settings survive Release
}

// The fixture's object has not been initialised, so both calls return 0 even with null arguments
// and do not write to the result. A caller must therefore check the return value before reading
// the text.
TEST_F(TSObjTest, RequestsBeforeInitReturnZeroAndLeaveTheResult) {
  std::string result = "untouched";
  EXPECT_EQ(m_obj->RequestAll(5, 1, nullptr, nullptr, nullptr, nullptr, &result, nullptr), 0);
  EXPECT_EQ(m_obj->RequestAllDefault(6, 5, "x", nullptr, nullptr, nullptr, &result, nullptr), 0);
  EXPECT_EQ(result, "untouched");
}
