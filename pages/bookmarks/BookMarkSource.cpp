/*
 * Fills a tree with things that can be bookmarked: page files from a folder, menu entries, the
 * lists of a symbol group and news providers. Every source ends in BMAddSourceItem for leaves or
 * AddFolder for folders, which tie a tree item to a record kept by its parent's record. The items
 * hold raw pointers, so the caller must keep the root record alive while the tree is in use.
 * Application data comes through the callbacks in BMSourceServices, which are tested before they
 * are called because they may be unset.
 */
#include "pages/bookmarks/BookMarkSource.h"

#include <algorithm>
#include <filesystem>

#include "config/BaseXMLInfo.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "pages/bookmarks/BookMarkDlgIds.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/ImageList.h"

namespace {

// Looked for in two places: in a folder's text, which then goes whole to hasMenuFunc, and in a
// leaf's address, where the rest is compared with the features.
constexpr const char* kFuncMarker = ";FUNC:";
constexpr const char* kExchAuthMarker = ";EXCHAUTH:";
// ExtType of a menu leaf: a symbol group's lists, the news providers.
constexpr int kExtTypeGroup = 1;
constexpr int kExtTypeNews = 2;
// The list kind the addresses of a group's lists carry.
constexpr int kGroupListAddressKind = 2;

constexpr UINT kIdsNewsCaptionFormat = 43693;
constexpr UINT kIdsNewsAllName = 43692;
constexpr UINT kIdsNewsAllCode = 43696;
constexpr UINT kIdsNewsFolder = 36012;

// The tree gets only the record's address, so the caller must store the record when this succeeds
// and may drop it when null comes back.
HTREEITEM InsertRecord(CTreeCtrl& tree, const std::string& caption, TBBOOKMARKNODE& record, HTREEITEM parentItem) {
  HTREEITEM item = tree.InsertItem(caption, parentItem);
  if (item != nullptr) tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(&record));
  return item;
}

// A folder record inserted as the last child of parentItem and kept by parent; null (the record dropped) when
// the tree item cannot be made.
TBPAGETREENODE* AddFolder(CTreeCtrl& tree, std::shared_ptr<TBPAGETREENODE> folder, TBPAGETREENODE& parent,
                          HTREEITEM parentItem, HTREEITEM& item) {
  item = InsertRecord(tree, folder->name, *folder, parentItem);
  if (item == nullptr) return nullptr;
  parent.children.push_back(folder);
  return folder.get();
}

constexpr int kImageSize = 16;
constexpr COLORREF kImageMask = 0x00C0C0C0;

}  // namespace

BOOL BMCreateTreeImages(CImageList& images) {
  return images.Create(GetResBitmapPath(kBMTreeImages), kImageSize, kImageMask);
}

// The same image is set for the selected and the unselected state, so selecting a folder does not
// change its look.
void BMShowFolderState(CTreeCtrl& tree, HTREEITEM item) {
  const int image = tree.IsExpanded(item) ? kBMImageFolderOpen : kBMImageFolderClosed;
  tree.SetItemImage(item, image, image);
}

// Replaces the first "%s" only and leaves other percent signs alone, which a printf call would
// not: "p?id=%s&n=%20" with "7" gives "p?id=7&n=%20". A format without "%s" comes back unchanged.
std::string BMFillUrlFormat(const std::string& format, const std::string& value) {
  std::string url = format;
  const size_t at = url.find("%s");
  if (at != std::string::npos) url.replace(at, 2, value);
  return url;
}

BOOL BMAddSourceItem(CTreeCtrl& tree, const std::string& caption, const std::string& url, TBPAGETREENODE& parent,
                     HTREEITEM parentItem) {
  auto item = std::make_shared<TBBOOKMARKITEM>(caption, url);
  if (InsertRecord(tree, caption, *item, parentItem) == nullptr) return FALSE;
  parent.children.push_back(std::move(item));
  return TRUE;
}

// Calls itself for subfolders, which are shown even when they hold no pages. FALSE means that this
// folder itself cannot be read; a failure further down is logged but does not change the result.
BOOL BMScanPageFolder(CTreeCtrl& tree, const BMSourceServices& services, const std::string& folder,
                      const std::string& extension, TBPAGETREENODE& parent, HTREEITEM parentItem) {
  std::error_code ec;
  // The error code overload reports a bad path as false instead of throwing.
  if (!std::filesystem::is_directory(folder, ec)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "bookmarks: page folder %s cannot be read", folder.c_str());
    return FALSE;
  }
  const std::string tail = "." + extension;
  for (const FileFindData& entry : FindFiles(folder, "*.*")) {
    // Following these two entries would scan the same or the parent folder without end.
    if (entry.name == "." || entry.name == "..") continue;
    const std::string path = folder + "/" + entry.name;
    if (entry.status.isFolder) {
      auto sub = std::make_shared<TBPAGETREENODE>(kBMKindPageFolder, entry.name);
      sub->path = path;
      HTREEITEM item = nullptr;
      if (TBPAGETREENODE* kept = AddFolder(tree, sub, parent, parentItem, item))
        BMScanPageFolder(tree, services, path, extension, *kept, item);
      continue;
    }
    // The name must be longer than the ending, or the caption would be empty. With the extension
    // "htm", "Main.HTM" passes and is shown as "Main".
    if (entry.name.size() <= tail.size() || !EndsWithNoCase(entry.name, tail)) continue;
    std::string link;
    // A file shows only if the service can turn its path into a link.
    if (!services.resolvePageFile || !services.resolvePageFile(path, link)) continue;
    if (services.collapseUrlMacros) link = services.collapseUrlMacros(link);
    BMAddSourceItem(tree, entry.name.substr(0, entry.name.size() - tail.size()), link, parent, parentItem);
  }
  return TRUE;
}

// Entries with children become folders and are walked recursively; the others become one leaf,
// several or none, depending on their ExtType.
BOOL BMFillMenuTree(CTreeCtrl& tree, const BMSourceServices& services, const CBaseXMLInfo& menu,
                    TBPAGETREENODE& parent, HTREEITEM parentItem, const std::vector<std::string>& features) {
  for (int i = 0; i < menu.GetChildCount(); ++i) {
    const CBaseXMLInfo* entry = menu.GetChild(i);
    if (entry == nullptr) continue;
    if (entry->GetChildCount() > 0) {
      std::string text = entry->GetText();
      // A folder without a text is left out together with everything below it.
      if (text.empty()) continue;
      bool shown = true;
      // A marked folder stays hidden when its callback is unset. If both markers are present, only
      // the first test counts.
      if (Contains(text, kFuncMarker)) shown = services.hasMenuFunc && services.hasMenuFunc(text);
      else if (Contains(text, kExchAuthMarker)) shown = services.hasUIFunc && services.hasUIFunc(text);
      if (!shown) continue;
      auto folder = std::make_shared<TBPAGETREENODE>(kBMKindMenuFolder, text);
      folder->reference = entry;
      HTREEITEM item = nullptr;
      if (TBPAGETREENODE* kept = AddFolder(tree, folder, parent, parentItem, item))
        BMFillMenuTree(tree, services, *entry, *kept, item, features);
      continue;
    }
    std::string url = entry->GetUrl();
    // Desc must be present but may be empty; the caption then falls back to the entry's text.
    if (!entry->Has("Desc") || url.empty()) continue;
    const std::string caption = !entry->GetDesc().empty() ? entry->GetDesc() : entry->GetText();
    switch (entry->GetExtType()) {
      case kExtTypeGroup:
        BMFillGroupItems(tree, services, kGroupNormal, url, entry->GetExtParam(), parent, parentItem);
        break;
      case kExtTypeNews:
        BMFillNewsItems(tree, services, url, *entry, parent, parentItem, FALSE);
        break;
      default: {
        const size_t at = url.find(kFuncMarker);
        if (at != std::string::npos) {
          // The key is the rest of the address; the leaf shows only for a user who has it.
          const std::string key = url.substr(at + std::string(kFuncMarker).size());
          // The marker and key are cut off, so "page.htm;FUNC:ABC" leaves "page.htm" with the key
          // "ABC".
          url.erase(at);
          // The comparison is exact, letter case included; the break leaves the switch and the
          // loop goes on with the next entry.
          if (std::find(features.begin(), features.end(), key) == features.end()) break;
        }
        BMAddSourceItem(tree, caption, url, parent, parentItem);
      }
    }
  }
  return TRUE;
}

// Puts one leaf per list of the group directly under parentItem, without a folder. FALSE means the
// service gave no lists.
BOOL BMFillGroupItems(CTreeCtrl& tree, const BMSourceServices& services, int kind, const std::string& urlFormat,
                      const std::string& list, TBPAGETREENODE& parent, HTREEITEM parentItem) {
  std::string groupName;
  std::vector<BMCodeName> entries;
  if (!services.groupEntries || !services.groupEntries(kind, list, groupName, entries)) return FALSE;
  const int addressKind = kind == kGroupNormal ? kGroupListAddressKind : kind;
  for (const auto& entry : entries) {
    if (entry.first.empty() || entry.second.empty()) continue;
    // For kGroupNormal, list "5" and code "01" this gives "2,5,01", which then takes the place of
    // "%s" in the address.
    const std::string listId = std::to_string(addressKind) + "," + list + "," + entry.first;
    const std::string caption = groupName.empty() ? entry.second : groupName + " - " + entry.second;
    BMAddSourceItem(tree, caption, BMFillUrlFormat(urlFormat, listId), parent, parentItem);
  }
  return TRUE;
}

// Works in two rounds: the first call, with nested FALSE, makes the folder and calls this method
// again with TRUE to fill it. Three providers give a folder with four leaves, the one for all and
// one each.
BOOL BMFillNewsItems(CTreeCtrl& tree, const BMSourceServices& services, const std::string& urlFormat,
                     const CBaseXMLInfo& menu, TBPAGETREENODE& parent, HTREEITEM parentItem, BOOL nested) {
  const std::string captionFormat = LoadString(kIdsNewsCaptionFormat);
  const std::string allName = LoadString(kIdsNewsAllName);
  const std::string allCode = LoadString(kIdsNewsAllCode);
  std::vector<BMCodeName> providers;
  if (captionFormat.empty() || allName.empty() || allCode.empty() || !services.newsProviders ||
      !services.newsProviders(providers))
    return FALSE;
  auto addAll = [&] {
    BMAddSourceItem(tree, BMFillUrlFormat(captionFormat, allName), BMFillUrlFormat(urlFormat, allCode), parent,
                    parentItem);
  };
  // With a single provider the leaf for all is enough, so it goes straight under the parent
  // without a folder.
  if (providers.size() == 1) {
    addAll();
    return TRUE;
  }
  if (!nested) {
    auto folder = std::make_shared<TBPAGETREENODE>(kBMKindNewsFolder, LoadString(kIdsNewsFolder));
    folder->reference = &menu;
    HTREEITEM item = nullptr;
    if (TBPAGETREENODE* kept = AddFolder(tree, folder, parent, parentItem, item))
      return BMFillNewsItems(tree, services, urlFormat, menu, *kept, item, TRUE);
    return FALSE;
  }
  addAll();
  for (const auto& provider : providers)
    BMAddSourceItem(tree, BMFillUrlFormat(captionFormat, provider.second), BMFillUrlFormat(urlFormat, provider.first),
                    parent, parentItem);
  return TRUE;
}
