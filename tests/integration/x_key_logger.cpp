// A small X client for the integration tests: opens one window and writes every key press it
// receives to a file, one line each: the keysym name and the modifiers held ("S" Shift,
// "C" Control, "A" Alt, "G" AltGr; "-" for none). Ends with the line "closed" when its window
// is asked to close. "--no-pid" leaves _NET_WM_PID unset, as some programs do.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::string Modifiers(unsigned state) {
    std::string text;
    if (state & ShiftMask)
        text += 'S';
    if (state & ControlMask)
        text += 'C';
    if (state & Mod1Mask)
        text += 'A';
    if (state & Mod5Mask)
        text += 'G';
    return text.empty() ? "-" : text;
}

void SetPid(Display* display, Window window) {
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
}

void LogKey(std::FILE* out, XKeyEvent& event) {
    char buffer[16];
    KeySym keysym = NoSymbol;
    XLookupString(&event, buffer, sizeof buffer, &keysym, nullptr);
    const char* name = XKeysymToString(keysym);
    std::fprintf(out, "%s %s\n", name != nullptr ? name : "?", Modifiers(event.state).c_str());
    std::fflush(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: x_key_logger FILE [--no-pid]\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    // A plain core-protocol client: it reads a changed key mapping when told of it. Xlib's
    // keyboard-extension cache can miss the first mapping of a keycode that had no symbols.
    XkbIgnoreExtension(True);
    Display* display = XOpenDisplay(nullptr);
    if (out == nullptr || display == nullptr) {
        return 1;
    }
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 10, 10, 300, 200, 1, 0, 0xFFFFFF);
    XStoreName(display, window, "Recolino key logger");
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);
    if (argc < 3 || std::strcmp(argv[2], "--no-pid") != 0) {
        SetPid(display, window);
    }
    XSelectInput(display, window, KeyPressMask | StructureNotifyMask);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress) {
            LogKey(out, event.xkey);
        } else if (event.type == MappingNotify) {
            // Keys typed through a spare keycode arrive right after its new mapping.
            XRefreshKeyboardMapping(&event.xmapping);
        } else if (event.type == ClientMessage &&
                   static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow) {
            std::fprintf(out, "closed\n");
            break;
        }
    }
    std::fclose(out);
    XCloseDisplay(display);
    return 0;
}
