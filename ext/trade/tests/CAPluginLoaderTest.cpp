// Certificate plug-ins load only from the program folder: names that are paths, links that lead elsewhere and
// files that are no module are refused; a loaded plug-in signs a sign-check request.

#include <filesystem>
#include <ostream>
#include <string>

#include "ext/trade/CAPluginLoader.h"
#include "ext/trade/TSRequest.h"
#include "ext/trade/tests/TradeTestFixture.h"
#include "plugins/interface/ICAPlugin.h"

namespace {

class CAPluginTest : public TradeTest {
 protected:
  // The program folder gets one module, one text file and three links. A copy of the module is
  // also put under outside, so a refused link or path fails for where it leads and not for a
  // missing file.
  void SetUp() override {
    TradeTest::SetUp();
    std::filesystem::copy_file(VK_TEST_CA_PLUGIN, dir / "libcaTEST.so");
    std::filesystem::create_directories(outside.Path() + "/plugins");
    std::filesystem::copy_file(VK_TEST_CA_PLUGIN, outside / "libcaOUT.so");
    std::filesystem::copy_file(VK_TEST_CA_PLUGIN, outside / "plugins/libcaSUB.so");
    std::filesystem::create_symlink(outside / "libcaOUT.so", dir / "libcaLINK.so");
    std::filesystem::create_symlink(dir / "libcaTEST.so", dir / "libcaALIAS.so");
    // Makes plugins/libcaSUB.so reachable from the program folder, so the row with that path names
    // an existing module and is still refused.
    std::filesystem::create_directory_symlink(outside / "plugins", dir / "plugins");
    dir.Write("libcaTEXT.so", "not a module");
  }
  TempFolder outside;
};

struct LoadRow {
  const char* name;
  bool loads;
};

// gtest finds this by its name and prints a row by its module name instead of its bytes.
void PrintTo(const LoadRow& row, std::ostream* os) { *os << row.name; }

class CAPluginLoadTable : public CAPluginTest, public ::testing::WithParamInterface<LoadRow> {};

TEST_P(CAPluginLoadTable, OnlyModulesOfTheProgramFolderLoad) {
  const LoadRow& row = GetParam();
  // Starts as a non-null value, so the null check of a refused row shows that the loader wrote the
  // pointer and did not merely leave it alone.
  ICAPlugin* plugin = reinterpret_cast<ICAPlugin*>(0x1);
  EXPECT_EQ(HVPGetCAObject(row.name, &plugin) != FALSE, row.loads) << row.name;
  if (row.loads) {
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->Init("param"), 1);
    plugin->Release();
  } else {
    EXPECT_EQ(plugin, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, CAPluginLoadTable,
    ::testing::Values(LoadRow{"caTEST", true}, LoadRow{"libcaTEST.so", true},
                      LoadRow{"caALIAS", true},             // a link that stays in the folder
                      LoadRow{"caLINK", false},             // a link to a module outside
                      LoadRow{"plugins/libcaSUB.so", false},  // a path, even one under the folder
                      LoadRow{"../caTEST", false}, LoadRow{"/tmp/libcaTEST.so", false}, LoadRow{"", false},
                      LoadRow{".hidden", false}, LoadRow{"ca TEST", false}, LoadRow{"caNONE", false},
                      LoadRow{"caTEXT", false}),  // a file that is no module
    [](const ::testing::TestParamInfo<LoadRow>& info) {
      // gtest takes letters, digits and underscores in a test name. The index keeps names apart:
      // row 5, "../caTEST", becomes "n5____caTEST", and the empty name of row 7 becomes "n7_".
      std::string name;
      for (char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return "n" + std::to_string(info.index) + "_" + name;
    });

TEST_F(CAPluginTest, ModuleNamesAndTheFailureSwitch) {
  EXPECT_EQ(CCAPluginLoader::ModuleFileName("caORK"), "libcaORK.so");
  EXPECT_EQ(CCAPluginLoader::ModuleFileName("libcaORK.so"), "libcaORK.so");
  // Two dots make a name unfit, and the answer is an empty file name.
  EXPECT_EQ(CCAPluginLoader::ModuleFileName("a..b"), "");
  EXPECT_FALSE(HVPGetCAObject("caTEST", nullptr));
  // The switch fails a name that loads otherwise; it has to be off again before the folder change
  // below can be tested.
  HVTestSetFail(HvOp::GetCAObject, true);
  ICAPlugin* plugin = nullptr;
  EXPECT_FALSE(HVPGetCAObject("caTEST", &plugin));
  // Another program folder: the module is not there.
  HVTestSetFail(HvOp::GetCAObject, false);
  HVSetProgramFolder(outside.Path() + "/plugins");
  EXPECT_FALSE(HVPGetCAObject("caTEST", &plugin));
  EXPECT_TRUE(HVPGetCAObject("caSUB", &plugin));
  plugin->Release();
}

TEST_F(CAPluginTest, SignCheckRequestSignsItsSignStringWithThePlugin) {
  WriteServers(kTwoServers);
  Start();
  ITSObject* service = Object("VESKA");
  ASSERT_NE(service, nullptr);
  HVP_CASIGNCHECK record{};
  ITSRequest* request = nullptr;
  ASSERT_TRUE(HVPRequest_CASignCheck(service, &request, &record));
  ICAPlugin* plugin = nullptr;
  ASSERT_TRUE(HVPGetCAObject("caTEST", &plugin));
  // Order matters: Sign answers below 0 until SetSignString has stored the text to sign.
  EXPECT_LT(request->Sign(plugin, "CN=a", "key", "caTEST", "text|9"), 0) << "no sign string yet";
  ASSERT_TRUE(request->SetSignString("challenge"));
  // The test plug-in turns down the subject "refuse"; its text and code 42 must come through the
  // request, and the next successful Sign must clear the text.
  EXPECT_LT(request->Sign(plugin, "refuse", "key", "caTEST", "text|9"), 0);
  EXPECT_EQ(request->GetErrorText(), "signer refused");
  EXPECT_EQ(request->GetErrorCode(), 42);
  ASSERT_EQ(request->Sign(plugin, "CN=a", "key", "caTEST", "text|9"), 0);
  EXPECT_EQ(request->GetErrorText(), "");
  auto* own = static_cast<CTSRequest*>(request);
  EXPECT_EQ(own->GetSignature(), "SIG[key:challenge]");
  EXPECT_EQ(own->GetSerialNo(), "SN-1");
  EXPECT_EQ(own->GetSignArgument(), "text|9");
  // A null plug-in is refused even after a successful signature.
  EXPECT_LT(request->Sign(nullptr, "CN=a", "key", "caTEST", "text|9"), 0);

  // Only a sign check signs.
  HVP_LOGOUT_INFO logout{};
  ITSRequest* other = nullptr;
  ASSERT_TRUE(HVPRequest_Logout(service, &other, &logout));
  EXPECT_FALSE(other->SetSignString("challenge"));
  EXPECT_LT(other->Sign(plugin, "CN=a", "key", "caTEST", "text|9"), 0);
  other->Release();
  plugin->Release();
  request->Release();
  service->Release();
}

}  // namespace
