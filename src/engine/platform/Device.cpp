/*
 * Draws its answers from three places: kernel calls, the Android side, and an id stored through
 * `Files`. Only the id is written anywhere, so it lives in whichever store `Files` has open when
 * it is asked for.
 */
#include "engine/platform/Device.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <random>

#include "engine/base/Console.h"
#include "engine/base/Strings.h"
#include "engine/platform/Android.h"
#include "engine/platform/Files.h"

namespace ember::Device {
namespace {

const AndroidSide& androidSide() {
    if (!Android::side()) fail("there is no Android side");
    return *Android::side();
}

}  // namespace

std::string uniqueId() {
    constexpr const char* file = "device-id";
    constexpr std::size_t length = 32;

    std::string id = Files::read(file).value_or("");
    // An id that is missing, cut short or written in capitals fails here and is replaced by a new
    // one.
    if (id.size() == length && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;
    // Not from the game's stream: equal seeds must not give two players one id.
    std::random_device entropy;
    // Each call gives 32 bits, padded to eight digits, so four of them fill `length`.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    Files::write(file, id);
    return id;
}

std::string model() {
    utsname system{};
    ::uname(&system);
    return concat(system.sysname, " ", system.machine);
}

int memoryMegabytes() {
    constexpr long bytesPerMegabyte = 1L << 20;
    // For example, 2097152 pages of 4096 bytes make 8192.
    return static_cast<int>(::sysconf(_SC_PHYS_PAGES) * ::sysconf(_SC_PAGESIZE) / bytesPerMegabyte);
}

std::string country() {
    return Android::side() ? Android::side()->country() : "";
}

int versionCode() {
    return androidSide().versionCode();
}

std::string phoneId() {
    return androidSide().phoneId();
}

}  // namespace ember::Device
