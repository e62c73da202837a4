/*
 * Builds the column for a result: the editable source, the selectable translation and, for a word,
 * a summary line with the meanings under it. The source editor, the translation and the summary
 * label are created once and bound to the model, so that a new result, style or language updates
 * them in place. The rows of meanings are instead thrown away and built again each time their
 * observation runs.
 */
#include "Presentation/HUD/HUDResult.h"

#include "Presentation/HUD/HUDBinding.h"
#include "Presentation/HUD/HUDInputEditor.h"
#include "Presentation/HUD/HUDLabel.h"
#include "Presentation/HUD/HUDSelectableText.h"
#include "Presentation/HUD/HUDStyleSheet.h"
#include "Presentation/Theme/Fonts.h"

namespace quillory {

namespace {

constexpr int spacing = 8;

bool isWord(const HUDPresentation& hud)
{
    return hud.resultStyle() == HUDResultStyle::word;
}

QWidget* makeSourceEditor(const HUDContext& context)
{
    auto* editor = new HUDInputEditor(context);
    editor->setStyleSheet(hudToolTipStyleSheet());
    observe(editor, [editor, context] {
        const bool word = isWord(context.presentation);
        // Only the result style should make this run again, so anything that setEditorStyle reads
        // is kept out of the dependencies.
        untracked([&] {
            editor->setEditorStyle({systemFont(word ? 15 : 13.5), HUDColor::secondary, word ? 18 : 17, 3});
        });
    });
    observe(editor, [editor] { editor->setFixedHeight(editor->measuredHeight()); });
    observe(editor, [editor, context] {
        editor->setAccessibleName(context.language.string("hud.source.edit"));
        editor->setToolTip(editor->accessibleName());
    });
    return editor;
}

QWidget* makeTranslation(const HUDContext& context)
{
    auto* text = new HUDSelectableText(context);
    observe(text, [text, &hud = context.presentation] {
        // Read from displayedPhase, so the text stays while the island retracts. Without a result
        // the text is empty.
        const TranslationResult* result = hud.displayedPhase().result();
        text->configure(result ? result->translatedText : QString(), isWord(hud));
    });
    observe(text,
            [text, context] { text->setAccessibleName(context.language.string("hud.result.translation")); });
    return text;
}

/// The phonetic form and the names of the parts of speech.
QString summary(const HUDContext& context)
{
    // With a phonetic form and two parts of speech this gives three items, three spaces apart.
    // With neither it is empty, and the constructor then hides the line.
    QStringList items;
    if (const auto phonetic = context.presentation.phonetic())
        items << *phonetic;
    for (const PartOfSpeech& part : context.presentation.visiblePartsOfSpeech())
        items << context.language.string("hud.pos." + part.posName);
    return items.join("   ");
}

void showMeanings(QVBoxLayout* rows, const QList<PartOfSpeech>& parts)
{
    // takeAt hands over the layout item but not its widget, so both are deleted here. On an empty
    // layout it returns null, which ends the loop.
    while (const std::unique_ptr<QLayoutItem> old{rows->takeAt(0)})
        delete old->widget();
    for (const PartOfSpeech& part : parts) {
        // Such a part is still named in the summary line.
        if (part.meanings.isEmpty())
            continue;
        auto* row = new HUDLabel(systemFont(14), HUDColor::secondary);
        row->setText(part.meanings.join(", "));
        rows->addWidget(row);
    }
}

} // namespace

HUDResult::HUDResult(const HUDContext& context)
{
    const HUDPresentation& hud = context.presentation;
    auto* column = stackIn(this, spacing);
    column->addWidget(makeSourceEditor(context));
    column->addWidget(makeTranslation(context));
    addWhile(
        column,
        showing(new HUDLabel(systemFont(13), HUDColor::tertiary), [context] { return summary(context); }),
        [context] { return isWord(context.presentation) && !summary(context).isEmpty(); });

    auto* meanings = new QVBoxLayout;
    column->addLayout(meanings);
    // A phrase passes an empty list, which clears the rows that an earlier word left behind.
    observe(this, [meanings, &hud] {
        showMeanings(meanings, isWord(hud) ? hud.visiblePartsOfSpeech() : QList<PartOfSpeech>());
    });
}

} // namespace quillory
