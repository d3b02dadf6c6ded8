#pragma once
// The order and fill reports the broker pushes on its trade-message channel: for every order it accepts,
// changes, cancels or refuses and every fill, one text of numbered fields (header, byte 0x05, body; fields
// separated by 0x07, number and value by 0x06) that a terminal turns into its order and fill notices.

#include <string>

#include "sim/broker/SimOrderDesk.h"

class CSimActReport {
 public:
  // The report statuses the broker's trade service lists for its notices (the terminal's trade-server entry
  // gives each its text and flags).
  enum Status { kNone = 0, kAccepted = 1, kCancelled = 2, kRefused = 3, kFilled = 4, kQtyChanged = 5,
                kPriceChanged = 6 };
  // Report kinds of the header: securities and futures (options) orders.
  static constexpr int kKindStock = 3;
  static constexpr int kKindFutures = 4;
  // The header's message class of order reports.
  static constexpr const char* kMessageClass = "2";

  // What an event says happened: before is the order's previous event (null for its first).
  static Status StatusOf(const CSimOrderDesk::Event& event, const CSimOrderDesk::Event* before);
  // The report's text for the channel's message id and key; q1 and q2 the two quantities the status reads
  // (accepted, refused, price changed: the order's; cancelled: what was cancelled; filled: what was filled and
  // the order's quantity; quantity changed: the new and the former quantity). Empty for kNone.
  static std::string Compose(const std::string& msgId, const std::string& msgKey, const CSimOrderDesk::Event& event,
                             Status status, int q1, int q2);
  // The text as the message page carries it: two hex digits a byte (the separators are no XML characters).
  static std::string ToHex(const std::string& text);
};
