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

} // namespace AppEndpoints

} // namespace quillory
