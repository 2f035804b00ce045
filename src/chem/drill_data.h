// The data as the drill takes it: read from the stream, then checked that
// every selection of the menus can be drawn from its tables and filled.
#pragma once

#include <string>
#include <string_view>

#include "chem/ion_tables.h"

namespace iondril {

// Reads `stream` as LoadIonTablesFrom does and checks its selections
// (CheckSelections); the first fault found.
LoadStatus LoadDrillDataFrom(std::string_view stream, bool fontSubscripts, LoadedData& data);

// The same on the built-in stream.
LoadStatus LoadDrillData(bool fontSubscripts, LoadedData& data);

// A fault of the built-in data as the program reports it, naming the file of
// src/data and the line it stands on.
std::string DescribeBuiltInDataFault(const LoadStatus& status);

// "" when the built-in data loads and every selection can be filled; else the
// fault, described.
std::string BuiltInDataFault();

}  // namespace iondril
