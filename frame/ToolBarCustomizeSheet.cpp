#include "frame/ToolBarCustomizeSheet.h"

#include "frame/MainFrameIds.h"

namespace {
WORD LowWord(WPARAM w) { return static_cast<WORD>(w & 0xFFFF); }
WORD HighWord(WPARAM w) { return static_cast<WORD>((w >> 16) & 0xFFFF); }
constexpr UINT IDS_CUSTOM_BAR_0 = 6997;
}  // namespace

CToolBarCustomizeSheet::CToolBarCustomizeSheet(CWnd* frame, std::vector<UINT> customizable,
                                               std::function<std::string(UINT)> loadString)
    : CDialog(IDD_TOOLBAR_CUSTOMIZE, frame), m_customizable(std::move(customizable)), m_loadString(std::move(loadString)) {
  for (int i = 0; i < 2; ++i) m_pages[static_cast<size_t>(i)].Init(m_customizable, {}, 0);
}

CToolBarCustomizeSheet::~CToolBarCustomizeSheet() = default;

void CToolBarCustomizeSheet::SetBar(int page, const std::vector<UINT>& ids, int textOption) {
  if (page < 0 || page > 1) return;
  m_initialIds[static_cast<size_t>(page)] = ids;
  m_initialOptions[static_cast<size_t>(page)] = textOption;
  m_pages[static_cast<size_t>(page)].Init(m_customizable, ids, textOption);
}

const CToolBarCustomizeModel* CToolBarCustomizeSheet::GetPage(int page) const {
  return page == 0 || page == 1 ? &m_pages[static_cast<size_t>(page)] : nullptr;
}

CListBox* CToolBarCustomizeSheet::GetList(int id) const {
  if (id == kCustomizeAvailableList) return const_cast<CListBox*>(&m_available);
  if (id == kCustomizeBarList) return const_cast<CListBox*>(&m_bar);
  return nullptr;
}

void CToolBarCustomizeSheet::BuildTemplate(CDialogTemplate& tpl) {
  auto text = [this](UINT id) { return m_loadString ? m_loadString(id) : std::string(); };
  tpl.Caption(text(IDS_CUSTOMIZE_CAPTION)).Size(520, 360);
  tpl.Button(kCustomizeAddButton, "->", CRect(225, 60, 295, 84));
  tpl.Button(kCustomizeRemoveButton, "<-", CRect(225, 94, 295, 118));
  tpl.Button(kCustomizeUpButton, "Up", CRect(225, 150, 295, 174));
  tpl.Button(kCustomizeDownButton, "Down", CRect(225, 184, 295, 208));
  for (int i = 0; i < kCustomizeTextOptionCount; ++i)
    tpl.CheckBox(kCustomizeTextOption0 + i, std::to_string(i), CRect(10 + 90 * i, 290, 95 + 90 * i, 310));
  // The two page switches are there for their mnemonics only.
  tpl.Button(kCustomizePage0Button, "(&A)", CRect(0, 0, 0, 0));
  tpl.Button(kCustomizePage1Button, "(&B)", CRect(0, 0, 0, 0));
  tpl.Static(kCustomizeTitle, text(IDS_CUSTOM_BAR_0), CRect(10, 5, 300, 25));
  tpl.Button(IDOK, "OK(&K)", CRect(330, 320, 410, 346));
  tpl.Button(IDCANCEL, "Cancel(&C)", CRect(420, 320, 510, 346));
}

BOOL CToolBarCustomizeSheet::OnInitDialog() {
  if (!m_available.CreateListBox(this, kCustomizeAvailableList, CRect(10, 30, 215, 280))) return FALSE;
  if (!m_bar.CreateListBox(this, kCustomizeBarList, CRect(305, 30, 510, 280))) return FALSE;
  ShowPage(0);
  return TRUE;
}

void CToolBarCustomizeSheet::ReadTextOption() {
  for (int i = 0; i < kCustomizeTextOptionCount; ++i)
    if (IsDlgButtonChecked(kCustomizeTextOption0 + i)) m_pages[static_cast<size_t>(m_active)].SetTextOption(i);
}

void CToolBarCustomizeSheet::ShowPage(int page) {
  m_active = page;
  SetDlgItemText(kCustomizeTitle, m_loadString ? m_loadString(IDS_CUSTOM_BAR_0 + static_cast<UINT>(page)) : std::string());
  const int option = m_pages[static_cast<size_t>(page)].GetTextOption();
  for (int i = 0; i < kCustomizeTextOptionCount; ++i) CheckDlgButton(kCustomizeTextOption0 + i, i == option ? 1 : 0);
  FillLists();
}

void CToolBarCustomizeSheet::FillLists() {
  const CToolBarCustomizeModel& model = m_pages[static_cast<size_t>(m_active)];
  auto fill = [this](CListBox& list, const std::vector<UINT>& ids, int sel) {
    list.ResetContent();
    for (UINT id : ids) {
      const int row = list.AddString(CToolBarCustomizeModel::ItemText(id, m_loadString));
      list.SetItemData(row, id == 0 ? kSeparatorPseudoId : id);
    }
    list.SetCurSel(sel);
  };
  fill(m_available, model.Available(), model.GetAvailableSel());
  fill(m_bar, model.Bar(), model.GetBarSel());
  UpdateButtons();
}

void CToolBarCustomizeSheet::UpdateButtons() {
  const CToolBarCustomizeModel& model = m_pages[static_cast<size_t>(m_active)];
  const std::pair<int, BOOL> states[] = {{kCustomizeAddButton, model.CanAdd()},
                                         {kCustomizeRemoveButton, model.CanRemove()},
                                         {kCustomizeUpButton, model.CanMoveUp()},
                                         {kCustomizeDownButton, model.CanMoveDown()}};
  for (const auto& [id, enabled] : states)
    if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enabled);
}

BOOL CToolBarCustomizeSheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LowWord(wParam);
  const WORD code = HighWord(wParam);
  CToolBarCustomizeModel& model = m_pages[static_cast<size_t>(m_active)];
  switch (id) {
    case kCustomizeAddButton: model.Add(); FillLists(); return TRUE;
    case kCustomizeRemoveButton: model.Remove(); FillLists(); return TRUE;
    case kCustomizeUpButton: model.MoveUp(); FillLists(); return TRUE;
    case kCustomizeDownButton: model.MoveDown(); FillLists(); return TRUE;
    case kCustomizePage0Button:
    case kCustomizePage1Button:
      ReadTextOption();
      ShowPage(id == kCustomizePage0Button ? 0 : 1);
      return TRUE;
    case kCustomizeAvailableList:
      model.SelectAvailable(m_available.GetCurSel());
      if (code == LBN_DBLCLK) {
        model.Add();
        FillLists();
      } else {
        UpdateButtons();
      }
      return TRUE;
    case kCustomizeBarList:
      model.SelectBar(m_bar.GetCurSel());
      UpdateButtons();
      return TRUE;
    default:
      break;
  }
  if (id >= kCustomizeTextOption0 && id < kCustomizeTextOption0 + kCustomizeTextOptionCount && code == BN_CLICKED) {
    // The three boxes act as one radio group.
    for (int i = 0; i < kCustomizeTextOptionCount; ++i) CheckDlgButton(kCustomizeTextOption0 + i, kCustomizeTextOption0 + i == id);
    model.SetTextOption(id - kCustomizeTextOption0);
    return TRUE;
  }
  return CDialog::OnCommand(wParam, lParam);
}

void CToolBarCustomizeSheet::OnOK() {
  ReadTextOption();
  CDialog::OnOK();
}
