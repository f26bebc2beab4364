#pragma once

// Both benchmarks time fresh processes of themselves: this runs one and
// gives back what it wrote on its standard output.

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

struct ChildResult {
    int spawnError = 0;   // errno of a child that could not start
    bool ok = false;      // started and exited with 0
    std::string out;
};

// The benchmark's own program, to run again as a child, after making the
// offscreen platform the default for it. Empty when it cannot be found.
inline std::string selfForChildren()
{
    if (!std::getenv("QT_QPA_PLATFORM") || !*std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char self[4096];
    const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    return len > 0 ? std::string(self, size_t(len)) : std::string();
}

inline ChildResult runChild(std::vector<std::string> argv, char *const envp[])
{
    ChildResult r;
    int fds[2];
    if (pipe(fds) != 0) {
        r.spawnError = errno;
        return r;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<char *> args;
    for (std::string &a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    pid_t pid = 0;
    r.spawnError = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (r.spawnError != 0) {
        close(fds[0]);
        return r;
    }
    char buf[512];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0)
            r.out.append(buf, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

// A program of the build tree, by its path from the benchmark's own
// directory ("bench_screen", "../zanbalar"); empty when it is not there.
inline std::string besideSelf(const std::string &relative)
{
    char self[4096];
    const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    if (len <= 0)
        return {};
    std::string path(self, size_t(len));
    path = path.substr(0, path.rfind('/') + 1) + relative;
    return access(path.c_str(), X_OK) == 0 ? path : std::string();
}

// The lines bench_screen printed that start with `kind`, each as its
// key=value fields.
inline std::vector<std::map<std::string, double>> screenLines(const std::string &out, const std::string &kind)
{
    std::vector<std::map<std::string, double>> lines;
    size_t pos = 0;
    while (pos < out.size()) {
        size_t end = out.find('\n', pos);
        if (end == std::string::npos)
            end = out.size();
        const std::string line = out.substr(pos, end - pos);
        pos = end + 1;
        if (line.compare(0, kind.size() + 1, kind + ' ') != 0)
            continue;
        std::map<std::string, double> fields;
        size_t f = kind.size();
        while (f < line.size()) {
            const size_t next = std::min(line.find(' ', f + 1), line.size());
            const std::string field = line.substr(f + 1, next - f - 1);
            const size_t eq = field.find('=');
            if (eq != std::string::npos)
                fields[field.substr(0, eq)] = std::strtod(field.c_str() + eq + 1, nullptr);
            f = next;
        }
        lines.push_back(std::move(fields));
    }
    return lines;
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Runs taken in turn, a[i] beside b[i]: the median of their ratios, with a
// 95 % interval from resampling the pairs, and in how many a came first.
// On a shared machine the two medians drift together from run to run; the
// interval says whether a difference between them is more than that.
struct PairedRatio {
    double median = 0, low = 0, high = 0;
    int faster = 0, pairs = 0;
};

inline PairedRatio pairedRatio(const std::vector<double> &a, const std::vector<double> &b)
{
    PairedRatio r;
    std::vector<double> ratios;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (b[i] <= 0)
            continue;
        ratios.push_back(a[i] / b[i]);
        r.faster += a[i] < b[i];
    }
    r.pairs = int(ratios.size());
    if (ratios.empty())
        return r;
    r.median = median(ratios);
    std::mt19937 random(1);   // the same interval for the same runs
    std::uniform_int_distribution<size_t> pick(0, ratios.size() - 1);
    constexpr int draws = 2000, tail = draws / 40;   // 2.5 % at each end
    std::vector<double> medians, sample(ratios.size());
    for (int k = 0; k < draws; ++k) {
        for (double &x : sample)
            x = ratios[pick(random)];
        medians.push_back(median(sample));
    }
    std::sort(medians.begin(), medians.end());
    r.low = medians[tail];
    r.high = medians[draws - 1 - tail];
    return r;
}

} // namespace bench
