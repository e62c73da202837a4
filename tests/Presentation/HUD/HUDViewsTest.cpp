/*
 * Drives the widgets with simulated keys, clicks and input method events, then checks what they
 * show, the actions they raise and the island's size. A test brings up a phase through the
 * fixture, finds buttons by name and changes the model to see the widgets follow. Layout and
 * animation need the event loop to run, hence the waits, while timed steps need the fixture's
 * manual clock to be advanced. The panel's frame and the island's outline are measured separately,
 * since the outline can move while the frame stays.
 */
#include "Presentation/HUD/HUDErrorText.h"
#include "support/HUDFixture.h"
#include "support/Testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

namespace quillory {
namespace {

using testing::ElementsAre;

struct HUDViews : testing::Test, HUDFixture {
    template <class Widget>
    QList<Widget*> shown() const
    {
        // findChildren also returns hidden widgets, which would spoil the counts and the button
        // lists.
        auto widgets = view.findChildren<Widget*>();
        widgets.removeIf([](const Widget* widget) { return !widget->isVisible(); });
        return widgets;
    }

    static QString nameOf(const QAbstractButton* button)
    {
        // A button without text is known by its accessible name.
        return button->text().isEmpty() ? button->accessibleName() : button->text();
    }

    /// Without the header's.
    QStringList buttons() const
    {
        QStringList names;
        for (const QAbstractButton* button : shown<QAbstractButton>().mid(1))
            names << nameOf(button);
        return names;
    }

    QAbstractButton& button(const QString& name) const
    {
        for (QAbstractButton* button : shown<QAbstractButton>()) {
            if (nameOf(button) == name)
                return *button;
        }
        // Throwing ends the test with the missing name in the message, and lets callers use the
        // reference without a check.
        throw std::runtime_error("no button " + name.toStdString());
    }

    // Null while the focus lies on something other than a text field.
    QTextEdit* editor() const { return qobject_cast<QTextEdit*>(view.focusWidget()); }
    QSizeF islandSize() const { return view.outline().boundingRect().size(); }
};

TEST_F(HUDViews, TheFieldSubmitsOnReturnAndGrowsToFiveLines)
{
    show(HUDPhase::Input{});
    ASSERT_TRUE(editor());
    QTest::keyClicks(editor(), "one");
    QTest::keyClick(editor(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(editor(), "two");
    // 132 holds one line and each further line adds 29. Five lines give 132 + 4 × 29 = 248, where
    // the growth stops even for the twenty lines below.
    EXPECT_EQ(displayGeometry.geometry()->frame.height(), 132 + 29);

    button("New line").click();
    QTest::keyClicks(editor(), "three");
    QTest::keyClick(editor(), Qt::Key_Enter);
    EXPECT_EQ(actions.back(), HUDViewAction::Submit{"one\ntwo\nthree"});

    hud.draft = QString("line\n").repeated(20);
    EXPECT_EQ(displayGeometry.geometry()->frame.height(), 248);
    hud.draft = QString();
    EXPECT_EQ(displayGeometry.geometry()->frame.height(), 132);
}

TEST_F(HUDViews, ACompositionIsNeitherSubmittedNorOverwritten)
{
    show(HUDPhase::Input{});
    QTest::keyClicks(editor(), "a");
    // sendEvent takes no ownership, so one event on the stack can be sent twice.
    QInputMethodEvent composing("にほ", {});
    QApplication::sendEvent(editor(), &composing);

    hud.draft = "replaced";
    // Letters still being composed are not part of the plain text, so only the a is there.
    EXPECT_EQ(editor()->toPlainText(), "a");
    QTest::keyClick(editor(), Qt::Key_Return);
    EXPECT_TRUE(actions.empty());

    QApplication::sendEvent(editor(), &composing);
    // Hiding has to drop the open composition, or the field would still refuse the empty draft.
    panelController.hide(false, false);
    hud.draft = QString();
    show(HUDPhase::Input{});
    EXPECT_EQ(editor()->toPlainText(), "");
}

TEST_F(HUDViews, APasteIsNotWaitedForYetKeepsItsPlaceAmongTheKeys)
{
    show(HUDPhase::Input{});
    // A decoy: the text has to come from the fixture's pasteboard, not from Qt's clipboard.
    QGuiApplication::clipboard()->setText("never read");
    pasteboard.text = "two\r\nlines";
    QTest::keyClicks(editor(), "old");
    editor()->selectAll();
    QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
    // The pasted text has not arrived yet, so these keys must queue behind it. It replaces the
    // selected "old", the "!" follows, and Return submits last.
    QTest::keyClicks(editor(), "!");
    QTest::keyClick(editor(), Qt::Key_Return);
    drainEvents();
    EXPECT_THAT(actions, ElementsAre(HUDViewAction::Submit{"two\nlines!"}));
}

TEST_F(HUDViews, TheHintsFollowThePhase)
{
    show(HUDPhase::Loading{});
    EXPECT_THAT(buttons(), ElementsAre("Cancel"));
    show(HUDPhase::Failure{HUDFailure::Translation{TranslationError::timeout()}});
    EXPECT_THAT(buttons(), ElementsAre("Retry", "Close"));
    show(HUDPhase::Failure{HUDFailure::PermissionRequired{SystemPermission::screenRecording}});
    button("Open system settings").click();
    EXPECT_EQ(actions.back(), HUDViewAction::OpenPermission{SystemPermission::screenRecording});

    showResult("good day", "добрый день");
    EXPECT_THAT(buttons(), ElementsAre("Copy", "Speak", "Close"));
    // Editing the source makes Translate appear, and the edited text is what it submits.
    QTest::keyClicks(editor(), "!");
    hud.isCopied = true;
    hud.speechState = SpeechPlaybackState::Playing{};
    EXPECT_THAT(buttons(), ElementsAre("Translate", "Copied", "Speaking", "Close"));
    button("Translate").click();
    EXPECT_EQ(actions.back(), HUDViewAction::Submit{"good day!"});
}

TEST_F(HUDViews, ALongResultScrollsByKeysWhicheverTextHasThem)
{
    // The bar's value is read right after each key, so it has to jump there rather than glide.
    appearance.reducesMotion = true;
    showResult("source", QString("A long translation. ").repeated(200));
    const QScrollBar* bar = view.findChild<QScrollArea*>()->verticalScrollBar();
    // The bar gets its range from the layout, and the keys need room to move in.
    ASSERT_TRUE(waitUntil([&] { return bar->maximum() > 1000; }));

    for (QTextEdit* text : shown<QTextEdit>()) {
        // The downward keys come first, as a bar at the top could not move up.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_PageUp}) {
            const int before = bar->value();
            QTest::keyClick(text, key);
            EXPECT_NE(bar->value(), before) << key;
        }
    }
    QTest::keyClick(shown<QTextEdit>().last(), Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClicks(editor(), "!");
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(HUDViews, OutsideTextIsNeverReadAsMarkup)
{
    const QString markup = "<b>a</b> &amp; <img src=x>";
    hud.source = markup;
    showResult(markup, markup, WordDetails{markup, {{"noun", {markup}}}});

    // The exact counts keep the loops from passing on an empty or partial list.
    ASSERT_EQ(shown<QTextEdit>().size(), 2);
    for (const QTextEdit* text : shown<QTextEdit>())
        EXPECT_EQ(text->toPlainText(), markup);
    ASSERT_EQ(shown<QLabel>().size(), 3);
    for (const QLabel* label : shown<QLabel>())
        EXPECT_TRUE(label->text().startsWith(markup) && label->textFormat() == Qt::PlainText);
}

TEST_F(HUDViews, TheChooserEditsPendingValuesAndRefusesAUselessPair)
{
    show(HUDPhase::Input{});
    hud.showsLanguageChooser = true;
    button("Apply").click();
    EXPECT_EQ(actions.back(), HUDViewAction::AutomaticLanguages{});

    button("Fixed").click();
    button("Swap Languages").click();
    QComboBox* source = shown<QComboBox>().value(0);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->currentText(), "English");
    // The first step up gives a pair that cannot be applied. The second gives automatic detection,
    // which can be applied but not swapped.
    QTest::keyClick(source, Qt::Key_Up);
    EXPECT_FALSE(button("Apply").isEnabled());
    QTest::keyClick(source, Qt::Key_Up);
    EXPECT_FALSE(button("Swap Languages").isEnabled());
    QTest::keyClick(source, Qt::Key_Return);
    EXPECT_EQ(actions.back(), (HUDViewAction::ApplyLanguages{LanguageCode::automatic(), {"ru"}}));

    button("Cancel").click();
    EXPECT_TRUE(editor() && editor()->isVisible());
    // Only Apply and the Return on the list raised actions; picking, swapping and cancelling raise
    // none.
    EXPECT_EQ(actions.size(), 2U);
}

TEST_F(HUDViews, TheIslandGrowsShrinksAndComesBack)
{
    // The outline is 24 wider than the frame's 480.
    const QSizeF full(480 + 24, 132);
    const auto reaches = [&](auto condition) { return waitUntil([&] { return condition(islandSize()); }); };
    const auto isFull = [&](QSizeF size) { return size == full; };

    show(HUDPhase::Input{});
    EXPECT_TRUE(reaches(isFull));
    hud.state = HUDState{HUDPhase::Retracting{}};
    clock.advance(220ms);
    EXPECT_TRUE(reaches([](QSizeF size) { return size.height() < 40; }));
    // Only the outline has shrunk; the panel's frame still has its full height.
    EXPECT_EQ(displayGeometry.geometry()->frame.height(), 132);

    show(HUDPhase::Input{});
    clock.advance(1s);
    EXPECT_TRUE(reaches(isFull));
}

TEST_F(HUDViews, AMotionPaintsTheTextThatItShowsOnlyOnce)
{
    struct PaintCounter : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            count += event->type() == QEvent::Paint;
            // False lets the event through, so counting does not suppress the painting.
            return false;
        }
    } paints;
    const auto settles = [&] {
        return waitUntil([&] {
            // Settled means that no change of size was seen for 100 ms.
            const QSizeF before = islandSize();
            return !waitUntil([&] { return islandSize() != before; }, 100ms);
        });
    };
    show(HUDPhase::Loading{});
    clock.advance(1s);
    ASSERT_TRUE(settles());

    showResult("source", "One line.");
    const QList<QTextEdit*> texts = shown<QTextEdit>();
    ASSERT_EQ(texts.size(), 2);
    // A text edit paints its content on its viewport, so the filter belongs there.
    texts.last()->viewport()->installEventFilter(&paints);
    const QSizeF before = islandSize();
    // A loaded machine can leave more than the settling pause between two frames, so the growth is waited
    // for before the pause.
    ASSERT_TRUE(waitUntil([&] { return islandSize().height() > before.height() + 20; }));
    ASSERT_TRUE(settles());
    EXPECT_LE(paints.count, 2) << "while the island grows";

    paints.count = 0;
    hud.state = HUDState{HUDPhase::Retracting{}};
    clock.advance(220ms);
    EXPECT_TRUE(waitUntil([&] { return islandSize().height() < 40; }));
    EXPECT_LE(paints.count, 1) << "while it retracts";
}

TEST_F(HUDViews, NothingIsPaintedOrMovedWhileItIsHidden)
{
    show(HUDPhase::Loading{});
    clock.advance(100ms);
    panelController.hide(true, false);
    hud.state = HUDState::hidden();
    hud.direction = "DE → RU";
    hud.isCopied = true;

    // Qt drives every animation from one timer, which it stops on a later turn.
    struct TimerCounter : QObject {
        int count = 0;
        bool eventFilter(QObject* object, QEvent* event) override
        {
            // The driver that Qt uses by default is a private class; inherits recognises it by the
            // name of its base class.
            count += event->type() == QEvent::Timer && object->inherits("QAnimationDriver");
            return false;
        }
    } ticks;
    drainEvents();
    // On the application the filter sees the events of every object in this thread. Draining first
    // gives the timer its chance to stop, so a later tick means that something still moves.
    qApp->installEventFilter(&ticks);
    EXPECT_FALSE(waitUntil([&] { return ticks.count > 0; }, 100ms));
}

TEST_F(HUDViews, EveryFailureHasItsOwnSentence)
{
    using Error = TranslationError;
    QList<HUDFailure> failures{HUDFailure::NoSelection{},
                               HUDFailure::NoTextRecognized{},
                               HUDFailure::OCRFailed{},
                               HUDFailure::ScreenCaptureFailed{},
                               HUDFailure::ProtectedSource{},
                               HUDFailure::PermissionRequired{SystemPermission::accessibility},
                               HUDFailure::PermissionRequired{SystemPermission::screenRecording}};
    // Errors that differ only in their status, or in the case of a provider's name, have to read
    // differently too.
    for (const Error& error :
         {Error::emptyInput(), Error::textTooLong(5000), Error::unsupportedLanguage({"xx"}),
          Error::invalidAPIKey(), Error::offline(), Error::timeout(), Error::rateLimited(3),
          Error::httpStatus(503), Error::httpStatus(-1200), Error::invalidResponse(), Error::emptyResponse(),
          Error::unavailableProvider("apple"), Error::unavailableProvider("Apple"),
          Error::localServerUnavailable(), Error::localModelMissing()})
        failures << HUDFailure::Translation{error};

    QSet<QString> sentences;
    for (const HUDFailure& failure : failures) {
        const QString sentence = HUDErrorText::message(failure, language);
        // A leading "hud." is a text key shown in place of its sentence, and a % is a placeholder
        // left unfilled.
        EXPECT_FALSE(sentence.startsWith("hud.") || sentence.contains('%')) << sentence.toStdString();
        sentences << sentence;
    }
    // A set drops duplicates, so 7 + 15 = 22 failures must leave 22 sentences.
    EXPECT_EQ(sentences.size(), failures.size());
}

} // namespace
} // namespace quillory
