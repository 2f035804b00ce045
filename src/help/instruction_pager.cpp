#include "help/instruction_pager.h"

namespace iondril {

std::string PagerKeysLegend() { return ""; }
void InstructionPager(Session&, int&, int, int&, int, int, int) {}
void ShowInstructionsScreen(Session&) {}

}  // namespace iondril
