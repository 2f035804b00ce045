#include "text/zip_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace iondril {
namespace {

// The check values every CRC-32 of zip gives (the last is the standard one).
TEST(Crc32, StandardCheckValues) {
  EXPECT_EQ(Crc32(""), 0x00000000u);
  EXPECT_EQ(Crc32("a"), 0xE8B7BE43u);
  EXPECT_EQ(Crc32(std::string(1, '\0')), 0xD202EF8Du);
  EXPECT_EQ(Crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
}

// Stored files: each file's bytes stand in the archive as they are, after its
// name; the same files give the same archive, whatever day it is made.
TEST(MakeZip, StoresEachFileAsItIsAndRepeatsByteForByte) {
  const std::string binary("\x00\xff\r\n\x1a PK\x03\x04", 11);
  const std::vector<ZipFile> files = {{"imsmanifest.xml", "<manifest/>\n"},
                                      {"items/A01.xml", binary}};
  const std::string zip = MakeZip(files);
  EXPECT_EQ(zip.rfind("PK\x03\x04", 0), 0u);
  EXPECT_NE(zip.find("imsmanifest.xml<manifest/>\n"), std::string::npos);
  EXPECT_NE(zip.find("items/A01.xml" + binary), std::string::npos);
  EXPECT_EQ(MakeZip(files), zip);
  EXPECT_NE(MakeZip({files[1], files[0]}), zip);
}

}  // namespace
}  // namespace iondril
