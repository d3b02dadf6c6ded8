#pragma once
// The program's stock manager with a small symbol table (2330.TW, and 0700.HK with a name that needs escaping),
// which the tests of headlines' symbol links share.

#include <string>

#include <gtest/gtest.h>

#include "data/AppHooks.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolTableMgr.h"

class NewsSymbolTableTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    CreateStockMgr();
    ASSERT_NE(g_pStockMgr, nullptr);
    ASSERT_TRUE(g_pStockMgr->Create(nullptr, kStockMgrCtrlId));
    ASSERT_TRUE(g_pStockMgr->Init());
    CSymbolTableMgr* table = g_pStockMgr->GetSymbolTableMgr();
    table->AddSymbol("2330.TW", "台積電");
    table->AddSymbol("0700.HK", "騰訊<控股>");
    table->SetDefaultExchange("TW");
  }
  void TearDown() override {
    DestroyStockMgr();
    ClearDataAppHooks();
    CQuoteStore::Clear();
    kvRCFileFini();
  }
};
