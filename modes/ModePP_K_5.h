#pragma once
// CModePP_K_5: the sub charts of every frequency. Sub charts 0-4 each choose an indicator (a type, then an entry
// of that type's catalogue family) with up to four parameters, four line switches, the symbol or code of the
// symbol-type indicators and two per-indicator options; sub chart 5 is only switched on or off. Choosing an
// indicator runs its editor (CModePP_K_Mediator), which re-labels and re-ranges the sub chart's rows.

#include <array>
#include <map>
#include <memory>
#include <utility>
#include <string>

#include "modes/ModeConstants.h"
#include "modes/ModeKFreqPage.h"
#include "modes/ModePP_K_Mediator.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/ToolTip.h"

class CTAIndexArgument;

// One frequency's sub charts while the sheet is open.
struct KSubEditRecord {
  std::array<int, kKChartSubChartsPage> shown{};
  std::array<int, kKChartEditedSubCharts> type{};
  std::array<int, kKChartEditedSubCharts> entry{};
  std::array<int, kKChartEditedSubCharts> labelShowType{};
  std::array<std::array<int, kKChartSubRows>, kKChartEditedSubCharts> param{};
  std::array<int, kKChartEditedSubCharts> option1030{};
  std::array<std::string, kKChartEditedSubCharts> text;
  std::array<std::array<int, kKChartSubRows>, kKChartEditedSubCharts> showLine{};
  std::array<int, kKChartEditedSubCharts> compareMode{};
  void Reset();
};

class CModePP_K_5 : public CModeKFreqPage {
  friend class CModePP_K_Mediator;

 public:
  CModePP_K_5();
  const KSubEditRecord* GetRecord(int freq) const;
  // The (type position, catalogue entry) of an indicator id; (0, 0) when no family holds it.
  static std::pair<int, int> TypeEntryOf(int id);
  // The catalogue family of a type position (any other position reads as the first).
  static int FamilyOf(int type);
  // The indicator id the lists of sub chart i now select.
  int SelectedIndicator(int sub) const;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnCancel() override;
  // Enter in a compare-symbol edit resolves its text (an empty text opens the symbol search).
  BOOL PreTranslateMessage(MSG* msg) override;
  void ResetRecords() override;
  void LoadAllFrequencies() override;
  void ShowFrequency(int freq) override;
  BOOL StoreFrequency(int freq) override;
  void CopyRecord(int from, int to) override { m_records[to] = m_records[from]; }
  BOOL WriteAllFrequencies() override;

 private:
  KSubEditRecord& Record(int freq) { return m_records[freq]; }
  CKVSpinBox* Spin(int row) { return &m_spins[static_cast<size_t>(row)]; }
  void FillTypeList(int sub, int type);
  void FillIndicatorList(int sub, int type, int entry);
  void RunEditor(int freq, int sub);
  // The parameter rows of the shown sub charts within their ranges (the second after the first where an
  // indicator orders them).
  BOOL CheckShownRows();
  // The compare symbol typed for sub chart i resolved to a symbol; FALSE with the focus in the edit.
  BOOL ResolveCompareSymbol(int sub);
  void OnSearch(int sub);
  // A compare symbol typed by hand, resolved when its edit loses the focus (an empty text is accepted).
  void OnSymbolLeft(int sub);
  // The sub chart whose compare-symbol edit a window is; -1 for any other window or indicator.
  int CompareEditOf(HWND hwnd) const;
  void OnTypeChange(int sub);
  void WriteSub(int freq, int sub, const KSubEditRecord& record);

  // Row operations of the editors.
  void ShowRow(int row, const std::string& label, bool shown);
  void RangeRow(int row, int lo, int hi, int decimals);
  void ClearRow(int row);
  void ShowLineBox(int row, const std::string& text, bool shown, bool checked);
  void ShowSymbolRow(int sub, bool shown, bool editable);
  void ShowPair(int firstId, bool shown, int choice);

  CModePP_K_Mediator m_mediator;
  std::map<int, KSubEditRecord> m_records;
  std::array<CKVSpinBox, kKChartEditedSubCharts * kKChartSubRows> m_spins;
  std::array<CKVIconButton, kKChartEditedSubCharts> m_searchButtons;
  CImageList m_buttonImages;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  // The text and label number being edited for each sub chart, in step with the shown record.
  std::array<std::string, kKChartEditedSubCharts> m_text;
  std::array<int, kKChartEditedSubCharts> m_labelShowType{};
  std::array<int, kKChartSubTypes> m_familySizes{};
  // Set while the page is cancelled or a symbol is being resolved: the edits' focus loss then resolves nothing.
  BOOL m_bBusy = FALSE;
};
