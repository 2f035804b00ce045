// The data as the drill takes it: read from the stream, then checked that
// every selection of the menus can be drawn from its tables and filled, and
// that the chemistry notes read against them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "chem/chemistry_notes.h"
#include "chem/ion_tables.h"

namespace iondril {

// Reads `stream` as LoadIonTablesFrom does and checks its selections
// (CheckSelections); the first fault found.
LoadStatus LoadDrillDataFrom(std::string_view stream, bool fontSubscripts, LoadedData& data);

// The same on the built-in stream, and then reads the built-in chemistry
// notes against its tables (LoadBuiltInNotes).
LoadStatus LoadDrillData(bool fontSubscripts, LoadedData& data);

// Reads the chemistry notes built into the program against the tables; a
// fault names the notes' file and line.
LoadStatus LoadBuiltInNotes(const IonTables& ions, ChemistryNotes& notes);

// What real compounds only leaves out of the tables' questions, from the
// built-in notes (RealCompoundsOnly); a fault as LoadBuiltInNotes gives it.
LoadStatus LoadRealCompoundsOnly(const IonTables& ions,
                                 std::shared_ptr<const LeftOutPairs>& leftOut);

// A fault of the built-in data as the program reports it, naming the file of
// src/data and the line it stands on.
std::string DescribeBuiltInDataFault(const LoadStatus& status);

// "" when the built-in data loads and every selection can be filled; else the
// fault, described.
std::string BuiltInDataFault();

}  // namespace iondril
