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

// Reads a notes text against the tables (LoadChemistryNotesFrom); a fault
// names the notes' file of src/data and the line.
LoadStatus LoadNotesFrom(std::string_view text, const IonTables& ions, ChemistryNotes& notes);

// The same on the chemistry notes built into the program.
LoadStatus LoadBuiltInNotes(const IonTables& ions, ChemistryNotes& notes);

// What real compounds only makes of the tables' questions by the notes
// (RealCompoundsOnly over every compound the tables can ask).
std::shared_ptr<const RealCompounds> MakeRealCompounds(const ChemistryNotes& notes,
                                                       const IonTables& ions);

// The same by the built-in notes; a fault as LoadBuiltInNotes gives it.
LoadStatus LoadRealCompoundsOnly(const IonTables& ions,
                                 std::shared_ptr<const RealCompounds>& realCompounds);

// A fault of the built-in data as the program reports it, naming the file of
// src/data and the line it stands on.
std::string DescribeBuiltInDataFault(const LoadStatus& status);

// "" when the built-in data loads and every selection can be filled; else the
// fault, described.
std::string BuiltInDataFault();

}  // namespace iondril
