// The generated header of dispatch identifiers against the pinned tables. Numbers are checked at
// compile time (pinned_numbers.h static_asserts every constant the header has); here every pinned
// member must also have its constant, so that a renamed or lost member fails a test.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "pinned_numbers.h"

namespace {

using velorin::dispids::kAbsentFromHeader;
using velorin::dispids::PinnedClass;

class PinnedClassInHeader : public ::testing::TestWithParam<PinnedClass> {};

TEST_P(PinnedClassInHeader, HasAConstantWithTheNumberOfEachPinnedMember) {
    for (const auto& pin : GetParam().pins) {
        if (!pin.HasKey()) continue;
        if (pin.header == kAbsentFromHeader) {
            ADD_FAILURE() << GetParam().managed_name << "." << pin.key << " (" << pin.name
                          << "): the generated header has no such constant";
            continue;
        }
        EXPECT_NE(std::find(pin.allowed.begin(), pin.allowed.end(), pin.header), pin.allowed.end())
            << GetParam().managed_name << "." << pin.key << ": header says " << pin.header;
    }
}

std::string ClassName(const ::testing::TestParamInfo<PinnedClass>& info) {
    std::string name = info.param.managed_name;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Tables, PinnedClassInHeader, ::testing::ValuesIn(velorin::dispids::PinnedClasses()),
                         ClassName);

// A client writes the constants where a number goes; a few that the tables fix by example.
static_assert(VURurOrodozi::ClrHostDispId::GetType_String == 28);
static_assert(VURurOrodozi::ClrHostDispId::ValidateFileVersion == 201);
static_assert(VURurOrodozi::ClrObjectDispId::GetArrayElement_ == 5600);

}  // namespace
