/*
 * Reads the monkey's command line into RunOptions, and converts action lists to and from the
 * "3,17,40-52" form. ParseOptions takes each option as a name followed by a value, except
 * --worker. It stops at the first unknown name, missing value or bad value, and leaves the reason
 * in `error`. ParseIndices expands ranges and returns the indices sorted and without duplicates,
 * the sorted order FormatIndices needs to fold runs back into ranges.
 */
#include "tests/app/monkey/run_options.h"

#include <QFile>
#include <algorithm>

namespace shrink::monkey {

std::string FormatIndices(const std::vector<std::size_t>& indices) {
  std::string text;
  // `last` grows over a run of consecutive indices, so {3, 4, 5, 9} gives "3-5,9" and a lone index
  // is written without a dash.
  for (std::size_t i = 0; i < indices.size();) {
    std::size_t last = i;
    while (last + 1 < indices.size() && indices[last + 1] == indices[last] + 1) ++last;
    if (!text.empty()) text += ',';
    text += std::to_string(indices[i]);
    if (last > i) text += '-' + std::to_string(indices[last]);
    i = last + 1;
  }
  return text;
}

std::optional<std::vector<std::size_t>> ParseIndices(const QString& text) {
  std::vector<std::size_t> indices;
  // Empty parts are skipped, so "" and " " both give an empty list rather than an error.
  for (const QString& part : text.trimmed().split(u',', Qt::SkipEmptyParts)) {
    const QStringList range = part.split(u'-');
    bool first_ok = false;
    bool last_ok = false;
    const qulonglong first = range.front().trimmed().toULongLong(&first_ok);
    const qulonglong last =
        range.size() == 2 ? range.back().trimmed().toULongLong(&last_ok) : first;
    // Refuses a part with two dashes or with its end below its start; "-4" fails because its empty
    // first half does not convert.
    if (!first_ok || (range.size() == 2 && !last_ok) || range.size() > 2 || last < first) {
      return std::nullopt;
    }
    for (qulonglong index = first; index <= last; ++index) indices.push_back(index);
  }
  std::ranges::sort(indices);
  // Sorting and removing duplicates makes overlapping parts such as "3,2-4" give {2, 3, 4}.
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  return indices;
}

ParsedOptions ParseOptions(const QStringList& arguments) {
  ParsedOptions parsed;
  RunOptions& options = parsed.options;
  // Starts at 1 because element 0 is the program's own name.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& name = arguments[i];
    if (name == u"--worker") {
      options.worker = true;
      continue;
    }
    if (i + 1 >= arguments.size()) {
      parsed.error = name.toStdString() + " needs a value";
      return parsed;
    }
    const QString value = arguments[++i];
    bool ok = true;
    if (name == u"--actions") {
      options.actions = value.toULongLong(&ok);
    } else if (name == u"--seed") {
      options.seed = value.toULongLong(&ok);
    } else if (name == u"--shrink-minutes") {
      options.shrink_minutes = value.toInt(&ok);
    } else if (name == u"--keep") {
      options.keep = ParseIndices(value);
      ok = options.keep.has_value();
    } else if (name == u"--keep-file") {
      QFile file(value);
      ok = file.open(QIODevice::ReadOnly);
      if (ok) options.keep = ParseIndices(QString::fromUtf8(file.readAll()));
      ok = ok && options.keep.has_value();
    } else if (name == u"--report") {
      options.report = value;
    } else {
      parsed.error = "unknown option " + name.toStdString();
      return parsed;
    }
    if (!ok) {
      parsed.error = "bad value for " + name.toStdString() + ": " + value.toStdString();
      return parsed;
    }
  }
  // Actions are drawn as far as the last kept index, so --actions 10 --keep 3,40 still draws 41
  // and index 40 exists.
  if (options.keep && !options.keep->empty()) {
    options.actions = std::max(options.actions, options.keep->back() + 1);
  }
  return parsed;
}

}  // namespace shrink::monkey
