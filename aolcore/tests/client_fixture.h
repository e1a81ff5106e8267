// A stand-in chat client on a desktop of this test's own, so that parallel test processes never
// find each other's windows.
#pragma once

#include <gtest/gtest.h>

#include "aolsim/expect_sequence.h"
#include "aolsim/private_desktop.h"
#include "aolsim/stand_in_client.h"

class ClientTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(desktop_.ok()); }

  aolsim::PrivateDesktop desktop_;  // before the client, whose thread joins this desktop
  aolsim::StandInClient client_;
};

using aolsim::Delivery;
using aolsim::ExpectedMessage;
using aolsim::SequenceMatches;
