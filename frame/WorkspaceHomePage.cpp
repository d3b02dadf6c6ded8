/*
 * Gathers what the start-page rule needs for one workspace key and leaves the choice of link and
 * caption to the free function GetWorkspaceHomePage. Both getters go through HomePageOf and differ
 * only in whether the system parameters are read. The caption refresh runs the same lookup for
 * each blank workspace.
 */
#include "frame/WorkspaceHomePage.h"

#include "config/SysParam.h"
#include "ext/base/RcFile.h"
#include "frame/FrameLayoutRules.h"
#include "frame/MainFrameIds.h"
#include "frame/MapMgr.h"
#include "platform/core/FileSystem.h"

bool CWorkspaceHomePage::PageFileExists(const std::string& path) {
  if (path.empty()) return false;
  const bool absolute = path[0] == '/' || path[0] == '\\';
  const std::string real = absolute ? ResolveWinPath("/", path) : ResolveAppPath(path);
  return PathExists(real);
}

std::string CWorkspaceHomePage::GetWorkspaceHomePage(int key, std::string& caption) const {
  return HomePageOf(key, true, caption);
}

std::string CWorkspaceHomePage::GetDefaultHomePage(int key, std::string& caption) const {
  return HomePageOf(key, false, caption);
}

std::string CWorkspaceHomePage::HomePageOf(int key, bool chosen, std::string& caption) const {
  caption.clear();
  if (key < 0 || key >= kPageWorkspaceCount) return std::string();
  CKVMap homeMap;
  HomePageSources sources;
  // Sources only points at homeMap, so the map must live until the free function has returned; the
  // pointer is set only when the callback exists and reports a map.
  if (sources_.moduleMap && sources_.moduleMap(kMapHomePages, homeMap)) sources.homeMap = &homeMap;
  const CSysParam* param = sources_.sysParam != nullptr ? sources_.sysParam : g_pSysParam;
  // With chosen false the type and link keep their initial values, which is how the default page
  // is asked for.
  if (param != nullptr && chosen) {
    sources.homePageType = param->GetHomePageType(key);
    sources.homePageUrl = param->GetHomePageUrl(key);
  }
  if (sources_.lastUrls) sources.lastUrls = sources_.lastUrls();
  sources.pageExt = sources_.loadString ? sources_.loadString(IDS_PAGE_FILE_EXT) : LoadString(IDS_PAGE_FILE_EXT);
  sources.fileExists = sources_.fileExists ? sources_.fileExists : PageFileExists;
  std::string link;
  ::GetWorkspaceHomePage(key, sources, caption, link);
  return link;
}

std::array<std::optional<std::string>, 2> CWorkspaceHomePage::RefreshWorkspaceCaptions(
    const std::function<bool(int key)>& isBlank) const {
  std::array<std::optional<std::string>, 2> captions;
  // The result has two entries indexed by key, so kPageWorkspaceCount must not exceed 2.
  for (int key = 0; key < kPageWorkspaceCount; ++key) {
    if (!isBlank || !isBlank(key)) continue;
    std::string caption;
    const std::string link = GetWorkspaceHomePage(key, caption);
    if (!caption.empty() && !link.empty()) captions[static_cast<size_t>(key)] = caption;
  }
  return captions;
}
