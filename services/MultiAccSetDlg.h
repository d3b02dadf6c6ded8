#pragma once
// Adding identities to the stored identity list and removing stored ones: an identity is added only after a
// login with it and its password succeeded on the active trade service; the list shows every stored identity
// with its name and a box to tick it for removal (never the main identity's).

#include <memory>
#include <string>

#include "ext/ui/StockTradeRec.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

class CAccountMgr;
class CKvtReportCtrl;
class CMgrHV2;

constexpr UINT IDD_MULTI_ACC_SET = 26040;
constexpr int IDC_MULTI_SET_REPORT = 1152;
constexpr int IDC_MULTI_SET_ADD = 1101;
constexpr int IDC_MULTI_SET_REMOVE = 1102;
constexpr int IDC_MULTI_SET_UID = 1121;
constexpr int IDC_MULTI_SET_PASSWORD = 1122;
constexpr int IDC_MULTI_SET_PLACE = 665;
constexpr UINT kMultiSetActionCertificate = 6902;

constexpr UINT IDS_MULTI_SET_TITLE = 47790;
constexpr UINT IDS_MULTI_SET_REMOVE = 47792;
constexpr UINT IDS_MULTI_SET_UID_LABEL = 47793;
constexpr UINT IDS_MULTI_SET_PASSWORD_LABEL = 47794;
constexpr UINT IDS_MULTI_SET_ADDING = 47791;
constexpr UINT IDS_MULTI_SET_ADD = 47800;
constexpr UINT IDS_MULTI_SET_MUST_CHANGE = 47777;
constexpr UINT IDS_MULTI_SET_ADDED = 47817;
constexpr UINT IDS_MULTI_SET_STORED = 47818;
constexpr UINT IDS_MULTI_SET_REMOVED = 47799;
constexpr UINT IDS_MULTI_SET_NONE_TICKED = 63674;
constexpr UINT IDS_MULTI_SET_CERTIFICATE = 63673;
constexpr UINT IDS_MULTI_SET_UID_EMPTY = 59394;
constexpr UINT IDS_MULTI_SET_PASSWORD_EMPTY = 59388;
constexpr UINT IDS_MULTI_SET_SP000103 = 51289;

// One stored identity's row: its id, its name and whether it may be removed.
class CMultiAccSetRec : public CStockTradeRec {
 public:
  CMultiAccSetRec(const std::string& uid, const std::string& name, bool removable, bool certificateButton);
  const std::string& GetUID() const { return uid_; }
  bool IsRemovable() const { return removable_; }
  bool IsTicked() const;

 private:
  std::string uid_;
  bool removable_;
};

class CMultiAccSetDlg : public CDialog {
 public:
  CMultiAccSetDlg(CMgrHV2& bridge, CAccountMgr& accounts, CWnd* parent);
  ~CMultiAccSetDlg() override;

  // An identity was added or removed.
  bool IsChanged() const { return changed_; }
  bool IsReady() const { return ready_; }
  CKvtReportCtrl* GetReport() const { return report_.get(); }
  // The row's removal box as the user ticks it.
  void TickRow(int row);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override {}
  void OnClose() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  // The row's id's certificate set up for its first account of a market; false when the id has no accounts.
  bool SetUpCertificate(int row);
  void FillRows();
  void SetReady(bool ready);
  void UpdateRemoveButton();
  void OnAddAccount();
  void OnDeleteAccount();
  void Show(const std::string& text);

  CMgrHV2& bridge_;
  CAccountMgr& accounts_;
  std::unique_ptr<CKvtReportCtrl> report_;
  std::string listed_;
  bool changed_ = false;
  bool accepted_ = false;
  bool ready_ = true;
};
