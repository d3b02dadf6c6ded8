#pragma once
// CFQuoteTitle: the small dialog of a quote pane's column set (quick command 7104): the sets of the column-title
// library in a combo box, the chosen set's field names in a preview, and the library's editors for a new set
// and for the chosen one. OK stores the chosen set's id in the dialog's own copy of the pane's settings.

#include <memory>
#include <string>

#include "pages/model/QuoteModeData.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/IconButton.h"

class CKVTitleMgr;
class CComboBox;
class CEdit;

class CFQuoteTitle : public CDialog {
 public:
  // With mode data, the dialog works on its own copy of it and starts on its TitleListID.
  CFQuoteTitle(CWnd* parent, const CQuoteModeData* modeData);
  ~CFQuoteTitle() override;

  CQuoteModeData& GetModeData() { return m_modeData; }
  const std::string& GetTitleID() const { return m_titleId; }
  CKVIconButton& GetNewButton() { return m_btnNew; }
  CKVIconButton& GetEditButton() { return m_btnEdit; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;
  void OnOK() override;

 private:
  CComboBox* Titles() const;
  CEdit* Fields() const;
  // The stock manager's title library; null without a stock manager.
  static CKVTitleMgr* TitleMgr();
  // An id the stock manager does not know becomes the default id.
  void CheckTitleID();
  void FillList();
  void UpdateEditButton();
  void ShowFields();
  void OnSelChange();
  void OnNewTitle();
  void OnEditTitle();

  CQuoteModeData m_modeData;
  std::string m_titleId;
  CImageList m_images;
  CKVIconButton m_btnNew;
  CKVIconButton m_btnEdit;
};
