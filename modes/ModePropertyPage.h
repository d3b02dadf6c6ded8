#pragma once
// CModePropertyPage: the base of every page of the modes' settings sheets and wizards. A page is initialised
// from the end of its OnInitDialog until its window goes; only initialised pages are validated, stored or
// reloaded by their sheet. Six hooks move values between the page's controls, its members and mode data.

#include <initializer_list>

#include "platform/ui/PropertySheet.h"

class CModeData;

class CModePropertyPage : public CPropertyPage {
 public:
  explicit CModePropertyPage(UINT templateId) : CPropertyPage(templateId) {}

  BOOL IsInitialized() const { return m_bInitialized; }

  // Validates the page and stores its values into the sheet's copy; FALSE refuses (the page stays open).
  virtual BOOL SaveData() { return TRUE; }
  // The page's members into / from the sheet's copy.
  virtual void SaveToModeData() {}
  virtual void LoadFromModeData() {}
  // Fills the controls from the sheet's copy (also after the defaults were loaded).
  virtual void LoadData() {}
  // The page's members from / into the given mode data (the wizards' pages).
  virtual void ReadModeData(CModeData*) {}
  virtual void WriteModeData(CModeData*) {}

 protected:
  BOOL OnInitDialog() override;
  void OnDestroy() override;
  // Radio groups of a page (their ids need not be in sequence): checks the id and clears the rest; the
  // checked id of the group, 0 when none is.
  void CheckRadioIn(std::initializer_list<int> group, int id);
  int GetCheckedRadioIn(std::initializer_list<int> group) const;
  // Checks a button of the template (TRUE/FALSE) and enables it.
  void SetCheck(int id, BOOL check) { CheckDlgButton(id, check ? BST_CHECKED : BST_UNCHECKED); }
  BOOL IsChecked(int id) const { return IsDlgButtonChecked(id) == BST_CHECKED ? TRUE : FALSE; }
  // A click on a pair of radio buttons: the clicked one alone is checked; 1 when that is `on`, else 0.
  int CheckPairChoice(int on, int off, int clicked) {
    CheckRadioIn({on, off}, clicked);
    return IsChecked(on) ? 1 : 0;
  }
  // A click on a check box that enables another control: 1 when the box is now checked, and the control enabled
  // with it.
  int CheckEnabling(int box, CWnd& dependent) {
    const int checked = IsChecked(box) ? 1 : 0;
    dependent.EnableWindow(checked != 0);
    return checked;
  }
  void Enable(int id, BOOL enable);
  // On EN_KILLFOCUS of a symbol edit: TRUE when the typed text is to be resolved now, FALSE when no window
  // takes the focus or the sheet's Cancel button does (cancelling never stops to resolve a text).
  BOOL ShouldResolveOnLeave() const;

 private:
  BOOL m_bInitialized = FALSE;
};
