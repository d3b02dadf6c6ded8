#include "web/ZIVChequeRateDetailHtmlWnd.h"

ZIVChequeRateDetailHtmlWnd::ZIVChequeRateDetailHtmlWnd() { SetSettings(kDefaultRange, kDefaultKinds, kDefaultClasses); }
