/*
 * Rebuilds running text from loosely placed lines. normalize() sorts the lines from top to bottom,
 * groups those at about the same height into rows, and joins each row from left to right. The rows
 * are then merged into paragraphs by the gaps between them, with the spelling checker deciding
 * whether a dash at a line's end belongs to the word. Spacing is tidied last, once the paragraphs
 * are whole. The helpers below normalize() count on at least one line.
 */
#include "System/OCR/OCRTextNormalizer.h"

#include "Support/Unicode.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace quillory {

namespace {

// In line heights.
constexpr double sameRowWhenSorting = 0.4;
constexpr double sameRowWhenGrouping = 0.45;
// With rows 0.04 high on average, a gap above 0.05 starts a new paragraph.
constexpr double paragraphGap = 1.25;
// In image heights.
constexpr double paragraphGapWithoutHeights = 0.0625;

/// As y grows upward, a box's top() is its lower edge.
struct Row {
    QString text;
    QRectF boundingBox;
};

bool readsBefore(const RecognizedTextLine& first, const RecognizedTextLine& second)
{
    const QRectF& a = first.boundingBox;
    const QRectF& b = second.boundingBox;
    if (std::abs(a.center().y() - b.center().y()) > sameRowWhenSorting * std::max(a.height(), b.height()))
        return a.center().y() > b.center().y();
    return a.left() < b.left();
}

/// By insertion: readsBefore is not transitive, and the standard sorts may run out of bounds on such a test.
template <class IsBefore>
void stableSort(QList<RecognizedTextLine>& lines, IsBefore isBefore)
{
    for (qsizetype next = 1; next < lines.size(); ++next) {
        for (qsizetype index = next; index > 0 && isBefore(lines[index], lines[index - 1]); --index)
            lines.swapItemsAt(index, index - 1);
    }
}

// Compares with the mean center and height of the row so far, not with its last member. The row
// must not be empty. Lines without height never share a row, since the test is strict and its
// limit is then zero.
bool continuesRow(const QList<RecognizedTextLine>& row, const RecognizedTextLine& line)
{
    double centers = 0;
    double heights = 0;
    for (const RecognizedTextLine& member : row) {
        centers += member.boundingBox.center().y();
        heights += member.boundingBox.height();
    }
    const auto count = double(row.size());
    return std::abs(line.boundingBox.center().y() - centers / count) < sameRowWhenGrouping * heights / count;
}

Row mergeCluster(QList<RecognizedTextLine> lines)
{
    // The order by readsBefore is not enough here: lines whose centers lie 0.42 heights apart are
    // sorted by height, yet still fall within the wider tolerance for grouping.
    stableSort(lines,
               [](const auto& a, const auto& b) { return a.boundingBox.left() < b.boundingBox.left(); });
    Row row{lines.first().text, lines.first().boundingBox};
    for (const RecognizedTextLine& line : lines.sliced(1)) {
        row.text += ' ' + line.text;
        row.boundingBox |= line.boundingBox;
    }
    return row;
}

QList<Row> sortAndGroupLines(QList<RecognizedTextLine> lines)
{
    stableSort(lines, readsBefore);
    QList<Row> rows;
    QList<RecognizedTextLine> cluster;
    for (const RecognizedTextLine& line : std::as_const(lines)) {
        // A row is closed by the first line that does not fit, and the exchange leaves the cluster
        // empty for that line.
        if (!cluster.isEmpty() && !continuesRow(cluster, line))
            rows.append(mergeCluster(std::exchange(cluster, {})));
        cluster.append(line);
    }
    // No further line closes the last row, so it is added here.
    rows.append(mergeCluster(cluster));
    return rows;
}

QString cleanPunctuationAndSpacing(QString text)
{
    static const QRegularExpression spaces(" {2,}");
    static const QRegularExpression spaceBeforeMark(" (?=[,.;:!?…])");
    // Runs of spaces must shrink first: the second pattern takes a single space, so two spaces
    // before a comma would otherwise leave one behind.
    return text.replace(spaces, " ").remove(spaceBeforeMark).trimmed();
}

bool isSpelledCorrectly(const QString& word, SpellChecking& spelling)
{
    // One character from U+0400 to U+04FF is enough to have the whole word checked as Russian.
    const bool isCyrillic = std::ranges::any_of(word, [](QChar unit) { return unit.row() == 0x04; });
    return spelling.isCorrect(word, isCyrillic ? SpellChecking::Language::russian
                                               : SpellChecking::Language::english);
}

QString mergeTwoLines(QString previous, QString current, SpellChecking& spelling)
{
    // Captures the last word without its final dash. A letter must stand right before the dash, so
    // a lone dash or "10-" is not taken for a broken word.
    static const QRegularExpression brokenWord(R"((?<!\S)(\S*\p{L}\p{M}*)[-–—‐]$)",
                                               QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression firstWord(R"(^\p{L}\S*)", QRegularExpression::UseUnicodePropertiesOption);

    previous = unicode::trimmedOfSpaces(previous);
    current = unicode::trimmedOfSpaces(current);
    if (previous.isEmpty() || current.isEmpty())
        return previous + current;

    const QString last = brokenWord.match(previous).captured(1);
    const QString first = firstWord.match(current).captured();
    if (last.isEmpty() || first.isEmpty())
        return previous + ' ' + current;

    const bool isOneWord = isSpelledCorrectly(last + first, spelling);
    // The check uses a plain hyphen whichever dash was read; the text itself keeps the dash it
    // had.
    const bool isCompound = isSpelledCorrectly(last + '-' + first, spelling) || last.contains('-');
    // "exam-" and "ple" give "example". "well-" and "known" keep the dash if "wellknown" is
    // rejected and "well-known" accepted. If neither form is accepted, the dash goes, unless the
    // first part already holds a hyphen, as in "state-of-".
    return (!isOneWord && isCompound ? previous : previous.chopped(1)) + current;
}

double paragraphGapOf(const QList<Row>& rows)
{
    double heights = 0;
    int count = 0;
    for (const Row& row : rows) {
        if (row.boundingBox.height() > 0) {
            heights += row.boundingBox.height();
            ++count;
        }
    }
    return count > 0 ? paragraphGap * heights / count : paragraphGapWithoutHeights;
}

QString mergeVisualLines(const QList<Row>& rows, SpellChecking& spelling)
{
    const double widestLineGap = paragraphGapOf(rows);
    QStringList paragraphs{rows.first().text};
    for (qsizetype index = 1; index < rows.size(); ++index) {
        // Measures from the lower edge of the upper row to the upper edge of the next, as y grows
        // upward: 0.60 - 0.53 is a gap of 0.07. Overlapping rows give a negative gap and are
        // merged.
        if (rows[index - 1].boundingBox.top() - rows[index].boundingBox.bottom() > widestLineGap)
            paragraphs.append(rows[index].text);
        else
            paragraphs.last() = mergeTwoLines(paragraphs.last(), rows[index].text, spelling);
    }
    for (QString& paragraph : paragraphs)
        paragraph = cleanPunctuationAndSpacing(paragraph);
    // An empty string equals a null one in Qt, so this drops paragraphs that held nothing but
    // spaces and leaves no stray blank lines.
    paragraphs.removeAll(QString());
    return paragraphs.join("\n\n");
}

} // namespace

QString OCRTextNormalizer::normalize(QList<RecognizedTextLine> lines, SpellChecking& spelling)
{
    return lines.isEmpty() ? QString() : mergeVisualLines(sortAndGroupLines(std::move(lines)), spelling);
}

} // namespace quillory
