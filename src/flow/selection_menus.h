// The chain of selection menus and the HOW MANY count field.
#pragma once

#include "flow/session.h"

namespace iondril {

// Leads through the menus; returns kInstructions, kExitQuestion or kSet.
Next SelectionStart(Session& s);

// A summary line for the F1 window: kBoxVertical, a blank, the text padded to 40, kBoxVertical.
std::string SummaryLine(const std::string& menuText);

}  // namespace iondril
