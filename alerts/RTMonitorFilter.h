#pragma once
// What the alert list's filter bar decides, apart from its window: the filter kind (0 by symbol, 1 by sensor),
// the text typed, and when a change is reported to the list. Typed letters are reported together at the next
// tick of the bar's 700 ms timer; an emptied box, the clear button, a kind change with text present and a filter
// the program sets are reported at once. Without a sink nothing is reported.

#include <string>

#include "platform/core/WinTypes.h"

// What the filter bar reports to (the alert list).
class IRTMonitorFilterEvent {
 public:
  virtual ~IRTMonitorFilterEvent() = default;
  virtual void OnFilterChanged(int kind, const std::string& text) = 0;
};

class CRTMonitorFilter {
 public:
  static constexpr int kKindSymbol = 0;
  static constexpr int kKindSensor = 1;

  BOOL SetSink(IRTMonitorFilterEvent* sink) {
    sink_ = sink;
    return TRUE;
  }
  // The box's text changed (typed, or set by the program).
  void OnEditChange(const std::string& text);
  // The bar's timer ticked: a typed change waiting is reported.
  void OnTimer();
  // A kind button was pressed.
  void OnKindButton(int kind);
  // The clear button: while checked (text in the box) the box is emptied, reported at once, and the button
  // shows the empty box (clear); while clear the click only checks it. The button's state after the click.
  bool OnClearButton();
  // The program sets kind (0 or 1; other values keep the kind) and text, reported at once.
  void SetFilter(int kind, const std::string& text);

  int GetKind() const { return kind_; }
  const std::string& GetText() const { return text_; }
  bool IsPending() const { return pending_; }
  // The clear button is checked exactly while the box holds text.
  bool IsClearChecked() const { return clearChecked_; }

 private:
  void Notify();

  IRTMonitorFilterEvent* sink_ = nullptr;
  int kind_ = kKindSymbol;
  std::string text_;
  bool pending_ = false;
  bool setByProgram_ = false;
  bool clearChecked_ = false;
};
