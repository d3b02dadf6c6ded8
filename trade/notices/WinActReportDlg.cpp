#include "trade/notices/WinActReportDlg.h"

#include <algorithm>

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
#include "platform/ui/Font.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Menu.h"
#include "trade/notices/ActReportConstants.h"

namespace {

constexpr const char* kListLog = "Trade";
constexpr int kButtonTop = 6;
constexpr int kButtonHeight = 26;
constexpr int kSideMargin = 5;
constexpr int kBottomMargin = 15;
constexpr int kSettingsWidth = 46;
constexpr int kDeleteWidth = 66;
constexpr int kFilterWidth = 56;
constexpr int kScrollRows = 1;

// The card's icon: a disc of the card's text colour with the kind's letter.
const char* IconLetter(int icon) {
  switch (icon) {
    case kCardIconBuyOrder: return "買";
    case kCardIconSellOrder: return "賣";
    case kCardIconBuyFill:
    case kCardIconSellFill: return "成";
    case kCardIconFailed: return "!";
    default: return "•";
  }
}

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

// ---- the card list ----

CActReportCardList::CActReportCardList(CWinActReportDlg* owner) : owner_(owner) {}

int CActReportCardList::GetRowHeight() const { return kCardRowHeight96 * GetScreenLogPixelsY() / kScreenDpiBase; }

void CActReportCardList::SetTopRow(int row) {
  const int count = cards_ != nullptr ? static_cast<int>(cards_->size()) : 0;
  top_ = std::clamp(row, 0, std::max(0, count - 1));
  Invalidate();
}

int CActReportCardList::HitRow(CPoint point) const {
  if (cards_ == nullptr || point.y < 0) return -1;
  const int row = top_ + point.y / GetRowHeight();
  return row < static_cast<int>(cards_->size()) ? row : -1;
}

void CActReportCardList::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, kCardListBack);
  if (cards_ == nullptr || cards_->empty()) {
    dc.SetTextColor(kCardNoteText);
    CRect text = client;
    dc.DrawText(LoadString(IDS_ACTREPORT_EMPTY), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  const int height = GetRowHeight();
  for (int row = top_, y = 0; row < static_cast<int>(cards_->size()) && y < client.Height(); ++row, y += height)
    DrawCard(dc, *(*cards_)[row], CRect(0, y, client.Width(), y + height));
}

void CActReportCardList::DrawCard(CDC& dc, ActReportData& card, const CRect& row) {
  const int saved = dc.SaveDC();
  dc.IntersectClipRect(row);
  dc.FillSolidRect(row, card.back);
  dc.FillSolidRect(row.left, row.bottom - 1, row.Width(), 1, kCardNoteText);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(card.text);
  CRect title(row.left + kCardTitleLeft, row.top + kCardTitleTop, row.right - kCardCloseRight - kCardLineGap,
              row.bottom);
  CRect measure = title;
  const int titleHeight = dc.DrawText(card.title, &measure, DT_WORDBREAK | DT_CALCRECT);
  dc.DrawText(card.title, &title, DT_WORDBREAK);
  const CRect icon(row.left + kCardIconLeft, row.top + kCardTitleTop + titleHeight,
                   row.left + kCardIconLeft + kCardIconSize, row.top + kCardTitleTop + titleHeight + kCardIconSize);
  CBrush disc(card.text);
  CBrush* oldBrush = dc.SelectObject(&disc);
  dc.Ellipse(icon);
  dc.SelectObject(oldBrush);
  dc.SetTextColor(card.back);
  CRect letter = icon;
  dc.DrawText(IconLetter(card.icon), &letter, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.SetTextColor(card.note);
  CRect note(row.left, row.top + kCardTitleTop + titleHeight, row.right - kCardNoteRight, row.bottom);
  dc.DrawText(card.line3, &note, DT_RIGHT | DT_SINGLELINE);
  dc.SetTextColor(card.text);
  const int lineTop = row.top + kCardTitleTop + titleHeight + kCardLineGap;
  CRect line1(row.left + kCardTitleLeft, lineTop + dc.GetTextExtent("國").cy, row.right - kSideMargin, row.bottom);
  CRect lineMeasure = line1;
  const int line1Height = dc.DrawText(card.line1, &lineMeasure, DT_WORDBREAK | DT_CALCRECT);
  dc.DrawText(card.line1, &line1, DT_WORDBREAK);
  CRect line2(line1.left, line1.top + line1Height + kCardLineGap, line1.right, row.bottom);
  dc.DrawText(card.line2, &line2, DT_WORDBREAK);
  // The close icon: a cross in a box at the card's top right.
  card.closeRect = CRect(row.right - kCardCloseRight, row.top + kCardCloseTop, row.right - kCardCloseRight + kCardCloseSize,
                         row.top + kCardCloseTop + kCardCloseSize);
  CPen pen(PS_SOLID, 1, kCardNoteText);
  CPen* oldPen = dc.SelectObject(&pen);
  const CRect& c = card.closeRect;
  dc.MoveTo(c.left + 3, c.top + 3);
  dc.LineTo(c.right - 3, c.bottom - 3);
  dc.MoveTo(c.right - 4, c.top + 3);
  dc.LineTo(c.left + 2, c.bottom - 3);
  dc.SelectObject(oldPen);
  dc.RestoreDC(saved);
}

void CActReportCardList::OnLButtonDown(UINT /*flags*/, CPoint point) {
  const int row = HitRow(point);
  if (row >= 0) owner_->OnReportItemClick(row, point);
}

BOOL CActReportCardList::OnMouseWheel(UINT /*flags*/, short delta, CPoint /*point*/) {
  SetTopRow(top_ + (delta > 0 ? -kScrollRows : kScrollRows));
  return TRUE;
}

// ---- the dialog ----

CWinActReportDlg::CWinActReportDlg(CWnd* owner)
    : CDialog(IDD_ACTREPORT_LIST, owner), owner_(owner), cardList_(std::make_unique<CActReportCardList>(this)) {}

CWinActReportDlg::~CWinActReportDlg() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

void CWinActReportDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Caption(LoadString(IDS_ACTREPORT_LIST_TITLE)).Size(kActReportListWidth, kActReportListHeight).Style(WS_THICKFRAME);
  int x = kSideMargin;
  const auto next = [&](int width) {
    CRect r(x, kButtonTop, x + width, kButtonTop + kButtonHeight);
    x += width + kSideMargin;
    return r;
  };
  tpl.Button(IDC_ACTREPORT_SETTINGS, LoadString(IDS_ACTREPORT_SETTINGS_BUTTON), next(kSettingsWidth));
  tpl.Button(IDC_ACTREPORT_ALL, LoadString(IDS_ACTREPORT_ALL), next(kFilterWidth));
  tpl.Button(IDC_ACTREPORT_ORDERS, LoadString(IDS_ACTREPORT_ORDER_CARDS), next(kFilterWidth));
  tpl.Button(IDC_ACTREPORT_FILLS, LoadString(IDS_ACTREPORT_FILL_CARDS), next(kFilterWidth));
  tpl.Button(IDC_ACTREPORT_DELETE_ALL, LoadString(IDS_ACTREPORT_DELETE_BUTTON), next(kDeleteWidth));
}

BOOL CWinActReportDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  cardList_->SetCards(&shown_);
  if (!cardList_->CreateEx(0, std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(), this, IDC_ACTREPORT_CARDS))
    KVLogLine(kListLog, KVLOG_FAILURE, "CWinActReportDlg: the card list cannot be created");
  SetFilter(kActReportFilterAll);
  Layout();
  SetTimer(kActReportListTimer, kActReportListTimerMs);
  return TRUE;
}

void CWinActReportDlg::Layout() {
  if (cardList_->GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  const int top = kButtonTop + kButtonHeight + kSideMargin;
  cardList_->MoveWindow(kSideMargin, top, std::max(0, client.Width() - 2 * kSideMargin),
                        std::max(0, client.Height() - top - kBottomMargin));
}

void CWinActReportDlg::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  Layout();
}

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
    if (order->symbolId.empty()) card->line2 = WithoutFirstCharacter(card->line2);
  }
  card->order = std::move(order);
  if (filter_ == kActReportFilterAll || filter_ == card->kind) shown_.insert(shown_.begin(), card.get());
  cards_.insert(cards_.begin(), std::move(card));
  dirty_ = true;
}

const ActReportData* CWinActReportDlg::GetShownCard(int row) const {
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

void CWinActReportDlg::RefreshList() {
  if (cardList_->GetSafeHwnd() != nullptr) cardList_->SetTopRow(cardList_->GetTopRow());
  UpdateCounts();
}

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

void CWinActReportDlg::ResetData(BOOL all) {
  if (all) {
    shown_.clear();
    cards_.clear();
    return;
  }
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
  if (filter < kActReportFilterAll || filter > kActReportFilterFills) return;
  for (int i = 0; i < 3; ++i) CheckDlgButton(kButtons[i], i == filter ? BST_CHECKED : BST_UNCHECKED);
  filter_ = filter;
  ResetData(FALSE);
  RefreshList();
}

int CWinActReportDlg::GetTopRow() const { return cardList_->GetTopRow(); }

void CWinActReportDlg::SetTopRow(int row) { cardList_->SetTopRow(row); }

void CWinActReportDlg::OnReportItemClick(int row, CPoint point) {
  if (row < 0 || row >= GetShownCount()) return;
  ActReportData* card = shown_[static_cast<std::size_t>(row)];
  if (!card->closeRect.PtInRect(point)) {
    if (owner_ != nullptr)
      owner_->SendMessage(WM_ACTREPORT_NOTIFY_CARD, kActReportNotifyOpen, reinterpret_cast<LPARAM>(card));
    return;
  }
  const int top = GetTopRow();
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
  s.SetLoginInfoInt(kLoginInfoActReportWarn, warn);
  s.SetLoginInfoInt(kLoginInfoActReportAuto, autoValue);
  CRegConfig user;
  if (!user.Open(REGCONFIG_ROOT_USER) ||
      !user.SaveDword(kActReportRegSection, kRegActReportAuto, static_cast<DWORD>(autoValue)) ||
      !user.SaveDword(kActReportRegSection, kRegActReportWarn, static_cast<DWORD>(warn)))
    KVLogLine(kListLog, KVLOG_FAILURE, "CWinActReportDlg: the notice warnings were not written");
}

void CWinActReportDlg::RunSettingsMenu() {
  const CUserSettings& s = GetUserSettings();
  const bool popups = (s.GetLoginInfoInt(kLoginInfoActReportAuto) & kActReportAutoPopups) != 0;
  const int warn = s.GetLoginInfoInt(kLoginInfoActReportWarn);
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING | (popups && (warn & kActReportWarnOrders) ? MF_CHECKED : 0), IDS_ACTREPORT_MENU_ORDERS,
                  LoadString(IDS_ACTREPORT_MENU_ORDERS));
  menu.AppendMenu(MF_STRING | (popups && (warn & kActReportWarnFills) ? MF_CHECKED : 0), IDS_ACTREPORT_MENU_FILLS,
                  LoadString(IDS_ACTREPORT_MENU_FILLS));
  CRect button;
  if (CWnd* b = GetDlgItem(IDC_ACTREPORT_SETTINGS)) b->GetWindowRect(&button);
  const UINT chosen = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, button.left, button.bottom, this);
  if (chosen == IDS_ACTREPORT_MENU_ORDERS) ToggleActReportWarn(kActReportWarnOrders);
  if (chosen == IDS_ACTREPORT_MENU_FILLS) ToggleActReportWarn(kActReportWarnFills);
}

BOOL CWinActReportDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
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

void CWinActReportDlg::OnDestroy() {
  KillTimer(kActReportListTimer);
  ResetData(TRUE);
  if (cardList_->GetSafeHwnd() != nullptr) cardList_->DestroyWindow();
  CDialog::OnDestroy();
}
