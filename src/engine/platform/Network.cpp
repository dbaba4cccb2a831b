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

    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    /// A draft that was never kept goes, once nothing writes to it any longer.
    ~Job() {
        if (thread.joinable()) {
            thread.request_stop();
            thread.join();
        }
        std::error_code ignored;
        if (!draft.empty()) fs::remove_all(draft, ignored);
    }

    std::weak_ptr<Transfer> seenByGame;
    std::string folderToMount;
    /// A fetched bundle, or one that the cache kept, is mounted only once each of its levels has passed the check.
    /// That is work for the game's thread, one level a step so that the game keeps its pace.
    BundleCheck check;
    bool isKept = false;
    Bundle::Contents fetched;
    /// Where the thread has written a fetched bundle, which becomes `folderToMount` only once it has passed.
    fs::path draft;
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

void runApart(Job& job, Job::Work work) {
    job.thread = std::jthread([&job, work = std::move(work)](const std::stop_token& stop) {
        try {
            work(job, stop);
        } catch (const std::exception& error) {
            job.outcome.error = error.what();
        }
        job.isOver = true;
    });
}

/// A job over the network, which is over at once when the network cannot be used. It runs `work` unless that is empty.
Job& start(const std::shared_ptr<Transfer>& transfer, const std::string& address, Job::Work work,
           std::string folderToMount = {}) {
    Job& job = addJob(transfer, std::move(folderToMount));
    if (address.empty() || state().reachability == Reachability::None) {
        job.outcome.error = address.empty() ? "no address is set" : "the network is unreachable";
        job.isOver = true;
    } else if (work) {
        runApart(job, std::move(work));
    }
    return job;
}

TransferHandle start(const std::string& address, Job::Work work) {
    auto transfer = std::make_shared<Transfer>();
    start(transfer, address, std::move(work));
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

/// True once no level of a bundle is left to try. Only one level of all the bundles is tried in a step.
bool checkNextLevel(Job& job, bool& hasCheckedThisStep) {
    if (job.unchecked.empty() || !job.outcome.error.empty()) return true;
    if (std::exchange(hasCheckedThisStep, true)) return false;
    const auto [name, level] = std::move(job.unchecked.back());
    job.unchecked.pop_back();
    try {
        job.check(name, level);
    } catch (const std::exception& error) {
        job.outcome.error = concat("bad bundle: ", error.what());
    }
    return job.unchecked.empty() || !job.outcome.error.empty();
}

void setAside(const Job& job, Transfer& transfer) {
    std::error_code ignored;
    fs::remove_all(job.folderToMount, ignored);
    transfer.error = concat("the kept bundle is set aside: ", transfer.error);
    Console::error(transfer.error);
}

void finish(Job& job, Transfer& transfer) {
    transfer = job.outcome;
    transfer.isDone = true;
    if (!transfer.error.empty() && job.isKept) return setAside(job, transfer);
    if (transfer.error.empty() && !job.draft.empty()) {
        try {
            Bundle::keep(std::exchange(job.draft, {}), job.folderToMount);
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

TransferHandle downloadBundle(std::string url, int version, BundleCheck check) {
    const fs::path folder = cacheFolder() / fmt::format("{:016x}-{}", stableHash(url), version);
    auto transfer = std::make_shared<Transfer>();
    std::error_code absent;
    const bool isKept = fs::is_directory(folder, absent);
    if (isKept && state().mounted.contains(folder)) {
        addJob(transfer, folder).isOver = true;
        return transfer;
    }
    Job& job = isKept ? addJob(transfer, folder) : start(transfer, url, nullptr, folder);
    job.isKept = isKept;
    job.check =
        check ? std::move(check) : [](const std::string& name, const Json& level) { Levels::check(name, level); };
    if (job.isOver) return transfer;
    runApart(job, [url, folder, isKept](Job& job, const std::stop_token& stop) {
        job.fetched = isKept ? Bundle::read(folder) : Bundle::unpack(Http::get(url, stop, job.progress));
        for (const auto& [name, text] : job.fetched) job.unchecked.emplace_back(name, Json::parse(text).value());
        // Written here, since the disk may be slow, while the game checks the levels.
        if (!isKept) job.draft = Bundle::draft(job.fetched, folder);
    });
    return transfer;
}

void deliver() {
    bool hasCheckedThisStep = false;
    state().jobs.remove_if([&](Job& job) {
        const bool isOver = job.isOver;
        const std::shared_ptr<Transfer> transfer = job.seenByGame.lock();
        if (!transfer) {
            job.thread.request_stop();
        } else if (isOver) {
            if (!checkNextLevel(job, hasCheckedThisStep)) return false;
            finish(job, *transfer);
        } else {
            transfer->progress = job.progress;
        }
        return isOver;
    });
}

}  // namespace ember::Network
