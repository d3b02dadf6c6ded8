#pragma once
// The identity manager: every stored identity with every account the active trade service reports for it, one
// default account per market, removing identities, adding them (the add dialog) and, when the stored list lost
// its integrity block, proving the stored passwords. A change the user confirms saves the account file and
// ends the trade login, which starts again and reads the identities anew.

#include <memory>
#include <string>
#include <vector>

#include "ext/ui/StockTradeRec.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"
#include "services/MultiAccountRows.h"

class CAccountMgr;
class CCAMgr;
class CKvtReportCtrl;
class CMgrHV2;
class CTradeSvcAccount;

constexpr UINT IDD_MULTI_ACCOUNT = 9762;
constexpr int IDC_MULTI_REPORT = 1152;
constexpr int IDC_MULTI_ADD = 1101;
constexpr int IDC_MULTI_VERIFY = 1102;
// The row buttons' actions: remove the identity, its certificate.
constexpr UINT kMultiActionRemove = 6902;
constexpr UINT kMultiActionCertificate = 6903;

constexpr UINT IDS_MULTI_TITLE = 47797;
constexpr UINT IDS_MULTI_ADD = 47795;
constexpr UINT IDS_MULTI_VERIFY = 47796;
constexpr UINT IDS_MULTI_CERTIFICATE = 47798;
constexpr UINT IDS_MULTI_REMOVE = 47807;
constexpr UINT IDS_MULTI_STOCK = 47808;
constexpr UINT IDS_MULTI_FUTURES = 47809;
constexpr UINT IDS_MULTI_HK = 47814;
constexpr UINT IDS_MULTI_SAVED = 47819;
// The registry value (section "Settings" of the user key) counting failed verifications in a row.
inline constexpr const char* kMultiVerifyErrorValue = "MultiAccountError";
inline constexpr const char* kMultiSettingsSection = "Settings";

// One row: an account of an identity.
class CMultiAccountRecord : public CStockTradeRec {
 public:
  explicit CMultiAccountRecord(const MultiAccountRow& row);
  const MultiAccountRow& GetRow() const { return row_; }

 private:
  MultiAccountRow row_;
};

class CMultiAccount : public CDialog {
 public:
  CMultiAccount(CMgrHV2& bridge, CAccountMgr& accounts, CCAMgr* certificates, CWnd* parent);
  ~CMultiAccount() override;

  CKvtReportCtrl* GetReport() const { return report_.get(); }
  const std::vector<MultiAccountRow>& GetRows() const { return rows_; }
  // The row's default box as the user ticks it.
  void TickRow(int row);
  // The row buttons: remove the identity of the row, its certificate.
  void ClickRowAction(int row, UINT action);
  bool IsChanged() const { return changed_; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnClose() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  CTradeSvcAccount* Service() const;
  void FillRows();
  void ShowRows();
  void RemoveIdentity(int row);
  void SetUpCertificate(int row);
  void OnAddButton();
  void OnVerifyButton();
  void SaveAndRelogin();

  CMgrHV2& bridge_;
  CAccountMgr& accounts_;
  CCAMgr* certificates_;
  std::unique_ptr<CKvtReportCtrl> report_;
  std::vector<MultiAccountRow> rows_;
  // The defaults as the account manager had them before any suggestion, and as the dialog opened with them.
  MarketDefaults stored_{};
  MarketDefaults opening_{};
  std::vector<std::string> removed_;
  bool changed_ = false;
  bool accepted_ = false;
};
