#pragma once
// The marks a quote table keeps of what just changed: background cues on a row's identity cells when its last
// price moves, signal cues on the last-price cell, the K-bar column's last four values per row, and the alert
// column's text per row symbol (the latest alert the data service's alert symbols raised for it). The pane fills
// these caches from its quote path and expires them on its timers; the grid reads them while it paints. The
// clock is injectable (seconds since 1970) so that expiry follows a test's time.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"

class CStockKey;
struct AlertConditionItem;

struct QuoteCue {
  int colorIndex = 20;
  std::int64_t expiry = 0;
  std::uint8_t changed = 0;
};

struct AlertText {
  std::int64_t time = 0;
  int rank = 0;
  std::uint8_t changed = 0;
  int colorIndex = 20;
  std::string alertId;
  std::string text;
};

// A base attribute of the symbol-list manager naming an alert id and its direction (0 up, 1 down, 2 flat).
struct AlertAttr {
  std::string alertId;
  int direction = 0;
};

// A shown symbol row as the alert texts see it: its list entry, its symbol id and its key (null: none).
struct AlertRow {
  int entry = -1;
  std::string symbol;
  CStockKey* key = nullptr;
};

class CQuotePaneCues {
 public:
  using Clock = std::function<std::int64_t()>;
  // Null: the system clock.
  explicit CQuotePaneCues(Clock clock = nullptr);
  // The clock of caches made without one, seconds since 1970 (null: the system clock).
  static void SetDefaultClock(std::int64_t (*clock)());

  // Without a colour set every cue colour is the normal background (20).
  void SetHasColorSet(bool has) { m_hasColorSet = has; }
  void SetAlertAttrs(std::vector<AlertAttr> attrs) { m_alertAttrs = std::move(attrs); }
  const std::vector<AlertAttr>& GetAlertAttrs() const { return m_alertAttrs; }

  // The colour index of a cue of a kind (2 identity cells, 48 last price, 51 volume, 1000 alert column).
  int CueColor(int entry, int kind, const CStockKey* key, bool* changed) const;
  void SetBkCue(int entry, const CStockKey* key);
  void SetSignalCue(int entry, int field, const CStockKey* key);
  // The background cue with bkCue and a tick of series 1 (tickFlag); the signal cue of field 48 with signalCue.
  void ApplyQuoteCues(int entry, const CStockKey* key, bool bkCue, bool signalCue, bool tickFlag);
  // Resets the cues at least a second past their expiry; returns their entries (the pane refreshes their
  // lines). Without refresh nothing changes.
  std::vector<int> ExpireBkCues(bool refresh);
  std::vector<int> ExpireSignalCues(bool refresh);
  // The cue of an entry: the background cue (kind 2) or a field's signal cue; null without one.
  const QuoteCue* GetBkCue(int entry) const;
  const QuoteCue* GetSignalCue(int entry, int field) const;
  void ClearCues();

  // The K-bar column: fields 7, 8, 9 and 48 of the key; FALSE when the row's four values did not change.
  bool UpdateKBarState(int entry, const CStockKey* key);
  const std::array<int, 4>* GetKBarState(int entry) const;
  void ClearKBarStates() { m_tickStates.clear(); }

  // The alert column's text of a row for one alert: from the newest tick of the alert symbol's series that
  // concerns the row (field 108) its value (field 47); the alert symbol's name with its market label, tested
  // against the alert conditions. Empty without one; `value` gets the alert's value.
  static std::string AlertTextFor(const std::string& rowSymbol, CStockKey* alertKey, const std::string& alertId,
                                  const std::vector<AlertConditionItem>& conditions, int* value);
  // The alert kind of a default alert id (0 the first alert of each market, 1 the second); -1 for others.
  static int AlertKindOf(const std::string& alertId);
  // Brings the alert texts of the shown rows up to date for one alert; TRUE when the column widths need a refit.
  bool UpdateAlertTexts(const std::vector<AlertRow>& rows, CStockKey* alertKey, const std::string& alertId,
                        const std::vector<AlertConditionItem>& conditions);
  // Expires the texts set in a minute before the current one (less a second); returns their symbols whose
  // text was emptied (the pane refreshes their alert cells).
  std::vector<std::string> ExpireAlertTexts();
  const AlertText* GetAlertText(const std::string& symbol) const;
  void ClearAlertTexts() { m_alertTexts.clear(); }

  std::int64_t Now() const;

 private:
  std::vector<int> ExpireCues(std::map<std::pair<int, int>, QuoteCue>& cues, bool refresh);
  // The colour of an alert direction: up, down, else flat.
  static int AlertDirectionColor(int direction);
  // The base attribute that names a symbol or an alert id; null without one.
  const AlertAttr* FindAlertAttr(const std::string& id) const;

  Clock m_clock;
  bool m_hasColorSet = true;
  std::map<std::pair<int, int>, QuoteCue> m_bkCues;
  std::map<std::pair<int, int>, QuoteCue> m_signalCues;
  std::map<int, std::array<int, 4>> m_tickStates;
  std::map<std::string, AlertText> m_alertTexts;
  std::vector<AlertAttr> m_alertAttrs;
};
