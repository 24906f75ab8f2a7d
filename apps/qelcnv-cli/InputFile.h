#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace QelCnv::Cli {

// A file read in big chunks, or standard input for the name "-".
class InputFile {
public:
    InputFile() = default;
    ~InputFile();
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;

    bool open(const QString &name);
    // Bytes read into `buffer`, 0 at the end, -1 on failure (see errorString()).
    int64_t read(char *buffer, int64_t capacity);

    const QString &name() const { return m_name; }
    // The size of a regular file; nothing for a pipe, a terminal or standard input piped in.
    std::optional<int64_t> regularSize() const { return m_regularSize; }
    QString errorString() const { return m_error; }

private:
    QString m_name;
    int m_fd = -1;
    bool m_ownsFd = false;
    std::optional<int64_t> m_regularSize;
    QString m_error;
};

} // namespace QelCnv::Cli
