#pragma once

#include "Model/HUDLanguagePreference.h"
#include "Model/HUDState.h"
#include "Model/SpeechPlaybackState.h"
#include "Presentation/Display/HUDPresentationSize.h"
#include "Presentation/HUD/HUDViewAction.h"
#include "Support/Clock.h"
#include "Support/Observable.h"
#include "Support/TaskSlot.h"

namespace quillory {

/// A single word is laid out as a dictionary entry, anything longer as a block of text.
enum class HUDResultStyle { word, phrase };

/// Everything that the HUD shows. The coordinator writes it; the views read it, write `draft`, `inputHeight`
/// and the chooser's pending values, and send all else through `onAction`.
class HUDPresentation {
public:
    static constexpr qreal minimumInputHeight = 29;
    static constexpr qreal maximumInputHeight = 145;

    explicit HUDPresentation(Clock& clock, const HUDState& initialState = HUDState::hidden());

    Observable<HUDState> state;
    /// The phase of `state`, except that the last content stays on show while the island retracts.
    Observable<HUDPhase> displayedPhase;
    /// The text of the input field, and the editable source of a result.
    Observable<QString> draft;
    Observable<qreal> inputHeight{minimumInputHeight};
    Observable<QString> originalText;
    /// The header animates every change of it.
    Observable<QString> direction{"EN → RU"};
    Observable<HUDLanguageMode> languageMode{HUDLanguageMode::automatic};
    Observable<HUDLanguageMode> languageChooserMode{HUDLanguageMode::automatic};
    Observable<QString> automaticLanguagePair{"RU ↔ EN"};
    Observable<bool> showsLanguageChooser{false};
    Observable<LanguageCode> languageChooserSource{LanguageCode{"ru"}};
    Observable<LanguageCode> languageChooserTarget{LanguageCode{"en"}};
    /// The provider, or the application that the text came from.
    Observable<QString> source{"Google"};
    Observable<HUDResultStyle> resultStyle{HUDResultStyle::word};
    Observable<bool> isKey{false};
    Observable<bool> isCopied{false};
    Observable<SpeechPlaybackState> speechState;
    /// Seconds until the automatic retry.
    Observable<std::optional<qint64>> retryCountdown;
    /// Each refused submit adds one.
    Observable<qreal> inputShakeCycles{0};

    std::function<void(const HUDViewAction&)> onAction = [](const HUDViewAction&) {};
    /// Not called when a new result fills the draft.
    std::function<void(const QString&)> onDraftChange;
    std::function<void(const HUDPhase&)> onPhaseChange;

    HUDPresentationSize presentationSize() const;
    std::optional<TranslationResult> result() const;
    /// The parts of speech that have a label, each once, without blank meanings.
    QList<PartOfSpeech> visiblePartsOfSpeech() const;
    std::optional<QString> phonetic() const;
    bool isSpeaking() const { return speechState().is<SpeechPlaybackState::Playing>(); }

    /// Sends the draft to be translated. An empty one shakes the field, and one that is too long fails.
    void submit(bool reduceMotion);
    void cancelShake() { inputShakeCycles = 0; }
    void setDirection(const QString& label) { direction = label; }
    void triggerCopyFeedback(Duration holdDuration);
    void cancelCopyFeedback();
    void cancelSpeaking() { speechState = SpeechPlaybackState::Idle{}; }

private:
    void stateAssigned(const HUDState& previous);
    void draftAssigned(const QString& previous);
    void shakeInput(bool reduceMotion);
    WordDetails wordDetails() const;
    HUDPresentationSize resultSize() const;

    Clock& m_clock;
    TaskSlot m_copyFeedbackTask;
    bool m_isSynchronizingDraft = false;
};

} // namespace quillory
