// Every test process gets a temporary folder of its own before main() runs, inherited by the
// programs it starts, so that whatever a test or a program it runs leaves there is removed with
// it and never meets what the tests running beside it make.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

struct PrivateTempDir {
    std::string path;

    PrivateTempDir()
    {
        const char *base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/otpusk-test-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        path = pattern;
        setenv("TMPDIR", path.c_str(), 1);
    }

    ~PrivateTempDir()
    {
        std::error_code ignored;
        if (!path.empty())
            std::filesystem::remove_all(path, ignored);
    }
};

const PrivateTempDir privateTempDir;

} // namespace
