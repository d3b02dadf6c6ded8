#pragma once
// The settings of a bar-graph pane: the bar items it offers (in display order) and those it shows, beside the
// fonts every mode keeps.

#include <vector>

#include "pages/model/ModeData.h"

class CBarModeData : public CModeData {
 public:
  static constexpr UINT kDefaultItem = 3;

  CBarModeData();
  CBarModeData(const CBarModeData& other) = default;
  // Copies ShowTitle, the font setting and both lists; not Init, the UseUser switches or the mode number.
  CBarModeData& operator=(const CBarModeData& other);

  const char* GetClassName() const override { return "CBarModeData"; }
  void Copy(const CModeData& source) override;
  BOOL Save(IAttrSet* element, int version) override;
  BOOL Load(IAttrSet* element, int version) override;

  BOOL GetShowTitle() const { return m_showTitle; }
  void SetShowTitle(BOOL value) { m_showTitle = value; }
  std::vector<UINT>& GetBarIDs() { return m_barIds; }
  std::vector<UINT>& GetSelection() { return m_select; }
  void SetBarIDs(const std::vector<UINT>& ids) { m_barIds = ids; }
  void SetSelection(const std::vector<UINT>& ids) { m_select = ids; }

 private:
  BOOL m_showTitle = TRUE;
  std::vector<UINT> m_barIds{kDefaultItem};
  std::vector<UINT> m_select{kDefaultItem};
};
