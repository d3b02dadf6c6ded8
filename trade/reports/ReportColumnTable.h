#pragma once
// What the report models' column tables are written with: the descriptor's alignments and column class.

#include "ext/ui/CustomReportHeader.h"
#include "platform/ui/DC.h"

constexpr UINT kReportAlignLeft = DT_LEFT | DT_VCENTER;
constexpr UINT kReportAlignRight = DT_RIGHT | DT_VCENTER;
constexpr UINT kReportAlignCentre = DT_CENTER | DT_VCENTER;
constexpr ReportColumnClass kReportPlainCol = ReportColumnClass::kReportCol;
constexpr ReportColumnClass kReportCheckCol = ReportColumnClass::kCheckCol;
