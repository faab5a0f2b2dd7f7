// Fuzz target: the RTF reader, on any bytes. It must end, not crash, and give a document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <QGuiApplication>
#include <QTextDocument>

#include "platform/RtfReader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Fonts need a GUI application. It lives as long as the process: destroyed at exit, it
    // would outlive parts of Qt it needs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int arguments = 1;
    new QGuiApplication(arguments, *argv);
    (void)argc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QTextDocument document;
    gangflur::ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size), document);
    // Nothing read is more than was given: every character comes from at least one byte.
    if (document.characterCount() > static_cast<int>(size) + 1) {
        std::abort();
    }
    return 0;
}
