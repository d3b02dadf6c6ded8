#include "ext/base/AttrSetHelper.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "ext/symbols/ListID.h"

namespace {

// Calls f with each part of the text between commas, in place, until f answers false; an empty text has no
// parts. False when f did.
template <typename F>
bool EachCommaPart(std::string_view text, F&& f) {
  if (text.empty()) return true;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    if (!f(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start))) return false;
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

bool ParseIntPart(std::string_view text, int& value) {
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (*first == '+') ++first;
  int parsed = 0;
  auto [end, error] = std::from_chars(first, last, parsed);
  if (error != std::errc() || end != last) return false;
  value = parsed;
  return true;
}

bool ParseUIntPart(std::string_view part, UINT& value) {
  unsigned long long number = 0;
  auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
  if (part.empty() || error != std::errc() || end != part.data() + part.size() || number > UINT_MAX) return false;
  value = static_cast<UINT>(number);
  return true;
}

// A list of numbers read twice, checked and then stored into the list it replaces: a list read over one of
// its own length (the defaults a settings object is made with) keeps its block rather than taking a new one,
// and a text that does not read leaves the list as it was.
template <typename Number, typename ReadPart>
bool ParseNumberList(std::string_view text, std::vector<Number>& value, ReadPart read) {
  size_t count = 0;
  Number number{};
  const bool readable = EachCommaPart(text, [&](std::string_view part) {
    ++count;
    return read(part, number);
  });
  if (!readable) return false;
  value.resize(count);
  size_t at = 0;
  EachCommaPart(text, [&](std::string_view part) { return read(part, value[at++]); });
  return true;
}

bool ParseInts(std::string_view text, int* out, size_t count) {
  size_t n = 0;
  return EachCommaPart(text, [&](std::string_view part) { return n < count && ParseIntPart(part, out[n++]); }) &&
         n == count;
}

}  // namespace

bool CAttrSetHelper::ParseInt(std::string_view text, int& value) { return ParseIntPart(text, value); }

bool CAttrSetHelper::ParseDouble(std::string_view text, double& value) {
  if (text.empty()) return false;
  double parsed = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

bool CAttrSetHelper::ParseBool(std::string_view text, bool& value) {
  int number = 0;
  if (ParseInt(text, number)) {
    value = number != 0;
    return true;
  }
  if (text == "true" || text == "TRUE") {
    value = true;
    return true;
  }
  if (text == "false" || text == "FALSE") {
    value = false;
    return true;
  }
  return false;
}

bool CAttrSetHelper::ParseRect(std::string_view text, CRect& value) {
  int v[4];
  if (!ParseInts(text, v, 4)) return false;
  value = CRect(v[0], v[1], v[2], v[3]);
  return true;
}

bool CAttrSetHelper::ParseSize(std::string_view text, CSize& value) {
  int v[2];
  if (!ParseInts(text, v, 2)) return false;
  value = CSize(v[0], v[1]);
  return true;
}

bool CAttrSetHelper::ParseUIntList(std::string_view text, std::vector<UINT>& value) {
  return ParseNumberList(text, value, ParseUIntPart);
}

bool CAttrSetHelper::ParseTextList(std::string_view text, std::vector<std::string>& value) {
  std::vector<std::string> parsed;
  if (text.empty()) {
    value.clear();
    return true;
  }
  // "\" alone is one empty entry (written so that an empty list and a list of one empty text differ).
  if (text == "\\") {
    value.assign(1, std::string());
    return true;
  }
  std::string current;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\\') {
      if (i + 1 >= text.size()) return false;
      current += text[++i];
    } else if (c == ',') {
      parsed.push_back(std::move(current));
      current.clear();
    } else {
      current += c;
    }
  }
  parsed.push_back(std::move(current));
  value = std::move(parsed);
  return true;
}

bool CAttrSetHelper::ParseIntList(std::string_view text, std::vector<int>& value) {
  return ParseNumberList(text, value, ParseIntPart);
}

bool CAttrSetHelper::ParseListID(std::string_view text, CListID& value) {
  const size_t comma = text.find(',');
  int type = 0;
  if (comma == std::string_view::npos || !ParseInt(text.substr(0, comma), type)) return false;
  CListID parsed(type, std::string(text.substr(comma + 1)));
  if (!parsed.IsValid()) return false;
  value = parsed;
  return true;
}

std::string CAttrSetHelper::FormatListID(const CListID& value) {
  return std::to_string(value.GetType()) + "," + value.GetText();
}

std::string CAttrSetHelper::FormatTextList(const std::vector<std::string>& value) {
  if (value.size() == 1 && value[0].empty()) return "\\";
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (i > 0) out += ',';
    for (char c : value[i]) {
      if (c == ',' || c == '\\') out += '\\';
      out += c;
    }
  }
  return out;
}

std::string CAttrSetHelper::FormatUIntList(const std::vector<UINT>& value) {
  std::string out;
  for (size_t i = 0; i < value.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(value[i]);
  }
  return out;
}

CIndexedChildren CAttrSetHelper::GetIndexedChildren(std::string_view name, std::string_view key, int count) const {
  CIndexedChildren found;
  Set().ForEachChild([&found, name, key, count](IAttrSet* child) {
    std::string_view text;
    int index = 0;
    if (child->GetName() != name || !child->GetAttrView(key, text) || !ParseInt(text, index)) return;
    // Only the index's own spelling ("7", not "07" or "+7").
    char spelled[16];
    const auto written = std::to_chars(spelled, spelled + sizeof spelled, index);
    if (index < 0 || index >= count || std::string_view(spelled, written.ptr - spelled) != text) return;
    found.Add(index, child);
  });
  found.Finish();
  return found;
}

IAttrSet* CAttrSetHelper::FoundOrAppendedChild(const CIndexedChildren& found, const std::string& name,
                                               const std::string& key, int index) {
  if (IAttrSet* child = found.Find(index)) return child;
  IAttrSet* child = Set().AppendChild(name);
  if (child != nullptr) child->SetAttrText(key, std::to_string(index));
  return child;
}

IAttrSet& CAttrSetHelper::Set() const {
  if (m_set == nullptr) throw CAttrSetError("attribute set missing");
  return *m_set;
}

std::string_view CAttrSetHelper::Required(std::string_view name) const {
  std::string_view text;
  if (!Set().GetAttrView(name, text))
    throw CAttrSetError("required attribute " + std::string(name) + " missing in " + Set().GetName());
  return text;
}

bool CAttrSetHelper::Optional(std::string_view name, std::string_view& text) const {
  return Set().GetAttrView(name, text);
}

void CAttrSetHelper::Unreadable(std::string_view name, std::string_view text) const {
  throw CAttrSetError("attribute " + std::string(name) + " of " + Set().GetName() + " unreadable: \"" +
                      std::string(text) + "\"");
}

#define VK_REQUIRED(parser)                      \
  const std::string_view text = Required(name);  \
  if (!parser(text, value)) Unreadable(name, text);

void CAttrSetHelper::GetAttr(std::string_view name, int& value) const { VK_REQUIRED(ParseInt) }
void CAttrSetHelper::GetAttr(std::string_view name, bool& value) const { VK_REQUIRED(ParseBool) }
void CAttrSetHelper::GetAttr(std::string_view name, std::string& value) const { value = Required(name); }
void CAttrSetHelper::GetAttr(std::string_view name, CRect& value) const { VK_REQUIRED(ParseRect) }
void CAttrSetHelper::GetAttr(std::string_view name, CSize& value) const { VK_REQUIRED(ParseSize) }
void CAttrSetHelper::GetAttr(std::string_view name, std::vector<std::string>& value) const {
  VK_REQUIRED(ParseTextList)
}
void CAttrSetHelper::GetAttr(std::string_view name, std::vector<UINT>& value) const { VK_REQUIRED(ParseUIntList) }

#undef VK_REQUIRED

#define VK_OPTIONAL(parser)                              \
  std::string_view text;                                 \
  if (!Optional(name, text) || !parser(text, value)) value = def;

void CAttrSetHelper::GetOptionalAttr(std::string_view name, int& value, int def) const { VK_OPTIONAL(ParseInt) }
void CAttrSetHelper::GetOptionalAttr(std::string_view name, double& value, double def) const {
  VK_OPTIONAL(ParseDouble)
}
void CAttrSetHelper::GetOptionalAttr(std::string_view name, bool& value, bool def) const { VK_OPTIONAL(ParseBool) }
void CAttrSetHelper::GetOptionalAttr(std::string_view name, std::string& value, const std::string& def) const {
  if (!Set().GetAttrText(name, value)) value = def;
}
void CAttrSetHelper::GetOptionalAttr(std::string_view name, CRect& value, const CRect& def) const {
  VK_OPTIONAL(ParseRect)
}
void CAttrSetHelper::GetOptionalAttr(std::string_view name, std::vector<std::string>& value,
                                     const std::vector<std::string>& def) const {
  VK_OPTIONAL(ParseTextList)
}
void CAttrSetHelper::GetOptionalAttr(std::string_view name, std::vector<UINT>& value,
                                     const std::vector<UINT>& def) const {
  VK_OPTIONAL(ParseUIntList)
}

#undef VK_OPTIONAL

void CAttrSetHelper::GetOptionalAttr(std::string_view name, std::vector<int>& value, const std::vector<int>& def,
                                     size_t minCount) const {
  std::string_view text;
  std::vector<int> stored;
  if (!Optional(name, text) || !ParseIntList(text, stored) || stored.size() < minCount || stored.size() > def.size()) {
    value = def;
    return;
  }
  std::vector<int> filled = def;
  std::copy(stored.begin(), stored.end(), filled.begin());
  value = std::move(filled);
}

bool CAttrSetHelper::GetPresentAttr(std::string_view name, std::string& value) const {
  return Set().GetAttrText(name, value);
}

void CAttrSetHelper::GetOptionalAttr(std::string_view name, CListID& value, const CListID& def) const {
  std::string_view text;
  if (!Optional(name, text) || !ParseListID(text, value)) value = def;
}

void CAttrSetHelper::SetAttr(std::string_view name, const std::string& value) { Set().SetAttrText(name, value); }
void CAttrSetHelper::SetAttr(std::string_view name, int value) { Set().SetAttrText(name, std::to_string(value)); }

void CAttrSetHelper::SetAttr(std::string_view name, double value) {
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (error != std::errc()) throw CAttrSetError("attribute " + std::string(name) + " cannot be written");
  Set().SetAttrText(name, std::string(buffer, end));
}

void CAttrSetHelper::SetAttr(std::string_view name, bool value) { Set().SetAttrText(name, value ? "1" : "0"); }

void CAttrSetHelper::SetAttr(std::string_view name, const CRect& value) {
  Set().SetAttrText(name, std::to_string(value.left) + "," + std::to_string(value.top) + "," +
                              std::to_string(value.right) + "," + std::to_string(value.bottom));
}

void CAttrSetHelper::SetAttr(std::string_view name, const CSize& value) {
  Set().SetAttrText(name, std::to_string(value.cx) + "," + std::to_string(value.cy));
}

void CAttrSetHelper::SetAttr(std::string_view name, const std::vector<std::string>& value) {
  Set().SetAttrText(name, FormatTextList(value));
}

void CAttrSetHelper::SetAttr(std::string_view name, const std::vector<UINT>& value) {
  Set().SetAttrText(name, FormatUIntList(value));
}

void CAttrSetHelper::SetAttr(std::string_view name, const std::vector<int>& value) {
  SetAttr(name, value.data(), static_cast<int>(value.size()));
}

void CAttrSetHelper::SetAttr(std::string_view name, const CListID& value) {
  Set().SetAttrText(name, FormatListID(value));
}

void CAttrSetHelper::SetAttr(std::string_view name, const int* values, int count) {
  if (values == nullptr && count > 0) throw CAttrSetError("attribute " + std::string(name) + " has no values");
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (i > 0) out += ',';
    out += std::to_string(values[i]);
  }
  Set().SetAttrText(name, out);
}
