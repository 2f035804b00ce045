// The data as the drill takes it: read from the stream, then checked that
// every selection of the menus can be drawn from its tables and filled, and
// that the chemistry notes read against them. The build checks the built-in
// data so before it makes a program of it (the data check); the program then
// reads it without checking it again.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "chem/chemistry_notes.h"
#include "chem/ion_tables.h"
#include "data/data_stream.h"

namespace iondril {

// Whether the program checks its built-in data again when it starts: only a
// debug build does.
#ifdef NDEBUG
inline constexpr bool kRecheckBuiltInData = false;
#else
inline constexpr bool kRecheckBuiltInData = true;
#endif

// The folder of the data files, as the program's own report of a fault names
// it.
inline constexpr std::string_view kDataFolder = "src/data/";

// Reads `stream` as LoadIonTablesFrom does and checks its selections
// (CheckSelections); the first fault found.
LoadStatus LoadDrillDataFrom(std::string_view stream, bool fontSubscripts, LoadedData& data);

// The same on the built-in stream, and then reads the built-in chemistry
// notes against its tables (LoadBuiltInNotes).
LoadStatus LoadDrillData(bool fontSubscripts, LoadedData& data);

// Reads a notes text against the tables (LoadChemistryNotesFrom); a fault
// stands in the notes' file of src/data, at its line there.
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

// The data check: `stream` and `notes` as the drill takes them (LoadDrillDataFrom,
// then LoadNotesFrom); the first fault found.
LoadStatus CheckDrillData(std::string_view stream, std::string_view notes);

// The same on the data built into the program.
LoadStatus CheckBuiltInData();

// The check once more in a debug build (kRecheckBuiltInData), as the program
// starts; else nothing is checked.
inline LoadStatus RecheckBuiltInData() {
  return kRecheckBuiltInData ? CheckBuiltInData() : LoadStatus::Ok();
}

// Where a fault of the built-in data stands in the files of src/data: a line
// of the stream in the file it comes from, a fault of the notes in theirs,
// and one on no line (a selection the tables cannot fill) in the tables'
// file as a whole.
DataPlace BuiltInFaultPlace(const LoadStatus& status);

// A fault of the built-in data as the build and the program report it,
// placed as editors and build tools read a place: `folder` (with its
// trailing slash), then "ion_tables.txt:105: the built-in data is not sound:
// " and what is wrong; the file alone for a fault on no line.
std::string DescribeBuiltInDataFault(const LoadStatus& status,
                                     std::string_view folder = kDataFolder);

}  // namespace iondril
