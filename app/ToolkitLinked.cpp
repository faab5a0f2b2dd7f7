// The toolkit's part linked into the program, as on Windows and in the browser.
#include "app/Toolkit.h"

namespace gangflur {

int RunWithToolkit(int argc, char* argv[], const std::string& /*program*/) {
    return gangflur_run_with_toolkit(argc, argv);
}

} // namespace gangflur
