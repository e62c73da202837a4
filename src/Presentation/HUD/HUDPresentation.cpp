/*
 * Holds the rules behind the HUD's observable values. Assigning the state runs stateAssigned,
 * which updates displayedPhase, fills the draft from a result and then reports the new phase;
 * draftAssigned reports edits of the draft but not that fill. The result getters compute their
 * answers from displayedPhase on each call, while presentationSize picks its case from state.
 */
#include "Presentation/HUD/HUDPresentation.h"

#include "Model/TranslationRequest.h"
#include "Support/Unicode.h"

#include <algorithm>

namespace quillory {

namespace {

// Matched exactly, case included. HUDResult appends these names to its label keys.
constexpr std::array<QStringView, 8> labelledPartsOfSpeech{
    u"noun", u"verb", u"adjective", u"adverb", u"pronoun", u"preposition", u"conjunction", u"interjection"};
/// In characters. A longer translation gets the tallest island.
constexpr qsizetype longPhraseLength = 500;
/// What the countdown or the audio error adds.
constexpr qreal statusLineHeight = 30;

} // namespace

HUDPresentation::HUDPresentation(Clock& clock, const HUDState& initialState)
    : state(initialState, [this](const HUDState& previous) { stateAssigned(previous); })
    , displayedPhase(initialState.phase)
    , draft(initialState.phase.result() ? initialState.phase.result()->originalText : QString(),
            [this](const QString& previous) { draftAssigned(previous); })
    , m_clock(clock)
{}

void HUDPresentation::stateAssigned(const HUDState& previous)
{
    // A copy, so that `shown` and the reported phase stay valid even if an observer assigns the
    // state meanwhile.
    const HUDPhase phase = state().phase;
    if (!phase.is<HUDPhase::Retracting>())
        displayedPhase = phase;
    // The same phase again must not overwrite a draft that the user has edited.
    if (phase == previous.phase)
        return;

    if (const TranslationResult* shown = phase.result()) {
        // The flag tells draftAssigned that this is no edit. The draft is filled before
        // onPhaseChange, so the callback already finds the new text there.
        m_isSynchronizingDraft = true;
        draft = shown->originalText;
        m_isSynchronizingDraft = false;
    }
    if (onPhaseChange)
        onPhaseChange(phase);
}

void HUDPresentation::draftAssigned(const QString& previous)
{
    const QString text = draft();
    if (text != previous && !m_isSynchronizingDraft && onDraftChange)
        onDraftChange(text);
}

HUDPresentationSize HUDPresentation::presentationSize() const
{
    using Size = HUDPresentationSize;
    // The chooser takes the place of the phase's content, so it decides the height first.
    if (showsLanguageChooser())
        return Size::standard(languageChooserMode() == HUDLanguageMode::manual ? 250 : 214);

    const HUDPhase& phase = state().phase;
    // Only the growth beyond the minimum of 29 is added: an input height of 60 gives 132 + 31 =
    // 163, and from 145 on the result stays at 248.
    if (phase.is<HUDPhase::Input>())
        return Size::standard(
            132 + std::max(0.0, std::min(inputHeight(), maximumInputHeight) - minimumInputHeight));
    if (phase.is<HUDPhase::Loading>())
        return Size::standard(181 + (retryCountdown() ? statusLineHeight : 0));
    if (phase.is<HUDPhase::Failure, HUDPhase::ManualCopyHelp>())
        return Size::standard(240);
    if (phase.is<HUDPhase::ScreenshotSelection>())
        return Size::compact();
    if (phase.is<HUDPhase::Result>())
        return resultSize();
    return Size::standard(32);
}

HUDPresentationSize HUDPresentation::resultSize() const
{
    const qreal audioError = speechState().is<SpeechPlaybackState::Error>() ? statusLineHeight : 0;
    if (resultStyle() == HUDResultStyle::word) {
        // Parts without meanings do not count here, since they get no row. With an audio error the
        // heights are 251 and 216.
        const bool hasMeanings = std::ranges::any_of(
            visiblePartsOfSpeech(), [](const PartOfSpeech& part) { return !part.meanings.isEmpty(); });
        return HUDPresentationSize::standard((hasMeanings ? 221 : 186) + audioError);
    }
    const auto shown = result();
    // Counted in graphemes, so that a letter with its combining marks is one. 500 still gives 233,
    // 501 gives 600.
    const bool isLong = shown && unicode::graphemes(shown->translatedText).size() > longPhraseLength;
    return HUDPresentationSize::phrase((isLong ? 600 : 233) + audioError);
}

std::optional<TranslationResult> HUDPresentation::result() const
{
    const TranslationResult* shown = displayedPhase().result();
    return shown ? std::optional(*shown) : std::nullopt;
}

WordDetails HUDPresentation::wordDetails() const
{
    const TranslationResult* shown = displayedPhase().result();
    return shown ? shown->wordDetails.value_or(WordDetails{}) : WordDetails{};
}

QList<PartOfSpeech> HUDPresentation::visiblePartsOfSpeech() const
{
    QList<PartOfSpeech> visible;
    // The init statement keeps the details alive for the whole loop, and each part is a copy that
    // can be changed.
    for (const WordDetails details = wordDetails(); PartOfSpeech part : details.partsOfSpeech) {
        if (std::ranges::find(labelledPartsOfSpeech, QStringView(part.posName)) ==
            labelledPartsOfSpeech.end())
            continue;
        part.meanings.removeIf(unicode::isBlank);
        // A repeated name is merged into its first entry: noun [a], verb [b], noun [c] becomes
        // noun [a, c], verb [b]. A part whose meanings were all blank stays in the list with none.
        const auto earlier = std::ranges::find(visible, part.posName, &PartOfSpeech::posName);
        if (earlier == visible.end())
            visible << part;
        else
            earlier->meanings << part.meanings;
    }
    return visible;
}

std::optional<QString> HUDPresentation::phonetic() const
{
    // A form of nothing but white space counts as absent.
    const QString form = wordDetails().phonetic.value_or(QString()).trimmed();
    return form.isEmpty() ? std::nullopt : std::optional(form);
}

void HUDPresentation::submit(bool reduceMotion)
{
    // The checks and the action use the normalized text; the draft itself is left as typed.
    const QString text = unicode::normalized(draft());
    if (text.isEmpty()) {
        // A text of exactly the limit, counted in Unicode scalars, is still sent. A longer one
        // becomes a failure phase here, without reaching onAction.
        shakeInput(reduceMotion);
    } else if (unicode::scalarCount(text) > TranslationRequest::textLimit) {
        const HUDFailure tooLong =
            HUDFailure::Translation{TranslationError::textTooLong(TranslationRequest::textLimit)};
        state.update([&](HUDState& failed) { failed.phase = HUDPhase::Failure{tooLong}; });
    } else {
        onAction(HUDViewAction::Submit{text});
    }
}

void HUDPresentation::shakeInput(bool reduceMotion)
{
    // With reduced motion an empty submit changes nothing at all.
    if (!reduceMotion)
        inputShakeCycles = inputShakeCycles() + 1;
}

void HUDPresentation::triggerCopyFeedback(Duration holdDuration)
{
    isCopied = true;
    m_copyFeedbackTask.start([this, holdDuration](std::stop_token stop) -> Task<> {
        co_await m_clock.sleep(holdDuration, stop);
        isCopied = false;
    });
}

void HUDPresentation::cancelCopyFeedback()
{
    m_copyFeedbackTask.cancel();
    // Lowered at once instead of being left to the task, which would otherwise do it only after
    // its sleep.
    isCopied = false;
}

} // namespace quillory
