/*
 * Turns the table that Tesseract prints into lines of text with relative boxes and confidences.
 * `parse` collects word rows under the line row before them, then joins each line's words, mends
 * the spacing and punctuation, and corrects Latin look-alikes, in that order. The other methods
 * keep no state of their own: they work out the whole text, the presence of wide characters and
 * the mean confidence from `lines` on each call.
 */
#include "Linux/Engines/TesseractReading.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace quillory {

namespace {

// Positions of the cells in a tab-separated row. The unnumbered ones count on from `leftColumn`,
// so `confidenceColumn` is 10 and `textColumn` 11; their order matters.
enum Column {
    levelColumn = 0,
    leftColumn = 6,
    topColumn,
    widthColumn,
    heightColumn,
    confidenceColumn,
    textColumn
};
constexpr int lineLevel = 4;
constexpr int wordLevel = 5;
constexpr QLatin1String wide(R"([\p{Han}\x{3000}-\x{30FF}\x{FF00}-\x{FFEF}])");
/// Chinese text quotes with the Western curly marks, which are set without a space around them.
constexpr QLatin1String quote(R"([\x{2018}\x{2019}\x{201C}\x{201D}])");

struct Line {
    QRectF box;
    QStringList words;
    double confidenceOfAllCharacters = 0;
};

// The vertical axis is turned over: the result's y is the distance of the box's lower edge from
// the bottom of `content`. In a 200 by 100 content at the origin, a box at (20, 10) of 50 by 20
// becomes x 0.1, y 0.7, width 0.25, height 0.2. `content` must not be empty, as its sides are
// divisors.
QRectF fractionOf(const QRectF& content, const QRectF& box)
{
    return {(box.left() - content.left()) / content.width(),
            (content.bottom() - box.bottom()) / content.height(), box.width() / content.width(),
            box.height() / content.height()};
}

/// Tesseract sets Chinese and Japanese out as if they were written in words, with Western punctuation.
QString joined(const QStringList& words)
{
    // The neighbours are only looked at, not consumed, so one character can serve the spaces on
    // both its sides. A space between a wide character and a Latin letter stays.
    static const QRegularExpression spaceWithin("(?<=" + wide + ") (?=" + wide + "|" + quote +
                                                ")|(?<=" + quote + ") (?=" + wide + ")");
    static const QRegularExpression narrowMark("(?<=" + wide + ") ?([,:;!?]) ?");
    // Not a decimal point or an ellipsis.
    static const QRegularExpression fullStop("(?<=" + wide + ") ?\\.(?![.\\d])");
    constexpr int toFullWidth = 0xFF00 - 0x20;

    QString text = words.join(' ');
    // Searches afresh after each change, because the new full-width mark itself counts as wide and
    // lets a mark after it match: in "?!" the "!" follows a wide character only once "?" is
    // replaced. "!" is 0x21 and becomes 0xFF01.
    for (auto mark = narrowMark.match(text); mark.hasMatch(); mark = narrowMark.match(text))
        text.replace(mark.capturedStart(), mark.capturedLength(),
                     QChar(mark.captured(1).front().unicode() + toFullWidth));
    text.replace(fullStop, QString(QChar(0x3002)));
    // Has to come last: the full stop 0x3002 put in above is wide too, so the space after it goes
    // only now.
    return text.remove(spaceWithin);
}

/// With both alphabets to choose from, Tesseract spells some short Russian words in Latin look-alikes.
QString withoutLookAlikes(QString text)
{
    static const QRegularExpression beforeRussian(R"((?<!\S)[A-Za-z3]{2,3}(?= [а-яё]))");
    static const QHash<QString, QString> words{
        {"ha", "на"}, {"he", "не"}, {"ho", "но"},   {"ot", "от"},   {"to", "то"},   {"oh", "он"},
        {"3a", "за"}, {"co", "со"}, {"bce", "все"}, {"kak", "как"}, {"tak", "так"}, {"het", "нет"}};
    static const QRegularExpression sentenceStart("(^|[.!?] )$");

    // The matches come from a copy, as `text` changes in the loop. Their offsets stay right
    // because each replacement in `words` is as long as its key.
    for (const QRegularExpressionMatch& match : beforeRussian.globalMatch(QString(text))) {
        QString word = words.value(match.captured().toLower());
        if (word.isEmpty())
            continue;
        // A capital survives only at the start of the text or after a sentence's end: "Ha" becomes
        // "На" there but "на" elsewhere. "HA" becomes "на" in either place.
        if (match.captured().front().isUpper() && match.captured().back().isLower() &&
            text.left(match.capturedStart()).contains(sentenceStart))
            word.front() = word.front().toUpper();
        text.replace(match.capturedStart(), word.size(), word);
    }
    return text;
}

} // namespace

TesseractReading TesseractReading::parse(const QByteArray& table, const QRect& content)
{
    QList<Line> lines;
    for (const QString& row : QString::fromUtf8(table).split('\n')) {
        const QStringList cells = row.split('\t');
        // A missing or non-numeric cell counts as 0, so a heading or blank row has neither level
        // and is passed over.
        const auto number = [&cells](Column column) { return cells.value(column).toDouble(); };
        const QString word = cells.value(textColumn).trimmed();
        if (number(levelColumn) == lineLevel) {
            lines.append(
                {.box = {number(leftColumn), number(topColumn), number(widthColumn), number(heightColumn)}});
        } else if (number(levelColumn) == wordLevel && !word.isEmpty() && !lines.isEmpty()) {
            lines.last().words.append(word);
            // Weighted by length, to be divided by the line's character count below: "ab" at 90
            // and "cdef" at 60 add up to 1.8 + 2.4, and 4.2 / 6 gives 0.7.
            lines.last().confidenceOfAllCharacters += number(confidenceColumn) / 100 * double(word.size());
        }
    }

    TesseractReading reading;
    for (const Line& line : std::as_const(lines)) {
        // Without words the confidence would be 0 / 0.
        if (line.words.isEmpty())
            continue;
        reading.lines.append(
            {.text = withoutLookAlikes(joined(line.words)),
             .boundingBox = fractionOf(content, line.box),
             .confidence = float(line.confidenceOfAllCharacters / double(line.words.join("").size()))});
    }
    return reading;
}

QString TesseractReading::text() const
{
    QStringList texts;
    for (const RecognizedTextLine& line : lines)
        texts.append(line.text);
    return texts.join('\n');
}

bool TesseractReading::hasIdeographs() const
{
    static const QRegularExpression ideograph(wide);
    return text().contains(ideograph);
}

double TesseractReading::confidence() const
{
    // Long lines weigh more: 10 characters at 0.9 and 30 at 0.5 give 24 / 40 = 0.6.
    double sum = 0;
    double length = 0;
    for (const RecognizedTextLine& line : lines) {
        sum += line.confidence * double(line.text.size());
        length += double(line.text.size());
    }
    return length > 0 ? sum / length : 0;
}

} // namespace quillory
