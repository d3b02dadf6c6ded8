// The HTML data items of the data service: the simulated market answers their texts (sim/market/SimHtmlData.h)
// and the library tells the subscribers of an item when a trade of its symbol changed the text.

#include <cstring>

#include "ext/base/KVLog.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQLibrary.h"
#include "ext/marketdata/RUZiziz.h"
#include "sim/market/SimHtmlData.h"

namespace {

// PostHtmlItems copies the three parts into its payload without checking lengths, so a longer name
// must not get into htmlItems_. An empty service is refused; key and param may be empty.
bool Notifiable(const HQHtmlItemName& name) {
  return !name.service.empty() && name.service.size() <= static_cast<std::size_t>(HQ_HTML_SERVICE_MAX) &&
         name.key.size() <= static_cast<std::size_t>(HQ_HTML_KEY_MAX) &&
         name.param.size() <= static_cast<std::size_t>(HQ_HTML_PARAM_MAX);
}

}  // namespace

bool CHQLibrary::AddHtmlData(const HQHtmlItemName& name) {
  if (!Notifiable(name)) return false;
  // marketMutex_ is taken before stateMutex_; code that needs both has to keep this order, or two
  // threads could block each other.
  std::lock_guard<std::mutex> market(marketMutex_);
  const SimSymbol* symbol = SimHtmlDataSymbol(*market_, name.service, name.key, name.param);
  if (symbol == nullptr) return false;
  std::lock_guard<std::mutex> state(stateMutex_);
  htmlItems_.Add(name, symbol->index);
  return true;
}

bool CHQLibrary::RemoveHtmlData(const HQHtmlItemName& name) {
  std::lock_guard<std::mutex> state(stateMutex_);
  return htmlItems_.Remove(name);
}

bool CHQLibrary::ClearHtmlData(const HQHtmlItemName& name) {
  std::lock_guard<std::mutex> state(stateMutex_);
  return htmlItems_.Clear(name);
}

// Gives the current text without asking for a subscription, and does not call TakeText, so a read
// does not swallow a later notification.
bool CHQLibrary::HtmlDataText(const HQHtmlItemName& name, std::string* text) {
  std::lock_guard<std::mutex> market(marketMutex_);
  return SimHtmlDataText(*market_, name.service, name.key, name.param, text);
}

int CHQLibrary::HtmlDataSubscribers(const HQHtmlItemName& name) {
  std::lock_guard<std::mutex> state(stateMutex_);
  return htmlItems_.Subscribers(name);
}

// Reads market_ but locks only stateMutex_, so the caller has to hold marketMutex_ already.
// Changed items are collected first and posted after stateMutex_ is released.
void CHQLibrary::PostHtmlItems(const SimSymbol& symbol) {
  std::vector<HQHtmlItemName> changed;
  {
    std::lock_guard<std::mutex> state(stateMutex_);
    for (const HQHtmlItemName& name : htmlItems_.ItemsOf(symbol.index)) {
      std::string text;
      // TakeText is reached only when the market gave a text, so an item without one is neither
      // updated nor announced.
      if (SimHtmlDataText(*market_, name.service, name.key, name.param, &text) && htmlItems_.TakeText(name, text))
        changed.push_back(name);
    }
  }
  for (const HQHtmlItemName& name : changed) {
    // The array is zeroed and Notifiable bounds the parts, so param keeps at least one zero after
    // it. The full size is posted whatever the lengths.
    char payload[HQ_OFS_HTML_PARAM + HQ_HTML_PARAM_MAX + 1] = {};
    std::memcpy(payload, name.service.data(), name.service.size());
    std::memcpy(payload + HQ_OFS_HTML_KEY, name.key.data(), name.key.size());
    std::memcpy(payload + HQ_OFS_HTML_PARAM, name.param.data(), name.param.size());
    Post(HQ_NOTIFY_HTML_DATA, payload, sizeof payload);
  }
}

BOOL HQAddHtmlData(const std::string& service, const std::string& key, const std::string& param, int /*flag*/) {
  if (hqlib::Lib().AddHtmlData({service, key, param})) return TRUE;
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "HQAddHtmlData: no item [%s][%s][%s]", service.c_str(), key.c_str(),
            param.c_str());
  return FALSE;
}

BOOL HQRemoveHtmlData(const std::string& service, const std::string& key, const std::string& param) {
  return hqlib::Lib().RemoveHtmlData({service, key, param}) ? TRUE : FALSE;
}

BOOL HQClearHtmlData(const std::string& service, const std::string& key, const std::string& param) {
  return hqlib::Lib().ClearHtmlData({service, key, param}) ? TRUE : FALSE;
}

BOOL HQGetHtmlData(const std::string& service, const std::string& key, const std::string& param, char** buffer,
                   int* length, const std::string& application) {
  // With a null pointer nothing is written; past this check a failed call leaves a null buffer and
  // length 0. application is used only in the log line.
  if (buffer == nullptr || length == nullptr) return FALSE;
  *buffer = nullptr;
  *length = 0;
  std::string text;
  if (!hqlib::Lib().HtmlDataText({service, key, param}, &text)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "HQGetHtmlData: no item [%s][%s][%s] for %s", service.c_str(), key.c_str(),
              param.c_str(), application.c_str());
    return FALSE;
  }
  *buffer = new char[text.size() + 1];
  // The caller owns the block and frees it with delete[]. The extra zero is not counted in length,
  // so an empty text gives TRUE, length 0 and a one-byte block.
  std::memcpy(*buffer, text.data(), text.size());
  (*buffer)[text.size()] = '\0';
  *length = static_cast<int>(text.size());
  return TRUE;
}

int HQTestHtmlDataSubscribers(const std::string& service, const std::string& key, const std::string& param) {
  return hqlib::Lib().HtmlDataSubscribers({service, key, param});
}
