/*
 * Keeps the return-report cards in two lists: cards_ owns them, newest first, and shown_ holds
 * plain pointers to those that pass the current filter, so shown_ has to be emptied or rebuilt
 * whenever cards are freed. AddReport puts a new card into the lists and sets dirty_; the list
 * timer then calls RefreshList, which gives the card list its row count and renews the numbers on
 * the filter buttons. Closing a card takes it out of shown_ and marks it deleted; ResetData frees
 * it later, at the next filter choice or when all cards go. The settings menu works apart from the
 * cards, on the user's warning bits.
 */
#include "trade/notices/WinActReportDlg.h"

#include <algorithm>
#include <iterator>

#include "config/UserSettings.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Font.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ReportControl.h"
#include "trade/notices/ActReportConstants.h"
#include "trade/notices/ActReportControl.h"

namespace {

constexpr const char* kListLog = "Trade";
constexpr int kButtonTop = 6;
constexpr int kButtonHeight = 26;
constexpr int kSideMargin = 5;
constexpr int kBottomMargin = 15;
constexpr int kSettingsWidth = 46;
constexpr int kDeleteWidth = 66;
constexpr int kFilterWidth = 56;
// LoadPictures walks the icon ids with kIconCount as its bound, so the table and the count have to
// change together.
static_assert(std::size(kActReportIconIds) == CWinActReportDlg::kIconCount);

// The buttons' row: the settings button, the three filters, delete-all.
CRect ButtonRect(int index) {
  // The index has to be 0 to 4. A button starts after the widths and gaps of those before it: for
  // index 2, x = 5 + (46 + 5) + (56 + 5) = 117 and the right edge is 117 + 56 = 173.
  const int widths[] = {kSettingsWidth, kFilterWidth, kFilterWidth, kFilterWidth, kDeleteWidth};
  int x = kSideMargin;
  for (int i = 0; i < index; ++i) x += widths[i] + kSideMargin;
  return CRect(x, kButtonTop, x + widths[index], kButtonTop + kButtonHeight);
}

// Cuts a whole character, not a byte, so the rest stays valid UTF-8: for text starting with the
// bytes E4 BD A0, n goes from 1 to 3 and all three are dropped. Empty text comes back empty.
std::string WithoutFirstCharacter(const std::string& text) {
  if (text.empty()) return text;
  std::size_t n = 1;
  // One character of UTF-8: its lead byte and the continuation bytes after it.
  while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
  return text.substr(n);
}

std::string LogData(const ActReportData& d) {
  const COrder* o = d.order.get();
  if (o == nullptr) return "[]";
  return StrFormat("[%s,%s,%s,%s,%s,%d]", o->account.c_str(), o->symbolId.c_str(), o->symbolId2.c_str(),
                   o->refText.c_str(), o->orderNo.c_str(), o->reportFlags);
}

}  // namespace

// ---- the dialog ----

CWinActReportDlg::CWinActReportDlg(CWnd* owner)
    : CDialog(IDD_ACTREPORT_LIST, owner), owner_(owner), control_(std::make_unique<ActReportControl>()) {}

// The window has to go while the members still exist: DestroyWindow leads to OnDestroy, which uses
// control_ and both card lists. Left to the base destructor, it would come after they are gone.
CWinActReportDlg::~CWinActReportDlg() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

// Places the filters in slots 1 to 3 of the row; slots 0 and 4 stay free for the two picture
// buttons.
void CWinActReportDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_ACTREPORT_LIST_TITLE)).Size(kActReportListWidth, kActReportListHeight).Style(WS_THICKFRAME);
  // The settings and delete-all buttons are picture buttons made with the dialog (OnInitDialog).
  // The filters stay down while chosen.
  constexpr DWORD kFilterStyle = BS_AUTOCHECKBOX | BS_PUSHLIKE;
  tpl.Button(IDC_ACTREPORT_ALL, LoadString(IDS_ACTREPORT_ALL), ButtonRect(1), kFilterStyle);
  tpl.Button(IDC_ACTREPORT_ORDERS, LoadString(IDS_ACTREPORT_ORDER_CARDS), ButtonRect(2), kFilterStyle);
  tpl.Button(IDC_ACTREPORT_FILLS, LoadString(IDS_ACTREPORT_FILL_CARDS), ButtonRect(3), kFilterStyle);
}

// Works before and after the window is made: without a window the font is just kept, and
// OnInitDialog applies it. A null or unreadable font changes nothing but the log.
void CWinActReportDlg::SetBoldFont(const CFont* font) {
  LOGFONT lf;
  if (font == nullptr || font->GetLogFont(&lf) == 0) {
    KVLogLine(kListLog, KVLOG_FAILURE, "CWinActReportDlg::SetBoldFont: no font given");
    return;
  }
  lf.lfWeight = FW_BOLD;
  boldFont_.DeleteObject();
  if (!boldFont_.CreateFontIndirect(&lf)) {
    KVLogLine(kListLog, KVLOG_FAILURE, "CWinActReportDlg::SetBoldFont: the bold font cannot be made");
    return;
  }
  // The cards' title takes the bold copy, their lines the font itself.
  LOGFONT text;
  // Read afresh, because lf already carries the bold weight.
  font->GetLogFont(&text);
  if (ActReportPaintManager* paint = control_->GetCardPaintManager()) paint->SetFonts(text);
  if (GetSafeHwnd() != nullptr) ApplyBoldFont();
}

// Returns quietly while no bold font has been made, so OnInitDialog can call it whether or not a
// font was given.
void CWinActReportDlg::ApplyBoldFont() {
  if (!boldFont_.IsCreated()) return;
  if (control_->GetSafeHwnd() != nullptr) control_->RedrawControl();
  for (const int id : {IDC_ACTREPORT_ALL, IDC_ACTREPORT_ORDERS, IDC_ACTREPORT_FILLS})
    if (auto* control = dynamic_cast<CDlgControl*>(GetDlgItem(id))) control->SetFont(&boldFont_);
}

const CImageList* CWinActReportDlg::GetIcon(int index) const {
  return index >= 0 && index < kIconCount ? icons_[static_cast<std::size_t>(index)].get() : nullptr;
}

void CWinActReportDlg::LoadPictures() {
  if (!buttonImages_.Create(GetResBitmapPath(IDB_ACTREPORT_BUTTONS), kActReportButtonImageSize, kActReportButtonMask))
    KVLogLine(kListLog, KVLOG_FAILURE, "CWinActReportDlg: the button pictures %u cannot be read", IDB_ACTREPORT_BUTTONS);
  // A picture that cannot be read leaves its slot null and the loop goes on; code that draws has
  // to expect null from GetIcon.
  for (int i = 0; i < kIconCount; ++i) {
    auto icon = std::make_unique<CImageList>();
    const UINT id = kActReportIconIds[i];
    const int width = i == kCardIconClose ? kCardCloseSize : kCardIconSize;
    // The pictures carry their own transparency; the mask colour is the one their empty pixels hold.
    if (icon->Create(GetResBitmapPath(id), width, kActReportButtonMask))
      icons_[static_cast<std::size_t>(i)] = std::move(icon);
    else
      KVLogLine(kListLog, KVLOG_FAILURE, "CWinActReportDlg: the card icon %u cannot be read", id);
  }
}

// The order matters: the pictures are loaded before the buttons take them, and the card list is
// created before SetFilter fills it and Layout sizes it. The timer starts last, when there is a
// list to refresh.
BOOL CWinActReportDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  LoadPictures();
  if (!settingsButton_.Create(LoadString(IDS_ACTREPORT_SETTINGS_BUTTON), WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                              ButtonRect(0), this, IDC_ACTREPORT_SETTINGS) ||
      !deleteButton_.Create(LoadString(IDS_ACTREPORT_DELETE_BUTTON), WS_CHILD | WS_VISIBLE | WS_TABSTOP, ButtonRect(4),
                            this, IDC_ACTREPORT_DELETE_ALL))
    KVLogLine(kListLog, KVLOG_FAILURE, "CWinActReportDlg: the settings or delete-all button cannot be created");
  settingsButton_.SetIcon(&buttonImages_, kActReportSettingsImage);
  settingsButton_.SetBtnStyle(kActReportPictureButtonStyle, 1);
  deleteButton_.SetIcon(&buttonImages_, kActReportDeleteImage);
  deleteButton_.SetBtnStyle(kActReportPictureButtonStyle, 1);
  settingsButton_.ClearMenu();
  settingsButton_.GetMenu().AppendMenu(MF_STRING, IDS_ACTREPORT_MENU_ORDERS, LoadString(IDS_ACTREPORT_MENU_ORDERS));
  settingsButton_.GetMenu().AppendMenu(MF_STRING, IDS_ACTREPORT_MENU_FILLS, LoadString(IDS_ACTREPORT_MENU_FILLS));
  settingsButton_.SetHandler(IDS_ACTREPORT_MENU_ORDERS, &CWinActReportDlg::ToggleOrderWarn);
  settingsButton_.SetHandler(IDS_ACTREPORT_MENU_FILLS, &CWinActReportDlg::ToggleFillWarn);
  ApplyBoldFont();
  // Created with an empty rectangle; Layout below gives it its real place.
  if (control_->Create(WS_CHILD | WS_VISIBLE, CRect(), this, IDC_ACTREPORT_CARDS)) {
    // One column fills the list; every row's card is drawn by the record's one item.
    CReportColumn* column = control_->AddColumn(std::make_unique<CReportColumn>(0, kCardColumnCaption, kCardColumnWidth,
                                                                                TRUE, FALSE));
    column->SetAllowDrag(FALSE);
    column->SetResizable(FALSE);
  } else {
    KVLogLine(kListLog, KVLOG_FAILURE, "CWinActReportDlg: the card list cannot be created");
  }
  // Presses the "all" button and rebuilds shown_, so cards added before the window was made appear
  // at once.
  SetFilter(kActReportFilterAll);
  Layout();
  SetTimer(kActReportListTimer, kActReportListTimerMs);
  return TRUE;
}

// Does nothing until the card list has a window, since a size message can arrive earlier. The list
// starts at 6 + 26 + 5 = 37; a client area of 300 by 200 gives it a width of 290 and a height of
// 200 - 37 - 15 = 148. The lower bound of 0 keeps a very small window from giving negative sizes.
void CWinActReportDlg::Layout() {
  if (control_->GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int top = kButtonTop + kButtonHeight + kSideMargin;
  control_->MoveWindow(kSideMargin, top, std::max(0, client.Width() - 2 * kSideMargin),
                        std::max(0, client.Height() - top - kBottomMargin));
}

void CWinActReportDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  Layout();
}

// Takes the record over and makes a card of it; a null record adds nothing. It does not touch the
// list window, so it also works before that exists.
void CWinActReportDlg::AddReport(std::unique_ptr<COrder> order, const std::string& text1, const std::string& text2,
                                 const std::string& text3, const std::string& text4) {
  if (!order) return;
  auto card = std::make_unique<ActReportData>();
  card->title = text1;
  card->line1 = order->orderKind == kCardKeepsFirstCharacterKind ? text2 : WithoutFirstCharacter(text2);
  card->line2 = WithoutFirstCharacter(text3);
  card->line3 = text4;
  card->note = kCardNoteText;
  const int flags = order->reportFlags;
  const char side = order->side;
  // The side decides the icon and both colours; the caller passes the icon pair for a fill or an
  // order. A side that is neither buy nor sell gets the neutral look, whichever pair was passed.
  auto sideColours = [&](int buyIcon, int sellIcon) {
    if (side == kOrderSideBuy) {
      card->icon = buyIcon;
      card->text = kCardBuyText;
      card->back = kCardBuyBack;
    } else if (side == kOrderSideSell) {
      card->icon = sellIcon;
      card->text = kCardSellText;
      card->back = kCardSellBack;
    } else {
      card->icon = kCardIconOther;
      card->text = kCardOtherText;
      card->back = kCardOtherBack;
    }
  };
  // The first matching flag wins, so a record flagged both as fill and as order becomes a fill
  // card, and the failed look is used only when no fill or order flag is set.
  if (flags & kActReportFill) {
    card->kind = kActReportCardFill;
    sideColours(kCardIconBuyFill, kCardIconSellFill);
  } else if (flags & (kActReportOrder | kActReportNewOrder | kActReportQuiet)) {
    card->kind = kActReportCardOrder;
    sideColours(kCardIconBuyOrder, kCardIconSellOrder);
  } else if (flags & kActReportFailed) {
    card->kind = kActReportCardOrder;
    card->icon = kCardIconFailed;
    card->text = kCardFailedText;
    card->back = kCardFailedBack;
  } else {
    card->kind = kActReportCardOther;
    // line2 has already lost one character above, so without a symbol it loses two in all: "abcd"
    // ends as "cd".
    if (order->symbolId.empty()) card->line2 = WithoutFirstCharacter(card->line2);
  }
  // Moved only now, because the branches above still read the record.
  card->order = std::move(order);
  // The filter is compared directly with the card kind, so the order and fill filters must have
  // the same values as the matching kinds. The plain pointer stays good when the card is moved
  // into cards_: the unique_ptr moves, the card itself does not.
  if (filter_ == kActReportFilterAll || filter_ == card->kind) shown_.insert(shown_.begin(), card.get());
  cards_.insert(cards_.begin(), std::move(card));
  // Leaves the redraw to the timer, so a burst of reports between two ticks costs one refresh.
  dirty_ = true;
}

// The row counts within shown_, not cards_, so the same row can mean another card after a filter
// change, a removal or a new report.
const ActReportData* CWinActReportDlg::GetShownCard(int row) const {
  return row >= 0 && row < GetShownCount() ? shown_[static_cast<std::size_t>(row)] : nullptr;
}

ActReportData* CWinActReportDlg::GetShownCardToDraw(int row) {
  return row >= 0 && row < GetShownCount() ? shown_[static_cast<std::size_t>(row)] : nullptr;
}

void CWinActReportDlg::OnListTick() {
  if (!dirty_) return;
  dirty_ = false;
  RefreshList();
}

void CWinActReportDlg::OnTimer(UINT_PTR id) {
  if (id == kActReportListTimer) {
    OnListTick();
    return;
  }
  CDialog::OnTimer(id);
}

// Expects shown_ to be up to date. The list gets a row count and one record for all rows, not
// copies of the cards. Without a list window only the button texts are renewed.
void CWinActReportDlg::RefreshList() {
  if (control_->GetSafeHwnd() != nullptr) {
    // A new record for the shown count; none while nothing is shown (the list then says it is empty).
    if (shown_.empty())
      control_->SetVirtualMode(nullptr, 0);
    else
      control_->SetVirtualMode(std::make_unique<ActReportRecord>(this), GetShownCount());
    control_->Populate();
  }
  UpdateCounts();
}

// Counts cards_ rather than shown_, so the numbers do not depend on the filter. Closed cards stay
// in cards_ for a while and are skipped: with 3 order and 2 fill cards, closing one order card
// gives 4, 2 and 2. A count of zero shows the plain text without a number.
void CWinActReportDlg::UpdateCounts() {
  int all = 0, orders = 0, fills = 0;
  for (const auto& card : cards_) {
    if (card->deleted) continue;
    ++all;
    if (card->kind == kActReportCardOrder) ++orders;
    if (card->kind == kActReportCardFill) ++fills;
  }
  const struct {
    int id;
    UINT text;
    int count;
  } buttons[] = {{IDC_ACTREPORT_ALL, IDS_ACTREPORT_ALL, all},
                 {IDC_ACTREPORT_ORDERS, IDS_ACTREPORT_ORDER_CARDS, orders},
                 {IDC_ACTREPORT_FILLS, IDS_ACTREPORT_FILL_CARDS, fills}};
  for (const auto& b : buttons) {
    const std::string text = LoadString(b.text);
    SetDlgItemText(b.id, b.count != 0 ? StrFormat("%s %d", text.c_str(), b.count) : text);
  }
}

// Changes the two lists but not the window: a caller that keeps the window has to call RefreshList
// afterwards.
void CWinActReportDlg::ResetData(BOOL all) {
  if (all) {
    // The pointers go before the cards they point to.
    shown_.clear();
    cards_.clear();
    return;
  }
  // Runs from the end, so an erase moves only cards already looked at. With A, B and C where B and
  // C are marked, C goes at index 2, then B at index 1, and none is skipped.
  for (std::size_t i = cards_.size(); i-- > 0;) {
    if (!cards_[i]->deleted) continue;
    KVLogLine(kListLog, KVLOG_INFO, "[CWinActReportDlg::ResetData] RealDelete data=%s", LogData(*cards_[i]).c_str());
    cards_.erase(cards_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  shown_.clear();
  for (const auto& card : cards_) {
    if (filter_ == kActReportFilterAll || card->kind == filter_) shown_.push_back(card.get());
  }
}

void CWinActReportDlg::SetFilter(int filter) {
  static constexpr int kButtons[] = {IDC_ACTREPORT_ALL, IDC_ACTREPORT_ORDERS, IDC_ACTREPORT_FILLS};
  // A value outside the three filters is ignored and the present filter stays.
  if (filter < kActReportFilterAll || filter > kActReportFilterFills) return;
  // The buttons toggle themselves when clicked, so a click on the pressed one would release it;
  // setting all three puts that right. The loop index is also the filter value, so kButtons has to
  // keep the filters' order.
  for (int i = 0; i < 3; ++i) CheckDlgButton(kButtons[i], i == filter ? BST_CHECKED : BST_UNCHECKED);
  filter_ = filter;
  // This is also where cards closed since the last filter choice are really freed.
  ResetData(FALSE);
  RefreshList();
}

int CWinActReportDlg::GetTopRow() const { return control_->GetTopRowIndex(); }

void CWinActReportDlg::SetTopRow(int row) { control_->SetTopRow(row); }

// Compares the point with the place where the card's close icon was last drawn. A card not drawn
// yet has an empty rectangle, so a click on it counts as opening.
void CWinActReportDlg::OnReportItemClick(int row, CPoint point) {
  if (row < 0 || row >= GetShownCount()) return;
  ActReportData* card = shown_[static_cast<std::size_t>(row)];
  if (!card->closeRect.PtInRect(point)) {
    if (owner_ != nullptr)
      owner_->SendMessage(WM_ACTREPORT_NOTIFY_CARD, kActReportNotifyOpen, reinterpret_cast<LPARAM>(card));
    return;
  }
  // Read before the refresh so the position can be put back. With row 5 on top, closing row 7
  // restores 5 and closing row 5 restores 4; a list that was at row 0 is left alone.
  const int top = GetTopRow();
  // Only marked here: cards_ still owns the card, so it can be logged after it has left shown_.
  card->deleted = TRUE;
  shown_.erase(shown_.begin() + row);
  KVLogLine(kListLog, KVLOG_INFO, "[CWinActReportDlg::OnReportItemClick] deleteFlag=On data=%s", LogData(*card).c_str());
  RefreshList();
  // The list stays where it was: the row above the removed one when the removed one was on top.
  if (top != 0) SetTopRow(top < row ? top : top - (top == row ? 1 : 0));
}

void CWinActReportDlg::DeleteAll() {
  KVLogLine(kListLog, KVLOG_INFO, "CWinActReportDlg::OnBtnDeteteAll()");
  ResetData(TRUE);
  RefreshList();
}

// Flips one warning bit and leaves the other as it is. Switching a warning on also sets the pop-up
// bit; switching one off leaves that bit alone while the other warning is still on.
void CWinActReportDlg::ToggleActReportWarn(int bit) {
  CUserSettings& s = GetUserSettings();
  int warn = s.GetLoginInfoInt(kLoginInfoActReportWarn);
  int autoValue = s.GetLoginInfoInt(kLoginInfoActReportAuto);
  const int other = bit == kActReportWarnOrders ? kActReportWarnFills : kActReportWarnOrders;
  if (warn & bit) {
    warn &= ~bit;
    if (!(warn & other)) autoValue ^= kActReportAutoPopups;
  } else {
    warn |= bit;
    autoValue |= kActReportAutoPopups;
  }
  // The settings in memory change first, so the new choice holds for this session even when the
  // registry write fails, which is only logged.
  s.SetLoginInfoInt(kLoginInfoActReportWarn, warn);
  s.SetLoginInfoInt(kLoginInfoActReportAuto, autoValue);
  CRegConfig user;
  if (!user.Open(REGCONFIG_ROOT_USER) ||
      !user.SaveDword(kActReportRegSection, kRegActReportAuto, static_cast<DWORD>(autoValue)) ||
      !user.SaveDword(kActReportRegSection, kRegActReportWarn, static_cast<DWORD>(warn)))
    KVLogLine(kListLog, KVLOG_FAILURE, "CWinActReportDlg: the notice warnings were not written");
}

void CWinActReportDlg::ToggleOrderWarn() { ToggleActReportWarn(kActReportWarnOrders); }

void CWinActReportDlg::ToggleFillWarn() { ToggleActReportWarn(kActReportWarnFills); }

// Sets the check marks from the settings at each opening. A warning is ticked only when its own
// bit and the pop-up bit are both set.
void CWinActReportDlg::RunSettingsMenu() {
  const CUserSettings& s = GetUserSettings();
  const bool popups = (s.GetLoginInfoInt(kLoginInfoActReportAuto) & kActReportAutoPopups) != 0;
  const int warn = s.GetLoginInfoInt(kLoginInfoActReportWarn);
  settingsButton_.CheckMenuItem(IDS_ACTREPORT_MENU_ORDERS, popups && (warn & kActReportWarnOrders) ? TRUE : FALSE);
  settingsButton_.CheckMenuItem(IDS_ACTREPORT_MENU_FILLS, popups && (warn & kActReportWarnFills) ? TRUE : FALSE);
  // The chosen item's handler toggles its warning.
  settingsButton_.DropDownBelow(this, this);
}

BOOL CWinActReportDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  // BN_CLICKED is 0, as is the high word of a menu or Esc command, so IDCANCEL passes this test
  // and reaches its case below.
  if (HIWORD(wParam) != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
  switch (LOWORD(wParam)) {
    case IDC_ACTREPORT_ALL: SetFilter(kActReportFilterAll); return TRUE;
    case IDC_ACTREPORT_ORDERS: SetFilter(kActReportFilterOrders); return TRUE;
    case IDC_ACTREPORT_FILLS: SetFilter(kActReportFilterFills); return TRUE;
    case IDC_ACTREPORT_SETTINGS: RunSettingsMenu(); return TRUE;
    case IDC_ACTREPORT_DELETE_ALL:
      if (kvShowMessageStr(GetSafeHwnd(), LoadString(IDS_ACTREPORT_DELETE_ASK), MB_OKCANCEL) == IDOK) DeleteAll();
      return TRUE;
    case IDCANCEL:
      // Closing the window hides it: the cards stay.
      ShowWindow(SW_HIDE);
      return TRUE;
    default: return CDialog::OnCommand(wParam, lParam);
  }
}

// Code and control id are checked before the cast, since only a click notice of the card list is
// known to carry the larger structure. Such a click counts as handled even when it hit no card.
BOOL CWinActReportDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (header != nullptr && header->code == NM_CLICK && header->idFrom == static_cast<UINT_PTR>(IDC_ACTREPORT_CARDS)) {
    // A click needs a row, a column and an item.
    const auto* click = reinterpret_cast<const NMREPORTRECORDITEM*>(lParam);
    if (click->iRow >= 0 && click->pColumn != nullptr && click->pItem != nullptr) OnReportItemClick(click->iRow, click->pt);
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

void CWinActReportDlg::OnDestroy() {
  // Stopped first, so that no tick refreshes a list that is being taken down.
  KillTimer(kActReportListTimer);
  // The list goes before the cards its rows draw.
  if (control_->GetSafeHwnd() != nullptr) control_->DestroyWindow();
  ResetData(TRUE);
  CDialog::OnDestroy();
}
