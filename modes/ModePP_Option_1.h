#pragma once
// The option sheet's first page: the product the chain shows, picked along its path of group, sub-group and
// product from the option product table (only groups of exchanges the login is authorised for), the chain's
// kind, layout, strike order and field kind, the quote and arbitrage columns, automatic paging with its period
// and the fonts. The radios and switches go into the sheet's copy as they are clicked; the product, the period
// and the faces when the sheet applies.

#include <string>
#include <vector>

#include "controls/FontSizeCombo.h"
#include "modes/ModePropertyPage.h"
#include "modes/OptionProductPath.h"
#include "platform/ui/KVSpinBox.h"

class COptionModeData;

class CModePP_Option_1 : public CModePropertyPage {
 public:
  CModePP_Option_1();

  void LoadData() override;
  // FALSE without a product (silently), for a product the table does not hold, or for a period out of range
  // while paging is on (after its message).
  BOOL SaveData() override;
  BOOL OnApply() override { return SaveData(); }

  // The lists beside the three path boxes, parallel to their items.
  const std::vector<std::string>& GetGroupCodes() const { return m_path.GetGroupCodes(); }
  const std::vector<std::string>& GetSubGroups() const { return m_path.GetSubGroups(); }
  const std::vector<std::string>& GetProductCodes() const { return m_path.GetProductCodes(); }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override {}
  void OnPaint(CDC& dc) override;

 private:
  COptionModeData* Data() const;
  // Layout 4 greys the other choices; only the stored layout 1 offers the arbitrage columns.
  void ApplyLayoutRule();

  COptionProductPath m_path;
  int m_cycleSec = 3;
  CKVSpinBox m_spinCycle;
  CFontSizeCombo m_fontSize;
};
