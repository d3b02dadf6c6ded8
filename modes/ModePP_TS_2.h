#pragma once
// The time-and-sales sheet's field page: the fields the pane shows in order, a check on those switched on, for
// the view kind the view page chose ("SelectField" and "CheckField" for the match views, "AlertSelectField" and
// "AlertCheckField" for the alert monitor), and how a row names its symbol. Added fields reach the copy at once,
// the order and the checks when the page is left, a field is removed or the sheet applies.

#include <string>
#include <vector>

#include "modes/ModeChooserPair.h"
#include "modes/ModePropertyPage.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListBox.h"

class ZIVModeData;

class CModePP_TS_2 : public CModePropertyPage {
 public:
  CModePP_TS_2();

  void LoadData() override;
  // The symbol switches and the name kind, then the order and the checks; FALSE (after message 43521) when
  // neither the symbol id nor its name is shown.
  BOOL SaveData() override;
  BOOL OnApply() override { return SaveData(); }
  BOOL OnSetActive() override;
  BOOL OnKillActive() override;

  // The fields a view kind offers, in order: 2 to 11 but 10, then for the alert monitor -1 to -9 while their
  // texts exist.
  static std::vector<int> OfferedFields(int uiType);
  // A field's text: string 42002 + id without its '%' for an id of 1 and above, string 64101 - id otherwise;
  // empty for a field the pane does not have.
  static std::string FieldText(int id);
  // Item data of a field: the id itself from 1 up, 11 - id for the negative ones (-1 is 12).
  static UINT_PTR EncodeField(int id) { return static_cast<UINT_PTR>(id >= 1 ? id : 11 - id); }
  static int DecodeField(UINT_PTR data) { return data < 12 ? static_cast<int>(data) : 11 - static_cast<int>(data); }

 protected:
  void BuildPage(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override {}

 private:
  ZIVModeData* Data() const;
  bool IsMonitor() const;
  std::vector<std::string> SelectList() const;
  std::vector<std::string> CheckList() const;
  void StoreSelect(const std::vector<std::string>& codes);
  void StoreCheck(const std::vector<std::string>& codes);
  // Steps 3 and 4 of loading: the offered fields not chosen, and the chosen ones in their stored order.
  void FillLists();
  void StoreOrder();
  void StoreChecks();
  void OnAdd();
  void OnRemove();

  CModeChooserPair m_pair;
  CListBox m_available;
  CCheckListBox m_chosen;
  CImageList m_buttonImages;
  CKVIconButton m_btnUp;
  CKVIconButton m_btnDown;
};
