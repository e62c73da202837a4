// The module that checks and unpacks a release.

#include "Linux/Modules/ReleaseArchive/ReleaseArchiveModule.h"
#include "System/Updates/UpdateError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <memory>
#include <sodium.h>
#include <unistd.h>

namespace quillory {

namespace {

// Each failed check leaves through here as an exception, which `codeOfFailure` turns into the
// entry point's result.
void require(bool condition, UpdateError::Code otherwise)
{
    if (!condition)
        throw UpdateError{otherwise};
}

const unsigned char* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

// Expects a path that `unpack` has already checked. `NewOnly` makes a second entry of the same
// name fail instead of overwriting the first. Of the archive's mode only the executable bit is
// carried over.
void writeEntry(archive* reader, const QString& path, bool isExecutable)
{
    QFile::Permissions permissions =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    if (isExecutable)
        permissions |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    QFile file(path);
    require(QDir().mkpath(QFileInfo(path).path()) &&
                file.open(QFile::WriteOnly | QFile::NewOnly | QFile::Unbuffered, permissions),
            UpdateError::installationFailed);

    QByteArray block(1 << 16, Qt::Uninitialized);
    // 0 ends the entry. An error is negative, which still enters the loop, so the check inside
    // catches it.
    while (const la_ssize_t size = archive_read_data(reader, block.data(), block.size())) {
        require(size > 0, UpdateError::invalidArchive);
        require(file.write(block.constData(), size) == size, UpdateError::installationFailed);
    }
    // The file is unbuffered, so Qt holds nothing back that this flush would miss.
    require(fsync(file.handle()) == 0, UpdateError::installationFailed);
}

// Flushing a file need not save its name in the folder, so folders are flushed too. If opening
// fails, the descriptor is -1 and `fsync` fails as well, which reports both cases alike. The
// descriptor is closed before the check can throw.
void flushFolder(const QString& path)
{
    const int descriptor = open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool isFlushed = fsync(descriptor) == 0;
    close(descriptor);
    require(isFlushed, UpdateError::installationFailed);
}

void verify(const QByteArray& archive, const UpdateItem& item, const QByteArray& publicKey)
{
    const auto signature = decodeBase64(item.signature.value_or(""), crypto_sign_BYTES);
    // The order matters: the signature is tested before it is dereferenced, the key's length
    // before libsodium reads the key, and the library is initialised before use. `sodium_init`
    // gives 1 if that was done earlier, hence `>= 0`.
    require(quint64(archive.size()) == item.contentLength && signature &&
                publicKey.size() == crypto_sign_PUBLICKEYBYTES && sodium_init() >= 0 &&
                crypto_sign_verify_detached(bytesOf(*signature), bytesOf(archive), archive.size(),
                                            bytesOf(publicKey)) == 0,
            UpdateError::notAuthentic);
}

void unpack(const QByteArray& archive, const QString& folder)
{
    // `struct` is needed because the parameter `archive` hides the type's name. The owner frees
    // the reader when a check throws, too.
    const std::unique_ptr<struct archive, decltype(&archive_read_free)> reader(archive_read_new(),
                                                                               archive_read_free);
    archive_read_support_format_tar(reader.get());
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_filter_xz(reader.get());
    require(archive_read_open_memory(reader.get(), archive.constData(), archive.size()) == ARCHIVE_OK,
            UpdateError::invalidArchive);
    // Fails if the folder exists, so a release is not mixed with files already there.
    require(QDir().mkdir(folder), UpdateError::installationFailed);

    archive_entry* entry = nullptr;
    for (int status = 0; (status = archive_read_next_header(reader.get(), &entry)) != ARCHIVE_EOF;) {
        require(status == ARCHIVE_OK, UpdateError::invalidArchive);
        const QString name = QFile::decodeName(archive_entry_pathname(entry));
        // Keeps entries inside `folder`. Only a whole component counts: "a/../b" is refused,
        // "a..b" is not.
        require(!name.startsWith('/') && !name.split('/').contains(".."), UpdateError::invalidArchive);
        // Folders are made as their files need them.
        if (archive_entry_filetype(entry) == AE_IFDIR)
            continue;
        // Links are refused with every other special type, as a later entry could be written
        // through a symbolic link to a place outside the folder.
        require(archive_entry_filetype(entry) == AE_IFREG && !archive_entry_hardlink(entry),
                UpdateError::invalidArchive);
        writeEntry(reader.get(), folder + '/' + name, archive_entry_perm(entry) & S_IXUSR);
    }

    flushFolder(folder);
    // The iterator yields only what lies below `folder`, which is therefore flushed separately.
    // Without `Hidden` it would leave out folders whose names begin with a dot.
    for (QDirIterator folders(folder, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
         folders.hasNext();)
        flushFolder(folders.next());
}

// Only an UpdateError becomes a code; other exceptions pass through.
int codeOfFailure(auto operation)
{
    try {
        operation();
        return 0;
    } catch (const UpdateError& error) {
        return error.code;
    }
}

} // namespace

} // namespace quillory

using namespace quillory;

// The assertion ties the signature to the header's type, but not the name to the string
// `ReleaseArchiveModule::verify`: those two have to be changed together.
extern "C" int quilloryVerifyRelease(const QByteArray& archive, const UpdateItem& item,
                                     const QByteArray& publicKey)
{
    static_assert(std::is_same_v<decltype(quilloryVerifyRelease), ReleaseArchiveModule::Verify>);
    return codeOfFailure([&] { verify(archive, item, publicKey); });
}

extern "C" int quilloryUnpackRelease(const QByteArray& archive, const QString& folder)
{
    static_assert(std::is_same_v<decltype(quilloryUnpackRelease), ReleaseArchiveModule::Unpack>);
    return codeOfFailure([&] { unpack(archive, folder); });
}
