#pragma once
// CMarqNewsBuffer: which headline the news marquee scrolls next. It takes the headlines that arrived in its
// host's news list since it last looked, hands them out newest first, and with nothing new starts over with the
// ten most recent.

#include <list>
#include <string>

#include "ext/marketdata/HQNewsRecords.h"
#include "platform/core/WinTypes.h"

class CNewsArray;

// One headline as the marquee scrolls it.
struct NewsItem {
  std::string Time;      // the record's six-digit time
  std::string Headline;  // the record's headline
  std::string Symbols;   // the comma-separated codes of the related symbols
  HQNewsHeadline Record{};
};

class CMarqNewsBuffer {
 public:
  // Each list keeps at most this many headlines.
  static constexpr int kMaxItems = 10;

  CMarqNewsBuffer() = default;
  virtual ~CMarqNewsBuffer() = default;

  // Takes the list's headlines newer than the one taken last (all of them when that one left the list).
  void AddNews(const CNewsArray* list);
  // The next headline into out; an empty queue is refilled from the list's newest ten, else from the recent
  // ones. FALSE when there is nothing to give.
  BOOL GetNext(NewsItem* out, const CNewsArray* list);
  int GetQueueCount() const { return static_cast<int>(m_queue.size()); }
  int GetRecentCount() const { return static_cast<int>(m_recent.size()); }
  // Forgets the last headline taken and empties both lists.
  void Reset();
  // The lists, newest first.
  const std::list<NewsItem>& GetQueue() const { return m_queue; }
  const std::list<NewsItem>& GetRecent() const { return m_recent; }
  const HQNewsHeadline& GetLastRecord() const { return m_lastRecord; }

 private:
  static NewsItem MakeItem(const CNewsArray& list, int index);
  static void PushHead(std::list<NewsItem>& target, const NewsItem& item);
  BOOL FillQueueFromArray(const CNewsArray* list);
  void FillQueueFromRecent();

  std::list<NewsItem> m_queue;
  std::list<NewsItem> m_recent;
  HQNewsHeadline m_lastRecord{};
};
