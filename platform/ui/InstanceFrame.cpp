/*
 * Turns the requests and replies of the single-instance channel into bytes and back. Encoding
 * appends a body field by field and puts its length in front; decoding runs a Reader over a body
 * whose head has already been taken off. The two switch statements mirror each other, so a field
 * added, moved or resized in one needs the same change in the other. No state outlives a call.
 */
#include "platform/ui/InstanceFrame.h"

namespace {

void PutU32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void PutU64(std::string& out, std::uint64_t v) {
  for (int shift = 56; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void PutText(std::string& out, const std::string& text) {
  PutU32(out, static_cast<std::uint32_t>(text.size()));
  out += text;
}

// The cast to unsigned char keeps a byte such as 0x80 from being sign-extended, which would set
// all the higher bits of v.
std::uint64_t BigEndian(const char* bytes, int count) {
  std::uint64_t v = 0;
  for (int i = 0; i < count; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[i]);
  return v;
}

// Reads the fields of one body in order; any read past the end marks it bad.
class Reader {
 public:
  explicit Reader(std::string_view body) : body_(body) {}
  bool Bad() const { return bad_; }
  bool AtEnd() const { return pos_ == body_.size(); }
  std::uint64_t Number(int bytes) {
    // pos_ never passes the end, so the subtraction cannot wrap. Once bad_ is set, later reads
    // give 0 or empty text, which lets callers check once after the last field.
    if (bad_ || body_.size() - pos_ < static_cast<size_t>(bytes)) {
      bad_ = true;
      return 0;
    }
    const std::uint64_t v = BigEndian(body_.data() + pos_, bytes);
    pos_ += static_cast<size_t>(bytes);
    return v;
  }
  std::string Text() {
    const std::uint64_t n = Number(4);
    // The announced length is held against the bytes left before anything is copied, so a huge n
    // costs no allocation.
    if (bad_ || n > body_.size() - pos_) {
      bad_ = true;
      return {};
    }
    std::string text(body_.substr(pos_, static_cast<size_t>(n)));
    pos_ += static_cast<size_t>(n);
    return text;
  }

 private:
  std::string_view body_;
  size_t pos_ = 0;
  bool bad_ = false;
};

}  // namespace

std::uint32_t InstanceFrameLength(const char* head) {
  const auto n = static_cast<std::uint32_t>(BigEndian(head, kInstanceFrameHeadBytes));
  // A length of exactly kInstanceMaxFrameBytes still passes.
  return n > kInstanceMaxFrameBytes ? 0 : n;
}

std::string EncodeInstanceFrame(const InstanceRequest& request) {
  std::string body;
  body += static_cast<char>(request.kind);
  switch (request.kind) {
    case InstanceRequest::kFind:
      PutText(body, request.windowClass);
      body += static_cast<char>(request.hasTitle ? 1 : 0);
      // The title is written even when hasTitle is false, because the decoder reads it either way.
      PutText(body, request.title);
      break;
    case InstanceRequest::kPost:
      PutU64(body, request.window);
      PutU32(body, request.message);
      PutU64(body, request.wParam);
      PutU64(body, request.lParam);
      break;
    case InstanceRequest::kCopyData:
      PutU64(body, request.window);
      PutU64(body, request.dwData);
      PutText(body, request.data);
      break;
  }
  std::string frame;
  // A find for class "Ab" without a title has a body of 1 + 4 + 2 + 1 + 4 = 12 bytes, so the head
  // is 00 00 00 0C.
  PutU32(frame, static_cast<std::uint32_t>(body.size()));
  return frame + body;
}

bool DecodeInstanceRequest(std::string_view body, InstanceRequest* out) {
  Reader r(body);
  InstanceRequest request;
  // An empty body reads as kind 0, which no request uses, and ends in the default branch.
  switch (r.Number(1)) {
    case InstanceRequest::kFind:
      request.kind = InstanceRequest::kFind;
      request.windowClass = r.Text();
      request.hasTitle = r.Number(1) != 0;
      request.title = r.Text();
      break;
    case InstanceRequest::kPost:
      request.kind = InstanceRequest::kPost;
      request.window = r.Number(8);
      request.message = static_cast<std::uint32_t>(r.Number(4));
      request.wParam = r.Number(8);
      request.lParam = r.Number(8);
      break;
    case InstanceRequest::kCopyData:
      request.kind = InstanceRequest::kCopyData;
      request.window = r.Number(8);
      request.dwData = r.Number(8);
      request.data = r.Text();
      break;
    default:
      return false;
  }
  // Checked before the assignment, so *out stays untouched on failure.
  if (r.Bad() || !r.AtEnd()) return false;
  *out = std::move(request);
  return true;
}

std::string EncodeInstanceReply(std::uint64_t value) {
  std::string reply;
  PutU32(reply, 8);
  PutU64(reply, value);
  return reply;
}
