#pragma once
// The choice of the colours rising and falling values are shown in: red up and green down, green up and red
// down, or two colours of the user's own picked from the colour set's palette. The dialog stores nothing; its
// opener hands it the field table and the palettes and reads the two colours back as texts after OK.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "config/ColorChoiceList.h"
#include "config/FieldColorItem.h"
#include "controls/SelectColorComboBox.h"
#include "platform/ui/Dialog.h"

class CMyXTColorPopup;

class CUpDnColorSetDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 11060;
  static constexpr int kUpBoxId = 1275;
  static constexpr int kDownBoxId = 1276;
  static constexpr int kRedUpId = 1178;
  static constexpr int kGreenUpId = 1179;
  static constexpr int kOwnColorsId = 1180;
  static constexpr int kSchemeRedUp = 0;
  static constexpr int kSchemeGreenUp = 1;
  static constexpr int kSchemeOwn = 2;
  static constexpr int kPaletteCount = 6;
  // What the parent hears (WM_COMMAND with the dialog's id): a colour was chosen, the pop-up closed.
  static constexpr WORD kColorChosen = 10028;
  static constexpr WORD kPopupClosed = 10029;

  explicit CUpDnColorSetDlg(CWnd* parent = nullptr);
  ~CUpDnColorSetDlg() override;

  // Keeps a copy of the opener's field table; FALSE for no entries.
  BOOL SetFieldTable(int count, const FieldColorItem* entries);
  // Replaces palette index (0 to 5) with a copy; FALSE for another index, no colours or a count below 1.
  BOOL SetPalette(int index, int count, const COLORREF* colors, int extra);
  // Each colour as "%02X%02X%02X" of its red, green and blue.
  void GetColorTexts(std::string& up, std::string& down) const;
  int GetScheme() const { return m_scheme; }
  COLORREF GetUpColor() const { return m_up; }
  COLORREF GetDownColor() const { return m_down; }
  CSelectColorComboBox& GetUpBox() { return m_upBox; }
  CSelectColorComboBox& GetDownBox() { return m_downBox; }
  // The pop-up the last drop-down opened (null before one); it stays until the dialog goes.
  CMyXTColorPopup* GetColorPopup() const { return m_popup.get(); }
  const std::vector<FieldColorItem>& GetFieldTable() const { return m_fields; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void ChooseScheme(int radio);
  void CheckSchemeRadio(int checked);
  void OpenPopup(int box);
  void TellParent(WORD code);

  int m_scheme = kSchemeRedUp;
  COLORREF m_up;
  COLORREF m_down;
  std::array<ColorChoiceList, kPaletteCount> m_palettes;
  std::vector<FieldColorItem> m_fields;
  int m_popupBox = -1;
  CSelectColorComboBox m_upBox;
  CSelectColorComboBox m_downBox;
  std::unique_ptr<CMyXTColorPopup> m_popup;
};
