// A check of the random-use driver that did not hold.
#pragma once

#include <QString>
#include <string>

namespace shrink::monkey {

// `id` names the check and the place, so that a shorter list of actions can
// be asked to fail the same way; `details` tells what was seen.
struct Failure {
  std::string id;
  std::string details;
};

[[noreturn]] inline void Fail(const std::string& id, const QString& details) {
  throw Failure{id, details.toStdString()};
}

}  // namespace shrink::monkey
