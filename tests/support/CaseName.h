#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Names a table row after its `name` field, so a case reads well in the test list and keeps
// its name from run to run (the default prints the row's bytes, pointers included).
struct ByName {
    template <class P>
    std::string operator()(const testing::TestParamInfo<P>& info) const {
        return info.param.name;
    }
};

}  // namespace testsupport
