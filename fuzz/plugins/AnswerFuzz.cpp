// A broker's answer parsed by any request class of the trade-service plug-in into the result document and the
// typed result data, then written as the Big5 document: never a crash, always a document. The first two bytes
// choose the market and the command (every request class of the factory), the rest is the answer text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "plugins/interface/ITSObj.h"
#include "plugins/tradeservice/ReqItem.h"
#include "plugins/tradeservice/RequestFactory.h"
#include "plugins/tradeservice/TarvFmt.h"
#include "plugins/tradeservice/XMLParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int market = 1 + data[0] % 6;
  const int command = data[1] % 64;
  RequestList requests;
  if (!CreateRequestObjects(0x1F, market, command, requests)) return 0;
  for (auto& request : requests) {
    CTarvFmt fmt;
    TSResultData resultData;
    fmt.SetResultData(&resultData);
    CReqItem item;
    item.answer.assign(reinterpret_cast<const char*>(data) + 2, size - 2);
    item.request = request.get();
    request->ProcessAnswer(&item, &fmt);
    const std::string doc = fmt.WriteBig5();
    if (doc.empty()) std::abort();
  }
  return 0;
}
