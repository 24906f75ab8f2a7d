#pragma once

#include "InputFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct csv_parser;

namespace QelCnv::Cli {

/*!
 * Reads a delimited table (RFC 4180 quoting, UTF-8 with or without BOM, LF or
 * CR LF line ends) one record at a time with libcsv, and keeps each
 * record's bytes exactly as read so that it can be copied unchanged. A byte
 * order mark belongs to the bytes of the first record; a line holding nothing
 * but blanks is no record but a blank line. The delimiter is detected from the
 * whole header line (read to its end, however the input arrives) unless given.
 * Unquoted fields lose their leading and trailing blanks (and a CR), as libcsv
 * reads them.
 *
 * A record is at most kMaxRecordBytes long: a quote still open at that length
 * is reported as unterminated at the line it opens on, any other longer
 * record as too long, so that an unclosed quote never holds the rest of the
 * input in memory.
 */
class CsvRecordReader {
public:
    enum class Status { Record, BlankLine, End, UnterminatedQuote, RecordTooLong, ReadFailed };

    // The longest record read (16 MiB), quoted line breaks included.
    static constexpr size_t kMaxRecordBytes = size_t(16) << 20;

    // The last record or blank line read; valid until the next call of next().
    struct Record {
        std::string_view raw;     // as read, line terminator included (none at the end of input)
        size_t contentLength = 0; // raw without its terminator
        int64_t line = 0;         // the 1-based line it starts on
        int64_t endLine = 0;      // the line its last field ends on (quoted line breaks make it later)
        std::string_view terminator() const { return raw.substr(contentLength); }
    };

    explicit CsvRecordReader(InputFile &input, std::optional<char> delimiter = std::nullopt);
    ~CsvRecordReader();
    CsvRecordReader(const CsvRecordReader &) = delete;
    CsvRecordReader &operator=(const CsvRecordReader &) = delete;

    Status next();
    const Record &record() const { return m_record; }
    size_t fieldCount() const { return m_fields.size(); }
    std::string_view field(size_t index) const;

    char delimiter() const { return m_delimiter; }
    int64_t bytesRead() const { return m_bytesRead; }
    // Where an unterminated quote (or a quoted field longer than the limit)
    // opens, or a record too long starts: its line and the 1-based number of its field.
    std::pair<int64_t, int64_t> unterminatedQuote() const { return m_unterminatedQuote; }
    // The unterminated quote was found open at the record limit, not at the end of the input.
    bool quoteTooLong() const { return m_quoteTooLong; }
    QString errorString() const { return m_input.errorString(); }
    // Why the input, judged by its header line, is no table this reader reads:
    // UTF-16 text, or lines that end in a CR alone. Known once next() has run.
    const std::optional<QString> &unreadableReason() const { return m_unreadable; }

private:
    static void onField(void *data, size_t length, void *self);
    static void onRowEnd(int terminator, void *self);

    bool fill();
    bool startFirstRead();
    Status recordTooLong();
    std::string_view nextSegment(bool &terminated);
    void feed(std::string_view segment);
    Status finishInput();
    Status completeRecord(std::string_view lastSegment);

    InputFile &m_input;
    std::unique_ptr<csv_parser> m_parser;
    std::vector<char> m_buffer;
    size_t m_position = 0;
    size_t m_end = 0;
    bool m_eof = false;
    bool m_started = false;
    bool m_finished = false;
    char m_delimiter = ',';
    bool m_delimiterGiven = false;
    int64_t m_bytesRead = 0;

    std::string m_raw;                               // the bytes of the record being read
    std::string m_fieldBytes;                        // its fields, one after another
    std::vector<std::pair<size_t, size_t>> m_fields; // offset and length in m_fieldBytes
    bool m_clearBeforeNext = false;
    bool m_rowEnded = false;
    bool m_blankEnded = false;
    int64_t m_line = 1;          // the line being fed
    int64_t m_recordLine = 1;    // the line the record being read starts on
    int64_t m_lastFieldLine = 1; // the line the last field of the record ended on
    Record m_record;
    std::pair<int64_t, int64_t> m_unterminatedQuote{0, 0};
    bool m_quoteTooLong = false;
    std::optional<QString> m_unreadable;
};

} // namespace QelCnv::Cli
