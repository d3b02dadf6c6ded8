/*
 * Runs the wizard page where the user picks a case of the chosen direction and enters its numbers.
 * FillCases lists the cases and selects the first; the list's notification reaches OnCaseSelected,
 * which has LayOutRows place the boxes the case needs and set their starting values. Typing comes
 * back through OnCommand into m_numbers, which Check and OnWizardNext read. Results go to the
 * shared wizard data in OnWizardNext and nowhere else. m_direction and m_case remember what is
 * laid out, so returning to the page with the same direction keeps the user's input.
 */
#include "trade/strategy/TDetailPropertyPage.h"

#include <algorithm>

#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DC.h"
#include "platform/ui/WindowPlacement.h"
#include "trade/strategy/RuleBase.h"
#include "trade/strategy/TrendPropertyPage.h"

namespace {

constexpr const char* kDetailLog = "Trade";
// These bounds serve twice: as the range of the spin boxes, and as the limits of the suggested
// price range in LayOutRows.
constexpr int kDetailNumberLow = 1;
constexpr int kDetailNumberHigh = 99999;
constexpr int kDetailDefaultDays = 5;
constexpr int kDetailRangeHalfWidth = 100;
// The rows: 10 right of and 20 below the anchor's corner, 20 between rows, 5 before a text after a unit.
constexpr int kDetailRowIndent = 10;
constexpr int kDetailRowGap = 20;
constexpr int kDetailAfterUnitGap = 5;
constexpr int kDetailRangeMarkExtra = 10;
constexpr int kDetailSpinMinHeight = 22;
constexpr int kDetailUnitWidth = 24;
constexpr int kDetailListColumnWidth = 300;
const CRect kDetailPictureRect(10, 8, 106, 83);
const CRect kDetailDirectionNameRect(10, 88, 110, 106);
const CRect kDetailCaseLabelRect(120, 8, 540, 26);
const CRect kDetailListRect(120, 28, 540, 180);
const CRect kDetailAnchorRect(120, 186, 540, 204);
const CRect kDetailSingleAnchorRect(10, 112, 540, 130);
// A placeholder for controls whose real place is worked out later by LayOutRows.
const CRect kDetailHidden(0, 0, 10, 10);

CSize DetailTextSize(const std::string& text) {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  // An empty text is measured as one space, so it still has a line's height.
  return dc.GetTextExtent(text.empty() ? std::string(" ") : text);
}

}  // namespace

// The page reads and writes the wizard data through this pointer for as long as it lives, so the
// data must outlive the page.
CTDetailPropertyPage::CTDetailPropertyPage(StrategyWizardData* data, CRuleBase* rule)
    : CStrategyWizardPage(IDD_STRATEGY_DETAIL, rule), m_data(data) {}

CTDetailPropertyPage::~CTDetailPropertyPage() = default;

void CTDetailPropertyPage::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_WIZARD_CAPTION)).Size(kStrategyWizardPageWidth, kStrategyWizardPageHeight);
  tpl.Static(IDC_DETAIL_DIRECTION_NAME, std::string(), kDetailDirectionNameRect);
  tpl.Static(IDC_DETAIL_CASE_LABEL, LoadString(IDS_DETAIL_CASE_LABEL), kDetailCaseLabelRect);
  tpl.Static(IDC_DETAIL_ANCHOR, std::string(), kDetailAnchorRect);
  tpl.Static(IDC_DETAIL_SINGLE_ANCHOR, std::string(), kDetailSingleAnchorRect);
  for (int i = 0; i < 4; ++i) tpl.Static(IDC_DETAIL_FIRST_LABEL + i, std::string(), kDetailHidden);
  for (int i = 0; i < 3; ++i) tpl.Static(IDC_DETAIL_FIRST_UNIT + i, LoadString(IDS_DETAIL_UNIT_POINTS), kDetailHidden);
}

BOOL CTDetailPropertyPage::OnInitDialog() {
  CStrategyWizardPage::OnInitDialog();
  if (!CreateTips()) return FALSE;
  CreatePicture(m_picture, IDC_WIZ_PICTURE, kDetailPictureRect);
  // The boxes have to exist before FillCases runs below, because its first selection already moves
  // and fills them.
  for (int i = 0; i < 3; ++i) {
    if (!m_spins[i].Create(WS_CHILD, kDetailHidden, this, static_cast<UINT>(IDC_DETAIL_FIRST_SPIN + i))) {
      KVLogLine(kDetailLog, KVLOG_FAILURE, "CTDetailPropertyPage: spin box %d cannot be made", i);
      return FALSE;
    }
    m_spins[i].SetRange(kDetailNumberLow, kDetailNumberHigh);
    m_spins[i].SetPos(m_numbers[i]);
  }
  if (!m_list.Create(LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOCOLUMNHEADER | WS_BORDER, kDetailListRect, this,
                     IDC_WIZ_LIST)) {
    KVLogLine(kDetailLog, KVLOG_FAILURE, "CTDetailPropertyPage: the case list cannot be made");
    return FALSE;
  }
  ShowDirection();
  if (!FillCases()) return FALSE;
  // Set after FillCases on purpose: while the first row is being selected the old value still
  // differs from the data's direction, which makes OnCaseSelected lay out the rows.
  m_direction = m_data->direction;
  return TRUE;
}

void CTDetailPropertyPage::ShowDirection() {
  const auto directions = GetDirectionCatalogue();
  // An unknown direction is shown with an empty name and picture 0 of bitmap 0.
  const WizardChoice* direction = FindWizardChoice(directions, m_data->direction);
  const std::string name = direction == nullptr ? std::string() : LoadString(direction->name);
  m_picture.SetWindowText(name);
  m_tips.AddTool(&m_picture, name);
  m_picture.SetPicture(direction == nullptr ? 0 : direction->bitmap, direction == nullptr ? 0 : direction->picture);
  SetDlgItemText(IDC_DETAIL_DIRECTION_NAME, name);
}

BOOL CTDetailPropertyPage::FillCases() {
  GetDlgItem(IDC_DETAIL_CASE_LABEL)->ShowWindow(SW_SHOW);
  m_list.ShowWindow(SW_SHOW);
  m_list.DeleteAllItems();
  const auto cases = GetCaseCatalogue(m_data->direction);
  if (cases.empty()) {
    // Removes the first column until none is left; the next successful fill finds a count of 0 and
    // inserts it again.
    while (m_list.DeleteColumn(0)) {
    }
    KVLogLine(kDetailLog, KVLOG_FAILURE, "CTDetailPropertyPage: direction %d has no cases", m_data->direction);
    return FALSE;
  }
  // The cases' icons: the direction's own strip, a picture per case in catalogue order.
  const StrategyIcon icons = GetStrategyIcon(cases.front().bitmap, 0);
  m_list.SetImageList(icons.images, LVSIL_SMALL);
  if (m_list.GetColumnCount() == 0) m_list.InsertColumn(0, std::string(), LVCFMT_LEFT, kDetailListColumnWidth);
  for (const WizardChoice& c : cases) {
    const int row = m_list.InsertItem(m_list.GetItemCount(), LoadString(c.name), c.picture);
    // The case's id travels with its row, so later code need not assume that row number and id
    // agree.
    m_list.SetItemData(row, static_cast<DWORD_PTR>(c.id));
  }
  // This selection is what starts the layout, by way of OnNotify. The row's data must be set by
  // now, as OnCaseSelected reads it.
  m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  // With a single case there is nothing to choose, so the list is hidden. Its row stays selected,
  // and SelectedCase still finds it.
  if (cases.size() == 1) {
    GetDlgItem(IDC_DETAIL_CASE_LABEL)->ShowWindow(SW_HIDE);
    m_list.ShowWindow(SW_HIDE);
  }
  return TRUE;
}

BOOL CTDetailPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->idFrom == static_cast<UINT_PTR>(IDC_WIZ_LIST) && header->code == LVN_ITEMCHANGED) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
    // A change of selection reports the row that loses it as well as the one that gains it, and
    // focus changes arrive here too. Just the step from unselected to selected counts.
    if ((change->uChanged & LVIF_STATE) != 0 && (change->uNewState & LVIS_SELECTED) != 0 &&
        (change->uOldState & LVIS_SELECTED) == 0)
      OnCaseSelected(change->iItem);
    return TRUE;
  }
  return CStrategyWizardPage::OnNotify(wParam, lParam, result);
}

void CTDetailPropertyPage::OnCaseSelected(int item) {
  // An emptied box gets its last valid number back before the layout changes. Hidden boxes are
  // included, since Check refuses to pass while one of the three is empty.
  for (int i = 0; i < 3; ++i)
    if (Spin(i).GetEdit()->GetText().empty()) Spin(i).GetEdit()->SetText(StrFormat("%d", m_numbers[i]));
  const int caseId = static_cast<int>(m_list.GetItemData(item));
  // Selecting the case already shown skips the layout, which would overwrite the typed numbers
  // with starting values.
  if (m_data->direction != m_direction || caseId != m_case) LayOutRows(m_data->direction, caseId);
  m_case = caseId;
}

// Sizes the label to its text and returns its right edge, from which the caller places the next
// control. Text 40 wide at x 130 with 10 extra returns 180.
int CTDetailPropertyPage::PlaceLabel(int id, const std::string& text, CPoint at, int extraWidth) {
  CWnd* label = GetDlgItem(id);
  const CSize size = DetailTextSize(text);
  label->SetWindowText(text);
  label->MoveWindow(CRect(at.x, at.y, at.x + size.cx + extraWidth, at.y + size.cy));
  label->ShowWindow(SW_SHOW);
  return at.x + size.cx + extraWidth;
}

// Hides everything, then places one row per parameter of the case. Box 0 serves a price or a
// number of days, boxes 1 and 2 a range, so a case can have one row of each sort at most: a second
// would move the same controls.
void CTDetailPropertyPage::LayOutRows(int direction, int caseId) {
  const std::vector<int> kinds = GetCaseParameters(direction, caseId);
  for (int i = 0; i < 3; ++i) {
    Spin(i).ShowWindow(SW_HIDE);
    GetDlgItem(IDC_DETAIL_FIRST_UNIT + i)->ShowWindow(SW_HIDE);
  }
  for (int i = 0; i < 4; ++i) GetDlgItem(IDC_DETAIL_FIRST_LABEL + i)->ShowWindow(SW_HIDE);
  GetDlgItem(IDC_DETAIL_ANCHOR)->ShowWindow(SW_HIDE);
  GetDlgItem(IDC_DETAIL_SINGLE_ANCHOR)->ShowWindow(SW_HIDE);
  if (kinds.empty()) return;
  CWnd* anchor = GetDlgItem(GetCaseCatalogue(direction).size() == 1 ? IDC_DETAIL_SINGLE_ANCHOR : IDC_DETAIL_ANCHOR);
  anchor->ShowWindow(SW_SHOW);
  CRect anchorRect;
  anchor->GetWindowRect(&anchorRect);
  // The window rectangle is in screen coordinates, while the controls are moved in the page's own.
  ScreenToClient(GetSafeHwnd(), &anchorRect);
  const int left = anchorRect.left + kDetailRowIndent;
  // With the anchor's corner at (120, 186) the first row starts at (130, 206); if that row is 22
  // high, the next starts at 206 + 22 + 20 = 248.
  int top = anchorRect.top + kDetailRowGap;

  // The numbers a row starts from: the underlying's price, a range about the at-the-money strike.
  const double p = m_rule == nullptr ? kMissingPrice : m_rule->GetUnderlyingPrice();
  // The fraction is cut off, so 8123.7 becomes 8123; a missing price becomes 1, the lowest number
  // a box takes.
  const int price = p == kMissingPrice ? 1 : static_cast<int>(p);
  const double a = m_rule == nullptr ? kMissingPrice : m_rule->GetAtmStrike(kSeriesNear);
  // A strike of 8100 gives 8000 to 8200. One of 50 gives 1 to 150, as the lower end is held at the
  // boxes' minimum. Without a strike the range is 1 to 99999.
  const int low = a == kMissingPrice ? kDetailNumberLow : std::max(kDetailNumberLow, static_cast<int>(a) - kDetailRangeHalfWidth);
  const int high = a == kMissingPrice ? kDetailNumberHigh : std::min(kDetailNumberHigh, static_cast<int>(a) + kDetailRangeHalfWidth);
  // Wide enough for the largest number the boxes allow, with the arrows and some margin; a larger
  // upper bound would need a longer sample text.
  const int spinWidth = DetailTextSize("99999").cx + CKVSpinBox::kArrowWidth + 8;

  // Places a box with its unit text and returns the unit's right edge: a box 60 wide at x 130 has
  // its unit from 192 to 216.
  auto placeSpin = [&](int index, int x, int y, int height) {
    Spin(index).MoveWindow(CRect(x, y, x + spinWidth, y + height));
    Spin(index).ShowWindow(SW_SHOW);
    CWnd* unit = GetDlgItem(IDC_DETAIL_FIRST_UNIT + index);
    const int unitLeft = x + spinWidth + 2;
    unit->MoveWindow(CRect(unitLeft, y + 2, unitLeft + kDetailUnitWidth, y + height));
    unit->ShowWindow(SW_SHOW);
    return unitLeft + kDetailUnitWidth;
  };
  for (int kind : kinds) {
    const std::string text = LoadString(IDS_DETAIL_FIRST_ROW + static_cast<UINT>(kind));
    const size_t mark = text.find("%d");
    // The number's place in the text decides where the box goes, so days and range rows cannot be
    // laid out without it. A price row can: its whole text then stands before the box.
    if ((kind == kParamDays || kind == kParamRange) && mark == std::string::npos) {
      KVLogLine(kDetailLog, KVLOG_FAILURE, "CTDetailPropertyPage: row text %s has no number", text.c_str());
      return;
    }
    const std::string before = mark == std::string::npos ? text : text.substr(0, mark);
    const int height = std::max(DetailTextSize(before).cy, kDetailSpinMinHeight);
    if (kind == kParamRange) {
      int x = PlaceLabel(IDC_DETAIL_FIRST_LABEL + 2, before, CPoint(left, top));
      x = placeSpin(1, x, top, height);
      // Exactly one char after the placeholder is used as the sign between the two boxes; the rest
      // of the row's text is not shown.
      const std::string between = text.substr(mark + 2, 1);
      x = PlaceLabel(IDC_DETAIL_FIRST_LABEL + 3, between, CPoint(x + 2, top), kDetailRangeMarkExtra);
      placeSpin(2, x, top, height);
      m_numbers[1] = low;
      m_numbers[2] = high;
      Spin(1).SetPos(low);
      Spin(2).SetPos(high);
    } else {
      const int x = PlaceLabel(IDC_DETAIL_FIRST_LABEL, before, CPoint(left, top));
      // Unit 0 is shared by days and prices, so its text is set anew for each such row. The
      // range's units keep the points text from BuildPage.
      GetDlgItem(IDC_DETAIL_FIRST_UNIT)
          ->SetWindowText(LoadString(kind == kParamDays ? IDS_DETAIL_UNIT_DAYS : IDS_DETAIL_UNIT_POINTS));
      const int unitRight = placeSpin(0, x, top, height);
      if (kind == kParamDays) PlaceLabel(IDC_DETAIL_FIRST_LABEL + 1, text.substr(mark + 2), CPoint(unitRight + kDetailAfterUnitGap, top));
      // The stored number and the box are set together, because Check and OnWizardNext read
      // m_numbers and not the boxes' values.
      m_numbers[0] = kind == kParamDays ? kDetailDefaultDays : price;
      Spin(0).SetPos(m_numbers[0]);
    }
    top += height + kDetailRowGap;
  }
}

BOOL CTDetailPropertyPage::OnSetActive() {
  // Refilled just when the direction chosen earlier has changed; otherwise the case and the typed
  // numbers stay.
  if (m_data->direction != m_direction) {
    ShowDirection();
    if (!FillCases()) return FALSE;
    // As in OnInitDialog, this follows FillCases so that the first selection is seen as a new
    // direction. After a failure the old value stays, and the next activation tries again.
    m_direction = m_data->direction;
  }
  if (CPropertySheet* sheet = GetSheet()) sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
  return CStrategyWizardPage::OnSetActive();
}

BOOL CTDetailPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == EN_CHANGE && id >= IDC_DETAIL_FIRST_SPIN && id < IDC_DETAIL_FIRST_SPIN + 3) {
    BOOL valid = FALSE;
    const int value = Spin(id - IDC_DETAIL_FIRST_SPIN).GetPos(&valid);
    // Text that is not a valid number leaves the last good one in place, which is what
    // OnCaseSelected puts back into an empty box.
    if (valid) m_numbers[id - IDC_DETAIL_FIRST_SPIN] = value;
    if (CPropertySheet* sheet = GetSheet()) sheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    return TRUE;
  }
  return CStrategyWizardPage::OnCommand(wParam, lParam);
}

// Sets box to the one that should get the focus. Empty boxes are looked for first, in all three
// whether shown or not; the numbers are then judged by the parameters of the current case alone.
DetailCheck CTDetailPropertyPage::Check(int* box) const {
  for (int i = 0; i < 3; ++i)
    if (m_spins[i].GetEdit() == nullptr || m_spins[i].GetEdit()->GetText().empty()) {
      *box = i;
      return DetailCheck::EmptyBox;
    }
  *box = 0;
  for (int kind : GetCaseParameters(m_data->direction, m_case)) {
    if (kind == kParamDays) {
      // Zero days pass here, while a price of 0 is refused below.
      if (m_numbers[0] < 0) return DetailCheck::InvalidNumber;
    } else if (kind == kParamRange) {
      *box = 1;
      if (m_numbers[1] <= 0 || m_numbers[2] < 0) return DetailCheck::InvalidNumber;
      // Equal ends pass. A lower end of 5 with an upper end of 0 is reported here as inverted,
      // since the test above refuses just a negative upper end.
      if (m_numbers[2] < m_numbers[1]) return DetailCheck::InvertedRange;
    } else if (m_numbers[0] <= 0) {
      return DetailCheck::InvalidNumber;
    }
  }
  return DetailCheck::Passed;
}

// An invalid number has no message of its own here; both callers let that result through without
// coming to this method.
void CTDetailPropertyPage::ShowFailure(DetailCheck check, int box) {
  if (check == DetailCheck::EmptyBox)
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_WIZARD_EMPTY_BOX), MB_OK);
  else if (check == DetailCheck::InvertedRange)
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_WIZARD_INVERTED_RANGE), MB_OK);
  if (CEdit* edit = Spin(box).GetEdit()) GotoDlgCtrl(edit);
}

LRESULT CTDetailPropertyPage::OnWizardBack() {
  int box = 0;
  const DetailCheck check = Check(&box);
  // 0 lets the sheet go back and -1 keeps the page. Numbers out of range do not hold the user
  // here, but an empty box or an inverted range does.
  if (check == DetailCheck::Passed || check == DetailCheck::InvalidNumber) return 0;
  ShowFailure(check, box);
  return -1;
}

// Returns the id stored with the selected row, not the row's number; -1 when no row is selected.
int CTDetailPropertyPage::SelectedCase() const {
  const int item = m_list.GetNextItem(-1, LVNI_SELECTED);
  return item < 0 ? -1 : static_cast<int>(m_list.GetItemData(item));
}

LRESULT CTDetailPropertyPage::OnWizardNext() {
  int box = 0;
  const DetailCheck check = Check(&box);
  // An invalid number passes here: the boxes' own range holds when the page is left.
  if (check == DetailCheck::EmptyBox || check == DetailCheck::InvertedRange) {
    ShowFailure(check, box);
    return -1;
  }
  const double p = m_rule == nullptr ? kMissingPrice : m_rule->GetUnderlyingPrice();
  // Cut to a whole number as in LayOutRows, so the price suggested there is equal to this one
  // while the quote stands still, and passes both tests below.
  const int price = p == kMissingPrice ? 1 : static_cast<int>(p);
  const int d = m_data->direction;
  // A target on the wrong side of the underlying's price for its case.
  UINT wrongSide = 0;
  // With a price of 8123, a target of 8200 is refused for these two pairs and 8123 itself passes;
  // the next line mirrors this for targets below the price.
  if (((d == 0 && m_case == 4) || (d == 4 && m_case == 0)) && m_numbers[0] > price) wrongSide = IDS_WIZARD_TARGET_ABOVE;
  if (((d == 4 && m_case == 1) || (d == 1 && m_case == 4)) && m_numbers[0] < price) wrongSide = IDS_WIZARD_TARGET_BELOW;
  if (wrongSide != 0) {
    // The string is used as a format with the whole-number price as its argument, so its
    // placeholder must be one for an int.
    kvShowMessageStr(GetSafeHwnd(), StrFormat(LoadString(wrongSide).c_str(), price), MB_OK);
    if (CEdit* edit = Spin(0).GetEdit()) GotoDlgCtrl(edit);
    return -1;
  }
  const int selected = SelectedCase();
  if (selected < 0) return -1;
  // Written after the last check, so a refused Next leaves the shared data as it was.
  m_data->caseId = selected;
  // Box 0 goes into both the target price and the days, as it can hold either; the case id tells
  // which of the two is meant.
  m_data->targetPrice = m_numbers[0];
  m_data->days = m_numbers[0];
  m_data->rangeLow = m_numbers[1];
  m_data->rangeHigh = m_numbers[2];
  return 0;
}
