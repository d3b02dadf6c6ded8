#pragma once
// Numbers of the page model: pane modes, format versions of page files, limits of a page set, and the
// message and error ids its loaders and savers report.

#include "platform/core/WinTypes.h"

// The mode of a pane.
enum PaneMode : int {
  PM_NONE = 0,
  PM_TICK = 1,
  PM_BAR = 2,
  PM_ADV = 3,
  PM_QUOTE = 4,
  PM_TS = 5,
  PM_OPTION = 6,
  PM_BIDASK = 7,
  PM_SIGNAL = 8,
  PM_SECTOR = 9,
  PM_KCHART = 10,
  PM_NEWS = 11,
  PM_MULTICHART = 12,
  PM_USER = 13,
  PM_MATCHREPORT = 14,
  PM_QUICKREPORT = 15,
  PM_EFFECT = 16,
  PM_TRADE = 17,
};
constexpr int kPaneModeFirst = PM_TICK;
constexpr int kPaneModeLast = PM_TRADE;
constexpr int kPaneModeTableSize = 18;

// Format versions: page sets are written as the newest and read from the oldest; the check sum exists from
// 103 on; a 104 file that carries ShowTab on a frame is a 105 file; the default mode-data file is always 100.
constexpr int kPageVersionOldest = 100;
constexpr int kPageVersionNewest = 116;
constexpr int kPageVersionCheckSum = 103;
constexpr int kPageVersionShowTabUnmarked = 104;
constexpr int kPageVersionShowTabMarked = 105;
constexpr int kDefaultSetVersion = 100;

// Limits of a page set.
constexpr int kMaxFramesPerPage = 32;
constexpr int kMaxPaneDataPerSet = 64;
constexpr int kMaxLinkGroup = 8;
constexpr int kNoLinkGroup = -1;

// Defaults of the stored values.
constexpr int kDefaultRotateSeconds = 3;
constexpr int kDefaultTitleCycleTime = 10;

// Messages (language resources) and recorded error codes.
constexpr UINT IDS_MODE_DATA_NOT_LOADED = 35090;
constexpr UINT IDS_PANE_DATA_LIMIT = 35092;
constexpr DWORD kErrPageAllocation = 20003;

// The frequency type a mode reports when it has none of its own.
constexpr int kDefaultFreqType = 8;
// The list type that the base mode data does not accept.
constexpr int kListTypeRefusedByDefault = 3;
