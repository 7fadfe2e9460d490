/*
 * Tests the authorization layer in four steps: platform status codes mapped onto error cases,
 * option sets folded into flag bits, rights and environment entries laid out as platform item
 * arrays and read back, and a rights request made through a real agent placed in a scratch folder.
 * The first three tests are pure conversions. The last one starts the agent process and checks
 * either the granted rights or the error case of each failure.
 */
#include "app/privileged/authorization.h"

#include <gtest/gtest.h>

#include "testing/agent_folder.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

using Case = AuthorizationError::Case;

// Every status in the table must come back as its listed case, with the raw status kept. Statuses
// not in the table fall to other, including 0, 1 and the codes between the named ones.
TEST(AuthorizationTest, StatusesMapOntoTheirCasesAndEverythingElseOntoOther) {
  const struct {
    AuthorizationStatus status;
    Case kind;
  } cases[] = {
      {-60001, Case::invalidSet},
      {-60002, Case::invalidRef},
      {-60003, Case::invalidTag},
      {-60004, Case::invalidPointer},
      {-60005, Case::denied},
      {-60006, Case::canceled},
      {-60007, Case::interactionNotAllowed},
      {-60008, Case::internalError},
      {-60009, Case::externalizeNotAllowed},
      {-60010, Case::internalizeNotAllowed},
      {-60011, Case::invalidFlags},
      {-60031, Case::toolExecuteFailure},
      {-60032, Case::toolEnvironmentError},
      {-60033, Case::badAddress},
      {-60012, Case::other},
      {-60030, Case::other},
      {0, Case::other},
      {1, Case::other},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    auto error = AuthorizationError::fromStatus(c.status);
    EXPECT_EQ(error.kind(), c.kind);
    EXPECT_EQ(error.status(), c.status);
    // The portable form carries the raw status as its code, so the number survives wherever only
    // the portable error travels.
    EXPECT_EQ(error.portable().code, c.status);
  }
  // The description has the form "Authorization failed: <case> (<status>)". For other, the raw
  // status is still shown, so unmapped codes stay distinguishable.
  EXPECT_EQ(AuthorizationError::fromStatus(-60006).localizedDescription(),
            "Authorization failed: canceled (-60006)");
  EXPECT_EQ(AuthorizationError::fromStatus(-60012).localizedDescription(),
            "Authorization failed: other (-60012)");
}

// Each option is one bit, and the flags are their OR. interactionAllowed with extendRights gives
// 1|2 = 3, all five options give 1+2+4+8+16 = 31, and the empty set gives 0.
TEST(AuthorizationTest, OptionsBecomeTheOrOfTheirBits) {
  using O = AuthorizationOption;
  const struct {
    std::set<AuthorizationOption> options;
    uint32_t flags;
  } cases[] = {
      {{}, 0},
      {{O::interactionAllowed, O::extendRights}, 3},
      {{O::partialRights}, 4},
      {{O::destroyRights}, 8},
      {{O::preAuthorize}, 16},
      {{O::interactionAllowed, O::extendRights, O::partialRights, O::destroyRights,
        O::preAuthorize},
       31},
  };
  for (const auto& c : cases) EXPECT_EQ(authorizationFlags(c.options), c.flags);
}

TEST(AuthorizationTest, ItemsCarryTheirBytesAndAnEntryFromTextCountsItsNul) {
  AuthorizationEnvironmentEntry entry("prompt", "abc");
  // An entry built from text keeps the terminating NUL in its value, so "abc" becomes four bytes.
  EXPECT_EQ(entry.value, (std::vector<int8_t>{'a', 'b', 'c', 0}));
  EXPECT_EQ(entry.flags, 0u);
  AuthorizationItemArray environment(AuthorizationEnvironment{entry});
  ASSERT_EQ(environment.set()->count, 1u);
  const AuthorizationItem& item = environment.set()->items[0];
  EXPECT_STREQ(item.name, "prompt");
  // The platform item's length counts that NUL, 4 for "abc", and byte 3 is the NUL itself.
  EXPECT_EQ(item.valueLength, 4u);
  EXPECT_EQ(static_cast<const char*>(item.value)[3], '\0');

  // A right built from a name alone has no value bytes and zero flags.
  AuthorizationRight right("com.apple.ServiceManagement.blesshelper");
  EXPECT_TRUE(right.value.empty());
  EXPECT_EQ(right.flags, 0u);
  // The second right has value bytes {1, 2} and flags 7, so the round trip checks the non-default
  // fields too.
  AuthorizationItemArray rights(AuthorizationRights{right, AuthorizationRight("x", {1, 2}, 7)});
  ASSERT_EQ(rights.set()->count, 2u);
  // What goes to the platform comes back as the same rights.
  EXPECT_EQ(rightsFromItemSet(*rights.set()),
            (AuthorizationRights{right, AuthorizationRight("x", {1, 2}, 7)}));
  // A value of length 0 is empty, whatever its pointer.
  int8_t stray = 5;
  // The aggregate order is name, value length, value pointer, flags. The pointer to stray must be
  // ignored because the length is 0, while the flags 2 must survive.
  AuthorizationItem empty{"y", 0, &stray, 2};
  EXPECT_EQ(rightsFromItemSet(AuthorizationItemSet{1, &empty}),
            (AuthorizationRights{AuthorizationRight("y", {}, 2)}));
  // Equal and hashed on all three fields.
  EXPECT_EQ((AuthorizationRights{AuthorizationRight("x", {1}, 0), AuthorizationRight("x", {1}, 1),
                                 AuthorizationRight("x", {2}, 0), AuthorizationRight("x", {1}, 0)})
                .size(),
            3u);
}

// Each case builds an Authorization from agent settings and asks for the helper-blessing right,
// passing a "prompt" environment entry.
TEST(AuthorizationTest, RequestingRightsGrantsThemOrGivesTheMappedError) {
  testing::ScratchDir scratch;
  // The agent executable is placed under scratch/tools with scratch/root as the system root it
  // serves.
  const std::filesystem::path agent =
      testing::placeAgent(LUMORA_AGENT_PATH, scratch / "tools", scratch / "root");
  // The settings are executable, elevation command, already privileged and system root. A user who
  // is not privileged, given no interactionAllowed option, gets interactionNotAllowed. A missing
  // executable gets toolExecuteFailure.
  const struct {
    const char* name;
    AuthorizationAgentSettings settings;
    std::set<AuthorizationOption> options;
    std::optional<Case> failure;
  } cases[] = {
      {"granted",
       {agent, {}, true, scratch / "root"},
       {AuthorizationOption::interactionAllowed, AuthorizationOption::extendRights},
       std::nullopt},
      {"no interaction for a user",
       {agent, {"/bin/false"}, false, scratch / "root"},
       {AuthorizationOption::extendRights},
       Case::interactionNotAllowed},
      {"no agent",
       {scratch / "none", {}, true, scratch / "root"},
       {AuthorizationOption::interactionAllowed},
       Case::toolExecuteFailure},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto authorization = Authorization::create(c.settings);
    // Creating the Authorization succeeds even when the agent is missing; failures show up only
    // when rights are requested.
    ASSERT_TRUE(authorization);
    AuthorizationRight right("com.apple.ServiceManagement.blesshelper");
    auto granted =
        (*authorization)
            ->requestRights({right}, {AuthorizationEnvironmentEntry("prompt", "Hi")}, c.options);
    if (!c.failure) {
      ASSERT_TRUE(granted) << granted.error().localizedDescription();
      // The granted set must equal exactly the one right that was asked for.
      EXPECT_EQ(*granted, AuthorizationRights{right});
    } else {
      ASSERT_FALSE(granted);
      // The failure must be an AuthorizationError, reached through as<>, so that its case can be
      // compared.
      const auto* error = granted.error().as<AuthorizationError>();
      ASSERT_NE(error, nullptr);
      EXPECT_EQ(error->kind(), *c.failure);
    }
  }
}

}  // namespace
}  // namespace lumora
