#pragma once
// The account views' column widths: each column as wide as its title and its widest cell as the rows draw it, so
// neither heading nor figure is cut.

class CReportControl;

void FitReportColumns(CReportControl& report);
