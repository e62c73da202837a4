/*
 * Puts a live HUD view in the panel of PanelFixture and lets a test drive it by phase. show() sets
 * the state, shows the panel and drains the events; showResult() prepares the text and style for
 * it.
 */
#pragma once

#include "Presentation/HUD/HUDLiveContent.h"
#include "support/FakePasteboard.h"
#include "support/PanelFixture.h"
#include "support/Waiting.h"

namespace quillory {

/// The real HUD in the real panel, with nobody behind it: its actions are only recorded.
struct HUDFixture : PanelFixture {
    HUDPresentation hud{clock};
    FakePasteboard pasteboard;
    // Declared after `hud` and `pasteboard` because it is constructed from them, and members are
    // initialised in order of declaration.
    HUDLiveContent view{{hud, language, appearance, pasteboard}, displayGeometry, clock};
    std::vector<HUDViewAction> actions;

    HUDFixture()
    {
        hud.onAction = [this](const HUDViewAction& action) { actions.push_back(action); };
    }

    void show(const HUDPhase& phase)
    {
        hud.state = HUDState{phase};
        panelController.show(view, hud.state(), hud.presentationSize(), HUDScreenPlacement::withCursor,
                             HUDPanelFocus::takeKey);
        drainEvents();
    }

    void showResult(const QString& source, const QString& translation,
                    const std::optional<WordDetails>& word = std::nullopt)
    {
        // Text and style are in place before show() asks `hud` for its size.
        hud.originalText = source;
        hud.resultStyle = word ? HUDResultStyle::word : HUDResultStyle::phrase;
        show(HUDPhase::Result{{.originalText = source, .translatedText = translation, .wordDetails = word}});
    }
};

} // namespace quillory
