// Addresses from pages and servers: a log line's form of any text keeps no query, fragment or credentials and
// no more than 1024 characters; CrackUrl accepts only what it can split within its limits and leaves a
// refused address as it was; a signature address always names a .p7s beside the file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "util/DownloadConstants.h"
#include "util/HttpFetcher.h"
#include "util/HttpText.h"
#include "util/SignedProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string logged = UrlForLog(input);
  if (logged.size() > kLogUrlLimit || logged.find_first_of("?#") != std::string::npos) std::abort();
  // A line cut at the limit may end before the "://" that made its start a scheme: the host is judged on
  // lines that were not cut.
  const size_t scheme = logged.find("://");
  const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
  if (logged.size() < kLogUrlLimit &&
      logged.substr(hostStart, logged.find('/', hostStart) - hostStart).find('@') != std::string::npos) {
    std::abort();
  }

  std::string url = input, host, path;
  int port = -1;
  const int kind = CHttpFetcher::CrackUrl(url, host, path, port);
  if (kind == kUrlOther) {
    if (url != input) std::abort();
  } else {
    if (host.empty() || host.size() > kMaxUrlHostLength || path.size() > kMaxUrlPathLength) std::abort();
    if (port <= 0 || port > 65535) std::abort();
  }

  const std::string signature = CSignedProgram::SignatureUrl(input);
  const size_t cut = input.find_first_of("?#");
  if (signature.substr(0, cut == std::string::npos ? std::string::npos : cut + 4) !=
      input.substr(0, cut) + ".p7s") {
    std::abort();
  }
  return 0;
}
