/*
 * Reads the data file's fixed-size records in order through a read-ahead buffer and loads them
 * into a RecordTable. OpenExisting returns an empty optional for a missing file and turns any
 * other open failure into DataFileOpenError. ReadRecord then hands out IdentityRecord::kSize bytes
 * at a time from m_buffer, which fill tops up from the handle, until AtEnd. Close raises closing
 * errors, while the destructor closes quietly.
 */
#include "DataFile.h"

#include "files/FileSystem.h"

#include <algorithm>
#include <utility>

namespace {

// One block holds a full table and the start of a record beyond it.
constexpr qsizetype kReadBlock = (RecordTable::kCapacity + 1) * IdentityRecord::kSize;

const QString kTooManyRecordsInFile
    = QStringLiteral("Le fichier de données contient plus de 100 identités.");

} // namespace

std::optional<DataFile> DataFile::OpenExisting()
{
    std::optional<OpenedFile> opened;
    try {
        opened = OpenExistingRegularFile(kDataFileName);
    } catch (const AccessError& error) {
        throw DataFileOpenError(error);
    }
    if (!opened)
        return std::nullopt;
    return DataFile(opened->handle, opened->length);
}

// exchange leaves the source's handle at -1, so its destructor closes nothing and the handle is
// closed only once.
DataFile::DataFile(DataFile&& other) noexcept
    : m_file(std::exchange(other.m_file, -1))
    , m_length(other.m_length)
    , m_buffer(std::move(other.m_buffer))
    , m_position(other.m_position)
{
}

DataFile::~DataFile()
{
    if (m_file >= 0)
        CloseQuietly(m_file);
}

void DataFile::fill(qsizetype wanted)
{
    while (m_buffer.size() < wanted) {
        const qsizetype before = m_buffer.size();
        // Grows by one block, or by all that is still wanted when that is more, and is then cut
        // back to what was read. For example, with an empty buffer and 153 wanted, it grows by a
        // block, and a file of 306 bytes leaves it at 306.
        m_buffer.resize(before + std::max(kReadBlock, wanted - before));
        const qint64 got = ReadSome(m_file, m_buffer.data() + before, m_buffer.size() - before);
        m_buffer.resize(before + got);
        // Zero bytes read means the file has ended; a short read that is not zero just loops for
        // more.
        if (got == 0)
            return;
    }
}

void DataFile::ReadRecord(IdentityRecord& record)
{
    if (m_file < 0)
        throw AccessError(AccessCode::FileNotOpen);
    fill(m_position + IdentityRecord::kSize);
    // When the file ended before a full record, fewer than kSize bytes remain after the position.
    if (m_buffer.size() - m_position < IdentityRecord::kSize)
        throw AccessError(AccessCode::ReadPastEnd);
    std::copy_n(m_buffer.constData() + m_position, IdentityRecord::kSize,
        reinterpret_cast<char*>(record.bytes.data()));
    m_position += IdentityRecord::kSize;
}

// Takes the larger of the length at opening and the bytes buffered, so bytes read past the opening
// length are still handed out.
bool DataFile::AtEnd() const { return m_position >= std::max<qint64>(m_length, m_buffer.size()); }

void DataFile::Close()
{
    if (m_file < 0)
        throw AccessError(AccessCode::FileNotOpen);
    // The handle is set to -1 before CloseChecked runs, so even if closing raises, the destructor
    // does not close it again.
    CloseChecked(std::exchange(m_file, -1));
}

bool ReadDataFile(RecordTable& table, const std::function<void(const QString&)>& onRecord)
{
    auto file = DataFile::OpenExisting();
    if (!file)
        return false;
    int number = 1;
    // A record is read before AtEnd is tested, so an existing empty file raises ReadPastEnd at the
    // first ReadRecord instead of giving an empty table.
    do {
        file->ReadRecord(table.scratch);
        ClearFieldTails(table.scratch);
        // The record beyond capacity is read before it is refused; slots stored before that keep
        // the new records, while count stays as it was.
        if (number > RecordTable::kCapacity)
            throw ParcovalError(kTooManyRecordsInFile);
        table.slot(number) = table.scratch;
        if (onRecord)
            onRecord(ReadField(table.scratch, RecordField::Name));
        ++number;
    } while (!file->AtEnd());
    // number is one past the last slot filled.
    table.count = number - 1;
    file->Close();
    return true;
}
