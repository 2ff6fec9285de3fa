// Starts Bumpwalk on an X server, presses its buttons with real mouse events, reads the screen
// back, and closes the window as a window manager would.
//
//   realwindow_driver check PROGRAM           the checks; exit status 0 when all hold
//   realwindow_driver shots PROGRAM DIR       screenshots of the four pages as PPM files in DIR
//   realwindow_driver scaled PROGRAM FACTOR   a roll and an error box at that scale factor
//   realwindow_driver roadbed PROGRAM FACTOR  the sky white and the ground black after "Draw
//                                             roadbed" at that scale factor
//   realwindow_driver fits PROGRAM FACTOR     at that scale factor on a screen too small for the
//                                             window: the window on the screen, its page
//                                             scrolled by the mouse wheel down to the credit line
//
// The checks include the focus frame: round the tab row as the window opens and round "Draw
// roadbed" after Tab, 2 px or more at 3:1 against the window on every side, read from the screen.
//
// After these, `--exit-within MS` gives the program longer than a second to end once its window
// is closed (a Windows program under Wine), and `--save-image FILE` saves the 585 x 193 picture
// after "Draw roadbed" as a PPM file, to compare one build's pixels with another's; after
// `shots`, `--setup FILE` starts the program once more with that setup file of the n-gon on
// catenaries for the picture of its parameters, page4-parameters.ppm. After
// `roadbed`, `--system-scale` leaves the scale factor to the system (a Wine prefix set to 144
// dpi for 1.5) instead of asking the program for it.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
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

int passes = 0;
int failures = 0;

void check(bool ok, const std::string& what) {
    std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what.c_str());
    ++(ok ? passes : failures);
}

// The bounding box of the points of the box of `width` x `height` at (left, top) where `hit`
// holds: left, top, width, height; none where it holds nowhere.
template <class Hit>
std::optional<std::array<int, 4>> boundingBox(int left, int top, int width, int height, Hit hit) {
    int minX = left + width, minY = top + height, maxX = -1, maxY = -1;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            if (hit(x, y)) {
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) {
        return std::nullopt;
    }
    return std::array<int, 4>{minX, minY, maxX - minX + 1, maxY - minY + 1};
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
        const int from = std::max(fromRow, 0);
        return boundingBox(0, from, width, std::min(toRow, height) - from,
                           [&](int x, int y) { return at(x, y) == colour; });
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

// Windows come and go while the tree is walked (a program under Wine makes and drops helper
// windows as it starts): a request about a window that is gone is not an error here.
int ignoreVanishedWindows(Display*, XErrorEvent* error) {
    if (error->error_code != BadWindow) {
        std::fprintf(stderr, "X error %d on request %d\n", error->error_code, error->request_code);
        std::exit(2);
    }
    return 0;
}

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

// Every viewable window with this title, below `parent`.
void findWindows(Display* display, Window parent, const char* title, std::vector<Window>& found) {
    Window root, up;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) {
        return;
    }
    for (unsigned k = 0; k < count; ++k) {
        char* name = nullptr;
        XWindowAttributes attributes;
        if (XFetchName(display, children[k], &name) && name && std::strcmp(name, title) == 0 &&
            XGetWindowAttributes(display, children[k], &attributes) &&
            attributes.map_state == IsViewable) {
            found.push_back(children[k]);
        }
        XFree(name);
        findWindows(display, children[k], title, found);
    }
    XFree(children);
}

void pressKey(Display* display, KeySym symbol, bool shifted) {
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    const KeyCode key = XKeysymToKeycode(display, symbol);
    if (shifted) {
        XTestFakeKeyEvent(display, shift, True, CurrentTime);
    }
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    if (shifted) {
        XTestFakeKeyEvent(display, shift, False, CurrentTime);
    }
    XFlush(display);
}

// Types printable ASCII with the keyboard's own keys, shifted where the character needs it.
void typeText(Display* display, const std::string& text) {
    for (const char c : text) {
        const auto symbol = KeySym(static_cast<unsigned char>(c));
        const KeyCode key = XKeysymToKeycode(display, symbol);
        pressKey(display, symbol, XkbKeycodeToKeysym(display, key, 0, 0) != symbol);
    }
}

// A colour that lies, channel by channel, between two others: what text written in one on a box
// of the other may take at its edges.
bool between(Rgb p, Rgb a, Rgb b) {
    const auto in = [](int v, int x, int y) {
        return v >= std::min(x, y) - 1 && v <= std::max(x, y) + 1;
    };
    return in(p.r, a.r, b.r) && in(p.g, a.g, b.g) && in(p.b, a.b, b.b);
}

// Starts the program in a process group of its own, so that stopping it stops whatever it
// started too; at a scale factor when one is given, and with a setup file to open when one is
// given, as a shell would start it.
pid_t startProgram(const char* program, const char* scaleFactor, const char* setupFile = nullptr) {
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        if (scaleFactor != nullptr) {
            setenv("QT_SCALE_FACTOR", scaleFactor, 1);
        }
        execl(program, program, setupFile, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// The program's main window, once it is on the screen.
std::optional<Window> waitForWindow(Display* display) {
    std::optional<Window> window;
    waitFor(
        [&] {
            return (window = findWindow(display, DefaultRootWindow(display), "Bumpwalk"))
                .has_value();
        },
        30s);
    return window;
}

// Ends the program and what it started at once, when a check that the rest needs has failed:
// the counts so far, and the exit status of a failure.
int stopProgram(pid_t pid) {
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    std::printf("%d passed, %d failed\n", passes, failures);
    return 1;
}

// Closes the window as a window manager would, and checks that the program ends with status 0
// within `limit`; then the counts, and the exit status that tells whether every check held.
int closeWindow(Display* display, Window window, pid_t pid, std::chrono::milliseconds limit,
                const std::string& at) {
    requestClose(display, window);
    const std::optional<int> status = waitForExit(pid, limit);
    check(status.has_value() && *status == 0, "closing the window ends the program" + at);
    if (!status) {
        return stopProgram(pid);
    }
    XCloseDisplay(display);
    std::printf("%d passed, %d failed\n", passes, failures);
    return failures == 0 ? 0 : 1;
}

// The window's top-left corner on the screen, and the blue frame of its first page once it is
// drawn there, about 601 pixels wide times the scale factor. The pages lie above the credit
// line, whose text is blue too.
struct FirstPage {
    int windowX = 0;
    int windowY = 0;
    std::optional<std::array<int, 4>> frame;
};

FirstPage waitForFrame(Display* display, Window window, ScreenCopy& screen, double factor) {
    FirstPage page;
    Window child;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &page.windowX,
                          &page.windowY, &child);
    const int frameWidth = int(601 * factor + 0.5);
    waitFor(
        [&] {
            screen.grab();
            page.frame = screen.box(blue, page.windowY, page.windowY + int(542 * factor + 0.5));
            return page.frame.has_value() && std::abs((*page.frame)[2] - frameWidth) <= 1;
        },
        5s);
    return page;
}

// The fourth page's controls, where its layout places them on the page: left, top, width,
// height.
namespace page4 {
struct Place {
    int left, top, width, height;
};
constexpr Place examplesBox{136, 16, 329, 21};
constexpr Place rollButton{16, 232, 137, 25};
// The parameters' rows lie in their box under the formulas, 21 pixels high and 4 apart, each its
// name in at least 24 pixels, then its slider, more than 200 pixels wide: a place near the
// slider's left end.
constexpr Place parametersBox{16, 180, 745, 48};
constexpr Place slider(int row) {
    return {parametersBox.left + 24 + 8, parametersBox.top + row * 25, 40, 21};
}
} // namespace page4

// Whether the box of the page at (pageX, pageY) shows one colour alone.
bool plain(const ScreenCopy& screen, int pageX, int pageY, const page4::Place& place) {
    const int left = pageX + place.left;
    const int top = pageY + place.top;
    return !boundingBox(left, top, place.width, place.height, [&](int x, int y) {
                return screen.at(x, y) != screen.at(left, top);
            }).has_value();
}

void clickMiddle(Display* display, int pageX, int pageY, const page4::Place& place) {
    click(display, pageX + place.left + place.width / 2, pageY + place.top + place.height / 2);
}

// Opens the Examples box with the mouse and picks the example whose name starts with `start`
// by typing it, as the list lets a user, then Return.
void chooseExample(Display* display, int pageX, int pageY, const std::string& start) {
    clickMiddle(display, pageX, pageY, page4::examplesBox);
    std::this_thread::sleep_for(300ms);
    typeText(display, start);
    std::this_thread::sleep_for(100ms);
    pressKey(display, XK_Return, false);
}

// A condition that holds once the window's pixels have stayed the same for half a second: what
// a change set going has been drawn.
auto settled(ScreenCopy& screen, int windowX, int windowY) {
    return [&screen, windowX, windowY, last = std::vector<Rgb>(), since = Clock::now()]() mutable {
        screen.grab();
        std::vector<Rgb> now;
        now.reserve(792 * 562);
        for (int y = windowY; y < windowY + 562; ++y) {
            for (int x = windowX; x < windowX + 792; ++x) {
                now.push_back(screen.at(x, y));
            }
        }
        if (now != last) {
            last = std::move(now);
            since = Clock::now();
        }
        return Clock::now() - since >= 500ms;
    };
}

// A condition that holds once the wheel's violet is somewhere in the middle column of the
// picture at (imageX, imageY).
auto wheelInTheMiddle(ScreenCopy& screen, int imageX, int imageY) {
    return [&screen, imageX, imageY] {
        screen.grab();
        for (int y = 0; y < 193; ++y) {
            if (screen.at(imageX + 292, imageY + y) == violet) {
                return true;
            }
        }
        return false;
    };
}

// The image inside the blue frame: left, top, width, height; the frame's blue runs a few pixels
// in from each side.
std::array<int, 4> imageInside(const ScreenCopy& screen, const std::array<int, 4>& frame) {
    const auto [frameX, frameY, frameWidth, frameHeight] = frame;
    const int middleY = frameY + frameHeight / 2;
    const int middleX = frameX + frameWidth / 2;
    int left = frameX, right = frameX + frameWidth - 1, top = frameY,
        bottom = frameY + frameHeight - 1;
    while (left < right && screen.at(left, middleY) == blue) {
        ++left;
    }
    while (right > left && screen.at(right, middleY) == blue) {
        --right;
    }
    while (top < bottom && screen.at(middleX, top) == blue) {
        ++top;
    }
    while (bottom > top && screen.at(middleX, bottom) == blue) {
        --bottom;
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

bool reddish(Rgb p) {
    return p.r > 160 && p.g < 100 && p.b < 100;
}

// At a scale factor: the exclamation that ends a roll is centred in the image and black on
// violet, and a field holding colour markup gives an error box with its text as typed, in no
// red but the stop icon's.
int scaledChecks(const char* program, const char* factorText, std::chrono::milliseconds exitLimit) {
    const double factor = std::atof(factorText);
    const auto scaled = [factor](double v) { return int(v * factor + 0.5); };
    const std::string at = std::string(" at scale factor ") + factorText;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || factor < 1) {
        std::fprintf(stderr, "no X display, or a scale factor below 1\n");
        return 2;
    }
    XSetErrorHandler(ignoreVanishedWindows);
    const pid_t pid = startProgram(program, factorText);

    const std::optional<Window> window = waitForWindow(display);
    check(window.has_value(), "the window \"Bumpwalk\" appears" + at);
    if (!window) {
        return stopProgram(pid);
    }
    ScreenCopy screen(display);
    const auto [windowX, windowY, frame] = waitForFrame(display, *window, screen, factor);
    check(frame && std::abs((*frame)[2] - scaled(601)) <= 1 &&
              std::abs((*frame)[3] - scaled(209)) <= 1,
          "the blue frame is scaled" + at);
    if (!frame) {
        return stopProgram(pid);
    }
    const auto [frameX, frameY, frameWidth, frameHeight] = *frame;
    const int pageX = frameX - scaled(160);
    const int pageY = frameY - scaled(232);

    click(display, pageX + scaled(48 + 44), pageY + scaled(376 + 12));
    // The roll has ended when its exclamation is there: a violet box far wider than the wheel.
    std::optional<std::array<int, 4>> box;
    const bool ended = waitFor(
        [&] {
            screen.grab();
            box = screen.box(violet, frameY, frameY + frameHeight);
            return box.has_value() && (*box)[2] > scaled(100);
        },
        20s);
    // The last frame's erase and the exclamation may reach the screen in more than one piece
    // (on a busy machine, under Wine): the picture counts once it stays the same.
    waitFor(
        [&] {
            const auto before = box;
            std::this_thread::sleep_for(200ms);
            screen.grab();
            box = screen.box(violet, frameY, frameY + frameHeight);
            return box == before;
        },
        5s);
    check(ended && box.has_value(), "a roll ends with an exclamation" + at);
    if (!box) {
        return stopProgram(pid);
    }
    // The image is what lies inside the blue frame.
    const auto [left, top, imageWidth, imageHeight] = imageInside(screen, *frame);
    const int right = left + imageWidth - 1;
    const int bottom = top + imageHeight - 1;
    const auto [boxX, boxY, boxWidth, boxHeight] = *box;
    const int marginLeft = boxX - left;
    const int marginRight = right - (boxX + boxWidth - 1);
    const int marginTop = boxY - top;
    const int marginBottom = bottom - (boxY + boxHeight - 1);
    std::printf("      image %d x %d, exclamation box %d x %d at (%d, %d)\n", right - left + 1,
                bottom - top + 1, boxWidth, boxHeight, boxX - left, boxY - top);
    check(marginLeft >= 0 && marginRight >= 0 && std::abs(marginLeft - marginRight) <= 1 &&
              marginTop >= 0 && marginBottom >= 0 && std::abs(marginTop - marginBottom) <= 1,
          "the exclamation's box is centred in the image" + at);
    int textPixels = 0;
    int foreign = 0;
    for (int y = boxY; y < boxY + boxHeight; ++y) {
        for (int x = boxX; x < boxX + boxWidth; ++x) {
            textPixels += screen.at(x, y) == black;
            foreign += !between(screen.at(x, y), violet, black);
        }
    }
    check(textPixels > 0 && foreign == 0,
          "the exclamation is black on its violet box, nothing else in it" + at);

    // The second tab, H's field, its text replaced by typing, then the trial button.
    click(display, windowX + scaled(180), windowY + scaled(10));
    std::this_thread::sleep_for(300ms);
    click(display, pageX + scaled(512 + 136 + 36), pageY + scaled(8 + 20 + 10));
    std::this_thread::sleep_for(100ms);
    const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
    XTestFakeKeyEvent(display, control, True, CurrentTime);
    pressKey(display, XK_a, false);
    XTestFakeKeyEvent(display, control, False, CurrentTime);
    typeText(display, "<font color=red>x</font>");
    std::this_thread::sleep_for(100ms);
    click(display, pageX + scaled(512 + 120), pageY + scaled(240 + 12));
    std::optional<Window> messageBox;
    waitFor(
        [&] {
            std::vector<Window> titled;
            findWindows(display, DefaultRootWindow(display), "Bumpwalk", titled);
            for (const Window w : titled) {
                if (w != *window) {
                    messageBox = w;
                }
            }
            return messageBox.has_value();
        },
        5s);
    check(messageBox.has_value(), "markup in a field gives the error box" + at);
    if (!messageBox) {
        return stopProgram(pid);
    }
    std::this_thread::sleep_for(300ms);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, *messageBox, &attributes);
    int messageX = 0, messageY = 0;
    Window child;
    XTranslateCoordinates(display, *messageBox, DefaultRootWindow(display), 0, 0, &messageX,
                          &messageY, &child);
    screen.grab();
    // The stop icon is the first red from the left; red anywhere after a gap would be the text.
    std::vector<bool> redColumns(std::size_t(attributes.width), false);
    for (int y = messageY; y < messageY + attributes.height; ++y) {
        for (int x = messageX; x < messageX + attributes.width; ++x) {
            if (reddish(screen.at(x, y))) {
                redColumns[std::size_t(x - messageX)] = true;
            }
        }
    }
    const auto iconStart = std::find(redColumns.begin(), redColumns.end(), true);
    const auto iconEnd = std::search_n(iconStart, redColumns.end(), scaled(4), false);
    const bool textRed = std::find(iconEnd, redColumns.end(), true) != redColumns.end();
    check(iconStart != redColumns.end() && !textRed,
          "the error box shows the markup as typed, in no red beside its stop icon" + at);
    pressKey(display, XK_Return, false);
    waitFor(
        [&] {
            std::vector<Window> titled;
            findWindows(display, DefaultRootWindow(display), "Bumpwalk", titled);
            return titled.size() == 1;
        },
        5s);

    return closeWindow(display, *window, pid, exitLimit, at);
}

// The pixels of one colour in a box of the screen, and how many there are.
std::pair<int, int> countIn(const ScreenCopy& screen, Rgb colour, int left, int top, int width,
                            int height) {
    int matching = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            matching += screen.at(x, y) == colour;
        }
    }
    return {matching, width * height};
}

// The contrast ratio of two colours, from their relative luminance in sRGB: 1 for one colour,
// 21 for black against white.
double contrastRatio(Rgb a, Rgb b) {
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](Rgb c) {
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The bounding box of the pixels that differ between two copies of the screen, within the box
// of `width` x `height` at (left, top): left, top, width, height.
std::optional<std::array<int, 4>> changedBox(const ScreenCopy& a, const ScreenCopy& b, int left,
                                             int top, int width, int height) {
    return boundingBox(left, top, width, height,
                       [&](int x, int y) { return a.at(x, y) != b.at(x, y); });
}

// How deep the frame along each side of `box` (left, top, right, bottom) stands out 3:1 or more
// against `background`: at each point of a side but the two next to either corner, the longest
// run of such pixels among the one just outside the side and the four inside it; the least of
// these along the side.
std::array<int, 4> frameDepths(const ScreenCopy& screen, const std::array<int, 4>& box,
                               Rgb background) {
    const auto [left, top, width, height] = box;
    const int right = left + width - 1;
    const int bottom = top + height - 1;
    const auto run = [&](int x, int y, int dx, int dy) {
        int longest = 0;
        int current = 0;
        for (int k = -1; k < 4; ++k) {
            current =
                contrastRatio(screen.at(x + k * dx, y + k * dy), background) >= 3 ? current + 1 : 0;
            longest = std::max(longest, current);
        }
        return longest;
    };
    std::array<int, 4> depths{99, 99, 99, 99};
    for (int y = top + 2; y <= bottom - 2; ++y) {
        depths[0] = std::min(depths[0], run(left, y, 1, 0));
        depths[2] = std::min(depths[2], run(right, y, -1, 0));
    }
    for (int x = left + 2; x <= right - 2; ++x) {
        depths[1] = std::min(depths[1], run(x, top, 0, 1));
        depths[3] = std::min(depths[3], run(x, bottom, 0, -1));
    }
    return depths;
}

// A copy of the screen once it stays the same for 200 ms (at most five seconds on).
void settle(ScreenCopy& screen) {
    screen.grab();
    waitFor(
        [&] {
            const std::vector<Rgb> before = screen.pixels;
            std::this_thread::sleep_for(200ms);
            screen.grab();
            return screen.pixels == before;
        },
        5s);
}

// Checks that the focus frame round `what` (the box where the screen changed as the focus came)
// is two pixels or more deep on every side, 3:1 or more against `background`.
void checkFocusFrame(const ScreenCopy& focused, const std::optional<std::array<int, 4>>& box,
                     Rgb background, const std::string& what) {
    if (!box) {
        check(false, "the focus shows on " + what);
        return;
    }
    const std::array<int, 4> depths = frameDepths(focused, *box, background);
    std::printf("      %s: frame %d x %d at (%d, %d), %d, %d, %d, %d px deep (left, top, right, "
                "bottom) at 3:1 against (%d, %d, %d)\n",
                what.c_str(), (*box)[2], (*box)[3], (*box)[0], (*box)[1], depths[0], depths[1],
                depths[2], depths[3], background.r, background.g, background.b);
    check(*std::min_element(depths.begin(), depths.end()) >= 2,
          "the focus frame of " + what +
              " is 2 px or more at 3:1 against the window on every side");
}

// The focus as the program shows it: the tab row has it when the window opens, and Tab takes it
// to "Draw roadbed". Each wears a frame at least two pixels deep on every side that stands out
// 3:1 or more against the window beside it.
void focusFrameChecks(Display* display, ScreenCopy& screen, int windowX, int windowY, int pageX,
                      int pageY) {
    // A click on the current tab makes the window the active one and leaves the focus where it
    // is: the tab row takes no focus from the mouse.
    click(display, windowX + 60, windowY + 10);
    settle(screen);
    const ScreenCopy tabRowFocused = screen;
    pressKey(display, XK_Tab, false);
    const int buttonX = pageX + 48;
    const int buttonY = pageY + 232;
    const auto aroundButton = [&] {
        return changedBox(tabRowFocused, screen, buttonX - 4, buttonY - 4, 89 + 8, 25 + 8);
    };
    waitFor(
        [&] {
            screen.grab();
            return aroundButton().has_value();
        },
        3s);
    settle(screen);
    const ScreenCopy buttonFocused = screen;
    // The window's own colour: right of the tabs, and on the page left of the button.
    const Rgb tabRowBackground = tabRowFocused.at(windowX + 780, windowY + 4);
    const Rgb pageBackground = buttonFocused.at(buttonX - 6, buttonY + 12);
    checkFocusFrame(
        tabRowFocused,
        changedBox(tabRowFocused, buttonFocused, windowX, windowY, 792, pageY - windowY),
        tabRowBackground, "the tab row");
    checkFocusFrame(buttonFocused, aroundButton(), pageBackground, "\"Draw roadbed\" after Tab");
}

// At a scale factor: "Draw roadbed" paints the whole sky white and the whole ground under the road
// black, out to the bitmap's right edge. The bitmap has the image's size in device pixels, its
// road the same pixels at every scale factor: the ground's top is never higher than 35 rows above
// the bitmap's bottom edge nor lower than 24, the wheel's top 85 rows above it.
int roadbedChecks(const char* program, const char* factorText, bool systemScale,
                  std::chrono::milliseconds exitLimit) {
    const double factor = std::atof(factorText);
    const auto scaled = [factor](double v) { return int(v * factor + 0.5); };
    const std::string at = std::string(" at scale factor ") + factorText;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || factor < 1) {
        std::fprintf(stderr, "no X display, or a scale factor below 1\n");
        return 2;
    }
    XSetErrorHandler(ignoreVanishedWindows);
    const pid_t pid = startProgram(program, systemScale ? nullptr : factorText);
    const std::optional<Window> window = waitForWindow(display);
    check(window.has_value(), "the window \"Bumpwalk\" appears" + at);
    if (!window) {
        return stopProgram(pid);
    }
    ScreenCopy screen(display);
    const FirstPage page = waitForFrame(display, *window, screen, factor);
    check(page.frame && std::abs((*page.frame)[2] - scaled(601)) <= 1,
          "the blue frame is scaled" + at);
    if (!page.frame) {
        return stopProgram(pid);
    }
    const auto [imageX, imageY, imageWidth, imageHeight] = imageInside(screen, *page.frame);
    // At a fractional factor the image may cover a device column or row more than its bitmap.
    const int bitmapWidth = scaled(585);
    const int bitmapHeight = scaled(193);
    check(std::abs(imageWidth - bitmapWidth) <= 1 && std::abs(imageHeight - bitmapHeight) <= 1,
          "the image inside the frame is " + std::to_string(bitmapWidth) + " x " +
              std::to_string(bitmapHeight) + " pixels" + at);
    const int width = std::min(imageWidth, bitmapWidth);
    const int height = std::min(imageHeight, bitmapHeight);
    const int bottom = imageY + height;
    const auto [whiteBefore, all] = countIn(screen, white, imageX, imageY, width, height);
    check(whiteBefore == all, "the image is white before anything is drawn" + at);

    const int pageX = (*page.frame)[0] - scaled(160);
    const int pageY = (*page.frame)[1] - scaled(232);
    click(display, pageX + scaled(48 + 44), pageY + scaled(232 + 12));
    const bool drawn = waitFor(
        [&] {
            screen.grab();
            return screen.at(imageX + width / 2, bottom - 1) == black;
        },
        5s);
    // What is drawn may reach the screen in more than one piece.
    std::this_thread::sleep_for(300ms);
    screen.grab();
    const auto [skyWhite, sky] =
        countIn(screen, white, imageX, imageY, width, bottom - 90 - imageY);
    const auto [groundBlack, ground] = countIn(screen, black, imageX, bottom - 23, width, 23);
    std::printf("      sky %d of %d pixels white, ground %d of %d black\n", skyWhite, sky,
                groundBlack, ground);
    check(drawn && skyWhite == sky, "\"Draw roadbed\" leaves the sky white" + at);
    check(drawn && groundBlack == ground,
          "\"Draw roadbed\" fills the ground black out to the right edge" + at);

    return closeWindow(display, *window, pid, exitLimit, at);
}

// The mouse wheel, turned `notches` times towards the user over the point (x, y).
void wheelDown(Display* display, int x, int y, int notches) {
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    for (int k = 0; k < notches; ++k) {
        XTestFakeButtonEvent(display, 5, True, CurrentTime);
        XTestFakeButtonEvent(display, 5, False, CurrentTime);
        XFlush(display);
        std::this_thread::sleep_for(30ms);
    }
}

// On a screen smaller than the scaled window: the window lies wholly on the screen, no larger
// than it, and the page scrolls with the mouse wheel until the credit line at its foot is in
// view.
int fitChecks(const char* program, const char* factorText) {
    const double factor = std::atof(factorText);
    const auto scaled = [factor](double v) { return int(v * factor + 0.5); };
    const std::string at = std::string(" at scale factor ") + factorText;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr || factor < 1) {
        std::fprintf(stderr, "no X display, or a scale factor below 1\n");
        return 2;
    }
    XSetErrorHandler(ignoreVanishedWindows);
    const pid_t pid = startProgram(program, factorText);
    const std::optional<Window> window = waitForWindow(display);
    check(window.has_value(), "the window \"Bumpwalk\" appears" + at);
    if (!window) {
        return stopProgram(pid);
    }
    ScreenCopy screen(display);
    std::this_thread::sleep_for(500ms);
    screen.grab();
    XWindowAttributes attributes;
    XGetWindowAttributes(display, *window, &attributes);
    int windowX = 0, windowY = 0;
    Window child;
    XTranslateCoordinates(display, *window, DefaultRootWindow(display), 0, 0, &windowX, &windowY,
                          &child);
    std::printf("      window %d x %d at (%d, %d) on a screen of %d x %d\n", attributes.width,
                attributes.height, windowX, windowY, screen.width, screen.height);
    check(windowX >= 0 && windowY >= 0 && windowX + attributes.width <= screen.width &&
              windowY + attributes.height <= screen.height,
          "the window lies wholly on the screen" + at);
    check(attributes.width < scaled(792) || attributes.height < scaled(562),
          "the window is smaller than its scaled client area" + at);
    const FirstPage page = waitForFrame(display, *window, screen, factor);
    // The frame's top edge is in view: the page is shown from its top.
    check(page.frame.has_value() && (*page.frame)[2] >= scaled(400),
          "the first page's picture frame is in view" + at);
    if (!page.frame) {
        return stopProgram(pid);
    }
    // The credit line is centred and blue; the picture above it is white inside its frame.
    const int creditLeft = windowX + scaled(300);
    const int creditWidth = scaled(200);
    const int foot = windowY + attributes.height - scaled(30);
    const auto creditInView = [&] {
        screen.grab();
        return countIn(screen, blue, creditLeft, foot, creditWidth, scaled(30)).first > 0;
    };
    check(!creditInView(), "the credit line is below the window's edge before scrolling" + at);
    const int pageX = (*page.frame)[0] - scaled(160);
    const int pageY = (*page.frame)[1] - scaled(232);
    wheelDown(display, pageX + scaled(20), std::min(pageY + scaled(300), foot - 10), 20);
    check(waitFor(creditInView, 5s), "the mouse wheel scrolls the credit line into view" + at);

    return closeWindow(display, *window, pid, 1s, at);
}

// The picture for teachers: the program started with a setup file, as the file manager starts
// it, shows page four with the n-gon on its catenaries; n's slider, clicked, goes to its lowest
// value with Home and up two steps to 5 with the arrow key. Saved as page4-parameters.ppm in
// `dir`.
int parametersShot(const char* program, const char* setupFile, const std::string& dir) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const pid_t pid = startProgram(program, nullptr, setupFile);
    const std::optional<Window> window = waitForWindow(display);
    check(window.has_value(), "the window \"Bumpwalk\" appears with a setup file");
    if (!window) {
        return stopProgram(pid);
    }
    ScreenCopy screen(display);
    const auto [windowX, windowY, frame] = waitForFrame(display, *window, screen, 1);
    check(frame.has_value(), "the fourth page shows its picture frame");
    if (!frame) {
        return stopProgram(pid);
    }
    const int pageX = (*frame)[0] - 160;
    const int pageY = (*frame)[1] - 232;
    waitFor(settled(screen, windowX, windowY), 10s);
    // The image sits 8 pixels inside the frame.
    const int imageTop = (*frame)[1] + 8;
    const auto square = screen.box(violet, imageTop, imageTop + 193);
    clickMiddle(display, pageX, pageY, page4::slider(1));
    std::this_thread::sleep_for(100ms);
    pressKey(display, XK_Home, false);
    pressKey(display, XK_Right, false);
    pressKey(display, XK_Right, false);
    waitFor(settled(screen, windowX, windowY), 10s);
    const auto pentagon = screen.box(violet, imageTop, imageTop + 193);
    check(square && pentagon && square != pentagon, "moving n on its slider remakes the wheel");
    screen.savePpm(dir + "/page4-parameters.ppm", windowX, windowY, 792, 562);

    return closeWindow(display, *window, pid, 1s, "");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc >= 4 && std::strcmp(argv[1], "roadbed") == 0) {
        bool systemScale = false;
        std::chrono::milliseconds exitLimit = 1s;
        for (int k = 4; k < argc; ++k) {
            if (std::strcmp(argv[k], "--system-scale") == 0) {
                systemScale = true;
            } else if (std::strcmp(argv[k], "--exit-within") == 0 && k + 1 < argc) {
                exitLimit = std::chrono::milliseconds(std::atoi(argv[++k]));
            }
        }
        return roadbedChecks(argv[2], argv[3], systemScale, exitLimit);
    }
    if (argc >= 4 && std::strcmp(argv[1], "fits") == 0) {
        return fitChecks(argv[2], argv[3]);
    }
    if (argc >= 4 && std::strcmp(argv[1], "scaled") == 0) {
        const bool longer = argc >= 6 && std::strcmp(argv[4], "--exit-within") == 0;
        return scaledChecks(argv[2], argv[3],
                            longer ? std::chrono::milliseconds(std::atoi(argv[5])) : 1s);
    }
    if (argc < 3 || (std::strcmp(argv[1], "check") != 0 && std::strcmp(argv[1], "shots") != 0) ||
        (std::strcmp(argv[1], "shots") == 0 && argc < 4)) {
        std::fprintf(stderr, "usage: %s check PROGRAM | shots PROGRAM DIR\n", argv[0]);
        return 2;
    }
    const bool shots = std::strcmp(argv[1], "shots") == 0;
    std::chrono::milliseconds exitLimit = 1s;
    std::string imageFile;
    const char* setupFile = nullptr;
    for (int k = shots ? 4 : 3; k + 1 < argc; k += 2) {
        if (std::strcmp(argv[k], "--exit-within") == 0) {
            exitLimit = std::chrono::milliseconds(std::atoi(argv[k + 1]));
        } else if (std::strcmp(argv[k], "--save-image") == 0) {
            imageFile = argv[k + 1];
        } else if (std::strcmp(argv[k], "--setup") == 0) {
            setupFile = argv[k + 1];
        }
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }

    XSetErrorHandler(ignoreVanishedWindows);
    const pid_t pid = startProgram(argv[2], nullptr);
    const std::optional<Window> window = waitForWindow(display);
    check(window.has_value(), "the window \"Bumpwalk\" appears");
    if (!window) {
        kill(-pid, SIGKILL);
        return 1;
    }
    ScreenCopy screen(display);
    const auto [windowX, windowY, frame] = waitForFrame(display, *window, screen, 1);
    check(frame && (*frame)[2] == 601 && (*frame)[3] == 209, "the blue frame is 601 x 209");
    if (!frame) {
        kill(-pid, SIGKILL);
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
    focusFrameChecks(display, screen, windowX, windowY, pageX, pageY);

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

    if (!imageFile.empty()) {
        screen.savePpm(imageFile, imageX, imageY, 585, 193);
    }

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

        // The third page: Sides up to the hexagon, which draws its road, a corner traced, and the
        // roll caught half way.
        click(display, windowX + 318, windowY + 10);
        std::this_thread::sleep_for(300ms);
        click(display, pageX + 64 + 43, pageY + 232 + 5);
        std::this_thread::sleep_for(300ms);
        click(display, pageX + 16 + 8, pageY + 328 + 8);
        std::this_thread::sleep_for(300ms);
        click(display, pageX + 16 + 68, pageY + 296 + 12);
        const bool halfWay = waitFor(
            [&] {
                screen.grab();
                return screen.at(imageX + 300, imageY + 150) == violet;
            },
            10s);
        check(halfWay, "the hexagon rolls on the third page");
        screen.savePpm(dir + "/page3-wheels.ppm", windowX, windowY, 792, 562);
        // The roll ends with its wheel wiped and the track at the right edge.
        waitFor(
            [&] {
                screen.grab();
                return screen.at(imageX + 584, imageY + 133) == black &&
                       screen.at(imageX + 575, imageY + 150) == white;
            },
            15s);
    }

    // The fourth page: in the pictures, the n-gon on catenaries chosen from the Examples box,
    // its parameters r and n in their rows, rolled half way; in the checks, the page's first
    // example rolling when the window closes.
    click(display, windowX + 419, windowY + 12);
    std::this_thread::sleep_for(300ms);
    if (shots) {
        screen.grab();
        const bool noRows = plain(screen, pageX, pageY, page4::parametersBox);
        chooseExample(display, pageX, pageY, "n");
        waitFor(settled(screen, windowX, windowY), 10s);
        check(noRows && !plain(screen, pageX, pageY, page4::parametersBox),
              "choosing the n-gon on catenaries shows its parameters' rows");
    }
    clickMiddle(display, pageX, pageY, page4::rollButton);
    const bool rolling = waitFor(wheelInTheMiddle(screen, imageX, imageY), 10s);
    check(rolling, "the wheel rolls on the fourth page");
    if (shots) {
        screen.savePpm(std::string(argv[3]) + "/page4-roadswheels.ppm", windowX, windowY, 792, 562);
    }

    // Closed during a roll, the program ends at once: the roll stops at its next frame.
    requestClose(display, *window);
    const std::optional<int> status = waitForExit(pid, exitLimit / 2);
    check(status.has_value() && *status == 0,
          "closing the window during a roll ends the program with status 0 within " +
              std::to_string((exitLimit / 2).count()) + " ms");
    if (!status) {
        kill(-pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    XCloseDisplay(display);
    if (shots && setupFile != nullptr) {
        return parametersShot(argv[2], setupFile, argv[3]);
    }
    std::printf("%d passed, %d failed\n", passes, failures);
    return failures == 0 ? 0 : 1;
}
