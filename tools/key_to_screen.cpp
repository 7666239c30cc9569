// Measures, from outside the program, the time from a key press to the changed picture
// on the X screen. Used by tools/measure_window.sh; built there with
//     g++ -O2 tools/key_to_screen.cpp -lX11 -lXtst
//
// usage: key_to_screen WINDOW PRESSES
//
// WINDOW (an X window id, decimal or 0x hex) must have the keyboard focus, with a game
// running and gravity off, so that only the keys move the piece. A first Left press
// finds the part of the window that a move changes (the bounding box of the changed
// pixels); then PRESSES presses of Right and Left in turn each time how long it takes
// until that part of the screen differs from its picture before the press. A press is
// an XTEST key event (as from the keyboard); the screen is read with XGetImage, whose
// round trip also makes the server handle the key event first. One read takes the
// "poll period" printed: no time below it can be resolved.
//
// Output: one line "press N: T us" per press, then "median", "p90", "max", "missed"
// (no change within a second) and "poll period" lines.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Micros = std::chrono::duration<double, std::micro>;

struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, ImageDeleter>;

Image Grab(Display* display, Window window, const Area& region)
{
    return Image(XGetImage(display, window, region.x, region.y, static_cast<unsigned>(region.width),
                           static_cast<unsigned>(region.height), AllPlanes, ZPixmap));
}

bool SamePixels(const XImage& a, const XImage& b)
{
    return a.bytes_per_line == b.bytes_per_line && a.height == b.height
        && std::memcmp(a.data, b.data, static_cast<size_t>(a.bytes_per_line) * static_cast<size_t>(a.height)) == 0;
}

// The smallest region holding every pixel that differs between two pictures of `whole`.
Area ChangedRegion(const XImage& before, const XImage& after, const Area& whole)
{
    int left = whole.width;
    int top = whole.height;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < whole.height; ++y)
        for (int x = 0; x < whole.width; ++x)
            if (XGetPixel(const_cast<XImage*>(&before), x, y) != XGetPixel(const_cast<XImage*>(&after), x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

void Tap(Display* display, KeyCode key)
{
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    XFlush(display);
}

double Percentile(std::vector<double> samples, double fraction)
{
    const auto at = samples.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(samples.size() - 1));
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: key_to_screen WINDOW PRESSES\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const int presses = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        std::fprintf(stderr, "no window %s\n", argv[1]);
        return 1;
    }
    const KeyCode left = XKeysymToKeycode(display, XK_Left);
    const KeyCode right = XKeysymToKeycode(display, XK_Right);

    const Area whole{0, 0, attributes.width, attributes.height};
    const Image before = Grab(display, window, whole);
    Tap(display, left);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Image after = Grab(display, window, whole);
    const Area region = ChangedRegion(*before, *after, whole);
    if (region.width == 0) {
        std::fprintf(stderr, "a Left press changed nothing in the window\n");
        return 1;
    }
    std::printf("region: %dx%d at %d,%d\n", region.width, region.height, region.x, region.y);

    std::vector<double> latencies;
    int missed = 0;
    long long polls = 0;
    Micros polling{0};
    for (int press = 0; press < presses; ++press) {
        // A pause of 40..59 ms, so that the presses do not keep step with anything.
        std::this_thread::sleep_for(std::chrono::milliseconds(40 + press * 7 % 20));
        const Image baseline = Grab(display, window, region);
        const Clock::time_point start = Clock::now();
        XTestFakeKeyEvent(display, press % 2 == 0 ? right : left, True, CurrentTime);
        XFlush(display);
        bool changed = false;
        Clock::time_point now = start;
        while (!changed && now - start < std::chrono::seconds(1)) {
            const Clock::time_point pollStart = Clock::now();
            const Image current = Grab(display, window, region);
            now = Clock::now();
            polling += now - pollStart;
            ++polls;
            changed = !SamePixels(*baseline, *current);
        }
        XTestFakeKeyEvent(display, press % 2 == 0 ? right : left, False, CurrentTime);
        XFlush(display);
        if (!changed) {
            ++missed;
            continue;
        }
        latencies.push_back(Micros(now - start).count());
        std::printf("press %d: %.0f us\n", press + 1, latencies.back());
    }
    if (!latencies.empty()) {
        std::printf("median: %.0f us\n", Percentile(latencies, 0.5));
        std::printf("p90: %.0f us\n", Percentile(latencies, 0.9));
        std::printf("max: %.0f us\n", Percentile(latencies, 1.0));
    }
    std::printf("missed: %d\n", missed);
    std::printf("poll period: %.0f us\n", polls > 0 ? polling.count() / static_cast<double>(polls) : 0.0);
    XCloseDisplay(display);
    return latencies.empty() ? 1 : 0;
}
