#pragma once

#include <X11/Xlib.h>

#include <map>
#include <string>
#include <vector>

namespace recolino::platform {

/// The program's own connection to the X server (DISPLAY unless a name is given). Without a
/// reachable server IsOpen() is false and the window and keyboard services do nothing.
class X11Connection {
  public:
    explicit X11Connection(const std::string& displayName = "");
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    bool IsOpen() const { return display_ != nullptr; }
    Display* Get() const { return display_; }
    ::Window Root() const;
    Atom Intern(const char* name);

    /// A property of 32-bit items (windows, atoms, cardinals); empty when missing.
    std::vector<unsigned long> ReadLongs(::Window window, const char* property, Atom type);
    /// A text property (UTF8_STRING or a Latin-1 STRING); empty when missing.
    std::string ReadText(::Window window, const char* property, Atom type);
    /// Sends a 32-bit client message about window to the root window, as EWMH asks of pagers.
    void SendRootMessage(::Window window, const char* message, const std::vector<long>& data);

  private:
    Display* display_ = nullptr;
    std::map<std::string, Atom> atoms_;
};

/// While it lives, X protocol errors (a window that vanished meanwhile) are counted instead of
/// ending the program. Failed() waits for the server's answers first.
class X11ErrorTrap {
  public:
    explicit X11ErrorTrap(Display* display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    bool Failed();

  private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*);
    int errorsBefore_;
};

}  // namespace recolino::platform
