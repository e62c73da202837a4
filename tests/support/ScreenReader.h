#pragma once

#include "support/PrivateDesktop.h"

#include <QDBusConnection>

namespace quillory {

/// Reads and works the programs of a private desktop over AT-SPI, as assistive technology does. A Qt program
/// must be started with `variable` set to 1. Each call waits for what it names, and throws when that is in
/// vain.
class ScreenReader {
public:
    static constexpr auto variable = "QT_LINUX_ACCESSIBILITY_ALWAYS_ON";

    explicit ScreenReader(const PrivateDesktop& desktop);
    ~ScreenReader();

    /// `role` is AT-SPI's name for it, such as "label" or "push button".
    void waitFor(const QString& role, const QString& name) const { require(role, name); }
    void press(const QString& role, const QString& name) const;
    void focus(const QString& role, const QString& name) const;
    /// Its rectangle in the root window, also where its window or a scrolled page hides it.
    QRect extents(const QString& role, const QString& name) const;
    /// A process whose output is every change of text that the programs announce from now on.
    TestProcess& listenToTextChanges(PrivateDesktop& desktop) const;

private:
    struct Element {
        QString service;
        QString path;
    };

    Element require(const QString& role, const QString& name) const;
    std::optional<Element> find(const Element& parent, const QString& role, const QString& name,
                                int depth) const;
    QVariant call(const Element& element, const QString& interface, const QString& method,
                  const QVariantList& arguments = {}) const;

    QDBusConnection m_bus;
};

} // namespace quillory
