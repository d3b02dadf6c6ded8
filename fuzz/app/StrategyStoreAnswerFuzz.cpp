// The strategy store's token answer from arbitrary bytes: never a throw or a crash; an answer that is taken
// gives the token the page addresses carry encoded, so it never adds a field to them; one that is not taken
// leaves the token, the home page and the logout page as they were.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/StrategyStoreURLMgrImp.h"
#include "fuzz/QuietLog.h"
#include "platform/core/WebAddress.h"

namespace {

constexpr const char* kTemplates = "Token:t?{0}{1}{2};Home:h?t={0};My:m?t={0}&s=[KV.STRATEGYTOKEN];strategy:s";
constexpr const char* kFirst = R"({"Success":true,"Result":{"token":"T0","home":"/h","logout":"/o"}})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = QuietMainLog();
  (void)quiet;
  const std::string answer(reinterpret_cast<const char*>(data), size);
  CStrategyStoreURLMgrImp store{StrategyStoreSources{}};
  store.SetTemplateText(kTemplates);
  store.SetStoreAddress("https://s");
  if (!store.ParseTemplates() || !store.TakeAnswer(kFirst)) std::abort();
  const std::string logout = store.GetLogoutURL();
  if (!store.TakeAnswer(answer)) {
    if (store.GetToken() != "T0" || store.GetLogoutURL() != logout) std::abort();
    return 0;
  }
  if (answer.find("token") == std::string::npos) std::abort();
  if (store.GetHomeURL() != "h?t=" + UrlEncode(store.GetToken())) std::abort();
  const std::string my = store.GetMyURL();
  if (my != "m?t=" + UrlEncode(store.GetToken()) + "&s=" + UrlEncode(store.GetToken())) std::abort();
  if (UrlDecode(UrlEncode(store.GetToken())) != store.GetToken()) std::abort();
  return 0;
}
