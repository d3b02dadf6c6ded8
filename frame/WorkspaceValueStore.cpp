/*
 * Keeps texts in one map under a composed key that carries the current workspace, so the workspace
 * must be set before a read or write; numbers live in a second map that takes no account of it.
 */
#include "frame/WorkspaceValueStore.h"

#include "platform/core/StrFormat.h"

// In workspace 1, type 's' and name "3" give "1_s_3".
std::string CWorkspaceValueStore::Key(char type, const std::string& name) const {
  return StrFormat("%d_%c_%s", m_workspace, type, name.c_str());
}

std::string CWorkspaceValueStore::GetWorkspaceValue(char type, const std::string& name) const {
  auto it = m_texts.find(Key(type, name));
  return it == m_texts.end() ? std::string() : it->second;
}

void CWorkspaceValueStore::SetWorkspaceValue(char type, const std::string& name, const std::string& text) {
  m_texts[Key(type, name)] = text;
}

std::string CWorkspaceValueStore::GetWorkspaceSlot(int n) const { return GetWorkspaceValue('s', std::to_string(n)); }

void CWorkspaceValueStore::SetWorkspaceSlot(int n, const std::string& text) {
  SetWorkspaceValue('s', std::to_string(n), text);
}

BOOL CWorkspaceValueStore::GetViewValue(const std::string& key, int* value) const {
  auto it = m_numbers.find(key);
  if (it == m_numbers.end()) return FALSE;
  // A null pointer makes this a plain test for the key; on a miss the caller's number stays
  // untouched.
  if (value != nullptr) *value = it->second;
  return TRUE;
}
