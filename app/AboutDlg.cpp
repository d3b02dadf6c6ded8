#include "app/AboutDlg.h"

#include <utility>

#include "app/AgreementDlg.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr UINT IDD_ABOUT = 357;
constexpr UINT IDD_AGREEMENT = 399;
constexpr int IDC_ABOUT_TEXT = 1121;
constexpr int IDC_ABOUT_PRODUCT = 1151;
constexpr int IDC_ABOUT_VERSION = 1152;
constexpr int IDC_ABOUT_LINE = 1153;
// The captions ("%s": the application title), the three lines' formats and the long texts.
constexpr UINT IDS_ABOUT_CAPTION = 61240;
constexpr UINT IDS_AGREEMENT_CAPTION = 61241;
constexpr UINT IDS_ABOUT_PRODUCT = 61242;  // %s the maker's key word, %s the product
constexpr UINT IDS_ABOUT_VERSION = 61243;  // %s the version, %s the language
constexpr UINT IDS_ABOUT_LINE = 61244;     // %s the about line, %s the maker's key word
constexpr UINT IDS_ABOUT_TEXT = 61245;
constexpr UINT IDS_AGREEMENT_TEXT = 61246;
constexpr UINT IDS_ABOUT_OK = 61247;

constexpr int kAboutWidth = 440;
constexpr int kAboutHeight = 320;
const CRect kAboutProductRect(12, 12, 428, 32);
const CRect kAboutVersionRect(12, 36, 428, 56);
const CRect kAboutLineRect(12, 60, 428, 80);
const CRect kAboutTextRect(12, 88, 428, 272);
const CRect kAboutOkRect(348, 282, 428, 310);

}  // namespace

CAboutDlg::CAboutDlg(AboutTexts texts, CWnd* parent)
    : CAboutDlg(IDD_ABOUT, IDS_ABOUT_CAPTION, IDS_ABOUT_TEXT, std::move(texts), parent) {}

CAboutDlg::CAboutDlg(UINT templateId, UINT captionId, UINT textId, AboutTexts texts, CWnd* parent)
    : CDialog(templateId, parent), captionId_(captionId), textId_(textId), texts_(std::move(texts)) {}

CAboutDlg::~CAboutDlg() = default;

CAgreementDlg::CAgreementDlg(AboutTexts texts, CWnd* parent)
    : CAboutDlg(IDD_AGREEMENT, IDS_AGREEMENT_CAPTION, IDS_AGREEMENT_TEXT, std::move(texts), parent) {}

void CAboutDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(captionId_)).Size(kAboutWidth, kAboutHeight);
  tpl.Static(IDC_ABOUT_PRODUCT, LoadString(IDS_ABOUT_PRODUCT), kAboutProductRect);
  tpl.Static(IDC_ABOUT_VERSION, LoadString(IDS_ABOUT_VERSION), kAboutVersionRect);
  tpl.Static(IDC_ABOUT_LINE, LoadString(IDS_ABOUT_LINE), kAboutLineRect);
  tpl.Edit(IDC_ABOUT_TEXT, kAboutTextRect, ES_MULTILINE | ES_READONLY);
  tpl.Button(IDOK, LoadString(IDS_ABOUT_OK), kAboutOkRect, BS_DEFPUSHBUTTON);
}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The template's texts are formats the installation's texts fill; an empty one stays as it is.
  SetWindowText(FormatResource(GetWindowText(), {texts_.title}));
  struct Line {
    int id;
    std::string first, second;
  };
  const Line lines[] = {{IDC_ABOUT_PRODUCT, texts_.companyKey, texts_.displayName},
                        {IDC_ABOUT_VERSION, texts_.versionShort, texts_.langText},
                        {IDC_ABOUT_LINE, texts_.aboutText, texts_.companyKey}};
  for (const Line& line : lines) {
    const std::string format = GetDlgItemText(line.id);
    if (!format.empty()) SetDlgItemText(line.id, FormatResource(format, {line.first, line.second}));
  }
  SetDlgItemText(IDC_ABOUT_TEXT, LoadString(textId_));
  return TRUE;
}

LRESULT CAboutDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Shown, the long text does not appear selected.
  if (message == WM_SHOWWINDOW && wParam != 0)
    if (auto* text = GetDlgItemAs<CEdit>(IDC_ABOUT_TEXT)) text->SetSel(0, 0);
  return CDialog::WindowProc(message, wParam, lParam);
}
