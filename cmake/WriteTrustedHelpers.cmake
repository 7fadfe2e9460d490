# Writes the trusted helper digests of one agent program:
#   cmake -DOUT=<file.cc> "-DHELPERS=label=program|label=program..." -P WriteTrustedHelpers.cmake
# A label may be named more than once; each program's SHA-256 is trusted for it.
cmake_minimum_required(VERSION 3.25)
set(entries "")
string(REPLACE "|" ";" HELPERS "${HELPERS}")
foreach(helper IN LISTS HELPERS)
  string(FIND "${helper}" "=" at)
  string(SUBSTRING "${helper}" 0 ${at} label)
  math(EXPR after "${at} + 1")
  string(SUBSTRING "${helper}" ${after} -1 program)
  file(SHA256 "${program}" digest)
  string(APPEND entries "      {\"${label}\", \"${digest}\"},\n")
endforeach()
file(CONFIGURE OUTPUT "${OUT}" CONTENT [[// Written at build time by cmake/WriteTrustedHelpers.cmake; do not edit.
#include <utility>

#include "agent/trusted_helpers.h"

namespace lumora {

std::vector<std::string> trustedHelperDigests(const std::string& label) {
  static const std::pair<const char*, const char*> kTrusted[] = {
@entries@  };
  std::vector<std::string> digests;
  for (const auto& [name, digest] : kTrusted) {
    if (label == name) digests.emplace_back(digest);
  }
  return digests;
}

}  // namespace lumora
]] @ONLY)
