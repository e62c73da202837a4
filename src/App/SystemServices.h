/*
 * Builds the program's whole link to the machine from member initializers, with no constructor to
 * call. The order of the members is the order of construction, and the reverse is that of
 * destruction, so moving a line can hand a service something not yet built. The X connection, the
 * accessibility bus, the clock and the record of the primary selection's freshness are each shared
 * by several services below them.
 */
#pragma once

#include "Linux/Desktop/AccessibilityBus.h"
#include "Linux/Desktop/SystemAccessibilityBridge.h"
#include "Linux/Desktop/SystemAppearance.h"
#include "Linux/Desktop/SystemApplicationCatalog.h"
#include "Linux/Desktop/SystemLoginItemBridge.h"
#include "Linux/Desktop/SystemPermissionsBridge.h"
#include "Linux/Desktop/SystemSecureInputStatus.h"
#include "Linux/Desktop/TrayPresence.h"
#include "Linux/Engines/ApertiumEngine.h"
#include "Linux/Engines/SystemAudioPlaybackDriver.h"
#include "Linux/Engines/TesseractRecognizer.h"
#include "Linux/X11/SystemDisplaySource.h"
#include "Linux/X11/SystemEventPostingBridge.h"
#include "Linux/X11/SystemPasteboardBridge.h"
#include "Linux/X11/SystemScreenCaptureKitBridge.h"
#include "Linux/X11/SystemWindowSystem.h"
#include "Linux/X11/SystemWorkspace.h"
#include "Platform/FilePreferences.h"
#include "Platform/PlatformCapabilities.h"
#include "Support/Clock.h"

namespace quillory {

/// This machine as the program sees it: every bridge and engine, each after those that it needs.
struct SystemServices {
    SteadyClock clock;
    FilePreferences preferences;
    // Asked once, when the struct is built: an engine installed while the program runs does not
    // change this value until the next launch.
    PlatformCapabilities capabilities{.onDeviceTranslation =
                                          ApertiumEngine::isInstalled()
                                              ? PlatformCapabilities::OnDeviceTranslation::direct
                                              : PlatformCapabilities::OnDeviceTranslation::none};

    // One connection serves the workspace, the windows and the tray, and AppEnvironment lends it
    // to the hot key bridge as well.
    XcbConnection x;
    SystemApplicationCatalog applications;
    SystemWorkspace workspace{x, applications};
    SystemWindowSystem windows{x};
    SystemDisplaySource displays;
    SystemAppearance appearance;
    SystemLoginItemBridge loginItem;
    TrayPresence tray{x};

    AccessibilityBus accessibilityBus;
    SystemPermissionsBridge permissions{accessibilityBus};
    // Needs the workspace as well as the bus, which ties the two groups of members together.
    SystemSecureInputStatus secureInput{accessibilityBus, workspace};
    // Accessibility, event posting and the pasteboard share this one object, so what one of them
    // notes there is there for the others. AppEnvironment later gives it the means to recognize a
    // shortcut.
    PrimaryFreshness primaryFreshness{clock};
    SystemAccessibilityBridge accessibility{accessibilityBus, secureInput, primaryFreshness, clock};
    // primarySelection() is called on the accessibility bridge during construction, so that bridge
    // has to be complete by now.
    SystemEventPostingBridge eventPosting{accessibility, accessibility.primarySelection(), workspace,
                                          primaryFreshness, clock};
    SystemPasteboardBridge pasteboard{primaryFreshness, clock};
    SystemScreenCaptureKitBridge screenCapture{windows, clock};

    TesseractRecognizer textRecognizer;
    ApertiumEngine onDeviceEngine;
    SystemAudioPlaybackDriver audioPlayback;
};

} // namespace quillory
