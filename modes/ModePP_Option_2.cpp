/*
 * Lets the user pick and order the chain's columns, leaving the list handling to
 * COptionColumnLists. OnInitDialog creates the lists before LoadData fills them from the stored
 * field ids, and OnCommand offers each command to them before the base class. SaveData writes the
 * chosen order to the sheet's data, which this page leaves unchanged until then.
 */
#include "modes/ModePP_Option_2.h"

#include <algorithm>

#include "data/StockMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVTitleMgr.h"
#include "modes/ModeConstants.h"
#include "modes/ModeListEntries.h"
#include "modes/ModePS_Option.h"
#include "modes/OptionSheetConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "quote/option/OptionModeData.h"

namespace {

// The page's texts among the option pages' strings (see page 1).
constexpr UINT kOpt2TextPage2 = 21;

std::string Opt2Text(UINT text) { return LoadString(IDS_MODE_OPTION_TEXT_FIRST + text); }

const CRect kOpt2OfferedRect(12, 34, 190, 330);
const CRect kOpt2ChosenRect(258, 34, 420, 330);
const CRect kOpt2UpRect(426, 150, 450, 174);
const CRect kOpt2DownRect(426, 180, 450, 204);

}  // namespace

CModePP_Option_2::CModePP_Option_2() : CModePropertyPage(IDD_MODE_OPTION_2) {}

CModePP_Option_2::~CModePP_Option_2() = default;

COptionModeData* CModePP_Option_2::Data() const {
  auto* sheet = dynamic_cast<CModePS_Option*>(GetSheet());
  return sheet != nullptr ? sheet->GetOptionData() : nullptr;
}

// A missing stock manager or title library gives an empty name too, so callers need no check of
// their own.
std::string CModePP_Option_2::FieldName(UINT field) {
  CKVTitleMgr* titles = g_pStockMgr != nullptr ? g_pStockMgr->GetTitleMgr() : nullptr;
  std::string name;
  if (titles == nullptr || !titles->GetFieldName(static_cast<int>(field), name)) return std::string();
  return name;
}

void CModePP_Option_2::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(Opt2Text(kOpt2TextPage2)).Size(460, 370);
  COptionColumnLists::BuildLabels(tpl, {CRect(12, 10, 190, 30), CRect(258, 10, 420, 30), CRect(), CRect()},
                                  CRect(196, 150, 252, 174), CRect(196, 180, 252, 204));
}

BOOL CModePP_Option_2::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  m_lists.Create(this, {kOpt2OfferedRect, kOpt2ChosenRect, kOpt2UpRect, kOpt2DownRect});
  LoadData();
  return TRUE;
}

void CModePP_Option_2::LoadData() {
  COptionModeData* data = Data();
  if (data == nullptr) return;
  m_titleIds = data->GetTitleIDs();
  m_lists.Load(m_titleIds);
}

BOOL CModePP_Option_2::SaveData() {
  COptionModeData* data = Data();
  // Without a created list window there is no choice to read, so the page refuses before asking
  // the lists for ids.
  if (data == nullptr || GetChosen().GetSafeHwnd() == nullptr) return FALSE;
  const std::vector<UINT> ids = m_lists.ChosenIds();
  if (ids.empty()) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_MODE_NO_COLUMN), MB_OK);
    return FALSE;
  }
  m_titleIds = ids;
  data->SetTitleIDs(ids);
  // Widths saved for the former columns need not fit the new ones, so both grids' widths are
  // emptied whenever a choice is stored, even an unchanged one.
  data->SetCallGridColWidth({});
  data->SetPutGridColWidth({});
  return TRUE;
}

BOOL CModePP_Option_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  return m_lists.OnCommand(wParam) ? TRUE : CModePropertyPage::OnCommand(wParam, lParam);
}
