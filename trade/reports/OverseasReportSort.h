#pragma once
// COverseasReportSort<Base>: what the two overseas reports share over a report model: any notice costs a full
// query of the account, and a sort rebuilds the keys every time (a sort status of none returns to the order
// the records came in) and repopulates the rows with the same row record.

#include <algorithm>

#include "ext/trade/TradeRecords.h"
#include "ext/ui/CustomReportHeader.h"
#include "ext/ui/KvtReportCtrl.h"
#include "platform/core/WinTypes.h"
#include "trade/reports/ReportSortKey.h"

template <class Base>
class COverseasReportSort : public Base {
 public:
  using Base::Base;

  BOOL QuerySingle(const HVP_NOTIFY* notice) override { return notice != nullptr ? this->RequestQuery(TRUE) : FALSE; }
  BOOL QueryMulti(const HVP_NOTIFY* notice) override { return notice != nullptr ? this->RequestQuery(TRUE) : FALSE; }

  void Sort(BOOL apply) override {
    if (!apply || this->m_control == nullptr) return;
    const CCustomReportHeader* header = this->m_control->GetReportHeader();
    if (header == nullptr) return;
    const int status = header->GetSortStatus();
    if (!this->BuildSortOrder()) return;
    if (status == 1) std::sort(this->m_sort.begin(), this->m_sort.end());
    else if (status == -1)
      std::sort(this->m_sort.begin(), this->m_sort.end(),
                [](const ReportSortEntry& a, const ReportSortEntry& b) { return b < a; });
    else this->m_sort.clear();
    this->m_control->Populate();
  }
};
