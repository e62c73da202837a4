#pragma once

#include <QUrl>

namespace quillory {

/// The product's own addresses, which the build sets.
namespace AppEndpoints {

QUrl website();
QUrl termsOfService();
QUrl privacyPolicy();
QUrl supportEmail();
/// Where diagnostics reports go.
QUrl serviceBaseURL();

QUrl downloadPage();
QUrl updateFeed();
/// Where a release's archive lies, by its path, on the primary download host and on the fallback host.
QUrl primaryDownload(const QString& path);
QUrl fallbackDownload(const QString& path);

} // namespace AppEndpoints

} // namespace quillory
