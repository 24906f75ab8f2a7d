#include "InputFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QelCnv::Cli {

InputFile::~InputFile()
{
    if (m_ownsFd)
        ::close(m_fd);
}

bool InputFile::open(const QString &name)
{
    m_name = name;
    if (name == QLatin1String("-")) {
        m_fd = STDIN_FILENO;
    } else {
        m_fd = ::open(name.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        m_ownsFd = true;
    }
    struct stat status {};
    if (::fstat(m_fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        m_error = QString::fromLocal8Bit(std::strerror(EISDIR));
        return false;
    }
    if (S_ISREG(status.st_mode))
        m_regularSize = int64_t(status.st_size);
    return true;
}

int64_t InputFile::read(char *buffer, int64_t capacity)
{
    for (;;) {
        const ssize_t count = ::read(m_fd, buffer, size_t(capacity));
        if (count >= 0)
            return count;
        if (errno != EINTR) {
            m_error = QString::fromLocal8Bit(std::strerror(errno));
            return -1;
        }
    }
}

} // namespace QelCnv::Cli
