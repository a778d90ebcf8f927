/*
 * Runs the connection probe and the remote settings against a loopback server that gives a chosen
 * status and body, or stays silent. Each test points the platform at that server, spawns a
 * component and steps frames until the probe or the log shows that its request has settled. Remote
 * settings go through a platform.toml in the data folder and end in static members of
 * RemoteConfig. Waits read the shared `logged`, so it is cleared before each of them.
 */
#include <fstream>

#include "game/core/RemoteConfig.h"
#include "game/services/ConnectionDetector.h"
#include "host/app/MakePlatform.h"
#include "host/services/SystemNetwork.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

namespace brumvale {
namespace {

using namespace std::chrono_literals;

// 1e30 does not fit an int and is expected to arrive as the largest one. ShowBanner is left out so
// that a missing key, read as false, differs from the built-in true.
constexpr auto kSettings = R"({"inGameAdTime": 90, "ShowSplashInter": true, "BoosterCounterForFree": 1e30})";

/// The machine that runs the tests may have no interface but the loopback one.
class LoopbackNetwork : public SystemNetwork {
public:
    using SystemNetwork::SystemNetwork;
    bool IsReachable() override { return true; }
};

class WebServices : public EngineFixture {
protected:
    // Silence is waited out in full, so it gets a short time-out; the long one leaves a slow
    // machine time to answer.
    static std::chrono::milliseconds TimeoutFor(int status) { return status == LoopbackServer::kNoAnswer ? 50ms : 20s; }

    bool HasLogged(std::string_view start) const {
        return std::ranges::any_of(logged, [&](const std::string& line) { return line.starts_with(start); });
    }

    /// Frames go on while a request is out; its time-out bounds the loop.
    void StepUntil(const std::function<bool()>& settled) {
        const auto giveUp = std::chrono::steady_clock::now() + 30s;
        while (!settled() && std::chrono::steady_clock::now() < giveUp) Step();
        // A failed ASSERT leaves only this helper, so the caller's checks still run.
        ASSERT_TRUE(settled());
    }

    void StartWithRemoteSettings(int status, const std::string& body) {
        const LoopbackServer server(status, body);
        std::ofstream(data.Path() / "platform.toml") << fmt::format(
            "remote_settings.url = '{}?token=hush'\nnetwork.timeout_ms = {}", server.Url(), TimeoutFor(status).count());
        Relaunch();
        platform.remoteSettings = MakePlatform(data.Path()).remoteSettings;
        // A settings line left from an earlier round would end the wait below at once.
        logged.clear();
        Spawn().Add<RemoteConfig>();
        // Awaited after bad answers too: the line marks the end of the request, not its success.
        StepUntil([&] { return HasLogged("ShowSplashInter : "); });
        EXPECT_THAT(logged, testing::Not(testing::Contains(testing::HasSubstr("hush"))));
    }
};

TEST_F(WebServices, TheProbeSucceedsOnAnyBodyAndFailsOnAnErrorStatusOrSilence) {
    for (const auto& [status, warning] :
         {std::pair{200, ""}, {503, "HTTP 503"}, {LoopbackServer::kNoAnswer, "Timeout was reached"}}) {
        const LoopbackServer server(status, "<not json");
        Relaunch();
        logged.clear();
        platform.network = std::make_unique<LoopbackNetwork>(TimeoutFor(status));
        platform.accounts.probePage = server.Url();
        const auto& probe = Spawn().Add<ConnectionDetector>();
        StepUntil([&] { return probe.Available() || !logged.empty(); });
        EXPECT_EQ(probe.Available(), status == 200);
        // For 200 the warning is empty, so the prefix alone matches and a failed request of
        // whatever kind breaks the check.
        EXPECT_EQ(HasLogged(std::string("Web Request Failed : ") + warning), status != 200);
    }
}

TEST_F(WebServices, FramesGoOnWhileAServerStaysSilent) {
    const LoopbackServer server(LoopbackServer::kNoAnswer, "");
    platform.network = std::make_unique<LoopbackNetwork>(20s);
    platform.accounts.probePage = server.Url();
    const auto& probe = Spawn().Add<ConnectionDetector>();
    Step(100);
    EXPECT_FALSE(probe.Available());
    EXPECT_THAT(logged, testing::IsEmpty());
}

TEST_F(WebServices, BadAnswersLeaveTheBuiltInValues) {
    // The 500 carries valid settings, so the status must count before the body; "[1]" is valid
    // JSON but no object.
    const std::vector<std::pair<int, std::string>> answers{
        {500, kSettings}, {LoopbackServer::kNoAnswer, ""},      {200, "<html>"},
        {200, "[1]"},     {200, R"({"inGameAdTime": "soon"})"},
    };
    for (const auto& [status, body] : answers) {
        SCOPED_TRACE(body);
        StartWithRemoteSettings(status, body);
        EXPECT_EQ(RemoteConfig::inGameAdTime, 180);
        EXPECT_TRUE(RemoteConfig::ShowBanner);
    }
}

TEST_F(WebServices, FetchedSettingsApplyWithMissingKeysOffAndServeLaterStarts) {
    // The order matters: the first answer is stored, and the two bad ones must fall back on it.
    for (const auto& [status, body] : {std::pair{200, kSettings}, {200, "<html>"}, {404, ""}}) {
        StartWithRemoteSettings(status, body);
        EXPECT_EQ(RemoteConfig::inGameAdTime, 90);
        EXPECT_TRUE(RemoteConfig::ShowSplashInter);
        EXPECT_FALSE(RemoteConfig::ShowBanner);
        EXPECT_EQ(RemoteConfig::BoosterTimerForFree, 0);
        EXPECT_EQ(RemoteConfig::BoosterCounterForFree, std::numeric_limits<int>::max());
    }
    Relaunch();
    EXPECT_EQ(RemoteConfig::inGameAdTime, 180);
}

}  // namespace
}  // namespace brumvale
