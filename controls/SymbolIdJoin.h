#pragma once
// Symbol ids joined by commas, each once, as the views hand their symbols to the pane: whole ids are compared
// ("101.TW" is not in "1101.TW") and empty ids left out.

#include <algorithm>
#include <string>
#include <vector>

class CSymbolIdJoin {
 public:
  void Add(const std::string& id) {
    if (id.empty() || std::find(m_ids.begin(), m_ids.end(), id) != m_ids.end()) return;
    m_ids.push_back(id);
    m_text += (m_text.empty() ? "" : ",") + id;
  }
  int GetCount() const { return static_cast<int>(m_ids.size()); }
  const std::string& GetText() const { return m_text; }

 private:
  std::vector<std::string> m_ids;
  std::string m_text;
};
