#include "chem/drill_data.h"

#include "chem/question_generation.h"
#include "data/data_stream.h"

namespace iondril {

LoadStatus LoadDrillDataFrom(std::string_view stream, bool fontSubscripts, LoadedData& data) {
  const LoadStatus status = LoadIonTablesFrom(stream, fontSubscripts, data);
  if (!status.IsOk()) return status;
  return CheckSelections(data.ions, data.menus);
}

LoadStatus LoadDrillData(bool fontSubscripts, LoadedData& data) {
  return LoadDrillDataFrom(BuiltInDataStream(), fontSubscripts, data);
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
