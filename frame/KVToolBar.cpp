/*
 * Fills the frame's tool bars from lists of command ids and builds the control groups that some
 * ids stand for: the list selector, the symbol box, the mode combo and the tip combo. LoadButtons
 * adds a button for an ordinary id and calls CreateGroup for a group's id, then ends with
 * RemovePlaceholders, where the derived bars make their own changes to the finished row. What the
 * user picks in the selector or the combos reaches OnCommand, which passes it to the parent frame
 * as a WM_NOTIFY. The bar owns the group controls, and RemoveGroups has to take them down while
 * the bar's window still exists.
 */
#include "frame/KVToolBar.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "controls/SymbolBoxIds.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "frame/CommandIcons.h"
#include "frame/ListSelector.h"
#include "frame/ListSelectorIds.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ToolTip.h"

namespace {
constexpr int kSymbolBoxWidth = 160;
constexpr int kSymbolBoxHeight = 24;
constexpr int kModeCaptionWidth = 40;
// Hidden on the CQuipToolBar while its trade bar state is 1.
constexpr UINT kQuipTradeButtons[] = {6001, 6002, 6003, 6260};
constexpr UINT kReportsPopup = 6290;
constexpr UINT kReportMenuPopup = 6286;
// Ends the range of report commands that CMatchReportToolBar clears, and is itself never put back.
constexpr UINT kLastReportCommand = 6281;
// Minimise, restore and close, as the Marlett glyphs "0", "2" and "r".
struct WindowButton {
  UINT id;
  const char* glyph;
};
constexpr WindowButton kWindowButtons[] = {{6445, "0"}, {6446, "2"}, {6447, "r"}};
// Listed in reverse of their order on the bar, because each one is inserted at index 0.
constexpr UINT kFrontCaptionButtons[] = {6107, 6106, 6105, 7123, 7122, 7121};
}  // namespace

CKVToolBar::CKVToolBar() = default;

CKVToolBar::~CKVToolBar() {
  // The group controls are children of the bar: take them down while the bar still exists.
  if (GetSafeHwnd() != nullptr) {
    RemoveGroups();
    DestroyWindow();
  }
}

// "Buy shares\nBuy" gives "Buy", "Buy shares\n" falls back to "Buy shares", and "Buy" without a
// line break is used whole. An empty text, or a lone line break, gives the number, such as "6001".
std::string CKVToolBar::Caption(const ToolBarLoadContext& context, UINT id, bool placeholder) {
  const std::string text = context.loadString ? context.loadString(id) : std::string();
  // A command string holds the prompt, then the tool tip after a line break.
  const size_t newline = text.find('\n');
  std::string caption = newline == std::string::npos ? text : text.substr(newline + 1);
  if (caption.empty() && newline != std::string::npos) caption = text.substr(0, newline);
  if (!caption.empty()) return caption;
  // A button is never blank: without a text of its own it shows its command's number, and the log says so (a
  // group's placeholder, which its controls replace, needs none).
  if (!placeholder)
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKVToolBar command %u has no caption in the string table", id);
  return std::to_string(id);
}

// Returns FALSE only when the bar has no window. A group that can't be created is logged and the
// remaining ids are still loaded. An id of 0 is a separator.
BOOL CKVToolBar::LoadButtons(const std::vector<UINT>& ids, const ToolBarLoadContext& context, bool showCaptions) {
  if (GetSafeHwnd() == nullptr) return FALSE;
  const int style = showCaptions ? 3 : 2;
  m_captionMode = showCaptions ? 1 : 0;
  // The functions are kept because the mode combo can be refilled long after the context is gone.
  m_loadString = context.loadString;
  m_orderReturnAccountType = context.orderReturnAccountType;
  for (UINT id : ids) {
    if (id == 0) {
      AddSeparator();
      continue;
    }
    ToolCommandKind kind = ToolCommandKind::Single;
    // A group that already stands isn't built a second time when its id turns up again.
    if (FindToolCommand(id, &kind) && kind == ToolCommandKind::Group && m_commands.IsGroupCreated(id)) {
      m_commands.CreateControl(id, showCaptions, nullptr, nullptr);  // records the id; the group stands
      continue;
    }
    bool created = false;
    int buttonStyle = style;
    const BOOL own = m_commands.CreateControl(id, showCaptions, &created, &buttonStyle);
    if (own && created) {
      // The placeholder button stands in the bar until RemovePlaceholders takes it off for a created group.
      AddButton(id, Caption(context, id, true), style);
      if (!CreateGroup(id, context, style)) {
        // Cancelling takes back the creation that CreateControl recorded just above, as no
        // controls stand behind it.
        m_commands.CancelGroup(id);
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKVToolBar::CreateControl group %u not created", id);
      }
      continue;
    }
    // Everything that isn't a newly created group ends up here as a plain button. CreateControl
    // was given buttonStyle and may have changed it from the bar's style.
    AddButton(id, Caption(context, id), buttonStyle);
    ApplyCommandIcon(*this, id);
  }
  RemovePlaceholders();
  return TRUE;
}

// FALSE makes LoadButtons cancel the group, so a case must leave no half-made controls behind when
// it returns it. Controls are built in locals and moved to the members once they exist; the symbol
// box, built in its member, is reset on failure instead.
BOOL CKVToolBar::CreateGroup(UINT placeholder, const ToolBarLoadContext& context, int style) {
  switch (placeholder) {
    case kSymbolGroupPlaceholder: {
      CKVSymbolListMgr* mgr = context.symbolListMgr ? context.symbolListMgr() : nullptr;
      auto selector = std::make_unique<CListSelector>();
      if (!selector->Create(this, mgr, context.loadString)) return FALSE;
      m_listSelector = std::move(selector);
      return TRUE;
    }
    case kSymbolBoxPlaceholder: {
      m_symbolBox = std::make_unique<CNUXSymbolComboBox>();
      if (m_symbolBox->CreateSymbolBox(this, kSymbolBoxId, CRect(0, 0, kSymbolBoxWidth, kSymbolBoxHeight),
                                       context.notifyOwner, context.symbolSources)) {
        // The list shows a symbol with its whole name, wider than the box itself.
        CDC measure;
        m_symbolBox->SetDropDownWidth(m_symbolBox->Painter().SymbolAndNameWidth(measure) + 2 * CPopupList::kBorder);
        m_symbolBox->SetDropDownItemCount(kSymbolBoxDropDownItems);
        AddControl(m_symbolBox.get(), kSymbolBoxId);
      } else {
        m_symbolBox.reset();
      }
      // The four buttons are added with or without the box, and the group counts as created either
      // way.
      for (UINT button : {kSymbolGoId, kSymbolSearchId, kSymbolPage1Id, kSymbolPage2Id}) {
        AddButton(button, Caption(context, button), style);
        ApplyCommandIcon(*this, button);
      }
      return TRUE;
    }
    case kModeComboPlaceholder: {
      auto caption = std::make_unique<CStatic>();
      auto combo = std::make_unique<CComboBox>();
      DlgItemTemplate item;
      item.kind = DlgItemTemplate::Kind::Static;
      item.id = static_cast<int>(kModeComboCaptionId);
      item.text = Caption(context, kModeComboCaptionId);
      item.rect = CRect(0, 0, kModeCaptionWidth, kToolComboHeight);
      // Both windows are created before anything goes on the bar, so a failure leaves no stray
      // separator or caption; the caption's window is destroyed if the combo fails.
      if (!caption->CreateFromTemplate(item, this)) return FALSE;
      item.kind = DlgItemTemplate::Kind::ComboBox;
      item.id = static_cast<int>(kModeComboId);
      item.text.clear();
      item.style = CBS_DROPDOWNLIST;
      if (!combo->CreateFromTemplate(item, this)) {
        caption->DestroyWindow();
        return FALSE;
      }
      AddSeparator();
      AddControl(caption.get(), kModeComboCaptionId);
      AddControl(combo.get(), kModeComboId);
      // The members are set before RefillModeCombo, which does nothing while m_modeCombo is null.
      m_modeCaption = std::move(caption);
      m_modeCombo = std::move(combo);
      RefillModeCombo();
      return TRUE;
    }
    case kTipComboPlaceholder: {
      auto combo = std::make_unique<CComboBox>();
      DlgItemTemplate item;
      item.kind = DlgItemTemplate::Kind::ComboBox;
      item.id = static_cast<int>(kTipComboId);
      // It starts with no width. FitComboWidth below widens it to at least kTipComboMinChars
      // units, after AddControl, since it also sets the width the bar keeps under the control's
      // id.
      item.rect = CRect(0, 0, 0, kToolComboHeight);
      item.style = CBS_DROPDOWNLIST;
      if (!combo->CreateFromTemplate(item, this)) return FALSE;
      combo->ResetContent();
      AddControl(combo.get(), kTipComboId);
      // Items wider than the list show their full text in a tip over the item; the combo works without it.
      auto tips = std::make_unique<CToolTipCtrl>();
      if (tips->CreateForComboList(combo.get()))
        m_tipComboTips = std::move(tips);
      else
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CKVToolBar::CreateControl tip list of %u without tool tips", kTipComboId);
      m_tipCombo = std::move(combo);
      FitComboWidth(*m_tipCombo, TRUE, kTipComboMinChars * CDC().GetTextExtent(kWidthUnitText).cx);
      // The frame fills the tip combo.
      if (CWnd* frame = GetParent()) ::SendMessage(frame->GetSafeHwnd(), WM_COMMAND, kTipComboId, 0);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// RemoveButton is repeated until it finds no more, so a placeholder that was added several times
// disappears completely.
void CKVToolBar::RemovePlaceholders() {
  for (UINT placeholder : m_commands.CreatedPlaceholders())
    while (RemoveButton(placeholder)) {
    }
}

CListSelector* CKVToolBar::GetListSelector() const { return m_listSelector.get(); }

void CKVToolBar::RefillModeCombo() {
  if (!m_modeCombo) return;
  m_modeCombo->ResetContent();
  const int accountType = m_orderReturnAccountType ? m_orderReturnAccountType() : 0;
  // Which modes are listed depends on the account type, so a row's position need not equal its
  // mode. The mode is kept as item data, and its name is the string at kModeNameBaseId plus the
  // mode.
  for (int mode : ListedModes(accountType)) {
    const UINT nameId = kModeNameBaseId + static_cast<UINT>(mode);
    const int index = m_modeCombo->AddString(m_loadString ? m_loadString(nameId) : std::string());
    if (index >= 0) m_modeCombo->SetItemData(index, static_cast<DWORD_PTR>(mode));
  }
  FitComboWidth(*m_modeCombo, TRUE, 0);
}

void CKVToolBar::FillTipCombo(const std::vector<std::string>& items) {
  if (!m_tipCombo) return;
  m_tipCombo->ResetContent();
  for (const std::string& text : items) {
    const int index = m_tipCombo->AddString(text);
    if (index >= 0) m_tipCombo->SetItemData(index, static_cast<DWORD_PTR>(index));
  }
  // The width only grows: a shorter list leaves the combo as wide as the longest earlier one made
  // it.
  FitComboWidth(*m_tipCombo, TRUE, kTipComboMinChars * CDC().GetTextExtent(kWidthUnitText).cx);
}

int CKVToolBar::GetTipSelection() const { return m_tipCombo ? m_tipCombo->GetCurSel() : CB_ERR; }

std::string CKVToolBar::GetTipText() const {
  const int sel = GetTipSelection();
  // A missing combo gives CB_ERR, which is negative, so m_tipCombo is known to exist when it is
  // read here.
  return sel >= 0 ? m_tipCombo->GetLBText(sel) : std::string();
}

// Reloads every kind of list the selector offers and fits the widths once at the end. A data
// notification, handled in WindowProc, reloads just the one kind it names.
void CKVToolBar::RefreshGroups() {
  if (!m_listSelector) return;
  CSymbolGroupCombo& ctrl = m_listSelector->GetController();
  ctrl.LoadGroups(kGroupNormal, TRUE);
  ctrl.LoadGroups(kGroupSpecial, TRUE);
  ctrl.LoadUserLists(TRUE);
  ctrl.LoadKind6Lists(TRUE);
  m_listSelector->FitWidths();
}

BOOL CKVToolBar::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(static_cast<DWORD>(wParam));
  const WORD code = HIWORD(static_cast<DWORD>(wParam));
  const bool selector = id == kListCategoryComboId || id == kListComboId || id == kListApplyButtonId;
  const bool combo = id == kModeComboId || id == kTipComboId;
  // A zero lParam means the command came from a menu or an accelerator and not from a control, so
  // it takes the ordinary route.
  if (lParam == 0 || (!selector && !combo)) return CToolBar::OnCommand(wParam, lParam);
  const HWND from = reinterpret_cast<HWND>(lParam);
  // The id alone isn't enough: the sending window must be one of the selector's own controls. This
  // test also guarantees that m_listSelector exists for the line after it.
  if (selector && (!m_listSelector || !m_listSelector->HasControl(from))) return CToolBar::OnCommand(wParam, lParam);
  // Changes made while the controller fills the combos are not the user's.
  if (selector && m_listSelector->GetController().IsFilling()) return TRUE;
  // The apply button counts when clicked, the combos when their selection changes. Their other
  // notifications, such as a list dropping down, end here as handled.
  const bool user = (id == kListApplyButtonId && code == BN_CLICKED) || (id != kListApplyButtonId && code == CBN_SELCHANGE);
  if (!user) return TRUE;
  CWnd* frame = GetParent();
  if (frame == nullptr) return TRUE;
  // The header can live on the stack because SendMessage returns only after the frame has dealt
  // with it. Picking a mode, for example, arrives as WM_NOTIFY with kModeComboId and the code
  // kNotifyExecute.
  NMHDR header;
  header.hwndFrom = from;
  header.idFrom = id;
  header.code = kNotifyExecute;
  ::SendMessage(frame->GetSafeHwnd(), WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&header));
  return TRUE;
}

LRESULT CKVToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The data notification ends here with 0 whether or not it leads to a reload; other messages go
  // to the base class.
  if (message != WM_HQ_DATA_NOTIFY) return CToolBar::WindowProc(message, wParam, lParam);
  if ((wParam == kHqNotifyGroupsChanged || wParam == kHqNotifyGroupsReloaded) && lParam != 0 && m_listSelector) {
    std::int16_t kind = 0;
    // lParam points to data that begins with a 16-bit kind. Copying the bytes makes no demand on
    // the pointer's alignment. Kinds other than normal and special are ignored.
    std::memcpy(&kind, reinterpret_cast<const void*>(lParam), sizeof(kind));
    if (kind == kGroupNormal || kind == kGroupSpecial) {
      m_listSelector->GetController().LoadGroups(kind, TRUE);
      m_listSelector->FitWidths();
    }
  }
  return 0;
}

// Each control leaves the bar before its window is destroyed, so the bar's layout doesn't keep a
// dead window. Groups that were not created are skipped, and so are those already removed.
void CKVToolBar::RemoveGroups() {
  if (m_listSelector) {
    m_listSelector->Destroy();
    m_listSelector.reset();
  }
  if (m_symbolBox) {
    RemoveButton(kSymbolBoxId);
    m_symbolBox->DestroyWindow();
    m_symbolBox.reset();
    for (UINT button : {kSymbolGoId, kSymbolSearchId, kSymbolPage1Id, kSymbolPage2Id}) RemoveButton(button);
  }
  // Caption and combo are set together in CreateGroup, so testing the combo covers both.
  if (m_modeCombo) {
    RemoveButton(kModeComboCaptionId);
    RemoveButton(kModeComboId);
    m_modeCaption->DestroyWindow();
    m_modeCombo->DestroyWindow();
    m_modeCaption.reset();
    m_modeCombo.reset();
  }
  if (m_tipCombo) {
    // The tips go first because they were created for this combo's list.
    m_tipComboTips.reset();
    RemoveButton(kTipComboId);
    m_tipCombo->DestroyWindow();
    m_tipCombo.reset();
  }
  m_commands.RemoveGroups();
}

int CKVToolBar::OnToolHitTest(CPoint point, CRect* toolRect) const {
  const int id = CToolBar::OnToolHitTest(point, toolRect);
  // One control reports -1, the answer for no tool at all, so the pointer over it brings up no
  // tool tip.
  return id == static_cast<int>(kNoTipControlId) ? -1 : id;
}

// Returns the combo's width after the call. With texts 90 and 120 wide and a minimum of 100,
// widest is 122: a combo 80 wide becomes 122 plus kComboThumbWidth, while one 130 wide is left
// alone and 130 is returned. An empty list counts as the minimum plus 2.
int FitComboWidth(CComboBox& combo, BOOL setWidth, int minimum) {
  CDC dc;
  int widest = minimum;
  for (int i = 0; i < combo.GetCount(); ++i) widest = std::max(widest, dc.GetTextExtent(combo.GetLBText(i)).cx);
  widest += 2;
  CRect rect;
  combo.GetWindowRect(&rect);
  if (widest > rect.Width() && setWidth) {
    // A combo that has no height yet gets the standard one.
    combo.MoveWindow(0, 0, widest + kComboThumbWidth, rect.Height() > 0 ? rect.Height() : kToolComboHeight);
    // On a bar the layout sizes its controls: the bar keeps the fitted width.
    if (auto* bar = dynamic_cast<CToolBar*>(combo.GetParent()))
      bar->SetControlWidth(static_cast<UINT>(combo.GetDlgCtrlID()), widest + kComboThumbWidth);
    return widest + kComboThumbWidth;
  }
  return rect.Width();
}

void CQuipToolBar::RemovePlaceholders() {
  CKVToolBar::RemovePlaceholders();
  // Runs after the row is complete. The buttons are hidden and not removed, so they come back when
  // this runs with another state.
  for (UINT id : kQuipTradeButtons) SetButtonVisible(id, m_tradeBarState == 1 ? FALSE : TRUE);
}

void CFullScreenToolBar::RemovePlaceholders() {
  CKVToolBar::RemovePlaceholders();
  // Added once all loaded buttons are in, which puts the three window buttons at the end of the
  // bar.
  for (const WindowButton& b : kWindowButtons) AddButton(b.id, b.glyph, 2);
}

// Only stores the plan. RemovePlaceholders applies it at the end of LoadButtons, so it has to be
// set before the buttons are loaded.
void CMatchReportToolBar::SetReportPlan(const ReportButtonPlan& plan,
                                        const std::function<std::string(UINT)>& loadString) {
  m_plan = plan;
  m_loadString = loadString;
}

void CMatchReportToolBar::RemovePlaceholders() {
  CKVToolBar::RemovePlaceholders();
  // Of the four buttons that come with the symbol box, this bar keeps only kSymbolGoId.
  for (UINT id : {kSymbolSearchId, kSymbolPage1Id, kSymbolPage2Id}) RemoveButton(id);
  // Inserted at the front one after the other, so the bar then begins with 6286, 7121 ... 6107.
  for (UINT id : kFrontCaptionButtons) InsertButton(0, id, m_loadString ? m_loadString(id) : std::string(), 2);
  InsertButton(0, kReportMenuPopup, m_loadString ? m_loadString(kReportMenuPopup) : std::string(), 1);
  // The report buttons, last to first, each at the front; the one of command 6281 is left off the bar.
  RemoveButton(kReportsPopup);
  // All seven ids from 6275 to 6281 are cleared first, so the plan alone decides which reports
  // appear.
  for (UINT id = 6275; id <= kLastReportCommand; ++id) RemoveButton(id);
  std::vector<UINT> shown;
  // Commands without a text are left out, so no report button is blank.
  for (UINT id : m_plan.commands) {
    const std::string text = m_loadString ? m_loadString(id) : std::string();
    if (id != kLastReportCommand && !text.empty()) shown.push_back(id);
  }
  // Inserting backwards at index 0 keeps the plan's order. For 6275, 6277 and 6281, all with
  // texts, 6277 goes in first and then 6275, so the bar begins 6275, 6277, 6286.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    InsertButton(0, *it, m_loadString ? m_loadString(*it) : std::string(), 1);
  // Inserted last and so the very first button, ahead of the reports; only a complete plan has it.
  if (m_plan.complete) InsertButton(0, kReportsPopup, std::string(), 1);
}
