/*
 * Builds the product's addresses from the macros of Product.h. The pages hang below website()
 * through appendingPath(), which adds a slash only where the base lacks one.
 */
#include "Platform/AppEndpoints.h"

#include "Platform/HTTPTransport.h"
#include "Product.h"

namespace quillory {

QUrl AppEndpoints::website()
{
    return QUrl(QUILLORY_WEBSITE);
}

QUrl AppEndpoints::termsOfService()
{
    return appendingPath(website(), "terms");
}

QUrl AppEndpoints::privacyPolicy()
{
    return appendingPath(website(), "privacy");
}

QUrl AppEndpoints::supportEmail()
{
    // The compiler joins the two literals, so the macro must expand to a string literal.
    return QUrl("mailto:" QUILLORY_SUPPORT_EMAIL);
}

QUrl AppEndpoints::serviceBaseURL()
{
    return QUrl(QUILLORY_SERVICE_URL);
}

QUrl AppEndpoints::downloadPage()
{
    return appendingPath(website(), "download");
}

QUrl AppEndpoints::updateFeed()
{
    return QUrl(QUILLORY_UPDATE_FEED);
}

QUrl AppEndpoints::primaryDownload(const QString& path)
{
    return appendingPath(QUrl(QUILLORY_DOWNLOADS_URL), path);
}

QUrl AppEndpoints::fallbackDownload(const QString& path)
{
    // For "v2/a.zip" the repository's path grows by "/releases/download/v2/a.zip".
    return appendingPath(QUrl(QUILLORY_REPOSITORY_URL), "releases/download/" + path);
}

} // namespace quillory
