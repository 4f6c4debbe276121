#include "platform/linux/x11_connection.h"

#include <X11/Xatom.h>

#include <atomic>

#include "shell/log.h"
#include "shell/translator.h"

namespace recolino::platform {

namespace {

/// Errors seen by the trap's handler. Xlib's handler takes no user data, so the count lives
/// here; it is only read and written on the thread that holds a trap.
thread_local int trappedErrors = 0;

int CountError(Display*, XErrorEvent*) {
    ++trappedErrors;
    return 0;
}

/// The program opens a connection per thread that needs one; a missing display is one fault.
std::atomic<bool> missingDisplayReported = false;

}  // namespace

X11Connection::X11Connection(const std::string& displayName)
    : display_(XOpenDisplay(displayName.empty() ? nullptr : displayName.c_str())) {
    if (display_ == nullptr && !missingDisplayReported.exchange(true)) {
        LogError(TL("LogError.NoXDisplay",
                    "Kein X-Display: Fenster und Tasten anderer "
                    "Programme sind nicht erreichbar"));
    }
}

X11Connection::~X11Connection() {
    if (display_ != nullptr) {
        XCloseDisplay(display_);
    }
}

::Window X11Connection::Root() const {
    return DefaultRootWindow(display_);
}

Atom X11Connection::Intern(const char* name) {
    auto found = atoms_.find(name);
    if (found != atoms_.end()) {
        return found->second;
    }
    const Atom atom = XInternAtom(display_, name, False);
    atoms_[name] = atom;
    return atom;
}

namespace {

/// One window property as Xlib hands it over; the data is freed with the object.
struct PropertyValue {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned char* data = nullptr;

    PropertyValue() = default;
    PropertyValue(const PropertyValue&) = delete;
    PropertyValue& operator=(const PropertyValue&) = delete;
    ~PropertyValue() {
        if (data != nullptr)
            XFree(data);
    }
};

bool FetchProperty(Display* display, ::Window window, Atom property, Atom type,
                   PropertyValue& value) {
    unsigned long remaining = 0;
    const int status =
        XGetWindowProperty(display, window, property, 0, 0x10000, False, type, &value.type,
                           &value.format, &value.count, &remaining, &value.data);
    return status == Success && value.data != nullptr;
}

}  // namespace

std::vector<unsigned long> X11Connection::ReadLongs(::Window window, const char* property,
                                                    Atom type) {
    PropertyValue value;
    std::vector<unsigned long> values;
    if (FetchProperty(display_, window, Intern(property), type, value) && value.format == 32 &&
        value.type == type) {
        // Xlib hands 32-bit items over as longs.
        const auto* items = reinterpret_cast<const unsigned long*>(value.data);
        values.assign(items, items + value.count);
    }
    return values;
}

std::string X11Connection::ReadText(::Window window, const char* property, Atom type) {
    PropertyValue value;
    std::string text;
    if (FetchProperty(display_, window, Intern(property), type, value) && value.format == 8) {
        text.assign(reinterpret_cast<const char*>(value.data), value.count);
    }
    return text;
}

void X11Connection::SendRootMessage(::Window window, const char* message,
                                    const std::vector<long>& data) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = Intern(message);
    event.xclient.format = 32;
    for (std::size_t i = 0; i < data.size() && i < 5; ++i) {
        event.xclient.data.l[i] = data[i];
    }
    XSendEvent(display_, Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

X11ErrorTrap::X11ErrorTrap(Display* display)
    : display_(display), previous_(XSetErrorHandler(CountError)), errorsBefore_(trappedErrors) {}

X11ErrorTrap::~X11ErrorTrap() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
}

bool X11ErrorTrap::Failed() {
    XSync(display_, False);
    return trappedErrors != errorsBefore_;
}

}  // namespace recolino::platform
