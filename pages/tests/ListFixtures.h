#pragma once
// Helpers of the symbol-list tests: a stock manager over a temporary user folder (as g_pStockMgr), and a
// market-breadth mode that holds a symbol list the way the list modes of the later panes do.

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "data/StockMgr.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "pages/model/AdvModeData.h"
#include "testsupport/TempFolder.h"

class TempStockMgr {
 public:
  // The folder gets the list file when the text is not empty.
  explicit TempStockMgr(const std::string& symbolListXml = std::string()) {
    if (!symbolListXml.empty()) std::ofstream(folder / "SymbolList.xml") << symbolListXml;
    CreateStockMgr();
    ok = g_pStockMgr != nullptr && g_pStockMgr->Init(folder.string()) && g_pStockMgr->GetSymbolListMgr() != nullptr;
  }
  ~TempStockMgr() {
    DestroyStockMgr();
  }
  TempStockMgr(const TempStockMgr&) = delete;
  TempStockMgr& operator=(const TempStockMgr&) = delete;

  CKVSymbolListMgr& Lists() { return *g_pStockMgr->GetSymbolListMgr(); }
  // The rows of a user list, comma-joined; "-" when the manager has no such list.
  std::string Rows(const std::string& id) {
    std::vector<std::string> rows;
    if (!Lists().GetSymbolListIDs(kListUser, Lists().FindSymbolList(kListUser, id), rows)) return "-";
    std::string joined;
    for (const std::string& row : rows) joined += (joined.empty() ? "" : ",") + row;
    return joined;
  }
  // The name of a user list; "-" when the manager has no such list.
  std::string Name(const std::string& id) {
    SymbolListInfo info;
    if (!Lists().GetKVSymbolListInfo(kListUser, Lists().FindSymbolList(kListUser, id), info)) return "-";
    return info.GetName();
  }

  TempFolder temp_{"vk_pages_lists"};  // removed with what the test left in it
  const std::filesystem::path folder = temp_.Path();
  bool ok = false;
};

class ListedMode : public CAdvModeData {
 public:
  ListedMode() = default;
  ListedMode(int type, const std::string& text, const std::string& name = std::string()) : m_has(true) {
    m_list.SetData(type, text);
    m_list.SetName(name);
  }
  CListID* GetListID(int) override { return m_has ? &m_list : nullptr; }
  void SetListID(const CListID& id) override {
    m_list = id;
    m_has = true;
  }
  BOOL HasListID() override { return TRUE; }

 private:
  CListID m_list;
  bool m_has = false;
};
