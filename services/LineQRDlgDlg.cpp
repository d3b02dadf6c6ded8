#include "services/LineQRDlgDlg.h"

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "frame/FrameConstants.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Icon.h"
#include "services/ZIVReLoginDlg.h"

namespace {

constexpr int kLineQRWidth = 300;
constexpr int kLineQRHeight = 360;
// The square the symbol is fitted into; a phone reads it best large and black on white.
const CRect kSymbolArea(30, 60, 270, 300);
constexpr COLORREF kLightModule = RGB(255, 255, 255);
constexpr COLORREF kDarkModule = RGB(0, 0, 0);

}  // namespace

CLineQRDlgDlg::CLineQRDlgDlg(CWnd* parent, const std::string& address)
    : CDialog(IDD_LINE_QR, parent), address_(address), symbol_(QrSymbol::Encode(address)) {}

void CLineQRDlgDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_LINE_QR_TITLE)).Size(kLineQRWidth, kLineQRHeight);
  tpl.Static(IDC_LINE_QR_HINT, LoadString(IDS_LINE_QR_HINT), CRect(12, 12, 288, 52));
  tpl.Static(IDC_LINE_QR_NOTE, std::string(), kSymbolArea);
  tpl.Button(IDCANCEL, LoadString(IDS_RELOGIN_CLOSE), CRect(196, 316, 288, 344), BS_DEFPUSHBUTTON);
}

BOOL CLineQRDlgDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowIcon(this, LoadResIcon(IDR_MAINFRAME), TRUE);
  SetWindowIcon(this, LoadResIcon(IDR_MAINFRAME), FALSE);
  CWnd* note = GetDlgItem(IDC_LINE_QR_NOTE);
  if (!symbol_.Empty()) {
    if (note != nullptr) note->ShowWindow(SW_HIDE);
    return TRUE;
  }
  // No symbol: the note says why where the symbol would stand.
  if (address_.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CLineQRDlgDlg the installation sets no LINE address");
    SetDlgItemText(IDC_LINE_QR_NOTE, LoadString(IDS_LINE_QR_NO_ADDRESS));
  } else {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLineQRDlgDlg an address of %zu bytes makes no QR symbol", address_.size());
    SetDlgItemText(IDC_LINE_QR_NOTE, LoadString(IDS_LINE_QR_TOO_LONG));
  }
  return TRUE;
}

int CLineQRDlgDlg::GetModulePixels() const {
  if (symbol_.Empty()) return 0;
  return kSymbolArea.Width() / (symbol_.width + 2 * kQuietModules);
}

CRect CLineQRDlgDlg::GetSymbolBox() const {
  if (symbol_.Empty()) return CRect();
  // Whole pixels per module keep every module the same size; what is left is shared on both sides.
  const int side = GetModulePixels() * (symbol_.width + 2 * kQuietModules);
  const int left = kSymbolArea.left + (kSymbolArea.Width() - side) / 2;
  const int top = kSymbolArea.top + (kSymbolArea.Height() - side) / 2;
  return CRect(left, top, left + side, top + side);
}

void CLineQRDlgDlg::DrawSymbol(CDC& dc) const {
  if (symbol_.Empty()) return;
  const CRect box = GetSymbolBox();
  const int module = GetModulePixels();
  dc.FillSolidRect(box, kLightModule);
  const int x0 = box.left + kQuietModules * module, y0 = box.top + kQuietModules * module;
  for (int row = 0; row < symbol_.width; ++row)
    for (int col = 0; col < symbol_.width; ++col)
      if (symbol_.IsDark(row, col)) dc.FillSolidRect(x0 + col * module, y0 + row * module, module, module, kDarkModule);
}

void CLineQRDlgDlg::OnPaint(CDC& dc) {
  CDialog::OnPaint(dc);
  // A minimised dialog shows only its icon, which the window system draws.
  if (IsIconic()) return;
  DrawSymbol(dc);
}
