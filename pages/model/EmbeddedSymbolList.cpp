#include "pages/model/EmbeddedSymbolList.h"

#include <vector>

#include "ext/base/AttrSetHelper.h"
#include "ext/symbols/KVSymbolListMgr.h"

namespace {

constexpr char kFieldSeparator = ',';
constexpr char kRowsSeparator = '|';
constexpr char kEscape = '%';
constexpr const char* kHexDigits = "0123456789ABCDEF";

std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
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

// FALSE for a broken escape (a '%' without two hex digits).
bool Unescape(const std::string& text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kEscape) {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return false;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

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

std::string CEmbeddedSymbolList::KeyOf(const CListID& id) {
  return std::to_string(id.GetType()) + kFieldSeparator + id.GetText();
}

BOOL CEmbeddedSymbolList::Describe(const CKVSymbolListMgr& mgr, const CListID& id, std::string& key,
                                   std::string& text) {
  if (id.GetType() != kListUser) return FALSE;
  const int index = mgr.FindSymbolList(kListUser, id.GetText());
  SymbolListInfo info;
  std::vector<std::string> rows;
  if (index < 0 || !mgr.GetKVSymbolListInfo(kListUser, index, info) ||
      !mgr.GetSymbolListIDs(kListUser, index, rows))
    return FALSE;
  key = KeyOf(id);
  text = std::to_string(kListUser) + kFieldSeparator + Escape(info.GetID()) + kFieldSeparator +
         Escape(info.GetName()) + kRowsSeparator;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i != 0) text += kFieldSeparator;
    text += rows[i];
  }
  return TRUE;
}

BOOL CEmbeddedSymbolList::Parse(const std::string& text, CEmbeddedSymbolList& out) {
  const size_t bar = text.find(kRowsSeparator);
  const std::vector<std::string> fields = SplitFields(text.substr(0, bar));
  if (fields.size() != 3) return FALSE;
  int type = 0;
  if (!CAttrSetHelper::ParseInt(fields[0], type) || type != kListUser) return FALSE;
  std::string id;
  std::string name;
  if (!Unescape(fields[1], id) || !Unescape(fields[2], name) || id.empty()) return FALSE;
  out.m_id = CListID(type, id);
  out.m_id.SetName(name);
  out.m_rows = bar == std::string::npos ? std::string() : text.substr(bar + 1);
  return TRUE;
}

bool CEmbeddedSymbolList::IsKnownTo(const CKVSymbolListMgr& mgr) const {
  const int index = mgr.FindSymbolList(m_id.GetType(), m_id.GetText());
  SymbolListInfo info;
  return index >= 0 && mgr.GetKVSymbolListInfo(m_id.GetType(), index, info) && info.GetName() == m_id.GetName();
}

BOOL CEmbeddedSymbolList::AddTo(CKVSymbolListMgr& mgr) const {
  return mgr.AddSymbolList(m_id.GetText(), m_id.GetType(), m_id.GetName(), m_rows, 1);
}
