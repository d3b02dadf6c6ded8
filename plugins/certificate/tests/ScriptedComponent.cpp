// A signing component whose answers a test writes beside it, one file per entry point (<entry point>.answer):
// the answers a faulty component may give and the component of this system never does. Without a file an entry
// point answers {"errCode":0}.

#include <dlfcn.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ext/secucomp/WideString.h"

namespace {

std::string Folder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&Folder), &info) == 0 || info.dli_fname == nullptr) return ".";
  const std::string path = info.dli_fname;
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

char16_t* Answer(const char* entryPoint) {
  std::ifstream in(Folder() + "/" + entryPoint + ".answer", std::ios::binary);
  if (!in) return AllocWideFromUtf8(R"({"errCode":0})");
  std::stringstream text;
  text << in.rdbuf();
  return AllocWideFromUtf8(text.str());
}

}  // namespace

#define SCRIPTED_EXPORT extern "C" __attribute__((visibility("default")))

SCRIPTED_EXPORT char16_t* initWeb(const char16_t*, const char16_t*) { return Answer("initWeb"); }
SCRIPTED_EXPORT char16_t* WebCAQueryState(const char16_t*, const char16_t*) { return Answer("WebCAQueryState"); }
SCRIPTED_EXPORT char16_t* WebCAInvoke(int, int, const char16_t*) { return Answer("WebCAInvoke"); }
SCRIPTED_EXPORT char16_t* selectSignerEx(const char16_t*, const char16_t*, int, int) { return Answer("selectSignerEx"); }
SCRIPTED_EXPORT char16_t* signPkcs7(const char16_t*, int) { return Answer("signPkcs7"); }
