#pragma once
// Values the HTML pages and trade view windows keep per main frame: texts by workspace, type letter and name
// (so the same name in workspaces 0 and 1 keeps two values), and numbers by a caller's key.

#include <map>
#include <string>

#include "platform/core/WinTypes.h"

class CWorkspaceValueStore {
 public:
  void SetCurrentWorkspace(int key) { m_workspace = key; }
  int GetCurrentWorkspace() const { return m_workspace; }

  // Key "%d_%c_%s" of the current workspace; a key not stored gives an empty text.
  std::string GetWorkspaceValue(char type, const std::string& name) const;
  void SetWorkspaceValue(char type, const std::string& name, const std::string& text);
  // Letter 's' with the slot number as name.
  std::string GetWorkspaceSlot(int n) const;
  void SetWorkspaceSlot(int n, const std::string& text);
  // Emptied after a login, when the pages are rebuilt for the new user.
  void ClearWorkspaceValues() { m_texts.clear(); }

  BOOL GetViewValue(const std::string& key, int* value) const;
  void SetViewValue(const std::string& key, int value) { m_numbers[key] = value; }

 private:
  std::string Key(char type, const std::string& name) const;

  int m_workspace = 0;
  std::map<std::string, std::string> m_texts;
  std::map<std::string, int> m_numbers;
};
