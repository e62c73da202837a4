/*
 * Reads the desktop settings that a manager publishes in a property of its window, which is found
 * as the owner of a selection for the screen. A new owner or a changed property makes the handler
 * look up the owner again and then call `m_onChange`. `values` fetches and parses the property
 * anew at each call.
 */
#include "Linux/X11/XSettings.h"

#include <QDataStream>
#include <QIODevice>

namespace quillory {

namespace {

constexpr auto selectionPrefix = "_XSETTINGS_S";

template <class T>
T next(QDataStream& stream)
{
    T value{};
    stream >> value;
    return value;
}

QString nextString(QDataStream& stream, quint32 length)
{
    // Checked first, so that a corrupt length ends the parsing instead of yielding a shortened
    // string.
    if (length > stream.device()->bytesAvailable()) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return {};
    }
    const QByteArray bytes = stream.device()->read(length);
    // Strings are padded to a multiple of 4. Unsigned negation gives the gap: for length 5,
    // 4294967291 % 4 is 3, and for length 8 it is 0.
    stream.skipRawData(int(-length % 4));
    return QString::fromUtf8(bytes);
}

} // namespace

XSettings::XSettings(std::function<void()> onChange) : m_onChange(std::move(onChange))
{
    m_events = m_x.subscribe([this](const xcb_generic_event_t& event) {
        const int type = eventType(event);
        if (type == XCB_PROPERTY_NOTIFY || m_x.isSelectionChange(event)) {
            followManager();
            m_onChange();
        }
        return true;
    });
    // Watching starts before the first look, so a manager that arrives in between is not missed.
    m_x.watchSelection(m_x.screenSelection(selectionPrefix));
    followManager();
}

void XSettings::followManager()
{
    m_manager = m_x.selectionOwner(m_x.screenSelection(selectionPrefix));
    if (m_manager != XCB_NONE)
        m_x.selectEvents(m_manager, XCB_EVENT_MASK_PROPERTY_CHANGE);
}

QVariantHash XSettings::values() const
{
    return m_manager == XCB_NONE ? QVariantHash() : parse(m_x.property(m_manager, "_XSETTINGS_SETTINGS"));
}

QVariantHash XSettings::parse(const QByteArray& property)
{
    enum Type { integer, string, colour };

    QDataStream stream(property);
    stream.setByteOrder(next<quint8>(stream) ? QDataStream::BigEndian : QDataStream::LittleEndian);
    stream.skipRawData(7); // Padding and a serial number.

    QVariantHash values;
    for (auto count = next<quint32>(stream); count > 0; --count) {
        const auto type = next<quint8>(stream);
        stream.skipRawData(1);
        const QString name = nextString(stream, next<quint16>(stream));
        stream.skipRawData(4); // When it last changed.

        QVariant value;
        if (type == integer)
            value = next<qint32>(stream);
        else if (type == string)
            value = nextString(stream, next<quint32>(stream));
        else
            next<quint64>(stream);

        // The length of an unknown type's value cannot be told, so nothing after it can be read.
        // Parsing stops there, as it does when the data runs out, and keeps the entries before.
        if (stream.status() != QDataStream::Ok || type > colour)
            break;
        // A colour is read only to get past its 8 bytes, and leaves `value` invalid.
        if (value.isValid())
            values.insert(name, value);
    }
    return values;
}

} // namespace quillory
