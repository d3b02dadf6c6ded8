#include "pages/bookmarks/BookMarkPopups.h"

#include <memory>

#include "ext/base/RcFile.h"
#include "platform/core/CodePage.h"
#include "platform/ui/Menu.h"

namespace {

// A menu shows '&' as a mnemonic: a caption's own ampersand is doubled so it shows as written.
std::string MenuText(const std::string& caption) {
  std::string out;
  for (char c : caption) {
    out += c;
    if (c == '&') out += '&';
  }
  return out;
}

}  // namespace

std::string BMShortCaption(const std::string& text) {
  const CodePage cp = BMCodePage();
  const std::string bytes = FromUtf8(text, cp);
  if (bytes.size() <= kBMCaptionBytes) return text;
  size_t at = 0;
  while (at < kBMCaptionBytes && at < bytes.size())
    at += static_cast<unsigned char>(bytes[at]) >= 0x80 ? 2 : 1;
  if (at >= bytes.size()) return text;
  // The cut never splits a character: the prefix of the UTF-8 text whose code-page form is those bytes.
  return CutToCodePageBytes(text, cp, at) + "...";
}

UINT CBMPopupIds::Take() {
  if (s_next > kCmdBookmarkPopupLast) return 0;
  return s_next++;
}

BOOL BMAddPopupEntry(CMenu& menu, const TBBOOKMARKCMD& element, BMCommandMap& popupMap) {
  if (!element.node || CBMPopupIds::Next() > kCmdBookmarkPopupLast) return FALSE;
  const bool folder = BMIsTag(element.node, "FOLDER");
  if (!folder && !BMIsTag(element.node, "ITEM")) return FALSE;
  const std::string source = element.node.attribute(folder ? "Name" : "Text").value();
  const UINT id = CBMPopupIds::Take();
  popupMap[id] = TBBOOKMARKCMD{id, folder ? TRUE : FALSE, element.doc, element.node};
  if (!folder) return menu.AppendMenu(MF_STRING, id, MenuText(BMShortCaption(source)));
  // Our menus open their nested drop-downs from what they hold, so a folder's entries are read as its parent
  // drops down and their ids stay taken while the parent is open.
  auto popup = std::make_unique<CMenu>();
  popup->CreatePopupMenu();
  for (pugi::xml_node child = element.node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) BMAddPopupEntry(*popup, {0, FALSE, element.doc, child}, popupMap);
  }
  return menu.AppendPopup(std::move(popup), MenuText(BMShortCaption(source)), MF_STRING, id);
}

BOOL BMFillFolderPopup(CMenu& menu, const TBBOOKMARKCMD& folder, BMCommandMap& popupMap) {
  CBMPopupIds::ResetTop();
  popupMap.clear();
  if (!folder.node) return FALSE;
  BOOL added = FALSE;
  for (pugi::xml_node child = folder.node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element && BMAddPopupEntry(menu, {0, FALSE, folder.doc, child}, popupMap))
      added = TRUE;
  }
  return added;
}
