#pragma once

#include <QUrl>
#include <optional>

namespace quillory {

/// A release as the feed describes it. Nothing in it is verified.
struct UpdateItem {
    QString displayVersion;
    QString build;
    std::optional<QUrl> fileURL;
    quint64 contentLength = 0;
    /// The archive's Ed25519 signature, in Base64.
    std::optional<QString> signature;
    /// A release that is only announced: the user fetches it from the download page.
    bool isInformationOnly = false;
};

/// Nothing unless all of the text is Base64 and it holds exactly `size` bytes.
inline std::optional<QByteArray> decodeBase64(const QString& text, qsizetype size)
{
    QByteArray bytes = QByteArray::fromBase64(text.toUtf8());
    if (bytes.size() != size || bytes.toBase64() != text.toUtf8())
        return std::nullopt;
    return bytes;
}

} // namespace quillory
