// The built-in data stream: instruction text, menu texts and ion tables, as
// one text of comma-separated items (see ion_tables.txt for the format).
#pragma once

#include <string_view>

namespace iondril {

std::string_view BuiltInDataStream();

}  // namespace iondril
