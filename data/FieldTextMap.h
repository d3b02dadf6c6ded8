#pragma once
// The longest text seen per quote field of a pane, so the pane re-measures its columns only when a text grew.

#include <map>
#include <string>

#include "platform/core/WinTypes.h"

class CFieldTextMap {
 public:
  BOOL Lookup(int field, std::string& text) const {
    auto it = m_texts.find(field);
    if (it == m_texts.end()) return FALSE;
    text = it->second;
    return TRUE;
  }
  void SetText(int field, const std::string& text) { m_texts[field] = text; }
  void Reset() {
    m_changed = 0;
    m_state = 1;
    m_texts.clear();
  }
  // Set when a longer text was stored; the pane clears it after re-measuring.
  int IsValid() const { return m_changed; }
  void SetChanged(int value) { m_changed = value; }
  // 1: the pane must re-measure every column.
  int GetState() const { return m_state; }
  void SetState(int value) { m_state = value; }

 private:
  int m_changed = 0;
  int m_state = 1;
  std::map<int, std::string> m_texts;
};
