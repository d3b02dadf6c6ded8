#pragma once
// Numbers of the link grid and its host window: child ids, the caption text, the notification record and the
// pixel measures of cells, caption and scroll bar.

#include <cstdint>

#include "platform/core/WinTypes.h"
#include "platform/ui/Messages.h"

// Children of the host window: the cell area and the two flat scroll bars.
constexpr UINT kLinkGridCtrlId = 9571;
constexpr UINT kLinkGridVScrollId = 9572;
constexpr UINT kLinkGridHScrollId = 9573;
// The caption of the host window, also the title of a link page whose group cannot be found.
constexpr UINT IDS_LINK_GRID_CAPTION = 47288;
// The message a navigation grid shows when it is given none.
constexpr UINT IDS_NAVIGATE_GRID_NO_ENTRIES = 47290;

// The grid's defaults: entries per row, and the colour values it starts with.
constexpr int kLinkGridDefaultColumns = 4;
constexpr COLORREF kLinkGridSilver = RGB(192, 192, 192);
constexpr COLORREF kLinkGridWhite = RGB(255, 255, 255);
constexpr COLORREF kLinkGridSpare = 255;

// Cell metrics: the widest text plus this, the height of the measuring character plus this, the smallest side
// margin, the cells' top and bottom gap, the text's inset in its cell and the font fit's slack.
constexpr int kLinkGridColumnPadding = 12;
constexpr int kLinkGridRowPadding = 20;
constexpr int kLinkGridMinMargin = 2;
constexpr int kLinkGridEdgeGap = 2;
constexpr int kLinkGridTextInset = 4;
constexpr int kLinkGridFitSlack = 4;
constexpr const char* kLinkGridMeasureChar = "國";

// Host window: the caption box's padding and top, the gap below it, the vertical bar's width and style bits.
constexpr int kLinkGridCaptionPadding = 16;
constexpr int kLinkGridCaptionTop = 24;
constexpr int kLinkGridBelowCaption = 48;
constexpr int kLinkGridNarrowInset = 4;
constexpr int kLinkGridScrollWidth = 16;
constexpr DWORD kLinkGridScrollBits = 0x300;
constexpr UINT kLinkGridScrollMask = 23;  // range, page, position and track position
constexpr UINT kLinkGridLastStepCode = 7;

// The record WM_NOTIFY carries when an entry is chosen: the header, then the entry's index; 32 bytes, zeroed.
struct LinkGridNotify {
  NMHDR hdr;
  int32_t index = 0;
  uint8_t reserved[32 - sizeof(NMHDR) - sizeof(int32_t)] = {};
};
static_assert(sizeof(LinkGridNotify) == 32, "the notification record is 32 bytes");
