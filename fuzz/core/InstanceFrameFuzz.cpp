// The second instance's frames, as the running instance reads them from its channel: a stream of frames is
// cut at each head's length, a head beyond the bound ends it, and a body either decodes to a request that
// encodes back to the same frame or is refused.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ui/InstanceFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view stream(reinterpret_cast<const char*>(data), size);
  while (stream.size() >= kInstanceFrameHeadBytes) {
    const std::uint32_t n = InstanceFrameLength(stream.data());
    if (n == 0 || n > kInstanceMaxFrameBytes) break;
    if (stream.size() - kInstanceFrameHeadBytes < n) break;  // waits for the rest of the frame
    const std::string_view body = stream.substr(kInstanceFrameHeadBytes, n);
    InstanceRequest request;
    if (DecodeInstanceRequest(body, &request)) {
      InstanceRequest again;
      const std::string frame = EncodeInstanceFrame(request);
      if (!DecodeInstanceRequest(std::string_view(frame).substr(kInstanceFrameHeadBytes), &again) || again != request)
        std::abort();
      // Only a flag byte may be spelled otherwise than the encoder spells it.
      if (frame.size() != kInstanceFrameHeadBytes + n) std::abort();
    }
    stream.remove_prefix(kInstanceFrameHeadBytes + n);
  }
  return 0;
}
