#pragma once

#include <QString>

namespace quillory {

/// What the build says about this copy of the program.
struct BundleInfo {
    /// Also the name of the desktop entry and of the program on the session bus.
    static constexpr auto identifier = "app.quillory.Quillory";

    QString version;
    QString build;
    QString distributionChannel;
    /// In Base64; empty in a build that cannot verify updates.
    QString updatePublicKey;

    static BundleInfo main();
};

} // namespace quillory
