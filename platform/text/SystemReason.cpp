#include "platform/text/SystemReason.h"

#include <cerrno>

namespace text {

std::string systemReason(int error) {
    switch (error) {
    case ENOENT:
        return "文件或文件夹不存在";
    case EACCES:
        return "没有访问权限";
    case EPERM:
        return "不允许此操作";
    case EROFS:
        return "磁盘是只读的";
    case ENOSPC:
        return "磁盘空间已满";
    case EDQUOT:
        return "磁盘配额已用完";
    case EISDIR:
        return "这是一个文件夹";
    case ENOTDIR:
        return "路径中有一部分不是文件夹";
    case EFBIG:
        return "文件过大";
    case ENAMETOOLONG:
        return "文件名过长";
    case ELOOP:
        return "符号链接的层次过多";
    case EMFILE:
    case ENFILE:
        return "打开的文件过多";
    case EIO:
        return "磁盘读写出错";
    case EBUSY:
    case ETXTBSY:
        return "文件正在使用中";
    case EEXIST:
        return "文件已存在";
    case ENOMEM:
        return "内存不足";
    case EINTR:
        return "操作被中断";
    case EAGAIN:
        return "资源暂时不可用";
    case ENXIO:
    case ENODEV:
        return "设备不存在";
    case EXDEV:
        return "不能跨磁盘移动";
    case ENOTEMPTY:
        return "文件夹不是空的";
    case EINVAL:
        return "参数无效";
    default:
        break;
    }
    return "系统错误（错误号 " + std::to_string(error) + "）";
}

} // namespace text
