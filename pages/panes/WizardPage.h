#pragma once
// CWizardPage: page 0 of every mode wizard. A column of mode buttons, a description of the chosen mode and a
// moving preview of it; Next puts the chosen mode's step pages into the sheet behind itself. The page owns
// one object of every step page of every mode (the sheet only borrows them); the application hands the step
// pages down at start-up (SetWizardModePages), so the openers take a mode's steps from here too.

#include <array>
#include <memory>
#include <vector>

#include "ext/ui/GifAnimation.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/PropertySheet.h"

class CWizardPropertySheet;

constexpr UINT IDD_WIZARD_MODE_CHOICE = 8438;
// Button 8439 + i stands for pane mode i + 1 (its index is the sheet's mode index), up to mode 17.
constexpr int IDC_WIZARD_MODE_FIRST = 8439;
constexpr int IDC_WIZARD_MODE_LAST = 8455;
constexpr int IDC_WIZARD_MODE_TEXT = 8463;
constexpr int IDC_WIZARD_PREVIEW_PLACE = 1151;
constexpr int IDC_WIZARD_PREVIEW = 9510;
// The description before a mode is chosen, and the first mode's (47055 + index).
constexpr UINT IDS_WIZARD_CHOOSE_MODE = 47054;
constexpr UINT IDS_WIZARD_MODE_TEXT_BASE = 47055;
// The previews: an animated picture per mode index, 9512 + 3 × index.
constexpr UINT IDR_WIZARD_PREVIEW_BASE = 9512;
constexpr UINT kWizardPreviewIdStep = 3;
// The button column's colour and the preview's background.
constexpr COLORREF kWizardButtonColumnColor = RGB(180, 213, 241);
constexpr COLORREF kWizardPreviewBackColor = RGB(225, 244, 253);

class CWizardPage : public CPropertyPage {
 public:
  CWizardPage();
  ~CWizardPage() override;

  // Loads the mode's step pages from the sheet's copy and adds them behind page 0; FALSE for an index
  // outside 0..15 (nothing added, the sheet's mode index set all the same) or outside a wizard sheet.
  BOOL AddModePages(int index);
  // The step pages of a mode index, in step order; empty for a mode without steps.
  const std::vector<std::unique_ptr<CPropertyPage>>& GetModePages(int index) const;
  int GetSelectedMode() const { return m_selected; }
  CKVIconButton* GetModeButton(int index) { return index >= 0 && index < kButtons ? &m_buttons[static_cast<size_t>(index)] : nullptr; }
  const CGifAnimation& GetPreview() const { return m_preview; }

  BOOL OnSetActive() override;
  BOOL OnKillActive() override;
  LRESULT OnWizardNext() override;
  // The chosen mode ends the wizard at once; no step page is validated or saved.
  BOOL OnWizardFinish() override;

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  int OnCreate(LPCREATESTRUCT createStruct) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;

 private:
  static constexpr int kButtons = IDC_WIZARD_MODE_LAST - IDC_WIZARD_MODE_FIRST + 1;

  CWizardPropertySheet* GetWizard() const;
  void InitModeButtons();
  // Hides the buttons of the modes not offered now and closes the column's gaps.
  void HideUnavailableModes();
  void OnModeButton(int id);
  void ShowPreview(int index);
  // The wizard buttons the page offers, Next given as Finish for a mode that has no steps.
  void PostButtons(DWORD flags) const;
  bool HasSteps(int index) const { return !GetModePages(index).empty(); }

  std::array<CKVIconButton, kButtons> m_buttons;
  std::array<std::vector<std::unique_ptr<CPropertyPage>>, PM_TRADE> m_modePages;
  int m_selected = -1;
  CGifAnimation m_preview;
  // The preview's bytes: the control plays from them while it shows.
  std::string m_previewBytes;
};
