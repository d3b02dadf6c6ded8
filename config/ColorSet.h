#pragma once
// A window's palette: 560 colours of the loaded scheme (of six built-in ones shared by the program), the scheme's
// style and view texts, the user's field colour rules and symbol category colours, and the scheme in force.

#include <map>
#include <string>
#include <vector>

#include "config/ColorIndex.h"
#include "platform/core/WinTypes.h"

// The numbers of a stored colour list ("count,v1,v2,..."); empty for an empty or unreadable text.
std::vector<COLORREF> ParseColorList(const std::string& text);

class CColorSetUtil {
 public:
  virtual ~CColorSetUtil() = default;
  virtual void Release() = 0;
  virtual COLORREF GetColor(int index) const = 0;
  virtual int GetActiveStyle() const = 0;
  virtual void GetSelectSymbolColors(COLORREF* colors, int count, int list) const = 0;
  virtual const std::vector<UINT>& GetSymbolColorTable() const = 0;
  virtual COLORREF GetDefaultSymbolColor(const std::string& symbol) const = 0;
  virtual BOOL FindSymbolCategory(int code, int* position) const = 0;
  virtual const std::vector<UINT>& GetFieldRuleTable() const = 0;
  virtual void LoadFieldColors() = 0;
  virtual int GetCursorID() const = 0;
  virtual int GetCursorBaseID() const = 0;
};

class CColorSet : public CColorSetUtil {
 public:
  CColorSet();
  CColorSet(const CColorSet& other);
  CColorSet& operator=(const CColorSet& other);

  // The shared store of the six built-in schemes: from the colour resource `id` (a file "<id>.xml" of the
  // resource folder) or from XML text. FALSE when it cannot be read or parsed; the store then stays as it was.
  static BOOL LoadFromResource(int id);
  static BOOL LoadFromXmlText(const std::string& xml);
  // The folder holding the colour resources (default: <install>/res/colors).
  static void SetResourceFolder(const std::string& folder);
  static std::string GetResourceFolder();

  void Release() override { delete this; }
  // Unchecked: callers pass constants below 560.
  COLORREF GetColor(int index) const override { return m_colors[index]; }
  COLORREF GetSchemeColor(int index, int scheme) const;
  COLORREF GetLineColor(int n) const;
  void GetStyleText(std::string& text) const { text = m_styleText; }
  void GetViewText(std::string& text) const { text = m_viewText; }
  int GetActiveStyle() const override;
  void SetStyle(int scheme) { m_style = scheme; }
  int GetStyle() const { return m_style; }
  void SetForcedScheme(int scheme) { m_forced = scheme; }
  void SetPageForced(BOOL forced) { m_pageForced = forced; }
  BOOL IsPageForced() const { return m_pageForced; }
  int GetCursorID() const override;
  int GetCursorBaseID() const override;
  int GetPageCursorID() const;

  // Copies scheme n (0 to 5, anything else 0) from the shared store, reloads the user tables and the category
  // map. An entry of the category list without texts throws std::invalid_argument.
  BOOL LoadScheme(int n);
  void LoadFieldColors() override;
  void LoadSymbolColors();
  void SetFieldRuleTable(const std::vector<UINT>& table) { m_fieldRules = table; }
  void SetSymbolColorTable(const std::vector<UINT>& table) { m_symbolColors = table; }
  const std::vector<UINT>& GetFieldRuleTable() const override { return m_fieldRules; }
  const std::vector<UINT>& GetSymbolColorTable() const override { return m_symbolColors; }
  BOOL HasSymbolCategories() const { return !m_categories.empty(); }
  BOOL FindSymbolCategory(int code, int* position) const override;
  void GetSelectSymbolColors(COLORREF* colors, int count, int list) const override;
  COLORREF GetDefaultSymbolColor(const std::string& symbol) const override;

 private:
  COLORREF m_colors[kColorCount];
  std::string m_styleText;
  std::string m_viewText;
  int m_style = 0;
  int m_forced = 0;
  std::vector<UINT> m_fieldRules;
  std::vector<UINT> m_symbolColors;
  std::map<std::string, int> m_categories;
  BOOL m_pageForced = FALSE;
};
