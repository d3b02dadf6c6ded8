#pragma once
// CMatchReportBarDlg: the settings of a main frame's fills report bar: the accounts it shows, the display types
// (the order-report service's channels), its rows and fonts. An account is added only after the order-report
// service verified it: the dialog sends it with the user's verification text (NEBVerify) and adds it when the
// answer for that verification accepts it. The frame copies its bar settings in (SetData), runs the dialog and,
// after OK, takes them back (GetData).

#include <cstdint>
#include <string>

#include "controls/FontSizeCombo.h"
#include "trade/matchreport/AccountVerifier.h"
#include "pages/model/MatchReportBarData.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListCtrl.h"

// Control ids of the dialog.
constexpr UINT IDD_MATCH_REPORT_BAR = 341;
constexpr int IDC_MRB_ADD = 1101;
constexpr int IDC_MRB_DELETE = 1102;
constexpr int IDC_MRB_ACCOUNT = 1121;
constexpr int IDC_MRB_VERIFY_TEXT = 1122;
constexpr int IDC_MRB_TYPE_1 = 1198;
constexpr int IDC_MRB_TYPE_2 = 1199;
constexpr int IDC_MRB_ACCOUNTS = 1225;
constexpr int IDC_MRB_ROWS = 1275;
constexpr int IDC_MRB_SIZE = 1276;
constexpr int IDC_MRB_TEXT_FACE = 1277;
constexpr int IDC_MRB_DIGIT_FACE = 1278;

class CMatchReportBarDlg : public CDialog {
 public:
  explicit CMatchReportBarDlg(CWnd* parent = nullptr);
  ~CMatchReportBarDlg() override;

  void SetData(const CMatchReportBarData& data) { m_settings = data; }
  void GetData(CMatchReportBarData& out) const { out = m_settings; }

  // Digits only, not 0: seven digits with leading zeros; anything else as typed.
  static std::string NormalizeAccountText(const std::string& text) {
    return CAccountVerifier::NormalizeAccountText(text);
  }

  BOOL IsVerifying() const { return m_verifier.IsPending(); }
  DWORD GetPendingHandle() const { return m_verifier.GetPendingHandle(); }
  CListCtrl& GetAccountList() { return m_list; }

  void OnAdd() { m_verifier.Add(); }
  void OnDelete() { m_verifier.Remove(); }
  void OnVerifyAnswer(WPARAM code, LPARAM handle) { m_verifier.OnAnswer(code, handle); }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnOK() override;
  void OnDestroy() override;

 private:
  void InitListData();
  void FillFaces(int id, const std::string& face, UINT defaultFaceId);

  CMatchReportBarData m_settings;
  int m_rowSel = 0;
  CListCtrl m_list;
  CAccountVerifier m_verifier;
  CFontSizeCombo m_sizeCombo;
  CKVIconButton m_addButton;
  CKVIconButton m_deleteButton;
  CImageList m_images;
};
