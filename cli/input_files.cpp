#include "cli/input_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

#include "cli/cli_error.h"
#include "filters/box_limits.h"
#include "filters/box_text.h"

namespace shrink::cli {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string ReadFile(const std::string& path) {
  const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) throw InputError("cannot read " + path + ": " + std::strerror(errno));
  std::string bytes;
  char buffer[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
  // A folder opens and fails only on reading.
  if (std::ferror(file.get()))
    throw InputError("cannot read " + path + ": " + std::strerror(errno));
  return bytes;
}

}  // namespace

std::string InputFiles::Read(std::string_view path) {
  if (path != "-") return ReadFile(std::string(path));
  if (standard_input_read_) {
    throw UsageError("standard input (\"-\") can be read only once in a command");
  }
  standard_input_read_ = true;
  std::string bytes(std::istreambuf_iterator<char>(standard_input_), {});
  if (standard_input_.bad()) throw InputError("cannot read standard input");
  return bytes;
}

std::string InputFiles::ReadIntoBox(std::string_view path, BoxKind kind, std::string_view box) {
  std::string text = AsBoxReads(kind, Read(path));
  const std::string refusal = BoxRefusal(kind, text);
  if (!refusal.empty()) {
    throw InputError(NameOf(path) + " (" + std::string(box) + "): " + refusal);
  }
  return text;
}

std::string InputFiles::NameOf(std::string_view path) {
  return path == "-" ? std::string("standard input") : std::string(path);
}

}  // namespace shrink::cli
