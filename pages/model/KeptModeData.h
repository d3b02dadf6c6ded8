#pragma once
// The settings object of a mode whose own settings class is not part of the terminal yet: it reads the shared
// font and switch attributes like every mode and keeps everything else of its Mode element (attributes in their
// order, child elements, text) as it was, so loading and saving a page never loses that mode's settings.
// While shown, it holds the symbol and the list its pane was given (not saved: the mode's own class will).

#include <string>
#include <utility>
#include <vector>

#include "ext/symbols/ListID.h"
#include "pages/model/ModeData.h"

class CKeptModeData : public CModeData {
 public:
  // One element kept as it stood.
  struct KeptElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attrs;
    std::string text;
    std::vector<KeptElement> children;
    bool operator==(const KeptElement&) const = default;
  };

  explicit CKeptModeData(int modeNo) : CModeData(modeNo) {}

  const char* GetClassName() const override { return "CKeptModeData"; }
  void Copy(const CModeData& source) override;
  BOOL Save(IAttrSet* element, int version) override;
  BOOL Load(IAttrSet* element, int version) override;

  BOOL GetSymbolID(std::string& symbol) override;
  BOOL SetSymbolID(const std::string& symbol, BOOL force, int flag) override;
  BOOL HasSymbol(const std::string& symbol) override;
  void ClearSymbolID() override { m_symbol.clear(); }
  // Null until a list was given.
  CListID* GetListID(int flag) override;
  void SetListID(const CListID& id) override;

  // The attributes kept besides the shared ones (Index and Init belong to the pane data), in file order.
  const std::vector<std::pair<std::string, std::string>>& GetKeptAttrs() const { return m_attrs; }
  const std::vector<KeptElement>& GetKeptChildren() const { return m_children; }
  // One kept attribute: its text, or fallback when the element had none. Setting one replaces its text in
  // place, or appends it after the others (so a save writes it last).
  std::string GetKeptAttr(const std::string& name, const std::string& fallback) const;
  void SetKeptAttr(const std::string& name, const std::string& value);
  // A kept attribute read as Windows reads a number (its leading digits, 0 without any); fallback when absent.
  int GetKeptInt(const std::string& name, int fallback) const;
  void SetKeptInt(const std::string& name, int value) { SetKeptAttr(name, std::to_string(value)); }
  // A kept attribute holding a list of codes joined with ","; empty pieces are dropped both ways.
  std::vector<std::string> GetKeptList(const std::string& name) const;
  void SetKeptList(const std::string& name, const std::vector<std::string>& codes);

 protected:
  // Makes the list id the text of a kept attribute (a settings class whose list is saved): Load reads it from
  // there (the default id when absent), GetListID answers it after the stock manager's check, and Save writes
  // it back only when it differs from what the element held, so an unchanged text stays as it stood.
  void KeepListIDAs(const std::string& attrName);
  // Whether a save writes a kept attribute (a settings class may leave some out, as Init decides); all of them here.
  virtual bool IsKeptAttrSaved(const std::string& /*name*/) const { return true; }

 private:
  // The list id the element's list attribute names (the default id without one).
  CListID StoredListID() const;

  // Every attribute name of the element in file order, the shared ones included, so a save keeps the order.
  std::vector<std::string> m_order;
  std::vector<std::pair<std::string, std::string>> m_attrs;
  std::vector<KeptElement> m_children;
  std::string m_text;
  std::string m_symbol;
  CListID m_listId;
  bool m_hasListId = false;
  std::string m_listAttr;
};
