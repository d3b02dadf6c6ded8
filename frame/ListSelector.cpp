/*
 * Builds the four controls of a symbol-list selector on a tool bar and passes selection requests
 * to the controller m_ctrl, which is attached to the two combos. Create makes the windows,
 * attaches the controller and only then puts the controls on the bar; Destroy undoes this and also
 * cleans up a failed Create. The methods that change the selection go through the controller and
 * then repaint the combos, most of them refitting the widths first. m_created guards the combo
 * pointers: while it is false, fitting and repainting do nothing.
 */
#include "frame/ListSelector.h"

#include <utility>

#include "frame/KVToolBar.h"
#include "frame/ListSelectorIds.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ToolBar.h"

namespace {
constexpr int kCaptionWidth = 40;
constexpr int kButtonWidth = 48;

// A command string holds the prompt, then the caption after a line break.
std::string CaptionOf(const std::function<std::string(UINT)>& loadString, UINT id) {
  const std::string text = loadString ? loadString(id) : std::string();
  // "Apply the list\nApply" gives "Apply"; a text without a line break is used whole, and without
  // loadString the caption is empty.
  const size_t newline = text.find('\n');
  return newline == std::string::npos ? text : text.substr(newline + 1);
}

// Returns null when the window cannot be created, so callers test the pointer instead of a
// separate result.
template <typename Control>
std::unique_ptr<Control> MakeControl(DlgItemTemplate::Kind kind, UINT id, const std::string& text, int width,
                                     DWORD style, CToolBar* bar) {
  auto control = std::make_unique<Control>();
  DlgItemTemplate item;
  item.kind = kind;
  item.id = static_cast<int>(id);
  item.text = text;
  item.rect = CRect(0, 0, width, kToolComboHeight);
  item.style = style;
  if (!control->CreateFromTemplate(item, bar)) return nullptr;
  return control;
}
}  // namespace

CListSelector::CListSelector() = default;

// Destroy calls into m_bar, so the bar must still exist when a created selector is destroyed.
CListSelector::~CListSelector() { Destroy(); }

BOOL CListSelector::Create(CToolBar* bar, CKVSymbolListMgr* mgr, const std::function<std::string(UINT)>& loadString) {
  if (m_created || bar == nullptr || bar->GetSafeHwnd() == nullptr) return FALSE;
  // The controller keeps the manager's pointer, not a copy, so the manager has to outlive its use
  // here.
  m_ctrl = CSymbolGroupCombo([mgr] { return mgr; }, loadString);
  const int minWidth = kListComboMinChars * CDC().GetTextExtent(kWidthUnitText).cx;
  m_caption = MakeControl<CStatic>(DlgItemTemplate::Kind::Static, kListSelectorCaptionId,
                                   CaptionOf(loadString, kListSelectorCaptionId), kCaptionWidth, 0, bar);
  m_kindCombo = MakeControl<CComboBox>(DlgItemTemplate::Kind::ComboBox, kListCategoryComboId, std::string(),
                                       minWidth, CBS_DROPDOWNLIST, bar);
  m_listCombo = MakeControl<CComboBox>(DlgItemTemplate::Kind::ComboBox, kListComboId, std::string(), minWidth,
                                       CBS_DROPDOWNLIST, bar);
  // The controller takes the combos right after they exist; the group stands only when it could.
  const BOOL attached = m_kindCombo && m_listCombo && mgr != nullptr && m_ctrl.Init(m_kindCombo.get(), m_listCombo.get());
  // The button is made only after the controller attached, so a failed attach goes straight to the
  // cleanup below.
  if (attached)
    m_apply = MakeControl<CButton>(DlgItemTemplate::Kind::Button, kListApplyButtonId,
                                   CaptionOf(loadString, kListApplyButtonId), kButtonWidth, 0, bar);
  if (!attached || !m_caption || !m_apply) {
    m_created = TRUE;  // lets Destroy take down whatever was made
    Destroy();
    return FALSE;
  }
  // Set only after every step succeeded: during the cleanup above m_bar is still null, so Destroy
  // does not try to remove buttons that were never added.
  m_bar = bar;
  // Must precede FitWidths, which returns at once while this is false.
  m_created = TRUE;
  const std::pair<CWnd*, UINT> controls[] = {{m_caption.get(), kListSelectorCaptionId},
                                              {m_kindCombo.get(), kListCategoryComboId},
                                              {m_listCombo.get(), kListComboId},
                                              {m_apply.get(), kListApplyButtonId}};
  for (const auto& [control, id] : controls) bar->AddControl(control, id);
  FitWidths();
  return TRUE;
}

// Harmless when nothing is created, and afterwards Create may be called again. The buttons leave
// the bar while their windows still exist.
void CListSelector::Destroy() {
  if (!m_created) return;
  if (m_bar != nullptr && m_bar->GetSafeHwnd() != nullptr)
    for (UINT id : {kListSelectorCaptionId, kListCategoryComboId, kListComboId, kListApplyButtonId})
      m_bar->RemoveButton(id);
  // The controller was given raw pointers to the combos, so it lets go of them before their
  // windows and objects are destroyed.
  m_ctrl.Clear();
  m_ctrl = CSymbolGroupCombo();
  for (CWnd* control : {static_cast<CWnd*>(m_caption.get()), static_cast<CWnd*>(m_kindCombo.get()),
                        static_cast<CWnd*>(m_listCombo.get()), static_cast<CWnd*>(m_apply.get())})
    if (control != nullptr && control->GetSafeHwnd() != nullptr) control->DestroyWindow();
  m_caption.reset();
  m_kindCombo.reset();
  m_listCombo.reset();
  m_apply.reset();
  m_bar = nullptr;
  m_created = FALSE;
}

// Compares exact handles, so a child window inside a combo does not count as a control of this
// selector.
BOOL CListSelector::HasControl(HWND hwnd) const {
  if (hwnd == nullptr || !m_created) return FALSE;
  for (const CWnd* control : {static_cast<const CWnd*>(m_kindCombo.get()), static_cast<const CWnd*>(m_listCombo.get()),
                              static_cast<const CWnd*>(m_apply.get()), static_cast<const CWnd*>(m_caption.get())})
    if (control != nullptr && control->GetSafeHwnd() == hwnd) return TRUE;
  return FALSE;
}

BOOL CListSelector::SetCategoryIndex(int index) {
  const BOOL ok = m_ctrl.SetGroupSel(index);
  FitWidths();
  Repaint();
  return ok;
}

void CListSelector::RefreshListCombo() {
  m_ctrl.OnGroupSelChange(m_kindCombo.get(), FALSE);
  FitWidths();
  Repaint();
}

BOOL CListSelector::SetListIndex(int index) {
  const BOOL ok = m_ctrl.SetListSel(index);
  Repaint();
  return ok;
}

// A negative list index means nothing is chosen; out is then left untouched.
BOOL CListSelector::BuildListID(CListID* out) const {
  if (out == nullptr || m_ctrl.GetListSel() < 0) return FALSE;
  m_ctrl.GetListID(*out);
  return TRUE;
}

void CListSelector::SetListID(int mode, const CListID* id) {
  m_ctrl.SelectListID(mode, id);
  FitWidths();
  Repaint();
}

void CListSelector::ReloadTradeLists() {
  CListID current;
  const bool chosen = m_ctrl.GetListSel() >= 0;
  // The choice is remembered by id, not index, because reloading can shift positions: a list at
  // index 2 may come back at index 1.
  if (chosen) m_ctrl.GetListID(current);
  m_ctrl.LoadKind6Lists(TRUE);
  m_ctrl.SelectListID(m_ctrl.GetMode(), chosen ? &current : nullptr);
  FitWidths();
  Repaint();
}

void CListSelector::Reset() {
  // A reset follows a change of the user's lists: they are read again before the entries are shown.
  m_ctrl.LoadUserLists(FALSE);
  m_ctrl.LoadKind6Lists(FALSE);
  // Unlike ReloadTradeLists, passes null, so the former choice is dropped while the mode stays.
  m_ctrl.SelectListID(m_ctrl.GetMode(), nullptr);
  Repaint();
}

void CListSelector::FitWidths() {
  if (!m_created) return;
  const int minWidth = kListComboMinChars * CDC().GetTextExtent(kWidthUnitText).cx;
  // With a minimum of 96 and a combo 96 wide, even short items need 96 + 2 = 98, so the combo
  // grows to 98 + 17 = 115. The next call finds 98 within 115 and changes nothing; a combo never
  // shrinks here.
  FitComboWidth(*m_kindCombo, TRUE, minWidth);
  FitComboWidth(*m_listCombo, TRUE, minWidth);
}

void CListSelector::Repaint() {
  if (!m_created) return;
  m_kindCombo->Invalidate();
  m_listCombo->Invalidate();
}
