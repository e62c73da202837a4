/*
 * Checks the arithmetic that turns a drag into screen rectangles, then the order of checks and the
 * pixel size of a capture. The fake bridge returns an image of the size requested, so the result
 * itself shows what was asked for.
 */
#include "System/ScreenCapture/ScreenCaptureKitEngine.h"
#include "support/FakePermissions.h"
#include "support/Testing.h"

namespace quillory {
namespace {

struct RecordingBridge final : ScreenCaptureKitBridging {
    Task<QImage> captureImage(quint32 displayID, QRectF sourceRect, QSize pixelSize, QSet<qint64> excluded,
                              std::stop_token) override
    {
        EXPECT_EQ(displayID, 7U);
        EXPECT_EQ(sourceRect.topLeft(), QPointF(5, 6));
        EXPECT_EQ(excluded, QSet<qint64>{42});
        co_return QImage(pixelSize, QImage::Format_RGB32);
    }
};

TEST(ScreenAreaSelection, DescribesADragInEachCoordinateSystem)
{
    // Edges are rounded outwards: 100.5 to 300 becomes 100 to 300, and 50 to 149.5 becomes 50 to
    // 150.
    EXPECT_EQ(ScreenAreaSelection::normalize({300, 149.5}, {100.5, 50}, {1920, 1080}),
              QRectF(100, 50, 200, 100));
    // A drag beyond the screen is cut at its edges, giving a height of 1080 - 20 = 1060.
    EXPECT_EQ(ScreenAreaSelection::normalize({10, 20}, {-5, 2000}, {1920, 1080}), QRectF(0, 20, 10, 1060));

    const auto selection = ScreenAreaSelection::make(7, {1440, -180, 1920, 1080}, {100.5, 50, 199.5, 100}, 2);
    EXPECT_EQ(selection.selectedRectLocalTopLeft, QRectF(100, 50, 200, 100));
    // Measured from the bottom, the area starts at 1080 - 50 - 100 = 930; the global position adds
    // the screen's origin, -180 + 930 = 750.
    EXPECT_EQ(selection.selectedRectLocalAppKit, QRectF(100, 930, 200, 100));
    EXPECT_EQ(selection.selectedRectGlobal, QRectF(1540, 750, 200, 100));
}

TEST(ScreenCaptureKitEngine, ChecksTheAreaThenThePermissionAndAsksForNativePixels)
{
    FakePermissions permissions;
    RecordingBridge bridge;
    ScreenCaptureKitEngine engine(permissions, bridge, 42);
    const auto capture = [&](QSizeF size, double scale) {
        return engine.capture(ScreenAreaSelection::make(7, {0, 0, 800, 600}, {{5, 6}, size}, scale), {});
    };

    EXPECT_EQ(await(capture({10, 8}, 1)).size(), QSize(10, 8));
    // Partial pixels round up: 151.5 to 152 and 31.5 to 32.
    EXPECT_EQ(await(capture({101, 21}, 1.5)).size(), QSize(152, 32));
    EXPECT_EQ(errorOf<ScreenCaptureError>(capture({10, 10}, 0)), ScreenCaptureError::invalidSelection());

    permissions.screenRecording = PermissionStatus::denied;
    // A width of 7 is too small and is reported even without permission, so the area is checked
    // first.
    EXPECT_EQ(errorOf<ScreenCaptureError>(capture({7, 100}, 1)), ScreenCaptureError::invalidSelection());
    EXPECT_EQ(errorOf<ScreenCaptureError>(capture({10, 10}, 1)), ScreenCaptureError::permissionDenied());
}

} // namespace
} // namespace quillory
