#pragma once
// One menu entry read from the application XML: its attributes ("Text", "Url", "Desc", "Code", "ExtType",
// "ExtParam"; numbers kept as decimal text) and, for a pop-up menu, its child entries.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CBaseXMLInfo {
 public:
  virtual ~CBaseXMLInfo() { ClearChildren(); }
  virtual void ClearChildren() { m_children.clear(); }

  void Set(const std::string& name, const std::string& text) { m_attrs[name] = text; }
  void SetInt(const std::string& name, int value) { m_attrs[name] = std::to_string(value); }
  BOOL Get(const std::string& name, std::string& text) const;
  // The leading decimal number of the attribute; FALSE when absent.
  BOOL GetInt(const std::string& name, int* value) const;
  BOOL Has(const std::string& name) const { return m_attrs.count(name) != 0 ? TRUE : FALSE; }

  std::string GetText() const { return Value("Text"); }
  std::string GetUrl() const { return Value("Url"); }
  std::string GetDesc() const { return Value("Desc"); }
  std::string GetExtParam() const { return Value("ExtParam"); }
  int GetCode() const { return IntValue("Code"); }
  int GetExtType() const { return IntValue("ExtType"); }
  void SetText(const std::string& v) { Set("Text", v); }
  void SetUrl(const std::string& v) { Set("Url", v); }
  void SetDesc(const std::string& v) { Set("Desc", v); }
  void SetExtParam(const std::string& v) { Set("ExtParam", v); }
  void SetCode(int v) { SetInt("Code", v); }
  void SetExtType(int v) { SetInt("ExtType", v); }

  // A new entry with the three texts; the caller owns it.
  static std::unique_ptr<CBaseXMLInfo> CreateItem(const std::string& text, const std::string& url,
                                                  const std::string& desc);

  void AddChild(std::unique_ptr<CBaseXMLInfo> child) { m_children.push_back(std::move(child)); }
  int GetChildCount() const { return static_cast<int>(m_children.size()); }
  CBaseXMLInfo* GetChild(int i) const;

 private:
  std::string Value(const std::string& name) const;
  int IntValue(const std::string& name) const;

  std::map<std::string, std::string> m_attrs;
  std::vector<std::unique_ptr<CBaseXMLInfo>> m_children;
};
