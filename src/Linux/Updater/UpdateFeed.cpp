/*
 * Turns the feed's JSON into the one release to offer. Only the highest build is considered: if
 * that entry is unusable, the whole feed is refused and no older release is tried. An empty list
 * means no release, while a list that does not decode is an error.
 */
#include "Linux/Updater/UpdateFeed.h"

#include "Support/Json.h"
#include "System/Updates/UpdateError.h"

#include <algorithm>

namespace quillory {

namespace {

// The optional fields let an information-only entry decode without them; newestRelease() decides
// afterwards what the chosen entry needs.
struct Release {
    QString version;
    qint64 build = 0;
    std::optional<QString> url;
    std::optional<quint32> length;
    std::optional<QString> signature;
    std::optional<bool> informationOnly;

    void jsonFields(auto& field)
    {
        field("version", version);
        field("build", build);
        field("url", url);
        field("length", length);
        field("signature", signature);
        field("informationOnly", informationOnly);
    }
};

/// The feed is not signed, and an archive is held in memory until it is verified.
constexpr quint32 lengthLimit = 512 << 20;
constexpr qsizetype versionLimit = 40;

} // namespace

std::optional<UpdateItem> newestRelease(const QByteArray& feed)
{
    const auto releases = json::tryDecode<QList<Release>>(json::parse(feed)["releases"]);
    if (!releases)
        throw UpdateError{UpdateError::feedUnavailable};
    if (releases->isEmpty())
        return std::nullopt;

    // Needs at least one entry, hence the check above. Of several with the same build, the first
    // listed wins.
    const Release newest = std::ranges::max(*releases, {}, &Release::build);
    UpdateItem item{.displayVersion = newest.version,
                    .build = QString::number(newest.build),
                    .fileURL = newest.url,
                    .contentLength = newest.length.value_or(0),
                    .signature = newest.signature,
                    .isInformationOnly = newest.informationOnly.value_or(false)};
    const bool isFetchable =
        item.fileURL && item.fileURL->scheme() == "https" && item.contentLength <= lengthLimit;
    // Being information-only excuses the address and the length, but not an overlong version.
    if (item.displayVersion.size() > versionLimit || !(item.isInformationOnly || isFetchable))
        throw UpdateError{UpdateError::feedUnavailable};
    return item;
}

} // namespace quillory
