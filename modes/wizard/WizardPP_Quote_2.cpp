/*
 * Lets the user pick the title, the display switches, the sort mode and the grid size of a quote
 * table. ReadModeData loads the members, InitControls shows them, and OnCommand keeps them current
 * as the user clicks. The chosen title is held as an id in m_titleListID, while the combo's
 * selection index is what the preview, the edit button and TakeSelectedTitle use to fetch the
 * title from the manager. The two spin boxes work differently: their numbers are read when Finish
 * is pressed here and again, straight from the boxes, in WriteModeData.
 */
#include "modes/wizard/WizardPP_Quote_2.h"

#include <memory>
#include <vector>

#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/ListID.h"
#include "modes/ModeConstants.h"
#include "modes/ModePP_Quote_1.h"
#include "modes/QuoteSheetTexts.h"
#include "pages/model/QuoteModeData.h"
#include "platform/ui/DC.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

// The labels are the quote settings page's own, so the step and the sheet name each switch alike.
constexpr int kGridMin = 1;
constexpr int kGridMax = 5;
// A list id of these types lets the table show subtitles: the default list and a user list.
constexpr int kSubTitleListTypes[] = {0, 1};

// Null without a stock manager, so the callers test the result before they use it.
CKVTitleMgr* Titles() { return g_pStockMgr != nullptr ? g_pStockMgr->GetTitleMgr() : nullptr; }

// The title at a position, or null.
std::unique_ptr<CKVTitle> TitleAt(int index) {
  // The title is owned by the returned pointer and deleted with it, so a caller copies out the id
  // or name it wants to keep. An index of -1, which GetCurSel gives when nothing is chosen, ends
  // as null, so a selection can be passed in unchecked.
  CKVTitleMgr* titles = Titles();
  CKVTitle* title = nullptr;
  if (titles == nullptr || index < 0 || !titles->GetTitle(index, &title)) return nullptr;
  return std::unique_ptr<CKVTitle>(title);
}

// The title id the table takes for an id the manager does not know: the default title's (empty without one).
std::string KnownTitleID(const std::string& id) {
  if (g_pStockMgr != nullptr && g_pStockMgr->HasTitle(id)) return id;
  std::string fallback;
  // Cleared after a failed lookup, so that nothing the call may have put in the string gets out.
  if (g_pStockMgr == nullptr || !g_pStockMgr->GetDefaultTitleID(fallback)) fallback.clear();
  return fallback;
}

}  // namespace

CWizardPP_Quote_2::CWizardPP_Quote_2()
    : CWizardStepPage(IDD_WIZARD_QUOTE_2, PM_QUOTE, QuoteWizardStepTexts(), QuoteWizardStepOf(IDD_WIZARD_QUOTE_2), false) {}

void CWizardPP_Quote_2::BuildPage(CDialogTemplate& tpl) {
  BuildWizardStepFrame(tpl, LoadString(IDS_MODE_QUOTE_TEXT_FIRST));
  tpl.Static(0, QuoteText(kTextQuoteTitleList), CRect(8, 14, 80, 34));
  // CBS_SORT is not asked for: the combo's index is used as a position in the title manager, so
  // the entries have to stay in the manager's order.
  tpl.ComboBox(IDC_WIZARD_QUOTE_TITLES, CRect(84, 12, 256, 36), CBS_DROPDOWNLIST);
  tpl.Edit(IDC_WIZARD_QUOTE_FIELDS, CRect(8, 44, 400, 110), ES_READONLY | ES_MULTILINE);
  tpl.CheckBox(IDC_WIZARD_QUOTE_SHOW_HEADER, QuoteText(kTextQuoteHeader), CRect(8, 120, 200, 140));
  tpl.CheckBox(IDC_WIZARD_QUOTE_SHOW_UPDOWN, QuoteText(kTextQuoteUpDown), CRect(204, 120, 400, 140));
  tpl.CheckBox(IDC_WIZARD_QUOTE_SHOW_SUTTLE, QuoteText(kTextQuoteSuttle), CRect(8, 146, 200, 166));
  tpl.CheckBox(IDC_WIZARD_QUOTE_SHOW_CURSOR, QuoteText(kTextQuoteCursor), CRect(204, 146, 400, 166));
  tpl.CheckBox(IDC_WIZARD_QUOTE_SHOW_SUBTITLE, QuoteText(kTextQuoteSubTitle), CRect(8, 178, 200, 198));
  tpl.Button(IDC_WIZARD_QUOTE_SORT_ALL, QuoteText(kTextQuoteSortWhole), CRect(28, 204, 200, 224), BS_AUTORADIOBUTTON);
  tpl.Button(IDC_WIZARD_QUOTE_SORT_PARTIAL, QuoteText(kTextQuoteSortPartial), CRect(204, 204, 400, 224),
             BS_AUTORADIOBUTTON);
  tpl.Static(0, QuoteText(kTextQuoteRows), CRect(8, 240, 110, 260));
  tpl.Static(0, QuoteText(kTextQuoteColumns), CRect(204, 240, 306, 260));
}

BOOL CWizardPP_Quote_2::OnInitDialog() {
  // Left-aligned: each shows its picture with its caption after it, with an edge at rest.
  m_newTitle.Create(QuoteText(kTextQuoteTitleNew), WS_CHILD | WS_VISIBLE | BS_LEFT, CRect(260, 12, 328, 36), this,
                    IDC_WIZARD_QUOTE_TITLE_NEW);
  m_editTitle.Create(QuoteText(kTextQuoteTitleEdit), WS_CHILD | WS_VISIBLE | BS_LEFT, CRect(332, 12, 400, 36), this,
                     IDC_WIZARD_QUOTE_TITLE_EDIT);
  // Without the strip the buttons still work, showing their captions alone.
  if (!m_buttonImages.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CWizardPP_Quote_2::OnInitDialog() picture %u fail", IDB_MODE_BUTTONS);
  m_newTitle.SetIcon(&m_buttonImages, kModeImageNew);
  m_editTitle.SetIcon(&m_buttonImages, kModeImageEdit);
  for (CKVIconButton* button : {&m_newTitle, &m_editTitle}) button->SetXButtonStyle(kXButtonSemiFlat, TRUE);
  // The boxes stand beside the last two labels of BuildPage. Like the buttons above, they have to
  // exist before InitControls, which sets their ranges and values.
  m_rows.Create(WS_CHILD | WS_VISIBLE, CRect(114, 238, 180, 262), this, IDC_WIZARD_QUOTE_ROWS);
  m_columns.Create(WS_CHILD | WS_VISIBLE, CRect(310, 238, 376, 262), this, IDC_WIZARD_QUOTE_COLUMNS);
  return CWizardStepPage::OnInitDialog();
}

void CWizardPP_Quote_2::ReadModeData(CModeData* data) {
  auto* quote = dynamic_cast<CQuoteModeData*>(data);
  if (quote == nullptr) return;
  m_titleListID = quote->GetTitleListID();
  m_showHeader = quote->GetShowHeader();
  m_showUpDownSymbol = quote->GetShowUpDownSymbol();
  m_showSuttle = quote->GetShowSuttle();
  m_showCursor = quote->GetShowCursor();
  m_showSubTitle = quote->GetShowSubTitle();
  m_partialSort = quote->GetPartialSort();
  m_row = quote->GetRow();
  m_column = quote->GetColumn();
}

void CWizardPP_Quote_2::WriteModeData(CModeData* data) {
  auto* quote = dynamic_cast<CQuoteModeData*>(data);
  if (quote == nullptr) return;
  quote->SetTitleListID(m_titleListID);
  quote->SetShowHeader(m_showHeader);
  quote->SetShowUpDownSymbol(m_showUpDownSymbol);
  quote->SetShowSuttle(m_showSuttle);
  quote->SetShowCursor(m_showCursor);
  quote->SetShowSubTitle(m_showSubTitle);
  quote->SetPartialSort(m_partialSort);
  // A number outside 1 to 5 (Finish pressed on another step does not check this one) keeps the stored one.
  if (m_rows.GetSafeHwnd() != nullptr) {
    // Read from the boxes and not from m_row and m_column, which DoDataExchange updates only when
    // Finish is pressed on this step. A row count of 7 fails the test, so the stored count is set
    // again; 5 passes and is stored.
    const int rows = m_rows.GetValue();
    const int columns = m_columns.GetValue();
    quote->SetRow(rows >= kGridMin && rows <= kGridMax ? rows : quote->GetRow());
    quote->SetColumn(columns >= kGridMin && columns <= kGridMax ? columns : quote->GetColumn());
  }
  quote->SetGridsByRow(m_gridsByRow);
}

BOOL CWizardPP_Quote_2::OnWizardFinish() {
  // UpdateData runs DoDataExchange. When a number is refused there, FALSE keeps the wizard open on
  // this step.
  if (!UpdateData(TRUE)) return FALSE;
  return CWizardStepPage::OnWizardFinish();
}

void CWizardPP_Quote_2::DoDataExchange(CDataExchange* dx) {
  // Each check directly follows the exchange of its own box, as MFC requires: it tests the value
  // just moved, and on failure the focus goes back to the control exchanged last.
  DDX_SpinBox(dx, IDC_WIZARD_QUOTE_ROWS, m_rows, kGridMin, kGridMax, 0, m_row);
  DDV_MinMaxSpinBox(dx, IDC_WIZARD_QUOTE_ROWS, m_rows, kGridMin, kGridMax, 0, m_row);
  DDX_SpinBox(dx, IDC_WIZARD_QUOTE_COLUMNS, m_columns, kGridMin, kGridMax, 0, m_column);
  DDV_MinMaxSpinBox(dx, IDC_WIZARD_QUOTE_COLUMNS, m_columns, kGridMin, kGridMax, 0, m_column);
}

// Rebuilds the combo from the manager's titles and chooses the one m_titleListID names. It can
// change that member, since an id the manager does not know is replaced by the default title's, so
// a caller that needs the old id has to save it first, as OnEditTitle does.
void CWizardPP_Quote_2::FillTitleCombo() {
  auto* combo = GetDlgItemAs<CComboBox>(IDC_WIZARD_QUOTE_TITLES);
  CKVTitleMgr* titles = Titles();
  if (combo == nullptr) return;
  m_titleListID = KnownTitleID(m_titleListID);
  combo->ResetContent();
  int found = -1;
  for (int i = 0; titles != nullptr && i < titles->GetCount(); ++i) {
    const std::unique_ptr<CKVTitle> title = TitleAt(i);
    if (title == nullptr) continue;
    const int at = combo->AddString(title->GetName());
    // Of two titles with one id the later one is taken.
    if (title->GetID() == m_titleListID) found = at;
  }
  // A second try for an id that matched no entry, such as an empty one from KnownTitleID. The
  // default title is looked up by id because the combo needs its position, and m_titleListID is
  // set to agree with the entry chosen.
  if (found < 0 && titles != nullptr) {
    const std::unique_ptr<CKVTitle> fallback(titles->GetDefault());
    for (int i = 0; fallback != nullptr && i < combo->GetCount(); ++i) {
      const std::unique_ptr<CKVTitle> title = TitleAt(i);
      if (title != nullptr && title->GetID() == fallback->GetID()) {
        found = i;
        m_titleListID = title->GetID();
        break;
      }
    }
  }
  // With found still at -1 this clears the selection, and the edit button then goes grey.
  combo->SetCurSel(found);
  UpdateEditTitleButton();
}

void CWizardPP_Quote_2::UpdateEditTitleButton() {
  auto* combo = GetDlgItemAs<CComboBox>(IDC_WIZARD_QUOTE_TITLES);
  m_editTitle.EnableWindow(combo != nullptr && combo->GetCurSel() >= 0 && TitleAt(combo->GetCurSel()) != nullptr);
}

void CWizardPP_Quote_2::ShowSubTitleState() {
  SetCheck(IDC_WIZARD_QUOTE_SHOW_SUBTITLE, m_showSubTitle != 0);
  // The step itself holds neither the list nor the number of subtitles, so both come from the copy
  // of the mode data. Without a list the box keeps the enabled state it had; its tick is set
  // either way.
  auto* copy = dynamic_cast<CQuoteModeData*>(GetOwnCopy());
  const CListID* list = copy != nullptr ? copy->GetListID(1) : nullptr;
  if (list == nullptr) return;
  bool listAllows = false;
  for (int type : kSubTitleListTypes) listAllows = listAllows || list->GetType() == type;
  // Both conditions have to hold: with two subtitles but a list of type 2 the box is grey, and so
  // it is with a user list and no subtitle.
  Enable(IDC_WIZARD_QUOTE_SHOW_SUBTITLE, copy->GetSubTitleCnt() >= 1 && listAllows);
}

void CWizardPP_Quote_2::ShowPartialSortState() {
  CheckRadioIn({IDC_WIZARD_QUOTE_SORT_ALL, IDC_WIZARD_QUOTE_SORT_PARTIAL},
               m_partialSort ? IDC_WIZARD_QUOTE_SORT_PARTIAL : IDC_WIZARD_QUOTE_SORT_ALL);
  auto* copy = dynamic_cast<CQuoteModeData*>(GetOwnCopy());
  CWnd* subtitle = GetDlgItem(IDC_WIZARD_QUOTE_SHOW_SUBTITLE);
  // The sort buttons follow the subtitle box, whose enabled state is read from the window itself.
  // ShowSubTitleState therefore has to run first, as it does in InitControls. The current sort
  // choice is shown even while the buttons are grey.
  const BOOL enable = subtitle != nullptr && subtitle->IsWindowEnabled() && m_showSubTitle != 0 && copy != nullptr &&
                      copy->GetSubTitleCnt() > 0;
  Enable(IDC_WIZARD_QUOTE_SORT_ALL, enable);
  Enable(IDC_WIZARD_QUOTE_SORT_PARTIAL, enable);
}

void CWizardPP_Quote_2::ShowFieldPreview() {
  auto* combo = GetDlgItemAs<CComboBox>(IDC_WIZARD_QUOTE_TITLES);
  const std::unique_ptr<CKVTitle> title = combo != nullptr ? TitleAt(combo->GetCurSel()) : nullptr;
  CKVTitleMgr* titles = Titles();
  if (title == nullptr || titles == nullptr) {
    // Emptied so that the fields of an earlier title do not stay on view when none is chosen.
    SetDlgItemText(IDC_WIZARD_QUOTE_FIELDS, std::string());
    return;
  }
  std::vector<std::string> names;
  for (int i = 0; i < title->GetCount(); ++i) {
    KVTitleField field;
    std::string name;
    // A field that cannot be read or has no known name is left out: of five fields with one
    // unknown name, four are shown. The name comes from the first entry of field.fields alone.
    if (title->GetTitleField(i, &field) && titles->GetFieldName(field.fields[0], name)) names.push_back(name);
  }
  // Broken into lines as the settings sheet's preview is.
  CDC dc;
  // A memory DC is enough to measure text and needs no window. No font is selected into it, so the
  // widths are those of its default font.
  dc.CreateCompatibleDC(nullptr);
  const auto width = [&dc](const std::string& text) { return static_cast<int>(dc.GetTextExtent(text).cx); };
  SetDlgItemText(IDC_WIZARD_QUOTE_FIELDS, CModePP_Quote_1::JoinFieldNames(names, kQuoteFieldLineWidth, width));
}

void CWizardPP_Quote_2::InitControls() {
  // The combo comes first because the preview at the end reads its selection.
  FillTitleCombo();
  for (CKVSpinBox* spin : {&m_rows, &m_columns}) {
    // The range goes in before SetValue below, so the boxes already have their limits of 1 and 5
    // when they get their numbers.
    spin->SetRange(kGridMin, kGridMax);
    spin->SetDP(0);
    spin->SetUseInnerMinMax(TRUE);
  }
  m_rows.SetValue(m_row);
  m_columns.SetValue(m_column);
  SetCheck(IDC_WIZARD_QUOTE_SHOW_HEADER, m_showHeader != 0);
  SetCheck(IDC_WIZARD_QUOTE_SHOW_UPDOWN, m_showUpDownSymbol != 0);
  SetCheck(IDC_WIZARD_QUOTE_SHOW_SUTTLE, m_showSuttle != 0);
  SetCheck(IDC_WIZARD_QUOTE_SHOW_CURSOR, m_showCursor != 0);
  ShowSubTitleState();
  ShowPartialSortState();
  ShowFieldPreview();
  CWizardStepPage::InitControls();
}

bool CWizardPP_Quote_2::TakeSelectedTitle() {
  auto* combo = GetDlgItemAs<CComboBox>(IDC_WIZARD_QUOTE_TITLES);
  const std::unique_ptr<CKVTitle> title = combo != nullptr ? TitleAt(combo->GetCurSel()) : nullptr;
  // With nothing chosen m_titleListID keeps its id, and the false result tells OnCommand to leave
  // the button and the preview alone.
  if (title == nullptr) return false;
  m_titleListID = title->GetID();
  return true;
}

void CWizardPP_Quote_2::OnNewTitle() {
  CKVTitleMgr* titles = Titles();
  if (titles == nullptr || !titles->DoTitleNewUI(this)) return;
  FillTitleCombo();
  // A new title is the last one.
  auto* combo = GetDlgItemAs<CComboBox>(IDC_WIZARD_QUOTE_TITLES);
  // FillTitleCombo has chosen the old title again, so the new one is selected here: with four
  // titles before, the combo now holds five and index 4 is taken. SetCurSel sends no
  // CBN_SELCHANGE, so the calls below do what OnCommand does for a choice by the user.
  combo->SetCurSel(combo->GetCount() - 1);
  TakeSelectedTitle();
  UpdateEditTitleButton();
  ShowFieldPreview();
}

void CWizardPP_Quote_2::OnEditTitle() {
  CKVTitleMgr* titles = Titles();
  if (titles == nullptr) return;
  // The dialog is given an id the manager knows, which is the default title's when the stored one
  // is unknown.
  std::string id = KnownTitleID(m_titleListID);
  if (titles->DoTitleEditUI(this, id) == 0) return;
  // The edited title's name is shown again at its place, still chosen.
  auto* combo = GetDlgItemAs<CComboBox>(IDC_WIZARD_QUOTE_TITLES);
  // The place and the id are saved because the refill empties the combo and searches by id. If
  // titles 1 and 3 share an id and 1 was chosen, FillTitleCombo picks 3, and the saved place
  // brings the selection back to 1. When no title is left at that place, the refill's own
  // selection stands.
  const int at = combo->GetCurSel();
  const std::string chosen = m_titleListID;
  FillTitleCombo();
  m_titleListID = chosen;
  if (TitleAt(at) != nullptr) combo->SetCurSel(at);
  UpdateEditTitleButton();
  ShowFieldPreview();
}

BOOL CWizardPP_Quote_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) == CBN_SELCHANGE && id == IDC_WIZARD_QUOTE_TITLES) {
    if (TakeSelectedTitle()) {
      UpdateEditTitleButton();
      ShowFieldPreview();
    }
    return TRUE;
  }
  if (HIWORD(wParam) != BN_CLICKED) return CWizardStepPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_WIZARD_QUOTE_TITLE_NEW:
      OnNewTitle();
      return TRUE;
    case IDC_WIZARD_QUOTE_TITLE_EDIT:
      OnEditTitle();
      return TRUE;
    case IDC_WIZARD_QUOTE_SHOW_HEADER:
      m_showHeader = IsChecked(id);
      return TRUE;
    case IDC_WIZARD_QUOTE_SHOW_UPDOWN:
      m_showUpDownSymbol = IsChecked(id);
      return TRUE;
    case IDC_WIZARD_QUOTE_SHOW_SUTTLE:
      m_showSuttle = IsChecked(id);
      return TRUE;
    case IDC_WIZARD_QUOTE_SHOW_CURSOR:
      m_showCursor = IsChecked(id);
      return TRUE;
    case IDC_WIZARD_QUOTE_SHOW_SUBTITLE:
      m_showSubTitle = IsChecked(id);
      // Only an enabled box can be clicked, so the tick alone decides here. m_partialSort keeps
      // its value while the sort buttons are grey.
      Enable(IDC_WIZARD_QUOTE_SORT_ALL, m_showSubTitle != 0);
      Enable(IDC_WIZARD_QUOTE_SORT_PARTIAL, m_showSubTitle != 0);
      return TRUE;
    case IDC_WIZARD_QUOTE_SORT_ALL:
    case IDC_WIZARD_QUOTE_SORT_PARTIAL:
      // The pair is set before the next line reads it back. After a click on the partial button
      // the first test finds the other one unchecked and the second finds this one checked, so
      // m_partialSort becomes true.
      CheckRadioIn({IDC_WIZARD_QUOTE_SORT_ALL, IDC_WIZARD_QUOTE_SORT_PARTIAL}, id);
      m_partialSort = !IsChecked(IDC_WIZARD_QUOTE_SORT_ALL) && IsChecked(IDC_WIZARD_QUOTE_SORT_PARTIAL);
      return TRUE;
    default:
      return CWizardStepPage::OnCommand(wParam, lParam);
  }
}
