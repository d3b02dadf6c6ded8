// The frame manager's notices at the screen's corner: the one notice pop-up of the services' notices and the
// pop-ups of the notices the data service pushes, their placement beside the order and fill pop-ups, and their
// clicks.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/AppUpdates.h"
#include "app/UserInfoIds.h"
#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/MsgBoardDlg.h"
#include "app/NoticeNone.h"
#include "app/ShellConstants.h"
#include "controls/PopupEdit.h"
#include "app/NoticePopupConstants.h"
#include "app/ProgramFacts.h"
#include "config/UserSettings.h"
#include "ext/base/RcFile.h"
#include "ext/trade/Order.h"
#include "ext/ui/HtmlTrustGate.h"
#include "ext/ui/IEBrowserWnd.h"
#include "frame/FrameConstants.h"
#include "frame/FrameMgrCommandIds.h"
#include "frame/MainFrame.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Profile.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/SysColor.h"
#include "services/HqSystemMsg.h"
#include "services/MgrHq.h"
#include "services/MgrKvs.h"
#include "app/KvcLogin.h"
#include "services/TradeSvcAccount.h"
#include "ext/ui/PopupControl.h"
#include "trade/notices/ActPopupControl.h"
#include "trade/notices/ActReportConstants.h"

namespace {

PopupItem& AddItem(CPopupControl& popup, const CRect& rect, const std::string& text = {}) {
  PopupItem item;
  item.rect = rect;
  item.text = text;
  return popup.AddItem(item);
}

PopupItem& AddLink(CPopupControl& popup, const CRect& rect, const std::string& text, int id) {
  PopupItem& link = AddItem(popup, rect, text);
  link.textColor = kNoticeLinkInk;
  link.font = PopupItem::kSmallBold;
  link.format = DT_SINGLELINE | DT_LEFT | DT_END_ELLIPSIS;
  link.hyperlink = true;
  link.id = id;
  return link;
}

PopupItem& AddClose(CPopupControl& popup, const CRect& rect) {
  popup.SetIconPicture(CPopupControl::kIconClose, kActReportIconIds[kCardIconClose], kCardCloseSize);
  PopupItem& close = AddItem(popup, rect);
  close.icon = CPopupControl::kIconClose;
  close.id = ID_NOTICE_CLOSE;
  return close;
}

// The program's icon beside the pop-up's title.
void AddProgramIcon(CPopupControl& popup, const CRect& rect) {
  popup.SetIconPictureFile(CPopupControl::kIconProgram, GetResIconPath(IDR_MAINFRAME), kNoticeProgramIconSize);
  AddItem(popup, rect).icon = CPopupControl::kIconProgram;
}

// The pop-ups' places as rectangles, for the next one to go beside them.
template <class Popup>
std::vector<CRect> PlacesOf(const std::vector<std::unique_ptr<Popup>>& popups) {
  std::vector<CRect> places;
  for (const auto& shown : popups) {
    const CPoint pos = shown->GetPopupPos();
    const CSize size = shown->GetPopupSize();
    places.emplace_back(pos.x - size.cx, pos.y - size.cy, pos.x, pos.y);
  }
  return places;
}

// A notice-like pop-up: its frame, the application title, its kind and its close button.
std::unique_ptr<CPopupControl> NewNoticeFrame(CSize size, const CRect& kindRect, const std::string& kindText,
                                                 int closeId = ID_NOTICE_CLOSE) {
  auto popup = std::make_unique<CPopupControl>();
  popup->SetFonts(kNoticeFontHeight, kNoticeFontHeight);
  PopupItem& frame = AddItem(*popup, CRect(CPoint(0, 0), size));
  frame.backColor = kNoticeFrameBack;
  frame.borderColor = kNoticeBorder;
  AddLink(*popup, kNoticeTitleRect, LoadString(IDS_NOTICE_APP_TITLE), ID_NOTICE_TITLE);
  AddProgramIcon(*popup, kNoticeProgramIconRect);
  PopupItem& kind = AddItem(*popup, kindRect, kindText);
  kind.textColor = kNoticeKindInk;
  kind.format = DT_SINGLELINE;
  AddClose(*popup, kNoticeCloseRect).id = closeId;
  return popup;
}

CRect FirstWorkArea(CSize fallback) {
  const std::vector<CRect> areas = EnumDisplayMonitorWorkAreas();
  return areas.empty() ? CRect(0, 0, fallback.cx, fallback.cy) : areas[0];
}

}  // namespace

BOOL CFrameMgr::AnyFrameBareFullScreen() const {
  return std::any_of(mainFrames_.begin(), mainFrames_.end(),
                     [](const CMainFrame* frame) { return frame != nullptr && frame->IsBareFullScreen(); })
             ? TRUE
             : FALSE;
}

int CFrameMgr::ShowServiceNotice(const std::string& text) {
  CloseNoticePopup();
  noticeSettings_.showDelay = kNoticeShowDelayMs;
  noticeSettings_.kind = kNoticeKindService;
  noticeSettings_.text = text;
  noticeSettings_.second = LoadString(IDS_NOTICE_SERVICE_LINK);
  noticeSettings_.linkId = ID_NOTICE_SERVICE_LINK;
  if (ShowNoticePopup() == 0) return 0;
  MainLog()(kLogInfo).Write("Service notice shown: %s", text.c_str());
  return 1;
}

int CFrameMgr::ShowServiceMessages(const std::string& lines, const std::string& key, const std::string& page) {
  CloseNoticePopup();
  noticeSettings_.showDelay = kNoticeShowDelayMs;
  noticeSettings_.kind = kNoticeKindMessages;
  noticeSettings_.text = lines;
  noticeSettings_.second = key;
  noticeSettings_.third = page;
  noticeSettings_.linkId = ID_NOTICE_MESSAGE_LINK;
  return ShowNoticePopup();
}

int CFrameMgr::ShowPlainNotice(const std::string& text) {
  CloseNoticePopup();
  noticeSettings_.kind = kNoticeKindPlain;
  noticeSettings_.text = text;
  return ShowNoticePopup();
}

INT_PTR CFrameMgr::ShowNoMessagesNotice(const std::string& text) {
  CNoticeNone dialog(this, [this](const std::string& address) {
    OpenNoticePage(address, LoadString(IDS_NOTICE_MESSAGE_PAGE_TITLE));
  });
  dialog.SetText(text);
  return RunModal(&dialog);
}

void CFrameMgr::CloseNoticePopup() {
  if (noticePopup_ == nullptr) return;
  DropPopupEdit(noticePopup_.get());
  noticePopup_->Close();
}

BOOL CFrameMgr::IsNoticePopupClosed() const { return noticePopup_ == nullptr || !noticePopup_->IsShown() ? TRUE : FALSE; }

int CFrameMgr::ShowNoticePopup() {
  if (AnyFrameBareFullScreen() || !GetUserSettings().GetShowPopup()) return 1;
  if (!IsNoticePopupClosed()) return 0;
  const NoticePopupSettings& notice = noticeSettings_;
  // A plain notice has no link line and is shorter.
  const bool linked = notice.kind != kNoticeKindPlain;
  const CSize size(kNoticeWidth, linked ? kNoticeLinkedHeight : kNoticeHeight);
  std::string kindText = LoadString(IDS_NOTICE_KIND_FIRST + static_cast<UINT>(notice.kind));
  if (notice.kind == kNoticeKindUpdate) kindText += kUpdateKindSeparator + notice.third;
  auto popup = NewNoticeFrame(size, kNoticeKindRect, kindText);
  if (linked) {
    const bool messageLink = notice.kind == kNoticeKindMessages || notice.second.empty();
    AddLink(*popup, kNoticeLinkRect, messageLink ? LoadString(IDS_NOTICE_MESSAGE_LINK) : notice.second, notice.linkId);
  }
  // Clear of the order and fill pop-ups and the pushed messages.
  PlaceNoticeFrame(*popup, size, notice.showDelay, nullptr);
  if (!popup->Show(this)) return 0;
  // The notice's text in the read-only box below the kind: a text the service left empty shows the kind alone.
  AttachPopupEdit(*popup, kNoticeTextRect, notice.text, kNoticeTextBack);
  noticePopup_ = std::move(popup);
  return 1;
}

void CFrameMgr::PlaceNoticeFrame(CPopupControl& popup, CSize size, UINT showDelay, const CPopupControl* notice) {
  popup.SetShowDelay(showDelay);
  popup.SetAnimateDelay(kNoticeAnimateMs);
  popup.SetTransparency(kNoticeAlpha);
  popup.SetPopupSize(size);
  std::vector<CRect> others = PlacesOf(actPopups_);
  const std::vector<CRect> pushed = PlacesOf(textPopups_);
  others.insert(others.end(), pushed.begin(), pushed.end());
  if (notice != nullptr) {
    const CPoint pos = notice->GetPopupPos();
    const CSize noticeSize = notice->GetPopupSize();
    others.emplace_back(pos.x - noticeSize.cx, pos.y - noticeSize.cy, pos.x, pos.y);
  }
  popup.SetPopupPos(PlacePopupAt(size, popup.GetPopupPos(), others, FirstWorkArea(size)));
}

int CFrameMgr::ShowPushedMessage(const HqPushedPopup& message) {
  if (AnyFrameBareFullScreen()) return 0;
  // The link text is the source, the date and the address, joined by commas; the address may hold commas.
  const size_t first = message.link.find(',');
  const size_t second = first == std::string::npos ? std::string::npos : message.link.find(',', first + 1);
  const std::string date = first == std::string::npos ? std::string() : message.link.substr(first + 1, second - first - 1);
  const std::string address = second == std::string::npos ? std::string() : message.link.substr(second + 1);
  auto popup = std::make_unique<CPopupControl>();
  popup->SetFonts(kNoticeFontHeight, kNoticeFontHeight);
  PopupItem& back = AddItem(*popup, CRect(0, 0, kPushedWidth, kPushedHeight));
  back.backColor = kPushedBack;
  PopupItem& inner = AddItem(*popup, kPushedInnerRect);
  inner.backColor = kPushedInnerBack;
  inner.borderColor = kNoticeBorder;
  AddLink(*popup, kPushedTitleRect, LoadString(IDS_NOTICE_APP_TITLE), ID_NOTICE_TITLE);
  AddProgramIcon(*popup, kPushedProgramIconRect);
  PopupItem& heading = AddItem(*popup, kPushedHeadingRect, message.title);
  heading.backColor = kPushedHeadingBack;
  heading.borderColor = kPushedHeadingBack;
  heading.format = DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
  heading.font = PopupItem::kSmallBold;
  PopupItem& caption =
      AddItem(*popup, kPushedCaptionRect, StrFormat("%s [%s]", LoadString(IDS_PUSHED_MESSAGE_CAPTION).c_str(), date.c_str()));
  caption.format = DT_SINGLELINE | DT_VCENTER;
  caption.textColor = kPushedCaptionInk;
  caption.font = PopupItem::kSmallBold;
  AddClose(*popup, kPushedCloseRect);
  // Without an address there is nothing to open: no link.
  if (!address.empty()) {
    PopupItem& open = AddLink(*popup, kPushedOpenRect, LoadString(IDS_PUSHED_MESSAGE_OPEN), static_cast<int>(message.command));
    open.format = DT_END_ELLIPSIS | DT_SINGLELINE | DT_RIGHT;
  }
  popup->SetShowDelay(kNoticeShowDelayMs);
  popup->SetAnimateDelay(kNoticeAnimateMs);
  popup->SetTransparency(kNoticeAlpha);
  const CSize size(kPushedWidth, kPushedHeight);
  popup->SetPopupSize(size);
  popup->SetPopupPos(PlacePopupAt(size, popup->GetPopupPos(), PlacesOf(textPopups_), FirstWorkArea(size)));
  if (!popup->Show(this)) return 1;
  AttachPopupEdit(*popup, kPushedTextRect, message.text, GetSysColor(COLOR_WINDOW));
  popup->SetWindowText(address);
  textPopups_.push_back(std::move(popup));
  return 1;
}

LRESULT CFrameMgr::OnPopupNotify(WPARAM code, LPARAM lParam) {
  if (OnActPopupNotify(code, lParam)) return 1;
  if (OnTextPopupNotify(code, lParam)) return 1;
  if (OnExpiryPopupNotify(code, lParam)) return 1;
  return OnNoticePopupNotify(code, lParam);
}

BOOL CFrameMgr::ShowExpiryPopup(const std::string& text) {
  if (!GetUserSettings().GetShowPopup() || AnyFrameBareFullScreen()) return TRUE;
  if (!IsExpiryPopupClosed()) return FALSE;
  const CSize size(kNoticeWidth, kNoticeLinkedHeight);
  // Its own close button; it stays until the user presses it, clear of the notice pop-up too.
  auto popup = NewNoticeFrame(size, kExpiryKindRect, LoadString(IDS_EXPIRY_NOTICE_KIND), ID_EXPIRY_CLOSE);
  PlaceNoticeFrame(*popup, size, kNoticeShowDelayMs, IsNoticePopupClosed() ? nullptr : noticePopup_.get());
  if (!popup->Show(this)) return FALSE;
  AttachPopupEdit(*popup, kExpiryTextRect, text, kNoticeTextBack);
  expiryPopup_ = std::move(popup);
  MainLog()(kLogInfo).Write("Expiry notice shown: %s", text.c_str());
  return TRUE;
}

void CFrameMgr::CloseExpiryPopup() {
  if (expiryPopup_ == nullptr) return;
  DropPopupEdit(expiryPopup_.get());
  expiryPopup_->Close();
}

BOOL CFrameMgr::IsExpiryPopupClosed() const {
  return expiryPopup_ == nullptr || !expiryPopup_->IsShown() ? TRUE : FALSE;
}

LRESULT CFrameMgr::OnExpiryPopupNotify(WPARAM code, LPARAM lParam) {
  if (expiryPopup_ == nullptr) return 0;
  if (code == kPopupNotifyState) {
    if (reinterpret_cast<LPARAM>(expiryPopup_.get()) != lParam) return 0;
    if (!expiryPopup_->IsShown()) DropPopupEdit(expiryPopup_.get());
    return 1;
  }
  const auto* item = reinterpret_cast<const PopupItem*>(lParam);
  if (code != kPopupNotifyClick || !expiryPopup_->OwnsItem(item)) return 0;
  if (item->id != ID_EXPIRY_CLOSE && item->id != ID_NOTICE_TITLE) return 1;
  CloseExpiryPopup();
  if (item->id == ID_NOTICE_TITLE) OpenNoticePage(LoadString(IDS_NOTICE_HOME_PAGE), std::string());
  return 1;
}

LRESULT CFrameMgr::OnTextPopupNotify(WPARAM code, LPARAM lParam) {
  const auto* item = reinterpret_cast<const PopupItem*>(lParam);
  auto it = std::find_if(textPopups_.begin(), textPopups_.end(), [&](const auto& p) {
    return code == kPopupNotifyClick ? p->OwnsItem(item) != FALSE : reinterpret_cast<LPARAM>(p.get()) == lParam;
  });
  if (it == textPopups_.end()) return 0;
  CPopupControl* popup = it->get();
  if (code == kPopupNotifyState) {
    if (!popup->IsShown()) {
      DropPopupEdit(popup);
      textPopups_.erase(it);
    }
    return 1;
  }
  if (item->id == ID_NOTICE_MESSAGE_LINK) OpenNoticePage(popup->GetWindowText(), LoadString(IDS_NOTICE_APP_TITLE));
  if (item->id == ID_NOTICE_TITLE) OpenNoticePage(LoadString(IDS_NOTICE_HOME_PAGE), std::string());
  DropPopupEdit(popup);
  popup->Close();
  return 1;
}

void CFrameMgr::AttachPopupEdit(CPopupControl& popup, const CRect& rect, const std::string& text, COLORREF back) {
  auto box = std::make_unique<CPopupEdit>();
  if (!box->Create(WS_BORDER, rect, &popup, kPopupEditId)) {
    MainLog()(kLogFailure).Write("A pop-up's text box cannot be made");
    return;
  }
  box->SetBackColor(back);
  LOGFONT font;
  font.lfHeight = -kNoticeFontHeight;
  font.lfFaceName = kPopupEditFace;
  box->SetFont(&font);
  box->SetText(text);
  popupEdits_[&popup] = std::move(box);
}

void CFrameMgr::DropPopupEdit(const CPopupControl* popup) {
  auto it = popupEdits_.find(popup);
  if (it == popupEdits_.end()) return;
  if (it->second->GetSafeHwnd() != nullptr) it->second->DestroyWindow();
  popupEdits_.erase(it);
}

const CPopupEdit* CFrameMgr::GetPopupEdit(const CPopupControl* popup) const {
  auto it = popupEdits_.find(popup);
  return it != popupEdits_.end() ? it->second.get() : nullptr;
}

void CFrameMgr::OpenNoticePage(std::string address, const std::string& caption) {
  const CTradeSvcAccount* service = ActiveTradeService();
  // No active trade service: the mark becomes nothing.
  const std::string tsid = service != nullptr ? service->GetTSID() : std::string();
  for (size_t at = address.find(kTradeServiceMark); at != std::string::npos; at = address.find(kTradeServiceMark, at + tsid.size()))
    address.replace(at, std::char_traits<char>::length(kTradeServiceMark), tsid);
  // The login's request headers identify the user: they go only to a host the program trusts, over https.
  std::string headers;
  CMgrKvs* login = services_.GetMgrKvs();
  if (login != nullptr && IsHttpsAddress(address) && CHtmlTrustGate::Allows(address))
    headers = login->GetRequestHeaders();
  if (!address.empty() && CIEBrowserWnd::Open(address, headers, caption, std::string()) == nullptr)
    MainLog()(kLogFailure).Write("A notice's page does not open: %s", address.c_str());
}

void CFrameMgr::CreateMsgBoard() {
  const std::string folder = ResolveAppPath(kMsgRecFolder);
  if (!FolderExists(folder) && !CreateFolderTree(folder))
    MainLog()(kLogFailure).Write("CFrameMgr the message folder %s cannot be made", folder.c_str());
  msgBoard_ = std::make_unique<CMsgBoardDlg>(folder, this);
  msgBoard_->SetWebUrl(TrimWhitespace(
      GetPrivateProfileStringA(kMsgBoardPageSection, kMsgBoardPageKey, std::string(), program_.GetIniPath())));
  msgBoard_->SetPageOpener(
      [this](const std::string& address) { OpenNoticePage(address, LoadString(IDS_MSG_BOARD_PAGE_TITLE)); });
}

void CFrameMgr::SetMsgBoardUrl(const std::string& url) {
  if (msgBoard_ != nullptr) msgBoard_->SetWebUrl(url);
}

void CFrameMgr::ShowMsgBoard() {
  if (msgBoard_ == nullptr) return;
  if (msgBoard_->GetSafeHwnd() == nullptr && !msgBoard_->Create(IDD_MSG_BOARD, this)) {
    MainLog()(kLogFailure).Write("CFrameMgr the message board cannot be created");
    return;
  }
  msgBoard_->ShowWindow(msgBoard_->IsIconic() ? SW_RESTORE : SW_SHOW);
}

LRESULT CFrameMgr::OnNoticePopupNotify(WPARAM code, LPARAM lParam) {
  if (code != kPopupNotifyClick || noticePopup_ == nullptr) return 0;
  const auto* item = reinterpret_cast<const PopupItem*>(lParam);
  const int id = item != nullptr ? item->id : 0;
  // The login service's messages: the first one's sequence is the one the user has seen.
  DWORD sequence = 0;
  if (noticeSettings_.kind == kNoticeKindMessages) {
    const unsigned long value = std::strtoul(noticeSettings_.second.c_str(), nullptr, 10);
    sequence = value <= kNoMessageSequence ? static_cast<DWORD>(value) : 0;
    if (sequence != 0 && sequence != kNoMessageSequence) GetUserSettings().SetLastMsgSeq(sequence);
  }
  CloseNoticePopup();
  if (id == ID_NOTICE_MESSAGE_LINK && sequence != 0) {
    GetUserSettings().SetSysMsgSeq(sequence);
    OpenNoticePage(noticeSettings_.third, LoadString(IDS_NOTICE_MESSAGE_PAGE_TITLE));
  }
  if (id == ID_NOTICE_SERVICE_LINK) PostMessage(WM_COMMAND, ID_CMD_CONNECT, 0);
  if (id == ID_NOTICE_TITLE) OpenNoticePage(LoadString(IDS_NOTICE_HOME_PAGE), std::string());
  // The links of an update to see or to fetch open the update page, the second downloading it.
  if (id == ID_NOTICE_UPDATE_FIRST || id == ID_NOTICE_UPDATE_FIRST + kAppUpdateOffered)
    ShowVersionPage(id == ID_NOTICE_UPDATE_FIRST ? kUserVerActionNone : kUserVerActionDownload);
  if (id == ID_NOTICE_UPDATE_INSTALL && appUpdates_ != nullptr) {
    // The installer downloaded for an update; one that does not run loses its update data.
    if (AppUpdateEntry* pending = appUpdates_->PendingInstaller();
        pending != nullptr && !RunUpdateInstaller(pending->installerPath, TRUE, this))
      pending->ResetUpdate();
  }
  return 1;
}

void CFrameMgr::LinkDataServiceNotices() {
  CMgrHq* data = services_.GetMgrHq();
  if (data == nullptr) return;
  CMgrHq::NoticeLinks links;
  links.relogin = [this] {
    if (CMgrKvs* login = services_.GetMgrKvs()) login->Relogin();
  };
  links.showServiceNotice = [this](const std::string& text) { ShowServiceNotice(text); };
  links.showPushedMessage = [this](const HqPushedPopup& message) { ShowPushedMessage(message); };
  links.offerToBoard = [this](std::vector<MsgRecordData>& records) {
    return msgBoard_ != nullptr && msgBoard_->AddRecords(records) != FALSE;
  };
  data->SetNoticeLinks(std::move(links));
  // The folder the start-up purges of old day files.
  data->SetMsgRecFolder(ResolveAppPath(kMsgRecFolder));
}

void CFrameMgr::CheckAuthExpiry(std::int64_t serverTime) {
  CMgrKvs* login = services_.GetMgrKvs();
  if (login == nullptr) return;
  // Only a connected user is logged out; the expiry stays pending while nobody is logged in.
  if (GetServiceConnState() == 0 || !authExpiry_.Passed(login->GetAutoLogoutTime(), serverTime)) return;
  MainLog()(kLogInfo).Write("CFrameMgr the login's authorisation ended at %s", login->GetAutoLogoutTime().c_str());
  Disconnect(kAuthExpiredDisconnectMode);
  ShowServiceNotice(LoadString(IDS_AUTH_EXPIRED_NOTICE));
}
