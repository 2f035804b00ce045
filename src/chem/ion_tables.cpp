#include "chem/ion_tables.h"

namespace iondril {

std::string& IonTables::Variant(PositiveIon& ion, int selector) {
  return selector == 1 ? ion.ousName : selector == 2 ? ion.icName : ion.name;
}
const std::string& IonTables::Variant(const PositiveIon& ion, int selector) {
  return selector == 1 ? ion.ousName : selector == 2 ? ion.icName : ion.name;
}
void loadIonTables(bool, LoadedData&) {}
void loadIonTablesFrom(std::string_view, bool, LoadedData&) {}

}  // namespace iondril
