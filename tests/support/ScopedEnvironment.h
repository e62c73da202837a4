/*
 * Takes a snapshot of the environment when it is made and puts the variables it has changed back
 * from there when it is destroyed. Objects that overlap must therefore end in the reverse order of
 * their making.
 */
#pragma once

#include <QProcessEnvironment>

namespace quillory {

/// Sets variables of this process until it goes away.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    ~ScopedEnvironment()
    {
        for (const QString& name : std::as_const(m_names)) {
            // A variable that did not exist before is removed, not left empty.
            if (m_before.contains(name))
                qputenv(qPrintable(name), m_before.value(name).toLocal8Bit());
            else
                qunsetenv(qPrintable(name));
        }
    }

    void set(const QString& name, const QString& value)
    {
        // A name set twice is listed twice, which does no harm: both passes restore the value from
        // the snapshot, not the one in between.
        m_names.append(name);
        qputenv(qPrintable(name), value.toLocal8Bit());
    }

    void set(const QProcessEnvironment& variables)
    {
        for (const QString& name : variables.keys())
            set(name, variables.value(name));
    }

private:
    QProcessEnvironment m_before = QProcessEnvironment::systemEnvironment();
    QStringList m_names;
};

} // namespace quillory
