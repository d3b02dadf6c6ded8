#include "alerts/RTMonitorFilter.h"

void CRTMonitorFilter::Notify() {
  // No sink, no report: the bar may be typed in before the list took it.
  if (sink_ != nullptr) sink_->OnFilterChanged(kind_, text_);
}

void CRTMonitorFilter::OnEditChange(const std::string& text) {
  text_ = text;
  if (setByProgram_ || text_.empty()) {
    setByProgram_ = false;
    pending_ = false;
    Notify();
  } else {
    pending_ = true;
  }
  clearChecked_ = !text_.empty();
}

void CRTMonitorFilter::OnTimer() {
  if (!pending_) return;
  pending_ = false;
  Notify();
}

void CRTMonitorFilter::OnKindButton(int kind) {
  if (kind != kKindSymbol && kind != kKindSensor) return;
  kind_ = kind;
  if (!text_.empty()) Notify();
}

bool CRTMonitorFilter::OnClearButton() {
  // Inverting the check after emptying the box would leave a checked button over an empty box: the emptied box
  // decides the state.
  if (clearChecked_)
    OnEditChange(std::string());
  else
    clearChecked_ = true;
  return clearChecked_;
}

void CRTMonitorFilter::SetFilter(int kind, const std::string& text) {
  if (kind == kKindSymbol || kind == kKindSensor) kind_ = kind;
  setByProgram_ = true;
  OnEditChange(text);
}
