// The main of a layer's Qt test program: `toolkit_tests box_actions [QTest
// options]` runs the unit box_actions as QTEST_MAIN would have.
#include <QApplication>
#include <QTest>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/qt/unit_tests.h"

namespace shrink::test_support {
namespace {

std::map<std::string, MakeUnitTest, std::less<>>& Units() {
  static std::map<std::string, MakeUnitTest, std::less<>> units;
  return units;
}

}  // namespace

bool RegisterUnitTest(const char* file, MakeUnitTest make) {
  std::string_view unit = file;
  unit.remove_prefix(unit.find_last_of('/') + 1);
  constexpr std::string_view kEnd = "_test.cpp";
  if (unit.size() > kEnd.size() && unit.substr(unit.size() - kEnd.size()) == kEnd) {
    unit.remove_suffix(kEnd.size());
  }
  Units().emplace(unit, make);
  return true;
}

}  // namespace shrink::test_support

int main(int argc, char* argv[]) {
  const auto& units = shrink::test_support::Units();
  const auto unit = argc > 1 ? units.find(std::string_view(argv[1])) : units.end();
  if (unit == units.end()) {
    std::fprintf(stderr, "usage: %s UNIT [QTest options]; the units:\n", argv[0]);
    for (const auto& [name, make] : units) std::fprintf(stderr, "  %s\n", name.c_str());
    return 2;
  }
  // QTest reads the arguments after the unit's name as its own.
  std::vector<char*> arguments{argv[0]};
  arguments.insert(arguments.end(), argv + 2, argv + argc);
  int count = static_cast<int>(arguments.size());
  QApplication app(count, arguments.data());
  app.setAttribute(Qt::AA_Use96Dpi, true);
  const std::unique_ptr<QObject> test = unit->second();
  return QTest::qExec(test.get(), count, arguments.data());
}
