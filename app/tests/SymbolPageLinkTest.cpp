// The link of a symbol's page: the user's own pages of the system parameters, else the page the application
// XML configures for the symbol's type and sub-type, with the main frame's module page for the first kind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/SymbolPageLink.h"
#include "app/UrlMacros.h"
#include "config/Config.h"
#include "config/ConfigXmlMgr.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const char* kLinkAppXml = R"(<?xml version="1.0" encoding="utf-8"?>
<Configuration>
  <Urls>
    <Item Type="0" Url="page://Quote.kvp?[VESKA.SYMBOL]" Desc="Quote"/>
    <Item Type="1" Url="http://[VESKA.HTMLSERVER]/info?s=[VESKA.SYMBOL]" Desc="Info"/>
    <Item Type="21" Url="module://12" Desc="Stock module"/>
    <Item Type="31" Url="module://12?[VESKA.SYMBOL]" Desc="Stock module, second kind"/>
    <Item Type="41" Url="page://Stock.kvp?[VESKA.SYMBOL]" Desc="Stock page"/>
  </Urls>
</Configuration>)";

void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

void WriteSysParam(const fs::path& path, const std::string& page0, const std::string& page1) {
  WriteFile(path, "<?xml version='1.0' encoding='utf-8'?>\n<SysParam InvalidIDType='0' Custom0='0' Custom1='0' "
                  "CustomPage0='" + page0 + "' CustomPage1='" + page1 + "' DefaultFont='16' />\n");
}

class SymbolPageLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetDataFolder(dir_.string());
    SetRegistryFolder((dir_ / "Config").string());
    ASSERT_TRUE(CConfig::SetBaseFolder(dir_.string()));
    CConfig::SetModuleFileName("kv.exe");
    CConfig::SetLanguage("TW");
    CConfig::SetResourceModule((dir_ / "res").string());
    WriteFile(dir_ / "VESKA.XML", kLinkAppXml);
    KVSTestReset();

    ASSERT_TRUE(stock_.Init());
    CSymbolTableMgr* table = stock_.GetSymbolTableMgr();
    ASSERT_NE(table, nullptr);
    table->AddSymbol("2330.TW", "TSMC");
    table->SetValue("2330.TW", kSymbolFieldType, 1);
    table->SetValue("2330.TW", kSymbolFieldSubType, 2);
    table->AddSymbol("0050.TW", "ETF");
    table->SetValue("0050.TW", kSymbolFieldType, 3);
    table->SetValue("0050.TW", kSymbolFieldSubType, 0);

    UrlMacroSources sources;
    sources.htmlServer = [] { return std::string("html.broker.example"); };
    sources.installFolder = [this] { return dir_.string(); };
    macros_ = std::make_unique<CUrlMacros>(sources, UrlMacroSettings());
  }
  void TearDown() override {
    CConfig::SetModuleFileName(std::string());  // the program's own name again for the tests after
    stock_.Fini();
    CConfig::SetResourceModule("");
    SetRegistryFolder("");
    SetDataFolder("");
  }

  // The configuration's rule for the URL item of a symbol: type 1 sub-type 2 has its own module items, type 3
  // an item the configuration lacks; anything else the item numbered like `which`.
  static SymbolPageLinkHooks ConfigRules() {
    SymbolPageLinkHooks hooks;
    hooks.symbolUrlItemId = [](const std::string&, int which, int type, int subType) {
      if (type == 1 && subType == 2) return which == 0 ? 21 : 31;
      if (type == 3) return 99;
      return which;
    };
    hooks.isModuleTarget = [](const std::string& target) { return target == "12"; };
    return hooks;
  }

  TempFolder temp_{"symbolpage"};  // removed with what the test left in it
  const fs::path dir_ = temp_.Path();
  CStockMgr stock_;
  CConfigXmlMgr config_;
  std::unique_ptr<CUrlMacros> macros_;
};

TEST_F(SymbolPageLinkTest, OwnPagesComeFirstAndAreExpandedWithTheSymbolAsGiven) {
  WriteSysParam(dir_ / "Data" / "SysParam.xml", "Mine.kvp", "[VESKA.INSTALLFOLDER]/Other.kvp");
  CSysParam param;
  ASSERT_TRUE(param.LoadFile((dir_ / "Data" / "SysParam.xml").string()));
  CSymbolPageLink links(*macros_, &param, &stock_, &config_, ConfigRules());
  struct Row {
    BOOL kind;
    const char* symbol;
    std::string link;
  };
  const std::vector<Row> rows = {
      {TRUE, "2330.TW|5", "page://Mine.kvp?2330.TW|5"},
      {FALSE, "2330.TW", "page://" + dir_.string() + "/Other.kvp?2330.TW"},
      {TRUE, "9999.XX", "page://Mine.kvp?9999.XX"},  // an unknown symbol has its own page all the same
  };
  for (const Row& r : rows) EXPECT_EQ(links.GetSymbolPageLink(r.symbol, r.kind), r.link) << r.symbol << " " << r.kind;
}

TEST_F(SymbolPageLinkTest, WithoutOwnPagesTheConfiguredPageOfTheSymbolsTypeIsUsed) {
  WriteSysParam(dir_ / "Data" / "SysParam.xml", "", "");
  CSysParam param;
  ASSERT_TRUE(param.LoadFile((dir_ / "Data" / "SysParam.xml").string()));

  enum Frame { kNoFrame, kFrameResolves, kFrameFails };
  struct Row {
    const char* name;
    BOOL kind;
    const char* symbol;
    Frame frame;
    const char* link;
  };
  const Row rows[] = {
      // Unknown symbol: types 0, the item numbered like the kind, expanded for the symbol cut at "|".
      {"unknown, first kind", TRUE, "1101.TW|7", kFrameResolves, "page://Quote.kvp?1101.TW"},
      {"unknown, second kind", FALSE, "1101.TW|7", kNoFrame, "http://html.broker.example/info?s=1101.TW"},
      // A module item of the first kind: the open main frame's module page replaces it.
      {"module, frame resolves", TRUE, "2330.TW|3", kFrameResolves, "page://Module.kvp?2330.TW"},
      {"module, no main frame", TRUE, "2330.TW", kNoFrame, "module://12"},
      {"module, frame has no page", TRUE, "2330.TW", kFrameFails, "module://12"},
      // The second kind never asks the main frame, even for a module item.
      {"module, second kind", FALSE, "2330.TW", kFrameResolves, "module://12?2330.TW"},
      // The configuration has no item for the symbol's type: no link.
      {"no item", TRUE, "0050.TW", kFrameResolves, ""},
      {"no item, second kind", FALSE, "0050.TW", kNoFrame, ""},
  };
  for (const Row& r : rows) {
    SymbolPageLinkHooks hooks = ConfigRules();
    std::vector<std::string> asked;
    if (r.frame != kNoFrame) {
      const bool resolves = r.frame == kFrameResolves;
      hooks.resolveModuleLink = [&asked, resolves, this](const std::string& symbol, std::string& link) {
        asked.push_back(symbol);
        if (!resolves) return FALSE;
        link = macros_->ExpandUrlMacros("page://Module.kvp?[VESKA.SYMBOL]", symbol.c_str());
        return TRUE;
      };
    }
    CSymbolPageLink links(*macros_, &param, &stock_, &config_, hooks);
    EXPECT_EQ(links.GetSymbolPageLink(r.symbol, r.kind), r.link) << r.name;
    // The main frame is asked with the symbol alone, and only for a module item of the first kind.
    const bool moduleItem = std::string(r.symbol).rfind("2330.TW", 0) == 0;
    const std::vector<std::string> expectedAsks =
        r.kind && r.frame != kNoFrame && moduleItem ? std::vector<std::string>{"2330.TW"} : std::vector<std::string>{};
    EXPECT_EQ(asked, expectedAsks) << r.name;
  }
}

TEST_F(SymbolPageLinkTest, DefaultPageLinkCutsTheLinkTextAndNeedsTheServices) {
  CSysParam param;  // no file: no own pages
  CSymbolPageLink links(*macros_, &param, &stock_, &config_, ConfigRules());
  EXPECT_EQ(links.GetDefaultSymbolPageLink(FALSE, "2330.TW|12|x"), "module://12?2330.TW");
  EXPECT_EQ(links.GetDefaultSymbolPageLink(TRUE, "|5"), "page://Quote.kvp?");

  // Without the configuration there is nothing to show; without the stock manager the symbol counts as type 0.
  CSymbolPageLink noConfig(*macros_, &param, &stock_, nullptr, ConfigRules());
  EXPECT_EQ(noConfig.GetSymbolPageLink("2330.TW", TRUE), "");
  CSymbolPageLink noStock(*macros_, nullptr, nullptr, &config_, ConfigRules());
  EXPECT_EQ(noStock.GetSymbolPageLink("2330.TW", FALSE), "http://html.broker.example/info?s=2330.TW");

  // Without the configuration's own rule the item is numbered like the kind.
  CSymbolPageLink plain(*macros_, &param, &stock_, &config_, SymbolPageLinkHooks());
  EXPECT_EQ(plain.GetSymbolPageLink("2330.TW", TRUE), "page://Quote.kvp?2330.TW");

  // No application XML at all: empty.
  fs::remove(dir_ / "VESKA.XML");
  EXPECT_EQ(links.GetSymbolPageLink("1101.TW", TRUE), "");
}

}  // namespace
