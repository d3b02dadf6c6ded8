#pragma once
// CModePS_Performance: the settings sheet of the performance pane (mode 16) over a copy of its CEffectModeData. Its
// one page keeps a value for every setting: the main symbol and six comparison symbols, the watch list and its
// cycling, the frequency and the date range (a recent period, from a date up to now, or between two dates), and
// the drawing switches and fonts. OK refuses dates that are no dates or that fall in one period of the frequency,
// and removes repeated comparison symbols; the default buttons store and load the values without those checks.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "controls/FontSizeCombo.h"
#include "controls/LineWidthComboBox.h"
#include "ext/symbols/ListID.h"
#include "modes/ModePropertyPage.h"
#include "modes/ModePropertySheet.h"
#include "modes/ModeSymbolEdit.h"
#include "platform/core/Time.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/ToolTip.h"

class CEffectModeData;

class CModePP_Performance_1 : public CModePropertyPage {
 public:
  static constexpr int kOthers = 6;
  static constexpr int kIconButtons = 10;

  CModePP_Performance_1();
  // The copy's values into the page's and into the controls.
  void LoadData() override;
  // The page's values into the copy, without the checks of OK (the default buttons).
  BOOL SaveData() override;
  BOOL OnApply() override;

  const std::string& GetMainSymbol() const { return m_symbol; }
  const std::vector<std::string>& GetOthers() const { return m_others; }
  int GetRangeMode() const { return m_rangeMode; }
  // The main symbol's search button's tip (null before the page's window is made).
  const CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnPaint(CDC& dc) override;
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnKillActive() override { return TRUE; }
  void OnOK() override { UpdateModeData(); }

 private:
  CEffectModeData* Data() const;
  void UpdateFromModeData();
  void UpdateModeData();
  void ShowListName();
  void SetRangeMode(int mode);
  void ShowOthers();
  // The symbol an edit resolves to (empty for none); onLeave: the edit lost the focus.
  std::string ResolveEdit(CModeSymbolEdit& edit, bool onLeave);
  void OnEditLeft(int id);
  void OnSearchButton(int id);
  void OnPickDate(int button);
  // The date of an edit as typed; a refusal shows its message and focuses the edit.
  BOOL ReadDateEdit(int id, CTime& date);
  // Comparison symbols that repeat the main symbol or an earlier one are cleared; TRUE when any was.
  bool ClearDuplicates();

  CModeSymbolEdit m_mainEdit{0};
  std::vector<CModeSymbolEdit> m_otherEdits;
  std::string m_symbol;
  std::vector<std::string> m_others;
  CListID m_listId;
  int m_showSymbolId = 0;
  int m_rotate = 0;
  int m_lock = 0;
  int m_cycleTime = 0;
  int m_lineWidth = 1;
  int m_drawGrid = 0;
  int m_freqType = 0;
  int m_rangeType = 0;
  int m_rangeMode = 0;
  int m_drawTitle = 0;
  int m_hidePrice = 0;
  CTime m_histDate;
  CTime m_startDate;
  CTime m_endDate;
  BOOL m_busy = FALSE;
  CKVSpinBox m_spinCycle;
  CFontSizeCombo m_sizeCombo;
  CKvLineWidthComboBox m_lineWidthCombo;
  std::array<CKVIconButton, kIconButtons> m_icons;
  CImageList m_images;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
};

class CModePS_Performance : public CModePropertySheet {
 public:
  CModePS_Performance(CWnd* parent, std::unique_ptr<CModeData> copy = nullptr);
  CEffectModeData* GetEffectData() const;
  CModePP_Performance_1& GetPage1() { return m_page1; }

 private:
  CModePP_Performance_1 m_page1;
};
