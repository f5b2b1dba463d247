// The program's entry point.
#include <cstdio>
#include <cstring>

#include "features/settings_file.h"

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("quillmark %s\n", QM_VERSION);
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--print-settings") == 0) {
        std::fputs(qm::DefaultSettingsText().c_str(), stdout);
        return 0;
    }
    std::fprintf(stderr, "quillmark: the editor cannot start yet\n");
    return 1;
}
