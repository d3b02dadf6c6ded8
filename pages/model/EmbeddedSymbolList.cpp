/*
 * Turns a user's symbol list into a key and a text, reads that text back, and looks the result up
 * in a list manager or adds it there.
 */
#include "pages/model/EmbeddedSymbolList.h"

#include "ext/symbols/KVSymbolListMgr.h"

std::string CEmbeddedSymbolList::KeyOf(const CListID& id) { return std::to_string(id.GetType()) + "," + id.GetText(); }

BOOL CEmbeddedSymbolList::Describe(const CKVSymbolListMgr& mgr, const CListID& id, std::string& key,
                                   std::string& text) {
  if (id.GetType() != kListUser || mgr.FindSymbolList(kListUser, id.GetText()) < 0) return FALSE;
  CListID list;
  // Rebuilt from type and id text, so that name and rows come from the manager, not from the
  // caller's id.
  list.SetData(kListUser, id.GetText());
  if (!list.SetNameAndList(&mgr)) return FALSE;
  key = KeyOf(id);
  text = list.ToStringForList();
  return TRUE;
}

BOOL CEmbeddedSymbolList::Parse(const std::string& text, CEmbeddedSymbolList& out) {
  CListID id;
  if (!id.FromStringForList(text)) return FALSE;
  out.m_id = id;
  return TRUE;
}

bool CEmbeddedSymbolList::IsKnownTo(const CKVSymbolListMgr& mgr) const {
  const int index = mgr.FindSymbolList(m_id.GetType(), m_id.GetText());
  SymbolListInfo info;
  // Rows are not compared: a list with the same id and name but other rows still counts as known.
  return index >= 0 && mgr.GetKVSymbolListInfo(m_id.GetType(), index, info) && info.GetName() == m_id.GetName();
}

BOOL CEmbeddedSymbolList::AddTo(CKVSymbolListMgr& mgr) const {
  return mgr.AddSymbolList(m_id.GetText(), m_id.GetType(), m_id.GetName(), m_id.GetListText(), 1);
}
