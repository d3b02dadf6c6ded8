#pragma once
// CHtmlMenuData: the side menu an HTML page hands to the help panel beside it (its type and key, its XML, the
// selected item) and the replace rules that turn a chosen item's command into the address the view opens.

#include <functional>
#include <string>

// The menu type and key while the page has asked for none.
inline constexpr const char* kNoHtmlMenu = "-1";

class CHtmlMenuData {
 public:
  // expand: the program's URL macro expansion, applied to a command before the rules (none: the command as it is).
  using UrlExpander = std::function<std::string(const std::string& text)>;
  explicit CHtmlMenuData(UrlExpander expand = {});
  virtual ~CHtmlMenuData() = default;

  void Reset();

  const std::string& GetMenuType() const { return m_strMenuType; }
  void SetMenuType(const std::string& type) { m_strMenuType = type; }
  const std::string& GetMenuKey() const { return m_strMenuKey; }
  void SetMenuKey(const std::string& key) { m_strMenuKey = key; }
  const std::string& GetMenuXml() const { return m_strMenuXml; }
  void SetMenuXml(const std::string& xml) { m_strMenuXml = xml; }
  const std::string& GetReplaceRules() const { return m_strReplaceRules; }
  void SetReplaceRules(const std::string& rules) { m_strReplaceRules = rules; }
  const std::string& GetSelection() const { return m_strSelection; }
  void SetSelection(const std::string& code) { m_strSelection = code; }

  // The command with its macros expanded and the rules applied in order: entries joined by ",", each a search
  // text and its replacement joined by "$" (every occurrence replaced) or a search text alone, or with more
  // than one "$", whose occurrences are removed; empty entries and pieces are dropped. A rule sees the result
  // of the rules before it. Empty when the rules would make the address longer than any address may be.
  std::string ApplyReplaceRules(const std::string& command, const std::string& rules) const;

 private:
  UrlExpander m_expand;
  std::string m_strMenuType = kNoHtmlMenu;
  std::string m_strMenuKey = kNoHtmlMenu;
  std::string m_strMenuXml;
  std::string m_strReplaceRules;
  std::string m_strSelection;
};
