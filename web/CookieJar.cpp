/*
 * Keeps every cookie in one process-wide map, keyed by address text and then by cookie name, and
 * guards each access with the map's mutex. Both readers test the stored addresses with Applies,
 * and for a name held by several of them the longest address wins.
 */
#include "web/CookieJar.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace {

struct Jar {
  std::mutex mutex;
  std::map<std::string, std::map<std::string, std::string>> byAddress;  // address -> name -> value
};

Jar& TheJar() {
  static Jar jar;
  return jar;
}

// A cookie address applies to itself and to the addresses below it: the match must end at a path, query or
// fragment boundary, so "http://h.example" never applies to "http://h.example.other/" or "http://h.example@x/".
bool Applies(const std::string& cookieAddress, const std::string& url) {
  // back() needs a cookieAddress that is not empty; the setter keeps that rule by refusing an
  // empty one.
  if (url.compare(0, cookieAddress.size(), cookieAddress) != 0) return false;
  if (url.size() == cookieAddress.size() || cookieAddress.back() == '/') return true;
  char next = url[cookieAddress.size()];
  return next == '/' || next == '?' || next == '#';
}

}  // namespace

BOOL InternetSetCookieA(const std::string& url, const std::string& name, const std::string& value) {
  if (url.empty() || name.empty()) return FALSE;
  Jar& jar = TheJar();
  std::lock_guard<std::mutex> lock(jar.mutex);
  jar.byAddress[url][name] = value;
  return TRUE;
}

// Leaves value untouched when it returns FALSE.
BOOL InternetGetCookieA(const std::string& url, const std::string& name, std::string& value) {
  Jar& jar = TheJar();
  std::lock_guard<std::mutex> lock(jar.mutex);
  size_t best = 0;
  bool found = false;
  for (const auto& [address, cookies] : jar.byAddress) {
    if (!Applies(address, url) || address.size() < best) continue;
    auto it = cookies.find(name);
    if (it == cookies.end()) continue;
    best = address.size();
    value = it->second;
    found = true;
  }
  return found ? TRUE : FALSE;
}

std::string CookieHeaderFor(const std::string& url) {
  Jar& jar = TheJar();
  std::lock_guard<std::mutex> lock(jar.mutex);
  // The pointers lead into the map itself, so the lock must be held until the header is built.
  std::vector<const std::pair<const std::string, std::map<std::string, std::string>>*> matching;
  for (const auto& entry : jar.byAddress)
    if (Applies(entry.first, url)) matching.push_back(&entry);
  // The order decides which value survives: with a=1 stored for a host and a=2 for its folder /x,
  // a request below /x meets a=2 first, and the loop skips a=1 as already seen.
  std::stable_sort(matching.begin(), matching.end(),
                   [](const auto* a, const auto* b) { return a->first.size() > b->first.size(); });
  std::string header;
  std::set<std::string> seen;
  for (const auto* entry : matching) {
    for (const auto& [name, value] : entry->second) {
      if (!seen.insert(name).second) continue;
      if (!header.empty()) header += "; ";
      header += name + "=" + value;
    }
  }
  return header;
}

void ClearCookies() {
  Jar& jar = TheJar();
  std::lock_guard<std::mutex> lock(jar.mutex);
  jar.byAddress.clear();
}
