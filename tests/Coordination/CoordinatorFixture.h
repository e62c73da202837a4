/*
 * Wires an AppCoordinator to a real translation pipeline and panel, with fakes at the edges, and
 * offers the steps of a user as short helpers. A test typically calls press(), submit() and
 * answer(), then looks at phase() or lastSent(). The helpers that act on the coordinator or the
 * provider drain the event loop before they return, so that the queued work has run when the test
 * checks its outcome. All of them work on the same fakes, which a test may also set directly.
 */
#pragma once

#include "Coordination/AppCoordinator.h"
#include "Platform/Appearance.h"
#include "Translation/TranslationCoordinator.h"
#include "Translation/TranslationServiceRegistry.h"
#include "support/FakeAudioService.h"
#include "support/FakeDisplaySource.h"
#include "support/FakeLanguageDetector.h"
#include "support/FakeOCRService.h"
#include "support/FakePasteboard.h"
#include "support/FakePermissions.h"
#include "support/FakeScreenCaptureService.h"
#include "support/FakeScreenshotOverlayManager.h"
#include "support/FakeTextCapture.h"
#include "support/FakeTranslationService.h"
#include "support/FakeWindowSystem.h"
#include "support/FakeWorkspace.h"
#include "support/SettingsFixture.h"
#include "support/Testing.h"

namespace quillory {

/// The coordinator with the real panel, model and pipeline, and fakes for the world outside. The provider
/// holds its answers back, and every text is English until the test says otherwise.
struct CoordinatorFixture : testing::Test, SettingsFixture {
    using Kind = DiagnosticEvent::Kind;
    using enum TranslationMode;

    // The order of declaration matters: later members are built from earlier ones, so each must
    // stay below what it uses. Destruction runs the other way round, with the coordinator going
    // first.
    FakeWorkspace workspace;
    FakeWindowSystem windows;
    FakeDisplaySource displays;
    Appearance appearance;
    DisplayGeometryController geometry{displays};
    HUDPresentation hud{clock};
    HUDPanelContent content;
    NotchPanelController panel{geometry, settings, workspace, windows, appearance, clock};

    std::shared_ptr<FakeTranslationService> provider = std::make_shared<FakeTranslationService>();
    TranslationServiceRegistry registry{{provider}};
    FakeLanguageDetector detector;
    // The default configuration means Google as provider, Russian and English as languages, and no
    // fallback in either direction. Diagnostics are off.
    TranslationCoordinator pipeline{registry, detector, [] { return TranslationPipelineConfiguration{}; },
                                    nullptr, clock};

    FakeTextCapture capture;
    FakePasteboard pasteboard;
    FakePermissions permissions;
    FakeScreenshotOverlayManager overlay;
    FakeScreenCaptureService screen{clock};
    FakeOCRService ocr{clock};
    FakeAudioService audio;

    // Being optional, it can be destroyed by a test while the fakes live on.
    std::optional<AppCoordinator> coordinator{
        std::in_place,
        AppCoordinator::Services{settings, clock, workspace, hud, content, panel, pipeline, detector, capture,
                                 pasteboard, permissions, overlay, screen, ocr, audio}};

    CoordinatorFixture()
    {
        workspace.frontmost = RunningApplication{42, "org.example.Editor", "Editor"};
        provider->holdsAnswers = true;
        detector.assessment.result = LanguageCode{"en"};
        // Comes last, so that the coordinator starts with the front application and the detected
        // language already in place.
        coordinator->start();
    }

    const HUDPhase& phase() const { return hud.state().phase; }

    void press(TranslationMode mode)
    {
        coordinator->handleTranslate(mode);
        drainEvents();
    }

    void act(const HUDViewAction& action)
    {
        // Takes the route of the view, through the callback of the presentation, rather than
        // calling the coordinator.
        hud.onAction(action);
        drainEvents();
    }
    void act(HUDPanelAction action) { act(HUDViewAction::Panel{action}); }

    void submit(const QString& text)
    {
        // submit() is not given the text, so the draft must be set before it.
        hud.draft = text;
        hud.submit(false);
        drainEvents();
    }

    /// Lets the provider answer its latest request.
    void answer(const std::optional<LanguageCode>& detected = std::nullopt)
    {
        // Needs a request that is still waiting: calls must not be empty, and only its last entry
        // is answered.
        TranslationResult result = provider->resultFor(provider->calls.back());
        result.detectedSourceLanguage = detected;
        provider->calls.back().answer.resume(result);
        drainEvents();
    }

    void showResultFor(const QString& text)
    {
        // Goes through a whole translation, since answer() has nothing to resume until the
        // submitted text has reached the provider.
        press(input);
        submit(text);
        answer();
    }

    /// The latest request to the provider, as "en>ru text".
    QString lastSent() const
    {
        const auto& call = provider->calls.back();
        return call.from.rawValue + '>' + call.to.rawValue + ' ' + call.text;
    }

    static HUDPhase failed(const HUDFailure& failure) { return HUDPhase::Failure{failure}; }
    static HUDPhase failed(const TranslationError& error)
    {
        // Naming HUDFailure selects the overload above.
        return failed(HUDFailure(HUDFailure::Translation{error}));
    }
};

} // namespace quillory
