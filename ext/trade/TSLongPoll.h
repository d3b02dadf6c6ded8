#pragma once
// One long poll at a time to a trade server's page over verified https, on a libcurl multi handle that another
// thread can wake: the followers of the server's events and of its trade messages poll through it, and their
// Stop wakes a poll that the server holds.

#include <functional>
#include <string>

class CTSLongPoll {
 public:
  CTSLongPoll();
  ~CTSLongPoll();
  CTSLongPoll(const CTSLongPoll&) = delete;
  CTSLongPoll& operator=(const CTSLongPoll&) = delete;

  bool Ready() const { return multi_ != nullptr; }
  // Posts form to url (the server verified against caFile when given) and waits for the whole answer, at most
  // timeoutMs; between waits of at most a second, and after each Wake, it asks cancelled. TRUE with the answer
  // only when it came in full with status 200 and was not cancelled.
  bool Post(const std::string& url, const std::string& caFile, const std::string& form, long timeoutMs,
            const std::function<bool()>& cancelled, std::string* answer);
  // Ends the wait of the poll under way (from any thread), which then asks cancelled.
  void Wake();
  // A form value, percent-encoded but for letters, digits and "-_.".
  static std::string FormEscape(const std::string& text);

 private:
  void* multi_ = nullptr;
};
