#include "chem/drill_data.h"

#include <algorithm>
#include <string>
#include <utility>

#include "chem/compound_catalogue.h"
#include "chem/question_generation.h"
#include "data/data_stream.h"
#include "data/notes_stream.h"

namespace iondril {

namespace {

// The notes' file, as a fault of the built-in data names it.
constexpr const char* kBuiltInNotesFile = "chemistry_notes.txt";

// The file of the tables: the built-in stream ends with them.
std::string TablesFile() {
  const std::string_view stream = BuiltInDataStream();
  return BuiltInDataPlace(static_cast<int>(std::count(stream.begin(), stream.end(), '\n'))).file;
}

}  // namespace

LoadStatus LoadDrillDataFrom(std::string_view stream, bool fontSubscripts, LoadedData& data) {
  const LoadStatus status = LoadIonTablesFrom(stream, fontSubscripts, data);
  if (!status.IsOk()) return status;
  return CheckSelections(data.ions, data.menus);
}

LoadStatus LoadDrillData(bool fontSubscripts, LoadedData& data) {
  if (LoadStatus status = LoadDrillDataFrom(BuiltInDataStream(), fontSubscripts, data);
      !status.IsOk())
    return status;
  ChemistryNotes notes;
  return LoadBuiltInNotes(data.ions, notes);
}

LoadStatus LoadNotesFrom(std::string_view text, const IonTables& ions, ChemistryNotes& notes) {
  NotesOrError read = LoadChemistryNotesFrom(text, ions);
  if (read.error)
    return LoadStatus::FaultIn(kBuiltInNotesFile, read.error->line, read.error->message);
  notes = std::move(read.notes);
  return LoadStatus::Ok();
}

LoadStatus LoadBuiltInNotes(const IonTables& ions, ChemistryNotes& notes) {
  return LoadNotesFrom(BuiltInChemistryNotes(), ions, notes);
}

std::shared_ptr<const RealCompounds> MakeRealCompounds(const ChemistryNotes& notes,
                                                       const IonTables& ions) {
  return std::make_shared<const RealCompounds>(RealCompoundsOnly(notes, AllAskableCompounds(ions)));
}

LoadStatus LoadRealCompoundsOnly(const IonTables& ions,
                                 std::shared_ptr<const RealCompounds>& realCompounds) {
  ChemistryNotes notes;
  if (LoadStatus status = LoadBuiltInNotes(ions, notes); !status.IsOk()) return status;
  realCompounds = MakeRealCompounds(notes, ions);
  return LoadStatus::Ok();
}

LoadStatus CheckDrillData(std::string_view stream, std::string_view notes) {
  LoadedData data;
  if (LoadStatus status = LoadDrillDataFrom(stream, false, data); !status.IsOk()) return status;
  ChemistryNotes read;
  return LoadNotesFrom(notes, data.ions, read);
}

LoadStatus CheckBuiltInData() {
  return CheckDrillData(BuiltInDataStream(), BuiltInChemistryNotes());
}

DataPlace BuiltInFaultPlace(const LoadStatus& status) {
  if (!status.File().empty()) return {status.File(), status.Line()};
  if (status.Line() > 0) return BuiltInDataPlace(status.Line());
  return {TablesFile(), 0};
}

std::string DescribeBuiltInDataFault(const LoadStatus& status, std::string_view folder) {
  const DataPlace place = BuiltInFaultPlace(status);
  const std::string line = place.line > 0 ? ":" + std::to_string(place.line) : "";
  return std::string(folder) + place.file + line +
         ": the built-in data is not sound: " + status.Message();
}

}  // namespace iondril
