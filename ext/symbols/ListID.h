#pragma once
// A symbol-list identifier of the symbol library: the list type, the text that names the source (a list id, a
// "group,sub-group" name, a comma-separated symbol text), the list's display name and, for a user list taken
// from the manager, its rows, so that the list can travel to another user whole.

#include <string>

#include "platform/core/WinTypes.h"

class CKVSymbolListMgr;

// The list types.
constexpr int kListDefault = 0;   // the user's default list
constexpr int kListUser = 1;      // a user list by id
constexpr int kListGroup = 2;     // a symbol group "group,sub-group"
constexpr int kListSpecial = 3;   // a server-made list: a group of one source symbol
constexpr int kListAll = 4;       // every symbol
constexpr int kListSymbols = 5;   // a comma-separated symbol text
constexpr int kListTrade = 6;     // a list kept by the trade side (holdings)
constexpr int kListGroup2 = 7;    // a second family of symbol groups
constexpr int kListTypeCount = 8;

class CListID {
 public:
  CListID() = default;
  CListID(int type, std::string text) : m_type(type), m_text(std::move(text)) {}

  int GetType() const { return m_type; }
  const std::string& GetText() const { return m_text; }
  const std::string& GetName() const { return m_name; }
  // The flag is the library's (whether the name is kept); a new type or text drops the name unless it is set.
  void SetData(int type, const std::string& text, int keepName = 0);
  void SetName(const std::string& name) { m_name = name; }
  // The comma-joined rows of a user list (symbol ids and ':' label rows); empty unless taken from the manager or
  // read from a list form.
  const std::string& GetListText() const { return m_list; }
  // Takes the display name of the list the id names from the manager, and a user list's rows; FALSE when it
  // names none.
  BOOL SetNameAndList(const CKVSymbolListMgr* mgr);
  // A valid type (0 to 7).
  BOOL IsValid() const { return m_type >= 0 && m_type < kListTypeCount; }

  // The text form inside attributes and links: the type in decimal, a comma, the id text ("1,Mine",
  // "2,TW,Cement"). FromString takes a type 0 to 7 followed by a comma; anything else leaves the id as it was.
  std::string ToString() const;
  BOOL FromString(const std::string& text);
  // The list form a user list travels in (page files, symbol-list packages): "1,id,name|row,row,..." with ',',
  // '|' and '%' of the id and name written as %2C, %7C and %25. FromStringForList takes only a user list with an
  // id; anything else leaves the id as it was.
  std::string ToStringForList() const;
  BOOL FromStringForList(const std::string& text);

  bool operator==(const CListID& other) const { return m_type == other.m_type && m_text == other.m_text; }

 private:
  int m_type = kListUser;
  std::string m_text;
  std::string m_name;
  std::string m_list;
};
