#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "session/Session.h"

namespace ember {

/// The real game with its real content. Set `game.options`, then call `game.start()`. A callback that fails without
/// `expectFailures` fails the test.
class GameTest : public testing::Test {
protected:
    void TearDown() override {
        game.quit();
        EXPECT_EQ(game.errors(), expectedFailures_) << testing::PrintToString(game.takeLog());
    }

    void expectFailures(int count) { expectedFailures_ = count; }

    Session game;

private:
    int expectedFailures_ = 0;
};

}  // namespace ember
