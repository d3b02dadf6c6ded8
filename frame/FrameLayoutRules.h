#pragma once
// The rules of a main frame's stored layout that need no window: the registry section its values live in,
// the start page of a page workspace, the fills-report account file of a frame, and the custom bars' id lists
// as they are stored.

#include <functional>
#include <string>
#include <vector>

#include "frame/KVMap.h"
#include "platform/core/WinTypes.h"

// "<user id>-Setting" when per-account settings are on and a user is logged in, else "Setting".
std::string FrameSettingsSection(const std::string& userId, BOOL saveSettingByAcc);
// "Accounts%d.xml" with the frame index minus 1.
std::string MatchReportAccountsFile(int frameIndex);

// What the start page of page workspace 0 or 1 is chosen from.
struct HomePageSources {
  // Map 1700 (node key, or node 0 when shorter); an empty map gives no default.
  const CKVMap* homeMap = nullptr;
  // The system parameters' HomePageType and HomePageUrl entries of the workspace.
  UINT homePageType = 0;
  std::string homePageUrl;
  // The last-page list (caption 2·key, link 2·key + 1); empty when it was not read.
  std::vector<std::string> lastUrls;
  // The page-file extension (string 36031) and whether a page file exists.
  std::string pageExt;
  std::function<bool(const std::string& path)> fileExists;
};

// The caption and link of the workspace's start page; the default when the chosen link is empty or names a
// missing page file.
void GetWorkspaceHomePage(int key, const HomePageSources& sources, std::string& caption, std::string& link);

// Custom bars store their command ids as one comma-separated text.
std::string CommandIdsToString(const std::vector<UINT>& ids);
std::vector<UINT> CommandIdsFromString(const std::string& text);
