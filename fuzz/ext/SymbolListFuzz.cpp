// The user's symbol-list file from arbitrary bytes, loaded into a fresh list manager and read back through
// every accessor the panes use.
#include <cstdint>
#include <string>
#include <vector>

#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "fuzz/FuzzFiles.h"

// No answer is compared here, so an input fails only if a call crashes, hangs or trips a
// sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = FuzzFolder::Write("SymbolList.xml", data, size).string();
  CKVSymbolListMgr mgr;
  if (!mgr.LoadFile(path)) return 0;
  for (int type : {kListUser, kListTrade}) {
    for (int index = 0; index < mgr.GetKVSymbolListCount(type); ++index) {
      SymbolListInfo info;
      // Without its info a list has no ID to look up, so its name and rows are skipped too.
      if (!mgr.GetKVSymbolListInfo(type, index, info)) continue;
      CListID id;
      // The name goes by type and ID, the rows below by type and index.
      id.SetData(type, info.GetID());
      std::string name;
      mgr.GetListName(id, name);
      std::vector<std::string> rows;
      mgr.GetSymbolListIDs(type, index, rows);
      for (int row = 0; row < mgr.GetKVSymbolCount(type, index); ++row) {
        SymbolRecord record;
        mgr.GetKVSymbolInfo(type, index, row, record);
      }
    }
  }
  // Outside the loops, so a file that loads with no lists still reaches these lookups.
  CListID defaultList;
  defaultList.SetData(kListDefault, "");
  std::string name;
  mgr.GetListName(defaultList, name);
  mgr.GetDefaultListIndex();
  return 0;
}
