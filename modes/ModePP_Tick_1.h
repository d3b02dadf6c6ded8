#pragma once
// The tick sheet's first page: the symbol and its search, the watch list, the lock, the layout pictures and the
// sub-chart, the tabs, title and group line, the two rotations with their cycle times, the fonts.

#include <array>
#include <memory>
#include <string>

#include "controls/FontSizeCombo.h"
#include "controls/KVModeIcon.h"
#include "ext/symbols/ListID.h"
#include "modes/ModePropertyPage.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/ToolTip.h"

class CModePS_Tick;
class CTickModeData;

class CModePP_Tick_1 : public CModePropertyPage {
 public:
  CModePP_Tick_1();
  ~CModePP_Tick_1() override;

  BOOL SaveData() override;
  void LoadData() override;
  BOOL OnKillActive() override;
  // OK and Apply store the page; a refusal keeps the sheet open.
  BOOL OnApply() override { return SaveData(); }
  BOOL PreTranslateMessage(MSG* msg) override;
  // The typed symbol text resolved: the ID into the copy, the display text shown. FALSE changes nothing.
  BOOL ResolveSymbol(const std::string& text);
  // The tips of the search button and the layout pictures (null before the page's window is made).
  const CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override { SaveData(); }
  void OnCancel() override { m_bSearching = TRUE; }
  void OnPaint(CDC& dc) override;

 private:
  CTickModeData* Data() const;
  void LoadSymbol();
  void FillSubcharts(int layout, int keep);
  int CheckedLayout() const;
  void OnSearch();
  void OnChooseList();
  // EN_KILLFOCUS of the symbol edit: a newly typed text is resolved, and one that does not resolve keeps the focus.
  void OnSymbolLeft();

  std::string m_strSymbol;
  std::string m_strSymbolText;
  CListID m_listID;
  int m_nCycleTime = 3;
  int m_nSymbolCycleTime = 3;
  BOOL m_bSearching = FALSE;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  CImageList m_layoutImages;
  CImageList m_buttonImages;
  std::array<std::unique_ptr<CKVModeIcon>, 5> m_layoutIcons;
  CKVIconButton m_btnSearch;
  CKVSpinBox m_spinCycle;
  CKVSpinBox m_spinSymbolCycle;
  CFontSizeCombo m_fontSize;
};
