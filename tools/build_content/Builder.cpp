/*
 * Brings an output folder up to date from a manifest that pairs each file with the key it was
 * built from. The constructor loads the manifest, `build` remakes what is stale on several
 * threads, and `removeLeftovers` deletes listed files that no `build` call named. Call
 * `removeLeftovers` after all builds, or it deletes files still wanted, and `saveManifest` last,
 * since `build` does not write the new keys to disk itself.
 */
#include "build_content/Builder.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>

namespace ember {
namespace {

constexpr const char* manifestName = ".manifest";

/// EMBERWING_JOBS, when it is a number, or else every core.
unsigned coresGranted() {
    const char* const jobs = std::getenv("EMBERWING_JOBS");
    unsigned count = 0;
    // Reads leading digits, so `8x` gives 8, while `0` or a word falls through to the core count,
    // which may be reported as 0 and is then raised to 1.
    if (jobs && std::from_chars(jobs, jobs + std::strlen(jobs), count).ec == std::errc() && count > 0) return count;
    return std::max(1U, std::thread::hardware_concurrency());
}

void onGrantedCores(const std::function<void()>& work) {
    // Each `jthread` joins when the vector is destroyed, so this returns after all work has ended
    // and callers may capture locals by reference.
    std::vector<std::jthread> workers(coresGranted());
    for (auto& worker : workers) worker = std::jthread(work);
}

}  // namespace

std::string digest(std::string_view inputs) {
    return std::to_string(std::hash<std::string_view>()(inputs));
}

Builder::Builder(fs::path output, fs::path cache) : output_(std::move(output)), cache_(std::move(cache)) {
    std::ifstream manifest(output_ / manifestName);
    // The key ends at the first space and the rest of the line is the file, so file names may hold
    // spaces. Without a manifest the map stays empty and everything is stale.
    for (std::string key, file; manifest >> key >> std::ws && std::getline(manifest, file);) keyOfFile_[file] = key;
}

bool Builder::build(const std::vector<Product>& products) {
    std::vector<const Product*> stale;
    for (const Product& product : products) {
        wanted_.push_back(product.file);
        if (isFresh(product)) continue;
        stale.push_back(&product);
        // `digest` gives digits alone, so this matches none of its keys, and a product that fails
        // is tried again next run.
        keyOfFile_[product.file] = "unbuilt";
    }
    if (stale.empty()) return true;
    // Were this run cut short, the old keys must not vouch for files that it has replaced.
    saveManifest();

    std::atomic<std::size_t> next = 0;
    std::atomic<bool> isSound = true;
    std::mutex manifestMutex;
    onGrantedCores([&] {
        for (std::size_t i = next++; i < stale.size(); i = next++) {
            const Product& product = *stale[i];
            try {
                // Made and written outside the lock, so that workers wait for each other only to
                // update the map.
                writeFile(output_ / product.file, fetchOrMake(product));
                const std::lock_guard lock(manifestMutex);
                keyOfFile_[product.file] = product.key;
            } catch (const std::exception& error) {
                std::fprintf(stderr, "%s: error: %s\n", product.file.c_str(), error.what());
                isSound = false;
            }
        }
    });
    return isSound;
}

void Builder::removeLeftovers() {
    std::ranges::sort(wanted_);
    std::erase_if(keyOfFile_, [this](const auto& entry) {
        if (std::ranges::binary_search(wanted_, entry.first)) return false;
        fs::remove(output_ / entry.first);
        return true;
    });
}

void Builder::saveManifest() const {
    std::string text;
    // The map is sorted by file, so equal contents give equal text and the comparison below holds.
    for (const auto& [file, key] : keyOfFile_) text += key + " " + file + "\n";
    const fs::path manifest = output_ / manifestName;
    if (!fs::exists(manifest) || readFile(manifest) != text) writeFile(manifest, text);
}

bool Builder::isFresh(const Product& product) const {
    const auto known = keyOfFile_.find(product.file);
    return known != keyOfFile_.end() && known->second == product.key && fs::exists(output_ / product.file);
}

std::string Builder::fetchOrMake(const Product& product) const {
    const bool usesCache = product.isWorthCaching && !cache_.empty();
    if (usesCache && fs::exists(cache_ / product.key)) return readFile(cache_ / product.key);
    std::string bytes = product.make();
    if (usesCache) writeFile(cache_ / product.key, bytes);
    return bytes;
}

}  // namespace ember
