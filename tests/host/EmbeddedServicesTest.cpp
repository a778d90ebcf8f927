/*
 * Checks the services that MakePlatform builds from platform.toml in the data folder, and how the
 * game uses them: bad settings raise an error, analytics files stay bounded, and a review needs a
 * usable ticket.
 */
#include <fstream>

#include "engine/storage/TuningFile.h"
#include "game/meta/InAppReview.h"
#include "host/app/MakePlatform.h"
#include "host/services/JsonLines.h"
#include "support/EngineFixture.h"

namespace brumvale {
namespace {

using EmbeddedServices = EngineFixture;

TEST_F(EmbeddedServices, BadSettingsAreRefusedByKey) {
    for (const std::string line :
         {"network.kind = 'pigeon'", "ads.rewarded_units = ['one']", "store.page = 'file:///bin/sh'"}) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is read, and opening it again drops the previous line.
        std::ofstream(data.Path() / "platform.toml") << line;
        // The message must contain the text before the first space, such as network.kind.
        EXPECT_THAT([&] { MakePlatform(data.Path()); },
                    testing::ThrowsMessage<TuningError>(testing::HasSubstr(line.substr(0, line.find(' ')))));
    }
}

TEST_F(EmbeddedServices, TheAnalyticsFilesStayBoundedAndCanBeSwitchedOff) {
    const std::string name(1000, 'x');
    platform.analytics->EnableCollection();
    // Counts only the names, so at least four times the limit is written, enough to fill the file
    // repeatedly.
    for (std::uintmax_t sent = 0; sent < 4 * JsonLines::kMaxBytes; sent += name.size()) platform.analytics->Send(name);
    const auto file = data.Path() / "analytics.jsonl";
    EXPECT_LT(std::filesystem::file_size(file), JsonLines::kMaxBytes + 2 * name.size());
    EXPECT_LT(std::filesystem::file_size(file.string() + ".old"), JsonLines::kMaxBytes + 2 * name.size());

    // Removed first, so that a file found at the end could only come from the service that is
    // switched off.
    std::filesystem::remove(file);
    std::ofstream(data.Path() / "platform.toml") << "analytics.enabled = false";
    const auto off = MakePlatform(data.Path()).analytics;
    off->EnableCollection();
    off->Send(name);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(EmbeddedServices, AReviewIsLaunchedOnlyWithAGoodTicket) {
    struct Store : Review {
        Pending<ReviewTicket> RequestTicket() override {
            // An empty ticket means the store has not answered yet.
            return [this] { return ticket; };
        }
        Pending<bool> Launch(const ReviewTicket& given) override {
            launched.push_back(given.id);
            return Ready(true);
        }
        std::optional<ReviewTicket> ticket;
        std::vector<int> launched;
    };
    auto& store = Install<Store>(platform.review);
    Spawn().Add<InAppReview>();
    for (const ReviewTicket& ticket : {ReviewTicket{"no store", 1}, ReviewTicket{"", 2}}) {
        store.ticket.reset();
        InAppReview::instance->ShowReview();
        // The second call comes while the first request is still open, and must not lead to a
        // second launch.
        InAppReview::instance->ShowReview();
        Step();
        store.ticket = ticket;
        Step();
    }
    EXPECT_THAT(store.launched, testing::ElementsAre(2));
}

}  // namespace
}  // namespace brumvale
