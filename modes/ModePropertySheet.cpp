/*
 * Gives settings sheets their shared frame: a guard per identity, the caption, the OK and Cancel
 * texts, and buttons that load or save a mode's defaults. Pages exchange values with the sheet's
 * copy, and the defaults are exchanged with that same copy. Loading therefore changes the copy
 * first and then refills the pages, while saving stores the pages into the copy before the
 * defaults take it over. Pages that are not initialised are left out in both directions, as they
 * have no controls to read or fill.
 */
#include "modes/ModePropertySheet.h"

#include <algorithm>
#include <utility>

#include "config/Config.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/InstanceMutex.h"
#include "modes/ModeConstants.h"
#include "modes/ModePropertyPage.h"
#include "modes/ModeSheetHooks.h"
#include "pages/model/DefaultModeSet.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// A child's rectangle in its parent's client coordinates.
CRect ChildRectOf(CWnd* parent, CWnd* child) {
  // GetWindowRect answers in screen coordinates, but moving a child takes its parent's client
  // coordinates, so the result can be changed and handed back to MoveWindow.
  CRect rect;
  child->GetWindowRect(&rect);
  ScreenToClient(parent->GetSafeHwnd(), &rect);
  return rect;
}

std::string SheetCaption(int mode) {
  // The mode number is the offset of its name, so mode 15 reads the string at IDS_MODE_NAME_FIRST
  // + 15.
  return FormatResource(LoadString(IDS_MODE_SHEET_CAPTION), {LoadString(IDS_MODE_NAME_FIRST + static_cast<UINT>(mode))});
}

}  // namespace

CModePropertySheet::CModePropertySheet(const std::string& identity, CWnd* parent, int mode,
                                       std::unique_ptr<CModeData> copy)
    : CModeSettingsSheet(parent, std::move(copy)), m_mode(mode) {
  if (!identity.empty()) {
    // An empty identity means no guard, so several such sheets can be open together. Otherwise an
    // existing guard of the same identity makes the new sheet cancel the others and carry on
    // itself.
    m_pInstanceMutex = std::make_unique<CInstanceMutex>(identity, this);
    if (m_pInstanceMutex->GetErrorCode() == ERROR_ALREADY_EXISTS) m_pInstanceMutex->CancelOthers();
  }
  SetTitle(SheetCaption(mode));
}

CModePropertySheet::~CModePropertySheet() {
  // The window goes while the sheet is still whole; the guard closes after it.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
  m_pInstanceMutex.reset();
}

CModeData* CModePropertySheet::GetModeData() {
  // Spares callers a null check. The object is shared by all sheets without a copy, and what is
  // written to it reaches no sheet's settings.
  static CModeData empty;
  CModeData* copy = GetModeDataCopy();
  return copy != nullptr ? copy : &empty;
}

CModePropertyPage* CModePropertySheet::GetModePage(int index) const {
  return dynamic_cast<CModePropertyPage*>(GetPage(index));
}

BOOL CModePropertySheet::ValidatePages() {
  // Stops at the first refusal, so pages before it have already stored their values in the copy. A
  // page of another class also counts as a refusal.
  for (int i = 0; i < GetPageCount(); ++i) {
    CModePropertyPage* page = GetModePage(i);
    if (page == nullptr) return FALSE;
    if (page->IsInitialized() && !page->SaveData()) return FALSE;
  }
  return TRUE;
}

BOOL CModePropertySheet::AskApplyChanges() {
  const std::string question = FormatResource(LoadString(IDS_MODE_DEFAULT_QUESTION), {LoadString(IDS_MODE_SAVE_DEFAULT)});
  return kvShowMessageStr(GetSafeHwnd(), question, MB_YESNO) != IDNO ? TRUE : FALSE;
}

BOOL CModePropertySheet::OnInitDialog() {
  const BOOL result = CModeSettingsSheet::OnInitDialog();
  // Both captions have to be loaded before AddDefaultButtons, which measures them to size the
  // buttons.
  m_strLoadDefault = LoadString(IDS_MODE_LOAD_DEFAULT);
  m_strSaveDefault = LoadString(IDS_MODE_SAVE_DEFAULT);
  ArrangeOkCancel();
  const std::optional<int> tradeBarState = GetModeSheetTradeBarState();
  // An empty state and the no-defaults state both leave the sheet without the buttons and with its
  // tab row unchanged.
  if (tradeBarState.has_value() && *tradeBarState != kModeTradeBarStateNoDefaults) AddDefaultButtons();
  return result;
}

void CModePropertySheet::ArrangeOkCancel() {
  RemoveApplyAndHelp();
  SetDlgItemText(IDOK, LoadString(IDS_MODE_SHEET_OK));
  SetDlgItemText(IDCANCEL, LoadString(IDS_MODE_SHEET_CANCEL));
}

void CModePropertySheet::AddDefaultButtons() {
  // The buttons' size: the wider caption and the taller text, with room round them.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const CSize load = dc.GetTextExtent(m_strLoadDefault);
  const CSize save = dc.GetTextExtent(m_strSaveDefault);
  const int width = std::max(load.cx, save.cx) + kModeDefaultButtonExtraWidth;
  const int height = std::max(load.cy, save.cy) + kModeDefaultButtonExtraHeight;
  CTabCtrl& tabs = GetTabControl();
  const CRect tab = ChildRectOf(this, &tabs);
  if (m_bShowDefaultButtons) {
    const CRect saveRect(tab.right - width, tab.top, tab.right, tab.top + height);
    const CRect loadRect(saveRect.left - kModeDefaultButtonGap - width, tab.top, saveRect.left - kModeDefaultButtonGap,
                         tab.top + height);
    if (!m_btnLoadDefault.Create(m_strLoadDefault, WS_CHILD | WS_VISIBLE, loadRect, this, ID_MODE_LOAD_DEFAULT) ||
        !m_btnSaveDefault.Create(m_strSaveDefault, WS_CHILD | WS_VISIBLE, saveRect, this, ID_MODE_SAVE_DEFAULT))
      return;
    if (m_buttonImages.Create(GetResBitmapPath(IDB_MODE_BUTTONS), kModeButtonImageSize, kModeButtonTransparent)) {
      m_btnLoadDefault.SetIcon(&m_buttonImages, kModeImageLoadDefault);
      m_btnSaveDefault.SetIcon(&m_buttonImages, kModeImageSaveDefault);
    }
    m_btnLoadDefault.SetBtnStyle(kModeIconStyleFlat, 1);
    m_btnSaveDefault.SetBtnStyle(kModeIconStyleFlat, 1);
  }
  // The tab row grows to the buttons' height, and everything under it moves down by as much.
  CRect item;
  if (!tabs.GetItemRect(0, &item)) return;
  // For example, buttons 26 high over a tab row of 18 give a growth of 8: the tab control, OK,
  // Cancel and the sheet's lower edge all take those 8. A row that is already tall enough needs no
  // move.
  const int grow = height - item.Height();
  if (grow <= 0) return;
  tabs.SetItemSize(CSize(item.Width(), height));
  tabs.MoveWindow(CRect(tab.left, tab.top, tab.right, tab.bottom + grow));
  // Comes after the tab control has its new size, so that GetPageRect is asked for the area as it
  // is now.
  if (CPropertyPage* first = GetPage(0); first != nullptr && first->GetSafeHwnd() != nullptr)
    first->MoveWindow(GetPageRect());
  for (int id : {IDOK, IDCANCEL})
    if (CWnd* button = GetDlgItem(id)) {
      CRect rect = ChildRectOf(this, button);
      rect.OffsetRect(0, grow);
      button->MoveWindow(rect);
    }
  CRect sheet;
  GetWindowRect(&sheet);
  MoveWindow(CRect(sheet.left, sheet.top, sheet.right, sheet.bottom + grow));
  CenterWindow();
}

void CModePropertySheet::CreatePageSelectors(const std::vector<std::string>& captions) {
  for (size_t i = 0; i < captions.size(); ++i) {
    DlgItemTemplate item;
    item.kind = DlgItemTemplate::Kind::Button;
    // The offset in the id is the page index: the third caption gets the first id plus 2, and
    // OnCommand turns a click on it into page 2. The captions must therefore follow the order of
    // the pages.
    item.id = static_cast<int>(ID_MODE_PAGE_SELECTOR_FIRST + i);
    item.text = captions[i];
    auto selector = std::make_unique<CButton>();
    if (selector->CreateFromTemplate(item, this)) m_selectors.push_back(std::move(selector));
  }
}

BOOL CModePropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  if (id == ID_MODE_LOAD_DEFAULT) {
    OnLoadDefault();
    return TRUE;
  }
  if (id == ID_MODE_SAVE_DEFAULT) {
    OnSaveDefault();
    return TRUE;
  }
  if (id >= ID_MODE_PAGE_SELECTOR_FIRST && id < ID_MODE_PAGE_SELECTOR_FIRST + m_selectors.size()) {
    SetActivePage(static_cast<int>(id - ID_MODE_PAGE_SELECTOR_FIRST));
    return TRUE;
  }
  return CModeSettingsSheet::OnCommand(wParam, lParam);
}

void CModePropertySheet::OnLoadDefault() {
  const std::string question = FormatResource(LoadString(IDS_MODE_DEFAULT_QUESTION), {LoadString(IDS_MODE_LOAD_DEFAULT)});
  if (kvShowMessageStr(GetSafeHwnd(), question, MB_YESNO) == IDNO) return;
  CModeData* defaults = CDefaultModeSet::Get().GetModeData(m_mode);
  CModeData* copy = GetModeDataCopy();
  if (defaults == nullptr || copy == nullptr) return;
  // The hook and Validate then work on the copy, so the stored defaults themselves stay unchanged.
  copy->Copy(*defaults);
  PrepareRestored(*copy);
  copy->Validate();
  // Runs last, so the controls show the validated values; edits not yet stored in the copy are
  // replaced.
  for (int i = 0; i < GetPageCount(); ++i)
    if (CModePropertyPage* page = GetModePage(i); page != nullptr && page->IsInitialized()) page->LoadData();
}

void CModePropertySheet::OnSaveDefault() {
  // The pages are stored before the question is asked, so after a No the copy already holds the
  // edits while the defaults are untouched.
  if (!ValidatePages() || !AskApplyChanges()) return;
  CModeData* defaults = CDefaultModeSet::Get().GetModeData(m_mode);
  CModeData* copy = GetModeDataCopy();
  if (defaults == nullptr || copy == nullptr) return;
  defaults->Copy(*copy);
  // The hook gets the defaults after the copying, so what it changes there does not reach the
  // settings being edited.
  PrepareDefaults(*defaults);
  defaults->SetInit(TRUE);
  // A write that fails keeps the old file; the user is told why.
  if (!CConfig::SaveDefaultPage()) kvShowErrMessage(GetSafeHwnd());
}
