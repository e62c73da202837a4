/*
 * Exercises the state kept around a provider key: which keys are worth checking at all, and what
 * becomes of a running check when a newer one starts or the key is edited.
 */
#include "Translation/ProviderKeyValidationController.h"
#include "support/FakeKeyValidator.h"
#include "support/Testing.h"

namespace quillory {
namespace {

using State = ProviderKeyValidationState;

TEST(ProviderKeyValidationController, ChecksOnlyARealKeyOfAKeyedProvider)
{
    const auto validator = std::make_shared<FakeKeyValidator>();
    for (const auto& [provider, text] :
         {std::pair{ProviderID::deepl, ""}, {ProviderID::claude, " \n"}, {ProviderID::ollama, "key"}}) {
        ProviderKeyValidationController controller(provider, validator);
        controller.edit(text);
        EXPECT_FALSE(controller.validate());
        EXPECT_EQ(controller.state(), State::idle);
    }
}

TEST(ProviderKeyValidationController, DropsTheOutcomeOfASupersededCheck)
{
    const auto validator = std::make_shared<FakeKeyValidator>();
    validator->verdict.isHeld = true;
    ProviderKeyValidationController controller(ProviderID::openai, validator);
    controller.edit(" first");
    const auto first = controller.validate();
    drainEvents();
    // The first verdict is released but not yet delivered when the second check starts, so it
    // arrives late and has to be ignored. Without the drainEvents above, the validator might not
    // yet hold a verdict to release.
    validator->verdict.held.at(0).resume();
    const auto second = controller.validate();
    await(first->wait({}));
    drainEvents();
    EXPECT_EQ(controller.state(), State::validating);

    validator->verdict.held.at(1).fail(TranslationError::httpStatus(456));
    await(second->wait({}));
    EXPECT_EQ(controller.state(), State::failed);
    EXPECT_EQ(controller.failure(), TranslationError::httpStatus(456));
    EXPECT_EQ(validator->triedKeys, (QStringList{" first", " first"}));

    controller.edit("second");
    EXPECT_EQ(controller.state(), State::idle);
    EXPECT_FALSE(controller.failure());
    EXPECT_EQ(controller.maskedKey(), "••••cond");
}

} // namespace
} // namespace quillory
