#include "ext/ui/GifAnimation.h"

BOOL CGifAnimation::LoadAnimatedGif(const void* data, size_t size) {
  if (!OpenFromMemory(data, size)) return FALSE;
  Play(0, kLastFrame, kEndless);
  return TRUE;
}
