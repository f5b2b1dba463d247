// Writes the scripts that scripts/play-compare.sh opens in both builds: the exchange tests' script
// of every element, and generated scripts of several lengths, each a .scr file in the directory
// named on the command line. Built against the first of the two revisions compared.
#include <cstdio>
#include <string>

#include "files/script_file.h"
#include "interchange/exchange_fixture.h"
#include "script_generator.h"
#include "shell/reset_state.h"

namespace {

bool WriteFile(const std::string& path, const std::string& text)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool written = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (f && std::fclose(f) != 0)
        written = false;
    if (!written)
        std::fprintf(stderr, "play-inputs: cannot write %s\n", path.c_str());
    return written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: play-inputs DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = true;

    qm::ResetAllState();
    qm::test::BuildEveryElementScript();
    qm::CommitEditLine();
    ok &= WriteFile(dir + "/every-element.scr", qm::WriteScriptText());

    struct Length {
        uint32_t pages, seed;
    };
    for (Length l : {Length{1, 3}, Length{9, 7}, Length{40, 11}, Length{150, 5}}) {
        qm::ResetAllState();
        qm::bench::GenerateScript(l.pages, l.seed);
        qm::CommitEditLine();
        ok &= WriteFile(dir + "/generated-" + std::to_string(l.pages) + ".scr", qm::WriteScriptText());
    }
    return ok ? 0 : 1;
}
