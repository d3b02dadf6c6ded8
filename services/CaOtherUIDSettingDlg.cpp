/*
 * Lets the user choose and try a certificate file and password for one login id. The caller fills
 * the dialog with SetData, runs it and takes the result with GetData; storing it is left to the
 * caller. ReadFields copies the edit boxes into file_ and password_, and the actions that need
 * them work on these members, so it has to run first. ShowCertInfo fills the read-only boxes
 * through the manager, while Test talks to the plug-in directly. The Caps Lock tip is no control:
 * it is painted over the dialog.
 */
#include "services/CaOtherUIDSettingDlg.h"

#include <cstdlib>
#include <filesystem>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/LoginNameMask.h"
#include "ext/base/RcFile.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealMgr.h"
#include "frame/MenuCustomHandler.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/DC.h"
#include "platform/ui/MessageBox.h"
#include "plugins/interface/ICAPlugin.h"
#include "services/CAMgr.h"
#include "services/CASettingItem.h"
#include "services/RecordField.h"
#include "services/SecretWipe.h"

namespace {

// Test and OnOK each have their own texts for a missing file or password.
constexpr UINT kCaUidIdsTestOk = 38920;
constexpr UINT kCaUidIdsNoFile = 38921;
constexpr UINT kCaUidIdsNoPassword = 38922;
constexpr UINT kCaUidIdsOkNoFile = 37192;
constexpr UINT kCaUidIdsOkNoPassword = 37220;
constexpr UINT kCaUidIdsAppTitle = 57344;
constexpr UINT kCaUidIdsTitle = 38929;
constexpr UINT kCaUidIdsIdLabel = 38930;
constexpr UINT kCaUidIdsFileLabel = 38931;
constexpr UINT kCaUidIdsPasswordLabel = 38932;
constexpr UINT kCaUidIdsBrowse = 38933;
constexpr UINT kCaUidIdsTest = 38934;
constexpr UINT kCaUidIdsCertWeb = 38935;
constexpr UINT kCaUidIdsDownload = 38936;
// The order must match the boxes array in BuildTemplate, which pairs label and box by index.
constexpr UINT kCaUidIdsInfoLabels[] = {38937, 38938, 38939};  // range, certificate, state
constexpr UINT kCaUidIdsOK = 37148;
constexpr UINT kCaUidIdsCancel = 37073;
constexpr UINT kCaUidIdsCapsLock = 38981;
// The Caps Lock tip lies below the password box: an eighth of the box's height under it, nine eighths tall.
constexpr int kCapsTipGapEighths = 1;
// Counted from the bottom of the password box, not from the top of the tip, so the height is this
// less the gap.
constexpr int kCapsTipBottomEighths = 10;

constexpr const char* kPfxExtension = "*.pfx";
constexpr const char* kPfxFilter = "PFX File(*.pfx)|*.pfx||";
constexpr DWORD kBrowseFlags = OFN_EXPLORER | OFN_NOREADONLYRETURN | OFN_FILEMUSTEXIST | OFN_OVERWRITEPROMPT;
// The broker's certificate web function: field 2 of this view setting of the active service's configuration.
constexpr int kCertWebViewSetting = 7006;
constexpr int kCertWebTextIndex = 2;
// The browser download page: a host the service's entry names (no built-in value), and its fixed path.
constexpr const char* kDownloadHostValue = "CADownloadHost";
constexpr const char* kDownloadPath = "/etiroTran/downloadIE.do";

const CRect kCaUidIdLabelRect(10, 12, 110, 30);
const CRect kCaUidIdRect(114, 12, 420, 30);
const CRect kCaUidFileLabelRect(10, 42, 110, 60);
const CRect kCaUidFileRect(114, 40, 340, 62);
const CRect kCaUidBrowseRect(346, 40, 420, 62);
const CRect kCaUidPasswordLabelRect(10, 72, 110, 90);
const CRect kCaUidPasswordRect(114, 70, 340, 92);
const CRect kCaUidTestRect(346, 70, 420, 92);
// The three rows start at 118, 146 and 174; the last ends at 196, above the buttons at 210.
constexpr int kCaUidInfoTop = 118;
constexpr int kCaUidInfoStep = 28;
const CRect kCaUidCertWebRect(10, 210, 140, 234);
const CRect kCaUidDownloadRect(146, 210, 276, 234);
const CRect kCaUidOKRect(282, 246, 348, 270);
const CRect kCaUidCancelRect(354, 246, 420, 270);

}  // namespace

// caMgr may be null; ShowCertInfo then leaves the information boxes alone.
CCaOtherUIDSettingDlg::CCaOtherUIDSettingDlg(CCAMgr* caMgr, CWnd* parent)
    : CDialog(kTemplateId, parent), caMgr_(caMgr) {}

CCaOtherUIDSettingDlg::~CCaOtherUIDSettingDlg() { WipeString(password_); }

// Call it before the dialog is run, since OnInitDialog fills the controls from these members. The
// password must not refer to password_ itself, which is wiped before the copy.
void CCaOtherUIDSettingDlg::SetData(const std::string& uid, const std::string& file, const std::string& password,
                                    int useType) {
  uid_ = uid;
  file_ = file;
  WipeString(password_);
  password_ = password;
  useType_ = useType;
}

// The caller gets its own copy of the password, which this dialog's destructor does not wipe.
void CCaOtherUIDSettingDlg::GetData(std::string& file, std::string& password) const {
  file = file_;
  password = password_;
}

// The result ends in a slash, so a file name can be appended directly: a HOME of /home/u gives
// /home/u/. An unset or empty HOME falls back to the current directory.
std::string CCaOtherUIDSettingDlg::DefaultFolder() {
  const char* home = std::getenv("HOME");
  std::string folder = home != nullptr && *home != '\0' ? home : std::filesystem::current_path().string();
  if (folder.back() != '/') folder += '/';
  return folder;
}

void CCaOtherUIDSettingDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(kCaUidIdsTitle)).Size(430, 280);
  tpl.Static(0, LoadString(kCaUidIdsIdLabel), kCaUidIdLabelRect);
  tpl.Static(kUidLabelId, std::string(), kCaUidIdRect);
  tpl.Static(0, LoadString(kCaUidIdsFileLabel), kCaUidFileLabelRect);
  tpl.Edit(kFileEditId, kCaUidFileRect, ES_AUTOHSCROLL);
  tpl.Button(kBrowseId, LoadString(kCaUidIdsBrowse), kCaUidBrowseRect);
  tpl.Static(0, LoadString(kCaUidIdsPasswordLabel), kCaUidPasswordLabelRect);
  tpl.Edit(kPasswordEditId, kCaUidPasswordRect, ES_PASSWORD | ES_AUTOHSCROLL);
  tpl.Button(kTestId, LoadString(kCaUidIdsTest), kCaUidTestRect);
  const int boxes[] = {kRangeBoxId, kCertificateBoxId, kStateBoxId};
  for (int i = 0; i < 3; ++i) {
    const int top = kCaUidInfoTop + i * kCaUidInfoStep;
    tpl.Static(0, LoadString(kCaUidIdsInfoLabels[i]), CRect(10, top + 2, 110, top + 20));
    tpl.Edit(boxes[i], CRect(114, top, 420, top + 22), ES_READONLY | ES_AUTOHSCROLL);
  }
  tpl.Button(kCertWebId, LoadString(kCaUidIdsCertWeb), kCaUidCertWebRect);
  tpl.Button(kDownloadId, LoadString(kCaUidIdsDownload), kCaUidDownloadRect);
  tpl.Button(IDOK, LoadString(kCaUidIdsOK), kCaUidOKRect, BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, LoadString(kCaUidIdsCancel), kCaUidCancelRect);
}

BOOL CCaOtherUIDSettingDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetDlgItemText(kUidLabelId, uid_);
  // Only a suggestion, not tested for existence: id 1234 with the folder /home/u/ gives
  // /home/u/1234.pfx.
  if (file_.empty()) file_ = StrFormat("%s%s.pfx", DefaultFolder().c_str(), uid_.c_str());
  SetDlgItemText(kFileEditId, file_);
  SetDlgItemText(kPasswordEditId, password_);
  if (CWnd* box = GetDlgItem(kPasswordEditId)) {
    CRect rect;
    // The window rectangle is in screen coordinates, but OnPaint draws in client coordinates,
    // hence the conversion that follows.
    box->GetWindowRect(&rect);
    ::ScreenToClient(GetSafeHwnd(), &rect);
    // Integer division: a box 22 high gives 2, so the tip runs from 2 to 20 below the box and is
    // 18 tall.
    const int eighth = rect.Height() / 8;
    capsTipRect_ = CRect(rect.left, rect.bottom + kCapsTipGapEighths * eighth, rect.right,
                         rect.bottom + kCapsTipBottomEighths * eighth);
  }
  // With a file already suggested, the password is what the user has left to type.
  if (password_.empty()) GotoDlgCtrl(GetDlgItem(kPasswordEditId));
  ShowCertInfo();
  // FALSE keeps the framework from setting its default focus, which would undo the choice made
  // above.
  return FALSE;
}

// Spaces around both entries are dropped from the members, while the boxes keep what was typed.
// The untrimmed copy of the password is wiped as well as the old value.
void CCaOtherUIDSettingDlg::ReadFields() {
  file_ = TrimWhitespace(GetDlgItemText(kFileEditId));
  std::string typed = GetDlgItemText(kPasswordEditId);
  WipeString(password_);
  password_ = TrimWhitespace(typed);
  WipeString(typed);
}

// Works on the members, not on the boxes, so call ReadFields first when the user may have typed.
// An incomplete pair empties the three boxes without asking the manager.
void CCaOtherUIDSettingDlg::ShowCertInfo() {
  if (caMgr_ == nullptr) return;
  if (file_.empty() || password_.empty()) {
    for (int box : {kRangeBoxId, kCertificateBoxId, kStateBoxId}) SetDlgItemText(box, std::string());
    return;
  }
  std::string status, range, certificate;
  if (!caMgr_->GetCAInfo(uid_, file_, password_, status, range, certificate)) return;
  SetDlgItemText(kRangeBoxId, range);
  SetDlgItemText(kCertificateBoxId, certificate);
  SetDlgItemText(kStateBoxId, status);
}

void CCaOtherUIDSettingDlg::Tell(const std::string& text) { kvShowMessageStr(GetSafeHwnd(), text, MB_OK); }

void CCaOtherUIDSettingDlg::Browse() {
  // Takes in a path just typed, because it decides the folder the file dialog opens in.
  ReadFields();
  CFileDialog dialog(TRUE, kPfxExtension, std::string(), kBrowseFlags, kPfxFilter, this);
  const std::filesystem::path current(file_);
  // A path such as /home/u/a.pfx opens /home/u; a bare a.pfx has no parent folder and opens the
  // default one.
  dialog.SetInitialFolder(file_.empty() || !current.has_parent_path() ? DefaultFolder()
                                                                      : current.parent_path().string());
  // Cancelling leaves file_ as ReadFields set it.
  if (dialog.DoModal() != IDOK || dialog.GetPathName().empty()) return;
  file_ = dialog.GetPathName();
  SetDlgItemText(kFileEditId, file_);
}

void CCaOtherUIDSettingDlg::Test() {
  ReadFields();
  if (file_.empty()) {
    Tell(LoadString(kCaUidIdsNoFile));
    return;
  }
  if (password_.empty()) {
    Tell(LoadString(kCaUidIdsNoPassword));
    return;
  }
  HVP_CAINFO record;
  ICAPlugin* plugin = nullptr;
  // Without a trade service, a certificate record or a plug-in the test ends without a word.
  if (!OpenCAPluginFor(uid_, "CCaOtherUIDSettingDlg::OnTest()", record, plugin)) return;
  const std::string signer = RecordFieldText(record.signer, sizeof record.signer);
  std::string key = RecordFieldText(record.signerKey, sizeof record.signerKey);
  // Has to precede GetCertStatus, which is given only the signer and key: this call tells the
  // plug-in which file and password are meant.
  plugin->SetCertificate(signer.c_str(), file_.c_str(), password_.c_str(), useType_);
  const int status = plugin->GetCertStatus(signer.c_str(), key.c_str());
  // The key and record are wiped as soon as the status is known, before a message box can hold the
  // method up.
  WipeString(key);
  WipeBytes(&record, sizeof record);
  if (status == 0) {
    Tell(LoadString(kCaUidIdsTestOk));
  } else {
    std::string reason;
    std::int32_t code = 0;
    // The plug-in is asked for its reason while still held. The text is shown with the code in
    // brackets, as in reason(5010); a return of 0 shows nothing.
    if (plugin->GetLastError(reason, code) != 0) Tell(StrFormat("%s(%d)", reason.c_str(), code));
  }
  plugin->Release();
  // Brings the information boxes in line with the entries just tested.
  ShowCertInfo();
}

void CCaOtherUIDSettingDlg::OpenDownloadPage() {
  const CDealMgr* deal = DealMgr();
  // The configuration supplies the host alone; the scheme and path are added below. Without a deal
  // manager or a value, the method logs a line and opens nothing.
  const std::string host = deal != nullptr ? deal->GetConfigValue(std::string(), kDownloadHostValue) : std::string();
  if (host.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCaOtherUIDSettingDlg: the service names no browser download host");
    return;
  }
  if (OpenInDesktopBrowser(StrFormat("https://%s%s", host.c_str(), kDownloadPath)) != DesktopBrowserResult::kOpened)
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CCaOtherUIDSettingDlg: the browser download page cannot be opened");
}

void CCaOtherUIDSettingDlg::OpenCertWeb() {
  const CDealMgr* deal = DealMgr();
  const std::string tsid = deal != nullptr ? deal->GetActServiceTSID() : std::string();
  std::string url;
  // Without a configuration url stays empty, and the handler is still run with it.
  if (CActReportConfig* config = GetActReportConfig(tsid)) config->GetViewSettingText(&url, kCertWebViewSetting, kCertWebTextIndex);
  MenuHandlerRecord record;
  // The handler gets the number of the view setting along with the address and the service id.
  record.value = kCertWebViewSetting;
  CMenuPurchaseHandler handler;
  handler.Execute(url, tsid, record);
}

// The low word of wParam is the control's id and the high word its notification code. Whatever is
// not handled here, OK and Cancel included, goes on to the base class.
BOOL CCaOtherUIDSettingDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if (code == EN_SETFOCUS && id == kPasswordEditId) {
    passwordFocus_ = true;
    // Covers Caps Lock being on already when the box is entered; PreTranslateMessage follows later
    // presses of the key.
    if (IsCapsLockOn()) ShowCapsTip(true);
    return TRUE;
  }
  if (code == EN_KILLFOCUS && (id == kFileEditId || id == kPasswordEditId)) {
    if (id == kPasswordEditId) {
      passwordFocus_ = false;
      ShowCapsTip(false);
    }
    // Leaving either box refreshes both members, so they keep up with the boxes without a button
    // being pressed.
    ReadFields();
    return TRUE;
  }
  if (code == BN_CLICKED) {
    switch (id) {
      case kBrowseId: Browse(); return TRUE;
      case kTestId: Test(); return TRUE;
      case kDownloadId: OpenDownloadPage(); return TRUE;
      case kCertWebId: OpenCertWeb(); return TRUE;
      default: break;
    }
  }
  return CDialog::OnCommand(wParam, lParam);
}

// The key press goes to the edit box, not to the dialog, so it is caught here before dispatch. It
// is only observed: the message still takes its normal way.
BOOL CCaOtherUIDSettingDlg::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_CAPITAL && passwordFocus_) ShowCapsTip(IsCapsLockOn() != FALSE);
  return CDialog::PreTranslateMessage(msg);
}

// Draws nothing itself: it sets the flag and asks for a repaint. TRUE has the background erased,
// which removes the tip when it is hidden.
void CCaOtherUIDSettingDlg::ShowCapsTip(bool show) {
  capsTipShown_ = show;
  InvalidateRect(&capsTipRect_, TRUE);
}

// The base class paints first so that the tip lies on top. The rectangle is still empty if
// OnInitDialog found no password box, and then nothing is drawn.
void CCaOtherUIDSettingDlg::OnPaint(CDC& dc) {
  CDialog::OnPaint(dc);
  if (!capsTipShown_ || capsTipRect_.IsRectEmpty()) return;
  dc.FillSolidRect(capsTipRect_, GetSysColor(COLOR_INFOBK));
  dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
  dc.SetBkMode(TRANSPARENT);
  CFont font;
  LOGFONT lf{};
  // The tip borrows the Browse button's font to match the controls. If that cannot be had, the
  // text is drawn in the font the device context already has.
  auto* browse = dynamic_cast<CDlgControl*>(GetDlgItem(kBrowseId));
  CFont* previous = nullptr;
  if (browse != nullptr && browse->GetFont(&lf) && font.CreateFontIndirect(&lf)) previous = dc.SelectObject(&font);
  CRect text = capsTipRect_;
  dc.DrawText(LoadString(kCaUidIdsCapsLock), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // The old font goes back before the local one is destroyed at the end of the method, as a font
  // must not be deleted while selected.
  if (previous != nullptr) dc.SelectObject(previous);
}

void CCaOtherUIDSettingDlg::OnOK() {
  // Read again because Enter can trigger OK while an edit box still has the focus, so no focus
  // change has updated the members.
  ReadFields();
  // The file is tested first, so with both missing only the file is named; 0 means nothing is
  // missing.
  const UINT missing = file_.empty() ? kCaUidIdsOkNoFile : password_.empty() ? kCaUidIdsOkNoPassword : 0;
  if (missing != 0) {
    MessageBoxA(GetSafeHwnd(), LoadString(missing), LoadString(kCaUidIdsAppTitle), MB_OK);
    // Returning without the base call keeps the dialog open for the user to complete the entry.
    return;
  }
  CDialog::OnOK();
}
