// The toolkit's part as a library of its own: found beside the program (its build folder) or
// in GANGFLUR_TOOLKIT_DIR beside the program's bin folder (as installed), and loaded when a
// command line needs it.
#include "app/Toolkit.h"

#include <dlfcn.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/CommandLine.h"

namespace gangflur {

namespace {

constexpr const char* ToolkitFile = "gangflur-fenster.so";

// Where the library may be, beside the program first: the program's own file as the system
// has it, whatever name or link it was started by. Never the current folder, where anybody's
// file of that name might lie: without a place for the program, none.
std::vector<std::filesystem::path> ToolkitPlaces() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        // Without /proc (a chroot): the file the system started, as it was named to it.
        const char* started = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
        self = started != nullptr ? std::filesystem::canonical(started, error)
                                  : std::filesystem::path();
    }
    if (error || self.empty()) {
        return {};
    }
    const std::filesystem::path folder = self.parent_path();
    return {folder / ToolkitFile, folder / ".." / GANGFLUR_TOOLKIT_DIR / ToolkitFile};
}

// Whether the dynamic linker's error is memory's: the program's own start (C locale, before any
// other) gets its words untranslated; no library is mapped where address space runs out.
bool ShortOfMemory(const std::string& error) {
    return error.find("failed to map segment") != std::string::npos ||
           error.find("annot allocate memory") != std::string::npos;
}

} // namespace

int RunWithToolkit(int argc, char* argv[], const std::string& program) {
    const std::vector<std::filesystem::path> places = ToolkitPlaces();
    std::string reason;
    for (const std::filesystem::path& place : places) {
        if (::access(place.c_str(), F_OK) != 0) {
            continue;
        }
        // Loaded for the rest of the process: its windows and their toolkit live until the end.
        void* library = ::dlopen(place.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr) {
            const char* said = ::dlerror();
            const std::string error = said != nullptr ? said : "?";
            if (ShortOfMemory(error)) {
                std::fputs(ErrorLine(program, "Der Arbeitsspeicher reicht für diese Arbeit "
                                              "nicht; keine Datei wurde geschrieben.")
                               .c_str(),
                           stderr);
                return FailureExitCode;
            }
            reason = "ließ sich nicht laden: " + error;
            break;
        }
        using TEntry = int (*)(int, char*[]);
        auto* entry = reinterpret_cast<TEntry>(::dlsym(library, "gangflur_run_with_toolkit"));
        if (entry == nullptr) {
            reason = "gehört zu einer anderen Version von Gangflur";
            break;
        }
        return entry(argc, argv);
    }
    if (reason.empty() && places.empty()) {
        reason = "ist nicht zu finden: der Ort des Programms selbst ist unbekannt";
    } else if (reason.empty()) {
        reason = "fehlt (gesucht als " + places.front().string() + " und " +
                 places.back().lexically_normal().string() + ")";
    }
    std::fputs(ErrorLine(program, "Der Programmteil für Fenster und Arbeitsblätter, " +
                                      std::string(ToolkitFile) + ", " + reason +
                                      ". Bitte Gangflur neu installieren.")
                   .c_str(),
               stderr);
    return FailureExitCode;
}

} // namespace gangflur
