#pragma once

#include "support/PrivateDesktop.h"

namespace quillory {

/// Real programs to take a selection from. Each function returns once its window has the keyboard.

XWindow openGtkEditor(PrivateDesktop& desktop, const QString& text);
/// A login form that starts in its password field; Tab leads to a plain field with "user name" in it. The
/// field shows each character of the password as `mask`, or as GTK's own.
XWindow openGtkLogin(PrivateDesktop& desktop, const QString& password, bool isOnAccessibilityBus = true,
                     const QString& mask = {});
/// A Tk password field with the keyboard, under a label, which shows each character of the password as
/// `mask`, and makes a selection in it PRIMARY. Told not to, it starts with all of it selected instead, as
/// nothing outside could tell when a press has selected it. Tk is on no accessibility bus.
XWindow openTkLogin(PrivateDesktop& desktop, const QString& password, const QString& mask,
                    bool exportsSelection = true);
/// A Tk text box with the keyboard, which keeps its selection out of PRIMARY; all of `text` is selected, or
/// nothing.
XWindow openTkEditor(PrivateDesktop& desktop, const QString& text, bool isSelected);
/// The keys that have been pressed in the field or box of such a program so far, as Tk names them, in order.
QStringList keysPressedIn(const PrivateDesktop& desktop, const XWindow& tkProgram);
/// Presses F12, which keeps such a program's event loop busy, as long work would, until wakeUp(). What is
/// sent to it meanwhile waits for it.
void keepBusy(PrivateDesktop& desktop, const XWindow& tkProgram);
void wakeUp(const PrivateDesktop& desktop, const XWindow& tkProgram);
/// The same form as a web page in a Chromium of its own, with the password field focused. Chromium is on the
/// accessibility bus only if it is asked to be as it starts.
XWindow openWebLogin(PrivateDesktop& desktop, const QString& password, bool isOnAccessibilityBus);
/// For the modes see tests/programs/QtEditor.cpp.
XWindow openQtProgram(PrivateDesktop& desktop, const QString& mode, const QString& text,
                      bool isOnAccessibilityBus = false);

/// A tray of the XEmbed kind along the top left of the screen, once it has taken the tray's selection.
void startXEmbedTray(PrivateDesktop& desktop);

/// Presses Ctrl+A, and waits until the focused program has made `text` the PRIMARY selection.
void selectAll(PrivateDesktop& desktop, const QString& text);
/// Has a program without a window own "primary" or "clipboard".
TestProcess& ownSelection(PrivateDesktop& desktop, const QString& selection, const QString& text);
/// The same for a clipboard with `text` as text, HTML and a file, and with a large image.
TestProcess& ownRichClipboard(PrivateDesktop& desktop, const QString& text);

/// A stand-in for a clipboard manager (see tests/programs/ClipboardManager.cpp), once it has taken over. It
/// also takes each new copy over, if asked to.
TestProcess& startClipboardManager(PrivateDesktop& desktop, bool takesEachCopyOver = false);

/// What a paste would get; empty if there is nothing.
QByteArray paste(const PrivateDesktop& desktop, const QString& format = "UTF8_STRING",
                 const QString& selection = "clipboard");
/// The text, HTML, file and image of the clipboard, as digests.
QByteArrayList richClipboard(const PrivateDesktop& desktop);

} // namespace quillory
