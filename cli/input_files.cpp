/*
 * Loads one input into memory, either a named file through stdio or the shared standard input
 * stream, stopping once the byte limit is passed. ReadIntoBox then reshapes those bytes as a box
 * of the given kind would and refuses what the box cannot hold. The one InputFiles object a
 * command uses remembers whether standard input was consumed.
 */
#include "cli/input_files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

#include "cli/cli_error.h"
#include "filters/box_limits.h"
#include "filters/box_text.h"
#include "numbers/read_at_most.h"
#include "numbers/system_reason.h"

namespace shrink::cli {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string TooLong(std::string_view path, std::size_t byte_limit, std::string_view why) {
  return InputFiles::NameOf(path) + "：超过 " + std::to_string(byte_limit) + " 字节，" +
         std::string(why);
}

}  // namespace

std::string InputFiles::Read(std::string_view path, std::size_t byte_limit,
                             std::string_view too_long) {
  // The refusal is built once, so both the file and the standard-input branch throw the same
  // wording when ReadAtMost gives no bytes.
  const std::string refusal = TooLong(path, byte_limit, too_long);
  if (path != "-") {
    const std::string name(path);
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(name.c_str(), "rb"));
    if (!file) throw InputError("无法读取 " + name + "：" + SystemReason(errno));
    std::optional<std::string> bytes =
        ReadAtMost(byte_limit, [&file](char* buffer, std::size_t size) {
          return std::fread(buffer, 1, size, file.get());
        });
    if (!bytes) throw InputError(refusal);
    // A folder opens and fails only on reading.
    if (std::ferror(file.get())) throw InputError("无法读取 " + name + "：" + SystemReason(errno));
    return std::move(*bytes);
  }
  // Standard input cannot be reread, so a second "-" (e.g. a scheme and a --set-file both from
  // "-") is a usage error.
  if (standard_input_read_) throw UsageError("一条命令只能读取一次标准输入（\"-\"）");
  standard_input_read_ = true;
  std::optional<std::string> bytes = ReadAtMost(byte_limit, [this](char* buffer, std::size_t size) {
    standard_input_.read(buffer, static_cast<std::streamsize>(size));
    // gcount rather than `size`, because a read reaching end of input fills only part of the
    // buffer.
    return static_cast<std::size_t>(standard_input_.gcount());
  });
  if (!bytes) throw InputError(refusal);
  if (standard_input_.bad()) throw InputError("无法读取标准输入");
  return std::move(*bytes);
}

std::string InputFiles::ReadIntoBox(std::string_view path, BoxKind kind, std::string_view box) {
  const std::string why = std::string(box) + " 的" + std::string(BoxWords(kind)) + "容纳不下";
  // The limit comes from the box kind, so a file larger than such a box could ever hold is refused
  // before AsBoxReads converts anything.
  std::string text = AsBoxReads(kind, Read(path, BoxByteLimit(kind), why));
  const std::string refusal = BoxRefusal(kind, text);
  if (!refusal.empty()) {
    throw InputError(NameOf(path) + "（" + std::string(box) + "）：" + refusal);
  }
  return text;
}

std::string InputFiles::NameOf(std::string_view path) {
  return path == "-" ? std::string("标准输入") : std::string(path);
}

}  // namespace shrink::cli
