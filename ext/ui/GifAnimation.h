#pragma once
// CGifAnimation: the moving preview of the mode wizard: an animated GIF from memory (a resource of the language
// module), played round and round as soon as it is loaded, on a background colour of the page's choosing.

#include <cstddef>

#include "platform/ui/AnimateCtrl.h"

class CGifAnimation : public CAnimateCtrl {
 public:
  // FALSE, the preview left empty, for bytes that are no animation that can be read.
  BOOL LoadAnimatedGif(const void* data, size_t size);
  // The preview empty again.
  void RemoveAll() { Close(); }
  void SetBKColor(COLORREF color) { SetBackColor(color); }
};
