#pragma once
// The LINE partner entry's QR dialog: a symbol the user scans with the phone's LINE to reach the broker's
// official account, made from the account's address (a setting of the installation). Without an address, or with
// one too long for a symbol, the dialog says so where the symbol would stand.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"
#include "services/QrSymbol.h"

constexpr UINT IDD_LINE_QR = 25743;
constexpr int IDC_LINE_QR_HINT = 1001;
constexpr int IDC_LINE_QR_NOTE = 1002;

constexpr UINT IDS_LINE_QR_TITLE = 37937;
constexpr UINT IDS_LINE_QR_HINT = 37938;
constexpr UINT IDS_LINE_QR_NO_ADDRESS = 37939;
constexpr UINT IDS_LINE_QR_TOO_LONG = 37940;

class CLineQRDlgDlg : public CDialog {
 public:
  CLineQRDlgDlg(CWnd* parent, const std::string& address);

  const QrSymbol& GetSymbol() const { return symbol_; }
  // Where the symbol with its light margin stands, in client coordinates, and one module's side in pixels.
  CRect GetSymbolBox() const;
  int GetModulePixels() const;
  // The light margin round the modules that a reader needs to find the symbol, in modules.
  static constexpr int kQuietModules = 4;
  // Paints the symbol's box: light, with the dark modules; nothing when there is no symbol.
  void DrawSymbol(CDC& dc) const;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnPaint(CDC& dc) override;

 private:
  std::string address_;
  QrSymbol symbol_;
};
