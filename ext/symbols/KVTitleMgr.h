#pragma once
// All column-title lists of the user, read from a title-list file: lists by ID or position, and the default.
// The file: <TitleLists Default="id"><Title ID="" Name="" Cycle="n"><Col F1="" F2="" F3=""/>...</Title>
// <Field ID="n" Text="..."/>...</TitleLists>; field captions apply to every list.

#include <string>
#include <vector>

#include "ext/symbols/KVTitle.h"
#include "platform/core/WinTypes.h"

class CWnd;

class CKVTitleMgr {
 public:
  // Replaces the lists with those of the file (or text); FALSE when it does not parse (lists then empty).
  BOOL LoadFile(const std::string& path);
  BOOL LoadText(const std::string& xml);
  void Add(const CKVTitle& title) { m_titles.push_back(title); }
  void SetDefaultID(const std::string& id) { m_defaultId = id; }

  int GetCount() const { return static_cast<int>(m_titles.size()); }
  // A new copy of the list with that ID (flag unused by this store), or by position; the caller deletes it.
  // FALSE (and *out null) when there is none.
  BOOL GetTitle(const std::string& id, CKVTitle** out, int flag) const;
  BOOL GetTitle(int index, CKVTitle** out) const;
  // A new copy of the default list (the list named Default, else the first); null when there is none.
  CKVTitle* GetDefault() const;

  // The field table: every quote field the titles know, in the file's order (the <Field> elements). Colour
  // tables keep one entry per field in this order.
  int GetFieldCount() const { return static_cast<int>(m_fieldIds.size()); }
  // The id of field k of the table; -1 outside it.
  int GetFieldID(int k) const;
  void SetFieldTable(const std::vector<int>& fieldIds) { m_fieldIds = fieldIds; }
  // The chooser of the default title list (TitleListDlg.cpp): IDOK when the user took a default over.
  int DoTitleListUI(CWnd* owner);

 private:
  std::vector<CKVTitle> m_titles;
  std::string m_defaultId;
  std::vector<int> m_fieldIds;
};
