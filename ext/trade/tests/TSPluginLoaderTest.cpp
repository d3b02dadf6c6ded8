// The trade-service plug-in loads only from the program folder, by name or by path: links and paths that lead
// elsewhere, files that are no module and modules without GetTSObject are refused; the loaded module hands out
// its working trade-service object.

#include <filesystem>
#include <string>

#include "ext/trade/tests/TradeTestFixture.h"
#include "plugins/interface/ITSObj.h"

namespace fs = std::filesystem;

namespace {

class TSPluginTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    fs::copy_file(VK_TEST_TS_PLUGIN, dir / "libtsVELT.so");
    fs::create_directories(dir.Path() + "/sub");
    fs::copy_file(VK_TEST_TS_PLUGIN, dir / "sub/libtsSUB.so");
    fs::copy_file(VK_TEST_TS_PLUGIN, outside / "libtsOUT.so");
    fs::create_symlink(outside / "libtsOUT.so", dir / "libtsLINK.so");
    fs::create_symlink(dir / "libtsVELT.so", dir / "libtsALIAS.so");
    fs::copy_file(VK_TEST_CA_PLUGIN, dir / "libcaTEST.so");
    dir.Write("libtsTEXT.so", "not a module");
  }
  TempFolder outside;
};

struct TSLoadRow {
  std::string module;
  bool loads;
};

TEST_F(TSPluginTest, OnlyModulesOfTheProgramFolderLoadByNameOrPath) {
  const std::string outsideName = fs::path(outside.Path()).filename().string();
  const TSLoadRow rows[] = {
      {"tsVELT", true},
      {"libtsVELT.so", true},
      {dir / "libtsVELT.so", true},
      {"./libtsVELT.so", true},
      {"sub/../libtsVELT.so", true},
      {"tsALIAS", true},                       // a link that stays in the folder
      {"tsLINK", false},                       // a link that leads out of it
      {outside / "libtsOUT.so", false},        // a path elsewhere
      {"../" + outsideName + "/libtsOUT.so", false},
      {"sub/libtsSUB.so", false},              // below the folder is not the folder
      {"tsTEXT", false},                       // no module
      {"caTEST", false},                       // a module without GetTSObject
      {"tsMISSING", false},
      {"ts;VELT", false},
      {".libtsVELT.so", false},
      {"", false},
  };
  for (const TSLoadRow& row : rows) {
    ITSObj* object = reinterpret_cast<ITSObj*>(this);  // must be cleared on failure
    EXPECT_EQ(HVPGetTSPlugin(row.module.c_str(), &object), row.loads ? TRUE : FALSE) << row.module;
    if (row.loads) {
      ASSERT_NE(object, nullptr) << row.module;
      char brand[kTSNameBufferSize] = {};
      EXPECT_NE(object->GetBrandName(brand), 0) << row.module;
      EXPECT_NE(brand[0], '\0') << row.module;
    } else {
      EXPECT_EQ(object, nullptr) << row.module;
    }
  }
  EXPECT_FALSE(HVPGetTSPlugin("tsVELT", nullptr));
  EXPECT_FALSE(HVPGetTSPlugin(nullptr, nullptr));
}

TEST_F(TSPluginTest, TheSwitchMakesTheLoadFail) {
  HVTestSetFail(HvOp::GetTSPlugin, true);
  ITSObj* object = nullptr;
  EXPECT_FALSE(HVPGetTSPlugin("tsVELT", &object));
  EXPECT_EQ(object, nullptr);
  HVTestSetFail(HvOp::GetTSPlugin, false);
  EXPECT_TRUE(HVPGetTSPlugin("tsVELT", &object));
  EXPECT_NE(object, nullptr);
}

}  // namespace
