/*
 * Proposes a strategy from the checked direction, the checked volatility view and the days left in
 * the near series. OnInitDialog builds the controls that the template cannot hold, and OnSetActive
 * makes the first proposal. A click on a radio button or on refresh then leads to Compute, which
 * updates the name, picture, list of legs and Finish button together, so they always describe the
 * same proposal.
 */
#include "trade/strategy/StrategySettingPage.h"

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/trade/StrategyPack.h"
#include "ext/trade/SymbolInfoFutOpt.h"
#include "trade/strategy/RuleBase.h"

namespace {

constexpr const char* kSettingLog = "Trade";
// Must agree with the size of m_directionPictures, which the loop in OnInitDialog indexes up to
// this count, and with the run of string and control ids set aside for the directions.
constexpr int kSettingDirectionCount = 5;
constexpr int kSettingPageWidth = 470;
constexpr int kSettingPageHeight = 350;
constexpr int kSettingDirectionLeft = 14;
constexpr int kSettingDirectionPitch = 90;
constexpr int kSettingDirectionPictureSize = 48;
constexpr int kSettingDirectionPictureTop = 28;
const CRect kSettingNameRect(10, 160, 460, 180);
// The picture and the list share their area with the name text below: with legs the first two are
// shown, without legs the name text is. Compute switches them, so the overlap is never visible.
const CRect kSettingPictureRect(10, 186, 214, 339);
const CRect kSettingNameTextRect(10, 186, 460, 206);
const CRect kSettingListRect(224, 186, 460, 339);
const CRect kSettingRefreshPictureRect(352, 126, 376, 150);
const CRect kSettingRefreshRect(380, 126, 460, 150);
constexpr int kSettingLegColumnWidth = 150;
constexpr int kSettingQtyColumnWidth = 50;

CRect SettingDirectionPictureRect(int i) {
  // The extra 18 roughly centres the 48 pixel picture over its radio button, which is 90 - 4 = 86
  // wide. For i = 2 the picture runs from 14 + 180 + 18 = 212 to 260, above a button from 194 to
  // 280.
  const int x = kSettingDirectionLeft + i * kSettingDirectionPitch + 18;
  return CRect(x, kSettingDirectionPictureTop, x + kSettingDirectionPictureSize, kSettingDirectionPictureTop + kSettingDirectionPictureSize);
}

std::string SettingLegName(const CSymbolInfoFutOpt* leg) {
  if (leg == nullptr) return std::string();
  // A leg without a name is listed by its symbol id, so its row is not blank.
  return leg->m_strName.empty() ? leg->m_strSymbolID : leg->m_strName;
}

}  // namespace

C3VStrategySetting::C3VStrategySetting(CRuleBase* rule) : CStrategyWizardPage(IDD_STRATEGY_SETTING, rule) {}

C3VStrategySetting::~C3VStrategySetting() = default;

void C3VStrategySetting::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_SETTING_CAPTION)).Size(kSettingPageWidth, kSettingPageHeight);
  tpl.Static(0, LoadString(IDS_SETTING_DIRECTION_LABEL), CRect(10, 8, 200, 24));
  // One index ties together the radio button, its text and, in OnInitDialog, its picture.
  // GetDirection reads the choice from the same run of buttons, so their order carries meaning.
  for (int i = 0; i < kSettingDirectionCount; ++i) {
    const int x = kSettingDirectionLeft + i * kSettingDirectionPitch;
    tpl.Button(IDC_WIZ_FIRST_RADIO + i, LoadString(IDS_SETTING_FIRST_DIRECTION + static_cast<UINT>(i)),
               CRect(x, 80, x + kSettingDirectionPitch - 4, 100), BS_AUTORADIOBUTTON);
  }
  tpl.Static(0, LoadString(IDS_WIZARD_VOL_LABEL), CRect(10, 108, 200, 124));
  tpl.Button(IDC_SETTING_FIRST_VOL, LoadString(IDS_WIZARD_FIRST_VOL), CRect(14, 128, 170, 148), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_SETTING_FIRST_VOL + 1, LoadString(IDS_WIZARD_FIRST_VOL + 1), CRect(176, 128, 340, 148),
             BS_AUTORADIOBUTTON);
  tpl.Button(IDC_WIZ_REFRESH, LoadString(IDS_WIZARD_REFRESH), kSettingRefreshRect);
  tpl.Static(IDC_WIZ_NAME, std::string(), kSettingNameRect);
  tpl.Static(IDC_WIZ_NAME_TEXT, std::string(), kSettingNameTextRect);
}

BOOL C3VStrategySetting::OnInitDialog() {
  CStrategyWizardPage::OnInitDialog();
  // The tips come first because the rest of the set-up adds tools to them.
  if (!CreateTips()) return FALSE;
  for (int i = 0; i < kSettingDirectionCount; ++i) {
    CStrategyPicture& picture = m_directionPictures[i];
    if (CreatePicture(picture, IDC_SETTING_FIRST_DIRECTION_PICTURE + i, SettingDirectionPictureRect(i)))
      picture.SetPicture(kQuickDirectionBitmap, i);
    if (CWnd* radio = GetDlgItem(IDC_WIZ_FIRST_RADIO + i)) m_tips.AddTool(radio, radio->GetWindowText());
  }
  if (CreatePicture(m_refreshPicture, 0, kSettingRefreshPictureRect)) m_refreshPicture.SetPicture(kRefreshBitmap, 0);
  if (CWnd* refresh = GetDlgItem(IDC_WIZ_REFRESH)) m_tips.AddTool(refresh, refresh->GetWindowText());
  CreatePicture(m_picture, IDC_WIZ_PICTURE, kSettingPictureRect);
  m_tips.AddTool(IDC_WIZ_PICTURE, std::string());
  const int suggested = MarkSuggestedVolView(IDC_SETTING_FIRST_VOL);
  // Any other suggestion leaves both buttons unchecked, and GetVolView then passes on
  // kVolViewNone.
  if (suggested == 0 || suggested == 1) CheckRadio(IDC_SETTING_FIRST_VOL, IDC_SETTING_FIRST_VOL + 1, IDC_SETTING_FIRST_VOL + suggested);
  // The page starts in the state Compute gives a proposal without legs: name text shown, picture
  // and list hidden.
  GetDlgItem(IDC_WIZ_NAME_TEXT)->ShowWindow(SW_SHOW);
  m_picture.ShowWindow(SW_HIDE);
  if (!m_list.Create(LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER, kSettingListRect, this, IDC_WIZ_LIST)) {
    KVLogLine(kSettingLog, KVLOG_FAILURE, "C3VStrategySetting: the list of legs cannot be made");
    return FALSE;
  }
  m_list.InsertColumn(0, LoadString(IDS_WIZARD_LEG_COLUMN), LVCFMT_LEFT, kSettingLegColumnWidth);
  m_list.InsertColumn(1, LoadString(IDS_WIZARD_QTY_COLUMN), LVCFMT_RIGHT, kSettingQtyColumnWidth);
  m_list.ShowWindow(SW_HIDE);
  WatchQuotes();
  if (m_rule != nullptr) m_rule->RefreshQuotes();
  return TRUE;
}

BOOL C3VStrategySetting::OnSetActive() {
  if (CPropertySheet* sheet = GetSheet()) {
    // Finish stays disabled until Compute below finds a proposal with legs. Back is hidden because
    // the wizard has a single page.
    sheet->SetWizardButtons(PSWIZB_DISABLEDFINISH);
    if (CWnd* back = sheet->GetDlgItem(ID_WIZBACK)) back->ShowWindow(SW_HIDE);
    if (CWnd* finish = sheet->GetDlgItem(ID_WIZFINISH)) finish->SetWindowText(LoadString(IDS_WIZARD_FINISH_QUICK));
  }
  // The returned suggestion is not used here, nor on refresh; only OnInitDialog checks a button
  // from it.
  MarkSuggestedVolView(IDC_SETTING_FIRST_VOL);
  Compute();
  return CStrategyWizardPage::OnSetActive();
}

int C3VStrategySetting::GetDirection() const {
  // The last argument is the answer when no button of the run is checked.
  return CheckedRadio(IDC_WIZ_FIRST_RADIO, IDC_WIZ_FIRST_RADIO + kSettingDirectionCount - 1, kNoDirection);
}

int C3VStrategySetting::GetVolView() const {
  return CheckedRadio(IDC_SETTING_FIRST_VOL, IDC_SETTING_FIRST_VOL + 1, kVolViewNone);
}

void C3VStrategySetting::GetSeries(int* series, int* timeClass) const {
  *series = kSeriesNear;
  *timeClass = kTimeClassNone;
  if (m_rule == nullptr) return;
  // The near series stands, without a time class, when there is no rule or its days are unknown.
  // Otherwise the days decide: with a minimum of 5, 4 days left move to the next series and 5 stay
  // on the near one. The time class is then asked for the series chosen, not always for the near
  // one.
  const int days = m_rule->GetRemainDays(kSeriesNear);
  if (days == kMissingDays) return;
  // Too few days left in the near month: the proposal is made on the next one.
  if (days < m_rule->GetMinRemainDays()) *series = kSeriesNext;
  *timeClass = m_rule->GetTimeClass(*series);
}

// Reads all the inputs afresh and redraws the whole result, so callers only have to set the radio
// buttons before the call.
void C3VStrategySetting::Compute() {
  int series = kSeriesNear, timeClass = kTimeClassNone;
  GetSeries(&series, &timeClass);
  const StrategyProposal proposal = ProposeStrategy(m_rule, series, GetDirection(), GetVolView(), timeClass);
  // Emptied before the outcome is known, so a proposal without legs does not keep the rows of the
  // one before.
  m_list.DeleteAllItems();
  const std::string name = LoadString(proposal.name);
  SetDlgItemText(IDC_WIZ_NAME_TEXT, name);
  SetDlgItemText(IDC_WIZ_NAME, name);
  m_picture.SetWindowText(name);
  m_tips.AddTool(&m_picture, name);
  m_picture.SetPicture(proposal.bitmap, proposal.picture);
  // Must come before the pack is read below, since it is the step that takes the proposal over.
  // The rule is used there without a null test, which relies on TRUE being returned only when
  // there is a rule.
  const BOOL legs = TakeProposal(proposal);
  if (legs) {
    const CStrategyPack& pack = m_rule->m_pack;
    for (int i = 0; i < pack.GetCount(); ++i) {
      const int row = m_list.InsertItem(i, SettingLegName(pack.m_arrLegs[static_cast<size_t>(i)]));
      const int side = pack.m_arrSides[static_cast<size_t>(i)];
      // Legs and sides are parallel arrays read by the same index. A bought leg shows 1, a sold
      // one -1, and any other side leaves the cell empty.
      m_list.SetItemText(row, 1, side == kPackSideBuy ? "1" : side == kPackSideSell ? "-1" : "");
    }
  }
  GetDlgItem(IDC_WIZ_NAME_TEXT)->ShowWindow(legs ? SW_HIDE : SW_SHOW);
  m_picture.ShowWindow(legs ? SW_SHOW : SW_HIDE);
  m_list.ShowWindow(legs ? SW_SHOW : SW_HIDE);
  if (CPropertySheet* sheet = GetSheet()) sheet->SetWizardButtons(legs ? PSWIZB_FINISH : PSWIZB_DISABLEDFINISH);
}

BOOL C3VStrategySetting::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == BN_CLICKED) {
    if (id >= IDC_WIZ_FIRST_RADIO && id < IDC_WIZ_FIRST_RADIO + kSettingDirectionCount) {
      // The range limits the clearing to the direction buttons, so the volatility choice stays.
      // The button is checked before Compute runs, because Compute reads the choice back from the
      // buttons.
      CheckRadio(IDC_WIZ_FIRST_RADIO, IDC_WIZ_FIRST_RADIO + kSettingDirectionCount - 1, id);
      Compute();
      return TRUE;
    }
    if (id == IDC_SETTING_FIRST_VOL || id == IDC_SETTING_FIRST_VOL + 1) {
      CheckRadio(IDC_SETTING_FIRST_VOL, IDC_SETTING_FIRST_VOL + 1, id);
      Compute();
      return TRUE;
    }
    if (id == IDC_WIZ_REFRESH) {
      MarkSuggestedVolView(IDC_SETTING_FIRST_VOL);
      Compute();
      return TRUE;
    }
  }
  return CStrategyWizardPage::OnCommand(wParam, lParam);
}
