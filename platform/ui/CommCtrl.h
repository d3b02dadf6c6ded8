#pragma once
// The notification codes, styles and notification records of the common controls (list view, header, tab,
// date-time picker, progress bar, check list box) with the Windows values, so a dialog's OnNotify and OnCommand
// read as the Windows program reads. A control sends WM_NOTIFY to its parent with its id in wParam and the
// address of the record (valid during the call) in lParam.

#include "platform/core/Time.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Point.h"
#include "platform/ui/Wnd.h"

// Codes every control may send (negative numbers, carried in the unsigned code field).
constexpr UINT NM_CLICK = 0u - 2u;
constexpr UINT NM_DBLCLK = 0u - 3u;
constexpr UINT NM_RETURN = 0u - 4u;
constexpr UINT NM_RCLICK = 0u - 5u;
constexpr UINT NM_RDBLCLK = 0u - 6u;
constexpr UINT NM_KEYDOWN = 0u - 15u;

// List view.
constexpr UINT LVN_ITEMCHANGING = 0u - 100u;  // answer TRUE to refuse the change
constexpr UINT LVN_ITEMCHANGED = 0u - 101u;
constexpr UINT LVN_INSERTITEM = 0u - 102u;
constexpr UINT LVN_DELETEITEM = 0u - 103u;
constexpr UINT LVN_DELETEALLITEMS = 0u - 104u;
constexpr UINT LVN_COLUMNCLICK = 0u - 108u;
// Editing a row's label in place: the begin answer TRUE refuses it; the end answer TRUE takes the new text.
constexpr UINT LVN_BEGINLABELEDIT = 0u - 105u;
constexpr UINT LVN_ENDLABELEDIT = 0u - 106u;
constexpr UINT LVN_KEYDOWN = 0u - 155u;

// Header (a list's header tells the list itself; both character-set forms are sent as Windows lists do).
constexpr UINT HDN_ITEMCLICKA = 0u - 302u;
constexpr UINT HDN_ITEMCLICKW = 0u - 322u;
constexpr UINT HDN_ITEMCHANGEDA = 0u - 301u;
constexpr UINT HDN_ITEMCHANGEDW = 0u - 321u;  // a column's width changed: pitem is an HDITEM with HDI_WIDTH

// Tab control.
constexpr UINT TCN_SELCHANGE = 0u - 551u;
constexpr UINT TCN_SELCHANGING = 0u - 552u;  // answer TRUE to keep the current tab

// Date-time picker.
constexpr UINT DTN_DATETIMECHANGE = 0u - 759u;
// The picker is about to show its calendar.
constexpr UINT DTN_DROPDOWN = 0u - 754u;

// Check list box: WM_COMMAND code when the user changed an item's check.
constexpr WORD CLBN_CHKCHANGE = 40;

// List view styles, extended styles and answers.
constexpr DWORD LVS_REPORT = 0x0001;
constexpr DWORD LVS_LIST = 0x0003;
constexpr DWORD LVS_TYPEMASK = 0x0003;
// List views (CListCtrl::SetView): rows under a column header, or the first column's texts alone.
constexpr DWORD LV_VIEW_DETAILS = 0x0001;
constexpr DWORD LV_VIEW_LIST = 0x0003;
constexpr DWORD LVS_SINGLESEL = 0x0004;
constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
constexpr DWORD LVS_OWNERDRAWFIXED = 0x0400;
constexpr DWORD LVS_NOSORTHEADER = 0x8000;
// A details view without its column header.
constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;
constexpr DWORD LVS_EX_GRIDLINES = 0x0001;
constexpr DWORD LVS_EX_CHECKBOXES = 0x0004;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x0020;
constexpr DWORD LVS_EX_FLATSB = 0x0100;
constexpr DWORD LVS_EX_INFOTIP = 0x0400;
constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;
constexpr int LVSCW_AUTOSIZE = -1;
constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;
constexpr int LVIR_BOUNDS = 0;
constexpr int LVIR_LABEL = 2;
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
constexpr UINT LVIF_STATE = 0x0008;
// The image list of a list's rows (LVM_SETIMAGELIST): its small pictures.
constexpr int LVSIL_SMALL = 1;
constexpr UINT LVNI_ALL = 0x0000;
constexpr UINT LVNI_FOCUSED = 0x0001;
constexpr UINT LVNI_SELECTED = 0x0002;
// The state image of a check-box row: 1 unchecked, 2 checked.
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT index) { return index << 12; }

// Progress bar: the busy bar that runs without a position.
constexpr DWORD PBS_MARQUEE = 0x08;

// Date-time picker styles and answers.
constexpr DWORD DTS_UPDOWN = 0x0001;
constexpr DWORD DTS_TIMEFORMAT = 0x0009;
constexpr DWORD GDT_VALID = 0;
constexpr DWORD GDT_ERROR = 0xFFFFFFFF;
// The ends of a date-time picker's range (DTM_GETRANGE).
constexpr DWORD GDTR_MIN = 0x0001;
constexpr DWORD GDTR_MAX = 0x0002;

// The list view's record of an item change, a click, a column click or an activation.
struct NMLISTVIEW {
  NMHDR hdr;
  int iItem = -1;
  int iSubItem = 0;
  UINT uNewState = 0;
  UINT uOldState = 0;
  UINT uChanged = 0;
  CPoint ptAction;
  LPARAM lParam = 0;
};
using LPNMLISTVIEW = NMLISTVIEW*;

// The list view's record of a click (NM_CLICK, NM_DBLCLK, NM_RCLICK): the change record and the keys held.
struct NMITEMACTIVATE : NMLISTVIEW {
  UINT uKeyFlags = 0;
};

// The list view's record of a label edit: the row and, at its end, the text typed (null when cancelled).
struct NMLVDISPINFO {
  NMHDR hdr;
  struct {
    int iItem = -1;
    int iSubItem = 0;
    const char* pszText = nullptr;
  } item;
};

// NM_KEYDOWN: a key pressed in a control.
struct NMKEY {
  NMHDR hdr;
  UINT nVKey = 0;
  UINT uFlags = 0;
};

struct NMLVKEYDOWN {
  NMHDR hdr;
  WORD wVKey = 0;
  UINT flags = 0;
};

// What changed in a header's column: mask HDI_WIDTH with the new width in cxy (0 for a hidden column).
constexpr UINT HDI_WIDTH = 0x0001;
struct HDITEM {
  UINT mask = 0;
  int cxy = 0;
};

// A header's record of a click on a column (iButton 0 left, 1 right, 2 middle) or of a change of one (pitem).
struct NMHEADER {
  NMHDR hdr;
  int iItem = -1;
  int iButton = 0;
  void* pitem = nullptr;
};
using LPNMHEADER = NMHEADER*;

struct NMDATETIMECHANGE {
  NMHDR hdr;
  DWORD dwFlags = GDT_VALID;
  SYSTEMTIME st{};
};

// Fills the notification's header for the control (its window, its id, the code) and sends the record to the
// control's parent as WM_NOTIFY; returns the parent's answer, 0 when the control has no parent or no window.
inline LRESULT SendNotifyToParent(CWnd* control, UINT code, NMHDR* hdr) {
  CWnd* parent = control->GetParent();
  if (parent == nullptr || control->GetSafeHwnd() == nullptr) return 0;
  hdr->hwndFrom = control->GetSafeHwnd();
  hdr->idFrom = static_cast<UINT_PTR>(control->GetDlgCtrlID());
  hdr->code = code;
  return ::SendMessage(parent->GetSafeHwnd(), WM_NOTIFY, hdr->idFrom, reinterpret_cast<LPARAM>(hdr));
}
