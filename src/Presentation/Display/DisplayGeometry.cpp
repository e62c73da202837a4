/*
 * Fits the size that the HUD asks for to one screen. The island hangs from the middle of the
 * screen's top edge, and its top row is split around the camera housing if there is one. The frame
 * comes out in desktop coordinates, the parts of the row in the island's own, both with y growing
 * upwards.
 */
#include "Presentation/Display/DisplayGeometry.h"

#include <algorithm>

namespace quillory {

namespace {

constexpr double screenInset = 32;
constexpr double plainTopRowHeight = 34;
constexpr double maximumHeight = 600;
constexpr double compactWidthBesideNotch = 270;

} // namespace

DisplayGeometry DisplayGeometry::calculate(const DisplaySnapshot& screen, const HUDPresentationSize& size)
{
    const bool hasNotch = screen.hasNotch();
    // A compact strip must leave room on both sides of the notch: one 200 wide makes it max(300,
    // 200 + 270) = 470.
    const double maximumWidth = hasNotch && size.kind == HUDPresentationSize::Kind::compact
                                    ? std::max(size.width, screen.notchWidth() + compactWidthBesideNotch)
                                    : size.width;
    const double width = std::clamp(screen.frame.width() - screenInset, 0.0, maximumWidth);

    const double screenTop = screen.frame.y() + screen.frame.height();
    const double topRow = hasNotch ? screen.safeAreaTop : plainTopRowHeight;
    const double available = std::max(screenTop - screen.visibleFrame.y() - screenInset, 0.0);
    // The requested height counts on a plain row of 34, so a deeper notch adds the difference: 200
    // asked for with a notch 38 deep gives 204.
    const double desired = std::max(size.height + std::max(topRow - plainTopRowHeight, 0.0), topRow);
    const double height = std::min({desired, available, maximumHeight});

    const double x = screen.frame.center().x() - width / 2;
    const double rowHeight = std::min(height, topRow);
    const auto rowPart = [&](double from, double to) {
        return QRectF(from, height - rowHeight, to - from, rowHeight);
    };
    // The clamp keeps both notch edges within an island that is narrower than the notch or off its
    // centre.
    const auto local = [&](double desktopX) { return std::clamp(desktopX - x, 0.0, width); };
    const double notchLeft = hasNotch ? local(screen.auxiliaryTopLeftArea.right()) : width / 2;
    const double notchRight = hasNotch ? local(screen.auxiliaryTopRightArea.left()) : width / 2;

    return {.displayID = screen.id,
            .frame = QRectF(x, screenTop - height, width, height),
            .scale = screen.scale,
            .hasNotch = hasNotch,
            .topRowHeight = rowHeight,
            .topRowLeft = rowPart(0, notchLeft),
            .topRowRight = rowPart(notchRight, width),
            .cameraExclusion = hasNotch ? rowPart(notchLeft, notchRight) : QRectF()};
}

} // namespace quillory
