/*
 * Maps an errno value to a short Chinese reason without closing punctuation, which callers put
 * into a message after the file's name. Several codes share one phrase, and any code not listed, 0
 * included, is given by its number.
 */
#include "platform/text/SystemReason.h"

#include <cerrno>

namespace text {

std::string systemReason(int code) {
    switch (code) {
    case ENOENT:
        return "系统找不到指定的文件";
    case EACCES:
    // EACCES and EPERM are both shown as a denied access.
    case EPERM:
        return "拒绝访问";
    case ELOOP:
        return "符号链接的层次太多，可能是循环链接";
    case ENOTDIR:
        return "路径中有一部分不是文件夹";
    case EISDIR:
        return "这是一个文件夹，不是文件";
    case ENAMETOOLONG:
        return "文件名太长";
    case ENOSPC:
        return "磁盘空间不足";
    case EDQUOT:
        return "超出磁盘配额";
    case EROFS:
        return "磁盘是只读的";
    case EFBIG:
        return "文件太大";
    case EIO:
        return "读写磁盘时出错";
    case EBUSY:
    case ETXTBSY:
        return "文件正在使用";
    case EMFILE:
    case ENFILE:
        return "打开的文件太多";
    case ENXIO:
    case ENODEV:
        return "这不是普通文件，而是设备、管道或套接字";
    case ENOMEM:
        return "内存不足";
    case EEXIST:
        return "文件已存在";
    case EXDEV:
        return "不能跨磁盘移动";
    case ENOTEMPTY:
        return "文件夹不是空的";
    case EAGAIN:
        return "资源暂时不可用";
    case EINTR:
        return "操作被中断";
    case EINVAL:
        return "参数无效";
    default:
        // For example, code 0 gives "系统错误（代码 0）".
        return "系统错误（代码 " + std::to_string(code) + "）";
    }
}

} // namespace text
