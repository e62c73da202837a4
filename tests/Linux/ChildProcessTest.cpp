/*
 * Runs ordinary shell tools through ChildProcess and checks what the awaited result says of exit
 * code, output and errors, and that a stop request ends a grandchild as well as the child.
 */
#include "Linux/Desktop/ChildProcess.h"
#include "support/ScriptedCommand.h"
#include "support/Testing.h"

namespace quillory {
namespace {

TEST(ChildProcess, ReportsWhatTheProgramDid)
{
    // A million bytes, far more than a pipe holds by default: cat must have its output read while
    // input is still being written, and true exits without reading any.
    const QByteArray large = QByteArray("0123456789").repeated(100'000);
    const struct {
        ChildProcess child;
        std::optional<int> exitCode;
        QByteArray output;
    } cases[] = {
        {{"cat", {}, large}, 0, large},
        {{"true", {}, large}, 0, ""},
        {{"sh", {"-c", "printf %s \"$A$1\"; exit 3", "sh", "; $(b)"}, {}, {{"A", "a"}}}, 3, "a; $(b)"},
        {{"sh", {"-c", "printf half; kill -KILL $$"}}, std::nullopt, "half"},
        {{"no-such-program", {}, "input"}, std::nullopt, ""},
    };
    for (const auto& [child, exitCode, output] : cases) {
        SCOPED_TRACE((child.program + ' ' + child.arguments.join(' ')).toStdString());
        const ChildProcess::Result result = await(child.run({}));
        EXPECT_EQ(result.exitCode, exitCode);
        EXPECT_TRUE(result.output == output);
        EXPECT_EQ(result.errors.isEmpty(), exitCode.has_value());
    }
}

TEST(ChildProcess, CancellingEndsTheWholeGroup)
{
    const ScriptedCommand parent("parent", "sleep 100 & echo $! >\"$NOTES\"; wait");
    std::stop_source source;
    const Outcome run(ChildProcess{"parent"}.run(source.get_token()));
    // The notes hold the pid of the background sleep. Stopping before it runs would prove nothing
    // about the group.
    ASSERT_TRUE(waitUntil([&] { return !parent.notes().isEmpty() && isProcessAlive(parent.notes()); }));

    source.request_stop();
    EXPECT_TRUE(run.error<CancellationError>());
    EXPECT_TRUE(waitUntil([&] { return !isProcessAlive(parent.notes()); }));
}

} // namespace
} // namespace quillory
