/*
 * Writes small settings files into the fixture's data folder and checks what is reported about
 * them. Clashing rows or keys must throw an error that names file and setting, while an unknown
 * setting is merely logged once the engine has relaunched on the new platform.
 */
#include <fstream>

#include "content/shop/SavedKeys.h"
#include "engine/Engine.h"
#include "host/app/MakePlatform.h"
#include "support/EngineFixture.h"

namespace brumvale {
namespace {

using testing::HasSubstr;

class TuningChecks : public EngineFixture {
protected:
    TuningFile Write(const char* name, std::string_view text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the next line reads it.
        std::ofstream(data.Path() / name) << text;
        return TuningFile(data.Path() / name);
    }
};

TEST_F(TuningChecks, TwoThingsThatWouldShareASavedRowOrKeyAreRefusedByFileAndKey) {
    const char* shop = "[areas]\ngate = { index = 0 }\nsofa = { index = 1 }\n[piles]\nlimit = 4\ncash = { index = 0 }";
    const char* stations = "[stations]\noven = { index = 100, key = \"Oven\" }\nsink = { index = 101, key = \"Sink\" }";
    const TuningFile good = Write("shop.toml", shop);
    // Areas and piles may both use index 0, as gate and cash do here.
    EXPECT_NO_THROW(CheckSavedKeys(good, Write("stations.toml", stations)));

    const std::pair<std::string, std::string> faults[] = {
        {"sink = { index = 1, key = \"Sink\" }",
         "stations.toml: stations.sink.index: expected a value of its own, "
         "not that of "},
        {"sink = { index = 101, key = \"Oven\" }", "stations.toml: stations.sink.key"},
    };
    for (const auto& [sink, message] : faults) {
        std::string text = stations;
        // Cuts from "sink" to the end, so sink must stay the last entry. Index 1 then clashes with
        // sofa in the other file, and the key "Oven" with the line above it.
        text.replace(text.find("sink"), std::string::npos, sink);
        EXPECT_THAT([&] { CheckSavedKeys(good, Write("stations.toml", text)); },
                    testing::ThrowsMessage<TuningError>(HasSubstr(message)));
    }
    EXPECT_THAT(
        [&] {
            // The added line falls under [piles], the last table of the text, where cash already
            // has index 0.
            CheckSavedKeys(Write("shop.toml", std::string(shop) + "\ntip = { index = 0 }"),
                           Write("stations.toml", stations));
        },
        testing::ThrowsMessage<TuningError>(HasSubstr("shop.toml: piles.tip.index")));
}

TEST_F(TuningChecks, AnUnknownSettingIsNamedInAWarningAtTheStart) {
    std::ofstream(data.Path() / "platform.toml") << "development_build = false\nspeed = 2\n[network]\nkid = 1\n";
    platform = MakePlatform(data.Path());
    Relaunch();
    Step(2);
    EXPECT_THAT(logged, testing::UnorderedElementsAre(HasSubstr("platform.toml: speed is not a setting"),
                                                      HasSubstr("platform.toml: network.kid is not a setting")));
}

}  // namespace
}  // namespace brumvale
