#include "chem/drill_data.h"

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
  if (read.error) {
    // The notes are a text of their own, so the fault names its place itself.
    return LoadStatus::Fault(0, std::string(kBuiltInNotesFile) + " line " +
                                    std::to_string(read.error->line) + ": " + read.error->message);
  }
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

std::string DescribeBuiltInDataFault(const LoadStatus& status) {
  const std::string where = status.Line() > 0 ? BuiltInDataPlace(status.Line()) + ": " : "";
  return "the built-in data is not sound: " + where + status.Message();
}

std::string BuiltInDataFault() {
  LoadedData data;
  const LoadStatus status = LoadDrillData(false, data);
  return status.IsOk() ? "" : DescribeBuiltInDataFault(status);
}

}  // namespace iondril
