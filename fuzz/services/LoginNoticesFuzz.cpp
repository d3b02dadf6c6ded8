// The broker's answer to the login notices query from arbitrary bytes: formatted or refused, never a crash; a
// body always ends its last line, and an answer the reader refuses gives no body at all.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ext/base/RcFile.h"
#include "fuzz/QuietLog.h"
#include "services/LoginAlertDlg.h"

namespace {

bool Prepare() {
  QuietMainLog();
  return kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW") != FALSE;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = Prepare();
  if (!ready) std::abort();
  const std::string answer(reinterpret_cast<const char*>(data), size);
  const std::string body = LoginAlertDlg::FormatNotices(answer);
  if (!body.empty() && body.compare(body.size() - 2, 2, "\r\n") != 0) std::abort();
  return 0;
}
