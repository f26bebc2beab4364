// Screen harness: times a program's windows from outside its process, at the
// X server's pixels, on a display with no window manager (Xvfb).
//
//   DISPLAY=:N bench_screen [options] -- PROGRAM [ARGS...]
//
// Paints the root window a colour no window uses, starts PROGRAM, and for
// its first top-level window and every window a --click opens, polls the
// window's area of the screen (XShmGetImage, about every millisecond) until
// it has been still for the quiet time, then prints one line:
//
//   start map=MS first=MS final=MS frames=N geometry=WxH+X+Y   from the fork
//   step  ...        a window opened by a --click before the last one
//   open  ...        the window the last --click opened, from that click
//   again ...        the same, opened again after a close (--repeat)
//
//   map    the window mapped (its MapNotify read)
//   first  its first full frame: the first capture in which every pixel
//          that differs between the screen before (before the fork or the
//          click) and the settled final look differs from the screen before,
//          so no part of the window still shows what was under it
//   final  its final look: the capture from which on the area stayed equal
//          to the settled final image
//   frames distinct captures of its area from the map on
//
// A time is when the capture that first showed it returned (late by at most
// one capture and one poll interval). A window is the program's own when its
// _NET_WM_PID is PROGRAM's process; override-redirect windows are passed by.
//
// Options:
//   --click X,Y   click (XTest: pointer moved there, left button pressed and
//                 released) at X,Y pixels from the client origin of the
//                 newest window (XTranslateCoordinates), once it has settled;
//                 the click must open a window. Repeatable: each click is
//                 made in the window the one before opened.
//   --after MS    the next --click MS ms after the newest window's first
//                 capture with no pixel left equal to the screen before,
//                 settled or not (for the start window the root's colour, so
//                 exactly its first full frame), or once settled when no
//                 such capture comes; its own line then gives first and
//                 final as -1 when it had not settled by the click
//   --repeat N    then N times: close the window the last click opened
//                 (WM_DELETE_WINDOW, as a window manager would), wait for the
//                 screen to settle, make the last click again (and the clicks
//                 before it from the deepest window still shown, when the
//                 window it is made in closed itself)
//   --quiet MS    still for this long is settled (default 300)
//   --save PREFIX each measured window's final look as PREFIX-K.ppm, K = 0, 1..
//
// Exit status 0 when every window was measured; the program is ended
// (SIGTERM, then SIGKILL) either way. Pin it with the program and the X
// server: taskset -c A-B bench_screen ... (the program inherits it).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <cmath>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>
#include <sys/ipc.h>
#include <sys/prctl.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr unsigned long sentinel = 0x01FE02;   // the root's colour: in no window
constexpr double mapTimeoutMs = 10000, settleTimeoutMs = 10000;

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

void sleepMs(double ms)
{
    timespec ts{time_t(ms / 1000), long(std::fmod(ms, 1000.0) * 1e6)};
    nanosleep(&ts, nullptr);
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

using Pixels = std::vector<uint32_t>;   // 0x00RRGGBB, row after row

class Server
{
public:
    bool open()
    {
        // A window gone between its event and a request about it is no
        // error here: the request just fails.
        XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
        for (int i = 0; i < 20 && !m_dpy; ++i)   // a busy server may turn a connection away
            if (!(m_dpy = XOpenDisplay(nullptr)))
                sleepMs(50);
        if (!m_dpy) {
            std::fprintf(stderr, "bench_screen: cannot open display %s\n", std::getenv("DISPLAY"));
            return false;
        }
        int ev, err, major, minor;
        if (!XTestQueryExtension(m_dpy, &ev, &err, &major, &minor)) {
            std::fprintf(stderr, "bench_screen: the X server has no XTest\n");
            return false;
        }
        m_shm = XShmQueryExtension(m_dpy);
        m_root = DefaultRootWindow(m_dpy);
        m_width = DisplayWidth(m_dpy, DefaultScreen(m_dpy));
        m_height = DisplayHeight(m_dpy, DefaultScreen(m_dpy));
        m_pidAtom = XInternAtom(m_dpy, "_NET_WM_PID", False);
        m_protocols = XInternAtom(m_dpy, "WM_PROTOCOLS", False);
        m_delete = XInternAtom(m_dpy, "WM_DELETE_WINDOW", False);
        XSelectInput(m_dpy, m_root, SubstructureNotifyMask);
        XSetWindowBackground(m_dpy, m_root, sentinel);
        XClearWindow(m_dpy, m_root);
        // The pointer in a corner, over no window.
        XTestFakeMotionEvent(m_dpy, -1, m_width - 1, m_height - 1, 0);
        XSync(m_dpy, False);
        return true;
    }
    ~Server()
    {
        freeImage();
        if (m_dpy)
            XCloseDisplay(m_dpy);
    }

    Display *dpy() const { return m_dpy; }
    Rect whole() const { return {0, 0, m_width, m_height}; }

    Rect clip(Rect r) const
    {
        const int x1 = std::max(r.x, 0), y1 = std::max(r.y, 0);
        const int x2 = std::min(r.x + r.w, m_width), y2 = std::min(r.y + r.h, m_height);
        return {x1, y1, std::max(x2 - x1, 0), std::max(y2 - y1, 0)};
    }

    // The screen's pixels in r (clipped to the screen).
    bool capture(Rect r, Pixels &out)
    {
        r = clip(r);
        if (r.w == 0 || r.h == 0)
            return false;
        XImage *img = nullptr;
        if (m_shm) {
            if (!m_image || m_image->width != r.w || m_image->height != r.h)
                makeImage(r.w, r.h);
            if (m_image && XShmGetImage(m_dpy, m_root, m_image, r.x, r.y, AllPlanes))
                img = m_image;
        }
        XImage *own = nullptr;
        if (!img)
            img = own = XGetImage(m_dpy, m_root, r.x, r.y, unsigned(r.w), unsigned(r.h), AllPlanes, ZPixmap);
        if (!img)
            return false;
        out.resize(size_t(r.w) * size_t(r.h));
        if (img->bits_per_pixel == 32) {
            for (int y = 0; y < r.h; ++y) {
                const auto *row = reinterpret_cast<const uint32_t *>(img->data + size_t(y) * size_t(img->bytes_per_line));
                uint32_t *dst = out.data() + size_t(y) * size_t(r.w);
                for (int x = 0; x < r.w; ++x)
                    dst[x] = row[x] & 0xFFFFFF;
            }
        } else {
            for (int y = 0; y < r.h; ++y)
                for (int x = 0; x < r.w; ++x)
                    out[size_t(y) * size_t(r.w) + size_t(x)] = uint32_t(XGetPixel(img, x, y)) & 0xFFFFFF;
        }
        if (own)
            XDestroyImage(own);
        return true;
    }

    // Window geometry in root coordinates.
    bool geometry(Window w, Rect &r)
    {
        XWindowAttributes a;
        if (!XGetWindowAttributes(m_dpy, w, &a))
            return false;
        Window child;
        XTranslateCoordinates(m_dpy, w, m_root, 0, 0, &r.x, &r.y, &child);
        r.w = a.width;
        r.h = a.height;
        return true;
    }

    long pidOf(Window w)
    {
        Atom type;
        int format;
        unsigned long n, after;
        unsigned char *data = nullptr;
        long pid = -1;
        if (XGetWindowProperty(m_dpy, w, m_pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data)
                == Success
            && data && n == 1 && format == 32)
            pid = long(*reinterpret_cast<unsigned long *>(data));
        if (data)
            XFree(data);
        return pid;
    }

    void click(int x, int y)
    {
        XTestFakeMotionEvent(m_dpy, -1, x, y, 0);
        XTestFakeButtonEvent(m_dpy, 1, True, 0);
        XTestFakeButtonEvent(m_dpy, 1, False, 0);
        XFlush(m_dpy);
    }

    bool viewable(Window w)
    {
        XWindowAttributes a;
        return XGetWindowAttributes(m_dpy, w, &a) && a.map_state == IsViewable;
    }

    void askToClose(Window w)
    {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = m_protocols;
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(m_delete);
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_dpy, w, False, NoEventMask, &e);
        XFlush(m_dpy);
    }

private:
    void makeImage(int w, int h)
    {
        freeImage();
        const int scr = DefaultScreen(m_dpy);
        m_image = XShmCreateImage(m_dpy, DefaultVisual(m_dpy, scr), unsigned(DefaultDepth(m_dpy, scr)), ZPixmap,
                                  nullptr, &m_info, unsigned(w), unsigned(h));
        if (!m_image)
            return;
        m_info.shmid = shmget(IPC_PRIVATE, size_t(m_image->bytes_per_line) * size_t(h), IPC_CREAT | 0600);
        m_info.shmaddr = m_image->data = static_cast<char *>(shmat(m_info.shmid, nullptr, 0));
        m_info.readOnly = False;
        XShmAttach(m_dpy, &m_info);
        XSync(m_dpy, False);
        shmctl(m_info.shmid, IPC_RMID, nullptr);
    }
    void freeImage()
    {
        if (!m_image)
            return;
        XShmDetach(m_dpy, &m_info);
        XDestroyImage(m_image);
        shmdt(m_info.shmaddr);
        m_image = nullptr;
    }

    Display *m_dpy = nullptr;
    Window m_root = 0;
    int m_width = 0, m_height = 0;
    bool m_shm = false;
    XImage *m_image = nullptr;
    XShmSegmentInfo m_info{};
    Atom m_pidAtom = 0, m_protocols = 0, m_delete = 0;
};

struct Frame {
    double t;
    Pixels px;
};

struct Measured {
    Window window = 0;
    Rect rect;
    double map = -1, first = -1, final = -1;
    size_t frames = 0;
    Pixels finalImage;
};

struct Click {
    int x, y;
    double after = -1;   // ms after the window's first frame; -1: once settled
};

class Harness
{
public:
    Harness(Server &s, pid_t pid, double quiet) : m_s(s), m_pid(pid), m_quiet(quiet) {}

    // Waits for a new top-level window of the program, then polls it. With
    // clickAfter >= 0, returns that long after its first capture with no
    // pixel left as before.
    bool measure(double t0, const Pixels &before, double clickAfter, Measured &m)
    {
        if (!waitForMap(t0, m))
            return false;
        std::vector<Frame> frames;
        Pixels cur;
        double liveFirst = -1, lastChange = nowMs();
        const double start = lastChange;
        const Rect screen = m_s.whole();
        for (;;) {
            drainEvents();
            if (!m_s.capture(m.rect, cur))
                return false;
            const double t = nowMs();
            if (frames.empty() || cur != frames.back().px) {
                frames.push_back({t - t0, cur});
                lastChange = t;
                if (liveFirst < 0 && noPixelAsBefore(cur, before, m.rect, screen))
                    liveFirst = t;
            }
            const bool settled = t - lastChange >= m_quiet;
            if (clickAfter >= 0 && liveFirst >= 0 && t - liveFirst >= clickAfter) {
                if (settled)
                    clickAfter = -1;   // settled before the click: it has a final look
                break;
            }
            if (settled && (clickAfter < 0 || liveFirst < 0)) {
                clickAfter = -1;
                break;
            }
            if (t - start > settleTimeoutMs) {
                std::fprintf(stderr, "bench_screen: window 0x%lx never settled\n", m.window);
                return false;
            }
            sleepMs(1);
        }
        m.frames = frames.size();
        if (clickAfter >= 0)
            return true;   // not settled: no final look to compare with
        m.finalImage = frames.back().px;
        m.final = frames.back().t;
        // The screen before, cut to the window's area.
        const Rect r = m_s.clip(m.rect);
        Pixels under(m.finalImage.size());
        for (int y = 0; y < r.h; ++y)
            std::copy_n(before.begin() + long(r.y + y) * screen.w + r.x, r.w, under.begin() + long(y) * r.w);
        for (const Frame &f : frames) {
            bool full = true;
            for (size_t i = 0; full && i < under.size(); ++i)
                full = m.finalImage[i] == under[i] || f.px[i] != under[i];
            if (full) {
                m.first = f.t;
                break;
            }
        }
        return true;
    }

    // Waits until the whole screen has been still for the quiet time.
    bool settleScreen()
    {
        Pixels a, b;
        const double start = nowMs();
        double still = start;
        m_s.capture(m_s.whole(), a);
        for (;;) {
            sleepMs(5);
            drainEvents();
            m_s.capture(m_s.whole(), b);
            const double t = nowMs();
            if (a != b) {
                std::swap(a, b);
                still = t;
            } else if (t - still >= m_quiet) {
                return true;
            }
            if (t - start > settleTimeoutMs)
                return false;
        }
    }

    bool waitUnmapped(Window w)
    {
        const double start = nowMs();
        while (!m_unmapped.count(w)) {
            if (nowMs() - start > mapTimeoutMs)
                return false;
            drainEvents();
            sleepMs(1);
        }
        return true;
    }

private:
    static bool noPixelAsBefore(const Pixels &cur, const Pixels &before, Rect r, Rect screen)
    {
        for (int y = 0; y < r.h; ++y) {
            const uint32_t *b = before.data() + long(r.y + y) * screen.w + r.x;
            const uint32_t *c = cur.data() + long(y) * r.w;
            for (int x = 0; x < r.w; ++x)
                if (b[x] == c[x])
                    return false;
        }
        return true;
    }

    void drainEvents()
    {
        while (XPending(m_s.dpy())) {
            XEvent e;
            XNextEvent(m_s.dpy(), &e);
            if (e.type == MapNotify && !e.xmap.override_redirect)
                m_mapped.push_back({e.xmap.window, nowMs()});
            else if (e.type == UnmapNotify)
                m_unmapped.insert(e.xunmap.window);
            else if (e.type == DestroyNotify)
                m_unmapped.insert(e.xdestroywindow.window);
        }
    }

    bool waitForMap(double t0, Measured &m)
    {
        for (;;) {
            drainEvents();
            while (!m_mapped.empty()) {
                const auto [w, t] = m_mapped.front();
                m_mapped.erase(m_mapped.begin());
                if (m_s.pidOf(w) != m_pid || t < t0)
                    continue;
                Rect r;
                if (!m_s.geometry(w, r) || m_s.clip(r).w == 0)
                    continue;
                m.window = w;
                m.rect = m_s.clip(r);
                m.map = t - t0;
                m_unmapped.erase(w);
                return true;
            }
            if (nowMs() - t0 > mapTimeoutMs) {
                std::fprintf(stderr, "bench_screen: no window mapped\n");
                return false;
            }
            int status;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
                std::fprintf(stderr, "bench_screen: the program ended before its window mapped\n");
                return false;
            }
            sleepMs(0.5);
        }
    }

    Server &m_s;
    pid_t m_pid;
    double m_quiet;
    std::vector<std::pair<Window, double>> m_mapped;
    std::set<Window> m_unmapped;
};

void print(const char *kind, const Measured &m)
{
    std::printf("%s map=%.2f first=%.2f final=%.2f frames=%zu geometry=%dx%d+%d+%d\n", kind, m.map, m.first, m.final,
                m.frames, m.rect.w, m.rect.h, m.rect.x, m.rect.y);
    std::fflush(stdout);
}

void save(const std::string &prefix, int k, const Measured &m)
{
    if (prefix.empty() || m.finalImage.empty())
        return;
    const std::string name = prefix + '-' + std::to_string(k) + ".ppm";
    FILE *f = std::fopen(name.c_str(), "wb");
    if (!f)
        return;
    std::fprintf(f, "P6\n%d %d\n255\n", m.rect.w, m.rect.h);
    for (uint32_t p : m.finalImage) {
        const unsigned char rgb[3] = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
        std::fwrite(rgb, 1, 3, f);
    }
    std::fclose(f);
}

void endProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        sleepMs(5);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int usage()
{
    std::fprintf(stderr, "usage: bench_screen [--click X,Y] [--after MS] [--repeat N] [--quiet MS] [--save PREFIX]"
                         " -- PROGRAM [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<Click> clicks;
    double after = -1, quiet = 300;
    int repeat = 0;
    std::string savePrefix;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--")
            break;
        if (i + 1 >= argc)
            return usage();
        const char *v = argv[++i];
        if (a == "--click") {
            Click c{};
            if (std::sscanf(v, "%d,%d", &c.x, &c.y) != 2)
                return usage();
            c.after = after;
            after = -1;
            clicks.push_back(c);
        } else if (a == "--after") {
            after = std::atof(v);
        } else if (a == "--repeat") {
            repeat = std::atoi(v);
        } else if (a == "--quiet") {
            quiet = std::atof(v);
        } else if (a == "--save") {
            savePrefix = v;
        } else {
            return usage();
        }
    }
    if (i + 1 >= argc)
        return usage();
    char **program = argv + i + 1;

    Server screen;
    if (!screen.open())
        return 1;
    Pixels before;
    screen.capture(screen.whole(), before);

    std::fflush(nullptr);
    const double t0 = nowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("bench_screen: fork");
        return 1;
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);   // never outlives the harness
        if (FILE *null = std::fopen("/dev/null", "w"))
            dup2(fileno(null), STDOUT_FILENO);
        execvp(program[0], program);
        std::fprintf(stderr, "bench_screen: cannot start %s: %s\n", program[0], std::strerror(errno));
        _exit(127);
    }

    Harness h(screen, pid, quiet);
    int saved = 0;
    bool ok = true;
    // levels[k]: the window click k is made in; levels[k + 1]: the one it opened.
    std::vector<Measured> levels(clicks.size() + 1);
    const double firstAfter = clicks.empty() ? -1 : clicks.front().after;
    ok = h.measure(t0, before, firstAfter, levels[0]);
    if (ok) {
        print("start", levels[0]);
        save(savePrefix, saved++, levels[0]);
    }
    auto clickAt = [&](size_t k, bool again) {
        const bool last = k + 1 == clicks.size();
        const double nextAfter = last || again ? -1 : clicks[k + 1].after;
        const Rect from = levels[k].rect;
        screen.capture(screen.whole(), before);
        const double tc = nowMs();
        screen.click(from.x + clicks[k].x, from.y + clicks[k].y);
        if (!h.measure(tc, before, nextAfter, levels[k + 1]))
            return false;
        print(!last ? "step" : again ? "again" : "open", levels[k + 1]);
        save(savePrefix, saved++, levels[k + 1]);
        return true;
    };
    for (size_t k = 0; ok && k < clicks.size(); ++k)
        ok = clickAt(k, false);
    for (int round = 0; ok && !clicks.empty() && round < repeat; ++round) {
        screen.askToClose(levels.back().window);
        if (!h.waitUnmapped(levels.back().window) || !h.settleScreen()) {
            std::fprintf(stderr, "bench_screen: the window did not close\n");
            ok = false;
            break;
        }
        // From the deepest window still there: a window may have closed
        // itself when it opened the next.
        size_t k = clicks.size() - 1;
        while (k > 0 && !screen.viewable(levels[k].window))
            --k;
        for (; ok && k < clicks.size(); ++k)
            ok = clickAt(k, true);
    }
    endProgram(pid);
    return ok ? 0 : 1;
}
