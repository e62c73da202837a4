/*
 * Joins the system's bridges into the services that get text from the screen: through
 * accessibility, through the clipboard, or from a screenshot by text recognition. The first two
 * are combined into one capture service, while the overlay, the screen capture and the recognizer
 * remain separate for the coordinator to use in turn. Members are built in the order written, so a
 * service must stay below those that it takes.
 */
#pragma once

#include "App/SystemServices.h"
#include "Linux/Engines/HunspellChecker.h"
#include "Presentation/Screenshot/ScreenshotOverlayController.h"
#include "System/OCR/VisionOCREngine.h"
#include "System/Permissions/PermissionsManager.h"
#include "System/ScreenCapture/ScreenCaptureKitEngine.h"
#include "System/TextCapture/AXTextCaptureService.h"
#include "System/TextCapture/ClipboardFallbackService.h"
#include "System/TextCapture/CompositeTextCaptureService.h"

namespace quillory {

/// The ways of getting a text from the screen.
struct CaptureServices {
    // Borrowed, not owned: the services below are built from its members, so it must outlive this
    // struct.
    SystemServices& system;

    PermissionsManager permissionsManager{system.permissions, system.workspace};
    AXTextCaptureService axCaptureService{permissionsManager, system.accessibility, system.workspace};
    ClipboardFallbackService clipboardCaptureService{system.pasteboard, system.eventPosting, system.workspace,
                                                     system.clock, 500ms};
    // Takes both capture services above, which must therefore be declared first.
    CompositeTextCaptureService textCaptureService{axCaptureService, clipboardCaptureService};

    ScreenshotOverlayController screenshotOverlayManager{system.windows, system.displays,
                                                         system.screenCapture, system.clock};
    ScreenCaptureKitEngine screenCaptureService{permissionsManager, system.screenCapture,
                                                QCoreApplication::applicationPid()};
    // The spell checker is passed as a factory, so building this struct does not build a checker;
    // one is made when the engine calls the function.
    VisionOCREngine ocrService{system.textRecognizer, [] { return std::make_shared<HunspellChecker>(); }};
};

} // namespace quillory
