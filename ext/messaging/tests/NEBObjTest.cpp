// The order-return service over a real window and a real sales file.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ext/messaging/NEBObj.h"
#include "ext/messaging/NEBProxy.h"
#include "platform/ui/testing/Spin.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/RecordingWnd.h"
#include "testsupport/TempFolder.h"

namespace {


class NEBObjTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(NEBInit(nullptr, folder_.Path().c_str(), "Order returns", "Key"));
    ASSERT_TRUE(NEBInitData());
    ASSERT_TRUE(NEBRegisterClassFactory());
    ASSERT_TRUE(wnd_.CreateHidden("", "", nullptr, 1));
    ASSERT_TRUE(NEBProxyInit(wnd_.GetSafeHwnd(), 1, "EDITION", "Key"));
  }
  void TearDown() override {
    NEBProxyFini();
    NEBFiniData();
    NEBFini();
    wnd_.DestroyWindow();
  }
  void WriteSales(const std::string& xml) { std::ofstream(folder_ / kNebSalesFile) << xml; }

  TempFolder folder_{"neb"};
  CRecordingWnd wnd_{WM_NEB_NOTIFY};
};

TEST_F(NEBObjTest, RegistrationOptionsEndTheProgramOthersRunOn) {
  const struct {
    const char* line;
    int result;
    int keepRunning;
  } cases[] = {
      {"veskavelt", 1, 1},
      {"veskavelt /RegServer", 0, 0},
      {"veskavelt -unregserver", 0, 0},
      {"veskavelt /RegServerX", 1, 1},
      {"veskavelt RegServer", 1, 1},
      {"", 1, 1},
  };
  for (const auto& c : cases) {
    int keepRunning = 1;
    EXPECT_EQ(NEBProcessCmdLine(c.line, &keepRunning, 0), c.result) << c.line;
    EXPECT_EQ(keepRunning, c.keepRunning) << c.line;
  }
}

TEST_F(NEBObjTest, ConnectionsReachTheProxyWindowInOrder) {
  ASSERT_TRUE(NEBConnect("neb.example", "ORD"));
  EXPECT_EQ(NEBGetState().table, "ORD");
  ASSERT_TRUE(NEBDisConnect());
  // A second close of a closed connection tells nobody.
  ASSERT_TRUE(NEBDisConnect());
  ASSERT_TRUE(NEBConnect("neb.example", ""));
  EXPECT_EQ(NEBGetState().table, "TDS");
  EXPECT_FALSE(NEBConnect("", "ORD"));
  ASSERT_TRUE(SpinUntil([&] { return wnd_.received.size() >= 3; }));
  SpinFor(50);
  EXPECT_EQ(wnd_.received,
            (std::vector<WPARAM>{NEB_NOTIFY_CONNECTED, NEB_NOTIFY_DISCONNECTED, NEB_NOTIFY_CONNECTED}));
  EXPECT_EQ(wnd_.receivedLParams, (std::vector<LPARAM>{1, 1, 2}));
}

TEST_F(NEBObjTest, ReadyNoticesAreTakenOnlyWhileConnected) {
  NEB_TDF_READY ready{};
  std::memcpy(ready.id, "ABCDEFGHIJKLMNOP", NEB_TDF_ID_CHARS);
  EXPECT_FALSE(NEBAsyncTDFReady(&ready));
  ASSERT_TRUE(NEBConnect("neb.example", "ORD"));
  EXPECT_TRUE(NEBAsyncTDFReady(&ready));
  EXPECT_EQ(NEBGetState().readyIds, std::vector<std::string>{"ABCDEFGHIJKLMNOP"});
  ASSERT_TRUE(SpinUntil([&] { return wnd_.received.size() == 2; }));
  EXPECT_EQ(wnd_.received.back(), NEB_NOTIFY_READY);
  EXPECT_EQ(wnd_.receivedLParams.back(), 1);
}

TEST_F(NEBObjTest, RegistrationKeepsTheFirstTenCharacters) {
  auto record = [](const char* id, int flag) {
    NEB_UNIQUE_AID r{};
    std::strncpy(r.aid, id, NEB_AID_FIELD);
    r.flag = flag;
    return r;
  };
  const NEB_UNIQUE_AID add1 = record("0001234", 1), add2 = record("1234567890ABCDE", 1),
                       remove1 = record("0001234", 0), empty = record("", 1);
  EXPECT_TRUE(NEBUniqueAID(&add1));
  EXPECT_TRUE(NEBUniqueAID(&add2));
  EXPECT_FALSE(NEBUniqueAID(&empty));
  EXPECT_EQ(NEBGetState().accounts, (std::set<std::string>{"0001234", "1234567890"}));
  EXPECT_TRUE(NEBUniqueAID(&remove1));
  EXPECT_EQ(NEBGetState().accounts, (std::set<std::string>{"1234567890"}));
}

TEST_F(NEBObjTest, SalesAuthorisationFromTheSalesFile) {
  WriteSales(R"(<NEBSales>
    <Server Name="NEB1" Text="SALES"><Account ID="123"/><Account ID="0004567"/></Server>
    <Server Name="NEB2" Text="SALES" Refused="1"><Account ID="9"/></Server>
  </NEBSales>)");
  const struct {
    const char* server;
    const char* text;
    bool answered;
    int kind;
    std::vector<std::string> items;
  } cases[] = {
      {"NEB1", "SALES", true, NEB_SALES_LIST, {"123", "0004567"}},
      {"NEB2", "SALES", true, NEB_SALES_REFUSED, {}},
      {"NEB1", "OTHER", false, 0, {}},
      {"NEB3", "SALES", false, 0, {}},
  };
  for (const auto& c : cases) {
    NEB_SALES_REQUEST request{};
    std::strncpy(request.server, c.server, NEB_SALES_FIELD);
    std::strncpy(request.text, c.text, NEB_SALES_FIELD);
    NEBSalesAuth* answer = NEBGetSalesAuth(&request);
    ASSERT_EQ(answer != nullptr, c.answered) << c.server << " " << c.text;
    if (answer == nullptr) continue;
    EXPECT_EQ(answer->GetKind(), c.kind);
    std::vector<std::string> items;
    for (int i = 0; i < answer->GetCount(); ++i) items.emplace_back(answer->GetItem(i));
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(answer->GetItem(answer->GetCount()), nullptr);
    answer->Release();
  }
}

TEST(NEBObjStartTest, StartNeedsItsTextsAndStepsInOrder) {
  EXPECT_FALSE(NEBInit(nullptr, "", "", "Key"));
  EXPECT_FALSE(NEBInit(nullptr, "", "Name", ""));
  EXPECT_FALSE(NEBInitData());
  ASSERT_TRUE(NEBInit(nullptr, "", "Name", "Key"));
  // The class registry comes after the data.
  EXPECT_FALSE(NEBRegisterClassFactory());
  EXPECT_FALSE(NEBConnect("neb.example", "ORD"));
  EXPECT_TRUE(NEBInitData());
  EXPECT_TRUE(NEBRegisterClassFactory());
  EXPECT_TRUE(NEBFini());
  EXPECT_FALSE(NEBGetState().started);
}

}  // namespace
