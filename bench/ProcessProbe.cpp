// Starts a program and measures it as a user meets it:
//   process-probe [--window <title>] [--settle <ms>] [--idle <seconds>] [--breakdown]
//       -- <program> [args...]
// With --window: the time from the start of the process to the mapping of its top-level window
// of that title (on the X display of $DISPLAY, watched from the root window: this needs a display
// without a window manager, such as the tests' Xvfb). Without it: the time to the program's first
// line on standard output.
// Then, after a moment to settle (1 s unless given), the CPU time of all the process's threads
// over the idle period (10 s unless given), as a share of one core; then its peak resident
// memory. With --breakdown, the resident memory of its largest mappings. Finally the program is
// asked to end: its window is closed as a window manager closes it, or it gets SIGTERM.
// Prints one line of key=value pairs: mapped_ms or ready_ms, idle_cpu_percent,
// main_thread_idle_cpu_ms (what the main thread alone took over the idle period), peak_rss_kib,
// rss_kib (resident at the end of the idle period), exit_status.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

[[noreturn]] void Die(const std::string& message)
{
    std::fprintf(stderr, "process-probe: %s\n", message.c_str());
    std::exit(2);
}

struct Options
{
    std::optional<std::string> window;
    int idleSeconds = 10;
    int settleMilliseconds = 1000;
    bool breakdown = false;
    std::vector<char*> command;
};

Options Parse(int argc, char** argv)
{
    Options options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--") {
            ++i;
            break;
        }
        if (argument == "--window" && i + 1 < argc)
            options.window = argv[++i];
        else if (argument == "--idle" && i + 1 < argc)
            options.idleSeconds = std::atoi(argv[++i]);
        else if (argument == "--settle" && i + 1 < argc)
            options.settleMilliseconds = std::atoi(argv[++i]);
        else if (argument == "--breakdown")
            options.breakdown = true;
        else
            Die("unknown argument " + argument);
    }
    for (; i < argc; ++i)
        options.command.push_back(argv[i]);
    if (options.command.empty())
        Die("usage: process-probe [--window <title>] [--settle <ms>] [--idle <s>] [--breakdown] "
            "-- <program>");
    options.command.push_back(nullptr);
    return options;
}

// CPU time of one thread so far, from the scheduler's own accounting.
std::chrono::nanoseconds ThreadCpuTime(const std::filesystem::path& task)
{
    std::ifstream schedstat(task / "schedstat");
    long long onCpu = 0;
    schedstat >> onCpu;
    return std::chrono::nanoseconds(onCpu);
}

// CPU time of every thread of the process so far.
std::chrono::nanoseconds CpuTime(pid_t pid)
{
    std::chrono::nanoseconds total{0};
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error))
        total += ThreadCpuTime(task.path());
    return total;
}

long StatusKib(pid_t pid, const std::string& key)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(key + ":", 0) == 0)
            return std::atol(line.c_str() + key.size() + 1);
    }
    return -1;
}

// Resident memory by mapping: file-backed mappings by file, the rest by kind.
void PrintBreakdown(pid_t pid)
{
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    std::map<std::string, long> byMapping;
    std::string current;
    for (std::string line; std::getline(smaps, line);) {
        const auto firstSpace = line.find(' ');
        if (firstSpace != std::string::npos && line.find('-') < firstSpace && line[0] != ' ') {
            // "start-end perms offset dev inode [path]"
            std::istringstream fields(line);
            std::string range, perms, offset, device, inode, path;
            fields >> range >> perms >> offset >> device >> inode;
            std::getline(fields >> std::ws, path);
            current = path.empty() ? "[anonymous]" : path;
        } else if (line.rfind("Rss:", 0) == 0) {
            byMapping[current] += std::atol(line.c_str() + 4);
        }
    }
    std::vector<std::pair<long, std::string>> sorted;
    for (const auto& [name, kib] : byMapping)
        sorted.emplace_back(kib, name);
    std::sort(sorted.rbegin(), sorted.rend());
    for (std::size_t i = 0; i < sorted.size() && i < 12; ++i)
        std::printf("  %8ld KiB  %s\n", sorted[i].first, sorted[i].second.c_str());
}

std::string WindowName(Display* display, Window window)
{
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return {};
    std::string result = name;
    XFree(name);
    return result;
}

// What a window manager sends when the user closes a window.
void RequestClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

int WaitForExit(pid_t pid, std::chrono::milliseconds patience)
{
    const auto deadline = Clock::now() + patience;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = Parse(argc, argv);

    Display* display = nullptr;
    if (options.window) {
        display = XOpenDisplay(nullptr);
        if (!display)
            Die("no X display");
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
        XSync(display, False);
    }
    int output[2];
    if (pipe(output) != 0)
        Die("no pipe");

    const auto started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (display)
            close(ConnectionNumber(display));
        // A program with a window is watched through its window; one without tells through
        // its first line.
        if (!options.window)
            dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        execvp(options.command[0], options.command.data());
        std::perror("process-probe: exec");
        _exit(127);
    }
    close(output[1]);

    // Up to the window, or the first line.
    Window window = 0;
    const auto deadline = started + 20s;
    if (options.window) {
        while (!window) {
            if (Clock::now() > deadline)
                Die("no window titled \"" + *options.window + "\" within 20 s");
            pollfd ready{ConnectionNumber(display), POLLIN, 0};
            if (!XPending(display) && poll(&ready, 1, 100) <= 0)
                continue;
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify
                && WindowName(display, event.xmap.window) == *options.window)
                window = event.xmap.window;
        }
    } else {
        char byte = 0;
        while (read(output[0], &byte, 1) == 1 && byte != '\n') { }
    }
    const auto shown = Clock::now();
    // A window is mapped before its first frame is painted: the start-up ends a little later.
    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMilliseconds));

    // The main thread is the one whose id is the process's: in a Qt program, the GUI thread.
    const auto mainThread = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid);
    const auto cpuBefore = CpuTime(pid);
    const auto mainBefore = ThreadCpuTime(mainThread);
    const auto idleStart = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(options.idleSeconds));
    const auto cpuAfter = CpuTime(pid);
    const auto mainAfter = ThreadCpuTime(mainThread);
    const auto idle = Clock::now() - idleStart;
    const double cpuPercent = 100.0 * std::chrono::duration<double>(cpuAfter - cpuBefore).count()
        / std::chrono::duration<double>(idle).count();
    const long peakKib = StatusKib(pid, "VmHWM");
    const long residentKib = StatusKib(pid, "VmRSS");
    if (options.breakdown)
        PrintBreakdown(pid);

    if (window)
        RequestClose(display, window);
    else
        kill(pid, SIGTERM);
    const int exitStatus = WaitForExit(pid, 10s);

    std::printf("%s=%.1f idle_cpu_percent=%.3f main_thread_idle_cpu_ms=%.2f peak_rss_kib=%ld "
                "rss_kib=%ld exit_status=%d\n",
        options.window ? "mapped_ms" : "ready_ms", Milliseconds(shown - started), cpuPercent,
        Milliseconds(mainAfter - mainBefore), peakKib, residentKib, exitStatus);
    if (display)
        XCloseDisplay(display);
    return 0;
}
