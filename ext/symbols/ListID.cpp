/*
 * Holds a symbol list's identity and moves it through two text forms. The short form is the type,
 * a comma and the text as it stands; the list form escapes its separators in id and name, so that
 * a user list can travel with its rows. Both readers check the whole input before they write a
 * member, so a refused text changes nothing.
 */
#include "ext/symbols/ListID.h"

#include <vector>

#include "ext/symbols/KVSymbolListMgr.h"

namespace {

// The list form's separators and its escape of them inside the id and the name.
constexpr char kFieldSeparator = ',';
constexpr char kRowsSeparator = '|';
constexpr char kEscape = '%';
constexpr const char* kHexDigits = "0123456789ABCDEF";
// The list form has the type, the id and the name before its rows.
constexpr size_t kListFormFields = 3;

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    // The escape character is escaped as well; otherwise an id that holds a literal "%2C" would
    // come back as a comma.
    if (c == kFieldSeparator || c == kRowsSeparator || c == kEscape) {
      const auto byte = static_cast<unsigned char>(c);
      out += kEscape;
      out += kHexDigits[byte >> 4];
      out += kHexDigits[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// False for a broken escape (a '%' without two hex digits).
bool Unescape(const std::string& text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kEscape) {
      out += text[i];
      continue;
    }
    // Both digits must lie inside the text: "%4" fails here, while "%7C" gives 7 * 16 + 12 = 124,
    // the bar.
    if (i + 2 >= text.size()) return false;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

// Empty pieces are kept, so "1,,n" still makes three fields and FromStringForList can refuse the
// empty id.
std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(kFieldSeparator, start);
    fields.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return fields;
    start = comma + 1;
  }
}

}  // namespace

void CListID::SetData(int type, const std::string& text, int keepName) {
  if (type != m_type || text != m_text) {
    if (!keepName) m_name.clear();
    // The rows belong to the list the id named before.
    m_list.clear();
  }
  m_type = type;
  m_text = text;
}

BOOL CListID::SetNameAndList(const CKVSymbolListMgr* mgr) {
  if (mgr == nullptr) return FALSE;
  std::string name;
  if (!mgr->GetListName(*this, name)) return FALSE;
  m_name = name;
  m_list.clear();
  std::vector<std::string> rows;
  // Only a user list brings rows; when they cannot be had, the call still succeeds with the name
  // and an empty list.
  if (m_type == kListUser && mgr->GetSymbolListIDs(kListUser, mgr->FindSymbolList(kListUser, m_text), rows)) {
    for (size_t i = 0; i < rows.size(); ++i) {
      if (i != 0) m_list += kFieldSeparator;
      m_list += rows[i];
    }
  }
  return TRUE;
}

std::string CListID::ToString() const { return std::to_string(m_type) + kFieldSeparator + m_text; }

BOOL CListID::FromString(const std::string& text) {
  const size_t comma = text.find(kFieldSeparator);
  // At most two digits may stand before the comma, so the sum below cannot overflow. Only the
  // first comma splits: "2,TW,Cement" gives type 2 and text "TW,Cement".
  if (comma == std::string::npos || comma == 0 || comma > 2) return FALSE;
  int type = 0;
  for (size_t i = 0; i < comma; ++i) {
    if (text[i] < '0' || text[i] > '9') return FALSE;
    type = type * 10 + (text[i] - '0');
  }
  if (type >= kListTypeCount) return FALSE;
  SetData(type, text.substr(comma + 1));
  return TRUE;
}

std::string CListID::ToStringForList() const {
  // The rows go out unescaped, since the reader takes everything after the first bar as rows.
  return std::to_string(m_type) + kFieldSeparator + Escape(m_text) + kFieldSeparator + Escape(m_name) +
         kRowsSeparator + m_list;
}

BOOL CListID::FromStringForList(const std::string& text) {
  const size_t bar = text.find(kRowsSeparator);
  // Without a bar the whole text is the head and the rows end up empty.
  const std::vector<std::string> fields = SplitFields(text.substr(0, bar));
  if (fields.size() != kListFormFields || fields[0] != std::to_string(kListUser)) return FALSE;
  std::string id;
  std::string name;
  if (!Unescape(fields[1], id) || !Unescape(fields[2], name) || id.empty()) return FALSE;
  m_type = kListUser;
  m_text = id;
  m_name = name;
  m_list = bar == std::string::npos ? std::string() : text.substr(bar + 1);
  return TRUE;
}
