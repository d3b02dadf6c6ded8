#pragma once
// One top-level menu of the application XML (or the symbol context menu): its number and name over the entries.

#include <string>

#include "config/BaseXMLInfo.h"

class CMainMenuInfo : public CBaseXMLInfo {
 public:
  int GetID() const { return m_id; }
  void SetID(int id) { m_id = id; }
  const std::string& GetName() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }

 private:
  int m_id = -1;
  std::string m_name;
};
