#pragma once
// Numbers of the utility layer.

#include "platform/core/WinTypes.h"

// Messages appended by GetMacAddressList when no address can be listed.
constexpr UINT IDS_MAC_NO_ADAPTER_DATA = 62675;
constexpr UINT IDS_MAC_NOT_SUPPORTED = 62676;
constexpr UINT IDS_MAC_SECOND_READ_FAILED = 62677;

// Side of the square tiles BlitInTiles copies through.
constexpr int kBlitTileSize = 50;
// Longest link IsValidUrl accepts.
constexpr size_t kMaxUrlLength = 2047;
// Period over which GetCpuUsageText measures, in milliseconds.
constexpr int kCpuSampleMs = 100;
