/* startwindow.cpp - start to a shown main window as a user meets it: the real program
 * (the quorvalin executable) started as a fresh process on a synthetic card set, on a real X
 * display with a window manager, timed from the moment it is started to the moment its
 * main window is mapped and its first paint has reached the X server.  Beside it, pair by
 * pair in the same run, the floor: a minimal Qt program (qv_startfloor) showing and
 * painting one window of the same size, timed the same way.
 *
 *   qv_startwindow [--runs N] [--cards N]... [--program PATH] [--floor PATH] [--timeout S]
 *   qv_startwindow --check [--floor PATH] [--cards N ...]
 *
 * --timeout bounds the wait for each main window (default 120 s; the first start on a card
 * set, which may build the card data file, gets ten times it).
 *
 * DISPLAY must name a running X server with a window manager and the Damage extension
 * (scripts/bench-start.sh starts Xvfb and openbox for it).  A window counts as shown when
 * it belongs to the child (_NET_WM_PID), carries the expected title, is viewable, and the
 * server has reported drawing into it (a DamageNotify).  Every top-level window the child
 * creates is watched from its CreateNotify on, with the server grabbed while the watch is
 * set up, so a window that was still unviewable when it was first watched cannot have been
 * drawn on unseen; a window found viewable already makes the run fail instead of timing it
 * wrong.  --check proves the rule on the floor: a first paint held back by 400 ms must show
 * in the measured time (with --cards also, the runs follow a check that passed).
 *
 * Every run starts with fresh home, settings, data and state folders (no saved window
 * position, no recovery copy; the settings file the program writes into its data folder at
 * exit is removed before each run); the font and toolkit caches are kept across the runs as
 * on any user's machine.  The first start on a card set, not reported, builds the card data
 * file and brings the files into the system's cache, so each timed run is a normal start.
 * Every wait has a time limit; each child is closed with WM_DELETE_WINDOW (then SIGTERM,
 * then SIGKILL) and reaped. */
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include "bench_program.h"
#include "carddb/carddata.h"
#include "common/globals.h"
#include "synthgen.h"

namespace fs = std::filesystem;

namespace {

const char kFloorTitle[] = "qv start floor";

/* Set by SIGINT or SIGTERM: the run in progress ends, its child is closed, the scratch
 * folder removed. */
volatile sig_atomic_t g_stop = 0;

void OnStopSignal(int)
{
    g_stop = 1;
}

double NowMs(void)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double RusageCpuMs(const struct rusage &ru)
{
    return (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
}

/* The X connection and what the runs share of it. */
struct X {
    Display *dpy = nullptr;
    Window root = 0;
    int damageEvent = 0;
    Atom wmProtocols = 0, wmDelete = 0, netWmPid = 0, netWmName = 0, utf8 = 0;
};

/* Windows vanish while they are looked at (a splash closed, a child gone): their errors are
 * expected and ignored. */
int IgnoreXError(Display *, XErrorEvent *)
{
    return 0;
}

/* A top-level window of the child, watched from its creation on. */
struct Watched {
    Window win = 0;
    Damage damage = 0;
    bool viewableAtWatch = false, painted = false;
};

/* What one run measured. */
struct Run {
    bool ok = false;
    std::string why;
    double shownMs = 0, cpuToShownMs = 0, cpuTotalMs = 0, peakMb = 0;
    int width = 0, height = 0;
};

/* A process to start: its program, arguments, working folder and the title prefix of the
 * window that counts as its main window. */
struct Launch {
    std::string program;
    std::vector<std::string> args;
    std::string cwd, title;
};

long WindowPid(const X &x, Window w)
{
    Atom type;
    int format;
    unsigned long n = 0, after;
    unsigned char *data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(x.dpy, w, x.netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) == Success
        && data && n == 1 && format == 32)
        pid = (long)*(unsigned long *)data;
    if (data)
        XFree(data);
    return pid;
}

/* The window's title, from _NET_WM_NAME (UTF-8) or else WM_NAME. */
std::string WindowTitle(const X &x, Window w)
{
    std::string title;
    Atom type;
    int format;
    unsigned long n = 0, after;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(x.dpy, w, x.netWmName, 0, 256, False, x.utf8, &type, &format, &n, &after, &data) == Success
        && data && format == 8)
        title.assign((const char *)data, n);
    if (data)
        XFree(data);
    if (title.empty()) {
        char *name = nullptr;
        if (XFetchName(x.dpy, w, &name) && name)
            title = name;
        if (name)
            XFree(name);
    }
    return title;
}

/* Starts watching a new top-level window: its property changes and the drawing into it.
 * The server is grabbed meanwhile, so the window's map state read here is its state when
 * the damage object began to collect. */
void Watch(const X &x, Window w, std::vector<Watched> *watched)
{
    Watched wd;
    wd.win = w;
    XGrabServer(x.dpy);
    XSelectInput(x.dpy, w, PropertyChangeMask | StructureNotifyMask);
    wd.damage = XDamageCreate(x.dpy, w, XDamageReportNonEmpty);
    XWindowAttributes wa;
    if (XGetWindowAttributes(x.dpy, w, &wa))
        wd.viewableAtWatch = wa.map_state == IsViewable;
    XUngrabServer(x.dpy);
    XFlush(x.dpy);
    watched->push_back(wd);
}

void Unwatch(const X &x, std::vector<Watched> *watched)
{
    for (const Watched &wd : *watched) {
        XDamageDestroy(x.dpy, wd.damage);
        XSelectInput(x.dpy, wd.win, NoEventMask);
    }
    watched->clear();
    XSync(x.dpy, False);
}

/* True when w is the child's main window, shown: the child's, with the title, viewable. */
bool IsShownMain(const X &x, Window w, pid_t pid, const std::string &title, XWindowAttributes *wa)
{
    return WindowPid(x, w) == (long)pid && WindowTitle(x, w).compare(0, title.size(), title) == 0
           && XGetWindowAttributes(x.dpy, w, wa) && wa->map_state == IsViewable;
}

/* Waits up to ms for the child to end; true when it was reaped (its resource use in *ru). */
bool ReapWithin(pid_t pid, double ms, struct rusage *ru)
{
    double end = NowMs() + ms;
    int status;
    do {
        pid_t got = wait4(pid, &status, WNOHANG, ru);
        if (got == pid || (got < 0 && errno == ECHILD))
            return true;
        usleep(5000);
    } while (NowMs() < end);
    return false;
}

/* Closes the child as the window manager's close box would, then by signals, and reaps
 * it.  Returns its processor time to its end. */
double CloseChild(const X &x, pid_t pid, Window main, struct rusage *ru)
{
    memset(ru, 0, sizeof *ru);
    bool gone = false;
    if (main) {
        XEvent ev;
        memset(&ev, 0, sizeof ev);
        ev.xclient.type = ClientMessage;
        ev.xclient.window = main;
        ev.xclient.message_type = x.wmProtocols;
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = (long)x.wmDelete;
        ev.xclient.data.l[1] = CurrentTime;
        XSendEvent(x.dpy, main, False, NoEventMask, &ev);
        XFlush(x.dpy);
        gone = ReapWithin(pid, 20000, ru);
    }
    if (!gone) {
        kill(pid, SIGTERM);
        gone = ReapWithin(pid, 5000, ru);
    }
    if (!gone) {
        kill(pid, SIGKILL);
        int status;
        wait4(pid, &status, 0, ru);
    }
    return RusageCpuMs(*ru);
}

/* Makes the run's fresh home, settings, data and state folders under scratch; the cache
 * folder is kept. */
void FreshUserFolders(const fs::path &scratch)
{
    std::error_code ec;
    fs::remove_all(scratch / "user", ec);
    for (const char *d : {"user/home", "user/config", "user/data", "user/state", "cache"})
        fs::create_directories(scratch / d, ec);
}

/* Starts the launch as a fresh process and times it to its main window shown; closes and
 * reaps it after.  timeoutMs bounds the wait for the window. */
Run TimeStart(const X &x, const Launch &launch, const fs::path &scratch, double timeoutMs)
{
    Run run;
    FreshUserFolders(scratch);
    const std::string log = (scratch / "child.log").string();
    std::vector<Watched> watched;
    XSelectInput(x.dpy, x.root, SubstructureNotifyMask);
    XSync(x.dpy, True);   /* events of earlier runs are no part of this one */

    std::vector<char *> argv;
    argv.push_back(const_cast<char *>(launch.program.c_str()));
    for (const std::string &a : launch.args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    const double t0 = NowMs();
    pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);   /* never outlives the benchmark */
        setenv("HOME", (scratch / "user/home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (scratch / "user/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (scratch / "user/data").c_str(), 1);
        setenv("XDG_STATE_HOME", (scratch / "user/state").c_str(), 1);
        setenv("XDG_CACHE_HOME", (scratch / "cache").c_str(), 1);
        unsetenv("QT_QPA_PLATFORM");
        int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
            close(fd);
        }
        if (chdir(launch.cwd.c_str()) != 0)
            _exit(126);
        execv(launch.program.c_str(), argv.data());
        _exit(127);
    }
    if (pid < 0) {
        run.why = "cannot start a process";
        return run;
    }
    clockid_t cpuClock;
    bool haveCpuClock = clock_getcpuclockid(pid, &cpuClock) == 0;

    Window main = 0;
    const int fd = ConnectionNumber(x.dpy);
    while (!main) {
        while (!main && XPending(x.dpy)) {
            XEvent ev;
            XNextEvent(x.dpy, &ev);
            const double tEvent = NowMs();
            Window w = 0;
            if (ev.type == CreateNotify && ev.xcreatewindow.parent == x.root) {
                Watch(x, ev.xcreatewindow.window, &watched);
            } else if (ev.type == x.damageEvent + XDamageNotify) {
                const XDamageNotifyEvent *d = (const XDamageNotifyEvent *)&ev;
                XDamageSubtract(x.dpy, d->damage, None, None);
                for (Watched &wd : watched)
                    if (wd.damage == d->damage) {
                        wd.painted = true;
                        w = wd.win;
                    }
            } else if (ev.type == PropertyNotify) {
                w = ev.xproperty.window;
            }
            for (const Watched &wd : watched) {
                XWindowAttributes wa;
                if (w != wd.win || !wd.painted || !IsShownMain(x, w, pid, launch.title, &wa))
                    continue;
                run.shownMs = tEvent - t0;
                if (haveCpuClock) {
                    struct timespec ts;
                    if (clock_gettime(cpuClock, &ts) == 0)
                        run.cpuToShownMs = ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
                }
                if (wd.viewableAtWatch) {
                    run.why = "the main window was viewable before it could be watched";
                } else {
                    run.ok = true;
                    run.width = wa.width;
                    run.height = wa.height;
                }
                main = w;
                break;
            }
        }
        if (main)
            break;
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            char why[96];
            snprintf(why, sizeof why, "the program %s %d before its main window was shown",
                     WIFEXITED(status) ? "ended with status" : "was ended by signal",
                     WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
            run.why = why;
            Unwatch(x, &watched);
            return run;
        }
        double left = timeoutMs - (NowMs() - t0);
        if (g_stop) {
            run.why = "interrupted";
            break;
        }
        if (left <= 0) {
            char why[64];
            snprintf(why, sizeof why, "no main window shown within %.0f s", timeoutMs / 1000);
            run.why = why;
            break;
        }
        struct pollfd p = {fd, POLLIN, 0};
        poll(&p, 1, (int)std::min(left, 20.0));
    }
    Unwatch(x, &watched);
    XSelectInput(x.dpy, x.root, NoEventMask);
    struct rusage ru;
    run.cpuTotalMs = CloseChild(x, pid, main, &ru);
    run.peakMb = ru.ru_maxrss / 1024.0;
    if (!run.ok) {
        FILE *f = fopen(log.c_str(), "r");
        char line[512];
        while (f && fgets(line, sizeof line, f))
            fprintf(stderr, "  | %s", line);
        if (f)
            fclose(f);
    }
    return run;
}

/* The figures of one card set: the program's runs and the floor's, pair by pair. */
struct Series {
    int cards = 0;
    double fileMb = 0;
    std::vector<double> wall, floorWall, ratio, cpu, floorCpu, cpuRatio, cpuExit, floorCpuExit, peak, floorPeak;
};

bool OpenDisplay(X *x)
{
    const char *name = getenv("DISPLAY");
    if (!name || !*name) {
        fprintf(stderr, "qv_startwindow: DISPLAY is not set; run it under scripts/bench-start.sh\n");
        return false;
    }
    x->dpy = XOpenDisplay(nullptr);
    if (!x->dpy) {
        fprintf(stderr, "qv_startwindow: cannot open display %s\n", name);
        return false;
    }
    XSetErrorHandler(IgnoreXError);
    x->root = DefaultRootWindow(x->dpy);
    int error;
    if (!XDamageQueryExtension(x->dpy, &x->damageEvent, &error)) {
        fprintf(stderr, "qv_startwindow: the display has no Damage extension\n");
        return false;
    }
    x->wmProtocols = XInternAtom(x->dpy, "WM_PROTOCOLS", False);
    x->wmDelete = XInternAtom(x->dpy, "WM_DELETE_WINDOW", False);
    x->netWmPid = XInternAtom(x->dpy, "_NET_WM_PID", False);
    x->netWmName = XInternAtom(x->dpy, "_NET_WM_NAME", False);
    x->utf8 = XInternAtom(x->dpy, "UTF8_STRING", False);
    Atom check = XInternAtom(x->dpy, "_NET_SUPPORTING_WM_CHECK", False), type;
    int format;
    unsigned long n = 0, after;
    unsigned char *data = nullptr;
    XGetWindowProperty(x->dpy, x->root, check, 0, 1, False, XA_WINDOW, &type, &format, &n, &after, &data);
    if (data)
        XFree(data);
    if (n == 0) {
        fprintf(stderr, "qv_startwindow: no window manager runs on %s; run it under scripts/bench-start.sh\n", name);
        return false;
    }
    return true;
}

std::string BesideSelf(const char *relative)
{
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(relative) : (self.parent_path() / relative).lexically_normal().string();
}

std::string WithCommas(int n)
{
    char buf[32];
    if (n >= 1000000)
        snprintf(buf, sizeof buf, "%d,%03d,%03d", n / 1000000, n / 1000 % 1000, n % 1000);
    else if (n >= 1000)
        snprintf(buf, sizeof buf, "%d,%03d", n / 1000, n % 1000);
    else
        snprintf(buf, sizeof buf, "%d", n);
    return buf;
}

/* Times the floor with its first paint held back by 400 ms against the plain floor, three
 * pairs: the medians must differ by the delay, else the benchmark would be timing the map
 * and not the paint. */
int Check(const X &x, const std::string &floorProgram, const fs::path &scratch)
{
    const int kDelayMs = 400;
    std::vector<double> plain, delayed;
    for (int r = 0; r < 3; r++) {
        Launch a{floorProgram, {}, scratch.string(), kFloorTitle};
        Launch b{floorProgram, {"--paint-delay", std::to_string(kDelayMs)}, scratch.string(), kFloorTitle};
        Run ra = TimeStart(x, a, scratch, 30000), rb = TimeStart(x, b, scratch, 30000);
        if (!ra.ok || !rb.ok) {
            fprintf(stderr, "check: the floor was not timed: %s\n", (ra.ok ? rb : ra).why.c_str());
            return 1;
        }
        plain.push_back(ra.shownMs);
        delayed.push_back(rb.shownMs);
    }
    double diff = Median(delayed) - Median(plain);
    printf("check: floor shown in %.1f ms, with its first paint held back %d ms in %.1f ms (%.1f ms later)\n",
           Median(plain), kDelayMs, Median(delayed), diff);
    /* timing the map alone would give about 0; half the delay leaves room for the noise of
     * a loaded machine on either side */
    if (diff < kDelayMs * 0.5) {
        fprintf(stderr, "check FAILED: the held-back paint did not delay the time measured\n");
        return 1;
    }
    printf("check passed\n");
    return 0;
}

void PrintGrowth(const std::vector<Series> &all)
{
    for (size_t i = 1; i < all.size(); i++) {
        const Series &a = all[i - 1], &b = all[i];
        if (b.cards != a.cards * 10)
            continue;
        /* above the floor: the part of the start that depends on the cards */
        double aboveA = Median(a.wall) - Median(a.floorWall), aboveB = Median(b.wall) - Median(b.floorWall);
        double cpuAboveA = Median(a.cpu) - Median(a.floorCpu), cpuAboveB = Median(b.cpu) - Median(b.floorCpu);
        printf("growth %s -> %s cards: wall %.2fx, processor %.2fx; above the floor: wall %.2fx, processor %.2fx\n",
               WithCommas(a.cards).c_str(), WithCommas(b.cards).c_str(), Median(b.wall) / Median(a.wall),
               Median(b.cpu) / Median(a.cpu), aboveA > 0 ? aboveB / aboveA : 0.0,
               cpuAboveA > 0 ? cpuAboveB / cpuAboveA : 0.0);
    }
}

int Usage(void)
{
    fprintf(stderr, "usage: qv_startwindow [--runs N] [--cards N]... [--program PATH] [--floor PATH] [--timeout S]\n"
                    "       qv_startwindow --check [--floor PATH] [--cards N ...]\n");
    return 2;
}

/* The scratch folder of one invocation, removed however main() returns. */
struct Scratch {
    fs::path path;
    ~Scratch()
    {
        std::error_code ec;
        if (!path.empty())
            fs::remove_all(path, ec);
    }
};

} // namespace

int main(int argc, char **argv)
{
    int runs = 11;
    double timeoutS = 120;
    bool check = false;
    std::vector<int> sizes;
    std::string program = BesideSelf("../quorvalin"), floorProgram = BesideSelf("qv_startfloor");
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        if (a == "--check") {
            check = true;
            continue;
        }
        if (i + 1 >= argc)
            return Usage();
        const char *v = argv[++i];
        if (a == "--runs")
            runs = atoi(v);
        else if (a == "--cards")
            sizes.push_back(atoi(v));
        else if (a == "--program")
            program = v;
        else if (a == "--floor")
            floorProgram = v;
        else if (a == "--timeout")
            timeoutS = atof(v);
        else
            return Usage();
    }
    const bool timeCards = !sizes.empty();
    if (sizes.empty())
        sizes.push_back(100000);
    std::sort(sizes.begin(), sizes.end());
    if (runs < 1 || timeoutS <= 0 || sizes.front() < 1)
        return Usage();
    for (const std::string *p : {&program, &floorProgram})
        if (access(p->c_str(), X_OK) != 0) {
            fprintf(stderr, "qv_startwindow: cannot run %s\n", p->c_str());
            return 2;
        }
    X x;
    if (!OpenDisplay(&x))
        return 2;
    Scratch scratch;
    char tmpl[] = "/tmp/qv_startwindow.XXXXXX";
    if (!mkdtemp(tmpl)) {
        perror("qv_startwindow: scratch folder");
        return 1;
    }
    scratch.path = tmpl;
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = OnStopSignal;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    if (check) {
        int status = Check(x, floorProgram, scratch.path);
        if (status != 0 || !timeCards)
            return status;
    }

    printf("start to a shown main window on %s: %s, floor %s\n", getenv("DISPLAY"), program.c_str(), floorProgram.c_str());
    printf("%d pairs per card set in fresh processes, program and floor in turn; processors: %ld; load average before: %s\n",
           runs, sysconf(_SC_NPROCESSORS_ONLN), LoadAverage().c_str());
    std::vector<Series> all;
    for (int n : sizes) {
        Series s;
        s.cards = n;
        std::string folder = SyntheticFolder(n);
        if (folder.empty()) {
            fprintf(stderr, "cannot make the synthetic card set of %d cards\n", n);
            return 1;
        }
        const fs::path ini = fs::path(folder) / INI_FILE_NAME;
        Launch prog{program, {"--data", folder}, folder, APP_TITLE " - "};
        std::error_code ec;
        fs::remove(ini, ec);
        /* the first start builds the card data file when needed, which may take many
         * times a start: it gets ten times the limit */
        Run warm = TimeStart(x, prog, scratch.path, 10 * timeoutS * 1000);
        if (!warm.ok) {
            fprintf(stderr, "the first start on %s failed: %s\n", folder.c_str(), warm.why.c_str());
            return 1;
        }
        char size[32];
        snprintf(size, sizeof size, "%dx%d", warm.width, warm.height);
        Launch floor{floorProgram, {"--size", size}, folder, kFloorTitle};
        Run floorWarm = TimeStart(x, floor, scratch.path, timeoutS * 1000);
        if (!floorWarm.ok) {
            fprintf(stderr, "the floor failed: %s\n", floorWarm.why.c_str());
            return 1;
        }
        s.fileMb = (double)CardDataFileBytes(folder) / 1e6;
        printf("%s cards (card data file %.1f MB), main window %s; first start (not reported) %.0f ms\n",
               WithCommas(n).c_str(), s.fileMb, size, warm.shownMs);
        fflush(stdout);
        for (int r = 0; r < runs; r++) {
            fs::remove(ini, ec);
            Run a = TimeStart(x, prog, scratch.path, timeoutS * 1000);
            Run b = a.ok ? TimeStart(x, floor, scratch.path, timeoutS * 1000) : Run();
            if (!a.ok || !b.ok) {
                fprintf(stderr, "run %d at %d cards failed: %s\n", r + 1, n, (a.ok ? b : a).why.c_str());
                return 1;
            }
            s.wall.push_back(a.shownMs);
            s.floorWall.push_back(b.shownMs);
            s.ratio.push_back(a.shownMs / b.shownMs);
            s.cpu.push_back(a.cpuToShownMs);
            s.floorCpu.push_back(b.cpuToShownMs);
            s.cpuRatio.push_back(b.cpuToShownMs > 0 ? a.cpuToShownMs / b.cpuToShownMs : 0);
            s.cpuExit.push_back(a.cpuTotalMs);
            s.floorCpuExit.push_back(b.cpuTotalMs);
            s.peak.push_back(a.peakMb);
            s.floorPeak.push_back(b.peakMb);
        }
        fs::remove(ini, ec);
        PrintRow("start to shown, program", s.wall, "ms");
        PrintRow("start to shown, floor", s.floorWall, "ms");
        PrintRow("program / floor, pair by pair", s.ratio, "x ");
        PrintRow("processor time to shown, program", s.cpu, "ms");
        PrintRow("processor time to shown, floor", s.floorCpu, "ms");
        PrintRow("program / floor, processor time", s.cpuRatio, "x ");
        PrintRow("processor time to exit, program", s.cpuExit, "ms");
        PrintRow("processor time to exit, floor", s.floorCpuExit, "ms");
        PrintRow("peak memory, program", s.peak, "MB");
        PrintRow("peak memory, floor", s.floorPeak, "MB");
        fflush(stdout);
        all.push_back(s);
    }
    PrintGrowth(all);
    printf("load average after: %s\n", LoadAverage().c_str());
    printf("goal: start to a shown main window at most 0.45 s at 100,000 cards, 2 s at 1,000,000\n");
    XCloseDisplay(x.dpy);
    return 0;
}
