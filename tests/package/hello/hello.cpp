// The ten-line program of docs/using.md: a .NET StringBuilder driven from C++ through the installed package.
#include <cstdio>

#include <velorin/client.h>

int main() try {
    velorin::ClrHost host = velorin::LoadClrHost();
    automation::Dispatcher builder = host.CreateInstance("System.Text.StringBuilder");
    builder.Call("Append", "Hello from .NET, ");
    builder.Call("Append", 2026);
    std::printf("%s\n", builder.Call("ToString").ToString().c_str());
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
