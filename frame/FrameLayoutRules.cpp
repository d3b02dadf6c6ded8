/*
 * Works out stored-layout names and values from its arguments alone, with no window or registry
 * access; whether a page file exists is asked through a callback. The start page begins as the
 * map's default, is replaced according to the home-page type, and falls back to the default when
 * the choice proves unusable. Command id lists go to text and back.
 */
#include "frame/FrameLayoutRules.h"

#include <cctype>
#include <cstdlib>
#include <strings.h>

#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"

namespace {
constexpr UINT kHomeDefault = 0;
constexpr UINT kHomeLastPage = 1;
constexpr UINT kHomeUserUrl = 2;
constexpr char kPageScheme[] = "page://";

}  // namespace

std::string FrameSettingsSection(const std::string& userId, BOOL saveSettingByAcc) {
  if (saveSettingByAcc && !userId.empty()) return userId + "-Setting";
  return "Setting";
}

std::string MatchReportAccountsFile(int frameIndex) { return StrFormat("Accounts%d.xml", frameIndex - 1); }

void GetWorkspaceHomePage(int key, const HomePageSources& sources, std::string& caption, std::string& link) {
  std::string defCaption;
  std::string defLink;
  if (sources.homeMap != nullptr && sources.homeMap->GetSize() > 0) {
    const int n = key < sources.homeMap->GetSize() ? key : 0;
    const CNode node = sources.homeMap->GetNode(n);
    defCaption = node.name;
    defLink = node.link;
  }
  caption = defCaption;
  link = defLink;
  if (sources.homePageType == kHomeLastPage) {
    // Captions and links alternate: key 1 reads its caption at index 2 and its link at index 3,
    // and a list shorter than four entries leaves it the default.
    const size_t linkIndex = static_cast<size_t>(2 * key + 1);
    if (sources.lastUrls.size() > linkIndex) {
      caption = sources.lastUrls[linkIndex - 1];
      link = sources.lastUrls[linkIndex];
    }
  } else if (sources.homePageType == kHomeUserUrl) {
    const size_t at = sources.homePageUrl.find('@');
    if (at == std::string::npos) {
      caption.clear();
      link = sources.homePageUrl;
    } else {
      caption = sources.homePageUrl.substr(0, at);
      link = sources.homePageUrl.substr(at + 1);
    }
  } else if (sources.homePageType != kHomeDefault) {
    return;
  }
  if (link.empty()) {
    caption = defCaption;
    link = defLink;
    return;
  }
  const std::string& ext = sources.pageExt;
  // Only the last three characters are compared, ignoring case; the file check then gets a
  // lower-case path without its page scheme. With no fileExists callback such a link falls back to
  // the default.
  if (!ext.empty() && link.size() >= 3 && strcasecmp(link.c_str() + link.size() - 3, ext.c_str() + (ext.size() > 3 ? ext.size() - 3 : 0)) == 0) {
    std::string path = Lower(link);
    if (path.rfind(kPageScheme, 0) == 0) path = path.substr(sizeof(kPageScheme) - 1);
    if (!sources.fileExists || !sources.fileExists(path)) {
      caption = defCaption;
      link = defLink;
    }
  }
}

std::string CommandIdsToString(const std::vector<UINT>& ids) {
  std::string text;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) text += ",";
    text += std::to_string(ids[i]);
  }
  return text;
}

std::vector<UINT> CommandIdsFromString(const std::string& text) {
  std::vector<UINT> ids;
  size_t start = 0;
  while (start < text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const std::string token = text.substr(start, comma - start);
    // Tokens that do not start with a digit are dropped, so "12,,x,7" gives 12 and 7.
    if (!token.empty() && std::isdigit(static_cast<unsigned char>(token[0])))
      ids.push_back(static_cast<UINT>(std::strtoul(token.c_str(), nullptr, 10)));
    start = comma + 1;
  }
  return ids;
}
