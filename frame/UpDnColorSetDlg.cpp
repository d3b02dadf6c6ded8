#include "frame/UpDnColorSetDlg.h"

#include "controls/ColorListCtrl.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/ui/MyXTColorPopup.h"
#include "ext/ui/UiConstants.h"
#include "platform/ui/DlgConstants.h"

namespace {

constexpr COLORREF kUdRed = RGB(255, 0, 0);
constexpr COLORREF kUdGreen = RGB(0, 255, 0);
// The pop-up's default row.
constexpr COLORREF kUdPopupDefault = RGB(255, 255, 255);
// The pop-up offers the first palette.
constexpr int kUdPopupPalette = 0;
constexpr char kUdTextCaption[] = "漲跌顏色";
constexpr char kUdTextRedUp[] = "紅漲綠跌";
constexpr char kUdTextGreenUp[] = "綠漲紅跌";
constexpr char kUdTextOwn[] = "自訂顏色";
constexpr char kUdTextUp[] = "上漲：";
constexpr char kUdTextDown[] = "下跌：";
constexpr char kUdTextOK[] = "確定";
constexpr char kUdTextCancel[] = "取消";
constexpr int kUdWidth = 300;
constexpr int kUdHeight = 210;

}  // namespace

CUpDnColorSetDlg::CUpDnColorSetDlg(CWnd* parent)
    : CDialog(kTemplateId, parent), m_up(kUdRed), m_down(kUdGreen), m_upBox(kUdRed), m_downBox(kUdGreen) {}

CUpDnColorSetDlg::~CUpDnColorSetDlg() = default;

BOOL CUpDnColorSetDlg::SetFieldTable(int count, const FieldColorItem* entries) {
  if (count <= 0 || entries == nullptr) return FALSE;
  m_fields.assign(entries, entries + count);
  return TRUE;
}

BOOL CUpDnColorSetDlg::SetPalette(int index, int count, const COLORREF* colors, int extra) {
  if (index < 0 || index >= kPaletteCount || count <= 0 || colors == nullptr) return FALSE;
  m_palettes[static_cast<size_t>(index)] = ColorChoiceList(count, colors, extra);
  return TRUE;
}

void CUpDnColorSetDlg::GetColorTexts(std::string& up, std::string& down) const {
  up = CColorListCtrl::HexColorText(m_up);
  down = CColorListCtrl::HexColorText(m_down);
}

void CUpDnColorSetDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(kUdTextCaption).Size(kUdWidth, kUdHeight);
  tpl.Button(kRedUpId, kUdTextRedUp, CRect(16, 12, 200, 34), BS_AUTORADIOBUTTON);
  tpl.Button(kGreenUpId, kUdTextGreenUp, CRect(16, 38, 200, 60), BS_AUTORADIOBUTTON);
  tpl.Button(kOwnColorsId, kUdTextOwn, CRect(16, 64, 200, 86), BS_AUTORADIOBUTTON);
  tpl.Static(-1, kUdTextUp, CRect(36, 96, 96, 118));
  tpl.Static(-1, kUdTextDown, CRect(36, 126, 96, 148));
  tpl.Button(IDOK, kUdTextOK, CRect(120, 170, 200, 198), BS_DEFPUSHBUTTON);
  tpl.Button(IDCANCEL, kUdTextCancel, CRect(208, 170, 288, 198));
}

BOOL CUpDnColorSetDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_upBox.Create(CRect(100, 94, 200, 118), this, kUpBoxId);
  m_downBox.Create(CRect(100, 124, 200, 148), this, kDownBoxId);
  CheckSchemeRadio(m_scheme == kSchemeGreenUp ? kGreenUpId : m_scheme == kSchemeOwn ? kOwnColorsId : kRedUpId);
  return TRUE;
}

void CUpDnColorSetDlg::CheckSchemeRadio(int checked) {
  for (int radio : {kRedUpId, kGreenUpId, kOwnColorsId}) CheckDlgButton(radio, radio == checked ? BST_CHECKED : BST_UNCHECKED);
}

void CUpDnColorSetDlg::ChooseScheme(int radio) {
  m_scheme = radio - kRedUpId;
  // The three choices are one group: the one clicked is the one checked.
  CheckSchemeRadio(radio);
  if (radio == kRedUpId) {
    m_upBox.SetColor(kUdRed);
    m_downBox.SetColor(kUdGreen);
  } else if (radio == kGreenUpId) {
    m_upBox.SetColor(kUdGreen);
    m_downBox.SetColor(kUdRed);
  }
}

void CUpDnColorSetDlg::OpenPopup(int box) {
  CSelectColorComboBox& shown = box == kUpBoxId ? m_upBox : m_downBox;
  m_popupBox = box;
  const ColorChoiceList& palette = m_palettes[kUdPopupPalette];
  CRect rect;
  shown.GetWindowRect(&rect);
  rect.DeflateRect(1, 1);
  auto popup = std::make_unique<CMyXTColorPopup>();
  if (!popup->Create(rect, this, palette.GetCount(), palette.GetColors(), shown.GetColor(), kUdPopupDefault, 0)) {
    // The opener handed no palette: there is nothing to choose from.
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CUpDnColorSetDlg::OpenPopup no colours to offer for box %d", box);
    m_popupBox = -1;
    return;
  }
  m_popup = std::move(popup);
}

void CUpDnColorSetDlg::TellParent(WORD code) {
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), code),
                        reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

BOOL CUpDnColorSetDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  if ((id == kRedUpId || id == kGreenUpId || id == kOwnColorsId) && code == BN_CLICKED) {
    ChooseScheme(id);
    return TRUE;
  }
  if ((id == kUpBoxId || id == kDownBoxId) && code == CBN_DROPDOWN) {
    OpenPopup(id);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

LRESULT CUpDnColorSetDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_XTCOLORPOPUP_SELENDOK) {
    const COLORREF color = static_cast<COLORREF>(wParam);
    if (m_popupBox == kUpBoxId) {
      m_up = color;
      m_upBox.SetColor(color);
    } else if (m_popupBox == kDownBoxId) {
      m_down = color;
      m_downBox.SetColor(color);
    }
    TellParent(kColorChosen);
    return 0;
  }
  if (message == WM_XTCOLORPOPUP_SELENDCANCEL) {
    TellParent(kPopupClosed);
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}

void CUpDnColorSetDlg::OnOK() {
  if (m_scheme == kSchemeRedUp) {
    m_up = kUdRed;
    m_down = kUdGreen;
  } else if (m_scheme == kSchemeGreenUp) {
    m_up = kUdGreen;
    m_down = kUdRed;
  } else {
    m_up = m_upBox.GetColor();
    m_down = m_downBox.GetColor();
  }
  CDialog::OnOK();
}
