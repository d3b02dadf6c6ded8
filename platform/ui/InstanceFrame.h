#pragma once
// The requests a later start of the program sends the running one over the single-instance channel, and their
// bytes: a frame is a 32-bit big-endian body length and the body; a body is a one-byte kind and its fields
// (numbers big-endian, texts as a 32-bit length and their bytes). Kept apart from the sockets, so the bytes a
// local peer sends are read by one small decoder.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A request larger than this is refused (a web-login or command text is far smaller).
constexpr std::uint32_t kInstanceMaxFrameBytes = 1u << 20;
constexpr std::size_t kInstanceFrameHeadBytes = 4;

struct InstanceRequest {
  enum Kind : std::uint8_t { kFind = 1, kPost = 2, kCopyData = 3 };
  Kind kind = kFind;
  // kFind: a window by class and, when hasTitle, by title.
  std::string windowClass;
  bool hasTitle = false;
  std::string title;
  // kPost and kCopyData: the target window as the running instance numbered it.
  std::uint64_t window = 0;
  // kPost: a message and its two parameters.
  std::uint32_t message = 0;
  std::uint64_t wParam = 0;
  std::uint64_t lParam = 0;
  // kCopyData: the block's number and bytes.
  std::uint64_t dwData = 0;
  std::string data;

  bool operator==(const InstanceRequest&) const = default;
};

// The body length a frame head announces; 0 when the head announces none or more than the channel takes (the
// connection is then dropped). head holds kInstanceFrameHeadBytes bytes.
std::uint32_t InstanceFrameLength(const char* head);
// Head and body of one request.
std::string EncodeInstanceFrame(const InstanceRequest& request);
// The request of one body; false when a field is cut short, bytes are left over or the kind is unknown. Only
// the fields of the request's kind are set.
bool DecodeInstanceRequest(std::string_view body, InstanceRequest* out);
// A reply frame: a head announcing 8 bytes and the 64-bit value.
std::string EncodeInstanceReply(std::uint64_t value);
