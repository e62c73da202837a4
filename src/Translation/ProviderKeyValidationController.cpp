/*
 * Holds the key being edited and runs checks of it. edit() and validate() both start with
 * cancel(), which stops the running check and clears its outcome, so what is shown belongs to the
 * current key. validate() returns a continuation that is resumed when the check ends or is
 * cancelled; check() does the work in m_task and stores the state and the failure.
 */
#include "Translation/ProviderKeyValidationController.h"

#include "Support/Unicode.h"

namespace quillory {

using State = ProviderKeyValidationState;

ProviderKeyValidationController::ProviderKeyValidationController(
    ProviderID provider, std::shared_ptr<ProviderKeyValidating> validator)
    : m_provider(provider)
    , m_validator(std::move(validator))
{}

void ProviderKeyValidationController::edit(const QString& text)
{
    cancel();
    m_key = text.isEmpty() ? std::nullopt : std::optional(ProviderAPIKey(text));
    m_maskedKey = m_key ? std::optional(m_key->masked()) : std::nullopt;
}

std::optional<Continuation<>> ProviderKeyValidationController::validate()
{
    cancel();
    if (!m_key || unicode::isBlank(m_key->value()) || !needsAPIKey(m_provider))
        return std::nullopt;

    // cancel() has just resumed the continuation of the check before, so this one needs its own.
    m_ended = {};
    // The key is copied, so the check doesn't depend on m_key, which an edit replaces.
    m_task.start([this, key = *m_key](std::stop_token stop) { return check(key, std::move(stop)); });
    m_state = State::validating;
    return m_ended;
}

void ProviderKeyValidationController::cancel()
{
    m_task.cancel();
    // A cancelled check throws before its own resume(), so whoever waits for it has to be woken
    // here.
    m_ended.resume();
    m_state = State::idle;
    m_failure = std::nullopt;
}

Task<> ProviderKeyValidationController::check(ProviderAPIKey key, std::stop_token stop)
{
    using Error = TranslationError;
    const auto validator = m_validator; // It must outlive a check that outlives this controller.
    State state = State::valid;
    std::optional<Error> failure;
    try {
        co_await validator->validate(std::move(key), m_provider, stop);
    } catch (const CancellationError&) {
        // Reached without a requested stop too, if the validator cancels by itself; that is no
        // verdict on the key.
        state = State::idle;
    } catch (const Error& error) {
        state = error.is<Error::InvalidAPIKey>() ? State::invalidKey : State::failed;
        // These carry a detail worth keeping. Other errors leave m_failure empty and show in the
        // state alone.
        if (error.is<Error::RateLimited, Error::HTTPStatus, Error::Offline, Error::Timeout>())
            failure = error;
    } catch (...) {
        state = State::failed;
    }
    // Must come before members are touched again: after a cancellation the controller may be gone,
    // or may have begun another check whose state this would overwrite.
    throwIfCancelled(stop);
    m_ended.resume();
    m_failure = failure;
    m_state = state;
}

} // namespace quillory
