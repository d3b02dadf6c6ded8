#pragma once
// The user's bookmarks: named links (pages, module links, web addresses) in categories, kept in BookMark.xml of
// the user's Data folder in the interface's code page (Big5, or GB2312 for the Simplified interface). Two ways
// in: DOM operations that load the file, change single elements and save the whole document (the bar, its
// drop-downs, the add-page dialog, the category commands), and an in-memory model the organiser and the order
// dialog load, edit and write back whole on OK. Every write replaces the file atomically, so a failed write
// keeps the old file.

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "pages/bookmarks/BookMarkIds.h"
#include "platform/core/CodePage.h"
#include "platform/core/WinTypes.h"

class CWnd;

// A loaded BookMark.xml, shared by every command record taken from it so that its elements stay valid after
// the loader is gone.
using BMDocument = std::shared_ptr<pugi::xml_document>;

// Model records; every record starts with its kind (kBMKind*).
struct TBBOOKMARKNODE {
  explicit TBBOOKMARKNODE(int k) : kind(k) {}
  virtual ~TBBOOKMARKNODE() = default;
  int kind;
};

struct TBBOOKMARKITEM : TBBOOKMARKNODE {
  TBBOOKMARKITEM() : TBBOOKMARKNODE(kBMKindItem) {}
  TBBOOKMARKITEM(std::string t, std::string u)
      : TBBOOKMARKNODE(kBMKindItem), text(std::move(t)), url(std::move(u)) {}
  std::string text;
  std::string url;
};

// A folder or (kind kBMKindCategory) a category. Copying shares the children, as the order dialog's move does.
struct TBBOOKMARKFOLDER : TBBOOKMARKNODE {
  TBBOOKMARKFOLDER() : TBBOOKMARKNODE(kBMKindFolder) {}
  TBBOOKMARKFOLDER(int k, std::string n) : TBBOOKMARKNODE(k), name(std::move(n)) {}
  std::string name;
  std::vector<std::shared_ptr<TBBOOKMARKNODE>> children;
};

using BMCategories = std::vector<TBBOOKMARKFOLDER>;

// What a bar button or drop-down entry stands for: its command id, whether it is a folder, and its element,
// whose document the record keeps alive.
struct TBBOOKMARKCMD {
  UINT id = 0;
  BOOL isFolder = FALSE;
  BMDocument doc;
  pugi::xml_node node;
};

// The code page of the file and of the byte limits: GBK for the Simplified interface, else Big5.
CodePage BMCodePage();

// The file: the user's Data folder and "BookMark.xml".
std::string BMGetFilePath();
// path is set to the file when it exists, else emptied (FALSE).
BOOL BMFindFile(std::string& path);
// The parsed file and its BOOKMARK root; FALSE for a missing or unparsable file or one without that root.
BOOL BMLoadDocument(BMDocument& doc, pugi::xml_node& root);
// Saves a document whole in the interface's code page; FALSE (logged) when the write fails.
BOOL BMSaveDocument(const pugi::xml_document& doc);

// The default file: the configured bookmarks (the element of the login's "FullMenuKey" when it has a BOOKMARK
// child, else /Configuration/BOOKMARK of the application XML) followed by five empty categories named by
// strings 62990-62994. FALSE when it cannot be written.
BOOL BMCreateDefaultFile();
// The default file's text before it is turned into the code page, for the given application XML and key.
std::string BMComposeDefaultText(const pugi::xml_document* appXml, const std::string& fullMenuKey);

// The whole model from the file (empty for a missing or unreadable file).
void BMLoadCategories(BMCategories& categories);
// Rewrites the file from the model; 62928 to the owner when it cannot be written.
BOOL BMSaveCategories(BMCategories& categories, HWND owner);
// The file's text for a model (which stays escaped afterwards, as the rewrite leaves it).
std::string BMComposeCategories(BMCategories& categories);
void BMFreeChildren(TBBOOKMARKFOLDER& folder);

// Category operations on the file.
BOOL BMGetCategoryIndex(const std::string& name, int& index, CWnd* owner);
BOOL BMFindCategory(int& index, const pugi::xml_node& root, const std::string& name);
BOOL BMHasItemText(const std::string& text, int categoryIndex, CWnd* owner);
// Whether any ITEM below the element (through folders) has that text, ignoring letter case.
BOOL BMFindItemText(const pugi::xml_node& element, const std::string& text);
BOOL BMAddItem(const BMDocument& doc, pugi::xml_node parent, const std::string& url, const std::string& text);
// Appends a category; 62925 past 20 categories, 62927 for a name taken (letter case ignored). TRUE with the new
// category's index.
BOOL BMInsertCategory(int& index, const std::string& name, CWnd* owner);
BOOL BMDeleteCategory(int index);
// The category element at a position among the root's elements; empty outside the list.
pugi::xml_node BMCategoryAt(const pugi::xml_node& root, int index);

// Tag tests, ignoring letter case.
bool BMIsTag(const pugi::xml_node& node, const char* tag);
// Every occurrence of from in text becomes to, left to right.
void BMReplaceAll(std::string& text, const std::string& from, const std::string& to);
// The escapes the store's files hold turned back into characters ("&amp;" first).
std::string BMUnescapeUrl(std::string url);
