#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace quillory {

std::optional<QByteArray> readFile(const QString& path);

/// Creates the folder and its missing parents for their owner alone, and narrows it if it is there.
[[nodiscard]] bool makePrivateFolder(const QString& path);

/// Replaces the file in one step, so that a crash leaves the old content or the new. Only its owner can
/// read it, from the moment it exists. Its folder must be there.
[[nodiscard]] bool writePrivateFile(const QString& path, const QByteArray& content);

} // namespace quillory
