#include "ext/base/ErrorSlot.h"

#include <cstring>
#include <mutex>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"

namespace {

struct Slot {
  DWORD code = 0;
  LONG a = 0;
  LONG b = 0;
  std::string path;    // file failures only
  std::string reason;  // file failures only
};

std::mutex g_slotMutex;
Slot g_slot;

void Record(Slot slot) {
  std::lock_guard lock(g_slotMutex);
  g_slot = std::move(slot);
}

}  // namespace

void _kvSetErrCode(DWORD code, LONG a, LONG b) {
  KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "kvSetErrCode %u (%d, %d)", code, a, b);
  Record(Slot{code, a, b, {}, {}});
}

void _kvSetErrException(const std::string& path, int errnum) {
  std::string reason = std::strerror(errnum);
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "kvSetErrException %s: %s", path.c_str(), reason.c_str());
  Record(Slot{KVERR_FILE_EXCEPTION, errnum, 0, path, reason});
}

void _kvSetErrException(const std::string& path, const std::exception& error) {
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "kvSetErrException %s: %s", path.c_str(), error.what());
  Record(Slot{KVERR_FILE_EXCEPTION, 0, 0, path, error.what()});
}

DWORD _kvGetErrCode() {
  std::lock_guard lock(g_slotMutex);
  return g_slot.code;
}

std::string _kvGetErrText() {
  Slot slot;
  {
    std::lock_guard lock(g_slotMutex);
    slot = g_slot;
  }
  if (slot.code == 0) return std::string();
  if (slot.code == KVERR_FILE_EXCEPTION && !slot.path.empty())
    return FormatResource(LoadString(IDS_FILE_ERROR), {slot.path, slot.reason});
  // The texts are resources, never formats of their own: only their %d/%u/%s take the two numbers.
  std::string text = LoadString(slot.code);
  if (!text.empty()) return FormatResource(text, {std::to_string(slot.a), std::to_string(slot.b)});
  std::string unknown = LoadString(IDS_UNKNOWN_ERROR);
  if (!unknown.empty()) return FormatResource(unknown, {std::to_string(slot.code)});
  return StrFormat("Error %u", slot.code);
}

void _kvClearErr() { Record(Slot{}); }
