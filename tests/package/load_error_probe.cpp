// Calls velorin::LoadClrHost() once, in a process of its own, and reports how it ended, one fact a line:
//   caught: LoadError | DispatchError | other | nothing
//   what: <the exception's what()>
//   hresult: <hresult() in hex>
//   loader: <GetClrLibraryLastError's text after the call>
// The client tests run it with a loader made to fail (the host keeps its state for a process's life).
#include <cstdio>
#include <string>

#include <velorin/client.h>

namespace {

std::string LoaderText() {
    BSTR text = nullptr;
    GetClrLibraryLastError(&text);
    return automation::Bstr::Adopt(text).ToUtf8();
}

}  // namespace

int main() {
    try {
        velorin::ClrHost host = velorin::LoadClrHost();
        std::printf("caught: nothing\n");
    } catch (const velorin::LoadError& error) {
        std::printf("caught: LoadError\nwhat: %s\nhresult: %08X\n", error.what(),
                    static_cast<unsigned>(error.hresult()));
    } catch (const automation::DispatchError& error) {
        std::printf("caught: DispatchError\nwhat: %s\n", error.what());
    } catch (const std::exception& error) {
        std::printf("caught: other\nwhat: %s\n", error.what());
    }
    std::printf("loader: %s\n", LoaderText().c_str());
    return 0;
}
