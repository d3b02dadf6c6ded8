/*
 * Turns a tree of configuration items into pop-up menus whose leaves carry command ids from the
 * registry. BuildConfigMenus discards the previous menus and calls BuildMenu for each entry;
 * BuildMenu calls itself for nested pop-ups and sends each remaining child down one path:
 * separator, symbol-list group, news providers or plain link. Markers inside texts and links
 * decide what the user is offered, with the answers coming from the callbacks in the context.
 * Expanded groups are remembered on the way, so that NeedsRebuild can later tell whether a change
 * concerns these menus. AttachToMenuBar works on finished menus and therefore comes after a build.
 */
#include "frame/ConfigMenuBuilder.h"

#include <algorithm>

#include "config/BaseXMLInfo.h"
#include "controls/TextHelpers.h"
#include "frame/CmdMgr.h"
#include "frame/MainFrameIds.h"
#include "frame/ModuleLink.h"
#include "platform/core/StrFormat.h"

namespace {
constexpr char kFuncMarker[] = ";FUNC:";
// The exchange marker has two forms: this one, with the semicolon, ends a pop-up's text, while the
// next one sits inside a leaf's link.
constexpr char kExchAuthPopupMarker[] = ";EXCHAUTH:";
constexpr char kExchAuthMarker[] = "EXCHAUTH:";
constexpr char kIe6Marker[] = ";IE:6.0";
constexpr char kIe7Marker[] = ";IE:7.0";
constexpr char kAccountMarker[] = "?RURURIDOVURE";
constexpr int kGroupListType = 1;
constexpr int kGroupListIdType = 2;

bool RemoveMarker(std::string& text, const char* marker) {
  const size_t pos = text.find(marker);
  if (pos == std::string::npos) return false;
  text.erase(pos, std::char_traits<char>::length(marker));
  return true;
}

bool ListHas(const std::vector<std::string>& list, const std::string& key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}
}  // namespace

std::string CConfigMenuBuilder::EscapeCaption(const std::string& text) { return DoubleAmpersands(text); }

void CConfigMenuBuilder::Destroy() {
  // Pointers obtained from GetMenu end here. The command ids handed out by the registry are not
  // withdrawn.
  for (auto& menu : m_menus) menu.reset();
  m_groups.clear();
}

CMenu* CConfigMenuBuilder::GetMenu(int i) const {
  return i >= 0 && i < kConfigMenuCount ? m_menus[static_cast<size_t>(i)].get() : nullptr;
}

int CConfigMenuBuilder::GetBuiltCount() const {
  return static_cast<int>(std::count_if(m_menus.begin(), m_menus.end(), [](const auto& m) { return m != nullptr; }));
}

BOOL CConfigMenuBuilder::UsesGroup(int type, const std::string& name) const {
  // The key must be spelled exactly as AddGroupItems stores it, for example "1,Tech" for type 1
  // and group "Tech".
  return m_groups.count(StrFormat("%d,%s", type, name.c_str())) != 0 ? TRUE : FALSE;
}

BOOL CConfigMenuBuilder::NeedsRebuild(int notifyType, int groupKind, const std::string& groupName) const {
  constexpr int kNotifyTablesRebuilt = 12;
  constexpr int kNotifyGroupType = 13;
  constexpr int kNotifyGroup = 14;
  constexpr int kNotifyTablesReload = 16;
  if (notifyType == kNotifyTablesRebuilt || notifyType == kNotifyTablesReload) return TRUE;
  // The kind only decides whether the notification counts; the lookup itself uses the list type 1
  // for both kinds, since that is the type under which groups are recorded.
  if ((notifyType == kNotifyGroupType || notifyType == kNotifyGroup) && (groupKind == 1 || groupKind == 3))
    return !groupName.empty() && UsesGroup(kGroupListType, groupName) ? TRUE : FALSE;
  return FALSE;
}

BOOL CConfigMenuBuilder::BuildConfigMenus(const std::vector<const CBaseXMLInfo*>* mainMenus, CCmdMgr& registry,
                                          const MenuBuildContext& context) {
  // A null list returns before Destroy, so the menus built earlier survive.
  if (mainMenus == nullptr) return FALSE;
  Destroy();
  const int n = std::min(static_cast<int>(mainMenus->size()), kConfigMenuCount);
  for (int i = 0; i < n; ++i) {
    const CBaseXMLInfo* entry = (*mainMenus)[static_cast<size_t>(i)];
    // A null entry leaves its slot empty instead of moving later menus up, because the slot number
    // decides which menu bar control a menu goes to.
    if (entry == nullptr) continue;
    auto menu = std::make_unique<CMenu>();
    menu->CreatePopupMenu();
    BuildMenu(registry, *entry, *menu, context);
    m_menus[static_cast<size_t>(i)] = std::move(menu);
  }
  return TRUE;
}

BOOL CConfigMenuBuilder::BuildMenu(CCmdMgr& registry, const CBaseXMLInfo& item, CMenu& menu,
                                   const MenuBuildContext& context) {
  // Means that a child was recognised, not that an item was appended: an item refused for exchange
  // or account rights still sets it. A nested pop-up whose children leave it FALSE is dropped by
  // the caller.
  BOOL processed = FALSE;
  for (int c = 0; c < item.GetChildCount(); ++c) {
    const CBaseXMLInfo* child = item.GetChild(c);
    if (child == nullptr || !child->Has("Text")) continue;
    std::string text = child->GetText();
    // Without the tradeOnlyEnabled callback the item counts as disabled and is left out.
    if (!context.tradeOnlyText.empty() && text == context.tradeOnlyText &&
        !(context.tradeOnlyEnabled && context.tradeOnlyEnabled()))
      continue;

    if (child->GetChildCount() > 0) {
      auto popup = std::make_unique<CMenu>();
      popup->CreatePopupMenu();
      if (!BuildMenu(registry, *child, *popup, context)) continue;
      bool append = true;
      const size_t func = text.find(kFuncMarker);
      const size_t exch = text.find(kExchAuthPopupMarker);
      if (func != std::string::npos) {
        // The key runs to the end of the text. "Tools;FUNC:ABC" has the marker at 5, so the key
        // starts at 5 + 6 = 11 and is "ABC", and the caption becomes "Tools".
        const std::string key = text.substr(func + std::char_traits<char>::length(kFuncMarker));
        text.erase(func);
        append = ListHas(context.features, key) || ListHas(context.uiFunc, key);
      } else if (exch != std::string::npos) {
        // A pop-up marked with exchanges is offered like a leaf so marked: when the user holds any of them.
        const std::string list = text.substr(exch + std::char_traits<char>::length(kExchAuthPopupMarker));
        text.erase(exch);
        append = context.exchangeAllowed && context.exchangeAllowed(list);
      }
      if (append) menu.AppendPopup(std::move(popup), EscapeCaption(text));
      processed = TRUE;
      continue;
    }

    if (text.empty()) {
      menu.AppendMenu(MF_SEPARATOR);
      processed = TRUE;
      continue;
    }
    if (!child->Has("Url")) continue;
    std::string url = child->GetUrl();
    std::string desc = child->GetDesc();
    // The fallback is taken from the raw text, before the page number is added and ampersands are
    // doubled.
    if (desc.empty()) desc = text;
    const int extType = child->Has("ExtType") ? child->GetExtType() : -1;
    if (extType == 1) {
      if (AddGroupItems(registry, menu, *child, context)) processed = TRUE;
      continue;
    }
    if (extType == 2) {
      if (!AddNewsItems(registry, menu, url, context)) continue;
      if (context.setNewsTemplate) context.setNewsTemplate(url);
      processed = TRUE;
      continue;
    }

    const int code = child->Has("Code") ? child->GetCode() : -1;
    std::string caption = text;
    if (code >= 0 && context.acceptPageNumber && context.acceptPageNumber(code)) {
      if (context.setPageNumber) context.setPageNumber(code, url, desc);
      // Code 5 turns "Quotes" into "Quotes [05]"; a number the table does not accept leaves the
      // caption plain.
      caption += StrFormat(" [%02d]", code);
    }
    // Version 11 drops links marked for 6.0 and keeps those marked for 7.0; version 6 does the
    // opposite. The tests must precede the removal of the markers, and a dropped link does not
    // count as processed.
    if (url.find(kIe6Marker) != std::string::npos && context.browserVersion >= 7) continue;
    if (url.find(kIe7Marker) != std::string::npos && context.browserVersion < 7) continue;
    RemoveMarker(url, kIe6Marker);
    RemoveMarker(url, kIe7Marker);

    const size_t exch = url.find(kExchAuthMarker);
    if (exch != std::string::npos) {
      const size_t listStart = exch + std::char_traits<char>::length(kExchAuthMarker);
      const size_t listEnd = url.find(';', listStart);
      const std::string list = url.substr(listStart, listEnd == std::string::npos ? std::string::npos : listEnd - listStart);
      const size_t cutStart = exch > 0 && url[exch - 1] == '?' ? exch - 1 : exch;
      url.erase(cutStart, (listEnd == std::string::npos ? url.size() : listEnd) - cutStart);
      processed = TRUE;
      if (context.exchangeAllowed && context.exchangeAllowed(list))
        AddMenuItem(registry, menu, url, EscapeCaption(caption), desc, context);
      continue;
    }
    if (url.find(kAccountMarker) != std::string::npos) {
      // With no account check the item is ignored altogether; with one that refuses, it still
      // counts as processed. The marker stays in the link that is registered.
      if (!context.accountCheck) continue;
      processed = TRUE;
      if (context.accountCheck() == 1) AddMenuItem(registry, menu, url, EscapeCaption(caption), desc, context);
      continue;
    }
    processed = TRUE;
    AddMenuItem(registry, menu, url, EscapeCaption(caption), desc, context);
  }
  return processed;
}

BOOL CConfigMenuBuilder::AddMenuItem(CCmdMgr& registry, CMenu& menu, const std::string& url,
                                     const std::string& caption, const std::string& desc,
                                     const MenuBuildContext& context) {
  const UINT id = registry.AddCommand(url, caption, desc);
  // Id 0 means the registry gave no command, so neither a menu item nor a description is stored.
  // Captions arrive here already escaped.
  if (id == 0) return FALSE;
  menu.AppendMenu(MF_STRING, id, caption);
  if (!desc.empty() && context.setText) context.setText(url, desc);
  return TRUE;
}

BOOL CConfigMenuBuilder::AddGroupItems(CCmdMgr& registry, CMenu& menu, const CBaseXMLInfo& item,
                                       const MenuBuildContext& context) {
  const std::string url = item.GetUrl();
  const std::string group = item.GetExtParam();
  if (url.empty() || group.empty()) return FALSE;
  // Recorded before the lookup, so a group that is empty or unavailable now still triggers a
  // rebuild when a notification names it later.
  m_groups.insert(StrFormat("%d,%s", kGroupListType, group.c_str()));
  if (!context.groupEntries) return FALSE;
  std::string groupCaption;
  std::vector<std::pair<std::string, std::string>> entries;
  if (!context.groupEntries(kGroupListType, group, &groupCaption, &entries)) return FALSE;
  BOOL added = FALSE;
  for (const auto& [id, name] : entries) {
    if (id.empty() || name.empty()) continue;
    // Group "Tech" and entry "7" give "2,Tech,7", which is filled into the link template.
    const std::string listId = StrFormat("%d,%s,%s", kGroupListIdType, group.c_str(), id.c_str());
    const std::string desc =
        groupCaption.empty() ? name : StrFormat("%s - %s", groupCaption.c_str(), name.c_str());
    if (AddMenuItem(registry, menu, FillLinkTemplate(url, listId), EscapeCaption(name), desc, context)) added = TRUE;
  }
  return added;
}

BOOL CConfigMenuBuilder::AddNewsItems(CCmdMgr& registry, CMenu& menu, const std::string& url,
                                      const MenuBuildContext& context) {
  const auto& providers = context.newsProviders;
  if (providers.empty()) return FALSE;
  const std::string allDesc = FormatResource(context.newsDescPattern, {context.newsAllCaption});
  // A single provider would only repeat the "all" item, so that item goes straight into the menu;
  // two or more get a pop-up with "all" first.
  if (providers.size() == 1) {
    AddMenuItem(registry, menu, FillLinkTemplate(url, context.newsAllId), EscapeCaption(context.newsAllCaption),
                allDesc, context);
  } else {
    auto popup = std::make_unique<CMenu>();
    popup->CreatePopupMenu();
    AddMenuItem(registry, *popup, FillLinkTemplate(url, context.newsAllId), EscapeCaption(context.newsAllCaption),
                allDesc, context);
    for (const auto& [id, name] : providers)
      AddMenuItem(registry, *popup, FillLinkTemplate(url, id), EscapeCaption(name),
                  FormatResource(context.newsDescPattern, {name}), context);
    menu.AppendPopup(std::move(popup), EscapeCaption(context.newsMenuCaption));
  }
  menu.AppendMenu(MF_SEPARATOR);
  return TRUE;
}

int CConfigMenuBuilder::AttachToMenuBar(CMenu& menuBar) const {
  int attached = 0;
  for (int i = 0; i < kMenuBarPopupCount; ++i) {
    // Slot and control id advance together, so menu 2 goes to the first id plus 2. A control that
    // is not found, or a menu that was not built, leaves the bar as it is there.
    const int position = menuBar.FindPopupControl(kMenuBarPopupFirstId + static_cast<UINT>(i));
    const CMenu* menu = GetMenu(i);
    if (position < 0 || menu == nullptr) continue;
    menuBar.SetPopup(position, menu->Clone());
    ++attached;
  }
  return attached;
}
