// A call that breaks a promise an operation asks of its caller (a line
// that exists, room that was asked for). The checked build (the sanitizer
// build) stops there and names the place; the normal build goes on with
// the operation's safe behaviour. Either way the test then finds the
// state as the safe behaviour leaves it: in the checked build the call
// ran in a child process.
#pragma once

#include <gtest/gtest.h>

#include "text/precondition.h"

#if VRK_CHECKED_BUILD
#define EXPECT_BROKEN_PROMISE(call) EXPECT_DEATH(call, "broken promise")
#else
#define EXPECT_BROKEN_PROMISE(call) call
#endif
