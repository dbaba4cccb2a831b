// pack_bundle CONTENT FILE: packs the built levels that CONTENT/bundle.json lists, for a server to hand out.

#include <cstdio>
#include <cstdlib>

#include "engine/platform/Bundle.h"
#include "engine/platform/Disk.h"

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::fputs("usage: pack_bundle CONTENT FILE\n", stderr);
        return EXIT_FAILURE;
    }
    ember::Disk::write(std::filesystem::absolute(argv[2]), ember::Bundle::pack(ember::Bundle::collect(argv[1])));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "pack_bundle: %s\n", error.what());
    return EXIT_FAILURE;
}
