// A downloaded list document of any text merged into two user lists: never a crash; a text that does not
// parse changes nothing; one that does keeps at least the lists there were and adds no more than its groups.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <pugixml.hpp>

#include "alerts/CloudeSvc.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CKVSymbolListMgr lists;
  lists.AddSymbolList("L0", kListUser, "zero", "2330.TW,:Heads", 1);
  lists.AddSymbolList("L1", kListUser, "one", "TXF00.TF", 1);
  CCloudeSvc svc;
  if (!svc.Init(&lists)) std::abort();
  const bool merged = svc.MergeCloudLists(text);
  pugi::xml_document doc;
  const bool parses = doc.load_string(text.c_str());
  if (merged != parses) std::abort();
  const int count = lists.GetKVSymbolListCount(kListUser);
  const int groups = parses ? static_cast<int>(doc.select_nodes("/Info/Data/custsel/group").size()) : 0;
  if (count < 2 || count > 2 + groups) std::abort();
  if (!parses) {
    SymbolListInfo info;
    if (!lists.GetKVSymbolListInfo(kListUser, 0, info) || info.GetName() != "zero") std::abort();
  }
  return 0;
}
