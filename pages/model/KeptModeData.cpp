/*
 * Keeps a mode's element as text, so that Save can write back attributes, children and text the
 * class does not know. Load splits the element: shared attributes go into the base's fields, the
 * others into m_attrs, and the names of both into m_order. Accessors then read or change single
 * attributes, and Save walks m_order to restore the sequence. KeepListIDAs ties m_listId to one
 * attribute; it has to come before Load for the list to be read from there.
 */
#include "pages/model/KeptModeData.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "ext/base/AttrSet.h"
#include "ext/base/AttrSetHelper.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "util/TextSplit.h"

namespace {

// Written by the pane data around the mode's own attributes.
constexpr std::string_view kPaneDataAttrs[] = {"Index", "Init"};
// Their values live in the base's fields, not in m_attrs; only their names enter m_order, to mark
// the place.
constexpr std::string_view kSharedAttrs[] = {
    CModeData::kAttrFontSize,     CModeData::kAttrTextFontFace, CModeData::kAttrDigitFontFace,
    CModeData::kAttrUseUserFont,  CModeData::kAttrUseUserList,  CModeData::kAttrUseUserSymbol,
    CModeData::kAttrSyncTradeBar,
};

bool IsIn(const std::string& name, const auto& list) {
  return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// Deeper nesting than any settings element needs is refused, so a crafted file cannot exhaust the stack.
constexpr int kMaxKeptDepth = 64;

// Load starts the children at depth 1, so 64 levels pass and the 65th throws, which Load turns
// into FALSE.
CKeptModeData::KeptElement Read(IAttrSet& element, int depth) {
  if (depth > kMaxKeptDepth) throw CAttrSetError("Mode element nested too deep");
  CKeptModeData::KeptElement kept;
  kept.name = element.GetName();
  kept.attrs = element.GetAttrs();
  kept.text = element.GetText();
  for (IAttrSet* child : element.GetChildren()) kept.children.push_back(Read(*child, depth + 1));
  return kept;
}

void Write(IAttrSet& parent, const CKeptModeData::KeptElement& kept) {
  IAttrSet* element = parent.AppendChild(kept.name);
  // Throwing ends the whole Save with FALSE; what was written before stays in the element.
  if (element == nullptr) throw CAttrSetError("element " + kept.name + " cannot be written");
  for (const auto& [name, value] : kept.attrs) element->SetAttrText(name, value);
  if (!kept.text.empty()) element->SetText(kept.text);
  for (const auto& child : kept.children) Write(*element, child);
}

}  // namespace

void CKeptModeData::Copy(const CModeData& source) {
  CModeData::operator=(source);
  if (const auto* kept = dynamic_cast<const CKeptModeData*>(&source)) {
    m_order = kept->m_order;
    m_attrs = kept->m_attrs;
    m_children = kept->m_children;
    m_text = kept->m_text;
    m_symbol = kept->m_symbol;
    m_listId = kept->m_listId;
    // m_listAttr is not copied, so an object tied to an attribute goes on offering a list even
    // when the source has none.
    m_hasListId = kept->m_hasListId || !m_listAttr.empty();
  }
}

int CKeptModeData::GetKeptInt(const std::string& name, int fallback) const {
  const std::string text = GetKeptAttr(name, std::string());
  // Only empty text gives the fallback. Otherwise the leading number counts: "12px" gives 12 and
  // "abc" gives 0.
  return text.empty() ? fallback : static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

std::vector<std::string> CKeptModeData::GetKeptList(const std::string& name) const {
  std::vector<std::string> codes;
  SplitString(GetKeptAttr(name, std::string()), codes, ',', TRUE);
  return codes;
}

void CKeptModeData::SetKeptList(const std::string& name, const std::vector<std::string>& codes) {
  std::string text;
  for (const std::string& code : codes) {
    // Empty codes leave no stray comma: A, an empty code and B become "A,B". A code must not
    // contain a comma itself, since GetKeptList splits there.
    if (code.empty()) continue;
    if (!text.empty()) text += ',';
    text += code;
  }
  SetKeptAttr(name, text);
}

void CKeptModeData::KeepListIDAs(const std::string& attrName) {
  m_listAttr = attrName;
  m_listId = CListID();
  m_hasListId = true;
}

CListID CKeptModeData::StoredListID() const {
  CListID stored;
  const std::string text = GetKeptAttr(m_listAttr, std::string());
  if (!text.empty()) stored.FromString(text);
  return stored;
}

std::string CKeptModeData::GetKeptAttr(const std::string& name, const std::string& fallback) const {
  for (const auto& attr : m_attrs)
    if (attr.first == name) return attr.second;
  return fallback;
}

void CKeptModeData::SetKeptAttr(const std::string& name, const std::string& value) {
  for (auto& attr : m_attrs) {
    if (attr.first == name) {
      attr.second = value;
      return;
    }
  }
  // Both lists need the name: Save goes by m_order and would not write an attribute missing from
  // it. A shared name set this way is not written from m_attrs, as Save takes its value from the
  // base.
  m_attrs.emplace_back(name, value);
  m_order.push_back(name);
}

BOOL CKeptModeData::GetSymbolID(std::string& symbol) {
  symbol = m_symbol;
  return m_symbol.empty() ? FALSE : TRUE;
}

BOOL CKeptModeData::SetSymbolID(const std::string& symbol, BOOL, int) {
  m_symbol = symbol;
  return TRUE;
}

BOOL CKeptModeData::HasSymbol(const std::string& symbol) { return !symbol.empty() && symbol == m_symbol; }

CListID* CKeptModeData::GetListID(int flag) {
  if (!m_hasListId) return nullptr;
  if (!m_listAttr.empty()) CheckListID(m_listId, flag);
  // Points at the member itself. With an attribute tied to it, a change made through the pointer
  // is noticed by Save, which compares m_listId with the stored text.
  return &m_listId;
}

void CKeptModeData::SetListID(const CListID& id) {
  m_listId = id;
  m_hasListId = true;
}

BOOL CKeptModeData::Load(IAttrSet* element, int) {
  try {
    CAttrSetHelper helper(element);
    if (element == nullptr) throw CAttrSetError("Mode element missing");
    LoadFontAttrs(helper);
    LoadUserSwitches(helper);
    BOOL syncTradeBar = FALSE;
    helper.GetOptionalAttr(kAttrSyncTradeBar, syncTradeBar, 0);
    SetSyncTradeBar(syncTradeBar);
    m_order.clear();
    m_attrs.clear();
    for (const auto& attr : element->GetAttrs()) {
      if (IsIn(attr.first, kPaneDataAttrs)) continue;
      // For Index, FontSize and X in the file, m_order gets FontSize and X, but m_attrs only X.
      m_order.push_back(attr.first);
      if (!IsIn(attr.first, kSharedAttrs)) m_attrs.push_back(attr);
    }
    m_children.clear();
    for (IAttrSet* child : element->GetChildren()) m_children.push_back(Read(*child, 1));
    m_text = element->GetText();
    // Comes after the attributes are in, because StoredListID reads m_attrs.
    if (!m_listAttr.empty()) m_listId = StoredListID();
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKeptModeData::Load mode %d %s", GetModeNo(), error.what());
    return FALSE;
  }
}

BOOL CKeptModeData::Save(IAttrSet* element, int) {
  try {
    if (element == nullptr) throw CAttrSetError("Mode element missing");
    // Rewritten only when the list differs, so an unchanged one keeps the exact text it was loaded
    // with.
    if (!m_listAttr.empty() && !(StoredListID() == m_listId)) SetKeptAttr(m_listAttr, m_listId.ToString());
    // The shared attributes follow the rules of every mode; written into a scratch order first so that the
    // kept file order can be restored around them.
    std::vector<std::pair<std::string, std::string>> shared;
    {
      auto font = [&](const char* name, const std::string& value, bool write) {
        if (write) shared.emplace_back(name, value);
      };
      // Font values need Init and a value that is set; the switches below are written only when
      // on. A shared attribute left out here is also dropped from its old place in the file order.
      font(kAttrFontSize, std::to_string(GetFontSize()), GetInit() && GetFontSize() != 0);
      font(kAttrTextFontFace, GetTextFontFace(), GetInit() && !GetTextFontFace().empty());
      font(kAttrDigitFontFace, GetDigitFontFace(), GetInit() && !GetDigitFontFace().empty());
      font(kAttrUseUserFont, std::to_string(GetUseUserFont()), GetUseUserFont());
      font(kAttrUseUserList, std::to_string(GetUseUserList()), GetUseUserList());
      font(kAttrUseUserSymbol, std::to_string(GetUseUserSymbol()), GetUseUserSymbol());
      font(kAttrSyncTradeBar, std::to_string(GetSyncTradeBar()), GetSyncTradeBar());
    }
    auto sharedValue = [&](const std::string& name) -> const std::string* {
      for (const auto& attr : shared)
        if (attr.first == name) return &attr.second;
      return nullptr;
    };
    std::vector<std::string> written;
    for (const std::string& name : m_order) {
      if (IsIn(name, kSharedAttrs)) {
        if (const std::string* value = sharedValue(name)) element->SetAttrText(name, *value);
      } else {
        for (const auto& attr : m_attrs)
          if (attr.first == name && IsKeptAttrSaved(name)) element->SetAttrText(name, attr.second);
      }
      written.push_back(name);
    }
    // Shared values the file did not have come last: with only X loaded and a font size set since
    // on an initialised mode, X is followed by FontSize.
    for (const auto& attr : shared)
      if (!IsIn(attr.first, written)) element->SetAttrText(attr.first, attr.second);
    if (!m_text.empty()) element->SetText(m_text);
    for (const auto& child : m_children) Write(*element, child);
    return TRUE;
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKeptModeData::Save mode %d %s", GetModeNo(), error.what());
    return FALSE;
  }
}
