#pragma once
// The certificate of one further login id: the user picks the certificate file (.pfx) and types its password,
// tests the pair against the certificate plug-in of the active trade service, and sees the certificate's range,
// text and state. The identity manager opens it for a row's id and stores what it gives back on OK.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Rect.h"

class CCAMgr;

class CCaOtherUIDSettingDlg : public CDialog {
 public:
  static constexpr UINT kTemplateId = 30072;
  static constexpr int kUidLabelId = 1121;
  static constexpr int kFileEditId = 25736;
  static constexpr int kBrowseId = 25737;
  static constexpr int kPasswordEditId = 6534;
  static constexpr int kRangeBoxId = 25741;
  static constexpr int kCertificateBoxId = 25740;
  static constexpr int kStateBoxId = 25742;
  static constexpr int kCertWebId = 1101;
  static constexpr int kDownloadId = 1102;
  static constexpr int kTestId = 1103;

  // caMgr: the frame manager's certificate settings manager (null: the information boxes stay empty).
  CCaOtherUIDSettingDlg(CCAMgr* caMgr, CWnd* parent);
  ~CCaOtherUIDSettingDlg() override;

  void SetData(const std::string& uid, const std::string& file, const std::string& password, int useType);
  // After IDOK: the file and the password, trimmed.
  void GetData(std::string& file, std::string& password) const;
  // Where a certificate file is looked for first: the user's home folder, with a trailing slash.
  static std::string DefaultFolder();
  // The Caps Lock tip under the password box: where it stands, and whether it shows.
  const CRect& GetCapsTipRect() const { return capsTipRect_; }
  bool IsCapsTipShown() const { return capsTipShown_; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnPaint(CDC& dc) override;

 private:
  void ReadFields();
  void ShowCertInfo();
  void Browse();
  void Test();
  void OpenDownloadPage();
  void OpenCertWeb();
  void Tell(const std::string& text);
  void ShowCapsTip(bool show);

  CCAMgr* caMgr_;
  std::string uid_;
  std::string file_;
  std::string password_;
  int useType_ = 1;
  CRect capsTipRect_;
  bool passwordFocus_ = false;
  bool capsTipShown_ = false;
};
