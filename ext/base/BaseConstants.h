#pragma once
// Numbers of the base libraries: log levels and line options, the resource ids the libraries read themselves,
// and the error codes they record.

#include "platform/core/WinTypes.h"

// Levels of a log line; a line is written only when its level is in the log's level mask.
constexpr DWORD KVLOG_FAILURE = 8;
constexpr DWORD KVLOG_NOTICE = 16;
constexpr DWORD KVLOG_DEBUG = 128;
constexpr DWORD KVLOG_INFO = 64;
constexpr DWORD KVLOG_TRACE = 256;
// Before KVLogInit (and for a log that is not bound) failures and notices go to the standard error.
constexpr DWORD KVLOG_DEFAULT_MASK = KVLOG_FAILURE | KVLOG_NOTICE;

// Fields of a log line's head (KVLogInit's options): the program passes all four (15).
constexpr int KVLOG_OPT_DATE = 1;
constexpr int KVLOG_OPT_TIME = 2;
constexpr int KVLOG_OPT_THREAD = 4;
constexpr int KVLOG_OPT_LEVEL = 8;
constexpr int KVLOG_OPT_ALL = 15;

// Name of the main log, the one the libraries themselves write to.
inline constexpr const char* KVLOG_MAIN = "KV";

// Resource strings the base libraries read.
constexpr UINT IDS_BUILD_LANGUAGE = 60108;    // "TW" or "CN": the resource language of the build
constexpr UINT IDS_FILE_ERROR = 36990;        // "%s" file, "%s" reason: a recorded file failure
constexpr UINT IDS_UNKNOWN_ERROR = 36991;     // "%d": an error code that has no text of its own

// The error the system resource store records for a name it does not hold or refuses.
constexpr DWORD KVERR_SYSFILE_NOT_FOUND = 35059;

// The error code _kvSetErrException records for a file failure.
constexpr DWORD KVERR_FILE_EXCEPTION = 36990;

// Texts of the file-name check (CheckFileName.h): the general refusal and the reason under it.
constexpr UINT IDS_NAME_INVALID = 36960;
constexpr UINT IDS_NAME_EMPTY = 36961;
constexpr UINT IDS_NAME_CONTROL_CHAR = 36962;
constexpr UINT IDS_NAME_FORBIDDEN_CHAR = 36963;
constexpr UINT IDS_NAME_BAD_END = 36964;
constexpr UINT IDS_NAME_DEVICE = 36965;

// Exchange states: the market status values a symbol reports for its board's end of day and close.
constexpr int kExchStatusEndOfDay = 9;
constexpr int kExchStatusClosed = 8;
