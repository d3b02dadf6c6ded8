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

namespace {

// A nested folder's drop-down as it opens: its first id is where the counter stands, its entries are read from
// the element its own id stands for; as it closes, its ids go back.
void OnSubFolderPopup(CMenu& popup, BOOL opening, UINT ownId, std::shared_ptr<UINT> firstId,
                      const BMPopupContext& context) {
  if (!opening) {
    CBMPopupIds::GiveBack(*firstId);
    return;
  }
  *firstId = CBMPopupIds::Next();
  popup.DestroyMenu();
  popup.CreatePopupMenu();
  auto it = context.popupMap->find(ownId);
  if (it == context.popupMap->end()) return;
  const TBBOOKMARKCMD folder = it->second;
  for (pugi::xml_node child = folder.node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) BMAddPopupEntry(popup, {0, FALSE, folder.doc, child}, context);
  }
}

}  // namespace

BOOL BMAddPopupEntry(CMenu& menu, const TBBOOKMARKCMD& element, const BMPopupContext& context) {
  if (!element.node || context.popupMap == nullptr || CBMPopupIds::Next() > kCmdBookmarkPopupLast) return FALSE;
  const bool folder = BMIsTag(element.node, "FOLDER");
  if (!folder && !BMIsTag(element.node, "ITEM")) return FALSE;
  const std::string source = element.node.attribute(folder ? "Name" : "Text").value();
  auto firstId = std::make_shared<UINT>(CBMPopupIds::Next());
  const UINT id = CBMPopupIds::Take();
  (*context.popupMap)[id] = TBBOOKMARKCMD{id, folder ? TRUE : FALSE, element.doc, element.node};
  const std::string caption = MenuText(BMShortCaption(source));
  BOOL added = FALSE;
  if (!folder) {
    added = menu.AppendMenu(MF_STRING, id, caption);
  } else {
    auto popup = std::make_unique<CMenu>();
    popup->CreatePopupMenu();
    added = menu.AppendPopup(std::move(popup), caption, MF_STRING, id);
    if (added)
      menu.SetPopupHandler(menu.GetMenuItemCount() - 1, [id, firstId, context](CMenu& sub, BOOL opening) {
        OnSubFolderPopup(sub, opening, id, firstId, context);
      });
  }
  if (added && context.iconName)
    menu.SetItemIcon(static_cast<UINT>(menu.GetMenuItemCount() - 1), MF_BYPOSITION,
                     context.iconName(folder ? kBMFolderIcon : kBMItemIcon));
  return added;
}

BOOL BMFillFolderPopup(CMenu& menu, const TBBOOKMARKCMD& folder, const BMPopupContext& context) {
  CBMPopupIds::ResetTop();
  if (context.popupMap != nullptr) context.popupMap->clear();
  if (!folder.node) return FALSE;
  BOOL added = FALSE;
  for (pugi::xml_node child = folder.node.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element && BMAddPopupEntry(menu, {0, FALSE, folder.doc, child}, context))
      added = TRUE;
  }
  return added;
}
