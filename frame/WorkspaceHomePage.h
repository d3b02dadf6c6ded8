#pragma once
// The start page of a main frame's page workspaces (0 and 1): gathered from module map 1700, the system
// parameters' HomePageType and HomePageUrl, the last-page list and the page files on disk, and the captions the
// status bar's workspace tabs take while a workspace still shows its blank document.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/KVMap.h"
#include "platform/core/WinTypes.h"

class CSysParam;

class CWorkspaceHomePage {
 public:
  struct Sources {
    // Module map 1700 of the configuration (false: there is none).
    std::function<bool(int mapId, CKVMap& out)> moduleMap;
    // The system parameters; null: the running program's (g_pSysParam), and without them type 0.
    const CSysParam* sysParam = nullptr;
    // The last-page list (caption 2·key, link 2·key + 1); empty when it was not read.
    std::function<std::vector<std::string>()> lastUrls;
    // Texts of the language resource module (string 36031, the page-file extension).
    std::function<std::string(UINT)> loadString;
    // Whether a page file exists (given in lower case without its scheme); empty: the file system, names
    // matched without case as the stored links were written on a system that ignores case.
    std::function<bool(const std::string& path)> fileExists;
  };

  CWorkspaceHomePage() = default;
  explicit CWorkspaceHomePage(Sources sources) : sources_(std::move(sources)) {}
  void SetSources(Sources sources) { sources_ = std::move(sources); }

  // The link of the start page of workspace 0 or 1 with its caption; the default of map 1700 when the chosen
  // link is empty or names a missing page file. Empty for other keys.
  std::string GetWorkspaceHomePage(int key, std::string& caption) const;
  // The default of map 1700 for workspace 0 or 1, whatever the parameters choose.
  std::string GetDefaultHomePage(int key, std::string& caption) const;

  // For workspaces 0 and 1: the caption the workspace's tab takes, when the workspace's document is blank
  // (isBlank) and the start page has both caption and link; nothing otherwise.
  std::array<std::optional<std::string>, 2> RefreshWorkspaceCaptions(const std::function<bool(int key)>& isBlank) const;

  // The file-system check used without a fileExists source: absolute paths from the root, others below the data
  // folder, every name matched without case.
  static bool PageFileExists(const std::string& path);

 private:
  std::string HomePageOf(int key, bool chosen, std::string& caption) const;

  Sources sources_;
};
