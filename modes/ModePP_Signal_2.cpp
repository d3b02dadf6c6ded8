/*
 * Builds alert records from the symbol list manager's groups and moves pointers to them between an
 * offered and a chosen list. LoadData rebuilds the records, fills the chosen list from the sheet's
 * copy of the pane data and only then the offered one, which leaves out what is chosen. List
 * entries do not own their records: m_categories and m_unlisted do, so both lists must be emptied
 * before either is cleared. Add, remove and move change just the lists; SaveData reads ids and
 * ticks back into the copy.
 */
#include "modes/ModePP_Signal_2.h"

#include <algorithm>

#include "alerts/SignalModeData.h"
#include "data/StockMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "modes/ModeConstants.h"
#include "modes/ModeListEntries.h"
#include "modes/ModePS_Signal.h"
#include "modes/ModeUserFeatures.h"
#include "modes/SignalSheetConstants.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace {

// The page's texts among the signal texts.
constexpr UINT kSig2TextPage = 40;
constexpr UINT kSig2TextCategory = 41;
constexpr UINT kSig2TextOffered = 42;
constexpr UINT kSig2TextChosen = 43;
constexpr UINT kSig2TextAdd = 44;
constexpr UINT kSig2TextRemove = 45;

// The page's numbers are offsets from the first signal text: kSig2TextAdd loads
// IDS_MODE_SIGNAL_TEXT_FIRST + 44.
std::string Sig2Text(UINT text) { return LoadString(IDS_MODE_SIGNAL_TEXT_FIRST + text); }

// The login value that lists the user's features.

const CRect kSig2OfferedRect(12, 70, 200, 330);
const CRect kSig2ChosenRect(266, 70, 430, 330);
const CRect kSig2UpRect(436, 160, 460, 184);
const CRect kSig2DownRect(436, 190, 460, 214);

// Shanghai and Shenzhen share one suffix; any other mark outside these four gives an empty string,
// so ChosenText shows the bare name.
std::string MarketSuffix(int market) {
  if (market == kSignalMarketTaiwan) return LoadString(IDS_SIGNAL_SUFFIX_TAIWAN);
  if (market == kSignalMarketHongKong) return LoadString(IDS_SIGNAL_SUFFIX_HONGKONG);
  if (market == kSignalMarketShanghai || market == kSignalMarketShenzhen) return LoadString(IDS_SIGNAL_SUFFIX_CHINA);
  return std::string();
}

// Item data holds a record's address without owning it; item data of 0 comes back as null.
const SignalAlertRecord* RecordOf(UINT_PTR data) { return reinterpret_cast<const SignalAlertRecord*>(data); }

}  // namespace

CModePP_Signal_2::CModePP_Signal_2() : CModePropertyPage(IDD_MODE_SIGNAL_2) {}

CModePP_Signal_2::~CModePP_Signal_2() = default;

CSignalModeData* CModePP_Signal_2::Data() const { return SignalCopyOf(this); }

// The first market text found anywhere in the name wins. Mainland China is returned as Shanghai,
// never as Shenzhen.
int CModePP_Signal_2::MarketOfName(const std::string& name) {
  if (name.find(LoadString(IDS_SIGNAL_MARKET_NAME_TAIWAN)) != std::string::npos) return kSignalMarketTaiwan;
  if (name.find(LoadString(IDS_SIGNAL_MARKET_NAME_HONGKONG)) != std::string::npos) return kSignalMarketHongKong;
  if (name.find(LoadString(IDS_SIGNAL_MARKET_NAME_CHINA)) != std::string::npos) return kSignalMarketShanghai;
  return -1;
}

void CModePP_Signal_2::BuildPage(CDialogTemplate& tpl) {
  tpl.Caption(Sig2Text(kSig2TextPage)).Size(470, 350);
  tpl.Static(0, Sig2Text(kSig2TextCategory), CRect(12, 14, 60, 34));
  tpl.ComboBox(IDC_SIG2_CATEGORY, CRect(62, 10, 200, 34));
  tpl.ComboBox(IDC_SIG2_SUBCATEGORY, CRect(206, 10, 400, 34));
  tpl.Static(0, Sig2Text(kSig2TextOffered), CRect(12, 48, 200, 68));
  tpl.Static(0, Sig2Text(kSig2TextChosen), CRect(266, 48, 460, 68));
  tpl.Button(IDC_SIG2_ADD, Sig2Text(kSig2TextAdd), CRect(206, 160, 260, 184));
  tpl.Button(IDC_SIG2_REMOVE, Sig2Text(kSig2TextRemove), CRect(206, 190, 260, 214));
}

BOOL CModePP_Signal_2::OnInitDialog() {
  CModePropertyPage::OnInitDialog();
  m_offered.CreateListBox(this, IDC_SIG2_OFFERED, kSig2OfferedRect, LBS_OWNERDRAWVARIABLE);
  m_chosen.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED, kSig2ChosenRect, this, IDC_SIG2_CHOSEN);
  m_move.Create(this, IDC_SIG2_UP, kSig2UpRect, IDC_SIG2_DOWN, kSig2DownRect);
  // Fills the lists and sets the move buttons, so it has to follow the three creations above.
  LoadData();
  return TRUE;
}

void CModePP_Signal_2::OnDestroy() {
  // The lists' entries point at the records: they go first.
  m_offered.ResetContent();
  m_chosen.ResetContent();
  m_categories.clear();
  m_unlisted.clear();
  CModePropertyPage::OnDestroy();
}

// The categories: every top-level group of the market's signals, then of the broker's where the login has the
// feature. A category's sub-groups list alert ids; the alerts of a category with a market are the definitions
// its sub-groups hold, each once.
void CModePP_Signal_2::BuildCategories() {
  // Destroys the records of the previous build, so the caller must have emptied both lists first,
  // as LoadData does.
  m_categories.clear();
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  // With no list manager the categories stay empty, and LoadData then keeps the selected alerts
  // through m_unlisted.
  if (lists == nullptr) return;
  std::vector<int> types = {kSignalGroupType};
  if (ModeUserHasFeature(kQuoteFeatureSecondAlerts)) types.push_back(kSignalBrokerGroupType);
  for (int type : types) {
    for (int g = 0; g < lists->GetGroupCount(type); ++g) {
      Category category;
      category.groupType = type;
      if (!lists->GetGroupInfo(type, g, category.name)) continue;
      category.market = MarketOfName(category.name);
      for (const std::string& sub : lists->GetSubGroups(type, category.name)) {
        // Name and id list are added together, before the handle is looked up, so that
        // subGroups[i] and subSymbols[i] stay a pair. A sub-group without a handle keeps an empty
        // id list.
        category.subGroups.push_back(sub);
        category.subSymbols.emplace_back();
        int handle = 0;
        if (!lists->GetGroupHandle(type, category.name + "," + sub, handle, 0)) continue;
        for (int s = 0; s < lists->GetGroupSymbolCount(handle); ++s) {
          SymbolRecord symbol;
          if (!lists->GetGroupSymbolInfo(handle, s, symbol)) continue;
          category.subSymbols.back().push_back(symbol.GetID());
          // Without a market the ids are recorded but no definition is made, so FillOffered shows
          // nothing for such a category.
          if (category.market < 0) continue;
          // An alert in two sub-groups of the category stands in both id lists but gets one
          // record, made from its first occurrence.
          const bool known = std::any_of(category.definitions.begin(), category.definitions.end(),
                                         [&symbol](const auto& d) { return d->id == symbol.GetID(); });
          if (known) continue;
          // Held by pointer so that the address given to the lists stays valid when definitions
          // grows or the category is moved into m_categories.
          auto record = std::make_unique<SignalAlertRecord>();
          record->mark = static_cast<std::int16_t>(category.market);
          record->id = symbol.GetID();
          record->name = symbol.GetName().empty() ? symbol.GetID() : symbol.GetName();
          // FillOffered walks levels 0 to kSignalAlertLevels - 1, so a level outside them would
          // never be offered; a kind of 5 becomes 2.
          record->level = std::clamp<int>(symbol.kind, 0, kSignalAlertLevels - 1);
          category.definitions.push_back(std::move(record));
        }
      }
      m_categories.push_back(std::move(category));
    }
  }
}

// Compares ids, not addresses: two categories each make their own record for an alert they share,
// and choosing one must hide the other.
bool CModePP_Signal_2::IsChosen(const std::string& id) const {
  for (int i = 0; i < m_chosen.GetCount(); ++i)
    if (const SignalAlertRecord* record = RecordOf(m_chosen.GetItemData(i)); record != nullptr && record->id == id)
      return true;
  return false;
}

std::string CModePP_Signal_2::ChosenText(const SignalAlertRecord& record) const {
  return record.name + MarketSuffix(record.mark);
}

// Selects the first sub-category, or none if there is none. The offered list is left alone, so
// callers run FillOffered afterwards.
void CModePP_Signal_2::FillSubCategories() {
  auto* categories = GetDlgItemAs<CComboBox>(IDC_SIG2_CATEGORY);
  auto* subCategories = GetDlgItemAs<CComboBox>(IDC_SIG2_SUBCATEGORY);
  if (categories == nullptr || subCategories == nullptr) return;
  subCategories->ResetContent();
  const int category = categories->GetCurSel();
  if (category < 0 || category >= static_cast<int>(m_categories.size())) return;
  for (const std::string& sub : m_categories[static_cast<size_t>(category)].subGroups) subCategories->AddString(sub);
  subCategories->SetCurSel(subCategories->GetCount() > 0 ? 0 : -1);
}

// The combo boxes' positions index m_categories and subSymbols directly, so both boxes must keep
// the order in which their names were added.
void CModePP_Signal_2::FillOffered() {
  m_offered.ResetContent();
  auto* categories = GetDlgItemAs<CComboBox>(IDC_SIG2_CATEGORY);
  auto* subCategories = GetDlgItemAs<CComboBox>(IDC_SIG2_SUBCATEGORY);
  const int category = categories != nullptr ? categories->GetCurSel() : -1;
  const int sub = subCategories != nullptr ? subCategories->GetCurSel() : -1;
  if (category < 0 || category >= static_cast<int>(m_categories.size())) return;
  const Category& shown = m_categories[static_cast<size_t>(category)];
  if (sub < 0 || sub >= static_cast<int>(shown.subSymbols.size())) return;
  const std::vector<std::string>& ids = shown.subSymbols[static_cast<size_t>(sub)];
  // One pass per level adds lower levels first and keeps definition order within a level: levels
  // 2, 0, 1, 0 are added as second, fourth, third, first.
  for (int level = 0; level < kSignalAlertLevels; ++level)
    for (const auto& definition : shown.definitions) {
      if (definition->level != level || std::find(ids.begin(), ids.end(), definition->id) == ids.end()) continue;
      if (IsChosen(definition->id)) continue;
      m_offered.SetItemData(m_offered.AddString(definition->name), reinterpret_cast<UINT_PTR>(definition.get()));
    }
  m_offered.SetCurSel(m_offered.GetCount() > 0 ? 0 : -1);
}

void CModePP_Signal_2::LoadData() {
  CSignalModeData* data = Data();
  auto* categories = GetDlgItemAs<CComboBox>(IDC_SIG2_CATEGORY);
  if (data == nullptr || categories == nullptr) return;
  m_offered.ResetContent();
  m_chosen.ResetContent();
  m_unlisted.clear();
  BuildCategories();
  categories->ResetContent();
  for (const Category& category : m_categories) categories->AddString(category.name);
  categories->SetCurSel(categories->GetCount() > 0 ? 0 : -1);
  FillSubCategories();
  const std::vector<std::string>& active = data->GetAlertIDs();
  // Rows follow the order of the selected ids; the ticks are set afterwards from the active ids.
  // An active id that is not also selected gets no row.
  for (const std::string& id : data->GetAlertSelectIDs()) {
    bool listed = false;
    for (const Category& category : m_categories)
      for (const auto& definition : category.definitions) {
        if (definition->id != id) continue;
        listed = true;
        m_chosen.SetItemData(m_chosen.AddString(ChosenText(*definition)), reinterpret_cast<UINT_PTR>(definition.get()));
      }
    if (!listed) {
      // Kept by its id: an alert whose definition no category lists is still the pane's.
      auto record = std::make_unique<SignalAlertRecord>();
      record->id = id;
      record->name = id;
      m_chosen.SetItemData(m_chosen.AddString(id), reinterpret_cast<UINT_PTR>(record.get()));
      m_unlisted.push_back(std::move(record));
    }
  }
  for (int i = 0; i < m_chosen.GetCount(); ++i) {
    const SignalAlertRecord* record = RecordOf(m_chosen.GetItemData(i));
    m_chosen.SetCheck(i, std::find(active.begin(), active.end(), record->id) != active.end() ? 1 : 0);
  }
  m_chosen.SetCurSel(m_chosen.GetCount() - 1);
  UpdateMoveButtons();
  // Has to come after m_chosen is filled, because FillOffered asks IsChosen which alerts to leave
  // out.
  FillOffered();
  if (m_chosen.GetCount() > 0 && m_chosen.GetCurSel() < 0) m_chosen.SetCurSel(0);
  UpdateAddRemove();
}

// The focus is moved before a button is disabled, since a disabled window that keeps the focus
// gets no keyboard input.
void CModePP_Signal_2::UpdateAddRemove() {
  if (m_offered.GetCount() == 0) GotoDlgCtrl(GetDlgItem(IDC_SIG2_REMOVE));
  Enable(IDC_SIG2_ADD, m_offered.GetCount() > 0);
  if (m_chosen.GetCount() == 0) GotoDlgCtrl(GetDlgItem(IDC_SIG2_ADD));
  Enable(IDC_SIG2_REMOVE, m_chosen.GetCount() > 0);
}

// Up needs a row above and Down a row below: with three entries and row 0 selected only Down is
// enabled, and with no selection neither is.
void CModePP_Signal_2::UpdateMoveButtons() {
  const int selected = m_chosen.GetCurSel();
  const bool valid = selected >= 0 && selected < m_chosen.GetCount();
  m_move.Up().EnableWindow(valid && selected > 0);
  m_move.Down().EnableWindow(valid && selected < m_chosen.GetCount() - 1);
}

void CModePP_Signal_2::OnAdd() {
  if (!ListHasSelection(this, m_offered)) return;
  const int from = m_offered.GetCurSel();
  const SignalAlertRecord* record = RecordOf(m_offered.GetItemData(from));
  if (record == nullptr) return;
  if (IsChosen(record->id)) {
    GotoDlgCtrl(GetDlgItem(IDC_SIG2_REMOVE));
    Enable(IDC_SIG2_ADD, FALSE);
    return;
  }
  // The new alert goes right below the selected one: with row 1 of four selected it becomes row 2.
  // With no selection it goes to the end.
  const int at = m_chosen.GetCurSel() >= 0 ? m_chosen.GetCurSel() + 1 : m_chosen.GetCount();
  const int index = m_chosen.InsertString(at, ChosenText(*record));
  m_chosen.SetItemData(index, reinterpret_cast<UINT_PTR>(record));
  m_chosen.SetCheck(index, 1);
  m_chosen.SetCurSel(index);
  UpdateMoveButtons();
  DeleteListEntry(m_offered, from);
  UpdateAddRemove();
}

void CModePP_Signal_2::OnRemove() {
  if (!ListHasSelection(this, m_chosen)) return;
  const int from = m_chosen.GetCurSel();
  DeleteListEntry(m_chosen, from);
  // Refilling puts the alert back at its level's place, and only if the shown sub-category has it.
  // An unlisted alert does not reappear; its record stays in m_unlisted until the next LoadData or
  // OnDestroy.
  FillOffered();
  UpdateMoveButtons();
  UpdateAddRemove();
}

void CModePP_Signal_2::OnMove(int step) {
  if (!ListHasSelection(this, m_chosen)) return;
  const int from = m_chosen.GetCurSel();
  if (MoveListEntry(m_chosen, from, from + step) >= 0) UpdateMoveButtons();
}

BOOL CModePP_Signal_2::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const WORD code = HIWORD(wParam);
  // CBN_SELCHANGE and LBN_SELCHANGE are both 1, so the control id is tested along with the code.
  if (code == CBN_SELCHANGE && id == IDC_SIG2_CATEGORY) {
    FillSubCategories();
    FillOffered();
    UpdateAddRemove();
    return TRUE;
  }
  if (code == CBN_SELCHANGE && id == IDC_SIG2_SUBCATEGORY) {
    FillOffered();
    UpdateAddRemove();
    return TRUE;
  }
  if (id == IDC_SIG2_OFFERED && code == LBN_DBLCLK) {
    OnAdd();
    return TRUE;
  }
  if (id == IDC_SIG2_CHOSEN && code == LBN_SELCHANGE) {
    UpdateMoveButtons();
    UpdateAddRemove();
    return TRUE;
  }
  if (code != BN_CLICKED) return CModePropertyPage::OnCommand(wParam, lParam);
  switch (id) {
    case IDC_SIG2_ADD:
      OnAdd();
      return TRUE;
    case IDC_SIG2_REMOVE:
      OnRemove();
      return TRUE;
    case IDC_SIG2_UP:
      OnMove(-1);
      return TRUE;
    case IDC_SIG2_DOWN:
      OnMove(1);
      return TRUE;
    default:
      return CModePropertyPage::OnCommand(wParam, lParam);
  }
}

BOOL CModePP_Signal_2::SaveData() {
  CSignalModeData* data = Data();
  if (data == nullptr || m_chosen.GetSafeHwnd() == nullptr) return FALSE;
  std::vector<std::string> chosen;
  std::vector<std::string> active;
  for (int i = 0; i < m_chosen.GetCount(); ++i) {
    const SignalAlertRecord* record = RecordOf(m_chosen.GetItemData(i));
    chosen.push_back(record->id);
    if (m_chosen.GetCheck(i) == 1) active.push_back(record->id);
  }
  UINT refusal = 0;
  // Both refusals come before anything is written, so a refused save leaves the copy as it was.
  // The empty list is tested first because it has no ticked row either.
  if (chosen.empty()) refusal = IDS_SIGNAL_NO_ALERT;
  else if (active.empty()) refusal = IDS_SIGNAL_NO_ACTIVE_ALERT;
  if (refusal != 0) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(refusal), MB_OK);
    return FALSE;
  }
  // Both vectors follow the rows from top to bottom: with A and C ticked and B not, A, B, C are
  // stored as selected and A, C as active.
  data->SetAlertSelectIDs(chosen);
  data->SetAlertIDs(active);
  return TRUE;
}
