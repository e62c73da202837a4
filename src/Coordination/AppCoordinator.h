#pragma once

#include "Coordination/ManualCopyState.h"
#include "Model/AppCommand.h"
#include "Platform/Workspace.h"
#include "Presentation/HUD/HUDPresentation.h"
#include "Presentation/Panel/NotchPanelController.h"
#include "Presentation/Screenshot/ScreenshotOverlayManaging.h"
#include "Settings/SettingsStore.h"
#include "Support/TaskSlot.h"
#include "System/OCR/OCRService.h"
#include "System/Permissions/PermissionsManaging.h"
#include "System/ScreenCapture/ScreenCaptureService.h"
#include "System/TextCapture/PasteboardBridging.h"
#include "System/TextCapture/TextCaptureError.h"
#include "System/TextCapture/TextCaptureService.h"
#include "Translation/Audio/AudioServicing.h"
#include "Translation/LanguageDetecting.h"
#include "Translation/TranslationCoordinating.h"

namespace quillory {

/// Turns each command into capture, translation and presentation, and serves the HUD's actions.
///
/// There is one current request, with at most one task. Making another request current cancels that task,
/// so a flow needs to look at nothing but its stop token to know that it may still touch the HUD.
class AppCoordinator {
public:
    /// All of them outlive the coordinator.
    struct Services {
        SettingsStore& settings;
        const Clock& clock;
        const Workspace& workspace;
        HUDPresentation& presentation;
        HUDPanelContent& content;
        NotchPanelController& panelController;
        TranslationCoordinating& translationCoordinator;
        const LanguageDetecting& languageDetector;
        TextCaptureService& textCaptureService;
        PasteboardBridging& pasteboard;
        PermissionsManaging& permissionsManager;
        ScreenshotOverlayManaging& screenshotOverlayManager;
        ScreenCaptureService& screenCaptureService;
        OCRService& ocrService;
        AudioServicing& audioService;
    };

    explicit AppCoordinator(const Services& services);
    ~AppCoordinator();

    std::function<void()> onOpenSettings;

    /// The mode of the request that the HUD belongs to. Observable, like the request.
    std::optional<TranslationMode> activeMode() const { return m_activeMode(); }
    std::optional<RequestID> currentRequestID() const { return m_currentRequestID(); }

    /// Starts listening to the panel and the HUD's model.
    void start();
    void shutdown() { cancelCurrentOperation(); }

    void handleCommand(const AppCommand& command);
    void handleTranslate(TranslationMode mode);
    /// Keeps the previous source when given none, or ourselves.
    void setSourceApplication(const std::optional<RunningApplication>& application);
    void closeHUD();
    void cancelCurrentOperation();

private:
    using Direction = ResolvedTranslationDirection;

    // AppCoordinator.cpp: the request and the panel.
    RequestID beginRequest(TranslationMode mode);
    void makeCurrent(const std::optional<RequestID>& requestID);
    void showPanel(HUDPhase phase, HUDPanelFocus focus);
    void updatePanel(HUDPhase phase);
    void showFailure(const HUDFailure& failure, const QString& sourceLabel);
    void stopSpeech();
    const HUDPhase& phase() const { return m_presentation.state().phase; }
    QString providerName() const;

    // Directions.cpp
    void restoreLanguagePreference();
    QString automaticLanguagePair() const;
    Direction defaultDirection() const;
    void showDirection(const Direction& direction);
    void adoptDirection(const Direction& direction);
    QList<LanguageCode> userLanguages() const;

    // InputFlow.cpp
    void startInputMode();
    void handleDraftChange(const QString& draft);
    void handleInputSubmit(const QString& text);

    // SelectionFlow.cpp
    void startSelectionMode();
    Task<> performSelectionFlow(RequestID requestID, std::stop_token stop);
    void showCaptureError(TextCaptureError error);
    void armManualCopy();
    bool handleManualCopyConfirmation();
    void translateCopiedText(const QString& text);
    std::optional<QString> sourceApplicationName() const;

    // ScreenshotFlow.cpp
    void startScreenshotMode();
    void handleScreenshotSelected(const ScreenAreaSelection& selection, RequestID requestID);
    Task<> performScreenshotCapture(ScreenAreaSelection selection, RequestID requestID, std::stop_token stop);
    Task<> performOCRAndTranslation(QImage image, RequestID requestID, std::stop_token stop);
    static QString screenshotLabel(const QString& providerName);

    // TranslationRun.cpp
    void adoptRequest(const PreparedTranslation& prepared);
    void restartTranslation(const TranslationRequest& request);
    Task<> performTranslation(TranslationRequest request, std::stop_token stop);
    Task<TranslationResult> execute(TranslationRequest request, std::stop_token stop);
    TranslationRequest correctDirection(const TranslationRequest& request);
    void presentResult(const TranslationRequest& request, const TranslationResult& result);
    void presentFailure(TranslationMode mode, const TranslationError& error, DiagnosticEvent::Failure code);

    // HUDActions.cpp
    void handlePanelAction(HUDPanelAction action);
    void handleViewAction(const HUDViewAction& action);
    bool canPerformResultAction(const std::optional<RequestID>& requestID) const;
    void copyCurrentResult();
    void playCurrentResult();
    void retry();
    bool canChooseLanguages() const { return phase().is<HUDPhase::Result, HUDPhase::Input>(); }
    void toggleLanguageChooser();
    void swapLanguages();
    void applyChosenLanguages(const std::optional<Direction>& direction);

    const Services m_services;
    SettingsStore& m_settings = m_services.settings;
    DiagnosticStore& m_diagnostics = m_settings.diagnostics();
    HUDPresentation& m_presentation = m_services.presentation;
    NotchPanelController& m_panelController = m_services.panelController;

    Observable<std::optional<TranslationMode>> m_activeMode;
    Observable<std::optional<RequestID>> m_currentRequestID;
    /// The request last sent, which Retry repeats.
    std::optional<TranslationRequest> m_lastTranslationRequest;
    std::optional<RunningApplication> m_sourceApplication;
    std::optional<ManualCopyState> m_manualCopyState;
    /// Starting a request can close the previous HUD on the spot; that close must not cancel the new request.
    bool m_isStartingPresentation = false;
    std::optional<Direction> m_currentResolvedDirection;
    /// The user's own choice of languages, used in place of detection.
    std::optional<Direction> m_manualDirectionOverride;
    TaskSlot m_currentTask;
};

} // namespace quillory
