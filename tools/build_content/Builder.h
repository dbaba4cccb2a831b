#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "build_content/Files.h"

namespace ember {

/// One file of the built content.
struct Product {
    /// Relative to the output folder.
    std::string file;
    /// A digest of all that it is made from; the same key means the same bytes.
    std::string key;
    std::function<std::string()> make;
    bool isWorthCaching = true;
};

std::string digest(std::string_view inputs);

/// Keeps a folder equal to a set of products, making only those whose key has changed.
class Builder {
public:
    /// `cache` is a folder of products by key that several checkouts may share; empty for none.
    Builder(fs::path output, fs::path cache);

    /// On every core. Reports each product that fails, and returns false if any did.
    bool build(const std::vector<Product>& products);
    /// Deletes what an earlier run made and this one was not asked for.
    void removeLeftovers();
    /// Rewrites the manifest only if something changed, so that its time stamp tells later steps when to run.
    void saveManifest() const;

private:
    bool isFresh(const Product& product) const;
    std::string fetchOrMake(const Product& product) const;

    fs::path output_;
    fs::path cache_;
    std::map<std::string, std::string> keyOfFile_;
    std::vector<std::string> wanted_;
};

}  // namespace ember
