// Writes one of the hostile project shapes for the benchmark's memory figures:
//   hostile_file SHAPE OUT BYTES   (SHAPE: claim, elements, attributes, nul, project-nul)

#include "hostile_files.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const auto shape = argc == 4 ? dwtest::HostileShapeNamed(argv[1]) : std::nullopt;
    if (!shape) {
        std::fprintf(stderr, "usage: hostile_file claim|elements|attributes|nul|project-nul OUT BYTES\n");
        return 2;
    }
    if (!dwtest::WriteHostileFile(argv[2], *shape, std::atoll(argv[3]))) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
