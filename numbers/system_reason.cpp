#include "numbers/system_reason.h"

#include <array>
#include <cerrno>
#include <string_view>

namespace shrink {
namespace {

struct Reason {
  int error;
  std::string_view words;
};

// The reasons a user meets with files, disks and pipes.
constexpr std::array<Reason, 22> kReasons{{
    {ENOENT, "文件或文件夹不存在"},
    {EACCES, "没有权限"},
    {EPERM, "不允许这样操作"},
    {EISDIR, "这是文件夹，不是文件"},
    {ENOTDIR, "路径中有一项不是文件夹"},
    {ENOSPC, "磁盘已满"},
    {EDQUOT, "超出了磁盘配额"},
    {EFBIG, "文件过大"},
    {EROFS, "文件系统是只读的"},
    {EEXIST, "文件已存在"},
    {ENAMETOOLONG, "文件名过长"},
    {ELOOP, "符号链接过多，或链接成环"},
    {EIO, "读写设备出错"},
    {EBUSY, "设备或资源正忙"},
    {ETXTBSY, "文件正被使用"},
    {EMFILE, "打开的文件过多"},
    {ENFILE, "系统打开的文件过多"},
    {ENOMEM, "内存不足"},
    {EPIPE, "管道已关闭"},
    {EXDEV, "不能跨文件系统移动"},
    {ENXIO, "设备不存在"},
    {EAGAIN, "资源暂时不可用"},
}};

}  // namespace

std::string SystemReason(int error) {
  for (const Reason& reason : kReasons) {
    if (reason.error == error) return std::string(reason.words);
  }
  return "系统错误（错误号 " + std::to_string(error) + "）";
}

std::string SystemReason(const std::error_code& error) {
  // On the systems numshrink runs on, the system's category is errno's.
  if (error.category() == std::generic_category() || error.category() == std::system_category()) {
    return SystemReason(error.value());
  }
  // Another category is the C++ library's (a future, a stream); its name is
  // English, so the message says only where the error came from.
  return "程序库错误（错误号 " + std::to_string(error.value()) + "）";
}

}  // namespace shrink
