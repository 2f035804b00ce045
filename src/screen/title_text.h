// The program's name, version and revision date as the screens show them.
#pragma once

namespace iondril {

inline constexpr const char* TitleText = "BINARIUM";
inline constexpr const char* VersionText = "(1.0)";
inline constexpr const char* RevisionDate = "2026/12/22";

}  // namespace iondril
