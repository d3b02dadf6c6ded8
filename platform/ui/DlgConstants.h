#pragma once
// The control notification codes, control styles and control answers of dialogs, with the Windows values.

#include <cstdint>

#include "platform/core/WinTypes.h"

// Pointer-sized item data of list controls (an alias may be repeated with the same type).
using DWORD_PTR = std::uintptr_t;

// WM_COMMAND notification codes (high word of wParam; the low word is the control id, lParam its HWND).
constexpr WORD BN_CLICKED = 0;
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
constexpr WORD EN_UPDATE = 0x0400;
constexpr WORD CBN_SELCHANGE = 1;
constexpr WORD CBN_EDITCHANGE = 5;
constexpr WORD CBN_EDITUPDATE = 6;
constexpr WORD CBN_DROPDOWN = 7;
constexpr WORD CBN_CLOSEUP = 8;

constexpr WPARAM MAKEWPARAM(WORD lo, WORD hi) { return static_cast<WPARAM>(MAKELONG(lo, hi)); }

// Button styles.
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
constexpr DWORD BS_AUTOCHECKBOX = 0x0003;
// The caption stands at the left of the button.
constexpr DWORD BS_LEFT = 0x0100;
// The caption or picture centred in the button (a picture button centres its picture whatever its style).
constexpr DWORD BS_CENTER = 0x0300;
// A radio button that checks itself when clicked; its dialog unchecks the others of its group.
constexpr DWORD BS_AUTORADIOBUTTON = 0x0009;
// A check box drawn as a push button: it stays down while checked.
constexpr DWORD BS_PUSHLIKE = 0x1000;
// A static control centring its content.
constexpr DWORD SS_CENTER = 0x0001;
// Edit styles.
constexpr DWORD ES_CENTER = 0x0001;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_PASSWORD = 0x0020;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_READONLY = 0x0800;
// Combo box styles.
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;

// Check states, and the pushed state a button's BM_GETSTATE adds.
constexpr UINT BST_UNCHECKED = 0;
constexpr UINT BST_CHECKED = 1;
constexpr UINT BST_PUSHED = 0x0004;
// A button's pushed state: asked (BM_GETSTATE) and held drawn pushed or let go (BM_SETSTATE, wParam TRUE/FALSE).
constexpr UINT BM_GETSTATE = 0x00F2;
constexpr UINT BM_SETSTATE = 0x00F3;

// Combo box answers.
constexpr int CB_ERR = -1;
