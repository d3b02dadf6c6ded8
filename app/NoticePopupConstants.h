#pragma once
// Numbers of the frame manager's notice and pushed-message pop-ups at the screen's corner: their strings, item
// ids, sizes, places and colours.

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

// Strings.
constexpr UINT IDS_NOTICE_APP_TITLE = 57344;
constexpr UINT IDS_NOTICE_KIND_FIRST = 37027;  // + the notice kind (0 to 3)
constexpr UINT IDS_NOTICE_SERVICE_LINK = 37067;
constexpr UINT IDS_NOTICE_MESSAGE_LINK = 37065;
constexpr UINT IDS_PUSHED_MESSAGE_CAPTION = 37029;
constexpr UINT IDS_PUSHED_MESSAGE_OPEN = 37066;
constexpr UINT IDS_PUSHED_MESSAGE_HEADING = 64159;
// The caption of the window a message's page opens in.
constexpr UINT IDS_NOTICE_MESSAGE_PAGE_TITLE = 37093;
// A message sequence that names no message.
constexpr DWORD kNoMessageSequence = 4294967295u;
// The service's home page, which the application title of a pop-up opens.
constexpr UINT IDS_NOTICE_HOME_PAGE = 37094;

// The update notice: its text when the updates name none (37033, a line break, 37036), its link by the highest
// update level (37039 + level), the question before an installer runs and the refusal of one, and the
// forced-version notice's text when the service gave none.
constexpr UINT IDS_UPDATE_NOTICE_TEXT = 37033;
constexpr UINT IDS_UPDATE_NOTICE_TEXT2 = 37036;
constexpr UINT IDS_UPDATE_LINK_FIRST = 37039;
constexpr UINT IDS_UPDATE_ASK_INSTALL = 37043;
constexpr UINT IDS_UPDATE_CANNOT_INSTALL = 37044;
constexpr UINT IDS_FORCED_VERSION_TEXT = 37068;
// The kind text of an update notice names its version after a full-width colon.
constexpr const char* kUpdateKindSeparator = "：";
// The installers an update downloads lie in the installation's Download folder.
constexpr const char* kUpdateDownloadFolder = "Download";
// The update level whose link runs the downloaded installer.
constexpr int kUpdateLevelDownloaded = 2;

// The notice of an authorisation that ended, and the disconnect it asks for.
constexpr UINT IDS_AUTH_EXPIRED_NOTICE = 37210;
constexpr int kAuthExpiredDisconnectMode = 1;
// The forced-version notice logs the user out first, in the same mode.
constexpr int kForcedVersionDisconnectMode = 1;

// Kinds of the notice pop-up.
constexpr int kNoticeKindPlain = 0;
constexpr int kNoticeKindUpdate = 1;
constexpr int kNoticeKindMessages = 2;
constexpr int kNoticeKindService = 3;

// Item ids: the links a click answers, the close button and the title.
constexpr int ID_NOTICE_SERVICE_LINK = 6540;
constexpr int ID_NOTICE_MESSAGE_LINK = 6541;
constexpr int ID_NOTICE_CLOSE = 6542;
constexpr int ID_NOTICE_TITLE = 6543;
// The update notice's link: 6623 + the highest update level (6625: run the downloaded installer).
constexpr int ID_NOTICE_UPDATE_FIRST = 6623;
constexpr int ID_NOTICE_UPDATE_INSTALL = ID_NOTICE_UPDATE_FIRST + kUpdateLevelDownloaded;
// A service notice and a pushed message stay until the user closes them.
constexpr UINT kNoticeShowDelayMs = 0;
constexpr UINT kNoticeAnimateMs = 256;
constexpr BYTE kNoticeAlpha = 238;
constexpr int kNoticeFontHeight = 16;
// The read-only box of a pop-up's text: its control id and its face (at the items' height).
constexpr UINT kPopupEditId = 1;
constexpr const char* kPopupEditFace = "Arial";

// The notice pop-up.
constexpr int kNoticeWidth = 300;
constexpr int kNoticeHeight = 130;
constexpr int kNoticeLinkedHeight = 170;
inline const CRect kNoticeTitleRect(50, 20, 200, 45);
// The program's icon left of the title, at its picture's size.
constexpr int kNoticeProgramIconSize = 32;
inline const CRect kNoticeProgramIconRect(12, 20, 12 + kNoticeProgramIconSize, 20 + kNoticeProgramIconSize);
inline const CRect kNoticeKindRect(50, 40, 200, 65);
inline const CRect kNoticeCloseRect(280, 10, 296, 26);
inline const CRect kNoticeLinkRect(112, 141, 296, 157);
inline const CRect kNoticeTextRect(12, 61, 290, 134);
// The expiry pop-up of entitlements ending soon: the notice pop-up's frame with its kind, its own close button
// and a taller text box.
constexpr UINT IDS_EXPIRY_NOTICE_KIND = 63756;
constexpr int ID_EXPIRY_CLOSE = 26055;
inline const CRect kExpiryKindRect(50, 40, 220, 65);
inline const CRect kExpiryTextRect(12, 61, 290, 150);
constexpr COLORREF kNoticeLinkInk = RGB(0, 61, 178);
constexpr COLORREF kNoticeKindInk = RGB(178, 61, 0);
constexpr COLORREF kNoticeTextBack = RGB(250, 250, 190);
constexpr COLORREF kNoticeFrameBack = RGB(236, 242, 250);
constexpr COLORREF kNoticeBorder = RGB(64, 64, 64);

// The pushed-message pop-up.
constexpr int kPushedWidth = 320;
constexpr int kPushedHeight = 240;
inline const CRect kPushedInnerRect(5, 25, 315, 235);
inline const CRect kPushedTitleRect(50, 28, 200, 42);
inline const CRect kPushedProgramIconRect(12, 30, 12 + kNoticeProgramIconSize, 30 + kNoticeProgramIconSize);
inline const CRect kPushedOpenRect(190, 28, 312, 45);
inline const CRect kPushedHeadingRect(50, 50, 312, 66);
inline const CRect kPushedCaptionRect(5, 1, 320, 25);
inline const CRect kPushedCloseRect(300, 5, 317, 21);
inline const CRect kPushedTextRect(8, 70, 312, 232);
constexpr COLORREF kPushedBack = RGB(192, 225, 255);
constexpr COLORREF kPushedInnerBack = RGB(255, 232, 225);
constexpr COLORREF kPushedHeadingBack = RGB(192, 192, 192);
constexpr COLORREF kPushedCaptionInk = RGB(255, 0, 0);
// The address of a pushed message names the active trade service by this mark.
constexpr const char* kTradeServiceMark = "@TSID";
