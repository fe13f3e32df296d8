/*
 * Reads what a desktop system tells about itself. `ReadFacts` gathers the system, machine, memory
 * and language, with a substitute where a source stays silent. `CurrentReachability` looks through
 * the network interfaces afresh at each call. It sends nothing, so its answer means that a network
 * is attached, not that any server can be reached.
 */
#include "engine/platform/private/desktop.hpp"

#include <fstream>
#include <map>

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

namespace Engine::Desktop {
namespace {

std::string LanguageName(std::string_view code) {
    static const std::map<std::string_view, const char*> Names{
        {"ar", "Arabic"},  {"bg", "Bulgarian"},  {"ca", "Catalan"},  {"cs", "Czech"},     {"da", "Danish"},
        {"de", "German"},  {"el", "Greek"},      {"en", "English"},  {"es", "Spanish"},   {"fi", "Finnish"},
        {"fr", "French"},  {"he", "Hebrew"},     {"hi", "Hindi"},    {"hu", "Hungarian"}, {"id", "Indonesian"},
        {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},   {"nb", "Norwegian"}, {"nl", "Dutch"},
        {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"},   {"sk", "Slovak"},
        {"sv", "Swedish"}, {"th", "Thai"},       {"tr", "Turkish"},  {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
        {"zh", "Chinese"}};
    const auto name = Names.find(code);
    return name == Names.end() ? "Unknown" : name->second;
}

/// Leaves the defaults where the player has chosen no language.
void ReadLocale(Device::Facts& facts) {
    // SDL lists the locales in order of preference, and only the first is used. The list is a
    // single allocation, so one `SDL_free` releases it.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale{SDL_GetPreferredLocales(), &SDL_free};
    // Language codes are lowercase, so a name such as "C" is not taken for a language.
    if (!locale || !locale->language || !SDL_islower(locale->language[0]))
        return;
    facts.language = LanguageName(locale->language);
    // "pt" with "BR" gives "pt-BR"; without a country it stays "pt".
    facts.locale = locale->country ? fmt::format("{}-{}", locale->language, locale->country) : locale->language;
}

bool LeadsOutside(const ifaddrs& interface) {
    // An interface may come without an address, so the pointer is tested before the family is
    // read. Entries of other families, such as link-layer ones, do not count.
    const bool hasAddress =
        interface.ifa_addr && (interface.ifa_addr->sa_family == AF_INET || interface.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (interface.ifa_flags & IFF_RUNNING) && !(interface.ifa_flags & IFF_LOOPBACK);
}

} // namespace

Device::Facts ReadFacts() {
    // Zeroed, so that the names read as empty text should `uname` fail.
    utsname system{};
    uname(&system);
    Device::Facts facts{.operatingSystem = fmt::format("{} {}", system.sysname, system.release),
                        .memoryMegabytes = SDL_GetSystemRAM(),
                        .processorCount = SDL_GetCPUCount()};
    std::getline(std::ifstream{"/sys/class/dmi/id/product_name"}, facts.model);
    // The product name may be missing or unreadable, which leaves the model empty; it then
    // becomes, for example, "Desktop x86_64".
    if (facts.model.empty())
        facts.model = fmt::format("Desktop {}", system.machine);
    ReadLocale(facts);
    return facts;
}

Network::Reachability CurrentReachability() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return Network::Reachability::NotReachable;
    // Owns the list from here on, so the return from inside the loop frees it too.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner{first, &freeifaddrs};
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        // One suitable interface is enough. Its type is not examined, so a mobile connection also
        // counts as `LocalArea`.
        if (LeadsOutside(*interface))
            return Network::Reachability::LocalArea;
    }
    return Network::Reachability::NotReachable;
}

} // namespace Engine::Desktop
