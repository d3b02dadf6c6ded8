#pragma once
// CNewsHtml: the story view's page control. Escape in the page hands the keys back to the headline list.

#include "ext/ui/KVHtmlCtrl.h"

class CNewsHtml : public CKVHtmlCtrl {
 public:
  CNewsHtml() = default;
  BOOL PreTranslateMessage(MSG* msg) override;
};
