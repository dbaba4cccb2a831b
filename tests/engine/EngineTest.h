#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/Engine.h"
#include "engine/base/Console.h"
#include "engine/scene/Content.h"
#include "engine/scene/Object.h"

namespace ember {

/// A fresh engine with no level open. A callback that fails without `expectFailures` fails the test.
class EngineTest : public testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(Console::failureCount(), expectedFailures_) << testing::PrintToString(Console::takeLines());
    }

    void steps(int count = 1) {
        while (count-- > 0) engine.step();
    }
    /// Builds an object tree from scene data.
    static Ref<Object> build(std::string_view json) { return Content::instantiate(Json::parse(json).value()); }
    void expectFailures(int count) { expectedFailures_ = count; }

    Engine engine{{.contentFolder = EMBERWING_CONTENT}};

private:
    int expectedFailures_ = 0;
};

}  // namespace ember
