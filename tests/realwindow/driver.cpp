// Starts Bumpwalk on an X server, presses its buttons with real mouse events, reads the screen
// back, and closes the window as a window manager would.
//
//   realwindow_driver check PROGRAM          the checks; exit status 0 when all hold
//   realwindow_driver shots PROGRAM DIR      screenshots of both pages as PPM files in DIR
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
const Rgb white{255, 255, 255};
const Rgb black{0, 0, 0};
const Rgb blue{0, 0, 255};
const Rgb violet{128, 0, 255};

int failures = 0;

void check(bool ok, const std::string& what) {
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what.c_str());
    if (!ok) {
        ++failures;
    }
}

class ScreenCopy {
public:
    explicit ScreenCopy(Display* display) : display_(display) {}

    // A copy of the root window's pixels.
    void grab() {
        const Window root = DefaultRootWindow(display_);
        XWindowAttributes attributes;
        XGetWindowAttributes(display_, root, &attributes);
        width = attributes.width;
        height = attributes.height;
        XImage* image =
            XGetImage(display_, root, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
        pixels.assign(std::size_t(width) * std::size_t(height), white);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const unsigned long p = XGetPixel(image, x, y);
                pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] = {
                    int((p >> 16) & 0xff), int((p >> 8) & 0xff), int(p & 0xff)};
            }
        }
        XDestroyImage(image);
    }

    Rgb at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return white;
        }
        return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }

    // The bounding box of the pixels of one colour in rows top..bottom - 1: left, top, width,
    // height.
    std::optional<std::array<int, 4>> box(Rgb colour, int fromRow, int toRow) const {
        int left = width, top = height, right = -1, bottom = -1;
        for (int y = std::max(fromRow, 0); y < std::min(toRow, height); ++y) {
            for (int x = 0; x < width; ++x) {
                if (at(x, y) == colour) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right < 0) {
            return std::nullopt;
        }
        return std::array<int, 4>{left, top, right - left + 1, bottom - top + 1};
    }

    void savePpm(const std::string& path, int left, int top, int w, int h) const {
        std::ofstream out(path, std::ios::binary);
        out << "P6\n" << w << ' ' << h << "\n255\n";
        for (int y = top; y < top + h; ++y) {
            for (int x = left; x < left + w; ++x) {
                const Rgb p = at(x, y);
                out.put(char(p.r)).put(char(p.g)).put(char(p.b));
            }
        }
    }

    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

private:
    Display* display_;
};

std::optional<Window> findWindow(Display* display, Window parent, const char* title) {
    Window root, up;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) {
        return std::nullopt;
    }
    std::optional<Window> found;
    for (unsigned k = 0; k < count && !found; ++k) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[k], &name) && name && std::strcmp(name, title) == 0 &&
            XGetWindowAttributes(display, children[k], &attributes) &&
            attributes.map_state == IsViewable) {
            found = children[k];
        }
        XFree(name);
        if (!found) {
            found = findWindow(display, children[k], title);
        }
    }
    XFree(children);
    return found;
}

void click(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

template <class Condition> bool waitFor(Condition condition, std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        if (condition()) {
            return true;
        }
        std::this_thread::sleep_for(50ms);
    }
    return condition();
}

void requestClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

std::optional<int> waitForExit(pid_t pid, std::chrono::milliseconds limit) {
    const auto end = Clock::now() + limit;
    int status = 0;
    while (Clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::this_thread::sleep_for(10ms);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3 || (std::strcmp(argv[1], "check") != 0 && std::strcmp(argv[1], "shots") != 0) ||
        (std::strcmp(argv[1], "shots") == 0 && argc < 4)) {
        std::fprintf(stderr, "usage: %s check PROGRAM | shots PROGRAM DIR\n", argv[0]);
        return 2;
    }
    const bool shots = std::strcmp(argv[1], "shots") == 0;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }

    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execl(argv[2], argv[2], static_cast<char*>(nullptr));
        _exit(127);
    }

    std::optional<Window> window;
    waitFor(
        [&] {
            return (window = findWindow(display, DefaultRootWindow(display), "Bumpwalk"))
                .has_value();
        },
        10s);
    check(window.has_value(), "the window \"Bumpwalk\" appears");
    if (!window) {
        kill(pid, SIGKILL);
        return 1;
    }
    int windowX = 0, windowY = 0;
    Window child;
    XTranslateCoordinates(display, *window, DefaultRootWindow(display), 0, 0, &windowX, &windowY,
                          &child);
    ScreenCopy screen(display);
    std::optional<std::array<int, 4>> frame;
    // The pages lie above the credit line, whose text is blue too.
    waitFor(
        [&] {
            screen.grab();
            frame = screen.box(blue, windowY, windowY + 542);
            return frame.has_value() && (*frame)[2] == 601;
        },
        5s);
    check(frame && (*frame)[2] == 601 && (*frame)[3] == 209, "the blue frame is 601 x 209");
    if (!frame) {
        kill(pid, SIGKILL);
        return 1;
    }
    // The image sits 8 pixels inside the frame; the frame sits at (160, 232) on the page.
    const int imageX = (*frame)[0] + 8;
    const int imageY = (*frame)[1] + 8;
    const int pageX = (*frame)[0] - 160;
    const int pageY = (*frame)[1] - 232;
    check(screen.at(imageX, imageY) == white && screen.at(imageX + 584, imageY + 192) == white,
          "the image is white before anything is drawn");

    XWindowAttributes attributes;
    XGetWindowAttributes(display, *window, &attributes);
    check(attributes.width == 792 && attributes.height == 562, "the client area is 792 x 562");

    click(display, pageX + 48 + 44, pageY + 232 + 12);
    const bool drawn = waitFor(
        [&] {
            screen.grab();
            return screen.at(imageX + 9, imageY + 158) == black;
        },
        3s);
    check(drawn && screen.at(imageX + 9, imageY + 157) == white &&
              screen.at(imageX + 31, imageY + 169) == black,
          "\"Draw roadbed\" puts the apex on row 158 and the cusp on row 169");
    check(screen.at(imageX + 51, imageY + 133) == violet &&
              screen.at(imageX + 26, imageY + 108) == black &&
              screen.at(imageX + 25, imageY + 108) == white,
          "the wheel rests at (51, 133)");

    if (shots) {
        const std::string dir = argv[3];
        screen.savePpm(dir + "/page1-roadbed.ppm", windowX, windowY, 792, 562);
        click(display, pageX + 48 + 44, pageY + 376 + 12);
        // The roll lasts about five seconds; the exclamation's violet box then sits mid-image.
        std::this_thread::sleep_for(1s);
        waitFor(
            [&] {
                screen.grab();
                return screen.at(imageX + 292, imageY + 96) != white &&
                       screen.at(imageX + 580, imageY + 133) == white;
            },
            15s);
        std::this_thread::sleep_for(300ms);
        screen.grab();
        screen.savePpm(dir + "/page1-roll.ppm", windowX, windowY, 792, 562);
        click(display, windowX + 180, windowY + 10);
        std::this_thread::sleep_for(300ms);
        click(display, pageX + 512 + 120, pageY + 328 + 12);
        std::this_thread::sleep_for(700ms);
        screen.grab();
        screen.savePpm(dir + "/page2-newton.ppm", windowX, windowY, 792, 562);
    }

    requestClose(display, *window);
    const std::optional<int> status = waitForExit(pid, 1s);
    check(status.has_value() && *status == 0, "closing the window ends the program with status 0");
    if (!status) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    XCloseDisplay(display);
    std::printf("%d passed, %d failed\n", 7 - failures, failures);
    return failures == 0 ? 0 : 1;
}
