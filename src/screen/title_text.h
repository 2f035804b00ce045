// The program's name, version and revision date as the screens show them.
#pragma once

#include "screen/version.h"  // VersionText, from the project version

namespace iondril {

inline constexpr const char* TitleText = "BINARIUM";
inline constexpr const char* RevisionDate = "2026/12/22";

}  // namespace iondril
