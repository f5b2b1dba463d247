// The real terminal as the PC's screen, keyboard, mouse and speaker.
#include "platform/terminal_host.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "platform/end_signals.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/runtime.h"
#include "platform/video.h"

namespace qm {

// What the editor asks of the terminal, and what gives it back: the alternate screen, the
// mouse with motion in SGR form, bracketed paste, keys with modifiers (kitty's protocol and
// xterm's modifyOtherKeys; a terminal ignores what it does not know).
static const char EnterModes[] = "\x1b[?1049h\x1b[?1003h\x1b[?1006h\x1b[?2004h";
static const char KeyModes[] = "\x1b[>1u\x1b[>4;2m";
static const char LeaveModes[] = "\x1b[<u\x1b[>4m\x1b[?2004l\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l"
                                 "\x1b[0m\x1b[0 q\x1b[?25h\x1b[?1049l";

// Resize and resume are noted by their handlers and served the next time the host looks for
// input; the signals that end the program are caught by the platform's end-signal handlers.
static volatile sig_atomic_t resized = 0, resumed = 0, suspendAsked = 0;

static void OnResize(int) { resized = 1; }
static void OnSuspend(int) { suspendAsked = 1; }
static void OnContinue(int) { resumed = 1; }

static void Catch(int sig, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_flags = 0;  // no SA_RESTART: a signal ends the wait for input at once
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
}

static void CatchSignals()
{
    Catch(SIGWINCH, OnResize);
    Catch(SIGCONT, OnContinue);
    Catch(SIGTSTP, OnSuspend);
    Catch(SIGPIPE, SIG_IGN);
}

// OSC 52 with the text in base64: terminals that allow programs to set the clipboard take it,
// the others ignore the sequence.
void TerminalHost::OfferToClipboard(const std::string& text)
{
    static const char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string sequence = "\x1b]52;c;";
    for (size_t i = 0; i < text.size(); i += 3) {
        uint32_t n = static_cast<unsigned char>(text[i]) << 16;
        if (i + 1 < text.size())
            n |= static_cast<unsigned char>(text[i + 1]) << 8;
        if (i + 2 < text.size())
            n |= static_cast<unsigned char>(text[i + 2]);
        sequence += Digits[(n >> 18) & 63];
        sequence += Digits[(n >> 12) & 63];
        sequence += i + 1 < text.size() ? Digits[(n >> 6) & 63] : '=';
        sequence += i + 2 < text.size() ? Digits[n & 63] : '=';
    }
    sequence += "\x07";
    Write(sequence);
    OfferedText = text;
}

void TerminalHost::Write(const std::string& bytes)
{
    size_t done = 0;
    while (done < bytes.size() && !hungUp) {
        ssize_t n = ::write(out, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += static_cast<size_t>(n);
        else if (n < 0 && errno != EINTR && errno != EAGAIN)
            hungUp = true;  // the terminal is gone; there is no one to draw for
    }
}

bool TerminalHost::Open(int inFd, int outFd, const TerminalOptions& given, std::string& reason)
{
    in = inFd;
    out = outFd;
    options = given;
    if (!::isatty(in) || !::isatty(out)) {
        reason = "standard input and output must be a terminal (use --play for a scripted run)";
        return false;
    }
    if (::tcgetattr(in, &original) != 0) {
        reason = "cannot read the terminal's modes";
        return false;
    }
    decoder = new KeyDecoder(std::getenv("TERM"));
    decoder->SetWaitTime(options.AltPrefixMs);
    CatchSignals();
    TakeTerminal();
    MouseDriverInstalled = options.Mouse;
    return true;
}

void TerminalHost::TakeTerminal()
{
    termios raw = original;
    raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_cflag |= CS8;
    // No ISIG: Ctrl+C and Ctrl+Z are keys; the editor suspends itself on Ctrl+Z (unless the
    // writer made Ctrl+Z the undo key).
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(in, TCSAFLUSH, &raw);
    Write(std::string(EnterModes) + (options.KeyboardProtocol ? KeyModes : ""));
    taken = true;
    screen.Invalidate();
    CheckSize();
}

void TerminalHost::GiveTerminalBack()
{
    if (!taken)
        return;
    Write(LeaveModes);
    ::tcsetattr(in, TCSAFLUSH, &original);
    taken = false;
}

// Leaving the alternate screen takes the editor's last screen away. After a fatal run-time error
// that screen holds the crash report, which tells the writer that the script was saved as
// ExitSave: its rows, from the first to the last that is not blank, are written again on the
// normal screen, above the run time's own line.
void TerminalHost::Restore()
{
    if (!taken)
        return;
    GiveTerminalBack();
    if (ErrorAddr == nullptr)
        return;
    int first = 1, last = ScreenRows;
    while (first <= last && ScreenRowText(first).empty())
        ++first;
    while (last >= first && ScreenRowText(last).empty())
        --last;
    std::string report;
    for (int row = first; row <= last; ++row)
        report += ScreenRowText(row) + "\r\n";
    Write(report);
}

void TerminalHost::Suspend()
{
    GiveTerminalBack();
    Catch(SIGTSTP, SIG_DFL);
    ::kill(0, SIGTSTP);  // stops here until the shell continues the program
    Catch(SIGTSTP, OnSuspend);
    resumed = 1;
}

void TerminalHost::CheckSize()
{
    winsize size = {};
    bool known = ::ioctl(out, TIOCGWINSZ, &size) == 0 && size.ws_col > 0;
    bool small = known && (size.ws_col < ScreenColumns || size.ws_row < ScreenRows);
    if (small) {
        std::string text = "\x1b[0m\x1b[2J\x1b[H\x1b[?25lQuillmark needs a terminal of at least 80 x 25;"
                           "\r\nthis one is " + std::to_string(size.ws_col) + " x " +
                           std::to_string(size.ws_row) + ". Please make it larger.";
        Write(text);
    }
    if (tooSmall && !small)
        screen.Invalidate();
    tooSmall = small;
    if (!small)
        screen.Invalidate();  // a resize may have scrolled or cleared what the terminal shows
}

void TerminalHost::HandleSignals()
{
    if (suspendAsked) {
        suspendAsked = 0;
        Suspend();
    }
    if (resumed) {
        resumed = 0;
        TakeTerminal();
    }
    if (resized) {
        resized = 0;
        CheckSize();
    }
    if (TakeInterruptSignal())
        RaiseCtrlBreak();
    ServeEndSignal();
}

void TerminalHost::DrawFrame()
{
    if (!taken || tooSmall || hungUp)
        return;
    std::string frame;
    screen.Frame(frame);
    if (!frame.empty())
        Write(frame);
}

void TerminalHost::DeliverEvents(bool force)
{
    TerminalEvent event;
    while (decoder->Next(event, force)) {
        switch (event.What) {
        case TerminalEvent::Key:
            pending.push_back(event);
            break;
        case TerminalEvent::Mouse:
            // Motion with the same buttons as the report just before it only moves the pointer on.
            if (!MouseDriverInstalled)
                break;
            if (!pending.empty() && pending.back().What == TerminalEvent::Mouse &&
                pending.back().Buttons == event.Buttons)
                pending.back() = event;
            else
                pending.push_back(event);
            break;
        case TerminalEvent::Refused:
            SoundOn(1000);  // a character the PC's code page does not have
            break;
        case TerminalEvent::None:
            break;
        }
    }
    DeliverPending();
}

static uint64_t MonotonicMs()
{
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec / 1000000);
}

// Reads what the terminal sent, waiting up to waitMs for it; true when bytes came.
bool TerminalHost::ReadInput(uint32_t waitMs)
{
    pollfd fd = {in, POLLIN, 0};
    int ready = ::poll(&fd, 1, static_cast<int>(waitMs));
    if (ready <= 0)
        return false;
    char bytes[4096];
    ssize_t n = ::read(in, bytes, sizeof bytes);
    if (n > 0) {
        decoder->Push(bytes, static_cast<size_t>(n));
        lastInputMs = MonotonicMs();
        return true;
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        // The terminal is gone: end as on a hang-up (the script is saved). Any question asked
        // on the way out is answered with Escape.
        if (!hungUp) {
            hungUp = true;
            ::raise(SIGHUP);
        } else {
            PushKey({0x01, 0x1B, 0});
        }
    }
    return false;
}

// A button change the program has not read yet. A program that reads only keys for a while
// (a question waiting for its answer) is taken not to look, after a short time.
bool TerminalHost::ChangeUnseen()
{
    static constexpr uint64_t UnreadChangeMs = 250;
    if (changeUnseen && (MouseButtonsReported() || MonotonicMs() - changeMs > UnreadChangeMs))
        changeUnseen = false;
    return changeUnseen;
}

// A press and its release often arrive together, and keys typed at once after a click with them;
// the program polls the buttons, so a change of the buttons reaches the driver only once the
// program has read the one before, and a key only once the program has read the buttons as they
// were before it: a click and the words typed after it are taken in the order they came.
void TerminalHost::DeliverPending()
{
    while (!pending.empty()) {
        const TerminalEvent& event = pending.front();
        if (event.What == TerminalEvent::Mouse) {
            bool change = event.Buttons != driverButtons;
            if (change && ChangeUnseen())
                return;
            MouseHardwareEvent(event.Column, event.Row, event.Buttons);
            if (change) {
                changeUnseen = true;
                changeMs = MonotonicMs();
            }
            driverButtons = event.Buttons;
        } else {
            if (ChangeUnseen())
                return;
            if (event.Entry.Char == 0x1A && (event.Entry.Shift & CtrlFlag) && !CtrlZIsUndoKey)
                Suspend();
            else
                PushKey(event.Entry);
        }
        pending.pop_front();
    }
}

// The program asks "is anything there?" in a loop while it waits. Once the writer has paused,
// such a question waits a little on the terminal, so that an idle editor uses no processor time;
// while keys come, or a mouse button is held, it answers at once.
uint32_t TerminalHost::WaitForQuestion(uint32_t waitMs) const
{
    static constexpr uint64_t PauseAfterMs = 100;
    static constexpr uint32_t IdleWaitMs = 20;
    if (waitMs > 0 || KeysWaiting() > 0 || driverButtons != 0 || !pending.empty() || hungUp)
        return waitMs;
    return MonotonicMs() - lastInputMs > PauseAfterMs ? IdleWaitMs : 0;
}

void TerminalHost::Poll(uint32_t waitMs)
{
    HandleSignals();
    DrawFrame();
    DeliverPending();
    ReadInput(KeysWaiting() > 0 ? 0 : WaitForQuestion(waitMs));
    DeliverEvents(false);
    // An Escape with nothing after it within a short time is the Escape key, not Alt.
    if (decoder->MoreMayFollow()) {
        ReadInput(options.AltPrefixMs);
        DeliverEvents(false);
        if (decoder->MoreMayFollow())
            DeliverEvents(true);
    }
    HandleSignals();
}

uint32_t TerminalHost::MillisecondsOfDay()
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    tm local;
    localtime_r(&now.tv_sec, &local);
    return static_cast<uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 +
                                 now.tv_nsec / 1000000);
}

void TerminalHost::Delay(uint32_t ms)
{
    DrawFrame();
    timespec t = {static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

// The terminal has one sound, the bell: a two-tone beep rings it once.
void TerminalHost::SoundOn(uint16_t)
{
    uint32_t now = MillisecondsOfDay();
    if (now - lastBellMs < 200 && now >= lastBellMs)
        return;
    lastBellMs = now;
    Write("\a");
}

void TerminalHost::SoundOff() {}

Host* OpenTerminalHost(const TerminalOptions& options)
{
    static TerminalHost host;
    std::string reason;
    if (!host.Open(STDIN_FILENO, STDOUT_FILENO, options, reason)) {
        std::fprintf(stderr, "quillmark: %s\n", reason.c_str());
        return nullptr;
    }
    CurrentHost = &host;
    return &host;
}

} // namespace qm
