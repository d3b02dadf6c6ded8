#pragma once
// Cancels one futures or options I order (page "eIOrderCancel.aspx", API "eIOrderCancel"). The page is shared
// with the securities market and behaves the same: the row carries the market letter, no cache entry is kept.

#include "plugins/tradeservice/stock/IOrderCancel.h"

class CXMLParser_TfxIOrderCancel : public CXMLParser_IOrderCancel {};
