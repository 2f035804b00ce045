#include "entry/help_keys.h"

namespace iondril {

const HelpKey* FindHelpKey(Key key) {
  for (const HelpKey& help : kHelpKeys) {
    if (help.key == key) return &help;
  }
  return nullptr;
}

}  // namespace iondril
