#include "Presentation/Settings/Translation/ApplePackageList.h"

#include "Presentation/Settings/Controls/SettingsButton.h"
#include "Presentation/Settings/Controls/SettingsLabel.h"
#include "Presentation/Settings/Controls/SettingsListBox.h"
#include "Presentation/Settings/Controls/SettingsPainter.h"
#include "Presentation/Settings/Controls/SettingsPicture.h"
#include "Presentation/Settings/Controls/SettingsProgress.h"
#include "Presentation/Settings/Controls/SettingsScrollArea.h"
#include "Presentation/Settings/Controls/SettingsSlot.h"

#include <QApplication>

namespace quillory {

namespace {

constexpr QSize sheetSize(550, 520);

QWidget* caption(SettingsText text, Ink ink = Ink::secondary)
{
    return new SettingsLabel(std::move(text), {.ink = ink, .wraps = false});
}

} // namespace

ApplePackageList::ApplePackageList(QWidget* opener, LanguagePairRule::Pair pair,
                                   const LanguageStore& language, OnDeviceEngine& engine, Clock& clock)
    : SettingsSheet(opener, sheetSize.width())
    , m_text(language)
    , m_packs(pair, engine, clock)
{
    auto* list = new SettingsScrollArea(new SettingsSlot(
        [this] { return sortedLanguages(); }, [this](const auto& languages) { return makeRows(languages); }));
    auto* failure =
        new SettingsLabel(m_text.varying([this] { return m_packs.failed() ? "settings.apple.failed" : ""; }),
                          TextStyle::note());
    auto* done = new SettingsPrimaryButton(m_text("settings.apple.done"), [this] { dismiss(); });
    observe(this, [this, done] {
        setLocked(m_packs.isPreparing());
        done->setEnabled(!isLocked());
    });
    observe(this, [this, list] {
        setAccessibleName(m_text.language().string("settings.apple.languages"));
        list->setAccessibleName(accessibleName());
    });

    QWidget* content =
        column(14,
               {new SettingsLabel(m_text("settings.apple.languages"), TextStyle::heading(17, QFont::Bold)),
                new SettingsLabel(m_text("settings.apple.hint"), {.ink = Ink::secondary, .lineSpacing = 2}),
                new SettingsListBox(list),
                row(14, {padded(identified("settings.apple.failure", failure), {}),
                         identified("settings.apple.done", done)})},
               {22, 22, 22, 22});
    content->setFixedSize(sheetSize);
    setObjectName("settings.apple.sheet");
    present(content, done);
}

QList<TranslationLanguage> ApplePackageList::sortedLanguages() const
{
    QMultiMap<QString, TranslationLanguage> byName;
    for (const TranslationLanguage language : allCases<TranslationLanguage>())
        byName.insert(m_text.languageName(language), language);
    return byName.values();
}

QWidget* ApplePackageList::makeRows(const QList<TranslationLanguage>& languages)
{
    QList<QWidget*> rows;
    for (const TranslationLanguage language : languages) {
        if (!rows.isEmpty())
            rows.append(new SettingsListSeparator);
        rows.append(makeRow(language));
    }
    return column(0, rows, {6, 2, 10, 2});
}

QWidget* ApplePackageList::makeRow(TranslationLanguage language)
{
    auto* name = new SettingsLabel([this, language] { return m_text.languageName(language); },
                                   {.weight = QFont::Medium, .wraps = false});
    QWidget* counterpart =
        caption([this, language] { return "↔ " + m_text.languageName(m_packs.counterpart(language)); });
    auto* control = new SettingsSlot(
        [this, language] { return std::pair(m_packs.isPreparing(language), m_packs.status(language)); },
        [this, language](const auto&) { return makeControl(language); });

    QWidget* line = row(8, {name, counterpart, flexibleSpace, control}, {6, 0, 6, 0}, Qt::AlignVCenter);
    line->setFixedHeight(36);
    return identified("settings.apple.row." + rawValue(language), line);
}

QWidget* ApplePackageList::makeControl(TranslationLanguage language)
{
    if (m_packs.isPreparing(language))
        return row(6, {new SettingsProgress, caption(m_text("settings.apple.preparing"), Ink::primary)});
    const std::optional<LanguagePacks::Status> status = m_packs.status(language);
    if (!status)
        return caption(m_text("settings.apple.checking"));
    if (status == LanguagePacks::Status::unsupported)
        return caption(m_text("settings.apple.unsupported.short"));
    if (status == LanguagePacks::Status::installed)
        return row(6, {SettingsPicture::symbol("checkmark.circle.fill", 15, Ink::green),
                       caption(m_text("settings.apple.ready"), Ink::green)});

    const SettingsText title = m_text.varying([this, language] {
        return m_packs.failed() == language ? "settings.apple.retry" : "settings.apple.available";
    });
    auto* download = new SettingsButton(
        title, {.fill = Ink::accentWash, .padding = {10, 5}, .symbol = "arrow.down.circle"},
        [this, language] { m_packs.prepare(language); });
    download->setSpokenTitle(
        [this, title, language] { return title() + ' ' + m_text.languageName(language); });
    return enabledWhile([this] { return !m_packs.isPreparing(); },
                        identified("settings.apple.download." + rawValue(language), download));
}

} // namespace quillory
