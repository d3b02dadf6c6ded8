/*
 * Reads, edits and writes the user's bookmark file along two routes that meet in
 * WriteBookmarkFile, which makes the folder, adds the declaration and converts the text. The
 * element route loads a document, changes it and has pugixml print it, so its texts go in plain.
 * The model route parses the file into folder and item records and builds the markup by hand, so
 * the records are escaped first. Both number categories by their position among the root's child
 * elements, counted from 0, so an index from one holds in the other while the file is unchanged.
 */
#include "pages/bookmarks/BookMarkStore.h"

#include <filesystem>
#include <sstream>

#include "config/Config.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/XMLHelper.h"
#include "ext/login/KvsProxy.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TextCompare.h"
#include "platform/core/XmlEscape.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr const char* kFileName = "BookMark.xml";
constexpr const char* kRootPath = "/BOOKMARK";
constexpr const char* kConfiguredPath = "/Configuration/BOOKMARK";
constexpr const char* kFullMenuKey = "FullMenuKey";
constexpr int kExtraValueBytes = 1024;

bool IsSimplified() { return BMCodePage() == CodePage::Gbk; }

std::string Declaration() {
  return IsSimplified() ? "<?xml version='1.0' encoding='gb2312' ?>\n" : "<?xml version='1.0' encoding='big5' ?>\n";
}

// The file's bytes for a UTF-8 text without declaration: the declaration, then the text in the code page, a
// character it lacks written as a numeric reference.
std::string FileBytes(const std::string& text) {
  return Declaration() + FromUtf8(text, BMCodePage(), Unmappable::XmlReference);
}

BOOL WriteBookmarkFile(const std::string& text) {
  const std::string path = BMGetFilePath();
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (!WriteFileAtomic(path, FileBytes(text))) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "bookmarks: %s cannot be written", path.c_str());
    return FALSE;
  }
  return TRUE;
}

void ShowStoreMessage(CWnd* owner, UINT id) {
  kvShowMessageStr(owner != nullptr ? owner->GetSafeHwnd() : nullptr, LoadString(id), MB_ICONEXCLAMATION);
}

// Category and folder names: all five markup characters, the ampersand first.
std::string EscapeName(const std::string& name) { return EscapeXmlText(name); }

void EscapeItem(TBBOOKMARKITEM& item) {
  // The ampersand goes before the quote, so the quote's own entity keeps its ampersand.
  BMReplaceAll(item.text, "&", LoadString(kIdsBMTextAmpersand));
  BMReplaceAll(item.text, "\"", "&quot;");
  BMReplaceAll(item.text, "'", "&apos;");
  BMReplaceAll(item.text, "<", "&lt;");
  BMReplaceAll(item.text, ">", "&gt;");
  // An address keeps the order its readers undo: the quote's entity is escaped once more and comes back as
  // "&quot;", which the opener turns into the quote.
  BMReplaceAll(item.url, "\"", "&quot;");
  BMReplaceAll(item.url, "&", "&amp;");
  BMReplaceAll(item.url, "'", "&apos;");
  BMReplaceAll(item.url, "<", "&lt;");
  BMReplaceAll(item.url, ">", "&gt;");
}

// Escapes item texts and addresses in place at all depths. Folder names are left alone because
// WriteChildren escapes them as it writes; doing both would turn & into &amp;amp; in a name.
void EscapeItems(TBBOOKMARKFOLDER& folder) {
  for (auto& child : folder.children) {
    if (child->kind == kBMKindItem) EscapeItem(static_cast<TBBOOKMARKITEM&>(*child));
    else if (auto* sub = dynamic_cast<TBBOOKMARKFOLDER*>(child.get())) EscapeItems(*sub);
  }
}

// Expects EscapeItems to have run: item values are copied as they stand between single quotes, so
// a raw apostrophe would end the attribute early. Records of other kinds than item and folder are
// passed over.
void WriteChildren(const TBBOOKMARKFOLDER& folder, std::string& out) {
  for (const auto& child : folder.children) {
    if (child->kind == kBMKindItem) {
      const auto& item = static_cast<const TBBOOKMARKITEM&>(*child);
      out += "<ITEM Text='" + item.text + "' Url='" + item.url + "' />\n";
    } else if (child->kind == kBMKindFolder) {
      const auto& sub = static_cast<const TBBOOKMARKFOLDER&>(*child);
      out += "<FOLDER Name='" + EscapeName(sub.name) + "'>\n";
      WriteChildren(sub, out);
      out += "</FOLDER>\n";
    }
  }
}

// An element with a tag other than FOLDER is read as an item whatever its name, while comments and
// loose text are skipped. What is not taken into the model here is gone from the file after the
// next BMSaveCategories.
void ParseChildren(const pugi::xml_node& element, TBBOOKMARKFOLDER& folder) {
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (BMIsTag(child, "FOLDER")) {
      const std::string name = child.attribute("Name").value();
      if (name.empty()) continue;  // a nameless folder goes with its content
      auto sub = std::make_shared<TBBOOKMARKFOLDER>(kBMKindFolder, name);
      ParseChildren(child, *sub);
      folder.children.push_back(std::move(sub));
    } else {
      std::string text = child.attribute("Text").value();
      std::string url = child.attribute("Url").value();
      if (text.empty() || url.empty()) continue;
      folder.children.push_back(std::make_shared<TBBOOKMARKITEM>(std::move(text), std::move(url)));
    }
  }
}

int CountElements(const pugi::xml_node& node) {
  int count = 0;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element) ++count;
  return count;
}

// The configured bookmarks element: the first element named by the login's key that holds a BOOKMARK child,
// else the application's own. The key is a name to compare, never a path to evaluate.
pugi::xml_node ConfiguredBookmarks(const pugi::xml_document& appXml, const std::string& fullMenuKey) {
  if (!fullMenuKey.empty()) {
    // find_node walks depth first and stops at the first match, so an element of that name without
    // a BOOKMARK child does not end the search.
    pugi::xml_node found = appXml.find_node([&fullMenuKey](const pugi::xml_node& node) {
      return node.type() == pugi::node_element && fullMenuKey == node.name() && node.child("BOOKMARK");
    });
    if (found) return found.child("BOOKMARK");
  }
  return appXml.select_node(kConfiguredPath).node();
}

std::string NodeText(const pugi::xml_node& node) {
  std::ostringstream out;
  node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
  return out.str();
}

}  // namespace

CodePage BMCodePage() { return kvRCFileGetLang() == "CN" ? CodePage::Gbk : CodePage::Big5; }

std::string BMGetFilePath() { return CConfig::GetUserDataPath() + "/" + kFileName; }

BOOL BMFindFile(std::string& path) {
  path = BMGetFilePath();
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) return TRUE;
  path.clear();
  return FALSE;
}

BOOL BMLoadDocument(BMDocument& doc, pugi::xml_node& root) {
  doc.reset();
  root = pugi::xml_node();
  std::string path;
  if (!BMFindFile(path)) return FALSE;
  auto loaded = std::make_shared<pugi::xml_document>();
  if (!CXMLHelper::ParseXMLFile(path, *loaded)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "bookmarks: %s does not parse", path.c_str());
    return FALSE;
  }
  // XPath compares names with letter case, so the root must read BOOKMARK exactly, unlike the
  // inner tags tested with BMIsTag.
  pugi::xml_node found = loaded->select_node(kRootPath).node();
  if (!found) return FALSE;
  // The outputs are set only once the root is found, so after FALSE both are empty. The root is a
  // mere handle into the document and stays valid as long as doc or a copy of it lives.
  doc = std::move(loaded);
  root = found;
  return TRUE;
}

BOOL BMSaveDocument(const pugi::xml_document& doc) {
  std::ostringstream out;
  // pugixml escapes the values while printing. Its own declaration is turned off because FileBytes
  // puts one in front that names the code page.
  doc.save(out, "\t", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
  return WriteBookmarkFile(out.str());
}

std::string BMComposeDefaultText(const pugi::xml_document* appXml, const std::string& fullMenuKey) {
  std::string categories = "\n";
  for (int i = 0; i < kBMDefaultCategoryCount; ++i)
    categories += "<CATEGORY Name='" + EscapeName(LoadString(kIdsBMDefaultCategory0 + static_cast<UINT>(i))) +
                  "'></CATEGORY>\n";
  std::string configured;
  if (appXml != nullptr) {
    if (pugi::xml_node element = ConfiguredBookmarks(*appXml, fullMenuKey)) configured = NodeText(element);
  }
  if (configured.empty()) return "<BOOKMARK>" + categories + "</BOOKMARK>";
  const size_t close = configured.rfind("</BOOKMARK>");
  if (close != std::string::npos) return configured.insert(close, categories);
  // An element written empty gets the categories as its only content.
  const size_t end = configured.rfind("/>");
  if (end == std::string::npos) return "<BOOKMARK>" + categories + "</BOOKMARK>";
  // From BOOKMARK a="1"/> the cut at "/>" keeps the attributes, and the added ">" opens the
  // element for the categories.
  return configured.substr(0, end) + ">" + categories + "</BOOKMARK>";
}

BOOL BMCreateDefaultFile() {
  pugi::xml_document appXml;
  const bool loaded = CConfig::LoadAppXml(appXml) != FALSE;
  char key[kExtraValueBytes] = {};
  std::string fullMenuKey;
  if (KVSGetUserExtraValue("", kFullMenuKey, key, kExtraValueBytes)) fullMenuKey = key;
  return WriteBookmarkFile(BMComposeDefaultText(loaded ? &appXml : nullptr, fullMenuKey));
}

void BMLoadCategories(BMCategories& categories) {
  categories.clear();
  BMDocument doc;
  pugi::xml_node root;
  if (!BMLoadDocument(doc, root)) return;
  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    // A child element becomes a category whatever its tag, and a nameless one is kept, unlike a
    // nameless folder. Dropping one would shift the later positions against BMCategoryAt.
    TBBOOKMARKFOLDER category(kBMKindCategory, child.attribute("Name").value());
    ParseChildren(child, category);
    categories.push_back(std::move(category));
  }
}

// Works once per loaded model, since the escaping stays in the records: an address a&b is a&amp;b
// afterwards, and a second call would write a&amp;amp;b.
std::string BMComposeCategories(BMCategories& categories) {
  for (auto& category : categories) EscapeItems(category);
  std::string text = "<BOOKMARK>\n";
  for (const auto& category : categories) {
    text += "<CATEGORY Name='" + EscapeName(category.name) + "'>\n";
    WriteChildren(category, text);
    text += "</CATEGORY>\n";
  }
  text += "</BOOKMARK>\n";
  return text;
}

BOOL BMSaveCategories(BMCategories& categories, HWND owner) {
  if (!WriteBookmarkFile(BMComposeCategories(categories))) {
    kvShowMessageStr(owner, LoadString(kIdsBMCannotWrite), MB_ICONEXCLAMATION);
    return FALSE;
  }
  return TRUE;
}

// Copies of a folder share child records, so a sub-folder is emptied only when this list holds the
// one reference to it. When a copy exists, use_count is 2: the contents stay for the copy and
// clear() merely gives up this folder's hold.
void BMFreeChildren(TBBOOKMARKFOLDER& folder) {
  for (auto& child : folder.children) {
    if (auto* sub = dynamic_cast<TBBOOKMARKFOLDER*>(child.get()); sub != nullptr && child.use_count() == 1)
      BMFreeChildren(*sub);
  }
  folder.children.clear();
}

// Non-elements do not count: with a category, a comment and a category, index 1 is the second
// category. A negative index or one past the end gives an empty node.
pugi::xml_node BMCategoryAt(const pugi::xml_node& root, int index) {
  if (index < 0) return pugi::xml_node();
  int at = 0;
  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (at++ == index) return child;
  }
  return pugi::xml_node();
}

BOOL BMFindCategory(int& index, const pugi::xml_node& root, const std::string& name) {
  int at = 0;
  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (EqualsNoCase(child.attribute("Name").value(), name)) {
      index = at;
      return TRUE;
    }
    ++at;
  }
  index = -1;
  return FALSE;
}

BOOL BMGetCategoryIndex(const std::string& name, int& index, CWnd* /*owner*/) {
  BMDocument doc;
  pugi::xml_node root;
  if (!BMLoadDocument(doc, root)) {
    index = -1;
    return FALSE;
  }
  return BMFindCategory(index, root, name);
}

BOOL BMFindItemText(const pugi::xml_node& element, const std::string& text) {
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (BMIsTag(child, "ITEM") && EqualsNoCase(child.attribute("Text").value(), text)) return TRUE;
    if ((BMIsTag(child, "FOLDER") || BMIsTag(child, "CATEGORY")) && BMFindItemText(child, text)) return TRUE;
  }
  return FALSE;
}

BOOL BMHasItemText(const std::string& text, int categoryIndex, CWnd* /*owner*/) {
  BMDocument doc;
  pugi::xml_node root;
  if (!BMLoadDocument(doc, root)) return FALSE;
  pugi::xml_node category = BMCategoryAt(root, categoryIndex);
  return category ? BMFindItemText(category, text) : FALSE;
}

// parent has to be an element of doc, as doc is what gets saved. Text and address are given
// unescaped: pugixml writes a&b as a&amp;b, and escaping beforehand would double it.
BOOL BMAddItem(const BMDocument& doc, pugi::xml_node parent, const std::string& url, const std::string& text) {
  if (!doc || !parent) return FALSE;
  pugi::xml_node item = parent.append_child("ITEM");
  item.append_attribute("Text") = text.c_str();
  item.append_attribute("Url") = url.c_str();
  return BMSaveDocument(*doc);
}

BOOL BMInsertCategory(int& index, const std::string& name, CWnd* owner) {
  BMDocument doc;
  pugi::xml_node root;
  if (!BMLoadDocument(doc, root)) return FALSE;
  const int count = CountElements(root);
  if (count >= kBMMaxCategories) {
    ShowStoreMessage(owner, kIdsBMTooManyCategories);
    return FALSE;
  }
  int found = -1;
  if (BMFindCategory(found, root, name)) {
    ShowStoreMessage(owner, kIdsBMNameTaken);
    return FALSE;
  }
  pugi::xml_node category = root.append_child("CATEGORY");
  category.append_attribute("Name") = name.c_str();
  if (!BMSaveDocument(*doc)) return FALSE;
  // The count from before the append is the new position: after five categories, 0 to 4, the new
  // one is 5.
  index = count;
  return TRUE;
}

// Later categories move down by one, so after deleting index 2 the former 3 is 2, and indexes held
// elsewhere need looking up again. An index outside the list leaves the file untouched.
BOOL BMDeleteCategory(int index) {
  BMDocument doc;
  pugi::xml_node root;
  if (!BMLoadDocument(doc, root)) return FALSE;
  pugi::xml_node category = BMCategoryAt(root, index);
  if (!category) return FALSE;
  root.remove_child(category);
  return BMSaveDocument(*doc);
}

bool BMIsTag(const pugi::xml_node& node, const char* tag) { return EqualsNoCase(node.name(), tag); }

// The order matters: a&amp;quot;b becomes a&quot;b and then a"b, whereas with "&amp;" last it
// would stop at a&quot;b.
std::string BMUnescapeUrl(std::string url) {
  BMReplaceAll(url, "&amp;", "&");
  BMReplaceAll(url, "&quot;", "\"");
  BMReplaceAll(url, "&apos;", "'");
  BMReplaceAll(url, "&lt;", "<");
  BMReplaceAll(url, "&gt;", ">");
  return url;
}

// The search goes on behind the inserted text, so replacing & by &amp; does not meet its own
// ampersand again. from must not be empty: an empty string is found at every position and the loop
// would not end.
void BMReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}
