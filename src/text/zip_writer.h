// A zip archive written in memory: the files stored as they are (no
// compression), each with its CRC-32, and all dated alike, so that the same
// files give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace iondril {

// One file of an archive: its path inside it ("items/A01.xml") and its bytes.
struct ZipFile {
  std::string path;
  std::string data;
};

// The CRC-32 of zip (and PNG, gzip): polynomial 0xEDB88320, reflected.
std::uint32_t Crc32(std::string_view data);

// The whole archive of `files`, in their order. Paths are ASCII; each file
// and the archive stay below 4 GiB (no zip64).
std::string MakeZip(const std::vector<ZipFile>& files);

}  // namespace iondril
