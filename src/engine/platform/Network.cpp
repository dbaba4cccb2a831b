#include "engine/platform/Network.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <list>
#include <set>
#include <thread>

#include "engine/base/Console.h"
#include "engine/base/PerGame.h"
#include "engine/base/Strings.h"
#include "engine/platform/Bundle.h"
#include "engine/platform/Disk.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/SystemTime.h"
#include "engine/scene/Content.h"
#include "engine/scene/Levels.h"

namespace ember::Network {
namespace fs = std::filesystem;
namespace {

/// One transfer and its thread. The game's copy is written only by `deliver`.
struct Job {
    /// Runs on the thread and fills `outcome`; throwing fails the transfer.
    using Work = std::function<void(Job& job, const std::stop_token& stop)>;

    std::weak_ptr<Transfer> seenByGame;
    std::string folderToMount;
    /// A fetched bundle, which enters the cache only once each of its levels has been built apart. That is work for
    /// the game's thread, one level a step so that the game keeps its pace.
    Bundle::Contents fetched;
    std::vector<std::pair<std::string, Json>> unchecked;
    Transfer outcome;
    std::atomic<double> progress = 0;
    std::atomic<bool> isOver = false;
    std::jthread thread;
};

struct State {
    ~State() {
        jobs.clear();
        std::error_code ignored;
        if (!temporaryCache.empty()) fs::remove_all(temporaryCache, ignored);
    }

    std::optional<Reachability> reachability;
    std::list<Job> jobs;
    std::set<std::string> mounted;
    /// Stands in for the save folder when there is none.
    fs::path temporaryCache;
};

State& state() {
    return perGame<State>();
}

bool hasRunningInterface() {
    ifaddrs* first = nullptr;
    if (::getifaddrs(&first) != 0) return false;
    bool isFound = false;
    for (const ifaddrs* at = first; at; at = at->ifa_next) {
        isFound |= (at->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    ::freeifaddrs(first);
    return isFound;
}

Job& addJob(const std::shared_ptr<Transfer>& transfer, std::string folderToMount) {
    Job& job = state().jobs.emplace_back();
    job.seenByGame = transfer;
    job.folderToMount = std::move(folderToMount);
    return job;
}

TransferHandle start(const std::string& address, Job::Work work, std::string folderToMount = {}) {
    auto transfer = std::make_shared<Transfer>();
    Job& job = addJob(transfer, std::move(folderToMount));
    if (address.empty() || state().reachability == Reachability::None) {
        job.outcome.error = address.empty() ? "no address is set" : "the network is unreachable";
        job.isOver = true;
        return transfer;
    }
    job.thread = std::jthread([&job, work = std::move(work)](const std::stop_token& stop) {
        try {
            work(job, stop);
        } catch (const std::exception& error) {
            job.outcome.error = error.what();
        }
        job.isOver = true;
    });
    return transfer;
}

/// FNV-1a, which unlike `std::hash` is the same in every build.
std::uint64_t stableHash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001b3;
    return hash;
}

fs::path cacheFolder() {
    if (!Files::saveFolder().empty()) return fs::path(Files::saveFolder()) / "bundles";
    fs::path& temporary = state().temporaryCache;
    if (temporary.empty()) temporary = Disk::makeUniqueFolder(fs::temp_directory_path() / "bundles-");
    return temporary;
}

/// True once no level of a fetched bundle is left to try.
bool checkNextLevel(Job& job) {
    if (job.unchecked.empty() || !job.outcome.error.empty()) return true;
    const auto [name, level] = std::move(job.unchecked.back());
    job.unchecked.pop_back();
    try {
        Levels::check(name, level);
    } catch (const std::exception& error) {
        job.outcome.error = concat("bad bundle: ", error.what());
    }
    return job.unchecked.empty() || !job.outcome.error.empty();
}

void finish(const Job& job, Transfer& transfer) {
    transfer = job.outcome;
    transfer.isDone = true;
    if (transfer.error.empty() && !job.fetched.empty()) {
        try {
            Bundle::install(job.fetched, job.folderToMount);
        } catch (const std::exception& error) {
            transfer.error = error.what();
        }
    }
    if (!transfer.error.empty()) return;
    transfer.progress = 1;
    if (!job.folderToMount.empty() && state().mounted.insert(job.folderToMount).second) {
        Content::mount(job.folderToMount);
    }
}

}  // namespace

Reachability reachability() {
    if (state().reachability) return *state().reachability;
    // A replay must not depend on the machine's cables.
    return SystemTime::isSimulated() || hasRunningInterface() ? Reachability::LocalNetwork : Reachability::None;
}

void setReachability(Reachability reachability) {
    state().reachability = reachability;
}

TransferHandle postForm(std::string url, Form form) {
    return start(url, [url, form = std::move(form)](Job& job, const std::stop_token& stop) {
        job.outcome.text = Http::post(url, form, stop);
    });
}

TransferHandle ping(std::string host) {
    return start(
        host, [host](Job& job, const std::stop_token& stop) { job.outcome.milliseconds = Http::connect(host, stop); });
}

TransferHandle downloadBundle(std::string url, int version) {
    const fs::path folder = cacheFolder() / fmt::format("{:016x}-{}", stableHash(url), version);
    if (std::error_code absent; fs::is_directory(folder, absent)) {
        auto transfer = std::make_shared<Transfer>();
        addJob(transfer, folder).isOver = true;
        return transfer;
    }
    const auto fetch = [url](Job& job, const std::stop_token& stop) {
        job.fetched = Bundle::unpack(Http::get(url, stop, job.progress));
        for (const auto& [name, text] : job.fetched) job.unchecked.emplace_back(name, Json::parse(text).value());
    };
    return start(url, fetch, folder);
}

void deliver() {
    state().jobs.remove_if([](Job& job) {
        const bool isOver = job.isOver;
        const std::shared_ptr<Transfer> transfer = job.seenByGame.lock();
        if (!transfer) {
            job.thread.request_stop();
        } else if (isOver) {
            if (!checkNextLevel(job)) return false;
            finish(job, *transfer);
        } else {
            transfer->progress = job.progress;
        }
        return isOver;
    });
}

}  // namespace ember::Network
