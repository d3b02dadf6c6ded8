// The application XML from arbitrary bytes, read as the program reads it (the top menus and the symbol context
// menus, URLs, replacement texts, tick modes, default pages, the home document); the same bytes serve as the
// login service's user menus, which reach the same menu loader. Pop-up menus never nest deeper than the bound.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "config/BaseXMLInfo.h"
#include "config/Config.h"
#include "config/ConfigConstants.h"
#include "config/ConfigXmlMgr.h"
#include "ext/login/KvsProxy.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/QuietLog.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"

namespace {

bool Prepare() {
  QuietMainLog();
  const std::string base = FuzzFolder::Path().string();
  SetDataFolder(base);
  SetRegistryFolder(base + "/Config");
  CConfig::SetBaseFolder(base);
  CConfig::SetModuleFileName("kv.exe");
  CConfig::SetLanguage("TW");
  CConfig::SetResourceModule(base + "/res");
  return true;
}

// The pop-up levels below an entry; aborts past the bound the loader keeps.
int CheckDepth(const CBaseXMLInfo& item, int depth) {
  if (depth > kMaxMenuDepth + 1) std::abort();
  int deepest = depth;
  for (int i = 0; i < item.GetChildCount(); ++i)
    if (const CBaseXMLInfo* child = item.GetChild(i)) deepest = std::max(deepest, CheckDepth(*child, depth + 1));
  return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool prepared = Prepare();
  (void)prepared;
  FuzzFolder::Write("VESKA.XML", data, size);
  const std::string text(reinterpret_cast<const char*>(data), size);
  KVSSetUserInfo(kUserInfoMenus, text.c_str(), "");

  CConfigXmlMgr mgr;
  ConfigXmlServices services;
  services.htmlKeys = [](const std::string&) { return std::vector<std::string>{"ABC"}; };
  services.symbolUrlType = [](const std::string&, int which, int, int) { return which == 0 ? kUrlTypeV1Format : 1; };
  services.symbolV1 = [](const std::string&) { return std::string("V1%s"); };
  mgr.SetServices(services);
  mgr.Load();
  for (int n = 0; n < mgr.GetMenuCount(); ++n)
    if (CMainMenuInfo* menu = mgr.GetMenuInfo(n)) CheckDepth(*menu, 0);
  for (int type : {1, 3}) {
    std::unique_ptr<CMainMenuInfo> menu = mgr.CreateSymbolMenu(type, 2, "2330.TW");
    if (menu) CheckDepth(*menu, 0);
  }
  std::string url;
  mgr.GetUrlItem(1, url);
  std::string desc;
  mgr.GetUrlDesc(url, desc);
  std::string replaced = url;
  mgr.ReplaceTexts(replaced);
  mgr.Reload();
  return 0;
}
