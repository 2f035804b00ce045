// Printable worksheets and quizzes for learning platforms, in the format the
// options name. The same options and seed give the same output, byte for byte.
#pragma once

#include <cstdint>
#include <string>

#include "chem/ion_tables.h"
#include "sheets/sheet_model.h"

namespace iondril {

// The whole output in the options' format. `utf8`: a text sheet shows
// subscripts with the screen's subscript characters, otherwise plain digits.
std::string MakeWorksheet(const WorksheetOptions& options, const IonTables& ions,
                          std::uint32_t seed, bool utf8);

}  // namespace iondril
