#pragma once
// The bills-rate filter page of the simulated login's HTML server: the deal kinds, classes and a term range a
// bills-rate module narrows its deals by. The page hands them to the terminal through its script bridge
// (HostCallA) and shows the filter the terminal keeps (HostCallB) when it loads. The chart module asks for it as
// page 10, the time-and-sales module's detail band as page 12: one form serves both.

#include <string>

inline constexpr const char* kSimChequeRatePagePath = "/veskaweb/kvv1.aspx";
inline constexpr const char* kSimChequeRatePageArea = "S";
inline constexpr int kSimChequeRateChartPage = 10;
inline constexpr int kSimChequeRateDetailPage = 12;

// The page's HTML.
std::string SimChequeRatePage();
