#include "util/DownloadContext.h"

#include <cstring>

void InitDownloadContext(DownloadContext* context) {
  std::memset(context, 0, sizeof(*context));
  std::memcpy(context->signature, kDownloadContextSignature, sizeof(context->signature));
}

bool IsDownloadContext(const DownloadContext& context) {
  return std::memcmp(context.signature, kDownloadContextSignature, sizeof(context.signature)) == 0;
}
