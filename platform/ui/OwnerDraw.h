#pragma once
// The records of owner-drawn controls (the list box, the combo box and the list view): what the owner is asked to
// draw and how high it makes an item, with the Windows values of the control types, actions and item states.

#include <functional>

#include "platform/core/WinTypes.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Rect.h"

class CDC;
class CWnd;

// Owner-drawn control types, actions and item states of a DRAWITEMSTRUCT.
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_LISTVIEW = 102;
constexpr UINT ODA_DRAWENTIRE = 0x0001;
// Only the selection or only the focus of the item changed: an owner may draw just that change.
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_FOCUS = 0x0010;
constexpr UINT ODS_COMBOBOXEDIT = 0x1000;

// What the owner is asked to draw: the item (itemID, (UINT)-1 for an empty selection field) in rcItem of pDC.
struct DRAWITEMSTRUCT {
  UINT CtlType = ODT_COMBOBOX;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemAction = ODA_DRAWENTIRE;
  UINT itemState = 0;
  HWND hwndItem = nullptr;
  CDC* pDC = nullptr;
  CRect rcItem;
  DWORD_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;

// The owner's answer for an item's height (itemHeight, pixels).
struct MEASUREITEMSTRUCT {
  UINT CtlType = ODT_COMBOBOX;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemWidth = 0;
  UINT itemHeight = 0;
  DWORD_PTR itemData = 0;
};
using LPMEASUREITEMSTRUCT = MEASUREITEMSTRUCT*;

// Two items of an owner-drawn list the owner is asked to order: below zero the first comes first, zero equal,
// above zero the second first.
struct COMPAREITEMSTRUCT {
  UINT CtlType = ODT_LISTBOX;
  UINT CtlID = 0;
  HWND hwndItem = nullptr;
  UINT itemID1 = 0;
  DWORD_PTR itemData1 = 0;
  UINT itemID2 = 0;
  DWORD_PTR itemData2 = 0;
};
using LPCOMPAREITEMSTRUCT = COMPAREITEMSTRUCT*;

// Has an owner-drawn control's owner draw one item (UINT(-1): none) with its state and data: the record names the
// control's type, id and window, and drawItem draws into the DC clipped to the item's rectangle, the DC's state
// put back after.
void DrawOwnerItem(UINT type, CWnd& control, UINT item, UINT state, DWORD_PTR data, CDC& dc, const CRect& rect,
                   const std::function<void(LPDRAWITEMSTRUCT)>& drawItem, UINT action = ODA_DRAWENTIRE);
