#include "help/ion_reference.h"

namespace iondril {

void ShowPositiveReference(Session&) {}
void ShowNegativeReference(Session&) {}
void ReferenceFrame(Session&, const std::string&, const std::string&, int) {}
void RedrawOpenReference(Session&) {}

}  // namespace iondril
