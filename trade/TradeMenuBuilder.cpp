/*
 * Turns the layout's menu XML into control and entry trees and fills the maps that lead from a
 * command id back to a location or handler. Each public builder opens its section first and
 * touches the outputs only once that is found. One id counter, starting at kTradeMenuFirstId, runs
 * through a whole build in document order, so ids depend on the text and hold only together with
 * the maps of the same build.
 */
#include "trade/TradeMenuBuilder.h"

#include <cstdio>
#include <cstring>

#include <pugixml.hpp>

#include "ext/base/KVLog.h"

namespace {

constexpr const char* kMenuLogName = "trade";

// Packs "x,y" with x in the low word: "3,5" gives 5 * 65536 + 3 = 327683. "0,0" gives 0, the value
// for which the callers record a handler. A missing or malformed Url gives -1,-1, that is
// 0xFFFFFFFF, and so no handler.
DWORD ReadUrlTag(const pugi::xml_node& item) {
  int x = -1, y = -1;
  pugi::xml_attribute url = item.attribute("Url");
  if (url && std::sscanf(url.value(), "%d,%d", &x, &y) != 2) x = y = -1;
  return MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y));
}

// The menu section below the text's root; empty when the text or the section cannot be read.
pugi::xml_node OpenMenuSection(pugi::xml_document& doc, const std::string& xml, const char* section) {
  if (xml.empty() || !doc.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8)) {
    KVLogLine(kMenuLogName, KVLOG_FAILURE, "trade menu: no readable menu text");
    return pugi::xml_node();
  }
  // The node is only a handle into doc, so the caller's document must outlive every use of it.
  pugi::xml_node found = doc.document_element().child(section);
  if (!found) KVLogLine(kMenuLogName, KVLOG_FAILURE, "trade menu: the menu text has no %s", section);
  return found;
}

// The handler record of an item without a location: its footer (a frame command or a handler's value), its
// class and its parameter.
void RecordHandler(const pugi::xml_node& item, UINT id, CTradeMenuMaps* maps) {
  TradeMenuHandler handler;
  handler.footer = item.attribute("Footer").as_int(-1);
  handler.className = item.attribute("Class").value();
  // Handlers are keyed by command id but parameters by footer, so items sharing a Footer also
  // share one parameter, the one recorded last. An item without a Footer is filed under -1.
  maps->m_handlers[id] = handler;
  maps->m_footerParams[handler.footer] = item.attribute("Param").value();
}

// Walks the items depth first. A top-level popup takes an id before its children do, a nested
// popup takes none, and each leaf takes one: a first popup with two leaves gets 9780 and its
// leaves 9781 and 9782.
void AddCommandBarChildren(const pugi::xml_node& parent, int depth, UINT* nextId,
                           std::vector<TradeMenuControl>* controls, CTradeMenuMaps* maps) {
  for (pugi::xml_node child : parent.children("MenuItem")) {
    TradeMenuControl control;
    control.caption = child.attribute("Text").value();
    // An item with MenuItem children is a popup; its Url, Param and Footer are not read.
    if (child.child("MenuItem")) {
      control.popup = true;
      if (depth == 0) control.id = static_cast<int>((*nextId)++);
      // The counter is passed on by pointer, so ids stay unique across all levels.
      AddCommandBarChildren(child, depth + 1, nextId, &control.controls, maps);
    } else {
      control.parameter = child.attribute("Param").value();
      control.tag = ReadUrlTag(child);
      control.id = static_cast<int>((*nextId)++);
      if (control.tag == 0) RecordHandler(child, static_cast<UINT>(control.id), maps);
    }
    controls->push_back(std::move(control));
  }
}

TradeMenuEntry MenuSeparatorEntry() {
  TradeMenuEntry entry;
  entry.kind = TradeMenuEntry::Kind::Separator;
  return entry;
}

TradeMenuEntry MenuPopupEntry(const std::string& text) {
  TradeMenuEntry entry;
  entry.kind = TradeMenuEntry::Kind::Popup;
  entry.text = text;
  return entry;
}

// Gives each item the next id and files its location under it, even when that is 0. Nested
// MenuItems are not followed here. A handler is recorded only when the location is 0 and a Footer
// attribute exists, whereas the command bar records one for each leaf with tag 0.
void AddStringItems(const pugi::xml_node& popupMenu, UINT* nextId, TradeMenuEntry* popup, CTradeMenuMaps* maps) {
  for (pugi::xml_node item : popupMenu.children("MenuItem")) {
    TradeMenuEntry entry;
    entry.text = item.attribute("Text").value();
    entry.id = (*nextId)++;
    maps->m_locations[entry.id] = ReadUrlTag(item);
    // An item without a location runs its footer (a frame command or a handler), as in the command bar.
    if (maps->m_locations[entry.id] == 0 && item.attribute("Footer")) RecordHandler(item, entry.id, maps);
    popup->entries.push_back(std::move(entry));
  }
}

// Query and Book: the items of each "PopupMenu", a separator after each.
TradeMenuEntry ListSection(const pugi::xml_node& section, UINT* nextId, CTradeMenuMaps* maps) {
  TradeMenuEntry popup = MenuPopupEntry(section.attribute("Text").value());
  for (pugi::xml_node popupMenu : section.children("PopupMenu")) {
    AddStringItems(popupMenu, nextId, &popup, maps);
    // Added after every group, the last one included, so a list popup with groups ends in a
    // separator.
    popup.entries.push_back(MenuSeparatorEntry());
  }
  return popup;
}

// Builds the classic popups into entries: Trade as one popup (separated groups) or one popup per group.
void BuildMenuSections(const pugi::xml_node& menu, bool tradeGroupsApart, std::vector<TradeMenuEntry>* entries,
                       CTradeMenuMaps* maps) {
  UINT nextId = kTradeMenuFirstId;
  // Ids start again at the first one, so locations of an earlier build have to go, or a reused id
  // could lead to an old location.
  maps->ClearLocations();
  pugi::xml_node trade = menu.child("Trade");
  // Apart, each group becomes a popup under its own Text and needs no separators; otherwise all
  // groups share one popup under the Text of Trade.
  if (trade && tradeGroupsApart) {
    for (pugi::xml_node popupMenu : trade.children("PopupMenu")) {
      TradeMenuEntry popup = MenuPopupEntry(popupMenu.attribute("Text").value());
      AddStringItems(popupMenu, &nextId, &popup, maps);
      entries->push_back(std::move(popup));
    }
  } else if (trade) {
    TradeMenuEntry popup = MenuPopupEntry(trade.attribute("Text").value());
    for (pugi::xml_node popupMenu : trade.children("PopupMenu")) {
      // The separator is put in front of a group, and only when entries already exist, so the
      // popup never begins with one.
      if (!popup.entries.empty()) popup.entries.push_back(MenuSeparatorEntry());
      AddStringItems(popupMenu, &nextId, &popup, maps);
    }
    entries->push_back(std::move(popup));
  }
  // The ids continue from Trade. A missing section is skipped without failing the build.
  for (const char* name : {"Query", "Book"}) {
    if (menu.child(name)) entries->push_back(ListSection(menu.child(name), &nextId, maps));
  }
}

}  // namespace

BOOL BuildCommandBarControls(const std::string& menuXml, std::vector<TradeMenuControl>* controls,
                             CTradeMenuMaps* maps) {
  if (controls == nullptr || maps == nullptr) return FALSE;
  pugi::xml_document doc;
  pugi::xml_node section = OpenMenuSection(doc, menuXml, "TradeMenu2007");
  if (!section) return FALSE;
  UINT nextId = kTradeMenuFirstId;
  maps->ClearLocations();
  maps->ClearMenuHandlers();
  // The controls are replaced, while the two TradeMenu builders append to the vector they are
  // given.
  controls->clear();
  AddCommandBarChildren(section, 0, &nextId, controls, maps);
  return TRUE;
}

BOOL BuildClassicMenuEntries(const std::string& menuXml, std::vector<TradeMenuEntry>* bar, CTradeMenuMaps* maps) {
  if (bar == nullptr || maps == nullptr) return FALSE;
  pugi::xml_document doc;
  pugi::xml_node section = OpenMenuSection(doc, menuXml, "TradeMenu");
  if (!section) return FALSE;
  // The popups are added behind whatever bar already holds; a caller wanting a fresh bar passes an
  // empty one.
  BuildMenuSections(section, false, bar, maps);
  return TRUE;
}

BOOL BuildPopupMenuEntries(const std::string& menuXml, const std::string& lastCaption,
                           std::vector<TradeMenuEntry>* menu, CTradeMenuMaps* maps) {
  if (menu == nullptr || maps == nullptr) return FALSE;
  pugi::xml_document doc;
  pugi::xml_node section = OpenMenuSection(doc, menuXml, "TradeMenu");
  if (!section) return FALSE;
  BuildMenuSections(section, true, menu, maps);
  menu->push_back(MenuSeparatorEntry());
  TradeMenuEntry last;
  // This fixed id lies outside the counter and gets no entry in the maps, so the caller has to
  // recognise the command itself.
  last.id = kTradeMenuLastItemId;
  last.text = lastCaption;
  menu->push_back(std::move(last));
  return TRUE;
}
