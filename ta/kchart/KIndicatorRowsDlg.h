#pragma once
// CKIndicatorRowsDlg: what the indicator parameter dialog and the sub-chart dialog share: four parameter rows (a
// label, a spin box and its companion), four line check boxes, the parameter-text group with its search button,
// the KDJ and price choices, the working argument table, and the row operations the indicator handlers call.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/KVSpinBox.h"
#include "platform/ui/ToolTip.h"
#include "ta/TAIndexArgumentTable.h"

class CKIndicatorRowsDlg : public CDialog {
 public:
  CKIndicatorRowsDlg(UINT templateId, CWnd* parent);
  ~CKIndicatorRowsDlg() override;

  // ---- Row operations (rows 0-3; another row does nothing) -------------------------------------------------
  // Sets the label's text and shows or hides the label, the spin box and its companion together.
  void LabelRow(int row, bool visible, const std::string& text);
  void SetDecimals(int row, int decimals);
  void SetRange(int row, int lower, int upper);
  // The value, held to the row's own range from now on.
  void SetValue(int row, int value);
  // Back to 2, held to the dialog's fixed range.
  void ClearValue(int row);
  void ShowSpin(int row, bool visible);
  void CaptionCheck(int row, bool visible, const std::string& text);
  void SetCheck(int row, bool checked);
  // Every row hidden with an empty label and cleared.
  void ResetRows();
  void HideChecks();
  void ShowTextGroup(bool visible);
  void SetTextReadOnly(bool readOnly);
  // 1 checks the first KDJ radio, 2 the second; another value changes nothing.
  void SetKdjChoice(int value);
  // 1 or 2 as checked, 0 when neither is.
  int GetKdjChoice() const;
  void SetPriceChoice(int value);
  int GetPriceChoice() const;
  void ShowKdjChoice(bool visible);
  void ShowPriceChoice(bool visible);
  CKVSpinBox* Spin(int row) const;

  // ---- What the handlers read and write ----------------------------------------------------------------------
  CTAIndexArgumentTable& GetArgumentTable() { return m_table; }
  // The symbol id or code the text group edits; OK writes it as the sub chart's parameter text.
  std::string m_paramText;
  // The extra integer of an argument record (the option search's number), kept as the sub chart's LabelShowType.
  int m_labelShow = 0;
  // The indicator the text group and its button work for.
  virtual int GetShownIndicator() const = 0;
  // The static that labels the text group (the indicator dialog's 1157, the sub-chart dialog's 1155).
  virtual int GetTextGroupLabelId() const = 0;
  // The mode data the four indicators without a built-in record take their values from; none here.
  virtual class CKChartModeData* GetLoadedModeData() const { return nullptr; }
  virtual int GetLoadedFreq() const { return 0; }

  // The parameter button (also Alt+X): the search of the shown indicator's symbol or code.
  void OnParamButton();
  // The text check of indicator 37: a typed symbol that the search resolves becomes the parameter text;
  // otherwise the focus goes back to the edit. FALSE when refused.
  BOOL CheckTypedSymbol(bool evenEmpty);

 protected:
  // The rows' and the text group's controls, left at x and from y down.
  void BuildRowsTemplate(CDialogTemplate& tpl, int x, int y);
  // OK and Cancel at the bottom right of a dialog of this size.
  void BuildButtonsTemplate(CDialogTemplate& tpl, int width, int height);
  BOOL CreateRowControls(int x, int y);
  // The four radio buttons hidden, the tool tip of the parameter button.
  BOOL SetUpRowControls();
  // Reads the rows checked against the dialog's fixed range (a row with its own range on against that range);
  // row 1's minimum rises to row 0's value for the indicators whose second period follows the first. FALSE when a
  // row is refused (the message is shown and the focus is on that row).
  BOOL ExchangeRows(int indicator, std::array<int, 4>& values);
  std::vector<BOOL> ReadLineChecks() const;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;

 private:
  std::array<std::unique_ptr<CKVSpinBox>, 4> m_spins;
  // The parameter button's picture strip and the button (created after the template, at the place it leaves).
  CImageList m_textButtonImages;
  CKVIconButton m_textButton;
  CRect m_textButtonRect;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  CTAIndexArgumentTable m_table;
  bool m_enterChecking = false;
};
