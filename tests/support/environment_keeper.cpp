#include <cstdlib>
#include <map>
#include <string>

#include <gtest/gtest.h>

extern char** environ;

namespace {

std::map<std::string, std::string> Environment() {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string line = *entry;
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos)
            variables.emplace(line.substr(0, equals), line.substr(equals + 1));
    }
    return variables;
}

/// Puts back, after each test, the environment, which a test may change for the whole process: a test of the program
/// takes away the display and points the data folder at its own, and a test of the settings sets and takes secrets. So
/// a test that runs after it in the same process finds the environment as the process began.
class EnvironmentKeeper : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { _environment = Environment(); }

    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        for (const auto& [name, value] : Environment()) {
            if (!_environment.contains(name))
                unsetenv(name.c_str());
        }
        for (const auto& [name, value] : _environment)
            setenv(name.c_str(), value.c_str(), /*replace=*/1);
    }

    std::map<std::string, std::string> _environment;
};

const bool isKept = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new EnvironmentKeeper);
    return true;
}();

} // namespace
