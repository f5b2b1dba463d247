// The production's reports of the open script: its scenes, its speaking characters, its
// locations and its statistics, each as a table (reports/report_table.h).
#pragma once
#include <string_view>

#include "reports/report_table.h"

namespace qm {

enum class ReportKind { Scenes, Characters, Locations, Statistics };

// The report's name as its title and the menu give it ("Scene Report").
std::string_view ReportName(ReportKind kind);
// Makes the report of the open script, bringing its pagination up to date first.
Report MakeReport(ReportKind kind);

} // namespace qm
