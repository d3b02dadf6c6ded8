#include "plugins/tradeservice/TSStrings.h"

#include "platform/core/StrFormat.h"
#include "plugins/tradeservice/TSConstants.h"

namespace ts {

std::string LoadStr(int id) {
  switch (id) {
    case kStrBrandName: return "eNorvana";
    case kStrBrokerCode: return "VELT";
    case kStrTextValueA: return "4";
    case kStrTextValueB: return "200";
    case kStrHttpStatus: return "(E002)伺服器回傳錯誤: HTTP狀態碼=[%d]。";
    case kStrNetwork: return "(E001)網路錯誤：代碼=[%d]。";
    case kStrBadFormat: return "(E003)處理錯誤：不正確的資料格式。";
    case kStrUnexpected: return "(E004)處理錯誤：非預期的資料格式。";
    case kStrEncrypt: return "(E006)讀取資料錯誤：加密模組。";
    case kStrGzip: return "(E007)讀取資料錯誤：壓縮模組。 ";
    case kStrDecrypt: return "(E008)讀取資料錯誤：解密模組。 ";
    case kStrUndefined: return "(E009)讀取資料錯誤：未定義的錯誤。";
    default: return std::string();
  }
}

std::string LoadStrNumber(int id, long number) {
  return FormatResource(LoadStr(id), {StrFormat("%ld", number)});
}

}  // namespace ts
