// The data check: the built-in data as the drill takes it (the tables, that
// every selection of the menus can be filled, the chemistry notes), checked
// by the build before it makes the program, which then trusts it.
//
//   iondril_data_check [folder]
//
// Exits with 0 when the data is sound. On a fault it writes one line to
// standard error, the place as editors and build tools read it (the data
// file in `folder`, which names the source's src/data, and the line) and what
// is wrong, and exits with 1, which stops the build.
#include <cstdio>
#include <string>

#include "chem/drill_data.h"

int main(int argc, char** argv) {
  const iondril::LoadStatus status = iondril::CheckBuiltInData();
  if (status.IsOk()) return 0;
  std::string folder = argc > 1 ? argv[1] : std::string(iondril::kDataFolder);
  if (!folder.empty() && folder.back() != '/') folder += '/';
  std::fprintf(stderr, "%s\n", iondril::DescribeBuiltInDataFault(status, folder).c_str());
  return 1;
}
