// The Qt tests of a layer linked into one program, so a build links and
// moc-compiles each layer's tests once rather than once per unit. Each
// unit's file registers its test class under the file's name; the program
// runs the unit its first argument names, alone in its own process, as a
// program of its own would.
#pragma once

#include <QObject>
#include <memory>

namespace shrink::test_support {

using MakeUnitTest = std::unique_ptr<QObject> (*)();

// Registers `make` under the unit `file` is the test of
// (".../box_actions_test.cpp": "box_actions"). Answers true, so a static
// can hold the registration.
bool RegisterUnitTest(const char* file, MakeUnitTest make);

}  // namespace shrink::test_support

// In place of QTEST_MAIN, at the end of a unit's test file.
#define NUMSHRINK_UNIT_TEST(TestClass)                                                         \
  static const bool numshrink_unit_test_registered = ::shrink::test_support::RegisterUnitTest( \
      __FILE__, []() -> std::unique_ptr<QObject> { return std::make_unique<TestClass>(); })
