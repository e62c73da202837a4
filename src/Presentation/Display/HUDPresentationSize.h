#pragma once

namespace quillory {

/// The size that the HUD asks for. DisplayGeometry fits it to a screen.
struct HUDPresentationSize {
    enum class Kind { standard, phrase, compact };

    static constexpr HUDPresentationSize standard(double height) { return {Kind::standard, 480, height}; }
    static constexpr HUDPresentationSize phrase(double height) { return {Kind::phrase, 500, height}; }
    /// The bare strip that shows while the user selects a screen area.
    static constexpr HUDPresentationSize compact() { return {Kind::compact, 300, 34}; }

    Kind kind = Kind::standard;
    double width = 0;
    double height = 0;

    bool operator==(const HUDPresentationSize&) const = default;
};

} // namespace quillory
