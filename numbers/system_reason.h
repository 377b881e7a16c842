// Why the system refused a file operation, in the words of the program's
// other messages: the command line, the schemes and the windows put it after
// "无法读取 …：" instead of the system's English.
#pragma once

#include <string>
#include <system_error>

namespace shrink {

// The reason for the error number `error` (errno): "文件或文件夹不存在",
// "没有权限" …; for a number without words of its own, "系统错误（错误号 N）".
[[nodiscard]] std::string SystemReason(int error);

// SystemReason of the error number an error code of the system carries; an
// error of another category is "程序库错误（错误号 N）".
[[nodiscard]] std::string SystemReason(const std::error_code& error);

}  // namespace shrink
