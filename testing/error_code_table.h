#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/browser_error.h"
#include "platform/error/error.h"

namespace lumora {

// A row of an error type's table of codes: the value, its code within the type, its full code
// (with the type's hundred) and its description. Each owner of an error type tests its own rows.
struct ErrorCodeRow {
  const char* name;
  Error error;
  int64_t errorCode;
  int64_t fullCode;
  std::string description;
};

// Each row is one of the installer's own errors with the row's codes and text; a failure names
// the row.
inline void expectCodesAndDescriptions(const std::vector<ErrorCodeRow>& rows) {
  for (const auto& row : rows) {
    const auto* browserError = row.error.as<BrowserError>();
    ASSERT_NE(browserError, nullptr) << row.name;
    EXPECT_EQ(browserError->errorCode(), row.errorCode) << row.name;
    EXPECT_EQ(browserError->fullErrorCode(), row.fullCode) << row.name;
    EXPECT_EQ(row.error.localizedDescription(), row.description) << row.name;
  }
}

}  // namespace lumora
