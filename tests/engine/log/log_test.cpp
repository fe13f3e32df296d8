#include "engine/log/log.hpp"
#include "support/world.hpp"

#include <fmt/format.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

/// A slash, a space, a quote, a backslash, a plus and a letter beyond ASCII: each is written otherwise in some form.
constexpr auto Secret = R"(Pa+s/w "d\é)";

TEST(LogMasks, HideASecretInEveryFormThatAReplyMayRepeatItIn) {
    World world;
    Log::Mask(Secret);
    const std::pair<const char*, const char*> forms[] = {
        {"as it is", Secret},
        {"percent-encoded", "Pa%2Bs%2Fw%20%22d%5C%C3%A9"},
        {"in lower-case hex", "Pa%2bs%2fw%20%22d%5c%c3%a9"},
        {"with + for a space", "Pa%2Bs%2Fw+%22d%5C%C3%A9"},
        {"in JSON", R"(Pa+s/w \"d\\é)"},
        {"in JSON with escaped slashes", R"(Pa+s\/w \"d\\é)"},
        {"in \\u escapes", R"(\u0050\u0061\u002B\u0073\u002F\u0077\u0020\u0022\u0064\u005C\u00E9)"},
        {"in a mix", R"(Pa\u002bs\/w+%22d\\\u00e9)"},
    };
    for (const auto& [name, form] : forms) {
        Log::Error(fmt::format("secretKey={}&gameId=1, then {}.", form, form));
        EXPECT_EQ(world.Logged(Log::Channel::Error).back(), "secretKey=***&gameId=1, then ***.") << name;
    }
    // Nothing of an escape at the end is left behind.
    Log::Mask(R"(Tail\)");
    Log::Error(R"({"key":"Tail\\"}, {"key":"Tail\u005c"})");
    EXPECT_EQ(world.Logged(Log::Channel::Error).back(), R"({"key":"***"}, {"key":"***"})");
    Log::Info(R"(Near misses stay: Pa+s/w "d\e, Pa s/w "d\é and Pa%2Bs%2F)");
    Log::Warning(Secret);
    world.ExpectExceptions(1);
    Log::Exception(std::runtime_error{Secret});
    EXPECT_THAT(world.Logged(Log::Channel::Info),
                ElementsAre(R"(Near misses stay: Pa+s/w "d\e, Pa s/w "d\é and Pa%2Bs%2F)"));
    EXPECT_THAT(world.Logged(Log::Channel::Warning), ElementsAre("***"));
    EXPECT_THAT(world.Logged(Log::Channel::Exception), ElementsAre("***"));
}

TEST(LogMasks, NeitherAnEmptySecretNorARunOfEscapesHoldsUpTheLog) {
    const World world;
    Log::Mask("");
    // Each backslash of the line might begin an escape: searched way by way, the line would take years.
    Log::Mask(std::string(24, '\\') + "Z");
    const std::string line = "Nothing here is hidden: " + std::string(47, '\\') + "x";
    Log::Info(line);
    EXPECT_THAT(world.Logged(Log::Channel::Info), ElementsAre(line));
}

TEST(LogMasks, EndWithTheRun) {
    {
        const World world;
        Log::Mask("ForThisRunOnly");
    }
    const World world;
    Log::Info("ForThisRunOnly");
    EXPECT_THAT(world.Logged(Log::Channel::Info), ElementsAre("ForThisRunOnly"));
}

} // namespace
