#pragma once
// The things the organiser offers to bookmark: the user's own page files, or the entries of one main-menu section
// (pages, links, symbol groups, news providers), as a tree whose leaves are ready-made bookmark items. The
// records of the tree are built here; what they need of the program (page addresses, the user's features, the
// symbol groups and news providers) comes through BMSourceServices, which the main frame fills.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "pages/bookmarks/BookMarkStore.h"
#include "platform/ui/TreeCtrl.h"

class CBaseXMLInfo;

// Kinds of the source tree's folders.
constexpr int kBMKindPageFolder = 1;
constexpr int kBMKindMenuFolder = 2;
constexpr int kBMKindNewsFolder = 3;

// A folder of the source tree: page files on disk (path set), a main-menu entry or the news providers
// (reference set). Its children are folders and TBBOOKMARKITEM leaves, in tree order.
struct TBPAGETREENODE : TBBOOKMARKNODE {
  TBPAGETREENODE() : TBBOOKMARKNODE(kBMKindMenuFolder) {}
  TBPAGETREENODE(int k, std::string n) : TBBOOKMARKNODE(k), name(std::move(n)) {}
  std::string name;
  std::string path;
  const CBaseXMLInfo* reference = nullptr;
  std::vector<std::shared_ptr<TBBOOKMARKNODE>> children;
};

// A code and a name: an entry of a symbol group, a news provider.
using BMCodeName = std::pair<std::string, std::string>;

struct BMSourceServices {
  // A page file's "page://" address; false when the file is no page.
  std::function<bool(const std::string& path, std::string& link)> resolvePageFile;
  // The program's folders in an address turned into their macros.
  std::function<std::string(const std::string& text)> collapseUrlMacros;
  // The configured main-menu sections, in order.
  std::function<std::vector<const CBaseXMLInfo*>()> mainMenus;
  // The user's "Features" value as the login gives it.
  std::function<std::string()> features;
  // A menu text's ";FUNC:" marker and key cut off; whether the key is among the user's features and menu
  // functions (hasMenuFunc) or the menu functions alone (hasUIFunc).
  std::function<bool(std::string& text)> hasMenuFunc;
  std::function<bool(std::string& text)> hasUIFunc;
  // The application's order-return class (0: none).
  std::function<int()> orderReturnClass;
  // A symbol group of a kind and list parameter: its name and entries; false when there is no such group.
  std::function<bool(int kind, const std::string& list, std::string& groupName, std::vector<BMCodeName>& entries)>
      groupEntries;
  // The news providers; false when the news criteria cannot be had.
  std::function<bool(std::vector<BMCodeName>& providers)> newsProviders;
};

class CImageList;

// The pictures of the bookmark dialogs' trees (bitmap 25349); FALSE when it cannot be read.
BOOL BMCreateTreeImages(CImageList& images);
// A folder the user opened or closed shows the open or the closed folder.
void BMShowFolderState(CTreeCtrl& tree, HTREEITEM item);

// A format's first "%s" filled with the value (by replacement: a configured text is never a printf format).
std::string BMFillUrlFormat(const std::string& format, const std::string& value);

// A leaf: the item record appended to parent and shown under parentItem; FALSE (the record dropped) when the tree
// item cannot be made.
BOOL BMAddSourceItem(CTreeCtrl& tree, const std::string& caption, const std::string& url, TBPAGETREENODE& parent,
                     HTREEITEM parentItem);
// The page files below a folder (extension without the dot, letter case ignored), sub-folders as folders.
BOOL BMScanPageFolder(CTreeCtrl& tree, const BMSourceServices& services, const std::string& folder,
                      const std::string& extension, TBPAGETREENODE& parent, HTREEITEM parentItem);
// The entries of a main-menu entry, filtered by the user's features.
BOOL BMFillMenuTree(CTreeCtrl& tree, const BMSourceServices& services, const CBaseXMLInfo& menu,
                    TBPAGETREENODE& parent, HTREEITEM parentItem, const std::vector<std::string>& features);
BOOL BMFillGroupItems(CTreeCtrl& tree, const BMSourceServices& services, int kind, const std::string& urlFormat,
                      const std::string& list, TBPAGETREENODE& parent, HTREEITEM parentItem);
BOOL BMFillNewsItems(CTreeCtrl& tree, const BMSourceServices& services, const std::string& urlFormat,
                     const CBaseXMLInfo& menu, TBPAGETREENODE& parent, HTREEITEM parentItem, BOOL nested);
